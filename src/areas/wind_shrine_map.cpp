// areas/wind_shrine_map.cpp: the wind shrine's room and corridor shapers, their spawn tables and
// the builders of its five floors.
#include <array>
#include <string_view>

#include "areas/level_bonus.h"
#include "areas/screen_shapers.h"
#include "areas/shrine_kinds.h"
#include "areas/wind_shrine.h"
#include "base/random.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// Turns compact tables into the shrine's floors. A floor builder loads the saved state, writes
// defaults over a block of screens and walks its room table; for a row it sets BuildScreenX and
// BuildScreenY and calls a shaper, which writes exits, pictures and terrain and ends with the
// spawn table. Fixed extras such as save points, entry events and boss flags follow, since the
// earlier steps would overwrite some of them. MinMonsterLevel then decides whether the first
// visit's items are placed as well.
constexpr int kFlagTopFloorScene = 37;

// Gives the screen that BuildScreenX and BuildScreenY name at the moment of the call. A reference
// kept from it does not follow when BuildFloor moves on to the next row.
ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

int LeaderLevel() {
    // Without a valid leader the level counts as 0, so FixMinimumLevel falls back to the floor's
    // base level.
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// Reads AreaName, which BuildFloor sets before the first room is shaped; the floor rules below
// depend on that order.
bool OnFloor(std::string_view floor) { return AreaName == floor; }

// ---------------------------------------------------------------------------------------------
// Spawn tables

struct SpawnCode {
    int code;
    // entries says how many pairs of the table are in use. It may not exceed 10, the size of the
    // table, because the copy loop runs up to it.
    int maxMonsters, initialMonsters, entries, delay;
    // The kinds are numbers from WindShrineMonsterKinds. Pairs past entries are zero and are not
    // copied.
    std::array<std::array<int, 2>, 10> table;   // kind, weight
    // A boss kind also exempts the screen from the raised minimums and from becoming a rare
    // monster screen.
    int bossKind, bossMark;                     // written when not 0
};

// Codes 0 and 5 have no row here although the floors use them; they fall to kOtherCodes. Floor 1's
// screen (5, 6) with code 5 thus gets kinds 15, 16, 17 and 18 at weight 25 each.
inline constexpr std::array<SpawnCode, 18> kSpawnCodes = {{
    {1,  4, 5, 6, 9,    {{{1, 25}, {2, 25}, {3, 25}, {4, 8}, {5, 8}, {6, 10}}}, 0, 0},
    {2,  3, 3, 8, 9,    {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}}, 0, 0},
    {3,  3, 3, 5, 9,    {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}}, 0, 0},
    {4,  3, 3, 6, 9,    {{{4, 13}, {5, 13}, {6, 14}, {15, 20}, {16, 20}, {17, 20}}}, 0, 0},
    {6,  3, 3, 10, 9,   {{{1, 13}, {2, 14}, {3, 13}, {4, 3}, {5, 4}, {6, 3}, {7, 10}, {8, 5}, {9, 25}, {11, 10}}}, 0, 0},
    {7,  3, 3, 10, 9,   {{{1, 13}, {2, 13}, {3, 14}, {4, 3}, {5, 3}, {6, 4}, {7, 10}, {8, 5}, {9, 25}, {10, 10}}}, 0, 0},
    {8,  3, 3, 8, 9,    {{{1, 10}, {2, 10}, {3, 10}, {4, 5}, {5, 5}, {6, 5}, {13, 25}, {14, 30}}}, 0, 0},
    {9,  3, 3, 2, 9,    {{{13, 40}, {14, 60}}}, 0, 0},
    {10, 3, 3, 3, 9,    {{{12, 20}, {21, 40}, {22, 40}}}, 0, 0},
    {11, 3, 3, 4, 9,    {{{9, 50}, {10, 20}, {11, 20}, {12, 10}}}, 0, 0},
    {12, 3, 3, 2, 9,    {{{9, 75}, {10, 25}}}, 0, 0},
    {13, 3, 3, 2, 9,    {{{21, 50}, {22, 50}}}, 0, 0},
    {14, 3, 3, 4, 9,    {{{9, 40}, {10, 10}, {21, 25}, {22, 25}}}, 0, 0},
    {15, 1, 1, 1, 30,   {{{20, 100}}}, 0, -1},
    {16, 3, 3, 1, 500,  {{{12, 100}}}, 19, -1},
    {17, 1, 1, 1, 30,   {{{34, 100}}}, 34, -1},
    {18, 1, 2, 1, 50,   {{{23, 100}}}, 23, -1},
    {19, 2, 2, 1, 50,   {{{24, 100}}}, 23, 0},
}};

// Every code the table does not name: the skeleton mixture of the two colours.
inline constexpr SpawnCode kOtherCodes = {0, 3, 3, 4, 9, {{{15, 25}, {16, 25}, {17, 25}, {18, 25}}}, 0, 0};

// Copies one row onto the screen. A boss kind or mark of 0 leaves what the screen already had, so
// this call does not remove a boss set earlier.
void WriteSpawnCode(ScreenRecord& s, const SpawnCode& c) {
    s.maxMonsters = c.maxMonsters;
    s.initialMonsters = c.initialMonsters;
    s.spawnEntries = c.entries;
    s.respawnDelay = c.delay;
    // The screen's lists are filled from index 1 while the table starts at 0, so pair 0 goes to
    // slot 1. Slots above entries keep their old contents; spawnEntries tells how many count.
    for (int k = 0; k < c.entries; ++k) {
        s.spawnKind[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][0];
        s.spawnWeight[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][1];
    }
    if (c.bossKind != 0) s.bossKind = c.bossKind;
    if (c.bossMark != 0) s.bossMark = c.bossMark;
}

// ---------------------------------------------------------------------------------------------
// The floors. One row per screen in building order: column, row, exits up, left, down, right,
// variant (0 room, 1 room with a pit, -1 the corridor), spawn code, level bonus.

struct WindRoom {
    // The rows are filled by position. Floor 1's {5, 3, 1, 4, 0, 0, 0, 3, 10} is screen (5, 3),
    // open upwards, stairs up on the left, a plain room with spawn code 3 and bonus 10. A row
    // describes just its own side of an opening, so the neighbour's row has to agree: (3, 1) has
    // down 1 and (3, 2) has up 1. Stairs pair across floors, one column further on: left 4 at (5,
    // 3) on floor 1 meets right 5 at (4, 3) on floor 2.
    int x, y, up, left, down, right, variant, code, bonus;
};

