// areas/dark_hall_map.cpp: the dark hall's monster kinds and its 65 rooms.
#include <array>
#include <string>

#include "areas/dark_hall.h"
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
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// These four indexes have to agree with the ones in dark_hall_events.cpp, where the flags are
// moved on; this file just reads them.
constexpr int kFlagChapter = 3;      // the main story step
constexpr int kFlagFinale = 7;       // 1 once the final battle is open
constexpr int kFlagHallStep = 8;     // the dark hall's own step, 0..7
constexpr int kFlagForestStep = 9;   // 4 from the tremor until the report

// Checks the range first because the number is used as an array index. Without a valid leader the
// level is 0, which leads to plain lancers and to the lowest monster level of 38.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > kPlayableCharacters) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// The hall lies empty and plays "valb" from the tremor until the story moves on.
bool HallEmptied() { return StoryFlags[kFlagForestStep] == 4 && StoryFlags[kFlagChapter] == 0; }

// ---------------------------------------------------------------------------------------------
// Monster kinds

constexpr std::array<float, 7> kSkullElements{1, 1, 1, 1, 1, 1.25f, 0.4f};
constexpr std::array<float, 7> kNeutral{1, 1, 1, 1, 1, 1, 1};
constexpr std::array<float, 7> kQuarter{0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
constexpr std::array<float, 7> kPlantElements{1, 1.25f, 0.5f, 1, 0.75f, 1, 1};
constexpr std::array<int, 5> kNoResist{0, 0, 0, 0, 0};
constexpr std::array<int, 5> kImmune{100, 100, 100, 100, 100};
constexpr std::array<int, 5> kNoGrowth{0, 0, 0, 0, 0};
constexpr std::array<int, 6> kSoldierBody{64, 35, 80, 25, 22, 64};
constexpr std::array<int, 6> kTallBody{44, 28, 144, 32, 24, 144};
constexpr std::array<int, 6> kPillarBody{50, 50, 400, 20, 15, 400};
constexpr std::array<int, 6> kFlameBody{30, 20, 400, 20, 15, 400};
constexpr int32_t kSkullTint = Rgb(255, 136, 136);

using D = KindDropRow;

// Kinds written field by field, in the order the table fills them (1..23, then 24, 32, 34, 33,
// 35 after the scripted figures). Kind 18's second drop is drawn per build and kind 5's, 23's and
// 20's level- and story-dependent values are written after the rows.
inline const std::array<FieldKindRow, 14> kFieldKindsFirst = {{
    // kind name code subCode weapon armed geometry tint
    //   ruleX ruleY range move levelOffset attackBonus exp points drop element
    //   armor evade guard hover kindFactor singlePose
    //   elements resistances base growth drops
    {4, "スカルファイター", "zskl", "zskl", "WK05", 1, kSoldierBody, kSkullTint,
     1000, 0, 100, 1.0f, -1, 25, 5, 6, 70, 6,
     1, 10, 0, 0, std::nullopt, -1,
     kSkullElements, kNoResist, {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50},
     {D{1, 5, 1, 40}, D{2, 4, 1, 40}, D{3, 5, 16, 20}, D{4, 4, 16, 20}}},
    {5, "スカルランサー", "zsll", "zsll", "WS19", 1, kSoldierBody, kSkullTint,
     1000, 0, 100, 1.0f, -1, 25, 5, 6, 70, 6,
     1, 10, 0, 0, std::nullopt, -1,
     kSkullElements, kNoResist, {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50},
     {D{1, 1, 1, 50}, D{3, 1, 19, 20}, D{4, 17, 26, 20}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA15", 1, kSoldierBody, kSkullTint,
     1000, 0, 100, 0.85f, -1, 30, 6, 6, 60, 6,
     1, 50, 0, 0, std::nullopt, -1,
     kSkullElements, kNoResist, {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50},
     {D{1, 3, 1, 50}, D{2, 2, 1, 40}, D{3, 3, 16, 20}, D{4, 2, 16, 30}}},
    {7, "リッチ", "zlic", "zlid", "WB000", 0, kTallBody, kTintWhite,
     1000, 0, 100, 1.1f, -3, 25, 6, 6, 70, 6,
     0, 0, 0, 0, std::nullopt, -1,
     kSkullElements, kNoResist, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50},
     {D{1, 14, 2, 28}, D{2, 6, 18, 23}, D{3, 17, 15, 20}, D{4, 17, 26, 18}, D{5, 6, 17, 20}}},
    {8, "アーマーリッチ", "zlic", "zlid", "WB000", 0, kTallBody, kTintWhite,
     1000, 0, 100, 1.1f, -3, 25, 7, 7, 100, 6,
     2, 0, 0, 0, std::nullopt, -1,
     kSkullElements, kNoResist, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50},
     {D{1, 9, 2, 25}, D{2, 13, 7, 23}, D{3, 9, 16, 20}, D{4, 17, 26, 20}, D{5, 6, 17, 20}}},
    {12, "スペクター", "zlic", "zlij", "WB000", 0, kTallBody, kTintWhite,
     1000, 0, 100, 1.1f, 2, 33, 7, 7, 100, 6,
     1, 25, 0, 0, std::nullopt, -1,
     kNeutral, {50, 100, 100, 0, 0}, {15, 32, 10, 22, 340}, {25, 50, 25, 20, 50},
     {D{1, 9, 2, 20}, D{2, 17, 17, 40}, D{3, 17, 18, 30}, D{4, 17, 19, 15}}},
    {13, "ガーム", "zhel", "zheb", "WB00", 0, kSoldierBody, kTintWhite,
     999, 0, 70, 0.8f, -1, 33, 6, 5, 50, 6,
     0, 0, 0, 0, std::nullopt, std::nullopt,
     {1, 1, 1.25f, 1, 1, 1.5f, 0.75f}, kNoResist, {20, 15, 10, 20, 250}, {40, 15, 25, 40, 50},
     {std::nullopt, D{2, 7, 18, 20}, D{3, 7, 11, 10}, D{4, 17, 5, 20}}},
    {14, "デュラハン", "zdyu", "zdyu", "WA17", 1, kSoldierBody, kTintWhite,
     1000, 0, 100, 0.7f, -1, 30, 9, 9, 50, 0,
     1, 22, 18, 0, std::nullopt, -1,
     {0.75f, 1, 1, 1, 1, 1.25f, 0.5f}, {100, 80, 50, 0, 0}, {35, 25, 10, 35, 300}, {40, 15, 25, 40, 50},
     {D{1, 15, 1, 50}, D{2, 6, 13, 25}, D{3, 3, 26, 10}, D{5, 2, 27, 25}}},
    {17, "ミノタウロス", "zmin", "zmin", "WO01", 1, kTallBody, kTintWhite,
     1000, 0, 100, 0.5f, -15, 30, 15, 15, 300, 6,
     2, 0, 10, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 1.25f, 0.5f}, {50, 90, 60, 0, 0}, {37, 30, 30, 32, 750}, {50, 25, 25, 40, 50},
     {D{1, 15, 2, 50}, D{2, 12, 2, 20}, D{3, 12, 3, 15}, D{4, 12, 4, 12}}},
    {18, "マンイーター", "zeat", "zeat", "W000", 0, {44, 35, 300, 25, 25, 120}, kTintWhite,
     512, 270, 100, 0.01f, 5, 25, 6, 6, 30, 0,
     2, 0, 0, 0, 1.0f, std::nullopt,
     kPlantElements, {0, 100, 100, 100, 100}, {20, 12, 15, 20, 2000}, {25, 25, 25, 25, 50},
     {D{1, 17, 3, 200}, D{3, 15, 2, 20}, D{4, 9, 5, 20}}},
    {19, "マンイーター花", "zeab", "zeat", "W000", 0, {44, 35, 50, 35, 25, 50}, kTintWhite,
     1001, 0, 100, 0.1f, 5, 25, 6, 6, 30, 0,
     1, 0, 0, 0, 1.0f, std::nullopt,
     kPlantElements, {0, 100, 100, 100, 100}, {12, 12, 15, 20, 300}, {25, 25, 25, 25, 50},
     {D{3, 15, 1, 50}}},
    {20, "ヴァルガス", "zval", "zval", "WB000", 0, {40, 28, 144, 28, 22, 144}, kTintWhite,
     1001, 0, 100, 0.8f, 5, 20, 0, 0, 100, 0,
     0, 30, 30, 0, std::nullopt, -1,
     kNeutral, kNoResist, {15, 28, 10, 15, 1500}, {25, 50, 25, 20, 200},
     {}},
    {21, "アークデーモン", "zdea", "zdea", "WO00", 0, {50, 32, 200, 38, 28, 200}, kTintWhite,
     1000, 0, 100, 0.25f, 10, 30, 20, 20, 300, 0,
     2, 0, 0, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 1.25f, 0.5f}, {100, 100, 100, 0, 0}, {38, 38, 30, 32, 3150}, {40, 25, 25, 33, 300},
     {D{5, 8, 16, 18}}},
    {22, "雷", "zwrt", "zwra", "WB00", 0, kPillarBody, kTintWhite,
     1000, 0, 70, 0.25f, 1, 30, 0, 0, 0, 0,
     2, 90, 0, 0, std::nullopt, std::nullopt,
     kNeutral, kImmune, {35, 30, 50, 1, 1}, kNoGrowth,
     {}},
}};

