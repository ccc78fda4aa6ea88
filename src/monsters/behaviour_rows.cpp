#include "monsters/behaviour_rows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "party/actors.h"

namespace game {

namespace {

constexpr int kEnragedArmor = 2;
constexpr int kEnragedRoll = 30;
constexpr int kUnloaded = INT_MIN;

size_t At(int slot) { return static_cast<size_t>(slot); }

bool WindowHolds(Window w, LeaderGap g, float wx, float wy) {
    switch (w) {
    case Window::Any: return true;
    case Window::Near: return g.dx < wx && g.dy < wy;
    case Window::NearOrOn: return g.dx <= wx && g.dy <= wy;
    case Window::Away: return g.dx > wx || g.dy > wy;
    case Window::EitherNear: return g.dx < wx || g.dy < wy;
    case Window::BothAway: return g.dx > wx && g.dy > wy;
    }
    return false;
}

void Aim(int slot, Aims aim) {
    if (aim == Aims::Choose) ChooseTargetAndFace(slot);
    else if (aim == Aims::Leader) ActorTarget[At(slot)] = kLeaderSlot;
}

}  // namespace

void FaceLeader(int slot) {
    Actors[At(slot)].facing = ActorX[kLeaderSlot] >= ActorX[At(slot)] ? 0 : 1;
}

void FaceStrict(int slot, int watched) {
    if (watched < 0 || watched >= kActorSlots) watched = kLeaderSlot;
    Actors[At(slot)].facing = ActorX[At(watched)] > ActorX[At(slot)] ? 0 : 1;
}

void RunBehaviourEntry(int slot, const EntryShape& shape, SlotProc think, SlotProc walk) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    ActorRecord& a = Actors[At(slot)];
    if (shape.facing == EntryFacing::BeforeSlide) FaceLeader(slot);
    MonsterKnockSlide(slot);
    if (shape.afterSlide != nullptr) shape.afterSlide(slot);
    switch (shape.facing) {
    case EntryFacing::Always: FaceLeader(slot); break;
    case EntryFacing::WhileCalm:
        if (a.state <= 2) FaceLeader(slot);
        break;
    case EntryFacing::BelowBusy:
        if (a.state < 5) FaceStrict(slot, kLeaderSlot);
        break;
    case EntryFacing::TargetWhileBusy:
        if (a.state < 5) FaceStrict(slot, kLeaderSlot);
        else if (a.state == 5) FaceStrict(slot, ActorTarget[At(slot)]);
        break;
    case EntryFacing::None:
    case EntryFacing::BeforeSlide: break;
    }
    for (const StateHandler& h : shape.handlers) {
        if (a.state != h.state) continue;
        switch (h.run) {
        case StateRun::Think:
            if (think != nullptr) think(slot);
            break;
        case StateRun::Walk:
            if (walk != nullptr) walk(slot);
            break;
        case StateRun::Step: MonsterMotionStep(slot); break;
        }
        return;
    }
    if (shape.catchAll) MonsterMotionStep(slot);
}

LeaderGap GapToSlot(int slot, int other) {
    return {std::fabs(ActorX[At(slot)] - ActorX[At(other)]), std::fabs(ActorY[At(slot)] - ActorY[At(other)])};
}

LeaderGap GapToLeader(int slot) { return GapToSlot(slot, kLeaderSlot); }

int ActionRoll(int slot, bool enraged) {
    const ActorRecord& a = Actors[At(slot)];
    int r = base::RandomDraw(a.actionRange);
    if (enraged && a.armor > kEnragedArmor) r = base::RandomDraw(kEnragedRoll);
    return r;
}

bool LoadOwnTechnique(int slot, std::string_view suffix) {
    // The loader restarts the step cursor at step 1 when it read the file (also a file it could
    // only read in part); a refused name or a missing file leaves the cursor alone, so a cursor
    // value the loader never sets tells the two apart.
    ActorRecord& a = Actors[At(slot)];
    const int frame = a.frame;
    a.frame = kUnloaded;
    LoadActorTechnique(slot, a.code + std::string(suffix));
    if (a.frame != kUnloaded) return true;
    a.frame = frame;
    return false;
}

bool StartOwnTechnique(int slot, std::string_view suffix) {
    if (!LoadOwnTechnique(slot, suffix)) return false;
    Actors[At(slot)].state = 5;
    ChooseTargetAndFace(slot);
    return true;
}

int RunRuleRows(int slot, int r, std::span<const RuleRow> rows) {
    ActorRecord& a = Actors[At(slot)];
    bool lastDraw = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RuleRow& row = rows[i];
        if (r < row.rollLow || r > row.rollHigh) continue;
        if (!row.subCode.empty() && a.subCode != row.subCode) continue;
        if (a.level <= row.levelAbove) continue;
        if (row.chance > 0) lastDraw = base::RandomDraw(row.chance) == 0;
        if (row.chance != 0 && !lastDraw) continue;
        if (!WindowHolds(row.window, GapToLeader(slot), row.wx, row.wy)) continue;
        bool started = true;
        switch (row.does) {
        case Does::Technique: {
            std::string_view suffix = row.suffix;
            if (!row.altSuffix.empty() && base::RandomDraw(2) == 1) suffix = row.altSuffix;
            started = LoadOwnTechnique(slot, suffix);
            break;
        }
        case Does::Reaction: StartActorReaction(slot, row.reaction); break;
        case Does::Stance: StartActorStance(slot); break;
        case Does::Nothing: break;
        }
        if (!started) return static_cast<int>(i);
        if (row.does != Does::Nothing) a.state = row.state;
        Aim(slot, row.aim);
        return static_cast<int>(i);
    }
    return -1;
}

int StepFromSpeed(float speed) {
    if (std::isnan(speed)) return 0;
    const double kept = std::clamp(static_cast<double>(speed), -32768.0, 32767.0);
    return base::RoundHalfEven(kept);
}

void MoveEnemyBy(int slot, float dx, float dy) {
    int x = StepFromSpeed(dx);
    int y = StepFromSpeed(dy);
    MoveEnemy(slot, x, y);
}

}  // namespace game
