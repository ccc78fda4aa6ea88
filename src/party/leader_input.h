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
extern int GrabPoseKind;   // 0 none, 1 right-hand hold pose started, 2 left-hand hold pose
// The leader's place relative to its holder: across (mirrored by the holder's facing), in depth
// and in height.
extern int GrabOffsetX;
extern int GrabOffsetY;
extern int GrabOffsetZ;
extern int LastPlayerAttacker;   // slot of the monster whose attack last struck the leader; 0 none

void ResetLeaderInputState();

}  // namespace game
