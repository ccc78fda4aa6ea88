// areas/wind_fort.cpp: the wind fort's monster kinds, its grid of screens and its map builder.
#include "areas/wind_fort.h"

#include <array>

#include "areas/dungeon_kinds.h"
#include "areas/dungeons.h"
#include "areas/forest_common.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------------
// Monster kinds

struct ExtraDrops { int kind; std::array<KindDropRow, 3> drops; };
// The wood goblins' drops after their definition's own first entry.
inline constexpr std::array<ExtraDrops, 4> kGoblinDrops = {{
    {7, {{{2, 1, 2, 40}, {3, 1, 3, 25}, {4, 1, 5, 8}}}},
    {8, {{{2, 1, 2, 40}, {3, 1, 3, 25}, {4, 1, 10, 10}}}},
    {9, {{{2, 1, 2, 50}, {3, 1, 3, 30}, {4, 1, 5, 13}}}},
    {10, {{{2, 1, 2, 80}, {3, 1, 3, 40}, {4, 1, 7, 15}}}},
}};

// Covers the kinds that have a shared definition and leaves numbers 11, 14, 17 and 18 free for the
// rows of kFortFighters. FortMonsterKinds calls it after blanking the first drop entries, so that
// a definition can fill its own.
void DefineFamilyKinds() {
    DefineKindDogLike(1);
    DefineKindButterflyLike(2);
    DefineKindCatLike(3);
    DefineKindSheepLike(4);
    DefineKindJelly(5, 3, -3, 50);
    DefineKindJelly(6, 4, -3, 50);
    DefineKindWoodGoblin(7, "WS02", 0, 250);
    DefineKindWoodGoblin(8, "WS04", 0, 300);
    DefineKindWoodGoblin(9, "WS02", 2, 350);
    DefineKindWoodGoblin(10, "WS12", 2, 400);
    // Runs after the goblin definitions and writes entries 2 to 4, leaving entry 1 to them. For
    // kind 8 the last row puts category 1, index 10 with chance 10 into entry 4.
    for (const ExtraDrops& d : kGoblinDrops) {
        for (const KindDropRow& r : d.drops) MonsterKindSetDrop(d.kind, r.entry, r.category, r.index, r.chance);
    }
    DefineKindHarpy(12, 0, 20, 300);
    DefineKindSiren(13, 0, 20, 320);
    DefineKindMyrmecoleo(15, 1, 1, 400);
    DefineKindGriffon(16, 1, 0, 1.0f, 400);
    DefineKindPigLike(19);
}

// Each drop row names its own entry number, so a list may skip one: kinds 17 and 18 give entries
// 1, 3 and 4 and say nothing about entry 2. An empty optional carries no value at all, which
// differs from the 0 or -1 that other columns hold.
inline const std::array<FieldKindRow, 4> kFortFighters = {{
    // kind name code subCode weapon armed geometry tint
    //   ruleX ruleY range move levelOffset attackBonus exp points drop element
    //   armor evade guard hover kindFactor singlePose
    //   elements resistances base growth drops
    {11, "ウォーターリーパー", "zwlp", "zwlp", "W000", 0, {44, 28, 44, 32, 24, 44}, kTintWhite,
     1001, 0, 100, 1.0f, 3, 25, 4, 3, 30, 2,
     0, 0, 0, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {15, 13, 15, 15, 300}, {30, 25, 25, 25, 55},
     {KindDropRow{1, 7, 4, 20}, KindDropRow{2, 17, 3, 35}}},
    {14, "ウィルオーウィスプ", "zwil", "zwil", "WB01", 0, {64, 35, 120, 25, 22, 100}, 0,
     1000, 0, 100, 1.0f, 3, 35, 15, 10, 600, 5,
     0, 0, 20, 50, std::nullopt, -1,
     {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 1.5f}, {100, 100, 100, 100, 100}, {15, 40, 15, 30, 350},
     {30, 15, 20, 30, 50},
     {KindDropRow{1, 15, 1, 30}, KindDropRow{2, 15, 2, 30}, KindDropRow{3, 15, 6, 30}, KindDropRow{4, 15, 7, 30}}},
    {17, "ワイバーン", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35, 64}, kTintWhite,
     600, 380, 70, 0.5f, 5, 35, 14, 14, 50, 3,
     2, 0, 0, 40, std::nullopt, std::nullopt,
     {1, 1, 1, 0.5f, 1.5f, 1, 1}, {100, 100, 100, 100, 100}, {20, 15, 40, 25, 600}, {40, 15, 25, 40, 50},
     {KindDropRow{1, 15, 2, 150}, KindDropRow{3, 7, 13, 35}, KindDropRow{4, 17, 16, 10}}},
    {18, "サラマンダー", "zwyv", "zwyb", "WB00", 0, {120, 35, 80, 80, 35, 64}, kTintWhite,
     900, 250, 70, 0.25f, 10, 30, 12, 12, 250, 1,
     2, 0, 0, 45, std::nullopt, std::nullopt,
     {1, 0.25f, 1.5f, 1, 1, 1, 1}, {100, 100, 100, 100, 100}, {25, 8, 20, 25, 500}, {40, 15, 25, 40, 50},
     {KindDropRow{1, 15, 2, 50}, KindDropRow{3, 8, 11, 20}, KindDropRow{4, 17, 16, 15}}},
}};

