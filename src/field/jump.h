// field/jump.h: the leader's jump arc, the start of a fall, and the landing.
#pragma once

namespace game {

// One frame of the arc: the speed grows by 0.5 / moveFactor, then the height moves by it.
void PlayerJumpArcStep();
// Turns CheckGround(1)'s result (0 air, 1 floor, 2 below the floor) into the airborne state.
void PlayerApplyGroundCheck(int result);
// Puts the leader on its floor and ends the jump, with the landing sounds and dust or splash.
void PlayerLand();

void ResetJumpState();

}  // namespace game
