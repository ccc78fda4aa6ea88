/*
 * Checks the functions that fill screen records while an area is being built, and the setters of
 * the monster kind table. Piece, terrain and prop calls write to the screen selected by
 * BuildScreenX and BuildScreenY, while the placed-item calls take the screen as arguments. Piece
 * and terrain lists are filled from entry 1 and restart when building moves to another screen, so
 * the order of calls matters. Indices out of range and full lists raise base::GameError, whereas
 * reading the current screen clamps its coordinates instead.
 */
#include "field/screens.h"

#include "base/game_error.h"
#include "base/random.h"
#include "field/monster_kinds.h"
#include "field_fixture.h"
#include "monsters/kind_table.h"

using namespace game;

namespace {

// The area name is set after the base SetUp so that nothing done there can replace it. It matters
// because a terrain call compares the area as well as the screen when deciding whether to restart
// the lists.
class ScreenBuilder : public fieldtest::FieldTest {
protected:
    void SetUp() override {
        fieldtest::FieldTest::SetUp();
        AreaName = "試験場";
    }
    // Only moves the build position. The lists restart at the next add call, which notices that
    // the screen has changed.
    static void OnScreen(int x, int y) {
        BuildScreenX = x;
        BuildScreenY = y;
    }
};

TEST_F(ScreenBuilder, PiecesAreCountedByLayerAndRestartPerScreen) {
    OnScreen(0, 0);
    ScreenAddPiece(1, 1, 0, 0, 10, 10, 5, 6);
    ScreenAddPiece(1, 2, 0, 0, 10, 10, 5, 6);
    ScreenAddPiece(2, 2, 1, 2, 3, 4, 7, 8);
    ScreenAddPiece(3, 1, 0, 0, 1, 1, 0, 0);   // a layer other than 1 and 2 counts in neither
    // A reference, not a copy: the checks after the return to this screen read the overwritten
    // record through it.
    const ScreenRecord& first = Screens[0][0];
    EXPECT_EQ(first.pieceCount1, 2);
    EXPECT_EQ(first.pieceCount2, 1);
    // Both layers share one running index, so the first piece of layer 2 is entry 3, after the two
    // of layer 1. The piece of layer 3 still takes entry 4, which leaves the next index at 5.
    EXPECT_EQ(first.pieceSheet[3], 2);
    EXPECT_EQ(first.pieceRight[3], 3);
    EXPECT_EQ(first.pieceX[3], 7);
    EXPECT_EQ(NextPieceIndex, 5);

    OnScreen(1, 0);
    ScreenAddPieceByKind(2, 13, 100, 200);
    // The index restarted with the new screen, so this piece is entry 1 although the previous
    // screen had reached 4.
    EXPECT_EQ(Screens[1][0].pieceCount2, 1);
    EXPECT_EQ(Screens[1][0].pieceSheet[1], 1);
    EXPECT_EQ(Screens[1][0].pieceTop[1], 427);
    EXPECT_EQ(Screens[1][0].pieceRight[1], 1024);

    // Coming back restarts the first screen's lists and overwrites them.
    OnScreen(0, 0);
    ScreenAddPieceByKind(1, 4, 9, 9);   // kind 4 is undefined: sheet 0
    EXPECT_EQ(first.pieceCount1, 1);
    EXPECT_EQ(first.pieceCount2, 0);
    EXPECT_EQ(first.pieceSheet[1], 0);
    EXPECT_EQ(first.pieceX[1], 9);
}

TEST_F(ScreenBuilder, TerrainIsStoredInItsOwnOrderAndRestartsOnANewArea) {
    OnScreen(2, 3);
    // The arguments run left, right, top, bottom, height, but the record keeps top before right:
    // the 2 lands in row 2 and the 3 in row 1.
    ScreenAddTerrainRect(1, 2, 3, 4, 1000);
    const ScreenRecord& s = Screens[2][3];
    EXPECT_EQ(s.terrainCount, 1);
    EXPECT_EQ(s.terrain[0][1], 1);   // left
    EXPECT_EQ(s.terrain[1][1], 3);   // top
    EXPECT_EQ(s.terrain[2][1], 2);   // right
    EXPECT_EQ(s.terrain[3][1], 4);   // bottom
    EXPECT_EQ(s.terrain[4][1], 1000);
    ScreenAddTerrainRect(0, 0, 0, 0, 5);
    EXPECT_EQ(s.terrainCount, 2);

    // Same screen, another area: terrain restarts (and so do the pieces' counts)...
    ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0);
    AreaName = "別の場所";
    ScreenAddTerrainRect(7, 8, 9, 10, 20);
    EXPECT_EQ(s.terrainCount, 1);
    EXPECT_EQ(s.terrain[0][1], 7);
    EXPECT_EQ(s.pieceCount1, 0);
    // ...but a piece after a change of area on the same screen does not restart.
    ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0);
    AreaName = "三つ目";
    ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0);
    // The count was reset to 0 by the terrain call for the second area; one piece before and one
    // after the next change of name make 2.
    EXPECT_EQ(s.pieceCount1, 2);
}

