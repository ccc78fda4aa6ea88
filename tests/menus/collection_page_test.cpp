// The collection share and the shopkeeper's page of counts.
#include <gtest/gtest.h>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "menu_panel_fixture.h"
#include "menus/collection_page.h"

namespace {

using menutest::MenuPanelTest;
using namespace game;

class Collection : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        for (auto& category : Items)
            for (auto& item : category) item = ItemRecord{};
    }
    // Names `named` entries of a category from entry 1 and marks the first `had` as owned.
    static void Fill(int category, int named, int had) {
        for (int e = 1; e <= named; ++e) {
            ItemRecord& item = Items[static_cast<size_t>(category)][static_cast<size_t>(e)];
            item.name = std::string(base::GlyphText<"けん">());
            item.owned = e <= had ? 1 : 0;
        }
    }
};

TEST_F(Collection, ShareIsTruncatedFromDoublePrecision) {
    struct Case { int named, had, percent; } cases[] = {
        {3, 1, 33}, {3, 3, 100}, {30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        for (auto& item : Items[13]) item = ItemRecord{};
        Fill(13, c.named, c.had);
        CountItemCollection();
        EXPECT_EQ(CollectionPercent, c.percent);
    }
    // 29 of 100 over four categories: 0.29 x 100 is just below 29.
    for (auto& item : Items[13]) item = ItemRecord{};
    Fill(1, 30, 29);
    Fill(2, 30, 0);
    Fill(3, 30, 0);
    Fill(17, 10, 0);
    CountItemCollection();
    EXPECT_EQ(CollectionPercent, 28);
}

TEST_F(Collection, HadMeansOwnedNowOrInTheShopsStock) {
    Fill(14, 4, 0);
    Items[14][2].shopStock = 1;   // never owned, in stock: had
    Items[14][3].owned = 0;       // owned once and used up: not had
    Items[14][0].name = std::string(base::GlyphText<"アクセサリ">());   // the heading is never counted
    Items[14][0].owned = 1;
    Fill(15, 5, 5);               // an uncounted category
    CountItemCollection();
    EXPECT_EQ(CollectionPercent, 25);
}

TEST_F(Collection, PageLeavesOutThePlaceholderWhichTheCountKeeps) {
    Fill(9, 3, 3);
    Items[9][29].name = std::string(base::GlyphText<"手">());
    CountItemCollection();
    EXPECT_EQ(CollectionPercent, 75);   // 3 of 4: the placeholder is named and not had
    RenderCollectionPage();
    EXPECT_EQ(CollectionPercent, 100);
    Items[9][29].owned = 1;
    CountItemCollection();
    EXPECT_EQ(CollectionPercent, 100);

    // The row of category 9 at y 150: had 3 at 130, named 3 at 180 (one wide digit in two cells).
    recorder().clear();
    RenderCollectionPage();
    const auto row = IntoAt(PanelTargetB, 60, 130 + 20, 150);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].src.left, IntoAt(PanelTargetB, 60, 180 + 20, 150).at(0).src.left);
    EXPECT_EQ(IntoAt(PanelTargetB, 64, 170, 150).size(), 1u);
    EXPECT_EQ(IntoAt(PanelTargetB, 64, 220, 8).size(), 1u);
}

}  // namespace
