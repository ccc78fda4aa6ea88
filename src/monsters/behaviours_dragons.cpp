// The hellhound moves by movement techniques and has a near and a far attack per variant; a
// dragon keeps a height band above its floor, drifts toward the leader with a velocity that grows
// by 0.1 per frame (so it overshoots and swings back like a weight on a spring until a rule stops
// it), and attacks by its variant and element.
#include "monsters/behaviours_dragons.h"

#include <string>

#include "base/random.h"
#include "combat/technique_start.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/behaviour_frame.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

void Add(float& value, double step) { value = static_cast<float>(static_cast<double>(value) + step); }

// A living dragon never sinks below height 0, also over a pit.
void KeepAboveGround(int slot) {
    const size_t s = At(slot);
    if (Actors[s].state > 0 && ActorZ[s] > 0) {
        ActorZ[s] = 0;
        ActorJumpZ[s] = 0;
    }
}

constexpr BehaviourEntry kHellhoundEntry{
    {FaceWhen::Never}, {{{1, HellhoundThink}, {2, HellhoundWalk}, {5}, {-1}}}, true};
// The dragon's entry slides and keeps it above ground itself before the states.
constexpr BehaviourEntry kWyvernEntry{{FaceWhen::Never}, {{{1, WyvernThink}, {2, WyvernWalk}, {5}, {-1}}}, true, false};

using RA = RuleAction;

bool IsHellhound(const ThinkContext& c) { return Actors[At(c.slot)].subCode == "zhel"; }
bool NotHellhound(const ThinkContext& c) { return !IsHellhound(c); }

// Roll 5 always strikes: near or far, by variant. Roll 6 draws one in three before the window is
// measured.
constexpr ThinkRule kHellhoundRules[] = {
    {.rollLow = 0, .rollHigh = 1, .suffix = "ido1", .value = 2, .aim = false},
    {.rollLow = 3, .rollHigh = 4, .window = Far(280, 100), .suffix = "ido2", .aim = false},
    {.rollLow = 7, .rollHigh = 7, .suffix = "ido3", .aim = false},
    {.rollLow = 5, .rollHigh = 5, .window = Near(150, 100), .when = IsHellhound, .suffix = "waz1"},
    {.rollLow = 5, .rollHigh = 5, .when = IsHellhound, .suffix = "waz3", .otherwise = true},
    {.rollLow = 5, .rollHigh = 5, .window = Near(150, 100), .when = NotHellhound, .suffix = "waz4"},
    {.rollLow = 5, .rollHigh = 5, .when = NotHellhound, .suffix = "waz5", .otherwise = true},
    {.rollLow = 6, .rollHigh = 6, .action = RA::Coin, .value = 3},
    {.rollLow = 6, .rollHigh = 6, .window = Near(150, 120), .when = CoinHeads, .suffix = "waz2"},
};
constexpr ThinkTable kHellhoundThink{.rules = kHellhoundRules, .beforeRoll = FaceOnThink};
constexpr int kHellhoundWalkEnd = 50;
constexpr float kHellhoundStopX = 140;

// The dragon's attacks on the sum |dx| + |dy|: the roll, who may use it (an element, or one of two
// sub-codes; empty for anyone), the open band of the sum and the technique. Each resets the
// drift and keeps the height reached, whether or not the leader is in the band.
struct WyvernAttack {
    int rollLow;
    int rollHigh;
    int element;              // -1 any
    const char* subCodes[2];  // nullptr entries: any
    float sumAbove;           // -1: the window is |dx| < 160 and |dy| < 80 instead
    float sumBelow;
    const char* suffix;
};
constexpr WyvernAttack kWyvernAttacks[] = {
    {-32768, 1, 1, {nullptr, nullptr}, -1, 0, "waz1"},
    {2, 2, -1, {nullptr, nullptr}, 130, 350, "waz2"},
    {3, 3, -1, {"zwyc", "zwyv"}, 50, 350, "waz3"},
};
constexpr double kWyvernRollWidth = 1.5;
constexpr int kHeightRoll = 8;
constexpr int kDriftRoll = 9;
constexpr float kLowBand = 100;
constexpr float kHighBand = 120;
constexpr float kDriftCap = 50;
constexpr int kWyvernWalkEnd = 150;

bool AnswersSubCode(const WyvernAttack& w, const std::string& subCode) {
    if (w.subCodes[0] == nullptr) return true;
    for (const char* c : w.subCodes) {
        if (c != nullptr && subCode == c) return true;
    }
    return false;
}

