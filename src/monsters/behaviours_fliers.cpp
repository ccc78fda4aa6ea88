// The harpy flies by steps of its own (away from or toward the leader; the siren homes in with a
// velocity that grows without limit) and strikes from a middle distance; the goblin plays a taunt
// from afar and walks by its stance motion; the manta swims on every thinking frame, keeping about
// 200 pixels to one side of the leader at the leader's depth and bobbing up and down.
#include "monsters/behaviours_fliers.h"

#include <algorithm>

#include "base/random.h"
#include "combat/technique_start.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_rows.h"
#include "monsters/behaviour_standins.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

// Adds a step given as a 64-bit constant to a 32-bit value and stores the result back.
void Add(float& value, double step) { value = static_cast<float>(static_cast<double>(value) + step); }

// While busy the harpy keeps facing its target (the companion when ChooseTarget chose it).
void HarpyBusy(int slot) {
    const int target = ActorTarget[At(slot)] == kCompanionSlot ? kCompanionSlot : kLeaderSlot;
    Actors[At(slot)].facing = ActorX[static_cast<size_t>(target)] > ActorX[At(slot)] ? 0 : 1;
    MonsterMotionStep(slot);
}

// The facing of these kinds is strict: a tie faces 1.
constexpr EntryFacing kStrictWhileNotBusy{FaceWhen::NotBusy, false, true};
constexpr BehaviourEntry kHarpyEntry{
    kStrictWhileNotBusy, {{{1, HarpyThink}, {-1}, {5, HarpyBusy}, {2, HarpyWalk}, {43}}}, false};
constexpr BehaviourEntry kGoblinEntry{kStrictWhileNotBusy, {{{1, GoblinThink}, {-1}, {5}, {2, GoblinWalk}, {43}}}, false};
constexpr BehaviourEntry kMantaEntry{kStrictWhileNotBusy, {{{1, MantaThink}, {-1}, {5}, {2, MantaThink}, {43}}}, false};

constexpr RuleRow kHarpyRows[] = {
    {0, 1, RowWindow::NearOrOn, 250, 140, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose, kAnyLevel, 0, "zharb"},
    {0, 1, RowWindow::NearOrOn, 250, 140, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {2, 2, RowWindow::NearOrOn, 250, 140, RowDoes::Technique, "waz5", 0, 5, RowAim::Choose, 25, 0, "zharb"},
    {2, 2, RowWindow::NearOrOn, 250, 140, RowDoes::Nothing, "", 0, 0, RowAim::Choose},
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 3, 5, RowAim::Keep, kAnyLevel, 0, "zharb"},
};
constexpr int kFlightRoll = 10;
constexpr float kTowardFromX = 240;
constexpr float kTowardFromY = 200;

constexpr RuleRow kGoblinRows[] = {
    {0, 0, RowWindow::Away, 200, 150, RowDoes::Technique, "aho1", 0, 5, RowAim::Keep},
    {5, 6, RowWindow::Away, 150, 60, RowDoes::Stance, "", 0, 2, RowAim::Keep},
    {10, 10, RowWindow::NearOrOn, 150, 60, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {11, 11, RowWindow::NearOrOn, 150, 60, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose},
    {12, 12, RowWindow::NearOrOn, 250, 180, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose},
    {13, 13, RowWindow::NearOrOn, 120, 60, RowDoes::Technique, "waz4", 0, 5, RowAim::Choose, 30},
};

// One row of the manta's attack rule: the roll and sub-code it answers, its window (|dx| above
// minX up to maxX, |dy| up to maxY), the one-in-n draw and the technique.
struct MantaAttack {
    int roll;
    const char* subCode;
    float minX;   // exclusive; -1 for none
    float maxX;
    float maxY;
    int oneIn;
    const char* suffix;
};
constexpr MantaAttack kMantaAttacks[] = {
    {10, "zman", 140, 250, 60, 3, "waz1"},
    {11, "zmab", -1, 240, 60, 2, "waz3"},
};
// Speed limits by sub-code: the big manta swims faster.
struct MantaLimits {
    float x;
    float y;
};
constexpr MantaLimits kBigManta{6, 4};
constexpr MantaLimits kSmallManta{3, 2};
constexpr float kMantaSide = 200;

}  // namespace

void HarpyAct(int slot) { RunBehaviourEntry(slot, kHarpyEntry); }
void GoblinAct(int slot) { RunBehaviourEntry(slot, kGoblinEntry); }
void MantaAct(int slot) { RunBehaviourEntry(slot, kMantaEntry); }

void HarpyThink(int slot) {
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        ActorRecord& a = Actors[s];
        // The harpy rolls over its range even while enraged.
        const int r = ActionRoll(slot, false);
        RunRuleRows(slot, r, kHarpyRows);
        if (r == kFlightRoll) {
            a.state = 2;
            const LeaderGap g = GapToLeader(slot);
            MonWorkA[s] = g.dx >= kTowardFromX || g.dy >= kTowardFromY ? kFlightToward : kFlightAway;
            if (a.subCode == "zharb") {
                MonWorkA[s] = kFlightHoming;
                SpawnSpeedX[s] = 0;
                SpawnSpeedY[s] = 0;
                a.state = 2;
                LoadBehaviourTechnique(slot, "kam3");
            }
        }
    }
    MonsterMotionStep(slot);
}

