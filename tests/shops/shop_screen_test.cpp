// The shop screen through the real frame loop: entering it, the top menu's cursor with key
// repeat, the commands, cancel, the list cursor and the fade that closes it.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/glyph_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/main_menu.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "shops/shop_trade.h"
#include "shop_fixture.h"

namespace {

using namespace game;
using namespace shoptest;

class ShopScreen : public ShopLoop {};

TEST_F(ShopScreen, EnteringRestocksTheFixedWaresAndShowsTheFirstOwnedCategoryFromFifteen) {
    StartEmpty();
    for (auto [c, e] : {std::pair{15, 1}, {15, 3}, {15, 14}, {16, 29}, {16, 3}}) {
        Item(c, e).description2 = "101102";
        Item(c, e).shopStock = 4;
    }
    Item(2, 5).owned = 1;
    Item(14, 1).owned = 2;
    recorder().clear();
    OpenShop();
    EXPECT_EQ(Item(15, 1).shopStock, 10000);
    EXPECT_EQ(Item(16, 29).shopStock, 10000);
    EXPECT_EQ(Item(16, 3).description2, "");
    EXPECT_EQ(Item(15, 14).description2, "");
    EXPECT_EQ(Item(15, 14).shopStock, 4);   // only its mark is cleared
    EXPECT_EQ(Item(15, 3).description2, "101102");
    EXPECT_EQ(Item(15, 3).shopStock, 4);
    EXPECT_EQ(ListCategory, 2);   // 15, 16, 17, 18, then 1, 2
    EXPECT_EQ(SellCount, 1);
    EXPECT_EQ(NothingToSell, 0);
    EXPECT_EQ(ShopMenuCursor, 1);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"2 item", "2 kira1"}));
    // The keeper's face comes from the kit.
    EXPECT_EQ(FaceCacheNames[static_cast<size_t>(ShopPortraitSlot - 40)], "pamF1");
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/data/qlcg/ch2/pamF1.qas"));
    EXPECT_NE(Textures[static_cast<size_t>(ShopPortraitSlot)], 0u);
}

TEST_F(ShopScreen, HoldingDownInTheTopMenuMovesAtOnceThenEveryTwentyFirstFrame) {
    StartEmpty();
    OpenShop();
    Pass();
    std::vector<int> movedOn;
    std::vector<int> rows;
    for (int frame = 0; frame <= 70; ++frame) {
        recorder().clear();
        const int before = ShopMenuCursor;
        Pass({kVkDown});
        if (ShopMenuCursor != before) {
            movedOn.push_back(frame);
            rows.push_back(ShopMenuCursor);
            EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 comm1"})) << frame;
        } else {
            EXPECT_TRUE(PlayedSounds(recorder()).empty()) << frame;
        }
    }
    EXPECT_EQ(movedOn, (std::vector<int>{0, 21, 42, 63}));
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 1}));
    // Up wraps from row 1 to row 4.
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(ShopMenuCursor, 4);
}

TEST_F(ShopScreen, UpOrDownHeldIntoTheShopWaitsAHundredFramesButLeftAndRightAreNotPrimed) {
    StartEmpty();
    OpenShop({kVkDown});
    int frames = 0;
    while (ShopMenuCursor == 1 && frames < 200) {
        Pass({kVkDown});
        ++frames;
    }
    EXPECT_EQ(frames, 101);
    // The up key, not held on the first frame, lost its delay at once.
    Pass({kVkUp});
    EXPECT_EQ(ShopMenuCursor, 1);
    // Left and right in the top menu sound and change nothing.
    recorder().clear();
    Pass({kVkRight});
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_EQ(ShopMode, kShopTopMenu);
    EXPECT_EQ(ShopMenuCursor, 1);
}

