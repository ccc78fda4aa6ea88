// shops/shop_trade.h: the shop's two lists and its three trades. The shop keeps no wares of its
// own: it sells the units of an item's shopStock and buys into it, and a sale for Points takes
// the item away without restocking. Some stock levels open companions of the roster for hire.
#pragma once

namespace game {

inline constexpr int kLastBuyCategory = 17;
inline constexpr int kLastSellCategory = 18;

// Refill the list of ListCategory: entries 1..30 with stock (owned units), ascending.
void RebuildBuyList();
void RebuildSellList();
// Move ListCategory to the next (previous) category with stock (owned units), circling through
// 1..17 (1..18) and trying the starting category last; the list is refilled. A sell search that
// finds nothing sets NothingToSell and leaves the category and the list as they were.
void NextBuyCategory();
void PreviousBuyCategory();
void NextSellCategory();
void PreviousSellCategory();

// The trades of an entry of ListCategory (the one under the cursor).
void BuySelectedItem(int entry);
void SellSelectedItem(int entry);
void SellSelectedItemForPoints(int entry);

// What a sale of an item priced `price` in the shown category pays: a fifth in Money below
// category 15, a half from 15 on; a tenth in Points everywhere.
int SalePrice(int price);
int PointsSalePrice(int price);

// Opens roster entries for hire when the shop's stock of certain items reaches its thresholds.
void CheckShopStockUnlocks();

}  // namespace game
