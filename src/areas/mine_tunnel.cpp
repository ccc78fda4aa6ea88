// areas/mine_tunnel.cpp: the mine tunnel's two floors and their monster kinds.
#include "areas/mine_tunnel.h"

#include <array>
#include <string_view>

#include "areas/dungeon_kinds.h"
#include "areas/dungeons.h"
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


// Kinds filled by a family definition, in kind order (the arguments after the kind as the
// families take them).
void Kind1() { DefineKindJelly(1, 2, -3, 80); }
// Kinds 1 to 3 share one definition and differ only in its second argument (2, 3, 5), so a spawn
// entry such as Draw(1, 3, 20) can stand for any of the three.
void Kind2() { DefineKindJelly(2, 3, -3, 80); }
void Kind3() { DefineKindJelly(3, 5, -3, 80); }
void Kind4() { DefineKindHorse(4, 4, 1, 120); }
// Kinds 5 and 7 are defined with identical arguments; their rows in kKoboldDrops are what sets
// them apart here.
void Kind5() { DefineKindKobold(5, "zkoc", "WR01", 1, 1, 270); }
void Kind6() { DefineKindKobold(6, "zkob", "WA01", 1, 2, 270); }
void Kind7() { DefineKindKobold(7, "zkoc", "WR01", 1, 1, 270); }
void Kind8() { DefineKindKobold(8, "zkoc", "WR01", 1, 2, 270); }
void Kind9() { DefineKindScorpion(9, 1, 200); }
void Kind10() { DefineKindScorpion(10, 2, 250); }
void Kind12() { DefineKindSkullSnake(12, 0, 1.0f, 300); }
void Kind13() { DefineKindBat(13, 1, 0, 200); }
void Kind14() { DefineKindBat(14, 2, 30, 1); }
void Kind15() { DefineKindBat(15, 3, 30, 1); }
void Kind18() { DefineKindLostBody(18, 1, 0, 1.0f, 250); }
void Kind19() { DefineKindMummy(19, 1, 1, 220); }
void Kind20() { DefineKindMummy(20, 2, 1, 250); }
// The tint is assigned after the family definition so that this value is the one that stays.
void Kind21() {
    DefineKindSkullSnake(21, 1, 1.0f, 350);
    MonsterKinds[21].tint = Rgb(136, 136, 187);
}

// Only the first `count` rows are written; the rest of the five are zero filler. Kind 5, for
// example, lists four rows that fill drop entries 2 to 5 and leaves entry 1 alone.
struct KoboldDrops { int kind; std::array<KindDropRow, 5> drops; int count; };
inline constexpr std::array<KoboldDrops, 4> kKoboldDrops = {{
    {5, {{{2, 4, 1, 40}, {3, 4, 2, 25}, {4, 4, 17, 10}, {5, 13, 10, 20}}}, 4},
    {6, {{{1, 14, 2, 40}, {2, 3, 1, 40}, {3, 3, 2, 25}, {4, 3, 17, 10}, {5, 13, 10, 40}}}, 5},
    {7, {{{2, 4, 1, 40}, {3, 4, 2, 25}, {4, 4, 4, 8}, {5, 13, 10, 40}}}, 4},
    {8, {{{1, 17, 17, 30}, {2, 17, 18, 20}, {3, 17, 19, 10}, {4, 4, 4, 10}, {5, 13, 10, 40}}}, 5},
}};

constexpr std::array<float, 7> kAllOnes{1, 1, 1, 1, 1, 1, 1};

