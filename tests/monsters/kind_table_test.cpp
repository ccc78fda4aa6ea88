// The kind definitions, the difficulty pass and the stats of a spawned monster.
#include <gtest/gtest.h>

#include "base/game_error.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "spawn_fixture.h"
#include "monsters/kind_definitions.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"

using namespace game;

namespace {

// Checks monster kind definitions in two ways: a definition routine fills an entry of MonsterKinds
// and the test reads that entry back, or MonsterSpawn builds an actor from the entry and the test
// reads the actor. Definitions run first, then the difficulty pass, then the spawn, because each
// step works on what the one before it left in the table.
class KindTable : public spawntest::MonsterTest {};

TEST_F(KindTable, AScorpionAtDifficultyOneSpawnsWithItsLevelStatsAndRewards) {
    DefineKindScorpion(1, 1, 250);
    ScaleKindsByDifficulty(1);
    const MonsterKindRecord& k = MonsterKinds[1];
    EXPECT_EQ(k.name, "スコーピオン");
    EXPECT_EQ(k.code, "zscc");
    EXPECT_EQ(k.baseHp, 200);   // the third argument is ignored
    EXPECT_EQ(k.singlePose, -1);

    base::ScriptRandom({0.99f, 0.99f, 0.99f, 0.99f});   // growth below 120 never adds anything
    // Slot 5 is filled from kind 1, so every value below comes from the entry defined and scaled
    // above.
    MonsterSpawn(5, 1);
    const ActorRecord& a = Actors[5];
    EXPECT_EQ(a.state, 1);   // spawn rule 1001: in its stance
    EXPECT_EQ(a.level, 20);
    EXPECT_EQ(a.attack, 69);
    EXPECT_EQ(a.defense, 35);
    EXPECT_EQ(a.magic, 54);
    EXPECT_EQ(a.critical, 35);
    EXPECT_EQ(a.hp, 336);
    EXPECT_EQ(a.maxHp, 336);
    EXPECT_EQ(a.dropValue, 28);   // 27.5 to even
    EXPECT_EQ(a.pointsValue, 5);
    EXPECT_EQ(a.expValue, 7);
    EXPECT_EQ(a.dropC[1], 44);
    EXPECT_EQ(a.dropC[3], 33);
    EXPECT_EQ(a.dropC[5], 33);
    EXPECT_EQ(a.dropA[1], 15);
    EXPECT_EQ(a.dropB[1], 4);
    EXPECT_EQ(a.elementFactor, (std::array<float, 7>{0.5f, 0.5f, 1.5f, 0.5f, 0.2f, 1.0f, 0.5f}));
    EXPECT_EQ(Screen().monstersLeft, 9);
    // Mode 1 is the fade-in, which later advances with each draw of the monster.
    EXPECT_EQ(MonsterFadeMode[5], 1);
}

TEST_F(KindTable, TheDifficultyPassScalesHitPointsAndActionRangeOnceOnAFreshTable) {
    // The factors are single-precision values: 1.3 is 1.29999995..., so 15 x 1.3 lies just
    // below 19.5 and rounds to 19, and 35 x 1.3 to 45.
    struct Case { int difficulty; int32_t baseHp; int baseRange; int32_t hp; int range; } cases[] = {
        {0, 250, 100, 200, 140}, {1, 250, 100, 250, 100}, {2, 250, 100, 300, 100},
        {3, 250, 100, 325, 80},  {4, 250, 100, 375, 80},
        {3, 15, 25, 19, 20},     {3, 35, 35, 45, 28},     {3, 55, 5, 71, 4},
        {0, 15, 5, 12, 7},       {2, 35, 35, 42, 35},     {4, 15, 15, 22, 12},
    };
    // The rows imply hit point factors of 0.8, 1, 1.2, 1.3 and 1.5 for difficulties 0 to 4, and
    // range factors of 1.4, 1, 1, 0.8 and 0.8. An exact half goes to the even number: 15 x 1.5 is
    // 22.5 and gives 22.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.baseHp);
        // The pass overwrites the base values in place, so each row needs a reset table before its
        // own numbers go in.
        ResetKindTableState();
        Difficulty = c.difficulty;
        MonsterKinds[1].baseHp = c.baseHp;
        MonsterKinds[1].actionRange = c.baseRange;
        MonsterKinds[0].baseHp = 250;   // the pass starts at kind 1
        ScaleKindsByDifficulty(1);
        EXPECT_EQ(MonsterKinds[1].baseHp, c.hp);
        EXPECT_EQ(MonsterKinds[1].actionRange, c.range);
        EXPECT_EQ(MonsterKinds[0].baseHp, 250);
    }
    // A new build starts from a reset table, so a second pass never compounds on the first.
    Difficulty = 3;
    BuildMapSet(6);   // an id without a builder: only the reset
    EXPECT_EQ(MonsterKinds[1].baseHp, 0);
    EXPECT_EQ(MonsterKinds[1].kindFactor, 1.0f);
    MonsterKinds[1].baseHp = 250;
    ScaleKindsByDifficulty(1);
    // The second round has to scale again after the reset: 250 x 1.3 gives 325, while a pass that
    // stayed switched off after its first run would leave 250.
    BuildMapSet(6);
    MonsterKinds[1].baseHp = 250;
    ScaleKindsByDifficulty(1);
    EXPECT_EQ(MonsterKinds[1].baseHp, 325);
}