// Stands apart from the first table because the loop that walks that table ends at kind 22. It
// shares its name and code with kind 5 but has its own weapon, sub-code, elements and drops, and
// its guard rate is replaced later by the leader's level.
inline const FieldKindRow kKind23 =
    {23, "スカルランサー", "zsll", "zslb", "WS11", 1, kSoldierBody, kTintWhite,
     1000, 0, 100, 1.0f, 0, 33, 0, 0, 70, 5,
     1, 10, 0, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 0.5f, 1.5f}, kNoResist, {28, 10, 10, 25, 280}, {40, 20, 25, 33, 50},
     {D{1, 15, 1, 45}, D{4, 17, 19, 10}}};

// The effect actors and the necromancer, written after the scripted figures: 24, 32, 34, 33, 35.
inline const std::array<FieldKindRow, 5> kFieldKindsLast = {{
    {24, "頭骨", "ztou", "ztou", "Wb00", 0, {32, 20, 64, 12, 15, 184}, kTintWhite,
     1000, 0, 100, 1.1f, -10, 25, 0, 0, 0, 0,
     0, 0, 0, -1, std::nullopt, std::nullopt,
     kNeutral, kImmune, {20, 1000, 10, 1000, 150}, {25, 50, 25, 20, 50},
     {}},
    {32, "火柱", "zzok-F", "zhli", "WB00", 0, kFlameBody, kTintWhite,
     1000, 0, 70, 1.3f, 1, 30, 3, 3, 0, 0,
     0, 0, 0, 0, std::nullopt, std::nullopt,
     kQuarter, kImmune, {35, 30, 50, 1, 1}, kNoGrowth,
     {}},
    {34, "蔦", "zzok-E", "ztut", "WB00", 0, kPillarBody, kTintWhite,
     1000, 0, 70, 0.25f, 1, 30, 3, 3, 0, 0,
     2, 90, 0, -1, std::nullopt, std::nullopt,
     kNeutral, kImmune, {15, 30, 50, 1, 1}, kNoGrowth,
     {}},
    {33, "ネクロマンサー", "zhli", "zhlb", "WO00", 0, kTallBody, kTintWhite,
     1000, 0, 100, 0.5f, 5, 30, 10, 10, 300, 6,
     2, 0, 0, 0, std::nullopt, -1,
     kNeutral, {50, 90, 60, 0, 0}, {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50},
     {D{1, 15, 8, 500}, D{2, 17, 26, 100}, D{3, 13, 7, 20}, D{4, 14, 16, 30}, D{5, 15, 9, 100}}},
    {35, "光の玉", "zzok-L", "zhlb", "WB00", 0, kFlameBody, kTintWhite,
     1000, 0, 70, 1.3f, 1, 30, 3, 3, 0, 6,
     0, 0, 0, -1, std::nullopt, std::nullopt,
     kQuarter, kImmune, {35, 30, 50, 1, 1}, kNoGrowth,
     {}},
}};

