// Where every menu arrow and every weapon picture in a panel is drawn, screen by screen through
// the real frame loop: each arrow's (x, y) and turn, and each weapon picture's place and turn,
// as one table per screen; and, with the kit's pictures, that each arrow lies beside its row and
// points at it without touching the row's first glyph or icon.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../shops/shop_fixture.h"
#include "field/actors.h"
#include "menus/cast.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/item_popup.h"
#include "menus/roster.h"
#include "menus/status_panels.h"
#include "menus/status_screen.h"
#include "menus/technique_list.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/save_screen.h"
#include "platform/input.h"
#include "shell/config_screen.h"
#include "shell/input.h"
#include "shell/game_over.h"
#include "shell/main_loop.h"
#include "shell/title.h"
#include "shops/shop_detail.h"
#include "shops/workshop.h"
#include "shops/shop_panels.h"
#include "shops/shop_trade.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_panels.h"
#include "shops/workshop_powerup.h"
#include "shops/workshop_upgrade.h"
#include "support/drawn_pixels.h"

namespace {

using namespace game;
using namespace menutest;

constexpr int kCursorTag = 18;
constexpr float kLeft = -1.57f, kRight = 1.57f, kMarker = 0.0f;

// One cursor draw: where the call put it and which way it is turned.
struct Arrow {
    float x, y, rotation;
    bool operator==(const Arrow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Arrow& a) {
    return out << "(" << a.x << ", " << a.y << ", " << a.rotation << ")";
}

class DrawnPlaces : public shoptest::ShopLoop {
protected:
    // The cursor draws on the screen since the recorder was cleared.
    std::vector<Arrow> Arrows() {
        std::vector<Arrow> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kCursorTag && d.target == 0) out.push_back({d.x, d.y, d.rotation});
        }
        return out;
    }
    // The screen pixels of the words and icons the recorded draws put on the screen, directly or
    // through the panels they were drawn into: glyphs, word plates, status labels and icons.
    // With `only` given, just the words and icons drawn through that panel count.
    std::set<std::pair<int, int>> WordsAndIcons(plat::TextureHandle only = 0) {
        struct Sheet { int tag; const testsupport::KitPicture* picture; };
        const Sheet sheets[] = {{9, &glyphs_}, {60, &words_}, {61, &labels_}, {64, &icons_}};
        std::set<plat::TextureHandle> panels;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target != 0 && (only == 0 || d.target == only)) panels.insert(d.target);
        }
        std::set<std::pair<int, int>> out;
        for (const Sheet& sheet : sheets) {
            auto seen = [&](int x, int y) { return sheet.picture->Seen(x, y, 96); };
            for (const plat::RecordedDraw& d : recorder().draws()) {
                if (d.tag != sheet.tag || d.target != 0 || only != 0) continue;
                const auto drawn = testsupport::Footprint(d, seen);
                out.insert(drawn.begin(), drawn.end());
            }
            for (plat::TextureHandle panel : panels) {
                const auto drawn = testsupport::PanelFootprint(recorder().draws(), sheet.tag, panel, seen);
                out.insert(drawn.begin(), drawn.end());
            }
        }
        return out;
    }
    std::set<std::pair<int, int>> ArrowPixels() {
        std::set<std::pair<int, int>> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag != kCursorTag || d.target != 0) continue;
            const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return cursor_.Seen(x, y, 96); });
            out.insert(drawn.begin(), drawn.end());
        }
        return out;
    }

    struct Case {
        std::string name;
        std::function<void()> set;
        std::vector<Arrow> want;
        std::function<void()> render = nullptr;   // draws the screen's panels again, into the record
        // The panel that holds the rows, when other things drawn beside the rows do not count.
        plat::TextureHandle rowsIn = 0;
    };
    // Each case: the arrows of one pass, and no arrow pixel on a word or icon of the screen.
    void Check(const std::vector<Case>& cases) {
        ASSERT_GT(cursor_.width, 0);
        for (const Case& c : cases) {
            c.set();
            CursorPulse = 0;
            recorder().clear();
            if (c.render) c.render();
            Pass();
            EXPECT_EQ(Arrows(), c.want) << c.name;
            const auto arrow = ArrowPixels();
            const auto words = WordsAndIcons(c.rowsIn);
            EXPECT_FALSE(arrow.empty()) << c.name;
            if (c.render) {
                EXPECT_GT(words.size(), 100u) << c.name << ": the screen's words were drawn";
            }
            EXPECT_EQ(testsupport::Overlap(arrow, words), 0) << c.name << ": the arrow lies on a word or icon";

        }
    }

    void SetUp() override {
        ShopLoop::SetUp();
        cursor_ = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
        glyphs_ = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
        words_ = testsupport::ReadKitPicture("data\\qlcg\\ic2\\moziicon.qas");
        labels_ = testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsicon.qas");
        icons_ = testsupport::ReadKitPicture("data\\qlcg\\ic2\\icon.qas");
    }
    testsupport::KitPicture cursor_, glyphs_, words_, labels_, icons_;
};