// Rows must stay in ascending kind order: MineTunnelMonsterKinds walks them with a single cursor
// while it counts kinds upwards. With 16 placed before 11, kind 11 would find no match, and after
// 16 the cursor would stick on 11, so 17 would be lost too.
inline const std::array<FieldKindRow, 3> kFieldKinds = {{
    // kind name code subCode weapon armed geometry tint
    //   ruleX ruleY range move levelOffset attackBonus exp points drop element
    //   armor evade guard hover kindFactor singlePose
    //   elements resistances base growth drops
    {11, "スカルスパイダー", "zsks", "zsks", "WB01", 0, {64, 35, 80, 25, 22, 64}, kTintWhite,
     1001, 0, 60, 0.85f, -3, 25, 5, 6, 60, 0,
     0, 80, 0, 0, std::nullopt, std::nullopt,
     kAllOnes, {0, 0, 0, 0, 0}, {15, 25, 15, 20, 270}, {30, 15, 20, 30, 50},
     {KindDropRow{1, 9, 2, 20}, KindDropRow{3, 13, 18, 8}}},
    {16, "スペクター", "zlic", "zlij", "WB000", 0, {44, 28, 144, 32, 24, 144}, kTintWhite,
     1000, 0, 100, 1.1f, 2, 33, 7, 7, 100, 6,
     1, 25, 0, 0, std::nullopt, -1,
     kAllOnes, {50, 100, 100, 0, 0}, {15, 32, 10, 22, 340}, {25, 50, 25, 20, 50},
     {KindDropRow{1, 9, 2, 20}, KindDropRow{2, 17, 17, 40}, KindDropRow{3, 17, 18, 30},
      KindDropRow{4, 17, 19, 15}}},
    {17, "ミルメコレオアイアン", "zmil", "zmil", "Wb00", 0, {120, 35, 64, 62, 34, 64}, Rgb(136, 136, 255),
     1000, 0, 100, 0.3f, 3, 35, 10, 10, 100, 4,
     2, 0, 0, 0, 1.0f, -1,
     {1, 0.25f, 1.5f, 1, 1, 1, 1}, {80, 80, 80, 100, 100}, {30, 700, 20, 700, 350}, {40, 15, 25, 40, 3},
     {KindDropRow{1, 8, 2, 25}, KindDropRow{2, 15, 8, 30}, KindDropRow{3, 8, 14, 15},
      KindDropRow{4, 15, 8, 20}, KindDropRow{5, 15, 9, 20}}},
}};

constexpr std::array<int, 6> kPersonBody{30, 24, 44, 30, 20, 224};
constexpr std::array<int, 6> kSmallBody{44, 28, 44, 32, 20, 224};

// These kinds lie above the 1..21 loop of MineTunnelMonsterKinds and are written after it, but
// still before the scaling, whose argument of 30 matches the last row.
inline constexpr std::array<ScriptedFigureRow, 6> kFigures = {{
    {25, "ミティ", "pmit", "pam", "W000", 0, kPersonBody, FigureKind::Person},
    {26, "アリーチェ", "zarb", "nik", "WH11", 1, kPersonBody, FigureKind::Person},
    {27, "アルフ", "zalf", "nik", "WK01", 1, kPersonBody, FigureKind::Person},
    {28, "台座クリスタル", "cry-e", "cry", "W000", 0, {40, 20, 1000, 40, 10, 1000}, FigureKind::PedestalCrystal},
    {29, "クリスタル", "crb", "cry", "W000", 0, kSmallBody, FigureKind::Person},
    {30, "グラント", "pgrb", "pam", "W000", 0, kSmallBody, FigureKind::Person},
}};

// ---------------------------------------------------------------------------------------------
// Room tables

constexpr RoomCell R(const char (&e)[5], int code) { return Room(e, code); }
// A one-letter name keeps the columns of the room tables aligned, so a room's x can be read off
// its position.
constexpr RoomCell o = Gap;

