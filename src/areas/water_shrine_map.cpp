// areas/water_shrine_map.cpp: the water shrine's monster kinds, its floor and the pool-room shaper.
#include "areas/water_shrine_map.h"

#include <array>
#include <string_view>

#include "areas/shrine_kinds.h"
#include "areas/shrine_rows.h"
#include "base/random.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// Builds one dungeon area: its monster kinds and its single floor of screens. The builder loads
// the saved state, writes defaults to the screen records, then parses a text plan and shapes each
// listed screen through the shared BuildScreenX and BuildScreenY position. Shaping sets exits,
// water, walls and terrain and ends by applying a spawn code. Special rooms, fights, save points
// and items come last because they overwrite what shaping wrote. The monster kinds are filled by a
// separate call that ends with difficulty scaling.
constexpr int kFlagBossIntro = 36;

// ---------------------------------------------------------------------------------------------
// Monster kinds

constexpr std::array<float, 7> kSkullElements = {1, 1.5f, 0.4f, 1, 1, 1, 1};
constexpr std::array<int, 5> kNoResistance = {0, 0, 0, 0, 0};

// Rows are found by their first value, the kind number, so their order here is free. Kinds 15 and
// 23 share name and codes but differ in levels, base values and resistances: spawn codes 12 and 13
// use kind 15, code 19 uses kind 23. Empty braces in the last group are blank drop rows.
inline constexpr std::array<ShrineFightingKind, 11> kFightingKinds = {{
    {4, "スカルファイター", "zskl", "zskl", "WK11", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 2, 0xFF8888, 1, 10, 0, 0, -1,
     {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50}, kSkullElements, kNoResistance,
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 12, 20}, {4, 4, 12, 20}, {}}}},
    {5, "スカルランサー", "zsll", "zsll", "WS08", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 2, 0xFF8888, 1, 10, 0, 0, -1,
     {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50}, kSkullElements, kNoResistance,
     {{{1, 1, 1, 50}, {2, 17, 15, 25}, {3, 1, 15, 20}, {4, 17, 22, 25}, {}}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA11", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 0.85f, -1,
     6, 6, 60, 30, 2, 0xFF8888, 1, 50, 0, 0, -1,
     {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50}, kSkullElements, kNoResistance,
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 12, 20}, {4, 2, 12, 30}, {}}}},
    {7, "リッチ", "zlic", "zlie", "WB000", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 1.1f, -3,
     6, 6, 70, 25, 2, 0xFFFFFF, 0, 0, 0, 0, -1,
     {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50}, kSkullElements, kNoResistance,
     {{{1, 14, 2, 28}, {2, 6, 18, 23}, {3, 17, 15, 25}, {4, 17, 22, 25}, {5, 6, 16, 50}}}},
    {8, "アーマーリッチ", "zlic", "zlie", "WB000", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 1.1f, -3,
     7, 7, 100, 25, 2, 0xFFFFFF, 2, 0, 0, 0, -1,
     {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50}, kSkullElements, kNoResistance,
     {{{1, 9, 2, 25}, {2, 13, 1, 23}, {3, 9, 12, 20}, {4, 13, 3, 20}, {5, 6, 16, 50}}}},
    {15, "アイスドラゴン", "zwyv", "zwyb", "WB00", 0, {80, 28, 80, 35, 24, 64}, 1000, 250, 70, 0.85f, 3,
     9, 9, 250, 20, 2, 0x8888FF, 1, 0, 0, 45, 0,
     {20, 30, 20, 25, 240}, {40, 15, 25, 40, 50}, {1, 1.5f, 0.5f, 1, 1, 1, 1}, {100, 100, 100, 100, 100},
     {{{1, 15, 1, 60}, {2, 15, 2, 20}, {3, 8, 12, 25}, {4, 17, 18, 20}, {}}}},
    {18, "アングラール", "zang", "zang", "W000", 0, {84, 48, 64, 52, 30, 64}, 1001, 0, 100, 0.1f, 4,
     14, 14, 300, 20, 2, 0xFFFFFF, 2, 0, 25, 0, -1,
     {15, 25, 10, 15, 1100}, {25, 25, 25, 25, 50}, {1, 1.25f, 0.75f, 1, 1, 1, 1}, {80, 50, 50, 0, 0},
     {{{1, 17, 6, 300}, {3, 7, 12, 20}, {4, 9, 18, 15}, {}, {}}}},
    {19, "シービショップ", "zbis", "zbis", "WB000", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 0.6f, 18,
     15, 15, 400, 20, 2, 0xFFFFFF, 1, 0, 0, 0, -1,
     {15, 28, 10, 25, 1220}, {25, 50, 25, 20, 50}, {1, 1.25f, 0.5f, 1, 1, 1, 1}, {50, 75, 50, 50, 50},
     {{{1, 15, 8, 50}, {2, 15, 8, 50}, {3, 14, 12, 22}, {4, 13, 19, 25}, {5, 15, 9, 50}}}},
    {23, "アイスドラゴン", "zwyv", "zwyb", "WB00", 0, {80, 28, 80, 35, 24, 64}, 1000, 250, 70, 0.85f, 5,
     9, 9, 250, 25, 2, 0x8888FF, 1, 0, 0, 45, 0,
     {22, 30, 20, 25, 290}, {40, 15, 25, 40, 50}, {1, 1.5f, 0.5f, 1, 1, 1, 1}, {50, 100, 100, 100, 100},
     {{{1, 15, 1, 60}, {2, 15, 2, 20}, {3, 8, 12, 25}, {4, 17, 18, 20}, {}}}},
    {34, "ネクロマンサー", "zhli", "zhlb", "WO00", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 0.5f, 5,
     10, 10, 300, 30, 2, 0xFFFFFF, 2, 0, 0, 0, -1,
     {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50}, {1, 1, 1, 1, 1, 1, 1}, {50, 90, 60, 0, 0},
     {{{1, 15, 8, 500}, {2, 17, 22, 100}, {3, 13, 3, 20}, {4, 14, 5, 8}, {5, 15, 9, 100}}}},
    {35, "氷柱", "zzok-W", "zhlb", "WB00", 0, {30, 20, 400, 20, 15, 400}, 1000, 0, 70, 0.25f, 1,
     3, 3, 0, 30, 0, 0xFFFFFF, 0, 0, 0, -1, 0,
     {35, 30, 50, 1, 1}, {0, 0, 0, 0, 0}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {100, 100, 100, 100, 100},
     {}},
}};

