// monsters/behaviours_beasts.cpp: beasts and insects. Every kind is a case of the shared
// behaviour frame: an entry (facing, handled states), a think table and, for walkers, a walk table.
#include "monsters/behaviours_beasts.h"

#include <cmath>

#include "field/screens.h"
#include "monsters/behaviour_frame.h"
#include "combat/technique_start.h"
#include "party/actors.h"

namespace game {

namespace {

using RA = RuleAction;

size_t At(int slot) { return static_cast<size_t>(slot); }

// Compared for equality with the actor's tint, so a monster of any other shade follows the rules
// of the ordinary kind.
constexpr int kIronTint = 0x8888FF;
constexpr float kThirdTechniqueFactor = 0.75f;
constexpr float kHoverBand = 20;
constexpr int kLeaperHighLevel = 20;

// The states of a kind that steps everything but its idle (and walk) through the motion step.
constexpr StateHandler Idle(BehaviourProc think) { return {1, think, false}; }
constexpr StateHandler Walking(BehaviourProc walk) { return {2, walk, false}; }
// The null run marks a state for which the kind has no code of its own.
constexpr StateHandler Steps(int state) { return {state, nullptr, false}; }

// ---- Jaguar: the plain shape every other kind varies ----------------------------------------

constexpr ThinkRule kJaguarRules[] = {
    {.rollLow = 1, .rollHigh = 2, .window = Far(200, 60), .action = RA::Walk, .value = 3},
    {.rollLow = 1, .rollHigh = 2, .action = RA::Reaim, .value = 10, .otherwise = true},
    {.rollLow = 3, .rollHigh = 4, .window = Far(200, 60), .action = RA::Walk, .value = 4},
    {.rollLow = 3, .rollHigh = 4, .action = RA::Reaim, .value = 10, .otherwise = true},
    {.rollLow = 10, .rollHigh = 12, .window = Near(320, 56), .suffix = "waz1"},
    {.rollLow = 15, .rollHigh = 15, .window = Near(250, 40), .suffix = "waz2"},
    {.rollLow = 17, .rollHigh = 17, .window = Near(250, 40), .suffix = "waz4"},
};
// State 2 is a plain step here: the jaguar has no walk table, so its Walk rules start a movement
// that no walk run of its own cuts short. JaguarThink can be named before its definition because
// the header declares it.
constexpr BehaviourEntry kJaguarEntry{
    .states = {Idle(JaguarThink), Steps(2), Steps(5), Steps(-1)},
    .catchAll = true,
};

// ---- Hopper ----------------------------------------------------------------------------------

constexpr ThinkRule kHopperRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = FarBoth(100, 80), .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(260, 140), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(140, 60), .suffix = "waz3"},
};
constexpr BehaviourEntry kHopperEntry{
    .states = {Idle(HopperThink), Steps(-1), Steps(5)},
    .catchAll = true,
};

// ---- Ant, scorpion tank, scorpion: walk anywhere, bite when close ----------------------------

constexpr ThinkRule kAntRules[] = {
    {.rollLow = 0, .rollHigh = 0, .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(130, 30), .suffix = "waz1"},
};
// The ant's two rules with a wider bite, 210 by 50 instead of 130 by 30: at a gap of 180 by 20 the
// tank can bite and the ant cannot.
constexpr ThinkRule kScorpionTankRules[] = {
    {.rollLow = 0, .rollHigh = 0, .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(210, 50), .suffix = "waz1"},
};
// Walks on three rolls instead of one, and its bite does not choose a target.
constexpr ThinkRule kScorpionRules[] = {
    {.rollLow = 0, .rollHigh = 2, .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(210, 70), .suffix = "waz1", .aim = false},
};
constexpr BehaviourEntry kAntEntry{.states = {Idle(AntThink), Walking(AntWalk), Steps(-1), Steps(5)}};
constexpr BehaviourEntry kScorpionTankEntry{
    .states = {Idle(ScorpionTankThink), Walking(ScorpionTankWalk), Steps(-1), Steps(5)}};
