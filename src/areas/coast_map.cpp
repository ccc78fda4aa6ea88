// areas/coast_map.cpp: the coast's screens: the grid of exits, spawn variants and edge styles, the
// rocks of the 22 layouts, the edges and the beach, the spawn tables, the level bonus of the east,
// the marked screens, the items and the lowest monster level.
#include <array>
#include <string>

#include "areas/coast.h"
#include "areas/level_bonus.h"
#include "areas/screen_shapers.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// Builds the coast from tables: CoastBuildMap loads the saved state, writes defaults into the
// screen records, then takes the rows of kCoastScreens one by one. For each row ShapeCoastScreen
// lays the floor, exits, rocks and spawn table, and ShapeCoastEdges reads those exits back to draw
// the borders, so the two must run in that order. The helpers share BuildScreenX and BuildScreenY,
// which name the record being filled. Special screens are patched after the loop because it would
// overwrite their monster counts, and PlaceItems runs last, using the loaded MinMonsterLevel to
// tell a first visit from a later one.
constexpr int kFlagWaterQuest = 11;

// The leader's level; a leader id outside 1..8 (a damaged save) reads as level 0.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// Returns a reference to the live record, so writes through it change the map. BuildScreenX and
// BuildScreenY must both be set before the call; a stale column or row would silently fill another
// screen.
ScreenRecord& Building() { return ScreenAt(BuildScreenX, BuildScreenY); }

// ---------------------------------------------------------------------------------------------
// The screens

// One built screen: exits up, left, down, right (0 closed, 1 open, 2 area exit), the spawn
// variant, the edge styles (up, left, down, right) and the level bonus (0 none).
struct CoastScreen {
    int x, y;
    // Nothing derives one side of a passage from the other, so an opening has to be entered in
    // both rows: (2,1) has down 1 and (2,2) has up 1.
    int up, left, down, right;
    int variant;
    // A style counts only where its edge is open; (19,6) carries a 5 on its closed right edge and
    // still gets the plain closed border. Both sides of a passage need matching styles, as with
    // the 2 below (2,1) and the 2 above (2,2), or the gaps differ in width.
    int styleUp, styleLeft, styleDown, styleRight;
    int bonus;
};

