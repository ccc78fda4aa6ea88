// The sea cave's four floors as the map-set build leaves them: the room tables, the flooded rows,
// the cave mouths, the spawn presets, the deepest floor's level bonus, the lowest monster level
// and the cave's monster kinds by difficulty.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "areas/sea_cave.h"
#include "cave_room_checks.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

using Cell = std::pair<int, int>;

// Builds the cave's floors through BuildMapSet, or shapes one room through ShapeCaveScreen, and
// reads the results from the global Screens and MonsterKinds tables. SetUp gives a known leader,
// difficulty and current screen, because the lowest monster level follows the leader and the
// monster kinds follow the difficulty. Tests about saved state depend on order: build, save under
// the floor's key, change the leader, then build again.
class CaveFloors : public testsupport::GameFixture {
protected:
    CaveFloors() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        // The base set-up runs first, so the values below are the ones the tests start from.
        // Leader level 10 gives the lowest monster level of 15 that the saved-state test asserts
        // on floor 2.
        GameFixture::SetUp();
        Leader(1, 10);
        Difficulty = 1;
        CurrentScreenX = 1;
        CurrentScreenY = 1;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    // Returns a reference into the global table, so a later build of the same screen changes what
    // an earlier reference shows. Read the values before building again.
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    // Shapes one room of the named floor on screen (x, y) with nothing else built.
    static ScreenRecord& Shape(const char* area, int x, int y, int up, int left, int down, int right, int code) {
        // ShapeCaveScreen takes its area and target screen from these globals, so they must be set
        // before the call. The screen is not cleared here: fields the shaping leaves alone keep
        // their old values, which the preset test depends on.
        AreaName = area;
        BuildScreenX = x;
        BuildScreenY = y;
        ShapeCaveScreen(up, left, down, right, code);
        return Screens[x][y];
    }
};

TEST_F(CaveFloors, RoomTablesAreMirroredAndReachableAndEveryScreenFitsItsLists) {
    roomcheck::ExpectMirroredAndReachable(CaveRoomsFloor1(), "洞窟1");
    roomcheck::ExpectMirroredAndReachable(CaveRoomsFloor2(), "洞窟2");
    roomcheck::ExpectMirroredAndReachable(CaveRoomsFloor3(), "洞窟3");
    roomcheck::ExpectMirroredAndReachable(CaveRoomsFloor4(), "洞窟4");
    // The four grids have 54 + 80 + 84 + 96 = 314 cells for these 208 rooms, so many cells hold no
    // room. The loops below check those cells as well.
    EXPECT_EQ(roomcheck::Rooms(CaveRoomsFloor1()) + roomcheck::Rooms(CaveRoomsFloor2()) +
                  roomcheck::Rooms(CaveRoomsFloor3()) + roomcheck::Rooms(CaveRoomsFloor4()),
              208);

    struct Case { int id; const char* area; int maxX, maxY; } cases[] = {
        {11, "洞窟1", 9, 6}, {12, "洞窟2", 10, 8}, {13, "洞窟3", 12, 7}, {14, "洞窟4", 16, 6}};
    for (const Case& c : cases) {
        BuildMapSet(c.id);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(MapSetMaxX, c.maxX);
        EXPECT_EQ(MapSetMaxY, c.maxY);
        for (int x = 1; x <= c.maxX; ++x) {
            for (int y = 1; y <= c.maxY; ++y) {
                const ScreenRecord& s = At(x, y);
                SCOPED_TRACE(std::string(c.area) + " (" + std::to_string(x) + "," + std::to_string(y) + ")");
                // Both piece groups share one limit of 15. A closed room takes 3 + 4 = 7 of them,
                // and 13 of the 25 terrain rectangles.
                EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
                EXPECT_LE(s.terrainCount, 25);
                EXPECT_EQ(s.title, "海辺の洞窟");
                EXPECT_EQ(s.layers[1], "SH-kaiD1.png");
                EXPECT_EQ(s.layers[2], "ZI-kaiD3.jpg");
            }
        }
    }
}

