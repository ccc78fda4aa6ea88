// The item-obtained popup composed into panel texture C, and the item shown over a dialogue.
#include <gtest/gtest.h>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "items/item_table.h"
#include "menu_panel_fixture.h"
#include "menus/item_popup.h"
#include "script/dialogue.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

// Both seeded records are identical apart from their category, 3 or 15, so any difference between
// two popups comes from the category passed in.
class ItemPopup : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        for (int c : {3, 15}) {
            ItemRecord& item = Items[static_cast<size_t>(c)][4];
            // Three glyphs long; the tests count exactly three on the name line.
            item.name = std::string(base::GlyphText<"ナイフ">());
            item.pictureCode = "WB00";
            item.iconX = 48;
            item.iconY = 96;
            item.element = 3;
        }
    }
};

TEST_F(ItemPopup, LargePictureOnlyBelowCategoryThirteen) {
    // One category on each side of the limit: 3 gets the large picture, 15 gets the icon alone.
    struct Case { int category; bool picture; } cases[] = {{3, true}, {15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        recorder().clear();
        RenderItemObtainedPopup(c.category, 4, 1);
        const plat::TextureHandle C = PanelTargetC;
        EXPECT_EQ(OneInto(C, 62, -10, -10).wholeTexture, true);
        // Two draws make one picture: a black shadow, then the white copy one pixel left and up,
        // (-23, -89) against (-24, -90).
        EXPECT_EQ(Into(C, 110).size(), c.picture ? 2u : 0u);
        if (c.picture) {
            const plat::RecordedDraw shadow = OneInto(C, 110, -23, -89);
            EXPECT_EQ(shadow.colour, 0xFF000000u);
            EXPECT_FLOAT_EQ(shadow.rotation, 4.71f);
            EXPECT_EQ(shadow.centreX, 64);
            EXPECT_EQ(shadow.centreY, 128);
            EXPECT_TRUE(SourceIs(shadow, 0, 0, 128, 128));
            EXPECT_EQ(OneInto(C, 110, -24, -90).colour, 0xFFFFFFFFu);
        }
        EXPECT_EQ(GlyphsOnLine(C, 3).size(), 3u);   // the name
        // The icon's shadow lies two right and one down of the icon at (2, 3).
        EXPECT_EQ(OneInto(C, 64, 4, 4).colour, 0xFF000000u);
        EXPECT_TRUE(SourceIs(OneInto(C, 64, 2, 3), 48, 96, 64, 112));
        // Marks are 16 pixels wide and element 1 would start at 0, so element 3 starts at (3 - 1)
        // * 16 = 32.
        EXPECT_TRUE(SourceIs(OneInto(C, 64, 18, 3), 32, 16, 48, 32));   // element 3
        EXPECT_TRUE(Into(0, 62).empty()) << "the pass left the back buffer alone";
    }
}

TEST_F(ItemPopup, LabelModeTwoPicksTheSecondLabel) {
    auto label = [&](int mode) {
        // Without this, glyphs of the previous mode would be counted into the next label.
        recorder().clear();
        RenderItemObtainedPopup(15, 4, mode);
        return GlyphsOnLine(PanelTargetC, 50);
    };
    const auto first = label(1);
    ASSERT_FALSE(first.empty());
    // Modes other than 2, here 0 and 7, fall back to the first label.
    EXPECT_TRUE(menutest::SameRects(label(0), first));
    EXPECT_TRUE(menutest::SameRects(label(7), first));
    EXPECT_FALSE(menutest::SameRects(label(2), first));
}

TEST_F(ItemPopup, NoElementMarkAndOutOfTableItemsDrawWhatTheyCan) {
    Items[15][4].element = 0;
    RenderItemObtainedPopup(15, 4, 1);
    EXPECT_EQ(Into(PanelTargetC, 64).size(), 2u);   // shadow and icon only

    recorder().clear();
    // Category 25, entry 40 has no record to show, so the background and label are drawn without
    // an icon.
    EXPECT_NO_THROW(RenderItemObtainedPopup(25, 40, 1));
    EXPECT_EQ(Into(PanelTargetC, 62).size(), 1u);
    EXPECT_FALSE(GlyphsOnLine(PanelTargetC, 50).empty());   // the label still shows
    EXPECT_TRUE(Into(PanelTargetC, 64).empty());
}

TEST_F(ItemPopup, DialogueItemFadesItsBackgroundAndIconButNotItsTexts) {
    ItemShownCategory = 3;
    ItemShownEntry = 4;
    ItemShownLabel = 1;
    // Alpha stays at 0xDD down to timer 10, then drops every two counts; at 5 the icon is
    // 0x88FFFFFF and its shadow 0x88000000.
    struct Case { int timer; uint32_t alpha; } cases[] = {
        {300, 0xDD}, {10, 0xDD}, {9, 0xBB}, {8, 0xBB}, {7, 0xAA}, {6, 0xAA},
        {5, 0x88},   {4, 0x88},  {3, 0x66}, {2, 0x66}, {1, 0x44}, {0, 0x44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        recorder().clear();
        ItemInfoTimer = c.timer;
        DrawItemInfoInDialogue();
        const plat::RecordedDraw back = OneInto(0, 62, 400, 35);
        // The popup's layout moved by (400, 35): the 10 pixels that fall off the panel's edge
        // there are cropped from the source here, and the icon at (2, 3) lands on (402, 38).
        EXPECT_TRUE(SourceIs(back, 10, 10, 210, 78));
        EXPECT_EQ(back.colour, c.alpha << 24 | 0xFFFFFFu);
        EXPECT_EQ(OneInto(0, 64, 404, 39).colour, c.alpha << 24);
        EXPECT_EQ(OneInto(0, 64, 402, 38).colour, c.alpha << 24 | 0xFFFFFFu);
        EXPECT_EQ(OneInto(0, 64, 418, 38).colour, c.alpha << 24 | 0xFFFFFFu);
        for (const plat::RecordedDraw& glyph : Into(0, 9)) EXPECT_EQ(glyph.colour, 0xFFFFFFFFu);
        // Also keeps the glyph loop above from passing with nothing drawn.
        EXPECT_EQ(GlyphsOnLine(0, 38).size(), 3u);
    }
}

TEST_F(ItemPopup, PopupComposedOnAHalfRateSkippedFrameIsStillDrawn) {
    FrameSkipPhase = 0;
    RenderItemObtainedPopup(3, 4, 1);
    // The call itself moves the phase from 0 to 1, so its draws are recorded even when it starts
    // on a skipped frame.
    EXPECT_EQ(FrameSkipPhase, 1);
    EXPECT_EQ(Into(PanelTargetC, 62).size(), 1u);
}

}  // namespace
