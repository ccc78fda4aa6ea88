// party/leader_update.cpp: one frame of the leader, shared by the eight playable characters.
#include "party/leader_update.h"

#include "base/numbers.h"
#include "combat/effect_images.h"
#include "combat/hit_checks.h"
#include "combat/leader_reactions.h"
#include "combat/technique_start.h"
#include "field/area_exits.h"
#include "field/ground.h"
#include "field/jump.h"
#include "field/movement.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "combat/technique_files.h"
#include "media/cursors.h"
#include "monsters/monster_life.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/motion_step.h"
#include "party/playable_characters.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr size_t kL = kLeaderSlot;

// Smaller values are higher up: a rising leader has a negative speed, and a floor of height -450
// lies at 450.
float LeaderHeight() { return ActorJumpZ[kL] + ActorZ[kL]; }

// Effect animations of the leader in one phase (2 before its own frame, 3 after it).
void StepLeaderEffects(int phase) {
    for (int i = 1; i < kEffectInstanceSlots; ++i) {
        if (EffectInstances[kL][static_cast<size_t>(i)].phase == phase) StepEffectAnimation(kLeaderSlot, i);
    }
}

// 1. Exits by floor or height, and the damaging floor. True when the floor exit fired.
bool ScreenHazards() {
    // A running event suspends both exits and the floor damage.
    if (EventRunning != 0) return false;
    bool floorExit = false;
    // The floor exit waits until the leader stands or walks, while the fall exit below works in
    // any state. At most one of them is taken per frame.
    if ((PlayerState.empty() || PlayerState == "ID") && FloorExitTakesLeader(FloorHeight[kL])) {
        TakeAreaExit(0);
        floorExit = true;
    }
    if (!floorExit && FallExitTakesLeader(LeaderHeight())) TakeAreaExit(0);
    const ScreenRecord& now = CurrentScreen();
    ActorRecord& leader = Actors[kL];
    if (DamagingFloorHurtsLeader(LeaderHeight()) && FieldSubState == 0 && Invulnerable[kL] == 0 && leader.hp > 0) {
        // Counts only frames in which the leader can be hurt, and stepping off does not reset it
        // here, so a later step onto the floor goes on from the old count.
        HazardTicks = base::Clamp16(static_cast<int64_t>(HazardTicks) + 1);
        if (HazardTicks >= now.hazardPeriod) {
            HazardTicks = 0;
            // A floor at -500 costs 20 hit points per period, one at -450 only 1.
            leader.hp -= FloorHeight[kL] < -450 ? 20 : 1;
            FlashCountdown = 5;
            if (leader.hp <= 0) PlayerForceDown();
        }
    }
    return floorExit;
}

}  // namespace

bool FloorExitTakesLeader(int floor) {
    const ScreenRecord& screen = CurrentScreen();
    // An exitFloorHeight of 0 means that the screen has no such exit; exitFallDepth works the same
    // way.
    return screen.exitFloorHeight != 0 && floor > screen.exitFloorHeight;
}

bool FallExitTakesLeader(float height) {
    const ScreenRecord& screen = CurrentScreen();
    // The depth is negated to compare it with a drawn height: a depth of -300 fires once the
    // height passes 300.
    return screen.exitFallDepth != 0 && height > static_cast<float>(-screen.exitFallDepth);
}

bool DamagingFloorHurtsLeader(float height) {
    const bool floatsOverFire = AreaName == "炎神殿" && FloatEquipped == -1;
    return height > static_cast<float>(-CurrentScreen().hazardLevel) && !floatsOverFire;
}

