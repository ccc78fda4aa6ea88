#include "shops/shop_panels.h"

#include <cstddef>
#include <string>

#include "base/numbers.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "platform/sprite.h"
#include "script/dialogue.h"
#include "shell/field_frame.h"
#include "shell/hud.h"
#include "shell/main_loop.h"
#include "shops/shop.h"
#include "shops/shop_detail.h"
#include "shops/shop_texts.h"
#include "shops/shop_trade.h"

namespace game {

namespace {

constexpr int kWindowPicture = 6;
constexpr int kWindowDecoration = 7;
constexpr int kPanelBackground = 62;
constexpr int kIcons = 64;
constexpr uint32_t kTranslucent = 0xBBFFFFFFu;

// Where each pose's cell lies in the portrait sheet; pose 4 shows the half-shut eyes of pose 2
// again on the way back.
struct PoseCell { int x, y; };
constexpr PoseCell kPoseCells[] = {{0, 0}, {128, 0}, {0, 128}, {128, 128}, {0, 128}};

// One list panel: the buy list or the sell list.
struct ListSide {
    plat::TextureHandle target;
    const std::array<int, 31>& list;
    int count;
    int top;
    int& rows;
    std::string_view suffix;
    bool stock;    // the number column: the shop's stock (buy list) or the owned count
    bool detail;   // the item detail under the list
};

void RenderListPanel(const ListSide& side) {
    if (ListCategory < 0) return;
    const auto& category = Items.at(static_cast<size_t>(ListCategory));
    if (!OpenPanelPass(side.target)) return;
    DrawTexture(kPanelBackground, 0, 0, kMenuWhite);
    const std::string& name = category[0].name;
    DrawCodedText(name + std::string(side.suffix), ShopTitleX(static_cast<int>(name.size())), 10, 13, 1);
    for (int r = 1; r <= side.rows && r <= side.count; ++r) {
        const int index = side.top + r - 1;
        if (index < 1 || index > 30) break;
        const ItemRecord& item = PanelItem(ListCategory, side.list[static_cast<size_t>(index)]);
        const int y = 26 + 15 * (r - 1);
        DrawCodedText(item.name, 42, y, 13, 1);
        DrawPanelItemIcon(item, 9, y + 1, 7, y, 23, y, kMenuBlack, kMenuWhite);
        int number = side.stock ? item.shopStock : item.owned;
        if (side.stock && number >= 1000) number = 999;   // the fixed wares show as plenty
        DrawNumber(number, 205, y, 3, 1);
    }
    DrawPanelRegion(kIcons, 208, 0, 216, 16, 46, 10, kMenuYellow);
    DrawPanelRegion(kIcons, 216, 0, 224, 16, 202, 10, kMenuYellow);
    if (side.rows < side.count) {
        DrawPanelRegion(kIcons, 224, 0, 240, 16, 8, 10, kMenuYellow);
        DrawPanelRegion(kIcons, 240, 0, 256, 16, 8, 15 * side.rows + 25, kMenuYellow);
    }
    if (side.detail) {
        const int index = side.top + ListCursor - 1;
        const int entry = index >= 1 && index <= 30 ? side.list[static_cast<size_t>(index)] : 0;
        RenderItemDetailPanel(ListCategory, entry);
    }
    EndPanelRender();
}

// Rows of a list that shows the detail under it, and of one that does not.
int DetailListRows() { return ListCategory < 15 ? 8 : 10; }

}  // namespace

int ShopTitleX(int digits) {
    const double glyphs = static_cast<double>(digits) / 3.0 + 2.0;
    return base::RoundHalfEven(128.0 - glyphs / 2.0 * 13.0);
}

void RenderShopMoneyPanel() {
    // The price under the cursor is looked up before the pass opens, so a bad entry leaves the
    // render target alone.
    const int entry = ShopMode == kShopBuying ? BuyEntryUnderCursor() : SellEntryUnderCursor();
    const int price = ShopMode > kShopTopMenu && ListCategory >= 0 ? PanelItem(ListCategory, entry).price : 0;
    if (!OpenPanelPass(PanelTargetC)) return;
    DrawTexture(kPanelBackground, 0, -20, kMenuWhite);
    DrawCodedText(shop_text::kMoneyLabel, 80, 8, 13, 1);
    DrawCodedText(shop_text::kPointsLabel, 15, 23, 13, 1);
    DrawNumber(Money, 140, 10, 11, 1);
    DrawNumber(Points, 140, 25, 11, 1);
    switch (ShopMode) {
    case kShopBuying:
        DrawCodedText(shop_text::kPriceLabel, 80, 42, 13, 1);
        DrawNumber(price, 140, 42, 11, Money >= price ? 1 : 2);
        break;
    case kShopSelling:
        DrawCodedText(shop_text::kSaleLabel, 80, 42, 13, 1);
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

void BlitShopMessage(int x, int y) {
    if (PanelTargetE == 0) return;
    TextRect = {0, 0, 512, 128};
    plat::SpriteDraw draw;
    draw.texture = PanelTargetE;
    draw.wholeTexture = false;
    draw.source = {TextRect.left, TextRect.top, TextRect.right, TextRect.bottom};
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = kMenuWhite;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);   // a failed draw shows no message this frame
}

void StepKeeperPortrait(int& tick, int& step, int& pose) {
    ++tick;
    if (tick <= 4) return;
    tick = 0;
    ++step;
    int p = pose;
    if (p == 4) {
        p = 0;
        step = 0;
    }
    if (p == 3) p = 4;
    if (p == 2) p = 3;
    if (step > 25) {
        if (p < 2) p = 2;
    } else {
        p = p == 0 ? 1 : 0;
    }
    pose = p;
}

void DrawKeeperPortrait(int slot, int pose) {
    if (WindowsHidden != 0) return;
    const PoseCell cell = pose >= 0 && pose <= 4 ? kPoseCells[pose] : kPoseCells[0];
    DrawPanelRegion(slot, cell.x, cell.y, cell.x + 128, cell.y + 128, 454, 333, kMenuWhite);
    DrawPanelRegion(kWindowDecoration, 0, 0, 128, 128, 49, 351, kMenuWhite);
    DrawPanelRegion(kWindowDecoration, 128, 0, 256, 128, 483, 311, kMenuWhite);
}

void DrawShopWindow() {
    DrawTexture(kWindowPicture, 70, 333, kTranslucent);
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0;
    DrawWindowFrame(70, 333, 256, 128);
    DrawWindowFrame(326, 333, 256, 128);
    StepKeeperPortrait(ShopPortraitTick, ShopPortraitStep, ShopPortraitPose);
    DrawKeeperPortrait(ShopPortraitSlot, ShopPortraitPose);
    BlitShopMessage(90, 348);
    if (ShopMode == kShopTopMenu) DrawCursorLeft(170, 386 + 16 * ShopMenuCursor);
}

}  // namespace game