// The six numbers follow the geometry column of the fighter rows above. Changing one of these two
// arrays changes every figure row that uses it.
constexpr std::array<int, 6> kPersonBody{30, 24, 44, 30, 20, 224};
constexpr std::array<int, 6> kSmallBody{44, 28, 44, 32, 20, 224};

// Kind numbers 25 to 30 lie above those of the families and fighters, so no row here overwrites
// one of them. The last one is also the upper limit passed to ScaleKindsByDifficulty.
inline constexpr std::array<ScriptedFigureRow, 5> kFortFigures = {{
    {25, "ミティ", "pmit", "pam", "W000", 0, kPersonBody, FigureKind::Person},
    {26, "アリーチェ", "zarb", "nik", "WH11", 1, kPersonBody, FigureKind::Person},
    {27, "アルフ", "zalf", "nik", "WK01", 1, kPersonBody, FigureKind::Person},
    {29, "クリスタル", "crb", "cry", "W000", 0, kSmallBody, FigureKind::Person},
    {30, "グラント", "pgrb", "pam", "W000", 0, kSmallBody, FigureKind::Person},
}};

// ---------------------------------------------------------------------------------------------
// The grid, as the fort's plan reads: column, exits (up, left, down, right), corners (top-left,
// top-right, bottom-left, bottom-right), the broken bridge's gap, then the furnishing.

