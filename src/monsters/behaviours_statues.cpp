// The statue only plays its motion; the sea bishop keeps facing the leader and casts in windows;
// the skull spider is hard to hit while idle and loses its evasion whenever it acts; the wisp only
// drifts by its movement motion; the dullahan walks when the leader is far and strikes in windows.
#include "monsters/behaviours_statues.h"

#include "combat/technique_start.h"
#include "base/random.h"
#include "monsters/behaviour_frame.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

constexpr BehaviourEntry kSeaBishopEntry{
    {FaceWhen::Always, true}, {{{1, SeaBishopThink}, {2}, {5}, {-1}}}, true};
constexpr BehaviourEntry kSkullSpiderEntry{
    {FaceWhen::Always}, {{{1, SkullSpiderThink}, {2, SkullSpiderWalk}, {-1}, {5}, {43}}}, false};
constexpr BehaviourEntry kWispEntry{{FaceWhen::Always}, {{{1, WispThink}, {-1}, {5}, {43}}}, false};
constexpr BehaviourEntry kDullahanEntry{
    {FaceWhen::Never}, {{{1, DullahanThink}, {2, DullahanWalk}, {-1}, {5}, {43}}}, false};

using RA = RuleAction;

// Roll 3 fires when either distance alone is inside its bound; roll 4 aims at the leader itself.
constexpr ThinkRule kSeaBishopRules[] = {
    {.rollLow = 3, .rollHigh = 3, .window = NearEither(180, 100), .suffix = "waz1"},
    {.rollLow = 4, .rollHigh = 4, .window = Near(190, 70), .suffix = "waz2", .aimLeader = true},
    {.rollLow = 5, .rollHigh = 5, .window = Near(150, 50), .suffix = "waz3"},
    {.rollLow = kLowestRoll, .rollHigh = 1, .action = RA::BusyReaction, .value = 3},
};
// Roll 11 draws one in three before the window is measured.
constexpr ThinkRule kSkullSpiderRules[] = {
    {.rollLow = kLowestRoll, .rollHigh = 2, .suffix = "ido1", .value = 2, .aim = false},
    {.rollLow = 3, .rollHigh = 3, .suffix = "ido2", .aim = false},
    {.rollLow = 10, .rollHigh = 10, .window = Near(210, 70), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .action = RA::Coin, .value = 3},
    {.rollLow = 11, .rollHigh = 11, .window = Near(210, 70), .when = CoinHeads, .suffix = "waz2"},
};
constexpr ThinkRule kWispRules[] = {
    {.rollLow = kLowestRoll, .rollHigh = 0, .action = RA::BusyReaction, .value = 3},
};
constexpr ThinkRule kDullahanRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Far(150, 70), .action = RA::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(160, 70), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(200, 50), .suffix = "waz2"},
};

constexpr ThinkTable kSeaBishopThink{.rules = kSeaBishopRules};
constexpr ThinkTable kWispThink{.enragedRoll = false, .rules = kWispRules};
constexpr ThinkTable kDullahanThink{.rules = kDullahanRules, .beforeRoll = FaceOnThink};

// The dullahan's walk, which the cactus shares: the end roll one in 100, an ended movement
// (ActorMoveMode below 1) and the near stop within 150 by 70 of the leader.
bool NearStop(const ThinkContext& c) { return InWindow(c.slot, Near(150, 70)); }
constexpr WalkTable kDullahanWalk{.endRoll = 100, .moveTest = MoveTest::BelowOne, .endsNow = NearStop};

// The skull spider's evasion: while idle after an attack, after a walk, and while acting.
constexpr int kSpiderIdleEvasion = 93;
constexpr int kSpiderWalkedEvasion = 80;
constexpr int kSpiderWalkEnd = 64;

}  // namespace

void StatueAct(int slot) {
    if (slot >= kFirstMonsterSlot && slot <= kLastMonsterSlot) MonsterMotionStep(slot);
}
void SeaBishopAct(int slot) { RunBehaviourEntry(slot, kSeaBishopEntry); }
void SkullSpiderAct(int slot) { RunBehaviourEntry(slot, kSkullSpiderEntry); }
void WispAct(int slot) { RunBehaviourEntry(slot, kWispEntry); }
void DullahanAct(int slot) { RunBehaviourEntry(slot, kDullahanEntry); }

void SeaBishopThink(int slot) { RunThink(slot, kSeaBishopThink); }

void SkullSpiderThink(int slot) {
    if (FieldSubState < 1) {
        ActorRecord& a = Actors[At(slot)];
        if (a.evadeRate == 0) a.evadeRate = kSpiderIdleEvasion;
        ThinkContext ctx{.slot = slot, .roll = ActionRoll(slot, true)};
        RunThinkRules(ctx, kSkullSpiderRules);
        // Acting (a busy move or an attack) leaves it open until its next idle frame.
        if (a.state == 5) a.evadeRate = 0;
    }
    MonsterMotionStep(slot);
}

void SkullSpiderWalk(int slot) {
    const int w = base::RandomDraw(kSpiderWalkEnd);
    if (w <= 1 || ActorMoveMode[At(slot)] < 1) {
        EndWalk(slot);
        Actors[At(slot)].evadeRate = kSpiderWalkedEvasion;
    }
    MonsterMotionStep(slot);
}

void WispThink(int slot) { RunThink(slot, kWispThink); }

void DullahanThink(int slot) { RunThink(slot, kDullahanThink); }

void DullahanWalk(int slot) {
    if (FieldSubState >= 1) {
        MonsterMotionStep(slot);
        return;
    }
    FaceLeader(slot);
    RunWalk(slot, kDullahanWalk);
}

}  // namespace game