// Position matters in this table: WaterShrineMonsterKinds writes row 0 by itself and loops over
// the rest from row 1. The 512, 270 of kind 28 is the same spot WaterShrineSpawnActors gives to
// actor 8.
inline constexpr std::array<ShrineScriptedKind, 7> kScriptedKinds = {{
    // kind  name             code     sub    weapon  armed geometry                         rule x, y  range move lvl hover
    {22, "台座",           "non",   "non", "W000", 0, {100, 20, 1000, 100, 85, 1000}, 0, 0, 1000, 1.0f, 1, 0},
    {25, "台座",           "non",   "non", "W000", 0, {100, 20, 1000, 100, 70, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {26, "アリーチェ",     "zarb",  "nik", "WH11", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {27, "アルフ",         "zalf",  "nik", "WK01", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {28, "台座クリスタル", "cry-w", "cry", "W000", 0, {40, 20, 1000, 100, 80, 1000}, 512, 270, 1000, 1.0f, 1, -1},
    {29, "クリスタル",     "crb",   "cry", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {30, "グラント",       "pgrb",  "pam", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
}};

// Scans the whole table and does not stop at a hit, so of two rows with the same number the later
// would win. A number without a row writes nothing and raises no error.
void WriteFighting(int kind) {
    for (const ShrineFightingKind& k : kFightingKinds) {
        if (k.kind == kind) WriteShrineFightingKind(k);
    }
}

// The statue: a fixed fighter without setters of its own.
void WriteStatue() {
    // The record is changed in place, so a field not assigned below keeps the value it had before
    // this call.
    MonsterKindRecord& k = MonsterKinds[21];
    k.name = "彫像";
    k.code = "zbib";
    k.subCode = "zbis";
    k.weaponCode = "WB000";
    k.armed = 0;
    k.tint = 0xFFFFFF;
    k.hitWidth = 44;
    k.hitHeight = 28;
    k.visualHeight = 544;
    k.moveWidth = 32;
    k.hitDepth = 24;
    k.geometry6 = 544;
    k.spawnRuleX = 750;
    k.spawnRuleY = 290;
    k.moveFactor = 0.6f;
    k.levelOffset = 15;
    k.actionRange = 100;
    k.attackBonus = 20;
    k.presetElement = 2;
}

// The range check guards the array index. A leader outside 1 to 8 counts as level 0, which gives
// the lowest monster level in the map builder and leaves the lancer's guard rate alone.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// ---------------------------------------------------------------------------------------------
// Spawn tables

struct SpawnCode {
    // The table always has room for ten pairs, and entries tells how many of them count.
    // SetWaterShrineSpawnTable copies just that many, so entries must match the pairs filled in
    // and may not exceed 10.
    int code;
    int maxMonsters, initialMonsters, entries, delay;
    std::array<std::array<int, 2>, 10> table;   // kind, weight
    int bossKind;   // 0: not written
};

// Code 14 has no row, so asking for it leaves a screen's default table in place. The boss kind is
// kept apart from the table: code 17 spawns kind 17 from its table and names kind 19 as the boss,
// while code 15 names kind 34 in both places.
inline constexpr std::array<SpawnCode, 19> kSpawnCodes = {{
    {0,  4, 4, 4, 9,   {{{11, 20}, {12, 5}, {13, 40}, {14, 35}}}, 0},
    {1,  4, 4, 4, 9,   {{{11, 20}, {12, 5}, {13, 40}, {14, 35}}}, 0},
    {2,  4, 5, 6, 9,   {{{1, 25}, {2, 25}, {3, 25}, {4, 8}, {5, 8}, {6, 10}}}, 0},
    {3,  4, 4, 5, 9,   {{{9, 20}, {10, 20}, {11, 15}, {12, 5}, {14, 40}}}, 0},
    {4,  3, 3, 8, 9,   {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}}, 0},
    {5,  3, 3, 5, 9,   {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}}, 0},
    {6,  4, 4, 3, 9,   {{{11, 30}, {12, 10}, {13, 60}}}, 0},
    {7,  3, 3, 2, 9,   {{{16, 75}, {17, 25}}}, 0},
    {8,  3, 3, 7, 9,   {{{4, 20}, {5, 20}, {6, 20}, {7, 15}, {8, 5}, {16, 15}, {17, 5}}}, 0},
    {9,  3, 4, 5, 9,   {{{11, 30}, {12, 5}, {13, 40}, {16, 20}, {17, 5}}}, 0},
    {10, 4, 4, 3, 9,   {{{13, 30}, {16, 10}, {17, 60}}}, 0},
    {11, 3, 3, 10, 9,  {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 15}, {8, 5}, {16, 10}, {11, 10}}}, 0},
    {12, 3, 3, 10, 9,  {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 15}, {8, 5}, {16, 10}, {15, 10}}}, 0},
    {13, 3, 3, 3, 9,   {{{16, 40}, {17, 10}, {15, 50}}}, 0},
    {15, 1, 1, 1, 30,  {{{34, 100}}}, 34},
    {16, 1, 1, 1, 50,  {{{18, 100}}}, 18},
    {17, 3, 3, 1, 30,  {{{17, 100}}}, 19},
    {18, 1, 1, 1, 30,  {{{17, 100}}}, 19},
    {19, 3, 3, 1, 500, {{{23, 100}}}, 18},
}};

