// items/item_table.h: the item master table. Every item kind of the game is one record of
// Items, addressed by (category, entry); the catalogue is written once at start-up by
// BuildItemTable, the game data (owned, shopStock, upgradeBonus) changes during play, and
// RecalcItemStats derives the effective stats from both.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kItemCategoryCount = 21;   // categories 0..20
inline constexpr int kItemEntryCount = 31;      // entries 0..30

struct ItemRecord {
    std::string name;                       // empty: no item at this index
    std::string pictureCode = "WB00";       // weapon picture \data\bcag\cgb\<code>.qwn
    int iconX = 0, iconY = 0;               // 16 x 16 cell in the icon sheet
    std::string ownerText;                  // never filled
    int element = 0;                        // 0 none, 1..6
    int magicBonus = 0, attackBonus = 0, criticalBonus = 0, defenseBonus = 0, guardBonus = 0;
    float moveFactor = 0.0f;                // multiplied into the holder's speed factor
    float factor2 = 0.0f;                   // a weapon's reach: its holder's AttackScale
    std::string description1, description2;
    int price = 0;                          // in Money
    int owned = 0;                          // how many the party holds (16-bit, saturating)
    int shopStock = 0;                      // the shop's count; 10000 marks unlimited wares
    std::array<int, 6> statusChance{};      // 1..4 a weapon's poison, paralysis, faint, StatusD
                                            // chances; 1..5 a cell item's resistances
    std::array<int, 4> upgradeBonus{};      // workshop: 0 attack, 1 magic, 2 critical, 3 defense
    int effAttack = 0, effMagic = 0, effCritical = 0, effDefense = 0, effGuard = 0;
};

extern std::array<std::array<ItemRecord, kItemEntryCount>, kItemCategoryCount> Items;

// Fill cursor of the build: the category being filled and the last entry written in it.
extern int FillCategory;
extern int FillEntry;

// Advances FillEntry and writes the thirteen catalogue fields of (FillCategory, FillEntry).
void AddItem(int element, std::string_view name, std::string_view pictureCode, int attack, int magic,
             int critical, int defense, int guard, float moveFactor, float factor2, int price,
             std::string_view description1, std::string_view description2);
// As AddItem, and also writes the icon cell.
void AddItemWithIcon(int element, std::string_view name, std::string_view pictureCode, int attack,
                     int magic, int critical, int defense, int guard, float moveFactor, float factor2,
                     int price, std::string_view description1, std::string_view description2,
                     int iconX, int iconY);

// Clears and fills the whole catalogue; the effective stats stay 0 until RecalcItemStats.
void BuildItemTable();
// Effective stats of every named item from its base bonuses, the shop's stock and upgrades.
void RecalcItemStats();

// True when (category, entry) lies inside the table; every index read from a file is checked.
bool IsItemIndex(int category, int entry);

// The category fillers of the catalogue, in the order the build calls them.
void FillItemCategories1And2();
void FillItemCategories3And4();
void FillItemCategories5And6();
void FillItemCategories7And8();
void FillItemCategories9To12();
void FillItemCategories13And14();
// Goods, materials, books and key items: categories 15..19.
void FillGoodsAndKeyItems();

void ResetItemTableState();

}  // namespace game
