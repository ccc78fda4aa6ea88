// The coast's map set: its 132 screens, their rocks, edges and spawn tables, the level bonus of the
// east, the marked screens, the items and the lowest monster level on first and later builds.
#include "areas/coast.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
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
using Rect = std::array<int, 5>;   // x1, x2, y1, y2, height

class CoastMap : public testsupport::GameFixture {
protected:
    CoastMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        Leader(1, 10);
        Difficulty = 1;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    static Rect RectOf(const ScreenRecord& s, int t) {
        return {s.terrain[0][t], s.terrain[2][t], s.terrain[1][t], s.terrain[3][t], s.terrain[4][t]};
    }
    // The screens whose floor rectangle the shaper laid: those that exist.
    static std::set<Cell> BuiltScreens() {
        std::set<Cell> cells;
        for (int x = 0; x <= 21; ++x) {
            for (int y = 0; y <= 21; ++y) {
                if (At(x, y).terrainCount > 0) cells.insert({x, y});
            }
        }
        return cells;
    }
    // (category, entry) of every placed item.
    static std::map<Cell, std::pair<int, int>> Items() {
        std::map<Cell, std::pair<int, int>> items;
        for (int x = 0; x <= 21; ++x) {
            for (int y = 0; y <= 21; ++y) {
                if (At(x, y).objectCategory != 0) items[{x, y}] = {At(x, y).objectCategory, At(x, y).objectEntry};
            }
        }
        return items;
    }
};

const std::map<Cell, std::pair<int, int>> kAlwaysPlaced = {
    {{6, 4}, {19, 6}},  {{19, 3}, {19, 6}}, {{13, 2}, {19, 6}},                       // save points
    {{12, 6}, {18, 20}}, {{12, 9}, {18, 24}}, {{15, 5}, {18, 25}}, {{15, 9}, {18, 21}},  // books
    {{18, 9}, {19, 5}},                                                               // the escape item
};
const std::map<Cell, std::pair<int, int>> kFirstBuildOnly = {
    {{3, 5}, {17, 30}}, {{10, 3}, {17, 30}}, {{16, 4}, {17, 22}}, {{15, 2}, {15, 2}}, {{7, 5}, {15, 5}},
    {{11, 9}, {15, 1}}, {{6, 8}, {15, 1}},   {{15, 6}, {17, 19}}, {{16, 5}, {17, 28}}, {{20, 5}, {17, 29}},
    {{17, 2}, {17, 28}}, {{20, 3}, {15, 2}}, {{19, 8}, {15, 6}},
};

TEST_F(CoastMap, FirstBuildPlacesEveryItemAndTheLevelFollowsTheLeader) {
    struct Case { int level, expected; } cases[] = {{7, 15}, {12, 17}, {30, 35}, {32767, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Leader(1, c.level);
        BuildMapSet(10);   // no state file: a first build every time
        EXPECT_EQ(AreaName, "海岸");
        EXPECT_EQ(MapSetMaxX, 20);
        EXPECT_EQ(MapSetMaxY, 9);
        EXPECT_EQ(MinMonsterLevel, c.expected);
        auto expected = kAlwaysPlaced;
        expected.insert(kFirstBuildOnly.begin(), kFirstBuildOnly.end());
        EXPECT_EQ(Items(), expected);
    }
    // Rewards drop in when the screen is cleared; materials, books and save points lie there.
    EXPECT_EQ(At(19, 8).rewardOnClear, 1);
    EXPECT_EQ(At(19, 8).objectX, 540);
    EXPECT_EQ(At(3, 5).rewardOnClear, 0);
    EXPECT_EQ(At(3, 5).objectX, 510);
    EXPECT_EQ(At(3, 5).objectY, 270);
    EXPECT_EQ(At(15, 9).objectValue, 4);
    EXPECT_EQ(At(12, 6).objectValue, 2);
}

TEST_F(CoastMap, ARebuildFromTheSavedStateFollowsTheLeaderUntilTheWaterQuestStarts) {
    struct Case { int waterQuest, saved, expected; } cases[] = {{0, 20, 35}, {1, 20, 20}, {5, 20, 20}, {1, -4, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waterQuest) + " " + std::to_string(c.saved));
        Leader(1, 7);
        StoryFlags[11] = 0;
        BuildMapSet(10);
        At(3, 5).objectCategory = 0;   // a material was picked up
        At(18, 9).objectCategory = 0;  // and the escape item
        At(18, 9).objectX = 100;
        MinMonsterLevel = c.saved;
        SaveAreaMapState("MP10");

        Leader(1, 30);
        StoryFlags[11] = c.waterQuest;
        BuildMapSet(10);
        EXPECT_EQ(MinMonsterLevel, c.expected);
        EXPECT_EQ(At(3, 5).objectCategory, 0);        // nothing is placed again
        EXPECT_EQ(At(10, 3).objectCategory, 17);      // what was left stays, from the file
        EXPECT_EQ(At(18, 9).objectCategory, 19);      // the escape item is always there
        EXPECT_EQ(At(18, 9).objectEntry, 5);
        EXPECT_EQ(At(18, 9).objectX, 520);
        EXPECT_EQ(At(18, 9).objectY, 280);
        std::remove((programFolder() + "/QLT/MAP/dat-1/MP10.qlm").c_str());
    }
}