// Looks up the record at the moment of the call, so BuildScreenX and BuildScreenY must be set
// first. A reference taken earlier stays with its old screen when they change.
ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

// ---------------------------------------------------------------------------------------------
// The floor, rows 1..10

inline constexpr std::array<std::string_view, 10> kRows = {{
    "1: closed; 2: closed; 3: R e8 deep; 4: LDR e9 deep; 5: L e10 deep; 6: closed; 7: DR e3 deep; 8: LR e1 deep; 9: LR e7 deep; 10: LD e8 deep; 11: closed; 12: closed; 13: DR e12; 14: LR e19 ice; 15: L e0; 16: DR e11 deep +; 17: LR e17 deep +; 18: LD e13 deep +",
    "1: closed; 2: R e10 wet; 3: LDR e9 wet; 4: ULR e8 wet; 5: LR e7 wet; 6: LDR e9 wet; 7: UL e8 wet; 8: DR e11 wet; 9: LR e8 wet; 10: ULR e8 wet; 11: LDR e9 wet; 12: LD e9 wet; 13: UR e11; 14: LDR e8 ice; 15: LD e10 ice; 16: U e6 deep +; 17: R e15 wet +; 18: ULD e11 wet +",
    "1: R e7 ice; 2: LDR e8 ice; 3: UL e9 ice; 4: closed; 5: DR e4; 6: ULDR e2; 7: LD e4; 8: U e5 ice; 9: DR e12 deep; 10: LD e11 deep; 11: UR e4 ice; 12: UL e10 ice; 13: closed; 14: UDR e11; 15: UL e9; 16: - e0 +; 17: DR e11 +; 18: UL e11 +",
    "1: closed; 2: UR e8 ice; 3: L e6 ice; 4: DR e4; 5: ULDR e2; 6: ULDR e15 ice; 7: ULDR e4; 8: LD e8; 9: UR e9 wet; 10: ULR e8 wet; 11: LD e8 ice; 12: closed; 13: DR e8; 14: UL e11; 15: DR e11 +; 16: LR e16 +; 17: UL e12 +; 18: D e15 ice +",
    "1: DR e4; 2: LR e5; 3: LD e4; 4: UD e2; 5: UR e2; 6: ULDR e4; 7: UL e2; 8: UDR e4; 9: LDR e4; 10: L e9 ice; 11: UDR e8; 12: LR e15; 13: ULD e8; 14: R e11 ice +; 15: ULR e12 ice +; 16: LDR e11 +; 17: L e13 +; 18: UD e12 ice +",
    "1: UDR e4; 2: L e6; 3: UR e4; 4: ULDR e5 ice; 5: LD e4; 6: UD e4; 7: closed; 8: UR e8 ice; 9: ULR e9 ice; 10: LD e8 ice; 11: UD e8; 12: closed; 13: UDR e8 ice; 14: LD e8 ice; 15: closed; 16: UDR e11 +; 17: LR e12 +; 18: UL e13 +",
    "1: UR e4; 2: LD e4; 3: closed; 4: UD e4; 5: UR e4; 6: ULR e4; 7: L e5; 8: R e7; 9: LDR e15 ice; 10: UL e8 ice; 11: UR e8; 12: LD e8; 13: UR e8 ice; 14: ULDR e8 wet; 15: LD e9 deep; 16: UR e12 +; 17: LD e11 +; 18: - e0 +",
    "1: closed; 2: UR e2; 3: LD e2; 4: UR e2; 5: LDR e3; 6: L e6; 7: closed; 8: DR e8; 9: UL e8; 10: closed; 11: DR e8; 12: ULDR e9; 13: LD e8 ice; 14: UR e9 deep; 15: UL e10 deep; 16: - e0 +; 17: UDR e11 +; 18: L e12 ice +",
    "1: closed; 2: closed; 3: UDR e3; 4: LR e1; 5: UL e2; 6: closed; 7: R L2 e9; 8: UL e4; 9: closed; 10: closed; 11: UD e9; 12: UR e10; 13: ULDR e13 ice; 14: L e6 ice; 15: closed; 16: - e0 +; 17: UDR e12 +; 18: L e13 +",
    "1: closed; 2: R L2 e1; 3: UL e3; 4: closed; 5: closed; 6: closed; 7: closed; 8: closed; 9: closed; 10: R L2 e3; 11: ULR e9; 12: LR e10; 13: UL e9; 14: closed; 15: closed; 16: R L2 e2 +; 17: ULR e12 +; 18: L e13 ice +",
}};

