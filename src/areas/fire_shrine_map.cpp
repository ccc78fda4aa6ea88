// areas/fire_shrine_map.cpp: the fire shrine's shapers (pool rooms, pit halls, side-pit rooms),
// their spawn presets and the builder of its one floor.
#include <array>

#include "areas/fire_shrine.h"
#include "areas/level_bonus.h"
#include "areas/screen_shapers.h"
#include "areas/shrine_kinds.h"
#include "base/random.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// Builds the area's one floor from constant tables. FireShrineBuildMap resets the screen grid,
// then points BuildScreenX and BuildScreenY at each room in turn and calls the shaper named by its
// row. A shaper writes pieces and terrain to that current screen and finishes with
// SetFireShrineSpawnTable, which copies a monster preset into the record. Terrain is layered: a
// later rectangle replaces the heights an earlier one gave the same cells, so floors come first,
// then pits or pools, then walls, then openings. Boss marks, entry events, books, save points and
// pickups are added after the rooms, because they adjust finished screens.
constexpr int kFlagBossIntro = 35;

// -1 once the pool being added has laid the screen's floor again; cleared when a room is done.
int PoolFloorAdded = 0;

// The shapers take no coordinates and reach their screen through this, so BuildScreenX and
// BuildScreenY must be set before any of them is called.
ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

// Gives 0 when no character from 1 to 8 is current, which also keeps the array index in range; the
// builder then ends up at its lower limit of level 30.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// ---------------------------------------------------------------------------------------------
// Spawn presets

struct SpawnPreset {
    // Looked up by value and not by position, so the gaps at 10, 13 and 14 are harmless.
    int code;
    // The third number tells how many pairs of the table count; the zero pairs behind them are not
    // copied. It can be at most 10, the size of the table.
    int maxMonsters, initialMonsters, entries, delay;
    int bossKind;   // 0: neither the fixed kind nor the boss mark is written
    // Stored from index 0 here but copied to index 1 onward in the screen record, so a preset with
    // 10 entries fills indices 1 to 10.
    std::array<std::array<int, 2>, 10> table;   // kind, weight
};

// With a boss kind set, the table holds what is spawned by weight beside it: preset 19 names kind
// 19 as the boss and lists only kind 17, while presets 15, 17 and 18 list the boss kind itself.
inline constexpr std::array<SpawnPreset, 17> kPresets = {{
    {0,  4, 4, 4, 9,   0,  {{{9, 30}, {10, 30}, {11, 20}, {12, 20}}}},
    {1,  4, 4, 4, 9,   0,  {{{9, 30}, {10, 30}, {11, 20}, {12, 20}}}},
    {2,  4, 4, 5, 9,   0,  {{{9, 25}, {10, 25}, {11, 15}, {12, 15}, {24, 20}}}},
    {3,  4, 5, 6, 9,   0,  {{{1, 25}, {2, 25}, {3, 25}, {4, 8}, {5, 8}, {6, 10}}}},
    {4,  3, 3, 8, 9,   0,  {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}}},
    {5,  3, 3, 5, 9,   0,  {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}}},
    {6,  3, 3, 10, 9,  0,  {{{1, 13}, {2, 13}, {3, 13}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {9, 15}, {10, 18}}}},
    {7,  3, 3, 10, 9,  0,  {{{1, 10}, {2, 10}, {3, 10}, {4, 3}, {5, 3}, {6, 3}, {7, 10}, {8, 3}, {9, 24}, {10, 30}}}},
    {8,  5, 5, 1, 9,   0,  {{{24, 100}}}},
    {9,  4, 4, 1, 9,   0,  {{{9, 100}}}},
    {11, 4, 4, 2, 9,   0,  {{{10, 50}, {13, 50}}}},
    {12, 4, 4, 3, 9,   0,  {{{10, 33}, {13, 33}, {24, 35}}}},
    {15, 1, 1, 1, 20,  16, {{{16, 100}}}},
    {16, 3, 3, 1, 20,  15, {{{24, 100}}}},
    {17, 1, 1, 1, 20,  34, {{{34, 100}}}},
    {18, 1, 1, 1, 20,  18, {{{18, 100}}}},
    {19, 3, 3, 1, 500, 19, {{{17, 100}}}},
}};

// ---------------------------------------------------------------------------------------------
// Pool patterns 1..49: kind (0 A, 1 B), column, row, in call order.

struct PoolPattern {
    // Must equal the number of pools written out. The unused places are zeros, and 0, 0, 0 would
    // count as a pool of kind 0 at cell (0, 0) if the count were too high.
    int count;
    std::array<std::array<int, 3>, 10> pools;
};

