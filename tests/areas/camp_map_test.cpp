/*
 * Builds map set 1, the camp, and checks the records it fills: the 6 by 6 grid of screens, the
 * monster kinds and the lowest monster level. A build takes its input from globals, namely the
 * leader and his level, the difficulty and the story flags, and from a saved state file when one
 * can be loaded. The tests therefore set those first, call BuildMapSet and read the records back.
 * Some save the state between two builds to tell what is placed once from what is worked out on
 * each build.
 */
#include "areas/camp_map.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

using Cell = std::pair<int, int>;

class CampMap : public testsupport::GameFixture {
protected:
    CampMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        // Most expected numbers rest on these two values: level 10 gives a lowest monster level of
        // 10 + 5 = 15, and difficulty 1 gives the counts and hit points before any raise.
        Leader(1, 10);
        Difficulty = 1;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    // Returns the live record, not a copy, so a test can change a screen before saving, and a
    // reference kept over a build shows the new values.
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
};

TEST_F(CampMap, FirstBuildPlacesTheRewardsBooksTrainingGroundAndEntryEvents) {
    BuildMapSet(1);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(MapSetMaxX, 5);
    EXPECT_EQ(MapSetMaxY, 5);
    EXPECT_EQ(MinMonsterLevel, 15);

    // Collects every screen with an object and compares the whole set, so an object on a wrong
    // screen fails as surely as a missing one.
    std::set<Cell> objects;
    for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 5; ++y) {
            if (At(x, y).objectCategory != 0) objects.insert({x, y});
        }
    }
    EXPECT_EQ(objects, (std::set<Cell>{{4, 1}, {5, 4}, {3, 1}, {2, 5}}));
    for (auto [x, y] : {Cell{4, 1}, Cell{5, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(At(x, y).objectCategory, 15);
        EXPECT_EQ(At(x, y).objectEntry, 1);
        EXPECT_EQ(At(x, y).objectX, 540);
        EXPECT_EQ(At(x, y).objectY, 270);
        // The two rewards wait until their screen is cleared, while the book on (2,5) has 0 here
        // and can be had at once.
        EXPECT_EQ(At(x, y).rewardOnClear, 1);
    }
    EXPECT_EQ(At(3, 1).objectEntry, 20);   // the first character's technique book
    EXPECT_EQ(At(2, 5).objectEntry, 21);   // the second's
    EXPECT_EQ(At(2, 5).objectCategory, 18);
    EXPECT_EQ(At(2, 5).rewardOnClear, 0);
    EXPECT_EQ(At(2, 5).objectValue, 1);

    EXPECT_EQ(At(4, 3).bossKind, 35);
    EXPECT_EQ(At(4, 3).maxMonsters, 1);
    // One monster at a time but 50 in all, unlike the ordinary screens, whose two counts lie close
    // together.
    EXPECT_EQ(At(4, 3).initialMonsters, 50);
    EXPECT_EQ(At(2, 3).bossKind, 34);   // the opening's boss jaguar

    std::set<Cell> events;
    for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 5; ++y) {
            if (At(x, y).eventOnEntry == 1) events.insert({x, y});
        }
    }
    // Again the full set. (5,3) is missing because its entry event depends on flag 34, which is
    // not set in this build.
    EXPECT_EQ(events, (std::set<Cell>{{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 1}, {2, 5}, {4, 3}}));

    EXPECT_EQ(At(0, 3).title, "キャンプ");
    EXPECT_EQ(At(0, 3).areaLabelCellX, 0);
    EXPECT_EQ(At(0, 3).areaLabelCellY, 176);
    EXPECT_EQ(At(0, 3).maxMonsters, 0);
    EXPECT_EQ(At(1, 3).initialMonsters, 0);
    EXPECT_EQ(At(2, 2).title, "街道");
    EXPECT_EQ(At(2, 2).areaLabelCellY, 208);
    EXPECT_EQ(At(2, 2).foregroundZoom, -1);
    EXPECT_EQ(At(2, 2).deepLine, -400);
    EXPECT_EQ(At(2, 2).layers[2], "SH-for3.png");
}