// Shared by kinds 26, 27 and 31; changing a number here changes all three figures.
constexpr std::array<int, 6> kPersonBody{30, 24, 44, 30, 20, 224};

// The scripted characters and objects of the hall's scenes; 29 and 30 are the dig site's crystal
// and digger.
inline constexpr std::array<ScriptedFigureRow, 7> kFigures = {{
    {25, "魔の神殿入口用エフェクト", "pefe", "pefe", "W000", 0, {30, 24, 1024, 100, 500, 2000}, FigureKind::Person},
    {26, "アリーチェ", "zarb", "nik", "WH11", 1, kPersonBody, FigureKind::Person},
    {27, "アルフ", "zalf", "nik", "WK01", 1, kPersonBody, FigureKind::Person},
    {28, "ラステス", "plas", "pam", "W000", 0, {44, 28, 44, 25, 20, 224}, FigureKind::Person},
    {29, "クリスタル", "crb", "cry", "W000", 0, {44, 28, 44, 32, 20, 224}, FigureKind::Person},
    {30, "グラント", "pgrb", "pam", "W000", 0, {44, 28, 44, 32, 20, 224}, FigureKind::Person},
    {31, "アリーチェお供Ver", "zari", "zari", "WH11", 1, kPersonBody, FigureKind::Person},
}};

// The skeletons come from a template, so a row holds just what differs. Row i belongs to entry i
// of kSkeletonDrops, and the two tables have to keep the same order and length.
struct SkeletonRow { int variant, kind; const char* weapon; int hp; };
constexpr std::array<SkeletonRow, 3> kSkeletons = {{{1, 1, "WK02", 120}, {2, 2, "WS23", 120}, {3, 3, "WA04", 120}}};
// Drop rows 1..5 of the three skeletons.
constexpr std::array<std::array<D, 5>, 3> kSkeletonDrops = {{
    {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 4, 20}, {4, 4, 6, 20}, {5, 15, 1, 40}}},
    {{{1, 1, 1, 40}, {2, 1, 6, 20}, {3, 1, 21, 20}, {4, 17, 15, 25}, {5, 15, 1, 40}}},
    {{{1, 3, 1, 40}, {2, 2, 1, 40}, {3, 3, 5, 18}, {4, 2, 19, 19}, {5, 15, 1, 40}}},
}};

constexpr int kManEater = 18;
constexpr int kManEaterRandomDrop = 2;     // drop row 2: category drawn 1..9, entry 30, chance 50
// The comparison is strict: a leader of level 30 still meets lancers without guard, one of level
// 31 meets guarding ones.
constexpr int kArmouredLevel = 30;         // leaders above it meet guarding lancers

// ---------------------------------------------------------------------------------------------
// Rooms

