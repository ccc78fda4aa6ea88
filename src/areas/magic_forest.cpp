// areas/magic_forest.cpp: the magic forest's kinds, maze builder, events and actors.
#include "areas/magic_forest.h"

#include <array>
#include <string>
#include <string_view>

#include "areas/area_calls.h"
#include "areas/forest_common.h"
#include "areas/maze.h"
#include "areas/notice_scene.h"
#include "base/bounded_log.h"
#include "base/random.h"
#include "base/scene_text.h"
#include "field/monster_kinds.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

constexpr int kSide = 8;           // columns and rows 1..8
// The defaults reach past the maze, whose cells are 1..8, so the grid needs at least 16 records
// each way.
constexpr int kDefaulted = 16;     // the defaults cover records 0..15
constexpr int kRing = kSide + 1;   // the maze set-up covers records 0..9

// ---------------------------------------------------------------------------------------------
// Monster kinds

struct KindDrop { int entry, category, index, chance; };

// A fighting kind written field by field, then through the setters.
struct MagicKind {
    // Used directly as the index into MonsterKinds, with no range check on the way.
    int kind;
    std::string_view name, code, subCode, weapon;
    std::array<int, 6> geometry;
    int spawnRuleX, spawnRuleY;
    float moveFactor;
    int actionRange, attackBonus, levelOffset, expBase, pointsBase, dropBase, presetElement;
    int armor, evadeRate, guardRate, hoverHeight;
    bool onePose;          // singlePose -1
    bool fullSize;         // kindFactor 1.0
    std::array<float, 7> elements;
    std::array<int, 5> resist;
    std::array<int, 5> stats;    // attack, magic, critical, defence, base HP
    std::array<int, 5> growth;   // attack, magic, critical, defence, HP growth
    std::array<KindDrop, 5> drops;   // entry 0: no row
};