// Floor 1: 88 screens.
inline constexpr std::array<WindRoom, 88> kFloor1 = {{
    {3, 1, 0, 0, 1, 0, 0, 3, 10},
    {4, 1, 0, 0, 1, 1, 0, 2, 10},
    {5, 1, 0, 1, 0, 1, 0, 2, 10},
    {6, 1, 0, 1, 1, 0, 0, 3, 10},
    {12, 1, 0, 0, 0, 1, 0, 3, 0},
    {13, 1, 0, 1, 0, 1, 0, 1, 0},
    {14, 1, 0, 1, 1, 0, 0, 2, 0},
    {15, 1, 0, 0, 1, 0, 0, 8, 0},
    {2, 2, 0, 0, 0, 1, 0, 3, 10},
    {3, 2, 1, 1, 1, 0, 0, 2, 10},
    {4, 2, 1, 0, 1, 1, 0, 2, 10},
    {5, 2, 0, 1, 1, 1, 0, 8, 10},
    {6, 2, 1, 1, 0, 1, 0, 8, 10},
    {7, 2, 0, 1, 1, 0, 0, 2, 10},
    {11, 2, 0, 0, 1, 1, 0, 8, 0},
    {12, 2, 0, 1, 0, 1, 0, 2, 0},
    {13, 2, 0, 1, 0, 1, 0, 1, 0},
    {14, 2, 1, 1, 0, 1, 0, 3, 0},
    {15, 2, 1, 1, 1, 1, 0, 8, 0},
    {16, 2, 0, 1, 0, 0, 0, 9, 0},
    {1, 3, 0, 0, 0, 1, 0, 9, 10},
    {2, 3, 0, 1, 0, 1, 0, 8, 10},
    {3, 3, 1, 1, 1, 1, 0, 9, 10},
    {4, 3, 1, 1, 0, 0, 0, 2, 10},
    {5, 3, 1, 4, 0, 0, 0, 3, 10},
    {6, 3, 0, 0, 1, 0, 0, 2, 10},
    {7, 3, 1, 0, 1, 1, 0, 2, 10},
    {8, 3, 0, 1, 0, 0, 0, 2, 10},
    {10, 3, 0, 0, 1, 1, 0, 8, 0},
    {11, 3, 1, 1, 0, 1, 0, 8, 0},
    {12, 3, 0, 1, 1, 1, 0, 1, 0},
    {13, 3, 0, 1, 0, 1, 0, 17, 0},
    {14, 3, 0, 1, 0, 4, 0, 3, 0},
    {15, 3, 1, 0, 1, 1, 0, 9, 0},
    {16, 3, 0, 1, 0, 1, 0, 8, 0},
    {17, 3, 0, 1, 0, 0, 0, 8, 0},
    {1, 4, 0, 2, 0, 1, 0, 8, 10},
    {2, 4, 0, 1, 1, 1, 0, 9, 10},
    {3, 4, 1, 1, 0, 0, 0, 2, 10},
    {4, 4, 0, 0, 0, 0, 0, 0, 10},
    {5, 4, 0, 0, 0, 0, 0, 0, 10},
    {6, 4, 1, 0, 1, 1, 0, 2, 10},
    {7, 4, 1, 1, 0, 1, 0, 2, 10},
    {8, 4, 0, 1, 1, 0, 0, 8, 10},
    {10, 4, 1, 0, 0, 1, 0, 2, 0},
    {11, 4, 0, 1, 1, 0, 0, 1, 0},
    {12, 4, 1, 0, 1, 0, 0, 8, 0},
    {13, 4, 0, 0, 0, 0, 0, 0, 0},
    {14, 4, 0, 0, 0, 0, 0, 0, 0},
    {15, 4, 1, 0, 1, 0, 0, 8, 0},
    {16, 4, 0, 0, 1, 1, 0, 9, 0},
    {17, 4, 0, 1, 0, 2, 0, 9, 0},
    {1, 5, 0, 0, 0, 1, 0, 3, 10},
    {2, 5, 1, 1, 0, 1, 0, 2, 10},
    {3, 5, 0, 1, 0, 1, 0, 3, 10},
    {4, 5, 0, 1, 0, 0, 0, 1, 10},
    {5, 5, 0, 0, 0, 1, 0, 8, 10},
    {6, 5, 1, 1, 0, 0, 0, 8, 10},
    {7, 5, 0, 0, 0, 1, 0, 2, 10},
    {8, 5, 1, 1, 0, 0, 0, 2, 10},
    {10, 5, 0, 0, 0, 1, 0, 8, 0},
    {11, 5, 1, 1, 1, 0, 0, 2, 0},
    {12, 5, 1, 0, 0, 1, 0, 8, 0},
    {13, 5, 0, 1, 0, 1, 0, 2, 0},
    {14, 5, 0, 1, 0, 1, 0, 9, 0},
    {15, 5, 1, 1, 1, 1, 0, 8, 0},
    {16, 5, 1, 1, 0, 1, 0, 9, 0},
    {17, 5, 0, 1, 0, 0, 0, 9, 0},
    {2, 6, 0, 0, 0, 1, 0, 4, 0},
    {3, 6, 0, 1, 1, 1, 0, 4, 0},
    {4, 6, 0, 1, 0, 0, 0, 4, 0},
    {5, 6, 0, 4, 0, 1, 0, 5, 0},
    {6, 6, 0, 1, 1, 1, 0, 5, 0},
    {7, 6, 0, 1, 0, 0, 0, 5, 0},
    {11, 6, 1, 0, 0, 1, 0, 8, 0},
    {12, 6, 0, 1, 0, 1, 0, 2, 0},
    {13, 6, 0, 1, 1, 1, 0, 1, 0},
    {14, 6, 0, 1, 1, 0, 0, 2, 0},
    {15, 6, 1, 0, 1, 1, 0, 8, 0},
    {16, 6, 0, 1, 0, 0, 0, 3, 0},
    {3, 7, 1, 0, 0, 1, 0, 4, 0},
    {4, 7, 0, 1, 0, 1, 0, 4, 0},
    {5, 7, 0, 1, 0, 1, 0, 5, 0},
    {6, 7, 1, 1, 0, 0, 0, 5, 0},
    {12, 7, 0, 0, 0, 1, 0, 3, 0},
    {13, 7, 1, 1, 0, 0, 0, 2, 0},
    {14, 7, 1, 0, 0, 1, 0, 1, 0},
    {15, 7, 1, 1, 0, 0, 0, 1, 0},
}};