// Picked-up objects must not come back: their cleared category is stored by the save and read
// again by the next build.
TEST_F(CampMap, ARebuildFromTheSavedStateKeepsTheLevelAndPlacesNothingAgain) {
    BuildMapSet(1);
    At(4, 1).objectCategory = 0;   // the reward was picked up
    At(3, 1).objectCategory = 0;   // and the book
    SaveAreaMapState("MP1");

    // Level 30 would give 35 on a first build, so the 15 below can only be the saved level.
    Leader(1, 30);
    BuildMapSet(1);
    EXPECT_EQ(MinMonsterLevel, 15);
    EXPECT_EQ(At(4, 1).objectCategory, 0);
    EXPECT_EQ(At(3, 1).objectCategory, 0);
    EXPECT_EQ(At(5, 4).objectCategory, 15);   // still waiting behind its screen's monsters
    EXPECT_EQ(At(5, 4).rewardOnClear, 1);
    EXPECT_EQ(At(2, 5).objectEntry, 21);
}

TEST_F(CampMap, AStateFileTheLoaderRefusesGivesAFirstBuild) {
    // The content is one the loader turns down. The build must then act as if there were no file,
    // with the level worked out from the leader and the rewards placed.
    ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath("MP1"), std::string_view("99,99,40\r\n")));
    BuildMapSet(1);
    EXPECT_EQ(MinMonsterLevel, 15);
    EXPECT_EQ(At(4, 1).objectCategory, 15);
    EXPECT_EQ(At(5, 4).objectCategory, 15);
}

// Level and rewards are decided apart: a saved level below 0 is worked out anew as 10 + 5, but
// since the state did load, the two collected rewards stay away.
TEST_F(CampMap, ANegativeSavedLevelIsRaisedWithoutPlacingRewards) {
    BuildMapSet(1);
    At(4, 1).objectCategory = 0;
    At(5, 4).objectCategory = 0;
    MinMonsterLevel = -3;
    SaveAreaMapState("MP1");
    BuildMapSet(1);
    EXPECT_EQ(MinMonsterLevel, 15);
    EXPECT_EQ(At(4, 1).objectCategory, 0);
    EXPECT_EQ(At(5, 4).objectCategory, 0);
}

// The crystal on (5,3) and the boss on (2,3) follow flags 34 and 2 on each build, so a change in
// the story shows even when a saved state exists.
TEST_F(CampMap, StoryFlagsPlaceTheWarpCrystalAndSendTheBossJaguarAway) {
    BuildMapSet(1);
    EXPECT_EQ(At(5, 3).objectCategory, 0);
    EXPECT_EQ(At(5, 3).eventOnEntry, 0);
    EXPECT_EQ(At(5, 3).maxMonsters, 5);   // spawn variant 2: bees
    EXPECT_EQ(At(5, 3).initialMonsters, 10);
    EXPECT_EQ(At(5, 3).spawnKind[1], 8);
    EXPECT_EQ(At(5, 3).spawnWeight[2], 31);

    StoryFlags[34] = 1;
    StoryFlags[2] = 1;
    // The first pass builds without a saved state and the second from the one saved at the end of
    // the first; both must give the same screens.
    for (int build = 0; build < 2; ++build) {   // on every build, saved state or not
        SCOPED_TRACE(build);
        BuildMapSet(1);
        EXPECT_EQ(At(5, 3).objectCategory, 19);
        EXPECT_EQ(At(5, 3).objectEntry, 5);
        EXPECT_EQ(At(5, 3).objectX, 520);
        EXPECT_EQ(At(5, 3).objectY, 280);
        EXPECT_EQ(At(5, 3).eventOnEntry, 1);
        // The crystal's screen loses the 10 bees that it has without the flag.
        EXPECT_EQ(At(5, 3).initialMonsters, 0);
        EXPECT_EQ(At(2, 3).bossKind, 0);
        EXPECT_EQ(At(2, 3).initialMonsters, 0);
        SaveAreaMapState("MP1");
    }

    // Other values of the flags keep the plain screens.
    StoryFlags[34] = 2;
    // Both flags are now non-zero but not 1, and a saved state with the boss gone is on disk. The
    // boss still returns, so his kind comes from the build and not from the file.
    StoryFlags[2] = -1;
    BuildMapSet(1);
    EXPECT_EQ(At(5, 3).eventOnEntry, 0);
    EXPECT_EQ(At(2, 3).bossKind, 34);
}