TEST_F(ShopScreen, CommandsEnterTheirModesAndCancelComesBackToTheSameRow) {
    struct Case { int command; int mode; } cases[] = {
        {kShopCommandBuy, kShopBuying},
        {kShopCommandSell, kShopSelling},
        {kShopCommandSellPoints, kShopSellingPoints},
    };
    StartEmpty();
    Item(3, 2).owned = 1;
    OpenShop();
    for (const Case& c : cases) {
        recorder().clear();
        Choose(c.command);
        EXPECT_EQ(ShopMode, c.mode) << c.command;
        EXPECT_EQ(PlayedSounds(recorder()).back(), "1 comm1") << c.command;
        recorder().clear();
        Press(kVkEscape);
        EXPECT_EQ(ShopMode, kShopTopMenu) << c.command;
        EXPECT_EQ(ShopMenuCursor, c.command);
        EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"2 can1"})) << c.command;
        EXPECT_EQ(GameState, kStateShop);
        // A tap steps one row.
        Press(kVkDown);
        EXPECT_EQ(ShopMenuCursor, c.command + 1);
        Press(kVkUp);
        EXPECT_EQ(ShopMenuCursor, c.command);
    }
}

TEST_F(ShopScreen, AnEmptyHandedPlayerCanBuyButNotSell) {
    StartEmpty();
    Item(14, 3).shopStock = 2;
    OpenShop();
    EXPECT_EQ(NothingToSell, 1);
    EXPECT_EQ(ListCategory, 14);
    recorder().clear();
    Pass();
    EXPECT_TRUE(DrawsAt(recorder(), kPanelTargetBTag, 340, 70).empty());   // no sell list shown
    for (int command : {kShopCommandSell, kShopCommandSellPoints}) {
        recorder().clear();
        Choose(command);
        EXPECT_EQ(ShopMode, kShopTopMenu);
        EXPECT_EQ(ShopMessage, std::string(base::GlyphText<"売れる物を持っていないようだね。">()));
        EXPECT_EQ(PlayedSounds(recorder()).back(), "1 beep1");
    }
    Choose(kShopCommandBuy);
    EXPECT_EQ(ShopMode, kShopBuying);
    EXPECT_EQ(ListCategory, 14);
    EXPECT_EQ(BuyCount, 1);
    // Without stock in 14, the buy command moves on to 15 (always stocked).
    Press(kVkEscape);
    Item(14, 3).shopStock = 0;
    Choose(kShopCommandBuy);
    EXPECT_EQ(ListCategory, 15);
}

TEST_F(ShopScreen, ConfirmAndCancelInOneFrameConfirmFirstAndTheHeldConfirmWaits) {
    StartEmpty();
    Item(3, 2).owned = 1;
    OpenShop();
    Pass();
    // Buy is entered, then cancelled in the same frame.
    Pass({kVkEnter, kVkEscape});
    EXPECT_EQ(ShopMode, kShopTopMenu);
    EXPECT_EQ(ListCursor, 1);
    EXPECT_EQ(ShopMessage.substr(0, 6), std::string(base::GlyphText<"ほか">()));
    // Still holding confirm after the cancel: nothing until it is released.
    Passes(80, {kVkEnter});
    EXPECT_EQ(ShopMode, kShopTopMenu);
    Pass();
    Pass({kVkEnter});
    EXPECT_EQ(ShopMode, kShopBuying);
}

TEST_F(ShopScreen, LeavingByCancelSoundsAndByTheCommandDoesNotAndBothRecomputeTheStats) {
    StartEmpty();
    for (bool byCommand : {false, true}) {
        Item(3, 1).shopStock = byCommand ? 10 : 4;   // a stocked weapon grows stronger once the shop is left
        OpenShop();
        const int calls = ScriptStartFromMenuCalls;
        recorder().clear();
        if (byCommand) {
            Choose(kShopCommandLeave);
        } else {
            Press(kVkEscape);
        }
        EXPECT_EQ(GameState, kStateField) << byCommand;
        EXPECT_EQ(ScriptStartFromMenuCalls, calls + 1) << byCommand;
        const std::vector<std::string> sounds = PlayedSounds(recorder());
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "2 can1"), byCommand ? 0 : 1) << byCommand;
        const ItemRecord& w = Item(3, 1);
        EXPECT_EQ(w.effAttack, w.attackBonus + w.attackBonus * w.shopStock / 20 + w.upgradeBonus[0]) << byCommand;
        Passes(3);
    }
}

