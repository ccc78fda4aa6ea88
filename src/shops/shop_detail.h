// shops/shop_detail.h: the detail of one item, drawn by the shop under its lists and by the
// workshop in its own panel: the stats (weapons with their picture, armour and accessories with
// their signed bonuses), the name with its icon and the two description lines.
#pragma once

namespace game {

// Draws the detail of item (category, entry) into the render target that is current; it opens
// and closes no pass of its own. Its layout follows ListCategory, so a caller shows the item's
// category there first. Every step is tried even when an earlier one fails: a picture that
// cannot be loaded or a draw that fails leaves out only that part.
void RenderItemDetailPanel(int category, int entry);

}  // namespace game
