// The elemental-quest predicates and the warp item: linked areas, conditions by screen, the tower
// floors, the rooms of the demon shrine and the placed object of the target screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "items/item_table.h"
#include "monsters/spawning.h"
#include "nav_fixture.h"
#include "party/actors.h"
#include "script/event_script.h"

namespace {

using namespace game;

TEST(ShrineQuests, QuestFreeAndNoQuestActive) {
    struct Case { std::array<int, 4> flags; int k; bool free; } cases[] = {
        {{2, 0, 0, 0}, 11, false},   // fire in progress: water may not start
        {{2, 5, 0, 0}, 11, true},    // water already reported
        {{0, 3, 0, 0}, 11, true},    // its own progress does not count
        {{5, 0, 5, 0}, 11, true},    // the others done or not begun
        {{0, 0, 0, 4}, 10, false},
        {{0, 0, 1, 0}, 13, false},
        {{6, 0, 0, 0}, 11, true},    // only 1..4 is in progress
        {{0, 0, 0, 0}, 10, true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) StoryFlags[static_cast<size_t>(10 + i)] = c.flags[static_cast<size_t>(i)];
        EXPECT_EQ(IsShrineQuestFree(c.k), c.free) << c.k << ": " << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3];
    }
    struct Active { std::array<int, 4> flags; bool none; } actives[] = {
        {{0, 0, 0, 0}, true}, {{5, 0, 5, 5}, true}, {{0, 1, 0, 0}, false}, {{5, 5, 5, 4}, false}, {{0, 0, 2, 5}, false},
    };
    for (const Active& a : actives) {
        for (int i = 0; i < 4; ++i) StoryFlags[static_cast<size_t>(10 + i)] = a.flags[static_cast<size_t>(i)];
        EXPECT_EQ(IsNoShrineQuestActive(), a.none);
    }
}

class WarpItemTest : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        Items[3][4].name = "薬";
    }
    // The working set's state of a map set: the item (3,4) lies on screen (x, y).
    void PutItemInStateFile(int mapSet, int x, int y) const {
        std::string text = std::to_string(x) + "," + std::to_string(y) + ",1\r\n";
        for (int row = 0; row <= y; ++row) {
            for (int col = 0; col <= x; ++col) {
                text += "0,0,0\r\n";
                text += (col == x && row == y) ? "3,4,500,300,0,0\r\n" : "0,0,510,280,0,0\r\n";
            }
        }
        std::ofstream(programFolder() + "/QLT/MAP/dat-1/MP" + std::to_string(mapSet) + ".qlm", std::ios::binary) << text;
    }
    static void StandIn(std::string_view area, int sx, int sy) {
        BuildMapSet(GetMapSetOfArea(area));
        ASSERT_EQ(AreaName, area);
        CurrentScreenX = sx;
        CurrentScreenY = sy;
        ActorX[1] = 444;
        ActorY[1] = 333;
        Actors[6] = ActorRecord{};
        AreaCalls.clear();
    }
    static bool ItemPlaced() { return Actors[6].state == -176; }
};

TEST_F(WarpItemTest, CarriesTheLeaderToTheLinkedScreen) {
    struct Case {
        std::string_view area; int sx, sy;
        std::string_view toArea; int tx, ty; bool objectShown;
    } cases[] = {
        {"北西の森", 3, 3, "洞窟3", 6, 4, false},
        {"北東の森", 2, 2, "地神殿", 1, 9, false},
        {"南西の森", 2, 2, "風神殿3", 15, 5, false},
        {"洞窟3", 2, 2, "北西の森", 6, 3, false},
        {"地神殿", 4, 4, "北東の森", 1, 8, false},
        {"炎神殿", 9, 5, "南東の森", 3, 2, false},
        {"炎神殿", 10, 5, "魔法の森", 1, 1, false},
        {"キャンプ", 3, 3, "魔法の森", 8, 8, false},
        {"海岸", 6, 6, "魔法の森", 8, 1, false},
        {"風の砦", 4, 2, "魔法の森", 1, 8, false},
        {"魔法の森", 1, 1, "炎神殿", 18, 5, false},
        {"魔法の森", 8, 1, "海岸", 18, 9, false},
        {"魔法の森", 1, 8, "風の砦", 3, 4, false},
        {"魔法の森", 8, 8, "キャンプ", 5, 3, false},
        // Up the tower the next floor is built with its own random arrival room and switches
        // (the floors' tests climb it); from the top the party returns to the camp.
        {"光の塔7", 4, 4, "キャンプ", 2, 3, false},
    };
    // The party is founded: the camp's (2, 3) no longer opens with the first fight, which places
    // the leader for the scene.
    StoryFlags[2] = 2;
    for (const Case& c : cases) {
        PutItemInStateFile(GetMapSetOfArea(c.toArea), c.tx, c.ty);
        StandIn(c.area, c.sx, c.sy);
        TowerFloorFlagA = -1;
        TowerFloorFlagB = -1;
        WarpByEscapeItem();
        EXPECT_EQ(AreaName, c.toArea) << c.area;
        EXPECT_EQ(CurrentScreenX, c.tx) << c.area;
        EXPECT_EQ(CurrentScreenY, c.ty) << c.area;
        EXPECT_EQ(ActorX[1], 444.0f) << c.area;   // the leader keeps his spot
        EXPECT_EQ(ActorY[1], 333.0f) << c.area;
        EXPECT_EQ(Screens[c.tx][c.ty].visited, 1) << c.area;
        EXPECT_EQ(ItemPlaced(), c.objectShown) << c.area;
        // Written before the change; the tower floor builders set the switches again.
        EXPECT_EQ(TowerFloorFlagA, 0) << c.area;
        EXPECT_EQ(TowerFloorFlagB, 0) << c.area;
    }
}