TEST_F(ScreenBuilder, ListsHaveTheirLimits) {
    OnScreen(0, 0);
    for (int n = 1; n <= 15; ++n) ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0);
    // The sixteenth piece is refused before anything is counted, so the count stays at 15. Terrain
    // behaves the same way after 25 rectangles.
    EXPECT_THROW(ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0), base::GameError);
    EXPECT_EQ(Screens[0][0].pieceCount1, 15);
    for (int t = 1; t <= 25; ++t) ScreenAddTerrainRect(0, 1, 0, 1, t);
    EXPECT_THROW(ScreenAddTerrainRect(0, 1, 0, 1, 0), base::GameError);
    EXPECT_EQ(Screens[0][0].terrainCount, 25);
    EXPECT_THROW(ScreenSetProp(6, 1, 0, 0, 1, 1, 0, 0, 0), base::GameError);
    EXPECT_THROW(ScreenSetPropByKind(-1, 1, 0, 0), base::GameError);
    // Screen coordinates run from 0 to 21, so 22 is the first one refused.
    OnScreen(22, 0);
    EXPECT_THROW(ScreenAddPiece(1, 1, 0, 0, 1, 1, 0, 0), base::GameError);
    EXPECT_THROW(ScreenAddTerrainRect(0, 1, 0, 1, 0), base::GameError);
    OnScreen(0, -1);
    EXPECT_THROW(ScreenSetProp(1, 1, 0, 0, 1, 1, 0, 0, 0), base::GameError);
    EXPECT_THROW(ScreenPutReward1(0, 22), base::GameError);
    EXPECT_THROW(ScreenPutItem(0, 0, 21, 1), base::GameError);
    EXPECT_THROW(ScreenPutItem(0, 0, 3, 31), base::GameError);
}

