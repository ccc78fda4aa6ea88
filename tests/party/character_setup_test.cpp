// The leader and the companion built from their records and equipment: stat bonuses, element
// factors, speed factor, costumes, status resistances, technique caches, the written-back values
// and the battle-state reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "combat/hit_checks.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "party_fixture.h"
#include "script/event_script.h"
#include "support/cache_rows.h"

namespace {

using namespace game;

// The records are initialised after the base set-up, so a test changes just the fields it is about
// and then calls the set-up function. The leader is built into actor slot 1 and the companion into
// slot 4.
class CharacterSetupTest : public partytest::PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        InitCharacters();
        InitCompanions();
    }
    // Returns a reference into the live item table, so an edit made through it is what the next
    // set-up reads.
    static ItemRecord& Item(int category, int entry) { return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)]; }
    // Equips character 1 with an armour (13/1) and an accessory (14/2) of these elements.
    static void EquipElements(int armourElement, int accessoryElement) {
        Item(13, 1).element = armourElement;
        Item(14, 2).element = accessoryElement;
    }
};

// The two cells do not work alike. An armour of element 3 gives 0.75 to 3, 1.35 to 4 and 1.1 to
// the rest. An accessory multiplies everything by 1.1 first and then its own element by 0.75 and
// the opposite by 1.35, which is why it alone gives 1.1 x 0.75 = 0.825 where the armour alone
// gives 0.75.
TEST_F(CharacterSetupTest, ElementFactorsFollowBothEquipmentCells) {
    struct Case { int a, b; float same, opposite, other; } cases[] = {
        {3, 3, 0.61875f, 2.00475f, 1.21f},   // 0.75 x 1.1 x 0.75; 1.35 x 1.1 x 1.35; 1.1 x 1.1
        {0, 3, 0.825f, 1.485f, 1.1f},        // an elemental accessory over a plain armour
        {3, 0, 0.75f, 1.35f, 1.1f},
        {0, 0, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EquipElements(c.a, c.b);
        SetupActiveCharacter();
        const auto& f = Actors[1].elementFactor;
        EXPECT_FLOAT_EQ(f[3], c.same) << c.a << " " << c.b;
        EXPECT_FLOAT_EQ(f[4], c.opposite) << c.a << " " << c.b;   // 3 and 4 are opposites
        for (size_t e : {0u, 1u, 2u, 5u, 6u}) EXPECT_FLOAT_EQ(f[e], c.other) << c.a << " " << c.b << " " << e;
    }
    // Each of the two elements takes 0.75 from one cell and 1.35 from the other, with the
    // accessory's 1.1 on top. Both come to 1.11375, so opposites do not cancel to 1.
    EquipElements(6, 5);   // opposites 5 and 6 in the two cells
    SetupActiveCharacter();
    EXPECT_FLOAT_EQ(Actors[1].elementFactor[5], 1.35f * 1.1f * 0.75f);
    EXPECT_FLOAT_EQ(Actors[1].elementFactor[6], 0.75f * 1.1f * 1.35f);
}

// The two cells' bonuses are added before the percentage is taken and rounded once. Rounding each
// cell alone would give 7.5 -> 8 and 5, so 38 attack instead of the expected 37.
TEST_F(CharacterSetupTest, BonusesArePercentagesOfTheBaseRoundedHalfToEven) {
    CharacterRecord& c = Characters[1];
    c.baseAttack = 25;
    Item(13, 1).attackBonus = 30;
    Item(14, 2).attackBonus = 20;   // 50 % of 25 = 12.5 -> 12
    c.baseMagic = 33;               // no bonus: exactly the base
    c.baseDefense = 25;
    Item(13, 1).defenseBonus = 10;  // 2.5 -> 2
    c.baseCritical = 30;
    Item(14, 2).criticalBonus = 5;  // 1.5 -> 2
    // A negative bonus lowers the stat by the same rule: -10 % of 200 is -20, leaving 180.
    c.baseGuardMax = 200;
    Item(13, 1).guardBonus = -10;
    Item(1, 1).attackBonus = 100;   // the weapon adds nothing to these five
    SetupActiveCharacter();
    EXPECT_EQ(Actors[1].attack, 37);
    EXPECT_EQ(Actors[1].magic, 33);
    EXPECT_EQ(Actors[1].defense, 27);
    EXPECT_EQ(Actors[1].critical, 32);
    EXPECT_EQ(Actors[1].guardMax, 180);
}

// The range is checked at two points, the sum of the bonuses and the finished stat. Each bonus of
// 30000 fits in sixteen bits, but their sum of 60000 does not.
TEST_F(CharacterSetupTest, AStatOutsideSixteenBitsIsAnErrorForTheHandler) {
    Item(13, 1).attackBonus = 30000;
    Item(14, 2).attackBonus = 30000;   // the bonus sum overflows
    EXPECT_THROW(SetupActiveCharacter(), base::GameError);
    // With one bonus left the sum fits again, so the second throw comes from the finished stat.
    Item(14, 2).attackBonus = 0;
    Characters[1].baseAttack = 1000;   // 300 x 1000 + 1000 overflows the result
    EXPECT_THROW(SetupActiveCharacter(), base::GameError);
}

// The 1.05 is the one factor the test does not set; it comes from the initialised data. The other
// three are the weapon's, the armour's and the accessory's.
TEST_F(CharacterSetupTest, SpeedFactorMultipliesFourPlacesAndAZeroGivesOne) {
    Item(1, 1).moveFactor = 1.1f;
    Item(13, 1).moveFactor = 0.9f;
    Item(14, 2).moveFactor = 1.0f;
    SetupActiveCharacter();
    EXPECT_FLOAT_EQ(Actors[1].moveFactor, 1.1f * 1.05f * 0.9f * 1.0f);
    // A zero in one place turns the whole product into 1. It is not just skipped, which would
    // leave 1.1 x 1.05 = 1.155.
    Item(13, 1).moveFactor = 0.0f;
    SetupActiveCharacter();
    EXPECT_EQ(Actors[1].moveFactor, 1.0f);
}

TEST_F(CharacterSetupTest, RecordValuesReachTheActor) {
    // Current hit points are taken from the record as they stand and are not refilled to the
    // maximum of 80.
    Characters[1].hp = 61;
    Characters[1].hoverHeight = 7;
    Item(1, 1).element = 2;
    SetupActiveCharacter();
    const ActorRecord& a = Actors[1];
    EXPECT_EQ(a.hp, 61);
    EXPECT_EQ(a.maxHp, 80);
    EXPECT_EQ(a.element, 2);   // the weapon's element
    EXPECT_EQ(a.code, "tia");
    EXPECT_EQ(a.hitWidth, 64);
    EXPECT_EQ(a.hitHeight, 50);
    EXPECT_EQ(a.visualHeight, 128);
    EXPECT_EQ(a.moveWidth, 50);
    EXPECT_EQ(a.hitDepth, 25);
    EXPECT_EQ(a.geometry6, 128);
    EXPECT_EQ(a.hoverHeight, 7);
    EXPECT_EQ(PointRollDivisor, 5);
    // Changing the character changes which record is read, while the result still goes to slot 1.
    // The divisor is worked out at each set-up, so it moves from 5 to 4 here.
    CurrentCharacter = 5;
    SetupActiveCharacter();
    EXPECT_EQ(PointRollDivisor, 4);
}

// The sums go to the actor and back into the character's record, so both copies have to agree.
TEST_F(CharacterSetupTest, StatusResistancesSumTheCellsIntoEntriesOneToFive) {
    // The armour fills the units and the accessory the tens, so a lost cell shows in the number:
    // entry 3 must be 33, where one cell alone would give 3 or 30.
    for (int k = 1; k <= 5; ++k) {
        Item(13, 1).statusChance[static_cast<size_t>(k)] = k;        // 1 poison .. 4 darkness, 5 the fifth
        Item(14, 2).statusChance[static_cast<size_t>(k)] = 10 * k;
    }
    Item(13, 1).statusChance[0] = 99;   // entry 0 is no status
    SetupActiveCharacter();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Actors[1].statusResist[static_cast<size_t>(k)], 11 * k) << k;
        EXPECT_EQ(Characters[1].statusResist[static_cast<size_t>(k)], 11 * k) << k;
    }
    EXPECT_EQ(Actors[1].statusResist[0], 0);
}