// Resets just the fields listed here. Object fields are not among them, so whatever the loaded map
// state holds there survives a rebuild.
void WriteDefaults(ScreenRecord& s) {
    for (int i = 1; i <= 5; ++i) s.propSheet[static_cast<size_t>(i)] = 0;
    for (int t = 1; t <= 20; ++t) s.terrain[4][static_cast<size_t>(t)] = 0;
    s.eventOnEntry = 0;
    s.foregroundZoom = 0;
    s.bossKind = 0;
    s.lightMode = 0;
    s.bossFight = 0;
    s.slideFloor = 0;
    s.bossMark = 0;
    s.mirrorFloor = -1;
    // Both levels start far below the floor; a flooded style later raises deepLine to 10 or 30.
    s.hazardLevel = -600;
    s.deepLine = -900;
    s.background1 = "ZI-sinMI.jpg";
    s.layers[1] = "SH-sinMI.png";
    s.layers[2] = "";
    s.extraLayer = "";
    s.title = "水の神殿";
    s.music = "sinMI";
    s.areaLabelCellX = 80;
    s.areaLabelCellY = 144;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.sceneryKind = 23;
    s.maxMonsters = 3;
    s.initialMonsters = 3;
    s.spawnEntries = 9;
    s.respawnDelay = 15;
    // The two random entries are drawn anew for every screen: the first gives one of kinds 1 to 3,
    // the last kind 12 or 13. A screen thus holds one fixed choice until the next build. The draws
    // are also made for screens whose table a spawn code replaces afterwards.
    const std::array<std::array<int, 2>, 9> table = {{
        {1 + base::RandomDraw(3), 20}, {4, 15}, {6, 15}, {8, 15}, {5, 3}, {7, 4}, {9, 3}, {10, 15},
        {12 + base::RandomDraw(2), 11}}};
    // The local table counts from 0 and the screen's spawn slots from 1, so slot 0 is left alone.
    for (size_t k = 0; k < table.size(); ++k) {
        s.spawnKind[k + 1] = table[k][0];
        s.spawnWeight[k + 1] = table[k][1];
    }
}