TEST_F(DrawnPlaces, TheMainMenuItemModeAndStatusArrows) {
    StartOnField();
    for (int e = 1; e <= 5; ++e) Own(15, e, 3);
    Own(1, 1, 1);
    OpenMenu();
    std::vector<Case> cases;
    for (int row = 1; row <= 5; ++row) {
        cases.push_back({"menu row " + std::to_string(row), [row] { MenuCursor = row; },
                         {{265, 323.0f + 20 * row, kLeft}}});
    }
    Check(cases);
    // Item mode, through the menu's item command.
    MenuCursor = kMenuItems;
    Pass();
    Tap(kVkEnter);
    ASSERT_EQ(MenuMode, 3);
    Check({{"item row 1", [] { ListCursor = 1; }, {{338, 118, kLeft}}, RenderItemListPanel},
           {"item row 4", [] { ListCursor = 4; }, {{338, 163, kLeft}}, RenderItemListPanel}});
    Tap(kVkEscape);
    Pass();
    ASSERT_EQ(MenuMode, 1);
    // The status screen, through the menu's status command.
    MenuCursor = kMenuStatus;
    Pass();
    Tap(kVkEnter);
    Pass();
    ASSERT_EQ(GameState, kStateMainMenu);
    ASSERT_EQ(MenuMode, 2);
    const auto panels = [] {
        RenderLeaderStatusPanel();
        RenderCompanionStatusPanel();
    };
    Check({
        {"status back", [] { StatusMode = 1; }, {{70, 357, kLeft}}, panels},
        {"status slot 2", [] { StatusMode = 2; StatusSlot = 2; }, {{190, 153, kLeft}}, panels},
        {"status weapon slot", [] { StatusMode = 2; StatusSlot = 8; }, {{190, 246, kLeft}}, panels},
        {"technique list", [] { StatusMode = 3; StatusSlot = 3; ListCursor = 2; },
         {{190, 168, kLeft}, {370, 105, kLeft}}, [=] { panels(); RenderTechniqueListPanel(); }},
        // Left of the list the equipment arrow stands over the status panel's labels; only the
        // list's own rows count.
        {"equipment list", [] { StatusMode = 3; StatusSlot = 8; ListCursor = 1; },
         {{190, 246, kLeft}, {350, 90, kLeft}}, [=] { panels(); RenderItemCategoryPanel(); }, PanelTargetB},
    });
}

