/*
 * Draws the pending dig finds into panel texture B as a compact list. It only reads the find rows
 * and the item table, and looks up each shown item's name and icon by the category and entry
 * stored in the row.
 */
#include "menus/finds_panel.h"

#include <cstddef>
#include <string_view>

#include "base/glyph_text.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "menus/status_panels.h"

namespace game {

namespace {

constexpr std::string_view kHeading = base::GlyphText<"発掘物">();

}  // namespace

void RenderFindsPanel() {
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(62, 0, 0, kMenuWhite);
    DrawPanelRegion(60, 0, 32, 32, 48, 112, 8, kMenuWhite);
    DrawCodedText(kHeading, CentredHeadingX(kHeading), 25, 13, 1);
    ListTop = 1;
    // Counts the rows drawn, not the rows scanned. If only finds 1 and 3 qualify, they get n = 1
    // and 2, so their names stand at y 41 and 56 with no gap between.
    int n = 1;
    for (int i = 1; i <= kDigRows; ++i) {
        const DigRecord& find = DigFinds[static_cast<size_t>(i)];
        // A row naming no item of the table is not handed over either, so it is not shown.
        if (find.count <= 0 || !IsItemIndex(find.category, find.entry)) continue;
        const ItemRecord& item = Items[static_cast<size_t>(find.category)][static_cast<size_t>(find.entry)];
        const int y = 15 * (n - 1);
        DrawCodedText(item.name, 42, y + 41, 13, 1);
        DrawPanelItemIcon(item, 9, y + 42, 7, y + 41, 23, y + 42, kMenuBlack, kMenuWhite);
        DrawNumber(find.count, 205, y + 41, 3, 1);
        ++n;
    }
    EndPanelRender();
}

}  // namespace game