// The entry in cell B picks the set per character: 29 gives character 1 "tiab" and character 8
// "lasb", while character 3 keeps "crow" with the same entry. The order of the rows matters,
// because each row of a costumed character must differ from the set last loaded for that character
// to cause its one read.
TEST_F(CharacterSetupTest, CostumeOfCellBChoosesTheSpriteSetAndReloadsOnlyOnAChange) {
    struct Case { int character, entry; const char* set; } cases[] = {
        {1, 2, "tial"}, {1, 29, "tiab"}, {1, 26, "tiac"}, {1, 24, "tiad"}, {5, 30, "rilb"}, {5, 1, "rill"},
        {8, 29, "lasb"}, {8, 26, "lasc"}, {8, 1, "last"}, {3, 29, "crow"},
    };
    for (const Case& c : cases) {
        CurrentCharacter = c.character;
        Characters[static_cast<size_t>(c.character)].equipBEntry = c.entry;
        recorder().clear();
        SetupActiveCharacter();
        EXPECT_EQ(Actors[1].subCode, c.set) << c.character << " " << c.entry;
        const std::string sheet = std::string("FileRead \\data\\qlcg\\ch2\\fig") + c.set + "1.qas";
        // Character 3 has no costume to change, so its row expects no sheet to be read at all, not
        // even the first time.
        const bool costumed = c.character == 1 || c.character == 5 || c.character == 8;
        EXPECT_EQ(recorder().callsStartingWith(sheet).size(), costumed ? 1u : 0u) << c.set;
        // Forgets the reads of the first set-up, so that those found below could come from the
        // second one alone.
        recorder().clear();
        SetupActiveCharacter();   // the same set again: nothing reloads
        EXPECT_TRUE(recorder().callsStartingWith("FileRead \\data\\qlcg\\ch2\\fig").empty()) << c.set;
    }
    // Each costumed character has its own remembered set. The value from its last row is still
    // there after the other characters have been set up.
    EXPECT_EQ(LoadedSheetTial, "tiad");
    EXPECT_EQ(LoadedSheetRill, "rill");
    EXPECT_EQ(LoadedSheetLast, "last");
}

