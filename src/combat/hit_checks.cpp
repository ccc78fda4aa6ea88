#include "combat/hit_checks.h"

#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

int ComboShown = 0;
int ComboTimer = 0;
int32_t BestComboHits = 0;
int32_t BestComboDamage = 0;

void HitCheckPlayerAttack() { TraceCall("HitCheckPlayerAttack"); }

void DrawDamagePopups() { TraceCall("DrawDamagePopups"); }

void PlayerForceDown() {
    TraceCall("PlayerForceDown");
    PlayerState = "DOWN";
    ActorZ[kLeaderSlot] = static_cast<float>(-FloorHeight[kLeaderSlot]);
    ActorJumpZ[kLeaderSlot] = 0;
    PlayerAirborne = 0;
    StatusA[kLeaderSlot] = 0;
    StatusB[kLeaderSlot] = 0;
    PlayerKnockedDown = 0;
    StartPlayerPose(10);
}

void StealByPlayer() { TraceCall("StealByPlayer"); }

void ResetHitChecksState() {
    ComboShown = 0;
    ComboTimer = 0;
    BestComboHits = 0;
    BestComboDamage = 0;
}

}  // namespace game
