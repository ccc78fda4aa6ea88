// A defeated monster's drop and what touching a field item does.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/field_items.h"
#include "items/item_pickup.h"
#include "items/item_table.h"
#include "items/monster_drops.h"
#include "media/textures.h"
#include "menus/item_popup.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

using namespace game;
using base::ScriptRandom;

namespace {

// Puts a defeated monster in slot 5 and lets its drop land in slot 6, the free slot the drop tests
// read. Items lying on the field are ordinary actor records with state -176, so the pickup tests
// make one by writing a slot directly, and a slot back at state 0 means the item was taken.
class DropsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
        InitCharacters();
        CurrentCharacter = 1;
        CallTraceOn = true;
        Actors[5].state = 1;   // the defeated monster still holds its slot
        ActorX[5] = 400;
        ActorY[5] = 300;
    }
    static void Columns(std::array<int, 4> chances) {
        // The record's columns count from 1 and the array from 0, hence k - 1. Giving each column
        // its own category lets a test tell from the drop alone which column won.
        for (size_t k = 1; k <= 4; ++k) {
            Actors[5].dropA[k] = static_cast<int>(k);       // column k drops (k, 10 + k)
            Actors[5].dropB[k] = 10 + static_cast<int>(k);
            Actors[5].dropC[k] = chances[k - 1];
        }
    }
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(CallTrace.begin(), CallTrace.end(), call));
    }
};

TEST_F(DropsTest, TheHighestHittingColumnDecides) {
    // Chances are in thousandths and the draws are used in column order: 0.2 gives 200, which is
    // below 500, so column 2 hits. A chance of 0 misses even on a draw of 0.0, as the first case
    // shows.
    struct Case { std::array<int, 4> chances; std::vector<float> draws; int category; } cases[] = {
        {{1000, 0, 0, 0}, {0.999f, 0.0f, 0.0f, 0.0f}, 1},        // 1000 always hits
        {{1000, 500, 0, 0}, {0.5f, 0.2f, 0.0f, 0.0f}, 2},        // a later column replaces it
        {{1000, 1000, 1000, 1000}, {0, 0, 0, 0}, 4},             // all four hit: column 4
        {{5000, 0, 0, 0}, {0.999f, 0, 0, 0}, 1},                 // above 1000 is cut to 1000
    };
    for (const Case& c : cases) {
        Actors[7].state = 0;
        Columns(c.chances);
        ScriptRandom(c.draws);
        int m = 5;
        DropItemFromEnemy(m);
        EXPECT_EQ(Actors[6].state, -176);
        EXPECT_EQ(Actors[6].itemCategory, c.category);
        EXPECT_EQ(Actors[6].itemEntry, 10 + c.category);
        EXPECT_EQ(Actors[6].hitHeight, 128);   // the weapon's sheet cell
        // Frees the slot so that the next case's drop lands in 6 again.
        Actors[6].state = 0;
    }
    // The cut is written back into the monster's record, not just applied to the roll.
    EXPECT_EQ(Actors[5].dropC[1], 1000);
}

TEST_F(DropsTest, CellBEntryEightRaisesTheChancesByHalf) {
    Characters[1].equipBEntry = 8;
    Columns({700, 0, 0, 0});
    // A draw of 0.999 stands for 999, which misses the plain 700 but hits 700 x 1.5 = 1050. The
    // raised chance is stored uncut, so the limit of 1000 does not apply after the raise.
    ScriptRandom({0.999f, 0.9f, 0.9f, 0.9f});
    int m = 5;
    DropItemFromEnemy(m);
    EXPECT_EQ(Actors[5].dropC[1], 1050);
    EXPECT_EQ(Actors[6].itemCategory, 1);
}

TEST_F(DropsTest, EveryEighthDefeatDigsEvenWithoutAFreeSlot) {
    // With slots 6 to 10 taken, the certain drop of column 1 has nowhere to go, yet the defeat
    // must still be counted.
    for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 1;
    Columns({1000, 0, 0, 0});
    DigArea = "魔神殿";
    // Digging needs both the area name and its table; without either no find is added.
    BuildDigTable(DigArea);
    for (int i = 1; i <= 16; ++i) {
        int m = 5;
        DropItemFromEnemy(m);
        // The counter wraps to 0 on the 8th and 16th defeat, and each wrap adds one find.
        EXPECT_EQ(KillCounter, i % 8);
    }
    EXPECT_EQ(DigCount, 2);
    for (int s = 6; s <= 10; ++s) EXPECT_EQ(Actors[static_cast<size_t>(s)].state, 1);
}

