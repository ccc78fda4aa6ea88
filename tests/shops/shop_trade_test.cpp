// The shop's trades through the real frame loop: what a sale pays and where the unit goes, the
// roster entries that stock levels open, purchases and their refusals, and how the lists and
// the cursor follow a trade.
#include <gtest/gtest.h>

#include "base/glyph_text.h"
#include "menus/main_menu.h"
#include "party/character_setup.h"
#include "shell/main_loop.h"
#include "shops/shop_trade.h"
#include "shop_fixture.h"

namespace {

using namespace game;
using namespace shoptest;

// SellOne drives a sale with key presses alone, so a test that calls it also covers the menu, the
// category search and the list cursor on the way.
class ShopTrade : public ShopLoop {
protected:
    // From the top menu into a sale of item (category, entry), the cursor on it.
    void SellOne(int command, int category, int entry) {
        while (ShopMenuCursor != command) Press(kVkDown);
        Press(kVkEnter);
        // Accepts either selling mode, which relies on both being numbered above kShopBuying. A
        // failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_GT(ShopMode, kShopBuying);
        // Sideways steps skip categories with nothing in them. The bound of 20 exceeds the 18
        // categories, so an item that cannot be reached fails at the ASSERT below instead of
        // looping forever.
        for (int k = 0; k < 20 && ListCategory != category; ++k) Press(kVkRight);
        ASSERT_EQ(ListCategory, category);
        for (int k = 0; k < 40 && SellEntryUnderCursor() != entry; ++k) Press(kVkDown);
        ASSERT_EQ(SellEntryUnderCursor(), entry);
        Press(kVkEnter);
    }
};

// In these cases Money is a fifth of the price for categories 1 and 3 and half for 17 and 18,
// while Points are a tenth whatever the category. Fractions are dropped: a price of 99 gives 19,
// 49 or 9.
TEST_F(ShopTrade, ASalePaysByCategoryAndOnlyASaleForMoneyRestocks) {
    struct Case { int category, entry, price; bool forPoints; int money, points, stock; } cases[] = {
        //  cat  e  price  points?  +Money +Points  stock after
        {3, 4, 250, false, 50, 0, 1},
        {18, 2, 250, false, 125, 0, 1},
        {3, 4, 250, true, 0, 25, 0},
        {18, 2, 250, true, 0, 25, 0},
        {1, 5, 99, false, 19, 0, 1},
        {17, 9, 99, false, 49, 0, 1},
        {17, 9, 99, true, 0, 9, 0},
    };
    StartEmpty();
    for (const Case& c : cases) {
        // The cases share one game, so units left in the bag by the previous case would otherwise
        // still be for sale.
        for (auto& cat : Items) {
            for (auto& i : cat) i.owned = 0;
        }
        // Two units, so that one remains after the sale. Selling the only one would throw the
        // player back to the top menu, and the last sound would be the refusal instead of the cash
        // sound.
        Item(c.category, c.entry).owned = 2;
        Item(c.category, c.entry).shopStock = 0;
        Item(c.category, c.entry).price = c.price;
        Money = 1000;
        Points = 70;
        OpenShop();
        recorder().clear();
        SellOne(c.forPoints ? kShopCommandSellPoints : kShopCommandSell, c.category, c.entry);
        EXPECT_EQ(Money, 1000 + c.money) << c.category << " " << c.price;
        EXPECT_EQ(Points, 70 + c.points) << c.category << " " << c.price;
        EXPECT_EQ(Item(c.category, c.entry).owned, 1);
        EXPECT_EQ(Item(c.category, c.entry).shopStock, c.stock);
        // The sold unit is for sale in the buy list of the shown category, or not at all.
        EXPECT_EQ(BuyCount, c.stock);
        if (c.stock == 1) {
            EXPECT_EQ(BuyList[1], c.entry);
        }
        const std::vector<std::string> sounds = PlayedSounds(recorder());
        EXPECT_EQ(sounds.back(), c.forPoints ? "3 cash" : "2 cash");
        // The first cancel leaves the selling mode, the second leaves the shop, so the next case
        // can open it afresh.
        Press(kVkEscape);
        Press(kVkEscape);
        ASSERT_EQ(GameState, kStateField);
    }
}

TEST_F(ShopTrade, StockThresholdsOpenRosterEntriesOnlyThroughSalesForMoney) {
    StartEmpty();
    Cast[40].status = kCastUnavailable;
    Cast[38].status = kCastUnavailable;
    Cast[39].status = kCastUnavailable;
    // Six sales for Points and five for Money leave one of the twelve, so the entry stays in the
    // sell list throughout.
    Item(17, 6).owned = 12;
    Item(17, 15).owned = 30;
    Money = 0;
    OpenShop();
    // For Points first: the stock never grows, nothing opens.
    for (int k = 0; k < 6; ++k) SellOne(kShopCommandSellPoints, 17, 6), Press(kVkEscape);
    EXPECT_EQ(Item(17, 6).shopStock, 0);
    EXPECT_EQ(Cast[40].status, kCastUnavailable);
    // For Money: the fifth unit in stock opens entry 40.
    std::vector<int> openedAt;
    for (int k = 1; k <= 4; ++k) {
        SellOne(kShopCommandSell, 17, 6);
        Press(kVkEscape);
        // Records the stock at which the entry opened too early, so a failure shows the wrong
        // threshold.
        if (Cast[40].status == kCastForHire) openedAt.push_back(Item(17, 6).shopStock);
    }
    EXPECT_TRUE(openedAt.empty());
    SellOne(kShopCommandSell, 17, 6);
    Press(kVkEscape);
    EXPECT_EQ(Item(17, 6).shopStock, 5);
    EXPECT_EQ(Cast[40].status, kCastForHire);
    // (17, 15): entry 38 at a stock of 7, entry 39 at 14.
    int opened38 = 0, opened39 = 0;
    for (int k = 1; k <= 14; ++k) {
        SellOne(kShopCommandSell, 17, 15);
        Press(kVkEscape);
        // The test against 0 keeps the first stock level at which the entry was seen for hire;
        // later sales must not overwrite it.
        if (opened38 == 0 && Cast[38].status == kCastForHire) opened38 = Item(17, 15).shopStock;
        if (opened39 == 0 && Cast[39].status == kCastForHire) opened39 = Item(17, 15).shopStock;
    }
    EXPECT_EQ(opened38, 7);
    EXPECT_EQ(opened39, 14);
}

TEST_F(ShopTrade, ThresholdsOfEveryRowOpenOnlyUnavailableEntries) {
    // Each tuple is category, entry and the stock needed, and a row opens its Cast entry only when
    // all its tuples are met.
    struct Case { std::vector<std::tuple<int, int, int>> stock; int cast; } cases[] = {
        {{{13, 20, 5}}, 36},
        {{{13, 19, 3}}, 44},
        {{{17, 16, 1}, {16, 10, 1}, {16, 11, 1}, {16, 12, 1}}, 45},
        {{{17, 21, 1}, {17, 22, 1}, {17, 23, 1}, {17, 24, 1}, {17, 25, 1}, {17, 26, 1}}, 43},
    };
    StartEmpty();
    for (const Case& c : cases) {
        for (int status : {kCastUnavailable, kCastJoined}) {
            // Stock from the previous row or status would otherwise still meet a condition.
            for (auto& cat : Items) {
                for (auto& i : cat) i.shopStock = 0;
            }
            Cast[static_cast<size_t>(c.cast)].status = status;
            // One short of every row's condition opens nothing.
            for (size_t k = 0; k < c.stock.size(); ++k) {
                auto [cat, e, n] = c.stock[k];
                // Only the first item is held back, for example 4 of the 5 units of (13, 20) or 0
                // of the 1 of (17, 16). The others are at their full level, so a check satisfied
                // by just part of a row would fail here.
                Item(cat, e).shopStock = k == 0 ? n - 1 : n;
            }
            CheckShopStockUnlocks();
            EXPECT_EQ(Cast[static_cast<size_t>(c.cast)].status, status) << c.cast;
            auto [cat, e, n] = c.stock[0];
            Item(cat, e).shopStock = n;
            CheckShopStockUnlocks();
            // A met condition turns an unavailable entry into one for hire, but must not put a
            // character who has joined back on offer.
            EXPECT_EQ(Cast[static_cast<size_t>(c.cast)].status, status == kCastJoined ? kCastJoined : kCastForHire)
                << c.cast;
        }
    }
}

TEST_F(ShopTrade, BuyingMovesAUnitIntoTheBagAndRefusesWhatCannotBePaidOrCarried) {
    StartEmpty();
    Item(3, 2).shopStock = 3;
    Item(3, 2).price = 250;
    Money = 250;
    OpenShop();
    Choose(kShopCommandBuy);
    for (int k = 0; k < 20 && ListCategory != 3; ++k) Press(kVkRight);
    ASSERT_EQ(BuyEntryUnderCursor(), 2);
    recorder().clear();
    Press(kVkEnter);
    EXPECT_EQ(Money, 0);   // exactly the price
    EXPECT_EQ(Item(3, 2).owned, 1);
    EXPECT_EQ(Item(3, 2).shopStock, 2);
    EXPECT_EQ(PlayedSounds(recorder()).back(), "1 cash");
    // The sell list is rebuilt by the purchase too, so the new unit can be seen there at once.
    EXPECT_EQ(SellCount, 1);
    // Not enough money.
    recorder().clear();
    // Money is 0 after the first purchase, so the price of 250 is what refuses this one.
    Press(kVkEnter);
    EXPECT_EQ(Item(3, 2).owned, 1);
    EXPECT_EQ(Item(3, 2).shopStock, 2);
    EXPECT_EQ(ShopMessage, std::string(base::GlyphText<"お金が足りないよ。">()));
    EXPECT_EQ(PlayedSounds(recorder()).back(), "2 beep1");
    // A bag that holds 32767 of the item takes no more: refused, and the game goes on.
    Money = 100000;
    // With ample Money and two units in stock, the full bag is the only reason left to refuse.
    Item(3, 2).owned = 32767;
    recorder().clear();
    Press(kVkEnter);
    EXPECT_EQ(Item(3, 2).owned, 32767);
    EXPECT_EQ(Item(3, 2).shopStock, 2);
    EXPECT_EQ(Money, 100000);
    EXPECT_EQ(PlayedSounds(recorder()).back(), "2 beep1");
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(GameState, kStateShop);
}

TEST_F(ShopTrade, BuyingTheLastUnitOfACategoryMovesBothListsOn) {
    StartEmpty();
    Item(3, 2).shopStock = 1;
    Item(3, 2).price = 10;
    Item(5, 7).shopStock = 2;
    Money = 500;
    OpenShop();
    Choose(kShopCommandBuy);
    for (int k = 0; k < 20 && ListCategory != 3; ++k) Press(kVkRight);
    Press(kVkEnter);
    // Category 3 has no stock left and 4 never had any, so the search goes on to 5.
    EXPECT_EQ(ListCategory, 5);
    EXPECT_EQ(BuyCount, 1);
    EXPECT_EQ(BuyList[1], 7);
    // Both lists show the same category. The unit just bought is in category 3, so the sell list
    // for 5 is empty although the bag is not.
    EXPECT_EQ(SellCount, 0);
    EXPECT_EQ(BuyListTop, 1);
    EXPECT_EQ(ListCursor, 1);
}

TEST_F(ShopTrade, SellingTheLastEntryOfAScrolledListScrollsBack) {
    StartEmpty();
    for (int e = 1; e <= 9; ++e) {
        Item(1, e).owned = 1;
        Item(1, e).price = 10;
    }
    Item(5, 1).owned = 1;   // something else is left to sell
    OpenShop();
    Choose(kShopCommandSell);
    while (ListCategory != 1) Press(kVkRight);
    ASSERT_EQ(SellListRows, 8);
    // Seven presses bring the cursor from row 1 to row 8, and the eighth scrolls the list. The
    // entry under it is then 2 + 8 - 1 = 9, the last one.
    for (int k = 0; k < 8; ++k) Press(kVkDown);
    ASSERT_EQ(SellListTop, 2);
    ASSERT_EQ(ListCursor, 8);
    Press(kVkEnter);
    EXPECT_EQ(SellCount, 8);
    // Eight entries fit in the eight rows, so a top of 2 would leave a blank row. The top moves
    // back while the cursor keeps its row, which now holds entry 8.
    EXPECT_EQ(SellListTop, 1);
    EXPECT_EQ(ListCursor, 8);
    EXPECT_EQ(SellEntryUnderCursor(), 8);
}

// An emptied bag ends the selling mode by itself, with the same message and sound as choosing to
// sell with nothing in the bag.
TEST_F(ShopTrade, SellingTheVeryLastItemReturnsToTheTopMenuRefused) {
    StartEmpty();
    Item(3, 2).owned = 1;
    Item(3, 2).price = 40;
    OpenShop();
    recorder().clear();
    Choose(kShopCommandSell);
    Press(kVkEnter);
    EXPECT_EQ(Item(3, 2).owned, 0);
    EXPECT_EQ(ShopMode, kShopTopMenu);
    EXPECT_EQ(ShopMenuCursor, kShopCommandSell);
    EXPECT_EQ(NothingToSell, 1);
    EXPECT_EQ(ShopMessage, std::string(base::GlyphText<"売れる物を持っていないようだね。">()));
    EXPECT_EQ(PlayedSounds(recorder()).back(), "1 beep1");
    recorder().clear();
    Pass();
    EXPECT_TRUE(DrawsAt(recorder(), kPanelTargetBTag, 340, 70).empty());
}

TEST_F(ShopTrade, AnItemWithoutAPriceCannotBeSold) {
    StartEmpty();
    Item(3, 2).owned = 1;
    Item(3, 2).price = 0;
    OpenShop();
    for (int command : {kShopCommandSell, kShopCommandSellPoints}) {
        Choose(command);
        // Taken after the mode is entered, so the later comparison shows that the refused sale
        // leaves the message alone.
        const std::string prompt = ShopMessage;
        recorder().clear();
        Press(kVkEnter);
        EXPECT_EQ(Item(3, 2).owned, 1);
        EXPECT_EQ(Item(3, 2).shopStock, 0);
        EXPECT_EQ(ShopMessage, prompt);
        EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{command == kShopCommandSell ? "2 beep1" : "3 beep1"}));
        Press(kVkEscape);
    }
}

