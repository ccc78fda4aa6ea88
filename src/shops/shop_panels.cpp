/*
 * Composes the shop's panels into textures from the current lists, cursor and mode, and draws the
 * keeper's window each frame. Both lists go through one routine fed with a ListSide, so they
 * differ only in their data, title suffix, number column and row count. Each list rendering first
 * settles how many rows it shows, a value the trade code reads later when it corrects the cursor.
 * Drawing happens between OpenPanelPass and EndPanelRender, and a pass that does not open leaves
 * the panel undrawn.
 */
#include "shops/shop_panels.h"

#include <cstddef>
#include <string>

#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "platform/sprite.h"
#include "shell/main_loop.h"
#include "shops/keeper_window.h"
#include "shops/shop.h"
#include "shops/shop_detail.h"
#include "shops/shop_texts.h"
#include "shops/shop_trade.h"

namespace game {

namespace {

constexpr int kPanelBackground = 62;
constexpr int kIcons = 64;

// One list panel: the buy list or the sell list.
struct ListSide {
    plat::TextureHandle target;
    const std::array<int, 31>& list;
    int count;
    int top;
    // Refers to BuyListRows or SellListRows, so the caller must set that count before the panel is
    // rendered.
    int& rows;
    std::string_view suffix;
    bool stock;    // the number column: the shop's stock (buy list) or the owned count
    bool detail;   // the item detail under the list
};

void RenderListPanel(const ListSide& side) {
    if (ListCategory < 0) return;
    // The checked access throws for a category past the table before the pass opens, so no pass is
    // left unfinished.
    const auto& category = Items.at(static_cast<size_t>(ListCategory));
    if (!OpenPanelPass(side.target)) return;
    DrawTexture(kPanelBackground, 0, 0, kMenuWhite);
    // Entry 0 of a category supplies the list's title; the wares start at entry 1.
    const std::string& name = category[0].name;
    DrawCodedText(name + std::string(side.suffix), ListTitleX(static_cast<int>(name.size())), 10, 13, 1);
    for (int r = 1; r <= side.rows && r <= side.count; ++r) {
        const int index = side.top + r - 1;
        if (index < 1 || index > 30) break;
        const ItemRecord& item = PanelItem(ListCategory, side.list[static_cast<size_t>(index)]);
        // Rows stand 15 apart from y 26: row 8 lies at 131 and row 14 at 221.
        const int y = 26 + 15 * (r - 1);
        DrawCodedText(item.name, 42, y, 13, 1);
        DrawPanelItemIcon(item, 9, y + 1, 7, y, 23, y, kMenuBlack, kMenuWhite);
        int number = side.stock ? item.shopStock : item.owned;
        if (side.stock && number >= 1000) number = 999;   // the fixed wares show as plenty
        DrawNumber(number, 205, y, 3, 1);
    }
    DrawPanelRegion(kIcons, 208, 0, 216, 16, 46, 10, kMenuYellow);
    DrawPanelRegion(kIcons, 216, 0, 224, 16, 202, 10, kMenuYellow);
    // The scroll marks appear only when the list is longer than its window. The lower one follows
    // the row count: with 8 rows it sits at y 145, just below the last row at 131.
    if (side.rows < side.count) {
        DrawPanelRegion(kIcons, 224, 0, 240, 16, 8, 10, kMenuYellow);
        DrawPanelRegion(kIcons, 240, 0, 256, 16, 8, 15 * side.rows + 25, kMenuYellow);
    }
    if (side.detail) {
        // ListCursor counts rows of the window, so top 3 and cursor 2 give position 4. A position
        // outside 1..30 falls back to entry 0 instead of reading past the array.
        const int index = side.top + ListCursor - 1;
        const int entry = index >= 1 && index <= 30 ? side.list[static_cast<size_t>(index)] : 0;
        // Must stay inside the open pass, because the detail opens none of its own.
        RenderItemDetailPanel(ListCategory, entry);
    }
    EndPanelRender();
}

// Rows of a list that shows the detail under it, and of one that does not.
int DetailListRows() { return ListCategory < 15 ? 8 : 10; }

}  // namespace

void RenderShopMoneyPanel() {
    // The price under the cursor is looked up before the pass opens, so a bad entry leaves the
    // render target alone.
    const int entry = ShopMode == kShopBuying ? BuyEntryUnderCursor() : SellEntryUnderCursor();
    const int price = ShopMode > kShopTopMenu && ListCategory >= 0 ? PanelItem(ListCategory, entry).price : 0;
    if (!OpenPanelPass(PanelTargetC)) return;
    DrawMoneyPanelTop(shop_text::kMoneyLabel, shop_text::kPointsLabel);
    switch (ShopMode) {
    case kShopBuying:
        DrawCodedText(shop_text::kPriceLabel, 80, 42, 13, 1);
        // A price above Money takes number style 2; one equal to Money can still be paid and keeps
        // style 1.
        DrawNumber(price, 140, 42, 11, Money >= price ? 1 : 2);
        break;
    case kShopSelling:
        DrawCodedText(shop_text::kSaleLabel, 80, 42, 13, 1);
        // A price of 500 shows as 100 below category 15 and as 250 from 15 on.
        DrawNumber(SalePrice(price), 140, 42, 11, 1);
        break;
    case kShopSellingPoints:
        DrawCodedText(shop_text::kPointsSaleLabel, 15, 42, 13, 1);
        DrawNumber(PointsSalePrice(price), 140, 42, 11, 1);
        break;
    default: break;
    }
    EndPanelRender();
}

void RenderBuyListPanel() {
    if (ShopMode == kShopBuying) {
        BuyListRows = DetailListRows();
    } else {
        // No detail is drawn under this list outside buying, so the rows can fill the panel.
        BuyListRows = 14;
    }
    RenderListPanel({PanelTargetA, BuyList, BuyCount, BuyListTop, BuyListRows, shop_text::kBuyTitleSuffix, true,
                     ShopMode == kShopBuying});
}

void RenderSellListPanel() {
    if (ShopMode == kShopBuying) {
        SellListRows = 14;
    } else {
        SellListRows = DetailListRows();
    }
    RenderListPanel({PanelTargetB, SellList, SellCount, SellListTop, SellListRows, shop_text::kSellTitleSuffix,
                     false, ShopMode == kShopSelling || ShopMode == kShopSellingPoints});
}

void RenderShopMessage() {
    if (!OpenPanelPass(PanelTargetE)) return;
    DrawCodedText(ShopMessage, 0, 0, 13, 1);
    if (ShopMode == kShopTopMenu) {
        for (int row = 0; row < 4; ++row) {
            DrawCodedText(shop_text::kMenuLabels[row], 104, 44 + 16 * row, 14, 1);
        }
    }
    EndPanelRender();
}

void BlitShopMessage(int x, int y) { BlitKeeperMessage(PanelTargetE, x, y); }

void DrawShopWindow() {
    DrawKeeperWindow(ShopPortraitSlot, ShopPortraitTick, ShopPortraitStep, ShopPortraitPose);
    BlitShopMessage(90, 348);
    // Drawn over the copied message, so moving the cursor needs no new rendering. Row 1 puts it at
    // y 402, row 4 at 450.
    if (ShopMode == kShopTopMenu) DrawCursorLeft(170, 386 + 16 * ShopMenuCursor);
}

}  // namespace game