constexpr RoomCell R(const char (&e)[5], int code) { return Room(e, code); }
// For places in the grid that no neighbouring room opens into. They are still shaped and given an
// encounter like the others: (8,4) carries code 10, while code 0 keeps the default monsters.
constexpr RoomCell X(int code) { return Closed(code); }

// (5,3) and (11,3) are written with the codes they have before the story flags change them.
inline constexpr RoomTable<kDarkHallColumns, kDarkHallRows> kRooms = {{
    //  x=1            2             3             4             5             6             7             8             9             10            11            12            13
    {{R("0010", 2),  R("0011", 2), R("0100", 3), X(0),         R("0001", 4), R("0111", 7), R("0101", 10), R("0101", 10), R("0101", 11), R("0110", 12), R("0011", 11), R("0101", 23), R("0100", 21)}},
    {{R("1001", 1),  R("1110", 2), R("0011", 3), R("0111", 4), R("0110", 5), R("1001", 5), R("0110", 7),  R("0010", 10), R("0001", 7),  R("1111", 11), R("1101", 10), R("0100", 12), X(0)}},
    {{X(0),          R("1011", 4), R("1111", 7), R("1111", 5), R("1111", 5), R("0111", 7), R("1101", 10), R("1100", 7),  X(0),         R("1011", 7),  R("0101", 12), R("0101", 12), R("0100", 25)}},
    {{R("0201", 7),  R("1110", 7), R("1001", 2), R("1101", 5), R("1100", 4), R("1001", 7), R("0110", 7),  X(10),        R("0011", 7),  R("1101", 11), R("0101", 10), R("0110", 11), X(0)}},
    {{X(0),          R("1001", 7), R("0100", 5), X(0),         X(0),         R("0001", 5), R("1101", 7),  R("0100", 5),  R("1001", 10), R("0100", 12), X(0),         R("1001", 11), R("0100", 21)}},
}};

// Spawn presets: counts, entries and delay, the table (kind, weight), and the boss.
struct Spawn { int kind, weight; };
// One encounter code with what it writes into a screen. `entries` says how many table rows are
// copied and `spawnEntries` the count stored in the screen; they differ for code 25, which copies
// nothing and stores 1, so the first default entry stays. A boss kind of 0 means no boss.
struct HallPreset {
    int code;
    int maxMonsters, initialMonsters;   // kRandomCount: Int(Rnd * 4) + 1 for both
    int entries;                        // entries written; 0 leaves the table as it was
    int spawnEntries;
    int respawnDelay;
    std::array<Spawn, 10> table;
    int bossKind;
};
// Kept negative so that it cannot be mistaken for a real count; it is replaced by a draw before
// anything is stored.
constexpr int kRandomCount = -1;

// A macro because the eight rows have to be spliced into the middle of an initializer, which an
// array constant cannot do. Their weights add up to 60; codes 4 and 5 add 40 and reach 100, code
// 10 adds 20 and reaches 80. It is undefined again right after the table.
#define MIXED_8 Spawn{1, 10}, Spawn{2, 10}, Spawn{3, 10}, Spawn{4, 5}, Spawn{5, 5}, Spawn{6, 5}, Spawn{7, 10}, Spawn{8, 5}
inline constexpr std::array<HallPreset, 14> kPresets = {{
    // code max initial written n  delay table                                                        boss
    {1,  4, 5, 6,  6,  9,  {{{1, 25}, {2, 25}, {3, 25}, {4, 8}, {5, 8}, {6, 10}}},                       0},
    {2,  3, 3, 8,  8,  9,  {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}},       0},
    {3,  3, 3, 5,  5,  9,  {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}},                              0},
    {4,  3, 3, 10, 10, 9,  {{MIXED_8, {13, 25}, {12, 15}}},                                              0},
    {5,  3, 3, 10, 10, 9,  {{MIXED_8, {13, 20}, {14, 20}}},                                              0},
    {7,  3, 3, 3,  3,  9,  {{{13, 33}, {14, 33}, {11, 34}}},                                             0},
    {10, 3, 3, 10, 10, 9,  {{MIXED_8, {15, 10}, {16, 10}}},                                              0},
    {11, 3, 3, 4,  4,  9,  {{{14, 30}, {11, 30}, {15, 20}, {16, 20}}},                                   0},
    {12, 3, 3, 2,  2,  9,  {{{15, 50}, {16, 50}}},                                                       0},
    {20, 1, 1, 1,  1,  30, {{{15, 100}}},                                                                15},
    {21, 3, 3, 2,  2,  50, {{{15, 50}, {16, 50}}},                                                       17},
    {22, 3, 3, 1,  1,  50, {{{19, 100}}},                                                                18},
    {23, kRandomCount, kRandomCount, 1, 1, 20, {{{19, 100}}},                                            18},
    {25, 1, 1, 0,  1,  30, {},                                                                           25},
}};
#undef MIXED_8

// Must stay the number of the necromancer's row in kFieldKindsLast.
constexpr int kNecromancerKind = 33;
// The test is strictly greater, so column 7 is the first that gets the higher minimum.
constexpr int kFarColumn = 6;           // rooms east of it hold at least four monsters at once

