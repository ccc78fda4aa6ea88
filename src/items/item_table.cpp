// items/item_table.cpp: the item record table, its fill cursor, its build and the effective stats.
#include "items/item_table.h"

#include "base/numbers.h"

namespace game {

// Holds the item table, appends catalogue records to it and derives the effective stats.
// BuildItemTable resets part of each record and runs the fillers; AddItem and AddItemWithIcon take
// the next record from the shared cursor and write into it. Effective stats are stored, not
// computed on reading, so RecalcItemStats has to run after the build and again after a change to
// shopStock or upgradeBonus.
std::array<std::array<ItemRecord, kItemEntryCount>, kItemCategoryCount> Items;
int FillCategory = 0;
// Moved forward before each write, so from 0 the first item lands in entry 1 and entry 0 stays
// unused.
int FillEntry = 0;

namespace {

ItemRecord& NextRecord() {
    // The catalogue never adds past entry 30; a cursor outside the table is a catalogue fault.
    FillEntry = base::Clamp16(static_cast<int64_t>(FillEntry) + 1);
    if (!IsItemIndex(FillCategory, FillEntry)) {
        // Static because a reference to it is returned. After entry 30 the cursor becomes 31, and
        // the write lands here instead of beyond the array.
        static ItemRecord discarded;
        discarded = ItemRecord{};
        return discarded;
    }
    return Items[static_cast<size_t>(FillCategory)][static_cast<size_t>(FillEntry)];
}

// Leaves owned, shopStock, upgradeBonus and the icon cell alone. Attack comes before magic in the
// parameters but after it in ItemRecord, so keep the assignments by name.
void WriteCatalogueFields(ItemRecord& r, int element, std::string_view name, std::string_view pictureCode,
                          int attack, int magic, int critical, int defense, int guard, float moveFactor,
                          float factor2, int price, std::string_view description1,
                          std::string_view description2) {
    r.element = element;
    r.name = name;
    r.pictureCode = pictureCode;
    r.attackBonus = attack;
    r.magicBonus = magic;
    r.criticalBonus = critical;
    r.defenseBonus = defense;
    r.guardBonus = guard;
    r.moveFactor = moveFactor;
    r.factor2 = factor2;
    r.price = price;
    r.description1 = description1;
    r.description2 = description2;
}

// base + trunc(level x base / 20) + bonus, kept inside 16 bits.
int EffectiveStat(int base, int level, int bonus) {
    // Level 3 on base 10 gives 30 / 20 = 1.5, cut to 1; with bonus 2 the stat is 13. Level 20
    // doubles the base.
    const int64_t levelTerm = base::IntegerPart(static_cast<double>(level) * base / 20.0);
    return base::Clamp16(static_cast<int64_t>(base) + levelTerm + bonus);
}

}  // namespace

bool IsItemIndex(int category, int entry) {
    return category >= 0 && category < kItemCategoryCount && entry >= 0 && entry < kItemEntryCount;
}

void AddItem(int element, std::string_view name, std::string_view pictureCode, int attack, int magic,
             int critical, int defense, int guard, float moveFactor, float factor2, int price,
             std::string_view description1, std::string_view description2) {
    WriteCatalogueFields(NextRecord(), element, name, pictureCode, attack, magic, critical, defense, guard,
                         moveFactor, factor2, price, description1, description2);
}

void AddItemWithIcon(int element, std::string_view name, std::string_view pictureCode, int attack,
                     int magic, int critical, int defense, int guard, float moveFactor, float factor2,
                     int price, std::string_view description1, std::string_view description2,
                     int iconX, int iconY) {
    ItemRecord& r = NextRecord();
    WriteCatalogueFields(r, element, name, pictureCode, attack, magic, critical, defense, guard, moveFactor,
                         factor2, price, description1, description2);
    r.iconX = iconX;
    r.iconY = iconY;
}

void BuildItemTable() {
    // Category 0 is skipped, and names, owned, shopStock and upgradeBonus keep their values;
    // ResetItemTableState is what clears whole records.
    for (size_t c = 1; c < Items.size(); ++c) {
        for (ItemRecord& r : Items[c]) {
            for (size_t i = 1; i < r.statusChance.size(); ++i) r.statusChance[i] = 0;
            r.pictureCode = "WB00";
            r.effAttack = r.effMagic = r.effCritical = r.effDefense = r.effGuard = 0;
        }
    }
    FillItemCategories1And2();
    FillItemCategories3And4();
    FillItemCategories5And6();
    FillItemCategories7And8();
    FillItemCategories9To12();
    FillItemCategories13And14();
    FillGoodsAndKeyItems();
}

void RecalcItemStats() {
    for (int c = 1; c < kItemCategoryCount; ++c) {
        for (int e = 1; e < kItemEntryCount; ++e) {
            ItemRecord& r = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            if (r.name.empty()) continue;
            // The shop's count serves as the level. Zero or less leaves just the base and the
            // upgrade.
            const int level = r.shopStock >= 1 ? r.shopStock : 0;
            r.effAttack = EffectiveStat(r.attackBonus, level, r.upgradeBonus[0]);
            r.effMagic = EffectiveStat(r.magicBonus, level, r.upgradeBonus[1]);
            r.effCritical = EffectiveStat(r.criticalBonus, level, r.upgradeBonus[2]);
            r.effDefense = EffectiveStat(r.defenseBonus, level, r.upgradeBonus[3]);
            // upgradeBonus has four places and none is for guard, so its bonus is 0.
            r.effGuard = EffectiveStat(r.guardBonus, level, 0);
        }
    }
}

void ResetItemTableState() {
    for (auto& category : Items) category.fill(ItemRecord{});
    FillCategory = 0;
    FillEntry = 0;
}

}  // namespace game