// Pattern n sits at index n - 1. Pattern numbers outside 1 to 49 have no row and give a room
// without pools, which is how the rooms with pattern 50 stay dry.
inline constexpr std::array<PoolPattern, 49> kPoolPatterns = {{
    {1, {{{0, 70, 23}}}},
    {4, {{{0, 50, 20}, {1, 40, 23}, {0, 80, 35}, {1, 30, 30}}}},
    {4, {{{0, 30, 25}, {1, 30, 28}, {0, 60, 35}, {1, 70, 30}}}},
    {8, {{{0, 30, 35}, {1, 15, 18}, {0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}, {0, 60, 40}, {1, 65, 30}}}},
    {4, {{{0, 18, 35}, {1, 15, 18}, {0, 20, 25}, {1, 25, 38}}}},
    {4, {{{0, 30, 35}, {1, 15, 18}, {0, 45, 28}, {1, 55, 35}}}},
    {2, {{{0, 40, 25}, {1, 45, 35}}}},
    {4, {{{0, 50, 35}, {1, 55, 25}, {0, 70, 14}, {1, 75, 40}}}},
    {8, {{{0, 30, 35}, {1, 15, 18}, {0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}, {0, 70, 14}, {1, 75, 40}}}},
    {1, {{{0, 55, 24}}}},
    {4, {{{0, 40, 20}, {1, 70, 18}, {1, 80, 35}, {1, 65, 24}}}},
    {6, {{{0, 40, 20}, {1, 25, 15}, {1, 45, 35}, {0, 44, 38}, {0, 40, 25}, {1, 50, 40}}}},
    {10, {{{0, 30, 35}, {1, 40, 28}, {0, 50, 30}, {1, 60, 25}, {0, 30, 35}, {1, 15, 18}, {0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}}}},
    {4, {{{0, 20, 25}, {1, 30, 28}, {0, 60, 35}, {1, 70, 30}}}},
    {6, {{{0, 30, 20}, {1, 35, 18}, {0, 60, 35}, {1, 73, 30}, {0, 20, 40}, {1, 70, 28}}}},
    {4, {{{0, 50, 20}, {1, 40, 18}, {1, 80, 35}, {1, 30, 30}}}},
    {1, {{{0, 50, 20}}}},
    {4, {{{0, 18, 35}, {1, 15, 18}, {0, 20, 25}, {1, 25, 38}}}},
    {2, {{{0, 52, 25}, {0, 50, 28}}}},
    {8, {{{0, 30, 20}, {1, 20, 20}, {0, 60, 35}, {1, 50, 30}, {0, 40, 25}, {1, 70, 28}, {0, 90, 35}, {1, 80, 30}}}},
    {4, {{{0, 60, 35}, {1, 50, 30}, {0, 40, 25}, {1, 70, 28}}}},
    {4, {{{0, 30, 20}, {1, 20, 20}, {0, 60, 35}, {1, 50, 30}}}},
    {2, {{{0, 50, 28}, {0, 70, 38}}}},
    {2, {{{0, 22, 35}, {1, 50, 30}}}},
    {4, {{{0, 40, 20}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}}}},
    {3, {{{0, 45, 25}, {1, 45, 28}, {0, 45, 32}}}},
    {6, {{{0, 40, 30}, {1, 25, 32}, {1, 45, 35}, {0, 44, 38}, {0, 40, 25}, {1, 50, 40}}}},
    {2, {{{1, 80, 35}, {1, 30, 30}}}},
    {2, {{{0, 60, 30}, {0, 40, 23}}}},
    {4, {{{0, 40, 30}, {1, 25, 35}, {0, 40, 25}, {1, 50, 40}}}},
    {6, {{{0, 25, 30}, {1, 28, 35}, {1, 35, 35}, {0, 34, 38}, {0, 40, 25}, {1, 32, 40}}}},
    {2, {{{1, 60, 35}, {1, 20, 30}}}},
    {2, {{{0, 50, 30}, {1, 40, 28}}}},
    {4, {{{1, 45, 35}, {0, 44, 38}, {0, 40, 25}, {1, 50, 40}}}},
    {5, {{{0, 30, 35}, {1, 15, 18}, {0, 40, 25}, {0, 60, 40}, {1, 65, 30}}}},
    {3, {{{0, 45, 24}, {1, 80, 35}, {1, 30, 30}}}},
    {6, {{{0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}, {0, 60, 40}, {1, 65, 30}}}},
    {6, {{{0, 30, 35}, {1, 15, 29}, {0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}}}},
    {6, {{{0, 40, 25}, {1, 45, 35}, {0, 30, 35}, {1, 75, 25}, {0, 60, 40}, {1, 85, 30}}}},
    {4, {{{0, 40, 25}, {1, 45, 35}, {0, 60, 40}, {1, 65, 30}}}},
    {8, {{{0, 30, 35}, {1, 15, 28}, {0, 40, 25}, {1, 80, 35}, {0, 50, 35}, {1, 85, 25}, {0, 60, 40}, {1, 65, 30}}}},
    {6, {{{0, 30, 35}, {1, 15, 18}, {0, 40, 25}, {1, 45, 35}, {0, 50, 35}, {1, 55, 25}}}},
    {8, {{{0, 30, 35}, {1, 65, 18}, {0, 40, 25}, {1, 80, 35}, {0, 50, 35}, {1, 85, 25}, {0, 60, 40}, {1, 65, 30}}}},
    {4, {{{0, 40, 30}, {1, 52, 26}, {1, 45, 34}, {1, 54, 28}}}},
    {4, {{{0, 30, 35}, {1, 15, 28}, {0, 40, 25}, {1, 80, 35}}}},
    {4, {{{0, 30, 35}, {1, 15, 28}, {0, 50, 35}, {1, 85, 25}}}},
    {6, {{{0, 40, 30}, {1, 25, 15}, {1, 45, 35}, {0, 44, 38}, {0, 40, 25}, {1, 50, 40}}}},
    {10, {{{0, 30, 35}, {1, 15, 28}, {0, 40, 25}, {1, 80, 35}, {0, 60, 40}, {1, 65, 30}, {0, 30, 20}, {1, 20, 20}, {0, 90, 35}, {1, 80, 30}}}},
    {4, {{{0, 50, 35}, {1, 85, 25}, {0, 60, 40}, {1, 65, 30}}}},
}};

// ---------------------------------------------------------------------------------------------
// The map: one row per screen in building order. Shaper R a pool room (pool pattern, statue), P a
// pit hall (top-left, top-right, bottom-left, bottom-right openings, bridge), S a side-pit room
// (left pit, right pit); then the spawn preset and the level bonus (0 none).

struct FireRoom {
    // Each pair should occur once, since a second row would shape the same screen again on top of
    // the first. Positions without a row, such as (8, 1), keep the plain defaults.
    int x, y;
    char shaper;
    // Nothing checks neighbouring rows against each other. (5, 1) has right 1 and (6, 1) has left
    // 1, so opening or closing a passage means editing both rows.
    int up, left, down, right;
    // Read according to the shaper: R and S use the first two values, P uses all five. For pit
    // halls the lower openings have to meet the upper ones of the screen below, as (11, 1) with
    // bottom-right 1 meets (11, 2) with top-right 1.
    std::array<int, 5> params;
    int preset, bonus;
};