constexpr FortCell Cell(FortLayout layout, int x, int y, const char (&exits)[5], const char (&corners)[5], int gap) {
    // The grid is a compile-time constant, so reaching the throw stops the build instead of
    // failing at run time. A string of the wrong length is refused as well, because the parameters
    // take exactly four characters and the terminator. The column, the row and the gap are not
    // checked.
    for (int i = 0; i < 4; ++i) {
        if (exits[i] < '0' || exits[i] > '4' || corners[i] < '0' || corners[i] > '1') throw "a bad digit";
    }
    FortCell c;
    c.x = x;
    c.y = y;
    c.layout = layout;
    // Digits are read as up, left, down, right, so "1301" is up 1, left 3, down 0, right 1. In the
    // grid a hall uses 3 towards a bridge and 4 towards a courtyard, while the neighbour answers
    // with 1: (1,7) has right 3 and the bridge (2,7) left 1.
    c.up = exits[0] - '0';
    c.left = exits[1] - '0';
    c.down = exits[2] - '0';
    c.right = exits[3] - '0';
    // A corner is seen by the four screens that meet there. Where (15,6), (16,6), (15,7) and
    // (16,7) touch, the digits are bottom-right, bottom-left, top-right and top-left, and all four
    // are 1, so a change to one calls for a look at the others.
    c.topLeft = corners[0] - '0';
    c.topRight = corners[1] - '0';
    c.bottomLeft = corners[2] - '0';
    c.bottomRight = corners[3] - '0';
    c.gap = gap;
    return c;
}
// Corridors take no corner string; the zeros filled in here are not used, as LayOut passes just
// the exits on for them.
constexpr FortCell C(int x, int y, const char (&e)[5]) { return Cell(FortLayout::Corridor, x, y, e, "0000", 0); }
constexpr FortCell H(int x, int y, const char (&e)[5], const char (&k)[5]) { return Cell(FortLayout::Hall, x, y, e, k, 0); }
constexpr FortCell B(int x, int y, const char (&e)[5], const char (&k)[5]) { return Cell(FortLayout::Bridge, x, y, e, k, 0); }
// The one helper with a gap argument; the others store 0, which LayOut does not hand on.
constexpr FortCell G(int x, int y, const char (&e)[5], const char (&k)[5], int gap) {
    return Cell(FortLayout::BrokenBridge, x, y, e, k, gap);
}
constexpr FortCell Y(int x, int y, const char (&e)[5], const char (&k)[5]) {
    return Cell(FortLayout::Courtyard, x, y, e, k, 0);
}