// ---------------------------------------------------------------------------------------------
// Pieces (all cut from sheet 1, "SH-kod2.png") and terrain (cells of 10 pixels)

struct Piece { int layer, left, top, right, bottom, x, y; };
struct Rect { int x1, x2, y1, y2, height; };

// Height given to cells that should block the way, against 0 for the floor; the raised cells of
// the last room use small heights of 60 and 35 instead.
constexpr int kWall = 1000;
// The starting point of each room: floor over the whole grid, then walls on four sides. The
// openings are separate rectangles added later, so the floor has to stay first and the openings
// after the walls.
constexpr std::array<Rect, 5> kClosedRoom = {{
    {0, 104, 0, 48, 0},       // the floor
    {0, 104, 0, 16, kWall},   // back wall
    {0, 104, 40, 48, kWall},  // front wall
    {0, 24, 0, 48, kWall},    // left wall
    {80, 104, 0, 48, kWall},  // right wall
}};
// An opening covers the depth of its wall at height 0. This one spans columns 25 to 79, the width
// left between the side walls, and kOpenDown does the same at the front.
constexpr Rect kOpenUp{25, 79, 0, 16, 0};
constexpr Rect kOpenDown{25, 79, 40, 48, 0};
// Rows 17 to 39 are what lies between the back and front walls, so the side doorways are as deep
// as the floor.
constexpr Rect kOpenLeft{0, 25, 17, 39, 0};
constexpr Rect kOpenRight{80, 104, 17, 39, 0};

// Each piece lists its layer, the rectangle cut from the sheet and the place on the screen. This
// one is 650 wide and put at 200, so it ends at 850, slightly behind the right wall that begins at
// 830.
constexpr Piece kBackWall{1, 0, 0, 650, 160, 200, 30};
constexpr Piece kLeftWall{1, 800, 0, 1000, 512, 0, 0};
constexpr Piece kLeftEdge{1, 650, 0, 700, 512, 200, 0};
constexpr Piece kLeftCorner{1, 750, 0, 800, 256, 200, 0};     // beside an open back
// The same cut as the left wall, moved to 830. The right edge is 50 wide and starts at 780, so it
// ends exactly where this wall begins; moving one means moving the other.
constexpr Piece kRightWall{1, 800, 0, 1000, 512, 830, 0};
constexpr Piece kRightEdge{1, 700, 0, 750, 512, 780, 0};
constexpr Piece kRightCorner{1, 750, 256, 800, 512, 780, 0};
// The front corners belong to layer 2 and are added to each ordinary room, with or without an exit
// at the front.
constexpr Piece kFrontLeft{2, 0, 270, 230, 370, 0, 350};
constexpr Piece kFrontRight{2, 380, 270, 600, 370, 804, 350};
// Fills the gap between the two front corners, from 200 to 830, and is left out when the room
// opens downwards.
constexpr Piece kFrontWall{2, 0, 160, 630, 260, 200, 350};

// The last room: a wide hall with a dais, open only to the left.
constexpr std::array<Piece, 6> kLastRoomPieces = {{
    {1, 800, 0, 1000, 512, 830, 0},
    {1, 700, 0, 750, 512, 780, 0},
    {1, 0, 380, 600, 510, 200, 30},
    {2, 0, 270, 230, 450, 0, 350},
    {2, 380, 270, 600, 450, 804, 400},
    {2, 0, 200, 630, 300, 200, 400},
}};
// Added after kClosedRoom, whose walls they cut into: rows 11 to 16 at the back and 40 to 43 at
// the front become floor. The raised cells come last because they lie inside the widened strip at
// the back.
constexpr std::array<Rect, 5> kLastRoomTerrain = {{
    {0, 25, 17, 39, 0},      // the left doorway
    {25, 79, 11, 16, 0},     // the floor widened at the back ...
    {25, 79, 40, 43, 0},     // ... and at the front
    {70, 79, 11, 12, 60},    // two raised cells at the back right
    {66, 70, 11, 12, 35},
}};
// The last room is recognised by its place, not by its exits or code, so moving it in kRooms means
// changing these numbers as well.
constexpr int kLastRoomX = 13, kLastRoomY = 3;

// The fixed 1 is the sheet number, the same index under which WriteDefaults stores "SH-kod2.png"
// in each screen's layers.
void Add(const Piece& p) { ScreenAddPiece(p.layer, 1, p.left, p.top, p.right, p.bottom, p.x, p.y); }
void Add(const Rect& r) { ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height); }