TEST_F(DrawnPlaces, TheShopAndWorkshopArrows) {
    StartEmpty();
    for (int e = 1; e <= 6; ++e) {
        shoptest::Item(15, e).shopStock = 5;
        Own(15, e, 2);
    }
    OpenShop();
    const auto buying = [] {
        ShopMode = kShopBuying;
        ListCategory = 15;
        RebuildBuyList();
    };
    const auto selling = [](int mode) {
        return [mode] {
            ShopMode = mode;
            ListCategory = 15;
            RebuildSellList();
        };
    };
    Check({
        {"shop top 1", [] { ShopMenuCursor = 1; }, {{170, 402, kLeft}}, RenderShopMessage},
        {"shop top 4", [] { ShopMenuCursor = 4; }, {{170, 450, kLeft}}, RenderShopMessage},
        {"buying", [=] { buying(); ListCursor = 2; }, {{45, 118, kLeft}}, RenderBuyListPanel},
        {"selling", [=] { selling(kShopSelling)(); ListCursor = 1; }, {{332, 103, kLeft}}, RenderSellListPanel},
        {"selling for points", [=] { selling(kShopSellingPoints)(); ListCursor = 5; }, {{332, 163, kLeft}},
         RenderSellListPanel},
    });
    ShopMode = kShopTopMenu;
    ShopMenuCursor = kShopCommandLeave;
    Pass();
    Tap(kVkEnter);
    Passes(40);
    ASSERT_EQ(GameState, kStateField);
    PendingState = kStateWorkshop;
    Pass();
    ASSERT_EQ(GameState, kStateWorkshop);
    Pass();
    for (int e = 1; e <= 4; ++e) Own(1, e, 1);
    Check({
        {"workshop top 1", [] { WorkshopCursor = 1; }, {{170, 402, kLeft}}, RenderWorkshopMessage},
        {"workshop top 3", [] { WorkshopCursor = 3; }, {{170, 434, kLeft}}, RenderWorkshopMessage},
        {"weapon list", [] { WorkshopMode = kWorkshopWeaponList; ListCategory = 1; RebuildWeaponList(); ListCursor = 2; },
         {{340, 118, kLeft}}, RenderWeaponListPanel},
        {"recipe list", [] { WorkshopMode = kWorkshopRecipeList; ListCursor = 1; }, {{340, 103, kLeft}},
         [] { BuildCraftableRecipeList(); RenderRecipeListPanel(); }},
        {"stat choice", [] { WorkshopMode = kWorkshopStatChoice; WorkshopCursor = 3; }, {{45, 143, kLeft}},
         RenderWeaponDetailPanel},
        {"power-up list", [] { WorkshopMode = kWorkshopPowerUpList; WorkshopCursor = 2; }, {{340, 134, kLeft}},
         [] { BuildLearnedTechniqueList(); RenderPowerUpListPanel(); }},
    });
}

TEST_F(DrawnPlaces, TheRosterSaveScreenAndFrontEndArrows) {
    StartOnField();
    PendingState = kStateRosterLeader;
    Pass();
    ASSERT_EQ(GameState, kStateRosterLeader);
    Check({
        {"roster choose", [] { RosterOption = 1; }, {{460, 308, kLeft}, {615, 233, kLeft}, {330, 235, kRight}},
         RenderRosterPanel},
        {"roster leave", [] { RosterOption = 2; }, {{460, 324, kLeft}, {615, 233, kLeft}, {330, 235, kRight}},
         RenderRosterPanel},
    });

    StartOnField();
    SaveScreenMode = kSaveScreenSave;
    PendingState = kStateSaveScreen;
    Passes(32);
    ASSERT_EQ(GameState, kStateSaveScreen);
    Check({
        {"save back", [] { SaveCursorRow = 4; }, {{265, 440, kLeft}}, RenderSlotPanels},
        {"save slot 1", [] { SaveCursorColumn = 1; SaveCursorRow = 1; }, {{40, 99, kLeft}}, RenderSlotPanels},
        {"save slot 6", [] { SaveCursorColumn = 2; SaveCursorRow = 3; }, {{335, 365, kLeft}}, RenderSlotPanels},
    });

    StartAtTitle();
    Check({
        {"title row 1", [] { TitleRow = 1; }, {{230, 316, kLeft}, {380, 322, kRight}}},
        {"title row 3", [] { TitleRow = 3; }, {{230, 366, kLeft}, {380, 372, kRight}}},
    });
    plat::SetScriptedJoystick(plat::JoystickState{});   // a pad, so the button editor shows its marker
    while (TitleRow != kTitleRowConfig) Tap(kVkDown);
    Pass({kVkEnter});
    ASSERT_EQ(GameState, kStateConfig);
    Passes(10);
    Check({
        {"config row 1", [] { ConfigRow = 1; }, {{120, 50, kLeft}}, RenderConfigLabels},
        {"config row 6", [] { ConfigRow = 6; }, {{120, 200, kLeft}}, RenderConfigLabels},
        {"config buttons", [] { ConfigRow = 7; ButtonEditIndex = 2; NoJoystick = 0; }, {{120, 230, kLeft}, {250, 260, kMarker}},
         RenderConfigLabels},
        {"config row 8", [] { ConfigRow = 8; }, {{120, 298, kLeft}}, RenderConfigLabels},
        {"config row 11", [] { ConfigRow = 11; }, {{120, 388, kLeft}}, RenderConfigLabels},
    });
}

