/*
 * Supplies the drawing and lookup steps that the menu panels share. The drawing goes to whatever
 * render target is current, so a panel opens its pass first.
 */
#include "menus/panel_drawing.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "media/textures.h"

namespace game {

void DrawPanelRegion(int slot, int left, int top, int right, int bottom, int x, int y, uint32_t colour) {
    DrawTextureEx(slot, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0.0f, x, y, colour);
}

void DrawPanelItemIcon(const ItemRecord& item, int shadowX, int shadowY, int x, int y, int markX, int markY,
                       uint32_t shadow, uint32_t colour) {
    constexpr int kIcons = 64;
    // The shadow goes first so that the icon covers it where they overlap.
    DrawPanelRegion(kIcons, item.iconX, item.iconY, item.iconX + 16, item.iconY + 16, shadowX, shadowY, shadow);
    DrawPanelRegion(kIcons, item.iconX, item.iconY, item.iconX + 16, item.iconY + 16, x, y, colour);
    if (item.element >= 1) {
        // The marks lie side by side in the second row of the sheet: element 3 takes x 32 to 48, y
        // 16 to 32.
        DrawPanelRegion(kIcons, (item.element - 1) * 16, 16, item.element * 16, 32, markX, markY, colour);
    }
}

const ItemRecord& PanelItem(int category, int entry) {
    // Because this throws, it belongs before OpenPanelPass, where no pass is left open.
    if (!IsItemIndex(category, entry)) {
        throw base::GameError("item " + std::to_string(category) + "/" + std::to_string(entry) +
                              " lies outside the item table");
    }
    return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

}  // namespace game
