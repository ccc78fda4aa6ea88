// shops/shop.h: game state 9, the item shop. For now the state is entered and a running fade
// continues each frame.
#pragma once

namespace game {

void StartShop();      // entry routine of state 9
void RunShopFrame();   // per-frame routine of state 9

void ResetShopState();

}  // namespace game
