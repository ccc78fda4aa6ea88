#include "party/common_actions.h"

#include "field/ground.h"
#include "party/actors.h"
#include "party/leader_action.h"

namespace game {

int PlayerEndActionCalls = 0;

void PlayerEndAction() {
    ++PlayerEndActionCalls;
    ActorMoveMode[1] = 0;
    if (ActorZ[1] + ActorJumpZ[1] >= static_cast<float>(-FloorHeight[1])) PlayerJumpSpeed = 0;
    ActorZ[1] += ActorJumpZ[1];
    ActorJumpZ[1] = 0;
    if (CheckGround(1) != 0) {
        PlayerState.clear();
        if (ActorZ[1] == static_cast<float>(-FloorHeight[1])) {
            PlayerPose = 1;
            PlayerFrameTimer = 20;
        }
    } else {
        PlayerState = "JUMB";
        PlayerAirborne = 1;
        PlayerPose = 1;
        PlayerFrameTimer = 20;
    }
}

void ResetCommonActionsState() { PlayerEndActionCalls = 0; }

}  // namespace game