// Rows 1 to 4 list 22 screens and rows 5 to 10 all 19 columns, which makes 22 + 6 * 19 = 136. The
// size is fixed: a cell too many does not compile, but one too few is filled up with a default
// cell that FortBuildMap would lay out as well. The exit digit 2 stands on the right of (1,1) and
// (19,7), where the grid has no next cell.
inline constexpr std::array<FortCell, 136> kFortGrid = {{
    // row 1
    C(1, 1, "0012").Furnish(1, 1, 9), C(19, 1, "0210").Furnish(2, 1, 6),
    // row 2
    C(1, 2, "1010").Furnish(2, 2, 10), C(19, 2, "1010").Furnish(1, 2, 7),
    // row 3
    C(1, 3, "1001").Furnish(1, 1, 9), C(2, 3, "0110").Furnish(0, 1, 10), C(9, 3, "0011").Furnish(1, 2, 6),
    C(10, 3, "0111").Furnish(1, 1, 7), C(11, 3, "0110").Furnish(1, 2, 8), C(18, 3, "0001").Furnish(0, 2, 5),
    C(19, 3, "1110").Furnish(2, 1, 4),
    // row 4
    C(1, 4, "0011").Furnish(0, 1, 6), C(2, 4, "1111").Furnish(0, 2, 9), C(3, 4, "0100").Furnish(2, 2, 11),
    C(8, 4, "0010").Furnish(1, 2, 5), C(9, 4, "1010").Furnish(2, 2, 7), C(10, 4, "1000").Furnish(2, 2, 5),
    C(11, 4, "1010").Furnish(1, 2, 6), C(12, 4, "0010").Furnish(2, 0, 5), C(17, 4, "0011").Furnish(0, 1, 4),
    C(18, 4, "0101").Furnish(2, 2, 7), C(19, 4, "1100").Furnish(1, 2, 4),
    // row 5
    C(1, 5, "1010").Furnish(2, 1, 10), C(2, 5, "1001").Furnish(1, 2, 7), C(3, 5, "0101").Furnish(0, 2, 6),
    C(4, 5, "0110").Furnish(2, 2, 10), C(5, 5, "0000"), C(6, 5, "0001").Furnish(1, 1, 8),
    C(7, 5, "0111").Furnish(2, 2, 7), C(8, 5, "1101").Furnish(1, 2, 6), C(9, 5, "1100").Furnish(2, 1, 8),
    C(10, 5, "0011").Furnish(0, 2, 6), C(11, 5, "1100").Furnish(1, 1, 7), C(12, 5, "1011").Furnish(2, 2, 4),
    C(13, 5, "0100").Furnish(0, 1, 5), C(14, 5, "0001").Furnish(2, 2, 3), C(15, 5, "0111").Furnish(1, 0, 4),
    C(16, 5, "0101").Furnish(1, 2, 6), C(17, 5, "1101").Furnish(0, 2, 7), C(18, 5, "0100").Furnish(2, 1, 5),
    C(19, 5, "0010").Furnish(0, 1, 5),
    // row 6
    C(1, 6, "1010").Furnish(1, 1, 8), H(2, 6, "0004", "0000").Furnish(0, 0, 11),
    Y(3, 6, "0111", "0000").Furnish(3, 4, 2), H(4, 6, "1401", "0000").Furnish(0, 0, 6),
    C(5, 6, "0110").Furnish(1, 1, 9), C(6, 6, "0000"), C(7, 6, "1001").Furnish(1, 1, 8),
    C(8, 6, "0110").Furnish(1, 0, 9), C(9, 6, "0000"), C(10, 6, "1011").Furnish(2, 2, 7),
    C(11, 6, "0101").Furnish(1, 1, 6), H(12, 6, "1114", "0000").Furnish(0, 0, 6),
    Y(13, 6, "0111", "0010").Furnish(3, 3, 2), H(14, 6, "0400", "0000").Furnish(0, 0, 5),
    H(15, 6, "1013", "0001").Furnish(0, 0, 4), B(16, 6, "0111", "0011").Furnish(0, 0, 1),
    H(17, 6, "0310", "0010").Furnish(1, 0, 3), C(18, 6, "0001").Furnish(2, 2, 5),
    C(19, 6, "1110").Furnish(1, 2, 4),
    // row 7
    H(1, 7, "1003", "0000").Furnish(0, 0, 10), B(2, 7, "0101", "0000").Furnish(0, 0, 2),
    B(3, 7, "1111", "0000").Furnish(0, 0, 2), G(4, 7, "0101", "0000", 1).Furnish(0, 0, 2),
    H(5, 7, "1300", "0000").Furnish(0, 0, 9), H(6, 7, "0004", "0000").Furnish(0, 0, 5),
    Y(7, 7, "0111", "0000").Furnish(3, 4, 1), H(8, 7, "1400", "0000").Furnish(0, 0, 3),
    C(9, 7, "0001").Furnish(2, 0, 5), C(10, 7, "1100").Furnish(2, 2, 6), C(11, 7, "0000"),
    H(12, 7, "1004", "0100").Furnish(0, 0, 5), Y(13, 7, "1111", "1000").Furnish(4, 4, 1),
    H(14, 7, "0400", "0000").Furnish(0, 0, 5), H(15, 7, "1003", "0100").Furnish(0, 0, 4),
    B(16, 7, "1111", "1100").Furnish(0, 0, 1), H(17, 7, "1301", "1000").Furnish(0, 0, 3),
    C(18, 7, "0101").Furnish(2, 0, 4), C(19, 7, "1102").Furnish(0, 0, 3),
    // row 8
    H(1, 8, "0004", "0000").Furnish(0, 0, 11), Y(2, 8, "0111", "0000").Furnish(4, 4, 2),
    Y(3, 8, "1101", "0000").Furnish(4, 3, 1), Y(4, 8, "0101", "0000").Furnish(3, 0, 2),
    H(5, 8, "0400", "0000").Furnish(0, 0, 10), H(6, 8, "0003", "0000").Furnish(0, 0, 9),
    B(7, 8, "1101", "0000").Furnish(0, 0, 2), G(8, 8, "0101", "0000", 3).Furnish(0, 0, 1),
    B(9, 8, "0111", "0000").Furnish(0, 0, 2), H(10, 8, "0300", "0000").Furnish(0, 0, 4),
    H(11, 8, "0003", "0000").Furnish(0, 0, 5), B(12, 8, "0101", "0000").Furnish(0, 0, 2),
    B(13, 8, "1111", "0001").Furnish(0, 0, 1), B(14, 8, "0111", "0011").Furnish(0, 0, 2),
    B(15, 8, "0111", "0010").Furnish(0, 0, 1), B(16, 8, "1101", "0000").Furnish(0, 0, 2),
    G(17, 8, "0101", "0000", 2).Furnish(0, 0, 1), B(18, 8, "0101", "0000").Furnish(0, 0, 2),
    H(19, 8, "0300", "0000").Furnish(0, 0, 4),
    // row 9
    H(1, 9, "0004", "0000").Furnish(0, 0, 11), Y(2, 9, "1101", "0000").Furnish(4, 3, 2),
    H(3, 9, "0410", "0000").Furnish(0, 0, 10), C(4, 9, "0001").Furnish(2, 2, 6),
    C(5, 9, "0101").Furnish(2, 2, 10), C(6, 9, "0111").Furnish(0, 1, 4), C(7, 9, "0100").Furnish(1, 0, 4),
    H(8, 9, "0003", "0000").Furnish(0, 0, 4), B(9, 9, "1101", "0000").Furnish(0, 0, 5),
    B(10, 9, "0111", "0001").Furnish(0, 0, 2), H(11, 9, "0310", "0010").Furnish(0, 0, 6),
    H(12, 9, "0004", "0000").Furnish(0, 0, 5), Y(13, 9, "1101", "0100").Furnish(4, 3, 2),
    Y(14, 9, "1101", "1100").Furnish(4, 4, 2), Y(15, 9, "1111", "1000").Furnish(4, 4, 1),
    H(16, 9, "0400", "0000").Furnish(0, 0, 7), H(17, 9, "0003", "0000").Furnish(0, 0, 10),
    G(18, 9, "0101", "0000", 2).Furnish(0, 0, 1), H(19, 9, "0310", "0000").Furnish(0, 0, 6),
    // row 10
    C(1, 10, "0001").Furnish(1, 2, 9), C(2, 10, "0101").Furnish(2, 0, 10),
    C(3, 10, "1100").Furnish(0, 0, 11), C(4, 10, "0000"), C(5, 10, "0000"),
    C(6, 10, "1001").Furnish(1, 2, 8), H(7, 10, "0103", "0000").Furnish(0, 0, 7),
    G(8, 10, "0101", "0000", 4).Furnish(0, 0, 1), G(9, 10, "0101", "0000", 5).Furnish(0, 0, 2),
    B(10, 10, "1101", "0100").Furnish(0, 0, 1), H(11, 10, "1301", "1000").Furnish(0, 0, 4),
    C(12, 10, "0100").Furnish(1, 1, 5), H(13, 10, "0003", "0000").Furnish(0, 0, 4),
    B(14, 10, "0101", "0000").Furnish(0, 0, 1), B(15, 10, "1101", "0000").Furnish(0, 0, 1),
    G(16, 10, "0101", "0000", 2).Furnish(0, 0, 2), B(17, 10, "0101", "0000").Furnish(0, 0, 2),
    B(18, 10, "0101", "0000").Furnish(0, 0, 2), H(19, 10, "1300", "0000").Furnish(0, 0, 10),
}};

