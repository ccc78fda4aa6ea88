// The mine tunnel's two floors as the map-set build leaves them: the room tables, the stairs room
// down to the earth shrine, the spawn presets, the second floor's fill-up rule, the lowest monster
// level and the monster kinds by difficulty.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

#include "areas/mine_tunnel.h"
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

class MineTunnelFloors : public testsupport::GameFixture {
protected:
    MineTunnelFloors() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        Leader(1, 10);
        Difficulty = 1;
        CurrentScreenX = 1;
        CurrentScreenY = 10;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    static int PieceCount(const ScreenRecord& s) { return s.pieceCount1 + s.pieceCount2; }
};

TEST_F(MineTunnelFloors, RoomTablesAreMirroredAndReachableAndEveryScreenFitsItsLists) {
    roomcheck::ExpectMirroredAndReachable(MineTunnelRoomsFloor1(), "坑道");
    roomcheck::ExpectMirroredAndReachable(MineTunnelRoomsFloor2(), "坑道2");

    struct Case { int id; int maxX, maxY; const char* area; } cases[] = {{8, 14, 11, "坑道"}, {9, 9, 7, "坑道2"}};
    for (const Case& c : cases) {
        BuildMapSet(c.id);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(MapSetMaxX, c.maxX);
        EXPECT_EQ(MapSetMaxY, c.maxY);
        int rooms = 0;
        for (int x = 1; x <= c.maxX; ++x) {
            for (int y = 1; y <= c.maxY; ++y) {
                const ScreenRecord& s = At(x, y);
                SCOPED_TRACE(std::string(c.area) + " (" + std::to_string(x) + "," + std::to_string(y) + ")");
                EXPECT_LE(PieceCount(s), 15);
                EXPECT_LE(s.terrainCount, 25);
                EXPECT_EQ(s.title, "坑道");
                if (s.terrainCount > 0) ++rooms;
            }
        }
        EXPECT_EQ(rooms, c.id == 8 ? 82 : 63) << c.area;
    }
}

TEST_F(MineTunnelFloors, TheStairsRoomLeadsDownToTheShrineOnlyFromItsLowestSteps) {
    BuildMapSet(8);
    const ScreenRecord& s = At(14, 4);
    EXPECT_EQ(s.background1, "ZI-kod3.jpg");
    EXPECT_EQ(s.layers[1], "SH-kod1.png");
    EXPECT_EQ(s.pieceCount1, 0);   // no wall pieces when the back is the stairs' widening
    EXPECT_EQ(s.pieceCount2, 3);
    ASSERT_EQ(s.terrainCount, 15);
    // The last seven rectangles are the steps, 24 pixels each, the fourth starting at cell 60.
    const std::array<int, 7> firstCell{44, 49, 54, 60, 65, 70, 75};
    for (int i = 0; i < 7; ++i) {
        const size_t t = static_cast<size_t>(9 + i);
        EXPECT_EQ(s.terrain[0][t], firstCell[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.terrain[1][t], 11) << i;
        EXPECT_EQ(s.terrain[3][t], 44) << i;
        EXPECT_EQ(s.terrain[4][t], -24 * (i + 1)) << i;
    }
    EXPECT_EQ(s.exitFallDepth, -120);
    // The exit fires once the leader is more than 120 pixels down: on the two lowest steps only.
    int exitSteps = 0;
    for (int i = 0; i < 7; ++i) exitSteps += -s.terrain[4][static_cast<size_t>(9 + i)] > -s.exitFallDepth ? 1 : 0;
    EXPECT_EQ(exitSteps, 2);
    EXPECT_EQ(s.maxMonsters, 3);
    EXPECT_EQ(s.initialMonsters, 3);
    EXPECT_EQ(s.respawnDelay, 11);
    EXPECT_EQ(s.spawnEntries, 3);
    EXPECT_EQ(s.spawnKind[3], 13);
    // Ordinary rooms keep the tunnel's own picture and no exit depth.
    EXPECT_EQ(At(13, 4).background1, "ZI-kod1.jpg");
    EXPECT_EQ(At(13, 4).exitFallDepth, 0);
}

TEST_F(MineTunnelFloors, TheStairsDepthDoesNotCarryIntoTheNextMapSetBuiltOnThatScreen) {
    CurrentScreenX = 14;
    CurrentScreenY = 4;
    BuildMapSet(8);
    ASSERT_EQ(At(14, 4).exitFallDepth, -120);
    for (int next : {11, 17, 9}) {
        BuildMapSet(next);
        EXPECT_EQ(At(14, 4).exitFallDepth, 0) << next;
    }
}

TEST_F(MineTunnelFloors, ClosedRoomsWallsAndPresetsFollowTheExitsAndTheEncounterCode) {
    BuildMapSet(8);
    // (3,1) 0001 with code 0: back wall, left wall and edge, two front pieces and the low wall;
    // the floor keeps its default table of nine entries (weights 131).
    const ScreenRecord& dig = At(3, 1);
    EXPECT_EQ(dig.pieceCount1, 3);
    EXPECT_EQ(dig.pieceCount2, 3);
    EXPECT_EQ(dig.terrainCount, 6);
    EXPECT_EQ(dig.spawnEntries, 9);
    EXPECT_EQ(dig.respawnDelay, 15);
    EXPECT_EQ(std::accumulate(dig.spawnWeight.begin() + 1, dig.spawnWeight.begin() + 10, 0), 131);
    EXPECT_GE(dig.spawnKind[1], 1);
    EXPECT_LE(dig.spawnKind[1], 3);
    EXPECT_EQ(dig.spawnKind[2], 13);
    EXPECT_TRUE(dig.spawnKind[9] == 12 || dig.spawnKind[9] == 13);

    // (9,3) 1110 code 1: an open back adds the corner beside the right wall; no wall on the left.
    const ScreenRecord& open = At(9, 3);
    EXPECT_EQ(open.pieceCount1, 3);
    EXPECT_EQ(open.pieceCount2, 2);
    EXPECT_EQ(open.terrainCount, 5 + 3);
    EXPECT_EQ(open.maxMonsters, 4);
    EXPECT_EQ(open.spawnEntries, 4);
    EXPECT_EQ(open.respawnDelay, 11);
    EXPECT_EQ(open.spawnWeight[1] + open.spawnWeight[2] + open.spawnWeight[3] + open.spawnWeight[4], 100);

    // The area exit on the left of (1,10) opens the side corridor; the room holds the entrance.
    const ScreenRecord& entrance = At(1, 10);
    EXPECT_EQ(entrance.exitLeft, 2);
    EXPECT_EQ(entrance.terrain[0][6], 0);
    EXPECT_EQ(entrance.terrain[2][6], 25);
    EXPECT_EQ(entrance.eventOnEntry, 1);

    EXPECT_EQ(At(14, 1).maxMonsters, 0);
    EXPECT_EQ(At(14, 1).initialMonsters, 0);
    EXPECT_EQ(At(3, 5).objectCategory, 19);   // save points
    EXPECT_EQ(At(11, 6).objectCategory, 19);
    EXPECT_EQ(At(1, 3).objectCategory, 18);   // technique books
    EXPECT_EQ(At(13, 10).objectCategory, 18);
}

TEST_F(MineTunnelFloors, TheBossRoomHoldsOneIronAntLionAtEveryDifficulty) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        Difficulty = difficulty;
        BuildMapSet(8);
        const ScreenRecord& s = At(13, 4);
        EXPECT_EQ(s.bossKind, 17) << difficulty;
        EXPECT_EQ(s.maxMonsters, 1) << difficulty;
        EXPECT_EQ(s.initialMonsters, 1) << difficulty;
        EXPECT_EQ(s.bossMark, -1) << difficulty;
    }
}