// In building order: rows 1 to 9, columns left to right. Row 1 is the beach.
inline constexpr CoastScreen kCoastScreens[] = {
    //  x  y   up  l  d  r  var   styles       bonus
    { 1, 1,  0, 2, 0, 1,   1,  0, 0, 0, 0,   0},
    { 2, 1,  0, 1, 1, 0,   1,  0, 0, 2, 0,   0},
    { 3, 1,  0, 0, 1, 1,   2,  0, 0, 0, 0,   0},
    { 4, 1,  0, 1, 0, 1,   2,  0, 0, 0, 3,   0},
    { 5, 1,  0, 1, 1, 2,   3,  0, 3, 2, 0,   0},
    { 8, 1,  0, 2, 0, 1,   3,  0, 0, 0, 3,   0},
    { 9, 1,  0, 1, 1, 1,   2,  0, 3, 0, 3,   0},
    {10, 1,  0, 1, 0, 2,   2,  0, 3, 0, 0,   0},
    {13, 1,  0, 2, 1, 0,   1,  0, 0, 0, 0,   0},
    {14, 1,  0, 0, 1, 1,   1,  0, 0, 0, 0,   0},
    {15, 1,  0, 1, 0, 1,   1,  0, 0, 0, 0,   0},
    {16, 1,  0, 1, 0, 2,   1,  0, 0, 0, 0,   0},
    {18, 1,  0, 0, 1, 1,   2,  0, 0, 0, 0,  10},
    {19, 1,  0, 1, 0, 1,   3,  0, 0, 0, 0,  10},
    {20, 1,  0, 1, 0, 2,   1,  0, 0, 0, 0,  10},
    { 1, 2,  0, 0, 1, 1,   3,  0, 0, 0, 0,   0},
    { 2, 2,  1, 1, 0, 0,   3,  2, 0, 0, 0,   0},
    { 3, 2,  1, 0, 1, 0,   3,  0, 0, 0, 0,   0},
    { 4, 2,  0, 0, 1, 1,  15,  0, 0, 0, 2,   0},
    { 5, 2,  1, 1, 0, 0,  15,  2, 2, 0, 0,   0},
    { 9, 2,  1, 0, 1, 1,   3,  0, 0, 0, 2,   0},
    {10, 2,  0, 1, 0, 0,  15,  0, 2, 0, 0,   0},
    {12, 2,  0, 0, 1, 1,  15,  0, 0, 0, 2,   0},
    {13, 2,  1, 1, 0, 1,   3,  0, 2, 0, 2,   0},
    {14, 2,  1, 1, 1, 1,  16,  0, 2, 0, 0,   0},
    {15, 2,  0, 1, 0, 0,  14,  0, 0, 0, 0,   0},
    {17, 2,  0, 0, 1, 0,  14,  0, 0, 0, 0,  10},
    {18, 2,  1, 0, 0, 1,   3,  0, 0, 0, 0,  10},
    {19, 2,  0, 1, 1, 0,   6,  0, 0, 2, 2,  10},
    { 1, 3,  1, 0, 1, 1,   6,  0, 0, 2, 0,   0},
    { 2, 3,  0, 1, 1, 1,   6,  0, 0, 0, 0,   0},
    { 3, 3,  1, 1, 0, 0,   3,  0, 0, 0, 0,   0},
    { 4, 3,  1, 0, 0, 1,   7,  0, 0, 0, 0,   0},
    { 5, 3,  0, 1, 1, 1,   3,  0, 0, 2, 0,   0},
    { 6, 3,  0, 1, 0, 0,  13,  0, 0, 0, 0,   0},
    { 8, 3,  0, 0, 1, 1,   6,  0, 0, 0, 0,   0},
    { 9, 3,  1, 1, 0, 1,   7,  0, 0, 0, 0,   0},
    {10, 3,  0, 1, 0, 0,   3,  0, 0, 0, 0,   0},
    {11, 3,  0, 0, 0, 1,   9,  0, 0, 0, 0,   0},
    {12, 3,  1, 1, 1, 0,   4,  0, 0, 0, 0,   0},
    {14, 3,  1, 0, 1, 0,   5,  0, 0, 0, 0,   0},
    {17, 3,  1, 0, 0, 1,   6,  0, 0, 0, 0,  10},
    {18, 3,  0, 1, 0, 1,   7,  0, 0, 0, 0,  10},
    {19, 3,  1, 1, 1, 1,   3,  2, 2, 2, 2,  10},
    {20, 3,  0, 1, 0, 0,   6,  0, 0, 0, 0,  10},
    { 1, 4,  1, 0, 1, 0,   8,  2, 0, 2, 0,   0},
    { 2, 4,  1, 0, 0, 0,  13,  0, 0, 0, 0,   0},
    { 5, 4,  1, 0, 1, 1,   6,  2, 0, 0, 0,   0},
    { 6, 4,  0, 1, 0, 1,   7,  0, 0, 0, 1,   0},
    { 7, 4,  0, 1, 0, 1,  16,  0, 1, 0, 2,   0},
    { 8, 4,  1, 1, 1, 0,   7,  0, 2, 0, 0,   0},
    {12, 4,  1, 0, 0, 1,   8,  0, 0, 0, 0,   0},
    {13, 4,  0, 1, 0, 1,   4,  0, 0, 0, 0,   0},
    {14, 4,  1, 1, 1, 1,   5,  0, 0, 0, 0,   0},
    {15, 4,  0, 1, 0, 1,   8,  0, 0, 0, 0,   0},
    {16, 4,  0, 1, 0, 0,   9,  0, 0, 0, 0,   0},
    {18, 4,  0, 0, 1, 1,   6,  2, 2, 0, 0,  10},
    {19, 4,  1, 1, 0, 1,   3,  2, 2, 0, 0,  10},
    {20, 4,  0, 1, 1, 0,  13,  0, 0, 0, 0,  10},
    { 1, 5,  1, 0, 0, 1,   8,  2, 0, 0, 2,   0},
    { 2, 5,  0, 1, 1, 1,   8,  0, 2, 0, 2,   0},
    { 3, 5,  0, 1, 0, 0,   5,  0, 2, 0, 0,   0},
    { 4, 5,  0, 0, 1, 1,   6,  0, 0, 0, 0,   0},
    { 5, 5,  1, 1, 0, 0,   7,  0, 0, 0, 0,   0},
    { 7, 5,  0, 0, 0, 1,   5,  0, 0, 0, 0,   0},
    { 8, 5,  1, 1, 0, 1,   4,  0, 0, 0, 0,   0},
    { 9, 5,  0, 1, 1, 0,   4,  0, 0, 0, 0,   0},
    {10, 5,  0, 0, 0, 1,   8,  0, 0, 0, 0,   0},
    {11, 5,  0, 1, 1, 1,   4,  0, 0, 0, 0,   0},
    {12, 5,  0, 1, 0, 1,   5,  0, 0, 0, 0,   0},
    {13, 5,  0, 1, 1, 0,   5,  0, 0, 0, 0,   0},
    {14, 5,  1, 0, 0, 1,   4,  0, 0, 0, 0,   0},
    {15, 5,  0, 1, 0, 0,   9,  0, 0, 0, 0,   0},
    {16, 5,  0, 0, 1, 0,   7,  0, 0, 0, 0,  10},
    {18, 5,  1, 0, 1, 1,   6,  0, 0, 2, 2,  10},
    {19, 5,  0, 1, 0, 0,   6,  0, 0, 0, 0,  10},
    {20, 5,  1, 0, 0, 0,   7,  0, 0, 0, 0,  10},
    { 2, 6,  1, 0, 1, 0,   5,  0, 0, 0, 0,   0},
    { 4, 6,  1, 0, 1, 0,   6,  0, 0, 0, 0,   0},
    { 6, 6,  0, 0, 0, 1,   9,  0, 0, 0, 0,   0},
    { 7, 6,  0, 1, 1, 0,   8,  0, 0, 0, 0,   0},
    { 9, 6,  1, 0, 1, 1,   8,  0, 0, 0, 0,   0},
    {10, 6,  0, 1, 0, 1,   4,  0, 0, 0, 0,   0},
    {11, 6,  1, 1, 1, 0,   5,  0, 0, 0, 0,   0},
    {12, 6,  0, 0, 0, 1,   9,  0, 0, 0, 0,   0},
    {13, 6,  1, 1, 0, 0,   4,  0, 0, 0, 0,   0},
    {15, 6,  0, 0, 1, 0,  10,  0, 0, 0, 0,  10},
    {16, 6,  1, 0, 0, 1,   6,  0, 0, 0, 0,  10},
    {17, 6,  0, 1, 0, 1,   3,  0, 0, 0, 0,  10},
    {18, 6,  1, 1, 1, 0,   7,  2, 2, 2, 2,  10},
    {19, 6,  0, 0, 1, 0,   3,  0, 0, 2, 5,  10},
    { 2, 7,  1, 0, 0, 1,   5,  0, 0, 0, 0,   0},
    { 3, 7,  0, 1, 1, 0,   4,  0, 0, 0, 0,   0},
    { 4, 7,  1, 0, 1, 1,   7,  0, 0, 0, 0,   0},
    { 5, 7,  0, 1, 1, 0,   6,  0, 0, 0, 0,   0},
    { 7, 7,  1, 0, 0, 1,   5,  0, 0, 0, 0,   0},
    { 8, 7,  0, 1, 0, 1,   4,  0, 0, 0, 0,   0},
    { 9, 7,  1, 1, 0, 0,   5,  0, 0, 0, 0,   0},
    {11, 7,  1, 0, 0, 0,   9,  0, 0, 0, 0,   0},
    {12, 7,  0, 0, 1, 1,   8,  0, 0, 0, 0,   0},
    {13, 7,  0, 1, 1, 0,   4,  0, 0, 0, 0,   0},
    {15, 7,  1, 0, 0, 1,   4,  0, 0, 0, 0,  10},
    {16, 7,  0, 1, 1, 0,   5,  0, 0, 0, 0,  10},
    {18, 7,  1, 0, 1, 1,  11,  2, 2, 2, 2,  10},
    {19, 7,  1, 1, 0, 1,  11,  2, 2, 0, 0,  10},
    {20, 7,  0, 1, 0, 0,  11,  0, 0, 0, 0,  10},
    { 3, 8,  1, 0, 0, 0,   9,  0, 0, 0, 0,   0},
    { 4, 8,  1, 0, 0, 1,   6,  0, 0, 0, 0,   0},
    { 5, 8,  1, 1, 1, 0,   7,  0, 0, 0, 0,   0},
    { 6, 8,  0, 0, 1, 1,   3,  0, 0, 0, 0,   0},
    { 7, 8,  0, 1, 1, 0,  15,  0, 0, 0, 0,   0},
    { 9, 8,  0, 0, 1, 1,   3,  0, 0, 0, 0,   0},
    {10, 8,  0, 1, 0, 1,   8,  0, 0, 0, 0,   0},
    {11, 8,  0, 1, 1, 1,   5,  0, 0, 0, 0,   0},
    {12, 8,  1, 1, 0, 1,   4,  0, 0, 0, 0,   0},
    {13, 8,  1, 1, 1, 1,   5,  0, 0, 0, 0,   0},
    {14, 8,  0, 1, 0, 0,   4,  0, 0, 0, 0,   0},
    {16, 8,  1, 0, 1, 1,  11,  0, 0, 0, 0,  10},
    {17, 8,  0, 1, 0, 1,   4,  0, 0, 0, 0,  10},
    {18, 8,  1, 1, 1, 1,   5,  2, 2, 0, 0,  10},
    {19, 8,  0, 1, 0, 0,  11,  0, 0, 0, 0,  10},
    { 5, 9,  1, 0, 0, 1,   3,  0, 0, 0, 0,   0},
    { 6, 9,  1, 1, 0, 1,  15,  0, 0, 0, 0,   0},
    { 7, 9,  1, 1, 2, 1,  15,  0, 0, 0, 0,   0},
    { 8, 9,  0, 1, 0, 1,  15,  0, 0, 0, 0,   0},
    { 9, 9,  1, 1, 0, 0,   6,  0, 0, 0, 0,   0},
    {11, 9,  1, 0, 0, 0,   9,  0, 0, 0, 0,   0},
    {12, 9,  0, 0, 0, 1,   8,  0, 0, 0, 0,   0},
    {13, 9,  1, 1, 0, 0,   5,  0, 0, 0, 0,   0},
    {15, 9,  0, 0, 0, 1,  11,  0, 0, 0, 0,  10},
    {16, 9,  1, 1, 0, 0,  11,  0, 0, 0, 0,  10},
    {18, 9,  1, 0, 0, 0,  10,  0, 0, 0, 0,  10},
};