TEST_F(CampMap, MusicFollowsTheLeader) {
    // Indexed by leader number: 2, 4 and 6 get "field", all others here "forest", including the
    // numbers 0 and 9 that are no leader.
    const char* music[] = {"forest", "forest", "field", "forest", "field", "forest", "field", "forest", "forest",
                           "forest"};
    // 9 comes last on purpose, because the level check after the loop looks at the build of the
    // last leader.
    for (int leader : {1, 2, 3, 4, 5, 6, 7, 8, 0, 9}) {
        SCOPED_TRACE(leader);
        CurrentCharacter = leader;
        BuildMapSet(1);
        for (int x = 0; x <= 5; ++x) {
            for (int y = 0; y <= 5; ++y) EXPECT_EQ(At(x, y).music, music[leader]) << x << "," << y;
        }
    }
    // A leader number out of range indexes no record: the lowest level is the bare +5.
    EXPECT_EQ(MinMonsterLevel, 5);
}

// Every open side leads to a screen that is open back towards it, and the four area exits are
// the only ways out of the grid: a wrong exit in the table strands the player or walks them off.
TEST_F(CampMap, ExitsAgreeBetweenNeighboursAndEveryAreaExitCanBeReachedFromTheCamp) {
    BuildMapSet(1);
    std::set<Cell> areaExits;
    for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 5; ++y) {
            const ScreenRecord& s = At(x, y);
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // 0 is a closed side, 1 leads to the neighbouring screen and 2 leaves the area.
            for (int e : {s.exitUp, s.exitDown, s.exitLeft, s.exitRight}) {
                EXPECT_TRUE(e == 0 || e == 1 || e == 2);
                if (e == 2) areaExits.insert({x, y});
            }
            // Looking right and down is enough: each border between two screens is then compared
            // exactly once. A side marked 2 counts as not open, so the neighbour must not lead in
            // there either.
            if (x < 5) {
                EXPECT_EQ(s.exitRight == 1, At(x + 1, y).exitLeft == 1);
            }
            if (y < 5) {
                EXPECT_EQ(s.exitDown == 1, At(x, y + 1).exitUp == 1);
            }
            // On the rim a side may be closed or an area exit, but a 1 would step to a column or
            // row outside 0..5.
            if (x == 0) {
                EXPECT_NE(s.exitLeft, 1);
            }
            if (x == 5) {
                EXPECT_NE(s.exitRight, 1);
            }
            if (y == 0) {
                EXPECT_NE(s.exitUp, 1);
            }
            if (y == 5) {
                EXPECT_NE(s.exitDown, 1);
            }
        }
    }
    EXPECT_EQ(areaExits, (std::set<Cell>{{1, 1}, {1, 5}, {5, 1}, {5, 5}}));
    // The left exits sit in column 1, not on the rim, so the screens (0,1) and (0,5) beside them
    // must not open to the right.
    EXPECT_EQ(At(1, 1).exitLeft, 2);
    EXPECT_EQ(At(1, 5).exitLeft, 2);
    EXPECT_EQ(At(5, 1).exitRight, 2);
    EXPECT_EQ(At(5, 5).exitRight, 2);

    // A breadth-first walk from the camp fire on (0,3) along sides marked 1. It relies on the rim
    // checks above to stay inside the grid.
    std::set<Cell> seen{{0, 3}};
    std::deque<Cell> todo{{0, 3}};
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        const ScreenRecord& s = At(x, y);
        const std::pair<int, Cell> steps[] = {
            {s.exitRight, {x + 1, y}}, {s.exitLeft, {x - 1, y}}, {s.exitDown, {x, y + 1}}, {s.exitUp, {x, y - 1}}};
        for (const auto& [exit, next] : steps) {
            // insert() reports false for a screen seen before, so each screen is queued once and
            // the walk ends even where paths form a loop.
            if (exit == 1 && seen.insert(next).second) todo.push_back(next);
        }
    }
    for (const Cell& c : areaExits) EXPECT_TRUE(seen.count(c)) << c.first << "," << c.second;
    // The training ground can be reached; the screens without an open exit cannot.
    EXPECT_TRUE(seen.count({4, 3}));
    // These screens exist in the grid and may hold things, as (5,4) does with its reward, but no
    // open side leads to them.
    for (const Cell& closed : {Cell{2, 1}, Cell{5, 4}, Cell{3, 5}, Cell{0, 0}}) {
        EXPECT_FALSE(seen.count(closed)) << closed.first << "," << closed.second;
    }
}

