#include "menus/main_menu.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

int MenuMode = 0;

void StartMainMenu() { GameState = kStateMainMenu; }

void RunMainMenuFrame() {
    if (FadeFrames > 0) FadeStep();
}

void RunStatusFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetMainMenuState() { MenuMode = 0; }

}  // namespace game
