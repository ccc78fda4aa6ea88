// party/leader_input.h: the leader's held-direction latches and grab state. Stand-in: the values
// the field engine reads; the keyboard and joystick handlers arrive with the party code.
#pragma once

namespace game {

// Positive while that direction is held.
extern int KeyLeftHeld;
extern int KeyRightHeld;
extern int KeyUpHeld;
extern int KeyDownHeld;
extern int GrabHolder;   // actor slot holding the leader (or held by it); 0 none

void ResetLeaderInputState();

}  // namespace game