// Outer rows are y, inner cells x. The digits read up, left, down, right, and neighbours have to
// agree: (9, 1) is "0110", open to the left and down, and (9, 2) below it is "1011", open upwards.
// The number after the digits is the encounter code looked up in kPresets.
inline constexpr RoomTable<kTunnelFloor1Columns, kTunnelFloor1Rows> kFloor1 = {{
    //  x=1             2             3             4             5             6             7             8             9             10            11            12            13            14
    {{o,            o,            R("0001", 0), R("0101", 5), R("0101", 2), R("0111", 2), R("0101", 2), R("0101", 2), R("0110", 1), o,            R("0011", 2), R("0101", 2), R("0111", 7), R("0100", 7)}},
    {{o,            o,            o,            o,            o,            R("1010", 2), o,            o,            R("1011", 3), R("0101", 2), R("1100", 3), o,            R("1000", 5), o}},
    {{R("0010", 4), o,            o,            o,            o,            R("1011", 2), R("0101", 3), R("0101", 3), R("1110", 1), o,            o,            o,            o,            o}},
    {{R("1001", 3), R("0110", 4), o,            R("0011", 2), R("0101", 3), R("1100", 3), o,            o,            R("1011", 2), R("0101", 3), R("0101", 2), R("0111", 5), R("0101", 7), R("4144", 4)}},
    {{o,            R("1011", 1), R("0101", 2), R("1110", 3), o,            o,            o,            o,            R("1010", 4), o,            o,            R("1010", 3), o,            o}},
    {{R("0011", 1), R("1100", 3), o,            R("1001", 2), R("0101", 3), R("0111", 2), R("0101", 3), R("0101", 2), R("1101", 3), R("0111", 2), R("0101", 1), R("1101", 2), R("0101", 7), R("0100", 8)}},
    {{R("1010", 3), o,            o,            o,            o,            R("1010", 3), o,            o,            o,            R("1010", 3), o,            o,            o,            o}},
    {{R("1001", 2), R("0101", 2), R("0110", 1), o,            R("0011", 2), R("1100", 2), o,            o,            R("0011", 3), R("1101", 3), R("0111", 7), R("0101", 7), R("0101", 9), R("0100", 8)}},
    {{o,            o,            R("1011", 2), R("0101", 2), R("1100", 2), o,            o,            R("0001", 6), R("1100", 5), o,            R("1010", 2), o,            o,            o}},
    {{R("0201", 1), R("0101", 1), R("1110", 2), o,            o,            R("0010", 4), o,            o,            o,            o,            R("1001", 5), R("0101", 5), R("0100", 6), o}},
    {{o,            o,            R("1001", 2), R("0101", 2), R("0101", 3), R("1101", 4), R("0100", 4), o,            o,            o,            o,            o,            o,            o}},
}};

// Same reading as kFloor1. The 2 on the left of (1, 1) and on the right of (9, 7) faces out of the
// grid; ShapeMineTunnelScreen opens such a side just as it does for a 1.
inline constexpr RoomTable<kTunnelFloor2Columns, kTunnelFloor2Rows> kFloor2 = {{
    //  x=1              2              3              4              5              6              7              8              9
    {{R("0201", 2),  R("0101", 2),  R("0111", 12), R("0101", 15), R("0111", 15), R("0101", 17), R("0101", 16), R("0101", 16), R("0110", 17)}},
    {{R("0011", 13), R("0100", 14), R("1010", 13), R("0010", 8),  R("1010", 3),  R("0001", 15), R("0111", 18), R("0100", 15), R("1010", 17)}},
    {{R("1001", 13), R("0111", 12), R("1111", 1),  R("1110", 7),  R("1001", 12), R("0101", 17), R("1100", 18), R("0001", 15), R("1100", 18)}},
    {{R("0011", 12), R("1101", 13), R("1110", 13), R("1000", 15), R("0011", 12), R("0100", 15), R("0010", 19), R("0001", 15), R("0110", 18)}},
    {{R("1011", 13), R("0100", 14), R("1011", 12), R("0101", 15), R("1101", 17), R("0101", 18), R("1111", 17), R("0101", 15), R("1110", 17)}},
    {{R("1001", 12), R("0101", 16), R("1110", 13), R("0001", 15), R("0111", 18), R("0100", 20), R("1011", 17), R("0110", 17), R("1000", 20)}},
    {{R("0001", 8),  R("0101", 7),  R("1101", 16), R("0100", 15), R("1001", 19), R("0101", 18), R("1100", 20), R("1001", 18), R("0102", 20)}},
}};

// ---------------------------------------------------------------------------------------------
// Spawn presets

// A spawn-table entry: a fixed kind, or a kind drawn per room as Int(Rnd * span) + kind.
struct SpawnPick { int kind, span, weight; };
// A span of 0 marks a fixed kind, for which PickKind uses up no random number.
constexpr SpawnPick K(int kind, int weight) { return {kind, 0, weight}; }
// The second argument is a count, not a last kind: Draw(18, 3, 25) covers 18, 19 and 20.
constexpr SpawnPick Draw(int first, int span, int weight) { return {first, span, weight}; }

// `entries` tells how many leading rows of `table` count; the remaining ones are zero and must not
// reach a screen. Raise it together with any added row.
struct TunnelPreset {
    int code;
    int maxMonsters, initialMonsters;
    int entries;
    std::array<SpawnPick, 8> table;
};

