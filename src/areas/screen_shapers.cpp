// areas/screen_shapers.cpp: the shared screen layouts of the forest-like areas.
#include "areas/screen_shapers.h"

#include "field/screens.h"

namespace game {

namespace {

// Heights of the terrain cells (10 x 10 pixels).
constexpr int kFloor = 0;
constexpr int kWall = 500;
constexpr int kSolid = 1000;
constexpr int kTerrace = -60;

// Piece kinds of the builder's piece table that the forest layouts use, all cut from sheet 2.
constexpr int kTopPiece = 1;      // the trees along the upper edge
constexpr int kBottomPiece = 2;   // the strip along the lower edge
constexpr int kSidePiece = 5;     // the tall trees along a side

// Prop kinds of the builder's prop table.
constexpr int kSideProp = 5;
constexpr int kCornerProp = 6;

constexpr int kBackLayer = 1;     // drawn behind the actors
constexpr int kFrontLayer = 2;    // drawn in front of them

ScreenRecord& Shaped() { return ScreenAt(BuildScreenX, BuildScreenY); }

// Every shaper starts the screen's pieces and rectangles afresh with the whole floor, so a
// screen shaped again (the same map set built twice in a row) does not pile up entries.
void StartScreen() {
    BeginBuildScreen();
    ScreenAddTerrainRect(0, 104, 0, 48, kFloor);
}

void StoreExits(int up, int left, int down, int right) {
    ScreenRecord& s = Shaped();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
}

void Wall(int x1, int x2, int y1, int y2) { ScreenAddTerrainRect(x1, x2, y1, y2, kWall); }

void TopPiece(int x, int y) { ScreenAddPieceByKind(kBackLayer, kTopPiece, x, y); }
void BottomPiece(int x, int y) { ScreenAddPieceByKind(kFrontLayer, kBottomPiece, x, y); }
void SidePiece(int x, int y) { ScreenAddPieceByKind(kFrontLayer, kSidePiece, x, y); }

// The upper edge of a closed top: a row of trees and a wall strip; with top-left 1 the trees sit
// higher and a notch of floor is cut into the middle of the wall. `secondX` is where the second
// tree stands; `rightCorner` adds the tree over the right corner.
void ClosedTopEdge(int topLeft, int secondX, bool rightCorner) {
    if (topLeft != 0 && topLeft != 1) return;
    const int treeY = topLeft == 0 ? -60 : -100;
    TopPiece(200, treeY);
    TopPiece(secondX, treeY);
    TopPiece(-10, -50);
    if (rightCorner) TopPiece(720, -50);
    Wall(0, 104, 0, 15);
    if (topLeft == 1) ScreenAddTerrainRect(35, 70, 10, 15, kFloor);
}

void OpenTopLeftCorner(int topLeft) {
    if (topLeft == 0) {
        TopPiece(-10, -50);
        Wall(0, 37, 0, 15);
    } else if (topLeft == 2) {
        TopPiece(-280, -50);
        Wall(0, 10, 0, 15);
    }
}

void OpenTopRightCorner(int topRight) {
    if (topRight == 0) {
        TopPiece(720, -50);
        Wall(71, 104, 0, 15);
    } else if (topRight == 2) {
        TopPiece(930, -50);
        Wall(92, 104, 0, 15);
    }
}

void UpperEdge(int up, int topLeft, int topRight) {
    if (up < 1) {
        ClosedTopEdge(topLeft, 450, true);
        return;
    }
    OpenTopLeftCorner(topLeft);
    OpenTopRightCorner(topRight);
}

void ClosedBottomEdge() {
    BottomPiece(-100, 330);
    BottomPiece(400, 330);
    Wall(0, 104, 45, 48);
}

void OpenBottomLeftCorner(int bottomLeft) {
    if (bottomLeft == 0) {
        BottomPiece(-500, 320);
        Wall(0, 37, 45, 48);
    } else if (bottomLeft == 2) {
        BottomPiece(-760, 320);
        Wall(0, 10, 45, 48);
    }
}

void OpenBottomRightCorner(int bottomRight) {
    if (bottomRight == 0) {
        BottomPiece(630, 310);
        Wall(71, 104, 45, 48);
    } else if (bottomRight == 2) {
        BottomPiece(830, 310);
        Wall(92, 104, 45, 48);
    }
}

void LowerEdge(int down, int bottomLeft, int bottomRight) {
    if (down < 1) {
        ClosedBottomEdge();
        return;
    }
    OpenBottomLeftCorner(bottomLeft);
    OpenBottomRightCorner(bottomRight);
}

void ClosedLeftSide() {
    SidePiece(-160, 50);
    Wall(0, 10, 0, 48);
}

// The stepped slope of pattern 3: bands of wall from the left edge, each narrower going up.
struct SlopeStep { int toColumn, firstRow, lastRow; };

inline constexpr SlopeStep kSlopeSteps[] = {
    // to column  rows
    {50,          39, 43},
    {42,          35, 38},
    {35,          31, 34},
    {30,          27, 30},
    {25,          23, 26},
    {20,          19, 22},
    {15,          15, 18},
};

// Source rectangles on sheet 1 of the walled forest's wall pictures 1..3, drawn at (768, 30).
struct WallPicture { int left, top, right, bottom; };

inline constexpr WallPicture kWallPictures[] = {
    // left top  right bottom
    {0,    30,  256,  450},
    {256,  30,  512,  450},
    {512,  30,  768,  450},
};

constexpr int kSheet1 = 1;

// A piece cut from sheet 1 by its source rectangle.
void Sheet1Piece(int layer, int left, int top, int right, int bottom, int x, int y) {
    ScreenAddPiece(layer, kSheet1, left, top, right, bottom, x, y);
}

// The valley shapers' common start: exits, the valley's place label, the whole floor.
void StartValley(int up, int left, int down, int right) {
    StoreExits(up, left, down, right);
    ScreenRecord& s = Shaped();
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 176;
    StartScreen();
}

// The closed screens: no exits, the cloud backdrop, one floor rectangle.
void StartClosedScreen(int sceneryKind, int lightMode) {
    StoreExits(0, 0, 0, 0);
    ScreenRecord& s = Shaped();
    s.extraLayer = "cloud.png";
    s.sceneryKind = sceneryKind;
    s.lightMode = lightMode;
    StartScreen();
}

}  // namespace

void ClearScreenShape(ScreenRecord& s) {
    for (int i = 1; i <= 5; ++i) s.propSheet[static_cast<size_t>(i)] = 0;
    for (int t = 1; t <= 20; ++t) s.terrain[4][static_cast<size_t>(t)] = 0;
    s.exitUp = 0;
    s.exitDown = 0;
    s.exitLeft = 0;
    s.exitRight = 0;
    s.eventOnEntry = 0;
    s.bossKind = 0;
    s.mirrorFloor = 0;
    s.hazardLevel = -600;
}

void ShapeForestScreen(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                       int bottomRight, int pattern) {
    StoreExits(up, left, down, right);
    StartScreen();
    UpperEdge(up, topLeft, topRight);
    if (left == 0) ClosedLeftSide();
    if (right == 0) {
        SidePiece(800, 0);
        Wall(92, 104, 0, 48);
    }
    if (pattern == 3) {
        SidePiece(30, 80);
        SidePiece(200, 200);
        for (const SlopeStep& step : kSlopeSteps) Wall(0, step.toColumn, step.firstRow, step.lastRow);
    }
    LowerEdge(down, bottomLeft, bottomRight);
    if (pattern == 10) Shaped().title = "森";
    if (pattern == 11) Shaped().background1 = "ZI-for1.jpg";
}

void ShapeTerraceForestScreen(int up, int left, int down, int right, int topLeft, int topRight, int leftSide,
                              int rightSide, int unused) {
    StoreExits(up, left, down, right);
    ScreenRecord& s = Shaped();
    s.background1 = "ZI-for3.jpg";
    s.layers[2] = "SH-for3.png";
    s.extraLayer = "SU-for01.png";
    s.sceneryKind = 4;   // drifting backdrop bands
    s.layerScrollPeriod = 1.0f;
    s.layerRowA = 253;
    s.layerRowB = -999;  // no second band
    s.deepLine = -25;
    StartScreen();
    ScreenAddTerrainRect(0, 104, 22, 48, kTerrace);
    Wall(0, 104, 45, 48);
    UpperEdge(up, topLeft, topRight);
    int prop = 0;
    if (right == 0) {
        ScreenAddPieceByKind(kBackLayer, kTopPiece, 800, -70);
        SidePiece(800, 0);
        Wall(92, 104, 0, 48);
        ScreenSetPropByKind(++prop, kSideProp, 920, 250);
    } else if (rightSide == 1) {
        SidePiece(820, -60);
        Wall(92, 104, 0, 21);
    }
    if (left == 0) {
        ClosedLeftSide();
        ScreenSetPropByKind(++prop, kSideProp, -40, 220);
    } else if (leftSide == 1) {
        ScreenSetPropByKind(++prop, kCornerProp, -150, -222);
        Wall(0, 10, 0, 21);
    }
    BottomPiece(520, 340);
    BottomPiece(-130, 340);
}

void ShapeWalledForestScreen(int up, int left, int down, int right, int topLeft, int unused6, int bottomLeft,
                             int unused8, int wallPicture) {
    StoreExits(up, left, down, right);
    Shaped().layers[1] = "SH-for5.png";
    StartScreen();
    ScreenAddTerrainRect(80, 104, 0, 48, kSolid);
    if (wallPicture <= 3) {
        const WallPicture& w = kWallPictures[wallPicture <= 1 ? 0 : wallPicture - 1];
        Sheet1Piece(kBackLayer, w.left, w.top, w.right, w.bottom, 768, 30);
        if (wallPicture >= 2) ScreenSetProp(1, kSheet1, 768, 30, 1024, 450, 768, 370, 30);
    }
    if (up < 1) {
        ClosedTopEdge(topLeft, 430, false);
    } else {
        OpenTopLeftCorner(topLeft);
    }
    if (left == 0) ClosedLeftSide();
    if (right >= 1) ScreenAddTerrainRect(80, 104, 17, 33, kFloor);   // the passage through the wall
    if (down < 1) {
        ClosedBottomEdge();
    } else {
        OpenBottomLeftCorner(bottomLeft);
    }
}

void ShapeValleyScreen1(int up, int left, int down, int right) {
    StartValley(up, left, down, right);
    ScreenRecord& s = Shaped();
    s.background1 = "ZI-val1.jpg";
    s.layers[1] = "SH-val1.png";
    Wall(0, 104, 0, 20);   // the back wall
    if (left == 0) Wall(0, 4, 0, 48);
    Sheet1Piece(kFrontLayer, 0, 325, 512, 512, -100, 300);
    Sheet1Piece(kFrontLayer, 0, 325, 512, 512, 450, 320);
    Wall(0, 104, 42, 48);
}

void ShapeValleyScreen2(int up, int left, int down, int right, int variant) {
    StartValley(up, left, down, right);
    ScreenRecord& s = Shaped();
    s.maxMonsters = 0;
    s.initialMonsters = 0;
    s.lightMode = 3;   // no daylight tint
    s.background1 = variant == 2 ? "ZI-val3.jpg" : "ZI-val2.jpg";
    s.layers[1] = "SH-val2.png";
    Wall(0, 104, 0, 20);
    ScreenSetProp(1, kSheet1, 0, 0, 220, 170, 385, 272, 187);
    ScreenSetProp(2, kSheet1, 0, 170, 210, 350, 431, 450, 293);
    if (variant == 1) {
        Sheet1Piece(kBackLayer, 0, 350, 75, 462, 594, 219);
        ScreenSetProp(3, kSheet1, 200, 350, 260, 450, 564, 340, 224);
    } else {
        Sheet1Piece(kBackLayer, 80, 350, 145, 462, 594, 219);
    }
    Wall(0, 104, 42, 48);
}

void ShapeValleyEdgeScreen(int up, int left, int down, int right) {
    StartValley(up, left, down, right);
    ScreenRecord& s = Shaped();
    s.background1 = "ZI-for1.jpg";
    s.layers[1] = "SH-val1.png";
    Wall(0, 104, 0, 15);
    Wall(0, 12, 15, 20);
    Sheet1Piece(kBackLayer, 512, 0, 1024, 512, 0, 0);
    ScreenSetProp(1, kSheet1, 450, 0, 512, 250, 10, 460, 180);
    TopPiece(720, -50);
    Wall(71, 104, 0, 15);
    TopPiece(200, -60);
    TopPiece(450, -60);
    TopPiece(720, -50);
    ScreenAddPieceByKind(kFrontLayer, kBottomPiece, -100, 350);
    ScreenAddPieceByKind(kFrontLayer, kBottomPiece, 400, 340);
    Wall(0, 10, 42, 45);
    Wall(0, 104, 45, 48);
}

void ShapeScenicScreen(int view) {
    StartClosedScreen(0, 1);
    ScreenRecord& s = Shaped();
    if (view == 1) s.background1 = "ZI-GH1.jpg";
    if (view == 2) s.background1 = "ZI-NY2.jpg";
    if (view == 3) s.background1 = "ZI-NY1.jpg";
}

void ShapeBlackScreen() {
    StartClosedScreen(2, 3);
    Shaped().background1 = "ZI-BLK.jpg";
}

}  // namespace game