// Gives the screens a common base on which the presets later write. It has to run before the rooms
// are shaped, since it clears shapes and boss marks; run afterwards it would wipe the finished
// rooms.
void WriteDefaults() {
    const std::string title = "闇の間";
    const std::string caption = GetAreaDisplayName(title);
    // Decided once for the whole build, so the music follows the story flags as they are at this
    // moment and not as they change while the party walks about.
    const std::string music = HallEmptied() ? "valb" : "karl";
    constexpr std::array<Spawn, 4> kDefaultTable = {{{16, 50}, {14, 25}, {15, 25}, {16, 25}}};
    // The loops go beyond the 13 by 5 rooms, so screens outside the hall do not keep the shape and
    // monsters of another area.
    for (int x = 0; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) {
            ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            ClearScreenShape(s);
            s.bossMark = 0;
            s.bossFight = 0;
            s.slideFloor = 0;
            s.foregroundZoom = 0;
            s.layers[1] = "SH-kod2.png";
            s.background1 = "ZI-kod2.jpg";
            s.title = title;
            s.displayName = caption;
            s.areaLabelCellX = 160;
            s.areaLabelCellY = 160;
            s.floorLabelCellX = 0;
            s.floorLabelCellY = 0;
            s.extraLayer = "cloud.png";
            s.sceneryKind = 2;
            s.lightMode = 0;
            s.deepLine = -900;
            s.music = music;
            s.maxMonsters = 3;
            s.initialMonsters = 4;
            s.spawnEntries = 4;
            s.respawnDelay = 15;
            for (size_t i = 0; i < kDefaultTable.size(); ++i) {
                // The spawn lists count from 1, hence the shift. Kind 16 appears twice in the
                // default table, with 50 and 25, and so holds 75 of the total weight of 125.
                s.spawnKind[i + 1] = kDefaultTable[i].kind;
                s.spawnWeight[i + 1] = kDefaultTable[i].weight;
            }
        }
    }
}

// The leader's level plus ten, but at least 38. Level 40 gives 50; level 20 would give 30 and is
// raised to 38; level 28 lands exactly on the limit.
int LevelFromLeader() {
    const int level = LeaderLevel() + 10;
    return level < 38 ? 38 : level;
}

}  // namespace

// Hands out the table itself by reference, so no copy is made. The codes of (5,3) and (11,3) in it
// are those from before the finale.
const RoomTable<kDarkHallColumns, kDarkHallRows>& DarkHallRooms() { return kRooms; }

// Writes the kinds in layers: drop row 1 is cleared, then templates and table rows follow, then
// the values that depend on level and story, and last the scaling. A later layer overwrites an
// earlier one, so the order matters.
void DarkHallMonsterKinds() {
    // Resets drop row 1 of kinds 1 to 20 before the tables are written. Kinds 19 and 20, for
    // example, have no row 1 in their own tables and keep this reset.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);

    // Kinds 1..23 in order: templates, then the rows written field by field.
    for (size_t i = 0; i < kSkeletons.size(); ++i) {
        const SkeletonRow& s = kSkeletons[i];
        DefineKindSkeleton(s.variant, s.kind, s.weapon, s.hp);
        // The drops are written after the template, so they stand whatever the template set in the
        // same rows.
        for (const D& d : kSkeletonDrops[i]) MonsterKindSetDrop(s.kind, d.entry, d.category, d.index, d.chance);
    }
    // Position in kFieldKindsFirst, moved on just when a row is written. The rows have to be in
    // ascending order of kind: a row out of order would never match, and it and those after it
    // would be skipped.
    size_t row = 0;
    for (int kind = 4; kind <= 22; ++kind) {
        // The kinds built from templates have no row in the table, and those with a row fall to
        // the default branch here, so each kind from 4 to 22 is written by one of the two.
        switch (kind) {
            case 9: DefineKindMummy(9, 1, 1, 220); break;
            case 10: DefineKindMummy(10, 2, 1, 250); break;
            case 11: DefineKindSkullSnake(11, 2, 1.0f, 280); break;
            case 15: DefineKindCrabDemon(15, 1, 1, 440); break;
            case 16: DefineKindCrabDemon(16, 2, 1, 440); break;
            default: break;
        }
        if (row < kFieldKindsFirst.size() && kFieldKindsFirst[row].kind == kind) {
            WriteFieldKind(kFieldKindsFirst[row++]);
            if (kind == kManEater) {
                // The table row of this kind lists drops 1, 3 and 4; number 2 is filled here with
                // a category from 1 to 9, drawn anew whenever the kinds are built.
                MonsterKindSetDrop(kManEater, kManEaterRandomDrop, base::RandomDraw(9) + 1, 30, 50);
            }
        }
    }
    WriteFieldKind(kKind23);
    for (const ScriptedFigureRow& f : kFigures) WriteScriptedFigure(f);
    // A scripted figure's row has no field for the spawn rule, so the entrance effect gets its
    // rule here, after its figure is written.
    MonsterKinds[25].spawnRuleX = 1000;
    MonsterKinds[25].spawnRuleY = 0;
    for (const FieldKindRow& r : kFieldKindsLast) WriteFieldKind(r);

    const bool armoured = LeaderLevel() > kArmouredLevel;
    // Has to follow the table rows, which carry a guard of 0 for kinds 5 and 23. Both branches
    // assign, so a lower leader level brings the rate back to 0.
    MonsterKinds[5].guardRate = armoured ? 18 : 0;
    MonsterKinds[23].guardRate = armoured ? 10 : 0;
    // The row gives ヴァルガス an armour of 0; with the finale open he is built with 2.
    MonsterKinds[20].armor = StoryFlags[kFlagFinale] >= 1 ? 2 : 0;

    // Last, so that the rows and the values set just above are in place before they are scaled.
    ScaleKindsByDifficulty(35);
}

