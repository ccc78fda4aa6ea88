// The item table: its build, the catalogue rows and the effective stats.
#include <gtest/gtest.h>

#include "items/item_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "party/actors.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

ItemRecord& Item(int category, int entry) { return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)]; }

class ItemTableTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
};

TEST_F(ItemTableTest, BuildFillsTheCatalogueAndLeavesTheGapsEmpty) {
    struct Row { int c, e; bool named; } rows[] = {
        {1, 8, false}, {1, 9, false}, {1, 13, false}, {5, 5, false}, {5, 8, false}, {3, 6, false},
        {1, 30, true}, {2, 30, true}, {9, 30, true}, {12, 4, true}, {12, 5, false}, {10, 1, false},
        {11, 1, false}, {13, 14, false}, {14, 18, false}, {15, 3, false}, {16, 14, false},
        {19, 8, true}, {18, 20, true}, {17, 30, true}, {20, 1, false}, {13, 30, true}, {14, 30, true},
    };
    for (const Row& r : rows) EXPECT_EQ(!Item(r.c, r.e).name.empty(), r.named) << r.c << "," << r.e;
    int named = 0;
    for (int c = 1; c <= 20; ++c)
        for (int e = 1; e <= 30; ++e) named += Item(c, e).name.empty() ? 0 : 1;
    EXPECT_GT(named, 300);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(Item(c, 0).pictureCode, "W012") << c;
    EXPECT_EQ(Item(10, 0).name, "針");
    EXPECT_EQ(Item(11, 0).name, "杖");
    EXPECT_EQ(Item(19, 2).name, "レモン");
    EXPECT_EQ(Item(18, 22).name, "クローディアの奥義書");
    EXPECT_EQ(Item(19, 0).name, Item(17, 0).name);
}

TEST_F(ItemTableTest, CatalogueRowsCarryTheirValues) {
    const ItemRecord& a = Item(3, 29);
    EXPECT_EQ(a.pictureCode, "WA19");
    EXPECT_EQ(a.attackBonus, 60);
    EXPECT_EQ(a.magicBonus, 40);
    EXPECT_EQ(a.criticalBonus, 50);
    EXPECT_EQ(a.defenseBonus, 3);
    EXPECT_EQ(a.price, 70000);
    EXPECT_EQ(Item(4, 3).factor2, 0.7f);
    EXPECT_EQ(Item(1, 10).moveFactor, 1.25f);
    EXPECT_EQ(Item(5, 22).price, 600000);
    EXPECT_EQ(Item(5, 9).statusChance, (std::array<int, 6>{0, 10, 0, 0, 0, 0}));
    EXPECT_EQ(Item(1, 28).statusChance, (std::array<int, 6>{0, 0, 3, 3, 0, 0}));
    EXPECT_EQ(Item(9, 29).iconX, 160);
    EXPECT_EQ(Item(9, 29).pictureCode, "WB00");
    EXPECT_EQ(Item(1, 5).iconX, 0);
    EXPECT_EQ(Item(1, 5).iconY, 32);
    EXPECT_EQ(Item(12, 2).iconX, 176);
    EXPECT_EQ(Item(12, 4).element, 6);
    EXPECT_EQ(Item(14, 5).iconY, 48);      // cell B rows 1..17 keep the category's cell
    EXPECT_EQ(Item(14, 27).iconX, 224);
    EXPECT_EQ(Item(14, 27).statusChance, (std::array<int, 6>{0, 50, 50, 50, 50, 0}));
    EXPECT_EQ(Item(13, 13).moveFactor, 1.03f);
    EXPECT_EQ(Item(16, 29).attackBonus, 0);
    EXPECT_EQ(Item(15, 1).criticalBonus, 3);
    // Every weapon stays inside the catalogue's ranges; only (3, 29) reaches attack 60.
    for (int c = 1; c <= 12; ++c) {
        for (int e = 1; e <= 30; ++e) {
            const ItemRecord& w = Item(c, e);
            if (w.name.empty() || (c == 9 && e == 29)) continue;
            EXPECT_TRUE(w.attackBonus >= 5 && w.attackBonus <= 60) << c << "," << e;
            EXPECT_TRUE(w.magicBonus >= 3 && w.magicBonus <= 60) << c << "," << e;
            EXPECT_TRUE(w.criticalBonus >= 5 && w.criticalBonus <= 58) << c << "," << e;
            EXPECT_TRUE(w.moveFactor >= 0.8f && w.moveFactor <= 1.25f) << c << "," << e;
            EXPECT_TRUE(w.factor2 >= 0.7f && w.factor2 <= 1.2f) << c << "," << e;
            if (!(c == 3 && e == 29)) {
                EXPECT_LT(w.attackBonus, 60) << c << "," << e;
            }
        }
    }
}