TEST_F(CoastMap, AStateFileTheLoaderRefusesGivesAFirstBuild) {
    ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath("MP10"), std::string_view("99,99,40\r\n")));
    Leader(1, 7);
    BuildMapSet(10);
    EXPECT_EQ(MinMonsterLevel, 15);
    EXPECT_EQ(At(17, 2).objectCategory, 17);
}

TEST_F(CoastMap, TheGridExitsAgreeAndTheAreaExitsAreTheEightEdges) {
    BuildMapSet(10);
    const auto built = BuiltScreens();
    EXPECT_EQ(built.size(), 132u);
    std::set<std::tuple<int, int, char>> areaExits;
    for (auto [x, y] : built) {
        const ScreenRecord& s = At(x, y);
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(s.exitRight == 1, At(x + 1, y).exitLeft == 1);
        EXPECT_EQ(s.exitDown == 1, At(x, y + 1).exitUp == 1);
        if (s.exitLeft == 2) areaExits.insert({x, y, 'L'});
        if (s.exitRight == 2) areaExits.insert({x, y, 'R'});
        if (s.exitDown == 2) areaExits.insert({x, y, 'D'});
        EXPECT_NE(s.exitUp, 2);
        // No screen holds more pieces or rectangles than the record has room for.
        EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
        EXPECT_LE(s.terrainCount, 25);
        EXPECT_EQ(s.title, "海岸");
        EXPECT_EQ(s.music, "umi1");
        EXPECT_EQ(s.sceneryKind, y == 1 ? 6 : 8);
        EXPECT_EQ(s.deepLine, y == 1 ? -5 : -400);
        EXPECT_EQ(s.layerScrollPeriod, 2.0f);
    }
    EXPECT_EQ(areaExits, (std::set<std::tuple<int, int, char>>{{1, 1, 'L'}, {8, 1, 'L'}, {13, 1, 'L'},
                                                                  {5, 1, 'R'}, {10, 1, 'R'}, {16, 1, 'R'},
                                                                  {20, 1, 'R'}, {7, 9, 'D'}}));
}

TEST_F(CoastMap, EachAreaExitLeadsWhereTheExitTableSays) {
    struct Case { int sx, sy; float x, y; const char* area; int toX, toY; } cases[] = {
        {1, 1, 5, 260, "洞窟1", 9, 4},   {5, 1, 1015, 260, "洞窟2", 3, 7},  {8, 1, 5, 260, "洞窟2", 4, 7},
        {10, 1, 1015, 260, "洞窟2", 8, 7}, {13, 1, 5, 260, "洞窟2", 9, 7},  {16, 1, 1015, 260, "洞窟3", 1, 7},
        {20, 1, 1015, 260, "洞窟4", 1, 6}, {7, 9, 512, 470, "北西の森", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy));
        BuildMapSet(10);
        CurrentScreenX = c.sx;
        CurrentScreenY = c.sy;
        ActorX[1] = c.x;
        ActorY[1] = c.y;
        TakeAreaExit(2);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(CurrentScreenX, c.toX);
        EXPECT_EQ(CurrentScreenY, c.toY);
    }
}

