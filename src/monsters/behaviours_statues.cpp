// The statue only plays its motion; the sea bishop keeps facing the leader and casts in windows;
// the skull spider is hard to hit while idle and loses its evasion whenever it acts; the wisp only
// drifts by its movement motion; the dullahan walks when the leader is far and strikes in windows.
#include "monsters/behaviours_statues.h"

#include "combat/technique_start.h"
#include "base/random.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_rows.h"
#include "monsters/behaviour_standins.h"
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

constexpr int kLowest = -32768;

constexpr RuleRow kSeaBishopRows[] = {
    {3, 3, RowWindow::EitherNear, 180, 100, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {4, 4, RowWindow::Near, 190, 70, RowDoes::Technique, "waz2", 0, 5, RowAim::Leader},
    {5, 5, RowWindow::Near, 150, 50, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose},
    {kLowest, 1, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 3, 5, RowAim::Keep},
};
constexpr RuleRow kSkullSpiderRows[] = {
    {kLowest, 2, RowWindow::Any, 0, 0, RowDoes::Technique, "ido1", 0, 2, RowAim::Keep},
    {3, 3, RowWindow::Any, 0, 0, RowDoes::Technique, "ido2", 0, 5, RowAim::Keep},
    {10, 10, RowWindow::Near, 210, 70, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {11, 11, RowWindow::Near, 210, 70, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose, kAnyLevel, 3},
};
constexpr RuleRow kWispRows[] = {
    {kLowest, 0, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 3, 5, RowAim::Keep},
};
constexpr RuleRow kDullahanRows[] = {
    {0, 0, RowWindow::Away, 150, 70, RowDoes::Reaction, "", 3, 2, RowAim::Keep},
    {10, 10, RowWindow::Near, 160, 70, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {11, 11, RowWindow::Near, 200, 50, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose},
};

// The skull spider's evasion: while idle after an attack, after a walk, and while acting.
constexpr int kSpiderIdleEvasion = 93;
constexpr int kSpiderWalkedEvasion = 80;
constexpr int kSpiderWalkEnd = 64;
constexpr int kDullahanWalkEnd = 100;

}  // namespace

void StatueAct(int slot) {
    if (slot >= kFirstMonsterSlot && slot <= kLastMonsterSlot) MonsterMotionStep(slot);
}
void SeaBishopAct(int slot) { RunBehaviourEntry(slot, kSeaBishopEntry); }
void SkullSpiderAct(int slot) { RunBehaviourEntry(slot, kSkullSpiderEntry); }
void WispAct(int slot) { RunBehaviourEntry(slot, kWispEntry); }
void DullahanAct(int slot) { RunBehaviourEntry(slot, kDullahanEntry); }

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
