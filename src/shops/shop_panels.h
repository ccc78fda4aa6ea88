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

// The x of a list title (a category name of `digits` glyph-code digits and a two-glyph suffix)
// centred on a 256-wide panel.
int ShopTitleX(int digits);

// A keeper's portrait, shared by the shop and the workshop. One step every 5 frames: the pose
// alternates 1 and 0 for 25 steps, then shows 2, 3 and 4 (a blink), and the next cycle starts
// with pose 1: 29 steps, 145 frames a cycle.
void StepKeeperPortrait(int& tick, int& step, int& pose);
// The 128 x 128 cell of the pose (0..4) of a portrait sheet at (454, 333), and the two window
// decorations; nothing while the script hides its windows.
void DrawKeeperPortrait(int slot, int pose);

}  // namespace game