TEST_F(MineTunnelFloors, TheSecondFloorFillsUpOnlyWhenBuiltWithThePartyInItsEasternHalf) {
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    BuildMapSet(9);
    EXPECT_EQ(At(1, 2).maxMonsters, 3);
    EXPECT_EQ(At(1, 2).initialMonsters, 4);
    EXPECT_EQ(At(6, 1).maxMonsters, 3);
    EXPECT_EQ(At(6, 1).initialMonsters, 3);
    EXPECT_EQ(At(3, 1).maxMonsters, 4);   // code 12 already holds four

    CurrentScreenX = 9;
    CurrentScreenY = 7;
    BuildMapSet(9);
    EXPECT_EQ(At(1, 2).maxMonsters, 4);
    EXPECT_EQ(At(1, 2).initialMonsters, 5);
    EXPECT_EQ(At(6, 1).maxMonsters, 4);
    EXPECT_EQ(At(6, 1).initialMonsters, 4);
    EXPECT_EQ(At(3, 1).maxMonsters, 4);
    EXPECT_EQ(At(3, 1).initialMonsters, 4);
    EXPECT_EQ(At(2, 1).maxMonsters, 0);   // the save room stays empty

    // Floor 1 never gets the rule, wherever the party stands.
    CurrentScreenX = 14;
    CurrentScreenY = 4;
    BuildMapSet(8);
    EXPECT_EQ(At(7, 3).maxMonsters, 3);   // code 3
    EXPECT_EQ(At(7, 3).initialMonsters, 3);
}

TEST_F(MineTunnelFloors, TheSecondFloorsMusicTurnsDarkWhileTheHallAwaits) {
    BuildMapSet(9);
    EXPECT_EQ(At(4, 4).music, "koudou");
    StoryFlags[9] = 4;
    BuildMapSet(9);
    EXPECT_EQ(At(4, 4).music, "valb");
    StoryFlags[3] = 1;
    BuildMapSet(9);
    EXPECT_EQ(At(4, 4).music, "koudou");
    BuildMapSet(8);
    EXPECT_EQ(At(4, 4).music, "cave1");
}

