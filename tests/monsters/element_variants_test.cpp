// The demon shrine's element variants and the boss icon cells.
#include <gtest/gtest.h>

#include "spawn_fixture.h"
#include "monsters/spawning.h"

using namespace game;

namespace {

// Checks how a depth line of the demon shrine changes a monster's element, damage multipliers,
// weapon and drops, and how the boss icon follows slot 5. Put fills a slot with neutral values,
// multipliers of 1, weapon W000 and zero drops, so a difference after ApplyDemonShrineVariant
// comes from that call. The variant depends on the area name, Screen().deepLine and, on some
// screens, random draws, so a test sets these before it applies the variant or spawns a monster.
class ElementVariants : public spawntest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        AreaName = "魔神殿";
    }
    static void Put(int slot, const char* code, int element = 0) {
        ActorRecord& a = Actors[static_cast<size_t>(slot)];
        a.state = 1;
        a.code = code;
        a.subCode = code;
        a.element = element;
        a.elementFactor.fill(1.0f);
        a.weaponCode = "W000";
        a.dropA.fill(0);
        a.dropB.fill(0);
    }
};

TEST_F(ElementVariants, EachFloorHalvesItsElementAndRaisesItsPartner) {
    // Elements work in pairs, 1 with 2, 3 with 4 and 5 with 6. The drop entries are the element
    // plus 13 and plus 20, so element 3 gives 16 and 23; the weapon codes do not run on evenly, as
    // the last one shows.
    struct Case { int deepLine, element, weak; const char* weapon; int entry3, entry4; } cases[] = {
        {-110, 1, 2, "WS07", 14, 21}, {-120, 2, 1, "WS08", 15, 22}, {-130, 3, 4, "WS09", 16, 23},
        {-140, 4, 3, "WS10", 17, 24}, {-150, 5, 6, "WS11", 18, 25}, {-160, 6, 5, "WS19", 19, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deepLine);
        Screen().deepLine = c.deepLine;
        Put(6, "zsll");
        ApplyDemonShrineVariant(6);
        const ActorRecord& a = Actors[6];
        EXPECT_EQ(a.element, c.element);
        EXPECT_EQ(a.elementFactor[static_cast<size_t>(c.element)], 0.5f);
        EXPECT_EQ(a.elementFactor[static_cast<size_t>(c.weak)], 1.5f);
        EXPECT_EQ(a.elementFactor[0], 1.0f);
        EXPECT_EQ(a.weaponCode, c.weapon);
        EXPECT_EQ(a.dropB[3], c.entry3);
        EXPECT_EQ(a.dropB[4], c.entry4);
    }
    // A preset element stays, but the multipliers follow the floor; another line gives nothing.
    Screen().deepLine = -130;
    Put(7, "zgob", 6);
    ApplyDemonShrineVariant(7);
    EXPECT_EQ(Actors[7].element, 6);
    EXPECT_EQ(Actors[7].elementFactor[3], 0.5f);
    Screen().deepLine = -900;
    Put(7, "zskl");
    ApplyDemonShrineVariant(7);
    EXPECT_EQ(Actors[7].element, 0);
    EXPECT_EQ(Actors[7].weaponCode, "W000");
}

TEST_F(ElementVariants, ARandomFloorGivesEachMonsterItsOwnVariant) {
    Screen().deepLine = -100;
    // The draw picks 0 to 5 and the variant is one more: 4.5 / 6 gives 4, hence variant 5.
    base::ScriptRandom({4.5f / 6});   // variant 5
    Put(8, "zlic");
    ApplyDemonShrineVariant(8);
    EXPECT_EQ(Actors[8].element, 5);
    EXPECT_EQ(Actors[8].subCode, "zlic");   // variant 5 keeps the lich's own sheet
    // The lich has its own third entry: 15 here, where zsll with element 5 got 18 above. The
    // fourth is 25 for both.
    EXPECT_EQ(Actors[8].dropB[3], 15);
    EXPECT_EQ(Actors[8].dropB[4], 25);
    base::ScriptRandom({0.5f / 6});   // variant 1
    Put(8, "zlic");
    ApplyDemonShrineVariant(8);
    EXPECT_EQ(Actors[8].subCode, "zlif");
}

TEST_F(ElementVariants, BossDropsOfABossScreenFollowTheVariantMode) {
    Screen().deepLine = -900;
    Screen().bossFight = 1;
    struct Case { int mode; int low, high; } cases[] = {{0, 1, 5}, {1, 1, 3}, {2, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ElementVariantMode = c.mode;
        // The categories are random, so repeated tries test that they stay inside the bounds, not
        // that each value turns up.
        for (int i = 0; i < 30; ++i) {
            Put(5, "zmin");
            ApplyDemonShrineVariant(5);
            for (size_t k : {3u, 4u}) {
                const int category = Actors[5].dropA[k];
                EXPECT_GE(category, c.low);
                EXPECT_LE(category, c.high);
                EXPECT_EQ(Actors[5].dropB[k], category == 1 ? 29 : 26);
            }
        }
    }
    // Another monster on the boss screen keeps its drops.
    Put(6, "zgob");
    Actors[6].dropA[3] = 7;
    ApplyDemonShrineVariant(6);
    EXPECT_EQ(Actors[6].dropA[3], 7);
}

TEST_F(ElementVariants, TheBossIconIsACellOfColumnAndRow) {
    struct Case { const char* sub; int column, row; } cases[] = {
        {"zwyv", 1, 11}, {"zval", 2, 4}, {"zsne", 7, 6}, {"zmib", 0, 12}, {"zhlb", 8, 11}, {"zgar", 2, 12},
    };
    for (const Case& c : cases) {
        Actors[5].subCode = c.sub;
        BossIconSelect();
        EXPECT_EQ(BossIcon.column, c.column) << c.sub;
        EXPECT_EQ(BossIcon.row, c.row) << c.sub;
    }
    // The expected cell is the one left by zgar, so zgar has to stay the last row of the table.
    Actors[5].subCode = "zgob";   // not a boss: the last icon stays
    BossIconSelect();
    EXPECT_EQ(BossIcon.column, 2);
    EXPECT_EQ(BossIcon.row, 12);
}

TEST_F(ElementVariants, ASpawnInTheDemonShrineTakesTheFloorsVariant) {
    PlainKind(1, "zskl");
    Screen().deepLine = -120;
    MonsterSpawn(5, 1);
    EXPECT_EQ(Actors[5].element, 2);
    // The weapon also depends on the kind: zskl gets WK11 on the line where zsll got WS08.
    EXPECT_EQ(Actors[5].weaponCode, "WK11");
    // The deep line is still -120, so the area name alone keeps the second spawn without an
    // element.
    AreaName = "試験場";
    MonsterSpawn(6, 1);
    EXPECT_EQ(Actors[6].element, 0);
}

}  // namespace
