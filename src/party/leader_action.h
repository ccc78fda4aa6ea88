// party/leader_action.h: the leader's action state. Stand-in: the values the field's movers,
// ground test and landing read and write; the leader's input and update arrive with the party code.
#pragma once
#include <string>

namespace game {

extern std::string PlayerState;   // "" free on the ground, "JUMP", "JUMB", "DAM", "J-DAM", "DOWN", "SIN", ...
extern int PlayerAirborne;        // 1 in the air, 0 on the ground
extern double PlayerJumpSpeed;    // vertical speed in the air, negative upwards
extern int PlayerPose;            // current frame of the action script
extern int PlayerFrameTimer;      // ticks spent on it
extern int PlayerKnockedDown;     // -1 while the leader lies knocked down
extern int PlayerDefeatStage;
// How the leader's collapse is drawn: 0 it sinks where it stands, 1 it lies where the blow threw
// it, 2 it dies while held.
extern int CollapseKind;     // 0 none, 1 from the moment hit points reach 0, 2 later

void ResetLeaderActionState();

}  // namespace game