TEST_F(KindTable, UnknownVariantsAndBadEntriesWriteNothing) {
    // These values mark the entry, so that any write by the four calls below would show.
    MonsterKinds[4].name = "前のまま";
    MonsterKinds[4].baseHp = 77;
    DefineKindScorpion(4, 4, 250);
    DefineKindBat(4, 9, 10, 10);
    DefineKindCrabDemon(4, 3, 1, 300);
    // The skeleton takes its variant first and the kind second, the reverse of the other
    // definitions called here; this is variant 0 for kind 4.
    DefineKindSkeleton(0, 4, "WK10", 300);
    EXPECT_EQ(MonsterKinds[4].name, "前のまま");
    EXPECT_EQ(MonsterKinds[4].baseHp, 77);
    // Variant 1 is a known one for both families, so it is the kind number, 36 or -1, that raises
    // the error. A bad entry throws, where an unknown variant returns quietly.
    EXPECT_THROW(DefineKindScorpion(36, 1, 0), base::GameError);
    EXPECT_THROW(DefineKindHarpy(-1, 1, 10, 200), base::GameError);
}

TEST_F(KindTable, TheCactusFillsItsBallInKindElevenAndMovesTheCallersKind) {
    int kind = 10;
    Characters[1].level = 16;
    // The kind is passed by reference, because this one call fills two entries: the cactus in 10
    // and its ball in 11. The caller's variable ends on the last entry filled, not on the next
    // free one.
    DefineKindCactus(kind);
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(MonsterKinds[10].code, "zsab");
    EXPECT_EQ(MonsterKinds[10].armor, 2);
    EXPECT_EQ(MonsterKinds[11].name, "サボテン玉");
    EXPECT_EQ(MonsterKinds[11].baseHp, 100);
    EXPECT_EQ(MonsterKinds[11].dropCategory[1], 0);
    // Neither writes the single pose: they read their reactions from separate files.
    EXPECT_EQ(MonsterKinds[10].singlePose, 0);
    EXPECT_EQ(MonsterKinds[11].singlePose, 0);
}

