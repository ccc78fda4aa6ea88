/*
 * Runs each screen shaper on one fixed screen record and compares what it leaves there with
 * literal lists of exits, decoration pieces, props and terrain rectangles. Shapers take their
 * target from the global build coordinates, so the fixture resets the game state, sets those
 * coordinates and reads the same record back. Helper functions turn the record's counted parallel
 * arrays into vectors, which makes order and length part of every list comparison. Within a test
 * the record is not reset between builds, so several checks first plant values in it to tell a
 * fresh write from a leftover.
 */
#include "areas/screen_shapers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "field/screens.h"
#include "shell/reset.h"

using namespace game;

namespace {

// A terrain rectangle as the shapers describe it: columns x1..x2, rows y1..y2, height.
struct Rect {
    int x1, y1, x2, y2, h;
    // EXPECT_EQ on vectors of rectangles needs this. It compares all five members, so a wall with
    // the right outline but the wrong height still fails.
    bool operator==(const Rect&) const = default;
};

// A decoration piece: its sheet, the top-left of its source rectangle and where it is drawn.
struct Piece {
    // The source rectangle's right and bottom are not kept here, so list comparisons can't notice
    // a wrong piece size. The forest and walled forest tests check those fields on the record
    // directly.
    int sheet, left, top, x, y;
    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
// Without it a failed comparison would print raw bytes instead of coordinates.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x1 << "," << r.y1 << "," << r.x2 << "," << r.y2 << "," << r.h << ")";
}
std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << "[sheet " << p.sheet << " " << p.left << "," << p.top << " at " << p.x << "," << p.y << "]";
}

// Kinds of the builder's piece table that the forest layouts use.
Piece Top(int x, int y) { return {2, 0, 0, x, y}; }        // kind 1, upper edge
Piece Bottom(int x, int y) { return {2, 0, 334, x, y}; }   // kind 2, lower edge
Piece Side(int x, int y) { return {2, 700, 576, x, y}; }   // kind 5, a side

// The expected lists below begin with this rectangle: the whole screen at height 0, with walls and
// openings after it.
constexpr Rect kFloor{0, 0, 104, 48, 0};

class Shapers : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllGameState();
        AreaName = "試験の森";
        // These coordinates choose the record the shapers write. They must agree with the indices
        // in S(), or the checks would read a screen that was never shaped.
        BuildScreenX = 3;
        BuildScreenY = 2;
    }
    ScreenRecord& S() { return Screens[3][2]; }
    std::vector<Rect> Rects() {
        std::vector<Rect> out;
        // Terrain is stored as one array per field, indexed [field][rectangle], and entries count
        // from 1. Slots beyond terrainCount may hold old values and are not read.
        for (int t = 1; t <= S().terrainCount; ++t) {
            const auto& r = S().terrain;
            out.push_back({r[0][t], r[1][t], r[2][t], r[3][t], r[4][t]});
        }
        return out;
    }
    // Layer 1 (behind the actors) and layer 2 (in front), in the order drawn.
    std::vector<Piece> Pieces(int layer) {
        // Both layers share one set of arrays, with the front pieces directly after the back ones.
        // With 4 behind and 4 in front, layer 1 is entries 1 to 4 and layer 2 is entries 5 to 8.
        // An empty layer gives first > last, so the loop does not run and the vector stays empty.
        const int first = layer == 1 ? 1 : S().pieceCount1 + 1;
        const int last = layer == 1 ? S().pieceCount1 : S().pieceCount1 + S().pieceCount2;
        std::vector<Piece> out;
        for (int i = first; i <= last; ++i) {
            out.push_back({S().pieceSheet[i], S().pieceLeft[i], S().pieceTop[i], S().pieceX[i], S().pieceY[i]});
        }
        return out;
    }
    // Same order as the first four arguments of the shapers that take exits: up, left, down,
    // right.
    std::array<int, 4> Exits() { return {S().exitUp, S().exitLeft, S().exitDown, S().exitRight}; }
};