// Seven factors in the argument order of MonsterKindSetElements; 1 throughout treats every element
// alike.
constexpr std::array<float, 7> kNeutral = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<float, 7> kPlant = {1, 1.25f, 0.5f, 1, 0.75f, 1, 1};
constexpr std::array<float, 7> kLich = {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::array<float, 7> kWyvern = {1, 1, 1, 0.5f, 1.5f, 1, 1};
constexpr KindDrop kNone{0, 0, 0, 0};

// These rows fill the numbers between the kinds made by the DefineKind calls in
// MagicForestMonsterKinds. The spawn patterns refer to them by number: 12 and 16 stand there as
// boss kinds and 13 as the companion of 12, so renumbering a row means changing kPatterns too.
inline constexpr std::array<MagicKind, 7> kMagicKinds = {{
    {4, "スカルパンジー", "zskp", "zskp", "WB01", {64, 35, 80, 25, 22, 64}, 1001, 0, 0.1f,
     100, 25, -3, 5, 5, 60, 0, 1, 0, 0, 0, true, false, kNeutral, {0, 0, 0, 0, 0},
     {15, 25, 15, 20, 270}, {30, 15, 20, 30, 50},
     {{{1, 15, 2, 40}, {3, 15, 7, 20}, {4, 13, 18, 10}, kNone, kNone}}},
    {5, "スカルスパイダー", "zsks", "zsks", "WB01", {64, 35, 80, 25, 22, 64}, 1001, 0, 0.85f,
     60, 25, -3, 5, 5, 60, 0, 0, 80, 0, 0, false, false, kNeutral, {0, 0, 0, 0, 0},
     {15, 25, 15, 20, 270}, {30, 15, 20, 30, 50},
     {{{1, 9, 2, 20}, {3, 13, 18, 8}, kNone, kNone, kNone}}},
    {10, "シャドウリッチ", "zlic", "zlii", "WB000", {44, 28, 144, 32, 24, 144}, 1000, 0, 1.1f,
     100, 33, -3, 8, 8, 70, 5, 0, 0, 0, 0, false, false, kLich, {0, 0, 0, 0, 0},
     {15, 28, 10, 23, 250}, {25, 50, 25, 20, 50},
     {{{1, 14, 4, 500}, {2, 14, 7, 26}, {3, 14, 5, 13}, {4, 14, 8, 8}, {5, 6, 13, 23}}}},
    {12, "マンイーター", "zeat", "zeat", "W000", {44, 35, 300, 25, 25, 120}, 512, 270, 0.01f,
     100, 25, 5, 6, 6, 30, 0, 2, 0, 0, 0, false, true, kPlant, {0, 100, 100, 100, 100},
     {20, 12, 15, 20, 300}, {25, 25, 25, 25, 50},
     {{{1, 17, 3, 200}, {2, 17, 2, 50}, {3, 15, 1, 50}, kNone, kNone}}},
    {13, "マンイーター花", "zeab", "zeat", "W000", {44, 35, 50, 35, 25, 50}, 1001, 0, 0.1f,
     100, 25, 5, 6, 6, 30, 0, 1, 0, 0, 0, false, true, kPlant, {0, 100, 100, 100, 100},
     {12, 12, 15, 20, 300}, {25, 25, 25, 25, 50},
     {{kNone, kNone, kNone, kNone, kNone}}},
    {16, "ワイバーン", "zwyv", "zwyv", "WB00", {120, 35, 80, 80, 35, 64}, 600, 380, 0.5f,
     70, 25, 5, 14, 14, 50, 3, 2, 0, 0, 70, false, false, kWyvern, {100, 100, 100, 100, 100},
     {20, 15, 40, 25, 400}, {40, 15, 25, 40, 50},
     {{{1, 15, 2, 150}, {3, 7, 13, 35}, {4, 17, 16, 10}, kNone, kNone}}},
    {17, "ゴールドドラゴン", "zwyv", "zwyv", "WB00", {120, 35, 80, 80, 35, 64}, 600, 380, 0.5f,
     70, 25, 5, 12, 12, 50, 3, 2, 0, 0, 70, false, false, kWyvern, {100, 100, 100, 100, 100},
     {20, 15, 40, 25, 400}, {40, 15, 25, 40, 50},
     {{{1, 5, 2, 40}, {2, 16, 13, 15}, {3, 7, 16, 10}, kNone, kNone}}},
}};

// The scenery kinds and the dig site's crystal and digger; the rest of these kinds is left alone.
inline constexpr std::array<ScriptedKindRow, 4> kMagicScripted = {{
    {20, "魔の神殿入口用エフェクト", "pefe", "pefe", "W000", 0, {30, 24, 204, 30, 20, 524}},
    {26, "エルシア", "pels", "pam", "W000", 0, {30, 24, 204, 30, 20, 524}},
    {29, "クリスタル", "crb", "cry", "W000", 0, {44, 28, 44, 32, 20, 224}},
    {30, "グラント", "pgrb", "pam", "W000", 0, {44, 28, 44, 32, 20, 224}},
}};

// First half of a kind: the plain fields of the record. Elements, resistances, stats, growth and
// drops follow in WriteMagicKindSetters, which runs in a later pass.
void WriteMagicKind(const MagicKind& m) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(m.kind)];
    k.name = m.name;
    k.code = m.code;
    k.subCode = m.subCode;
    k.weaponCode = m.weapon;
    k.armed = 0;
    k.tint = 0xFFFFFF;
    SetKindGeometry(m.kind, m.geometry);
    k.spawnRuleX = m.spawnRuleX;
    k.spawnRuleY = m.spawnRuleY;
    k.moveFactor = m.moveFactor;
    k.actionRange = m.actionRange;
    k.attackBonus = m.attackBonus;
    k.levelOffset = m.levelOffset;
    k.expBase = m.expBase;
    k.pointsBase = m.pointsBase;
    k.dropBase = m.dropBase;
    k.presetElement = m.presetElement;
    k.armor = m.armor;
    k.evadeRate = m.evadeRate;
    k.guardRate = m.guardRate;
    k.hoverHeight = m.hoverHeight;
    // Written only when the flag is set. A false flag does not reset the field; it keeps whatever
    // the record held before, and the same goes for kindFactor below.
    if (m.onePose) k.singlePose = -1;
    if (m.fullSize) k.kindFactor = 1.0f;
}