constexpr BehaviourEntry kScorpionEntry{.states = {Idle(ScorpionThink), Walking(ScorpionWalk), Steps(-1), Steps(5)}};
constexpr WalkTable kAntWalk{.endRoll = 100, .moveTest = MoveTest::Zero};
constexpr WalkTable kScorpionTankWalk{.endRoll = 100, .moveTest = MoveTest::Zero};
// Differs from the ant's walk in both fields, the end roll and the test for spent movement.
constexpr WalkTable kScorpionWalk{.endRoll = 64, .moveTest = MoveTest::BelowOne};

// ---- Elk and roamer: their moves run as busy motions -----------------------------------------

bool HasLevel(const ThinkContext& ctx) { return Actors[At(ctx.slot)].level > 0; }

// Roll 11 needs a level of at least 1. A level 0 elk that rolls it starts nothing, since no other
// rule covers that roll.
constexpr ThinkRule kElkRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Far(210, 50), .action = RA::BusyReaction, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(230, 80), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(280, 130), .when = HasLevel, .suffix = "waz3"},
};
// The two rolls differ in reach: with the leader 250 away along x, roll 0 starts nothing while
// roll 1 still can. Neither technique picks a target.
constexpr ThinkRule kRoamerRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Near(200), .suffix = "ido1", .aim = false},
    {.rollLow = 1, .rollHigh = 1, .window = Near(300), .suffix = "ido2", .aim = false},
};
// No walk run is listed for state 2, because the elk moves by BusyReaction and not by Walk.
constexpr BehaviourEntry kElkEntry{.states = {Idle(ElkThink), Steps(43), Steps(-1), Steps(5)}};
constexpr BehaviourEntry kRoamerEntry{.states = {Idle(RoamerThink), Steps(43), Steps(-1), Steps(5)}};

// ---- Leaper: wades below the screen's water line ---------------------------------------------

int DeepLine() {
    // Both coordinates must lie inside the grid before they index Screens; when either is outside,
    // the line of screen 0, 0 is used instead.
    if (CurrentScreenX < 0 || CurrentScreenX >= kScreenGridSize || CurrentScreenY < 0 ||
        CurrentScreenY >= kScreenGridSize) {
        return Screens[0][0].deepLine;
    }
    return Screens[At(CurrentScreenX)][At(CurrentScreenY)].deepLine;
}
// The line is negated before the comparison, which is strict: with a deepLine of 30, a z of -20
// counts as deep, while -30 and -45 do not.
bool LeaperDeep(const ThinkContext& ctx) { return ActorZ[At(ctx.slot)] > static_cast<float>(-DeepLine()); }
bool LeaperMayLeap(const ThinkContext& ctx) {
    // Level 20 itself is too low, so the leap starts at level 21, and a leaper with z above 0
    // never passes.
    return ActorZ[At(ctx.slot)] <= 0 && Actors[At(ctx.slot)].level > kLeaperHighLevel;
}
void LeaperWalkEnd(int slot) {
    // A z of exactly 0 takes reaction 5; only a z above 0 ends in the stance. Either way the state
    // goes back to 1, so the leaper thinks again, and its move mode is cleared.
    if (ActorZ[At(slot)] > 0) StartActorStance(slot);
    else StartActorReaction(slot, 5);
    Actors[At(slot)].state = 1;
    ActorMoveMode[At(slot)] = 0;
}

// Rolls 0 to 2 walk at any distance, the first two rules only choosing which movement: with a
// deepLine of 30, a z of -20 walks with 3 and a z of -45 with 4. The second rule must directly
// follow the first, whose failure it answers.
constexpr ThinkRule kLeaperRules[] = {
    {.rollLow = 0, .rollHigh = 2, .when = LeaperDeep, .action = RA::Walk, .value = 3},
    {.rollLow = 0, .rollHigh = 2, .action = RA::Walk, .value = 4, .otherwise = true},
    {.rollLow = 10, .rollHigh = 10, .window = Near(220, 100), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(300, 120), .when = LeaperMayLeap, .suffix = "waz2"},
};
constexpr BehaviourEntry kLeaperEntry{.states = {Idle(LeaperThink), Walking(LeaperWalk), Steps(-1), Steps(5)}};
// Its own end function replaces the usual one, since the closing motion depends on the leaper's z.
constexpr WalkTable kLeaperWalk{.endRoll = 100, .moveTest = MoveTest::BelowOne, .end = LeaperWalkEnd};

