#include "combat/hit_checks.h"

#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

void HitCheckPlayerAttack() {
    TraceCall("HitCheckPlayerAttack");
}

void HitCheckCompanionAttack() {}

void StealByPlayer() { TraceCall("StealByPlayer"); }
void StealByCompanion() {}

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

}  // namespace game