TEST_F(Shapers, ForestClosedOnEverySideHasFourTreesBehindFourInFrontAndFiveRectangles) {
    ShapeForestScreen(0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Exits(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(S().pieceCount1, 4);
    EXPECT_EQ(S().pieceCount2, 4);
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{Top(200, -60), Top(450, -60), Top(-10, -50), Top(720, -50)}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{Side(-160, 50), Side(800, 0), Bottom(-100, 330), Bottom(400, 330)}));
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 0, 104, 15, 500}, {0, 0, 10, 48, 500}, {92, 0, 104, 48, 500},
                                          {0, 45, 104, 48, 500}}));
    // The pieces' source rectangles come from the builder's piece table.
    EXPECT_EQ(S().pieceRight[1], 384);
    // Entry 1 is an upper-edge piece, cut from (0, 0) to (384, 200). Entry 5 is the first front
    // piece, a side starting at column 700 and ending at 1024. Entry 8 is a lower edge running
    // from row 334 to 512.
    EXPECT_EQ(S().pieceBottom[1], 200);
    EXPECT_EQ(S().pieceRight[5], 1024);
    EXPECT_EQ(S().pieceBottom[8], 512);
}

TEST_F(Shapers, ForestEdgesFollowTheirExitsAndCorners) {
    struct Case {
        const char* what;
        // On an open edge a corner of 0 gives a wide wall (columns 0 to 37 or 71 to 104) and 2 a
        // narrow one (0 to 10 or 92 to 104). The values 1, 5 and 7 give none, so the cases use 5
        // and 7 for corners that should add nothing.
        std::array<int, 9> args;   // up, left, down, right, corners tl tr bl br, pattern
        std::vector<Piece> back, front;
        std::vector<Rect> rects;   // after the floor
    };
    const Case cases[] = {
        {"open top with both corners 1 and open bottom with both corners 1: bare edges",
         {1, 1, 1, 1, 1, 1, 1, 1, 0}, {}, {}, {}},
        {"area exits count as open on every side",
         {2, 2, 2, 2, 0, 0, 0, 0, 0},
         {Top(-10, -50), Top(720, -50)},
         {Bottom(-500, 320), Bottom(630, 310)},
         {{0, 0, 37, 15, 500}, {71, 0, 104, 15, 500}, {0, 45, 37, 48, 500}, {71, 45, 104, 48, 500}}},
        {"narrow corners",
         {1, 1, 1, 1, 2, 2, 2, 2, 0},
         {Top(-280, -50), Top(930, -50)},
         {Bottom(-760, 320), Bottom(830, 310)},
         {{0, 0, 10, 15, 500}, {92, 0, 104, 15, 500}, {0, 45, 10, 48, 500}, {92, 45, 104, 48, 500}}},
        {"closed top with top-left 1: higher trees and a notch of floor after the wall",
         {0, 1, 1, 1, 1, 7, 7, 7, 0},
         {Top(200, -100), Top(450, -100), Top(-10, -50), Top(720, -50)},
         {},
         {{0, 0, 104, 15, 500}, {35, 10, 70, 15, 0}}},
        {"closed top with another top-left value: no wall at all",
         {0, 1, 1, 1, 2, 0, 5, 5, 0}, {}, {}, {}},
        {"a closed bottom reads neither bottom corner",
         {1, 1, 0, 1, 5, 5, 2, 2, 0}, {}, {Bottom(-100, 330), Bottom(400, 330)}, {{0, 45, 104, 48, 500}}},
        {"a side closes only when its exit is exactly 0",
         {1, -1, 1, 0, 5, 5, 5, 5, 0}, {}, {Side(800, 0)}, {{92, 0, 104, 48, 500}}},
        {"pattern 3: a stepped slope after the side strips, before the lower edge",
         {1, 0, 0, 1, 5, 5, 0, 0, 3},
         {},
         {Side(-160, 50), Side(30, 80), Side(200, 200), Bottom(-100, 330), Bottom(400, 330)},
         {{0, 0, 10, 48, 500}, {0, 39, 50, 43, 500}, {0, 35, 42, 38, 500}, {0, 31, 35, 34, 500},
          {0, 27, 30, 30, 500}, {0, 23, 25, 26, 500}, {0, 19, 20, 22, 500}, {0, 15, 15, 18, 500},
          {0, 45, 104, 48, 500}}},
    };
    // All cases shape the same record with no reset between them, so a list that kept entries from
    // the case before would fail here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& a = c.args;
        ShapeForestScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        EXPECT_EQ(Exits(), (std::array<int, 4>{a[0], a[1], a[2], a[3]}));
        EXPECT_EQ(Pieces(1), c.back);
        EXPECT_EQ(Pieces(2), c.front);
        // The case tables leave out the floor, so it is put in front before comparing.
        std::vector<Rect> rects{kFloor};
        rects.insert(rects.end(), c.rects.begin(), c.rects.end());
        EXPECT_EQ(Rects(), rects);
    }
}