// Floor 2: 89 screens.
inline constexpr std::array<WindRoom, 89> kFloor2 = {{
    {3, 1, 0, 0, 1, 1, 0, 7, 10},
    {4, 1, 0, 1, 0, 1, 0, 7, 10},
    {5, 1, 0, 1, 1, 1, 0, 7, 10},
    {6, 1, 0, 1, 0, 0, 0, 12, 10},
    {12, 1, 0, 0, 0, 1, 0, 7, 0},
    {13, 1, 0, 1, 1, 1, 0, 1, 0},
    {14, 1, 0, 1, 0, 1, 0, 7, 0},
    {15, 1, 0, 1, 1, 0, 0, 2, 0},
    {2, 2, 0, 0, 0, 1, 0, 12, 10},
    {3, 2, 1, 1, 1, 0, 0, 7, 10},
    {4, 2, 0, 0, 1, 1, 0, 2, 10},
    {5, 2, 1, 1, 0, 0, 0, 2, 10},
    {6, 2, 0, 0, 1, 1, 0, 7, 0},
    {7, 2, 0, 1, 0, 0, 0, 12, 0},
    {11, 2, 0, 0, 0, 1, 0, 7, 0},
    {12, 2, 0, 1, 1, 1, 0, 2, 0},
    {13, 2, 1, 1, 0, 1, 0, 1, 0},
    {14, 2, 0, 1, 1, 0, 0, 2, 0},
    {15, 2, 1, 0, 0, 0, 0, 2, 0},
    {16, 2, 0, 0, 1, 0, 0, 7, 0},
    {1, 3, 0, 0, 0, 1, 0, 12, 10},
    {2, 3, 0, 1, 1, 1, 0, 7, 10},
    {3, 3, 1, 1, 0, 0, 0, 7, 10},
    {4, 3, 1, 0, 0, 5, 0, 7, 10},
    {5, 3, 0, 4, 0, 1, 0, 12, 0},
    {6, 3, 1, 1, 0, 1, 0, 7, 0},
    {7, 3, 0, 1, 1, 1, 0, 2, 0},
    {8, 3, 0, 1, 0, 0, 0, 7, 0},
    {10, 3, 0, 0, 0, 1, 0, 12, 0},
    {11, 3, 0, 1, 1, 1, 0, 7, 0},
    {12, 3, 1, 1, 0, 1, 0, 2, 0},
    {13, 3, 0, 1, 0, 0, 0, 7, 0},
    {14, 3, 1, 0, 0, 4, 0, 7, 0},
    {15, 3, 0, 5, 0, 1, 0, 2, 0},
    {16, 3, 1, 1, 1, 1, 0, 2, 0},
    {17, 3, 0, 1, 0, 0, 0, 7, 0},
    {1, 4, 0, 0, 0, 0, 0, 0, 10},
    {2, 4, 1, 0, 1, 1, 0, 7, 10},
    {3, 4, 0, 1, 1, 0, 0, 11, 10},
    {4, 4, 0, 0, 0, 0, 0, 0, 0},
    {5, 4, 0, 0, 0, 0, 0, 0, 0},
    {6, 4, 0, 0, 1, 0, 0, 12, 0},
    {7, 4, 1, 0, 0, 1, 0, 7, 0},
    {8, 4, 0, 1, 1, 1, 0, 7, 0},
    {9, 4, 0, 0, 0, 0, -1, 18, 0},
    {10, 4, 0, 1, 1, 1, 0, 7, 0},
    {11, 4, 1, 1, 0, 0, 0, 2, 0},
    {12, 4, 0, 0, 1, 0, 0, 7, 0},
    {13, 4, 0, 0, 0, 0, 0, 0, 0},
    {14, 4, 0, 0, 0, 0, 0, 0, 0},
    {15, 4, 0, 0, 1, 1, 0, 2, 0},
    {16, 4, 1, 1, 0, 0, 0, 2, 0},
    {17, 4, 0, 0, 0, 0, 0, 0, 0},
    {1, 5, 0, 0, 0, 1, 0, 12, 10},
    {2, 5, 1, 1, 1, 0, 0, 7, 10},
    {3, 5, 1, 0, 0, 1, 0, 7, 10},
    {4, 5, 0, 1, 0, 4, 0, 11, 10},
    {5, 5, 0, 0, 1, 1, 0, 7, 0},
    {6, 5, 1, 1, 1, 1, 0, 2, 0},
    {7, 5, 0, 1, 0, 1, 0, 1, 0},
    {8, 5, 1, 1, 0, 0, 0, 7, 0},
    {10, 5, 1, 0, 0, 1, 0, 7, 0},
    {11, 5, 0, 1, 1, 1, 0, 2, 0},
    {12, 5, 1, 1, 0, 1, 0, 3, 0},
    {13, 5, 0, 1, 0, 1, 0, 2, 0},
    {14, 5, 0, 1, 0, 1, 0, 7, 0},
    {15, 5, 1, 1, 0, 1, 0, 7, 0},
    {16, 5, 0, 1, 0, 1, 0, 2, 0},
    {17, 5, 0, 1, 0, 0, 0, 12, 0},
    {2, 6, 1, 0, 0, 0, 0, 12, 10},
    {3, 6, 0, 0, 1, 1, 0, 7, 0},
    {4, 6, 0, 1, 0, 5, 0, 7, 0},
    {5, 6, 1, 0, 1, 0, 0, 2, 0},
    {6, 6, 1, 0, 0, 1, 0, 3, 0},
    {7, 6, 0, 1, 0, 0, 0, 7, 0},
    {11, 6, 1, 0, 0, 0, 0, 7, 0},
    {12, 6, 0, 0, 1, 1, 0, 11, 0},
    {13, 6, 0, 1, 0, 1, 1, 6, 0},
    {14, 6, 0, 1, 0, 0, 0, 12, 0},
    {15, 6, 0, 0, 1, 1, 0, 7, 0},
    {16, 6, 0, 1, 0, 0, 0, 6, 0},
    {3, 7, 1, 0, 0, 1, 0, 7, 0},
    {4, 7, 0, 1, 0, 1, 0, 3, 0},
    {5, 7, 1, 1, 0, 1, 0, 7, 0},
    {6, 7, 0, 1, 0, 0, 0, 3, 0},
    {12, 7, 1, 0, 0, 1, 0, 7, 0},
    {13, 7, 0, 1, 0, 1, 0, 7, 0},
    {14, 7, 0, 1, 0, 1, 0, 7, 0},
    {15, 7, 1, 1, 0, 0, 0, 7, 0},
}};

// Floor 3: 89 screens.
inline constexpr std::array<WindRoom, 89> kFloor3 = {{
    {3, 1, 0, 0, 0, 1, 0, 4, 0},
    {4, 1, 0, 1, 1, 0, 0, 5, 0},
    {5, 1, 0, 0, 0, 1, 0, 13, 10},
    {6, 1, 0, 1, 1, 0, 0, 14, 10},
    {12, 1, 0, 0, 1, 1, 0, 4, 0},
    {13, 1, 0, 1, 0, 1, 0, 4, 0},
    {14, 1, 0, 1, 1, 1, 0, 2, 0},
    {15, 1, 0, 1, 0, 0, 0, 5, 0},
    {2, 2, 0, 0, 0, 1, 0, 2, 0},
    {3, 2, 0, 1, 1, 1, 0, 4, 0},
    {4, 2, 1, 1, 0, 0, 0, 3, 0},
    {5, 2, 0, 0, 1, 1, 0, 10, 10},
    {6, 2, 1, 1, 0, 1, 0, 13, 10},
    {7, 2, 0, 1, 1, 0, 0, 14, 10},
    {11, 2, 0, 0, 0, 1, 0, 3, 0},
    {12, 2, 1, 1, 1, 1, 0, 4, 0},
    {13, 2, 0, 1, 0, 0, 0, 4, 0},
    {14, 2, 1, 0, 1, 0, 0, 2, 0},
    {15, 2, 0, 0, 0, 1, 0, 13, 0},
    {16, 2, 0, 1, 1, 0, 0, 14, 0},
    {1, 3, 0, 0, 0, 1, 0, 5, 0},
    {2, 3, 0, 1, 1, 1, 0, 4, 0},
    {3, 3, 1, 1, 0, 1, 0, 2, 0},
    {4, 3, 0, 1, 0, 5, 0, 4, 0},
    {5, 3, 1, 4, 0, 0, 0, 10, 10},
    {6, 3, 0, 0, 0, 1, 0, 6, 10},
    {7, 3, 1, 1, 0, 1, 0, 6, 10},
    {8, 3, 0, 1, 1, 0, 0, 14, 10},
    {10, 3, 0, 0, 1, 1, 0, 4, 0},
    {11, 3, 0, 1, 0, 0, 1, 4, 0},
    {12, 3, 1, 0, 1, 1, 0, 2, 0},
    {13, 3, 0, 1, 0, 1, 0, 2, 0},
    {14, 3, 1, 1, 0, 4, 0, 4, 0},
    {15, 3, 0, 5, 1, 1, 0, 2, 0},
    {16, 3, 1, 1, 0, 1, 0, 14, 0},
    {17, 3, 0, 1, 0, 0, 0, 10, 0},
    {1, 4, 0, 0, 0, 0, 0, 0, 0},
    {2, 4, 1, 0, 0, 1, 0, 4, 0},
    {3, 4, 0, 1, 1, 0, 0, 5, 0},
    {4, 4, 0, 0, 0, 0, 0, 0, 0},
    {5, 4, 0, 0, 0, 0, 0, 0, 10},
    {6, 4, 0, 0, 1, 0, 0, 3, 10},
    {7, 4, 0, 0, 0, 1, 0, 13, 10},
    {8, 4, 1, 1, 1, 0, 0, 14, 10},
    {9, 4, 0, 0, 0, 0, 0, 0, 0},
    {10, 4, 1, 0, 1, 0, 0, 4, 0},
    {11, 4, 0, 0, 1, 1, 0, 4, 0},
    {12, 4, 1, 1, 0, 0, 0, 2, 0},
    {13, 4, 0, 0, 0, 0, 0, 0, 0},
    {14, 4, 0, 0, 0, 0, 0, 0, 0},
    {15, 4, 1, 0, 0, 1, 0, 10, 0},
    {16, 4, 0, 1, 1, 0, 0, 14, 0},
    {17, 4, 0, 0, 0, 0, 0, 0, 0},
    {1, 5, 0, 0, 0, 1, 0, 5, 0},
    {2, 5, 0, 1, 1, 1, 0, 4, 0},
    {3, 5, 1, 1, 0, 1, 0, 3, 0},
    {4, 5, 0, 1, 1, 4, 0, 4, 0},
    {5, 5, 0, 5, 0, 1, 0, 10, 10},
    {6, 5, 1, 1, 1, 1, 0, 6, 10},
    {7, 5, 0, 1, 0, 1, 0, 14, 10},
    {8, 5, 1, 1, 0, 0, 0, 10, 10},
    {10, 5, 1, 0, 0, 1, 0, 4, 0},
    {11, 5, 1, 1, 0, 0, 0, 2, 0},
    {12, 5, 0, 0, 1, 1, 0, 13, 0},
    {13, 5, 0, 1, 0, 1, 0, 14, 0},
    {14, 5, 0, 1, 1, 0, 0, 14, 0},
    {15, 5, 0, 0, 0, 1, 0, 13, 0},
    {16, 5, 1, 1, 0, 1, 0, 14, 0},
    {17, 5, 0, 1, 0, 0, 0, 13, 0},
    {2, 6, 1, 0, 0, 0, 0, 5, 0},
    {3, 6, 0, 0, 1, 1, 0, 4, 0},
    {4, 6, 1, 1, 0, 0, 0, 3, 0},
    {5, 6, 0, 0, 1, 1, 0, 10, 10},
    {6, 6, 1, 1, 0, 1, 0, 13, 10},
    {7, 6, 0, 1, 0, 0, 0, 14, 10},
    {11, 6, 0, 0, 0, 1, 0, 13, 0},
    {12, 6, 1, 1, 1, 0, 0, 14, 0},
    {13, 6, 0, 0, 0, 1, 0, 14, 0},
    {14, 6, 1, 1, 0, 1, 0, 3, 0},
    {15, 6, 0, 1, 1, 1, 0, 2, 0},
    {16, 6, 0, 1, 0, 0, 0, 13, 0},
    {3, 7, 1, 0, 0, 1, 0, 4, 0},
    {4, 7, 0, 1, 0, 0, 0, 5, 0},
    {5, 7, 1, 0, 0, 1, 0, 13, 10},
    {6, 7, 0, 1, 0, 0, 0, 10, 10},
    {12, 7, 1, 0, 0, 1, 0, 13, 0},
    {13, 7, 0, 1, 0, 1, 0, 14, 0},
    {14, 7, 0, 1, 0, 0, 0, 10, 0},
    {15, 7, 1, 0, 0, 0, 1, 14, 0},
}};