// The layout calls get no coordinates, so the caller must set BuildScreenX and BuildScreenY first.
// There is no default case: a new layout needs its own case here, otherwise its cells are passed
// over silently.
void LayOut(const FortCell& c) {
    switch (c.layout) {
        case FortLayout::Corridor: FortLayoutCorridor(c.up, c.left, c.down, c.right); break;
        case FortLayout::Hall:
            FortLayoutHall(c.up, c.left, c.down, c.right, c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
            break;
        case FortLayout::Bridge:
            FortLayoutBridge(c.up, c.left, c.down, c.right, c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
            break;
        case FortLayout::BrokenBridge:
            FortLayoutBrokenBridge(c.up, c.left, c.down, c.right, c.topLeft, c.topRight, c.bottomLeft,
                                   c.bottomRight, c.gap);
            break;
        case FortLayout::Courtyard:
            FortLayoutCourtyard(c.up, c.left, c.down, c.right, c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Defaults and fixed screens

constexpr int kDefaultColumns = 21;   // columns 0..20 ...
constexpr int kDefaultRowsTo = 20;    // ... of rows 1..20; row 0 is not touched
constexpr std::array<int, 8> kFortMarkRects{950, 100, 200, 410, 974, 100, 200, 410};

// Writes neither monster counts nor object fields. Counts are set later for special screens, and
// objects keep what the loaded map state put there.
void WriteFortDefaults(ScreenRecord& s) {
    for (int i = 1; i <= 5; ++i) s.propSheet[static_cast<size_t>(i)] = 0;
    for (int t = 1; t <= 20; ++t) s.terrain[4][static_cast<size_t>(t)] = 0;
    s.markRects = kFortMarkRects;
    s.eventOnEntry = 0;
    s.foregroundZoom = -1;
    // The floor mirrors from the start here, whereas the water shrine begins at -1 and sets 0 on
    // flooded screens and at its area exit.
    s.mirrorFloor = 0;
    s.bossKind = 0;
    s.hazardLevel = -600;
    s.background1 = "ZI-sinO1.jpg";
    s.layers[1] = "SH-tori2.png";
    s.layers[2] = "SH-tori1.png";
    // Sheet 3 of the bridges' middle prop: the view down into the lower level.
    s.layers[3] = "SU-sin01.jpg";
    s.title = "風の砦";
    s.areaLabelCellX = 80;
    s.areaLabelCellY = 192;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.deepLine = -22;
    s.extraLayer = "SU-sin01.jpg";
    s.sceneryKind = 0;
    s.music = "mizuniwa";
    s.lightMode = 1;
    s.bossFight = 0;
    s.bossMark = 0;
    s.slideFloor = 0;
}

struct Spot { int x, y; };
inline constexpr std::array<Spot, 4> kSavePoints = {{{2, 4}, {14, 5}, {8, 4}, {16, 9}}};
// The values go to ScreenPutTechniqueBook in this order, so {19, 8, 7, 2} is a book on screen
// (19,8) for character 7 with 2 as the last argument.
struct BookSpot { int x, y, character, extra; };
inline constexpr std::array<BookSpot, 5> kBooks = {{{19, 8, 7, 2}, {12, 10, 4, 2}, {14, 7, 6, 2}, {10, 4, 5, 2}, {1, 8, 1, 4}}};
struct MaterialSpot { int x, y, index; };
inline constexpr std::array<MaterialSpot, 4> kMaterials = {{{14, 6, 18}, {17, 9, 20}, {6, 7, 30}, {2, 6, 19}}};

// While this flag is 0, FortBuildMap works the monster level out again on every build; any other
// value freezes the saved level.
constexpr int kFlagWindQuest = 12;

// Sets category and entry and nothing else, so the position fields of the screen stay as they
// were. There is no bounds check here.
void PutPlainObject(int x, int y, int category, int entry) {
    ScreenRecord& s = ScreenAt(x, y);
    s.objectCategory = category;
    s.objectEntry = entry;
}

// Called from the MinMonsterLevel == 0 branch of FortBuildMap alone. Calling it on other builds
// would put back items that have already been taken.
void PlaceFirstBuildItems() {
    ScreenPutReward8(19, 5);
    ScreenPutReward9(9, 7);
    ScreenPutReward1(18, 5);
    ScreenPutReward5(16, 5);
    ScreenPutReward2(15, 8);
    for (const MaterialSpot& m : kMaterials) ScreenPutMaterial(m.x, m.y, m.index);
    // The two armour pieces lie there from the start, where the reset put placed objects.
    PutPlainObject(4, 9, 14, 30);
    PutPlainObject(1, 10, 14, 28);
}

}  // namespace

// The span points at the constant table itself, which lives as long as the program, so a caller
// may keep it.
std::span<const FortCell> FortGrid() { return kFortGrid; }

void FortMonsterKinds() {
    // Has to come before the definitions, because they and the fighter rows fill entry 1; for kind
    // 11 this would erase the drop with chance 20.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineFamilyKinds();
    // The row tables use other kind numbers than DefineFamilyKinds, so the order of these steps
    // does not decide any value, as long as they stay between the blanking and the scaling.
    for (const FieldKindRow& row : kFortFighters) WriteFieldKind(row);
    for (const ScriptedFigureRow& f : kFortFigures) WriteScriptedFigure(f);
    // Runs on the freshly reset table: the slots the fort leaves out scale from their defaults.
    ScaleKindsByDifficulty(30);
}

void FortBuildMap() {
    // Comes first because the steps below write over parts of the loaded state and test the saved
    // MinMonsterLevel.
    LoadAreaMapState("MP32");
    MapSetMaxX = kFortColumns;
    MapSetMaxY = kFortRows;
    AreaName = "風の砦";
    // Runs through all columns before any cell is laid out; mixed into the loop below, it would
    // clear the terrain of finished screens.
    for (int x = 0; x < kDefaultColumns; ++x) {
        for (int y = 1; y <= kDefaultRowsTo; ++y) WriteFortDefaults(Screens[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    }
    for (const FortCell& c : kFortGrid) {
        // LayOut and FortFurnishScreen both work on the screen named by these two globals, so they
        // are set before either call.
        BuildScreenX = c.x;
        BuildScreenY = c.y;
        LayOut(c);
        // Six cells, such as (5,5) and (4,10), have no exits and no Furnish call. They get their
        // layout but are not furnished.
        if (c.table != 0) FortFurnishScreen(c.leftFeature, c.rightFeature, c.table);
    }

    Screens[19][7].eventOnEntry = 1;   // the approach scene
    // Stands after the grid loop on purpose: the cell (13,10) is furnished with table 4 there, and
    // the zeros must have the last word on its counts.
    Screens[13][10].maxMonsters = 0;   // the wandering character's screen
    Screens[13][10].initialMonsters = 0;
    // The same holds for (3,4), which the grid furnishes with table 11. The reference saves
    // repeated lookups and writes straight into the screen record.
    ScreenRecord& notice = Screens[3][4];
    notice.maxMonsters = 0;
    notice.initialMonsters = 0;
    notice.objectCategory = 19;   // the warp crystal to the magic forest
    notice.objectEntry = 5;
    notice.objectX = 520;
    notice.objectY = 280;
    notice.eventOnEntry = 1;

    // The placements below go onto finished screens and are repeated on every build, unlike the
    // items of PlaceFirstBuildItems.
    for (const Spot& p : kSavePoints) ScreenPutSavePoint(p.x, p.y);
    for (const BookSpot& b : kBooks) ScreenPutTechniqueBook(b.x, b.y, b.character, b.extra);

    // Until the wind quest starts, a saved fort follows the leader's level on every build.
    if (StoryFlags[kFlagWindQuest] == 0 && MinMonsterLevel > 0) MinMonsterLevel = -1;
    // Reached with -1 from the line above or with a negative saved value. A result of 18 is raised
    // to 24 and one of 30 stays. Items are not placed on this path.
    if (MinMonsterLevel < 0) {
        const int level = LeaderLevelPlus(7);
        MinMonsterLevel = level < 24 ? 24 : level;
    } else if (MinMonsterLevel == 0) {
        // The lower limit is 20 on the first build and 24 on later ones. With a result of 18 the
        // first build stores 20; if the quest flag is still 0 at the next build, 20 is turned into
        // -1 and then becomes 24.
        const int level = LeaderLevelPlus(7);
        MinMonsterLevel = level < 20 ? 20 : level;
        // The level stored just above is at least 20, so a build that finds it kept does not come
        // back to this branch, and the items are laid out once.
        PlaceFirstBuildItems();
    }
}

}  // namespace game