namespace {

// 3. The leader follows the monster that holds it.
void FollowHolder(int character) {
    const int g = GrabHolder;
    // Holders numbered 4 or lower do not drag the leader along.
    if (g <= 4 || !IsBodySlot(g)) return;
    const size_t h = static_cast<size_t>(g);
    // The offset is mirrored with the holder's facing: a holder at 300 with offset 40 puts the
    // leader at 340 for facing 0, otherwise at 260.
    ActorX[kL] = Actors[h].facing != 0 ? ActorX[h] - static_cast<float>(GrabOffsetX) : ActorX[h] + static_cast<float>(GrabOffsetX);
    ActorY[kL] = ActorY[h] + static_cast<float>(GrabOffsetY);
    float z = ActorJumpZ[h] + ActorZ[h] + static_cast<float>(GrabOffsetZ);
    // A larger value is lower, so this keeps the held leader from sinking below its own floor.
    if (z > static_cast<float>(-FloorHeight[kL])) z = static_cast<float>(-FloorHeight[kL]);
    ActorZ[kL] = z;
    // More than 900 up, the grab offsets are dropped and the leader is put at the holder's own
    // position.
    if (ActorZ[kL] < -900) {
        ActorX[kL] = ActorX[h];
        ActorY[kL] = ActorY[h];
        // Character 3 takes the holder's base height; the others the height it is drawn at.
        ActorZ[kL] = character == 3 ? ActorZ[h] : ActorZ[h] + ActorJumpZ[h];
    }
    // Set before the dispatch, so the hurt step runs in this same frame; a collapsing or downed
    // leader keeps its state.
    if (Actors[h].state != 5 && PlayerState != "SIN" && PlayerState != "DOWN") PlayerState = "DAM";
}

// 6. Paralysis and faint run out; darkness too.
void StatusTimers() {
    if (FieldSubState != 0) return;
    // Counts one status down and, when it ends, frees the leader with a spell of invulnerability.
    // A timer of 1 ends in this call. A leader without hit points stays in the status, and a held
    // one only loses the flag, since its holder still governs its state.
    auto recover = [](int& flag, int& timer) {
        if (flag <= 0 || Actors[kL].hp <= 0) return;
        --timer;
        if (timer >= 1) return;
        flag = 0;
        if (GrabHolder != 0) return;
        Invulnerable[kL] = 50;
        InvulnerableB[kL] = 50;
        // In the air the leader leaps out, upward since the speeds are negative; on the ground it
        // plays a recovery motion.
        if (CheckGround(kLeaderSlot) < 1) {
            PlayerState = "JUMP";
            PlayerJumpSpeed = -6;
            KnockSpeedZ[kL] = -5.0;
        } else {
            StartPlayerAttack(6);
            PlayerState = "ATKREV";
        }
    };
    recover(StatusA[kL], StatusATimer[kL]);
    recover(StatusB[kL], StatusBTimer[kL]);
    // Unlike the two above, this one also runs out at 0 hit points and starts no motion.
    if (StatusD[kL] > 0) {
        --StatusDTimer[kL];
        if (StatusDTimer[kL] < 1) StatusD[kL] = 0;
    }
}

// 7. The state's own frame.
void Dispatch(int character) {
    // Three letters are enough to group variants, such as "ATKREV" under "ATK". The empty state
    // and "ID" match no branch and are left to WalkAndGauge.
    const std::string_view head = std::string_view(PlayerState).substr(0, 3);
    if (head == "DOW" || head == "DAM" || head == "J-D") {
        PlayerHurtStep();
    } else if (head == "SIN") {
        LeaderCollapse(character);
    } else if (head == "JUM") {
        LeaderJump(character);
    } else if (head == "DEF") {
        LeaderGuard(character);
    } else if (head == "ATK") {
        PlayerMotionStep();
    } else if (head == "J-A") {
        PlayerMotionStep();
        if (KeyLeftHeld == 1) {
            float dx = -5, dy = 0;
            MoveActor(kLeaderSlot, dx, dy);
        }
        if (KeyRightHeld == 1) {
            float dx = 5, dy = 0;
            MoveActor(kLeaderSlot, dx, dy);
        }
    }
}

// 8. Walking in eight directions, steering a technique, the guard gauge and the ground test.
void WalkAndGauge(int character, bool walked) {
    const CharacterRow& row = CharacterRowOf(character);
    if (PlayerState.empty() || PlayerState == "ID") {
        float dx = 0, dy = 0;
        bool walk = true;
        // A diagonal needs exactly one of up and down: left with both held walks straight left.
        // Left is tested before right, so it wins when both are held.
        if (KeyLeftHeld == 1 && KeyUpHeld == 1 && KeyDownHeld == 0) {
            dx = -row.diagonalAcross, dy = -row.diagonalDepth;
        } else if (KeyLeftHeld == 1 && KeyDownHeld == 1 && KeyUpHeld == 0) {
            dx = -row.diagonalAcross, dy = row.diagonalDepth;
        } else if (KeyLeftHeld == 1) {
            dx = -row.walkAcross;
        } else if (KeyRightHeld == 1 && KeyUpHeld == 1 && KeyDownHeld == 0) {
            dx = row.diagonalAcross, dy = -row.diagonalDepth;
        } else if (KeyRightHeld == 1 && KeyDownHeld == 1 && KeyUpHeld == 0) {
            dx = row.diagonalAcross, dy = row.diagonalDepth;
        } else if (KeyRightHeld == 1) {
            dx = row.walkAcross;
        } else if (KeyUpHeld == 1) {
            dy = -row.walkDepth;
        } else if (KeyDownHeld == 1) {
            dy = row.walkDepth;
        } else {
            walk = false;
        }
        if (walk) {
            PlayerState = "ID";
            LeaderWalk(character, dx, dy);
            walked = true;
        }
    }
    // A positive move mode lets up and down shift the leader in depth during an attack.
    if (ActorMoveMode[kL] > 0 && PlayerState.starts_with("ATK") && FieldSubState == 0) {
        if (KeyUpHeld == 1) {
            float dx = 0, dy = -2;
            MoveActor(kLeaderSlot, dx, dy);
            walked = true;
        }
        if (KeyDownHeld == 1) {
            float dx = 0, dy = 2;
            MoveActor(kLeaderSlot, dx, dy);
            walked = true;
        }
    }
    // Steering an attack and a floor exit taken this frame count as walking too, so they do not
    // end a dash here.
    if (!walked) DashActive = 0;
    double& gauge = GuardGauge[kL];
    if (FieldSubState == 0) {
        // Guarding or dashing drains twice as fast as rest refills: a guard raised at 71 drops on
        // its 72nd frame, when the gauge first falls below 0.
        gauge += (PlayerState == "DEF" || DashActive == -1) ? -1.0 : 0.5;
        // A pose outside the record range reads frame 0 instead of indexing past the array.
        if (PlayerState.starts_with("J-A") && ActionFrames[kL][static_cast<size_t>(PlayerPose >= 0 && PlayerPose < kTechniqueSteps ? PlayerPose : 0)].opcode == 1) {
            PlayerJumpArcStep();
        }
        if (ActorJumpZ[kL] == 0 && KnockSpeedZ[kL] == 0) PlayerApplyGroundCheck(CheckGround(kLeaderSlot));
    }
    // Characters 2 and 8 probe the ground in the air too, for its floor refresh and wall push.
    if ((character == 2 || character == 8) && (ActorJumpZ[kL] != 0 || KnockSpeedZ[kL] != 0)) CheckGround(kLeaderSlot);
    // Must come before the idle test at the end, so a guard that breaks here shows the idle pose
    // in the same frame.
    if (gauge < 0) {
        gauge = 0;
        if (PlayerState == "DEF") PlayerState.clear();
    }
    const double guardMax = Actors[kL].guardMax;
    if (gauge > guardMax) gauge = guardMax;
    if (PlayerState.empty()) LeaderIdle(character);
}

}  // namespace

