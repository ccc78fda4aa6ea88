// menus/panel_drawing.h: the small drawing steps the menu panels repeat: a region of a texture
// at scale 1, an item's icon with its shadow and element mark, and an item of the table looked
// up for a panel.
#pragma once
#include <cstdint>

#include "items/item_table.h"
#include "menus/menu_panels.h"   // OpenPanelPass and EndPanelRender, which every panel uses

namespace game {

inline constexpr uint32_t kMenuWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kMenuBlack = 0xFF000000u;
inline constexpr uint32_t kMenuYellow = 0xFFFFFF66u;
inline constexpr uint32_t kMenuGrey = 0xFF888888u;

// Region (left, top)-(right, bottom) of a slot drawn unscaled and unturned with its top-left at
// (x, y).
void DrawPanelRegion(int slot, int left, int top, int right, int bottom, int x, int y, uint32_t colour);

// The item's 16 x 16 icon from slot 64: in `shadow` at (shadowX, shadowY), then in `colour` at
// (x, y); an element of 1 or more adds its mark at (markX, markY) in `colour`.
void DrawPanelItemIcon(const ItemRecord& item, int shadowX, int shadowY, int x, int y, int markX, int markY,
                       uint32_t shadow, uint32_t colour);

// The item (category, entry) of the table; a GameError outside it.
const ItemRecord& PanelItem(int category, int entry);

}  // namespace game
