/*
 * Runs five monster kinds frame by frame. Each behaviour applies the knock slide first, then turns
 * or moves the monster where its state allows, and then picks by state: idle (1) goes to the
 * think, other handled states get the motion step alone. A think draws or tests what to start and
 * ends in one motion step, so a behaviour must not add a second. The per-slot SpawnSpeed floats
 * serve as private memory whose meaning depends on the kind: a combo phase for the minotaur, angle
 * and radius for the orbiting skull.
 */
#include "monsters/boss_behaviours.h"

#include <cmath>
#include <string>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kBossSlot = 5;
// Slightly less than a full turn of about 6.283 radians, so restarting at 0 makes a jump of only a
// few hundredths of a radian.
constexpr double kOrbitTurn = 6.24;
constexpr float kOrbitRadiusMax = 150;

size_t At(int slot) { return static_cast<size_t>(slot); }

// Thinks do nothing but the motion step while the field is paused.
bool FieldPaused(int slot) {
    // A true result means this frame's motion step has already run, so the caller must return at
    // once or the motion would advance twice.
    if (FieldSubState <= 0) return false;
    MonsterMotionStep(slot);
    return true;
}

// Roll 16 is tested again by number in MinotaurThink; moving that row to another roll means
// changing the test too.
constexpr ThinkRow kMinotaurRows[] = {
    {1, 2, ThinkWindow::Near, 150, 40, 0, 0, "waz1", 0, ThinkThen::Aim},
    {5, 5, ThinkWindow::Near, 350, 250, 0, 0, "waz2", 0, ThinkThen::Aim},
    {11, 12, ThinkWindow::Far, 280, 50, 0, 0, "", 3, ThinkThen::Nothing, true},
    {16, 16, ThinkWindow::Near, 120, 70, 0, 0, "waz5", 0, ThinkThen::Nothing},
};

constexpr ThinkRow kSkullDemonRows[] = {
    {0, 0, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 3, ThinkThen::Nothing},
    {1, 1, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 4, ThinkThen::Nothing},
    {10, 10, ThinkWindow::Near, 280, 50, 0, 0, "waz1", 0, ThinkThen::Leader},
    {11, 11, ThinkWindow::Near, 480, 280, 0, 0, "waz4", 0, ThinkThen::Leader},
    {12, 13, ThinkWindow::Near, 100, 40, 0, 0, "waz5", 0, ThinkThen::Aim},
    {14, 14, ThinkWindow::Near, 480, 350, 0, 0, "waz2", 0, ThinkThen::Leader},
};

// The lich's spells of one element: its first spell and its second.
struct LichSheet {
    const char* sheet;
    const char* first;
    const char* second;
};
// The sub-codes "zlic", "zlih", "zlii" and "zlij" have no row because LichThink handles them by
// name.
constexpr LichSheet kLichSheets[] = {
    {"zlid", "wazD1", "wazD1"}, {"zlie", "wazW1", "wazW1"}, {"zlif", "wazF1", "wazF1"}, {"zlig", "wazK1", "wazK1"},
};

// Steps `value` towards `aim`: snaps within `snap`, else moves `step` without passing it.
float Approach(float value, float aim, float snap, float step) {
    // The snap distance must be at least the step, or the value could swing past the aim. With
    // snap 15 and step 5, going from 0 to 100 reaches 85, where the gap of 15 is not yet under the
    // snap, then 90, then jumps to 100.
    const float d = aim - value;
    if (std::fabs(d) < snap) return aim;
    return d > 0 ? value + step : value - step;
}