// Second half of a kind. It has to run before ScaleKindsByDifficulty, since base values written
// after the scaling would stay unscaled.
void WriteMagicKindSetters(const MagicKind& m) {
    const auto& e = m.elements;
    MonsterKindSetElements(m.kind, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    MonsterKindSetResistances(m.kind, m.resist[0], m.resist[1], m.resist[2], m.resist[3], m.resist[4]);
    MonsterKindSetBaseStats(m.kind, m.stats[0], m.stats[1], m.stats[2], m.stats[3], m.stats[4]);
    MonsterKindSetGrowth(m.kind, m.growth[0], m.growth[1], m.growth[2], m.growth[3], m.growth[4]);
    for (const KindDrop& d : m.drops) {
        // Entry 0 marks an unused row and is skipped, so rows may leave gaps: kind 5 writes
        // entries 1 and 3 only. Kind 13 writes none and keeps the entry 1 that
        // MagicForestMonsterKinds cleared.
        if (d.entry > 0) MonsterKindSetDrop(m.kind, d.entry, d.category, d.index, d.chance);
    }
}

// ---------------------------------------------------------------------------------------------
// Screens

void WriteDefaults(ScreenRecord& s) {
    // Prop sheets and terrain kinds count from 1 here; index 0 is left untouched.
    for (int i = 1; i <= 5; ++i) s.propSheet[static_cast<size_t>(i)] = 0;
    for (int t = 1; t <= 20; ++t) s.terrain[4][static_cast<size_t>(t)] = 0;
    s.eventOnEntry = 0;
    s.bossKind = 0;
    s.bossMark = 0;
    s.bossFight = 0;
    s.slideFloor = 0;
    s.foregroundZoom = 0;
    s.mirrorFloor = 0;
    s.hazardLevel = -600;
    s.background1 = "ZI-for4.jpg";
    s.layers[1] = "";
    s.layers[2] = "SH-for4.png";
    s.title = "魔法の森";
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 192;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.deepLine = -400;
    s.layerScrollPeriod = 2.0f;
    s.extraLayer = "cloud.png";
    s.sceneryKind = 2;
    s.music = "mori";
    s.lightMode = 0;
    s.maxMonsters = 4;
    s.initialMonsters = 4;
    // Must equal the number of rows in the table below, whose weights add up to 100.
    s.spawnEntries = 9;
    s.respawnDelay = 15;
    // Kinds 1..3 twice, 4..7 four times, then fixed kinds; every random kind its own draw.
    const std::array<std::array<int, 2>, 9> table = {{
        {DrawKind(1, 3), 10}, {DrawKind(1, 3), 10}, {DrawKind(4, 7), 15}, {DrawKind(4, 7), 15},
        {DrawKind(4, 7), 15}, {DrawKind(4, 7), 15}, {8, 5}, {15, 5}, {9, 10},
    }};
    // Table row 0 goes to spawn entry 1, because spawn entries count from 1. On the maze's own
    // screens MagicForestSetSpawns later replaces the table and the entry count.
    for (size_t i = 0; i < table.size(); ++i) {
        s.spawnKind[i + 1] = table[i][0];
        s.spawnWeight[i + 1] = table[i][1];
    }
}

// The maze set-up over the grid and its ring: undecided up and left sides, random openable down
// and right sides, the border closed for good and the seven fixed inner walls.
void SetUpMaze() {
    // Side codes at this stage: 0 undecided, -2 openable, -1 closed for good. Both draws are made
    // for every cell, even where the border rules then override them, so the set-up always takes
    // 200 draws for its 100 records.
    for (int y = 0; y <= kRing; ++y) {
        for (int x = 0; x <= kRing; ++x) {
            ScreenRecord& s = Screens[x][y];
            s.exitLeft = 0;
            s.exitUp = 0;
            s.exitDown = base::RandomDraw(2) == 0 ? -2 : 0;
            s.exitRight = base::RandomDraw(2) == 0 ? -2 : 0;
            // A working value for the maze passes; MagicForestBuildMap puts it back to 0 at its
            // end.
            s.visited = -1;
            s.bossFight = 0;
            // Every border wall is written from both sides. For the top edge, row 0 closes its
            // down side and row 1 its up side, so the ring and the maze agree.
            if (y == 0 || y == kSide) s.exitDown = -1;
            if (y == 1 || y == kRing) s.exitUp = -1;
            if (x == 0 || x == kSide) s.exitRight = -1;
            if (x == 1 || x == kRing) s.exitLeft = -1;
        }
    }
    // The fixed walls come after the loop, which would otherwise overwrite them. Each is closed in
    // both neighbours; this one separates (1,2) from (1,3).
    Screens[1][2].exitDown = -1;
    Screens[1][3].exitUp = -1;
    // Each pair names the cell left of a wall: {3, 1} closes the right side of (3,1) and the left
    // side of (4,1). The pair {4, 4} parts the item screen (4,4) from the save point on (5,4).
    for (auto [x, y] : {std::pair{3, 1}, {6, 1}, {2, 8}, {5, 8}, {4, 4}, {4, 5}}) {
        Screens[x][y].exitRight = -1;
        Screens[x + 1][y].exitLeft = -1;
    }
}

// The finishing pass of one side: provisional openings become open, every wall closed.
int PlayCode(int code) {
    // Code 2 is a provisional opening and turns into 1.
    if (code == 2) return 1;
    // Both -1 and -2 become 0, while 0 and 1 pass unchanged. MagicForestShapeScreen depends on
    // this: it tests the left and right sides for exactly 0, so a negative code there would get no
    // wall.
    return code < 0 ? 0 : code;
}

// Call it after MagicForestSetSpawns, which would set initialMonsters again. Only the initial
// count is cleared; maxMonsters keeps the value of the screen's pattern.
void PutCrystal(int x, int y) {
    ScreenRecord& s = Screens[x][y];
    s.objectCategory = 19;
    s.objectEntry = 5;
    s.objectX = 520;
    s.objectY = 280;
    s.eventOnEntry = 1;
    s.initialMonsters = 0;
}

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

}  // namespace

