#include "shell/staff_roll.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartStaffRoll() { GameState = kStateStaffRoll; }

void RunStaffRollFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetStaffRollState() {}

}  // namespace game
