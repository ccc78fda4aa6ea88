// shops/shop.h: game state 9, the item shop a keeper's choice opens. The buy list on the left,
// the sell list on the right, the money panel at the top and the keeper's window below with the
// four commands: buy, sell for Money, sell for Points, leave. Trades move units between an
// item's owned count and the shop's stock (shops/shop_trade.h); the panels are drawn by
// shops/shop_panels.h.
#pragma once
#include <array>
#include <string>

namespace game {

// ShopMode: what the keys act on.
inline constexpr int kShopTopMenu = 1;
inline constexpr int kShopBuying = 2;
inline constexpr int kShopSelling = 3;         // for Money
inline constexpr int kShopSellingPoints = 4;   // for Points

// The commands of the top menu, in their rows.
inline constexpr int kShopCommandBuy = 1;
inline constexpr int kShopCommandSell = 2;
inline constexpr int kShopCommandSellPoints = 3;
inline constexpr int kShopCommandLeave = 4;

extern int ShopMode;
extern int ShopMenuCursor;          // 1..4, the top-menu row
extern std::string ShopMessage;     // the keeper's message, a glyph-code text
extern int ShopRepeatUp, ShopRepeatDown, ShopRepeatLeft, ShopRepeatRight;

// The buy list: the entries of ListCategory the shop has in stock, ascending, from element 1.
extern std::array<int, 31> BuyList;
extern int BuyCount;
extern int BuyListRows;   // rows shown (8, 10 or 14; set when the list is rendered)
extern int BuyListTop;    // the list position shown in the first row, 1-based
// The sell list: the owned entries of ListCategory.
extern std::array<int, 31> SellList;
extern int SellCount;
extern int SellListRows;
extern int SellListTop;
extern int NothingToSell;   // 1 once a search found no owned item in categories 1..18

// The keeper's portrait: its texture slot and its animation (frames of a step, steps of the
// cycle, the pose 0..4 shown).
extern int ShopPortraitSlot;
extern int ShopPortraitTick, ShopPortraitStep, ShopPortraitPose;

void StartShop();      // entry routine of state 9
void RunShopFrame();   // per-frame routine of state 9
// Reads the keys and the joystick once: confirm, cancel, then left, right, down, up.
void ReadShopInput();
void ShopCancel();
void ShopCursorUp();
void ShopCursorDown();
void ShopCursorLeft();
void ShopCursorRight();
void ShopMenuConfirm();   // the command of the top-menu row under the cursor
// The buy list, the sell list and the money panel, rendered again in this order.
void RenderShopPanels();
// Leaves the shop: the effective stats take in the new stock, then the field and the script that
// opened the shop go on.
void LeaveShop();

// The entry under the cursor of the buy (sell) list; 0 when the cursor is past the list's end.
int BuyEntryUnderCursor();
int SellEntryUnderCursor();

void ResetShopState();

}  // namespace game