// Floor 4: 89 screens.
inline constexpr std::array<WindRoom, 89> kFloor4 = {{
    {3, 1, 0, 0, 1, 1, 0, 3, 10},
    {4, 1, 0, 1, 0, 1, 0, 7, 10},
    {5, 1, 0, 1, 1, 1, 0, 11, 10},
    {6, 1, 0, 1, 0, 0, 0, 12, 10},
    {12, 1, 0, 0, 0, 1, 0, 12, 0},
    {13, 1, 0, 1, 1, 1, 0, 6, 0},
    {14, 1, 0, 1, 0, 1, 0, 6, 0},
    {15, 1, 0, 1, 0, 0, 0, 11, 0},
    {2, 2, 0, 0, 1, 1, 0, 7, 10},
    {3, 2, 1, 1, 0, 0, 0, 6, 10},
    {4, 2, 0, 0, 1, 1, 0, 6, 10},
    {5, 2, 1, 1, 0, 0, 0, 6, 10},
    {6, 2, 0, 0, 0, 1, 0, 6, 0},
    {7, 2, 0, 1, 1, 0, 0, 6, 0},
    {11, 2, 0, 0, 1, 0, 0, 11, 0},
    {12, 2, 0, 0, 1, 0, 0, 11, 0},
    {13, 2, 1, 0, 1, 1, 0, 3, 0},
    {14, 2, 0, 1, 1, 1, 0, 2, 0},
    {15, 2, 0, 1, 0, 1, 0, 7, 0},
    {16, 2, 0, 1, 0, 0, 0, 12, 0},
    {1, 3, 0, 0, 0, 1, 0, 6, 10},
    {2, 3, 1, 1, 1, 1, 0, 11, 10},
    {3, 3, 0, 1, 0, 4, 0, 11, 10},
    {4, 3, 1, 0, 0, 5, 0, 11, 10},
    {5, 3, 0, 0, 0, 1, 0, 12, 0},
    {6, 3, 0, 1, 0, 1, 0, 2, 0},
    {7, 3, 1, 1, 0, 1, 0, 3, 0},
    {8, 3, 0, 1, 1, 0, 0, 7, 0},
    {10, 3, 0, 0, 0, 1, 1, 12, 0},
    {11, 3, 1, 1, 1, 0, 0, 7, 0},
    {12, 3, 1, 0, 1, 1, 0, 2, 0},
    {13, 3, 1, 1, 0, 0, 0, 3, 0},
    {14, 3, 1, 0, 0, 4, 0, 7, 0},
    {15, 3, 0, 5, 0, 1, 0, 11, 0},
    {16, 3, 0, 1, 1, 1, 0, 2, 0},
    {17, 3, 0, 1, 0, 0, 0, 12, 0},
    {1, 4, 0, 0, 0, 0, 0, 8, 10},
    {2, 4, 1, 0, 1, 0, 0, 11, 10},
    {3, 4, 0, 0, 1, 0, 0, 6, 10},
    {4, 4, 0, 0, 0, 0, 0, 0, 10},
    {5, 4, 0, 0, 0, 0, 0, 0, 0},
    {6, 4, 0, 0, 1, 1, 0, 6, 0},
    {7, 4, 0, 1, 0, 1, 0, 7, 0},
    {8, 4, 1, 1, 1, 1, 0, 2, 0},
    {9, 4, 0, 0, 0, 0, -1, 19, 0},
    {10, 4, 0, 1, 1, 1, 0, 7, 0},
    {11, 4, 1, 1, 0, 1, 0, 6, 0},
    {12, 4, 1, 1, 0, 0, 0, 6, 0},
    {13, 4, 0, 0, 0, 0, 0, 0, 0},
    {14, 4, 0, 0, 0, 0, 0, 0, 0},
    {15, 4, 0, 0, 1, 1, 0, 7, 0},
    {16, 4, 1, 1, 0, 0, 0, 6, 0},
    {17, 4, 0, 0, 0, 0, 0, 0, 0},
    {1, 5, 0, 0, 0, 1, 0, 11, 10},
    {2, 5, 1, 1, 1, 1, 0, 6, 10},
    {3, 5, 1, 1, 0, 0, 0, 11, 10},
    {4, 5, 0, 0, 1, 0, 0, 6, 0},
    {5, 5, 0, 5, 0, 1, 0, 7, 0},
    {6, 5, 1, 1, 1, 0, 0, 6, 0},
    {7, 5, 0, 0, 0, 1, 0, 7, 0},
    {8, 5, 1, 1, 0, 0, 0, 7, 0},
    {10, 5, 1, 0, 0, 1, 0, 7, 0},
    {11, 5, 0, 1, 1, 1, 0, 6, 0},
    {12, 5, 0, 1, 0, 0, 0, 11, 0},
    {13, 5, 0, 0, 1, 1, 0, 7, 0},
    {14, 5, 0, 1, 0, 1, 0, 6, 0},
    {15, 5, 1, 1, 0, 1, 0, 7, 0},
    {16, 5, 0, 1, 0, 1, 0, 6, 0},
    {17, 5, 0, 1, 0, 0, 0, 11, 0},
    {2, 6, 1, 0, 0, 1, 0, 3, 10},
    {3, 6, 0, 1, 1, 0, 0, 6, 10},
    {4, 6, 1, 0, 0, 1, 0, 7, 0},
    {5, 6, 0, 1, 0, 1, 0, 6, 0},
    {6, 6, 1, 1, 1, 1, 0, 6, 0},
    {7, 6, 0, 1, 0, 0, 0, 11, 0},
    {11, 6, 1, 0, 0, 1, 0, 7, 0},
    {12, 6, 0, 1, 1, 1, 0, 6, 0},
    {13, 6, 1, 1, 0, 0, 0, 7, 0},
    {14, 6, 0, 0, 1, 1, 0, 11, 0},
    {15, 6, 0, 1, 0, 1, 0, 11, 0},
    {16, 6, 0, 1, 0, 0, 0, 12, 0},
    {3, 7, 1, 0, 0, 1, 0, 6, 10},
    {4, 7, 0, 1, 0, 1, 1, 7, 10},
    {5, 7, 0, 1, 0, 0, 0, 11, 10},
    {6, 7, 1, 0, 0, 0, 0, 11, 0},
    {12, 7, 1, 0, 0, 1, 0, 7, 0},
    {13, 7, 0, 1, 0, 0, 0, 6, 0},
    {14, 7, 1, 0, 0, 1, 1, 11, 0},
    {15, 7, 0, 1, 0, 0, 0, 11, 0},
}};