TEST_F(CaveFloors, TheFloodedRowsOfTheFirstTwoFloorsStandInWater) {
    // The deep line drops by 15 with each row down: 45, 30, 15 on floor 2 and 30, 15 on floor 1.
    // The first dry row has -900 and the other picture, so the rows listed pin where the water
    // ends.
    struct Case { int id; int row; int deepLine; const char* picture; } cases[] = {
        {11, 1, 30, "ZI-kaiD2.jpg"}, {11, 2, 15, "ZI-kaiD2.jpg"}, {11, 3, -900, "ZI-kaiD1.jpg"},
        {12, 1, 45, "ZI-kaiD2.jpg"}, {12, 2, 30, "ZI-kaiD2.jpg"}, {12, 3, 15, "ZI-kaiD2.jpg"},
        {12, 4, -900, "ZI-kaiD1.jpg"}, {13, 1, -900, "ZI-kaiD1.jpg"}, {14, 1, -900, "ZI-kaiD1.jpg"},
    };
    for (const Case& c : cases) {
        BuildMapSet(c.id);
        // Floor 1 is the narrowest at nine columns, so these three columns exist on every floor
        // tested.
        for (int x : {1, 4, 9}) {
            EXPECT_EQ(At(x, c.row).deepLine, c.deepLine) << c.id << " row " << c.row;
            EXPECT_EQ(At(x, c.row).background1, c.picture) << c.id << " row " << c.row;
        }
    }
    // The back wall of a flooded row is the wet one.
    BuildMapSet(11);
    EXPECT_EQ(At(3, 1).pieceTop[1], 150);   // (3,1): up 0, the back wall is its first piece
    BuildMapSet(13);
    // Row 1 of floor 3 is dry, so its first piece is cut from 0 instead of 150.
    EXPECT_EQ(At(1, 1).pieceTop[1], 0);
}

