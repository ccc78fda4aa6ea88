// field/screens.cpp: the screen grid and the builder operations of the floor builders.
#include "field/screens.h"

#include <algorithm>
#include <string>

#include "base/game_error.h"
#include "base/random.h"
#include "monsters/kind_table.h"

namespace game {

// Holds the grid of screen records and fills them on behalf of the floor builders, while the field
// code reads the screen the player is on through a clamped accessor. Props, pieces and terrain go
// to the screen named by BuildScreenX and BuildScreenY, whereas placed items name their screen in
// the call. Pieces and terrain are appended through shared next-index counters, which start again
// when the build screen changes, so a screen's lists must be finished before the next screen is
// begun. Coordinates, indexes and 16-bit values out of range end in a GameError. The item requests
// are a separate table, rolled one entry at a time without repeated indices.
std::array<std::array<ScreenRecord, kScreenGridSize>, kScreenGridSize> Screens;
int CurrentScreenX = 0;
int CurrentScreenY = 0;
int BuildScreenX = 0;
int BuildScreenY = 0;
int MapSetMaxX = 0;
int MapSetMaxY = 0;
std::string AreaName;

// ScreenAt accepts 0..21, so -1 matches no build screen and the first piece or terrain rectangle
// starts fresh lists.
int BuilderScreenX = -1;
int BuilderScreenY = -1;
std::string BuilderAreaName;
int NextPieceIndex = 1;
int NextTerrainIndex = 1;

// Entry 0 is unused. An index of 0 means not rolled yet, as no row of the request table yields 0.
std::array<int, 5> ItemRequestCategory{};
std::array<int, 5> ItemRequestIndex{};
std::array<int, 5> ItemRequestCount{};

namespace {

// Both limits are inclusive.
constexpr int kItemCategoryMax = 20;
constexpr int kItemEntryMax = 30;

struct PropKind { int kind, sheet, left, top, right, bottom, baseOffset; };

// Prop kinds: sheet (layer slot), source rectangle, and the base line below the prop's y.
constexpr PropKind kPropKinds[] = {
    // kind sheet left  top  right bottom  base
    {1,    1,     0,   64,  384,  512,    435},
    {2,    1,   700,   64, 1024,  512,    375},
    {3,    2,   373,    0,  512,  200,    115},
    {5,    2,   910,  258, 1024,  512,      0},
    {6,    2,     0,  576,  384, 1024,    435},
    {7,    2,   700,  576, 1024, 1024,    400},
};

struct PieceKind { int kind, sheet, left, top, right, bottom; };

// Decoration piece kinds: sheet (layer slot) and source rectangle. 4, 6, 7, 8, 9 are undefined.
constexpr PieceKind kPieceKinds[] = {
    // kind sheet left  top  right bottom
    {1,    2,     0,    0,  384,  200},
    {2,    2,     0,  334,  906,  512},
    {3,    2,     0,  576,  384, 1024},
    {5,    2,   700,  576, 1024, 1024},
    {10,   1,   100,    0,  304,  117},
    {11,   1,     0,    0,   44,  377},
    {12,   1,    50,    0,   99,  377},
    {13,   1,     0,  427, 1024,  512},
    {14,   1,   100,  117,  304,  177},
    {15,   2,     0,    0,  300,  512},
    {16,   2,   720,    0, 1024,  512},
    {17,   2,   400,    0,  630,  512},
    {18,   1,   350,    0,  550,  115},
    {19,   1,   100,  190,  300,  288},
    {20,   1,   350,  116,  502,  167},
    {21,   1,   350,  167,  485,  385},
    {22,   1,   490,  167,  615,  385},
    {23,   1,   620,  167,  747,  385},
    {24,   1,   560,    0,  750,  155},
    {25,   2,     0,    0,  150,  512},
    {26,   2,   850,    0, 1024,  512},
    {27,   2,   150,  380,  850,  512},
    {28,   2,   150,    0,  850,  150},
    {29,   1,   768,    0, 1024,  320},
    {30,   1,   384,    0,  640,  326},
    {31,   1,   125,  100,  245,  420},
};

// A value stored in a 16-bit field: an overflow is reported, not wrapped.
int Checked16(int64_t value, const char* what) {
    // Callers widen to int64_t before adding, so the sum itself cannot overflow before it is
    // tested here.
    if (value < -32768 || value > 32767) throw base::GameError(std::string("overflow: ") + what);
    return static_cast<int>(value);
}

ScreenRecord& BuildScreen() { return ScreenAt(BuildScreenX, BuildScreenY); }

// Index 0 is accepted and stored, although PlaceProps starts at 1 and never shows it.
void CheckProp(int i) {
    if (i < 0 || i >= kPropCount) throw base::GameError("prop index out of range: " + std::to_string(i));
}

// Appends one piece to the build screen. Back pieces (layer 1) must be added before front ones
// (layer 2), because the layers are told apart by counts alone: three back and two front pieces
// are drawn as 1..3 and 4..5, whatever order they came in.
void StorePiece(int layer, int sheet, int left, int top, int right, int bottom, int x, int y) {
    ScreenRecord& screen = BuildScreen();
    // Must come before NextPieceIndex is read, since it sets the index back to 1 and clears both
    // counts.
    if (BuildScreenX != BuilderScreenX || BuildScreenY != BuilderScreenY) BeginBuildScreen();
    const int n = NextPieceIndex;
    // Piece 15 leaves the index at 16, so a sixteenth piece throws here, before the record is
    // touched.
    if (n < 1 || n >= kPieceCount) throw base::GameError("too many decoration pieces on one screen");
    screen.pieceSheet[n] = sheet;
    screen.pieceLeft[n] = left;
    screen.pieceTop[n] = top;
    screen.pieceRight[n] = right;
    screen.pieceBottom[n] = bottom;
    screen.pieceX[n] = x;
    screen.pieceY[n] = y;
    if (layer == 1) screen.pieceCount1 = Checked16(int64_t{screen.pieceCount1} + 1, "pieceCount1");
    if (layer == 2) screen.pieceCount2 = Checked16(int64_t{screen.pieceCount2} + 1, "pieceCount2");
    NextPieceIndex = n + 1;
}

void CheckItem(int category, int index) {
    if (category < 0 || category > kItemCategoryMax || index < 0 || index > kItemEntryMax) {
        throw base::GameError("placed item out of range: " + std::to_string(category) + "," +
                              std::to_string(index));
    }
}

// Writes the placed item; reward < 0 keeps `rewardOnClear` as it was.
void PutObject(int x, int y, int category, int index, int objX, int objY, int reward) {
    // Checked before anything is written, so a bad item leaves the screen as it was. Category 0
    // passes and means no item.
    CheckItem(category, index);
    ScreenRecord& screen = ScreenAt(x, y);
    screen.objectCategory = category;
    screen.objectEntry = index;
    screen.objectX = objX;
    screen.objectY = objY;
    screen.objectExtra = 0;
    if (reward >= 0) screen.rewardOnClear = reward;
}

// Category 15 with rewardOnClear set to 1; the numbered setters below differ in the index alone.
void PutReward(int x, int y, int index) { PutObject(x, y, 15, index, 540, 270, 1); }

// One row of the request table: draws are taken in the order category, index, count.
void RollRequestRow(int k, int r) {
    // Each draw has its own statement where a row needs two, which fixes the order in which random
    // numbers are used up.
    auto u2 = [] { return base::RandomDraw(2); };
    int category = 13, index = 0, count = 1;
    switch (r) {
        case 0: category = 17; index = 2; count = 2 + base::RandomDraw(3); break;
        case 1: category = 17; index = 10; count = 1 + u2(); break;
        case 2: index = 20; count = 2 + u2(); break;
        case 3: index = 21; count = 2 + u2(); break;
        case 4: index = 17; count = 2 + u2(); break;
        case 5: index = 18; count = 2; break;
        case 6: index = 2 + u2(); count = 1 + u2(); break;
        case 7: index = 4 + u2(); count = 1 + u2(); break;
        case 8: index = 6 + u2(); count = 1 + u2(); break;
        case 9: index = 19; count = 1; break;
        case 10: category = 17; index = 5; count = 2 + u2(); break;
        default: category = 17; index = 7; count = 1 + u2(); break;
    }
    ItemRequestCategory[k] = category;
    ItemRequestIndex[k] = index;
    ItemRequestCount[k] = count;
}

// Compares the index alone, not the category: row 0 (category 17, index 2) and row 6 when it gives
// index 2 (category 13) count as a repeat. Entries still at 0 never match, while values left from
// earlier rolls do.
bool RequestRepeats(int k) {
    for (int j = 1; j <= 4; ++j) {
        if (j != k && ItemRequestIndex[j] == ItemRequestIndex[k]) return true;
    }
    return false;
}

}  // namespace

ScreenRecord& CurrentScreen() {
    const int x = std::clamp(CurrentScreenX, 0, kScreenGridSize - 1);
    const int y = std::clamp(CurrentScreenY, 0, kScreenGridSize - 1);
    return Screens[x][y];
}

ScreenRecord& ScreenAt(int x, int y) {
    if (x < 0 || x >= kScreenGridSize || y < 0 || y >= kScreenGridSize) {
        throw base::GameError("screen out of range: " + std::to_string(x) + "," + std::to_string(y));
    }
    return Screens[x][y];
}

// Starts the lists of the build screen afresh. Old piece records stay in place, but with both
// counts at 0 none of them is drawn.
void BeginBuildScreen() {
    // Fetched first, so that a build screen outside the grid throws before the builder state
    // changes.
    ScreenRecord& screen = BuildScreen();
    NextPieceIndex = 1;
    NextTerrainIndex = 1;
    BuilderAreaName = AreaName;
    BuilderScreenX = BuildScreenX;
    BuilderScreenY = BuildScreenY;
    screen.pieceCount1 = 0;
    screen.pieceCount2 = 0;
}

void ScreenSetProp(int i, int sheet, int left, int top, int right, int bottom, int x, int baseLine, int y) {
    CheckProp(i);
    ScreenRecord& screen = BuildScreen();
    screen.propSheet[i] = sheet;
    screen.propLeft[i] = left;
    screen.propTop[i] = top;
    screen.propRight[i] = right;
    screen.propBottom[i] = bottom;
    screen.propX[i] = x;
    screen.propBaseLine[i] = baseLine;
    screen.propY[i] = y;
}

// The base line is y plus the kind's offset and becomes the actor's y in PlaceProps: kind 3 at y
// 100 gives 100 + 115 = 215.
void ScreenSetPropByKind(int i, int kind, int x, int y) {
    CheckProp(i);
    for (const PropKind& p : kPropKinds) {
        if (p.kind == kind) {
            ScreenSetProp(i, p.sheet, p.left, p.top, p.right, p.bottom, x,
                          Checked16(int64_t{y} + p.baseOffset, "prop base line"), y);
            return;
        }
    }
    // An unknown kind stores sheet 0, which PlaceProps skips, so it also removes a prop set
    // earlier in this slot.
    ScreenSetProp(i, 0, 0, 0, 0, 0, x, 0, y);
}

void ScreenAddPiece(int layer, int sheet, int left, int top, int right, int bottom, int x, int y) {
    StorePiece(layer, sheet, left, top, right, bottom, x, y);
}

void ScreenAddPieceByKind(int layer, int kind, int x, int y) {
    for (const PieceKind& p : kPieceKinds) {
        if (p.kind == kind) {
            StorePiece(layer, p.sheet, p.left, p.top, p.right, p.bottom, x, y);
            return;
        }
    }
    // An unknown kind still takes a piece number and is counted in its layer, so later pieces keep
    // their places; DrawPieces leaves out sheet 0.
    StorePiece(layer, 0, 0, 0, 0, 0, x, y);
}

// Appends a rectangle with inclusive cell bounds. Order matters, as RasteriseTerrain lets later
// rectangles overwrite earlier ones: a pit inside raised ground must be added after it.
void ScreenAddTerrainRect(int x1, int x2, int y1, int y2, int height) {
    ScreenRecord& screen = BuildScreen();
    if (BuilderAreaName != AreaName || BuildScreenX != BuilderScreenX || BuildScreenY != BuilderScreenY) {
        BeginBuildScreen();
    }
    const int t = NextTerrainIndex;
    if (t < 1 || t >= kTerrainCount) throw base::GameError("too many terrain rectangles on one screen");
    // Stored as left, top, right, bottom, which is not the order of the arguments.
    screen.terrain[0][t] = x1;
    screen.terrain[1][t] = y1;
    screen.terrain[2][t] = x2;
    screen.terrain[3][t] = y2;
    screen.terrain[4][t] = height;
    screen.terrainCount = t;
    NextTerrainIndex = t + 1;
}

// The stored index is n + 19 and may not pass 30, so n = 11 is the highest that fits and 12
// throws.
void ScreenPutTechniqueBook(int x, int y, int n, int extra) {
    ScreenRecord& screen = ScreenAt(x, y);
    // A restored map set (MinMonsterLevel already set) whose book was taken keeps it taken.
    if (MinMonsterLevel != 0 && screen.objectCategory == 0) return;
    PutObject(x, y, 18, Checked16(int64_t{n} + 19, "technique book index"), 510, 280, 0);
    // PutObject does not touch objectValue, so it is set here.
    screen.objectValue = extra;
}

void ScreenPutReward1(int x, int y) { PutReward(x, y, 1); }
void ScreenPutReward2(int x, int y) { PutReward(x, y, 2); }
void ScreenPutReward4(int x, int y) { PutReward(x, y, 4); }
void ScreenPutReward5(int x, int y) { PutReward(x, y, 5); }
void ScreenPutReward6(int x, int y) { PutReward(x, y, 6); }
void ScreenPutReward7(int x, int y) { PutReward(x, y, 7); }
void ScreenPutReward8(int x, int y) { PutReward(x, y, 8); }
void ScreenPutReward9(int x, int y) { PutReward(x, y, 9); }

// Sets both monster numbers to 0, so a builder that assigns them for this screen afterwards would
// undo that.
void ScreenPutSavePoint(int x, int y) {
    PutObject(x, y, 19, 6, 540, 270, 0);
    ScreenRecord& screen = ScreenAt(x, y);
    screen.maxMonsters = 0;
    screen.initialMonsters = 0;
}

// The -1 leaves rewardOnClear alone, so these two setters can follow or precede code that sets it.
void ScreenPutMaterial(int x, int y, int index) { PutObject(x, y, 17, index, 510, 270, -1); }
void ScreenPutItem(int x, int y, int category, int index) { PutObject(x, y, category, index, 510, 270, -1); }
void ScreenPutRewardItem(int x, int y, int category, int index) {
    PutObject(x, y, category, index, 510, 270, 1);
}

// Rolls entry k in place until its index differs from those of the other three entries, including
// ones not rerolled yet.
void RollItemRequest(int k) {
    if (k < 1 || k > 4) throw base::GameError("item request entry out of range: " + std::to_string(k));
    // Twelve different indices exist and the other three entries hold at most three of them, so
    // a fresh index is always there; the bound only guards against a broken random source.
    constexpr int kMaxRolls = 1000;
    for (int roll = 0; roll < kMaxRolls; ++roll) {
        RollRequestRow(k, base::RandomDraw(12));
        if (!RequestRepeats(k)) return;
    }
    // Ends by row 3 at the latest: rows 0 to 3 have the fixed indices 2, 10, 20 and 21, and three
    // other entries cannot hold all four.
    for (int r = 0; r < 12; ++r) {
        RollRequestRow(k, r);
        if (!RequestRepeats(k)) return;
    }
}

void ResetScreensState() {
    // Filling with a default record restores the non-zero defaults too, such as hazardLevel -600
    // and sceneryKind 24.
    for (auto& column : Screens) column.fill(ScreenRecord{});
    CurrentScreenX = 0;
    CurrentScreenY = 0;
    BuildScreenX = 0;
    BuildScreenY = 0;
    MapSetMaxX = 0;
    MapSetMaxY = 0;
    AreaName.clear();
    BuilderScreenX = -1;
    BuilderScreenY = -1;
    BuilderAreaName.clear();
    NextPieceIndex = 1;
    NextTerrainIndex = 1;
    ItemRequestCategory.fill(0);
    ItemRequestIndex.fill(0);
    ItemRequestCount.fill(0);
}

}  // namespace game
