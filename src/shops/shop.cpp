/*
 * Runs the shop screen as a small state machine over ShopMode: a top menu, and list modes for
 * buying, selling and selling for Points. StartShop prepares the stock, the latches and both
 * lists; after that RunShopFrame reads the input and draws, once per frame. Input handlers change
 * the mode, cursor or category, and re-render the panels or the message only when something
 * changed, while the frame routine blits them every time. Both lists share ListCursor and the
 * shown category, so a change of category has to refresh both and reset their positions. LeaveShop
 * hands control back to the script.
 */
#include "shops/shop.h"

#include <cstddef>
#include <string>

#include "base/list_scroll.h"
#include "items/item_table.h"
#include "media/cursors.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/main_menu.h"
#include "menus/menu_panels.h"
#include "persist/config.h"
#include "script/script_steps.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shops/shop_panels.h"
#include "shops/shop_texts.h"
#include "shops/shop_trade.h"

namespace game {

int ShopMode = 0;
int ShopMenuCursor = 1;
std::string ShopMessage;
int ShopRepeatUp = 0, ShopRepeatDown = 0, ShopRepeatLeft = 0, ShopRepeatRight = 0;
// Entries lie at 1..30 and index 0 is unused, which is why the array has 31 places and the list
// tops start at 1.
std::array<int, 31> BuyList{};
int BuyCount = 0;
int BuyListRows = 14;
int BuyListTop = 1;
std::array<int, 31> SellList{};
int SellCount = 0;
int SellListRows = 14;
int SellListTop = 1;
int NothingToSell = 0;
int ShopPortraitSlot = 0;
// StartShop leaves these counters as they are; only ResetShopState zeroes them.
int ShopPortraitTick = 0, ShopPortraitStep = 0, ShopPortraitPose = 0;

namespace {

constexpr int kLetterboxSlot = 98;
constexpr int kRepeatFrames = 20;     // a held direction acts again after 21 frames
constexpr int kRepeatOnEntry = 100;   // up and down held into the shop wait 100 frames
constexpr int kAlwaysInStock = 10000;

// The wares the shop always has: their stock is made plenty again on every visit, and the
// main menu's cannot-be-used-now mark is cleared from their second description line.
struct FixedWare { int category, entry; };
constexpr FixedWare kFixedWares[] = {
    {15, 1}, {15, 2}, {15, 4}, {15, 5}, {15, 6}, {15, 7}, {15, 8}, {15, 9}, {16, 29}, {16, 2}, {16, 3},
};

void Sound(int channel, const char* name) { PlaySoundEffect(channel, std::string("\\data\\def\\") + name, 500, 1); }

// Enter, Z, Space or the attack button.
bool ConfirmDown() {
    return IsKeyDown(13) || IsKeyDown(90) || IsKeyDown(32) || JoyButtonDown(JoyButtonAttack);
}

// Escape, X, Shift, or any of the menu, charge and jump buttons.
bool CancelDown() {
    return IsKeyDown(27) || IsKeyDown(88) || IsKeyDown(16) || JoyButtonDown(JoyButtonMenu) ||
           JoyButtonDown(JoyButtonCharge) || JoyButtonDown(JoyButtonJump);
}

// The confirm of the mode: a trade of the entry under the cursor, or the top-menu command.
void ShopConfirm() {
    // The entry is looked up at the moment of the confirm, and may be 0 when the cursor points at
    // no filled row.
    switch (ShopMode) {
    case kShopSellingPoints:
        SellSelectedItemForPoints(SellEntryUnderCursor());
        CursorPulse = 10;
        break;
    case kShopSelling:
        SellSelectedItem(SellEntryUnderCursor());
        CursorPulse = 10;
        break;
    case kShopBuying:
        BuySelectedItem(BuyEntryUnderCursor());
        CursorPulse = 10;
        break;
    case kShopTopMenu: ShopMenuConfirm(); break;
    default: break;
    }
}

// A held direction acts on its first frame, then every 21st; false while it waits.
bool RepeatReady(int& repeat) {
    // The caller zeroes the counter when the key is up, so a fresh press acts at once. Held, the
    // counter runs from 20 down to 0 over 20 refused frames, and the next frame acts again.
    if (repeat > 0) {
        --repeat;
        return false;
    }
    repeat = kRepeatFrames;
    return true;
}

void ListStepDown(int count, int rows, int& top) { base::ScrollListDown(ListCursor, top, rows, count); }

void ListStepUp(int count, int rows, int& top) { base::ScrollListUp(ListCursor, top, rows, count); }

// A category step of a list mode: the other list follows the shown category, and both start
// again from their first entry.
void StepCategory(void (*search)(), void (*rebuildOther)()) {
    // The search comes first because it settles the category that the other list is then rebuilt
    // for; rendering comes last so that the panels show the reset positions.
    search();
    rebuildOther();
    BuyListTop = 1;
    SellListTop = 1;
    ListCursor = 1;
    RenderShopPanels();
}

bool Selling() { return ShopMode == kShopSelling || ShopMode == kShopSellingPoints; }

// Sell for Money or for Points: refused with the nothing-to-sell text when nothing is owned.
void EnterSale(int mode, std::string_view prompt) {
    RebuildSellList();
    // An empty category is skipped by searching on from it. NothingToSell is read only after this
    // rebuild and search, so that it reflects what is owned now.
    if (SellCount == 0) NextSellCategory();
    RebuildBuyList();
    // The refusal returns before ShopMode changes, so the player stays in the top menu.
    if (NothingToSell == 1) {
        ShopMessage = std::string(shop_text::kNothingToSell);
        Sound(1, "beep1");
        RenderShopMessage();
        return;
    }
    ShopMode = mode;
    ShopMessage = std::string(prompt) + std::string(shop_text::kHint);
    Sound(1, "comm1");
    RenderShopPanels();
    RenderShopMessage();
}

int EntryAt(const std::array<int, 31>& list, int count, int top) {
    // ListCursor is the row on the screen, counted from 1, and top the first entry shown: top 3
    // with cursor 5 gives entry 7. The bound of 30 guards the array even if count were larger; 0
    // means no entry.
    const int index = top + ListCursor - 1;
    if (index < 1 || index > count || index > 30) return 0;
    return list[static_cast<size_t>(index)];
}

}  // namespace

int BuyEntryUnderCursor() { return EntryAt(BuyList, BuyCount, BuyListTop); }
int SellEntryUnderCursor() { return EntryAt(SellList, SellCount, SellListTop); }

void RenderShopPanels() {
    RenderBuyListPanel();
    RenderSellListPanel();
    RenderShopMoneyPanel();
}

// Reached in three ways: the end of a fade, a cancel in the top menu and the leave command. The
// item values are recalculated before the script takes over.
void LeaveShop() {
    RecalcItemStats();
    ScriptStartFromMenu();
}

void StartShop() {
    // The wares are restocked before the lists are built further down, so the first panels already
    // start from the new stock.
    for (const FixedWare& w : kFixedWares) {
        ItemRecord& item = Items[static_cast<size_t>(w.category)][static_cast<size_t>(w.entry)];
        item.description2.clear();
        item.shopStock = kAlwaysInStock;
    }
    // This item loses only its second description line; its stock stays as it was.
    Items[15][14].description2.clear();
    GameState = kStateShop;
    ShopMenuCursor = kShopCommandBuy;
    ShopMode = kShopTopMenu;
    // Both latches start set, so a confirm or cancel still held from the scene before does nothing
    // until it has been released.
    ConfirmLatch = 1;
    ShopRepeatDown = kRepeatOnEntry;
    ShopRepeatUp = kRepeatOnEntry;
    CancelLatch = 60;
    ShopPortraitSlot = LoadFaceTexture("pamF1");
    ShopMessage = std::string(shop_text::kGreeting);
    ListCursor = 1;
    BuyListTop = 1;
    SellListTop = 1;
    // The search for a first category to sell from starts at 14; both lists are then rebuilt for
    // the category it settles on.
    ListCategory = 14;
    NextSellCategory();
    RebuildBuyList();
    RebuildSellList();
    RenderShopPanels();
    Sound(2, "item");
    Sound(2, "kira1");
    RenderShopMessage();
}

void RunShopFrame() {
    if (FadeFrames > 0) FadeStep();
    if (FadeFrames == 1) LeaveShop();   // a fade reaching its end closes the shop
    // Input comes before the drawing, so a changed mode or cursor shows in this same frame.
    ReadShopInput();
    DrawTexture(kLetterboxSlot, 0, 0, 0xFFFFFFFFu);
    DrawTexture(kLetterboxSlot, 0, 450, 0xFFFFFFFFu);
    // In the top menu panel A stays hidden, and panel B shows only while there is something to
    // sell.
    if (ShopMode > kShopTopMenu) BlitPanelA();
    if (NothingToSell == 0 || ShopMode > kShopTopMenu) BlitPanelB();
    BlitPanelCTop();
    DrawShopWindow();
    if (ShopMode == kShopBuying) {
        // Rows are 15 pixels apart, so row 1 puts the arrow at y 103. The x picks the list being
        // worked on: 45 when buying, 332 when selling.
        DrawCursorLeft(45, 88 + 15 * ListCursor);
    } else if (Selling()) {
        DrawCursorLeft(332, 88 + 15 * ListCursor);
    }
}

void ReadShopInput() {
    // During a fade no key is read, and the latches and repeat counters stand still.
    if (FadeFrames >= 1) return;
    // A press acts once: the latch is set with the action and cleared only on a frame with the
    // confirm up. Any value other than 0 blocks alike, so the size of the number does not matter
    // here.
    if (!ConfirmDown()) {
        ConfirmLatch = 0;
    } else if (ConfirmLatch != 0) {
        ConfirmLatch = 1;
    } else {
        ConfirmLatch = 1;
        ShopConfirm();
    }
    if (!CancelDown()) {
        CancelLatch = 0;
    } else if (CancelLatch != 0) {
        CancelLatch = 1;
    } else {
        CancelLatch = 50;
        // Latches the confirm too, so one first pressed on the very next frame is ignored; a frame
        // with it up clears the latch again.
        ConfirmLatch = 50;
        ShopCancel();
    }
    if (IsKeyDown(37) || JoyLeft()) {
        ShopCursorLeft();
    } else {
        ShopRepeatLeft = 0;
    }
    if (IsKeyDown(39) || JoyRight()) {
        ShopCursorRight();
    } else {
        ShopRepeatRight = 0;
    }
    if (IsKeyDown(40) || JoyDown()) {
        ShopCursorDown();
    } else {
        ShopRepeatDown = 0;
    }
    if (IsKeyDown(38) || JoyUp()) {
        ShopCursorUp();
    } else {
        ShopRepeatUp = 0;
    }
}

void ShopCancel() {
    if (ShopMode == kShopTopMenu) {
        LeaveShop();
    } else {
        // The lists and their category are kept, and the panels need no new rendering, as the
        // frame routine picks which to show by the mode.
        ShopMode = kShopTopMenu;
        ShopMessage = std::string(shop_text::kMenuPrompt);
        RenderShopMessage();
    }
    Sound(2, "can1");
}

void ShopCursorUp() {
    if (!RepeatReady(ShopRepeatUp)) return;
    Sound(0, "comm1");
    if (ShopMode == kShopTopMenu) {
        // The menu wraps round at both ends, and returns early because moving its cursor changes
        // nothing on the list panels.
        if (--ShopMenuCursor < kShopCommandBuy) ShopMenuCursor = kShopCommandLeave;
        return;
    }
    if (ShopMode == kShopBuying) {
        ListStepUp(BuyCount, BuyListRows, BuyListTop);
    } else if (Selling()) {
        ListStepUp(SellCount, SellListRows, SellListTop);
    }
    RenderShopPanels();
}

void ShopCursorDown() {
    if (!RepeatReady(ShopRepeatDown)) return;
    Sound(0, "comm1");
    if (ShopMode == kShopTopMenu) {
        if (++ShopMenuCursor > kShopCommandLeave) ShopMenuCursor = kShopCommandBuy;
        return;
    }
    if (ShopMode == kShopBuying) {
        ListStepDown(BuyCount, BuyListRows, BuyListTop);
    } else if (Selling()) {
        ListStepDown(SellCount, SellListRows, SellListTop);
    }
    RenderShopPanels();
}

void ShopCursorLeft() {
    if (!RepeatReady(ShopRepeatLeft)) return;
    Sound(0, "comm1");
    Sound(0, "kira2");
    // In the top menu left and right only make their sounds.
    if (ShopMode == kShopBuying) {
        StepCategory(PreviousBuyCategory, RebuildSellList);
    } else if (Selling()) {
        StepCategory(PreviousSellCategory, RebuildBuyList);
    }
}

void ShopCursorRight() {
    if (!RepeatReady(ShopRepeatRight)) return;
    Sound(0, "comm1");
    Sound(0, "kira2");
    if (ShopMode == kShopBuying) {
        StepCategory(NextBuyCategory, RebuildSellList);
    } else if (Selling()) {
        StepCategory(NextSellCategory, RebuildBuyList);
    }
}

void ShopMenuConfirm() {
    // Cleared before the command is looked at, so each list opens at its first entry whatever was
    // scrolled before.
    ListCursor = 1;
    BuyListTop = 1;
    SellListTop = 1;
    switch (ShopMenuCursor) {
    case kShopCommandBuy:
        RebuildBuyList();
        // When the current category has nothing for sale, the search moves on to another; the sell
        // list is rebuilt afterwards so that it follows that category.
        if (BuyCount == 0) NextBuyCategory();
        RebuildSellList();
        ShopMode = kShopBuying;
        ShopMessage = std::string(shop_text::kBuyPrompt) + std::string(shop_text::kHint);
        Sound(1, "comm1");
        RenderShopPanels();
        RenderShopMessage();
        break;
    case kShopCommandSell: EnterSale(kShopSelling, shop_text::kSellPrompt); break;
    case kShopCommandSellPoints: EnterSale(kShopSellingPoints, shop_text::kPointsSalePrompt); break;
    case kShopCommandLeave:
        LeaveShop();
        RenderShopMessage();
        break;
    default: break;
    }
}

// Repeats the initial values given at the definitions above; a new shop variable needs its line
// here as well, or its old value outlives the reset.
void ResetShopState() {
    ShopMode = 0;
    ShopMenuCursor = 1;
    ShopMessage.clear();
    ShopRepeatUp = ShopRepeatDown = ShopRepeatLeft = ShopRepeatRight = 0;
    BuyList.fill(0);
    BuyCount = 0;
    BuyListRows = 14;
    BuyListTop = 1;
    SellList.fill(0);
    SellCount = 0;
    SellListRows = 14;
    SellListTop = 1;
    NothingToSell = 0;
    ShopPortraitSlot = 0;
    ShopPortraitTick = ShopPortraitStep = ShopPortraitPose = 0;
}

}  // namespace game