// ---- Myrmecoleo: the iron variant digs through with a technique walk -------------------------

bool Iron(const ThinkContext& ctx) { return Actors[At(ctx.slot)].tint == kIronTint; }
bool NotIron(const ThinkContext& ctx) { return !Iron(ctx); }
// True outside the band from 150 to 250, both bounds belonging to the band: 100 and 260 pass, 150,
// 200 and 250 do not. Inside it an iron one that rolls 0 starts nothing, because the other rule
// for that roll demands NotIron.
bool IronOutOfReach(const ThinkContext& ctx) {
    const float dx = LeaderDx(ctx.slot);
    return Iron(ctx) && (dx > 250 || dx < 150);
}
// The factor must exceed 0.75; a monster at exactly 0.75 has no "waz2".
bool StrongNotIron(const ThinkContext& ctx) {
    return !Iron(ctx) && Actors[At(ctx.slot)].kindFactor > kThirdTechniqueFactor;
}

// Tint splits rolls 0 and 11 between the variants, and the conditions exclude each other, so at
// most one rule of each pair can hold. The iron one's "ido3" is started with state 2, which hands
// the following frames to MyrmecoleoWalk just like an ordinary walk.
constexpr ThinkRule kMyrmecoleoRules[] = {
    {.rollLow = 0, .rollHigh = 0, .when = IronOutOfReach, .suffix = "ido3", .value = 2, .aim = false},
    {.rollLow = 0, .rollHigh = 0, .when = NotIron, .action = RA::WalkEither},
    {.rollLow = 10, .rollHigh = 10, .window = Near(160, 40), .suffix = "waz1", .aim = false},
    {.rollLow = 11, .rollHigh = 11, .window = Near(300, 60), .when = Iron, .suffix = "waz3", .aim = false},
    {.rollLow = 11, .rollHigh = 11, .window = Near(250, 50), .when = StrongNotIron, .suffix = "waz2", .aim = false},
};
// The entry never turns the monster, so it keeps its facing through walks and attacks; turning is
// left to the FaceOnThink step in MyrmecoleoThink.
constexpr BehaviourEntry kMyrmecoleoEntry{
    .facing = {.when = FaceWhen::Never},
    .states = {Idle(MyrmecoleoThink), Walking(MyrmecoleoWalk), Steps(-1), Steps(5)},
};
constexpr WalkTable kMyrmecoleoWalk{.endRoll = 50, .moveTest = MoveTest::BelowOne};

// ---- Mosquito: its walk ends in a dive ------------------------------------------------------

void MosquitoWalkEnd(int slot) {
    // Without its dive file it lands in its stance instead of walking on a finished movement.
    if (!StartTechnique(slot, "ido2", 5, false)) EndWalk(slot);
    // Cleared on both paths, whether the dive started or the walk ended in the stance.
    ActorMoveMode[At(slot)] = 0;
}

constexpr ThinkRule kMosquitoRules[] = {
    {.rollLow = 0, .rollHigh = 0, .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(210, 120), .suffix = "waz1", .aim = false},
};
constexpr BehaviourEntry kMosquitoEntry{
    .states = {Idle(MosquitoThink), Walking(MosquitoWalk), Steps(-1), Steps(5)}};
// The end function makes the dive part of every finished walk, so roll 0 leads to a walk and then
// "ido2" in state 5.
constexpr WalkTable kMosquitoWalk{.endRoll = 100, .moveTest = MoveTest::Zero, .end = MosquitoWalkEnd};

// ---- Bee: hovers; close to its floor it rises with a technique -------------------------------

bool BeeNearFloor(const ThinkContext& ctx) {
    // The absolute difference makes the band reach both ways from the floor, and exactly 20 is
    // outside it: with a floor of -100, a z of -85 is near and a z of -120 is not.
    return std::fabs(ActorZ[At(ctx.slot)] - static_cast<float>(FloorHeight[At(ctx.slot)])) < kHoverBand;
}

