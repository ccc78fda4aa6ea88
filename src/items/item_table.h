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
    // The fields the party's set-up and item use read; the catalogue fills them with the table.
    std::string pictureCode = "WB00";       // weapon picture \data\bcag\cgb\<code>.qwn
    int element = 0;                        // 0 none, 1..6
    int magicBonus = 0, attackBonus = 0, criticalBonus = 0, defenseBonus = 0, guardBonus = 0;   // percent
    float moveFactor = 0.0f;                // multiplied into the wearer's speed factor
    float factor2 = 0.0f;                   // a weapon's reach: its holder's AttackScale
    int owned = 0;                          // how many the party holds
    std::array<int, 6> statusChance{};      // entries 1..5: poison, paralysis, faint, darkness, fifth
};

extern std::array<std::array<ItemRecord, kItemEntryCount>, kItemCategoryCount> Items;

void BuildItemTable();

void ResetItemTableState();

}  // namespace game
