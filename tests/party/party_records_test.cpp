// The new-game contents of the party records, checked against their rows.
#include <gtest/gtest.h>

#include "party/party_records.h"
#include "party_fixture.h"

namespace {

using namespace game;

using PartyRecordsTest = partytest::PartyTest;

// Table-driven: a value that differs between characters is a column of the table, while one that
// all four share, such as the guard maximum of 200 or equipment categories 13 and 14, is a literal
// in the loop. A character that departs from a shared value needs a new column.
TEST_F(PartyRecordsTest, CharactersStartFromTheirRows) {
    InitCharacters();
    struct Case { int id; const char* code; const char* sub; float move; int attack, defense, magic, critical, hp;
                  // The ids are 1, 2, 4 and 8, so a row's position does not give its record and
                  // each row carries its id. The last column, count, is the index of the last
                  // technique, the one lastScript and lastValue describe.
                  int weaponCategory, weaponEntry, aEntry, bEntry, shown; const char* lastScript; int lastValue, count; } cases[] = {
        {1, "tia", "tial", 1.05f, 25, 25, 33, 25, 80, 1, 1, 1, 2, 1, "tiawaz29", 5, 14},
        {2, "mor", "mori", 1.0f, 27, 29, 22, 33, 100, 2, 1, 22, 2, 0, "morwaz23", 5, 13},
        {4, "liv", "live", 0.95f, 35, 35, 12, 20, 150, 3, 1, 22, 1, 1, "livwaz30", 5, 10},
        {8, "las", "last", 1.0f, 15, 20, 30, 25, 80, 9, 29, 1, 1, 0, "laswaz27", 5, 11},
    };
    for (const Case& c : cases) {
        const CharacterRecord& r = Characters[static_cast<size_t>(c.id)];
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.subCode, c.sub);
        EXPECT_FLOAT_EQ(r.moveFactor, c.move) << c.id;
        EXPECT_EQ(r.baseAttack, c.attack) << c.id;
        EXPECT_EQ(r.baseDefense, c.defense) << c.id;
        EXPECT_EQ(r.baseMagic, c.magic) << c.id;
        EXPECT_EQ(r.baseCritical, c.critical) << c.id;
        EXPECT_EQ(r.baseGuardMax, 200) << c.id;
        EXPECT_EQ(r.hp, c.hp) << c.id;
        // Compared with the same column as hp, so a character must start at full health.
        EXPECT_EQ(r.maxHp, c.hp) << c.id;
        EXPECT_EQ(r.weaponCategory, c.weaponCategory) << c.id;
        EXPECT_EQ(r.weaponEntry, c.weaponEntry) << c.id;
        EXPECT_EQ(r.equipACategory, 13) << c.id;
        EXPECT_EQ(r.equipAEntry, c.aEntry) << c.id;
        EXPECT_EQ(r.equipBCategory, 14) << c.id;
        EXPECT_EQ(r.equipBEntry, c.bEntry) << c.id;
        EXPECT_EQ(r.weaponShown, c.shown) << c.id;
        // The extra parentheses keep the macro from splitting its arguments at the commas of the
        // array.
        EXPECT_EQ(r.techniqueSlot, (std::array<int, 6>{0, 1, 2, 1, 1, 1})) << c.id;
        EXPECT_EQ(r.geometry, (std::array<int, 6>{64, 50, 128, 50, 25, 128})) << c.id;
        EXPECT_EQ(r.techniqueScript[static_cast<size_t>(c.count)], c.lastScript) << c.id;
        EXPECT_EQ(r.techniqueValue[static_cast<size_t>(c.count)], c.lastValue) << c.id;
        // The list must end right after index count: for id 1 the last script is at 14 and 15 must
        // be empty, so the array needs an entry past the longest list.
        EXPECT_EQ(r.techniqueScript[static_cast<size_t>(c.count + 1)], "") << c.id;
        // Learned marks of 1 and 1 give the 2 expected here, and the third technique must still be
        // unlearned.
        EXPECT_EQ(r.learned[1] + r.learned[2], 2) << c.id;
        EXPECT_EQ(r.learned[3], 0) << c.id;
        EXPECT_EQ(r.level, 1);
        EXPECT_EQ(r.nextExp, 5);
        EXPECT_EQ(r.chargeMax, 2);
    }
    EXPECT_EQ(Characters[1].techniqueScript[5], Characters[1].techniqueScript[6]);   // one file, two titles
    EXPECT_EQ(Characters[0].code, "");
}

// Spot checks on chosen records, not a full table.
TEST_F(PartyRecordsTest, CompanionsStartFromTheirRows) {
    InitCompanions();
    const CompanionRecord& dog = Companions[1];
    EXPECT_EQ(dog.code, "zinu");
    EXPECT_EQ(dog.reviveHp, 120);
    // It starts with no hit points although its revive value is 120.
    EXPECT_EQ(dog.hp, 0);
    EXPECT_EQ(dog.geometry, (std::array<int, 6>{64, 32, 64, 32, 22, 50}));
    EXPECT_EQ(dog.techniqueScript[4], "waz3d");
    EXPECT_EQ(dog.techniqueLearnLevel[4], 25);
    EXPECT_EQ(dog.techniqueOdds[4], 4);
    EXPECT_EQ(dog.techniqueScript[5], "");
    const CompanionRecord& lich = Companions[10];
    EXPECT_EQ(lich.subCode, "zlib");
    EXPECT_EQ(lich.actionRate, 15);
    EXPECT_EQ(lich.iconX, 160);
    EXPECT_EQ(lich.iconY, 320);
    EXPECT_EQ(lich.techniqueLearned[4], 1);
    // Kind 0 contrasts with the cure (1) and heal (2) checked on companion 6.
    EXPECT_EQ(lich.techniqueKind[4], 0);
    EXPECT_EQ(Companions[15].geometry, (std::array<int, 6>{60, 30, 128, 40, 24, 128}));
    EXPECT_EQ(Companions[15].iconY, 128);
    EXPECT_EQ(Companions[16].geometry, (std::array<int, 6>{80, 40, 128, 50, 25, 128}));
    EXPECT_EQ(Companions[16].attackRangeX, 140);
    EXPECT_EQ(Companions[6].techniqueKind[2], 1);   // a cure
    EXPECT_EQ(Companions[6].techniqueKind[3], 2);   // a heal
    EXPECT_FLOAT_EQ(Companions[3].moveFactor, 1.15f);
    // The entry after companion 16 must exist and have an empty code.
    EXPECT_EQ(Companions[17].code, "");
}

}  // namespace