TEST_F(CoastMap, TheLayoutFollowsThePosition) {
    BuildMapSet(10);
    // Screen (1,1), layout 4: a ledge at (510, 130) and a stone at (180, 150), after the floor.
    const ScreenRecord& s = At(1, 1);
    EXPECT_EQ(RectOf(s, 1), (Rect{0, 104, 0, 48, 0}));
    EXPECT_EQ(RectOf(s, 2), (Rect{56, 76, 18, 23, 40}));
    EXPECT_EQ(RectOf(s, 3), (Rect{53, 55, 19, 23, 30}));
    EXPECT_EQ(RectOf(s, 4), (Rect{20, 33, 17, 20, 10}));
    EXPECT_EQ(s.propSheet[1], 2);
    EXPECT_EQ(s.propLeft[1], 150);
    EXPECT_EQ(s.propX[1], 510);
    EXPECT_EQ(s.propBaseLine[1], 180);
    EXPECT_EQ(s.propY[1], 130);
    EXPECT_EQ(s.propLeft[2], 450);
    EXPECT_EQ(s.propBaseLine[2], 160);

    // Props by screen: the boulder of layout 1, the stone of layout 2, the ledge and boulder of 19.
    struct Case { int x, y; int props; int firstLeft, firstX, firstBase; } cases[] = {
        {10, 2, 1, 610, 380, 220}, {20, 4, 1, 610, 380, 220}, {18, 9, 1, 450, 600, 310},
        {6, 6, 2, 150, 510, 180},  {9, 3, 0, 0, 0, 0},        {10, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const ScreenRecord& r = At(c.x, c.y);
        EXPECT_EQ((r.propSheet[1] != 0) + (r.propSheet[2] != 0), c.props);
        EXPECT_EQ(r.propSheet[3], 0);
        if (c.props > 0) {
            EXPECT_EQ(r.propLeft[1], c.firstLeft);
            EXPECT_EQ(r.propX[1], c.firstX);
            EXPECT_EQ(r.propBaseLine[1], c.firstBase);
        }
    }
    EXPECT_EQ(At(6, 6).propX[2], 240);
    EXPECT_EQ(At(6, 6).propBaseLine[2], 250);
}

TEST_F(CoastMap, TheEdgesOfARow1ScreenClosedAllRound) {
    AreaName = "海岸";
    BuildScreenX = 2;
    BuildScreenY = 1;
    ShapeCoastScreen(2, 0, 0, 0, 0, 1);   // layout 6: one ledge, three rectangles with the floor
    const int before = At(2, 1).terrainCount;
    ShapeCoastEdges(0, 0, 0, 0);
    const ScreenRecord& s = At(2, 1);
    // Five pieces along the water, three corner rocks a side, two along the bottom: 13 pieces;
    // six slope bands, two side walls, the bottom wall: 9 rectangles. 22 calls in all.
    EXPECT_EQ(s.pieceCount1, 5);
    EXPECT_EQ(s.pieceCount2, 8);
    EXPECT_EQ(s.terrainCount - before, 9);
    EXPECT_EQ(s.pieceX[1], -128);
    EXPECT_EQ(s.pieceY[1], -110);
    EXPECT_EQ(s.pieceX[5], 896);
    EXPECT_EQ(RectOf(s, before + 1), (Rect{0, 104, 15, 18, -10}));
    EXPECT_EQ(RectOf(s, before + 6), (Rect{0, 104, 0, 4, -60}));
    EXPECT_EQ(RectOf(s, before + 7), (Rect{0, 11, 0, 48, 800}));
    EXPECT_EQ(RectOf(s, before + 8), (Rect{88, 104, 0, 48, 800}));
    EXPECT_EQ(RectOf(s, before + 9), (Rect{0, 104, 43, 48, 800}));
}

TEST_F(CoastMap, TheBeachEndsAndTheWideOpenings) {
    BuildMapSet(10);
    // (1,1): the left beach end on both layers and its walls, the narrow opening on the right.
    const ScreenRecord& end = At(1, 1);
    std::set<std::array<int, 6>> pieces;   // layer, sheet, left, right, x, y
    for (int n = 1; n <= end.pieceCount1 + end.pieceCount2; ++n) {
        pieces.insert({n <= end.pieceCount1 ? 1 : 2, end.pieceSheet[n], end.pieceLeft[n], end.pieceRight[n],
                       end.pieceX[n], end.pieceY[n]});
    }
    EXPECT_EQ(pieces.count({1, 1, 0, 256, 0, 0}), 1u);
    EXPECT_EQ(pieces.count({2, 1, 256, 384, 0, 0}), 1u);
    std::set<Rect> rects;
    for (int t = 1; t <= end.terrainCount; ++t) rects.insert(RectOf(end, t));
    for (const Rect& r : {Rect{0, 17, 0, 16, 800}, Rect{0, 6, 35, 48, 800}, Rect{0, 11, 32, 48, 800},
                          Rect{88, 104, 32, 48, 800}, Rect{88, 90, 32, 36, 0}}) {
        EXPECT_EQ(rects.count(r), 1u) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
    }
    // The beach has no upper wall halves at its open sides.
    EXPECT_EQ(rects.count(Rect{0, 11, 0, 20, 800}), 0u);

    // (5,2) opens wide to the left: the upper wall and notch, the lower wall, and the empty
    // rectangle that covers no cell but still takes its place in the list.
    const ScreenRecord& wide = At(5, 2);
    std::vector<Rect> list;
    for (int t = 1; t <= wide.terrainCount; ++t) list.push_back(RectOf(wide, t));
    auto at = std::find(list.begin(), list.end(), Rect{0, 11, 0, 16, 800});
    ASSERT_NE(at, list.end());
    ASSERT_LE(at + 4, list.end());
    EXPECT_EQ(*(at + 1), (Rect{9, 11, 15, 16, 0}));
    EXPECT_EQ(*(at + 2), (Rect{0, 11, 40, 48, 800}));
    EXPECT_EQ(*(at + 3), (Rect{9, 11, 40, 36, 0}));
}

TEST_F(CoastMap, SpawnVariantsAndTheInteriorRule) {
    AreaName = "海岸";
    struct Case { int x, y, variant; int max, initial, entries, boss; } cases[] = {
        {1, 1, 1, 4, 3, 6, 0},     // outside the interior one more may be about
        {5, 5, 1, 3, 3, 6, 0},     // the interior keeps the table's counts
        {14, 4, 3, 4, 4, 5, 0},    // never above 4
        {15, 4, 8, 4, 3, 5, 0},
        {14, 2, 16, 4, 4, 1, 5},   // the big jelly's screen
        {5, 5, 5, 3, 3, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " variant " + std::to_string(c.variant));
        At(c.x, c.y) = ScreenRecord{};
        BuildScreenX = c.x;
        BuildScreenY = c.y;
        SetCoastSpawnTable(c.variant);
        const ScreenRecord& s = At(c.x, c.y);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.bossKind, c.boss);
        EXPECT_EQ(s.respawnDelay, 12);
        int sum = 0;
        for (int i = 1; i <= s.spawnEntries; ++i) {
            sum += s.spawnWeight[i];
            EXPECT_TRUE(s.spawnKind[i] >= 1 && s.spawnKind[i] <= 17 && s.spawnKind[i] != 6) << i;
        }
        EXPECT_EQ(sum, 100);
    }
    // Variant 16 is one entry of the leech slime under the big jelly.
    EXPECT_EQ(At(14, 2).spawnKind[1], 13);
    // Variant 12 and unknown variants write no table.
    At(3, 3) = ScreenRecord{};
    At(3, 3).spawnEntries = 2;
    BuildScreenX = 3;
    BuildScreenY = 3;
    SetCoastSpawnTable(12);
    EXPECT_EQ(At(3, 3).spawnEntries, 2);
    EXPECT_EQ(At(3, 3).initialMonsters, 0);
}

