#include "field/map_sets.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "areas/area_calls.h"
#include "base/bounded_log.h"
#include "field/area_screens.h"
#include "field/map_registry.h"
#include "media/step_effects.h"
#include "nav_fixture.h"
#include "monsters/kind_table.h"
#include "persist/config.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/main_loop.h"

using namespace game;

namespace {

class MapSetBuild : public navtest::NavTest {};

// A screen outside every floor's grid: only the build's reset writes it.
constexpr int kFreeX = 20, kFreeY = 19;

TEST_F(MapSetBuild, EachIdBuildsItsAreasFloor) {
    struct Case { int id; const char* area; } cases[] = {
        {1, "キャンプ"},
        {2, "北西の森"},
        {3, "北東の森"},
        {4, "南西の森"},
        {5, "南東の森"},
        {8, "坑道"},
        {9, "坑道2"},
        {10, "海岸"},
        {11, "洞窟1"},
        {12, "洞窟2"},
        {13, "洞窟3"},
        {14, "洞窟4"},
        {15, "水神殿"},
        {17, "地神殿"},
        {18, "地神殿2"},
        {19, "地神殿3"},
        {21, "風神殿"},
        {22, "風神殿2"},
        {23, "風神殿3"},
        {24, "風神殿4"},
        {25, "風神殿5"},
        {28, "炎神殿"},
        {29, "荒地"},
        {30, "魔法の森"},
        {32, "風の砦"},
        {35, "闇の間"},
        {36, "光の塔"},
        {37, "光の塔2"},
        {38, "光の塔3"},
        {39, "光の塔4"},
        {40, "光の塔5"},
        {41, "光の塔6"},
        {42, "光の塔7"},
        {44, "魔神殿"},
    };
    for (const Case& c : cases) {
        AreaCalls.clear();
        AreaName = "前の場所";
        BuildMapSet(c.id);
        // The builders and kind tables log nothing; only event checks and spawners do.
        EXPECT_TRUE(AreaCalls.empty()) << c.id;
        EXPECT_EQ(AreaName, c.area) << c.id;
    }
    // Ids without a builder run no area procedure and leave the area as it was.
    for (int id : {0, 6, 7, 16, 20, 26, 27, 31, 33, 34, 43, 45, -1, 99}) {
        AreaCalls.clear();
        AreaName = "前の場所";
        BuildMapSet(id);
        EXPECT_TRUE(AreaCalls.empty()) << id;
        EXPECT_EQ(AreaName, "前の場所") << id;
    }
}

TEST_F(MapSetBuild, TheScreensKnownOfEachAreaAreTheOnesItsBuilderLaysAFloorOn) {
    for (const MapSetOfArea& row : kMapSetOfArea) {
        SCOPED_TRACE(std::string(row.area));
        // A tower floor draws its side anew at each build: over many builds every side comes up.
        const bool tower = row.mapSet >= 36 && row.mapSet <= 43;
        std::array<std::array<bool, kScreenGridSize>, kScreenGridSize> everBuilt{};
        for (int build = 0; build < (tower ? 40 : 1); ++build) {
            for (auto& column : Screens) {
                for (ScreenRecord& s : column) s.terrainCount = 0;
            }
            AreaName = std::string(row.area);
            BuildMapSet(row.mapSet);
            for (int x = 0; x < kScreenGridSize; ++x) {
                for (int y = 0; y < kScreenGridSize; ++y) {
                    const bool built = Screens[x][y].terrainCount > 0;
                    everBuilt[x][y] = everBuilt[x][y] || built;
                    if (built) {
                        EXPECT_TRUE(IsScreenOfArea(row.area, x, y)) << "(" << x << ", " << y << ")";
                    }
                    if (!tower) {
                        EXPECT_EQ(IsScreenOfArea(row.area, x, y), built) << "(" << x << ", " << y << ")";
                    }
                }
            }
        }
        for (int x = 0; x < kScreenGridSize; ++x) {
            for (int y = 0; y < kScreenGridSize; ++y) {
                EXPECT_EQ(IsScreenOfArea(row.area, x, y), everBuilt[x][y]) << "(" << x << ", " << y << ")";
            }
        }
    }
    // Outside the grid, and areas that are not, have no screens.
    for (auto [x, y] : {std::pair{-1, 1}, {1, -1}, {22, 1}, {1, 22}, {32767, 3}}) EXPECT_FALSE(IsScreenOfArea("北東の森", x, y));
    EXPECT_FALSE(IsScreenOfArea("どこか", 1, 1));
    EXPECT_EQ(AreaScreensSpan("北東の森"), "columns 1..10 of rows 1..8");
    EXPECT_EQ(AreaScreensSpan("どこか"), "no screens");
}

TEST_F(MapSetBuild, EveryBuiltFloorPlaysMusicOfTheKit) {
    int built = 0;
    for (int id = 1; id <= 45; ++id) {
        BuildMapSet(id);
        if (GetMapSetOfArea() != id) continue;   // no builder
        ++built;
        for (int y = 0; y <= MapSetMaxY; ++y) {
            for (int x = 0; x <= MapSetMaxX; ++x) {
                const std::string& music = Screens[x][y].music;
                if (music.empty()) continue;
                EXPECT_EQ(plat::GameFileExists("\\data\\mus\\" + music + ".ogg"), plat::Found::Yes) << id << " " << music;
            }
        }
    }
    EXPECT_EQ(built, 34);
}

// The camp's screens: (1,1) spawns 3 / 3, (3,1) 5 / 10, (2,3) holds the boss jaguar, (0,3) the
// camp itself has no monsters.
TEST_F(MapSetBuild, DifficultyRaisesAndCapsTheEnemyCounts) {
    struct Case { int difficulty, x, y; int wantMax, wantInitial; } cases[] = {
        {3, 1, 1, 4, 4},     // both +1
        {3, 3, 1, 5, 11},    // both +1, the maximum capped back to 5
        {2, 1, 1, 3, 4},     // only the initial count
        {2, 3, 1, 5, 11},
        {1, 1, 1, 3, 3},
        {0, 3, 1, 5, 10},
        {3, 2, 3, 3, 3},     // a boss screen keeps its counts
        {3, 0, 3, 0, 0},     // a screen without monsters is never raised
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(1);
        const ScreenRecord& s = Screens[c.x][c.y];
        EXPECT_EQ(s.maxMonsters, c.wantMax) << c.difficulty << " " << c.x << "," << c.y;
        EXPECT_EQ(s.initialMonsters, c.wantInitial) << c.difficulty << " " << c.x << "," << c.y;
    }
}

TEST_F(MapSetBuild, EveryBuildStartsFromAGridWithoutThePreviousAreasCounts) {
    Difficulty = 3;
    BuildMapSet(1);
    EXPECT_EQ(Screens[1][1].initialMonsters, 4);
    Screens[kFreeX][kFreeY].maxMonsters = 3;
    Screens[kFreeX][kFreeY].initialMonsters = 3;
    BuildMapSet(1);
    EXPECT_EQ(Screens[1][1].initialMonsters, 4);   // raised once per build, never compounded
    EXPECT_EQ(Screens[kFreeX][kFreeY].maxMonsters, 0);
    // An id without a builder leaves the grid blank rather than raising anything again.
    for (int i = 0; i < 3; ++i) BuildMapSet(20);
    EXPECT_EQ(Screens[1][1].maxMonsters, 0);
    EXPECT_EQ(Screens[1][1].initialMonsters, 0);
}

TEST_F(MapSetBuild, VisitMarksBonusesAndBossMarksAreClearedOnTheWholeGrid) {
    for (auto [x, y] : {std::pair{0, 0}, {21, 21}, {0, 7}, {7, 21}, {5, 5}}) {
        Screens[x][y].visited = 1;
        Screens[x][y].levelBonus = 3;
        Screens[x][y].bossMark = -1;
        Screens[x][y].objectCategory = 4;
        Screens[x][y].objectX = 100;
        Screens[x][y].rewardOnClear = 1;
    }
    BuildMapSet(6);   // no builder: only the resets
    for (auto [x, y] : {std::pair{0, 0}, {21, 21}, {0, 7}, {7, 21}, {5, 5}}) {
        EXPECT_EQ(Screens[x][y].visited, 0) << x << "," << y;
        EXPECT_EQ(Screens[x][y].levelBonus, 0) << x << "," << y;
        EXPECT_EQ(Screens[x][y].bossMark, 0) << x << "," << y;
    }
    // The placed item is reset on columns and rows 1..20; index 0 and 21 are left to the floor
    // builder's state load.
    EXPECT_EQ(Screens[5][5].objectCategory, 0);
    EXPECT_EQ(Screens[5][5].objectX, 510);
    EXPECT_EQ(Screens[5][5].objectY, 280);
    EXPECT_EQ(Screens[5][5].rewardOnClear, 0);
    EXPECT_EQ(Screens[0][0].objectCategory, 4);
    EXPECT_EQ(Screens[21][21].objectX, 100);
}

TEST_F(MapSetBuild, TheMonsterKindTableIsBuiltAfresh) {
    MonsterKinds[7].name = "古い魔物";
    MonsterKinds[7].baseHp = 999;
    MonsterKinds[7].kindFactor = 0.5f;
    MonsterKinds[7].singlePose = -1;
    MonsterKinds[7].dropCategory[0] = 3;
    MonsterKinds[7].dropChance[2] = 40;
    MonsterKinds[35].actionRange = 77;
    BuildMapSet(6);   // no builder: only the reset
    for (const MonsterKindRecord& k : MonsterKinds) {
        EXPECT_TRUE(k.name.empty());
        EXPECT_EQ(k.baseHp, 0);
        EXPECT_EQ(k.kindFactor, 1.0f);
        EXPECT_EQ(k.singlePose, 0);
        EXPECT_EQ(k.dropCategory[0], 0);
        EXPECT_EQ(k.dropChance[2], 0);
        EXPECT_EQ(k.actionRange, 0);
    }
}

class AreaEvents : public navtest::NavTest {};

TEST_F(AreaEvents, EachAreaNameReachesItsEventRules) {
    struct Case { const char* area; const char* procedure; } cases[] = {
        {"キャンプ", "CampEventCheck"},         {"北西の森", "ForestNWEventCheck"},
        {"北東の森", "ForestNEEventCheck"},     {"南西の森", "ForestSWEventCheck"},
        {"南東の森", "ForestSEEventCheck"},     {"風の砦", "FortEventCheck"},
        {"海岸", "CoastEventCheck"},            {"荒地", "WastelandEventCheck"},
        {"魔法の森", "MagicForestEventCheck"},  {"地神殿", "EarthShrineEventCheck"},
        {"地神殿外庭", "EarthShrineEventCheck"}, {"地神殿3", "EarthShrineEventCheck"},
        {"水神殿", "WaterShrineEventCheck"},    {"水神殿B", "WaterShrineEventCheck"},
        {"風神殿4", "WindShrineEventCheck"},    {"炎神殿", "FireShrineEventCheck"},
        {"魔神殿", "DemonShrineEventCheck"},    {"光の塔", "TowerOfLightEventCheck"},
        {"光の塔8", "TowerOfLightEventCheck"},  {"洞窟1", "CaveEventCheck"},
        {"洞窟", "CaveEventCheck"},             {"坑道", "MineTunnelEventCheck"},
        {"坑道2", "MineTunnelEventCheck"},      {"闇の間", "DarkHallEventCheck"},
        // Names without rules.
        {"炎神殿2", nullptr}, {"魔神殿2", nullptr}, {"街道", nullptr}, {"森", nullptr},
        {"洞", nullptr},      {"坑道3", nullptr},   {"", nullptr},      {"キャンプ場", nullptr},
    };
    for (const Case& c : cases) {
        AreaCalls.clear();
        AreaName = c.area;
        DispatchAreaEvent(-2);
        if (c.procedure) {
            EXPECT_EQ(AreaCalls, std::vector<std::string>{std::string(c.procedure) + " -2"}) << c.area;
        } else {
            EXPECT_TRUE(AreaCalls.empty()) << c.area;
        }
    }
}

TEST_F(AreaEvents, TheLogsKeptForTestsStayBoundedInALongRun) {
    // Hours of play dispatch events and step on water again and again: the logs keep only the
    // latest entries instead of growing for as long as the game runs.
    AreaName = "海岸";
    const int calls = static_cast<int>(base::kLogLimit) * 3 + 5;
    for (int i = 0; i < calls; ++i) DispatchAreaEvent(i);
    EXPECT_LE(DispatchedAreaEvents.size(), base::kLogLimit);
    EXPECT_GE(DispatchedAreaEvents.size(), base::kLogLimit / 2);
    EXPECT_EQ(DispatchedAreaEvents.back(), calls - 1);
    EXPECT_EQ(DispatchedAreaEvents[DispatchedAreaEvents.size() - 2], calls - 2);
    EXPECT_LE(AreaCalls.size(), base::kLogLimit);
    EXPECT_EQ(AreaCalls.back(), "CoastEventCheck " + std::to_string(calls - 1));
    for (int i = 0; i < calls; ++i) SpawnStepEffect(1);
    EXPECT_LE(StepEffectCalls.size(), base::kLogLimit);
}

TEST_F(AreaEvents, AFiredRuleStartsItsScriptUnlessOneIsRunning) {
    // The fire shrine's dig site: touching the crystal (5) and then the digger (6) each fire.
    AreaName = "炎神殿";
    CurrentScreenX = 8;
    CurrentScreenY = 2;
    DispatchAreaEvent(5);
    EXPECT_EQ(EventNotFired, 0);
    EXPECT_EQ(ScriptStartCount, 1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_NE(ScriptLines[1].command, 0);

    // While that script runs, the rules still run, but nothing new starts.
    DispatchAreaEvent(6);
    EXPECT_EQ(AreaCalls.back(), "FireShrineEventCheck 6");
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(ScriptStartCount, 1);
    EXPECT_EQ(DispatchedAreaEvents, (std::vector<int>{5, 6}));
}

TEST_F(AreaEvents, NothingFiredStartsNothingAndAFinishedScriptIsNeverReplayed) {
    // A scene played earlier is still in the buffer.
    ScriptSetLine(1, 1, 0, "昔の場面", 0, 0, "");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    struct Case { const char* area; } cases[] = {
        {"海岸"},        // the rules report that none fired on this screen
        {"洞窟2"},       // the same in another area
        {"街道"},        // the area has no rules at all
    };
    for (const Case& c : cases) {
        AreaName = c.area;
        DispatchAreaEvent(0);
        EXPECT_EQ(EventNotFired, -1) << c.area;
        EXPECT_EQ(ScriptStartCount, 0) << c.area;
        EXPECT_EQ(EventRunning, 0) << c.area;
    }
}

}  // namespace
