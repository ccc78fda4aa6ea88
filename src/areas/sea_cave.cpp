// areas/sea_cave.cpp: the sea cave's four floors and their shared monster kinds.
#include "areas/sea_cave.h"

#include <array>
#include <string>

#include "areas/dungeon_kinds.h"
#include "areas/dungeons.h"
#include "areas/level_bonus.h"
#include "areas/screen_shapers.h"
#include "base/random.h"
#include "field/map_registry.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------------
// Monster kinds

constexpr std::array<float, 7> kAllOnes{1, 1, 1, 1, 1, 1, 1};
// Shared by kinds 4 and 5, so a change here alters the elements of both.
constexpr std::array<float, 7> kAnglerElements{1, 1.25f, 0.75f, 1, 1, 1, 1};

// Rows must stay in ascending kind order. CaveMonsterKinds walks them with one cursor while it
// counts from 1 to 20, so a row out of order, or with a kind above 20, would hold the cursor and
// keep the rows behind it from being written too.
inline const std::array<FieldKindRow, 4> kFieldKinds = {{
    // kind name code subCode weapon armed geometry tint
    //   ruleX ruleY range move levelOffset attackBonus exp points drop element
    //   armor evade guard hover kindFactor singlePose
    //   elements resistances base growth drops
    {1, "マンタ", "zman", "zman", "W000", 0, {44, 28, 44, 20, 15, 24}, kTintWhite,
     1000, 0, 100, 0.6f, -3, 25, 6, 6, 30, 0,
     1, 0, 18, 10, std::nullopt, -1,
     kAllOnes, {0, 100, 100, 100, 100}, {20, 12, 15, 20, 300}, {25, 25, 25, 25, 50},
     {KindDropRow{1, 16, 1, 100}, KindDropRow{2, 16, 2, 50}, KindDropRow{3, 15, 1, 50}, KindDropRow{4, 15, 6, 25},
      KindDropRow{5, 13, 8, 20}}},
    {4, "アングラール", "zang", "zang", "W000", 0, {84, 48, 64, 52, 30, 64}, kTintWhite,
     1000, 0, 100, 0.1f, 3, 20, 3, 3, 30, 2,
     0, 0, 25, 0, std::nullopt, -1,
     kAnglerElements, {80, 50, 50, 0, 0}, {15, 25, 10, 15, 1020}, {25, 25, 25, 25, 50},
     {KindDropRow{3, 17, 6, 300}, KindDropRow{4, 7, 12, 20}}},
    {5, "アングラール触角", "zangs", "zang", "W000", 0, {64, 48, 64, 32, 24, 64}, kTintWhite,
     1001, 0, 100, 0.1f, 3, 20, 3, 3, 30, 2,
     0, 0, 0, 0, std::nullopt, std::nullopt,
     kAnglerElements, {80, 50, 50, 0, 0}, {15, 25, 10, 15, 420}, {25, 25, 25, 25, 50},
     {KindDropRow{3, 15, 6, 10}}},
    {18, "アイスドラゴン", "zwyv", "zwyb", "WB00", 0, {80, 28, 80, 35, 24, 64}, Rgb(136, 136, 255),
     1000, 250, 70, 0.85f, 5, 20, 12, 12, 250, 2,
     1, 0, 0, 45, 0.5f, std::nullopt,
     {1, 1.5f, 0.5f, 1, 1, 1, 1}, {100, 100, 100, 100, 100}, {30, 30, 20, 30, 200}, {40, 15, 25, 40, 50},
     {KindDropRow{1, 15, 1, 60}, KindDropRow{2, 15, 2, 20}, KindDropRow{3, 8, 12, 25}, KindDropRow{4, 17, 18, 20}}},
}};

constexpr std::array<int, 6> kPersonBody{30, 24, 44, 30, 20, 224};
constexpr std::array<int, 6> kSmallBody{44, 28, 44, 32, 20, 224};

// These kind numbers start at 23, above the 1 to 20 that CaveMonsterKinds clears and defines, so
// the figure writes do not touch the monsters written before them.
inline constexpr std::array<ScriptedFigureRow, 6> kFigures = {{
    {23, "パミーナ", "pam", "pam", "W000", 0, kSmallBody, FigureKind::Person},
    {26, "アリーチェ", "zarb", "nik", "WH11", 1, kPersonBody, FigureKind::Person},
    {27, "アルフ", "zalf", "nik", "WK01", 1, kPersonBody, FigureKind::Person},
    {28, "台座クリスタル", "cry-e", "cry", "W000", 0, {40, 20, 1000, 40, 10, 1000}, FigureKind::PedestalCrystal},
    {29, "クリスタル", "crb", "cry", "W000", 0, kSmallBody, FigureKind::Person},
    {30, "グラント", "pgrb", "pam", "W000", 0, kSmallBody, FigureKind::Person},
}};

