// Area exits: the passage from the camp through an edge, rows of the exit table taken by area and
// screen, the saves every passage makes first, and a passage whose save cannot be written.
#include <gtest/gtest.h>

#include "base/code_page.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "areas/area_calls.h"
#include "base/game_error.h"
#include "field/area_exits.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "script/event_script.h"
#include "monsters/kind_table.h"
#include "nav_fixture.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"

namespace {

using namespace game;

class AreaExitTest : public navtest::NavTest {
protected:
    std::string WorkingFile(const std::string& name) const { return programFolder() + "/QLT/MAP/dat-1/" + name; }
    std::string ReadWorking(const std::string& name) const {
        std::ifstream in(WorkingFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Builds the map set of an area and stands the leader on one of its screens.
    static void StandIn(std::string_view area, int sx, int sy, float x = 500, float y = 300) {
        BuildMapSet(GetMapSetOfArea(area));
        ASSERT_EQ(AreaName, area);
        CurrentScreenX = sx;
        CurrentScreenY = sy;
        ActorX[1] = x;
        ActorY[1] = y;
        ActorZ[1] = 0;
        AreaCalls.clear();
    }
    static bool Called(std::string_view name) {
        return std::find(AreaCalls.begin(), AreaCalls.end(), name) != AreaCalls.end();
    }
};

TEST_F(AreaExitTest, LeavingTheCampThroughItsLeftEdgeEntersTheNorthWestForest) {
    StandIn("キャンプ", 1, 1, 10, 300);
    const int campLevel = MinMonsterLevel;
    MapSetVisitAge.fill(7);
    MapSetVisitAge[1] = 0;
    MapSetVisitAge[3] = 999;
    MapSetVisitAge[4] = 1000;
    PlayerState = "ID";
    KeyLeftHeld = 1;

    CheckScreenEdge();

    EXPECT_EQ(AreaName, "北西の森");
    EXPECT_EQ(CurrentScreenX, 7);
    EXPECT_EQ(CurrentScreenY, 7);
    EXPECT_EQ(ActorX[1], 930.0f);   // from the edge step: the row keeps the caller's x
    EXPECT_EQ(ActorY[1], 280.0f);
    EXPECT_EQ(Screens[7][7].visited, 1);   // entered by the edge step

    // The working set: the game state and the camp's screens, written before the camp was left.
    ASSERT_TRUE(std::filesystem::exists(WorkingFile("data.qlm")));
    const std::string camp = ReadWorking("MP1.qlm");
    EXPECT_TRUE(camp.starts_with("5,5," + std::to_string(campLevel) + "\r\n")) << camp.substr(0, 20);
    EXPECT_EQ(std::count(camp.begin(), camp.end(), '\n'), 1 + 2 * 6 * 6);
    // Area names are stored in code page 932.
    EXPECT_NE(ReadWorking("data.qlm").find("\"" + *base::Utf8ToCp932("キャンプ") + "\",1,1,"), std::string::npos);

    // The entry ages every other map set by one (capped) and makes the forest's age 0.
    EXPECT_EQ(MapSetVisitAge[2], 0);
    EXPECT_EQ(MapSetVisitAge[1], 1);
    EXPECT_EQ(MapSetVisitAge[3], 1000);
    EXPECT_EQ(MapSetVisitAge[4], 1000);
    EXPECT_EQ(MapSetVisitAge[10], 8);
    EXPECT_EQ(MapSetVisitAge[45], 8);
}

// Rows of the table, taken from where they apply: the target map set, screen and the leader's
// position; a row that enters by itself leaves the new screen visited, a row for the caller
// leaves that to the edge step.
TEST_F(AreaExitTest, RowsOfTheTableLeadWhereTheySay) {
    constexpr float kSame = -1;
    struct Case {
        std::string_view area; int sx, sy;
        std::string_view toArea; int tx, ty; float x, y; bool entered;
    } cases[] = {
        {"キャンプ", 5, 5, "南東の森", 1, 2, kSame, 280, false},
        {"北西の森", 1, 1, "海岸", 7, 9, 512, kSame, false},
        {"北東の森", 10, 8, "坑道2", 1, 1, 100, 280, false},
        {"南西の森", 1, 6, "風の砦", 19, 7, kSame, 280, false},
        {"坑道", 14, 4, "地神殿", 1, 5, 230, 290, true},
        {"坑道2", 9, 7, "闇の間", 1, 4, kSame, kSame, true},
        {"闇の間", 1, 4, "坑道2", 9, 7, kSame, kSame, true},
        {"地神殿2", 9, 3, "地神殿3", 10, 3, 230, 230, true},
        {"荒地", 12, 12, "炎神殿", 1, 10, 230, 240, false},
        {"海岸", 20, 1, "洞窟4", 1, 6, 200, 240, false},
        {"洞窟4", 1, 6, "海岸", 20, 1, 850, 260, false},
        {"水神殿", 16, 10, "洞窟4", 13, 1, 830, 240, false},
        {"風神殿", 1, 4, "風の砦", 1, 1, kSame, 260, false},
        {"風神殿2", 13, 6, "風神殿", 13, 6, kSame, kSame, true},   // only the floor changes
        {"風神殿4", 3, 3, "風神殿5", 4, 3, 330, 240, true},
        {"風神殿5", 16, 6, "風神殿4", 16, 6, kSame, kSame, true},
    };
    for (const Case& c : cases) {
        StandIn(c.area, c.sx, c.sy, 444, 333);
        StoryFlags[13] = 1;   // the earth quest under way: its entrance plays no scene that moves the party
        StoryFlags[8] = 1;    // past the dark hall's arrival: its entrance plays no scene either
        TakeAreaExit(0);
        EXPECT_EQ(AreaName, c.toArea) << c.area;
        EXPECT_EQ(CurrentScreenX, c.tx) << c.area;
        EXPECT_EQ(CurrentScreenY, c.ty) << c.area;
        EXPECT_EQ(ActorX[1], c.x == kSame ? 444.0f : c.x) << c.area;
        EXPECT_EQ(ActorY[1], c.y == kSame ? 333.0f : c.y) << c.area;
        EXPECT_EQ(Screens[c.tx][c.ty].visited, c.entered ? 1 : 0) << c.area;
        EXPECT_TRUE(std::filesystem::exists(WorkingFile("MP" + std::to_string(GetMapSetOfArea(c.area)) + ".qlm")))
            << c.area;
    }
}

TEST_F(AreaExitTest, TheThirdEarthFloorDropsIntoTheDemonShrineAndRestocksIt) {
    StandIn("地神殿3", 8, 3);
    PlayerAirborne = 1;   // he drops in from above
    TakeAreaExit(0);
    EXPECT_EQ(AreaName, "魔神殿");
    EXPECT_EQ(CurrentScreenX, 8);
    EXPECT_EQ(CurrentScreenY, 13);
    EXPECT_EQ(ActorX[1], 510.0f);
    EXPECT_EQ(ActorY[1], 230.0f);
    EXPECT_EQ(ActorZ[1], -800.0f);
    const auto build = std::find(AreaCalls.begin(), AreaCalls.end(), "DemonShrineBuildMap");
    const auto restock = std::find(AreaCalls.begin(), AreaCalls.end(), "DemonShrineRestock");
    ASSERT_NE(restock, AreaCalls.end());
    EXPECT_LT(build, restock);   // after the build and the entry
}

TEST_F(AreaExitTest, OnlyTheFirstMatchingRowFiresWhateverTheCode) {
    // 地神殿2 (6,3) leads to 地神殿3 (5,3); row 地神殿3 (5,3) must not then fire as well. The
    // code passed by the caller plays no part.
    for (int code : {0, 1, 2, 3, 4}) {
        StandIn("地神殿2", 6, 3);
        TakeAreaExit(code);
        EXPECT_EQ(AreaName, "地神殿3") << code;
        EXPECT_EQ(CurrentScreenX, 5) << code;
        EXPECT_EQ(ActorX[1], 830.0f) << code;
        EXPECT_EQ(std::count(AreaCalls.begin(), AreaCalls.end(), "EarthShrineSpawnActors"), 1) << code;   // one entry
    }
}

TEST_F(AreaExitTest, AScreenWithoutARowOnlySaves) {
    StandIn("魔法の森", 4, 4, 600, 250);
    TakeAreaExit(2);
    EXPECT_EQ(AreaName, "魔法の森");
    EXPECT_EQ(CurrentScreenX, 4);
    EXPECT_EQ(CurrentScreenY, 4);
    EXPECT_EQ(ActorX[1], 600.0f);
    EXPECT_TRUE(AreaCalls.empty());
    EXPECT_TRUE(std::filesystem::exists(WorkingFile("MP30.qlm")));
    EXPECT_TRUE(std::filesystem::exists(WorkingFile("data.qlm")));
}

TEST_F(AreaExitTest, ASaveThatCannotBeWrittenEndsThePassageWithAnError) {
    StandIn("キャンプ", 1, 1);
    std::filesystem::remove_all(programFolder() + "/QLT/MAP/dat-1");
    EXPECT_THROW(TakeAreaExit(2), base::GameError);
    EXPECT_EQ(AreaName, "キャンプ");   // nothing moved
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_TRUE(AreaCalls.empty());
}

// The exit table: its size, a few rows checked value by value against the exits they stand for,
// and every target a map set that has a name.
TEST(AreaExitTable, RowsSpotChecked) {
    static_assert(kAreaExits.size() == 91);
    struct Case { size_t row; AreaExit want; } cases[] = {
        {0, {"キャンプ", 1, 1, 2, 7, 7, kKeep, 280, kKeep, kCaller}},
        {5, {"北東の森", 10, 1, 8, 1, 10, 100, 280, kKeep, kCaller}},
        {16, {"坑道", 1, 10, 3, 10, 1, 800, 240, kKeep, kSelf}},
        {30, {"地神殿3", 8, 3, 44, 8, 13, 510, 230, -800, kSelfRestock}},
        {40, {"海岸", 7, 9, 2, 1, 1, 512, kKeep, kKeep, kCaller}},
        {51, {"洞窟4", 1, 6, 10, 20, 1, 850, 260, kKeep, kCaller}},
        {70, {"風神殿2", 13, 6, 21, kKeep, kKeep, kKeep, kKeep, kKeep, kSelf}},
        {79, {"風神殿4", 3, 3, 25, 4, 3, 330, 240, kKeep, kSelf}},
        {90, {"風神殿5", 16, 6, 24, kKeep, kKeep, kKeep, kKeep, kKeep, kSelf}},
    };
    for (const Case& c : cases) {
        const AreaExit& got = kAreaExits[c.row];
        EXPECT_EQ(got.area, c.want.area) << c.row;
        EXPECT_EQ(got.sx, c.want.sx) << c.row;
        EXPECT_EQ(got.sy, c.want.sy) << c.row;
        EXPECT_EQ(got.toSet, c.want.toSet) << c.row;
        EXPECT_EQ(got.toX, c.want.toX) << c.row;
        EXPECT_EQ(got.toY, c.want.toY) << c.row;
        EXPECT_EQ(got.x, c.want.x) << c.row;
        EXPECT_EQ(got.depth, c.want.depth) << c.row;
        EXPECT_EQ(got.height, c.want.height) << c.row;
        EXPECT_EQ(got.entry, c.want.entry) << c.row;
    }
    for (const AreaExit& row : kAreaExits) {
        EXPECT_NE(GetMapSetOfArea(row.area), 0) << row.area;
        const bool named = std::any_of(kMapSetOfArea.begin(), kMapSetOfArea.end(),
                                       [&](const MapSetOfArea& m) { return m.mapSet == row.toSet; });
        EXPECT_TRUE(named) << row.area << " -> " << row.toSet;
    }
}

}  // namespace
