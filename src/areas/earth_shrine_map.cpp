// areas/earth_shrine_map.cpp: the earth shrine's monster kinds, its three floors and the hall
// shaper with its encounter table.
#include "areas/earth_shrine_map.h"

#include <array>
#include <string_view>

#include "areas/level_bonus.h"
#include "areas/shrine_kinds.h"
#include "areas/shrine_rows.h"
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

// These flags are read while the tables are built, so a change to one shows only after the floor
// or the kinds are written again. EarthShrineOpenDoor forces such a rebuild for flag 33.
constexpr int kFlagDoorOpen = 33;
constexpr int kFlagBossIntro = 38;
constexpr int kFlagHippogriffDrops = 7;

// ---------------------------------------------------------------------------------------------
// Monster kinds

inline constexpr std::array<ShrineFightingKind, 9> kFightingKinds = {{
    {4, "スカルファイター", "zskl", "zskl", "WK13", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 4, 0xFF8888, 1, 10, 0, 0, -1,
     {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50}, {1, 1, 1, 1.5f, 0.5f, 1, 1}, {0, 0, 0, 0, 0},
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 14, 20}, {4, 4, 14, 20}, {}}}},
    {5, "スカルランサー", "zsll", "zsll", "WS10", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 4, 0xFF8888, 1, 10, 0, 0, -1,
     {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50}, {1, 1, 1, 1.5f, 0.5f, 1, 1}, {0, 0, 0, 0, 0},
     {{{1, 1, 1, 50}, {2, 17, 15, 25}, {3, 1, 17, 20}, {4, 17, 24, 20}, {}}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA13", 1, {64, 35, 80, 25, 22, 64}, 1000, 0, 100, 0.85f, -1,
     6, 6, 60, 30, 4, 0xFF8888, 1, 50, 0, 0, -1,
     {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50}, {1, 1, 1, 1.5f, 0.5f, 1, 1}, {0, 0, 0, 0, 0},
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 14, 12}, {4, 2, 14, 30}, {}}}},
    {7, "リッチ", "zlic", "zlih", "WB000", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 1.1f, -3,
     6, 6, 70, 25, 4, 0xFFFFFF, 0, 0, 0, 0, -1,
     {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50}, {1, 1, 1, 1.5f, 0.5f, 1, 1}, {0, 0, 0, 0, 0},
     {{{1, 14, 2, 28}, {2, 6, 18, 23}, {3, 17, 15, 30}, {4, 17, 24, 22}, {5, 6, 16, 50}}}},
    {8, "アーマーリッチ", "zlic", "zlih", "WB000", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 1.1f, -3,
     7, 7, 100, 25, 4, 0xFFFFFF, 2, 0, 0, 0, -1,
     {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50}, {1, 1, 1, 1.5f, 0.5f, 1, 1}, {0, 0, 0, 0, 0},
     {{{1, 9, 2, 25}, {2, 13, 1, 23}, {3, 9, 14, 20}, {4, 13, 5, 20}, {5, 6, 16, 50}}}},
    {17, "ミルメコレオアイアン", "zmil", "zmil", "Wb00", 0, {120, 35, 64, 62, 34, 64}, 1000, 0, 100, 0.3f, 3,
     10, 10, 100, 35, 4, 0x8888FF, 2, 0, 0, 0, -1,
     {30, 700, 20, 700, 350}, {40, 15, 25, 40, 3}, {1, 0.25f, 1.5f, 1, 1, 1, 1}, {80, 80, 80, 100, 100},
     {{{1, 8, 2, 25}, {2, 15, 8, 30}, {3, 8, 14, 15}, {4, 15, 8, 20}, {5, 15, 9, 20}}}},
    {19, "ヒポグリフ", "zhip", "zhip", "Wb00", 0, {120, 35, 64, 62, 27, 64}, 640, 280, 50, 0.5f, 5,
     14, 14, 100, 25, 0, 0xFFFFFF, 1, 0, 0, 0, -1,
     {24, 24, 20, 25, 1250}, {50, 25, 25, 30, 50}, {1, 1, 1, 1, 0.6f, 1, 1}, {100, 100, 20, 100, 100},
     {}},   // drops by story flag 7, below
    {34, "ネクロマンサー", "zhli", "zhli", "WO00", 0, {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 0.5f, 5,
     10, 10, 300, 30, 4, 0xFFFFFF, 2, 0, 0, 0, -1,
     {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50}, {1, 1, 1, 1, 1, 1, 1}, {50, 90, 60, 0, 0},
     {{{1, 15, 8, 500}, {2, 17, 24, 100}, {3, 13, 5, 20}, {4, 14, 5, 8}, {5, 15, 9, 100}}}},
    {35, "雷", "zzok-E", "ztut", "WB00", 0, {50, 50, 400, 20, 15, 400}, 1000, 0, 70, 0.25f, 1,
     3, 3, 0, 30, 0, 0xFFFFFF, 2, 90, 0, -1, 0,
     {15, 30, 50, 1, 1}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, {100, 100, 100, 100, 100},
     {}},
}};