TEST_F(Shapers, ForestPatternsTenAndElevenRenameOrRepaintTheScreen) {
    S().title = "街道";
    S().background1 = "ZI-other.jpg";
    // Pattern 10 should change the title but not the picture. A name that differs from the
    // forest's own shows that the picture was left alone, and then that pattern 11 replaced it.
    ShapeForestScreen(0, 0, 0, 0, 0, 0, 0, 0, 10);
    EXPECT_EQ(S().title, "森");
    EXPECT_EQ(S().background1, "ZI-other.jpg");
    ShapeForestScreen(0, 0, 0, 0, 0, 0, 0, 0, 11);
    EXPECT_EQ(S().background1, "ZI-for1.jpg");
    // Shaping a screen again starts its lists afresh instead of piling up.
    EXPECT_EQ(S().pieceCount1 + S().pieceCount2, 8);
    // One floor and four walls, the same as after a single closed build, although this is the
    // second one.
    EXPECT_EQ(S().terrainCount, 5);
}

TEST_F(Shapers, TerraceRaisesTheLowerHalfAndNumbersItsPropsInTheOrderAdded) {
    S().propSheet[2] = 0;
    ShapeTerraceForestScreen(0, 0, 0, 0, 0, 0, 0, 0, 99);
    EXPECT_EQ(S().background1, "ZI-for3.jpg");
    EXPECT_EQ(S().layers[2], "SH-for3.png");
    EXPECT_EQ(S().extraLayer, "SU-for01.png");
    EXPECT_EQ(S().sceneryKind, 4);
    EXPECT_EQ(S().layerScrollPeriod, 1.0f);
    EXPECT_EQ(S().layerRowA, 253);
    EXPECT_EQ(S().layerRowB, -999);
    EXPECT_EQ(S().deepLine, -25);
    // The order differs from the plain forest: the raised lower half comes straight after the
    // floor, then the bottom, top, right and left walls.
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 22, 104, 48, -60}, {0, 45, 104, 48, 500}, {0, 0, 104, 15, 500},
                                          {92, 0, 104, 48, 500}, {0, 0, 10, 48, 500}}));
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{Top(200, -60), Top(450, -60), Top(-10, -50), Top(720, -50), Top(800, -70)}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{Side(800, 0), Side(-160, 50), Bottom(520, 340), Bottom(-130, 340)}));
    // Both sides closed: the right prop first, then the left one (prop kind 5: base line at y).
    EXPECT_EQ(S().propSheet[1], 2);
    EXPECT_EQ(S().propX[1], 920);
    EXPECT_EQ(S().propY[1], 250);
    EXPECT_EQ(S().propBaseLine[1], 250);
    EXPECT_EQ(S().propX[2], -40);
    EXPECT_EQ(S().propY[2], 220);
    EXPECT_EQ(S().propLeft[2], 910);

    // Only the left side closed: its prop is prop 1.
    S().propSheet.fill(0);
    ShapeTerraceForestScreen(1, 0, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(S().propX[1], -40);
    // The sheets were cleared before this build, so 0 shows that it put nothing in slot 2. The
    // left prop moved up to slot 1 because no right prop came before it.
    EXPECT_EQ(S().propSheet[2], 0);
}