TEST_F(CaveFloors, AClosedRoomHasSevenPiecesAndThirteenRectangles) {
    const ScreenRecord& s = Shape("洞窟3", 1, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(s.pieceCount1, 3);
    EXPECT_EQ(s.pieceCount2, 4);
    EXPECT_EQ(s.terrainCount, 13);
    // An open side leaves its gap: one rectangle and one piece fewer on each.
    const ScreenRecord& open = Shape("洞窟3", 2, 1, 1, 1, 1, 1, 0);
    // Opening all four sides takes one piece and one rectangle from each: 7 - 4 = 3 pieces and 13
    // - 4 = 9 rectangles.
    EXPECT_EQ(open.pieceCount1 + open.pieceCount2, 3);
    EXPECT_EQ(open.terrainCount, 9);
}

TEST_F(CaveFloors, OnlyTheFirstTwoFloorsDrawAMouthOnARightAreaExit) {
    // A side value of 2 is an area exit and 1 a plain opening. The floor 3 rows show the
    // difference between sides: an exit on the right gives no mouth, one on the left gives one.
    struct Case { const char* area; int right; int left; int mouths; } cases[] = {
        {"洞窟1", 2, 1, 1}, {"洞窟2", 2, 2, 2}, {"洞窟3", 2, 1, 0}, {"洞窟4", 2, 1, 0}, {"洞窟3", 1, 2, 1},
        {"洞窟4", 0, 2, 1},
    };
    for (const Case& c : cases) {
        // Code 99 has no spawn preset, so the call is about the room's shape alone.
        const ScreenRecord& s = Shape(c.area, 5, 5, 1, c.left, 1, c.right, 99);
        int mouths = 0;
        // Mouths are recognised by sheet 2 among the first group's pieces, which are numbered from
        // 1.
        for (int i = 1; i <= s.pieceCount1; ++i) mouths += s.pieceSheet[static_cast<size_t>(i)] == 2 ? 1 : 0;
        EXPECT_EQ(mouths, c.mouths) << c.area << " left " << c.left << " right " << c.right;
    }
}

TEST_F(CaveFloors, EveryPresetWritesDelayTenAndOtherCodesKeepTheFloorDefaults) {
    BuildMapSet(11);
    // Codes 0 to 14 are the presets; the screen is reshaped for each without rebuilding the floor.
    for (int code = 0; code <= 14; ++code) {
        ScreenRecord& s = Shape("洞窟1", 6, 3, 0, 0, 0, 0, code);   // (6,3) is not a room of floor 1
        EXPECT_EQ(s.respawnDelay, 10) << code;
        int sum = 0;
        for (int i = 1; i <= s.spawnEntries; ++i) sum += s.spawnWeight[static_cast<size_t>(i)];
        EXPECT_EQ(sum, code == 8 ? 105 : 100) << code;   // code 8's weights add up to 105
        // Puts back the floor's default delay, so the next code has to write 10 itself and can't
        // pass on the value left by this one.
        s.respawnDelay = 15;
    }
    for (int code : {15, 99, -1}) {
        // The loop above left preset values on this screen. A fresh build brings the defaults
        // back, so the checks show that these codes leave them alone.
        BuildMapSet(11);
        const ScreenRecord& s = Shape("洞窟1", 6, 3, 0, 0, 0, 0, code);
        EXPECT_EQ(s.respawnDelay, 15) << code;
        EXPECT_EQ(s.maxMonsters, 3) << code;
        EXPECT_EQ(s.spawnEntries, 9) << code;
        EXPECT_EQ(s.spawnKind[1], 1) << code;
        EXPECT_EQ(s.spawnWeight[1], 200) << code;
    }
    // Codes 8 and 13 draw their jelly and leech-slime kinds anew.
    const ScreenRecord& jelly = Shape("洞窟1", 6, 3, 0, 0, 0, 0, 8);
    // The kinds are drawn, so the test can hold them to a range but not to one value: 6 to 8 for
    // the first two entries, 19 or 20 for the third.
    for (int i : {1, 2}) {
        EXPECT_GE(jelly.spawnKind[static_cast<size_t>(i)], 6);
        EXPECT_LE(jelly.spawnKind[static_cast<size_t>(i)], 8);
    }
    EXPECT_GE(jelly.spawnKind[3], 19);
    EXPECT_LE(jelly.spawnKind[3], 20);
}

TEST_F(CaveFloors, TheFloorsSpecialRoomsMusicAndLight) {
    BuildMapSet(11);
    EXPECT_EQ(At(3, 1).maxMonsters, 0);   // the siren's room
    EXPECT_EQ(At(2, 3).bossKind, 4);
    EXPECT_EQ(At(5, 3).objectCategory, 19);
    EXPECT_EQ(At(8, 1).objectCategory, 18);
    EXPECT_EQ(At(4, 2).music, "sinMI");
    EXPECT_EQ(At(5, 2).music, "umi2");
    EXPECT_EQ(At(7, 1).lightMode, 1);
    // (9,4) and (9,5) are neighbours with different light modes, so the pair pins the edge between
    // them.
    EXPECT_EQ(At(9, 4).lightMode, 1);
    EXPECT_EQ(At(9, 5).lightMode, 0);

    BuildMapSet(13);
    // This screen and the crystal room at (6,4) are the two whose rules fire with trigger 0 in the
    // event tests. The siren's rule needs trigger 5 instead.
    EXPECT_EQ(At(1, 7).eventOnEntry, 1);
    const ScreenRecord& crystal = At(6, 4);
    EXPECT_EQ(crystal.objectCategory, 19);
    EXPECT_EQ(crystal.objectEntry, 5);
    EXPECT_EQ(crystal.objectX, 520);
    EXPECT_EQ(crystal.eventOnEntry, 1);
    EXPECT_EQ(crystal.initialMonsters, 0);
    EXPECT_EQ(At(9, 3).bossKind, 4);
    EXPECT_EQ(At(4, 4).music, "sinMI");
    EXPECT_EQ(At(4, 4).maxMonsters, 4);   // code 2
    EXPECT_EQ(At(1, 1).maxMonsters, 4);   // closed rooms take code 0's counts
}

TEST_F(CaveFloors, TheDeepestFloorSpawnsFourStrongerMonstersButNoneInTheSaveRoom) {
    BuildMapSet(14);
    for (int x = 1; x <= 16; ++x) {
        for (int y = 1; y <= 6; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(At(x, y).levelBonus, 10);
            // The skip comes after the bonus check: the save room has the level bonus too, and
            // differs in its monster counts, checked after the loop.
            if (x == 9 && y == 5) continue;
            EXPECT_EQ(At(x, y).maxMonsters, 4);
        }
    }
    EXPECT_EQ(At(9, 5).maxMonsters, 0);
    EXPECT_EQ(At(9, 5).initialMonsters, 0);
    EXPECT_EQ(At(6, 5).objectCategory, 18);
    // Column 17 lies past the floor's 16, so the bonus must not spill beyond its edge.
    EXPECT_EQ(At(17, 3).levelBonus, 0);
}

TEST_F(CaveFloors, TheLowestMonsterLevelOnAFirstBuild) {
    // The result is the leader's level plus 5, but at least 15 on floors 1 and 2 and at least 25
    // on floor 4. Level 7 gives 12 and is raised to 15, while 12 gives 17; on floor 4, level 19
    // gives 24 and is raised to 25, while 24 gives 29.
    struct Case { int id; int level; int expected; } cases[] = {
        {11, 7, 15}, {11, 12, 17}, {12, 1, 15}, {13, 30, 35}, {14, 19, 25}, {14, 24, 29},
    };
    for (const Case& c : cases) {
        // Drops kept map state, so every row counts as a first build.
        ResetMapStateState();
        Leader(1, c.level);
        BuildMapSet(c.id);
        EXPECT_EQ(MinMonsterLevel, c.expected) << c.id << " level " << c.level;
    }
}

TEST_F(CaveFloors, FirstBuildObjectsAndTheSecondFloorsAnglerComeOnlyWithoutSavedState) {
    BuildMapSet(12);
    ASSERT_EQ(MinMonsterLevel, 15);
    const ScreenRecord& angler = At(4, 1);
    EXPECT_EQ(angler.bossKind, 4);
    EXPECT_EQ(angler.objectCategory, 17);
    EXPECT_EQ(angler.objectEntry, 19);
    EXPECT_EQ(angler.rewardOnClear, 1);   // the material drops in once the room is cleared
    EXPECT_EQ(At(1, 4).objectCategory, 15);
    EXPECT_EQ(At(1, 1).objectCategory, 18);
    SaveAreaMapState("MP12");

    Leader(1, 40);
    BuildMapSet(12);
    // The saved state now exists, so the rebuild leaves the angler out.
    EXPECT_EQ(At(4, 1).bossKind, 0);
    EXPECT_EQ(MinMonsterLevel, 45);   // the water quest has not begun: from the leader again
    StoryFlags[11] = 1;
    SaveAreaMapState("MP12");
    // A fresh calculation would give 60 + 5 = 65. With the quest flag at 1 the build must take the
    // saved 45.
    Leader(1, 60);
    BuildMapSet(12);
    EXPECT_EQ(MinMonsterLevel, 45);

    // Floor 4 keeps its saved level whatever the quest.
    StoryFlags[11] = 0;
    Leader(1, 20);
    BuildMapSet(14);
    ASSERT_EQ(MinMonsterLevel, 25);
    SaveAreaMapState("MP14");
    // A fresh level would be 55. The quest flag is 0 again, the value that made floor 2
    // recalculate, yet floor 4 keeps its 25.
    Leader(1, 50);
    BuildMapSet(14);
    EXPECT_EQ(MinMonsterLevel, 25);
}

TEST_F(CaveFloors, KindsScaleByDifficultyFromAFreshTable) {
    // Row 1 holds the base values. Health scales by 0.8, 1, 1.2, 1.3 and 1.5 over the five
    // difficulties, so 1020 becomes 816 at 0. Range goes the other way, by 1.4, 1, 1, 0.8 and 0.8,
    // so 70 becomes 98 at 0 and 56 at 3.
    struct Case { int difficulty; int anglerHp, anglerRange, mantaHp, dragonRange, crystalRange; } cases[] = {
        {0, 816, 140, 240, 98, 1400}, {1, 1020, 100, 300, 70, 1000}, {2, 1224, 100, 360, 70, 1000},
        {3, 1326, 80, 390, 56, 800}, {4, 1530, 80, 450, 56, 800},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        MonsterKinds[12].baseHp = 500;   // left by the area built before
        MonsterKinds[21].actionRange = 90;
        // Builds two floors in a row to show that scaling starts from the base each time. Scaling
        // an already scaled 816 by 0.8 again would give about 653.
        for (int build = 0; build < 2; ++build) {
            BuildMapSet(11 + build);
            SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " build " + std::to_string(build));
            EXPECT_EQ(MonsterKinds[4].baseHp, c.anglerHp);
            EXPECT_EQ(MonsterKinds[4].actionRange, c.anglerRange);
            EXPECT_EQ(MonsterKinds[1].baseHp, c.mantaHp);
            EXPECT_EQ(MonsterKinds[18].actionRange, c.dragonRange);
            EXPECT_EQ(MonsterKinds[28].actionRange, c.crystalRange);
            // The cave gives kinds 12 and 21 no values here, so the 500 and 90 planted above must
            // be gone after the build.
            EXPECT_EQ(MonsterKinds[12].baseHp, 0);
            EXPECT_EQ(MonsterKinds[21].actionRange, 0);
        }
    }
}

