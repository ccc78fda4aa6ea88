// The two item overviews composed in panel texture B: the main menu's owned items of a category,
// and the dig finds shown while they are handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/glyph_text.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "menu_fixture.h"
#include "menu_panel_fixture.h"
#include "menus/finds_panel.h"
#include "menus/main_menu.h"
#include "menus/status_panels.h"
#include "platform/recorder.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

constexpr int kGlyphs = 9;
constexpr int kIcons = 64;

class ItemPanels : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        for (int e = 0; e <= 30; ++e) {
            ItemRecord& item = Items[13][static_cast<size_t>(e)];
            item = ItemRecord{};
            item.name = std::string(base::GlyphText<"うでわ">());
            item.iconX = 32;
            item.iconY = 48;
        }
    }
    void OwnFirst(int count) {
        for (int e = 1; e <= 30; ++e) Items[13][static_cast<size_t>(e)].owned = e <= count ? e : 0;
        ListCategory = 13;
        BuildOwnedItemList();
    }
    // The x of the leftmost glyph drawn into panel B on a line.
    float FirstGlyphX(float y) {
        float x = 1e9f;
        for (const plat::RecordedDraw& d : Into(PanelTargetB, kGlyphs)) {
            if (d.y == y) x = std::min(x, d.x);
        }
        return x;
    }
};

TEST_F(ItemPanels, CategoryPanelShowsAtMostFourteenRowsFromTheTop) {
    struct Case { int owned, rows; } cases[] = {{20, 14}, {3, 3}, {14, 14}};
    for (const Case& c : cases) {
        OwnFirst(c.owned);
        ListTop = 5;
        recorder().clear();
        RenderItemCategoryPanel();
        EXPECT_EQ(ListRows, c.rows) << c.owned;
        EXPECT_EQ(ListTop, 1) << c.owned;
        const plat::TextureHandle B = PanelTargetB;
        for (int i = 1; i <= c.rows; ++i) {
            const float y = 15.0f * static_cast<float>(i - 1);
            EXPECT_FALSE(GlyphsOnLine(B, y + 42).empty()) << c.owned << " row " << i;
            EXPECT_EQ(OneInto(B, kIcons, 9, y + 42).colour, 0xFF000000u) << i;   // the icon's shadow
            EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 7, y + 41), 32, 48, 48, 64)) << i;
        }
        EXPECT_TRUE(GlyphsOnLine(B, 15.0f * c.rows + 42).empty()) << c.owned;
        // Row 3 holds entry 3, owned 3 times: one digit in the last of three cells.
        if (c.rows >= 3) {
            EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 205 + 16 + 8, 71), 30, 0, 40, 16));
        }
    }
}

TEST_F(ItemPanels, CategoryHeadingIsCentredWithHalvesToEven) {
    struct Case { std::string name; float x; } cases[] = {
        {std::string(base::GlyphText<"うでわ">()), 108},   // 9 characters: 128 - 19.5
        {std::string(base::GlyphText<"くつ">()), 115},     // 6 characters
    };
    OwnFirst(1);
    for (const Case& c : cases) {
        Items[13][0].name = c.name;
        recorder().clear();
        RenderItemCategoryPanel();
        EXPECT_EQ(FirstGlyphX(25), c.x);
    }
    EXPECT_TRUE(SourceIs(OneInto(PanelTargetB, 60, 112, 8), 0, 32, 32, 48));
}

TEST_F(ItemPanels, CategoryPanelWithoutACategoryDrawsNothing) {
    ListCategory = -1;
    ListRows = 7;
    RenderItemCategoryPanel();
    for (const plat::RecordedDraw& d : recorder().draws()) EXPECT_NE(d.target, PanelTargetB);
    EXPECT_EQ(ListRows, 7);
}

TEST_F(ItemPanels, FindsPanelListsOnlyRowsWithFindsWithoutGaps) {
    for (auto& f : DigFinds) f = DigRecord{};
    Items[13][4].element = 2;
    DigFinds[3] = {13, 4, 0, 12};
    DigFinds[7] = {13, 9, 0, 1};
    DigFinds[5] = {13, 2, 0, 0};   // counted out: no line
    ListTop = 4;
    RenderFindsPanel();
    const plat::TextureHandle B = PanelTargetB;
    EXPECT_EQ(ListTop, 1);
    EXPECT_FALSE(GlyphsOnLine(B, 41).empty());
    EXPECT_FALSE(GlyphsOnLine(B, 56).empty());
    EXPECT_TRUE(GlyphsOnLine(B, 71).empty());
    // Row 3's find on the first line: icon, shadow, element mark and the count 12.
    EXPECT_EQ(OneInto(B, kIcons, 9, 42).colour, 0xFF000000u);
    EXPECT_EQ(OneInto(B, kIcons, 7, 41).colour, 0xFFFFFFFFu);
    EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 23, 42), 16, 16, 32, 32));
    EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 205 + 8 + 8, 41), 10, 0, 20, 16));
    EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 205 + 16 + 8, 41), 20, 0, 30, 16));
    // Row 7's on the second, without an element mark.
    EXPECT_TRUE(IntoAt(B, kIcons, 23, 57).empty());
    EXPECT_TRUE(SourceIs(OneInto(B, kIcons, 205 + 16 + 8, 56), 10, 0, 20, 16));
}

TEST_F(ItemPanels, FindsPanelWithoutFindsShowsItsHeadingOnly) {
    for (auto& f : DigFinds) f = DigRecord{};
    RenderFindsPanel();
    const plat::TextureHandle B = PanelTargetB;
    EXPECT_EQ(Into(B, 62).size(), 1u);
    EXPECT_TRUE(SourceIs(OneInto(B, 60, 112, 8), 0, 32, 32, 48));
    EXPECT_EQ(FirstGlyphX(25), 108);   // a heading of three glyphs
    EXPECT_TRUE(Into(B, kIcons).empty());
    EXPECT_TRUE(GlyphsOnLine(B, 41).empty());
}

// Through the frame loop: the cursor on the items command shows the overview of the category the
// menu opened on, in place of the automap.
class ItemsCommand : public menutest::MenuLoop {};

TEST_F(ItemsCommand, ShowsTheOwnedItemsOfTheCategoryBesideTheCommands) {
    StartOnField();
    OwnNothing();
    Own(13, 2, 4);
    Own(13, 6, 1);
    OpenMenu();
    ASSERT_EQ(ListCategory, 13);
    Pass();
    recorder().clear();
    Tap(menutest::kVkDown);
    Tap(menutest::kVkDown);
    ASSERT_EQ(MenuCursor, kMenuItems);
    EXPECT_EQ(ListRows, 2);
    bool rowsDrawn = false;   // the owned count of the first row, 4, in the last of three cells
    for (const plat::RecordedDraw& d : recorder().draws()) {
        rowsDrawn |= d.target == PanelTargetB && d.tag == kIcons && d.x == 229 && d.y == 41 && d.src.left == 40;
    }
    EXPECT_TRUE(rowsDrawn);
    recorder().clear();
    Pass();
    EXPECT_EQ(menutest::DrawsAt(recorder(), kPanelTargetBTag, 340, 70).size(), 1u);
}

}  // namespace