void StopDrift(int slot) {
    SpawnSpeedX[At(slot)] = 0;
    SpawnSpeedY[At(slot)] = 0;
}

// The height offset of the last motion becomes the new base height.
void KeepHeight(int slot) { ActorZ[At(slot)] += ActorJumpZ[At(slot)]; }

// One frame of drift: the move, the cap on the horizontal speed, then 0.1 more toward the leader
// on each axis.
void Drift(int slot) {
    const size_t s = At(slot);
    MoveEnemyBy(slot, SpawnSpeedX[s], SpawnSpeedY[s]);
    if (SpawnSpeedX[s] > kDriftCap) SpawnSpeedX[s] = kDriftCap;
    Add(SpawnSpeedX[s], ActorX[s] < ActorX[kLeaderSlot] ? 0.1 : -0.1);
    Add(SpawnSpeedY[s], ActorY[s] < ActorY[kLeaderSlot] ? 0.1 : -0.1);
}

// Move technique: the motion and the state, only when the file loaded.
void StartMove(int slot, const char* suffix, int state) {
    if (LoadBehaviourTechnique(slot, suffix)) Actors[At(slot)].state = state;
}

// The dragon's action roll runs over one and a half times its range.
int WideRoll(int slot) {
    int r = ThinkRoll(slot, kWyvernRollWidth);
    if (Actors[At(slot)].armor > 2) r = base::RandomDraw(30);
    return r;
}

void WyvernRules(int slot, int r) {
    const size_t s = At(slot);
    ActorRecord& a = Actors[s];
    if (r == kHeightRoll && base::RandomDraw(3) == 0) {
        const float floor = static_cast<float>(FloorHeight[s]);
        if (ActorZ[s] < -kLowBand - floor) StartMove(slot, "idoL", 5);
        if (ActorZ[s] > -kHighBand - floor) StartMove(slot, "idoH", 5);
    }
    if (r == kDriftRoll) {
        StopDrift(slot);
        StartMove(slot, "ido1", 2);
        KeepHeight(slot);
    }
    for (const WyvernAttack& w : kWyvernAttacks) {
        if (r < w.rollLow || r > w.rollHigh) continue;
        if (w.element >= 0 && a.element != w.element) continue;
        if (!AnswersSubCode(w, a.subCode)) continue;
        const Gap g = GapTo(slot, kLeaderSlot);
        const float sum = g.dx + g.dy;
        const bool inside = w.sumAbove < 0 ? g.dx < 160 && g.dy < 80 : sum > w.sumAbove && sum < w.sumBelow;
        if (inside) StartTechnique(slot, w.suffix);
        KeepHeight(slot);
        StopDrift(slot);
    }
    if ((r == 4 || r == 5) && a.subCode == "zwyc") {
        StopDrift(slot);
        StartMove(slot, "waz4", 5);
    }
}

}  // namespace

void HellhoundAct(int slot) { RunBehaviourEntry(slot, kHellhoundEntry); }
void WyvernAct(int slot) {
    MonsterKnockSlide(slot);
    KeepAboveGround(slot);
    RunBehaviourEntry(slot, kWyvernEntry);
}

void HellhoundThink(int slot) { RunThink(slot, kHellhoundThink); }

void HellhoundWalk(int slot) {
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        FaceLeader(slot);
        int w = base::RandomDraw(kHellhoundWalkEnd);
        if (GapTo(slot, kLeaderSlot).dx < kHellhoundStopX) w = 0;
        if (!(w > 0 && ActorMoveMode[s] > 0)) {
            // The walk's closing motion; without it the walk ends in the stance.
            if (LoadBehaviourTechnique(slot, "ido1o")) {
                Actors[s].state = 5;
            } else {
                StartActorStance(slot);
                Actors[s].state = 1;
            }
            ActorMoveMode[s] = 0;
        }
    }
    MonsterMotionStep(slot);
}

void WyvernThink(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        WyvernRules(slot, WideRoll(slot));
        Drift(slot);
    }
    MonsterMotionStep(slot);
}

void WyvernWalk(int slot) {
    FaceLeader(slot);
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        const int w = base::RandomDraw(kWyvernWalkEnd);
        Drift(slot);
        if (w < 2) {
            Actors[s].state = 1;
            StartActorStance(slot);
            StopDrift(slot);
        }
        const Gap g = GapTo(slot, kLeaderSlot);
        if (w == 3 && g.dx < 150 && g.dy < 70) StartMove(slot, "waz2", 5);
    }
    MonsterMotionStep(slot);
}

}  // namespace game
