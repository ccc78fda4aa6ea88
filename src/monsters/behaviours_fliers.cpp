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
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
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

using RA = RuleAction;

bool IsSiren(const ThinkContext& c) { return Actors[At(c.slot)].subCode == "zharb"; }
bool StrongSiren(const ThinkContext& c) { return IsSiren(c) && Actors[At(c.slot)].level > 25; }

// Roll 10: a flight toward the leader from afar, else away from it; the siren homes in instead,
// with its own motion.
constexpr float kTowardFromX = 240;
constexpr float kTowardFromY = 200;
void HarpyFlight(ThinkContext& c) {
    const size_t s = At(c.slot);
    ActorRecord& a = Actors[s];
    a.state = 2;
    const Gap g = GapTo(c.slot, kLeaderSlot);
    MonWorkA[s] = g.dx >= kTowardFromX || g.dy >= kTowardFromY ? kFlightToward : kFlightAway;
    if (a.subCode == "zharb") {
        MonWorkA[s] = kFlightHoming;
        SpawnSpeedX[s] = 0;
        SpawnSpeedY[s] = 0;
        a.state = 2;
        LoadBehaviourTechnique(c.slot, "kam3");
    }
    c.started = true;
}

constexpr Window kHarpyReach = Inclusive(Near(250, 140));
constexpr ThinkRule kHarpyRules[] = {
    {.rollLow = 0, .rollHigh = 1, .window = kHarpyReach, .when = IsSiren, .suffix = "waz3"},
    {.rollLow = 0, .rollHigh = 1, .window = kHarpyReach, .suffix = "waz1", .otherwise = true},
    {.rollLow = 2, .rollHigh = 2, .window = kHarpyReach, .when = StrongSiren, .suffix = "waz5"},
    {.rollLow = 2, .rollHigh = 2, .window = kHarpyReach, .action = RA::Aim, .otherwise = true},
    {.rollLow = 5, .rollHigh = 5, .when = IsSiren, .action = RA::BusyReaction, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .action = RA::Custom, .custom = HarpyFlight},
};
// The harpy rolls over its range even while enraged.
constexpr ThinkTable kHarpyThink{.enragedRoll = false, .rules = kHarpyRules};

// The goblin's walk plays its stance motion, whose movement steps carry it.
void StanceWalk(ThinkContext& c) {
    StartActorStance(c.slot);
    Actors[At(c.slot)].state = 2;
    c.started = true;
}
constexpr ThinkRule kGoblinRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Far(200, 150), .suffix = "aho1", .aim = false},
    {.rollLow = 5, .rollHigh = 6, .window = Far(150, 60), .action = RA::Custom, .custom = StanceWalk},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(150, 60)), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(150, 60)), .suffix = "waz2"},
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(250, 180)), .suffix = "waz3"},
    {.rollLow = 13, .rollHigh = 13, .window = Inclusive(Near(120, 60)), .when = LevelAbove<30>, .suffix = "waz4"},
};
constexpr ThinkTable kGoblinThink{.rules = kGoblinRules};
// The goblin's walk ends on one draw in 200 or within 120 by 50 of the leader.
constexpr int kGoblinWalkEnd = 200;
constexpr float kGoblinStopX = 120;
constexpr float kGoblinStopY = 50;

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

void HarpyThink(int slot) { RunThink(slot, kHarpyThink); }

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

void GoblinThink(int slot) { RunThink(slot, kGoblinThink); }

void GoblinWalk(int slot) { NearStopWalk(slot, kGoblinWalkEnd, kGoblinStopX, kGoblinStopY); }

void MantaThink(int slot) {
    if (FieldSubState < 1) {
        const size_t s = At(slot);
        ActorRecord& a = Actors[s];
        float& bobDirection = MonWorkA[s];
        float& riseSpeed = MonWorkB[s];
        const int r = ActionRoll(slot, true);
        for (const MantaAttack& m : kMantaAttacks) {
            if (r != m.roll || a.subCode != m.subCode) continue;
            const Gap g = GapTo(slot, kLeaderSlot);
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