// Samples one or two fields of a screen per layout, enough to notice when a screen was given the
// layout of another.
TEST_F(CampMap, ScreensGetTheirShapersLayouts) {
    BuildMapSet(1);
    EXPECT_EQ(At(0, 1).background1, "ZI-BLK.jpg");
    EXPECT_EQ(At(0, 2).background1, "ZI-GH1.jpg");
    EXPECT_EQ(At(0, 4).background1, "ZI-NY2.jpg");
    EXPECT_EQ(At(0, 5).background1, "ZI-NY1.jpg");
    EXPECT_EQ(At(0, 0).background1, "ZI-val1.jpg");
    EXPECT_EQ(At(3, 0).background1, "ZI-val3.jpg");
    EXPECT_EQ(At(1, 0).maxMonsters, 0);
    EXPECT_EQ(At(1, 3).layers[1], "SH-val1.png");
    // (3,4) carries the stepped slope: floor, two narrow top corners, the left side, seven
    // steps, the bottom.
    EXPECT_EQ(At(3, 4).terrainCount, 1 + 2 + 1 + 7 + 1);
    // (4,0) and (5,0) get the defaults only: closed, no terrain of their own.
    EXPECT_EQ(At(4, 0).terrainCount, 0);
    EXPECT_EQ(At(4, 0).background1, "ZI-for1.jpg");
}

TEST_F(CampMap, SpawnTablesByVariantDrawOneValuePerRolledEntryInOrder) {
    // CampSetSpawns takes no screen of its own; it writes to the one that these two globals name.
    BuildScreenX = 2;
    BuildScreenY = 2;
    // Variant 0 must use exactly these three values. An additional or missing draw would shift the
    // random sequence for everything built after it.
    base::ScriptRandom({0.7f, 0.2f, 0.9f});
    CampSetSpawns(0);
    EXPECT_EQ(base::RandomDrawCount(), 3);
    const ScreenRecord& s = At(2, 2);
    EXPECT_EQ(s.respawnDelay, 15);
    EXPECT_EQ(s.maxMonsters, 3);
    EXPECT_EQ(s.initialMonsters, 3);
    EXPECT_EQ(s.spawnEntries, 5);
    EXPECT_EQ((std::array<int, 5>{s.spawnKind[1], s.spawnKind[2], s.spawnKind[3], s.spawnKind[4], s.spawnKind[5]}),
              (std::array<int, 5>{2, 3, 4, 5, 9}));
    EXPECT_EQ((std::array<int, 5>{s.spawnWeight[1], s.spawnWeight[2], s.spawnWeight[3], s.spawnWeight[4],
                                  s.spawnWeight[5]}),
              (std::array<int, 5>{40, 10, 10, 20, 25}));

    // Variant 1 is written over variant 0 on the same screen, which shows what a shorter table
    // replaces and what it leaves standing.
    CampSetSpawns(1);
    EXPECT_EQ(s.respawnDelay, 6);
    EXPECT_EQ(s.maxMonsters, 5);
    EXPECT_EQ(s.initialMonsters, 10);
    EXPECT_EQ(s.spawnEntries, 3);
    EXPECT_EQ(s.spawnKind[3], 7);
    EXPECT_EQ(s.spawnWeight[3], 6);
    EXPECT_EQ(s.spawnKind[4], 5);   // entries past the count keep their older values

    // A variant number without a table changes nothing, so the entries and the delay of variant 1
    // are still there.
    for (int other : {3, -1, 99}) {
        CampSetSpawns(other);
        EXPECT_EQ(s.spawnEntries, 3) << other;
        EXPECT_EQ(s.respawnDelay, 6) << other;
    }
}

// At difficulty 3 one monster is added to both counts of a spawn table. Variant 0 goes from 3 / 3
// to 4 / 4; variant 1 goes from 5 / 10 to 5 / 11, as the number present at once may not pass 5.
TEST_F(CampMap, DifficultyRaisesTheCampsCountsButNeverTheBossScreens) {
    Difficulty = 3;
    BuildMapSet(1);
    EXPECT_EQ(At(1, 1).maxMonsters, 4);        // variant 0: 3 / 3
    EXPECT_EQ(At(1, 1).initialMonsters, 4);
    EXPECT_EQ(At(3, 1).maxMonsters, 5);        // variant 1: 5 / 10, capped at 5
    EXPECT_EQ(At(3, 1).initialMonsters, 11);
    EXPECT_EQ(At(4, 3).initialMonsters, 50);   // the training ground
    EXPECT_EQ(At(2, 3).initialMonsters, 3);    // the boss jaguar's screen
    // A count of 0 is not raised either, otherwise monsters would appear on a screen that has no
    // kinds to draw from.
    EXPECT_EQ(At(2, 1).maxMonsters, 0);        // no spawn table
}

