// areas/demon_shrine_rooms.cpp: the two screen templates of the demon shrine, a room with up to
// four doors and a corridor, and the spawn codes that populate them.
#include <array>

#include "areas/demon_shrine_map.h"
#include "field/screens.h"

namespace game {

namespace {

// Passed as the first argument of ScreenAddPiece; the sheet numbers below are its second.
constexpr int kBackLayer = 1;
constexpr int kFrontLayer = 2;
constexpr int kWallSheet = 1;       // the screen's shadowLayer picture
constexpr int kFrontSheet = 2;      // its background2 picture
constexpr int kBackdropSheet = 3;   // its background1 picture
constexpr int kFloor = 0;
// Terrain height of a wall, against 0 for walkable floor.
constexpr int kWall = 1000;

// Returns a reference to the record at BuildScreenX and BuildScreenY, so writes go straight to the
// map. The caller of a shaper must set both first.
ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

// Both x values come first, then both y values, not corner by corner.
struct Rect { int x1, x2, y1, y2, height; };

// The room's walls and the blocks along them; the top doorway, then the open doors follow.
inline constexpr std::array<Rect, 13> kRoomRects = {{
    {0, 104, 0, 48, kFloor},     // the whole floor
    {0, 104, 0, 16, kWall},      // the back wall
    {23, 32, 17, 17, kWall}, {37, 46, 17, 17, kWall}, {56, 65, 17, 17, kWall}, {71, 80, 17, 17, kWall},
    {0, 12, 16, 42, kWall},      // the side walls
    {91, 104, 16, 42, kWall},
    {0, 104, 43, 48, kWall},     // the front wall
    {23, 32, 41, 43, kWall}, {37, 46, 41, 43, kWall}, {56, 65, 41, 43, kWall}, {71, 80, 41, 43, kWall},
}};
// As wide as the gap between the front wall blocks that end at 46 and start at 56, and deep enough
// to cut through both blocks and wall. The side doors below cut the same x ranges as the side
// walls.
inline constexpr Rect kDownDoor = {46, 56, 41, 48, kFloor};
inline constexpr Rect kLeftDoor = {0, 12, 28, 37, kFloor};
inline constexpr Rect kRightDoor = {91, 104, 28, 37, kFloor};
constexpr int kTopDoorX1 = 46, kTopDoorX2 = 56, kTopDoorY2 = 17;
// An open top door cuts through the whole back wall, from 0 to 17. A closed one starts at 14, so
// the wall stays solid from 0 to 14.
constexpr int kTopDoorOpenY1 = 0;
constexpr int kTopDoorNicheY1 = 14;   // a floor niche in front of a closed top door

// The two walls leave a band from y 27 to 37. Its ends match the 28 to 37 of a room's side doors,
// so a corridor lines up with the rooms beside it.
inline constexpr std::array<Rect, 5> kCorridorRects = {{
    {0, 104, 0, 48, kFloor}, {0, 104, 0, 27, kWall}, {0, 104, 37, 48, kWall}, {0, 12, 28, 37, kFloor},
    {91, 104, 28, 37, kFloor},
}};

void Add(const Rect& r) { ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height); }

// The corridor's wall pictures: 158 x 256 cells of the wall sheet, at three places.
constexpr int kCellW = 158, kCellH = 256;
inline constexpr std::array<int, 3> kCorridorPictureX = {100, 434, 773};

// Selectors 1 to 5 take the five cells of the top row and 6 the first cell of the second row; 0
// adds nothing. Selector 4 gives column 3 and copies x 474 to 632, y 0 to 256; selector 6 copies x
// 0 to 158, y 256 to 512.
void CorridorPicture(int selector, int x) {
    if (selector <= 0) return;
    const int column = selector == 6 ? 0 : selector - 1;
    const int row = selector == 6 ? 1 : 0;
    ScreenAddPiece(kBackLayer, kWallSheet, kCellW * column, kCellH * row, kCellW * column + kCellW, kCellH * row + kCellH,
                   x, 0);
}

// ---------------------------------------------------------------------------------------------
// Spawn codes

struct SpawnCode {
    int code;
    int maxMonsters, initialMonsters, respawnDelay;
    int bossKind, bossMark;                     // 0: not written
    // How many pairs of the table are copied. It must agree with the pairs listed in the row, as
    // the rest of the ten are zeros.
    int entries;
    std::array<std::array<int, 2>, 10> table;   // kind, weight
};

// Searched by code, not by position, so gaps are allowed. Code 40 has no row because it is
// replaced first. Code 0, used at three places in the plan, has none either and leaves the spawn
// fields to the crowd rule.
inline constexpr std::array<SpawnCode, 19> kSpawnCodes = {{
    // code max init delay boss mark  n   kind: weight
    { 1, 4, 4,   9,  0,  0, 4, {{{1, 25}, {2, 25}, {3, 25}, {4, 25}}}},
    { 2, 3, 3,   9,  0,  0, 5, {{{1, 20}, {2, 20}, {3, 20}, {4, 15}, {5, 25}}}},
    { 3, 3, 3,   9,  0,  0, 6, {{{1, 15}, {2, 15}, {3, 15}, {4, 15}, {6, 20}, {7, 20}}}},
    { 4, 3, 3,   9,  0,  0, 7, {{{1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 20}, {8, 10}, {9, 10}}}},
    { 5, 3, 3,   9,  0,  0, 6, {{{1, 15}, {2, 15}, {3, 15}, {4, 15}, {10, 20}, {11, 20}}}},
    { 6, 3, 3,   9,  0,  0, 5, {{{5, 30}, {6, 15}, {7, 15}, {8, 20}, {9, 20}}}},
    { 7, 3, 3,   9,  0,  0, 5, {{{5, 30}, {10, 20}, {11, 20}, {8, 15}, {9, 15}}}},
    { 8, 3, 3,   9,  0,  0, 2, {{{8, 50}, {9, 50}}}},
    {20, 2, 2, 500,  0,  0, 1, {{{12, 100}}}},
    {21, 3, 3, 500, 13, -1, 1, {{{12, 100}}}},
    {22, 2, 2, 500,  0,  0, 1, {{{14, 100}}}},
    {23, 2, 2, 500, 15, -1, 1, {{{14, 100}}}},
    {24, 3, 3, 500, 16, -1, 1, {{{11, 100}}}},
    {25, 3, 3, 500, 17, -1, 1, {{{10, 100}}}},
    {26, 3, 3, 500, 18, -1, 2, {{{8, 50}, {9, 50}}}},
    {27, 3, 3, 500, 19, -1, 2, {{{8, 50}, {9, 50}}}},
    {28, 3, 3,   9, 20, -1, 8, {{{12, 12}, {13, 12}, {14, 12}, {15, 12}, {16, 12}, {17, 12}, {18, 12}, {19, 22}}}},
    {30, 3, 3,   9,  0,  0, 10, {{{12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {19, 10},
                                  {8, 10}, {9, 10}}}},
    {31, 3, 3,   9,  0,  0, 10, {{{12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {19, 10},
                                  {10, 10}, {11, 10}}}},
}};

// The element boss room's code by the screen's element line: elements 1..6.
constexpr int kBossRoomCode = 40;
// Index 0 is filler so that the element can be the index. Each code's boss has that element as its
// preset: element 5 leads to code 26 and boss kind 18.
inline constexpr std::array<int, 7> kElementBossCodes = {0, 21, 23, 24, 25, 26, 27};

// Right of this column the ordinary rooms hold four monsters.
constexpr int kCrowdedFromColumn = 7;
// Lets through the ordinary codes 0 to 8 and shuts out those from 20 up.
constexpr int kCrowdedBelowCode = 11;
constexpr int kCrowdedMonsters = 4;

}  // namespace

void SetDemonShrineSpawnTable(int& spawnCode) {
    ScreenRecord& s = Built();
    if (spawnCode == kBossRoomCode) {
        for (int element = 1; element <= 6; ++element) {
            // A line of -150 matches element 5 and gives code 26. The random line -100 matches
            // none, so the code stays 40 and no row is found.
            if (s.deepLine == DemonElementLine(element)) spawnCode = kElementBossCodes[static_cast<size_t>(element)];
        }
    }
    for (const SpawnCode& c : kSpawnCodes) {
        if (c.code != spawnCode) continue;
        s.maxMonsters = c.maxMonsters;
        s.initialMonsters = c.initialMonsters;
        s.respawnDelay = c.respawnDelay;
        s.spawnEntries = c.entries;
        for (int k = 0; k < c.entries; ++k) {
            // The record's spawn lists are filled from index 1, the table's from 0.
            s.spawnKind[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][0];
            s.spawnWeight[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][1];
        }
        // A zero leaves the record's value as it is, so a code without a boss does not remove one
        // set earlier.
        if (c.bossKind != 0) s.bossKind = c.bossKind;
        if (c.bossMark != 0) s.bossMark = c.bossMark;
        break;
    }
    // Uses the code after 40 has been resolved. Code 2 in column 7 goes from 3 and 3 to 4 and 4,
    // while code 1 already allows four and is unchanged.
    if (BuildScreenX >= kCrowdedFromColumn && spawnCode < kCrowdedBelowCode && s.maxMonsters < kCrowdedMonsters &&
        s.bossKind == 0) {
        s.maxMonsters = kCrowdedMonsters;
        s.initialMonsters += 1;
    }
}

// Doors must be exactly 0 or 1: the pieces test for 0 and the terrain for 1, so another value
// would get neither the closed picture nor the opening.
void ShapeDemonShrineScreen(int up, int left, int down, int right, int spawnCode) {
    ScreenRecord& s = Built();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    // A screen shaped again starts its piece and terrain lists afresh.
    BeginBuildScreen();

    // Pictures of closed doors. Each has its counterpart in the terrain below, and the two must
    // change together.
    if (up == 0) ScreenAddPiece(kBackLayer, kWallSheet, 800, 256, 1000, 426, 400, 0);
    if (left == 0) ScreenAddPiece(kBackLayer, kBackdropSheet, 0, 30, 98, 256, -10, 150);
    if (right == 0) ScreenAddPiece(kBackLayer, kBackdropSheet, 932, 30, 1024, 256, 942, 150);
    ScreenAddPiece(kFrontLayer, kFrontSheet, 0, 360, 1024, 450, 0, 360);
    ScreenAddPiece(kFrontLayer, kFrontSheet, 320, 360, 450, 465, -22, 305);
    ScreenAddPiece(kFrontLayer, kFrontSheet, 575, 360, 700, 465, 915, 305);
    if (down == 0) ScreenAddPiece(kFrontLayer, kFrontSheet, 0, 400, 200, 450, 420, 400);

    // The rectangles overlap, with the whole floor first, so the result depends on later ones
    // replacing earlier ones. The doors therefore come after the walls they open.
    for (const Rect& r : kRoomRects) Add(r);
    // Added for both states, since a closed top door still gets its niche.
    ScreenAddTerrainRect(kTopDoorX1, kTopDoorX2, up == 1 ? kTopDoorOpenY1 : kTopDoorNicheY1, kTopDoorY2, kFloor);
    if (down == 1) Add(kDownDoor);
    if (left == 1) Add(kLeftDoor);
    if (right == 1) Add(kRightDoor);

    // Any change to the code stays in this function's own copy.
    SetDemonShrineSpawnTable(spawnCode);
}

void ShapeDemonShrineCorridor(int spawnCode) {
    ScreenRecord& s = Built();
    // Replaces the room background set by the map defaults.
    s.background1 = "ZI-sinM2.jpg";
    s.exitUp = 0;
    s.exitLeft = 1;
    s.exitDown = 0;
    s.exitRight = 1;
    BeginBuildScreen();

    const int x = BuildScreenX, y = BuildScreenY;
    // Three different mixes of the coordinates, each 0 to 6, vary the pictures yet repeat exactly
    // at each build. At (2,10) they are 5, 0 and 1: the fifth cell, a gap and the first cell.
    const std::array<int, 3> selectors = {(x + y) % 7, (2 * x + y) % 7, (x + 2 * y) % 7};
    for (size_t i = 0; i < selectors.size(); ++i) CorridorPicture(selectors[i], kCorridorPictureX[i]);
    ScreenAddPiece(kFrontLayer, kFrontSheet, 0, 360, 1024, 510, 0, 305);
    ScreenAddPiece(kFrontLayer, kFrontSheet, 0, 401, 200, 510, 420, 345);

    for (const Rect& r : kCorridorRects) Add(r);
    SetDemonShrineSpawnTable(spawnCode);
}

}  // namespace game