TEST_F(DrawnPlaces, TheGameOverChoiceArrow) {
    StartOnField();
    RevivesLeft = 2;
    Actors[1].hp = 0;
    PendingState = kStateGameOver;
    Pass();
    ASSERT_EQ(GameState, kStateGameOver);
    Passes(5);
    Check({
        {"continue", [] { GameOverChoice = 1; }, {{265, 345, kLeft}}},
        {"title", [] { GameOverChoice = 2; }, {{265, 370, kLeft}}},
    });
}

// Every weapon picture shown in a panel is the whole 128 x 128 square turned 4.71 rad about the
// middle of its lower edge, drawn in black one pixel right and down of its place and then in white.
TEST_F(DrawnPlaces, TheWeaponPicturesOfThePanels) {
    StartEmpty();
    BuildItemTable();
    Own(1, 1, 1);
    struct WeaponCase {
        std::string name;
        std::function<void()> draw;
        int slot;
        float x, y;   // the white draw; the black one is one right and one down
    } cases[] = {
        {"item list", [] { ListCategory = 1; BuildOwnedItemList(); ListTop = 1; ListCursor = 1; RenderItemListPanel(); },
         110, -54, 48},
        {"item popup", [] { RenderItemObtainedPopup(1, 1, 1); }, 110, -24, -90},
        {"shop detail", [] { ListCategory = 1; RenderItemDetailPanel(1, 1); }, 110, -54, 48},
        {"workshop recipe", [] { RenderRecipeEntry(1, 1, 150, 3, 0); }, 110, -54, 48},
        {"status panel", [] { RenderLeaderStatusPanel(); }, 11, -58, 99},
    };
    for (const WeaponCase& c : cases) {
        recorder().clear();
        c.draw();
        std::vector<plat::RecordedDraw> weapons;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == c.slot && d.src.right - d.src.left == 128 && d.src.bottom - d.src.top == 128) weapons.push_back(d);
        }
        ASSERT_EQ(weapons.size(), 2u) << c.name;
        const plat::RecordedDraw& shadow = weapons[0];
        const plat::RecordedDraw& picture = weapons[1];
        EXPECT_EQ(shadow.colour, 0xFF000000u) << c.name;
        EXPECT_EQ(picture.colour, 0xFFFFFFFFu) << c.name;
        EXPECT_EQ(shadow.x, picture.x + 1) << c.name;
        EXPECT_EQ(shadow.y, picture.y + 1) << c.name;
        EXPECT_EQ(picture.x, c.x) << c.name;
        EXPECT_EQ(picture.y, c.y) << c.name;
        for (const plat::RecordedDraw* d : {&shadow, &picture}) {
            EXPECT_FLOAT_EQ(d->rotation, 4.71f) << c.name;
            EXPECT_EQ(d->centreX, 64) << c.name;
            EXPECT_EQ(d->centreY, 128) << c.name;
            EXPECT_FLOAT_EQ(d->scaleX, 1.0f) << c.name;
            EXPECT_FLOAT_EQ(d->scaleY, 1.0f) << c.name;
            EXPECT_EQ(d->src.left, 0) << c.name;
            EXPECT_EQ(d->src.top, 0) << c.name;
        }
    }
}

}  // namespace