TEST_F(WarpItemTest, WithoutARowTheSameScreenIsEnteredAgain) {
    struct Case { std::string_view area; int sx, sy; } cases[] = {
        {"風の砦", 5, 2}, {"風の砦", 12, 1}, {"魔法の森", 4, 4}, {"魔法の森", 1, 4}, {"荒地", 3, 3}, {"坑道", 2, 2},
    };
    for (const Case& c : cases) {
        StandIn(c.area, c.sx, c.sy);
        Screens[c.sx][c.sy].visited = 0;
        Screens[c.sx][c.sy].objectCategory = 3;
        Screens[c.sx][c.sy].objectEntry = 4;
        WarpByEscapeItem();
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(CurrentScreenX, c.sx);
        EXPECT_EQ(CurrentScreenY, c.sy);
        EXPECT_EQ(ActorX[1], 444.0f);
        EXPECT_EQ(Screens[c.sx][c.sy].visited, 1) << c.area;   // entered again
        EXPECT_TRUE(ItemPlaced()) << c.area;
        EXPECT_TRUE(std::none_of(AreaCalls.begin(), AreaCalls.end(),
                                 [](const std::string& s) { return s.find("Build") != std::string::npos; }));
        EXPECT_TRUE(std::filesystem::exists(programFolder() + "/QLT/MAP/dat-1/MP" +
                                            std::to_string(GetMapSetOfArea(c.area)) + ".qlm"));
    }
}

TEST_F(WarpItemTest, DemonShrineRoomsLinkScreensOfTheSameFloor) {
    struct Case { int sx, sy, tx, ty, variant; bool moved; } cases[] = {
        {12, 15, 11, 13, 0, true},
        {11, 13, 12, 15, 0, true},
        {5, 14, 5, 1, 0, true},     // not on to (3,1)
        {13, 11, 13, 20, 0, true},
        {9, 8, 8, 13, 0, true},
        {8, 9, 8, 13, 1, true},
        {10, 9, 8, 13, 2, true},
        {2, 2, 2, 2, 0, false},     // not a room of the table
    };
    for (const Case& c : cases) {
        StandIn("魔神殿", c.sx, c.sy);
        ElementVariantMode = 0;
        Screens[c.tx][c.ty].objectCategory = 3;
        Screens[c.tx][c.ty].objectEntry = 4;
        WarpByEscapeItem();
        EXPECT_EQ(AreaName, "魔神殿");
        EXPECT_EQ(CurrentScreenX, c.tx) << c.sx << "," << c.sy;
        EXPECT_EQ(CurrentScreenY, c.ty) << c.sx << "," << c.sy;
        EXPECT_EQ(ActorX[1], 512.0f) << c.sx << "," << c.sy;   // moved or not
        EXPECT_EQ(ActorY[1], 333.0f);
        EXPECT_EQ(ElementVariantMode, c.variant) << c.sx << "," << c.sy;
        EXPECT_EQ(ItemPlaced(), !c.moved) << c.sx << "," << c.sy;
        EXPECT_EQ(AreaCalls, std::vector<std::string>{"DemonShrineSpawnActors"});   // no rebuild
    }
}

TEST(WarpTables, RowsSpotChecked) {
    static_assert(kEscapeWarps.size() == 24);
    static_assert(kDemonShrineRooms.size() == 30);
    EXPECT_EQ(kEscapeWarps[7].area, "炎神殿");
    EXPECT_EQ(kEscapeWarps[7].when, WarpWhen::kColumnBelow);
    EXPECT_EQ(kEscapeWarps[7].value, 10);
    EXPECT_EQ(kEscapeWarps[7].toSet, 5);
    EXPECT_EQ(kEscapeWarps[11].area, "風の砦");
    EXPECT_EQ(kEscapeWarps[11].value, 5);
    EXPECT_EQ(kEscapeWarps[22].area, "光の塔7");
    EXPECT_EQ(kEscapeWarps[22].toSet, 1);
    EXPECT_TRUE(kEscapeWarps[22].skipEntryObject);
    EXPECT_FALSE(kEscapeWarps[21].skipEntryObject);
    for (size_t i = 0; i < kDemonShrineRooms.size(); ++i) EXPECT_EQ(kDemonShrineRooms[i].row, static_cast<int>(i) + 1);
    const DemonShrineRoom& r22 = kDemonShrineRooms[21];
    EXPECT_EQ(r22.fromX, 15);
    EXPECT_EQ(r22.fromY, 14);
    EXPECT_EQ(r22.toX, 11);
    EXPECT_EQ(r22.toY, 10);
    const DemonShrineRoom& r2 = kDemonShrineRooms[1];
    EXPECT_EQ(r2.fromX, 14);
    EXPECT_EQ(r2.toX, 5);
    EXPECT_EQ(r2.toY, 20);
    // Every room lies on the floor's grid.
    for (const DemonShrineRoom& r : kDemonShrineRooms) {
        EXPECT_TRUE(r.fromX >= 0 && r.fromX <= 20 && r.fromY >= 0 && r.fromY <= 20 && r.toX <= 20 && r.toY <= 20) << r.row;
    }
}

}  // namespace
