// The four forest quarters: their screens, spawn presets, first builds, kinds, event rules and
// the area exits that lead in and out of them.
#include "areas/forests.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "field/area_exits.h"
#include "field/ground.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

using Cell = std::pair<int, int>;

class ForestQuarters : public testsupport::GameFixture {
protected:
    ForestQuarters() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        Leader(1, 10);
        Difficulty = 1;
        TimeOfDay = 1;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    static void Fresh(int mapSet) {
        plat::DeleteGameFile(MapStateFilePath("MP" + std::to_string(mapSet)));
        BuildMapSet(mapSet);
    }
    // The screens reachable from `from` through sides open to a neighbour (code 1).
    static std::set<Cell> Reachable(Cell from) {
        std::set<Cell> seen{from};
        std::deque<Cell> queue{from};
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            const ScreenRecord& s = At(x, y);
            const std::array<std::array<int, 3>, 4> steps = {
                {{s.exitUp, 0, -1}, {s.exitDown, 0, 1}, {s.exitLeft, -1, 0}, {s.exitRight, 1, 0}}};
            for (const auto& [code, dx, dy] : steps) {
                const Cell next{x + dx, y + dy};
                if (code == 1 && seen.insert(next).second) queue.push_back(next);
            }
        }
        return seen;
    }
    static int Monsters(int x, int y) { return At(x, y).maxMonsters * 100 + At(x, y).initialMonsters; }
};

// Every quarter: its name and grid, open sides that agree between neighbours, no side open off
// the grid, layouts within the screen's limits, and the way from where the one-way rows land on
// to the camp.
TEST_F(ForestQuarters, ScreensAgreeAndEveryArrivalLeadsOnToTheCamp) {
    struct Case {
        int mapSet; const char* area; int maxX, maxY;
        Cell campExit;                  // the screen whose side leads to the camp
        std::vector<Cell> arrivals;     // where rows from elsewhere land
    } cases[] = {
        {2, "北西の森", 7, 7, {7, 7}, {{1, 1}}},            // from the coast
        {3, "北東の森", 10, 8, {1, 7}, {{10, 8}, {10, 1}}},  // from mine floors 2 and 1
        {4, "南西の森", 12, 7, {7, 1}, {{1, 6}, {6, 3}}},    // from the fort, the wind shrine
        {5, "南東の森", 10, 7, {1, 2}, {{10, 5}, {3, 2}}},   // from the wasteland, the fire shrine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Fresh(c.mapSet);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(MapSetMaxX, c.maxX);
        EXPECT_EQ(MapSetMaxY, c.maxY);
        for (int y = 1; y <= c.maxY; ++y) {
            for (int x = 1; x <= c.maxX; ++x) {
                const ScreenRecord& s = At(x, y);
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                EXPECT_EQ(s.exitRight == 1, x < c.maxX && At(x + 1, y).exitLeft == 1);
                EXPECT_EQ(s.exitDown == 1, y < c.maxY && At(x, y + 1).exitUp == 1);
                if (x == 1) {
                    EXPECT_NE(s.exitLeft, 1);
                }
                if (y == 1) {
                    EXPECT_NE(s.exitUp, 1);
                }
                EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
                EXPECT_LE(s.terrainCount, 25);
            }
        }
        for (const Cell& arrival : c.arrivals) {
            EXPECT_EQ(Reachable(arrival).count(c.campExit), 1u) << arrival.first << "," << arrival.second;
        }
    }
}

