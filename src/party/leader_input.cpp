#include "party/leader_input.h"

namespace game {

int KeyLeftHeld = 0;
int KeyRightHeld = 0;
int KeyUpHeld = 0;
int KeyDownHeld = 0;
int GrabHolder = 0;

void ResetLeaderInputState() {
    KeyLeftHeld = 0;
    KeyRightHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    GrabHolder = 0;
}

}  // namespace game
