/*
 * Applies the steps of a monster's technique to the leader by writing into the shared per-slot
 * arrays and player globals. Knock-down and hold act only when the calling slot is
 * LastPlayerAttacker and PlayerState shows the leader hurt or, for the hold, down, so a hit has to
 * come first. A hold claims GrabHolder and may be repeated to keep the leader placed on its
 * holder, until the same slot releases it. Heights are negative upwards, so a larger Z is lower.
 */
#include "monsters/leader_steps.h"

#include "base/random.h"
#include "combat/leader_reactions.h"
#include "combat/technique_start.h"
#include "monsters/follow_ups.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kGameOverState = 10;
constexpr int kPoseDown = 7;
constexpr int kPoseHoldRight = 5;
constexpr int kPoseHoldLeft = 16;
constexpr int kHoldCancelLatch = 20;
constexpr float kHighestHold = -600;

ActorRecord& Leader() { return Actors[kLeaderSlot]; }

// Paralysis and faint take the leader down alike, each with its own flag and timer.
void TakeLeaderDown(int& flag, int& timer, int frames) {
    // "DOWN" is one of the states LeaderHoldStep accepts, so a paralysed or fainted leader can
    // still be seized.
    flag = 1;
    ActorMoveMode[kLeaderSlot] = 0;
    timer = frames;
    LastHitName[kLeaderSlot].clear();
    StartPlayerPose(kPoseDown);
    PlayerState = "DOWN";
    PlayerKnockedDown = 0;
}

}  // namespace

void LeaderHealStep() {
    Leader().hp = Leader().maxHp;
    PoisonFlag[kLeaderSlot] = 0;
    StatusD[kLeaderSlot] = 0;
}

void LeaderStatusStep(int slot, const ActionFrameRecord& step) {
    if (KnockState[kLeaderSlot] < 0 || Leader().hp <= 0 || !LeaderHitByCurrentAttack(slot)) return;
    // The drain needs only the hit: it returns before the draws, so no resistance applies to it.
    if (step.opcode == op::kStamina) {
        StaminaDrainFlag = 1;
        StaminaDrainFrames = step.operand5;
        return;
    }
    int resistEntry = kResistPoison;
    if (step.opcode == op::kParalyse) resistEntry = kResistParalysis;
    else if (step.opcode == op::kFaint) resistEntry = kResistFaint;
    else if (step.opcode == op::kDarken) resistEntry = kResistDarkness;
    const int a = base::RandomDraw(100);
    const int b = base::RandomDraw(100);
    const int resist = Leader().statusResist[static_cast<size_t>(resistEntry)];
    // Both draws must succeed. With a resistance of 30 and a duration of 50, draws of 31 and 49
    // apply the status, while a first draw of 30 or a second of 50 does nothing.
    if (!(a > resist && b < step.duration)) return;
    switch (step.opcode) {
    case op::kPoison: PoisonFlag[kLeaderSlot] = 1; break;
    case op::kParalyse: TakeLeaderDown(StatusA[kLeaderSlot], StatusATimer[kLeaderSlot], step.operand5); break;
    case op::kFaint: TakeLeaderDown(StatusB[kLeaderSlot], StatusBTimer[kLeaderSlot], step.operand5); break;
    case op::kDarken:
        StatusD[kLeaderSlot] = 1;
        StatusDTimer[kLeaderSlot] = step.operand5;
        break;
    default: break;
    }
}

void LeaderKnockDownStep(int slot) {
    if (LastPlayerAttacker != slot || (PlayerState != "DAM" && PlayerState != "SIN")) return;
    if (Leader().hp > 0) {
        PlayDamageVoice();
        PlayerKnockedDown = -1;
    } else {
        CollapseKind = 1;   // it lies where the blow threw it: felled by this finishing step
    }
    PlayerPose = 1;
}

void LeaderTurnStep() { Leader().facing = base::RandomDraw(2); }

void LeaderHoldStep(int slot, const ActionFrameRecord& step, bool leftHand) {
    const bool held = PlayerState == "DAM" || PlayerState == "SIN" || PlayerState == "DOWN";
    // A GrabHolder below the first monster slot means no monster holds the leader. Another
    // monster's hold is not taken over, but the holder may repeat the step.
    if (!(GrabHolder == slot || GrabHolder < kFirstMonsterSlot) || LastPlayerAttacker != slot || !held ||
        Leader().armor != 0) {
        return;
    }
    PlayerAirborne = 0;
    PlayerJumpSpeed = 1;
    CancelLatch = kHoldCancelLatch;
    PlayerKnockedDown = 0;
    GrabOffsetX = step.operand5;
    GrabOffsetY = step.operand6;
    GrabOffsetZ = step.operand3;

    const int kind = leftHand ? 2 : 1;
    int pose = 0;
    // The pose starts only when the kind of hold changes, so repeated steps do not restart it.
    if (GrabPoseKind != kind) {
        pose = leftHand ? kPoseHoldLeft : kPoseHoldRight;
        GrabPoseKind = kind;
    }
    if (Leader().hp > 0) {
        PlayerKnockedDown = 0;
        if (pose != 0) StartPlayerPose(pose);
    } else {
        if (GameState != kGameOverState) PendingState = kGameOverState;
        if (pose != 0) StartPlayerPose(pose);
        CollapseKind = 2;
        PlayerState = "SIN";
    }
    GrabHolder = slot;

    const size_t h = static_cast<size_t>(GrabHolder);
    const ActorRecord& holder = Actors[h];
    if (holder.code == "zmin" || holder.code == "zmum" || holder.code == "zzok-E") {
        Leader().facing = holder.facing == 0 ? 0 : 1;
    }
    // The offset follows the holder's side: at X 300 with offset 40 the leader is put at 340 for
    // facing 0, otherwise at 260.
    ActorX[kLeaderSlot] = holder.facing == 0 ? ActorX[h] + GrabOffsetX : ActorX[h] - GrabOffsetX;
    ActorY[kLeaderSlot] = ActorY[h] + GrabOffsetY;
    ActorZ[kLeaderSlot] = ActorZ[h] + ActorJumpZ[h] + GrabOffsetZ;
    const float floorTop = static_cast<float>(-FloorHeight[kLeaderSlot]);
    if (ActorZ[kLeaderSlot] > floorTop) ActorZ[kLeaderSlot] = floorTop;
    // Higher than this limit the offsets are dropped and the leader takes the holder's own
    // position.
    if (ActorZ[kLeaderSlot] < kHighestHold) {
        ActorX[kLeaderSlot] = ActorX[h];
        ActorY[kLeaderSlot] = ActorY[h];
        ActorZ[kLeaderSlot] = ActorZ[h];
    }
    if (holder.state != 5 && PlayerState != "DOWN") PlayerState = "DAM";
}

void LeaderReleaseStep(int slot) {
    if (GrabHolder != slot) return;
    // The throw takes GrabHolder as its argument, so it comes before the clearing. With
    // GrabPoseKind at 0 the next hold starts its pose again, and with LastPlayerAttacker at 0 it
    // needs a fresh hit.
    PlayerThrowDown(GrabHolder);
    GrabHolder = 0;
    GrabPoseKind = 0;
    Invulnerable[kLeaderSlot] = 0;
    LastPlayerAttacker = 0;
}

}  // namespace game