// Runs in layers: clear the first drop entry, define the shared kinds, write the plain fields and
// scripted rows, apply the setters, and scale last so that the scaling sees the finished base
// values.
void MagicForestMonsterKinds() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineKindLostBody(1, 1, 0, 1.0f, 250);
    DefineKindLostBody(2, 2, 0, 1.0f, 250);
    DefineKindLostBody(3, 3, 0, 1.0f, 250);
    DefineKindSkullSnake(6, 1, 1.0f, 250);
    DefineKindBat(7, 2, 0, 130);
    DefineKindHorse(8, 2, 1, 170);
    DefineKindHorse(9, 1, 1, 250);
    DefineKindScorpion(14, 3, 220);
    DefineKindMyrmecoleo(15, 2, 1, 250);
    DefineKindBat(24, 2, 30, 1);
    for (const MagicKind& m : kMagicKinds) WriteMagicKind(m);
    for (const ScriptedKindRow& row : kMagicScripted) WriteScriptedKindRow(row);
    for (const MagicKind& m : kMagicKinds) WriteMagicKindSetters(m);
    ScaleKindsByDifficulty(30);
}

// Draws the pieces and wall strips of the screen at BuildScreenX, BuildScreenY from its four
// exits. The exits must already have passed through PlayCode.
void MagicForestShapeScreen() {
    const ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    // Lays value 0 over the whole area first; the strips of value 500 go on top, so this call has
    // to stay ahead of them.
    ScreenAddTerrainRect(0, 104, 0, 48, 0);
    if (s.exitUp > 0) {
        ScreenAddPieceByKind(1, 1, -10, -50);
        ScreenAddPieceByKind(1, 1, 720, -50);
        // The two strips stop at column 37 and resume at 71, which leaves columns 38..70 free as
        // the passage up. The lower side uses the same columns, so the passages of two screens
        // line up.
        ScreenAddTerrainRect(0, 37, 0, 15, 500);
        ScreenAddTerrainRect(71, 104, 0, 15, 500);
    } else {
        // A closed upper side comes in two forms. With a recess, the two middle pieces move up
        // from -60 to -100 and a niche is opened in the strip.
        const bool recess = base::RandomDraw(2) != 0;
        const int top = recess ? -100 : -60;
        ScreenAddPieceByKind(1, 1, 200, top);
        ScreenAddPieceByKind(1, 1, 450, top);
        ScreenAddPieceByKind(1, 1, -10, -50);
        ScreenAddPieceByKind(1, 1, 720, -50);
        ScreenAddTerrainRect(0, 104, 0, 15, 500);
        // Sets columns 35..70 of rows 10..15 back to 0. It must follow the full strip above, which
        // would fill the niche again.
        if (recess) ScreenAddTerrainRect(35, 70, 10, 15, 0);
    }
    if (s.exitLeft == 0) {
        // The draw only picks which piece is shown; the strip below is the same for both. It
        // happens on closed sides alone, so the number of draws per screen depends on the maze.
        ScreenAddPieceByKind(2, base::RandomDraw(2) == 0 ? 5 : 3, -160, 50);
        ScreenAddTerrainRect(0, 10, 0, 48, 500);
    }
    if (s.exitRight == 0) {
        ScreenAddPieceByKind(2, base::RandomDraw(2) == 0 ? 5 : 3, 840, 70);
        ScreenAddTerrainRect(92, 104, 0, 48, 500);
    }
    if (s.exitDown > 0) {
        ScreenAddPieceByKind(2, 2, 630, 320);
        ScreenAddPieceByKind(2, 2, -500, 310);
        ScreenAddTerrainRect(0, 37, 45, 48, 500);
        ScreenAddTerrainRect(71, 104, 45, 48, 500);
    } else {
        ScreenAddPieceByKind(2, 2, -100, 330);
        ScreenAddPieceByKind(2, 2, 400, 330);
        ScreenAddTerrainRect(0, 104, 45, 48, 500);
    }
}

