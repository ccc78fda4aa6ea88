// items/item_table.h: the item master table, built once at start-up. For now an entry holds only
// its name, and the table is built empty (no entry names an item).
#pragma once
#include <array>
#include <string>

namespace game {

inline constexpr int kItemCategoryCount = 21;   // categories 0..20
inline constexpr int kItemEntryCount = 31;      // entries 0..30

struct ItemRecord {
    std::string name;   // empty: no item
};

extern std::array<std::array<ItemRecord, kItemEntryCount>, kItemCategoryCount> Items;

void BuildItemTable();

void ResetItemTableState();

}  // namespace game