// Kinds 20 and 28 are set up by number in EarthShrineSpawnActors, so renumbering the door or the
// pedestal crystal means changing that function too.
inline constexpr std::array<ShrineScriptedKind, 8> kScriptedKinds = {{
    // kind  name             code     sub    weapon  armed geometry                        rule x, y  range move lvl hover
    // The door stands in the back wall's cells over the alcove: like the other placed objects it
    // keeps a negative hover, so the ground test never frees it from the wall.
    {20, "扉",             "non",   "non", "W000", 0, {100, 20, 1000, 100, 25, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {22, "祭壇",           "non",   "non", "W000", 0, {100, 20, 1000, 100, 70, 1000}, 0, 0, 1000, 1.0f, 1, 0},
    {25, "台座",           "non",   "non", "W000", 0, {100, 20, 1000, 100, 70, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {26, "アリーチェ",     "zarb",  "nik", "WH11", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {27, "アルフ",         "zalf",  "nik", "WK01", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {28, "台座クリスタル", "cry-e", "cry", "W000", 0, {40, 20, 1000, 100, 80, 1000}, 512, 250, 1000, 1.0f, 1, -1},
    {29, "クリスタル",     "crb",   "cry", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {30, "グラント",       "pgrb",  "pam", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
}};

// A leader number outside 1 to 8 counts as level 0 instead of indexing the character table, so
// BuildFloor then works with a level of 0 + 5 = 5.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// ---------------------------------------------------------------------------------------------
// Encounters

struct Encounter {
    // The code is looked up, not used as an index: the list jumps from 10 to 15, so code 15 sits
    // at position 11.
    int code;
    // entries says how many pairs of the table are in use and must not exceed the table's 10; the
    // unused pairs are zero.
    int maxMonsters, initialMonsters, entries, delay;
    std::array<std::array<int, 2>, 10> table;   // kind, weight
    // Two different marks for "not written" are needed: -1 for the kind, and 0 for the mark, whose
    // used value in this list is -1.
    int bossKind;    // -1: not written
    int bossMark;    // 0: not written
};

// Codes 15 to 18 are single-kind fights. The spawned kind and the boss kind are independent: code
// 17 spawns kind 21 but records boss kind 19, while code 15 sets the mark and leaves the kind as
// it was.
inline constexpr std::array<Encounter, 15> kEncounters = {{
    {0,  4, 4, 4, 9,   {{{10, 20}, {11, 20}, {9, 30}, {13, 30}}}, -1, 0},
    {1,  4, 4, 4, 9,   {{{10, 20}, {11, 20}, {9, 30}, {13, 30}}}, -1, 0},
    {2,  4, 5, 6, 9,   {{{1, 25}, {2, 25}, {3, 25}, {4, 8}, {5, 8}, {6, 10}}}, -1, 0},
    {3,  3, 4, 3, 9,   {{{9, 40}, {13, 40}, {14, 20}}}, -1, 0},
    {4,  3, 3, 8, 9,   {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}}, -1, 0},
    {5,  3, 3, 5, 9,   {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}}, -1, 0},
    {6,  3, 3, 9, 9,   {{{1, 20}, {2, 20}, {3, 20}, {4, 3}, {5, 3}, {6, 3}, {7, 20}, {8, 3}, {14, 20}}}, -1, 0},
    {7,  4, 4, 5, 9,   {{{10, 20}, {11, 20}, {9, 20}, {13, 20}, {12, 20}}}, -1, 0},
    {8,  4, 4, 5, 9,   {{{10, 25}, {11, 25}, {9, 20}, {13, 20}, {16, 10}}}, -1, 0},
    {9,  3, 3, 10, 9,  {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 15}, {8, 5}, {14, 10}, {16, 10}}}, -1, 0},
    {10, 3, 3, 10, 9,  {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 15}, {8, 5}, {14, 15}, {21, 5}}}, -1, 0},
    {15, 1, 1, 1, 30,  {{{17, 100}}}, -1, -1},
    {16, 1, 1, 1, 20,  {{{34, 100}}}, 34, -1},
    {17, 3, 3, 1, 500, {{{21, 100}}}, 19, -1},
    {18, 1, 1, 1, 500, {{{19, 100}}}, 19, -1},
}};

// The screen being shaped is passed through BuildScreenX and BuildScreenY, not as an argument.
// Both must be set before EarthShrineShapeScreen, EarthShrineSetEncounter or AfterShaping runs, or
// a different screen gets changed.
ScreenRecord& Built() { return ScreenAt(BuildScreenX, BuildScreenY); }

// ---------------------------------------------------------------------------------------------
// Floors

struct Floor {
    // file names the saved state to load and must agree with EarthShrineSaveFloorState; area
    // becomes AreaName, which the event rules compare; title is the caption text.
    int mapSet;
    std::string_view file, area, title;
    int floorLabelX;     // the floor caption's cell
    // The row's place gives the screen's y (index 0 is y 1), and the number before each colon
    // gives its x. A screen that no row names keeps the defaults, with all four exits closed.
    std::array<std::string_view, 9> rows;   // rows 1..9
};

// Screen 4 of row 5 carries U4, the sealed door. BuildFloor replaces that code with 1 once flag 33
// is set, so the text itself never changes.
inline constexpr Floor kFloor1 = {17, "MP17", "地神殿", "地の神殿　地下1階", 0, {{
    "6: D e5; 7: R e5 p1; 8: LD e6",
    "3: DR e2 p1; 4: LR e3 p2; 5: LR e3 p5; 6: UL e2 p2; 7: DR e3 p1; 8: ULR e3; 9: LR e1 p4; 10: LD e3",
    "2: R e2 p1; 3: ULD e4; 4: DR e5 +; 5: L e9 +; 6: D R5 e8 +; 7: UR e3; 8: LD e2; 10: UDR e4; 11: LD e3 p1",
    "3: UD e3; 4: UDR e6 +; 5: LR e7 +; 6: UL e8 +; 7: DR e2; 8: ULR e8; 9: LD e2 p4; 10: UD e4; 11: U e3 p1",
    "1: R L4 e1; 2: LR e1; 3: ULD e3; 4: R U4 e5; 5: LR e3 p2; 6: LD e4; 7: UD e2 p5; 9: UR e6; 10: ULDR e2 p5; 11: L e3 p4",
    "2: R e1; 3: ULDR e9; 4: LR e1 p4; 5: LR e1 p6; 6: UL e2; 7: UDR e2; 8: L e1 p4; 9: D e3 p1; 10: UDR e2; 11: L e2 p1",
    "3: UR e2; 4: LR e1; 5: LDR e2; 6: LR e5; 7: ULD e3; 8: R e1; 9: ULDR e2 p1; 10: UL e6",
    "2: R e2; 3: LDR e1; 4: LR e2; 5: ULR e3; 6: LD e1 p4; 7: UD e3; 9: UD e6",
    "1: R e2; 2: LR e5; 3: UL e1; 6: U e2 p3; 7: UR e3; 8: L R5 e2; 9: UR e2; 10: LR e3 p5; 11: L e2 p4",
}}};

// The fights e15 at (4,4) and e16 at (6,2) belong together with the bossFight marks that
// SpecialFields sets on the same two screens. Moving one of them here means moving its mark there.
inline constexpr Floor kFloor2 = {18, "MP18", "地神殿2", "地の神殿　地下2階", 64, {{
    "1: R e8; 2: LD e4; 3: D e7 p1; 9: R e5; 10: LDR e4; 11: L e8 p2",
    "1: DR e2 p1; 2: ULDR e3 p1; 3: UL e4; 4: DR e6; 5: LDR e7; 6: LD e16; 7: DR e9 +; 8: LR e7 +; 9: LD e9 +; 10: UR e9; 11: LD e2 p1",
    "1: U e2; 2: UR e3 p2; 3: LD e4; 4: U e5; 5: UD e7; 6: U L5 e8; 7: UDR L4 e2 p1 +; 8: L e3 +; 9: UD R5 e2 +; 10: DR e7; 11: UL e2 p3",
    "2: DR e2; 3: ULR e7; 4: LR e15; 5: ULR e6; 6: L e7; 7: UR e8 +; 8: LR e5 +; 9: UL e8 +; 10: UD e6",
    "2: UDR e6; 3: LD e7; 4: R e2 p4; 5: LDR e6; 6: LR e2 p4; 7: L e4; 8: R e2 p4; 9: LDR e8; 10: UL e2 p6",
    "2: UD e3; 3: UR e4; 4: LR e6; 5: ULDR e2; 6: L e4; 7: R e16; 8: LD e6; 9: UDR e7; 10: L e5",
    "1: DR e3 p1; 2: ULR e4; 3: LD e2 p4; 4: D e6; 5: UDR e7; 6: LR e10; 7: LDR e6; 8: ULD e2; 9: UR e3 p4; 10: LDR e6; 11: LD e7",
    "1: UDR e4; 2: LD e2 p4; 3: UDR e7; 4: UL e2 p5; 5: UR e2 p1; 6: LR e2 p2; 7: UL e3 p4; 8: UR e7; 9: LDR e7; 10: ULR e6; 11: ULD e3 p5",
    "1: UR e2 p1; 2: UL e3 p7; 3: U e6; 9: U L4 e7; 10: R e2 p1; 11: UL e6",
}}};

// Screen (1,3) is the altar room, emptied of monsters by AfterShaping, and (2,3) with e17 is where
// the boss introduction plays. Both positions are also written as numbers in SpecialFields and in
// the event rules.
inline constexpr Floor kFloor3 = {19, "MP19", "地神殿3", "地の神殿　地下3階", 128, {{
    "", "",
    "1: R e0; 2: LR e17; 3: LDR e16; 4: LR e9; 5: L R4 e10; 6: closed; 7: DR e9 +; 8: LR U5 e2 +; 9: L e10 p1 +; 10: R L4 e9 +; 11: LD e10 +",
    "1: closed; 2: closed; 3: UD e6; 4: closed; 5: closed; 6: closed; 7: UD e8 p5 +; 8: closed +; 9: closed +; 10: closed +; 11: UD e9 +",
    "1: closed; 2: closed; 3: UD e8 p5; 4: closed; 5: closed; 6: closed; 7: UD e9 +; 8: closed +; 9: closed +; 10: closed +; 11: UD e5 +",
    "1: R e5; 2: LR e8 p5; 3: ULR e10; 4: LR e10 p1; 5: L e10; 6: closed; 7: UR e10 +; 8: LR e8 p3 +; 9: LR e10 p2 +; 10: LR e2 +; 11: UL e3 p2 +",
    "", "", "",
}}};

// Puts a screen back to a plain closed hall so that nothing from an earlier build shows through.
// The object and reward fields are not written here and keep what they held, which matters because
// FirstBuildItems fills them only on a first build.
void WriteDefaults(ScreenRecord& s, const Floor& f, int floor) {
    for (int i = 1; i <= 5; ++i) s.propSheet[static_cast<size_t>(i)] = 0;
    s.exitUp = s.exitLeft = s.exitDown = s.exitRight = 0;
    s.eventOnEntry = 0;
    s.foregroundZoom = 0;
    s.mirrorFloor = 0;
    s.bossKind = 0;
    s.bossMark = 0;
    s.lightMode = 0;
    s.bossFight = 0;
    // This stays in force on screens without pits; EarthShrineShapeScreen raises it to -130 when
    // there are some.
    s.hazardLevel = -600;
    s.background1 = "ZI-sinTI1.jpg";
    s.layers[1] = "SH-sinTI.png";
    s.layers[2] = "ZI-sinTI2.jpg";
    s.title = f.title;
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 160;
    s.floorLabelCellX = f.floorLabelX;
    s.floorLabelCellY = 240;
    s.deepLine = -900;
    s.extraLayer = "";
    s.sceneryKind = 24;
    s.music = "sinTI";
    s.maxMonsters = 3;
    s.initialMonsters = 3;
    s.spawnEntries = 9;
    s.respawnDelay = 18;
    // The default table of a screen that is never entered (every entered screen is shaped).
    constexpr std::array<std::array<int, 2>, 9> kDefaultTable = {{
        {1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 15}, {8, 5}, {9, 5}}};
    // The spawn lists are filled from index 1, so table entry 0 goes to slot 1 and the ninth to
    // slot 9, matching spawnEntries.
    for (size_t k = 0; k < kDefaultTable.size(); ++k) {
        s.spawnKind[k + 1] = kDefaultTable[k][0];
        s.spawnWeight[k + 1] = kDefaultTable[k][1];
    }
    if (floor == 1) s.displayName = GetAreaDisplayName(f.title);
}

// Extra writes made right after a screen's shaping (before the next screen is shaped, so its
// terrain list goes on from the shaper's).
void AfterShaping(int floor, int x, int y) {
    if (floor == 3 && x == 1 && y == 3) {   // the altar room
        ScreenRecord& s = Built();
        // The room's encounter code 0 has just asked for four monsters, so these zeros work only
        // because they are written after the shaping.
        s.maxMonsters = 0;
        s.initialMonsters = 0;
        ScreenSetProp(1, 1, 560, 0, 750, 166, 420, 213, 163);
        // Raises a block of 1000, the same height as the walls, in the middle of the floor, so it
        // has to follow the shaper's flat ground in the terrain list.
        ScreenAddTerrainRect(40, 62, 21, 33, 1000);
        s.lightMode = 2;
    }
}

// Replaces any boss kind the encounter table wrote, since it runs once all the floor's screens are
// shaped.
void Boss(int x, int y, int kind) {
    Screens[x][y].bossKind = kind;
    Screens[x][y].bossFight = 1;
}

// Must follow the shaping of the whole floor: the defaults clear eventOnEntry and bossFight, and
// the encounter table writes initialMonsters, so anything set here earlier would be lost.
void SpecialFields(int floor) {
    if (floor == 1) {
        Screens[1][5].eventOnEntry = 1;
        Boss(2, 9, 21);
        Boss(6, 7, 21);
        ScreenRecord& warp = Screens[1][9];
        warp.objectCategory = 19;
        warp.objectEntry = 5;
        warp.objectX = 520;
        warp.objectY = 280;
        warp.eventOnEntry = 1;
        // The encounter e2 of this screen asked for 5 monsters at the start; the warp's screen
        // begins with none, while maxMonsters keeps its value.
        warp.initialMonsters = 0;
        ScreenPutSavePoint(4, 7);
        ScreenPutTechniqueBook(7, 1, 5, 2);
        ScreenPutTechniqueBook(11, 4, 6, 2);
    } else if (floor == 2) {
        Boss(6, 7, 21);
        // These two screens need only the fight mark, because their encounter codes 15 and 16
        // already supplied bossMark and the monsters.
        Screens[4][4].bossFight = 1;
        Screens[6][2].bossFight = 1;
        ScreenPutSavePoint(4, 6);
        ScreenPutTechniqueBook(4, 7, 4, 2);
        ScreenPutTechniqueBook(7, 5, 2, 2);
        ScreenPutTechniqueBook(8, 3, 6, 4);
    } else {
        // Once flag 38 is set, later builds leave both fields at the 0 the defaults gave them, so
        // the screen no longer asks for an entry event.
        if (StoryFlags[kFlagBossIntro] == 0) {
            Screens[2][3].eventOnEntry = 1;
            Screens[2][3].bossFight = 1;
        }
        ScreenPutSavePoint(4, 3);
        ScreenPutSavePoint(10, 6);
        ScreenPutTechniqueBook(1, 6, 3, 2);
        Screens[1][3].eventOnEntry = 1;   // after every other screen
    }
}

// Writes what the object is but not where it lies; objectX and objectY stay as they were.
void PlaceItem(int x, int y, int category, int entry) {
    Screens[x][y].objectCategory = category;
    Screens[x][y].objectEntry = entry;
}

// Meant for the first build of a floor only. Running it on a later build would write the same
// items and rewards again, including those the party has already collected.
void FirstBuildItems(int floor) {
    if (floor == 1) {
        PlaceItem(8, 7, 17, 24);
        PlaceItem(11, 9, 17, 17);
        ScreenPutReward1(2, 6);
        ScreenPutReward1(4, 8);
        ScreenPutReward4(11, 5);
        ScreenPutReward6(9, 6);
        ScreenPutReward2(7, 4);
    } else if (floor == 2) {
        PlaceItem(1, 1, 17, 18);
        PlaceItem(9, 1, 17, 29);
        PlaceItem(7, 6, 17, 17);
        PlaceItem(8, 5, 17, 28);
        PlaceItem(4, 3, 17, 24);
        PlaceItem(2, 8, 17, 24);
        PlaceItem(10, 9, 13, 1);
        ScreenPutReward1(6, 6);
        ScreenPutReward1(10, 6);
        ScreenPutReward2(3, 9);
        ScreenPutReward5(11, 7);
        ScreenPutReward4(6, 7);
    } else {
        PlaceItem(5, 6, 17, 27);
        PlaceItem(2, 3, 17, 30);
        Screens[2][3].rewardOnClear = 1;
        Screens[2][3].objectExtra = 0;
        PlaceItem(9, 3, 14, 21);
        ScreenPutReward2(3, 4);
        ScreenPutReward7(10, 6);
        ScreenPutReward6(7, 6);
    }
}

// The order carries the result: load the saved state, write the defaults, shape the screens named
// in the rows, add the special fields, then settle the monster level. The defaults would wipe the
// work of any later step if they ran after it.
void BuildFloor(const Floor& f, int floor) {
    LoadAreaMapState(f.file);
    MapSetMaxX = 11;
    MapSetMaxY = 9;
    AreaName = f.area;
    // Covers up to 15 by 15 screens and also column 0, more than the 11 by 9 map, so screens
    // around the map are closed as well.
    for (int x = 0; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) WriteDefaults(Screens[x][y], f, floor);
    }
    for (int y = 1; y <= 9; ++y) {
        for (const ShrineScreenRow& r : ParseShrineRow(f.rows[static_cast<size_t>(y - 1)])) {
            BuildScreenX = r.x;
            BuildScreenY = y;
            int up = r.up;
            // The sealed door of floor 1 opens for good once the key has been used.
            if (floor == 1 && r.x == 4 && y == 5 && StoryFlags[kFlagDoorOpen] == 1) up = 1;
            // With the door opened, up arrives as 1 instead of 4, so the shaper leaves out the
            // door's picture piece and runs the back alcove through to row 0.
            EarthShrineShapeScreen(up, r.left, r.down, r.right, r.encounter, r.pits);
            if (r.bonus) SetScreenLevelBonus(10);
            AfterShaping(floor, r.x, y);
        }
    }
    SpecialFields(floor);

    // MinMonsterLevel also tells which build this is. Zero means the first: the leader's level
    // plus 5, at least 15 on floor 1, and the items are placed. A negative value asks only for a
    // new level, and a positive one is kept. A leader of level 4 gives 9, raised to 15 on a first
    // build of floor 1; a leader of level 20 gives 25.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LeaderLevel() + 5;
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = LeaderLevel() + 5;
        if (floor == 1 && MinMonsterLevel < 15) MinMonsterLevel = 15;
        FirstBuildItems(floor);
    }
}

}  // namespace