// Sell searches circle 1 to 18 and buy searches 1 to 17. From 4 with only 4 filled, a forward sell
// search passes 5 to 18 and 1 to 3 before it finds 4 again.
TEST_F(ShopTrade, TheCategorySearchesCircleTheirRangeAndTryTheStartLast) {
    struct Case { bool sell; bool next; std::vector<int> filled; int start; int expected; int nothing; } cases[] = {
        {true, true, {18}, 17, 18, 0},
        {true, true, {18, 2}, 18, 2, 0},     // from 18 on to 1, 2
        {true, false, {18, 2}, 2, 18, 0},    // backwards below 1 to 18
        {true, true, {4}, 4, 4, 0},          // the start itself, last
        {true, true, {}, 6, 6, 1},           // nothing: the category stays
        {false, true, {18}, 16, 16, 0},      // 18 is out of the buy range: nothing found, stays
        {false, true, {3}, 18, 3, 0},        // a buy search from 18 runs 1..17
        {false, false, {17}, 1, 17, 0},
    };
    StartEmpty();
    for (const Case& c : cases) {
        for (auto& cat : Items) {
            for (auto& i : cat) i.owned = 0, i.shopStock = 0;
        }
        for (int cat : c.filled) {
            if (c.sell) Item(cat, 7).owned = 1;
            else Item(cat, 7).shopStock = 1;
        }
        // The searches read their start from ListCategory and write the result back to it. They
        // are called without opening the shop, because entering it stocks categories 15 and 16 and
        // would spoil the buy cases that must find nothing.
        ListCategory = c.start;
        NothingToSell = 0;
        if (c.sell) {
            c.next ? NextSellCategory() : PreviousSellCategory();
        } else {
            c.next ? NextBuyCategory() : PreviousBuyCategory();
        }
        EXPECT_EQ(ListCategory, c.expected) << c.start << " " << c.sell;
        // Only a sell search that finds nothing raises the flag; the buy search from 16 also fails
        // and leaves it at 0.
        EXPECT_EQ(NothingToSell, c.nothing) << c.start;
    }
}

TEST_F(ShopTrade, TheKeepsakeSaleHasItsOwnWords) {
    StartEmpty();
    CurrentCharacter = 2;
    // With a second unit left, the message is not replaced by the one for an empty bag.
    Item(9, 20).owned = 2;
    Item(9, 20).price = 100;
    OpenShop();
    SellOne(kShopCommandSell, 9, 20);
    // Compares just the opening of the message, three characters of three bytes each.
    EXPECT_EQ(ShopMessage.substr(0, 9), std::string(base::GlyphText<"おや、">()));
}

}  // namespace