// Camp screens that no spawn table reaches, and the fields no builder writes, must not keep the
// values of the area built before.
TEST_F(CampMap, NothingOfThePreviousAreaSurvivesOnTheCampsScreens) {
    // (8,8) lies outside the camp's grid of 0..5: the clearing has to reach beyond the screens
    // that this area uses.
    for (auto [x, y] : {Cell{2, 1}, Cell{4, 0}, Cell{5, 4}, Cell{3, 5}, Cell{8, 8}}) {
        ScreenRecord& s = At(x, y);
        // All fields get a value other than 0, standing in for what a previous area could have
        // left.
        s.maxMonsters = 4;
        s.initialMonsters = 6;
        s.spawnEntries = 2;
        s.exitFallDepth = 40;
        s.exitFloorHeight = 30;
        s.eventWhenCleared = 1;
        s.hazardPeriod = 20;
        s.layerRowA = 100;
        s.layerRowB = 200;
        s.levelBonus = 3;
        s.terrainCount = 9;
    }
    BuildMapSet(1);
    for (auto [x, y] : {Cell{2, 1}, Cell{4, 0}, Cell{5, 4}, Cell{3, 5}, Cell{8, 8}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const ScreenRecord& s = At(x, y);
        EXPECT_EQ(s.maxMonsters, 0);
        EXPECT_EQ(s.initialMonsters, 0);
        EXPECT_EQ(s.spawnEntries, 0);
        EXPECT_EQ(s.exitFallDepth, 0);
        EXPECT_EQ(s.exitFloorHeight, 0);
        EXPECT_EQ(s.eventWhenCleared, 0);
        EXPECT_EQ(s.hazardPeriod, 0);
        EXPECT_EQ(s.layerRowA, 0);
        EXPECT_EQ(s.layerRowB, 0);
        EXPECT_EQ(s.levelBonus, 0);
    }
    EXPECT_EQ(At(4, 0).terrainCount, 0);
    // This screen has terrain of its own, so 5 is its layout's count and not the 9 written above.
    EXPECT_EQ(At(2, 1).terrainCount, 5);
}

TEST_F(CampMap, CactusArmourFollowsTheLeadersLevel) {
    // The levels sit on both sides of each step: armour 0 up to level 9, 1 from 10 to 15, and 2
    // from 16 on.
    struct Case { int level, armour; } cases[] = {{1, 0}, {9, 0}, {10, 1}, {15, 1}, {16, 2}, {99, 2}};
    for (const Case& c : cases) {
        Leader(3, c.level);
        BuildMapSet(1);
        EXPECT_EQ(MonsterKinds[12].armor, c.armour) << c.level;
        // The cactus ball at 11 stays without armour at every level, so the rule must touch entry
        // 12 alone.
        EXPECT_EQ(MonsterKinds[11].armor, 0) << c.level;
    }
}

// Kinds 1 and 8 have 50 hit points at difficulty 1, which become 40 at 0 and 75 at 4. The cactus
// range goes the other way and falls from 140 to 80 as the game gets harder. Kinds 34 and 35 keep
// fixed numbers.
TEST_F(CampMap, DifficultyScalesEveryKindButTheBossJaguarAndTheTrainingDummy) {
    struct Case { int difficulty; int jellyHp, cactusRange, beeHp; } cases[] = {
        {0, 40, 140, 40}, {1, 50, 100, 50}, {2, 60, 100, 60}, {3, 65, 80, 65}, {4, 75, 80, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        // The table is rebuilt for each difficulty. If the scaling worked on the numbers of the
        // last build instead of fresh ones, the results would pile up from case to case.
        BuildMapSet(1);
        EXPECT_EQ(MonsterKinds[1].baseHp, c.jellyHp);
        EXPECT_EQ(MonsterKinds[8].baseHp, c.beeHp);
        EXPECT_EQ(MonsterKinds[12].actionRange, c.cactusRange);
        EXPECT_EQ(MonsterKinds[34].baseHp, 12000);
        EXPECT_EQ(MonsterKinds[35].baseHp, 25000);
        EXPECT_EQ(MonsterKinds[35].actionRange, 500);
    }
}

// Samples fields across the kind table, mainly those where a kind departs from its neighbours, so
// that a value written to the wrong entry or field is noticed.
TEST_F(CampMap, KindsHoldTheCampsFightersAndPeople) {
    BuildMapSet(1);
    const MonsterKindRecord& cactus = MonsterKinds[12];
    EXPECT_EQ(cactus.name, "サボテン");
    EXPECT_EQ(cactus.hitWidth, 44);
    EXPECT_EQ(cactus.geometry6, 64);
    EXPECT_EQ(cactus.baseDefense, 18);
    EXPECT_EQ(cactus.baseHp, 250);
    // 0.5 has an exact float form, so a plain equality check is sound here.
    EXPECT_EQ(cactus.moveFactor, 0.5f);
    EXPECT_EQ(cactus.singlePose, 0);
    EXPECT_EQ(cactus.dropCategory[3], 16);
    EXPECT_EQ(cactus.dropItem[3], 4);
    EXPECT_EQ(cactus.dropChance[2], 5);

    // The cactus ball overwrites the jaguar written at 11 only where it has values of its own.
    const MonsterKindRecord& ball = MonsterKinds[11];
    EXPECT_EQ(ball.code, "zsac");
    EXPECT_EQ(ball.subCode, "zsab");
    EXPECT_EQ(ball.hoverHeight, 5);
    EXPECT_EQ(ball.levelOffset, 3);
    EXPECT_EQ(ball.baseHp, 100);

    const MonsterKindRecord& dummy = MonsterKinds[35];
    EXPECT_EQ(dummy.name, "練習場イヌッポイー");
    EXPECT_EQ(dummy.spawnRuleX, 550);
    EXPECT_EQ(dummy.spawnRuleY, 260);
    // The dummy has -1 where the cactus has 0, so this field has to be set for it explicitly.
    EXPECT_EQ(dummy.singlePose, -1);
    EXPECT_EQ(dummy.growDefense, 50);

    const MonsterKindRecord& boss = MonsterKinds[34];
    EXPECT_EQ(boss.code, "zjab");
    EXPECT_EQ(boss.subCode, "zjag");
    EXPECT_EQ(boss.levelOffset, 30);
    EXPECT_EQ(boss.baseMagic, 200);
    EXPECT_EQ(boss.hpGrowth, 0);
    EXPECT_EQ(boss.armor, 1);
    EXPECT_EQ(boss.elementFactor[6], 1.0f);

    EXPECT_EQ(MonsterKinds[1].name, "ブラッドジェリー");
    EXPECT_EQ(MonsterKinds[10].name, "ブラックジャガー");
    // Entries 13 and 14 have no fighter in the camp and must stay nameless between the used
    // entries 12 and 15.
    EXPECT_TRUE(MonsterKinds[13].name.empty());
    EXPECT_TRUE(MonsterKinds[14].name.empty());

    // The people share the kind table with the monsters. Of those listed, kind 31 alone carries a
    // weapon, and kinds 19 and 33 have a visual height of 1000 in place of 44.
    struct Person { int kind; const char* name; const char* code; const char* weapon; int armed, visualHeight; } people[] = {
        {15, "ミティ", "pmit", "W000", 0, 44}, {19, "ナビ", "pnav", "W000", 0, 1000},
        {28, "ラステス", "plas", "W000", 0, 44}, {31, "アルフ", "zalf", "WK01", 1, 44},
        {33, "ワナ", "pwana", "W000", 0, 1000},
    };
    for (const Person& p : people) {
        SCOPED_TRACE(p.kind);
        const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(p.kind)];
        EXPECT_EQ(k.name, p.name);
        EXPECT_EQ(k.code, p.code);
        EXPECT_EQ(k.weaponCode, p.weapon);
        EXPECT_EQ(k.armed, p.armed);
        EXPECT_EQ(k.visualHeight, p.visualHeight);
        // The last three checks hold for every person in the list, whatever the row says: hover
        // height -1, a white tint and no base hit points.
        EXPECT_EQ(k.hoverHeight, -1);
        EXPECT_EQ(k.tint, 0xFFFFFF);
        EXPECT_EQ(k.baseHp, 0);
    }
}

}  // namespace