// The key item room: no monsters, the altar with its block, light shafts.
void ShapeKeyItemRoom() {
    // Has to run after ShapeWaterShrineScreen: the room's spawn code 0 sets four monsters, and
    // these zeros take them away again.
    ScreenRecord& s = Built();
    s.maxMonsters = 0;
    s.initialMonsters = 0;
    ScreenSetProp(1, 1, 610, 0, 800, 166, 420, 213, 163);
    ScreenAddTerrainRect(40, 62, 21, 33, 1000);
    s.lightMode = 2;
}

}  // namespace

void WaterShrineMonsterKinds() {
    // Blanks drop entry 1 before the definitions run. Done later, it would wipe entries just
    // written, such as the first drop of kind 1.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineKindSkeleton(1, 1, "WK01", 90);
    SetShrineDrops(1, {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 17, 20}, {4, 4, 17, 20}, {5, 15, 1, 40}}});
    DefineKindSkeleton(2, 2, "WS01", 90);
    SetShrineDrops(2, {{{1, 1, 1, 40}, {2, 1, 4, 20}, {3, 1, 20, 20}, {4, 17, 15, 35}, {5, 15, 1, 40}}});
    DefineKindSkeleton(3, 3, "WA01", 90);
    SetShrineDrops(3, {{{1, 3, 1, 40}, {2, 2, 1, 40}, {3, 3, 17, 20}, {4, 2, 18, 20}, {5, 15, 1, 40}}});
    for (int kind = 4; kind <= 8; ++kind) WriteFighting(kind);
    // The lancer learns to guard once the leader has grown strong.
    if (LeaderLevel() > 30) MonsterKinds[5].guardRate = 18;
    DefineKindJelly(9, 3, -3, 100);
    DefineKindJelly(10, 5, -3, 100);
    DefineKindBigJelly(11, 1, 300);
    DefineKindBigJelly(12, 2, 350);
    DefineKindLeechSlime(13, 0, 1.0f, 2, 150);
    DefineKindHorse(14, 2, 1, 120);
    WriteFighting(15);
    // Set after the row is written so that this value stands: 0.5 for kind 15 and, further down,
    // 0.75 for kind 23.
    MonsterKinds[15].kindFactor = 0.5f;
    DefineKindSiren(16, 0, 0, 240);
    DefineKindSiren(17, 2, 0, 300);
    WriteFighting(18);
    WriteFighting(19);
    DefineKindSiren(20, 2, 20, 400);
    WriteStatue();
    WriteShrineScriptedKind(kScriptedKinds[0]);
    WriteFighting(23);
    MonsterKinds[23].kindFactor = 0.75f;
    // Starts at 1 because row 0, kind 22, has been written above.
    for (size_t i = 1; i < kScriptedKinds.size(); ++i) WriteShrineScriptedKind(kScriptedKinds[i]);
    WriteFighting(34);
    WriteFighting(35);
    // Must stay last: a kind written after this call would keep its unscaled values.
    ScaleKindsByDifficulty(35);
}

