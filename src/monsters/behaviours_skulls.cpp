// monsters/behaviours_skulls.cpp: skulls, lost bodies and horses on the shared behaviour frame.
#include "monsters/behaviours_skulls.h"

#include <cmath>

#include "base/numbers.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_frame.h"
#include "party/actors.h"

namespace game {

namespace {

using RA = RuleAction;

// A negative slot would wrap to a huge index here, so callers must pass a real slot number.
size_t At(int slot) { return static_cast<size_t>(slot); }

constexpr StateHandler Idle(BehaviourProc think) { return {1, think, false}; }
constexpr StateHandler Walking(BehaviourProc walk) { return {2, walk, false}; }
// A state listed with no procedure of its own; the entries below use it for -1, 5 and 43.
constexpr StateHandler Steps(int state) { return {state, nullptr, false}; }

constexpr int kEmberTint = 0xFF8844;
constexpr int kMistTint = 0x4488CC;
constexpr int kMossTint = 0x66FF66;
// Peak of the hover's step per frame on either axis, so each step lies between -4 and 4.
constexpr float kHoverStep = 4;

// ---- Skull chimp: stands and swings at any distance ------------------------------------------

constexpr ThinkRule kSkullChimpRules[] = {
    {.rollLow = 8, .rollHigh = 8, .suffix = "waz1", .aim = false},
    {.rollLow = 9, .rollHigh = 9, .suffix = "waz2", .aim = false},
};
constexpr BehaviourEntry kSkullChimpEntry{
    .facing = {.when = FaceWhen::Idle},
    .states = {Idle(SkullChimpThink), Steps(-1), Steps(5)},
};

// ---- Lost body: one attack per colour variant ------------------------------------------------

template <int Tint>
bool TintIs(const ThinkContext& ctx) {
    // The match is exact. The tint is a template argument so that each variant gets a plain
    // function that a rule's when can hold.
    return Actors[At(ctx.slot)].tint == Tint;
}

// The three tint tests exclude one another, so at most one of them holds on roll 10. The last rule
// has no tint test and covers other tints too.
constexpr ThinkRule kLostBodyRules[] = {
    {.rollLow = 0, .rollHigh = 0, .suffix = "ido1", .aim = false},
    {.rollLow = 10, .rollHigh = 10, .when = TintIs<kEmberTint>, .action = RA::LoadOnly, .suffix = "waz1"},
    {.rollLow = 10, .rollHigh = 10, .when = TintIs<kMistTint>, .action = RA::LoadOnly, .suffix = "waz3"},
    {.rollLow = 10, .rollHigh = 10, .when = TintIs<kMossTint>, .action = RA::LoadOnly, .suffix = "waz2"},
    {.rollLow = 10, .rollHigh = 10, .action = RA::Busy},
};
constexpr BehaviourEntry kLostBodyEntry{.states = {Idle(LostBodyThink), Steps(-1), Steps(5)}};

// ---- Skull fighter: walks up, then one of two cuts by a coin ---------------------------------

bool LevelAbove10(const ThinkContext& ctx) { return Actors[At(ctx.slot)].level > 10; }
bool LevelAbove32(const ThinkContext& ctx) { return Actors[At(ctx.slot)].level > 32; }
// The walk starts from Far(200, 60) but stops at 100 by 30, so crossing the starting distance
// again does not end it at once.
bool LeaderClose(const ThinkContext& ctx) { return InWindow(ctx.slot, Near(100, 30)); }

// The coin rule must stay ahead of the two cuts that read its result. Heads needs both distances
// inside 150 by 50, while tails needs just one inside 120 or 40: with the leader 300 across and 20
// deep, heads fails and tails still cuts. At level 20 roll 15 can start waz2, but roll 16 needs
// level 33.
constexpr ThinkRule kSkeletonRules[] = {
    {.rollLow = 0, .rollHigh = 2, .window = Far(200, 60), .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 11, .action = RA::Coin},
    {.rollLow = 10, .rollHigh = 11, .window = Near(150, 50), .when = CoinHeads, .suffix = "waz1b"},
    {.rollLow = 10, .rollHigh = 11, .window = NearEither(120, 40), .when = CoinTails, .suffix = "waz1"},
    {.rollLow = 15, .rollHigh = 15, .window = Near(200, 80), .when = LevelAbove10, .suffix = "waz2"},
    {.rollLow = 16, .rollHigh = 16, .window = Near(200, 80), .when = LevelAbove32, .suffix = "waz4"},
};
constexpr BehaviourEntry kSkeletonEntry{
    .facing = {.when = FaceWhen::Calm},
    .states = {Idle(SkeletonThink), Walking(SkeletonWalk), Steps(-1), Steps(5), Steps(43)},
};
// Besides the close leader, an ended movement or a one in 500 draw stops the walk.
constexpr WalkTable kSkeletonWalk{.endRoll = 500, .moveTest = MoveTest::BelowOne, .endsNow = LeaderClose};

// ---- Horses: the attack follows the element ----------------------------------------------------

template <int Element>
bool ElementIs(const ThinkContext& ctx) {
    return Actors[At(ctx.slot)].element == Element;
}

// Both rules share roll 10 and differ by element: with the leader 400 across and 30 deep, element
// 4 strikes and element 2 does not. A horse of another element matches no rule.
constexpr ThinkRule kHorseRules[] = {
    {.rollLow = 10, .rollHigh = 10, .window = Near(300, 120), .when = ElementIs<2>, .suffix = "waz1"},
    {.rollLow = 10, .rollHigh = 10, .window = Near(500, 50), .when = ElementIs<4>, .suffix = "waz2"},
};
constexpr BehaviourEntry kHorseEntry{
    .facing = {.when = FaceWhen::Calm},
    .states = {Idle(HorseThink), Steps(-1), Steps(5), Steps(43)},
};

// The red horse hovers in a figure of eight while it idles; the phase lives in SpawnSpeedX.
void RedHorseHover(ThinkContext& ctx) {
    const size_t s = At(ctx.slot);
    // SpawnSpeedX holds an angle here, not a speed; using it as a speed for this slot would break
    // the hover.
    float phase = SpawnSpeedX[s] + kRedHorsePhaseStep;
    // A full turn takes about 164 steps of the phase; starting again from 0 keeps the angle
    // bounded.
    if (phase >= kRedHorseFullTurn) phase = 0;
    SpawnSpeedX[s] = phase;
    // Twice the phase makes the sideways swing run two cycles for each one up and down, which
    // draws the eight. At a phase of about 0.785, dx is 4 and dy is 2.83 rounded to 3.
    int dx = base::Clamp16(base::RoundHalfEven(kHoverStep * std::sin(2.0 * phase)));
    // These are steps, not positions: over a full turn they sum to about zero, so the horse ends
    // near where it began.
    int dy = base::Clamp16(base::RoundHalfEven(kHoverStep * std::sin(static_cast<double>(phase))));
    MoveEnemy(ctx.slot, dx, dy);
}

// With no window, roll 10 strikes at any distance.
constexpr ThinkRule kRedHorseRules[] = {
    {.rollLow = 10, .rollHigh = 10, .suffix = "waz1"},
};
constexpr BehaviourEntry kRedHorseEntry{
    .facing = {.when = FaceWhen::Calm},
    .states = {Idle(RedHorseThink), Steps(-1), Steps(5), Steps(43)},
};

}  // namespace

void SkullChimpAct(int slot) { RunBehaviourEntry(slot, kSkullChimpEntry); }
void SkullChimpThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kSkullChimpRules}); }

void LostBodyAct(int slot) { RunBehaviourEntry(slot, kLostBodyEntry); }
void LostBodyThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kLostBodyRules}); }

void SkeletonAct(int slot) { RunBehaviourEntry(slot, kSkeletonEntry); }
void SkeletonThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kSkeletonRules}); }
void SkeletonWalk(int slot) { RunWalk(slot, kSkeletonWalk); }

void HorseAct(int slot) { RunBehaviourEntry(slot, kHorseEntry); }
void HorseThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kHorseRules}); }

void RedHorseAct(int slot) { RunBehaviourEntry(slot, kRedHorseEntry); }
// The hover hangs on this think, which the entry binds to state 1 alone, so the phase stands still
// during an attack and then carries on from the same point.
void RedHorseThink(int slot) {
    RunThink(slot, {.enragedRoll = true, .rules = kRedHorseRules, .afterRoll = RedHorseHover});
}

}  // namespace game
