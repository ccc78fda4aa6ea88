// The demon shrine's kinds, its two screen templates with their spawn codes, its floor with the
// element zones, the escape items and the first visit's rewards.
#include "areas/demon_shrine_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class DemonShrineMap : public testsupport::GameFixture {
protected:
    DemonShrineMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 20;
        Difficulty = 1;
    }
    // Shapes a fresh screen (x, 3) as a room of the shrine, or as a corridor when `up` is -1.
    static ScreenRecord& Shape(int x, int y, int up, int left, int down, int right, int code, int deepLine = -100) {
        AreaName = "魔神殿";
        Screens[x][y] = ScreenRecord{};
        Screens[x][y].deepLine = deepLine;
        BuildScreenX = x;
        BuildScreenY = y;
        if (up < 0) {
            ShapeDemonShrineCorridor(code);
        } else {
            ShapeDemonShrineScreen(up, left, down, right, code);
        }
        return Screens[x][y];
    }
    // Random units that make RandomDraw(6) give these results 1..6.
    static std::vector<float> Draws(const std::vector<int>& results) {
        std::vector<float> values;
        for (int r : results) values.push_back((static_cast<float>(r) - 1.0f) / 6.0f + 0.01f);
        return values;
    }
    std::string WorkingFile(const std::string& name) const { return programFolder() + "/QLT/MAP/dat-1/" + name; }
};

constexpr int kBossOfElement[7] = {0, 13, 15, 16, 17, 18, 19};

TEST_F(DemonShrineMap, KindsScaleByDifficultyAndTheLancerGuardsAboveLevel30) {
    struct Case { int difficulty, hp20, range4, range17; } cases[] = {
        {0, 2560, 140, 56}, {1, 3200, 100, 40}, {2, 3840, 100, 40}, {3, 4160, 80, 32},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(44);
        EXPECT_EQ(MonsterKinds[20].baseHp, c.hp20) << c.difficulty;
        EXPECT_EQ(MonsterKinds[4].actionRange, c.range4) << c.difficulty;
        EXPECT_EQ(MonsterKinds[17].actionRange, c.range17) << c.difficulty;
    }
    for (int level : {30, 31}) {
        Characters[1].level = level;
        BuildMapSet(44);
        EXPECT_EQ(MonsterKinds[2].guardRate, level > 30 ? 18 : 0) << level;
    }
}

TEST_F(DemonShrineMap, KindsKeepTheirRowsAndTheTemplatesTakeTheScreensElement) {
    BuildMapSet(44);
    for (int kind = 6; kind <= 9; ++kind) EXPECT_EQ(MonsterKinds[kind].presetElement, 0) << kind;
    EXPECT_EQ(MonsterKinds[8].name, "クラブデーモン");
    // Kind 24 is never written: it reads as the reset left it.
    EXPECT_TRUE(MonsterKinds[24].name.empty());
    EXPECT_TRUE(MonsterKinds[24].code.empty());
    EXPECT_EQ(MonsterKinds[24].baseHp, 0);

    const MonsterKindRecord& wraith = MonsterKinds[23];
    EXPECT_EQ(wraith.code, "zwra");
    EXPECT_EQ(wraith.subCode, "zwrb");
    EXPECT_EQ(wraith.hoverHeight, -1);
    EXPECT_EQ(wraith.singlePose, 0);   // "-" in its row: the reset's value
    EXPECT_EQ(wraith.dropCategory[3], 12);
    EXPECT_EQ(wraith.dropItem[3], 2);
    EXPECT_EQ(wraith.dropChance[3], 850);
    EXPECT_EQ(wraith.dropChance[1], 0);   // the cleared first drop
    EXPECT_EQ(MonsterKinds[12].hoverHeight, 45);
    EXPECT_EQ(MonsterKinds[12].presetElement, 1);
    EXPECT_EQ(MonsterKinds[19].presetElement, 6);
    EXPECT_EQ(MonsterKinds[21].spawnRuleY, 280);
    EXPECT_EQ(MonsterKinds[5].elementFactor[6], 0.5f);
    EXPECT_EQ(MonsterKinds[5].elementFactor[0], 0.95f);
    EXPECT_EQ(MonsterKinds[28].code, "cry-e");
    EXPECT_EQ(MonsterKinds[28].spawnRuleX, 512);
    EXPECT_EQ(MonsterKinds[28].actionRange, 1000);
    EXPECT_EQ(MonsterKinds[30].subCode, "pam");
    EXPECT_EQ(MonsterKinds[30].hoverHeight, -1);
    EXPECT_EQ(MonsterKinds[25].actionRange, 1000);
    for (int kind : {1, 5, 13, 20, 23, 26}) EXPECT_EQ(MonsterKinds[kind].tint, 0xFFFFFF) << kind;
}