// Computes a point on a path around the boss slot and moves the skull towards it by limited steps,
// so a boss that jumps away is chased rather than followed instantly.
void OrbitMovement(int slot) {
    const size_t s = At(slot);
    float aimX;
    float aimY;
    // Here SpawnSpeedX is the angle and SpawnSpeedY the radius. The radius grows by 1 a call up to
    // 150, so the path spirals out to an ellipse 150 wide and 150 / 1.5 = 100 high on each side;
    // at 0.05 a call, a round takes about 125 calls.
    if (OrbitPattern == 0) {
        aimX = static_cast<float>(ActorX[kBossSlot] + SpawnSpeedY[s] * std::sin(SpawnSpeedX[s]));
        aimY = static_cast<float>(ActorY[kBossSlot] - SpawnSpeedY[s] / 1.5 * std::cos(SpawnSpeedX[s]));
        SpawnSpeedY[s] = std::min(SpawnSpeedY[s] + 1, kOrbitRadiusMax);
        SpawnSpeedX[s] += 0.05f;
        if (SpawnSpeedX[s] >= kOrbitTurn) SpawnSpeedX[s] = 0;
    } else {
        // In the other patterns SpawnSpeedZ is the running time, while SpawnSpeedX and SpawnSpeedY
        // are fixed rates for each axis; unequal rates give a woven path instead of an ellipse.
        aimX = static_cast<float>(ActorX[kBossSlot] + std::sin(SpawnSpeedZ[s] * SpawnSpeedX[s]) * 150);
        aimY = static_cast<float>(ActorY[kBossSlot] + std::sin(SpawnSpeedZ[s] * SpawnSpeedY[s]) * 100);
        SpawnSpeedZ[s] += 0.005f;
        if (SpawnSpeedZ[s] >= kOrbitTurn) SpawnSpeedZ[s] = 0;
    }
    ActorZ[s] = 0;
    MonWorkA[s] = aimX;
    MonWorkB[s] = aimY;
    ActorX[s] = Approach(ActorX[s], aimX, 15, 5);
    ActorY[s] = Approach(ActorY[s], aimY, 10, 3);
    Actors[s].facing = Actors[kBossSlot].facing;
}

}  // namespace

void MinotaurBehaviour(int slot) {
    MonsterKnockSlide(slot);
    ActorRecord& a = Actors[At(slot)];
    // Above state 40 the minotaur keeps the facing it had, even though 41 and 43 still get their
    // motion step below.
    if (a.state <= 40) FaceSlot(slot, ActorTarget[At(slot)]);
    if (a.state == 1) MinotaurThink(slot);
    else if (a.state == 2 || a.state == 5 || a.state == 41 || a.state == -1 || a.state == 43) MonsterMotionStep(slot);
}

void MinotaurThink(int slot) {
    if (FieldPaused(slot)) return;
    const size_t s = At(slot);
    const int r = ThinkRoll(slot, 1.0);
    RunThinkRows(slot, r, kMinotaurRows);
    if (r == 16) {
        // The follow-up sequence starts again, aimed at the leader.
        ActorTarget[s] = kLeaderSlot;
        // This is the phase read by MinotaurFollowUp, where 0 means fresh. The reset depends on
        // the roll alone, so it happens even when the leader is outside the window of "waz5".
        SpawnSpeedX[s] = 0;
    }
    // MinotaurBehaviour calls this think only in state 1, so state 5 at this point comes from
    // something started during this very think; the test therefore has to stay after the rows.
    if (Actors[s].state == 5 && ActorZ[s] >= 0 && GuardStateValue[s] == 0) KnockState[s] = 0;
    MonsterMotionStep(slot);
}

void SkullDemonBehaviour(int slot) {
    MonsterKnockSlide(slot);
    const ActorRecord& a = Actors[At(slot)];
    if (a.state <= 2) FaceSlot(slot, kLeaderSlot);
    if (a.state == 1) SkullDemonThink(slot);
    else MonsterMotionStep(slot);
}

void SkullDemonThink(int slot) {
    if (FieldPaused(slot)) return;
    RunThinkRows(slot, ThinkRoll(slot, 1.0), kSkullDemonRows);
    MonsterMotionStep(slot);
}

void LichBehaviour(int slot) {
    MonsterKnockSlide(slot);
    const ActorRecord& a = Actors[At(slot)];
    // The "zlic" sheet keeps turning to the leader in every state, even in the middle of a
    // technique; the other sheets stop turning above state 2.
    if (a.subCode == "zlic" || a.state <= 2) FaceSlot(slot, kLeaderSlot);
    if (a.state == 1) LichThink(slot);
    else if (a.state == 2 || a.state == -1 || a.state > 4) MonsterMotionStep(slot);
}