// Floor 5: 88 screens.
inline constexpr std::array<WindRoom, 88> kFloor5 = {{
    {3, 1, 0, 0, 1, 0, 0, 6, 10},
    {4, 1, 0, 0, 0, 1, 0, 11, 10},
    {5, 1, 0, 1, 1, 1, 0, 7, 10},
    {6, 1, 0, 1, 0, 0, 0, 6, 10},
    {12, 1, 0, 0, 1, 1, 0, 6, 0},
    {13, 1, 0, 1, 0, 1, 0, 7, 0},
    {14, 1, 0, 1, 0, 1, 0, 11, 0},
    {15, 1, 0, 1, 0, 0, 0, 17, 0},
    {2, 2, 0, 0, 0, 1, 0, 11, 10},
    {3, 2, 1, 1, 1, 1, 0, 7, 10},
    {4, 2, 0, 1, 1, 1, 0, 6, 10},
    {5, 2, 1, 1, 0, 0, 0, 7, 10},
    {6, 2, 0, 0, 1, 1, 0, 6, 10},
    {7, 2, 0, 1, 0, 0, 0, 11, 10},
    {11, 2, 0, 0, 0, 1, 0, 7, 0},
    {12, 2, 1, 1, 0, 1, 0, 6, 0},
    {13, 2, 0, 1, 0, 1, 0, 11, 0},
    {14, 2, 0, 1, 1, 1, 0, 6, 0},
    {15, 2, 0, 1, 0, 1, 0, 17, 0},
    {16, 2, 0, 1, 1, 0, 0, 7, 0},
    {1, 3, 0, 0, 0, 1, 0, 13, 10},
    {2, 3, 0, 1, 1, 1, 0, 10, 10},
    {3, 3, 1, 1, 1, 0, 0, 11, 10},
    {4, 3, 1, 5, 0, 1, 0, 7, 10},
    {5, 3, 0, 1, 0, 1, 0, 6, 10},
    {6, 3, 1, 1, 1, 1, 0, 6, 10},
    {7, 3, 0, 1, 0, 1, 0, 11, 10},
    {8, 3, 0, 1, 0, 0, 0, 16, 10},
    {10, 3, 0, 0, 0, 1, 0, 12, 0},
    {11, 3, 0, 1, 1, 0, 0, 7, 0},
    {12, 3, 0, 0, 1, 1, 0, 11, 0},
    {13, 3, 0, 1, 0, 1, 0, 6, 0},
    {14, 3, 1, 1, 0, 0, 0, 7, 0},
    {15, 3, 0, 5, 0, 1, 0, 6, 0},
    {16, 3, 1, 1, 0, 1, 0, 7, 0},
    {17, 3, 0, 1, 0, 0, 0, 11, 0},
    {1, 4, 0, 0, 0, 0, 0, 0, 10},
    {2, 4, 1, 0, 0, 0, 0, 14, 10},
    {3, 4, 1, 0, 1, 0, 0, 11, 10},
    {4, 4, 0, 0, 0, 0, 0, 0, 10},
    {5, 4, 0, 0, 0, 0, 0, 0, 10},
    {6, 4, 1, 0, 1, 1, 0, 7, 10},
    {7, 4, 0, 1, 0, 1, 0, 6, 10},
    {8, 4, 0, 1, 0, 0, 0, 19, 10},
    {10, 4, 0, 0, 0, 1, 0, 0, 0},
    {11, 4, 1, 1, 1, 1, 0, 16, 0},
    {12, 4, 1, 1, 1, 0, 0, 11, 0},
    {13, 4, 0, 0, 0, 0, 0, 0, 0},
    {14, 4, 0, 0, 0, 0, 0, 0, 0},
    {15, 4, 0, 0, 0, 1, 0, 11, 0},
    {16, 4, 0, 1, 1, 0, 0, 7, 0},
    {17, 4, 0, 0, 0, 0, 0, 0, 0},
    {1, 5, 0, 0, 0, 1, 0, 10, 10},
    {2, 5, 0, 1, 1, 1, 0, 14, 10},
    {3, 5, 1, 1, 1, 1, 0, 6, 10},
    {4, 5, 0, 1, 0, 1, 0, 7, 10},
    {5, 5, 0, 1, 0, 1, 0, 11, 10},
    {6, 5, 1, 1, 1, 1, 0, 11, 10},
    {7, 5, 0, 1, 0, 1, 0, 7, 10},
    {8, 5, 0, 1, 0, 0, 1, 12, 10},
    {10, 5, 0, 0, 0, 1, 0, 12, 0},
    {11, 5, 1, 1, 0, 0, 0, 11, 0},
    {12, 5, 1, 0, 0, 1, 0, 7, 0},
    {13, 5, 0, 1, 0, 1, 0, 7, 0},
    {14, 5, 0, 1, 1, 1, 0, 6, 0},
    {15, 5, 0, 1, 0, 1, 0, 7, 0},
    {16, 5, 1, 1, 0, 1, 0, 6, 0},
    {17, 5, 0, 1, 0, 0, 0, 12, 0},
    {2, 6, 1, 0, 0, 0, 0, 13, 10},
    {3, 6, 1, 0, 1, 0, 0, 4, 10},
    {4, 6, 0, 0, 1, 1, 0, 5, 10},
    {5, 6, 0, 1, 1, 0, 0, 4, 10},
    {6, 6, 1, 0, 1, 1, 0, 4, 10},
    {7, 6, 0, 1, 0, 0, 0, 4, 10},
    {11, 6, 0, 0, 0, 1, 0, 7, 0},
    {12, 6, 0, 1, 1, 1, 0, 3, 0},
    {13, 6, 0, 1, 0, 1, 0, 17, 0},
    {14, 6, 1, 1, 0, 1, 0, 6, 0},
    {15, 6, 0, 1, 0, 1, 0, 6, 0},
    {16, 6, 0, 1, 0, 0, 1, 11, 0},
    {3, 7, 1, 0, 0, 1, 0, 4, 10},
    {4, 7, 1, 1, 0, 0, 0, 5, 10},
    {5, 7, 1, 0, 0, 1, 0, 4, 10},
    {6, 7, 1, 1, 0, 0, 0, 5, 10},
    {12, 7, 1, 0, 0, 1, 0, 11, 0},
    {13, 7, 0, 1, 0, 1, 0, 8, 0},
    {14, 7, 0, 1, 0, 1, 0, 6, 0},
    {15, 7, 0, 1, 0, 0, 0, 12, 0},
}};


// Holds what differs between the floors for BuildFloor, WriteDefaults and FixMinimumLevel. The
// constants further down are filled by position, so a new field has to be added to them in the
// same place.
struct FloorInfo {
    // name goes into AreaName and has to match the strings that OnFloor and the event rules test.
    // stateFile is handed to LoadAreaMapState.
    std::string_view name, stateFile, title;
    // Written to floorLabelCellX; the matching y cell is 224 on the ordinary rooms of the five
    // floors.
    int floorLabel;
    // False on floors 2 and 5, whose screens without a room row get no spawn table from
    // WriteDefaults.
    bool defaultSpawns;
    int maxX, maxY;          // the screens the defaults are written to
    // The minimum monster level is the leader's level plus levelStep, but not less than baseLevel.
    int baseLevel, levelStep;
};