TEST_F(MineTunnelFloors, TheLowestMonsterLevelFollowsTheLeaderWithAFloorPerStorey) {
    struct Case { int level; int floor1; int floor2; } cases[] = {{3, 10, 35}, {40, 45, 47}, {28, 33, 35}, {29, 34, 36}};
    for (const Case& c : cases) {
        ResetMapStateState();
        Leader(1, c.level);
        BuildMapSet(8);
        EXPECT_EQ(MinMonsterLevel, c.floor1) << c.level;
        BuildMapSet(9);
        EXPECT_EQ(MinMonsterLevel, c.floor2) << c.level;
    }
}

TEST_F(MineTunnelFloors, FirstBuildObjectsComeOnceAndTheSavedLevelStaysOnlyOnceTheQuestBegan) {
    Leader(1, 10);
    BuildMapSet(8);
    ASSERT_EQ(MinMonsterLevel, 15);
    EXPECT_EQ(At(8, 9).objectCategory, 17);
    EXPECT_EQ(At(8, 9).objectEntry, 17);
    EXPECT_EQ(At(14, 8).objectCategory, 17);
    EXPECT_EQ(At(14, 8).objectEntry, 18);
    EXPECT_EQ(At(14, 8).objectX, 510);
    EXPECT_EQ(At(7, 11).objectCategory, 16);
    EXPECT_EQ(At(7, 11).objectX, 520);
    EXPECT_EQ(At(14, 6).rewardOnClear, 1);
    SaveAreaMapState("MP8");

    // The saved state: the rewards taken, a stronger leader, the earth quest not yet begun.
    Screens[14][6].objectCategory = 0;
    SaveAreaMapState("MP8");
    Leader(1, 30);
    BuildMapSet(8);
    EXPECT_EQ(MinMonsterLevel, 35);
    EXPECT_EQ(At(14, 6).objectCategory, 0);   // not placed again

    StoryFlags[13] = 1;
    SaveAreaMapState("MP8");
    Leader(1, 50);
    BuildMapSet(8);
    EXPECT_EQ(MinMonsterLevel, 35);
}

TEST_F(MineTunnelFloors, KindsScaleByDifficultyFromAFreshTableOnEveryBuild) {
    struct Case { int difficulty; int antLionHp, antLionRange, batHp, crystalRange; } cases[] = {
        {0, 280, 140, 1, 1400}, {1, 350, 100, 1, 1000}, {2, 420, 100, 1, 1000}, {3, 455, 80, 1, 800},
        {4, 525, 80, 2, 800},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        // What the area built before left in the kinds this table does not write.
        MonsterKinds[22].baseHp = 999;
        MonsterKinds[23].actionRange = 77;
        for (int build = 0; build < 2; ++build) {
            BuildMapSet(8);
            SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " build " + std::to_string(build));
            EXPECT_EQ(MonsterKinds[17].baseHp, c.antLionHp);
            EXPECT_EQ(MonsterKinds[17].actionRange, c.antLionRange);
            EXPECT_EQ(MonsterKinds[14].baseHp, c.batHp);
            EXPECT_EQ(MonsterKinds[15].baseHp, c.batHp);
            EXPECT_EQ(MonsterKinds[28].actionRange, c.crystalRange);
            EXPECT_EQ(MonsterKinds[22].baseHp, 0);
            EXPECT_EQ(MonsterKinds[23].actionRange, 0);
        }
    }
}

TEST_F(MineTunnelFloors, FieldKindsAndFiguresCarryTheirRows) {
    BuildMapSet(9);
    const MonsterKindRecord& lion = MonsterKinds[17];
    EXPECT_EQ(lion.name, "ミルメコレオアイアン");
    EXPECT_EQ(lion.code, "zmil");
    EXPECT_EQ(lion.tint, 0x8888FF);
    EXPECT_EQ(lion.singlePose, -1);
    EXPECT_FLOAT_EQ(lion.elementFactor[1], 0.25f);
    EXPECT_EQ(lion.statusResist[4], 100);
    EXPECT_EQ(lion.dropCategory[5], 15);
    EXPECT_EQ(lion.dropItem[5], 9);
    const MonsterKindRecord& spider = MonsterKinds[11];
    EXPECT_EQ(spider.spawnRuleX, 1001);
    EXPECT_FLOAT_EQ(spider.moveFactor, 0.85f);
    EXPECT_EQ(spider.evadeRate, 80);
    EXPECT_EQ(spider.singlePose, 0);   // left as the reset gave it
    EXPECT_EQ(spider.dropCategory[2], 0);
    EXPECT_EQ(MonsterKinds[21].tint, 0x8888BB);
    EXPECT_EQ(MonsterKinds[6].dropCategory[1], 14);   // the kobold's own drop rows
    for (int kind : {25, 26, 27, 29, 30}) {
        EXPECT_EQ(MonsterKinds[static_cast<size_t>(kind)].hoverHeight, -1) << kind;
        EXPECT_EQ(MonsterKinds[static_cast<size_t>(kind)].tint, 0xFFFFFF) << kind;
    }
    EXPECT_EQ(MonsterKinds[25].name, "ミティ");
    EXPECT_EQ(MonsterKinds[26].armed, 1);
    EXPECT_EQ(MonsterKinds[28].spawnRuleY, 250);
}

}  // namespace