// Rows are found by `code`, not by position, so the gap between 9 and 12 is harmless. Codes must
// be unique because the search stops at the first match.
inline constexpr std::array<TunnelPreset, 18> kPresets = {{
    // code max initial n  spawn table (kind, weight)
    {1,  4, 4, 4, {{Draw(1, 3, 20), Draw(1, 3, 20), K(4, 30), K(13, 30)}}},
    {2,  4, 4, 5, {{Draw(1, 3, 20), Draw(1, 3, 20), K(4, 20), K(13, 20), K(9, 20)}}},
    {3,  3, 3, 6, {{Draw(1, 3, 15), Draw(1, 3, 15), K(4, 15), K(13, 15), K(9, 15), Draw(5, 2, 25)}}},
    {4,  3, 3, 3, {{K(5, 30), K(6, 30), K(13, 40)}}},
    {5,  4, 4, 1, {{K(13, 100)}}},
    {6,  4, 4, 1, {{K(14, 100)}}},
    {7,  4, 4, 2, {{K(12, 30), K(13, 70)}}},
    {8,  3, 3, 2, {{K(12, 90), K(21, 10)}}},
    {9,  3, 3, 3, {{K(9, 30), K(12, 30), K(13, 40)}}},
    {12, 4, 4, 6, {{Draw(1, 3, 10), K(11, 15), K(4, 15), K(13, 20), K(9, 20), K(10, 20)}}},
    {13, 3, 4, 8, {{Draw(1, 3, 10), K(11, 15), K(4, 10), K(13, 10), K(9, 10), Draw(5, 2, 15), Draw(7, 2, 15), K(10, 15)}}},
    {14, 4, 4, 4, {{K(5, 35), K(6, 35), K(7, 20), K(8, 10)}}},
    {15, 4, 4, 3, {{K(18, 33), K(19, 33), K(20, 35)}}},
    {16, 3, 4, 7, {{K(10, 15), K(11, 15), K(4, 10), K(13, 10), K(9, 15), Draw(5, 2, 10), Draw(18, 3, 25)}}},
    {17, 3, 3, 6, {{K(19, 15), K(20, 15), K(9, 20), K(10, 10), K(12, 20), K(11, 20)}}},
    {18, 3, 3, 4, {{K(18, 25), K(19, 20), K(20, 20), K(12, 35)}}},
    {19, 4, 4, 2, {{K(19, 50), K(20, 50)}}},
    {20, 3, 3, 3, {{K(16, 15), K(12, 40), K(11, 45)}}},
}};

constexpr int kPresetRespawnDelay = 11;

// The draw happens when the table is written, not when a monster appears: Draw(5, 2, 25) becomes
// either 5 or 6, and the screen keeps that kind until its table is written again.
int PickKind(const SpawnPick& p) { return p.span > 0 ? base::RandomDraw(p.span) + p.kind : p.kind; }

// Screen slots count from 1 while `picks` counts from 0. Slots past `count` are not cleared: a
// preset of 4 entries written over the 9 defaults leaves the old kinds in slots 5 to 9, and only
// spawnEntries tells that they no longer count.
void WriteSpawnTable(ScreenRecord& s, const SpawnPick* picks, int count) {
    s.spawnEntries = count;
    for (int i = 0; i < count; ++i) {
        s.spawnKind[static_cast<size_t>(i + 1)] = PickKind(picks[i]);
        s.spawnWeight[static_cast<size_t>(i + 1)] = picks[i].weight;
    }
}

// ---------------------------------------------------------------------------------------------
// Pieces and terrain (cells of 10 pixels); every piece is cut from sheet 1, "SH-kod1.png"

struct Piece { int layer, left, top, right, bottom, x, y; };
// Both x bounds come first, then both y bounds, unlike Piece, which goes left, top, right, bottom.
// Swapping the order still compiles.
struct Rect { int x1, x2, y1, y2, height; };