TEST_F(KindTable, ValuesThatFollowTheLeadersLevelOrTheArea) {
    // The levels sit on both sides of each threshold: the kobold gains its armour at 15, and the
    // lancer its guard rate of 18 only above 30.
    struct Case { int level; int koboldArmour; int lancerGuard; } cases[] = {{14, 0, 0}, {15, 1, 0}, {30, 1, 0}, {31, 1, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level must be set before the definitions run, since they read it while writing the
        // entry; a later change would not reach the table.
        Characters[1].level = c.level;
        DefineKindKobold(3, "zkob", "WK01", 0, 1, 200);
        DefineKindSkeleton(2, 4, "WS01", 300);
        // Variant 1 serves as the control: its guard rate stays 0 at all four levels, while
        // variant 2 in kind 4 follows the leader.
        DefineKindSkeleton(1, 5, "WK01", 300);
        EXPECT_EQ(MonsterKinds[3].armor, c.koboldArmour);
        EXPECT_EQ(MonsterKinds[4].guardRate, c.lancerGuard);
        EXPECT_EQ(MonsterKinds[5].guardRate, 0);
    }
    // The area that gives no fifth drop is tried first, on a cleared slot. In the other order, the
    // 13 written by the second call could still be there and hide the difference.
    MonsterKinds[6].dropCategory[5] = 0;
    AreaName = "風神殿2";
    DefineKindCrabDemon(6, 1, 1, 300);
    EXPECT_EQ(MonsterKinds[6].dropCategory[5], 0);
    AreaName = "試験場";
    DefineKindCrabDemon(6, 1, 1, 300);
    EXPECT_EQ(MonsterKinds[6].dropCategory[5], 13);
    EXPECT_EQ(MonsterKinds[6].dropItem[5], 12);
    EXPECT_EQ(MonsterKinds[6].dropChance[5], 20);
}

TEST_F(KindTable, DropChancesFollowSizeAndArmour) {
    DefineKindAnt(7, 1, 2, 150);
    EXPECT_EQ(MonsterKinds[7].dropChance[1], 30);
    EXPECT_EQ(MonsterKinds[7].dropChance[2], 16);
    EXPECT_EQ(MonsterKinds[7].kindFactor, 0.75f);
    DefineKindHarpy(8, 2, 10, 200);
    EXPECT_EQ(MonsterKinds[8].dropChance[4], 50);
    EXPECT_EQ(MonsterKinds[8].evadeRate, 10);
    EXPECT_EQ(MonsterKinds[8].hoverHeight, 80);
}

// Resistances sit in entries 1..5 (poison, paralysis, faint, darkness, the unused fifth) and
// reach the spawned monster there; entry 0 is never written.
TEST_F(KindTable, ResistancesFillEntriesOneToFive) {
    DefineKindCrabDemon(2, 1, 1, 300);
    // Read in order from entry 1: poison 50, paralysis 80, faint 80, and nothing against darkness
    // or the fifth.
    EXPECT_EQ(MonsterKinds[2].statusResist, (std::array<int, 6>{0, 50, 80, 80, 0, 0}));
    DefineKindDeerLike(3);
    EXPECT_EQ(MonsterKinds[3].statusResist, (std::array<int, 6>{0, 100, 100, 100, 100, 100}));
    EXPECT_EQ(MonsterKinds[3].singlePose, 0);
    DefineKindBigJelly(4, 1, 300);
    EXPECT_EQ(MonsterKinds[4].statusResist, (std::array<int, 6>{0, 0, 100, 100, 100, 100}));
    // The 9 marks entry 0 of the actor, and it must survive the spawn, which fills entries 1 to 5
    // only.
    Actors[6].statusResist[0] = 9;
    MonsterSpawn(6, 3);
    EXPECT_EQ(Actors[6].statusResist, (std::array<int, 6>{9, 100, 100, 100, 100, 100}));
}

TEST_F(KindTable, EveryFamilyFillsANamedEntry) {
    int cactus = 20;
    DefineKindLostBody(1, 2, 1, 1.2f, 300);
    DefineKindSkullSnake(2, 1, 1.0f, 400);
    DefineKindLeechSlime(3, 0, 1.0f, 5, 200);
    DefineKindBat(4, 2, 40, 0);
    DefineKindGriffon(5, 1, 2, 1.0f, 500);
    DefineKindWoodGoblin(6, "WA01", 0, 200);
    DefineKindGoblin(7, "zgob", "WA02", 1, 250);
    DefineKindMummy(8, 2, 1, 300);
    DefineKindSiren(9, 1, 20, 999);
    DefineKindJelly(10, 5, 0, 150);
    DefineKindHorse(11, 4, 0, 300);
    DefineKindMyrmecoleo(12, 3, 0, 300);
    DefineKindBee(13, 2, 1, 120);
    DefineKindMosquito(14, 2, 2, 999);
    DefineKindJaguar(15, 2, 1, 50);
    // This fills 20 and also 21 with the ball. It has to come before the pig-like definition,
    // which then takes over entry 21; the other way round, the ball would replace the pig.
    DefineKindCactus(cactus);
    DefineKindDogLike(16);
    DefineKindCatLike(17);
    DefineKindButterflyLike(18);
    DefineKindSheepLike(19);
    DefineKindPigLike(21);
    // The calls above cover each kind from 1 to 21. Since an unknown variant writes nothing, an
    // empty name or code here points to a definition that did not accept its variant.
    for (int k = 1; k <= 21; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(MonsterKinds[static_cast<size_t>(k)].name.empty());
        EXPECT_FALSE(MonsterKinds[static_cast<size_t>(k)].code.empty());
    }
    EXPECT_EQ(MonsterKinds[1].tint, 0x4488CC);
    EXPECT_EQ(MonsterKinds[1].dropItem[4], 28);
    EXPECT_EQ(MonsterKinds[2].baseAttack, 23);
    EXPECT_EQ(MonsterKinds[3].subCode, "zhirb");
    EXPECT_EQ(MonsterKinds[3].baseDefense, 90);
    EXPECT_EQ(MonsterKinds[4].baseAttack, 40);
    EXPECT_EQ(MonsterKinds[4].baseHp, 1);
    // The 999 given as the siren's last argument is not its hit points, and neither is the
    // jaguar's 50, which ends with 300.
    EXPECT_EQ(MonsterKinds[9].baseHp, 200);
    EXPECT_EQ(MonsterKinds[10].tint, 0x999999);
    EXPECT_EQ(MonsterKinds[11].kindFactor, 0.75f);
    EXPECT_EQ(MonsterKinds[12].tint, 0xCCCCFF);
    EXPECT_EQ(MonsterKinds[14].evadeRate, 15);
    EXPECT_EQ(MonsterKinds[15].baseHp, 300);
    EXPECT_EQ(MonsterKinds[18].hoverHeight, 50);
    EXPECT_EQ(MonsterKinds[21].visualHeight, 80);
}

}  // namespace
