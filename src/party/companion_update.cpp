// party/companion_update.cpp: one frame of the companion.
#include "party/companion_update.h"

#include "combat/effect_images.h"
#include "combat/hit_checks.h"
#include "combat/technique_cache.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/movement.h"
#include "media/cursors.h"
#include "party/actors.h"
#include "party/companion.h"
#include "party/companion_motion.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr size_t C = kCompanionSlot;
constexpr int kFlyerGetUpMotion = 7;   // companion motion "dhk1"
constexpr int kGroundSunk = 2;         // CheckGround: sunk into the floor
constexpr int kGroundNone = 0;         // CheckGround: nothing underfoot

void StepCompanionEffects(int phase) {
    for (int i = 1; i < kEffectInstanceSlots; ++i) {
        if (EffectInstances[C][static_cast<size_t>(i)].phase == phase) StepEffectAnimation(kCompanionSlot, i);
    }
}

float Factor() {
    const float f = Actors[C].moveFactor;
    return f == 0.0f ? 1.0f : f;
}

// The knock-back speed runs out by half the speed factor per frame, in either direction.
void KnockBack() {
    if (KnockSpeedX[C] > 0) {
        float dx = static_cast<float>(KnockSpeedX[C]), dy = 0;
        MoveActor(kCompanionSlot, dx, dy);
        KnockSpeedX[C] -= Actors[C].moveFactor * 0.5;
        if (KnockSpeedX[C] <= 0) KnockSpeedX[C] = 0;
    }
    if (KnockSpeedX[C] < 0) {
        float dx = static_cast<float>(KnockSpeedX[C]), dy = 0;
        MoveActor(kCompanionSlot, dx, dy);
        KnockSpeedX[C] += Actors[C].moveFactor * 0.5;
        if (KnockSpeedX[C] >= 0) KnockSpeedX[C] = 0;
    }
}

// Hit-stun counts down while the field runs; at its end the companion stands again, or a
// knocked-out one gets up with its revival hit points. While the leader and the companion are
// both down the countdown stands still.
void HitStunAndGetUp(CompanionRecord& rec) {
    if (HitStun[C] <= 0) return;
    if (Actors[kLeaderSlot].hp <= 0 && rec.hp <= 0) return;
    if (FieldSubState == 0) --HitStun[C];
    if (HitStun[C] >= 1) return;
    ActorRecord& companion = Actors[C];
    if (rec.hp > 0) {
        if (rec.hoverHeight != 0) {
            StartCompanionMotion(kFlyerGetUpMotion);
            companion.state = kCompanionBusy;
        } else {
            companion.state = kCompanionIdle;
            StartActorStance(kCompanionSlot);
        }
    } else {
        rec.hp = rec.reviveHp;
        companion.state = kCompanionBusy;
        StartActorReaction(kCompanionSlot, kReactionGetUp);
    }
}

// A flying companion climbs toward its hover height over the floor and sinks back when more
// than 100 above it. True when the companion hovers (it then neither falls nor lands).
bool Hover() {
    ActorRecord& companion = Actors[C];
    if (HitStun[C] > 0 || companion.hoverHeight == 0) return false;
    CheckGround(kCompanionSlot);
    if (companion.state < 3 && FloorHeight[C] > 150) {
        const float g = -static_cast<float>(companion.hoverHeight + FloorHeight[C]);
        if (ActorZ[C] + ActorJumpZ[C] > g && FieldSubState == 0) {
            ActorZ[C] -= 4;
            ActorJumpZ[C] = 0;
        }
        if (ActorZ[C] + ActorJumpZ[C] < g - 100 && FieldSubState == 0) {
            ActorZ[C] += 4;
            ActorJumpZ[C] = 0;
        }
    }
    MonAirborne[C] = 0;
    return true;
}

void FallAndLand() {
    ActorRecord& companion = Actors[C];
    if (MonAirborne[C] == 0 && ActorJumpZ[C] == 0 && CheckGround(kCompanionSlot) == kGroundNone) {
        MonAirborne[C] = 1;
        MonFallSpeed[C] = 0;
        if (companion.state <= kCompanionBusy) {
            companion.state = kCompanionIdle;
            StartActorStance(kCompanionSlot);
        }
    }
    if (MonAirborne[C] != 1 || FieldSubState != 0) return;
    MonFallSpeed[C] += 0.5f / Factor();
    ActorZ[C] += MonFallSpeed[C];
    if (MonFallSpeed[C] > 0 && CheckGround(kCompanionSlot) == kGroundSunk) {
        ActorZ[C] = static_cast<float>(-FloorHeight[C]);
        ActorJumpZ[C] = 0;
        ActorMoveMode[C] = 0;
        MonFallSpeed[C] = 0;
        MonAirborne[C] = 0;
        if (companion.state <= kCompanionBusy) companion.state = kCompanionIdle;
    }
}

}  // namespace

void CompanionUpdate(int slot) {
    TraceCall("CompanionUpdate", slot);
    // A kind outside the record table (a damaged save) has no companion to run.
    if (CompanionKind < 1 || CompanionKind >= kCompanionRecords) return;
    CompanionRecord& rec = Companions[static_cast<size_t>(CompanionKind)];
    StepCompanionEffects(2);
    if (EventRunning != 0) {
        CompanionMotionStep();
    } else {
        KnockBack();
        HitStunAndGetUp(rec);
        if (!Hover()) FallAndLand();
        if (AttackWindow[C] > 0) HitCheckCompanionAttack();
        CompanionDispatchState(slot);
    }
    StepCompanionEffects(3);
}

void ResetCompanionUpdateState() {}

}  // namespace game