constexpr Piece kBackWall{1, 0, 0, 650, 160, 200, 30};
constexpr Piece kLeftWall{1, 800, 0, 1000, 512, 0, 0};
constexpr Piece kLeftEdge{1, 650, 0, 700, 512, 200, 0};
// Cut from the same part of the sheet as kLeftWall; only the target x differs.
constexpr Piece kRightWall{1, 800, 0, 1000, 512, 830, 0};
constexpr Piece kRightEdge{1, 700, 0, 750, 512, 780, 0};
constexpr Piece kLeftCorner{1, 750, 0, 800, 256, 200, 0};      // beside an open back
constexpr Piece kRightCorner{1, 750, 256, 800, 512, 780, 0};
constexpr Piece kFrontLeft{2, 0, 350, 230, 450, 0, 350};
constexpr Piece kFrontRight{2, 380, 350, 600, 450, 804, 350};
constexpr Piece kFrontWall{2, 0, 200, 630, 300, 200, 350};
constexpr Piece kFrontWallLow{2, 0, 200, 630, 300, 200, 400};   // before the widened floor

constexpr int kWall = 1000;
// Order matters. The floor at height 0 comes first, the four bands raise its rim to 1000, and the
// openings added later by ShapeMineTunnelScreen lower parts of the rim again. Each step relies on
// a later rectangle winning over an earlier one where they overlap.
constexpr std::array<Rect, 5> kClosedRoom = {{
    {0, 104, 0, 48, 0},       // the whole floor
    {0, 104, 0, 16, kWall},   // back band
    {0, 104, 40, 48, kWall},  // front band
    {0, 24, 0, 48, kWall},    // left wall
    {80, 104, 0, 48, kWall},  // right wall
}};
// Columns 25 to 79 are exactly those between the left wall (up to 24) and the right wall (from
// 80), so the corners of the room stay solid.
constexpr Rect kOpenUp{25, 79, 0, 16, 0};
constexpr Rect kOpenDown{25, 79, 40, 48, 0};
// Rows 17 to 39 lie between the back band (up to 16) and the front band (from 40).
constexpr Rect kOpenLeft{0, 25, 17, 39, 0};
constexpr Rect kOpenRight{80, 104, 17, 39, 0};
// For stairs only part of the band is lowered: rows 11 to 16 here, with 0 to 10 still wall, and
// rows 40 to 44 at the front, with 45 to 48 still wall.
constexpr Rect kWideUp{25, 79, 11, 16, 0};
constexpr Rect kWideDown{25, 79, 40, 44, 0};
// The staircase down to the right; the fourth step starts at cell 60.
constexpr std::array<Rect, 7> kStairs = {{
    {44, 49, 11, 44, -24}, {49, 54, 11, 44, -48}, {54, 59, 11, 44, -72}, {60, 65, 11, 44, -96},
    {65, 70, 11, 44, -120}, {70, 75, 11, 44, -144}, {75, 80, 11, 44, -168},
}};
// The steps fall by 24 each, so the fifth lies at 5 * -24 = -120. A change to the step heights has
// to be carried over here.
constexpr int kStairsExitDepth = -120;   // the exit is taken below the fifth step

// Code 0 is a closed side. The tables also use 2, which the left and right tests accept as open;
// the up and down tests compare with exactly 1 or 4, so a 2 there would open nothing.
constexpr int kOpen = 1, kStairsCode = 4;

void Add(const Piece& p) { ScreenAddPiece(p.layer, 1, p.left, p.top, p.right, p.bottom, p.x, p.y); }
void Add(const Rect& r) { ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height); }

// ---------------------------------------------------------------------------------------------
// Floors