TEST_F(DemonShrineMap, RoomsGetTheirDoorsWallsAndFrontPieces) {
    struct Case { int up, left, down, right; int rects, back, front, topY1; } cases[] = {
        {1, 1, 1, 1, 17, 0, 3, 0},
        {0, 0, 0, 0, 14, 3, 4, 14},
        {1, 0, 0, 1, 15, 1, 4, 0},
        {0, 1, 1, 0, 16, 2, 3, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.up << c.left << c.down << c.right);
        const ScreenRecord& s = Shape(4, 3, c.up, c.left, c.down, c.right, 0);
        EXPECT_EQ(s.exitUp, c.up);
        EXPECT_EQ(s.exitLeft, c.left);
        EXPECT_EQ(s.exitDown, c.down);
        EXPECT_EQ(s.exitRight, c.right);
        EXPECT_EQ(s.terrainCount, c.rects);
        EXPECT_EQ(s.pieceCount1, c.back);
        EXPECT_EQ(s.pieceCount2, c.front);
        // Rectangle 14 is the top doorway: open to the edge, or a niche before a closed door.
        EXPECT_EQ(s.terrain[0][14], 46);
        EXPECT_EQ(s.terrain[1][14], c.topY1);
        EXPECT_EQ(s.terrain[3][14], 17);
        EXPECT_EQ(s.terrain[4][14], 0);
    }
    // Shaping the same screen again does not pile up pieces or rectangles.
    Shape(4, 3, 0, 0, 0, 0, 0);
    BuildScreenX = 4;
    BuildScreenY = 3;
    ShapeDemonShrineScreen(0, 0, 0, 0, 0);
    EXPECT_EQ(Screens[4][3].terrainCount, 14);
    EXPECT_EQ(Screens[4][3].pieceCount1 + Screens[4][3].pieceCount2, 7);

    const ScreenRecord& closed = Shape(4, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(closed.pieceSheet[1], 1);   // the closed top door from the wall sheet
    EXPECT_EQ(closed.pieceLeft[1], 800);
    EXPECT_EQ(closed.pieceX[1], 400);
    EXPECT_EQ(closed.pieceSheet[2], 3);   // the side walls from the backdrop
    EXPECT_EQ(closed.pieceX[3], 942);
    EXPECT_EQ(closed.pieceSheet[7], 2);   // the front wall over a closed bottom door
    EXPECT_EQ(closed.pieceY[7], 400);
}

TEST_F(DemonShrineMap, CorridorWallPicturesFollowTheScreensPlace) {
    const ScreenRecord& s = Shape(13, 1, -1, 0, 0, 0, 6);
    EXPECT_EQ(s.background1, "ZI-sinM2.jpg");
    EXPECT_EQ(s.exitLeft, 1);
    EXPECT_EQ(s.exitRight, 1);
    EXPECT_EQ(s.exitUp, 0);
    EXPECT_EQ(s.exitDown, 0);
    // Selectors 0, 6, 1: nothing at x 100, the second row's first cell at 434, the first cell at 773.
    ASSERT_EQ(s.pieceCount1, 2);
    EXPECT_EQ(s.pieceCount2, 2);
    EXPECT_EQ(s.pieceSheet[1], 1);
    EXPECT_EQ(s.pieceLeft[1], 0);
    EXPECT_EQ(s.pieceTop[1], 256);
    EXPECT_EQ(s.pieceRight[1], 158);
    EXPECT_EQ(s.pieceBottom[1], 512);
    EXPECT_EQ(s.pieceX[1], 434);
    EXPECT_EQ(s.pieceLeft[2], 0);
    EXPECT_EQ(s.pieceTop[2], 0);
    EXPECT_EQ(s.pieceBottom[2], 256);
    EXPECT_EQ(s.pieceX[2], 773);
    EXPECT_EQ(s.terrainCount, 5);

    // (2,6): selectors 1, 3, 0 -> cells 0 and 2 of the first row at 100 and 434.
    const ScreenRecord& t = Shape(2, 6, -1, 0, 0, 0, 2);
    ASSERT_EQ(t.pieceCount1, 2);
    EXPECT_EQ(t.pieceX[1], 100);
    EXPECT_EQ(t.pieceLeft[1], 0);
    EXPECT_EQ(t.pieceX[2], 434);
    EXPECT_EQ(t.pieceLeft[2], 316);
}

TEST_F(DemonShrineMap, SpawnCodesBossRoomsAndTheEasternColumns) {
    struct Case { int x, code, deepLine; int max, initial, entries, kind1, boss, mark; } cases[] = {
        {3, 1, -100, 4, 4, 4, 1, 0, 0},
        {7, 2, -100, 4, 4, 5, 1, 0, 0},        // right of column 6: four at most, one more at entry
        {6, 2, -100, 3, 3, 5, 1, 0, 0},
        {13, 20, -100, 2, 2, 1, 12, 0, 0},     // code 20 is not below 11
        {3, 40, -100, 0, 0, 0, 0, 0, 0},       // an element boss room without an element: nothing
        {3, 40, -110, 3, 3, 1, 12, 13, -1},
        {3, 40, -120, 2, 2, 1, 14, 15, -1},
        {3, 40, -130, 3, 3, 1, 11, 16, -1},
        {3, 40, -140, 3, 3, 1, 10, 17, -1},
        {3, 40, -150, 3, 3, 2, 8, 18, -1},
        {13, 40, -160, 3, 3, 2, 8, 19, -1},    // a boss keeps its count in the east too
        {13, 28, -100, 3, 3, 8, 12, 20, -1},
        {13, 31, -100, 3, 3, 10, 12, 0, 0},    // not below 11
        {9, 8, -100, 4, 4, 2, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " code " << c.code << " line " << c.deepLine);
        const ScreenRecord& s = Shape(c.x, 3, 1, 1, 1, 1, c.code, c.deepLine);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.bossKind, c.boss);
        EXPECT_EQ(s.bossMark, c.mark);
    }
    const ScreenRecord& central = Shape(13, 8, 1, 1, 1, 1, 28);
    EXPECT_EQ(central.spawnKind[8], 19);
    EXPECT_EQ(central.spawnWeight[8], 22);

    // Code 40 is replaced in the caller's variable; a code without a row writes nothing, yet the
    // eastern rule still raises what the screen had.
    AreaName = "魔神殿";
    BuildScreenX = 8;
    BuildScreenY = 3;
    Screens[8][3] = ScreenRecord{};
    Screens[8][3].deepLine = -150;
    int code = 40;
    SetDemonShrineSpawnTable(code);
    EXPECT_EQ(code, 26);
    Screens[8][3] = ScreenRecord{};
    Screens[8][3].maxMonsters = 2;
    Screens[8][3].initialMonsters = 1;
    code = 0;
    SetDemonShrineSpawnTable(code);
    EXPECT_EQ(Screens[8][3].maxMonsters, 4);
    EXPECT_EQ(Screens[8][3].initialMonsters, 2);
}

