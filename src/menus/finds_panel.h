// menus/finds_panel.h: the panel that lists the pending dig finds.
//
// Stand-in until the menus arrive: the call is traced and nothing is drawn.
#pragma once

namespace game {

// Renders each DigFinds row whose count is above 0 (its item and count) into panel texture B.
void RenderFindsPanel();

}  // namespace game
