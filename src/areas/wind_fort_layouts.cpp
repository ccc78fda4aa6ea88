// areas/wind_fort_layouts.cpp: the fort's five screen layouts and the furnishing of a screen.
#include <array>

#include "areas/level_bonus.h"
#include "areas/wind_fort.h"
#include "field/screens.h"

namespace game {

namespace {

// Pieces are cut from sheet 2 (the fort's wall sheet): piece(layer, sheet, source left, top,
// right, bottom, x, y).
struct Piece { int layer, sheet, left, top, right, bottom, x, y; };
struct Rect { int x1, x2, y1, y2, height; };
struct Prop { int sheet, left, top, right, bottom, x, baseLine, y; };

constexpr Piece kTopLeftCorner{1, 2, 520, 0, 904, 192, -40, -40};
constexpr Piece kTopRightCorner{1, 2, 520, 192, 904, 430, 715, -70};
constexpr Piece kRightWall{1, 2, 905, 140, 1024, 582, 950, -80};
constexpr Piece kLeftWall{1, 2, 905, 583, 1024, 1024, -60, -50};
constexpr Piece kBottomLeftCorner{2, 2, 320, 820, 903, 1024, -200, 320};
constexpr Piece kBottomRightCorner{2, 2, 520, 192, 904, 430, 665, 340};
constexpr Piece kBottomWall{2, 2, 320, 820, 903, 1024, 330, 350};

// The top wall's heights: odd parity one row of two blocks at Yo, even parity a gate block at
// Ye1 beside a block at Ye2.
struct TopWallRows { int odd, even1, even2; };
constexpr TopWallRows kHallTopWall{-50, -145, -70};     // corridor and hall
constexpr TopWallRows kBridgeTopWall{-10, -105, -30};   // bridge, broken bridge, courtyard

constexpr int kGround = 0, kLower = -65, kStep = -20, kRail = 60, kLedge = 500, kWall = 1000;

void Add(const Piece& p, int x, int y) { ScreenAddPiece(p.layer, p.sheet, p.left, p.top, p.right, p.bottom, x, y); }
void Add(const Piece& p) { Add(p, p.x, p.y); }
void Add(const Rect& r) { ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height); }
void SetProp(int i, const Prop& p) { ScreenSetProp(i, p.sheet, p.left, p.top, p.right, p.bottom, p.x, p.baseLine, p.y); }

ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

void StoreExits(int up, int left, int down, int right) {
    BeginBuildScreen();
    ScreenRecord& s = Built();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
}

// The parity is that of the screen the party stands on, so one build gives every closed top
// the same variant.
void TopWall(const TopWallRows& rows) {
    if ((CurrentScreenX + CurrentScreenY) % 2 != 0) {
        ScreenAddPiece(1, 2, 520, 0, 904, 192, 220, rows.odd);
        ScreenAddPiece(1, 2, 520, 0, 904, 192, 520, rows.odd);
    } else {
        ScreenAddPiece(1, 2, 128, 0, 470, 292, 220, rows.even1);
        ScreenAddPiece(1, 2, 520, 192, 904, 430, 520, rows.even2);
    }
}

// The cut-outs of corridor and hall: open top and bottom gates, closed side columns.
void Openings(int up, int left, int down, int right) {
    if (up == 1) Add(Rect{35, 72, 0, 15, kGround});
    if (down == 1) Add(Rect{35, 72, 45, 48, kGround});
    if (left == 0) Add(Rect{0, 6, 0, 48, kWall});
    if (right == 0) Add(Rect{95, 104, 0, 48, kWall});
}

// The open-air screens: the lower level seen over the edge, drawn as the bands of the extra layer.
void OpenAirFields(int up, int left, int down, int right) {
    StoreExits(up, left, down, right);
    ScreenRecord& s = Built();
    s.sceneryKind = 5;
    s.layerRowB = 256;
    s.layerScrollPeriod = 3.0f;
}

// Corners, top wall and bottom pieces shared by the bridge and the courtyard.
void BridgeEdges(int up, int down, int topLeft, int topRight, int bottomLeft, int bottomRight) {
    ScreenRecord& s = Built();
    if (topLeft == 0) {
        if (up == 0) Add(kTopLeftCorner);
        else SetProp(4, Prop{2, 520, 0, 904, 180, -40, -40, 0});
        Add(Rect{0, 34, 0, 15, kLedge});
    }
    if (topRight == 0) {
        if (up == 0) Add(kTopRightCorner);
        else SetProp(5, Prop{2, 520, 192, 904, 410, 715, -70, -30});
        Add(Rect{73, 104, 0, 15, kLedge});
    }
    if (up != 0) s.layerRowA = 0;
    if (up == 0) {
        s.layerRowA = 150;
        s.layerRowB = 406;
        TopWall(kBridgeTopWall);
    }
    if (bottomLeft == 0) {
        Add(kBottomLeftCorner);
        Add(Rect{0, 34, 45, 48, kLedge});
    }
    if (bottomRight == 0) {
        Add(kBottomRightCorner);
        Add(Rect{73, 104, 45, 48, kLedge});
    }
    if (down == 0) Add(kBottomWall);
}

// The broken bridge's gaps: props 1 and 2 at x (the near end), props 3 and 4 from source x at x
// (the far end), and the chasm cells.
struct Gap { bool nearEnd; int nearX; int farLeft, farRight, farX; int x1, x2; };
constexpr std::array<Gap, 5> kGaps = {{
    {true, -50, 505, 1024, 555, 43, 54},
    {true, -100, 505, 1024, 605, 38, 59},
    {true, -150, 505, 1024, 655, 33, 64},
    {false, 0, 0, 470, -50, 43, 104},
    {false, 0, 505, 1024, 555, 0, 54},
}};

// Left and right features of a furnished screen: the prop (sheet 2) and the block under it; the
// right one is the left one moved 300 pixels and 30 cells.
struct Feature { int left, top, right, bottom; int x, baseLine, y; Rect block; };
constexpr std::array<Feature, 4> kFeatures = {{
    {382, 300, 520, 810, 340, 292, -180, {37, 48, 29, 32, 1000}},
    {115, 370, 215, 512, 380, 292, 190, {38, 47, 29, 32, 85}},
    {295, 300, 382, 810, 390, 262, -180, {37, 48, 23, 26, 1000}},
    {10, 370, 105, 512, 380, 221, 190, {38, 47, 23, 26, 25}},
}};

// Encounter tables: max, initial, respawn and the entries (kind, weight).
struct SpawnEntry { int kind, weight; };
struct Encounter { int maxMonsters, initialMonsters, entries, respawn; std::array<SpawnEntry, 9> table; };
inline constexpr std::array<Encounter, 11> kEncounters = {{
    //  max init n  respawn (kind, weight)
    {4, 4, 8, 12, {{{11, 20}, {5, 10}, {6, 10}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {19, 12}}}},   // 1
    {4, 4, 3, 12, {{{11, 60}, {12, 20}, {13, 20}}}},                                               // 2
    {3, 4, 7, 12, {{{5, 15}, {6, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {19, 15}}}},              // 3
    {3, 4, 9, 12, {{{5, 10}, {6, 10}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {7, 15}, {8, 5}, {19, 12}}}},   // 4
    {4, 4, 3, 8, {{{7, 60}, {8, 30}, {9, 10}}}},                                                    // 5
    {4, 4, 8, 12, {{{1, 12}, {2, 12}, {3, 12}, {4, 12}, {15, 10}, {7, 20}, {9, 10}, {19, 12}}}},    // 6
    {4, 4, 8, 12, {{{1, 12}, {2, 12}, {3, 12}, {4, 12}, {15, 20}, {12, 15}, {14, 5}, {19, 12}}}},   // 7
    {4, 4, 4, 12, {{{15, 30}, {16, 25}, {12, 35}, {14, 10}}}},                                      // 8
    {4, 4, 5, 12, {{{15, 20}, {16, 10}, {12, 30}, {13, 30}, {14, 10}}}},                            // 9
    {4, 4, 6, 12, {{{16, 20}, {12, 15}, {13, 15}, {14, 20}, {9, 20}, {10, 10}}}},                   // 10
    {5, 5, 4, 12, {{{7, 40}, {8, 30}, {9, 20}, {10, 10}}}},                                         // 11
}};

constexpr int kLevelBonusColumns = 5;

}  // namespace

void FortLayoutCorridor(int up, int left, int down, int right) {
    StoreExits(up, left, down, right);
    Add(Rect{0, 104, 0, 48, kGround});
    Add(Rect{0, 104, 0, 15, kWall});
    Add(Rect{0, 104, 45, 48, kWall});
    Add(kTopLeftCorner);
    Add(kTopRightCorner);
    if (up == 0) TopWall(kHallTopWall);
    if (right == 0) Add(kRightWall);
    if (left == 0) Add(kLeftWall);
    Add(kBottomLeftCorner);
    Add(kBottomRightCorner);
    if (down == 0) Add(kBottomWall);
    Openings(up, left, down, right);
}

void FortLayoutHall(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                    int bottomRight) {
    StoreExits(up, left, down, right);
    Add(Rect{0, 104, 0, 48, kGround});
    if (left == 3 || left == 4) {
        ScreenAddPiece(1, 2, 0, 542, 150, 970, 0, 30);
        Add(Rect{7, 12, 0, 48, kStep});
        Add(Rect{0, 6, 0, 48, kLower});
        if (left == 3) {
            SetProp(3, Prop{1, 884, 166, 1024, 390, 0, 190, 120});
            SetProp(4, Prop{1, 889, 390, 1024, 512, 0, 340, 270});
            Add(Rect{0, 16, 21, 34, kGround});
            Add(Rect{0, 16, 20, 20, kRail});
            Add(Rect{0, 16, 35, 35, kRail});
        }
    }
    if (right == 3 || right == 4) {
        ScreenAddPiece(1, 2, 150, 542, 300, 970, 881, 30);
        Add(Rect{91, 95, 0, 48, kStep});
        Add(Rect{96, 104, 0, 48, kLower});
        if (right == 3) {
            SetProp(1, Prop{1, 0, 166, 470, 390, 889, 190, 120});
            SetProp(2, Prop{1, 0, 390, 470, 512, 894, 340, 270});
            Add(Rect{89, 104, 21, 34, kGround});
            Add(Rect{88, 104, 20, 20, kRail});
            Add(Rect{88, 104, 35, 35, kRail});
        }
    }
    if (topLeft == 0) {
        Add(kTopLeftCorner);
        Add(Rect{0, 34, 0, 15, kLedge});
    }
    if (topRight == 0) {
        Add(kTopRightCorner);
        if (right == 3) {
            Add(kTopRightCorner, 755, -50);
            Add(kTopRightCorner, 785, -40);
        }
        Add(Rect{73, 104, 0, 15, kLedge});
    }
    if (up == 0) {
        Add(Rect{35, 72, 0, 15, kWall});
        TopWall(kHallTopWall);
    }
    if (right == 0) Add(kRightWall);
    if (left == 0) Add(kLeftWall);
    if (bottomLeft == 0) {
        Add(kBottomLeftCorner);
        Add(Rect{0, 34, 45, 48, kLedge});
    }
    if (bottomRight == 0) {
        Add(kBottomRightCorner);
        Add(Rect{73, 104, 45, 48, kLedge});
    }
    if (down == 0) {
        Add(kBottomWall);
        Add(Rect{35, 72, 45, 48, kWall});
    }
    // A stair side is an open side once it is drawn.
    ScreenRecord& s = Built();
    if (s.exitLeft > 2) s.exitLeft = 1;
    if (s.exitRight > 2) s.exitRight = 1;
    Openings(up, left, down, right);
}

void FortLayoutBridge(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                      int bottomRight) {
    OpenAirFields(up, left, down, right);
    // The walkway: rows 21..34 between low rails, open to both side edges, over the lower level.
    Add(Rect{0, 104, 0, 48, kGround});
    Add(Rect{0, 104, 0, 20, kLower});
    Add(Rect{0, 104, 36, 48, kLower});
    Add(Rect{0, 104, 20, 20, kRail});
    Add(Rect{0, 104, 35, 35, kRail});
    BridgeEdges(up, down, topLeft, topRight, bottomLeft, bottomRight);
    SetProp(1, Prop{1, 0, 0, 1024, 85, 0, 190, 120});
    SetProp(2, Prop{3, 0, 190, 1024, 350, 0, 200, 200});
    SetProp(3, Prop{1, 0, 0, 1024, 120, 0, 340, 270});
    if (up == 0) Add(Rect{0, 104, 0, 15, kWall});
    if (down == 0) Add(Rect{0, 104, 45, 48, kWall});
}

void FortLayoutBrokenBridge(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                            int bottomRight, int gap) {
    // The fort lays broken bridges only between open left and right sides with walled corners
    // above and below; the corner and top and bottom arguments draw that one shape.
    static_cast<void>(topLeft);
    static_cast<void>(topRight);
    static_cast<void>(bottomLeft);
    static_cast<void>(bottomRight);
    OpenAirFields(up, left, down, right);
    Add(Rect{0, 104, 20, 37, kGround});
    Add(Rect{0, 104, 0, 20, kLower});
    Add(Rect{0, 104, 36, 48, kLower});
    Add(Rect{0, 104, 20, 20, kRail});
    Add(Rect{0, 104, 35, 35, kRail});
    ScreenAddPiece(1, 2, 520, 0, 904, 192, -40, 0);
    Add(Rect{0, 34, 0, 15, kLedge});
    ScreenAddPiece(1, 2, 520, 192, 904, 430, 715, -30);
    Add(Rect{73, 104, 0, 15, kLedge});
    ScreenRecord& s = Built();
    s.layerRowA = 150;
    s.layerRowB = 406;
    TopWall(kBridgeTopWall);
    Add(kBottomLeftCorner);
    Add(Rect{0, 34, 45, 48, kLedge});
    Add(kBottomRightCorner);
    Add(Rect{73, 104, 45, 48, kLedge});
    Add(kBottomWall);
    if (gap >= 1 && gap <= static_cast<int>(kGaps.size())) {
        const Gap& g = kGaps[static_cast<size_t>(gap - 1)];
        if (g.nearEnd) {
            SetProp(1, Prop{1, 0, 166, 470, 390, g.nearX, 190, 120});
            SetProp(2, Prop{1, 0, 390, 470, 512, g.nearX, 340, 270});
        }
        SetProp(3, Prop{1, g.farLeft, 166, g.farRight, 390, g.farX, 190, 120});
        SetProp(4, Prop{1, g.farLeft, 390, g.farRight, 512, g.farX, 340, 270});
        Add(Rect{g.x1, g.x2, 20, 35, kLower});
    }
    Add(Rect{0, 104, 0, 15, kWall});
    Add(Rect{0, 104, 45, 48, kWall});
}

void FortLayoutCourtyard(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                         int bottomRight) {
    OpenAirFields(up, left, down, right);
    Add(Rect{0, 104, 0, 48, kLower});
    BridgeEdges(up, down, topLeft, topRight, bottomLeft, bottomRight);
    if (up == 0) Add(Rect{0, 104, 0, 15, kWall});
    if (down == 0) Add(Rect{0, 104, 45, 48, kWall});
}

void FortFurnishScreen(int leftFeature, int rightFeature, int table) {
    if (leftFeature >= 1 && leftFeature <= 4) {
        const Feature& f = kFeatures[static_cast<size_t>(leftFeature - 1)];
        ScreenSetProp(1, 2, f.left, f.top, f.right, f.bottom, f.x, f.baseLine, f.y);
        Add(f.block);
    }
    if (rightFeature >= 1 && rightFeature <= 4) {
        const Feature& f = kFeatures[static_cast<size_t>(rightFeature - 1)];
        ScreenSetProp(2, 2, f.left, f.top, f.right, f.bottom, f.x + 300, f.baseLine, f.y);
        Add(Rect{f.block.x1 + 30, f.block.x2 + 30, f.block.y1, f.block.y2, f.block.height});
    }
    if (table >= 1 && table <= static_cast<int>(kEncounters.size())) {
        const Encounter& e = kEncounters[static_cast<size_t>(table - 1)];
        ScreenRecord& s = Built();
        s.maxMonsters = e.maxMonsters;
        s.initialMonsters = e.initialMonsters;
        s.spawnEntries = e.entries;
        s.respawnDelay = e.respawn;
        for (int i = 0; i < e.entries; ++i) {
            s.spawnKind[static_cast<size_t>(i + 1)] = e.table[static_cast<size_t>(i)].kind;
            s.spawnWeight[static_cast<size_t>(i + 1)] = e.table[static_cast<size_t>(i)].weight;
        }
    }
    if (BuildScreenX <= kLevelBonusColumns) SetScreenLevelBonus(10);
}

}  // namespace game
