#include "shops/workshop.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartWorkshop() { GameState = kStateWorkshop; }

void RunWorkshopFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetWorkshopState() {}

}  // namespace game