// Runs the leader's frame in a fixed order. Exits, holder and knock movement come first because
// they may change position or state; the timers follow, so a recovery motion is dispatched at
// once; walking, gauge and idle come after the state's own step.
void LeaderUpdate(int character) {
    const bool floorExit = ScreenHazards();
    StepLeaderEffects(2);
    FollowHolder(character);
    if (KnockSpeedX[kL] != 0 && FieldSubState == 0) PlayerKnockSlide();
    if (KnockSpeedZ[kL] != 0 && FieldSubState == 0) PlayerKnockFall();
    // Drops the walk before the dispatch. WalkAndGauge sets "ID" again while a direction is held;
    // with none held the state stays empty and the idle pose follows.
    if (PlayerState == "ID" && KeyDownHeld == 0 && (KeyUpHeld == 1 || KeyLeftHeld == KeyRightHeld)) PlayerState.clear();
    StatusTimers();
    Dispatch(character);
    // Read after the timers, so the frame in which a status ends already counts as free. A stunned
    // leader gets no idle drawing and no gauge change.
    const bool stunned = StatusA[kL] > 0 || StatusB[kL] > 0;
    // Character 1 neither walks nor regenerates while held; the others run the block then too.
    if (!stunned && (GrabHolder == 0 || character != 1)) WalkAndGauge(character, floorExit);
    StepLeaderEffects(3);
    // Comes last, once the movement of this frame is done.
    CheckScreenEdge();
}

}  // namespace game