// The default spawn table of floors 1, 3 and 4.
void WriteFloorSpawnDefaults(ScreenRecord& s, int floor) {
    // These values last where no shaper runs afterwards, because a room row brings its own spawn
    // table. Floor 1's (9, 4), for example, has no row and keeps them.
    static constexpr std::array<std::array<int, 2>, 9> kGround = {{
        {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 15}, {7, 3}, {8, 3}, {9, 4}}};
    static constexpr std::array<std::array<int, 2>, 9> kUpper = {{
        {9, 15}, {10, 5}, {3, 18}, {4, 5}, {5, 18}, {6, 5}, {7, 18}, {8, 5}, {11, 12}}};
    s.maxMonsters = 4;
    s.initialMonsters = floor == 1 ? 10 : 4;
    // Nine is the length of both tables. The loop below goes by the table size, so the number and
    // the tables must be changed together.
    s.spawnEntries = 9;
    s.respawnDelay = 9;
    const auto& table = floor == 1 ? kGround : kUpper;
    for (size_t k = 0; k < table.size(); ++k) {
        s.spawnKind[k + 1] = table[k][0];
        s.spawnWeight[k + 1] = table[k][1];
    }
}

void WriteDefaults(ScreenRecord& s, const FloorInfo& f, int floor) {
    // Comes first, so that the values below are written onto a cleared screen and are not lost
    // again.
    ClearScreenShape(s);
    s.foregroundZoom = 0;
    s.mirrorFloor = 0;
    // The pit of a variant 1 room puts its terrain at this same height.
    s.hazardLevel = -600;
    s.background1 = "ZI-sinK1.jpg";
    s.layers[1] = "SH-sinK1.png";
    // The stairs code and the corridor shaper fill this layer later.
    s.layers[2] = "";
    s.title = f.title;
    s.areaLabelCellX = 160;
    s.areaLabelCellY = 144;
    s.floorLabelCellX = f.floorLabel;
    s.floorLabelCellY = 224;
    s.deepLine = -900;
    s.extraLayer = "";
    // The usual value. ShapeWindShrineScreen can change it to 21 at the top and 20 at the bottom
    // of the map, and the corridor shaper sets 3.
    s.sceneryKind = 22;
    s.music = "sinKA";
    s.lightMode = 0;
    // Boss fights are switched on after this, by the corridor shaper on floor 4 and by the
    // builders of floors 1 and 5, so the defaults must not run later than those.
    s.bossFight = 0;
    s.slideFloor = 0;
    s.bossMark = 0;
    if (f.defaultSpawns) WriteFloorSpawnDefaults(s, floor);
}

// N is taken from the room table, so floors with 88 and 89 screens share this function. extras is
// called for a row after its shaper has run, which lets it replace spawn counts and flags; a null
// pointer means there are none.
template <size_t N>
void BuildFloor(int floor, const FloorInfo& f, const std::array<WindRoom, N>& rooms, void (*extras)(const WindRoom&)) {
    // Loaded before the screens are written. FixMinimumLevel, called by the builders afterwards,
    // goes by the MinMonsterLevel found then.
    LoadAreaMapState(f.stateFile);
    MapSetMaxX = 17;
    MapSetMaxY = 7;
    // Must be set before the rooms are shaped, because the spawn minimums and the corridor's boss
    // flag go by the floor name.
    AreaName = std::string(f.name);
    // The block is larger than the map of 17 by 7: floor 1 covers columns 0 to 17 and rows 1 to
    // 15, which is 270 screens, and the other floors columns 0 to 20 and rows 1 to 20, which is
    // 420. Screens without a room row thus get the floor's title and pictures too. Row 0 is left
    // alone.
    for (int x = 0; x <= f.maxX; ++x) {
        for (int y = 1; y <= f.maxY; ++y) WriteDefaults(Screens[static_cast<size_t>(x)][static_cast<size_t>(y)], f, floor);
    }
    // The tables run row by row from the top, so a screen in row 2 finds the exits of a listed
    // screen above it already written.
    for (const WindRoom& r : rooms) {
        BuildScreenX = r.x;
        BuildScreenY = r.y;
        // Variant -1 marks the corridor at (9, 4) on floors 2 and 4. The exit columns of such a
        // row are not used; the shaper opens left and right itself.
        if (r.variant < 0) {
            ShapeWindShrineCorridor(0, 1, 0, 1, 5, r.code);
        } else {
            ShapeWindShrineScreen(r.up, r.left, r.down, r.right, r.variant, r.code);
        }
        if (r.bonus != 0) SetScreenLevelBonus(r.bonus);
        if (extras != nullptr) extras(r);
    }
}

// The lowest monster level: recomputed when the saved value is negative; on a first build (no
// state file) computed and followed by the first visit's items.
bool FixMinimumLevel(const FloorInfo& f) {
    // With a leader at level 30, floor 3 gives 30 + 4 = 34. At level 10 it gives 14, which is
    // below the base of 23, so 23 is used.
    const int level = LeaderLevel() + f.levelStep;
    const int wanted = level < f.baseLevel ? f.baseLevel : level;
    // A negative value is replaced by wanted, which is at least 20 on these floors. The next test
    // then returns false, so a recomputed level does not bring out the first visit's items.
    if (MinMonsterLevel < 0) MinMonsterLevel = wanted;
    // Zero marks the first build. A positive value from an earlier visit is kept, even if the
    // leader has gained levels since.
    if (MinMonsterLevel != 0) return false;
    MinMonsterLevel = wanted;
    return true;
}

// Works on the screen given, not on the one being built. A screen has one set of object fields, so
// a second call for the same screen replaces the first object.
void PlaceObject(int x, int y, int category, int entry, int ox, int oy) {
    ScreenRecord& s = ScreenAt(x, y);
    s.objectCategory = category;
    s.objectEntry = entry;
    s.objectX = ox;
    s.objectY = oy;
}

// After the three strings come floorLabel, defaultSpawns, maxX, maxY, baseLevel and levelStep. A
// leader at level 21 gives a minimum of 23 on floor 1 (21 + 2) and of 25 on floor 5 (21 + 4).
constexpr FloorInfo kFloorInfo1 = {"風神殿", "MP21", "風の神殿　1階", 0, true, 17, 15, 20, 2};
constexpr FloorInfo kFloorInfo2 = {"風神殿2", "MP22", "風の神殿　2階", 32, false, 20, 20, 22, 3};
constexpr FloorInfo kFloorInfo3 = {"風神殿3", "MP23", "風の神殿　3階", 64, true, 20, 20, 23, 4};
constexpr FloorInfo kFloorInfo4 = {"風神殿4", "MP24", "風の神殿　4階", 92, true, 20, 20, 24, 4};
constexpr FloorInfo kFloorInfo5 = {"風神殿5", "MP25", "風の神殿　5階", 128, false, 20, 20, 25, 4};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shapers

void SetWindShrineSpawnTable(int spawnCode) {
    ScreenRecord& s = Built();
    // Starts at the fallback, so a code that matches no row needs no separate case.
    const SpawnCode* found = &kOtherCodes;
    for (const SpawnCode& c : kSpawnCodes) {
        if (c.code == spawnCode) found = &c;
    }
    WriteSpawnCode(s, *found);
    const bool upper = OnFloor("風神殿3") || OnFloor("風神殿4") || OnFloor("風神殿5");
    // On floors 3 to 5 a first count below 4 becomes 4. The largest count is not touched here, so
    // code 10 on floor 3 ends with 4 at the start and a largest count of 3. Screens with a boss
    // kind keep their own counts.
    if (upper && s.initialMonsters < 4 && s.bossKind == 0) s.initialMonsters = 4;
    // Floors 4 and 5 raise the largest count as well: code 11 goes from 3 and 3 to 4 and 4. Code
    // 19 has boss kind 23 and stays at 2 and 2.
    if ((OnFloor("風神殿4") || OnFloor("風神殿5")) && s.maxMonsters < 4 && s.bossKind == 0) {
        s.maxMonsters = 4;
        s.initialMonsters = 4;
    }
    // The draw stands before the boss test, so one draw is used up on a boss screen too, although
    // such a screen does not turn rare.
    if (base::RandomDraw(100) == 0 && s.bossKind == 0) MakeRareMonsterScreen(s);
}