TEST_F(ForestQuarters, NorthWestFirstBuildAndRebuild) {
    Fresh(2);
    EXPECT_EQ(MinMonsterLevel, 18);
    EXPECT_EQ(At(7, 5).objectCategory, 1);
    EXPECT_EQ(At(7, 5).objectEntry, 30);
    EXPECT_EQ(At(7, 5).objectX, 500);
    EXPECT_EQ(At(7, 5).objectY, 280);
    EXPECT_EQ(At(7, 5).rewardOnClear, 0);
    for (auto [x, y] : {Cell{2, 2}, {6, 2}, {6, 5}}) {
        EXPECT_EQ(At(x, y).objectCategory, 15) << x << "," << y;
        EXPECT_EQ(At(x, y).rewardOnClear, 1) << x << "," << y;
    }
    EXPECT_EQ(Monsters(3, 1), 0);
    EXPECT_EQ(At(4, 3).objectEntry, 6);          // the save point
    EXPECT_EQ(At(5, 1).objectEntry, 23);         // LIVE's book
    EXPECT_EQ(At(2, 4).objectEntry, 26);         // OLIV's book
    EXPECT_EQ(At(7, 7).exitRight, 2);             // the way to the camp
    EXPECT_EQ(At(1, 1).exitUp, 0);

    // Taken, saved, built again by a stronger leader: nothing comes back, the level stays.
    for (auto [x, y] : {Cell{7, 5}, {2, 2}, {6, 2}, {6, 5}}) At(x, y).objectCategory = 0;
    SaveAreaMapState("MP2");
    Leader(1, 40);
    BuildMapSet(2);
    EXPECT_EQ(MinMonsterLevel, 18);
    for (auto [x, y] : {Cell{7, 5}, {2, 2}, {6, 2}, {6, 5}}) EXPECT_EQ(At(x, y).objectCategory, 0);
    EXPECT_EQ(At(4, 3).objectCategory, 19);       // the save point on every build

    StoryFlags[26] = 1;
    BuildMapSet(2);
    EXPECT_EQ(At(6, 3).objectCategory, 19);
    EXPECT_EQ(At(6, 3).objectEntry, 5);
    EXPECT_EQ(At(6, 3).eventOnEntry, 1);
}

