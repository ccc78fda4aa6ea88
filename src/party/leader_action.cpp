#include "party/leader_action.h"

namespace game {

std::string PlayerState;
int PlayerAirborne = 0;
double PlayerJumpSpeed = 0;
int PlayerPose = 0;
int PlayerFrameTimer = 0;
int PlayerKnockedDown = 0;
int PlayerDefeatStage = 0;
int CollapseKind = 0;

void ResetLeaderActionState() {
    PlayerState.clear();
    PlayerAirborne = 0;
    PlayerJumpSpeed = 0;
    PlayerPose = 0;
    PlayerFrameTimer = 0;
    PlayerKnockedDown = 0;
    PlayerDefeatStage = 0;
    CollapseKind = 0;
}

}  // namespace game
