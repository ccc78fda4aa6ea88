#include "party/leader_input.h"

namespace game {

int KeyLeftHeld = 0;
int KeyRightHeld = 0;
int KeyUpHeld = 0;
int KeyDownHeld = 0;
int GrabHolder = 0;
int GrabPoseKind = 0;
int GrabOffsetX = 0;
int GrabOffsetY = 0;
int GrabOffsetZ = 0;
int LastPlayerAttacker = 0;

void ResetLeaderInputState() {
    KeyLeftHeld = 0;
    KeyRightHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    GrabHolder = 0;
    GrabPoseKind = 0;
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    GrabOffsetZ = 0;
    LastPlayerAttacker = 0;
}

}  // namespace game