// Shared definitions and this area's own rows are written in turn, and later writes adjust earlier
// ones, such as the drops of kind 19 and the tint of kind 21. An adjustment moved ahead of its
// definition could be overwritten by it.
void EarthShrineMonsterKinds() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineKindSkeleton(1, 1, "WK01", 90);
    SetShrineDrops(1, {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 2, 20}, {4, 4, 3, 20}, {5, 15, 1, 40}}});
    DefineKindSkeleton(2, 2, "WS01", 90);
    SetShrineDrops(2, {{{1, 1, 1, 40}, {2, 1, 4, 20}, {4, 17, 15, 35}, {5, 15, 1, 40}, {}}});
    DefineKindSkeleton(3, 3, "WA01", 90);
    SetShrineDrops(3, {{{1, 3, 1, 40}, {2, 2, 1, 40}, {3, 3, 2, 20}, {4, 2, 8, 20}, {5, 15, 1, 40}}});
    // Writes kinds 4 to 8 and stops at the first higher number, so the table has to stay sorted by
    // kind. The two later loops pick up 17 and 19, then 34 and 35.
    for (const ShrineFightingKind& k : kFightingKinds) {
        if (k.kind > 8) break;
        WriteShrineFightingKind(k);
    }
    // The lancer learns to guard once the leader has grown strong.
    if (LeaderLevel() > 30) MonsterKinds[5].guardRate = 18;
    DefineKindHorse(9, 4, 1, 120);
    DefineKindJelly(10, 3, -3, 100);
    DefineKindJelly(11, 5, -3, 100);
    DefineKindScorpion(12, 1, 220);
    DefineKindBat(13, 1, 0, 190);
    DefineKindSkullSnake(14, 0, 1.0f, 300);
    DefineKindBat(15, 3, 30, 1);
    DefineKindMyrmecoleo(16, 2, 1, 250);
    for (const ShrineFightingKind& k : kFightingKinds) {
        if (k.kind == 17 || k.kind == 19) WriteShrineFightingKind(k);
    }
    // Kind 19 has no drops in its own row. With flag 7 unset, entry 1 is item (16, 1) with chance
    // 950; once set, it becomes (15, 2) with chance 500 and entry 4 is added. Entry 5 is the same
    // in both cases.
    if (StoryFlags[kFlagHippogriffDrops] != 0) {
        SetShrineDrops(19, {{{1, 15, 2, 500}, {4, 6, 14, 20}, {5, 4, 20, 20}, {}, {}}});
    } else {
        SetShrineDrops(19, {{{1, 16, 1, 950}, {5, 4, 20, 20}, {}, {}, {}}});
    }
    DefineKindSkullSnake(21, 2, 1.0f, 400);
    MonsterKinds[21].tint = 0x666688;
    for (const ShrineScriptedKind& k : kScriptedKinds) WriteShrineScriptedKind(k);
    for (const ShrineFightingKind& k : kFightingKinds) {
        if (k.kind >= 34) WriteShrineFightingKind(k);
    }
    // Comes last so that the scaling works on finished values; 35 is also the highest kind number
    // written above.
    ScaleKindsByDifficulty(35);
}