// A left exit of 2 appears only in column 1, at (1, 5) and (1, 10). The shapers wall a side only
// when its value is 0, so those two rooms are open to the west.
inline constexpr std::array<FireRoom, 164> kFireRooms = {{
    {3, 1, 'R', 0, 0, 1, 0, {0, 0, 0, 0, 0}, 9, 0},
    {5, 1, 'R', 0, 0, 1, 1, {0, 0, 0, 0, 0}, 3, 0},
    {6, 1, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 4, 0},
    {7, 1, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 7, 0},
    {9, 1, 'S', 0, 0, 1, 1, {0, 1, 0, 0, 0}, 15, 0},
    {10, 1, 'P', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 11, 10},
    {11, 1, 'P', 0, 1, 1, 1, {0, 0, 0, 1, 0}, 11, 10},
    {12, 1, 'P', 0, 1, 1, 1, {0, 0, 1, 1, 0}, 12, 10},
    {13, 1, 'P', 0, 1, 1, 0, {0, 0, 1, 0, 0}, 12, 10},
    {3, 2, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 2, 0},
    {4, 2, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 2, 0},
    {5, 2, 'R', 1, 1, 1, 0, {0, 0, 0, 0, 0}, 2, 0},
    {7, 2, 'R', 1, 0, 1, 1, {0, 0, 0, 0, 0}, 7, 0},
    {8, 2, 'R', 0, 1, 0, 0, {0, 2, 0, 0, 0}, 9, 0},
    {9, 2, 'R', 1, 0, 1, 1, {0, 0, 0, 0, 0}, 7, 0},
    {10, 2, 'S', 0, 1, 0, 1, {0, 1, 0, 0, 0}, 6, 0},
    {11, 2, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 10},
    {12, 2, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 0}, 12, 10},
    {13, 2, 'P', 1, 1, 1, 1, {1, 0, 1, 1, 0}, 12, 10},
    {14, 2, 'P', 0, 1, 1, 1, {0, 0, 1, 1, 0}, 11, 10},
    {15, 2, 'P', 0, 1, 1, 1, {0, 0, 1, 1, 0}, 12, 10},
    {16, 2, 'P', 0, 1, 1, 0, {0, 0, 1, 0, 0}, 12, 10},
    {2, 3, 'R', 0, 0, 1, 1, {0, 0, 0, 0, 0}, 2, 0},
    {3, 3, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 3, 0},
    {4, 3, 'R', 1, 1, 1, 0, {0, 0, 0, 0, 0}, 4, 0},
    {5, 3, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 2, 0},
    {6, 3, 'R', 0, 1, 0, 0, {0, 0, 0, 0, 0}, 8, 0},
    {7, 3, 'R', 1, 0, 1, 0, {0, 0, 0, 0, 0}, 7, 0},
    {8, 3, 'R', 0, 0, 0, 1, {0, 0, 0, 0, 0}, 5, 0},
    {9, 3, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 6, 0},
    {10, 3, 'S', 0, 1, 1, 1, {0, 2, 0, 0, 0}, 7, 0},
    {11, 3, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 1}, 2, 10},
    {12, 3, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 2}, 2, 10},
    {13, 3, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 3}, 8, 10},
    {14, 3, 'P', 1, 1, 1, 1, {1, 1, 1, 0, 0}, 12, 10},
    {15, 3, 'P', 1, 1, 1, 1, {1, 1, 0, 1, 0}, 15, 10},
    {16, 3, 'P', 1, 1, 1, 1, {1, 0, 1, 1, 0}, 12, 10},
    {17, 3, 'P', 0, 1, 1, 0, {0, 0, 1, 0, 0}, 11, 10},
    {2, 4, 'R', 1, 0, 1, 0, {0, 0, 0, 0, 0}, 1, 0},
    {4, 4, 'R', 1, 0, 1, 1, {0, 0, 0, 0, 0}, 4, 0},
    {5, 4, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 4, 0},
    {6, 4, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 5, 0},
    {7, 4, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 7, 0},
    {8, 4, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 17, 0},
    {10, 4, 'S', 1, 0, 1, 1, {0, 1, 0, 0, 0}, 6, 0},
    {11, 4, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 10},
    {12, 4, 'P', 1, 1, 1, 1, {1, 1, 1, 0, 0}, 12, 10},
    {13, 4, 'P', 1, 1, 0, 1, {1, 1, 0, 0, 0}, 12, 10},
    {14, 4, 'P', 1, 1, 1, 1, {1, 0, 0, 1, 0}, 11, 10},
    {15, 4, 'P', 1, 1, 1, 1, {0, 1, 1, 1, 0}, 12, 10},
    {16, 4, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 0}, 11, 10},
    {17, 4, 'P', 1, 1, 1, 0, {1, 0, 1, 0, 0}, 12, 10},
    {1, 5, 'R', 0, 2, 0, 1, {50, 2, 0, 0, 0}, 1, 0},
    {2, 5, 'R', 1, 1, 1, 1, {0, 0, 0, 0, 0}, 1, 0},
    {3, 5, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 2, 0},
    {4, 5, 'R', 1, 1, 1, 0, {50, 0, 0, 0, 0}, 7, 0},
    {6, 5, 'R', 1, 0, 1, 1, {0, 0, 0, 0, 0}, 3, 0},
    {7, 5, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 4, 0},
    {8, 5, 'R', 1, 0, 0, 0, {0, 0, 0, 0, 0}, 4, 0},
    {9, 5, 'R', 0, 0, 0, 1, {50, 0, 0, 0, 0}, 0, 0},
    {10, 5, 'S', 1, 1, 1, 1, {0, 2, 0, 0, 0}, 5, 0},
    {11, 5, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 1}, 7, 0},
    {12, 5, 'P', 1, 1, 1, 1, {1, 0, 1, 0, 1}, 19, 0},
    {13, 5, 'S', 0, 1, 0, 1, {2, 1, 0, 0, 0}, 0, 0},
    {14, 5, 'P', 1, 1, 1, 1, {0, 1, 0, 0, 0}, 11, 10},
    {15, 5, 'P', 1, 1, 0, 1, {1, 1, 0, 0, 4}, 5, 10},
    {16, 5, 'P', 1, 1, 1, 1, {1, 1, 0, 1, 3}, 16, 10},
    {17, 5, 'P', 1, 1, 1, 1, {1, 0, 1, 0, 0}, 12, 10},
    {18, 5, 'S', 0, 1, 0, 0, {1, 0, 0, 0, 0}, 0, 10},
    {2, 6, 'R', 1, 0, 0, 0, {0, 0, 0, 0, 0}, 2, 0},
    {3, 6, 'R', 1, 0, 1, 0, {0, 0, 0, 0, 0}, 3, 0},
    {4, 6, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 7, 0},
    {5, 6, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 4, 0},
    {6, 6, 'R', 1, 1, 0, 0, {0, 0, 0, 0, 0}, 4, 0},
    {7, 6, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 7, 0},
    {8, 6, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 6, 0},
    {9, 6, 'R', 0, 1, 0, 0, {0, 0, 0, 0, 0}, 5, 0},
    {10, 6, 'S', 1, 0, 1, 1, {0, 1, 0, 0, 0}, 15, 0},
    {11, 6, 'P', 1, 1, 0, 1, {0, 1, 0, 0, 0}, 11, 10},
    {12, 6, 'P', 1, 1, 1, 1, {1, 0, 0, 1, 0}, 8, 10},
    {13, 6, 'P', 0, 1, 1, 1, {0, 0, 1, 1, 0}, 12, 10},
    {14, 6, 'P', 1, 1, 1, 1, {0, 0, 1, 0, 0}, 12, 10},
    {15, 6, 'S', 0, 1, 0, 1, {1, 1, 0, 0, 0}, 16, 10},
    {16, 6, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 10},
    {17, 6, 'P', 1, 1, 1, 0, {1, 0, 1, 0, 0}, 12, 10},
    {3, 7, 'R', 1, 0, 1, 1, {0, 0, 0, 0, 0}, 2, 0},
    {4, 7, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 3, 0},
    {5, 7, 'R', 1, 0, 1, 0, {0, 0, 0, 0, 0}, 7, 0},
    {7, 7, 'R', 0, 0, 1, 1, {0, 0, 0, 0, 0}, 6, 0},
    {8, 7, 'R', 1, 1, 0, 0, {0, 0, 0, 0, 0}, 7, 0},
    {9, 7, 'R', 0, 0, 0, 1, {0, 0, 0, 0, 0}, 9, 0},
    {10, 7, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 17, 0},
    {11, 7, 'S', 0, 1, 1, 1, {0, 1, 0, 0, 0}, 6, 0},
    {12, 7, 'P', 1, 1, 0, 1, {0, 1, 0, 0, 0}, 11, 10},
    {13, 7, 'P', 1, 1, 0, 1, {1, 0, 0, 0, 0}, 12, 10},
    {14, 7, 'P', 1, 1, 1, 1, {1, 0, 0, 1, 0}, 12, 10},
    {15, 7, 'P', 0, 1, 1, 1, {0, 0, 1, 1, 0}, 12, 10},
    {16, 7, 'P', 1, 1, 1, 1, {0, 1, 1, 0, 0}, 8, 10},
    {17, 7, 'P', 1, 1, 0, 0, {1, 0, 0, 0, 0}, 12, 10},
    {3, 8, 'R', 1, 0, 0, 0, {0, 0, 0, 0, 0}, 8, 0},
    {4, 8, 'R', 1, 0, 0, 0, {0, 0, 0, 0, 0}, 17, 0},
    {5, 8, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 7, 0},
    {6, 8, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 17, 0},
    {7, 8, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 6, 0},
    {8, 8, 'S', 0, 1, 1, 1, {0, 1, 0, 0, 0}, 6, 0},
    {9, 8, 'P', 0, 1, 1, 1, {0, 0, 0, 1, 0}, 11, 0},
    {10, 8, 'P', 0, 1, 1, 1, {0, 0, 1, 0, 0}, 11, 0},
    {11, 8, 'S', 1, 1, 1, 1, {1, 0, 0, 0, 0}, 6, 0},
    {12, 8, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 7, 0},
    {13, 8, 'S', 0, 1, 1, 1, {0, 1, 0, 0, 0}, 6, 0},
    {14, 8, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 10},
    {15, 8, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 0}, 12, 10},
    {16, 8, 'P', 1, 1, 1, 0, {1, 0, 1, 0, 0}, 12, 10},
    {2, 9, 'R', 0, 0, 1, 1, {0, 0, 0, 0, 0}, 6, 1},
    {3, 9, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 17, 1},
    {4, 9, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 6, 1},
    {5, 9, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 6, 1},
    {7, 9, 'R', 0, 0, 0, 1, {50, 0, 0, 0, 0}, 9, 0},
    {8, 9, 'S', 1, 1, 0, 1, {0, 2, 0, 0, 0}, 7, 0},
    {9, 9, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 1}, 2, 0},
    {10, 9, 'P', 1, 1, 1, 1, {1, 0, 1, 0, 1}, 15, 0},
    {11, 9, 'S', 1, 1, 1, 0, {2, 0, 0, 0, 0}, 2, 0},
    {12, 9, 'R', 0, 0, 0, 1, {0, 0, 0, 0, 0}, 0, 0},
    {13, 9, 'S', 1, 1, 1, 1, {0, 2, 0, 0, 0}, 7, 0},
    {14, 9, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 3}, 5, 10},
    {15, 9, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 0}, 12, 10},
    {16, 9, 'P', 1, 1, 1, 1, {1, 0, 1, 0, 4}, 2, 10},
    {17, 9, 'S', 0, 1, 0, 1, {2, 0, 0, 0, 0}, 15, 10},
    {18, 9, 'R', 0, 1, 1, 0, {0, 0, 0, 0, 0}, 6, 10},
    {1, 10, 'R', 0, 2, 0, 1, {0, 0, 0, 0, 0}, 7, 1},
    {2, 10, 'R', 1, 1, 1, 1, {0, 0, 0, 0, 0}, 6, 1},
    {3, 10, 'R', 0, 1, 0, 0, {0, 0, 0, 0, 0}, 6, 1},
    {4, 10, 'R', 0, 0, 1, 1, {0, 0, 0, 0, 0}, 4, 1},
    {5, 10, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 6, 1},
    {6, 10, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 5, 1},
    {7, 10, 'R', 0, 1, 1, 1, {0, 0, 0, 0, 0}, 4, 1},
    {8, 10, 'S', 0, 1, 0, 1, {0, 1, 0, 0, 0}, 4, 1},
    {9, 10, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 1},
    {10, 10, 'P', 1, 1, 1, 1, {1, 0, 1, 0, 0}, 12, 1},
    {11, 10, 'S', 1, 1, 0, 1, {1, 0, 0, 0, 0}, 5, 0},
    {12, 10, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 6, 0},
    {13, 10, 'S', 1, 1, 1, 1, {0, 1, 0, 0, 0}, 0, 0},
    {14, 10, 'P', 1, 1, 1, 1, {0, 1, 0, 1, 0}, 11, 10},
    {15, 10, 'P', 1, 1, 1, 1, {1, 1, 1, 1, 0}, 16, 10},
    {16, 10, 'P', 1, 1, 1, 0, {1, 0, 1, 0, 0}, 12, 10},
    {17, 10, 'R', 0, 0, 1, 0, {0, 0, 0, 0, 0}, 18, 10},
    {18, 10, 'R', 1, 0, 1, 0, {0, 0, 0, 0, 0}, 17, 10},
    {2, 11, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 7, 1},
    {3, 11, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 17, 1},
    {4, 11, 'R', 1, 1, 0, 1, {0, 0, 0, 0, 0}, 7, 1},
    {5, 11, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 4, 1},
    {6, 11, 'R', 1, 1, 0, 0, {0, 0, 0, 0, 0}, 6, 1},
    {7, 11, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 6, 1},
    {8, 11, 'S', 0, 1, 0, 1, {0, 2, 0, 0, 0}, 6, 1},
    {9, 11, 'P', 1, 1, 0, 1, {0, 1, 0, 0, 1}, 6, 1},
    {10, 11, 'P', 1, 1, 0, 1, {1, 0, 0, 0, 2}, 7, 0},
    {11, 11, 'S', 0, 1, 0, 1, {2, 0, 0, 0, 0}, 5, 0},
    {12, 11, 'R', 0, 1, 0, 1, {0, 0, 0, 0, 0}, 16, 0},
    {13, 11, 'R', 1, 1, 0, 0, {0, 0, 0, 0, 0}, 7, 0},
    {14, 11, 'P', 1, 0, 0, 1, {0, 1, 0, 0, 0}, 11, 10},
    {15, 11, 'P', 1, 1, 0, 1, {1, 1, 0, 0, 0}, 12, 10},
    {16, 11, 'P', 1, 1, 0, 0, {1, 0, 0, 0, 0}, 12, 10},
    {17, 11, 'R', 1, 0, 0, 1, {0, 0, 0, 0, 0}, 16, 10},
    {18, 11, 'R', 1, 1, 0, 0, {0, 0, 0, 0, 0}, 4, 10},
}};

