// shops/shop_panels.h: what the shop shows: the money panel, the buy and sell lists with the item
// detail under the list in use, the keeper's message with the top-menu labels, all composed in
// panel textures when they change; and the keeper's window with the animated portrait, drawn
// every frame.
#pragma once

namespace game {

void RenderShopMoneyPanel();   // PanelTargetC: Money, Points and the price under the cursor
void RenderBuyListPanel();     // PanelTargetA
void RenderSellListPanel();    // PanelTargetB
void RenderShopMessage();      // PanelTargetE: ShopMessage, and the four labels in the top menu
// The top 512 x 128 of PanelTargetE at (x, y).
void BlitShopMessage(int x, int y);
// The keeper's window, portrait, message and top-menu cursor; every frame.
void DrawShopWindow();

}  // namespace game