void LichThink(int slot) {
    if (FieldPaused(slot)) return;
    ActorRecord& a = Actors[At(slot)];
    const std::string sheet = a.subCode;
    const int r = ThinkRoll(slot, 1.0);
    if (r == 0) {
        StartActorReaction(slot, 3);
        a.state = 2;
    }
    // For "zlii" and "zlij" this block starts no technique, since no sheet row matches them, but
    // it still chooses a target; their techniques come from the switch further down.
    if (r == 10 || r == 11) {
        const bool light = sheet.empty() || sheet == "zlic";
        if (light) {
            if (r == 10) StartMonsterTechnique(slot, "wazL1");
            else if (base::RandomDraw(2) == 0) StartMonsterTechnique(slot, "wazL2");
        } else if (sheet == "zlih") {
            if (r == 10) StartMonsterTechnique(slot, base::RandomDraw(2) == 0 ? "wazE1" : "wazE2");
            else StartMonsterTechnique(slot, "wazE3");
        } else {
            for (const LichSheet& row : kLichSheets) {
                if (sheet == row.sheet) StartMonsterTechnique(slot, r == 10 ? row.first : row.second);
            }
        }
        ChooseTargetAndFace(slot);
    }
    if (sheet == "zlii" || sheet == "zlij") {
        // These two know every element.
        switch (r) {
        case 10: StartMonsterTechnique(slot, "wazL1"); break;
        case 11:
            if (base::RandomDraw(2) == 0) StartMonsterTechnique(slot, "wazL2");
            break;
        case 12: StartMonsterTechnique(slot, "wazF1"); break;
        case 13: {
            static const char* const kEarth[] = {"wazE1", "wazE2", "wazE3"};
            StartMonsterTechnique(slot, kEarth[base::RandomDraw(3)]);
            break;
        }
        case 14: StartMonsterTechnique(slot, "wazD1"); break;
        case 15: StartMonsterTechnique(slot, "wazW1"); break;
        case 16: StartMonsterTechnique(slot, "wazK1"); break;
        default: break;
        }
        // Read after the switch, so a technique started there can already have changed the state.
        // "zlii" chooses a target on every think, "zlij" only in state 5.
        if (sheet == "zlii" || a.state == 5) ChooseTargetAndFace(slot);
    }
    MonsterMotionStep(slot);
}

void OrbitSkullBehaviour(int slot) {
    MonsterKnockSlide(slot);
    const ActorRecord& a = Actors[At(slot)];
    // Runs before the think, so "waz1" starts from the position already moved this frame. Above
    // state 5 the skull leaves its orbit.
    if (FieldSubState == 0 && a.state <= 5) OrbitMovement(slot);
    if (a.state == 1) OrbitSkullThink(slot);
    else if (a.state == 2 || a.state == 5 || a.state == 41 || a.state == -1) MonsterMotionStep(slot);
}

void OrbitSkullThink(int slot) {
    if (FieldPaused(slot)) return;
    StartMonsterTechnique(slot, "waz1");
    MonsterMotionStep(slot);
}

void ExpiringObjectBehaviour(int slot) {
    MonsterKnockSlide(slot);
    const ActorRecord& a = Actors[At(slot)];
    FaceSlot(slot, kLeaderSlot);
    // Unlike the minotaur, this object also thinks in state 43, so its lifetime keeps running
    // there.
    if (a.state == 1 || a.state == 43) ExpiringObjectThink(slot);
    else if (a.state == 2 || a.state == 5 || a.state == 41 || a.state == -1) MonsterMotionStep(slot);
}

void ExpiringObjectThink(int slot) {
    if (FieldPaused(slot)) return;
    const size_t s = At(slot);
    // One chance in 150 per think gives a life of about 150 unpaused thinks on average, with no
    // upper limit. Setting state -1 then sends later frames to the plain motion step, so the draw
    // is not made again while that state lasts.
    if (base::RandomDraw(150) == 0) {
        Actors[s].hp = 0;
        Actors[s].state = -1;
        LoadActorTechnique(slot, Actors[s].code + "sin2");
        ActorMoveMode[s] = 0;
    }
    MonsterMotionStep(slot);
}

}  // namespace game