// The keeper's choice opens the shop; what the player bought stays bought, and the script goes on
// with the line after the choice once the shop is left.
TEST_F(ShopScreen, AKeepersChoiceOpensTheShopAndTheScriptGoesOnAfterIt) {
    StartEmpty();
    Money = 500;
    Item(15, 1).price = 30;
    ScriptSetLine(1, 28, 0, "", 0, 0, "");
    ScriptSetLine(2, 1, 1, "", 64, 300, "998001");
    ScriptSetLine(3, 17, 9, "", 1, 0, "");
    ScriptLines[4].command = 0;
    ScriptStartFromArea();
    Passes(30);
    Pass({'Z'});
    ASSERT_EQ(GameState, kStateShop);
    Choose(kShopCommandBuy);
    ASSERT_EQ(ListCategory, 15);
    ASSERT_EQ(BuyEntryUnderCursor(), 1);
    Press(kVkEnter);
    EXPECT_EQ(Money, 470);
    EXPECT_EQ(Item(15, 1).owned, 1);
    EXPECT_EQ(StoryFlags[9], 0);
    Press(kVkEscape);
    Press(kVkEscape);
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(StoryFlags[9], 1);
    EXPECT_EQ(Item(15, 1).owned, 1);
}

TEST_F(ShopScreen, AFadeBlocksTheKeysAndClosesTheShopOnItsLastFrame) {
    StartEmpty();
    OpenShop();
    StartFade(0x000000, 0xFFFFFF);
    int frames = 0;
    while (GameState == kStateShop && frames < 60) {
        Pass({kVkDown});
        ++frames;
        if (GameState == kStateShop) {
            EXPECT_EQ(ShopMenuCursor, 1);
        }
    }
    EXPECT_EQ(GameState, kStateField);
    EXPECT_LT(frames, 31);
}

// The list cursor over a buy list of N entries with R rows, from (top, row), one step.
TEST_F(ShopScreen, TheListCursorScrollsAndWrapsOverTheShownRows) {
    struct Case { int count; bool down; int top, row; int wantTop, wantRow; } cases[] = {
        {20, true, 1, 8, 2, 8},     // scrolls by one
        {20, true, 13, 8, 1, 1},    // past the last entry: back to the top
        {20, false, 1, 1, 13, 8},   // above the first: to the bottom
        {20, false, 5, 1, 4, 1},
        {3, true, 1, 3, 1, 1},
        {3, false, 1, 1, 1, 3},
    };
    StartEmpty();
    OpenShop();
    Choose(kShopCommandBuy);
    for (const Case& c : cases) {
        for (int e = 1; e <= 30; ++e) Item(3, e).shopStock = e <= c.count ? 1 : 0;
        ListCategory = 3;
        RebuildBuyList();
        RenderShopPanels();
        ASSERT_EQ(BuyListRows, 8);
        BuyListTop = c.top;
        ListCursor = c.row;
        Pass();
        Pass({c.down ? kVkDown : kVkUp});
        EXPECT_EQ(BuyListTop, c.wantTop) << c.count << " " << c.top << " " << c.row;
        EXPECT_EQ(ListCursor, c.wantRow) << c.count << " " << c.top << " " << c.row;
    }
    // The cursor arrow stands beside the row of the buy list.
    recorder().clear();
    Pass();
    EXPECT_FALSE(DrawsAt(recorder(), 18, 45, 88 + 15 * ListCursor).empty());
}

TEST_F(ShopScreen, SidewaysStepsChangeTheCategoryOfBothListsAndStartThemAtTheTop) {
    StartEmpty();
    Item(3, 2).owned = 1;
    Item(5, 4).owned = 1;
    Item(5, 6).shopStock = 1;
    OpenShop();
    Choose(kShopCommandSell);
    ASSERT_EQ(ListCategory, 3);
    recorder().clear();
    Pass({kVkRight});
    EXPECT_EQ(ListCategory, 5);
    EXPECT_EQ(BuyCount, 1);
    EXPECT_EQ(BuyList[1], 6);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    Pass();
    Pass({kVkLeft});
    EXPECT_EQ(ListCategory, 3);
    EXPECT_EQ(BuyCount, 0);
    EXPECT_EQ(ListCursor, 1);
}

}  // namespace