// Replaces the spawn settings of the screen under construction with one of the patterns 1..6 or
// 10..12. An unlisted number writes nothing, and the screen keeps its defaults.
void MagicForestSetSpawns(int pattern) {
    struct Pattern {
        int id, maxMonsters, initialMonsters, bossKind;
        int entries;
        std::array<std::array<int, 2>, 8> table;   // kind (0: one of 1..3), weight
    };
    // The entries field must match the filled rows, since the rows after it are zero and a zero
    // kind would be read as a request for a draw. Weights add up to 100, except in patterns 10 and
    // 11, where they add up to 200.
    static constexpr std::array<Pattern, 9> kPatterns = {{
        {1, 4, 4, 0, 6, {{{1, 15}, {2, 15}, {3, 15}, {4, 20}, {5, 20}, {6, 15}}}},
        {2, 4, 4, 0, 2, {{{5, 75}, {6, 25}}}},
        {3, 4, 4, 0, 5, {{{1, 15}, {2, 15}, {3, 15}, {4, 25}, {24, 30}}}},
        {4, 4, 4, 0, 5, {{{0, 20}, {0, 20}, {8, 20}, {9, 20}, {4, 20}}}},
        {5, 4, 4, 0, 5, {{{4, 20}, {5, 20}, {6, 20}, {14, 20}, {15, 20}}}},
        {6, 4, 4, 0, 8, {{{4, 15}, {5, 15}, {6, 15}, {14, 15}, {15, 10}, {1, 10}, {2, 10}, {3, 10}}}},
        {10, 3, 3, 12, 1, {{{13, 200}}}},
        {11, 5, 5, 12, 2, {{{13, 10}, {4, 190}}}},
        {12, 3, 3, 16, 5, {{{4, 20}, {5, 20}, {6, 20}, {14, 20}, {15, 20}}}},
    }};
    for (const Pattern& p : kPatterns) {
        if (p.id != pattern) continue;
        ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
        s.respawnDelay = 12;
        s.maxMonsters = p.maxMonsters;
        s.initialMonsters = p.initialMonsters;
        s.spawnEntries = p.entries;
        for (int i = 0; i < p.entries; ++i) {
            const auto& e = p.table[static_cast<size_t>(i)];
            // Kind 0 is drawn separately for each row, so the two such rows of pattern 4 can end
            // up with the same kind.
            SetBuildSpawn(i + 1, e[0] == 0 ? DrawKind(1, 3) : e[0], e[1]);
        }
        // Patterns without a boss leave bossKind and bossMark at the 0 written by WriteDefaults.
        if (p.bossKind != 0) {
            s.bossKind = p.bossKind;
            s.bossMark = -1;
        }
        return;
    }
}