TEST_F(DropsTest, FixedChancesReadTheDefeatedMonster) {
    Columns({0, 0, 0, 0});
    Actors[5].dropValue = 12;
    Actors[6].dropValue = 0;   // the receiving slot's previous occupant left nothing
    // Columns miss; coins hit (Int(7 x r) = 1), strawberry misses, lemon misses.
    ScriptRandom({0.9f, 0.9f, 0.9f, 0.9f, 0.2f, 0.5f, 0.5f});
    int m = 5;
    DropItemFromEnemy(m);
    EXPECT_EQ(Actors[6].itemCategory, 19);
    EXPECT_EQ(Actors[6].itemEntry, 4);
    EXPECT_EQ(Actors[6].dropValue, 12);   // the coins carry the monster's worth

    // Clears the coins out of slot 6 so that it can receive the next drop.
    Actors[6] = ActorRecord{};
    Actors[6].name = "スカルゴールド爆弾";   // an earlier bomb in the slot does not matter
    // The fifth draw now misses the coins, Int(7 x 0.5) = 3, and the last one, 0.0, hits the
    // lemon.
    ScriptRandom({0.9f, 0.9f, 0.9f, 0.9f, 0.5f, 0.5f, 0.0f});
    DropItemFromEnemy(m);
    EXPECT_EQ(Actors[6].itemEntry, 1);    // lemon
    Actors[6] = ActorRecord{};
    Actors[5].name = "スカルゴールド爆弾";   // the defeated bomb itself leaves no lemon
    // The same draws that just gave a lemon, so only the name in slot 5 can account for the empty
    // slot.
    ScriptRandom({0.9f, 0.9f, 0.9f, 0.9f, 0.5f, 0.5f, 0.0f});
    DropItemFromEnemy(m);
    EXPECT_EQ(Actors[6].state, 0);
}

TEST_F(DropsTest, PickingUpStockItemsCountsAndSaturates) {
    Actors[7].state = -176;
    Actors[7].itemCategory = 15;
    Actors[7].itemEntry = 2;
    // The stock is already at its ceiling: the item still leaves the field and shows its popup,
    // but the count must not pass 32767.
    Items[15][2].owned = 32767;
    LoadFixedTextures();   // the popup is composed in panel texture C
    int s = 7;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[7].state, 0);
    EXPECT_EQ(Items[15][2].owned, 32767);
    EXPECT_EQ(ItemPopupTimer, 300);
    const bool popupComposed = std::any_of(recorder().draws().begin(), recorder().draws().end(),
                                           [](const plat::RecordedDraw& d) { return d.target == PanelTargetC; });
    EXPECT_TRUE(popupComposed);

    // When the item taken is the one named in the screen's own record, that record is cleared too,
    // along with its reward flag.
    ScreenRecord& screen = CurrentScreen();
    screen.objectCategory = 17;
    screen.objectEntry = 3;
    screen.rewardOnClear = 1;
    Actors[7].state = -176;
    Actors[7].itemCategory = 17;
    Actors[7].itemEntry = 3;
    CollectFieldItem(s);
    EXPECT_EQ(Items[17][3].owned, 1);
    EXPECT_EQ(screen.objectCategory, 0);
    EXPECT_EQ(screen.rewardOnClear, 0);
}

TEST_F(DropsTest, TechniqueBooksAreBoughtWithPointsOrTakenByTheirOwner) {
    ScreenRecord& screen = CurrentScreen();
    screen.objectValue = 3;   // 1000 Points
    screen.objectCategory = 18;
    screen.objectEntry = 24;
    Actors[8].state = -176;
    Actors[8].itemCategory = 18;
    Actors[8].itemEntry = 24;
    // One short of the price. The refusal must leave the item lying there, so the same slot can be
    // tried again below.
    Points = 999;
    int s = 8;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[8].state, -176);   // too few Points: it stays
    Points = 1500;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[8].state, 0);
    EXPECT_EQ(Points, 500);
    // A book is used up on the spot and never enters the stock.
    EXPECT_EQ(Items[18][24].owned, 0);
    EXPECT_EQ(screen.objectCategory, 0);
    // Book entries run from 20 for character 1, so 21 belongs to character 2. The 500 Points left
    // would not cover the price of 1000, which shows that nothing is charged.
    CurrentCharacter = 2;   // the owner takes his own book for nothing
    Actors[8].state = -176;
    Actors[8].itemEntry = 21;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[8].state, 0);
    EXPECT_EQ(Points, 500);
}