TEST_F(DemonShrineMap, TheFloorIsBuiltRoomByRoomWithItsEscapeItemsAndFights) {
    BuildMapSet(44);
    EXPECT_EQ(AreaName, "魔神殿");
    EXPECT_EQ(MapSetMaxX, 15);
    EXPECT_EQ(MapSetMaxY, 20);

    int fights = 0;
    int built = 0;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const ScreenRecord& s = Screens[x][y];
            SCOPED_TRACE(testing::Message() << x << "," << y);
            fights += s.bossFight;
            if (s.terrainCount > 0) ++built;
            // Every open door leads into a screen that opens back towards it.
            if (s.exitRight == 1) { EXPECT_EQ(Screens[x + 1][y].exitLeft, 1); }
            if (s.exitLeft == 1) { EXPECT_EQ(Screens[x - 1][y].exitRight, 1); }
            if (s.exitDown == 1) { EXPECT_EQ(Screens[x][y + 1].exitUp, 1); }
            if (s.exitUp == 1) { EXPECT_EQ(Screens[x][y - 1].exitDown, 1); }
            EXPECT_EQ(s.music, "sinMA");
            EXPECT_EQ(s.extraLayer, "cloud.png");
            EXPECT_EQ(s.mirrorFloor, -1);
            EXPECT_EQ(s.hazardLevel, -130);
            EXPECT_EQ(s.hazardPeriod, 25);
            EXPECT_EQ(s.sceneryKind, 30);
            EXPECT_EQ(s.areaLabelCellX, 160);
            EXPECT_EQ(s.areaLabelCellY, 176);
        }
    }
    EXPECT_EQ(fights, 23);
    EXPECT_EQ(built, 15 * 20 - 15 - 54);   // row 5 and 54 other cells are left empty
    EXPECT_EQ(Screens[1][5].terrainCount, 0);
    EXPECT_EQ(Screens[1][5].background1, "ZI-sinM1.jpg");
    EXPECT_EQ(Screens[0][3].layers[2], "SH-sinM2.png");
    // The rooms without doors.
    for (int x : {3, 5}) {
        const ScreenRecord& s = Screens[x][1];
        EXPECT_EQ(s.exitUp + s.exitLeft + s.exitDown + s.exitRight, 0) << x;
        EXPECT_EQ(s.rewardOnClear, 1) << x;
        EXPECT_EQ(s.objectCategory, 19) << x;
        EXPECT_EQ(s.objectEntry, 5) << x;
    }
    // Every departure screen of the warp item's room table holds the item, except the exchange's.
    for (const DemonShrineRoom& room : kDemonShrineRooms) {
        const ScreenRecord& s = Screens[room.fromX][room.fromY];
        const bool exchange = room.fromX == 12 && room.fromY == 8;
        EXPECT_EQ(s.objectCategory == 19 && s.objectEntry == 5, !exchange) << room.fromX << "," << room.fromY;
    }
    EXPECT_EQ(Screens[10][9].objectX, 700);
    EXPECT_EQ(Screens[5][14].objectX, 300);
    EXPECT_EQ(Screens[5][14].objectY, 270);
    EXPECT_EQ(Screens[5][14].rewardOnClear, 0);
    // The talking screens and the dig site start without monsters.
    for (auto [x, y] : {std::pair{9, 8}, {12, 8}, {9, 9}, {9, 10}, {13, 11}, {8, 13}}) {
        EXPECT_EQ(Screens[x][y].initialMonsters, 0) << x << "," << y;
    }
    EXPECT_EQ(Screens[9][8].bossFight, 1);
    EXPECT_EQ(Screens[12][8].bossFight, 1);
    EXPECT_EQ(Screens[13][8].bossKind, 20);
    // Save points and technique books.
    EXPECT_EQ(Screens[8][14].objectCategory, 19);
    EXPECT_EQ(Screens[8][14].objectEntry, 6);
    EXPECT_EQ(Screens[8][14].maxMonsters, 0);
    EXPECT_EQ(Screens[11][6].objectCategory, 18);
    EXPECT_EQ(Screens[11][6].objectEntry, 25);
    EXPECT_EQ(Screens[11][6].objectValue, 4);
    EXPECT_EQ(Screens[4][10].objectEntry, 21);
}

