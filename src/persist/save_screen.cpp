#include "persist/save_screen.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

int SaveScreenMode = 0;

void StartSaveScreen() { GameState = kStateSaveScreen; }

void RunSaveScreenFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetSaveScreenState() { SaveScreenMode = 0; }

}  // namespace game