void WriteDefaults(ScreenRecord& s) {
    // Comes first so that the assignments below stand over whatever the clearing writes.
    ClearScreenShape(s);
    s.title = "炎の神殿";
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 144;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    // This field, the boss mark and the light mode are set again for a few screens only. Writing 0
    // to all screens first keeps values from a previously built map out of the others.
    s.bossFight = 0;
    s.slideFloor = 0;
    s.foregroundZoom = 0;
    s.mirrorFloor = 0;
    s.deepLine = -20;
    s.extraLayer = "";
    s.music = "sinHI";
    s.lightMode = 0;
    s.bossMark = 0;
}

// Stores the values as given, including the 2 of the west exits. It changes no terrain; the
// shapers wall or open the sides separately.
void StoreExits(ScreenRecord& s, int up, int left, int down, int right) {
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
}

// The wall pieces of closed exits in the pool and side-pit rooms.
void ClosedExitPieces(int up, int left, int right) {
    if (up == 0) ScreenAddPiece(1, 1, 120, 0, 445, 120, 342, 30);
    if (left == 0) ScreenAddPiece(1, 1, 0, 0, 119, 450, 0, 30);
    if (right == 0) ScreenAddPiece(1, 1, 900, 0, 1024, 450, 900, 30);
}

// The pieces are 350 wide (120 to 470) and start at -10, 340 and 690, so together they cover the
// full width of 1024. Leaving out the middle one opens the gap from 340 to 690, in front of the
// lower exit at cells 35 to 65.
void FrontPieces(int down) {
    ScreenAddPiece(2, 1, 120, 400, 470, 512, -10, 340);
    ScreenAddPiece(2, 1, 120, 400, 470, 512, 690, 340);
    if (down == 0) ScreenAddPiece(2, 1, 120, 400, 470, 512, 340, 340);
}