TEST_F(DemonShrineMap, TheFirstBuildPlacesTheCentralRewardAndLaterBuildsKeepTheSavedOnes) {
    struct Level { int leader, lowest; } levels[] = {{10, 40}, {24, 40}, {25, 40}, {26, 41}, {30, 45}};
    for (const Level& l : levels) {
        Characters[1].level = l.leader;
        BuildMapSet(44);
        EXPECT_EQ(MinMonsterLevel, l.lowest) << l.leader;
    }
    EXPECT_EQ(Screens[13][8].objectCategory, 14);
    EXPECT_EQ(Screens[13][8].objectEntry, 27);
    EXPECT_EQ(Screens[13][8].rewardOnClear, 1);
    EXPECT_EQ(Screens[8][12].objectCategory, 15);
    EXPECT_EQ(Screens[8][12].objectEntry, 8);
    EXPECT_EQ(Screens[8][12].rewardOnClear, 1);

    // Taken, saved, built again: the rewards stay taken, the escape items and the level return.
    Screens[13][8].objectCategory = 0;
    Screens[13][8].objectEntry = 0;
    Screens[8][12].objectCategory = 0;
    Screens[5][14].objectCategory = 0;
    Screens[12][13].objectCategory = 0;   // the book
    SaveAreaMapState("MP44");
    Characters[1].level = 10;
    BuildMapSet(44);
    EXPECT_EQ(Screens[13][8].objectCategory, 0);
    EXPECT_EQ(Screens[8][12].objectCategory, 0);
    EXPECT_EQ(Screens[5][14].objectCategory, 19);
    EXPECT_EQ(Screens[12][13].objectCategory, 0);
    EXPECT_EQ(MinMonsterLevel, 40);

    // A state file with bad values is refused: the build is a first one again.
    std::ofstream(WorkingFile("MP44.qlm"), std::ios::binary) << "x,y,z\r\nnonsense\r\n";
    BuildMapSet(44);
    EXPECT_EQ(Screens[13][8].objectEntry, 27);
    EXPECT_EQ(Screens[8][12].objectEntry, 8);
}

