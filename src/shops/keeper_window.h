// shops/keeper_window.h: what the shop and the workshop draw alike: the keeper's window at the
// bottom of the screen with the animated portrait, the blit of the keeper's message panel, the
// money lines of the money panel, and the x of a list title centred on a panel.
#pragma once
#include <string_view>

#include "platform/sprite.h"

namespace game {

// A keeper's portrait. One step every 5 frames: the pose alternates 1 and 0 for 25 steps, then
// shows 2, 3 and 4 (a blink), and the next cycle starts with pose 1: 29 steps, 145 frames a
// cycle.
void StepKeeperPortrait(int& tick, int& step, int& pose);
// The 128 x 128 cell of the pose (0..4) of a portrait sheet at (454, 333), and the two window
// decorations; nothing while the script hides its windows.
void DrawKeeperPortrait(int slot, int pose);

// The keeper's window: the translucent window picture, the shared animation phases, the two
// backdrops, and the portrait of `slot` stepped once with its counters. Every frame; the caller
// then draws its message and cursor over it.
void DrawKeeperWindow(int slot, int& tick, int& step, int& pose);

// The top 512 x 128 of a message panel at (x, y); nothing when the panel is gone (a lost
// device) and no message this frame when the draw fails.
void BlitKeeperMessage(plat::TextureHandle panel, int x, int y);

// The top of a money panel, into the current target: the panel background, the money and
// Points labels of the screen, and `Money` and `Points` beside them.
void DrawMoneyPanelTop(std::string_view moneyLabel, std::string_view pointsLabel);

// The x of a list title (a category name of `digits` glyph-code digits and a two-glyph suffix)
// centred on a 256-wide panel.
int ListTitleX(int digits);

}  // namespace game