void SetWaterShrineSpawnTable(int spawnCode) {
    ScreenRecord& s = Built();
    for (const SpawnCode& c : kSpawnCodes) {
        if (c.code != spawnCode) continue;
        s.maxMonsters = c.maxMonsters;
        s.initialMonsters = c.initialMonsters;
        s.spawnEntries = c.entries;
        s.respawnDelay = c.delay;
        // Slots beyond the copied ones keep their default pairs, but spawnEntries no longer counts
        // them. Code 7 replaces slots 1 and 2 and sets the count to 2, leaving slots 3 to 9
        // outside it.
        for (int k = 0; k < c.entries; ++k) {
            s.spawnKind[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][0];
            s.spawnWeight[static_cast<size_t>(k + 1)] = c.table[static_cast<size_t>(k)][1];
        }
        // Without a boss kind both fields keep what the defaults wrote, which is 0. The two checks
        // below rely on that to tell boss screens apart.
        if (c.bossKind != 0) {
            s.bossKind = c.bossKind;
            s.bossMark = -1;
        }
        break;
    }
    // Code 8 asks for 3 monsters: on screen (8,6) it stays at 3, on screen (14,2) it becomes 4.
    // Boss screens are left out, so code 19 on (14,1) keeps its 3.
    if (BuildScreenX > 10 && s.maxMonsters < 4 && s.bossKind == 0) {
        s.maxMonsters = 4;
        s.initialMonsters = 4;
    }
    // The draw is the left operand, so one is used up even on a boss screen. Swapping the operands
    // would shift the random numbers of all later screens.
    if (base::RandomDraw(100) == 0 && s.bossKind == 0) MakeRareMonsterScreen(s);
}

void ShapeWaterShrineScreen(int up, int left, int down, int right, int spawnCode, int levelBonus, int style) {
    ScreenRecord& s = Built();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    s.levelBonus = levelBonus;
    // Style 1 and the flooded styles exclude each other, so a screen never gets both the sliding
    // floor and a raised water line.
    const bool flooded = style == 2 || style == 3;
    if (style == 1) s.slideFloor = -1;
    if (flooded) {
        s.deepLine = style == 2 ? 10 : 30;
        s.background1 = "ZI-sinMI2.jpg";
        s.mirrorFloor = 0;
    }
    // The sheet is named first because the piece added next is cut from sheet 2. A value of 2 also
    // fails the left == 0 tests below, so neither the wall piece nor its blocking terrain closes
    // this exit.
    if (left == 2) {
        s.layers[2] = "ZI-kaiD3.jpg";
        ScreenAddPiece(1, 2, 512, 0, 1024, 512, 0, 0);
        s.mirrorFloor = 0;
    }
    // The flooded wall strip is 150 high (130 to 280) and placed at 0, the dry one 115 high and
    // placed at 30, so they end at 150 and 145.
    if (up == 0) {
        if (flooded) ScreenAddPiece(1, 1, 0, 130, 350, 280, 340, 0);
        else ScreenAddPiece(1, 1, 0, 0, 350, 115, 340, 30);
    }
    if (left == 0) ScreenAddPiece(1, 1, 360, 0, 470, 340, 0, 0);
    // The piece is 118 wide (480 to 598), so from 906 it reaches 1024, the same right edge as the
    // corner piece below.
    if (right == 0) ScreenAddPiece(1, 1, 480, 0, 598, 340, 906, 0);
    // These three pieces are added for every style and exit and are placed 50 higher than they are
    // cut, from 310 to 260 and from 450 to 400.
    ScreenAddPiece(2, 1, 0, 310, 110, 512, 0, 260);
    ScreenAddPiece(2, 1, 900, 310, 1024, 512, 900, 260);
    ScreenAddPiece(2, 1, 110, 450, 900, 512, 110, 400);
    if (down == 0) ScreenAddPiece(2, 1, 280, 370, 750, 442, 280, 405);

    // Each row gives left, right, top, bottom and a height. The first lays the whole 104 by 48
    // grid at 0, the rest are blocks of 1000 that leave a gap on each side: at the top, 0 to 35
    // and 67 to 104 keep 35 to 67 open.
    constexpr std::array<std::array<int, 5>, 11> kRects = {{
        {0, 104, 0, 48, 0}, {0, 35, 0, 11, 1000}, {67, 104, 0, 11, 1000}, {28, 35, 12, 15, 1000},
        {67, 74, 12, 15, 1000}, {0, 16, 12, 18, 1000}, {88, 104, 12, 18, 1000}, {0, 6, 34, 48, 1000},
        {0, 35, 44, 48, 1000}, {96, 104, 34, 48, 1000}, {67, 104, 44, 48, 1000}}};
    for (const auto& r : kRects) ScreenAddTerrainRect(r[0], r[1], r[2], r[3], r[4]);
    // Closes exactly the gap left between the two top blocks. The other three tests cover a whole
    // edge strip, since an overlap with the fixed blocks has the same height.
    if (up == 0) ScreenAddTerrainRect(35, 67, 0, 11, 1000);
    if (down == 0) ScreenAddTerrainRect(0, 104, 44, 48, 1000);
    if (left == 0) ScreenAddTerrainRect(0, 10, 0, 48, 1000);
    if (right == 0) ScreenAddTerrainRect(92, 104, 0, 48, 1000);
    SetWaterShrineSpawnTable(spawnCode);
}

