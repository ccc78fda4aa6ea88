// menus/finds_panel.h: the panel that lists the pending dig finds, shown over the digger's talk
// while the finds are handed over.
#pragma once

namespace game {

// Composes panel texture B from DigFinds as they stand: the heading, then one row (icon, name,
// count) per find row whose count is above 0, from the top without gaps. Sets ListTop to 1. Must
// run before the finds are handed over, which clears their counts.
void RenderFindsPanel();

}  // namespace game