// Writes the exits first and the spawn table last, with the scenery value, pictures and terrain
// between. The terrain is laid down in layers: the whole floor, the wall bands over it, then pit
// and stairs, then openings and edge walls. This relies on a later rectangle counting over an
// earlier one, so the order of the ScreenAddTerrainRect calls matters.
void ShapeWindShrineScreen(int up, int left, int down, int right, int variant, int spawnCode) {
    ScreenRecord& s = Built();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;

    // The top row is lit from above, the bottom rows from below; a row-2 or row-6 screen takes
    // the same light when its neighbour in the edge row is closed towards it.
    const int x = BuildScreenX;
    if (BuildScreenY == 1) s.sceneryKind = 21;
    if (BuildScreenY == 2) {
        const ScreenRecord& above = ScreenAt(x, 1);
        // The upper screen's down, left and right exits must all be 0. On floor 1, (3, 1) has down
        // 1, so (3, 2) keeps the default 22.
        if (above.exitDown == 0 && above.exitLeft == 0 && above.exitRight == 0) s.sceneryKind = 21;
    }
    if (BuildScreenY == 7) s.sceneryKind = 20;
    if (BuildScreenY == 6) {
        const ScreenRecord& below = ScreenAt(x, 7);
        if (below.exitUp == 0 && below.exitLeft == 0 && below.exitRight == 0) s.sceneryKind = 20;
    }

    // The wall pictures belong to closed sides alone. A stairs side gets its picture from the
    // stairs code, and sides with 1 or 2 stay open.
    if (left == 0) ScreenAddPiece(1, 1, 0, 0, 44, 450, 0, 0);
    if (right == 0) ScreenAddPiece(1, 1, 50, 0, 99, 450, 981, 0);
    if (up == 0) ScreenAddPiece(1, 1, 400, 0, 623, 145, 400, 30);

    // The grid is first set to height 0, then the bands at rows 0 to 18 and 42 to 48 are raised to
    // 1000, which leaves rows 19 to 41 as the floor.
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    ScreenAddTerrainRect(0, 104, 0, 18, 1000);
    ScreenAddTerrainRect(0, 104, 42, 48, 1000);

    if (variant == 1) {
        // The pit's terrain lies at -600, well past the depth set here. A stairs-down side in the
        // same room would replace this depth with -50.
        s.exitFallDepth = -300;
        ScreenAddPiece(1, 1, 800, 140, 930, 370, 450, 200);
        ScreenAddTerrainRect(45, 57, 20, 41, -600);
    }

    // Stairs: a picture on sheet 2, four steps and the height at which they are left.
    struct Steps {
        std::array<std::array<int, 3>, 4> rects;   // x1, x2, height; all rows 19..43
    };
    // Shared by the four kinds of stairs. The picture goes into layers[2], so a second call for
    // the same room would replace the first one's picture; the room tables give a room one stairs
    // side at most.
    auto stairs = [&](std::string_view picture, int srcLeft, int srcRight, int atX, const Steps& st) {
        s.layers[2] = std::string(picture);
        ScreenAddPiece(1, 2, srcLeft, 0, srcRight, 512, atX, 0);
        for (const auto& r : st.rects) ScreenAddTerrainRect(r[0], r[1], 19, 43, r[2]);
    };
    // The steps rise to 10, 25, 43 and 60 against an exit height of 50, so the first three stay
    // below it and the last one passes it.
    if (right == 4) {
        s.exitFloorHeight = 50;
        stairs("ZI-sinK2.jpg", 750, 1024, 750, {{{{79, 84, 10}, {84, 89, 25}, {89, 94, 43}, {94, 100, 60}}}});
    }
    // Mirrors the right side: the same four heights, rising towards column 0, with the other
    // picture.
    if (left == 4) {
        s.exitFloorHeight = 50;
        stairs("ZI-sinK3.jpg", 0, 250, 0, {{{{17, 22, 10}, {12, 17, 25}, {7, 12, 43}, {0, 7, 60}}}});
    }
    // The steps sink to -15, -30, -45 and -60 against an exit depth of -50, so again just the last
    // one passes it. The pictures are swapped compared with stairs up: the left side uses
    // ZI-sinK2.jpg here and ZI-sinK3.jpg there.
    if (left == 5) {
        s.exitFallDepth = -50;
        stairs("ZI-sinK2.jpg", 0, 250, 0, {{{{19, 23, -15}, {15, 19, -30}, {10, 15, -45}, {5, 10, -60}}}});
        ScreenAddTerrainRect(0, 11, 0, 18, 1000);
    }
    if (right == 5) {
        s.exitFallDepth = -50;
        stairs("ZI-sinK3.jpg", 750, 1024, 750, {{{{79, 84, -15}, {84, 89, -30}, {89, 92, -45}, {93, 98, -60}}}});
        ScreenAddTerrainRect(90, 104, 0, 18, 1000);
    }

    // The lower edge is drawn in parts. Two parts 400 wide cover x 0 to 400 and 620 to 1020 in any
    // case; a closed lower side adds one 230 wide at 390, which ends at 620 and fills the gap.
    ScreenAddPiece(2, 1, 0, 450, 400, 500, 0, 400);
    ScreenAddPiece(2, 1, 0, 450, 400, 500, 620, 400);
    if (down == 0) ScreenAddPiece(2, 1, 0, 450, 230, 500, 390, 400);

    // An open side brings columns 43 to 59 of the wall band back down to 0, so this has to follow
    // the bands.
    if (up == 1) ScreenAddTerrainRect(43, 59, 0, 18, 0);
    if (down == 1) ScreenAddTerrainRect(43, 59, 42, 48, 0);
    // Values 1 and 2 keep the edge at floor height; closed sides and stairs get a wall. With
    // stairs up on the right, the top step spans columns 94 to 100 at height 60 and the wall
    // starts at 97, so columns 94 to 96 remain, still above the exit height of 50.
    if (left != 1 && left != 2) ScreenAddTerrainRect(0, 6, 0, 48, 1000);
    if (right != 1 && right != 2) ScreenAddTerrainRect(97, 104, 0, 48, 1000);

    SetWindShrineSpawnTable(spawnCode);
}

// Replaces the pictures, title and label cells that WriteDefaults gave the screen, so it must run
// after it. Up and down are closed and left and right open, whatever the table row says.
void ShapeWindShrineCorridor(int, int, int, int, int, int spawnCode) {
    ScreenRecord& s = Built();
    s.exitUp = 0;
    s.exitDown = 0;
    s.exitLeft = 1;
    s.exitRight = 1;
    s.background1 = "SH-sinKO2.png";
    s.layers[1] = "SH-sinKO1.png";
    s.layers[2] = "SH-sinKO3.png";
    s.title = "渡り廊下";
    s.areaLabelCellX = 80;
    s.areaLabelCellY = 176;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.sceneryKind = 3;
    s.lightMode = 1;
    ScreenAddPiece(1, 3, 0, 30, 1024, 450, 0, 30);
    ScreenAddPiece(2, 1, 0, 30, 1024, 450, 0, 30);
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    // The walls of height 800 leave rows 23 to 37 as the way through. The fourth rectangle then
    // raises a single row, 23, between columns 28 and 41.
    ScreenAddTerrainRect(0, 104, 0, 22, 800);
    ScreenAddTerrainRect(0, 104, 38, 48, 800);
    ScreenAddTerrainRect(28, 41, 23, 23, 800);
    // Floor 2 uses the corridor with code 18 and keeps the default of no boss fight; floor 4 uses
    // it with code 19. That code names a boss kind, so floor 4's raised minimums leave its counts
    // alone.
    if (OnFloor("風神殿4")) s.bossFight = 1;
    SetWindShrineSpawnTable(spawnCode);
}

