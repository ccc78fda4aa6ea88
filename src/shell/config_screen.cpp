#include "shell/config_screen.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartConfig() { GameState = kStateConfig; }

void RunConfigFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetConfigScreenState() {}

}  // namespace game
