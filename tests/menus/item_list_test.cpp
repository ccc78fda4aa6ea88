// The item list panel composed in PanelTargetB: its rows, marks, stats and bonuses, and the
// usability mark it writes into the selected key item.
#include <gtest/gtest.h>

#include <string>

#include "field/screens.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/status_screen.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "shell/reset.h"
#include "support/drawn_pixels.h"
#include "support/game_fixture.h"
#include "menu_test_support.h"

namespace {

using namespace game;

class ItemListPanel : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetAllGameState();
        LoadFixedTextures();
        BuildItemTable();
        recorder().clear();
    }
    void List(int category, int count) {
        ListCategory = category;
        for (int e = 1; e <= count; ++e) Items[static_cast<size_t>(category)][static_cast<size_t>(e)].owned = 1;
        BuildOwnedItemList();
        ListTop = 1;
        ListCursor = 1;
    }
    int DrawsOf(int tag, int left, int top, int right, int bottom) {
        int n = 0;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            n += d.tag == tag && menutest::SourceIs(d, left, top, right, bottom) && d.target == PanelTargetB ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ItemListPanel, RowsAndScrollMarksFollowTheListAndItsWindow) {
    struct Case { int category, count, rows, drawnRows; bool marks; } cases[] = {
        {13, 3, 7, 3, false}, {13, 8, 7, 7, true}, {15, 8, 9, 8, false}, {15, 10, 9, 9, true},
    };
    for (const Case& c : cases) {
        for (auto& cat : Items) {
            for (auto& i : cat) i.owned = 0;
        }
        List(c.category, c.count);
        recorder().clear();
        RenderItemListPanel();
        EXPECT_EQ(ListRows, c.rows) << c.category << " " << c.count;
        // Count rows by their item shadows at x 9 (rows and the selected item).
        int shadows = 0;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            shadows += d.tag == 64 && d.x == 9 && d.colour == 0xFF000000u ? 1 : 0;
        }
        EXPECT_EQ(shadows, c.drawnRows + 1) << c.category << " " << c.count;
        EXPECT_EQ(DrawsOf(64, 224, 0, 240, 16), c.marks ? 1 : 0) << c.count;
        EXPECT_EQ(DrawsOf(64, 240, 0, 256, 16), c.marks ? 1 : 0) << c.count;
        EXPECT_EQ(DrawsOf(61, 50, 0, 100, 45), c.category < 15 ? 1 : 0);   // the stats area
    }
}

TEST_F(ItemListPanel, ArmourBonusesShowTheirSignsAndWeaponsHideAZeroDefence) {
    List(14, 1);
    ItemRecord& ring = Items[14][1];
    ring.attackBonus = -3;
    ring.magicBonus = 0;
    ring.criticalBonus = 4;
    ring.defenseBonus = 0;
    RenderItemListPanel();
    const auto minus = menutest::DrawsAt(recorder(), 64, 185, 156);
    ASSERT_EQ(minus.size(), 1u);
    EXPECT_TRUE(menutest::SourceIs(minus[0], 110, 0, 120, 16));
    EXPECT_EQ(menutest::DrawsAt(recorder(), 64, 220, 155).size(), 1u);   // percent mark
    EXPECT_TRUE(menutest::DrawsAt(recorder(), 64, 185, 171).empty());    // a zero bonus draws nothing
    const auto plus = menutest::DrawsAt(recorder(), 64, 185, 186);
    ASSERT_EQ(plus.size(), 1u);
    EXPECT_TRUE(menutest::SourceIs(plus[0], 100, 0, 110, 16));

    recorder().clear();
    List(1, 1);
    Items[1][1].effDefense = 0;
    RenderItemListPanel();
    EXPECT_EQ(DrawsOf(61, 50, 45, 100, 60), 0);
    EXPECT_EQ(menutest::DrawsAt(recorder(), 110, -54, 48).size(), 1u);   // the weapon picture
    recorder().clear();
    Items[1][1].effDefense = 5;
    RenderItemListPanel();
    EXPECT_EQ(DrawsOf(61, 50, 45, 100, 60), 1);
}

// A weapon's picture, turned to lie along the panel, shows whole inside it: every drawn pixel
// of the kit's picture lands in the panel, left of the stats column, above the name row.
TEST_F(ItemListPanel, AWeaponPictureLiesWholeInThePanelLeftOfItsStats) {
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        SCOPED_TRACE(category);
        recorder().clear();
        List(category, 1);
        RenderItemListPanel();
        const auto draws = menutest::DrawsAt(recorder(), 110, -54, 48);
        ASSERT_EQ(draws.size(), 1u);
        const std::string code = Items[static_cast<size_t>(category)][1].pictureCode;
        const testsupport::KitPicture picture = testsupport::ReadKitPicture("data\\bcag\\cgb\\" + code + ".qwn");
        ASSERT_GT(picture.width, 0) << code;
        const auto pixels = testsupport::Footprint(draws[0], [&](int x, int y) { return picture.Seen(x, y); });
        EXPECT_GT(pixels.size(), 150u) << code;
        int outside = 0;
        for (const auto& [x, y] : pixels) outside += (x < 0 || x >= 136 || y < 100 || y >= 204) ? 1 : 0;
        EXPECT_EQ(outside, 0) << code;
    }
}

// The category arrows show in the main menu's item mode and in the status screen's list of
// slot 6 only.
TEST_F(ItemListPanel, CategoryArrowsOnlyWhereTheCategoryCanChange) {
    struct Case { int menuMode, statusMode, statusSlot; bool arrows; } cases[] = {
        {3, 2, 8, true}, {2, 3, 6, true}, {2, 3, 7, false}, {2, 3, 8, false}, {1, 2, 6, false},
    };
    List(13, 2);
    for (const Case& c : cases) {
        MenuMode = c.menuMode;
        StatusMode = c.statusMode;
        StatusSlot = c.statusSlot;
        recorder().clear();
        RenderItemListPanel();
        EXPECT_EQ(DrawsOf(64, 208, 0, 216, 16), c.arrows ? 1 : 0) << c.menuMode << c.statusMode << c.statusSlot;
    }
}

// The save item: marked while any actor of slots 5..10 is active, in the dark hall, or on a
// boss-fight screen; free slots and dying monsters (state 0 or below) do not count.
TEST_F(ItemListPanel, TheSaveItemIsMarkedWhereSavingIsNotAllowed) {
    struct Case { int slotState; const char* area; int bossFight; bool marked; } cases[] = {
        {0, "キャンプ", 0, false},   {-1, "キャンプ", 0, false}, {1, "キャンプ", 0, true},
        {0, "闇の間", 0, true},       {0, "キャンプ", 1, true},
    };
    List(16, 4);
    ListCursor = 4;
    for (const Case& c : cases) {
        Actors[7].state = c.slotState;
        AreaName = c.area;
        CurrentScreen().bossFight = c.bossFight;
        RenderItemListPanel();
        EXPECT_EQ(Items[16][4].description2 == UnusableMarker(), c.marked) << c.slotState << c.area << c.bossFight;
        EXPECT_EQ(NoActiveMonsters(), c.slotState > 0 ? 0 : 1);
    }
}

TEST_F(ItemListPanel, NothingIsComposedWithoutACategory) {
    ListCategory = -1;
    RenderItemListPanel();
    EXPECT_TRUE(recorder().draws().empty());
}

}  // namespace