TEST_F(ItemTableTest, AddItemAdvancesTheCursor) {
    FillCategory = 20;
    FillEntry = 0;
    AddItem(2, "x", "WS01", 1, 2, 3, 4, 5, 1.0f, 1.0f, 9, "d", "");
    EXPECT_EQ(Item(20, 1).name, "x");
    Item(20, 9).owned = 4;
    FillEntry = 8;
    AddItem(0, "y", "WB00", 0, 0, 0, 0, 0, 1.0f, 1.0f, 0, "", "");
    EXPECT_EQ(Item(20, 9).name, "y");
    EXPECT_EQ(Item(20, 9).owned, 4);   // game data is not the catalogue's
}

TEST_F(ItemTableTest, EffectiveStatsFollowStockAndUpgrades) {
    for (int c = 0; c <= 20; ++c)
        for (int e = 0; e <= 30; ++e) ASSERT_EQ(Item(c, e).effAttack, 0);
    Item(3, 29).shopStock = 1;
    Item(13, 18).shopStock = 5;    // base -2 at stock 5 stays -2
    Item(13, 24).shopStock = 13;   // base -1: -1 + trunc(-0.65) = -1
    Item(14, 9).shopStock = 13;    // base -1 attack
    Item(15, 1).shopStock = 10000;
    Item(1, 1).upgradeBonus = {4, 3, 2, 1};
    Item(1, 1).shopStock = -3;
    Item(19, 1).shopStock = 50;
    Item(1, 8).attackBonus = 20;   // no item there: stays 0
    Item(1, 8).shopStock = 20;
    RecalcItemStats();
    EXPECT_EQ(Item(3, 29).effAttack, 63);
    EXPECT_EQ(Item(3, 29).effMagic, 42);
    EXPECT_EQ(Item(3, 29).effCritical, 52);
    EXPECT_EQ(Item(3, 29).effDefense, 3);
    EXPECT_EQ(Item(13, 18).effAttack, -2);
    Item(13, 18).shopStock = 13;
    RecalcItemStats();
    EXPECT_EQ(Item(13, 18).effAttack, -3);
    EXPECT_EQ(Item(15, 1).effAttack, 501);
    EXPECT_EQ(Item(15, 1).effMagic, 1002);
    EXPECT_EQ(Item(15, 1).effCritical, 1503);
    EXPECT_EQ(Item(1, 1).effAttack, 14);
    EXPECT_EQ(Item(1, 1).effDefense, 1);
    EXPECT_EQ(Item(19, 1).effCritical, 0);
    EXPECT_EQ(Item(1, 8).effAttack, 0);
    EXPECT_EQ(Item(1, 0).effAttack, 0);
}

TEST_F(ItemTableTest, EffectiveStatsSaturateInsteadOfWrapping) {
    Item(3, 29).shopStock = 32767;
    Item(13, 18).shopStock = 32767;
    RecalcItemStats();
    EXPECT_EQ(Item(3, 29).effAttack, 32767);
    EXPECT_EQ(Item(13, 18).effAttack, -3278);   // -2 + trunc(-3276.7)
    Item(13, 27).shopStock = 32767;
    Item(13, 27).upgradeBonus[0] = 32767;
    RecalcItemStats();
    EXPECT_EQ(Item(13, 27).effAttack, 32767);
}

TEST_F(ItemTableTest, CellItemsGiveTheWearerTheirPercentagesAndResistances) {
    InitCharacters();
    CurrentCharacter = 1;
    CharacterRecord& c = Characters[1];
    c.equipACategory = 13;
    c.equipAEntry = 12;
    c.equipBCategory = 14;
    c.equipBEntry = 27;
    SetupActiveCharacter();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.statusResist[static_cast<size_t>(k)], 130) << k;
    EXPECT_EQ(c.statusResist[5], 0);
    c.equipAEntry = 18;   // -2 % of each stat
    c.equipBEntry = 1;   // (14, 1): defense only
    c.baseAttack = 35;
    c.baseMagic = 25;
    SetupActiveCharacter();
    EXPECT_EQ(Actors[1].attack, 34);
    EXPECT_EQ(Actors[1].magic, 25);
}

}  // namespace