// Builds the map in a fixed order: saved state, defaults, maze, then shape and spawns for each
// screen, and last the special screens, which overwrite part of what the loop wrote.
void MagicForestBuildMap() {
    LoadAreaMapState("MP30");
    MapSetMaxX = kSide;
    MapSetMaxY = kSide;
    AreaName = "魔法の森";
    for (int x = 0; x < kDefaulted; ++x) {
        for (int y = 0; y < kDefaulted; ++y) WriteDefaults(Screens[x][y]);
    }
    // Needs the defaults in place, and the two maze passes need the codes it writes. The exits are
    // final only after PlayCode in the loop below.
    SetUpMaze();
    RandomizeMazeExits();
    ConnectAllScreens();

    for (int y = 1; y <= kSide; ++y) {
        for (int x = 1; x <= kSide; ++x) {
            // The shaper and the spawn setter take no coordinates and read these two instead, so
            // they must be set before either call.
            BuildScreenX = x;
            BuildScreenY = y;
            ScreenRecord& s = Screens[x][y];
            s.exitLeft = PlayCode(s.exitLeft);
            s.exitRight = PlayCode(s.exitRight);
            s.exitUp = PlayCode(s.exitUp);
            s.exitDown = PlayCode(s.exitDown);
            MagicForestShapeScreen();
            const int g = base::RandomDraw(7) + 1;
            // g runs from 1 to 7. Values 1..6 lead to a fresh draw among the ordinary patterns
            // 1..6, and 7 to one of the boss patterns 10..12, so about one screen in seven gets a
            // boss: g = 7 with a draw of 2 gives pattern 12.
            const int pattern = g == 7 ? base::RandomDraw(3) + 10 : base::RandomDraw(6) + 1;
            MagicForestSetSpawns(pattern);
        }
    }

    for (auto [x, y] : {std::pair{1, 1}, {8, 1}, {1, 8}, {8, 8}}) PutCrystal(x, y);
    // The dig site's screen. Both counts go to 0 here, after the loop gave it a pattern like any
    // other screen.
    Screens[4][7].initialMonsters = 0;
    Screens[4][7].maxMonsters = 0;
    // The item is laid out only while none is owned, and the test is repeated on every build.
    if (Items[15][14].owned < 1) {
        ScreenRecord& s = Screens[4][4];
        s.objectCategory = 15;
        s.objectEntry = 14;
        s.objectX = 510;
        s.objectY = 280;
    }
    ScreenPutSavePoint(5, 4);
    ScreenPutTechniqueBook(6, 3, 2, 4);
    ScreenPutTechniqueBook(3, 6, 5, 4);

    // A positive level is kept, so later builds do not raise it along with the leader. Otherwise
    // 35 is the floor: a result of 27 from LeaderLevelPlus becomes 35, while 37 stays.
    if (MinMonsterLevel <= 0) {
        const int level = LeaderLevelPlus(7);
        MinMonsterLevel = level < 35 ? 35 : level;
    }
    // Ends the maze's use of this field, over the same records 0..9 that SetUpMaze marked with -1.
    for (int x = 0; x <= kRing; ++x) {
        for (int y = 0; y <= kRing; ++y) Screens[x][y].visited = 0;
    }
}

void MagicForestEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "MagicForestEventCheck " + std::to_string(trigger));
    bool fired = false;
    struct Corner { int x, y; std::string_view fragment; };
    const std::array<Corner, 4> corners = {{
        {1, 1, base::SceneText<"forests.magic.corner_1_1">()},
        {8, 1, base::SceneText<"forests.magic.corner_8_1">()},
        {1, 8, base::SceneText<"forests.magic.corner_1_8">()},
        {8, 8, base::SceneText<"forests.magic.corner_8_8">()},
    }};
    // The corner notices do not look at the trigger; being on the screen is enough. At most one
    // corner can match.
    for (const Corner& c : corners) {
        if (!OnScreen(c.x, c.y)) continue;
        // The camp's crystal to the forest appears once its far corner was reached, on foot or not.
        if (c.x == 8 && c.y == 8) StoryFlags[34] = 1;
        // Skips the notice only. The story flag above is already set by then, and fired stays
        // false, so EventNotFired is set below.
        if (SkipEntryObject == 1) continue;
        ShowNoticeScene(std::string(c.fragment));
        fired = true;
    }
    if (OnScreen(4, 7)) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = true;
        } else if (trigger == 6) {
            DiggerTalkScene();
            fired = true;
        }
    }
    // Reports that no scene ran. When one did, the variable is left as it was.
    if (!fired) EventNotFired = -1;
}

// Only (4,7) has actors, the crystal and the digger, whose triggers 5 and 6 are answered in
// MagicForestEventCheck for the same screen. Moving the dig site means changing both places and
// the cleared monster counts in MagicForestBuildMap.
void MagicForestSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("MagicForestSpawnActors"));
    if (OnScreen(4, 7)) SpawnDigSite();
}

}  // namespace game