// ---------------------------------------------------------------------------------------------
// Rocks

enum class Rock { Ledge, Stone, Boulder };

// The source rectangle also gives the drawn size, for example 240 by 230 for a boulder. The base
// line is an offset: a boulder placed at y 120 gets 120 + 100 = 220.
struct RockKind {
    int left, top, right, bottom;   // source on sheet 2
    int baseLine;                   // below the rock's y
};

constexpr RockKind RockOf(Rock r) {
    switch (r) {
        case Rock::Ledge: return {150, 256, 450, 380, 50};
        case Rock::Stone: return {450, 270, 610, 330, 10};
        case Rock::Boulder: return {610, 150, 850, 380, 100};
    }
    // Reached only by a value outside the three enumerators; it yields an all-zero rectangle.
    return {};
}

struct PlacedRock {
    Rock kind;
    int x, y;
};

// The count says how many elements of the array are real. Unused elements are zero-filled, which
// reads as a Ledge at (0,0), so a loop must stop at the count and not run over the whole array.
struct Layout {
    int rocks;
    std::array<PlacedRock, 2> rock;
};

// Short names for the table below. ShapeCoastEdges declares its own L for the left exit, which
// hides this one there.
constexpr Rock L = Rock::Ledge, S = Rock::Stone, B = Rock::Boulder;