TEST_F(CoastMap, MarkedScreensBossesSavePointsAndTheLevelBonusOfTheEast) {
    for (int difficulty : {1, 3}) {
        SCOPED_TRACE(difficulty);
        Difficulty = difficulty;
        BuildMapSet(10);
        for (auto [x, y] : {Cell{6, 4}, Cell{19, 3}, Cell{13, 2}, Cell{6, 6}, Cell{3, 8}}) {
            EXPECT_EQ(At(x, y).maxMonsters, 0) << x << "," << y;
            EXPECT_EQ(At(x, y).initialMonsters, 0) << x << "," << y;
        }
        EXPECT_EQ(At(18, 9).initialMonsters, 0);
        EXPECT_EQ(At(18, 9).eventOnEntry, 1);
        for (auto [x, y] : {Cell{14, 2}, Cell{7, 4}}) {
            EXPECT_EQ(At(x, y).bossFight, 1);
            EXPECT_EQ(At(x, y).bossKind, 5);
            EXPECT_EQ(At(x, y).spawnEntries, 1);
            EXPECT_EQ(At(x, y).maxMonsters, 4);   // the difficulty leaves a boss screen alone
            EXPECT_EQ(At(x, y).initialMonsters, 4);
        }
    }
    int events = 0, bonuses = 0;
    for (auto [x, y] : BuiltScreens()) {
        events += At(x, y).eventOnEntry;
        if (At(x, y).levelBonus != 0) {
            ++bonuses;
            EXPECT_EQ(At(x, y).levelBonus, 10);
            EXPECT_GE(x, 15) << y;
        }
    }
    EXPECT_EQ(events, 1);
    EXPECT_EQ(bonuses, 34);
    EXPECT_EQ(At(18, 1).levelBonus, 10);
    EXPECT_EQ(At(15, 6).levelBonus, 10);
    EXPECT_EQ(At(16, 1).levelBonus, 0);
    EXPECT_EQ(At(14, 2).levelBonus, 0);
}