TEST_F(DropsTest, FixedItemsActAtOnce) {
    Actors[1].maxHp = 200;
    // Only 20 below the maximum, so the healing has to stop at maxHp.
    Actors[1].hp = 180;
    Actors[9].state = -176;
    Actors[9].itemCategory = 19;
    Actors[9].itemEntry = 1;
    int s = 9;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[1].hp, 200);
    Actors[9].state = -176;
    Actors[9].itemEntry = 2;
    // Close enough to 32767 to reach the ceiling, while the second counter shows the plain amount
    // of 500.
    Invulnerable[1] = 32500;
    CollectFieldItem(s);
    EXPECT_EQ(Invulnerable[1], 32767);
    EXPECT_EQ(InvulnerableB[1], 500);
    // Coins worth 10: Int(0.95 x 10) + Int(0.5 x 20) = 19, at difficulty 3 x 1.3 = 24.
    Money = 100;
    Difficulty = 3;
    Actors[9].state = -176;
    Actors[9].itemEntry = 4;
    Actors[9].dropValue = 10;
    // The second roll spans twice the worth. Each part is cut to a whole number before the
    // difficulty factor, and the product is cut again: 9 + 10 = 19, then 24.7 becomes 24.
    ScriptRandom({0.95f, 0.5f});
    CollectFieldItem(s);
    EXPECT_EQ(Money, 124);
    // Just 47 below the largest int, and these coins are worth thousands, so the sum has to be
    // limited before it can overflow.
    Money = 2147483600;
    Actors[9].state = -176;
    Actors[9].dropValue = 1000;
    ScriptRandom({0.9f, 0.9f});
    CollectFieldItem(s);
    EXPECT_EQ(Money, 2147483647);
    Actors[9].state = -176;
    Actors[9].itemCategory = 20;
    CollectFieldItem(s);
    EXPECT_EQ(Actors[9].state, -176);   // category 20 is not taken
}

}  // namespace

namespace {

TEST_F(DropsTest, ABookTeachesTheTechniqueOfTheAreaItIsTakenIn) {
    // A learned value of 0 marks an area with no technique for that character: the book is still
    // taken and paid for, but it teaches nothing and keeps its name.
    struct Case { const char* area; int entry, character, learned; bool renamed; } cases[] = {
        {"光の塔4", 24, 5, 10, true},
        {"海岸", 24, 5, 3, true},
        {"荒地", 20, 1, 0, false},     // no cell for character 1 there
        {"どこでもない", 21, 2, 0, false},
    };
    for (const Case& c : cases) {
        // Taking a book can rename its table entry and mark a technique as learned, so both tables
        // are rebuilt for each case; entry 24 is used twice.
        BuildItemTable();
        InitCharacters();
        AreaName = c.area;
        const std::string before = Items[18][static_cast<size_t>(c.entry)].name;
        // The whole list is compared later, so a technique marked by mistake in another cell fails
        // the test as well.
        auto expectedLearned = Characters[static_cast<size_t>(c.character)].learned;
        if (c.learned > 0) expectedLearned[static_cast<size_t>(c.learned)] = 1;
        ScreenRecord& screen = CurrentScreen();
        screen.objectValue = 3;
        Points = 1500;
        // Character 8 owns none of these books and therefore pays: 1500 - 1000 = 500.
        CurrentCharacter = 8;
        Actors[8].state = -176;
        Actors[8].itemCategory = 18;
        Actors[8].itemEntry = c.entry;
        int s = 8;
        CollectFieldItem(s);
        EXPECT_EQ(Actors[8].state, 0) << c.area;
        EXPECT_EQ(Points, 500) << c.area;
        EXPECT_EQ(Characters[static_cast<size_t>(c.character)].learned, expectedLearned) << c.area;
        if (c.learned > 0) {
            EXPECT_EQ(expectedLearned[static_cast<size_t>(c.learned)], 1);
        }
        EXPECT_EQ(Items[18][static_cast<size_t>(c.entry)].name != before, c.renamed) << c.area;
    }
    // Character 3 in the mine and character 4 in the north-west forest learn under one name.
    AreaName = "坑道";
    // Enough for both purchases below, as character 8 is still the buyer and the screen's price is
    // unchanged.
    Points = 5000;
    Actors[8].state = -176;
    Actors[8].itemEntry = 22;
    int s = 8;
    CollectFieldItem(s);
    const std::string mine = Items[18][22].name;
    AreaName = "北西の森";
    Actors[8].state = -176;
    Actors[8].itemEntry = 23;
    CollectFieldItem(s);
    // The name follows the technique, not the character or the area, so two different entries end
    // up with equal text.
    EXPECT_EQ(Items[18][23].name, mine);
}

}  // namespace