int LeaderLevel() {
    // Without a valid leader the level counts as 0, which makes LevelFromLeader fall back to its
    // minimum instead of reading outside the eight characters.
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// The lowest monster level from the leader's: level + offset, at least `floor`.
int LevelFromLeader(int offset, int floor) {
    // With offset 5 and minimum 10, a leader of level 3 gives 8 and is raised to 10, while level
    // 12 gives 17.
    const int level = LeaderLevel() + offset;
    return level < floor ? floor : level;
}

// Both room tables (14 x 11 and 9 x 7) fit inside this range. A floor with more than 15 columns or
// rows would have rooms that never receive defaults.
constexpr int kDefaultColumns = 16;   // the defaults reach screens 0..15 ...
constexpr int kDefaultRowsTo = 15;    // ... of rows 1..15; row 0 is not touched

// Must run before ShapeRooms, because it resets every screen in its range, exits and spawns
// included. `floor` changes only the music and two of the spawn entries.
void WriteFloorDefaults(int floor) {
    // Both floors carry this same title; AreaName, set by the builders, is what distinguishes
    // them.
    const std::string title = "坑道";
    const std::string caption = GetAreaDisplayName(title);
    std::string music = "cave1";
    // The flags are read once per build, so a change in the story is heard only after the floor is
    // built again.
    if (floor == 2) music = (StoryFlags[9] == 4 && StoryFlags[3] == 0) ? "valb" : "koudou";
    for (int x = 0; x < kDefaultColumns; ++x) {
        for (int y = 1; y <= kDefaultRowsTo; ++y) {
            ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            ClearScreenShape(s);
            s.foregroundZoom = 0;
            s.slideFloor = 0;
            s.bossMark = 0;
            s.bossFight = 0;
            s.deepLine = -900;
            s.sceneryKind = 23;
            s.lightMode = 0;
            s.layers[1] = "SH-kod1.png";
            s.background1 = "ZI-kod1.jpg";
            s.extraLayer = "";
            s.title = title;
            s.displayName = caption;
            s.areaLabelCellX = 160;
            s.areaLabelCellY = 208;
            s.floorLabelCellX = 0;
            s.floorLabelCellY = 0;
            s.music = music;
            // These spawn values last on table gaps and in rooms whose encounter code has no
            // preset, such as code 0 of (3, 1) on the first floor.
            s.maxMonsters = 3;
            s.initialMonsters = 3;
            s.spawnEntries = 9;
            s.respawnDelay = 15;
            // One draw per screen for each drawn entry, in table order.
            const std::array<SpawnPick, 9> table = {{
                Draw(1, 3, 20), K(floor == 1 ? 13 : 15, 45), K(floor == 1 ? 6 : 13, 15), K(8, 15), K(5, 3),
                K(7, 4), K(9, 3), K(10, 15), Draw(12, 2, 11),
            }};
            // Two of the nine entries are drawn, so the 16 x 15 screens use 480 random numbers
            // before any room is shaped. Adding or removing a drawn entry shifts every later draw
            // of the build.
            WriteSpawnTable(s, table.data(), static_cast<int>(table.size()));
        }
    }
}

// The table's size is deduced from its type, so one body serves both floors and cannot run past
// the table's end.
template <std::size_t Columns, std::size_t Rows>
void ShapeRooms(const RoomTable<Columns, Rows>& rooms) {
    for (int y = 1; y <= static_cast<int>(Rows); ++y) {
        for (int x = 1; x <= static_cast<int>(Columns); ++x) {
            const RoomCell& c = rooms[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            // A gap is skipped entirely and keeps what WriteFloorDefaults gave it.
            if (!c.room) continue;
            // The two cursor variables are hidden arguments of ShapeMineTunnelScreen, which looks
            // up its screen through them; they must be set before the call.
            BuildScreenX = x;
            BuildScreenY = y;
            ShapeMineTunnelScreen(c.up, c.left, c.down, c.right, c.encounter);
        }
    }
}

}  // namespace

// Returns the constant table itself, not a copy. It is indexed [y - 1][x - 1], so a caller has to
// subtract one from screen coordinates.
const RoomTable<kTunnelFloor1Columns, kTunnelFloor1Rows>& MineTunnelRoomsFloor1() { return kFloor1; }
const RoomTable<kTunnelFloor2Columns, kTunnelFloor2Rows>& MineTunnelRoomsFloor2() { return kFloor2; }

void MineTunnelMonsterKinds() {
    // Empties drop entry 1 before any definition runs, so a kind that does not fill it, such as
    // kobold 5 whose rows start at entry 2, does not keep what the slot held before.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    // Kinds 11, 16 and 17 are absent because they come from kFieldKinds. The order of this list
    // has no effect, since it is searched anew for each kind.
    constexpr std::array<std::pair<int, void (*)()>, 18> kTemplates = {{
        {1, Kind1}, {2, Kind2}, {3, Kind3}, {4, Kind4}, {5, Kind5}, {6, Kind6}, {7, Kind7}, {8, Kind8},
        {9, Kind9}, {10, Kind10}, {12, Kind12}, {13, Kind13}, {14, Kind14}, {15, Kind15},
        {18, Kind18}, {19, Kind19}, {20, Kind20}, {21, Kind21},
    }};
    // Kinds 1..21 in ascending order: the family kinds, the field-by-field kinds 11, 16, 17
    // between them, the kobolds' drops right after their kind.
    size_t field = 0;
    for (int kind = 1; kind <= 21; ++kind) {
        for (const auto& [k, define] : kTemplates) {
            if (k == kind) define();
        }
        // Comes after the family definition so that these rows have the last word on the entries
        // they name.
        for (const KoboldDrops& d : kKoboldDrops) {
            if (d.kind != kind) continue;
            for (int i = 0; i < d.count; ++i) {
                const KindDropRow& r = d.drops[static_cast<size_t>(i)];
                MonsterKindSetDrop(kind, r.entry, r.category, r.index, r.chance);
            }
        }
        // The size test has to come first: after kind 17 the cursor equals the table size, and
        // kinds 18 to 21 would otherwise read past its end.
        if (field < kFieldKinds.size() && kFieldKinds[field].kind == kind) WriteFieldKind(kFieldKinds[field++]);
    }
    for (const ScriptedFigureRow& f : kFigures) WriteScriptedFigure(f);
    // Has to come last, since it works on values already written; a kind defined after it would
    // keep its unscaled numbers.
    ScaleKindsByDifficulty(30);
}

// Shapes the screen under the build cursor from its four exit codes, then applies the encounter
// preset. It draws the visible pieces and lays the terrain separately, so a change to one opening
// usually needs both. The defaults must already be written, because whatever is not set here is
// left as they made it.
void ShapeMineTunnelScreen(int up, int left, int down, int right, int encounter) {
    BeginBuildScreen();
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    if (up == kStairsCode) s.background1 = "ZI-kod3.jpg";

    // With stairs at the back the whole block is skipped, side wall pieces included, and the
    // replaced background image stands in their place.
    if (up == 0 || up == kOpen) {
        if (up == 0) Add(kBackWall);
        if (left == 0) {
            Add(kLeftWall);
            Add(kLeftEdge);
            // The corner is needed only when the back is open: kBackWall, drawn from x 200 to 850,
            // is then missing and nothing else covers this strip.
            if (up == kOpen) Add(kLeftCorner);
        }
        if (right == 0) {
            Add(kRightWall);
            Add(kRightEdge);
            if (up == kOpen) Add(kRightCorner);
        }
    }
    // Both front pieces are drawn whatever the exits are. They span x 0 to 230 and 804 to 1024;
    // kFrontWall, from 200 to 830, closes the space between them with a small overlap on each
    // side.
    Add(kFrontLeft);
    Add(kFrontRight);
    if (down == 0) Add(kFrontWall);
    else if (down == kStairsCode) Add(kFrontWallLow);

    // The closed room goes down first, and each exit then cuts its opening into it. Added the
    // other way round, the walls would cover the openings.
    for (const Rect& r : kClosedRoom) Add(r);
    if (up == kOpen) Add(kOpenUp);
    if (down == kOpen) Add(kOpenDown);
    if (left >= 1) Add(kOpenLeft);
    // Code 4 is left out because the staircase takes the place of the flat passage on this side.
    if (right >= 1 && right <= 3) Add(kOpenRight);
    if (up == kStairsCode) Add(kWideUp);
    if (down == kStairsCode) Add(kWideDown);
    if (right == kStairsCode) {
        // The steps reach over rows 11 to 44 and so also cut into the front and back bands, which
        // is why they too must follow the closed room.
        for (const Rect& r : kStairs) Add(r);
        s.exitFallDepth = kStairsExitDepth;
    }

    for (const TunnelPreset& p : kPresets) {
        // If no code matches, the loop ends without writing and the screen keeps the defaults: 3
        // monsters, 9 spawn entries, a respawn delay of 15.
        if (p.code != encounter) continue;
        s.maxMonsters = p.maxMonsters;
        s.initialMonsters = p.initialMonsters;
        s.respawnDelay = kPresetRespawnDelay;
        WriteSpawnTable(s, p.table.data(), p.entries);
        break;
    }

    // The second floor fills up when it is built with the party in its eastern half (arriving
    // from the dark hall): the test reads the party's column, not the room's.
    if (AreaName == "坑道2" && CurrentScreenX > 5 && s.maxMonsters < 4 && s.bossKind == 0) {
        // Runs after the preset because it adjusts the preset's numbers: code 17 goes from 3 and 3
        // to 4 and 4, while code 12 already allows 4 and is left alone.
        s.maxMonsters = 4;
        s.initialMonsters += 1;
    }
}

// The order counts: bounds and AreaName first, then defaults, then rooms, and only then the
// changes to single screens, which the earlier passes would overwrite.
void MineTunnelBuildFloor1() {
    LoadAreaMapState("MP8");
    MapSetMaxX = kTunnelFloor1Columns;
    MapSetMaxY = kTunnelFloor1Rows;
    AreaName = "坑道";
    WriteFloorDefaults(1);
    ShapeRooms(kFloor1);

    Screens[1][10].eventOnEntry = 1;   // the entrance scene
    // Room (14, 1) has encounter code 7, whose preset has just set 4 monsters, so the zeros must
    // be written after ShapeRooms.
    Screens[14][1].maxMonsters = 0;    // the wandering character's room
    Screens[14][1].initialMonsters = 0;
    ScreenRecord& boss = Screens[13][4];
    // Kind 17 is the one defined in kFieldKinds. The room's own preset, code 7, also gave it 4
    // monsters, which the next two lines cut to one.
    boss.bossKind = 17;
    boss.initialMonsters = 1;
    boss.maxMonsters = 1;
    boss.bossMark = -1;

    ScreenPutSavePoint(3, 5);
    ScreenPutSavePoint(11, 6);
    ScreenPutTechniqueBook(1, 3, 3, 2);
    ScreenPutTechniqueBook(13, 10, 1, 2);

    // Until the earth-shrine quest starts, the lowest level follows the leader on every build.
    if (StoryFlags[13] == 0 && MinMonsterLevel > 0) MinMonsterLevel = -1;
    // The sign selects the work: a positive level is kept, a negative one is only recalculated,
    // and zero is recalculated and also places the materials and rewards. As the result is at
    // least 10, the zero branch cannot repeat until the level is set back to 0.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LevelFromLeader(5, 10);
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = LevelFromLeader(5, 10);
        ScreenPutMaterial(8, 9, 17);
        Screens[14][8].objectCategory = 17;
        Screens[14][8].objectEntry = 18;
        ScreenRecord& ore = Screens[7][11];
        ore.objectCategory = 16;
        ore.objectEntry = 1;
        ore.objectX = 520;
        ore.objectY = 280;
        // Every position in this list is a room in kFloor1. Check the table before moving one,
        // since ShapeRooms does not shape gaps.
        ScreenPutReward4(6, 1);
        ScreenPutReward5(10, 2);
        ScreenPutReward1(5, 4);
        ScreenPutReward1(10, 4);
        ScreenPutReward4(5, 6);
        ScreenPutReward8(14, 6);
        ScreenPutReward4(5, 8);
        ScreenPutReward1(11, 8);
        ScreenPutReward4(3, 10);
        ScreenPutReward2(6, 10);
        ScreenPutReward1(5, 11);
    }
}