TEST_F(CoastMap, KindsAndTheDifficultyPassWhichNeverCompounds) {
    struct Case { int difficulty; int goblinHp; } cases[] = {{0, 272}, {1, 340}, {2, 408}, {3, 442}};
    Difficulty = 1;
    BuildMapSet(10);
    const int range = MonsterKinds[17].actionRange;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        BuildMapSet(10);
        BuildMapSet(10);   // a second build starts from a fresh table
        EXPECT_EQ(MonsterKinds[17].baseHp, c.goblinHp);
    }
    Difficulty = 0;
    BuildMapSet(10);
    EXPECT_EQ(MonsterKinds[17].actionRange, static_cast<int>(std::nearbyint(range * 1.4f)));

    Difficulty = 1;
    BuildMapSet(10);
    EXPECT_EQ(MonsterKinds[17].subCode, "zgoc");
    EXPECT_EQ(MonsterKinds[17].weaponCode, "WH03");
    EXPECT_EQ(MonsterKinds[15].dropCategory[2], 6);
    EXPECT_EQ(MonsterKinds[15].dropItem[2], 10);
    EXPECT_EQ(MonsterKinds[14].dropCategory[2], 14);
    EXPECT_EQ(MonsterKinds[5].baseHp, 300);
    for (int kind : {25, 29, 30}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(MonsterKinds[kind].weaponCode, "W000");
        EXPECT_EQ(MonsterKinds[kind].hoverHeight, -1);
        EXPECT_EQ(MonsterKinds[kind].tint, 0xFFFFFF);
    }
    EXPECT_EQ(MonsterKinds[25].code, "pmit");
    EXPECT_EQ(MonsterKinds[25].hitWidth, 30);
    EXPECT_EQ(MonsterKinds[29].code, "crb");
    EXPECT_EQ(MonsterKinds[29].subCode, "cry");
    EXPECT_EQ(MonsterKinds[30].code, "pgrb");
    // Every kind a coast spawn table or boss names is defined here.
    for (auto [x, y] : BuiltScreens()) {
        const ScreenRecord& s = At(x, y);
        for (int i = 1; i <= s.spawnEntries; ++i) EXPECT_FALSE(MonsterKinds[s.spawnKind[i]].code.empty()) << x << "," << y;
    }
}

}  // namespace
