// The statue only plays its motion; the sea bishop keeps facing the leader and casts in windows;
// the skull spider is hard to hit while idle and loses its evasion whenever it acts; the wisp only
// drifts by its movement motion; the dullahan walks when the leader is far and strikes in windows.
#include "monsters/behaviours_statues.h"

#include "combat/technique_start.h"
#include "base/random.h"
#include "monsters/behaviour_rows.h"
#include "monsters/behaviour_standins.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

constexpr StateHandler kSeaBishopStates[] = {
    {1, StateRun::Think}, {2, StateRun::Step}, {5, StateRun::Step}, {-1, StateRun::Step}};
constexpr StateHandler kWalkerStates[] = {
    {1, StateRun::Think}, {2, StateRun::Walk}, {-1, StateRun::Step}, {5, StateRun::Step}, {43, StateRun::Step}};
constexpr StateHandler kWispStates[] = {
    {1, StateRun::Think}, {-1, StateRun::Step}, {5, StateRun::Step}, {43, StateRun::Step}};
constexpr EntryShape kSeaBishopEntry{EntryFacing::BeforeSlide, kSeaBishopStates, true};
constexpr EntryShape kSkullSpiderEntry{EntryFacing::Always, kWalkerStates, false};
constexpr EntryShape kWispEntry{EntryFacing::Always, kWispStates, false};
constexpr EntryShape kDullahanEntry{EntryFacing::None, kWalkerStates, false};

constexpr int kLowest = -32768;

constexpr RuleRow kSeaBishopRows[] = {
    {3, 3, Window::EitherNear, 180, 100, Does::Technique, "waz1", 0, 5, Aims::Choose},
    {4, 4, Window::Near, 190, 70, Does::Technique, "waz2", 0, 5, Aims::Leader},
    {5, 5, Window::Near, 150, 50, Does::Technique, "waz3", 0, 5, Aims::Choose},
    {kLowest, 1, Window::Any, 0, 0, Does::Reaction, "", 3, 5, Aims::Keep},
};
constexpr RuleRow kSkullSpiderRows[] = {
    {kLowest, 2, Window::Any, 0, 0, Does::Technique, "ido1", 0, 2, Aims::Keep},
    {3, 3, Window::Any, 0, 0, Does::Technique, "ido2", 0, 5, Aims::Keep},
    {10, 10, Window::Near, 210, 70, Does::Technique, "waz1", 0, 5, Aims::Choose},
    {11, 11, Window::Near, 210, 70, Does::Technique, "waz2", 0, 5, Aims::Choose, kAnyLevel, 3},
};
constexpr RuleRow kWispRows[] = {
    {kLowest, 0, Window::Any, 0, 0, Does::Reaction, "", 3, 5, Aims::Keep},
};
constexpr RuleRow kDullahanRows[] = {
    {0, 0, Window::Away, 150, 70, Does::Reaction, "", 3, 2, Aims::Keep},
    {10, 10, Window::Near, 160, 70, Does::Technique, "waz1", 0, 5, Aims::Choose},
    {11, 11, Window::Near, 200, 50, Does::Technique, "waz2", 0, 5, Aims::Choose},
};

// The skull spider's evasion: while idle after an attack, after a walk, and while acting.
constexpr int kSpiderIdleEvasion = 93;
constexpr int kSpiderWalkedEvasion = 80;
constexpr int kSpiderWalkEnd = 64;
constexpr int kDullahanWalkEnd = 100;

void EndWalk(int slot) {
    StartActorStance(slot);
    Actors[At(slot)].state = 1;
    ActorMoveMode[At(slot)] = 0;
}

}  // namespace

void StatueAct(int slot) {
    if (slot >= kFirstMonsterSlot && slot <= kLastMonsterSlot) MonsterMotionStep(slot);
}
void SeaBishopAct(int slot) { RunBehaviourEntry(slot, kSeaBishopEntry, SeaBishopThink); }
void SkullSpiderAct(int slot) { RunBehaviourEntry(slot, kSkullSpiderEntry, SkullSpiderThink, SkullSpiderWalk); }
void WispAct(int slot) { RunBehaviourEntry(slot, kWispEntry, WispThink); }
void DullahanAct(int slot) { RunBehaviourEntry(slot, kDullahanEntry, DullahanThink, DullahanWalk); }

void SeaBishopThink(int slot) {
    if (FieldSubState < 1) RunRuleRows(slot, ActionRoll(slot, true), kSeaBishopRows);
    MonsterMotionStep(slot);
}

void SkullSpiderThink(int slot) {
    if (FieldSubState < 1) {
        ActorRecord& a = Actors[At(slot)];
        if (a.evadeRate == 0) a.evadeRate = kSpiderIdleEvasion;
        RunRuleRows(slot, ActionRoll(slot, true), kSkullSpiderRows);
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

void WispThink(int slot) {
    if (FieldSubState < 1) RunRuleRows(slot, ActionRoll(slot, false), kWispRows);
    MonsterMotionStep(slot);
}

void DullahanThink(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        RunRuleRows(slot, ActionRoll(slot, true), kDullahanRows);
    }
    MonsterMotionStep(slot);
}

void DullahanWalk(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        const int w = base::RandomDraw(kDullahanWalkEnd);
        if (w == 0 || ActorMoveMode[At(slot)] < 1) EndWalk(slot);
        const LeaderGap g = GapToLeader(slot);
        if (g.dx < 150 && g.dy < 70) EndWalk(slot);
    }
    MonsterMotionStep(slot);
}

}  // namespace game
