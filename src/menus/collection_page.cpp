/*
 * Counts the named entries of the counted item categories and how many of them the player has had,
 * then turns the two sums into one truncated percentage. The page render makes its own count
 * without the placeholder entries and draws from the same rule, so its rows and its percentage
 * agree. Both paths write the same global, so its value depends on which of them ran last.
 */
#include "menus/collection_page.h"

#include <cstddef>
#include <string_view>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "menus/panel_drawing.h"

namespace game {

int CollectionPercent = 0;

namespace {

constexpr std::string_view kPlaceholderName = base::GlyphText<"手">();
constexpr std::string_view kPageHeading = base::GlyphText<"あつめたアイテム">();
constexpr std::string_view kRowUnit = base::GlyphText<"こ">();

struct Tally { int had = 0, named = 0; };

Tally CountCategory(int category, bool skipPlaceholder) {
    Tally t;
    // Entry 0 is skipped because its name serves as the category's title, which the page draws as
    // the row label.
    for (int e = 1; e < kItemEntryCount; ++e) {
        const ItemRecord& item = Items[static_cast<size_t>(category)][static_cast<size_t>(e)];
        if (item.name.empty()) continue;
        if (skipPlaceholder && category <= 9 && item.name == kPlaceholderName) continue;
        ++t.named;
        if (item.shopStock > 0 || item.owned > 0) ++t.had;
    }
    return t;
}

// The share in whole percent, truncated: 29 of 100 is 28, as 0.29 x 100 falls just below 29.
// A table without named entries counts as 0 rather than dividing by zero.
int Share(const Tally& t) {
    if (t.named == 0) return 0;
    return static_cast<int>(static_cast<double>(t.had) / t.named * 100.0);
}

// Rows stand 15 apart: category 9 gives 30 + 15 * 8 = 150, category 12 follows at 165, and 17
// takes the fallback, 210.
int RowY(int category) {
    if (category <= 9) return 30 + 15 * (category - 1);
    if (category == 12) return 165;
    if (category == 13) return 180;
    if (category == 14) return 195;
    return 210;
}

}  // namespace

void CountItemCollection() {
    Tally total;
    for (int c : kCollectionCategories) {
        const Tally t = CountCategory(c, false);
        total.had += t.had;
        total.named += t.named;
    }
    CollectionPercent = Share(total);
}

void RenderCollectionPage() {
    Tally total;
    for (int c : kCollectionCategories) {
        const Tally t = CountCategory(c, true);
        total.had += t.had;
        total.named += t.named;
    }
    // Set before the panel is opened, so the percentage is updated even when the render pass
    // cannot start.
    CollectionPercent = Share(total);
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(62, 0, 0, kMenuWhite);
    DrawCodedText(kPageHeading, 32, 8, 13, 1);
    for (int c : kCollectionCategories) {
        DrawCodedText(Items[static_cast<size_t>(c)][0].name, 32, RowY(c), 13, 1);
    }
    // These thirteen steps, y 30 to 210, must match the rows RowY gives for the category list.
    for (int k = 0; k <= 12; ++k) {
        const int y = 30 + 15 * k;
        DrawCodedText(kRowUnit, 220, y, 13, 1);
        DrawPanelRegion(64, 190, 0, 200, 16, 170, y, kMenuWhite);
    }
    for (int c : kCollectionCategories) {
        const Tally t = CountCategory(c, true);
        DrawNumberWide(t.named, 180, RowY(c), 2, 1);
        DrawNumberWide(t.had, 130, RowY(c), 2, 1);
    }
    DrawNumberWide(CollectionPercent, 170, 8, 3, 1);
    DrawPanelRegion(64, 180, 0, 190, 16, 220, 8, kMenuWhite);
    EndPanelRender();
}

void ResetCollectionPageState() { CollectionPercent = 0; }

}  // namespace game
