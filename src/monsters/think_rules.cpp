#include "monsters/think_rules.h"

#include <cmath>
#include <string>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "party/leader_action.h"

namespace game {

namespace {

constexpr int kEnragedArmor = 2;
constexpr int kEnragedRoll = 30;
constexpr int kNotLoaded = -1;

size_t At(int slot) { return static_cast<size_t>(slot); }

bool InWindow(Win win, Gap g, float wx, float wy) {
    switch (win) {
    case Win::Any: return true;
    case Win::Within: return g.dx <= wx && g.dy <= wy;
    case Win::Inside: return g.dx < wx && g.dy < wy;
    case Win::Beyond: return g.dx > wx || g.dy > wy;
    case Win::AtLeast: return g.dx >= wx || g.dy >= wy;
    }
    return false;
}

// Starts what the rule names; false when a technique could not be loaded.
bool Start(int slot, const Rule& rule) {
    ActorRecord& a = Actors[At(slot)];
    switch (rule.go) {
    case Go::Technique: return StartTechnique(slot, rule.name);
    case Go::Walk: StartWalk(slot, rule.reaction); return true;
    case Go::Move:
        if (!StartTechnique(slot, rule.name)) return false;
        a.state = 2;
        return true;
    case Go::BusyMove: return StartTechnique(slot, rule.name);
    case Go::BusyReaction:
        a.state = 5;
        StartActorReaction(slot, rule.reaction);
        return true;
    }
    return false;
}

}  // namespace

Gap GapTo(int slot, int other) {
    return {std::fabs(ActorX[At(slot)] - ActorX[At(other)]), std::fabs(ActorY[At(slot)] - ActorY[At(other)])};
}

int ActionRoll(int slot, bool enraged) {
    const ActorRecord& a = Actors[At(slot)];
    int r = base::RandomDraw(a.actionRange);
    if (enraged && a.armor > kEnragedArmor) r = base::RandomDraw(kEnragedRoll);
    return r;
}

bool LeaderIsDown() { return PlayerState == "SIN" || PlayerKnockedDown == -1; }

bool LeaderKnockedOrFelled() { return PlayerKnockedDown == -1 || CollapseKind == 1; }

bool RunRules(int slot, int r, std::span<const Rule> rules) {
    bool started = false;
    for (const Rule& rule : rules) {
        if (r < rule.low || r > rule.high) continue;
        const bool coinOk = rule.coin <= 0 || base::RandomDraw(rule.coin) == 0;
        const ActorRecord& a = Actors[At(slot)];
        if (!coinOk || a.level <= rule.levelAbove || a.hp <= rule.hpAbove) continue;
        if (rule.leaderDown && !LeaderIsDown()) continue;
        if (!rule.code.empty() && a.code != rule.code) continue;
        if (!rule.notSubCode.empty() && a.subCode == rule.notSubCode) continue;
        const Gap g = GapTo(slot, rule.fromCompanion ? kCompanionSlot : kLeaderSlot);
        if (!InWindow(rule.win, g, rule.wx, rule.wy)) continue;
        if (!Start(slot, rule)) continue;
        started = true;
        switch (rule.then) {
        case Then::Stay: break;
        case Then::Choose: ChooseTargetAndFace(slot); break;
        case Then::Leader: ActorTarget[At(slot)] = kLeaderSlot; break;
        case Then::Companion: ActorTarget[At(slot)] = kCompanionSlot; break;
        }
    }
    return started;
}

bool StartTechnique(int slot, std::string_view suffix) {
    ActorRecord& a = Actors[At(slot)];
    // A load that reads a file restarts the step cursor at 1; one that finds no file leaves the
    // cursor alone, and the stance keeps running.
    const int frame = a.frame;
    a.frame = kNotLoaded;
    LoadActorTechnique(slot, a.code + std::string(suffix));
    if (a.frame == kNotLoaded) {
        a.frame = frame;
        return false;
    }
    a.state = 5;
    return true;
}

void StartWalk(int slot, int reaction) {
    StartActorReaction(slot, reaction);
    Actors[At(slot)].state = 2;
}

void EndWalk(int slot) {
    StartActorStance(slot);
    Actors[At(slot)].state = 1;
    ActorMoveMode[At(slot)] = 0;
}

void FaceLeaderWhileFree(int slot) {
    ActorRecord& a = Actors[At(slot)];
    if (a.state < 5) a.facing = ActorX[kLeaderSlot] > ActorX[At(slot)] ? 0 : 1;
}

void FaceLeader(int slot) {
    Actors[At(slot)].facing = ActorX[kLeaderSlot] >= ActorX[At(slot)] ? 0 : 1;
}

void SimpleEntry(int slot, bool facing, Handler think, Handler walk) {
    MonsterKnockSlide(slot);
    if (facing) FaceLeaderWhileFree(slot);
    const int state = Actors[At(slot)].state;
    if (state == 1) think(slot);
    else if (state == 2 && walk != nullptr) walk(slot);
    else MonsterMotionStep(slot);
}

void RunStateChain(int slot, std::span<const StateHandler> chain, bool catchAll) {
    const int state = Actors[At(slot)].state;
    for (const StateHandler& h : chain) {
        if (h.state != state) continue;
        if (h.handler != nullptr) h.handler(slot);
        else MonsterMotionStep(slot);
        return;
    }
    if (catchAll) MonsterMotionStep(slot);
}

void NearStopWalk(int slot, int n, float a, float b) {
    int w = base::RandomDraw(n);
    const Gap g = GapTo(slot, kLeaderSlot);
    if (g.dx < a && g.dy < b) w = 1;
    if (w == 1 || ActorMoveMode[At(slot)] == 0) EndWalk(slot);
    MonsterMotionStep(slot);
}

namespace {

// The near-stop walks: the random end one time in n and the near window a by b.
struct NearStop {
    int n;
    float a;
    float b;
};
constexpr NearStop kKoboldWalk{200, 140, 55};
constexpr NearStop kSkullSnakeWalk{200, 140, 55};
constexpr int kSkullSnakeEnragedN = 30;
constexpr NearStop kWoodGoblinWalk{200, 120, 50};
constexpr NearStop kGreenEyeWalk{200, 200, 50};
constexpr NearStop kLeechSlimeWalk{200, 60, 30};
constexpr NearStop kNecromancerWalk{50, 90, 30};

void Walk(int slot, NearStop w) { NearStopWalk(slot, w.n, w.a, w.b); }

}  // namespace

void KoboldWalk(int slot) { Walk(slot, kKoboldWalk); }
void SkullSnakeWalk(int slot) {
    NearStop w = kSkullSnakeWalk;
    if (Actors[At(slot)].armor > kEnragedArmor) w.n = kSkullSnakeEnragedN;
    Walk(slot, w);
}
void WoodGoblinWalk(int slot) { Walk(slot, kWoodGoblinWalk); }
void GreenEyeWalk(int slot) { Walk(slot, kGreenEyeWalk); }
void LeechSlimeWalk(int slot) { Walk(slot, kLeechSlimeWalk); }
void NecromancerWalk(int slot) { Walk(slot, kNecromancerWalk); }

}  // namespace game
