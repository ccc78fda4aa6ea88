#include "shops/shop.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartShop() { GameState = kStateShop; }

void RunShopFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetShopState() {}

}  // namespace game