TEST_F(CaveFloors, FieldKindsCarryTheirRowsAndLeaveTheRestAsReset) {
    BuildMapSet(13);
    const MonsterKindRecord& angler = MonsterKinds[4];
    EXPECT_EQ(angler.name, "アングラール");
    EXPECT_EQ(angler.singlePose, -1);
    EXPECT_EQ(angler.guardRate, 25);
    EXPECT_FLOAT_EQ(angler.elementFactor[1], 1.25f);
    EXPECT_EQ(angler.dropCategory[3], 17);
    EXPECT_EQ(angler.dropChance[3], 300);
    // Drop slots may have gaps: slot 3 is filled while slot 1 stays at 0.
    EXPECT_EQ(angler.dropCategory[1], 0);
    // Kind 5 keeps the reset value 0 here, where kinds 4 and 1 have -1 from their rows.
    EXPECT_EQ(MonsterKinds[5].singlePose, 0);
    EXPECT_EQ(MonsterKinds[5].spawnRuleX, 1001);
    EXPECT_EQ(MonsterKinds[1].singlePose, -1);
    EXPECT_EQ(MonsterKinds[1].hoverHeight, 10);
    EXPECT_EQ(MonsterKinds[1].dropCategory[1], 16);
    EXPECT_EQ(MonsterKinds[18].tint, 0x8888FF);
    EXPECT_FLOAT_EQ(MonsterKinds[18].kindFactor, 0.5f);
    EXPECT_EQ(MonsterKinds[18].spawnRuleY, 250);
    EXPECT_EQ(MonsterKinds[23].name, "パミーナ");
    EXPECT_EQ(MonsterKinds[27].weaponCode, "WK01");
    EXPECT_EQ(MonsterKinds[12].name, "");
}

}  // namespace