// The flag is -1 when set and is written at each set-up, so changing to another accessory clears
// it.
TEST_F(CharacterSetupTest, FloatAccessoryIsNoticed) {
    Characters[1].equipBEntry = 20;
    SetupActiveCharacter();
    EXPECT_EQ(FloatEquipped, -1);
    Characters[1].equipBEntry = 19;
    SetupActiveCharacter();
    EXPECT_EQ(FloatEquipped, 0);
}

// The whole list is compared, so the order counts too: attacks, poses, then jump attacks. The
// later checks rely on this when they look at the first read alone to find the attack file.
TEST_F(CharacterSetupTest, TechniqueCachesAreTheCharactersFiles) {
    auto techniqueReads = [this]() { return recorder().callsStartingWith("FileRead data\\stk\\"); };
    recorder().clear();
    SetupActiveCharacter();
    EXPECT_EQ(techniqueReads(), (std::vector<std::string>{"FileRead data\\stk\\tiawaz10.qln",
                                                          "FileRead data\\stk\\tiaPOSE.qln",
                                                          "FileRead data\\stk\\tiawazJ.qln"}));
    // Character 8 fights with its first attack file until the first story scene.
    CurrentCharacter = 8;
    // The flag's value chooses the attack file: 1 gives "laswaz11" and 2 gives "laswaz10". It is
    // read at set-up, so a change takes effect at the next one.
    StoryFlags[2] = 1;
    recorder().clear();
    SetupActiveCharacter();
    // Stops the test here if nothing was read, since front() on an empty vector is undefined.
    ASSERT_FALSE(techniqueReads().empty());
    EXPECT_EQ(techniqueReads().front(), "FileRead data\\stk\\laswaz11.qln");
    StoryFlags[2] = 2;
    recorder().clear();
    SetupActiveCharacter();
    ASSERT_FALSE(techniqueReads().empty());
    EXPECT_EQ(techniqueReads().front(), "FileRead data\\stk\\laswaz10.qln");
    // The companion reads two files: the pose file, which serves both its stance and its
    // reactions, and the motion file.
    CompanionKind = 2;
    recorder().clear();
    SetupCompanion();
    EXPECT_EQ(techniqueReads(), (std::vector<std::string>{"FileRead data\\stk\\znekPOSE.qln",
                                                          "FileRead data\\stk\\znekOTM.qln"}));
}