// Works on the screen named by BuildScreenX and BuildScreenY, so these have to be set first, and
// it expects the defaults to be written. The steps override each other in order: preset, far
// rooms, emptied hall, necromancer.
void SetDarkHallEncounter(int encounter) {
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    for (const HallPreset& p : kPresets) {
        if (p.code != encounter) continue;
        if (p.maxMonsters == kRandomCount) {
            // One draw serves both counts, so the room starts filled to its limit, with 1 to 4
            // monsters.
            const int n = base::RandomDraw(4) + 1;
            s.maxMonsters = n;
            s.initialMonsters = n;
        } else {
            s.maxMonsters = p.maxMonsters;
            s.initialMonsters = p.initialMonsters;
        }
        s.spawnEntries = p.spawnEntries;
        s.respawnDelay = p.respawnDelay;
        // Copies just the rows that are in use. The preset array always has ten places and the
        // remainder is zero, so copying it whole would overwrite the defaults with kind 0.
        for (int i = 0; i < p.entries; ++i) {
            s.spawnKind[static_cast<size_t>(i + 1)] = p.table[static_cast<size_t>(i)].kind;
            s.spawnWeight[static_cast<size_t>(i + 1)] = p.table[static_cast<size_t>(i)].weight;
        }
        if (p.bossKind != 0) {
            // A preset without a boss leaves both fields alone, so the value from before this call
            // still counts in the tests below.
            s.bossKind = p.bossKind;
            s.bossMark = -1;
        }
        // Codes are unique in the table, so the search can stop at the first match. A code without
        // a preset runs through the loop and changes nothing.
        break;
    }
    // The lower bound for the far rooms skips boss rooms and codes from 11 up. A room at (8,1)
    // with code 10 goes from 3 and 3 to 4 and 4; one with code 0 goes from the default 3 and 4 to
    // 4 and 5.
    if (BuildScreenX > kFarColumn && encounter < 11 && s.maxMonsters < 4 && s.bossKind == 0) {
        s.maxMonsters = 4;
        s.initialMonsters += 1;
    }
    if (HallEmptied()) {
        // Comes after the minimum for the far rooms; the other way round, those rooms would be
        // given monsters again.
        s.maxMonsters = 0;
        s.initialMonsters = 0;
    }
    // One draw for every room, whether or not it can take the necromancer.
    if (base::RandomDraw(50) == 0 && s.bossKind == 0) {
        // Overrides what the steps above stored, including the zeros of the emptied hall. In the
        // test the draw stands before the boss check, so it is made in boss rooms too; swapping
        // the two would change the draws of the rooms that follow.
        s.maxMonsters = 1;
        s.initialMonsters = 1;
        s.spawnEntries = 1;
        s.respawnDelay = 13;
        s.bossKind = kNecromancerKind;
        // The weight of the first entry is set but not its kind, which stays as the preset or the
        // defaults left it; the necromancer is named through bossKind.
        s.spawnWeight[1] = 100;
        s.bossMark = -1;
    }
}

// Builds the room from closed to open: floor and walls first, then pictures and openings for the
// exits it has, and the encounter at the end. An exit value of 0 is closed and 1 is open; the
// entrance at (1,4) has 2 on the left, which counts as open for the walls but is stored as 2.
void ShapeDarkHallRoom(int up, int left, int down, int right, int encounter) {
    BeginBuildScreen();
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    for (const Rect& r : kClosedRoom) Add(r);

    if (BuildScreenX == kLastRoomX && BuildScreenY == kLastRoomY) {
        // The fixed layout does not look at the exits passed in, though they are stored above.
        // Changing the exits of this room in kRooms would therefore leave its picture and floor as
        // they are.
        for (const Piece& p : kLastRoomPieces) Add(p);
        for (const Rect& r : kLastRoomTerrain) Add(r);
    } else {
        // Pieces follow the same exits as the terrain further down: where a wall is drawn no
        // opening is added, so what is seen and where one can walk stay together.
        if (up == 0) Add(kBackWall);
        if (left == 0) {
            Add(kLeftWall);
            Add(kLeftEdge);
            // Needed just where the side is closed and the back is open, since the back wall is
            // then missing beside the edge piece.
            if (up == 1) Add(kLeftCorner);
        }
        if (right == 0) {
            Add(kRightWall);
            Add(kRightEdge);
            if (up == 1) Add(kRightCorner);
        }
        Add(kFrontLeft);
        Add(kFrontRight);
        if (down == 0) Add(kFrontWall);
        // Added after kClosedRoom so that the height of 0 replaces the wall that was laid there.
        if (up == 1) Add(kOpenUp);
        if (down == 1) Add(kOpenDown);
        // Uses "at least 1" because the entrance's left exit is 2; a test for 1 would leave its
        // doorway walled up although its wall pieces are not drawn.
        if (left >= 1) Add(kOpenLeft);
        if (right >= 1) Add(kOpenRight);
    }

    // Until the hall's first visit is over, its strong encounters are thinned out.
    if (StoryFlags[kFlagHallStep] < 6) {
        // Changes the local copy alone, so the room table keeps its code for the next build. The
        // room at (12,1) with code 23 gets 3, 4 or 5 and thus no boss, and (13,3) with code 25 is
        // treated the same way.
        if (encounter > 10) encounter = base::RandomDraw(3) + 3;
        // Set after the thinning, since 12 is above 10 and would otherwise be drawn down to 3..5
        // itself.
        if (BuildScreenX == 5 && BuildScreenY == 3) encounter = 12;
    }
    SetDarkHallEncounter(encounter);
}

