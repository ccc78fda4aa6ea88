#include "shell/game_over.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartGameOver() { GameState = kStateGameOver; }

void RunGameOverFrame() {
    if (FadeFrames > 0) FadeStep();
}

void RunFieldPauseFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetGameOverState() {}

}  // namespace game