// ---------------------------------------------------------------------------------------------
// Floors

void WindShrineBuildFloor1() {
    BuildFloor(1, kFloorInfo1, kFloor1, [](const WindRoom& r) {
        // The row for this screen has spawn code 17, which spawns kind 34, the necromancer. The
        // flag goes by position and is set after the shaper has run.
        if (r.x == 13 && r.y == 3) Built().bossFight = 1;
    });
    // WindShrineEventCheck has its entrance rule for this screen, so the two positions must stay
    // the same.
    Screens[17][4].eventOnEntry = 1;
    ScreenPutSavePoint(12, 3);
    ScreenPutSavePoint(3, 3);
    ScreenPutTechniqueBook(12, 1, 3, 3);
    // What stands above this line is placed on each build, what follows on the first build alone,
    // so later builds do not lay those items again.
    if (!FixMinimumLevel(kFloorInfo1)) return;
    ScreenPutReward4(16, 2);
    ScreenPutReward5(17, 3);
    ScreenPutReward8(10, 5);
    ScreenPutReward4(16, 6);
    ScreenPutItem(2, 6, 13, 20);
    ScreenPutItem(12, 7, 5, 17);
    ScreenPutReward2(1, 3);
    ScreenPutReward8(4, 5);
    ScreenPutMaterial(5, 5, 19);
    ScreenPutMaterial(7, 5, 30);
}

void WindShrineBuildFloor2() {
    BuildFloor(2, kFloorInfo2, kFloor2, nullptr);
    // This is the corridor where WindShrineEventCheck starts the second-floor meeting. The dig
    // site at (15, 2) goes by contact triggers 5 and 6 and gets no entry flag here.
    Screens[9][4].eventOnEntry = 1;
    ScreenPutSavePoint(4, 1);
    ScreenPutSavePoint(10, 4);
    ScreenPutTechniqueBook(2, 6, 4, 3);
    if (!FixMinimumLevel(kFloorInfo2)) return;
    ScreenPutReward1(17, 5);
    ScreenPutItem(7, 6, 8, 17);
    ScreenPutMaterial(16, 6, 20);
    ScreenPutReward1(10, 3);
    ScreenPutMaterial(7, 2, 23);
    ScreenPutMaterial(2, 2, 30);
    ScreenPutMaterial(14, 6, 19);
    ScreenPutReward1(12, 1);
    ScreenPutReward4(11, 2);
    ScreenPutReward4(13, 3);
    ScreenPutReward4(12, 4);
    ScreenPutReward4(16, 2);
    ScreenPutReward1(17, 3);
}

void WindShrineBuildFloor3() {
    BuildFloor(3, kFloorInfo3, kFloor3, nullptr);
    // The notice screen: the escape item lies there on every build.
    PlaceObject(15, 5, 19, 5, 520, 280);
    // Lets the notice rule for this screen run on arrival. The position must match the one in
    // WindShrineEventCheck.
    Screens[15][5].eventOnEntry = 1;
    // Has to follow BuildFloor: code 13 starts with 3, the minimum for floor 3 makes it 4, and
    // this line then sets the first count to 0.
    Screens[15][5].initialMonsters = 0;
    ScreenPutSavePoint(3, 4);
    ScreenPutSavePoint(7, 4);
    ScreenPutTechniqueBook(13, 2, 5, 3);
    ScreenPutTechniqueBook(13, 6, 1, 3);
    if (!FixMinimumLevel(kFloorInfo3)) return;
    ScreenPutItem(3, 1, 2, 18);
    ScreenPutItem(4, 7, 3, 17);
    ScreenPutItem(15, 1, 9, 6);
    ScreenPutMaterial(1, 3, 30);
    ScreenPutReward1(1, 5);
    ScreenPutItem(15, 2, 16, 1);
    ScreenPutMaterial(5, 1, 27);
    ScreenPutMaterial(6, 4, 28);
    ScreenPutMaterial(6, 7, 29);
}

void WindShrineBuildFloor4() {
    // No extras are passed, because the corridor shaper sets the boss flag for (9, 4) itself. No
    // entry flag follows either, as WindShrineEventCheck has no rule for this floor.
    BuildFloor(4, kFloorInfo4, kFloor4, nullptr);
    ScreenPutSavePoint(8, 4);
    ScreenPutSavePoint(1, 3);
    ScreenPutTechniqueBook(3, 4, 7, 4);
    if (!FixMinimumLevel(kFloorInfo4)) return;
    // Stands below the first-build test, unlike the object on floor 3, so later builds do not
    // place it.
    PlaceObject(15, 7, 14, 29, 510, 280);
    ScreenPutItem(15, 1, 7, 17);
    ScreenPutItem(5, 3, 1, 20);
    ScreenPutItem(17, 5, 4, 17);
    ScreenPutMaterial(4, 5, 30);
    ScreenPutMaterial(13, 7, 23);
    ScreenPutReward2(12, 5);
    ScreenPutReward1(12, 1);
    ScreenPutReward2(16, 6);
    ScreenPutMaterial(5, 7, 16);
}

void WindShrineBuildFloor5() {
    BuildFloor(5, kFloorInfo5, kFloor5, [](const WindRoom& r) {
        // Spawn code 17 stands in the rows of (15, 1), (15, 2) and (13, 6); of these three, (15,
        // 2) alone gets the boss flag.
        if (r.x == 15 && r.y == 2) Built().bossFight = 1;
        if (r.x == 10 && r.y == 4) {
            // The pedestal room: no monsters, the pedestal on its block, light shafts.
            ScreenRecord& s = Built();
            // The row's code 0 gave this screen counts of 3 and 3, and the minimum for floor 5
            // raised both to 4. The zeros win because extras run after the shaper.
            s.maxMonsters = 0;
            s.initialMonsters = 0;
            ScreenSetProp(1, 1, 570, 280, 770, 449, 420, 233, 183);
            // Raises columns 40 to 62 in the middle of the floor to 1000, the same height as the
            // room's walls.
            ScreenAddTerrainRect(40, 62, 23, 35, 1000);
            s.lightMode = 2;
        }
    });
    // On entry the event check can start the quest scene here; the key comes later, from contact
    // with slot 8.
    Screens[10][4].eventOnEntry = 1;
    // WindShrineEventCheck sets this flag after the top-floor scene. A later build then skips the
    // entry event and the boss flag, while the row's spawn code 16 with boss kind 19 is still
    // applied.
    if (StoryFlags[kFlagTopFloorScene] == 0) {
        Screens[11][4].eventOnEntry = 1;
        Screens[11][4].bossFight = 1;
    }
    ScreenPutSavePoint(17, 3);
    ScreenPutSavePoint(5, 3);
    ScreenPutTechniqueBook(15, 7, 2, 3);
    ScreenPutTechniqueBook(8, 3, 6, 4);
    if (!FixMinimumLevel(kFloorInfo5)) return;
    // Belongs to the first build alone. The screen's row has spawn code 19, so the object lies
    // where the crab demons of kind 24 spawn.
    PlaceObject(8, 4, 14, 23, 510, 280);
    ScreenPutMaterial(15, 1, 18);
    ScreenPutReward2(11, 2);
    ScreenPutReward6(11, 6);
    ScreenPutReward1(10, 3);
    ScreenPutReward1(10, 5);
    ScreenPutReward2(17, 5);
    ScreenPutReward2(6, 1);
    ScreenPutMaterial(1, 3, 18);
    ScreenPutMaterial(2, 6, 19);
    ScreenPutItem(15, 4, 6, 5);
}

}  // namespace game