TEST_F(Shapers, TerraceSideVariantsAddShortWallsBesideOpenSides) {
    ShapeTerraceForestScreen(1, 1, 1, 1, 1, 1, 1, 1, 0);
    // The side walls stop at row 21, just above the raised half that begins at row 22, whereas a
    // closed side runs down to row 48. The bottom wall is there even though the down exit is 1.
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 22, 104, 48, -60}, {0, 45, 104, 48, 500}, {92, 0, 104, 21, 500},
                                          {0, 0, 10, 21, 500}}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{Side(820, -60), Bottom(520, 340), Bottom(-130, 340)}));
    // Left variant 1: the corner prop (kind 6, base line 435 below its y).
    EXPECT_EQ(S().propSheet[1], 2);
    EXPECT_EQ(S().propX[1], -150);
    EXPECT_EQ(S().propY[1], -222);
    // -222 + 435 = 213.
    EXPECT_EQ(S().propBaseLine[1], 213);
}

TEST_F(Shapers, WalledForestCutsItsWallPictureAndOpensAPassageForAnOpenRightExit) {
    struct Case { int picture; int sourceLeft; bool prop; } cases[] = {
        {0, 0, false}, {1, 0, false}, {2, 256, true}, {3, 512, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        S().propSheet.fill(0);
        ShapeWalledForestScreen(0, 0, 0, 0, 0, 9, 9, 9, c.picture);
        EXPECT_EQ(S().layers[1], "SH-for5.png");
        ASSERT_GE(S().pieceCount1, 1);
        // The wall is the first piece behind the actors. It is 256 wide and drawn at x 768, so it
        // ends at 1024. Pictures 0 and 1 share the first strip of the sheet, 2 starts at 256 and 3
        // at 512.
        EXPECT_EQ(Pieces(1)[0], (Piece{1, c.sourceLeft, 30, 768, 30}));
        EXPECT_EQ(S().pieceRight[1], c.sourceLeft + 256);
        EXPECT_EQ(S().propSheet[1], c.prop ? 1 : 0);
        if (c.prop) {
            EXPECT_EQ(S().propLeft[1], 768);
            EXPECT_EQ(S().propBaseLine[1], 370);
        }
    }
    // Closed: the upper edge has no right-hand tree; the wall stays solid.
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{{1, 512, 30, 768, 30}, Top(200, -60), Top(430, -60), Top(-10, -50)}));
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {80, 0, 104, 48, 1000}, {0, 0, 104, 15, 500}, {0, 0, 10, 48, 500},
                                          {0, 45, 104, 48, 500}}));

    ShapeWalledForestScreen(1, 1, 1, 1, 2, 0, 2, 0, 1);
    // The wall rectangle stays in the list at height 1000. The passage is a later rectangle at
    // height 0 over rows 17 to 33 of the same columns.
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {80, 0, 104, 48, 1000}, {0, 0, 10, 15, 500}, {80, 17, 104, 33, 0},
                                          {0, 45, 10, 48, 500}}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{Bottom(-760, 320)}));
}