// Fills the current screen's spawn fields from the entry with this code. A code that is not in the
// list changes none of them, leaving the defaults of three monsters and nine entries.
void EarthShrineSetEncounter(int encounter) {
    ScreenRecord& s = Built();
    for (const Encounter& e : kEncounters) {
        if (e.code != encounter) continue;
        s.maxMonsters = e.maxMonsters;
        s.initialMonsters = e.initialMonsters;
        s.spawnEntries = e.entries;
        s.respawnDelay = e.delay;
        // Only the used pairs are copied. Code 3 writes slots 1 to 3, starting with kind 9 at
        // weight 40, and slots 4 to 9 still hold the default table, so spawnEntries must be
        // respected when the list is read.
        for (int k = 0; k < e.entries; ++k) {
            s.spawnKind[static_cast<size_t>(k + 1)] = e.table[static_cast<size_t>(k)][0];
            s.spawnWeight[static_cast<size_t>(k + 1)] = e.table[static_cast<size_t>(k)][1];
        }
        if (e.bossKind >= 0) s.bossKind = e.bossKind;
        if (e.bossMark != 0) s.bossMark = e.bossMark;
        break;
    }
    // The draw stands first in the condition, so one random number is used for each call, even
    // where a boss kind rules out the rare monster. Swapping the two tests would shift later
    // random results.
    if (base::RandomDraw(100) == 0 && s.bossKind == 0) MakeRareMonsterScreen(s);
}