// Builds the whole area: saved state, defaults, the 65 rooms, then event marks, save point and
// finds. The rooms take their monsters from the story flags at this moment, so a change of flags
// shows at the next build.
void DarkHallBuildMap() {
    LoadAreaMapState("MP35");
    MapSetMaxX = kDarkHallColumns;
    MapSetMaxY = kDarkHallRows;
    AreaName = "闇の間";
    // Must come before the first room is shaped, because the presets change just some of the
    // fields and leave the others at these defaults.
    WriteDefaults();

    // Screen (0,0) lies outside the hall and is shaped on its own; the loop below starts at (1,1).
    BuildScreenX = 0;
    BuildScreenY = 0;
    ShapeBlackScreen();

    const bool finaleOpen = StoryFlags[kFlagFinale] >= 1;
    for (int y = 1; y <= kDarkHallRows; ++y) {
        for (int x = 1; x <= kDarkHallColumns; ++x) {
            // The table is stored by row and counts from 0, so y comes first and both are lowered
            // by 1: room (5,3) is found at [2][4].
            const RoomCell& c = kRooms[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            int encounter = c.encounter;
            if (x == 5 && y == 3) {
                Screens[5][3].bossFight = 1;
                // With the finale open the room gets preset 22, which has a boss; before that it
                // gets the ordinary mix of code 5. ShapeDarkHallRoom still replaces either with 12
                // while the hall's step is below 6.
                encounter = finaleOpen ? 22 : 5;
            }
            if (x == 11 && y == 3) {
                if (finaleOpen) {
                    Screens[11][3].bossFight = 1;
                    // Preset 21 brings the boss of kind 17, so the boss mark and this code are set
                    // together; without the finale the room keeps 12 and is no boss fight.
                    encounter = 21;
                } else {
                    encounter = 12;
                }
            }
            // Both have to be set before the call, because ShapeDarkHallRoom takes the room from
            // them and not from its arguments.
            BuildScreenX = x;
            BuildScreenY = y;
            ShapeDarkHallRoom(c.up, c.left, c.down, c.right, encounter);
            // The call is given the bonus but no room, so it has to come while BuildScreenX and
            // BuildScreenY still name this one.
            if ((x == 5 || x == 11 || x == 12) && y == 3) SetScreenLevelBonus(5);
            if (x == kLastRoomX && y == kLastRoomY) SetScreenLevelBonus(15);
        }
    }

    constexpr std::array<std::array<int, 2>, 5> kEventRooms = {{{1, 4}, {11, 3}, {13, 3}, {8, 1}, {5, 3}}};
    // These are the rooms for which DarkHallEventCheck has rules with trigger 0. A new entry scene
    // needs its room here as well as a rule there.
    for (const auto& [x, y] : kEventRooms) Screens[static_cast<size_t>(x)][static_cast<size_t>(y)].eventOnEntry = 1;
    // Done after the loop, because shaping gave the entrance the monsters of its code 7. It stays
    // empty until the minotaur's scene puts its own counts in.
    Screens[1][4].initialMonsters = 0;
    Screens[1][4].maxMonsters = 0;

    ScreenPutSavePoint(4, 3);
    // The books are put in at each build, unlike the finds below. They lie in dead ends whose
    // single exit is on the left.
    ScreenPutTechniqueBook(13, 1, 1, 4);
    ScreenPutTechniqueBook(10, 5, 5, 4);
    ScreenPutTechniqueBook(3, 1, 3, 4);

    // A level above 0 is kept as it is, so the hall does not grow with the leader once its level
    // is fixed. Below 0 the level is worked out but nothing is laid out.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LevelFromLeader();
    } else if (MinMonsterLevel == 0) {
        // The result is at least 38, so this branch cannot match again while that level is kept,
        // and the finds are not laid out a second time.
        MinMonsterLevel = LevelFromLeader();
        ScreenPutItem(13, 5, 14, 24);
        ScreenPutItem(8, 2, 16, 10);
        ScreenPutMaterial(8, 5, 30);
        ScreenPutMaterial(6, 5, 26);
        ScreenPutMaterial(3, 5, 26);
        ScreenPutReward2(12, 2);
    }
}

}  // namespace game