TEST_F(Shapers, ValleyScreens) {
    // Nonzero counts are planted so that the zeros below prove this shaper empties the screen of
    // monsters.
    S().maxMonsters = 3;
    S().initialMonsters = 3;
    ShapeValleyScreen2(0, 1, 0, 1, 1);
    EXPECT_EQ(Exits(), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(S().maxMonsters, 0);
    EXPECT_EQ(S().initialMonsters, 0);
    EXPECT_EQ(S().lightMode, 3);
    EXPECT_EQ(S().areaLabelCellX, 0);
    EXPECT_EQ(S().areaLabelCellY, 176);
    EXPECT_EQ(S().background1, "ZI-val2.jpg");
    EXPECT_EQ(S().layers[1], "SH-val2.png");
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{{1, 0, 350, 594, 219}}));
    EXPECT_EQ(S().propSheet[3], 1);
    EXPECT_EQ(S().propX[3], 564);
    EXPECT_EQ(S().propBaseLine[3], 340);
    EXPECT_EQ(S().propY[2], 293);
    EXPECT_EQ(S().propBaseLine[2], 450);
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 0, 104, 20, 500}, {0, 42, 104, 48, 500}}));
    // The first variant filled slot 3. Clearing it lets the check below show that the second
    // variant places no prop there.
    S().propSheet[3] = 0;
    ShapeValleyScreen2(0, 0, 0, 0, 2);
    EXPECT_EQ(S().background1, "ZI-val3.jpg");
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{{1, 80, 350, 594, 219}}));
    EXPECT_EQ(S().propSheet[3], 0);

    // The first valley screen is walled on the left only when its left exit is 0.
    ShapeValleyScreen1(0, 0, 0, 1);
    EXPECT_EQ(S().background1, "ZI-val1.jpg");
    EXPECT_EQ(S().layers[1], "SH-val1.png");
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 0, 104, 20, 500}, {0, 0, 4, 48, 500}, {0, 42, 104, 48, 500}}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{{1, 0, 325, -100, 300}, {1, 0, 325, 450, 320}}));
    ShapeValleyScreen1(0, 2, 0, 1);
    // A left exit of 2 counts as open, so the left wall drops out and the floor, top and bottom
    // remain.
    EXPECT_EQ(Rects().size(), 3u);

    ShapeValleyEdgeScreen(0, 1, 0, 1);
    EXPECT_EQ(Exits(), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(S().background1, "ZI-for1.jpg");
    EXPECT_EQ(Pieces(1), (std::vector<Piece>{{1, 512, 0, 0, 0}, Top(720, -50), Top(200, -60), Top(450, -60), Top(720, -50)}));
    EXPECT_EQ(Pieces(2), (std::vector<Piece>{Bottom(-100, 350), Bottom(400, 340)}));
    // With the left exit open there is no strip down the whole left side. Two short blocks by the
    // corners leave the rows from 20 to 42 free.
    EXPECT_EQ(Rects(), (std::vector<Rect>{kFloor, {0, 0, 104, 15, 500}, {0, 15, 12, 20, 500}, {71, 0, 104, 15, 500},
                                          {0, 42, 10, 45, 500}, {0, 45, 104, 48, 500}}));
    EXPECT_EQ(S().propBaseLine[1], 460);
}

TEST_F(Shapers, ClosedScreensShutEveryExitAndKeepTheBuildersOtherFields) {
    struct Case { int view; const char* background; } views[] = {
        {1, "ZI-GH1.jpg"}, {2, "ZI-NY2.jpg"}, {3, "ZI-NY1.jpg"}, {0, "ZI-for1.jpg"}, {4, "ZI-for1.jpg"},
    };
    for (const Case& c : views) {
        SCOPED_TRACE(c.view);
        // Views 0 and 4 are expected to leave the picture as it was. Without this line view 0
        // would still show the one set by view 3.
        S().background1 = "ZI-for1.jpg";
        S().exitRight = 1;
        S().lightMode = 0;
        ShapeScenicScreen(c.view);
        EXPECT_EQ(S().background1, c.background);
        EXPECT_EQ(Exits(), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(S().extraLayer, "cloud.png");
        EXPECT_EQ(S().sceneryKind, 0);
        EXPECT_EQ(S().lightMode, 1);
        EXPECT_EQ(Rects(), std::vector<Rect>{kFloor});
        EXPECT_EQ(S().pieceCount1 + S().pieceCount2, 0);
    }

    // Open exits are planted to see them shut, while the title, music and monster counts must
    // survive. The second valley screen differs here, as it zeroes the monster counts.
    S().exitLeft = 1;
    S().exitUp = 2;
    S().title = "街道";
    S().music = "forest";
    S().maxMonsters = 3;
    S().initialMonsters = 2;
    ShapeBlackScreen();
    EXPECT_EQ(Exits(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(S().background1, "ZI-BLK.jpg");
    EXPECT_EQ(S().sceneryKind, 2);
    EXPECT_EQ(S().lightMode, 3);
    EXPECT_EQ(Rects(), std::vector<Rect>{kFloor});
    EXPECT_EQ(S().title, "街道");
    EXPECT_EQ(S().music, "forest");
    EXPECT_EQ(S().maxMonsters, 3);
    EXPECT_EQ(S().initialMonsters, 2);
}

}  // namespace
