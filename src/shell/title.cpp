#include "shell/title.h"

#include "media/tint.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

void StartTitle() { GameState = kStateTitle; }

void RunTitleFrame() {
    if (FadeFrames > 0) FadeStep();
    if (IsKeyDown(27)) QuitRequest = 1;
}

void ResetTitleState() {}

}  // namespace game
