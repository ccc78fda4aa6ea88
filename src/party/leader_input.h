// party/leader_input.h: the leader's control from the keyboard and the joystick: direction
// latches, jump, guard, the ground combo, charged techniques and air attacks, the gauge-paid
// cancels and recoveries, struggling out of a hold, and the main menu key. One procedure serves
// all eight playable characters; it reads the character's row for its voices, jump speeds,
// struggle divisors and air-charge rule.
#pragma once

namespace game {

// Keys of the field, as Windows virtual-key codes.
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyGuard = 'C';
inline constexpr int kKeyJumpAlt = 'V';
inline constexpr int kKeyCharge = 'X';
inline constexpr int kKeyAttack = 'Z';

// 1 while that direction key or joystick axis is held, else 0.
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

// One frame of the leader's control for playable character 1..8 (the field frame calls it
// through the character's own input procedure while no script runs).
void LeaderInput(int character);

void ResetLeaderInputState();

}  // namespace game