void MineTunnelBuildFloor2() {
    LoadAreaMapState("MP9");
    MapSetMaxX = kTunnelFloor2Columns;
    MapSetMaxY = kTunnelFloor2Rows;
    // The name must be set before ShapeRooms and match the text tested in ShapeMineTunnelScreen
    // exactly; otherwise the additional monsters for a party in the eastern half are never added.
    AreaName = "坑道2";
    WriteFloorDefaults(2);
    ShapeRooms(kFloor2);

    ScreenPutSavePoint(2, 1);
    ScreenPutSavePoint(7, 6);
    ScreenPutTechniqueBook(2, 5, 2, 4);
    ScreenPutTechniqueBook(8, 4, 3, 4);

    // Same three cases as on the first floor, but no story flag turns a positive level back to -1
    // here, so a level once set is kept. A leader of level 20 gives 27, raised to 35; level 30
    // gives 37.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LevelFromLeader(7, 35);
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = LevelFromLeader(7, 35);
        ScreenPutReward2(2, 2);
        ScreenPutMaterial(8, 2, 26);
        ScreenPutMaterial(8, 3, 30);
        ScreenPutMaterial(6, 6, 19);
        ScreenPutReward4(6, 2);
        ScreenPutReward2(4, 6);
    }
}

}  // namespace game
