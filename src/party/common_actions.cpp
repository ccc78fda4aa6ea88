/*
 * Runs the leader's shared reactions one frame at a time: knock-back along the floor and in
 * height, the hurt countdown, and the return to standing or falling. The steps hand over through
 * globals in the leader's slot: KnockSpeedX and KnockSpeedZ carry the slide and the fall between
 * frames, while PlayerState and PlayerKnockedDown (-1 down, 0 not) select the branch. Landing
 * zeroes KnockSpeedZ, and the hurt step reads that zero to tell a finished hurt from one still in
 * the air. The normal end of an action and both recoveries share one cleanup, then let CheckGround
 * choose between floor and air.
 */
#include "party/common_actions.h"

#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/movement.h"
#include "media/field_background.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_modules.h"
#include "party/leader_status.h"
#include "shell/main_loop.h"

namespace game {

int LeaderShakeFrames = 0;
int PlayerEndActionCalls = 0;

namespace {

using Procedure = void (*)();
// The knock-down pose and the jump and fall of playable characters 1..8 (entry 0 unused).
constexpr Procedure kKnockDowns[9] = {nullptr,       TialKnockDown, MoriKnockDown, CrowKnockDown, LiveKnockDown,
                                      RillKnockDown, RestKnockDown, OlivKnockDown, LastKnockDown};
constexpr Procedure kJumps[9] = {nullptr, TialJump, MoriJump, CrowJump, LiveJump, RillJump, RestJump, OlivJump, LastJump};

// Entry 0 of each table is null, so an id outside 1..8 must do nothing here rather than index or
// call it.
void RunCharacterProcedure(const Procedure (&table)[9]) {
    if (CurrentCharacter >= 1 && CurrentCharacter <= 8) table[CurrentCharacter]();
}

constexpr size_t L = kLeaderSlot;
constexpr int kShakeOnSlam = 5;
constexpr int kSlamInvulnerable = 12;
constexpr int kRecoverInvulnerable = 30;
constexpr int kGetUpInvulnerable = 40;
constexpr int kStandUpStun = 15;   // a knocked-down leader thrown into a wall with less stun left stands

bool InHurtState() { return PlayerState == "DAM" || PlayerState == "J-DAM"; }
bool Collapsing() { return PlayerState == "SIN" || PlayerState == "DOWN"; }

void PlayLeaderSound(int channel, const char* name) { PlaySoundEffect(channel, name, 500, 1); }

// One direction of the knock-back slide. dir +1 rightward, -1 leftward; the speed moves toward 0
// by friction and bounces off a wall that stops the move.
void KnockSlidePass(double& speed, int dir) {
    // Blocked means that x did not change at all; a pass that moves the leader even partly does
    // not bounce.
    const float x0 = ActorX[L];
    float dx = static_cast<float>(speed);
    float dy = 0;
    MoveActor(kLeaderSlot, dx, dy);
    // A rightward speed of 8 becomes 7.5 in one frame, or 7.25 in state "ID". The clamp below
    // stops friction from turning the slide around; only a bounce reverses it.
    speed -= dir * 0.5;
    if (PlayerState == "ID") speed -= dir * 0.25;
    if (speed * dir <= 0) speed = 0;
    const bool blocked = ActorX[L] == x0;
    if (InHurtState() && blocked && speed != 0) {
        // The threshold applies after the division, so only an impact above 15 hurts: 18 loses 0.5
        // to friction and bounces at about -5.8 with sound and pose, while 12 bounces silently at
        // about -3.8.
        speed = -(speed / 3);
        if (std::fabs(speed) > 5) {
            if (PlayerKnockedDown == -1 && HitStun[L] < kStandUpStun) PlayerKnockedDown = 0;
            PlayLeaderSound(1, "\\data\\def\\dam-sw1");
            StartEffectAnimation(kLeaderSlot, "EFFdam1", ActorX[L],
                                 ActorZ[L] + ActorY[L] - Actors[L].visualHeight / 2.0, 3, 1);
            if (PlayerKnockedDown == 0) {
                // Section 4 with the back to the wall, section 1 facing it.
                const bool backToWall = (Actors[L].facing == 0) == (dir > 0);
                StartPlayerPose(backToWall ? 4 : 1);
            }
        }
    }
    // Slam of a leader without hit points. Outside the hurt states a speed of 8 gives 7.5, then
    // -3.75, which passes the limit of 3. Rising or falling faster than 5 prevents the slam and
    // leaves only the bounce.
    if (Actors[L].hp < 1 && blocked && speed != 0) {
        speed = -(speed / 2);
        if (std::fabs(speed) > 3 && std::fabs(KnockSpeedZ[L]) <= 5) {
            StartPlayerPose(10);
            speed = 0;
            PlayerKnockedDown = 0;
            CollapsePhase = 0;
            Invulnerable[L] = kSlamInvulnerable;
            LeaderShakeFrames = kShakeOnSlam;
            // "DOWN" counts as collapsing, so the end of hit stun in PlayerHurtStep will not clear
            // it and stand the leader up.
            PlayerState = "DOWN";
            PlayLeaderSound(3, "\\data\\def\\shogeki");
        }
    }
}

// Steps 1 to 3 of the end of an action: flags, trail, scripted movement and latches off, the
// action's height folded into the body's.
void EndActionCommon() {
    CharacterFlags.fill(0);
    AfterimageOn[L] = 0;
    ActorMoveMode[L] = 0;
    KeyLeftHeld = KeyRightHeld = KeyUpHeld = KeyDownHeld = 0;
    // Smaller z is higher and the ground lies at -FloorHeight, so this is true at or below the
    // ground. It tests the body's height before the action's own height is added.
    if (ActorZ[L] >= static_cast<float>(-FloorHeight[L])) PlayerJumpSpeed = 0;
    // Adding before zeroing keeps the total height: a body at -20 with an action height of -30
    // becomes -50 and 0, without a visible drop.
    ActorZ[L] += ActorJumpZ[L];
    ActorJumpZ[L] = 0;
}

void Recover(bool breakFree) {
    HitStun[L] = 0;
    KnockSpeedZ[L] = 0;
    KnockSpeedX[L] = 0;
    KnockState[L] = 0;
    CollapsePhase = 0;
    Invulnerable[L] = kRecoverInvulnerable;
    InvulnerableB[L] = kRecoverInvulnerable;
    if (breakFree) PlayLeaderSound(1, "\\data\\def\\REN1");
    PlayerKnockedDown = 0;
    EndActionCommon();
    // EndActionCommon has already folded the action's height into ActorZ, so a leader lifted by
    // its action is not taken for one standing.
    if (CheckGround(kLeaderSlot) == 1) {
        PlayerAirborne = 0;
        PlayerState = "ATKREC";
        StartPlayerPose(14);
    } else {
        PlayerAirborne = 1;
        PlayerState = "JUMP";
    }
    AfterimageOn[L] = 0;
    ActorMoveMode[L] = 0;
    QueuedState.clear();
    LastHitName[L].clear();
    PlayerPose = 1;
    PlayerFrameTimer = 20;
    if (PlayerState == "ATKREC") EndActionWithoutSteps();
    if (breakFree && GrabHolder >= kFirstMonsterSlot && GrabHolder <= kLastMonsterSlot) {
        const size_t h = static_cast<size_t>(GrabHolder);
        StartActorStance(GrabHolder);
        Actors[h].state = 1;
        ActorZ[h] += ActorJumpZ[h];
    }
    // Cleared only after the holder has been released above. A holder left here would keep
    // PlayerKnockFall and the hit-stun countdown from running.
    GrabHolder = 0;
    LastPlayerAttacker = 0;
    GrabPoseKind = 0;
}

}  // namespace

void PlayerFrameTick() {
    if (FreezeFlag == 0) PlayerFrameTimer = base::Clamp16(static_cast<int64_t>(PlayerFrameTimer) + 1);
}

void PlayerStartDash() {
    if (!StateBegins("ATK")) DashActive = -1;
}

void PlayerKnockSlide() {
    if (FreezeFlag == 1) return;
    double speed = KnockSpeedX[L];
    if (speed > 0) KnockSlidePass(speed, +1);
    // Tested on the speed the rightward pass left, so a bounce moves back in the same frame.
    if (speed < 0) KnockSlidePass(speed, -1);
    // A bounce off a left wall leaves a positive speed, which the rightward pass takes up on the
    // next frame.
    KnockSpeedX[L] = speed;
    if (PlayerState == "ID" && base::RandomDraw(5) == 0) {
        const double behind = Actors[L].facing == 0 ? 50 : -50;
        StartEffectAnimation(kLeaderSlot, "EFFKem2", ActorX[L] + behind, ActorY[L] - 32.0, 1, 1);
    }
}

void PlayerKnockFall() {
    if (FreezeFlag == 1 || GrabHolder > 0 || FieldSubState >= 1) return;
    double speed = KnockSpeedZ[L] + 0.5;
    // PlayerHurtStep reads a speed of exactly 0 as landed. A rise at -0.5 would reach 0 at its
    // top, so it goes on at 0.1 instead.
    if (speed == 0) speed = 0.1;   // the fall never stalls
    ActorZ[L] = static_cast<float>(ActorZ[L] + speed);
    if (speed > 0) CheckGround(kLeaderSlot);
    const float floor = static_cast<float>(-FloorHeight[L]);
    // A leader resting on the floor also comes here: gravity pushes it 0.5 below the floor and it
    // is set back.
    if (ActorZ[L] >= floor) {
        speed = 0;
        ActorZ[L] = floor;
        if (Actors[L].hp > 0) {
            // With stun left, an airborne hurt continues as "DAM" on the floor and a knocked-down
            // leader restarts its pose. With none left, the branch below ends the hurt.
            if (HitStun[L] > 0) {
                SpawnStepEffect(kLeaderSlot);
                bool hurtLanding = false;
                if (InHurtState()) {
                    PlayerState = "DAM";
                    hurtLanding = true;
                }
                if (PlayerKnockedDown == -1) {
                    if (!hurtLanding && !Collapsing()) {
                        PlayerState.clear();
                        LastHitName[L].clear();
                        AfterimageOn[L] = 0;
                        PlayFootstep();
                    } else {
                        PlayerPose = 0;
                        PlayerFrameTimer = 0;
                    }
                }
            } else if (!Collapsing()) {
                PlayFootstep();
                LastHitName[L].clear();
                AfterimageOn[L] = 0;
                SpawnStepEffect(kLeaderSlot);
                if (PlayerKnockedDown == -1) {
                    PlayerKnockedDown = 0;
                    PlayerState = "ATKREC";
                    StartPlayerPose(6);
                    EndActionWithoutSteps();
                } else {
                    PlayerState.clear();
                }
            }
        }
    }
    KnockSpeedZ[L] = speed;
}

void PlayerHurtStep() {
    // A hold or a freeze stops only the countdown; the pose below still advances. FieldSubState
    // leaves the whole step.
    if (GrabHolder < 1 && FreezeFlag != 1) {
        if (FieldSubState >= 1) return;
        HitStun[L] = base::Clamp16(static_cast<int64_t>(HitStun[L]) - 1);
        if (HitStun[L] < 1) {
            HitStun[L] = 0;
            LastPlayerAttacker = 0;
            LastHitName[L].clear();
            AfterimageOn[L] = 0;
            // Landed, the hurt ends here. Still in the air, the state becomes "J-DAM" and
            // PlayerKnockFall clears it at the landing.
            if (KnockSpeedZ[L] == 0 && !Collapsing()) {
                PlayerState.clear();
                if (PlayerKnockedDown == -1) {
                    PlayerKnockedDown = 0;
                    StartPlayerAttack(7);
                    PlayerState = "ATKHUK";
                    Invulnerable[L] = kGetUpInvulnerable;
                    EndActionWithoutSteps();
                }
            } else if (KnockSpeedZ[L] != 0 && !Collapsing()) {
                PlayerState = "J-DAM";
            }
            if (PlayerState.empty() && Actors[L].hp < 1) PlayerState = "DOWN";
        }
    }
    // Read after the countdown, so a get-up started above already plays its motion in this frame.
    if (PlayerKnockedDown == 0) {
        PlayerMotionStep();
    } else {
        RunCharacterProcedure(kKnockDowns);
    }
}

void PlayerEndAction() {
    ++PlayerEndActionCalls;
    EndActionCommon();
    // Every nonzero result ends the action standing, but only 1 also resets the pose and its
    // timer.
    if (CheckGround(kLeaderSlot) != 0) {
        PlayerState.clear();
        if (CheckGround(kLeaderSlot) == 1) {
            PlayerPose = 1;
            PlayerFrameTimer = 20;
        }
        QueuedState.clear();
        LastHitName[L].clear();
    } else {
        PlayerState = "JUMB";
        PlayerAirborne = 1;
        PlayerPose = 1;
        PlayerFrameTimer = 20;
        // Runs the character's own jump routine at once, so the fall does not wait for the next
        // frame.
        RunCharacterProcedure(kJumps);
    }
}

void PlayerBreakFree() { Recover(true); }

void PlayerForceRecover() { Recover(false); }

void ResetCommonActionsState() {
    LeaderShakeFrames = 0;
    LastPlayerAttacker = 0;
    GrabPoseKind = 0;
    PlayerEndActionCalls = 0;
}

}  // namespace game