// A saved state the loader refuses gives a first build; a negative saved level is recomputed
// without placements; a leader at the 16-bit limit saturates the level instead of failing.
TEST_F(ForestQuarters, LowestMonsterLevelFromTheStateFileAndTheLeader) {
    struct Case { int mapSet; Cell firstItem; } cases[] = {{2, {7, 5}}, {3, {5, 1}}, {4, {7, 2}}, {5, {4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapSet);
        const std::string file = MapStateFilePath("MP" + std::to_string(c.mapSet));
        Leader(1, 10);
        ASSERT_TRUE(plat::WriteGameFileAtomic(file, std::string_view("99,99,40\r\n")));
        BuildMapSet(c.mapSet);
        EXPECT_EQ(MinMonsterLevel, 18);
        EXPECT_NE(At(c.firstItem.first, c.firstItem.second).objectCategory, 0);

        At(c.firstItem.first, c.firstItem.second).objectCategory = 0;
        MinMonsterLevel = -4;
        SaveAreaMapState("MP" + std::to_string(c.mapSet));
        BuildMapSet(c.mapSet);
        EXPECT_EQ(MinMonsterLevel, 18);
        EXPECT_EQ(At(c.firstItem.first, c.firstItem.second).objectCategory, 0);

        plat::DeleteGameFile(file);
        Leader(1, 32767);
        BuildMapSet(c.mapSet);
        EXPECT_EQ(MinMonsterLevel, 32767);
    }
}

TEST_F(ForestQuarters, NorthEastSpawnsByColumnTimeOfDayAndDifficulty) {
    struct Case { int time; int kind3, weight3; } times[] = {{3, 19, 15}, {1, 6, 10}, {7, 6, 10}, {0, 6, 10}};
    for (const Case& t : times) {
        TimeOfDay = t.time;
        Fresh(3);
        EXPECT_EQ(At(5, 1).spawnKind[3], t.kind3) << t.time;
        EXPECT_EQ(At(5, 1).spawnWeight[3], t.weight3) << t.time;
        EXPECT_EQ(At(7, 3).spawnKind[3], t.time == 3 ? 19 : 17) << t.time;   // variant 4
    }
    TimeOfDay = 1;
    Fresh(3);
    EXPECT_EQ(Monsters(7, 1), 407);
    EXPECT_EQ(At(7, 1).bossKind, 14);
    EXPECT_EQ(Monsters(6, 5), 406);
    EXPECT_EQ(Monsters(8, 2), 0);                  // the save point wins
    EXPECT_EQ(Monsters(3, 3), 0);
    EXPECT_EQ(Monsters(1, 5), 0);
    for (auto [x, y, n] : {std::array{4, 5, 1}, {4, 6, 3}, {8, 6, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(Monsters(x, y), n * 101);
        EXPECT_EQ(At(x, y).bossKind, 15);
        EXPECT_EQ(At(x, y).bossMark, -1);
        EXPECT_EQ(At(x, y).spawnEntries, 1);
        EXPECT_EQ(At(x, y).spawnKind[1], 16);
        EXPECT_EQ(At(x, y).spawnWeight[1], 200);
    }
    EXPECT_EQ(At(5, 1).objectCategory, 3);
    EXPECT_EQ(At(5, 1).objectEntry, 30);
    EXPECT_EQ(At(4, 7).objectCategory, 17);
    EXPECT_EQ(At(4, 7).objectEntry, 30);
    EXPECT_EQ(At(9, 2).propSheet[1], 2);           // a block prop
    EXPECT_EQ(At(9, 2).terrain[4][static_cast<size_t>(At(9, 2).terrainCount)], 1000);
    EXPECT_EQ(At(10, 8).eventOnEntry, 1);

    Difficulty = 3;
    BuildMapSet(3);
    EXPECT_EQ(Monsters(5, 1), 404);
    EXPECT_EQ(Monsters(8, 1), 505);
    EXPECT_EQ(Monsters(7, 1), 407);                 // a boss screen keeps its counts
    EXPECT_EQ(Monsters(4, 6), 303);
}

TEST_F(ForestQuarters, NorthEastKinds) {
    Difficulty = 1;
    BuildMapSet(3);
    EXPECT_EQ(MonsterKinds[18].dropCategory[1], 14);
    EXPECT_EQ(MonsterKinds[18].dropItem[1], 2);
    EXPECT_EQ(MonsterKinds[18].dropChance[1], 40);
    EXPECT_EQ(MonsterKinds[17].dropCategory[2], 1);
    EXPECT_EQ(MonsterKinds[15].baseHp, 500);
    EXPECT_EQ(MonsterKinds[16].dropCategory[1], 0);
    EXPECT_EQ(MonsterKinds[16].dropCategory[3], 15);
    EXPECT_FLOAT_EQ(MonsterKinds[9].kindFactor, 0.7f);
    EXPECT_EQ(MonsterKinds[11].code, "zsac");        // the cactus ball
    EXPECT_EQ(MonsterKinds[20].spawnRuleX, 1001);
    EXPECT_EQ(MonsterKinds[27].weaponCode, "WK01");
    Difficulty = 0;
    BuildMapSet(3);
    EXPECT_EQ(MonsterKinds[15].baseHp, 400);
    EXPECT_EQ(MonsterKinds[15].actionRange, 140);
    Difficulty = 3;
    BuildMapSet(3);
    EXPECT_EQ(MonsterKinds[15].baseHp, 650);
    EXPECT_EQ(MonsterKinds[15].actionRange, 80);
}

TEST_F(ForestQuarters, SouthWestScreens) {
    struct Case { int leader, flag23; int want44; } cases[] = {{5, 0, 0}, {5, 1, 404}, {1, 0, 404}};
    for (const Case& c : cases) {
        Leader(c.leader, 10);
        StoryFlags[23] = c.flag23;
        Fresh(4);
        EXPECT_EQ(Monsters(4, 4), c.want44) << c.leader << " " << c.flag23;
        EXPECT_EQ(Monsters(6, 4), 0);
    }
    const ScreenRecord& terrace = At(1, 7);
    EXPECT_EQ(terrace.background1, "ZI-for3.jpg");
    EXPECT_EQ(terrace.sceneryKind, 4);
    EXPECT_EQ(terrace.layerRowA, 253);
    EXPECT_EQ(terrace.layerRowB, -999);
    EXPECT_FLOAT_EQ(terrace.layerScrollPeriod, 1.0f);
    EXPECT_EQ(terrace.deepLine, -25);
    EXPECT_EQ(terrace.propSheet[1], 2);
    EXPECT_EQ(terrace.propX[1], -40);
    EXPECT_EQ(terrace.propY[1], 220);
    EXPECT_EQ(terrace.spawnKind[4], 17);
    for (auto [x, y] : {Cell{2, 6}, {9, 6}}) {
        const ScreenRecord& s = At(x, y);
        const size_t t = static_cast<size_t>(s.terrainCount);
        EXPECT_EQ(s.terrain[0][t], 37);
        EXPECT_EQ(s.terrain[2][t], 53);
        EXPECT_EQ(s.terrain[1][t], 28);
        EXPECT_EQ(s.terrain[3][t], 32);
        EXPECT_EQ(s.terrain[4][t], 1000);
    }
    EXPECT_EQ(At(7, 1).exitRight, 2);
    for (auto [x, y, e] : {std::array{7, 2, 2}, {3, 4, 5}, {11, 5, 8}, {12, 5, 17}}) EXPECT_EQ(At(x, y).objectCategory, e);
    EXPECT_EQ(At(7, 6).objectEntry, 8);
    EXPECT_EQ(At(8, 6).objectEntry, 5);
    EXPECT_EQ(MonsterKinds[30].code, "pgra");
    EXPECT_EQ(MonsterKinds[17].name, "ウォーターリーパー");
    EXPECT_EQ(MonsterKinds[17].dropCategory[2], 17);
}

TEST_F(ForestQuarters, SouthEastClearingsAtEveryDifficultyAndTheStoryCrystal) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        Difficulty = difficulty;
        Fresh(5);
        SCOPED_TRACE(difficulty);
        for (auto [x, y, n] : {std::array{6, 2, 1}, {2, 6, 3}, {3, 5, 3}}) {
            EXPECT_EQ(Monsters(x, y), n * 101);
            EXPECT_EQ(At(x, y).bossKind, 15);
            EXPECT_EQ(At(x, y).spawnKind[1], 16);
            EXPECT_EQ(At(x, y).spawnWeight[1], 200);
        }
        EXPECT_EQ(Monsters(5, 6), 0);
    }
    EXPECT_EQ(At(3, 2).objectCategory, 0);
    // The rewards of two closed screens stay in the build.
    EXPECT_EQ(At(2, 1).objectEntry, 9);
    EXPECT_EQ(At(4, 1).objectEntry, 1);
    StoryFlags[25] = 1;
    Difficulty = 1;
    BuildMapSet(5);
    EXPECT_EQ(At(3, 2).objectCategory, 19);
    EXPECT_EQ(At(3, 2).objectEntry, 5);
    EXPECT_EQ(At(3, 2).initialMonsters, 0);
    EXPECT_EQ(MonsterKinds[15].dropCategory[5], 13);
    EXPECT_EQ(MonsterKinds[22].baseHp, 700);
}

// The dig sites answer the crystal and the digger; nothing else in the quarters starts a script.
TEST_F(ForestQuarters, DigSitesAnswerTheirTwoActorsAndNothingElseFires) {
    struct Case { int mapSet; Cell site; } cases[] = {{2, {7, 1}}, {3, {10, 4}}, {4, {5, 5}}, {5, {5, 1}}};
    for (const Case& c : cases) {
        Fresh(c.mapSet);
        SCOPED_TRACE(AreaName);
        for (int trigger : {0, -2, 5, 6, 7}) {
            for (bool onSite : {true, false}) {
                CurrentScreenX = onSite ? c.site.first : 1;
                CurrentScreenY = onSite ? c.site.second : 1;
                EventRunning = 0;
                ScriptSetLine(1, 99, 0, "", 0, 0, "");
                DispatchAreaEvent(trigger);
                const bool wants = onSite && (trigger == 5 || trigger == 6);
                EXPECT_EQ(EventRunning, wants ? 1 : 0) << trigger << " " << onSite;
                EXPECT_EQ(ScriptLines[1].command != 99, wants) << trigger << " " << onSite;
            }
        }
        // The crystal stands on the site, with no monsters to fight there.
        CurrentScreenX = c.site.first;
        CurrentScreenY = c.site.second;
        DigArea = "";
        Actors[5].state = 0;
        DispatchAreaSpawn();
        EXPECT_EQ(Actors[5].subCode, "cry");
        EXPECT_EQ(CurrentScreen().maxMonsters, 0);
    }
}

class ForestExits : public ForestQuarters {
protected:
    // Stands the leader on `area`'s screen (x, y) of map set `mapSet`.
    static void StandOn(int mapSet, int x, int y, float ax, float ay) {
        BuildMapSet(mapSet);
        CurrentScreenX = x;
        CurrentScreenY = y;
        ActorX[1] = ax;
        ActorY[1] = ay;
        ActorZ[1] = 0;
    }
};

TEST_F(ForestExits, TheCampAndTheQuartersLeadToEachOtherAtDepth280) {
    struct Case { Cell camp; int mapSet; const char* area; Cell quarter; } cases[] = {
        {{1, 1}, 2, "北西の森", {7, 7}},
        {{5, 1}, 3, "北東の森", {1, 7}},
        {{1, 5}, 4, "南西の森", {7, 1}},
        {{5, 5}, 5, "南東の森", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        StandOn(1, c.camp.first, c.camp.second, 500, 200);
        TakeAreaExit(2);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(CurrentScreenX, c.quarter.first);
        EXPECT_EQ(CurrentScreenY, c.quarter.second);
        EXPECT_EQ(ActorY[1], 280.0f);
        ActorY[1] = 150;
        TakeAreaExit(2);
        EXPECT_EQ(AreaName, "キャンプ");
        EXPECT_EQ(CurrentScreenX, c.camp.first);
        EXPECT_EQ(CurrentScreenY, c.camp.second);
        EXPECT_EQ(ActorY[1], 280.0f);
    }
}

// The north-east's (10,8) has a passage to the mine tunnel's second floor, walked through its
// right edge; coming back the leader stands in the passage, not in the wall.
TEST_F(ForestExits, NorthEastTenEightLeadsToTheSecondMineFloorAndBack) {
    StandOn(3, 10, 8, 1000, 250);
    PlaceLeaderAfterWarp(0);
    EXPECT_EQ(At(10, 8).exitRight, 2);
    ActorX[1] = static_cast<float>(kEdgeRightX) + 1.0f;
    ActorY[1] = 250;
    PlayerState = "ID";
    KeyRightHeld = 1;
    CheckScreenEdge();
    KeyRightHeld = 0;
    EXPECT_EQ(AreaName, "坑道2");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(ActorX[1], 100.0f);
    EXPECT_EQ(ActorY[1], 280.0f);

    TakeAreaExit(1);
    EXPECT_EQ(AreaName, "北東の森");
    EXPECT_EQ(CurrentScreenX, 10);
    EXPECT_EQ(CurrentScreenY, 8);
    EXPECT_EQ(ActorX[1], 800.0f);
    EXPECT_EQ(ActorY[1], 240.0f);
    EXPECT_LE(NineCellHeight(ActorX[1], ActorY[1]), 450);
}

// Rows that keep the x of the edge the leader left can land it in a wall strip; the quarter's
// entry moves it to the nearest point where it can stand.
TEST_F(ForestExits, AnArrivalInAWallStripIsMovedToTheNearestWalkablePoint) {
    // From the wasteland's left edge (x 930) into the south-east's (10,5), closed on the right.
    AreaName = "荒地";
    CurrentScreenX = 1;
    CurrentScreenY = 7;
    MapSetMaxX = 13;
    MapSetMaxY = 13;
    ActorX[1] = 930;
    ActorY[1] = 200;
    TakeAreaExit(2);
    ASSERT_EQ(AreaName, "南東の森");
    PlaceLeaderAfterWarp(0);
    EXPECT_EQ(CurrentScreenX, 10);
    EXPECT_EQ(CurrentScreenY, 5);
    EXPECT_LE(NineCellHeight(ActorX[1], ActorY[1]), 450);
    EXPECT_GE(ActorX[1], 880.0f);                   // the nearest point: just off the strip
    EXPECT_LT(ActorX[1], 920.0f);
    EXPECT_EQ(ActorY[1], 275.0f);

    // A leader on open ground is not moved.
    ActorX[1] = 500;
    ActorY[1] = 250;
    PlaceLeaderAfterWarp(0);
    EXPECT_EQ(ActorX[1], 500.0f);
    EXPECT_EQ(ActorY[1], 250.0f);
}

}  // namespace