// The family kinds, by kind number.
void DefineFamilyKind(int kind) {
    // A number without a case does nothing, which lets CaveMonsterKinds call this for each kind
    // from 1 to 20 and take kinds 1, 4, 5 and 18 from kFieldKinds instead.
    switch (kind) {
        case 2: DefineKindBat(2, 1, 0, 200); break;
        case 3: DefineKindHorse(3, 2, 1, 120); break;
        case 6: DefineKindJelly(6, 1, -3, 50); break;
        case 7: DefineKindJelly(7, 3, -3, 50); break;
        case 8: DefineKindJelly(8, 5, -3, 50); break;
        case 9: DefineKindBigJelly(9, 1, 300); break;
        case 10: DefineKindBigJelly(10, 2, 350); break;
        case 11: DefineKindBigJelly(11, 2, 350); break;
        case 14: DefineKindSiren(14, 0, 20, 240); break;
        case 15: DefineKindSiren(15, 2, 20, 300); break;
        case 16: DefineKindSiren(16, 0, 20, 0); break;
        case 19: DefineKindLeechSlime(19, 0, 1.0f, 2, 150); break;
        case 20: DefineKindLeechSlime(20, 0, 1.0f, 3, 150); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Room tables ("closed": solid rock, all exits 0)

constexpr RoomCell R(const char (&e)[5], int code) { return Room(e, code); }
// A closed cell still carries a preset code, unlike a gap, so it can choose a spawn table although
// no side is open.
constexpr RoomCell C(int code) { return Closed(code); }
constexpr RoomCell o = Gap;

// The four digits are up, left, down and right. Nothing checks that neighbours agree, so an
// opening has to be entered in both cells: (3,1) "0001" opens right and (4,1) "0110" opens left to
// meet it, then down to (4,2) "1100". The only area exit is the right side of (9,4).
inline constexpr RoomTable<9, 6> kFloor1 = {{
    //  x=1             2             3             4             5             6             7             8             9
    {{o,            o,            R("0001", 0), R("0110", 10), o,           R("0011", 2), R("0101", 10), R("0100", 8), o}},
    {{R("0001", 5), R("0111", 5), R("0101", 5), R("1100", 3), R("0011", 1), R("1100", 2), o,            o,            o}},
    {{R("0011", 3), R("1101", 11), R("0101", 11), R("0101", 2), R("1110", 2), o,          R("0011", 1), R("0101", 1), R("0110", 1)}},
    {{R("1001", 3), R("0101", 2), R("0100", 9), o,            R("1010", 2), R("0001", 11), R("1100", 8), o,           R("1012", 4)}},
    {{o,            o,            o,            o,            R("1001", 2), R("0110", 2), o,            R("0011", 2), R("1100", 1)}},
    {{o,            o,            o,            o,            o,            R("1001", 2), R("0101", 10), R("1100", 1), o}},
}};

// Columns 3 and 4 run side by side in rows 6 and 7 without an opening between them; they join
// above in row 5 and below in row 8. Area exits lead left from (3,7) and (8,7) and right from
// (4,7) and (9,7).
inline constexpr RoomTable<10, 8> kFloor2 = {{
    //  x=1             2             3             4             5             6             7             8             9             10
    {{R("0001", 2), R("0110", 2), o,            R("0001", 6), R("0101", 5), R("0110", 2), o,            o,            o,            o}},
    {{o,            R("1010", 2), o,            R("0010", 8), o,            R("1010", 2), o,            o,            o,            o}},
    {{R("0011", 2), R("1101", 1), R("0111", 3), R("1101", 5), R("0101", 2), R("1101", 2), R("0100", 8), o,            o,            o}},
    {{R("1000", 10), R("0011", 1), R("1100", 2), o,           o,            o,            o,            o,            o,            o}},
    {{o,            R("1001", 2), R("0111", 2), R("0111", 1), R("0100", 4), o,            R("0001", 2), R("0101", 2), R("0111", 1), R("0100", 4)}},
    {{o,            o,            R("1010", 1), R("1010", 1), o,            o,            o,            R("0011", 2), R("1110", 2), o}},
    {{o,            o,            R("1210", 1), R("1012", 1), o,            o,            o,            R("1200", 1), R("1002", 1), o}},
    {{o,            o,            R("1001", 4), R("1100", 4), o,            o,            o,            o,            o,            o}},
}};

// The left exit of (1,7) leads out of the area, as do the right exits of (8,1), (3,2) and (11,2).
// CaveBuildFloor3 places its scene, crystal and angler by these coordinates, so moving a room
// means moving them too.
inline constexpr RoomTable<12, 7> kFloor3 = {{
    //  x=1             2             3             4             5             6             7             8             9             10            11            12
    {{C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         R("0012", 10), C(0),        C(0),         C(0),         C(0)}},
    {{o,            o,            R("0012", 5), C(0),         C(0),         C(0),         R("0011", 12), R("1110", 12), C(0),       C(0),         R("0012", 7), C(0)}},
    {{C(0),         R("0001", 4), R("1110", 2), C(0),         C(0),         R("0001", 9), R("1110", 13), R("1011", 3), R("0101", 11), R("0111", 3), R("1110", 12), C(0)}},
    {{o,            o,            R("1011", 2), R("0110", 2), C(0),         R("0001", 3), R("1100", 3), R("1000", 12), C(0),         R("1001", 12), R("1100", 13), C(0)}},
    {{C(0),         R("0011", 1), R("1100", 2), R("1001", 10), R("0100", 9), o,           o,            o,            o,            o,            o,            o}},
    {{R("0011", 2), R("1100", 1), o,            o,            o,            o,            o,            o,            o,            o,            o,            o}},
    {{R("1200", 4), o,            o,            o,            o,            o,            o,            o,            o,            o,            o,            o}},
}};

// Area exits are the left side of (1,6) and the right side of (13,1). The table's 16 by 6 size is
// repeated in kFloors and in the loops of CaveBuildFloor4.
inline constexpr RoomTable<16, 6> kFloor4 = {{
    //  x=1             2             3             4             5             6             7             8             9             10            11            12            13            14            15            16
    {{C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         R("0012", 7), C(0),         C(0),         C(0)}},
    {{C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         C(0),         R("0011", 2), R("1101", 5), R("0111", 6), R("0100", 7), C(0)}},
    {{o,            o,            o,            o,            o,            o,            o,            o,            o,            R("0001", 8), R("0111", 6), R("1110", 7), R("0001", 9), R("1101", 13), R("0101", 12), R("0110", 6)}},
    {{C(0),         C(0),         C(0),         C(0),         R("0011", 5), R("0101", 6), R("0101", 7), R("0110", 12), C(0),        C(0),         R("1011", 7), R("1101", 6), R("0100", 13), R("0010", 13), R("0011", 12), R("1100", 7)}},
    {{C(0),         R("0011", 2), R("0101", 5), R("0101", 7), R("1110", 12), R("0001", 11), R("0110", 3), R("1011", 6), R("0101", 7), R("0111", 12), R("1100", 12), R("0011", 7), R("0101", 6), R("1101", 7), R("1100", 12), C(12)}},
    {{R("0201", 4), R("1100", 1), C(0),         R("0001", 13), R("1101", 12), R("0101", 3), R("1101", 3), R("1100", 3), R("0001", 5), R("1100", 12), C(0),        R("1001", 6), R("0100", 13), C(0),         C(0),         C(0)}},
}};

// ---------------------------------------------------------------------------------------------
// Spawn presets

// A spawn entry: a fixed kind, or a kind drawn per room as Int(Rnd * span) + kind.
struct SpawnPick { int kind, span, weight; };
// A span of 0 marks a fixed kind, for which WriteSpawnTable makes no random draw.
constexpr SpawnPick K(int kind, int weight) { return {kind, 0, weight}; }
// The span counts the possible kinds beginning with first: Draw(12, 2, w) gives 12 or 13.
constexpr SpawnPick Draw(int first, int span, int weight) { return {first, span, weight}; }
// The kind is drawn for each entry separately, so a preset that lists J twice, such as code 8, may
// get two different jellies or the same one twice.
constexpr SpawnPick J(int weight) { return Draw(6, 3, weight); }    // a jelly, 6..8
constexpr SpawnPick L(int weight) { return Draw(19, 2, weight); }   // a leech slime, 19 or 20

// entries says how many picks of the table are in use and must match the filled ones. The
// remaining picks are zero and would become kind 0 with weight 0 if entries were too large. Seven
// picks is the limit, reached by code 3.
struct CavePreset {
    int maxMonsters, initialMonsters;
    int entries;
    std::array<SpawnPick, 7> table;
};

// kPresets[code], codes 0..14.
inline constexpr std::array<CavePreset, 15> kPresets = {{
    // max initial n  spawn table (kind, weight)
    {4, 4, 6, {{K(3, 20), K(6, 20), K(7, 20), K(8, 20), K(19, 10), K(20, 10)}}},            // 0
    {4, 4, 6, {{K(3, 20), K(6, 20), K(7, 20), K(8, 20), K(19, 10), K(20, 10)}}},            // 1
    {4, 4, 6, {{K(3, 30), K(7, 20), K(8, 20), K(2, 20), K(9, 5), K(10, 5)}}},               // 2
    {4, 4, 7, {{K(3, 20), K(7, 15), K(8, 15), K(2, 30), K(9, 5), K(10, 5), K(5, 10)}}},     // 3
    {4, 5, 1, {{K(2, 100)}}},                                                               // 4
    {4, 4, 6, {{K(3, 40), K(6, 20), K(8, 20), K(1, 10), K(9, 5), K(10, 5)}}},               // 5
    {3, 4, 4, {{K(3, 40), K(18, 20), K(6, 20), K(7, 20)}}},                                 // 6
    {3, 4, 4, {{K(18, 25), K(1, 35), K(9, 20), K(10, 20)}}},                                // 7
    {4, 4, 6, {{J(25), J(25), L(30), K(9, 7), K(10, 8), K(11, 10)}}},                       // 8
    {4, 4, 4, {{K(1, 60), K(9, 15), K(10, 15), K(11, 10)}}},                                // 9
    {2, 2, 1, {{K(1, 100)}}},                                                               // 10
    {3, 2, 1, {{K(5, 100)}}},                                                               // 11
    {4, 4, 3, {{K(3, 40), K(2, 40), K(14, 20)}}},                                           // 12
    {4, 4, 6, {{J(20), J(20), L(30), K(9, 5), K(10, 5), K(14, 20)}}},                       // 13
    {4, 4, 2, {{K(12, 60), K(13, 40)}}},                                                    // 14
}};

// Replaces the 15 of the floor defaults in rooms that take a preset.
constexpr int kPresetRespawnDelay = 10;

// Fills the screen's slots from 1, so picks[0] lands in slot 1 and slot 0 is untouched. Slots
// above count keep their old contents. The random kinds are settled here, once per build of the
// screen, and not at each spawn. Weights are copied unscaled: preset 0 adds up to 100, the default
// table of floor 1 to 281.
void WriteSpawnTable(ScreenRecord& s, const SpawnPick* picks, int count) {
    s.spawnEntries = count;
    for (int i = 0; i < count; ++i) {
        const SpawnPick& p = picks[i];
        s.spawnKind[static_cast<size_t>(i + 1)] = p.span > 0 ? base::RandomDraw(p.span) + p.kind : p.kind;
        s.spawnWeight[static_cast<size_t>(i + 1)] = p.weight;
    }
}

// ---------------------------------------------------------------------------------------------
// Pieces (sheet 1 "SH-kaiD1.png", sheet 2 "ZI-kaiD3.jpg") and terrain (cells of 10 pixels)

struct Piece { int layer, sheet, left, top, right, bottom, x, y; };
// Both x bounds come before both y bounds, unlike the left, top, right, bottom order of Piece. The
// unit is a cell, so x 35 to 67 stands for about 350 to 670 pixels.
struct Rect { int x1, x2, y1, y2, height; };

// The two mouths are the halves of one 512 pixel wide picture. The right half is 256 wide and
// placed at 768, so it ends at 1024, the right edge of the screen.
constexpr Piece kMouthLeft{1, 2, 0, 0, 256, 450, 0, 0};
constexpr Piece kMouthRight{1, 2, 256, 0, 512, 450, 768, 0};
constexpr Piece kBackWall{1, 1, 650, 0, 1000, 115, 340, 30};
// Takes the same place as kBackWall but is cut from lower on the sheet and is 150 pixels high
// instead of 115.
constexpr Piece kBackWallFlooded{1, 1, 650, 150, 1000, 300, 340, 30};
constexpr Piece kLeftWall{1, 1, 360, 0, 470, 340, 0, 0};
constexpr Piece kRightWall{1, 1, 480, 0, 598, 340, 906, 0};
// Added in each cave room whatever its exits are. The two corners and the strip between them end
// at the same height: 260 + 202 and 400 + 62 both give 462.
constexpr std::array<Piece, 3> kFront = {{
    {2, 1, 0, 310, 110, 512, 0, 260},
    {2, 1, 900, 310, 1024, 512, 900, 260},
    {2, 1, 110, 450, 900, 512, 110, 400},
}};
// Spans x 280 to 750 and so overlaps the bottom opening, which the terrain leaves at about 350 to
// 670, on both sides.
constexpr Piece kFrontWall{2, 1, 280, 370, 750, 442, 280, 405};

constexpr int kWall = 1000;
// The first rectangle lays floor of height 0 over the whole screen; the other eight raise the
// corners. What stays low are the openings: columns between 35 and 67 at the top and bottom, and
// rows between 18 and 34 at the sides. The kClose rectangles fill these when an exit is 0.
constexpr std::array<Rect, 9> kRoomTerrain = {{
    {0, 104, 0, 48, 0},
    {0, 35, 0, 11, kWall}, {67, 104, 0, 11, kWall}, {0, 16, 12, 18, kWall}, {88, 104, 12, 18, kWall},
    {0, 6, 34, 48, kWall}, {0, 35, 44, 48, kWall}, {96, 104, 34, 48, kWall}, {67, 104, 44, 48, kWall},
}};
// Fits exactly between the two top corner blocks, which end at column 35 and begin again at 67.
constexpr Rect kCloseUp{35, 67, 0, 11, kWall};
constexpr Rect kCloseDown{0, 104, 44, 48, kWall};
constexpr Rect kCloseLeft{0, 10, 0, 48, kWall};
constexpr Rect kCloseRight{92, 104, 0, 48, kWall};

// Not being 0, this value leaves the side passable like 1: no wall piece and no closing terrain is
// added. It matters in the shaper only for the cave mouth pictures.
constexpr int kAreaExit = 2;

void Add(const Piece& p) { ScreenAddPiece(p.layer, p.sheet, p.left, p.top, p.right, p.bottom, p.x, p.y); }
void Add(const Rect& r) { ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height); }

// The rows whose floor is under water: 洞窟1 rows 1..2 and 洞窟2 rows 1..3. Returns the row
// count, 0 on the dry floors.
int FloodedRows(int floor) { return floor == 1 ? 2 : floor == 2 ? 3 : 0; }
// ShapeCaveScreen is not told the floor number and has to go by the area name. The counts must
// match FloodedRows, or the back wall picture would disagree with the background and deep line.
int FloodedRowsOfArea() { return AreaName == "洞窟1" ? 2 : AreaName == "洞窟2" ? 3 : 0; }

// ---------------------------------------------------------------------------------------------
// Floors

struct FloorInfo {
    // Compared as text in FloodedRowsOfArea and ShapeCaveScreen, so renaming an area means
    // changing those comparisons as well.
    const char* area;
    const char* mapState;
    int maxX, maxY;
    // The last column that gets defaults, counted from 0. It lies beyond maxX on each floor, for
    // instance 18 against 16 on floor 4, and must stay within the columns of Screens.
    int lastDefaultColumn;
    // Starting values only: a room whose encounter code is 0 to 14 gets the preset's numbers
    // instead.
    int maxMonsters, initialMonsters;
};

// Indexed directly by floor number 1 to 4; the blank row at 0 only makes that possible.
inline constexpr std::array<FloorInfo, 5> kFloors = {{
    {"", "", 0, 0, 0, 0, 0},
    {"洞窟1", "MP11", 9, 6, 15, 3, 3},
    {"洞窟2", "MP12", 10, 8, 15, 3, 3},
    {"洞窟3", "MP13", 12, 7, 15, 1, 1},
    {"洞窟4", "MP14", 16, 6, 18, 3, 3},
}};

// Yields 0 when no character from 1 to 8 is current, which also keeps the index in range.
// ApplyMinimumLevel then falls back to its lower bound, since 0 + 5 is below both 15 and 25.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// The default spawn table of a floor's screen, one draw per drawn entry in table order.
void WriteDefaultSpawns(ScreenRecord& s, int floor) {
    switch (floor) {
        case 1: {
            // Draw(1, 1, 200) can only give kind 1, but its span is above 0, so it still uses up a
            // random number. Turning it into K(1, 200) would shift the later draws.
            const std::array<SpawnPick, 9> t = {{Draw(1, 1, 200), K(4, 15), K(5, 15), K(8, 15), K(5, 3), K(7, 4),
                                                 K(9, 3), K(10, 15), Draw(12, 2, 11)}};
            WriteSpawnTable(s, t.data(), 9);
            break;
        }
        case 2: {
            const std::array<SpawnPick, 4> t = {{Draw(2, 2, 25), Draw(12, 2, 25), K(1, 25), K(14, 26)}};
            WriteSpawnTable(s, t.data(), 4);
            break;
        }
        case 3: {
            const std::array<SpawnPick, 4> t = {{Draw(4, 2, 95), Draw(12, 2, 25), K(1, 25), K(18, 26)}};
            WriteSpawnTable(s, t.data(), 4);
            break;
        }
        default: {
            const std::array<SpawnPick, 4> t = {{Draw(2, 2, 25), Draw(12, 2, 25), K(1, 25), K(18, 26)}};
            WriteSpawnTable(s, t.data(), 4);
            break;
        }
    }
    s.spawnEntries = 9;   // entries past the written ones keep what they held
}

// Runs before the rooms are shaped, because it resets exits, monster counts and spawn tables that
// ShapeCaveScreen then replaces room by room.
void WriteFloorDefaults(int floor) {
    const FloorInfo& f = kFloors[static_cast<size_t>(floor)];
    const std::string title = "海辺の洞窟";
    const int flooded = FloodedRows(floor);
    // Column 0 and the columns and rows past the floor's bounds are written too, so values that
    // Screens held there from before are replaced as well.
    for (int x = 0; x <= f.lastDefaultColumn; ++x) {
        for (int y = 1; y <= 15; ++y) {
            ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            ClearScreenShape(s);
            s.foregroundZoom = 0;
            s.layers[1] = "SH-kaiD1.png";
            s.layers[2] = "ZI-kaiD3.jpg";
            if (y <= flooded) {
                s.background1 = "ZI-kaiD2.jpg";
                // The line falls by 15 with each row down and the first dry row leaves the rule:
                // on floor 2 rows 1, 2 and 3 get 45, 30 and 15, on floor 1 rows 1 and 2 get 30 and
                // 15. Floors 3 and 4 have no flooded rows and take the other branch throughout.
                s.deepLine = (flooded + 1 - y) * 15;
            } else {
                s.background1 = "ZI-kaiD1.jpg";
                s.deepLine = -900;
            }
            s.title = title;
            if (floor == 1) s.displayName = GetAreaDisplayName(title);
            s.areaLabelCellX = 160;
            s.areaLabelCellY = 192;
            s.floorLabelCellX = 0;
            s.floorLabelCellY = 0;
            s.extraLayer = "";
            s.sceneryKind = 23;
            switch (floor) {
                case 1:
                    s.music = x < 5 ? "sinMI" : "umi2";
                    // Marks the top row up to column 10 and the room at (9,4), the one with the
                    // area exit.
                    s.lightMode = ((y == 1 && x < 11) || (x == 9 && y == 4)) ? 1 : 0;
                    break;
                case 3: s.music = "sinMI"; s.lightMode = 0; break;
                default: s.music = "umi2"; s.lightMode = 0; break;
            }
            s.bossFight = 0;
            s.slideFloor = 0;
            // On floor 4 the screen keeps the mark it already had when the defaults are written.
            if (floor != 4) s.bossMark = 0;
            s.maxMonsters = f.maxMonsters;
            s.initialMonsters = f.initialMonsters;
            s.respawnDelay = 15;
            WriteDefaultSpawns(s, floor);
        }
    }
}

// The table is stored row first and counted from 0, while screens are numbered from 1 with x
// first: rooms[0][2] is screen (3,1). The size comes from the table's type, not from kFloors, so
// both must agree.
template <std::size_t Columns, std::size_t Rows>
void ShapeRooms(const RoomTable<Columns, Rows>& rooms) {
    for (int y = 1; y <= static_cast<int>(Rows); ++y) {
        for (int x = 1; x <= static_cast<int>(Columns); ++x) {
            const RoomCell& c = rooms[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            // A gap keeps the floor defaults, including its four walls and the default spawn
            // table.
            if (!c.room) continue;
            // ShapeCaveScreen takes its target screen from these two globals, so they must be set
            // before each call.
            BuildScreenX = x;
            BuildScreenY = y;
            ShapeCaveScreen(c.up, c.left, c.down, c.right, c.encounter);
        }
    }
}

// Loads the floor's saved state, sets its bounds and name, writes the defaults and the rooms.
template <std::size_t Columns, std::size_t Rows>
void BuildRooms(int floor, const RoomTable<Columns, Rows>& rooms) {
    const FloorInfo& f = kFloors[static_cast<size_t>(floor)];
    // Comes first because the floor builder later reads MinMonsterLevel to tell a first build from
    // a return.
    LoadAreaMapState(f.mapState);
    MapSetMaxX = f.maxX;
    MapSetMaxY = f.maxY;
    // Must be set before ShapeRooms, since the shaper picks the flooded back wall and the right
    // cave mouth by this name. Left at the previous area's name, the rooms would get the wrong
    // pictures.
    AreaName = f.area;
    WriteFloorDefaults(floor);
    ShapeRooms(rooms);
}

// While the water-shrine quest has not started, a saved lowest level gives way to the leader's.
void FollowLeaderUntilQuest() {
    // Only a positive level is replaced. A 0 is left alone because it tells ApplyMinimumLevel that
    // this is the first build; with -1 the level is worked out again but the first-build objects
    // are not placed a second time.
    if (StoryFlags[11] == 0 && MinMonsterLevel > 0) MinMonsterLevel = -1;
}

// The lowest monster level: from the leader (level + base, at least `floor`) when it is unset
// or negative; true when the floor had no saved state, so the first-build objects follow.
bool ApplyMinimumLevel(int base, int floor) {
    // A level already set wins and nothing is placed. Otherwise, with base 5 and floor 15, a
    // leader at level 8 gives 13, raised to 15, and a leader at level 20 gives 25.
    if (MinMonsterLevel > 0) return false;
    // Has to be read before MinMonsterLevel is overwritten below, or 0 and -1 could no longer be
    // told apart.
    const bool firstBuild = MinMonsterLevel == 0;
    const int level = LeaderLevel() + base;
    MinMonsterLevel = level < floor ? floor : level;
    return firstBuild;
}

}  // namespace

// The four accessors hand out the same constant tables the builders shape from, by reference and
// valid for the whole run. The size is part of the type, so resizing a table changes its
// accessor's signature too.
const RoomTable<9, 6>& CaveRoomsFloor1() { return kFloor1; }
const RoomTable<10, 8>& CaveRoomsFloor2() { return kFloor2; }
const RoomTable<12, 7>& CaveRoomsFloor3() { return kFloor3; }
const RoomTable<16, 6>& CaveRoomsFloor4() { return kFloor4; }

// Builds the area's kind table in a fixed order: clear, define the monsters, write the figures,
// then scale.
void CaveMonsterKinds() {
    // Must precede the definitions, as it would otherwise overwrite the drops they write.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    // Moves on only when its row's kind comes up: row 0 is used at kind 1, row 1 waits until kind
    // 4, row 2 until 5 and row 3 until 18. The size test stops reads past the end for kinds 19 and
    // 20.
    size_t field = 0;
    for (int kind = 1; kind <= 20; ++kind) {
        DefineFamilyKind(kind);
        if (field < kFieldKinds.size() && kFieldKinds[field].kind == kind) WriteFieldKind(kFieldKinds[field++]);
    }
    for (const ScriptedFigureRow& f : kFigures) WriteScriptedFigure(f);
    // Stands last because it scales values that must already be in the table.
    ScaleKindsByDifficulty(30);
}

// Shapes the screen at BuildScreenX, BuildScreenY. The exits drive both picture and terrain:
// "0110" adds the back wall and right wall pieces and closes the top and right with terrain,
// leaving left and bottom open. Call it after the floor defaults are written, since it leaves
// fields such as the background, music and title alone.
void ShapeCaveScreen(int up, int left, int down, int right, int encounter) {
    BeginBuildScreen();
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;

    // On floors 3 and 4 a right area exit, as at (8,1) or (13,1), stays open but gets no mouth
    // picture. The left mouth has no such exception.
    const bool toShrine = AreaName == "洞窟3" || AreaName == "洞窟4";
    if (left == kAreaExit) Add(kMouthLeft);
    if (right == kAreaExit && !toShrine) Add(kMouthRight);
    // Row 3 of 洞窟2 gets the flooded wall, row 3 of 洞窟1 the dry one.
    if (up == 0) Add(BuildScreenY <= FloodedRowsOfArea() ? kBackWallFlooded : kBackWall);
    if (left == 0) Add(kLeftWall);
    if (right == 0) Add(kRightWall);
    for (const Piece& p : kFront) Add(p);
    if (down == 0) Add(kFrontWall);

    // Pictures and terrain are separate lists, so each closed side needs both its wall piece above
    // and its closing rectangle here; with only one, what is seen and what can be walked would
    // differ.
    for (const Rect& r : kRoomTerrain) Add(r);
    if (up == 0) Add(kCloseUp);
    if (down == 0) Add(kCloseDown);
    if (left == 0) Add(kCloseLeft);
    if (right == 0) Add(kCloseRight);

    // A code outside 0 to 14 keeps the counts, delay and spawn table of the floor defaults.
    if (encounter >= 0 && encounter < static_cast<int>(kPresets.size())) {
        const CavePreset& p = kPresets[static_cast<size_t>(encounter)];
        s.maxMonsters = p.maxMonsters;
        s.initialMonsters = p.initialMonsters;
        s.respawnDelay = kPresetRespawnDelay;
        // Also lowers spawnEntries from the default 9 to the preset's own count, so default
        // entries left in higher slots lie outside it: code 10 leaves a single entry, kind 1.
        WriteSpawnTable(s, p.table.data(), p.entries);
    }
}

// The changes to single screens follow BuildRooms because shaping a room writes its preset over
// them. The angler, save point and technique book are set on each build, the rewards and materials
// only on the first.
void CaveBuildFloor1() {
    BuildRooms(1, kFloor1);
    // Replaces the 4 and 4 that preset 0 has just written for this room.
    Screens[3][1].maxMonsters = 0;   // the siren's room
    Screens[3][1].initialMonsters = 0;
    Screens[2][3].bossKind = 4;      // the angler
    ScreenPutSavePoint(5, 3);
    FollowLeaderUntilQuest();
    ScreenPutTechniqueBook(8, 1, 2, 2);
    if (ApplyMinimumLevel(5, 15)) {
        ScreenPutReward1(7, 6);
        ScreenPutReward4(6, 2);
        ScreenPutReward5(3, 3);
        ScreenPutMaterial(3, 4, 18);
        ScreenPutMaterial(6, 4, 30);
    }
}

void CaveBuildFloor2() {
    BuildRooms(2, kFloor2);
    FollowLeaderUntilQuest();
    ScreenPutTechniqueBook(1, 1, 4, 2);
    // Unlike on floors 1 and 3, the angler is set inside this branch, so a later build does not
    // set it again.
    if (ApplyMinimumLevel(5, 15)) {
        // The angler guards (4,1) on the first visit; its material drops in once the room is cleared.
        ScreenPutMaterial(4, 1, 19);
        Screens[4][1].rewardOnClear = 1;
        Screens[4][1].bossKind = 4;
        ScreenPutMaterial(7, 3, 30);
        ScreenPutMaterial(7, 5, 17);
        ScreenPutReward1(5, 5);
        ScreenPutReward2(1, 4);
        ScreenPutReward4(4, 2);
    }
}

void CaveBuildFloor3() {
    BuildRooms(3, kFloor3);
    // The room at (1,7) is the one whose left exit leads out of the area.
    Screens[1][7].eventOnEntry = 1;   // the entrance scene
    ScreenRecord& crystal = Screens[6][4];   // the warp crystal to the north-west forest, and its notice
    crystal.objectCategory = 19;
    crystal.objectEntry = 5;
    crystal.objectX = 520;
    crystal.objectY = 280;
    crystal.eventOnEntry = 1;
    // Overrides the 4 initial monsters of preset 3, so it must follow BuildRooms; maxMonsters
    // keeps the preset's 4.
    crystal.initialMonsters = 0;
    Screens[9][3].bossKind = 4;       // the angler
    ScreenPutSavePoint(8, 2);
    FollowLeaderUntilQuest();
    ScreenPutTechniqueBook(5, 5, 7, 2);
    if (ApplyMinimumLevel(5, 15)) {
        ScreenPutMaterial(6, 3, 18);
        ScreenPutReward2(8, 4);
        ScreenPutReward6(2, 3);
    }
}

void CaveBuildFloor4() {
    BuildRooms(4, kFloor4);
    // The deepest floor: every screen spawns stronger monsters, four at a time.
    for (int x = 1; x <= 16; ++x) {
        for (int y = 1; y <= 6; ++y) {
            // SetScreenLevelBonus is given only the bonus, so the screen has to be chosen through
            // these globals first. After the loop they are left at (16,6).
            BuildScreenX = x;
            BuildScreenY = y;
            SetScreenLevelBonus(10);
            // Raises the 3 that presets 6 and 7 wrote; initialMonsters keeps the value from the
            // preset or the defaults. Gap screens within the 16 by 6 area are changed too.
            Screens[static_cast<size_t>(x)][static_cast<size_t>(y)].maxMonsters = 4;
        }
    }
    ScreenPutSavePoint(9, 5);
    ScreenPutTechniqueBook(6, 5, 3, 4);
    // The lower bound is 25 here instead of 15. FollowLeaderUntilQuest is not called on this
    // floor, so a positive saved level stays as it is whatever the quest's state.
    if (ApplyMinimumLevel(5, 25)) {
        ScreenPutMaterial(9, 6, 27);
        ScreenPutMaterial(13, 4, 29);
        ScreenPutMaterial(13, 6, 28);
        ScreenPutReward6(4, 6);
    }
}

}  // namespace game