void HarpyWalk(int slot) {
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        ActorRecord& a = Actors[s];
        const int e = base::RandomDraw(a.actionRange);
        const float mode = MonWorkA[s];
        const bool right = ActorX[s] > ActorX[kLeaderSlot];
        const bool below = ActorY[s] > ActorY[kLeaderSlot];
        if (mode == kFlightHoming) {
            MoveEnemyBy(slot, SpawnSpeedX[s], SpawnSpeedY[s]);
            Add(SpawnSpeedX[s], ActorX[s] >= ActorX[kLeaderSlot] ? -0.1 : 0.1);
            Add(SpawnSpeedY[s], ActorY[s] >= ActorY[kLeaderSlot] ? -0.1 : 0.1);
            if (e < 2) {
                a.state = 1;
                StartActorStance(slot);
            }
        } else if (mode == kFlightAway || mode == kFlightToward) {
            const float sign = mode == kFlightAway ? 1.0f : -1.0f;
            MoveEnemyBy(slot, sign * (right ? 2.0f : -2.0f), sign * (below ? 1.0f : -1.0f));
            if (e < 3) a.state = 1;
        }
    }
    MonsterMotionStep(slot);
}

void GoblinThink(int slot) {
    if (FieldSubState < 1) RunRuleRows(slot, ActionRoll(slot, true), kGoblinRows);
    MonsterMotionStep(slot);
}

void GoblinWalk(int slot) {
    const size_t s = At(slot);
    int w = base::RandomDraw(200);
    const LeaderGap g = GapToLeader(slot);
    if (g.dx < 120 && g.dy < 50) w = 1;
    if (w == 1 || ActorMoveMode[s] == 0) {
        StartActorStance(slot);
        Actors[s].state = 1;
        ActorMoveMode[s] = 0;
    }
    MonsterMotionStep(slot);
}

void MantaThink(int slot) {
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        ActorRecord& a = Actors[s];
        float& bobDirection = MonWorkA[s];
        float& riseSpeed = MonWorkB[s];
        const int r = ActionRoll(slot, true);
        for (const MantaAttack& m : kMantaAttacks) {
            if (r != m.roll || a.subCode != m.subCode) continue;
            const LeaderGap g = GapToLeader(slot);
            if (g.dx > m.minX && g.dx <= m.maxX && g.dy <= m.maxY) {
                if (base::RandomDraw(m.oneIn) == 0 && LoadBehaviourTechnique(slot, m.suffix)) a.state = 5;
                ChooseTargetAndFace(slot);
            }
            bobDirection = 1;
            riseSpeed = 0;
        }

        // Swim: the horizontal step first, then the depth step.
        MoveEnemyBy(slot, SpawnSpeedX[s], 0);
        MoveEnemyBy(slot, 0, SpawnSpeedY[s]);
        const MantaLimits limit = a.subCode == "zman" ? kBigManta : kSmallManta;

        // Steer toward the point kMantaSide pixels beside the leader on the manta's side.
        const float leaderX = ActorX[kLeaderSlot];
        if (leaderX < ActorX[s]) Add(SpawnSpeedX[s], ActorX[s] < leaderX + kMantaSide ? 0.1 : -0.1);
        else Add(SpawnSpeedX[s], ActorX[s] <= leaderX - kMantaSide ? 0.1 : -0.1);
        SpawnSpeedX[s] = std::clamp(SpawnSpeedX[s], -limit.x, limit.x);

        // Follow the leader's depth, turning faster when moving away from it.
        if (ActorY[s] < ActorY[kLeaderSlot]) {
            Add(SpawnSpeedY[s], SpawnSpeedY[s] < 0 ? 0.5 : 0.1);
            SpawnSpeedY[s] = std::min(SpawnSpeedY[s], limit.y);
        } else {
            Add(SpawnSpeedY[s], SpawnSpeedY[s] > 0 ? -0.5 : -0.1);
            SpawnSpeedY[s] = std::max(SpawnSpeedY[s], -limit.y);
        }

        // Bob between -limit.y and limit.y.
        if (bobDirection <= 0) {
            Add(riseSpeed, 0.2);
            if (riseSpeed >= limit.y) {
                bobDirection = 1;
                riseSpeed = limit.y;
            }
        }
        if (bobDirection >= 1) {
            Add(riseSpeed, -0.2);
            if (riseSpeed <= -limit.y) {
                bobDirection = 0;
                riseSpeed = -limit.y;
            }
        }
        ActorZ[s] += riseSpeed;
    }
    MonsterMotionStep(slot);
}

}  // namespace game