// Layouts 1..22 (index 0 unused); the first rock is prop 1, the second prop 2.
inline constexpr std::array<Layout, 23> kLayouts = {{
    {0, {}},
    {1, {{{B, 380, 120}}}},
    {1, {{{S, 600, 300}}}},
    {2, {{{L, 310, 130}, {B, 600, 80}}}},
    {2, {{{L, 510, 130}, {S, 180, 150}}}},
    {1, {{{B, 580, 180}}}},
    {1, {{{L, 510, 200}}}},
    {2, {{{B, 180, 150}, {B, 600, 80}}}},
    {1, {{{L, 510, 130}}}},
    {1, {{{S, 180, 150}}}},
    {1, {{{B, 580, 90}}}},
    {2, {{{B, 180, 150}, {S, 580, 300}}}},
    {2, {{{S, 410, 200}, {B, 600, 80}}}},
    {2, {{{B, 580, 180}, {B, 240, 80}}}},
    {1, {{{L, 610, 180}}}},
    {1, {{{L, 210, 290}}}},
    {1, {{{S, 510, 200}}}},
    {1, {{{B, 180, 60}}}},
    {2, {{{L, 600, 230}, {B, 240, 80}}}},
    {2, {{{L, 510, 130}, {B, 240, 150}}}},
    {1, {{{B, 150, 170}}}},
    {0, {}},
    {0, {}},
}};