// The leader's and the companion's rows belong to the character set up in them. One whose files
// are damaged or missing takes none of the motions of the one before: every section of its rows
// stays without steps, and the report says which.
class CharacterSetupWithFiles : public partytest::PartyTest {
protected:
    // The tests overwrite and delete technique files, so the fixture asks for a copy of the data
    // to work on.
    CharacterSetupWithFiles() : PartyTest(testsupport::FixtureOptions{.copyData = true}) {}
    void SetUp() override {
        PartyTest::SetUp();
        InitCharacters();
        InitCompanions();
    }
    // Writes the technique file, or removes it for a null text.
    void PutTechnique(const std::string& name, const char* text) {
        const std::string path = programFolder() + "/data/stk/" + name + ".qln";
        if (text == nullptr) {
            // Removing a file that is already gone is not an error for this call, so the order of
            // the cases does not matter here.
            std::filesystem::remove(path);
            return;
        }
        // Binary mode writes the text byte for byte. The blank-only case needs its "\r\n\n" to
        // reach the disk unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
};

// The rows that hold the leader's and the companion's motions (kind, rows from `first` below
// `end`, sub-rows).
struct Rows {
    int kind;
    int first;
    int end;
    int subRows;
};
// The leader's tables and the companion's motions are checked from row 1 up to their end. In the
// stance and reaction tables just the companion's single row is looked at, and the reactions are
// the one kind with several sub-rows.
constexpr Rows kLeaderAndCompanionRows[] = {
    {kCacheLeaderAttacks, 1, kAttackCacheRows, 1},
    {kCacheLeaderPoses, 1, kPoseCacheRows, 1},
    {kCacheLeaderJumpAttacks, 1, kJumpCacheRows, 1},
    {kCacheStances, kCompanionCacheRow, kCompanionCacheRow + 1, 1},
    {kCacheReactions, kCompanionCacheRow, kCompanionCacheRow + 1, kReactionSubRows},
    {kCacheCompanionMotions, 1, kCompanionCacheRows, 1},
};

// Each case fills the rows from good files first and then sets up a character and a companion
// whose files are damaged. Motions left over from the first pair would show as steps in the rows.
TEST_F(CharacterSetupWithFiles, ACharacterWithDamagedFilesTakesNoneOfTheMotionsOfTheOneBefore) {
    struct Case {
        const char* what;
        const char* text;   // nullptr: no file
        const char* why;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blanks only", " \r\n\n", "the file is empty"},
        {"WY lines only", "WY,90,0,0,0,0,4\n", "no step keyword"},
        {"missing", nullptr, "cannot read the technique file: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTechniqueFilesState();   // each case names the same files
        // Character 1 and companion 2 from the kit's files: every row filled.
        CurrentCharacter = 1;
        SetupActiveCharacter();
        CompanionKind = 2;
        SetupCompanion();
        // Makes sure there is something to clear. Without it, the check after the second set-up
        // would also pass on rows that had never been filled.
        for (const Rows& r : kLeaderAndCompanionRows) ASSERT_FALSE(testsupport::RowsHoldNoStep(r.kind, r.first, r.end, r.subRows));
        // Character 2 and companion 3, every one of their files damaged alike.
        for (const char* name : {"morwaz10", "morPOSE", "morwazJ", "ztyoPOSE", "ztyoOTM"}) PutTechnique(name, c.text);
        // Capturing starts after the good set-up, so the text holds messages of the damaged one
        // alone.
        testing::internal::CaptureStderr();
        CurrentCharacter = 2;
        SetupActiveCharacter();
        CompanionKind = 3;
        SetupCompanion();
        const std::string err = testing::internal::GetCapturedStderr();
        for (const Rows& r : kLeaderAndCompanionRows) EXPECT_TRUE(testsupport::RowsHoldNoStep(r.kind, r.first, r.end, r.subRows));
        // A file that exists but is unusable is reported with its reason and with what stays
        // empty, for example "morPOSE.qln: the file is empty; the leader's poses are left without
        // steps". For missing files the check is looser and looks for the pose file's reason
        // alone.
        if (c.text != nullptr) {
            const std::string why = std::string(": ") + c.why + "; ";
            for (const std::string& line : {"morwaz10.qln" + why + "the leader's attacks are left without steps",
                                           "morPOSE.qln" + why + "the leader's poses are left without steps",
                                           "morwazJ.qln" + why + "the leader's jump attacks are left without steps",
                                           "ztyoPOSE.qln" + why + "the companion's stance and reactions are left without steps",
                                           "ztyoOTM.qln" + why + "the companion's motions are left without steps"}) {
                // The prefix and the line break are part of the search, so the report has to match
                // to the end of its line.
                EXPECT_NE(err.find("error: data\\stk\\" + line + "\n"), std::string::npos) << line << "\n" << err;
            }
        } else {
            EXPECT_NE(err.find("morPOSE.qln: " + std::string(c.why)), std::string::npos) << err;
        }
    }
}

// Character 8's techniques are worked out from the companions' levels at each set-up, in both
// directions: 3 and 6 are lost at the first set-up and come back at the second, once the levels
// are high enough.
TEST_F(CharacterSetupTest, LastLearnsFromTheCompanionsLevels) {
    CurrentCharacter = 8;
    CharacterRecord& c = Characters[8];
    // All ten start as learned, so the set-up must take away those whose condition fails and not
    // merely add new ones.
    for (int t = 3; t <= 12; ++t) c.learned[static_cast<size_t>(t)] = 1;
    Companions[6].level = 21;   // technique 4
    Companions[9].level = 6;    // technique 6 needs kinds 9 and 10
    Companions[14].level = 6;   // technique 8
    for (int k = 1; k <= 5; ++k) Companions[static_cast<size_t>(k)].level = 11;   // technique 3
    // One companion at 10 is enough to withhold technique 3, as the level must be above 10 for
    // kinds 1 to 5 alike.
    Companions[5].level = 10;   // ... but all five above 10
    SetupActiveCharacter();
    for (int t = 3; t <= 12; ++t) EXPECT_EQ(c.learned[static_cast<size_t>(t)], t == 4 || t == 8 ? 1 : 0) << t;
    // These two changes complete the groups: kinds 1 to 5 now all stand at 11, and kinds 9 and 10
    // both at 6.
    Companions[5].level = 11;
    Companions[10].level = 6;
    SetupActiveCharacter();
    EXPECT_EQ(c.learned[3], 1);
    EXPECT_EQ(c.learned[6], 1);
    EXPECT_EQ(c.learned[12], 0);
}

// Storing is the reverse of the set-up: the slot's hit points and the live combo values go back
// into the current character's record. The damage field is wider than the hit count, so 99999
// passes unchanged.
TEST_F(CharacterSetupTest, StoreWritesBackAndKeepsALongComboInSixteenBits) {
    SetupActiveCharacter();
    Actors[1].hp = 33;
    BestComboHits = 120;
    BestComboDamage = 99999;
    StoreActiveCharacter();
    EXPECT_EQ(Characters[1].hp, 33);
    EXPECT_EQ(Characters[1].bestComboHits, 120);
    EXPECT_EQ(Characters[1].bestComboDamage, 99999);
    BestComboHits = 40000;   // more than the record's field holds: stored as its largest value
    EXPECT_NO_THROW(StoreActiveCharacter());
    EXPECT_EQ(Characters[1].bestComboHits, 32767);
    // The set-up loads the live count from the record, so the 40000 is replaced by the capped
    // value.
    SetupActiveCharacter();
    EXPECT_EQ(BestComboHits, 32767);
}

// Each value starts away from its reset value, so one that the reset forgets shows up in the sums
// below.
TEST_F(CharacterSetupTest, ResetBattleStateClearsTheLeadersFightValues) {
    PoisonFlag[1] = StatusA[1] = StatusB[1] = StatusD[1] = RegenFlag[1] = 1;
    Characters[1].bestComboHits = 5;
    BestComboHits = 5;
    BestComboDamage = 50;
    LastPlayerAttacker = 6;
    GrabPoseKind = 2;
    GrabHolder = 7;
    Actors[1].armor = 9;
    KnockState[1] = 1;
    HitStun[1] = 4;
    KnockSpeedX[1] = 3;
    KnockSpeedZ[1] = -2;
    CharacterFlags[3] = 1;
    NextMotion = "tiawaz3";
    ChargeLevel = 55;
    GuardGauge[1] = 12;
    ResetBattleState();
    EXPECT_EQ(PoisonFlag[1] + StatusA[1] + StatusB[1] + StatusD[1] + RegenFlag[1], 0);
    // The best combo is cleared in the record as well as in the live values. Otherwise the next
    // set-up would bring the old count back from the record.
    EXPECT_EQ(Characters[1].bestComboHits, 0);
    EXPECT_EQ(BestComboHits, 0);
    EXPECT_EQ(BestComboDamage, 0);
    EXPECT_EQ(LastPlayerAttacker + GrabPoseKind + GrabHolder + Actors[1].armor + HitStun[1], 0);
    EXPECT_EQ(KnockState[1] + KnockSpeedX[1] + KnockSpeedZ[1], 0.0);
    EXPECT_EQ(CharacterFlags[3], 0);
    EXPECT_EQ(NextMotion, "");
    EXPECT_EQ(ChargeLevel, 0.0f);
    // The guard gauge is the exception among these values: it goes to 500, not to zero.
    EXPECT_EQ(GuardGauge[1], 500.0);
}

// Attack, magic and sizes come from the companion's kind, while the element, the picture code and
// part of the speed factor come from the weapon at category 9, entry 1.
TEST_F(CharacterSetupTest, CompanionIsBuiltFromItsKindAndWeapon) {
    CompanionKind = 3;
    Item(9, 1).moveFactor = 2.0f;
    Item(9, 1).element = 4;
    Item(9, 1).pictureCode = "WS01";
    Item(9, 1).factor2 = 1.25f;
    SetupCompanion();
    const ActorRecord& a = Actors[4];
    EXPECT_EQ(a.code, "ztyo");
    EXPECT_EQ(a.attack, 20);
    EXPECT_EQ(a.magic, 30);
    EXPECT_EQ(a.element, 4);
    EXPECT_EQ(a.weaponCode, "WS01");
    EXPECT_FLOAT_EQ(a.moveFactor, 2.3f);
    EXPECT_EQ(a.hoverHeight, 30);
    EXPECT_EQ(a.hitWidth, 64);
    EXPECT_EQ(a.geometry6, 50);
    // The weapon loader sets the speed factor again. It has to arrive at 2.3 and must not apply
    // the weapon's 2.0 on top of the value already there. The attack scale is the weapon's
    // factor2.
    LoadCompanionWeaponSprite();
    EXPECT_FLOAT_EQ(Actors[4].moveFactor, 2.3f);   // the same factor either way
    EXPECT_FLOAT_EQ(AttackScale[4], 1.25f);
}

// Kind 0 means no companion. The picture loader then reads no file, but the weapon loader must
// still run without an error and leave a factor of 1, not 0.
TEST_F(CharacterSetupTest, NoCompanionLoadsNoPicturesAndStillRunsItsWeapon) {
    CompanionKind = 0;
    SetupCompanion();
    // Drops what the set-up itself read, so that the check covers the picture loader alone.
    recorder().clear();
    LoadCompanionPictures();
    EXPECT_TRUE(recorder().callsStartingWith("FileRead \\data\\qlcg\\ch2\\").empty());
    EXPECT_NO_THROW(LoadCompanionWeaponSprite());
    EXPECT_EQ(Actors[4].moveFactor, 1.0f);
}

// A texture slot holding 0 has no texture, so a non-zero value shows that the picture was loaded.
// The scale is set before the weapon loader runs because that call copies factor2 to the leader's
// attack scale.
TEST_F(CharacterSetupTest, LeaderPicturesAndWeaponLoadFromTheKit) {
    SetupActiveCharacter();
    LoadLeaderPictures();
    Item(1, 1).factor2 = 1.5f;
    LoadLeaderWeaponSprite();
    EXPECT_NE(Textures[kLeaderSheetSlot], 0);
    EXPECT_NE(Textures[kLeaderStatusSlot], 0);
    EXPECT_NE(Textures[kLeaderWeaponSlot], 0);
    EXPECT_EQ(Actors[1].weaponCode, "WB00");
    EXPECT_FLOAT_EQ(AttackScale[1], 1.5f);
}

}  // namespace
