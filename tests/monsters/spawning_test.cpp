// Spawning by the screens' weighted tables, placement, level scaling, scripted characters, screen
// entry with its respawn countdowns and boss fights.
#include <gtest/gtest.h>

#include "areas/dungeons.h"
#include "base/numbers.h"
#include "field/screen_entry.h"
#include <filesystem>
#include <fstream>

#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "combat/technique_start.h"
#include "field/screen_edges.h"
#include "field/screen_graphics.h"
#include "media/music.h"
#include "spawn_fixture.h"
#include "monsters/monster_life.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "support/cache_rows.h"

using namespace game;

namespace {

class Spawning : public spawntest::MonsterTest {
protected:
    explicit Spawning(testsupport::FixtureOptions options = {}) : MonsterTest(options) {}
    void SetUp() override {
        MonsterTest::SetUp();
        PlainKind(1, "zscc");
        PlainKind(2, "zgob");
    }
};

TEST_F(Spawning, TheWeightedTableChoosesByTheRunningSum) {
    struct Case { int w1, w2, w3; float r; int kind; } cases[] = {
        {30, 30, 30, 0.95f, 0},   // weights add up to less than r: nothing this frame
        {30, 30, 30, 0.30f, 1},   // entry 1 covers r = 0..w1
        {30, 30, 30, 0.31f, 2},
        {0, 100, 0, 0.00f, 1},    // a zero weight still takes r = 0
        {0, 100, 0, 0.01f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Actors[5] = ActorRecord{};
        for (int slot = 6; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = -1;   // only slot 5 is free
        SpawnTable({{1, c.w1}, {2, c.w2}, {3, c.w3}}, 1, 5);
        PlainKind(3, "zgob");
        MonsterKinds[3].name.clear();
        base::ScriptRandom({c.r});
        MonsterRespawnTick();
        if (c.kind == 0) {
            EXPECT_EQ(Actors[5].state, 0);
        } else {
            EXPECT_EQ(Actors[5].code, c.kind == 1 ? "zscc" : "zgob");
        }
    }
}

TEST_F(Spawning, TheTickFillsFreeSlotsUpToTheLimitAndTheSupply) {
    SpawnTable({{1, 100}}, 2, 10);
    Actors[6].state = -1;   // a dying monster keeps its slot
    MonsterRespawnTick();
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(Actors[6].state, -1);
    EXPECT_EQ(Actors[7].state, 1);
    EXPECT_EQ(Actors[8].state, 0);
    EXPECT_EQ(Screen().monstersLeft, 8);

    Actors[5].state = Actors[7].state = 0;
    Actors[6].state = 0;
    SpawnTable({{1, 100}}, 5, 1);
    MonsterRespawnTick();
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(Actors[6].state, 0);   // the last monster of the screen was taken
    EXPECT_EQ(Screen().monstersLeft, 0);

    Actors[5].state = 0;
    SpawnTable({{1, 100}}, 5, 5);
    EventRunning = 1;
    MonsterRespawnTick();
    EXPECT_EQ(Actors[5].state, 0);
}

TEST_F(Spawning, LevelFollowsTheLeaderTheFloorAndTheScreenBonus) {
    struct Case { int leader, offset, minimum, bonus, level; } cases[] = {
        {10, -3, 15, 0, 15}, {10, -3, 15, 3, 20},   // 19.5 rounds to even 20
        {10, 0, 0, 1, 12}, {11, 0, 0, 1, 12},       // 11.5 to 12, 12.5 to 12
        {2, -3, 0, -4, -3},                         // a negative bonus has no further clamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Characters[1].level = c.leader;
        MonsterKinds[1].levelOffset = c.offset;
        MinMonsterLevel = c.minimum;
        Screen().levelBonus = c.bonus;
        MonsterSpawn(5, 1);
        EXPECT_EQ(Actors[5].level, c.level);
    }
}

TEST_F(Spawning, HitPointsRewardsAndDropChancesRoundHalvesToEven) {
    MonsterKindRecord& k = MonsterKinds[1];
    k.baseHp = 200;
    k.hpGrowth = 50;
    k.dropBase = 5;
    k.dropChance[1] = 5;
    k.dropChance[2] = 15;
    k.dropCategory[1] = 13;
    k.growAttack = 240;
    Characters[1].level = 18;   // level 15
    k.levelOffset = -3;
    base::ScriptRandom({0.6f, 0.0f, 0.0f, 0.0f});   // attack growth 240 * 0.6 / 120 = 1.2: one level
    MonsterSpawn(5, 1);
    EXPECT_EQ(Actors[5].hp, 322);   // rounded(15 + 15 + 200) * 1.4
    EXPECT_EQ(Actors[5].attack, 0 + 15 + 15 + 0 + 3);   // base, level, one level of growth, no bonus, level / 5
    EXPECT_EQ(Actors[5].dropC[1], 6);    // 5.5 to 6
    EXPECT_EQ(Actors[5].dropC[2], 16);   // 16.5 to 16
    struct Case { int level; int32_t drop; } cases[] = {{10, 18}, {11, 18}};
    for (const Case& c : cases) {
        Characters[1].level = c.level + 3;
        MonsterSpawn(5, 1);
        EXPECT_EQ(Actors[5].dropValue, c.drop) << c.level;
    }
    // The bat sheet spawns with one hit point; a tower floor hides every sheet and weapon.
    MonsterKinds[2].subCode = "zkom";
    MonsterKinds[2].armed = 1;
    MonsterSpawn(6, 2);
    EXPECT_EQ(Actors[6].hp, 1);
    EXPECT_GT(Actors[6].maxHp, 1);
    TowerFloorFlagA = -1;
    MonsterSpawn(6, 2);
    EXPECT_EQ(Actors[6].subCode, "znon");
    EXPECT_EQ(Actors[6].armed, 0);
}

TEST_F(Spawning, AwayFromTheLeaderMeansNearAScreenEdge) {
    MonsterKinds[1].spawnRuleX = 1000;
    struct Case { float leader; int lowA, highA, lowB, highB; } cases[] = {
        {550, 50, 149, 900, 999}, {700, 50, 149, 50, 149}, {300, 900, 999, 900, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        ActorX[1] = c.leader;
        for (int i = 0; i < 40; ++i) {
            Screen().monstersLeft = 10;
            MonsterSpawn(5, 1);
            const float x = ActorX[5];
            EXPECT_TRUE((x >= c.lowA && x <= c.highA) || (x >= c.lowB && x <= c.highB)) << x;
        }
    }
    // On the frame of the screen entry the band depends on the leader's side.
    ScreenEntryFrame = 1;
    ActorX[1] = 900;
    for (int i = 0; i < 40; ++i) {
        Screen().monstersLeft = 10;
        MonsterSpawn(5, 1);
        EXPECT_GE(ActorX[5], 50);
        EXPECT_LE(ActorX[5], 649);
    }
}

TEST_F(Spawning, PlacementTriesTenPointsAndStandsTheMonsterOnItsFloor) {
    // A wall everywhere but the floor band at depth 200..249 right of x 600.
    fieldtest::BuildTestScreen({{0, 115, 0, 52, 1000}, {60, 115, 20, 24, 0}}, 1, 1);
    MonsterKinds[1].spawnRuleX = 0;
    int found = 0;
    for (int i = 0; i < 30; ++i) {
        Screen().monstersLeft = 10;
        MonsterSpawn(5, 1);
        int x = base::RoundHalfEven(ActorX[5]), y = base::RoundHalfEven(ActorY[5]);
        if (ProbeFloorAtPoint(x, y) == 1) ++found;
    }
    EXPECT_GT(found, 0);
    fieldtest::BuildTestScreen({{0, 115, 0, 52, -20}}, 1, 1);   // floor raised by 20
    MonsterSpawn(5, 1);
    EXPECT_EQ(ActorZ[5], 20 - 10);
    MonsterKinds[1].hoverHeight = 30;
    MonsterSpawn(5, 1);
    EXPECT_EQ(ActorZ[5], 20 - 50);
    EXPECT_EQ(Actors[5].spawnZ, 20 - 50);
}

TEST_F(Spawning, TheSpawnRuleChoosesTheEntranceMotionOrTheStance) {
    struct Case { int rule; bool entrance; } cases[] = {{1001, false}, {0, false}, {1000, true}, {999, true}, {400, true}};
    PlainKind(1, "zxxq");   // a code the kit has no technique files for
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        CallTrace.clear();
        MonsterKinds[1].spawnRuleX = c.rule;
        MonsterSpawn(5, 1);
        EXPECT_EQ(Traced("LoadActorTechnique 5 zxxqsta1"), c.entrance);
        // No technique file stands behind "zxxqsta1": the monster stays in its stance.
        EXPECT_EQ(Actors[5].state, 1);
        EXPECT_TRUE(Traced("StartActorStance 5"));
    }
}

// With the monster's files in place the entrance motion runs and its reactions are cached.
class SpawningWithFiles : public Spawning {
protected:
    SpawningWithFiles() : Spawning(testsupport::FixtureOptions{.copyData = true}) {}
    void WriteTechnique(const std::string& name, const std::string& text) {
        std::ofstream out(programFolder() + "/data/stk/" + name + ".qln", std::ios::binary);
        out << text;
    }
};

TEST_F(SpawningWithFiles, TheEntranceMotionAndTheReactionsComeFromTheMonstersFiles) {
    WriteTechnique("zgobsta1", "HY,0,0,64,64,-32,-64,3,0,0\nEND\n");
    WriteTechnique("zgobPOSE", "HY,0,64,64,64,-32,-64,3,0,0\nEND\n");
    MonsterKinds[2].spawnRuleX = 1000;
    MonsterSpawn(6, 2);
    EXPECT_EQ(Actors[6].state, 5);   // busy with its entrance
    EXPECT_EQ(ActionFrames[6][1].opcode, kOpHY);
    EXPECT_EQ(GetCacheSection(kCacheReactions, 1, 0).steps[1].opcode, kOpHY);
    // A malformed entrance file still leaves a monster that can stand.
    WriteTechnique("zgobsta1", "HY,zz\n");
    MonsterSpawn(6, 2);
    EXPECT_GE(Actors[6].state, 1);
}

// A monster with separate reaction files runs its own second move: its "ido2" file fills reaction
// 4 of its row, so it never replays the second move a monster with one pose file left there.
TEST_F(SpawningWithFiles, AMonsterWithSeparateReactionFilesCachesItsSecondMove) {
    WriteTechnique("zgobPOSE", "#,Zkam1\nHY,0,0,64,64,-32,-64,3,0,0\nEND\n#,Zido2\nHY,0,64,64,64,-32,-64,3,0,0\nEND\n");
    for (const char* s : {"dam1", "dow1", "huk1", "ido1", "kam1"}) {
        WriteTechnique(std::string("zsik") + s, "HY,0,0,64,64,-32,-64,3,0,0\nEND\n");
    }
    WriteTechnique("zsikido2", "WAV,\"step\"\nHY,64,0,64,64,-32,-64,3,0,0\nEND\n");
    PlainKind(3, "zgob");
    PlainKind(4, "zsik");
    MonsterKinds[4].singlePose = 0;
    MonsterSpawn(5, 3);
    ASSERT_EQ(GetCacheSection(kCacheReactions, 0, 4).steps[1].opcode, kOpHY);   // the goblin's second move
    Actors[5].state = 0;
    MonsterSpawn(5, 4);
    EXPECT_EQ(GetCacheSection(kCacheReactions, 0, 4).steps[1].opcode, kOpWAV);
    StartActorReaction(5, 4);
    EXPECT_EQ(ActionFrames[5][1].opcode, kOpWAV);
    EXPECT_EQ(ActionFrames[5][1].text1, "step");
    EXPECT_EQ(ActionFrames[5][2].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[5][3].opcode, kOpEND);
}

// A slot's rows belong to the monster spawned into it. A one-file monster whose POSE is damaged
// or missing takes none of the stance and reactions of the monster that held the slot before:
// they stay without steps, so it stands on an empty cell held still, and the report says so.
TEST_F(SpawningWithFiles, AMonsterWithADamagedPoseTakesNoneOfTheMotionsOfTheMonsterBefore) {
    struct Case {
        const char* what;
        const char* text;   // nullptr: no file
        const char* report;
    } cases[] = {
        {"empty", "", "zmanPOSE.qln: the file is empty; slot 7's stance and reactions are left without steps\n"},
        {"blanks only", "  \r\n\t\n", "zmanPOSE.qln: the file is empty; slot 7's stance and reactions are left without steps\n"},
        {"WY lines only", "WY,91,0,0,0,0,4\nWY,92,0,5,0,0,4\n",
         "zmanPOSE.qln: no step keyword; slot 7's stance and reactions are left without steps\n"},
        {"missing", nullptr, "zmanPOSE.qln: cannot read the technique file: No such file or directory\n"},
    };
    PlainKind(3, "zman");
    const int row = 7 - kFirstMonsterSlot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTechniqueFilesState();   // each case names the same file
        // The goblin before, with the kit's pose file: a stance and six reactions.
        Actors[7].state = 0;
        MonsterSpawn(7, 2);
        ASSERT_EQ(Actors[7].code, "zgob");
        ASSERT_NE(CachedStanceFrames[static_cast<size_t>(row)][1].opcode, kOpEmpty);
        for (int r = 0; r < kReactionSubRows; ++r) {
            ASSERT_NE(CachedReactionFrames[static_cast<size_t>(row)][static_cast<size_t>(r)][1].opcode, kOpEmpty) << r;
        }
        const std::string pose = programFolder() + "/data/stk/zmanPOSE.qln";
        if (c.text != nullptr) {
            WriteTechnique("zmanPOSE", c.text);
        } else {
            std::filesystem::remove(pose);
        }
        Actors[7].state = 0;
        testing::internal::CaptureStderr();
        MonsterSpawn(7, 3);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(Actors[7].code, "zman");
        EXPECT_NE(err.find("error: data\\stk\\" + std::string(c.report)), std::string::npos) << err;
        EXPECT_TRUE(testsupport::RowsHoldNoStep(kCacheStances, row, row + 1));
        EXPECT_TRUE(testsupport::RowsHoldNoStep(kCacheReactions, row, row + 1, kReactionSubRows));
        // Its stance started at the spawn: an empty cell (nothing drawn) held by a STOP.
        EXPECT_EQ(ActionFrames[7][1].opcode, kOpHY);
        EXPECT_EQ(ActionFrames[7][1].operand1, 0);
        EXPECT_EQ(ActionFrames[7][2].opcode, kOpSTOP);
        // A blow's reaction ends at once.
        StartActorReaction(7, kReactionDamage);
        EXPECT_EQ(ActionFrames[7][1].operand1, 0);
        EXPECT_EQ(ActionFrames[7][2].opcode, kOpEND);
    }
}

// A spawn refused on a cleared screen must leave the slot exactly as it was: a summon that picks
// a dying monster's slot must not revive or restyle it.
TEST_F(Spawning, ARefusedSpawnLeavesADyingMonstersSlotAlone) {
    Screen().monstersLeft = 0;
    Actors[7].state = -1;
    Actors[7].armor = 2;
    Actors[7].code = "zgob";
    MonsterFadeMode[7] = 2;
    MonsterSpawn(7, 1);
    EXPECT_EQ(Actors[7].state, -1);
    EXPECT_EQ(Actors[7].armor, 2);
    EXPECT_EQ(Actors[7].code, "zgob");
    EXPECT_EQ(MonsterFadeMode[7], 2);
    // Kinds above 14 and the sekhmet's weapon still come on a cleared screen, the weapon unfaded.
    PlainKind(15, "ztob");
    MonsterSpawn(8, 15);
    EXPECT_EQ(Actors[8].state, 1);
    PlainKind(4, "zseb");
    MonsterSpawn(9, 4);
    EXPECT_EQ(Actors[9].state, 1);
    EXPECT_EQ(MonsterFadeMode[9], 0);
    EXPECT_EQ(Screen().monstersLeft, 0);
}

// A reinforcement whose search found no free slot has none to spawn into: nothing is created,
// and slot 0 (which no pass ever runs) is never filled.
TEST_F(Spawning, ASpawnOutsideTheMonsterSlotsIsSkipped) {
    for (int slot : {0, 4, 11}) {
        MonsterSpawn(slot, 1);
        SetupScriptedActor(slot, 1);
        EXPECT_EQ(Actors[static_cast<size_t>(slot)].state, 0) << slot;
    }
    EXPECT_EQ(Screen().monstersLeft, 10);
    MonsterSpawn(5, 36);
    MonsterSpawn(5, -1);
    EXPECT_EQ(Actors[5].state, 0);
}

// A lich walks where its spell's kinds are not defined (the mine, the magic forest): a spell, a
// shot or a summon of a kind the area leaves empty brings nobody and leaves the slots free.
TEST_F(Spawning, AKindTheAreaLeavesEmptyBringsNobody) {
    MonsterKinds[24] = MonsterKindRecord{};
    MonsterKinds[35] = MonsterKindRecord{};
    Actors[5].state = 1;
    Actors[5].element = 6;
    CastElementalSpell(5);
    Actors[5].element = 4;
    CastElementalSpell(5);
    MonsterSpawn(9, 24);
    for (int slot = 6; slot <= 10; ++slot) {
        EXPECT_EQ(Actors[static_cast<size_t>(slot)].state, 0) << slot;
        EXPECT_EQ(Actors[static_cast<size_t>(slot)].code, "") << slot;
    }
    EXPECT_EQ(Screen().monstersLeft, 10);
    PlainKind(24, "ztou");   // a defined kind still comes
    Actors[5].element = 6;
    CastElementalSpell(5);
    EXPECT_EQ(Actors[6].code, "ztou");
}

TEST_F(Spawning, AScriptedCharacterStandsOnTheFloorFacingTheLeaderAndCannotBeHit) {
    fieldtest::BuildTestScreen({{0, 115, 0, 52, -30}}, 1, 1);
    PlainKind(30, "pgrb");
    MonsterKinds[30].name = "グラント";
    MonsterKinds[30].tint = 0x123456;
    MonsterKinds[30].pointsBase = 70000;
    struct Case { float x; int facing; } cases[] = {{700, 1}, {300, 0}, {500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ActorX[6] = c.x;
        ActorY[6] = 250;
        Actors[6].level = 44;
        SetupScriptedActor(6, 30);
        EXPECT_EQ(Actors[6].state, 1);
        EXPECT_EQ(Actors[6].hp, 0);
        EXPECT_EQ(Actors[6].maxHp, 0);
        EXPECT_EQ(Actors[6].tint, 0xFFFFFF);
        EXPECT_EQ(Actors[6].level, 44);   // kept from before
        EXPECT_EQ(Actors[6].facing, c.facing);
        EXPECT_EQ(ActorZ[6], 30);
        EXPECT_EQ(Actors[6].pointsValue, 32767);
    }
    Actors[6].name.clear();
    MonsterKinds[30].name = "シャドウ";
    ActorX[6] = 300;
    SetupScriptedActor(6, 30);
    EXPECT_EQ(Actors[6].facing, 1);
}

TEST_F(Spawning, AScreenRefillsOnlyAfterItsRespawnDelay) {
    ScreenRecord& home = Screens[1][1];
    home.initialMonsters = 4;
    home.respawnDelay = 3;
    home.monstersLeft = 0;
    home.respawnCountdown = 0;
    auto enter = [](int x, int y) {
        CurrentScreenX = x;
        CurrentScreenY = y;
        SetupScreenMonsters();
    };
    enter(1, 1);
    EXPECT_EQ(home.monstersLeft, 4);
    home.monstersLeft = 0;   // cleared
    enter(2, 1);
    enter(1, 1);               // one other screen: not yet
    EXPECT_EQ(home.monstersLeft, 0);
    EXPECT_EQ(home.respawnCountdown, 3);
    enter(2, 1);
    enter(3, 1);
    enter(1, 1);               // two other screens: refilled
    EXPECT_EQ(home.monstersLeft, 4);

    home.respawnDelay = 400;
    enter(1, 1);
    home.monstersLeft = 0;
    for (int i = 0; i < 10; ++i) enter(2, 1);
    enter(1, 1);
    EXPECT_EQ(home.monstersLeft, 0);   // 400 never runs down
    Screens[0][1].respawnCountdown = 5;   // the border is not counted
    enter(2, 1);
    EXPECT_EQ(Screens[0][1].respawnCountdown, 5);
}

TEST_F(Spawning, ABossScreenSpawnsItsBossWithMusicBannerAndIcon) {
    ScreenRecord& s = Screen();
    s.bossKind = 2;
    s.bossFight = 1;
    s.bossMark = -1;
    s.respawnCountdown = 5;
    s.monstersLeft = 1;
    MonsterKinds[2].subCode = "zmin";
    AreaName = "試験場";
    Actors[4].code = "tia";
    Actors[4].state = 1;
    CompanionKind = 1;
    Companions[1].hp = 10;
    ActorX[1] = 420;
    ActorY[1] = 305;
    CallTrace.clear();
    SetupScreenMonsters();
    EXPECT_EQ(Actors[5].code, "zgob");
    EXPECT_EQ(EnemiesPresent, 1);
    EXPECT_EQ(RequestedTrack, "fight");
    EXPECT_EQ(BossBannerTimer, 0);
    EXPECT_EQ(BossBannerX, -480);
    EXPECT_EQ(BossIcon.column, 9);
    EXPECT_EQ(BossIcon.row, 9);
    EXPECT_EQ(Actors[4].state, 5);   // the companion cheers
    bool cheered = false;
    for (const std::string& call : CallTrace) cheered = cheered || call == "LoadActorTechnique 4 tiacomB1";
    EXPECT_TRUE(cheered);
    EXPECT_EQ(ActorX[4], 420);
    EXPECT_EQ(ActorY[4], 305);

    // Already defeated: no boss, no fight music, the banner skipped, and the reward drops in.
    for (int slot = 5; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
    s.monstersLeft = 0;
    s.respawnCountdown = 5;
    s.rewardOnClear = 1;
    PlayMusic("field");
    CallTrace.clear();
    SetupScreenMonsters();
    EXPECT_EQ(RequestedTrack, "field");
    EXPECT_EQ(BossBannerTimer, 300);
    EXPECT_EQ(Actors[5].state, -176);   // the reward lies in the first free slot
}

TEST_F(Spawning, TheDemonShrinesMusicFollowsTheFloor) {
    struct Case { int x, y, deepLine; const char* track; } cases[] = {
        {13, 8, -110, "gear"}, {13, 8, -100, "boss"}, {2, 2, -100, "fight"},   // -100: a random variant, not below -100
    };
    AreaName = "魔神殿";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        CurrentScreenX = c.x;
        CurrentScreenY = c.y;
        Screens[c.x][c.y].deepLine = c.deepLine;
        StartBossFight();
        EXPECT_EQ(RequestedTrack, c.track);
    }
    PlayMusic("field");
    FieldSubState = 1;
    StartBossFight();
    EXPECT_EQ(RequestedTrack, "field");
}

}  // namespace