TEST_F(ScreenBuilder, PropsByKind) {
    OnScreen(4, 4);
    // The base line is the prop's y plus an offset that depends on the kind: with y = -300, kind 1
    // gives -300 + 435 = 135 and kind 5, with offset 0, gives -300. Kind 4 is undefined and comes
    // last, so its zeros also show that the values kind 7 left in the same slot are cleared.
    struct Case { int kind, sheet, left, top, right, bottom, baseLine; } cases[] = {
        {1, 1, 0, 64, 384, 512, 135}, {2, 1, 700, 64, 1024, 512, 75}, {3, 2, 373, 0, 512, 200, -185},
        {5, 2, 910, 258, 1024, 512, -300}, {7, 2, 700, 576, 1024, 1024, 100}, {4, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ScreenSetPropByKind(2, c.kind, 640, -300);
        const ScreenRecord& s = Screens[4][4];
        EXPECT_EQ(s.propSheet[2], c.sheet) << c.kind;
        EXPECT_EQ(s.propLeft[2], c.left) << c.kind;
        EXPECT_EQ(s.propTop[2], c.top) << c.kind;
        EXPECT_EQ(s.propRight[2], c.right) << c.kind;
        EXPECT_EQ(s.propBottom[2], c.bottom) << c.kind;
        EXPECT_EQ(s.propBaseLine[2], c.baseLine) << c.kind;
        EXPECT_EQ(s.propX[2], 640);
        EXPECT_EQ(s.propY[2], -300);
    }
    // Kind 1 adds 435, and 32500 + 435 = 32935 exceeds 32767, the largest signed 16-bit value.
    EXPECT_THROW(ScreenSetPropByKind(1, 1, 0, 32500), base::GameError);   // base line overflows
}

TEST_F(ScreenBuilder, PlacedItemSetters) {
    struct Case { void (*put)(); int category, entry, x, y, reward; } cases[] = {
        {[] { ScreenPutReward1(3, 2); }, 15, 1, 540, 270, 1},
        {[] { ScreenPutReward9(3, 2); }, 15, 9, 540, 270, 1},
        {[] { ScreenPutSavePoint(3, 2); }, 19, 6, 540, 270, 0},
        {[] { ScreenPutMaterial(3, 2, 12); }, 17, 12, 510, 270, 7},   // reward kept
        {[] { ScreenPutItem(3, 2, 4, 30); }, 4, 30, 510, 270, 7},
        {[] { ScreenPutRewardItem(3, 2, 20, 0); }, 20, 0, 510, 270, 1},
        {[] { ScreenPutTechniqueBook(3, 2, 7, 55); }, 18, 26, 510, 280, 0},
    };
    for (const auto& c : cases) {
        ScreenRecord& s = Screens[3][2];
        // Marker values put back before each call: a reward still at 7 means the setter left it
        // alone, and an extra of 0 means it cleared the 9. Only the save point, category 19, also
        // sets the monster limit to 0.
        s.rewardOnClear = 7;
        s.objectExtra = 9;
        s.maxMonsters = 4;
        c.put();
        EXPECT_EQ(s.objectCategory, c.category);
        EXPECT_EQ(s.objectEntry, c.entry) << c.category;
        EXPECT_EQ(s.objectX, c.x) << c.category;
        EXPECT_EQ(s.objectY, c.y) << c.category;
        EXPECT_EQ(s.rewardOnClear, c.reward) << c.category;
        EXPECT_EQ(s.objectExtra, 0);
        EXPECT_EQ(s.maxMonsters, c.category == 19 ? 0 : 4);
    }
    // Relies on the technique book being the last case. Its entry is 19 plus the book number, 19 +
    // 7 = 26, and the last argument is stored as the value.
    EXPECT_EQ(Screens[3][2].objectValue, 55);
}

TEST_F(ScreenBuilder, TechniqueBookTakenBeforeARestoreStaysTaken) {
    ScreenPutTechniqueBook(1, 1, 2, 0);   // fresh game: always placed
    EXPECT_EQ(Screens[1][1].objectCategory, 18);
    // A level other than 0 marks the map set as restored; from then on an object category of 0 is
    // taken to mean that the book is gone.
    MinMonsterLevel = 5;                  // the map set's state was restored...
    Screens[1][1].objectCategory = 0;     // ...and the book had been taken
    ScreenPutTechniqueBook(1, 1, 2, 0);
    EXPECT_EQ(Screens[1][1].objectCategory, 0);
    Screens[1][1].objectCategory = 18;    // still lying there: placed again
    Screens[1][1].objectEntry = 0;
    ScreenPutTechniqueBook(1, 1, 2, 0);
    EXPECT_EQ(Screens[1][1].objectEntry, 21);
}

TEST_F(ScreenBuilder, ItemRequestsNeverRepeatAnotherEntrysIndex) {
    // Rows 0, 1, 2 give indices 2, 10, 20; with those taken, row 0 is rolled again.
    ItemRequestIndex = {0, 0, 2, 10, 20};
    // The draws 0/12 and 1.5/12 fall in rows 0 and 1, whose indices 2 and 10 are held by entries 2
    // and 3. The draw 9.5/12 falls in row 9, whose index 19 is free.
    base::ScriptRandom({0.0f / 12, 0.5f, 1.5f / 12, 0.5f, 9.5f / 12});
    RollItemRequest(1);
    EXPECT_EQ(ItemRequestCategory[1], 13);
    EXPECT_EQ(ItemRequestIndex[1], 19);
    EXPECT_EQ(ItemRequestCount[1], 1);

    base::SeedRandom(11);
    for (int round = 0; round < 200; ++round) {
        // Cycles through entries 1 to 4, so each is rolled again 50 times against the other three;
        // the fixed seed makes a failure repeatable.
        const int k = 1 + round % 4;
        RollItemRequest(k);
        for (int j = 1; j <= 4; ++j) {
            if (j != k) {
                EXPECT_NE(ItemRequestIndex[j], ItemRequestIndex[k]) << round;
            }
        }
        EXPECT_GE(ItemRequestCount[k], 1);
        EXPECT_LE(ItemRequestCount[k], 4);
    }
    EXPECT_THROW(RollItemRequest(5), base::GameError);
}

TEST_F(ScreenBuilder, CurrentScreenOutsideTheGridReadsTheNearestScreen) {
    Screens[21][0].title = "端";
    // Each coordinate is clamped on its own: 40 becomes 21 and -3 becomes 0, which is the screen
    // titled above.
    CurrentScreenX = 40;
    CurrentScreenY = -3;
    EXPECT_EQ(CurrentScreen().title, "端");
}

TEST(MonsterKindSetters, WriteTheirFieldsInTheRecordsOrder) {
    // This test has no fixture, so it resets the module state itself.
    fieldtest::ResetFieldModules();
    MonsterKindSetElements(35, 1.0f, 0.5f, 2.0f, 1.5f, 0.0f, 1.25f, 0.75f);
    EXPECT_EQ(MonsterKinds[35].elementFactor[2], 2.0f);
    EXPECT_EQ(MonsterKinds[35].elementFactor[6], 0.75f);
    MonsterKindSetResistances(3, 10, 20, 30, 40, 100);
    // The five resistances fill slots 1 to 5; slot 0 has no argument and stays 0.
    EXPECT_EQ(MonsterKinds[3].statusResist[0], 0);
    EXPECT_EQ(MonsterKinds[3].statusResist[1], 10);   // poison
    EXPECT_EQ(MonsterKinds[3].statusResist[5], 100);
    MonsterKindSetBaseStats(3, 11, 12, 13, 14, -1);
    EXPECT_EQ(MonsterKinds[3].baseAttack, 11);
    EXPECT_EQ(MonsterKinds[3].baseMagic, 12);
    EXPECT_EQ(MonsterKinds[3].baseCritical, 13);
    EXPECT_EQ(MonsterKinds[3].baseDefense, 14);
    EXPECT_EQ(MonsterKinds[3].baseHp, -1);             // sign kept, not 65535
    MonsterKindSetGrowth(3, 1, 2, 3, 4, 50);
    EXPECT_EQ(MonsterKinds[3].growMagic, 2);
    EXPECT_EQ(MonsterKinds[3].growDefense, 4);
    EXPECT_EQ(MonsterKinds[3].hpGrowth, 50);
    MonsterKindSetDrop(3, 0, 13, 4, 250);
    EXPECT_EQ(MonsterKinds[3].dropCategory[0], 13);
    EXPECT_EQ(MonsterKinds[3].dropItem[0], 4);
    EXPECT_EQ(MonsterKinds[3].dropChance[0], 250);
    // Kinds end at 35, which was accepted above, and a kind's drop slots end at 5.
    EXPECT_THROW(MonsterKindSetElements(36, 1, 1, 1, 1, 1, 1, 1), base::GameError);
    EXPECT_THROW(MonsterKindSetGrowth(-1, 1, 1, 1, 1, 1), base::GameError);
    EXPECT_THROW(MonsterKindSetDrop(3, 6, 1, 1, 1), base::GameError);
}

}  // namespace
