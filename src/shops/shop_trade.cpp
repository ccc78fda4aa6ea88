#include "shops/shop_trade.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "items/item_table.h"
#include "media/sound.h"
#include "menus/cast.h"
#include "menus/main_menu.h"
#include "party/character_setup.h"
#include "persist/game_state_file.h"
#include "shell/input.h"
#include "shops/shop.h"
#include "shops/shop_panels.h"
#include "shops/shop_texts.h"

namespace game {

namespace {

constexpr int kMaxCount = 32767;   // owned and shopStock are 16-bit counts
constexpr int kTradeSoundBuy = 1;
constexpr int kTradeSoundSell = 2;
constexpr int kTradeSoundPoints = 3;

void Sound(int channel, const char* name) { PlaySoundEffect(channel, std::string("\\data\\def\\") + name, 500, 1); }

ItemRecord& ShownItem(int entry) {
    return Items[static_cast<size_t>(ListCategory)][static_cast<size_t>(entry)];
}

bool InShownCategory(int entry) { return IsItemIndex(ListCategory, entry) && entry >= 1; }

// The entries 1..30 of category c whose stock (owned count) is above 0, from element 1; the count.
int CollectEntries(int c, bool stock, std::array<int, 31>& list) {
    int n = 0;
    for (int e = 1; e <= 30; ++e) {
        const ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
        if ((stock ? item.shopStock : item.owned) > 0) list[static_cast<size_t>(++n)] = e;
    }
    return n;
}

// Circles from the category after (before) ListCategory through 1..last, the starting one last;
// a start outside the range visits every category of the range once. True when a category with
// entries was found: it is shown and its list filled.
bool SearchCategory(int step, int last, bool stock) {
    const int start = ListCategory;
    int c = start + step;
    if (c > last) c = 1;
    if (c < 1) c = last;
    for (int tried = 0; tried < last; ++tried) {
        std::array<int, 31> found{};
        const int n = CollectEntries(c, stock, found);
        ProcessWindowMessages();
        if (n > 0) {
            ListCategory = c;
            if (stock) {
                BuyList = found;
                BuyCount = n;
            } else {
                SellList = found;
                SellCount = n;
            }
            return true;
        }
        if (c == start) return false;
        c += step;
        if (c > last) c = 1;
        if (c < 1) c = last;
    }
    return false;
}

void SearchSellCategory(int step) {
    if (SearchCategory(step, kLastSellCategory, false)) {
        NothingToSell = 0;
    } else {
        NothingToSell = 1;
    }
}

// After a unit left the list: the cursor stays on an entry of the shorter list, and the window
// shows no empty rows below the last entry while it can scroll back.
void AdjustCursor(int& top, int count, int rows) {
    if (top + ListCursor - 1 > count) {
        if (top > 1) {
            --top;
        } else {
            --ListCursor;
        }
    }
    if (top + rows - 1 > count && top > 1) --top;
}

void ShowTradeMessage(std::string_view text) {
    ShopMessage = std::string(text) + std::string(shop_text::kHint);
}

// The common end of the two sales: the lists, the roster thresholds (sales for Money only), the
// message, the cursor and the panels. `keepsake` marks the sale of the weapon a certain leader
// carries from home, which has a message of its own while its category is still shown.
void FinishSale(bool forMoney, bool keepsake) {
    RebuildSellList();
    if (forMoney) CheckShopStockUnlocks();
    if (SellCount == 0) NextSellCategory();
    RebuildBuyList();
    if (!forMoney) {
        ShowTradeMessage(shop_text::kSoldForPoints);
    } else if (keepsake && ListCategory == 9) {
        ShowTradeMessage(shop_text::kSoldKeepsake);
    } else {
        ShowTradeMessage(shop_text::kSold);
    }
    AdjustCursor(SellListTop, SellCount, SellListRows);
    RenderShopMessage();
    RenderShopPanels();
    if (NothingToSell == 1) {
        // Nothing left to sell: back to the top menu, where the same command is refused.
        ShopMode = kShopTopMenu;
        ShopMenuConfirm();
    }
}

}  // namespace

void RebuildBuyList() {
    if (ListCategory < 0 || ListCategory >= kItemCategoryCount) return;
    BuyCount = CollectEntries(ListCategory, true, BuyList);
}

void RebuildSellList() {
    if (ListCategory < 0 || ListCategory >= kItemCategoryCount) return;
    SellCount = CollectEntries(ListCategory, false, SellList);
    if (SellCount > 0) NothingToSell = 0;
}

void NextBuyCategory() { SearchCategory(1, kLastBuyCategory, true); }
void PreviousBuyCategory() { SearchCategory(-1, kLastBuyCategory, true); }
void NextSellCategory() { SearchSellCategory(1); }
void PreviousSellCategory() { SearchSellCategory(-1); }

int SalePrice(int price) { return ListCategory < 15 ? price / 5 : price / 2; }
int PointsSalePrice(int price) { return price / 10; }

void BuySelectedItem(int entry) {
    if (!InShownCategory(entry) || ShownItem(entry).shopStock < 1) return;
    ItemRecord& item = ShownItem(entry);
    const int64_t left = static_cast<int64_t>(Money) - item.price;
    if (left < 0) {
        Sound(kTradeSoundSell, "beep1");
        ShopMessage = std::string(shop_text::kNotEnoughMoney);
        RenderShopMessage();
        return;
    }
    if (item.owned >= kMaxCount) {
        // The count cannot hold another unit: the purchase is refused like one the purse
        // cannot pay.
        Sound(kTradeSoundSell, "beep1");
        ShopMessage = std::string(shop_text::kCannotCarryMore);
        RenderShopMessage();
        return;
    }
    Sound(kTradeSoundBuy, "cash");
    --item.shopStock;
    ++item.owned;
    Money = static_cast<int32_t>(left);
    RebuildBuyList();
    if (BuyCount == 0) NextBuyCategory();
    RebuildSellList();
    ShowTradeMessage(shop_text::kBought);
    AdjustCursor(BuyListTop, BuyCount, BuyListRows);
    RenderShopMessage();
    RenderShopPanels();
}

void SellSelectedItem(int entry) {
    if (!InShownCategory(entry) || ShownItem(entry).owned < 1) return;
    ItemRecord& item = ShownItem(entry);
    const int64_t paid = static_cast<int64_t>(Money) + SalePrice(item.price);
    if (item.price == 0 || item.shopStock >= kMaxCount || paid > std::numeric_limits<int32_t>::max()) {
        Sound(kTradeSoundSell, "beep1");
        return;
    }
    Sound(kTradeSoundSell, "cash");
    ++item.shopStock;
    --item.owned;
    Money = static_cast<int32_t>(paid);
    FinishSale(true, entry == 20 && CurrentCharacter == 2);
}

void SellSelectedItemForPoints(int entry) {
    if (!InShownCategory(entry) || ShownItem(entry).owned < 1) return;
    ItemRecord& item = ShownItem(entry);
    const int64_t paid = static_cast<int64_t>(Points) + PointsSalePrice(item.price);
    if (item.price == 0 || paid > std::numeric_limits<int32_t>::max()) {
        Sound(kTradeSoundPoints, "beep1");
        return;
    }
    Sound(kTradeSoundPoints, "cash");
    --item.owned;
    Points = static_cast<int32_t>(paid);
    FinishSale(false, false);
}

void CheckShopStockUnlocks() {
    struct Need { int category, entry, stock; };
    struct Unlock { int castEntry; std::array<Need, 6> needs; int needCount; };
    // One row per roster entry: the stock every listed item must reach.
    static constexpr Unlock kUnlocks[] = {
        //  cast   (category, entry, stock) ...                                            items
        {40, {{{17, 6, 5}}}, 1},
        {38, {{{17, 15, 7}}}, 1},
        {39, {{{17, 15, 14}}}, 1},
        {36, {{{13, 20, 5}}}, 1},
        {44, {{{13, 19, 3}}}, 1},
        {45, {{{17, 16, 1}, {16, 10, 1}, {16, 11, 1}, {16, 12, 1}}}, 4},
        {43, {{{17, 21, 1}, {17, 22, 1}, {17, 23, 1}, {17, 24, 1}, {17, 25, 1}, {17, 26, 1}}}, 6},
    };
    for (const Unlock& u : kUnlocks) {
        bool reached = true;
        for (int k = 0; k < u.needCount; ++k) {
            const Need& n = u.needs[static_cast<size_t>(k)];
            if (Items[static_cast<size_t>(n.category)][static_cast<size_t>(n.entry)].shopStock < n.stock) reached = false;
        }
        CastRecord& person = Cast[static_cast<size_t>(u.castEntry)];
        if (reached && person.status == kCastUnavailable) person.status = kCastForHire;
    }
}

}  // namespace game
