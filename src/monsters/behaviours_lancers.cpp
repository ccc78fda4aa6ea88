// The armed skeletons walk by their movement motions (as busy motions, so they never think while
// walking) and strike in distance windows; the small jellies only strike the leader when it is
// close; the big jelly also strikes the companion and has one more attack in the demon shrine.
#include "monsters/behaviours_lancers.h"

#include <string_view>

#include "base/random.h"
#include "field/screens.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_rows.h"
#include "monsters/behaviour_standins.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr BehaviourEntry SkeletonEntry(BehaviourProc think) {
    return {{FaceWhen::Calm}, {{{1, think}, {-1}, {5}, {43}}}, false};
}
constexpr BehaviourEntry JellyEntry(BehaviourProc think) {
    return {{FaceWhen::Always}, {{{1, think}, {-1}, {5}}}, false};
}

constexpr RuleRow kLancerRows[] = {
    // A second stance: the lancer stays idle and goes on thinking.
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Technique, "kam2", 0, 1, RowAim::Keep},
    {0, 1, RowWindow::Away, 200, 60, RowDoes::Reaction, "", 3, 5, RowAim::Keep},
    {0, 1, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 4, 5, RowAim::Keep},
    {10, 11, RowWindow::Near, 100, 25, RowDoes::Technique, "waz1b", 0, 5, RowAim::Choose},
    {10, 11, RowWindow::Any, 0, 0, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {20, 21, RowWindow::BothAway, 100, 50, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose},
    {15, 15, RowWindow::Near, 200, 90, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose, 20},
};

constexpr RuleRow kSoldierRows[] = {
    {0, 2, RowWindow::Away, 200, 60, RowDoes::Reaction, "", 3, 5, RowAim::Leader},
    {0, 2, RowWindow::Any, 0, 0, RowDoes::Nothing, "", 0, 0, RowAim::Leader},
    {10, 10, RowWindow::NearOrOn, 160, 55, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose, kAnyLevel, 0, {}, "waz1b"},
    {10, 10, RowWindow::Any, 0, 0, RowDoes::Nothing, "", 0, 0, RowAim::Choose},
    {11, 11, RowWindow::NearOrOn, 160, 65, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose, 10},
    {12, 12, RowWindow::NearOrOn, 450, 70, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose, 35},
};

// All five small jellies share the code "zjfh"; the sub-code picks the technique.
constexpr RuleRow kJellyRows[] = {
    {10, 10, RowWindow::Near, 80, 50, RowDoes::Technique, "waz2", 0, 5, RowAim::Leader, kAnyLevel, 0, "zjfh"},
    {10, 10, RowWindow::Near, 80, 50, RowDoes::Technique, "waz3", 0, 5, RowAim::Leader, kAnyLevel, 0, "zjfj"},
    {10, 10, RowWindow::Near, 80, 50, RowDoes::Technique, "waz1", 0, 5, RowAim::Leader},
};

constexpr float kBigJellyReachX = 70;
constexpr float kBigJellyReachY = 35;
constexpr int kShrineAttackRoll = 3;
constexpr float kShrineReachX = 170;
constexpr float kShrineReachY = 75;

// The think's common close: roll, rows, then the motion step.
void RowThink(int slot, bool enraged, const std::span<const RuleRow> rows) {
    if (FieldSubState < 1) RunRuleRows(slot, ActionRoll(slot, enraged), rows);
    MonsterMotionStep(slot);
}

// One strike of the big jelly at the watched slot (1 the leader, 4 the companion).
void BigJellyStrike(int slot, int target, bool mayUseFifth) {
    ActorRecord& a = Actors[static_cast<size_t>(slot)];
    bool chosen = false;
    // Each draw is made whenever its test is reached, whatever the level.
    const bool fourth = base::RandomDraw(3) == 0;
    if (a.level > 35 && fourth && LoadBehaviourTechnique(slot, "waz4")) {
        a.state = 5;
        chosen = true;
    }
    if (mayUseFifth) {
        const bool fifth = base::RandomDraw(3) == 0;
        if (a.level > 20 && fifth && LoadBehaviourTechnique(slot, "waz5")) {
            a.state = 5;
            chosen = true;
        }
    }
    if (!chosen && LoadBehaviourTechnique(slot, a.subCode == "zjfb" ? "waz1" : "waz2")) a.state = 5;
    ActorTarget[static_cast<size_t>(slot)] = target;
}

}  // namespace

void SkullLancerAct(int slot) {
    static constexpr BehaviourEntry kEntry = SkeletonEntry(SkullLancerThink);
    RunBehaviourEntry(slot, kEntry);
}
void SkullSoldierAct(int slot) {
    static constexpr BehaviourEntry kEntry = SkeletonEntry(SkullSoldierThink);
    RunBehaviourEntry(slot, kEntry);
}
void JellyAct(int slot) {
    static constexpr BehaviourEntry kEntry = JellyEntry(JellyThink);
    RunBehaviourEntry(slot, kEntry);
}
void BigJellyAct(int slot) {
    static constexpr BehaviourEntry kEntry = JellyEntry(BigJellyThink);
    RunBehaviourEntry(slot, kEntry);
}

void SkullLancerThink(int slot) { RowThink(slot, true, kLancerRows); }
void SkullSoldierThink(int slot) { RowThink(slot, true, kSoldierRows); }
void JellyThink(int slot) { RowThink(slot, true, kJellyRows); }

void BigJellyThink(int slot) {
    if (FieldSubState < 1) {
        // The big jelly rolls over its range even while enraged.
        const int r = ActionRoll(slot, false);
        ActorRecord& a = Actors[static_cast<size_t>(slot)];
        if (r < 2) {
            const LeaderGap leader = GapToLeader(slot);
            if (leader.dx < kBigJellyReachX && leader.dy < kBigJellyReachY) BigJellyStrike(slot, kLeaderSlot, true);
            const LeaderGap mate = GapToSlot(slot, kCompanionSlot);
            if (mate.dx < kBigJellyReachX && mate.dy < kBigJellyReachY && a.state < 5 && CompanionKind > 0) {
                BigJellyStrike(slot, kCompanionSlot, false);
            }
        }
        if (r == kShrineAttackRoll && AreaName == "魔神殿") {
            const LeaderGap g = GapToLeader(slot);
            if (g.dx < kShrineReachX && g.dy < kShrineReachY) StartTechnique(slot, "waz3");
        }
    }
    MonsterMotionStep(slot);
}

}  // namespace game