// The prop of a rock and the terrain that makes it solid with a walkable top.
void PlaceRock(int prop, const PlacedRock& r) {
    const RockKind k = RockOf(r.kind);
    // The last two arguments are the base line and the top of the picture, both in pixels, while
    // the terrain below is in cells.
    ScreenSetProp(prop, 2, k.left, k.top, k.right, k.bottom, r.x, r.y + k.baseLine, r.y);
    // Terrain cells are 10 pixels wide and high. The positions in kLayouts are multiples of 10, so
    // the division loses nothing; a position such as 385 would shift the solid part against the
    // picture. A boulder at (380,120) gives cell (38,12) and a block over columns 40 to 60, rows
    // 22 to 32, with height 80.
    const int cx = r.x / 10, cy = r.y / 10;
    switch (r.kind) {
        case Rock::Ledge:
            ScreenAddTerrainRect(cx + 5, cx + 25, cy + 5, cy + 10, 40);
            ScreenAddTerrainRect(cx + 2, cx + 4, cy + 6, cy + 10, 30);
            break;
        case Rock::Stone: ScreenAddTerrainRect(cx + 2, cx + 15, cy + 2, cy + 5, 10); break;
        case Rock::Boulder: ScreenAddTerrainRect(cx + 2, cx + 22, cy + 10, cy + 20, 80); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Spawn tables

constexpr int kJelly = -1;   // a jelly kind 1..3, drawn for each entry

// Rows are found by their variant number and not by their place in the table, so the order is free
// and a number may be left out, as 12 is. The entry count must match the pairs filled in and
// cannot exceed 10.
struct SpawnVariant {
    int variant;
    int maxMonsters, initialMonsters;
    int entries;
    std::array<std::array<int, 2>, 10> entry;   // kind (or kJelly), weight
    int bossKind;
};

// The weights of each row add up to 100, so they can be read as percentages: variant 9 gives kinds
// 14 and 15 a share of 40 each and kind 16 a share of 20. Keep the sum when changing a weight if
// that reading is to hold.
inline constexpr SpawnVariant kSpawnVariants[] = {
    // var max ini  n  entries (kind, weight)                                                   boss
    {1,  3, 3,  6, {{{kJelly, 15}, {kJelly, 15}, {4, 20}, {5, 10}, {12, 30}, {13, 10}}}, 0},
    {2,  3, 3,  4, {{{kJelly, 25}, {kJelly, 25}, {4, 40}, {5, 10}}}, 0},
    {3,  4, 4,  5, {{{kJelly, 15}, {kJelly, 15}, {4, 30}, {12, 30}, {13, 10}}}, 0},
    {4,  3, 3,  7, {{{7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}, {14, 20}, {15, 20}}}, 0},
    {5,  3, 3, 10, {{{7, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {14, 10}, {15, 10}, {4, 10}, {kJelly, 10},
                     {kJelly, 10}}}, 0},
    {6,  4, 4,  8, {{{7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}, {4, 20}, {kJelly, 10}, {kJelly, 10}}}, 0},
    {7,  4, 4,  5, {{{7, 20}, {8, 20}, {9, 20}, {10, 20}, {11, 20}}}, 0},
    {8,  3, 3,  5, {{{14, 20}, {15, 20}, {4, 20}, {kJelly, 20}, {kJelly, 20}}}, 0},
    {9,  4, 4,  3, {{{14, 40}, {15, 40}, {16, 20}}}, 0},
    {10, 4, 4,  4, {{{14, 35}, {15, 35}, {16, 20}, {17, 10}}}, 0},
    {11, 3, 3,  9, {{{7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}, {14, 12}, {15, 12}, {16, 10}, {17, 6}}}, 0},
    {13, 4, 4,  2, {{{12, 80}, {13, 20}}}, 0},
    {14, 4, 4,  2, {{{12, 40}, {13, 60}}}, 0},
    {15, 3, 3,  5, {{{kJelly, 25}, {kJelly, 25}, {4, 40}, {12, 8}, {13, 2}}}, 0},
    {16, 4, 4,  1, {{{13, 100}}}, 5},   // the big jelly guards the screen
};

// ---------------------------------------------------------------------------------------------
// Defaults

void WriteDefaults(ScreenRecord& s, int row) {
    // Clearing comes first so that it cannot undo the values written below.
    ClearScreenShape(s);
    s.bossFight = 0;
    s.bossMark = 0;
    s.slideFloor = 0;
    s.foregroundZoom = 0;
    s.background1 = "ZI-sinO2.jpg";
    s.layers[1] = "SH-umi1.png";
    s.layers[2] = "SH-umi2.png";
    s.extraLayer = "SU-umi01.jpg";
    s.title = "海岸";
    // Looked up from the title, which therefore has to be set on the line before.
    s.displayName = GetAreaDisplayName(s.title);
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 208;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    // Outside row 1 the lowest terrain written here is the floor at 0, so this line lies far
    // beneath the ground; row 1 replaces it below.
    s.deepLine = -400;
    s.sceneryKind = 8;
    s.music = "umi1";
    s.lightMode = 1;
    // The drift period is written whatever the scenery; the background reads it only on the
    // drifting kinds.
    s.layerScrollPeriod = 2.0f;
    // These counts and the lists below last only on records without a row in kCoastScreens, such
    // as (6,1). For a listed screen SetCoastSpawnTable replaces them.
    s.maxMonsters = 3;
    s.initialMonsters = 3;
    s.respawnDelay = 15;
    // Entries are numbered from 1, and index 0 is not written. The spawnEntries value must equal
    // the highest number filled in.
    auto entry = [&s](int i, int kind, int weight) {
        s.spawnKind[static_cast<size_t>(i)] = kind;
        s.spawnWeight[static_cast<size_t>(i)] = weight;
    };
    // The row comes in as a parameter because BuildScreenY is not yet set for this map when the
    // defaults are written.
    if (row == 1) {
        // The beach: with the water line at -5 the steps of the slope slow a walker down.
        s.sceneryKind = 6;
        s.deepLine = -5;
        s.spawnEntries = 8;
        entry(1, base::RandomDraw(4) + 1, 15);
        entry(2, base::RandomDraw(4) + 5, 15);
        entry(3, base::RandomDraw(3) + 11, 15);
        entry(4, base::RandomDraw(4) + 1, 15);
        entry(5, base::RandomDraw(4) + 5, 15);
        entry(6, base::RandomDraw(3) + 11, 15);
        entry(7, 9, 8);
        entry(8, 10, 3);
    } else {
        s.spawnEntries = 7;
        entry(1, 14, 1);
        entry(2, base::RandomDraw(4) + 5, 18);
        entry(3, base::RandomDraw(3) + 11, 17);
        entry(4, base::RandomDraw(4) + 1, 15);
        entry(5, base::RandomDraw(4) + 5, 18);
        entry(6, base::RandomDraw(3) + 11, 18);
        entry(7, base::RandomDraw(4) + 1, 15);
    }
}

// Save points and technique books are put down on each build, whereas materials and rewards are
// placed only when no saved state exists. It must run after LoadAreaMapState, since
// MinMonsterLevel decides between the two cases.
void PlaceItems() {
    ScreenPutSavePoint(6, 4);
    ScreenPutSavePoint(19, 3);
    ScreenPutSavePoint(13, 2);
    ScreenPutTechniqueBook(12, 6, 1, 2);
    ScreenPutTechniqueBook(12, 9, 5, 2);
    ScreenPutTechniqueBook(15, 5, 6, 2);
    ScreenPutTechniqueBook(15, 9, 2, 4);

    // A save may hold any level: the sum stops at the 16-bit limit.
    const int level = base::Clamp16(int64_t{LeaderLevel()} + 5);
    // Five above the leader but at least 15: a leader at level 8 gives 13 and so 15, one at level
    // 12 gives 17. The lower bound also keeps the result from being 0, the value that marks a
    // first visit.
    const int followsLeader = level < 15 ? 15 : level;
    if (MinMonsterLevel == 0) {
        // No saved state: the first visit places the materials and rewards.
        MinMonsterLevel = followsLeader;
        ScreenPutMaterial(3, 5, 30);
        ScreenPutMaterial(10, 3, 30);
        ScreenPutMaterial(16, 4, 22);
        ScreenPutReward2(15, 2);
        ScreenPutReward5(7, 5);
        ScreenPutReward1(11, 9);
        ScreenPutReward1(6, 8);
        ScreenPutMaterial(15, 6, 19);
        ScreenPutMaterial(16, 5, 28);
        ScreenPutMaterial(20, 5, 29);
        ScreenPutMaterial(17, 2, 28);
        ScreenPutReward2(20, 3);
        // A negative level is replaced even after the quest has started. Once the flag is set, a
        // positive level stays as loaded, however far the leader advances.
        ScreenPutReward6(19, 8);
    } else if (MinMonsterLevel < 0 || StoryFlags[kFlagWaterQuest] == 0) {
        // Until the water quest starts the coast's monsters keep up with the leader.
        MinMonsterLevel = followsLeader;
    }
}

}  // namespace

// Only the column is set here, so the caller must have put the row into BuildScreenY. The column
// is stored before the first terrain call, because what follows works on the screen under
// construction.
void ShapeCoastScreen(int x, int up, int left, int down, int right, int variant) {
    BuildScreenX = x;
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    ScreenRecord& s = Building();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    // One column further moves the layout number by two, one row further by one, so neighbours
    // differ while (2,1) and (1,3) share layout 6. For (3,8) the sum is 14, which picks layout 15,
    // a ledge at (210,290). The sum is formed in 64 bits and clamped, so a huge column cannot
    // overflow.
    const int n = base::Clamp16(int64_t{2} * BuildScreenX + BuildScreenY) % 22 + 1;
    // Holds for each listed screen. A negative column could make the remainder negative and the
    // index invalid; such a screen simply gets no rocks.
    if (n >= 1 && n <= 22) {
        const Layout& layout = kLayouts[static_cast<size_t>(n)];
        // Props are numbered from 1, the array from 0.
        for (int i = 0; i < layout.rocks; ++i) PlaceRock(i + 1, layout.rock[static_cast<size_t>(i)]);
    }
    SetCoastSpawnTable(variant);
}

// Copies the matching row of kSpawnVariants into the record. A variant without a row keeps the
// counts and list already there, yet the respawn delay and the extra monster below still apply to
// it.
void SetCoastSpawnTable(int variant) {
    ScreenRecord& s = Building();
    for (const SpawnVariant& v : kSpawnVariants) {
        if (v.variant != variant) continue;
        s.maxMonsters = v.maxMonsters;
        s.initialMonsters = v.initialMonsters;
        s.spawnEntries = v.entries;
        for (int i = 0; i < v.entries; ++i) {
            const auto& e = v.entry[static_cast<size_t>(i)];
            // The jelly is drawn separately for each marked entry, so the two jelly entries of
            // variant 1 may turn out to be the same kind, which then holds both weights. Draws
            // happen at build time, so the kinds stay fixed until the map is built again.
            s.spawnKind[static_cast<size_t>(i + 1)] = e[0] == kJelly ? base::RandomDraw(3) + 1 : e[0];
            s.spawnWeight[static_cast<size_t>(i + 1)] = e[1];
        }
        // Only variant 16 names a boss; for the others the record's value is left untouched.
        if (v.bossKind != 0) s.bossKind = v.bossKind;
    }
    s.respawnDelay = 12;
    // Outside the interior (rows 4 and below, columns 4..14) one more monster may be about.
    const bool interior = BuildScreenY >= 4 && BuildScreenX >= 4 && BuildScreenX <= 14;
    // Only the maximum grows, not the initial count: (4,1) with variant 2 starts with 3 monsters
    // and may reach 4. Variants that already allow 4 are unchanged, and so is an interior screen
    // such as (14,4), which stays at 3.
    if (!interior && s.maxMonsters < 4) s.maxMonsters += 1;
}

// Needs the exits already stored by ShapeCoastScreen and changes none of them. Each edge is
// handled twice, once for pictures and once for the terrain that blocks the way, so a change to a
// gap has to be made in both. An open edge with style 1 matches no branch and gets neither.
void ShapeCoastEdges(int up, int left, int down, int right) {
    const ScreenRecord& s = Building();
    const int U = s.exitUp, L = s.exitLeft, D = s.exitDown, R = s.exitRight;
    // An area exit is shaped like a passage to a neighbour: (7,9) has down 2 with style 0 and gets
    // the ordinary narrow gap at the bottom.
    auto open = [](int exit) { return exit == 1 || exit == 2; };
    const bool beach = BuildScreenY == 1;
    // In PK and P the first argument is the layer, 1 behind and 2 in front. Pieces are placed in
    // pixels, whereas T takes cells: first and last column, first and last row, then the height.
    auto PK = ScreenAddPieceByKind;
    auto P = ScreenAddPiece;
    auto T = ScreenAddTerrainRect;

    // Top edge.
    if (open(U)) {
        // Walls of height 800 leave the way free between columns 40 and 56 for style 0, and
        // between 30 and 66 for style 2. The bottom edge uses the same columns, so a passage lines
        // up on both screens.
        if (up == 0) {
            PK(1, 28, -300, 15);
            PK(1, 28, 550, 15);
            T(0, 40, 0, 14, 800);
            T(56, 104, 0, 12, 800);
            T(63, 104, 13, 14, 800);
        } else if (up == 2) {
            PK(1, 28, -400, 15);
            PK(1, 28, 650, 15);
            T(0, 30, 0, 14, 800);
            T(66, 104, 0, 12, 800);
            T(73, 104, 13, 14, 800);
        }
    } else if (beach) {
        // Five pieces 256 pixels apart span the width. Unlike the closed edge below, the beach
        // gets no wall across its top; the slope further down covers those rows.
        for (int x : {-128, 128, 384, 640, 896}) PK(1, 30, x, -110);
    } else {
        PK(1, 28, 370, -12);
        PK(1, 28, -50, 0);
        T(0, 104, 0, 14, 800);
    }

    // Upper rocks of the sides (rows above the beach), the beach ends' back pictures.
    if (!beach) {
        if (open(L)) {
            if (left == 0) PK(1, 25, -20, -260);
            else if (left == 2) PK(1, 25, -20, -290);
        } else {
            PK(1, 25, -20, -220);
            PK(1, 25, -20, -100);
        }
    }
    // Only an area exit on the beach gets this picture; a way to a neighbouring beach screen does
    // not.
    if (beach && L == 2) P(1, 1, 0, 0, 256, 512, 0, 0);
    if (!beach) {
        if (open(R)) {
            if (right == 0) PK(1, 26, 880, -250);
            else if (right == 2) PK(1, 26, 880, -280);
        } else {
            PK(1, 26, 880, -220);
            PK(1, 26, 880, -70);
        }
    }
    if (beach && R == 2) P(1, 1, 768, 0, 1024, 512, 768, 0);

    // Lower rocks of the sides, the beach ends' front pictures.
    if (open(L)) {
        if (left == 0) PK(2, 25, 0, 170);
        else if (left >= 2) PK(2, 25, 0, 250);
    } else {
        // On the beach the two upper rocks of a closed side are drawn here in the front layer,
        // because the back-layer block above skips row 1.
        if (beach) {
            PK(2, 25, -20, -220);
            PK(2, 25, -20, -70);
        }
        PK(2, 25, -20, 130);
    }
    if (beach && L == 2) P(2, 1, 256, 0, 384, 512, 0, 0);
    if (open(R)) {
        if (right == 0) PK(2, 26, 850, 180);
        else if (right >= 2) PK(2, 26, 850, 260);
    } else {
        if (beach) {
            PK(2, 26, 880, -220);
            PK(2, 26, 880, -70);
        }
        PK(2, 26, 880, 180);
    }
    if (beach && R == 2) P(2, 1, 640, 0, 768, 512, 900, 0);

    // The beach slopes down towards the water in six steps.
    if (beach) {
        // Adjoining steps share their border row: row 15 belongs to both the first and the second
        // rectangle. Keep the sequence from the shore upwards when adding a step. All six heights
        // lie below the beach's deepLine of -5.
        T(0, 104, 15, 18, -10);
        T(0, 104, 12, 15, -20);
        T(0, 104, 10, 12, -30);
        T(0, 104, 7, 10, -40);
        T(0, 104, 4, 7, -50);
        T(0, 104, 0, 4, -60);
    }

    // Side walls. The wide opening's last rectangle covers no cell (its rows run backwards) but
    // takes its place in the list like the others.
    if (open(L)) {
        // Style 0 leaves rows 20 to 32 free and style 2 rows 16 to 40, the same on the right side,
        // so neighbours meet. The small rectangles of height 0 lie at the mouth of the opening,
        // inside the wall added just before them, and so must follow it. On the beach the upper
        // wall is left out, which keeps the sand and water rows open.
        if (left == 0) {
            if (!beach) {
                T(0, 11, 0, 20, 800);
                T(9, 11, 19, 20, 0);
            }
            T(0, 11, 32, 48, 800);
            T(9, 11, 32, 36, 0);
        } else if (left == 2) {
            if (!beach) {
                T(0, 11, 0, 16, 800);
                T(9, 11, 15, 16, 0);
            }
            T(0, 11, 40, 48, 800);
            T(9, 11, 40, 36, 0);
        }
    } else {
        T(0, 11, 0, 48, 800);
    }
    // An area exit on the beach needs its upper rows closed again, since the branch above adds no
    // upper wall in row 1.
    if (beach && L == 2) {
        T(0, 17, 0, 16, 800);
        T(0, 6, 35, 48, 800);
    }
    if (open(R)) {
        if (right == 0) {
            if (!beach) {
                T(88, 104, 0, 20, 800);
                T(88, 89, 19, 20, 0);
            }
            T(88, 104, 32, 48, 800);
            T(88, 90, 32, 36, 0);
        } else if (right == 2) {
            if (!beach) {
                T(88, 104, 0, 16, 800);
                T(88, 89, 15, 16, 0);
            }
            T(88, 104, 40, 48, 800);
            T(88, 90, 40, 36, 0);
        }
    } else {
        T(88, 104, 0, 48, 800);
    }
    if (beach && R == 2) {
        T(84, 104, 0, 16, 800);
        T(96, 104, 35, 48, 800);
    }

    // Bottom edge.
    if (open(D)) {
        // Same columns as the top edge, so walking down through a narrow gap leads into the narrow
        // gap of the screen below.
        if (down == 0) {
            PK(2, 27, 550, 319);
            PK(2, 27, -300, 319);
            T(0, 40, 43, 48, 800);
            T(56, 104, 43, 48, 800);
        } else if (down == 2) {
            PK(2, 27, 650, 319);
            PK(2, 27, -400, 319);
            T(0, 30, 43, 48, 800);
            T(66, 104, 43, 48, 800);
        }
    } else {
        PK(2, 27, 510, 319);
        PK(2, 27, -50, 319);
        T(0, 104, 43, 48, 800);
    }
}

void CoastBuildMap() {
    // Has to come first: PlaceItems later reads MinMonsterLevel to see whether a state existed.
    LoadAreaMapState("MP10");
    MapSetMaxX = 20;
    MapSetMaxY = 9;
    AreaName = "海岸";

    // Covers column 0 and rows 10 to 20 too, which lie outside the 20 by 9 map, and grid places
    // without a row in the table, such as (6,1), which keep these defaults.
    for (int x = 0; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) WriteDefaults(Screens[static_cast<size_t>(x)][static_cast<size_t>(y)], y);
    }

    for (const CoastScreen& c : kCoastScreens) {
        // Set before ShapeCoastScreen, which fills in only the column; the layout choice and the
        // record lookup need both.
        BuildScreenY = c.y;
        ShapeCoastScreen(c.x, c.up, c.left, c.down, c.right, c.variant);
        ShapeCoastEdges(c.styleUp, c.styleLeft, c.styleDown, c.styleRight);
        if (c.bonus != 0) SetScreenLevelBonus(c.bonus);
    }

    // ミティ's screen and the dig site hold no enemies.
    for (ScreenRecord* s : {&Screens[6][6], &Screens[3][8]}) {
        // Must follow the loop, where variant 9 gave both screens 4 monsters. CoastEventCheck
        // relies on (6,6) having no enemies: it tests no trigger there and takes an event on that
        // screen as the meeting.
        s->initialMonsters = 0;
        s->maxMonsters = 0;
    }
    // The notice screen: the escape item lies there whatever the saved state held.
    ScreenRecord& notice = Screens[18][9];
    notice.objectCategory = 19;
    notice.objectEntry = 5;
    notice.objectX = 520;
    notice.objectY = 280;
    // Lets CoastEventCheck run when the leader walks in, which is what shows the notice.
    notice.eventOnEntry = 1;
    notice.initialMonsters = 0;
    // The big jelly's screens: no leaving by the edges while it is there.
    Screens[14][2].bossFight = 1;
    Screens[7][4].bossFight = 1;

    PlaceItems();
}

}  // namespace game