// Turns exit codes into pictures and heights. On each side 0 is closed and 1 open; left and right
// also take 4 for steps up and 5 for steps down, and up takes 4 for the door and 5 for a drop.
// Terrain rectangles are given as first and last column, first and last row, and height, and are
// laid over one another, so their order matters.
void EarthShrineShapeScreen(int up, int left, int down, int right, int encounter, int pits) {
    ScreenRecord& s = Built();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;

    if (left == 0) ScreenAddPieceByKind(1, 11, 0, 30);
    if (right == 0) ScreenAddPieceByKind(1, 12, 981, 30);
    if (up == 0) ScreenAddPieceByKind(1, 10, 410, 0);
    if (up == 4) ScreenAddPieceByKind(1, 18, 412, 0);

    // The base hall: flat ground, a wall of 1000 along the back and one along the front, then
    // niches cut back to height 0 near both corners. The cuts must follow the walls they open.
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    ScreenAddTerrainRect(0, 104, 0, 15, 1000);
    ScreenAddTerrainRect(12, 26, 12, 15, 0);
    ScreenAddTerrainRect(76, 89, 12, 15, 0);
    ScreenAddTerrainRect(0, 104, 42, 48, 1000);
    ScreenAddTerrainRect(9, 25, 42, 44, 0);
    ScreenAddTerrainRect(76, 92, 42, 44, 0);

    // Five strips climb from 10 at column 74 to 75 at column 100. The exit height of 60 equals the
    // fourth strip, not the top one.
    if (right == 4) {
        constexpr std::array<std::array<int, 3>, 5> kSteps = {{{74, 79, 10}, {79, 84, 25}, {84, 89, 43}, {89, 94, 60}, {94, 100, 75}}};
        for (const auto& st : kSteps) ScreenAddTerrainRect(st[0], st[1], 12, 43, st[2]);
        s.exitFloorHeight = 60;
        ScreenAddPieceByKind(1, 16, 720, 0);
    }
    if (left == 4) {
        // The same climb mirrored, listed from the inside outwards: 10 at columns 22 to 26, up to
        // 75 at the left edge.
        constexpr std::array<std::array<int, 3>, 5> kSteps = {{{22, 26, 10}, {17, 22, 25}, {12, 17, 43}, {7, 12, 60}, {0, 7, 75}}};
        for (const auto& st : kSteps) ScreenAddTerrainRect(st[0], st[1], 12, 43, st[2]);
        s.layers[2] = "ZI-sinTI3.jpg";
        s.exitFloorHeight = 60;
        ScreenAddPieceByKind(1, 15, 0, 0);
    }
    if (left == 5) {
        // Fills the left niche with wall again before the steps go down, because the descending
        // strips start at row 14 and would leave the niche open behind them.
        ScreenAddTerrainRect(12, 26, 12, 15, 1000);
        constexpr std::array<std::array<int, 3>, 5> kSteps = {{{23, 26, -15}, {19, 23, -30}, {15, 19, -45}, {10, 15, -60}, {5, 10, -75}}};
        for (const auto& st : kSteps) ScreenAddTerrainRect(st[0], st[1], 14, 43, st[2]);
        ScreenAddTerrainRect(0, 11, 0, 18, 1000);
        s.exitFallDepth = -60;
        ScreenAddPieceByKind(1, 15, 0, 0);
    }
    if (right == 5) {
        ScreenAddTerrainRect(76, 89, 12, 15, 1000);
        // The right-hand descent, from -15 down to -75. As on the left, exitFallDepth is -60, the
        // height of the fourth strip.
        constexpr std::array<std::array<int, 3>, 5> kSteps = {{{74, 79, -15}, {79, 84, -30}, {84, 89, -45}, {89, 92, -60}, {93, 98, -75}}};
        for (const auto& st : kSteps) ScreenAddTerrainRect(st[0], st[1], 14, 43, st[2]);
        ScreenAddTerrainRect(90, 104, 0, 18, 1000);
        s.exitFallDepth = -60;
        s.layers[2] = "ZI-sinTI3.jpg";
        ScreenAddPieceByKind(1, 16, 720, 0);
    }
    // Only code 1 carries the back passage through to row 0. Any other code, the sealed door's 4
    // included, leaves an alcove that ends at row 12, which is the y 120 mentioned where the door
    // is placed.
    ScreenAddTerrainRect(43, 59, up == 1 ? 0 : 12, 15, 0);
    if (up == 5) {
        s.exitFallDepth = -300;
        ScreenAddPieceByKind(1, 17, 400, 0);
        // The drop covers the middle columns 40 to 61 from row 12 to 43 at -600, while
        // exitFallDepth is -300, half of that. It comes after the alcove so that it replaces the
        // alcove's flat ground.
        ScreenAddTerrainRect(40, 61, 12, 43, -600);
        s.layers[2] = "ZI-sinTI3.jpg";
    }
    // An open lower exit runs through the front wall to row 48; otherwise the opening is just a
    // notch ending at row 44.
    ScreenAddTerrainRect(43, 59, 42, down == 1 ? 48 : 44, 0);
    // Walls close the outer columns for every side code except 1, so steps (4 and 5) also end
    // against a wall. These must come after the steps to cover their outermost part.
    if (left != 1) ScreenAddTerrainRect(0, 6, 0, 48, 1000);
    if (right != 1) ScreenAddTerrainRect(96, 104, 0, 48, 1000);

    // pits is a sum of three places: 4 for the left pit, 2 for the middle and 1 for the right.
    // With 5, the left and right tests hold and the middle one does not; with 7 all three do. The
    // pit floor of -139 lies just below the hazard level of -130.
    if (pits > 0) {
        s.hazardLevel = -130;
        s.hazardPeriod = 2;
    }
    if (pits >= 4 && pits <= 7) {
        ScreenAddPieceByKind(1, 21, 188, 200);
        ScreenAddTerrainRect(22, 29, 20, 44, -139);
    }
    if (pits == 2 || pits == 3 || pits == 6 || pits == 7) {
        ScreenAddPieceByKind(1, 22, 450, 200);
        ScreenAddTerrainRect(47, 55, 20, 44, -139);
    }
    if (pits % 2 == 1) {
        ScreenAddPieceByKind(1, 23, 715, 200);
        ScreenAddTerrainRect(73, 82, 20, 44, -139);
    }
    ScreenAddPieceByKind(2, 13, 0, 390);
    if (down == 0) ScreenAddPieceByKind(2, 14, 410, 410);
    // Runs last, so the encounter's values replace the defaults, and AfterShaping and
    // SpecialFields can still change them afterwards.
    EarthShrineSetEncounter(encounter);
}

// The number passed must belong to the table: it selects the door check, the special fields and
// the first-build items, all of which name screens by position.
void EarthShrineBuildFloor1() { BuildFloor(kFloor1, 1); }
void EarthShrineBuildFloor2() { BuildFloor(kFloor2, 2); }
void EarthShrineBuildFloor3() { BuildFloor(kFloor3, 3); }

}  // namespace game