// Rolls 0 and 1 always try to move the bee: "ido1" near the floor, a walk elsewhere. The technique
// is started with state 2, so BeeWalk runs during it as well.
constexpr ThinkRule kBeeRules[] = {
    {.rollLow = 0, .rollHigh = 1, .when = BeeNearFloor, .suffix = "ido1", .value = 2, .aim = false},
    {.rollLow = 0, .rollHigh = 1, .action = RA::WalkEither, .otherwise = true},
    {.rollLow = 10, .rollHigh = 10, .window = Near(220, 120), .suffix = "waz1"},
};
constexpr BehaviourEntry kBeeEntry{.states = {Idle(BeeThink), Walking(BeeWalk), Steps(-1), Steps(5)}};
constexpr WalkTable kBeeWalk{.endRoll = 70, .moveTest = MoveTest::Zero};

}  // namespace

// The functions from here on only pair a slot with its tables. The entry runs the think in state 1
// and, for kinds that have one, the walk in state 2, so a change of behaviour belongs in the
// tables above.
void JaguarAct(int slot) { RunBehaviourEntry(slot, kJaguarEntry); }
void JaguarThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kJaguarRules}); }

void HopperAct(int slot) { RunBehaviourEntry(slot, kHopperEntry); }
void HopperThink(int slot) { RunThink(slot, {.enragedRoll = false, .rules = kHopperRules}); }

void AntAct(int slot) { RunBehaviourEntry(slot, kAntEntry); }
void AntThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kAntRules}); }
void AntWalk(int slot) { RunWalk(slot, kAntWalk); }

void ElkAct(int slot) { RunBehaviourEntry(slot, kElkEntry); }
void ElkThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kElkRules}); }

void RoamerAct(int slot) { RunBehaviourEntry(slot, kRoamerEntry); }
void RoamerThink(int slot) { RunThink(slot, {.enragedRoll = false, .rules = kRoamerRules}); }

void ScorpionTankAct(int slot) { RunBehaviourEntry(slot, kScorpionTankEntry); }
void ScorpionTankThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kScorpionTankRules}); }
void ScorpionTankWalk(int slot) { RunWalk(slot, kScorpionTankWalk); }

void LeaperAct(int slot) { RunBehaviourEntry(slot, kLeaperEntry); }
void LeaperThink(int slot) { RunThink(slot, {.enragedRoll = false, .rules = kLeaperRules}); }
void LeaperWalk(int slot) { RunWalk(slot, kLeaperWalk); }

void ScorpionAct(int slot) { RunBehaviourEntry(slot, kScorpionEntry); }
void ScorpionThink(int slot) { RunThink(slot, {.enragedRoll = true, .rules = kScorpionRules}); }
void ScorpionWalk(int slot) { RunWalk(slot, kScorpionWalk); }

void MyrmecoleoAct(int slot) { RunBehaviourEntry(slot, kMyrmecoleoEntry); }
void MyrmecoleoThink(int slot) {
    // FaceOnThink runs before the roll, so the monster has turned by the time a rule starts an
    // attack; the entry would not turn it later.
    RunThink(slot, {.enragedRoll = true, .rules = kMyrmecoleoRules, .beforeRoll = FaceOnThink});
}
void MyrmecoleoWalk(int slot) { RunWalk(slot, kMyrmecoleoWalk); }

void MosquitoAct(int slot) { RunBehaviourEntry(slot, kMosquitoEntry); }
void MosquitoThink(int slot) { RunThink(slot, {.enragedRoll = false, .rules = kMosquitoRules}); }
// Leaves state 2 through MosquitoWalkEnd, normally for the dive's state 5 and not straight back to
// thinking.
void MosquitoWalk(int slot) { RunWalk(slot, kMosquitoWalk); }

void BeeAct(int slot) { RunBehaviourEntry(slot, kBeeEntry); }
void BeeThink(int slot) { RunThink(slot, {.enragedRoll = false, .rules = kBeeRules}); }
// Serves both the ordinary walk and the "ido1" rise, so a change to kBeeWalk affects the two
// alike.
void BeeWalk(int slot) { RunWalk(slot, kBeeWalk); }

}  // namespace game