// Must run after the floor and any pits are laid, because the wall has to replace their heights in
// the outermost columns. An open side needs no rectangle, as the floor already reaches the edge.
void SideWalls(int left, int right) {
    if (left == 0) ScreenAddTerrainRect(0, 8, 0, 48, 1000);
    if (right == 0) ScreenAddTerrainRect(94, 104, 0, 48, 1000);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shapers

void SetFireShrineSpawnTable(int spawnCode) {
    // The shapers call this last. The preset is copied first because both rules further down look
    // at the monster count and boss kind it leaves in the record.
    ScreenRecord& s = Built();
    for (const SpawnPreset& p : kPresets) {
        // A code without a preset runs through the loop with no match, so the screen keeps its
        // counts and table, yet the two rules after the loop still apply to it.
        if (p.code != spawnCode) continue;
        s.maxMonsters = p.maxMonsters;
        s.initialMonsters = p.initialMonsters;
        s.spawnEntries = p.entries;
        s.respawnDelay = p.delay;
        // Zero means not written rather than cleared: a boss kind already in the record would
        // survive a preset without one.
        if (p.bossKind != 0) {
            s.bossKind = p.bossKind;
            s.bossMark = -1;
        }
        // Shifts the pairs by one because the record counts its spawn entries from 1. Entries past
        // the preset's count are left alone, and spawnEntries tells how many are valid.
        for (int k = 0; k < p.entries; ++k) {
            s.spawnKind[static_cast<size_t>(k + 1)] = p.table[static_cast<size_t>(k)][0];
            s.spawnWeight[static_cast<size_t>(k + 1)] = p.table[static_cast<size_t>(k)][1];
        }
        break;
    }
    // Raises small groups beyond column 8 or row 8. Preset 6 asks for 3 monsters and becomes 4 at
    // (9, 3), while preset 7 keeps its 3 at (7, 1). Boss screens are exempt, so a preset for a
    // single boss stays at 1.
    if ((BuildScreenX > 8 || BuildScreenY > 8) && s.maxMonsters < 4 && s.bossKind == 0) {
        s.maxMonsters = 4;
        s.initialMonsters = 4;
    }
    // The draw stands before the boss test, so it uses up one random number on each call, even on
    // a boss screen where the result is ignored.
    if (base::RandomDraw(100) == 0 && s.bossKind == 0) MakeRareMonsterScreen(s);
}

void AddFireShrinePool(int kind, int column, int row) {
    // Only the first pool may lay the floor: the rectangle covers the whole screen and would fill
    // in pools sunk before it. For the same reason pools must be added before the walls.
    if (PoolFloorAdded == 0) {
        ScreenAddTerrainRect(0, 104, 0, 48, 0);
        PoolFloorAdded = -1;
    }
    if (kind == 0) {
        // Terrain cells are 10 pixels wide. For a pool at cell (50, 20) the 180 by 90 picture goes
        // to (410, 155), so its middle falls on (500, 200), and the sunken cells are columns 46 to
        // 54 and rows 18 to 23.
        ScreenAddPiece(1, 1, 120, 125, 300, 215, 10 * column - 90, 10 * row - 45);
        ScreenAddTerrainRect(column - 4, column + 4, row - 2, row + 3, -10);
    } else if (kind == 1) {
        // This picture is 100 high instead of 90, hence the offset of 50, and its sunken area is
        // larger: for cell (50, 20) columns 46 to 55 and rows 17 to 24. A kind other than 0 or 1
        // adds no pool.
        ScreenAddPiece(1, 1, 120, 215, 300, 315, 10 * column - 90, 10 * row - 50);
        ScreenAddTerrainRect(column - 4, column + 5, row - 3, row + 4, -10);
    }
}

void ShapeFireShrineScreen(int up, int left, int down, int right, int& poolPattern, int& statue, int spawnCode) {
    ScreenRecord& s = Built();
    // Lies between the floor at height 0 and the pool bottoms at -10, which sets the pools apart
    // from the ground around them by height alone.
    s.hazardLevel = -2;
    s.hazardPeriod = 3;
    s.background1 = "ZI-sinH1.jpg";
    s.layers[1] = "SH-sinH1.png";
    s.layers[2] = "";
    s.sceneryKind = 26;
    StoreExits(s, up, left, down, right);
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    ClosedExitPieces(up, left, right);

    // The result replaces the caller's value, so the caller can learn which pattern was drawn. A
    // draw of 0 has no pattern, so about one such room in fifty has no pools.
    if (poolPattern == 0) poolPattern = base::RandomDraw(50);
    if (poolPattern >= 1 && poolPattern <= 49) {
        const PoolPattern& p = kPoolPatterns[static_cast<size_t>(poolPattern - 1)];
        for (int i = 0; i < p.count; ++i) {
            const auto& pool = p.pools[static_cast<size_t>(i)];
            AddFireShrinePool(pool[0], pool[1], pool[2]);
        }
    }

    // Only 0 leaves the choice to the position. A 1 places the statue on any screen and a 2
    // prevents it, as at (8, 2), where both coordinates are even.
    if (statue == 0 && BuildScreenX % 2 == 0 && BuildScreenY % 2 == 0) statue = 1;
    if (statue == 1) {
        ScreenSetProp(1, 1, 600, 0, 760, 235, 450, 223, 30);
        // Comes after the pools so that the block stays solid where a pool overlaps it.
        ScreenAddTerrainRect(43, 55, 23, 25, 1000);
    }

    FrontPieces(down);
    // The walls follow the pools because the first pool resets the whole screen to height 0. They
    // also trim pools near the edge: a kind 0 pool at row 14 sinks rows 12 to 17, and row 12 turns
    // back into wall.
    ScreenAddTerrainRect(0, 104, 0, 12, 1000);
    ScreenAddTerrainRect(0, 104, 42, 48, 1000);
    // Cuts the doorway into the wall just laid, at floor height; ahead of the wall it would be
    // covered again. The lower exit works the same way.
    if (up == 1) ScreenAddTerrainRect(35, 65, 0, 12, 0);
    if (down == 1) ScreenAddTerrainRect(35, 65, 42, 48, 0);
    SideWalls(left, right);
    // Lets the first pool of the next room lay its floor. If this stayed at -1, AddFireShrinePool
    // would skip that step from then on.
    PoolFloorAdded = 0;
    SetFireShrineSpawnTable(spawnCode);
}

void ShapeFireShrinePitScreen(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                              int bottomRight, int bridge, int spawnCode) {
    ScreenRecord& s = Built();
    // Far below the walkways at height 0 and far above the pit bottom at -560. The side-pit rooms
    // use the same value, while the pool rooms need one just under the floor.
    s.hazardLevel = -80;
    s.hazardPeriod = 0;
    s.background1 = "ZI-sinH2.jpg";
    s.layers[1] = "SH-sinH2.png";
    s.layers[2] = "SH-sinH4.png";
    s.sceneryKind = 25;
    StoreExits(s, up, left, down, right);

    // The whole hall starts as pit, so anything left open later is a drop and not ground. Only the
    // bridges bring back cells at floor height.
    ScreenAddTerrainRect(0, 104, 0, 48, -560);
    ScreenAddTerrainRect(0, 104, 0, 10, 1000);
    // The upper edge starts as solid wall and openings are cut into it, so here 1 is the case that
    // acts. The lower edge starts open and gets walls, so there the tests are for 0.
    if (topLeft == 1) {
        ScreenAddPiece(1, 3, 0, 250, 400, 440, 0, 30);
        ScreenAddTerrainRect(0, 35, 0, 10, -560);
    }
    if (topRight == 1) {
        ScreenAddPiece(1, 3, 600, 250, 1024, 400, 600, 30);
        ScreenAddTerrainRect(65, 104, 0, 10, -560);
    }
    if (up != 0) {
        // The three upper spans, 0 to 35, 36 to 64 and 65 to 104, meet without a gap because both
        // ends of a rectangle are included. The lower spans are split at the same columns.
        ScreenAddTerrainRect(36, 64, 0, 10, -560);
    } else {
        ScreenAddPiece(1, 2, 100, 0, 425, 150, 340, 30);
    }
    if (left == 0) {
        ScreenAddPiece(2, 2, 0, 0, 100, 450, 0, 30);
        ScreenAddTerrainRect(0, 7, 10, 42, 1000);
    }
    if (right == 0) {
        ScreenAddPiece(2, 2, 924, 0, 1024, 450, 924, 30);
        ScreenAddTerrainRect(94, 104, 10, 42, 1000);
    }
    if (bottomLeft == 0) {
        ScreenAddPiece(2, 2, 100, 400, 450, 512, -10, 340);
        ScreenAddTerrainRect(0, 35, 42, 48, 1000);
    }
    if (bottomRight == 0) {
        ScreenAddPiece(2, 2, 100, 400, 450, 512, 690, 340);
        ScreenAddTerrainRect(65, 104, 42, 48, 1000);
    }
    if (down == 0) {
        ScreenAddPiece(2, 2, 100, 400, 450, 512, 340, 340);
        ScreenAddTerrainRect(36, 64, 42, 48, 1000);
    }

    // The bridges: a walkway at floor height with low lips along its edges.
    auto walkway = [](int x1, int x2) {
        // Covers rows 18 to 33, and the lips take rows 18 and 34. It is laid after the side walls
        // and would replace them in those rows, so a full-width bridge needs open sides; the rows
        // of the map table with a bridge have left and right set to 1.
        ScreenAddTerrainRect(x1, x2, 18, 33, 0);
        ScreenAddTerrainRect(x1, x2, 18, 18, 10);
        ScreenAddTerrainRect(x1, x2, 34, 34, 10);
    };
    switch (bridge) {
        case 1:
            ScreenSetProp(1, 1, 0, 0, 1024, 160, 0, 170, 160);
            ScreenSetProp(2, 1, 0, 330, 1024, 380, 0, 330, 318);
            walkway(0, 104);
            break;
        case 2:
            ScreenSetProp(1, 1, 0, 160, 1024, 320, 0, 170, 160);
            ScreenSetProp(2, 1, 0, 410, 1024, 460, 0, 330, 316);
            walkway(0, 104);
            // Breaks the full walkway in the middle. What remains is cells 0 to 47 on the left
            // and, on the right, cells from 71 in rows 18 to 27 and from 74 in rows 28 to 34, so
            // the right-hand edge is stepped.
            ScreenAddTerrainRect(48, 70, 18, 27, -560);
            ScreenAddTerrainRect(48, 73, 28, 34, -560);
            // The cut above also removed the lower lip, so a short stretch is put back at the
            // broken end.
            ScreenAddTerrainRect(48, 51, 34, 34, 10);
            break;
        case 3:
            ScreenSetProp(1, 1, 0, 160, 512, 320, 0, 170, 160);
            ScreenSetProp(2, 1, 0, 410, 550, 460, 0, 330, 316);
            // Laid as far as cell 64 and then cut from 48 onward, which leaves the same left half
            // as bridge 2, cells 0 to 47.
            walkway(0, 64);
            ScreenAddTerrainRect(48, 104, 18, 27, -560);
            ScreenAddTerrainRect(48, 104, 28, 34, -560);
            ScreenAddTerrainRect(48, 51, 34, 34, 10);
            break;
        case 4:
            ScreenSetProp(1, 1, 680, 160, 1024, 320, 680, 170, 160);
            ScreenSetProp(2, 1, 720, 410, 1024, 460, 720, 330, 316);
            // The counterpart of bridge 3: after the two cuts it begins at cell 71 or 74, the same
            // stepped edge as the right half of bridge 2.
            walkway(60, 104);
            ScreenAddTerrainRect(60, 70, 18, 27, -560);
            ScreenAddTerrainRect(60, 73, 28, 34, -560);
            break;
        default: break;
    }
    SetFireShrineSpawnTable(spawnCode);
}

void ShapeFireShrineSidePitScreen(int up, int left, int down, int right, int leftPit, int rightPit, int spawnCode) {
    ScreenRecord& s = Built();
    s.hazardLevel = -80;
    s.hazardPeriod = 0;
    s.background1 = "ZI-sinH1.jpg";
    s.layers[1] = "SH-sinH1.png";
    s.layers[2] = "SH-sinH3.png";
    s.sceneryKind = 26;
    StoreExits(s, up, left, down, right);
    ClosedExitPieces(up, left, right);
    // The floor has to be down before the pits are sunk into it, as it covers the full screen.
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    if (leftPit > 0) {
        ScreenAddPiece(1, 2, 256, 30, 512, 450, 0, 30);
        ScreenAddTerrainRect(0, 15, 10, 45, -560);
        // A low lip of height 10 between pit and floor, on cells 16 to 18; the right pit mirrors
        // it on cells 83 to 85.
        ScreenAddTerrainRect(16, 18, 10, 45, 10);
    }
    if (rightPit > 0) {
        ScreenAddPiece(1, 2, 512, 30, 768, 450, 768, 30);
        ScreenAddTerrainRect(86, 104, 10, 45, -560);
        ScreenAddTerrainRect(83, 85, 10, 45, 10);
    }
    // Next free prop slot. Each ledge takes one, so a single ledge on either side uses slot 1 and
    // a pair uses 1 and 2. FireShrineBuildMap depends on this count at (13, 5).
    int prop = 1;
    if (leftPit == 2) {
        ScreenSetProp(prop, 2, 0, 150, 220, 400, 0, 170, 150);
        // Runs to cell 20, past the lip at 16 to 18, so the ledge joins the room's floor without a
        // step. Its rows 18 to 34 match the bridge walkways: the right ledge of (10, 3) continues
        // as bridge 1 of (11, 3).
        ScreenAddTerrainRect(0, 20, 18, 34, 0);
        ScreenAddTerrainRect(0, 15, 18, 18, 10);
        ScreenAddTerrainRect(0, 15, 34, 34, 10);
        ++prop;
    }
    if (rightPit == 2) {
        ScreenSetProp(prop, 2, 820, 150, 1024, 400, 820, 170, 150);
        ScreenAddTerrainRect(80, 104, 18, 34, 0);
        ScreenAddTerrainRect(85, 104, 18, 18, 10);
        ScreenAddTerrainRect(85, 104, 34, 34, 10);
        ++prop;
    }
    FrontPieces(down);
    ScreenAddTerrainRect(0, 104, 0, 10, 1000);
    // Pits reach down to row 45, so this wall, laid later, takes back rows 42 to 45.
    ScreenAddTerrainRect(0, 104, 42, 48, 1000);
    ScreenAddTerrainRect(67, 104, 0, 10, 1000);
    if (up == 1) ScreenAddTerrainRect(35, 65, 0, 13, 0);
    if (down == 1) ScreenAddTerrainRect(35, 65, 42, 48, 0);
    // Last of the terrain, so a closed side ends in a wall even where a pit was sunk along it.
    SideWalls(left, right);
    PoolFloorAdded = 0;
    SetFireShrineSpawnTable(spawnCode);
}

// ---------------------------------------------------------------------------------------------
// The map

void FireShrineBuildMap() {
    LoadAreaMapState("MP28");
    MapSetMaxX = 18;
    MapSetMaxY = 11;
    AreaName = "炎神殿";
    for (int x = 0; x <= 20; ++x) {
        // Runs past the 18 by 11 map, up to column 20 and row 15, so screens around the edge and
        // positions without a room also hold defined values. It must finish before the first room
        // is shaped, since it clears the shape.
        for (int y = 0; y <= 15; ++y) WriteDefaults(Screens[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    }
    for (const FireRoom& r : kFireRooms) {
        BuildScreenX = r.x;
        BuildScreenY = r.y;
        const auto& p = r.params;
        if (r.shaper == 'R') {
            // Local copies, because the shaper writes its choices back through references and the
            // room table is constant. The written-back values are dropped here, so pattern 0 draws
            // anew each time the map is built.
            int pattern = p[0];
            int statue = p[1];
            ShapeFireShrineScreen(r.up, r.left, r.down, r.right, pattern, statue, r.preset);
        } else if (r.shaper == 'P') {
            // Any letter other than R and P falls to the side-pit shaper, so a mistyped letter in
            // the table gives a side-pit room and no error.
            ShapeFireShrinePitScreen(r.up, r.left, r.down, r.right, p[0], p[1], p[2], p[3], p[4], r.preset);
        } else {
            ShapeFireShrineSidePitScreen(r.up, r.left, r.down, r.right, p[0], p[1], r.preset);
        }
        if (r.bonus != 0) SetScreenLevelBonus(r.bonus);
        if (r.x == 13 && r.y == 5) {
            // The key item room: no monsters, the pedestal on its block, light shafts.
            ScreenRecord& s = Built();
            // Must follow the shaper, whose preset 0 has just set both counts to 4.
            s.maxMonsters = 0;
            s.initialMonsters = 0;
            // Slot 2 is free because this room has left pit 2 and right pit 1: the left ledge took
            // slot 1 and the right side has no ledge. A ledge on the right would use slot 2 as
            // well and be replaced here.
            ScreenSetProp(2, 1, 500, 250, 700, 420, 420, 213, 163);
            ScreenAddTerrainRect(40, 62, 21, 33, 1000);
            s.lightMode = 2;
        }
    }

    // Only the first element names its type; the braced pairs after it take the type deduced from
    // that one.
    for (auto [x, y] : {std::pair{1, 5}, {9, 9}, {13, 5}}) Screens[x][y].eventOnEntry = 1;
    // Chosen by hand and not derived from the preset: (9, 1) uses boss preset 15 just as (10, 9)
    // does, but is not marked.
    for (auto [x, y] : {std::pair{8, 4}, {10, 9}, {12, 5}, {10, 7}}) Screens[x][y].bossFight = 1;
    for (auto [x, y] : {std::pair{8, 5}, {18, 5}}) {
        // The notice screens: the escape item lies there.
        ScreenRecord& s = Screens[x][y];
        s.objectCategory = 19;
        s.objectEntry = 5;
        s.objectX = 520;
        s.objectY = 280;
        s.eventOnEntry = 1;
        // Only the starting count is cleared. At (8, 5) maxMonsters keeps the 3 from preset 4.
        s.initialMonsters = 0;
    }
    // The flag is read while the map is being built, so once the introduction has been played the
    // next build leaves the entry event of (12, 5) off.
    if (StoryFlags[kFlagBossIntro] == 0) {
        Screens[12][5].eventOnEntry = 1;
        Screens[12][5].bossFight = 1;
    }

    ScreenPutTechniqueBook(3, 1, 5, 3);
    ScreenPutTechniqueBook(9, 6, 3, 3);
    ScreenPutTechniqueBook(13, 3, 4, 3);
    // Bridge 3 of this screen ends at cell 47, about 480 pixels across, so 320 puts the book on
    // the walkway instead of over the pit. It follows the call above so that this position is the
    // one that stays.
    Screens[13][3].objectX = 320;
    ScreenPutTechniqueBook(12, 9, 1, 3);
    ScreenPutTechniqueBook(3, 10, 7, 3);
    ScreenPutTechniqueBook(15, 6, 6, 4);
    // The three save rooms are pool rooms with pattern 50, so no random pool can end up under the
    // save point.
    ScreenPutSavePoint(4, 5);
    ScreenPutSavePoint(7, 9);
    ScreenPutSavePoint(9, 5);

    const int level = LeaderLevel() + 10;
    // Ten above the leader's level but at least 30: a leader at 15 gives 25 and so 30, a leader at
    // 42 gives 52.
    const int wanted = level < 30 ? 30 : level;
    // A negative value gets the level but no pickups, zero gets both, and a positive value passes
    // through with nothing changed, so the level then no longer follows the leader.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = wanted;
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = wanted;
        ScreenPutMaterial(10, 2, 19);
        ScreenPutMaterial(6, 3, 21);
        ScreenPutMaterial(4, 8, 30);
        // Written directly to the record, replacing any object category and entry the room had.
        Screens[17][10].objectCategory = 14;
        Screens[17][10].objectEntry = 25;
        ScreenPutReward1(3, 8);
        ScreenPutReward4(6, 5);
        ScreenPutReward6(8, 10);
        ScreenPutReward2(5, 10);
        ScreenPutReward2(11, 7);
        ScreenPutReward4(8, 3);
    }
}

// Puts the file's only changeable variable back to its starting value, so the next pool added lays
// the floor first.
void ResetFireShrineState() { PoolFloorAdded = 0; }

}  // namespace game