void WaterShrineBuildMap() {
    LoadAreaMapState("MP15");
    MapSetMaxX = 18;
    MapSetMaxY = 10;
    AreaName = "水神殿";
    // Covers 21 by 20 records, more than the 18 by 10 floor, so the screens around it hold
    // defaults too. Row 0 is not touched.
    for (int x = 0; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) WriteDefaults(Screens[x][y]);
    }
    for (int y = 1; y <= 10; ++y) {
        for (const ShrineScreenRow& r : ParseShrineRow(kRows[static_cast<size_t>(y - 1)])) {
            // The position has to be set before shaping, since the shaper and the spawn table find
            // their record through it.
            BuildScreenY = y;
            BuildScreenX = r.x;
            // In the plan, "17: LR e17 deep +" becomes left and right open, spawn code 17, a
            // flooded style and a level bonus of 10; without the mark the bonus is 0.
            ShapeWaterShrineScreen(r.up, r.left, r.down, r.right, r.encounter, r.bonus ? 10 : 0, r.style);
            if (r.x == 15 && y == 1) ShapeKeyItemRoom();
        }
    }
    // These two entry events match the rules in WaterShrineEventCheck for the quest offer at
    // (2,10) and the quest scene at (15,1).
    Screens[2][10].eventOnEntry = 1;
    Screens[15][1].eventOnEntry = 1;
    // Comes after shaping so that 25 replaces the delay of the spawn code, which is 9 for code 7
    // on (9,1) and (5,2) and 30 for code 15 on (9,7) and (12,5).
    for (auto [x, y] : {std::pair{9, 1}, {5, 2}, {9, 7}, {12, 5}}) {
        Screens[x][y].bossFight = 1;
        Screens[x][y].respawnDelay = 25;
    }
    for (auto [x, y] : {std::pair{3, 9}, {6, 3}, {13, 2}, {12, 8}, {18, 10}}) ScreenPutSavePoint(x, y);
    ScreenPutTechniqueBook(3, 4, 5, 2);
    ScreenPutTechniqueBook(15, 8, 3, 2);
    ScreenPutTechniqueBook(8, 3, 1, 2);
    ScreenPutTechniqueBook(18, 4, 6, 4);

    // Zero means no level has been fixed yet. The value written here is at least 20, so a later
    // build that finds it kept skips the block and does not lay the items out again.
    if (MinMonsterLevel == 0) {
        const int level = LeaderLevel();
        // Leader level 14 gives 20, level 15 also gives 20 and level 30 gives 35, so there is no
        // jump at the limit.
        MinMonsterLevel = level < 15 ? 20 : level + 5;
        ScreenPutMaterial(3, 1, 22);
        ScreenPutMaterial(9, 3, 18);
        ScreenPutMaterial(12, 3, 22);
        ScreenPutMaterial(14, 9, 30);
        Screens[16][2].objectCategory = 13;
        Screens[16][2].objectEntry = 25;
        ScreenPutMaterial(14, 5, 19);
        ScreenPutReward8(15, 2);
        ScreenPutReward1(6, 4);
        ScreenPutReward2(8, 7);
        ScreenPutReward2(10, 5);
        ScreenPutReward2(18, 9);
        ScreenPutReward5(2, 6);
        ScreenPutReward6(18, 8);
    }
    // WaterShrineEventCheck sets this flag once the scene has been written, so later builds leave
    // the screen with the default zeros.
    if (StoryFlags[kFlagBossIntro] == 0) {
        Screens[14][1].eventOnEntry = 1;
        Screens[14][1].bossFight = 1;
    }
}

}  // namespace game