TEST_F(DemonShrineMap, ElementZonesFollowTheDrawsAndEachBuildDrawsAnew) {
    struct Case { std::vector<int> draws; int p[7]; } cases[] = {
        {{3, 1, 6, 2, 5, 4}, {0, 3, 1, 6, 2, 5, 4}},
        {{2, 2, 2, 4, 4, 6, 1, 1, 3, 5}, {0, 2, 4, 6, 1, 3, 5}},   // repeats are drawn again
        {{6, 5, 4, 3, 2, 1}, {0, 6, 5, 4, 3, 2, 1}},
    };
    struct Zone { int zone, x, y; } zoneScreens[] = {
        {1, 1, 6}, {1, 9, 8}, {1, 7, 9}, {2, 1, 12}, {2, 6, 17}, {3, 11, 15}, {3, 15, 12},
        {4, 6, 20}, {5, 10, 15}, {5, 9, 20}, {6, 12, 15}, {6, 15, 20},
    };
    struct Boss { int zone, x, y; } bosses[] = {{1, 2, 8}, {2, 1, 13}, {3, 15, 13}, {4, 2, 19}, {5, 8, 17}, {6, 13, 18}};
    for (const Case& c : cases) {
        base::ScriptRandom(Draws(c.draws));
        BuildMapSet(44);
        for (int z = 1; z <= 6; ++z) EXPECT_EQ(DemonShrineZoneElements[static_cast<size_t>(z)], c.p[z]) << z;
        for (const Zone& s : zoneScreens) {
            EXPECT_EQ(Screens[s.x][s.y].deepLine, -100 - 10 * c.p[s.zone]) << s.x << "," << s.y;
        }
        for (const Boss& b : bosses) {
            EXPECT_EQ(Screens[b.x][b.y].bossKind, kBossOfElement[c.p[b.zone]]) << b.x << "," << b.y;
            EXPECT_EQ(Screens[b.x][b.y].bossMark, -1) << b.x << "," << b.y;
        }
        // Screens outside the zones keep a random element per monster.
        for (auto [x, y] : {std::pair{10, 6}, {8, 13}, {13, 8}, {1, 1}, {1, 10}, {10, 14}}) {
            EXPECT_EQ(Screens[x][y].deepLine, -100) << x << "," << y;
        }
    }
}

TEST_F(DemonShrineMap, AGeneratorThatRepeatsItselfCannotHoldUpTheZones) {
    base::ScriptRandom(std::vector<float>(2000, 0.0f));   // always element 1
    BuildMapSet(44);
    for (int z = 1; z <= 6; ++z) EXPECT_EQ(DemonShrineZoneElements[static_cast<size_t>(z)], z) << z;
    EXPECT_EQ(Screens[2][8].bossKind, 13);
    EXPECT_EQ(Screens[13][18].bossKind, 19);
}

}  // namespace
