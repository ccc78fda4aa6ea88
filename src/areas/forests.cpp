// areas/forests.cpp: the four forest quarters around the camp: kinds, builders, spawn presets,
// event rules and on-entry actors.
#include "areas/forests.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "areas/area_calls.h"
#include "areas/forest_common.h"
#include "areas/screen_shapers.h"
#include "base/bounded_log.h"
#include "base/numbers.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "media/tint.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------------
// Shared pieces of the quarters

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

// Picked once per map build from the character leading at that moment and then copied to all
// defaulted screens. The north-east does not call this and names its track directly.
const char* QuarterMusic() {
    const int leader = CurrentCharacter;
    return (leader == 2 || leader == 4 || leader == 6) ? "field" : "forest";
}

// The per-screen defaults every quarter writes first; the picture, title, label and music differ.
struct QuarterLook {
    // The views do not own their text. The builders pass string literals, which outlive the build;
    // a temporary string here would dangle.
    std::string_view background1;
    std::string_view title;
    int labelX;
    std::string_view music;
    bool placedItemHome;   // objectX/objectY back to 510, 280
};

// The builders run this over 15 x 15 screens before ShapeQuarter, so whatever a shaper, a spawn
// preset or a later override does not write keeps the values set here. Calling it after shaping
// would undo the work on that screen.
void WriteQuarterDefaults(ScreenRecord& s, const QuarterLook& look) {
    ClearScreenShape(s);
    s.foregroundZoom = -1;
    s.background1 = look.background1;
    s.layers[1] = "";
    s.layers[2] = "SH-for3.png";
    s.title = look.title;
    s.areaLabelCellX = look.labelX;
    s.areaLabelCellY = 208;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.deepLine = -400;
    s.extraLayer = "";
    s.sceneryKind = 0;
    s.lightMode = 1;
    s.bossFight = 0;
    s.slideFloor = 0;
    s.bossMark = 0;
    s.music = look.music;
    // The north-east and south-west ask for this. The north-west and south-east leave the position
    // alone here, so an item placed there without coordinates uses whatever position the screen
    // holds.
    if (look.placedItemHome) {
        s.objectX = 510;
        s.objectY = 280;
    }
}

// A spawn entry given as a kind range: a..b is drawn once when the screen is built.
struct SpawnPick { int a, b, weight; };

// Writes counts, delay and entries 1..n of the screen under construction.
void WriteSpawns(int respawnDelay, int maxMonsters, int initialMonsters, std::span<const SpawnPick> picks) {
    // The target comes from BuildScreenX and BuildScreenY, so both must name the wanted screen
    // before the call.
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.respawnDelay = respawnDelay;
    s.maxMonsters = maxMonsters;
    s.initialMonsters = initialMonsters;
    // Entries above this count are not cleared. When a preset of two entries replaces the default
    // seven, slots 3..7 still hold the old kinds and weights, and this count is what marks them as
    // unused.
    s.spawnEntries = static_cast<int>(picks.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        const SpawnPick& p = picks[i];
        // Entries are numbered from 1 while the picks start at 0. A fixed kind (a equal to b) is
        // taken as it is and uses up no random draw.
        SetBuildSpawn(static_cast<int>(i) + 1, p.a == p.b ? p.a : DrawKind(p.a, p.b), p.weight);
    }
}

// The default table of the north-west, south-west and south-east (the north-east's last kind is
// 17, the others' 10).
void WriteDefaultSpawns(int lastKind) {
    // The ranges 1..2, 3..7 and 8..9 are listed twice on purpose of variety: each row draws its
    // own kind, so one screen may get kinds 1 and 2 from the two 1..2 rows, or the same kind
    // twice.
    const std::array<SpawnPick, 7> picks = {{
        {1, 2, 12}, {3, 7, 20}, {8, 9, 15}, {1, 2, 13}, {3, 7, 20}, {8, 9, 11}, {lastKind, lastKind, 10},
    }};
    // Delay 15, three monsters at a time and three to beat, the same numbers as preset 0 of the
    // quarters.
    WriteSpawns(15, 3, 3, picks);
}

// Selects which of the three shapers Shape9 calls for a table row.
enum class Shape { Forest, Terrace, Walled };

// One screen of a quarter's table: its shaper with the nine arguments (up, left, down, right,
// then the edge or side variants and the ninth), its spawn variant (-1 none) and, where the
// quarter has them, a fixed obstacle.
struct QuarterScreen {
    int x, y;
    Shape shape;
    // Handed to the shaper unchanged and in this order, so a row's numbers mean whatever that
    // shaper gives them; the ninth is read differently for forest, terrace and walled screens.
    std::array<int, 9> args;
    int spawns;
};

// Rows with this value skip the preset call in ShapeQuarter, so the default spawn table written
// earlier stays in force on that screen.
constexpr int kNoVariant = -1;

// The shapers receive no coordinates, so BuildScreenX and BuildScreenY must already name the
// screen to be shaped.
void Shape9(Shape shape, const std::array<int, 9>& a) {
    switch (shape) {
        case Shape::Forest: ShapeForestScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
        case Shape::Terrace: ShapeTerraceForestScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
        case Shape::Walled: ShapeWalledForestScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    }
}

// The screens of a maxX x maxY grid row by row: the table's screen where it has one, else a closed
// forest screen with `fillPattern`.
void ShapeQuarter(int maxX, int maxY, std::span<const QuarterScreen> table, int fillPattern,
                  void (*setSpawns)(int), void (*afterScreen)(int x, int y)) {
    // Each screen goes through the same steps: select it, find its row, shape it, apply its spawn
    // preset, then run the quarter's extra step. Afterwards BuildScreenX and BuildScreenY are left
    // at maxX, maxY, which is why the builders' later steps pass their own coordinates.
    for (int y = 1; y <= maxY; ++y) {
        for (int x = 1; x <= maxX; ++x) {
            BuildScreenX = x;
            BuildScreenY = y;
            const QuarterScreen* row = nullptr;
            for (const QuarterScreen& q : table) {
                // The search does not stop at a match, so if a screen were listed twice the later
                // row would win.
                if (q.x == x && q.y == y) row = &q;
            }
            if (row == nullptr) {
                // A screen without a row has its sides closed and keeps the default spawns, since
                // no preset is applied to it.
                ShapeForestScreen(0, 0, 0, 0, 0, 0, 0, 0, fillPattern);
            } else {
                Shape9(row->shape, row->args);
                if (row->spawns != kNoVariant) setSpawns(row->spawns);
            }
            // Runs after the shaper so that an obstacle is laid over finished terrain; the other
            // way round, shaping could wipe it. It is called for filled screens as well as for
            // table screens.
            if (afterScreen != nullptr) afterScreen(x, y);
        }
    }
}

// Must follow ShapeQuarter, whose presets write the same counts. The spawn entries and the delay
// stay in the record; the counts alone are zeroed. With `left` set, the number of monsters still
// to beat is cleared too.
void NoMonsters(int x, int y, bool left) {
    ScreenRecord& s = Screens[x][y];
    s.initialMonsters = 0;
    s.maxMonsters = 0;
    if (left) s.monstersLeft = 0;
}

// The warp crystal that a story flag puts on a screen.
void PutStoryCrystal(int x, int y) {
    // Overwrites any item already on the screen and turns on its entry event. The starting monster
    // count drops to 0, but maxMonsters and the spawn table are left as the preset wrote them,
    // unlike in NoMonsters.
    ScreenRecord& s = Screens[x][y];
    s.objectCategory = 19;
    s.objectEntry = 5;
    s.objectX = 520;
    s.objectY = 280;
    s.eventOnEntry = 1;
    s.initialMonsters = 0;
}

// A first-visit item lying where the screen keeps its placed item, present on entry.
void PutFirstVisitItem(int x, int y, int category, int entry) {
    // No position is written. Where the defaults ran with placedItemHome, the item lies at 510,
    // 280; otherwise it takes the position already in the record.
    Screens[x][y].objectCategory = category;
    Screens[x][y].objectEntry = entry;
}

// The lowest monster level at the end of a quarter's build: recomputed from a negative saved
// value, set on the first build (which then places its items), kept when positive.
bool FirstBuild() {
    // Three cases by sign. A negative value is replaced but reports false, so the first-visit
    // items are not placed again; zero is the first build; a positive value is kept, so the level
    // does not follow the leader afterwards. With a leader of level 12 the result is 20. An
    // invalid leader number counts as level 0 and gives 8, still positive, so the next build is
    // not taken for a first one.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LeaderLevelPlus(8);
        return false;
    }
    if (MinMonsterLevel > 0) return false;
    MinMonsterLevel = LeaderLevelPlus(8);
    return true;
}

// A solid obstacle: a prop and the block of terrain under it.
void Obstacle(int prop, int kind, int px, int py, int x1, int x2, int y1, int y2) {
    // The picture is placed in pixels and the block in cells, so the two must be moved together.
    // In the calls below px 156 goes with columns 27..43, 256 with 37..53, 456 with 57..73 and 556
    // with 67..83: 100 pixels to the right means 10 columns. Height 1000 is well above the 450
    // that MoveLeaderOutOfWall accepts as ground.
    ScreenSetPropByKind(prop, kind, px, py);
    ScreenAddTerrainRect(x1, x2, y1, y2, 1000);
}

// The dig site's scenes: the crystal in slot 5, the digger in slot 6.
bool DigSiteRules(int x, int y, int trigger) {
    // Returns true only when a scene was started. Another screen, or a trigger other than 5 or 6,
    // falls through to false so that the caller can report it.
    if (!OnScreen(x, y)) return false;
    if (trigger == 5) {
        DigCrystalScene();
        return true;
    }
    if (trigger == 6) {
        DiggerTalkScene();
        return true;
    }
    return false;
}

void QuarterEventCheck(const char* procedure, int digX, int digY, int trigger) {
    // The call is logged before the rules run, so triggers that match nothing appear in the log as
    // well.
    base::AppendToLog(AreaCalls, std::string(procedure) + " " + std::to_string(trigger));
    // Set only when no rule handled the trigger. After a scene the variable is left as it was, so
    // it is up to the caller to clear it beforehand.
    if (!DigSiteRules(digX, digY, trigger)) EventNotFired = -1;
}

void QuarterSpawnActors(const char* procedure, int digX, int digY) {
    base::AppendToLog(AreaCalls, std::string(procedure));
    // The leader is moved first, so by the time the dig site's actors are created the leader
    // already stands in the final place.
    MoveLeaderOutOfWall();
    if (OnScreen(digX, digY)) SpawnDigSite();
}

using TemplateDefinition = void (*)(int kind, int a, int b, int c);
// One table row: the defining function, the kind it fills and three numbers whose meaning depends
// on that function. The table form requires a common signature, hence the small adapters below.
struct TemplateKind { int kind; TemplateDefinition define; int a, b, c; };

void WriteTemplates(std::span<const TemplateKind> kinds) {
    // The pointer is called without a null check, so a table with an empty row, like the
    // south-west's, needs its own loop.
    for (const TemplateKind& t : kinds) t.define(t.kind, t.a, t.b, t.c);
}

void DefineCactusAt10() {
    int kind = 10;
    DefineKindCactus(kind);
}

// These adapters drop the three extra numbers, because the functions behind them take the kind
// alone. Their table rows carry zeros there.
void DefineDeer(int kind, int, int, int) { DefineKindDeerLike(kind); }
void DefineDog(int kind, int, int, int) { DefineKindDogLike(kind); }
void DefineButterfly(int kind, int, int, int) { DefineKindButterflyLike(kind); }
void DefineCat(int kind, int, int, int) { DefineKindCatLike(kind); }
void DefineSheep(int kind, int, int, int) { DefineKindSheepLike(kind); }
void DefineCactus(int kind, int, int, int) {
    // Any kind other than 10 is ignored without notice, so moving the cactus to another number in
    // a table would leave that kind undefined.
    if (kind == 10) DefineCactusAt10();
}

constexpr std::array<int, 6> kPersonShape = {30, 24, 44, 30, 20, 224};
// The グラント rows use this shape too, not just the crystal.
constexpr std::array<int, 6> kCrystalShape = {44, 28, 44, 32, 20, 224};

// A fighting kind written field by field, with the setters after.
struct KindDrop { int entry, category, index, chance; };
// The values are listed by position in the constants below, without field names. Inserting or
// reordering a field of the same type would shift them without a compile error.
struct DirectKind {
    int kind;
    std::string_view name, code, subCode;
    std::array<int, 6> geometry;
    int spawnRuleX, spawnRuleY;
    float moveFactor;
    int levelOffset, actionRange, attackBonus, expBase, pointsBase, dropBase;
    int armor, hoverHeight;
    float kindFactor;      // 0: left as the reset made it
    bool onePose;
    std::array<float, 7> elements;
    std::array<int, 5> resist;
    std::array<int, 5> stats;
    std::array<int, 5> growth;
    std::array<KindDrop, 5> drops;   // entry 0: no row
};

constexpr std::array<float, 7> kNeutral = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<float, 7> kPlant = {1, 1.25f, 0.5f, 1, 0.75f, 1, 1};
constexpr std::array<int, 5> kPlantResist = {0, 100, 100, 100, 100};
constexpr std::array<int, 5> kStandardGrowth = {25, 25, 25, 25, 50};
// Entry 0 makes WriteDirectKind skip the row. It does not clear a slot, so a drop already stored
// there stays.
constexpr KindDrop kNone{0, 0, 0, 0};

// Writes nearly the whole record. Three things are conditional: the kind factor, the single pose
// and the drops are left as they are when the description does not give them.
void WriteDirectKind(const DirectKind& d) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(d.kind)];
    k.name = d.name;
    k.code = d.code;
    k.subCode = d.subCode;
    k.weaponCode = "W000";
    k.armed = 0;
    k.tint = 0xFFFFFF;
    SetKindGeometry(d.kind, d.geometry);
    k.spawnRuleX = d.spawnRuleX;
    k.spawnRuleY = d.spawnRuleY;
    k.moveFactor = d.moveFactor;
    k.levelOffset = d.levelOffset;
    k.actionRange = d.actionRange;
    k.attackBonus = d.attackBonus;
    k.expBase = d.expBase;
    k.pointsBase = d.pointsBase;
    k.dropBase = d.dropBase;
    k.presetElement = 0;
    k.armor = d.armor;
    k.evadeRate = 0;
    k.guardRate = 0;
    k.hoverHeight = d.hoverHeight;
    // Zero stands for "not given", so a factor of exactly 0 cannot be set through this table.
    if (d.kindFactor != 0.0f) k.kindFactor = d.kindFactor;
    // False does not clear the flag; it leaves whatever the record had.
    if (d.onePose) k.singlePose = -1;
    const auto& e = d.elements;
    MonsterKindSetElements(d.kind, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    MonsterKindSetResistances(d.kind, d.resist[0], d.resist[1], d.resist[2], d.resist[3], d.resist[4]);
    MonsterKindSetBaseStats(d.kind, d.stats[0], d.stats[1], d.stats[2], d.stats[3], d.stats[4]);
    MonsterKindSetGrowth(d.kind, d.growth[0], d.growth[1], d.growth[2], d.growth[3], d.growth[4]);
    for (const KindDrop& drop : d.drops) {
        if (drop.entry > 0) MonsterKindSetDrop(d.kind, drop.entry, drop.category, drop.index, drop.chance);
    }
}

// Empties drop slot 1 of kinds 1..20. It has to run before the kinds are defined, since afterwards
// it would erase the first drop they had just been given. Higher slots and kinds above 20 are not
// touched.
void ClearFirstDrops() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// North-west: map set 2, "北西の森", 7 x 7

inline constexpr std::array<TemplateKind, 12> kNWTemplates = {{
    {1, DefineKindJelly, 1, -3, 50},
    {2, DefineKindJelly, 2, -3, 50},
    {3, DefineKindJelly, 3, -3, 50},
    {4, DefineKindJelly, 4, -3, 50},
    {5, DefineKindMosquito, 1, 2, 120},
    {6, DefineKindAnt, 2, 2, 100},
    {7, DefineKindAnt, 1, 3, 150},
    {8, DefineKindMosquito, 2, 2, 120},
    {9, DefineKindBee, 2, 2, 150},
    {10, DefineKindJaguar, 1, 1, 0},
    {11, DefineKindJaguar, 2, 1, 0},
    {12, DefineDeer, 0, 0, 0},
}};

// Kinds 28, 29 and 30 are written in all four quarters. Each quarter still keeps its own list, and
// the rows can differ: kind 30 has the code pgra in the south-west and pgrb in the other three.
inline constexpr std::array<ScriptedKindRow, 4> kNWScripted = {{
    {21, "レスター死亡", "presb", "pam", "W000", 0, kPersonShape},
    {28, "リヴァー", "pliv", "pam", "W000", 0, kPersonShape},
    {29, "クリスタル", "crb", "cry", "W000", 0, kCrystalShape},
    {30, "グラント", "pgrb", "pam", "W000", 0, kCrystalShape},
}};

constexpr Shape SF = Shape::Forest;

// 31 of the 49 grid screens are listed; the other 18 become closed forest. A passage is entered on
// both of its screens: (2, 1) opens down with its third number and (2, 2) opens up with its first,
// and (2, 1) opens right to meet the left opening of (3, 1). Change both rows together, or one
// side will lead where the other has no opening.
inline constexpr std::array<QuarterScreen, 31> kNWScreens = {{
    {1, 1, SF, {0, 0, 0, 1, 0, 0, 0, 0, 3}, 0},
    {2, 1, SF, {0, 1, 1, 1, 0, 0, 2, 0, 0}, 0},
    {3, 1, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 2},
    {4, 1, SF, {0, 0, 1, 1, 0, 0, 2, 2, 0}, 0},
    {5, 1, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
    {6, 1, SF, {0, 0, 1, 1, 0, 0, 2, 0, 0}, 0},
    {7, 1, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, kNoVariant},
    {1, 2, SF, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {2, 2, SF, {1, 0, 0, 1, 2, 0, 0, 0, 3}, 0},
    {3, 2, SF, {0, 1, 1, 1, 0, 0, 2, 0, 0}, 0},
    {4, 2, SF, {1, 1, 0, 0, 2, 2, 0, 0, 0}, 1},
    {5, 2, SF, {0, 0, 1, 1, 0, 0, 2, 2, 0}, 0},
    {6, 2, SF, {1, 1, 0, 1, 2, 0, 0, 0, 0}, 1},
    {7, 2, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 2},
    {3, 3, SF, {1, 0, 1, 1, 2, 0, 0, 0, 3}, 0},
    {4, 3, SF, {0, 1, 1, 1, 0, 0, 2, 0, 0}, 0},
    {5, 3, SF, {1, 1, 0, 0, 2, 2, 0, 0, 0}, 0},
    {6, 3, SF, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
    {7, 3, SF, {0, 1, 1, 0, 0, 0, 0, 2, 0}, 0},
    {2, 4, SF, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 1},
    {3, 4, SF, {1, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
    {4, 4, SF, {1, 0, 0, 1, 2, 0, 0, 0, 3}, 0},
    {5, 4, SF, {0, 1, 1, 1, 0, 0, 2, 0, 0}, 0},
    {6, 4, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 1},
    {7, 4, SF, {1, 1, 1, 0, 0, 2, 2, 2, 0}, 0},
    {5, 5, SF, {1, 0, 0, 1, 2, 0, 0, 0, 3}, 0},
    {6, 5, SF, {0, 1, 1, 0, 0, 0, 2, 0, 0}, 0},
    {7, 5, SF, {1, 0, 0, 0, 2, 2, 0, 0, 0}, 2},
    {6, 6, SF, {1, 0, 0, 1, 2, 0, 0, 0, 3}, 0},
    {7, 6, SF, {0, 1, 1, 0, 0, 0, 2, 0, 0}, 0},
    {7, 7, SF, {1, 0, 0, 2, 2, 0, 0, 0, 3}, 1},
}};

// ---------------------------------------------------------------------------------------------
// North-east: map set 3, "北東の森", 10 x 8

inline constexpr std::array<TemplateKind, 8> kNETemplates = {{
    {1, DefineKindJelly, 2, -3, 50},
    {2, DefineKindJelly, 3, -3, 50},
    {3, DefineKindMosquito, 1, 2, 150},
    {4, DefineKindMosquito, 2, 2, 150},
    {5, DefineKindBee, 2, 2, 150},
    {6, DefineKindJaguar, 1, 1, 0},
    {7, DefineKindJaguar, 4, 1, 0},
    {8, DefineKindJaguar, 2, 1, 0},
}};

constexpr std::array<int, 6> kMantaShape = {44, 28, 44, 20, 15, 24};
// The visual height of 300 is far larger than the hit height of 35, so the plant is drawn tall but
// can be hit only low down.
constexpr std::array<int, 6> kManEaterShape = {44, 35, 300, 25, 25, 120};
constexpr std::array<int, 6> kFlowerShape = {44, 35, 50, 35, 25, 50};
// Shared by kinds 9 and 14, so a change here alters the drops of both mantas.
constexpr std::array<KindDrop, 5> kMantaDrops = {{{1, 17, 2, 80}, {2, 17, 4, 50}, {3, 15, 4, 50}, {4, 7, 3, 20}, kNone}};

// The weaker twin of kind 14: same shape, speed and drops, but armour 0 instead of 2, a last base
// stat of 210 instead of 280, lower experience and points, and a kind factor of 0.7 where the
// other leaves the factor alone.
inline constexpr DirectKind kNESmallManta = {
    9, "小マンタ", "zman", "zmab", kMantaShape, 1000, 0, 0.6f, -3, 100, 25, 4, 5, 30, 0, 10, 0.7f, true,
    kNeutral, kPlantResist, {20, 12, 15, 20, 210}, kStandardGrowth, kMantaDrops};
inline constexpr DirectKind kNEManta = {
    14, "マンタ", "zman", "zmab", kMantaShape, 1000, 0, 0.6f, -3, 100, 25, 6, 6, 30, 2, 10, 0.0f, true,
    kNeutral, kPlantResist, {20, 12, 15, 20, 280}, kStandardGrowth, kMantaDrops};
// The move factor of 0.01 keeps it all but rooted to its spot. ManEaterClearing names this kind,
// 15, as the boss and kind 16 as its spawn, so the numbers must stay in step with that function.
inline constexpr DirectKind kNEManEater = {
    15, "マンイーター", "zeat", "zeat", kManEaterShape, 512, 270, 0.01f, 5, 100, 25, 6, 6, 30, 2, 0, 1.0f, false,
    kPlant, kPlantResist, {20, 12, 15, 20, 500}, kStandardGrowth,
    {{{1, 17, 3, 200}, {2, 17, 2, 50}, {3, 15, 2, 20}, {4, 9, 5, 20}, kNone}}};
// Its single drop sits in slot 3. Slot 1 is empty because ClearFirstDrops ran earlier.
inline constexpr DirectKind kNEFlower = {
    16, "マンイーター花", "zeab", "zeat", kFlowerShape, 1001, 0, 0.1f, 5, 100, 25, 6, 6, 30, 1, 0, 1.0f, false,
    kPlant, kPlantResist, {12, 12, 15, 20, 300}, kStandardGrowth, {{{3, 15, 1, 50}, kNone, kNone, kNone, kNone}}};

// Kinds 26 and 27 are the two that carry weapons. Kind 20 gets its walking fields afterwards in
// ForestNEMonsterKinds, because a scripted row does not write them.
inline constexpr std::array<ScriptedKindRow, 7> kNEScripted = {{
    {20, "迷子のブタッポイー", "zbut", "zbut", "W000", 0, {64, 35, 80, 25, 22, 64}},
    {21, "リヴァー", "pliv", "pam", "W000", 0, kPersonShape},
    {26, "アリーチェ", "zarb", "nik", "WH11", 1, kPersonShape},
    {27, "アルフ", "zalf", "nik", "WK01", 1, kPersonShape},
    {28, "リヴァー", "pliv", "pam", "W000", 0, kPersonShape},
    {29, "クリスタル", "crb", "cry", "W000", 0, kCrystalShape},
    {30, "グラント", "pgrb", "pam", "W000", 0, kCrystalShape},
}};

constexpr Shape WF = Shape::Walled;
// Same value as kNoVariant, with a short name that fits the rows below.
constexpr int kNone9 = kNoVariant;

// Forest screens carry pattern 10 (the title "森"); walled screens their wall picture. (10,8)'s
// right side is the passage to the mine tunnel's second floor: the area exit of that floor's row.
constexpr QuarterScreen NEF(int x, int y, int u, int l, int d, int r, int s) {
    // Takes the four sides as up, left, down, right, then the spawn preset. NEF(5, 1, 0, 0, 0, 1,
    // 0) is a forest screen open to the right alone, with preset 0. The four variant numbers are
    // fixed at 0.
    return {x, y, SF, {u, l, d, r, 0, 0, 0, 0, 10}, s};
}
// Same order of sides as NEF, with the wall picture put before the spawn preset. The whole of
// column 10 is built with this form.
constexpr QuarterScreen NEW(int x, int y, int u, int l, int d, int r, int wall, int s) {
    return {x, y, WF, {u, l, d, r, 0, 0, 0, 0, wall}, s};
}
// 67 of the 80 screens are listed and the other 13 are filled in. The closed screens (10, 3) and
// (10, 7) at the end need rows of their own, because the filler would make them plain forest
// instead of part of the walled column.
inline constexpr std::array<QuarterScreen, 67> kNEScreens = {{
    NEF(5, 1, 0, 0, 0, 1, 0), NEF(6, 1, 0, 1, 1, 1, 0), NEF(7, 1, 0, 1, 0, 0, 1), NEF(8, 1, 0, 0, 1, 0, 0),
    NEW(10, 1, 0, 0, 1, 2, 2, 0),
    NEF(4, 2, 0, 0, 1, 1, 0), NEF(5, 2, 0, 1, 0, 0, 4), NEF(6, 2, 1, 0, 1, 1, 4), NEF(7, 2, 0, 1, 0, 1, 0),
    NEF(8, 2, 1, 1, 1, 1, 1), NEF(9, 2, 0, 1, 1, 1, 0), NEW(10, 2, 1, 1, 0, 0, 1, 3),
    NEF(2, 3, 0, 0, 1, 1, 4), NEF(3, 3, 0, 1, 0, 1, 0), NEF(4, 3, 1, 1, 1, 1, 4), NEF(5, 3, 0, 1, 0, 1, 0),
    NEF(6, 3, 1, 1, 1, 0, 0), NEF(7, 3, 0, 0, 1, 1, 4), NEF(8, 3, 1, 1, 0, 0, 0), NEF(9, 3, 1, 0, 1, 0, 4),
    NEF(1, 4, 0, 0, 1, 1, 4), NEF(2, 4, 1, 1, 0, 0, 0), NEF(3, 4, 0, 0, 1, 1, 0), NEF(4, 4, 1, 1, 0, 0, 3),
    NEF(5, 4, 0, 0, 1, 1, 0), NEF(6, 4, 1, 1, 0, 0, 4), NEF(7, 4, 1, 0, 1, 1, 4), NEF(8, 4, 0, 1, 0, 1, 0),
    NEF(9, 4, 1, 1, 1, 1, 0), NEW(10, 4, 0, 1, 0, 0, 1, 0),
    NEF(1, 5, 1, 0, 0, 0, 0), NEF(2, 5, 0, 0, 1, 1, 0), NEF(3, 5, 1, 1, 0, 1, 1), NEF(4, 5, 0, 1, 0, 1, 0),
    NEF(5, 5, 1, 1, 0, 0, 2), NEF(6, 5, 0, 0, 1, 1, 1), NEF(7, 5, 1, 1, 0, 0, 0), NEF(8, 5, 0, 0, 1, 0, 0),
    NEF(9, 5, 1, 0, 0, 1, 0), NEW(10, 5, 0, 1, 1, 0, 1, 1),
    NEF(1, 6, 0, 0, 1, 1, 4), NEF(2, 6, 1, 1, 0, 0, 0), NEF(3, 6, 0, 0, 1, 1, 3), NEF(4, 6, 0, 1, 0, 1, kNone9),
    NEF(5, 6, 0, 1, 0, 1, 1), NEF(6, 6, 1, 1, 1, 1, 0), NEF(7, 6, 0, 1, 0, 1, 4), NEF(8, 6, 1, 1, 1, 1, 0),
    NEF(9, 6, 0, 1, 1, 0, 4), NEW(10, 6, 1, 0, 0, 0, 1, 3),
    NEF(1, 7, 1, 2, 1, 0, 0), NEF(2, 7, 0, 0, 0, 1, 3), NEF(3, 7, 1, 1, 1, 0, 0), NEF(4, 7, 0, 0, 0, 1, 4),
    NEF(5, 7, 0, 1, 0, 1, 1), NEF(6, 7, 1, 1, 0, 0, 0), NEF(7, 7, 0, 0, 0, 1, 2), NEF(8, 7, 1, 1, 0, 0, 3),
    NEF(9, 7, 1, 0, 1, 0, 4),
    NEF(1, 8, 1, 0, 0, 0, 1), NEF(2, 8, 0, 0, 0, 1, 1), NEF(3, 8, 1, 1, 0, 0, 1), NEF(8, 8, 0, 0, 0, 0, 4),
    NEF(9, 8, 1, 0, 0, 1, 4), NEW(10, 8, 0, 1, 0, 2, 3, kNone9),
    NEW(10, 3, 0, 0, 0, 0, 0, kNone9), NEW(10, 7, 0, 0, 0, 0, 0, kNone9),
}};

// The four screens that get the same obstacle from NEBlockAfter.
bool NEBlock(int x, int y) {
    return (x == 9 && y == 2) || (x == 6 && y == 3) || (x == 5 && y == 5) || (x == 9 && y == 7);
}

// ---------------------------------------------------------------------------------------------
// South-west: map set 4, "南西の森", 12 x 7

inline constexpr std::array<TemplateKind, 16> kSWTemplates = {{
    {1, DefineKindJelly, 1, -3, 50},
    {2, DefineKindJelly, 2, -3, 50},
    {3, DefineKindJelly, 3, -3, 50},
    {4, DefineKindAnt, 2, 2, 100},
    {5, DefineKindAnt, 1, 3, 150},
    {6, DefineKindMosquito, 2, 2, 150},
    {7, DefineKindBee, 2, 2, 150},
    {8, DefineKindJaguar, 1, 1, 0},
    {9, DefineKindJaguar, 2, 1, 0},
    {10, DefineCactus, 0, 0, 0},
    {13, DefineDog, 0, 0, 0},
    {14, DefineButterfly, 0, 0, 0},
    {15, DefineCat, 0, 0, 0},
    {16, DefineSheep, 0, 0, 0},
    {17, nullptr, 0, 0, 0},   // the water leaper, written field by field
    {18, DefineDeer, 0, 0, 0},
}};

// Kind 17 of the south-west, called in by the empty row of the template table. Its first and last
// growth values, 30 and 55, are each 5 above the standard growth, and it has no resistances.
inline constexpr DirectKind kSWLeaper = {
    17, "ウォーターリーパー", "zwlp", "zwlp", {44, 28, 44, 32, 24, 44}, 1001, 0, 1.0f, 3, 100, 25, 4, 3, 30, 0, 0,
    0.0f, true, kNeutral, {0, 0, 0, 0, 0}, {15, 13, 15, 15, 300}, {30, 25, 25, 25, 55},
    {{{1, 7, 4, 20}, {2, 17, 3, 35}, kNone, kNone, kNone}}};

inline constexpr std::array<ScriptedKindRow, 4> kSWScripted = {{
    {24, "クローディア", "pcro", "pam", "W000", 0, kPersonShape},
    {28, "リヴァー", "pliv", "pam", "W000", 0, kPersonShape},
    {29, "クリスタル", "crb", "cry", "W000", 0, kCrystalShape},
    {30, "グラント", "pgra", "pam", "W000", 0, kCrystalShape},
}};

constexpr Shape ST = Shape::Terrace;

// Row 7 is built wholly with the terrace shaper, picture 9 and spawn preset 3; the rows above it
// are forest screens with presets 0..2. Openings again come in pairs: (4, 6) opens down and (4, 7)
// opens up.
inline constexpr std::array<QuarterScreen, 56> kSWScreens = {{
    {6, 1, SF, {0, 0, 1, 1, 0, 0, 0, 2, 0}, 1},
    {7, 1, SF, {0, 1, 0, 2, 0, 0, 0, 0, 0}, 0},
    {5, 2, SF, {0, 0, 1, 1, 0, 0, 2, 2, 0}, 1},
    {6, 2, SF, {1, 1, 0, 0, 0, 2, 0, 0, 0}, 0},
    {7, 2, SF, {0, 0, 1, 0, 0, 0, 2, 2, 0}, 0},
    {4, 3, SF, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 2},
    {5, 3, SF, {1, 0, 1, 1, 2, 2, 2, 2, 0}, 1},
    {6, 3, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
    {7, 3, SF, {1, 0, 0, 1, 2, 2, 0, 0, 3}, 1},
    {8, 3, SF, {0, 1, 1, 0, 0, 0, 0, 0, 0}, 2},
    {2, 4, SF, {0, 0, 1, 1, 0, 0, 2, 0, 0}, 1},
    {3, 4, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
    {4, 4, SF, {1, 0, 1, 1, 0, 0, 0, 0, 0}, 2},
    {5, 4, SF, {1, 1, 0, 0, 2, 2, 0, 0, 0}, 1},
    {6, 4, SF, {0, 0, 1, 0, 0, 0, 2, 2, 0}, 0},
    {7, 4, SF, {0, 0, 0, 1, 0, 0, 0, 0, 3}, 1},
    {8, 4, SF, {1, 1, 1, 1, 0, 0, 0, 0, 0}, 1},
    {9, 4, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 2},
    {10, 4, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
    {1, 5, SF, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 2},
    {2, 5, SF, {1, 0, 1, 0, 2, 0, 0, 2, 0}, 1},
    {3, 5, SF, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 2},
    {4, 5, SF, {1, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
    {5, 5, SF, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 1},
    {6, 5, SF, {1, 1, 1, 0, 2, 2, 0, 0, 0}, 0},
    {7, 5, SF, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {8, 5, SF, {1, 0, 0, 1, 0, 0, 0, 0, 3}, 0},
    {9, 5, SF, {0, 1, 1, 1, 0, 0, 0, 0, 0}, 0},
    {10, 5, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 0},
    {11, 5, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 2},
    {12, 5, SF, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 2},
    {1, 6, SF, {1, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
    {2, 6, SF, {1, 1, 0, 1, 0, 2, 0, 0, 0}, 0},
    {3, 6, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 0},
    {4, 6, SF, {1, 1, 1, 1, 0, 0, 0, 0, 0}, 1},
    {5, 6, SF, {0, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
    {6, 6, SF, {1, 0, 1, 1, 0, 0, 2, 1, 0}, 1},
    {7, 6, SF, {0, 1, 1, 0, 0, 0, 1, 2, 0}, 1},
    {8, 6, SF, {0, 0, 1, 1, 0, 0, 0, 0, 0}, 0},
    {9, 6, SF, {1, 1, 0, 1, 0, 0, 0, 0, 0}, 1},
    {10, 6, SF, {0, 1, 1, 1, 0, 0, 0, 0, 0}, 2},
    {11, 6, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 1},
    {12, 6, SF, {1, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
    {1, 7, ST, {0, 0, 0, 1, 0, 0, 0, 1, 9}, 3},
    {2, 7, ST, {0, 1, 0, 1, 0, 0, 1, 1, 9}, 3},
    {3, 7, ST, {0, 1, 0, 1, 0, 0, 1, 0, 9}, 3},
    {4, 7, ST, {1, 1, 0, 0, 0, 0, 0, 0, 9}, 3},
    {5, 7, ST, {1, 0, 0, 1, 0, 0, 0, 1, 9}, 3},
    {6, 7, ST, {1, 1, 0, 1, 2, 1, 1, 0, 9}, 3},
    {7, 7, ST, {1, 1, 0, 1, 1, 2, 0, 1, 9}, 3},
    {8, 7, ST, {1, 1, 0, 0, 0, 0, 1, 0, 9}, 3},
    {9, 7, ST, {0, 0, 0, 1, 0, 0, 0, 1, 9}, 3},
    {10, 7, ST, {1, 1, 0, 1, 0, 0, 1, 1, 9}, 3},
    {11, 7, ST, {0, 1, 0, 1, 0, 0, 1, 0, 9}, 3},
    {12, 7, ST, {0, 1, 0, 0, 0, 0, 0, 0, 9}, 3},
}};

// ---------------------------------------------------------------------------------------------
// South-east: map set 5, "南東の森", 10 x 7

inline constexpr std::array<TemplateKind, 13> kSETemplates = {{
    {1, DefineKindJelly, 3, -3, 50},
    {2, DefineKindJelly, 4, -3, 50},
    {3, DefineKindJelly, 5, -3, 50},
    {4, DefineKindAnt, 2, 2, 100},
    {5, DefineKindAnt, 1, 3, 150},
    {6, DefineKindMosquito, 2, 2, 150},
    {7, DefineKindBee, 2, 2, 150},
    {8, DefineKindJaguar, 1, 1, 0},
    {9, DefineKindJaguar, 2, 1, 0},
    {10, DefineCactus, 0, 0, 0},
    {12, DefineKindAnt, 1, 1, 50},
    {13, DefineKindMyrmecoleo, 4, 0, 190},
    {14, DefineKindMyrmecoleo, 2, 1, 280},
}};

// Fights like the north-east's kind 15, with the same stats, shape and resistances, but fills all
// five drop slots with a different set.
inline constexpr DirectKind kSEManEater = {
    15, "マンイーター", "zeat", "zeat", kManEaterShape, 512, 270, 0.01f, 5, 100, 25, 6, 6, 30, 2, 0, 1.0f, false,
    kPlant, kPlantResist, {20, 12, 15, 20, 500}, kStandardGrowth,
    {{{1, 17, 3, 200}, {2, 16, 2, 50}, {3, 15, 1, 50}, {4, 15, 6, 25}, {5, 13, 8, 20}}}};
// Differs from the north-east flower only in its drops: no row is written here.
inline constexpr DirectKind kSEFlower = {
    16, "マンイーター花", "zeab", "zeat", kFlowerShape, 1001, 0, 0.1f, 5, 100, 25, 6, 6, 30, 1, 0, 1.0f, false,
    kPlant, kPlantResist, {12, 12, 15, 20, 300}, kStandardGrowth, {{kNone, kNone, kNone, kNone, kNone}}};
// Experience, points and drop base are all 0, and no drop row is written.
inline constexpr DirectKind kSEWanderingServal = {
    22, "さまようサーバル", "zjab", "zjab", {64, 35, 44, 32, 24, 44}, 1001, 0, 0.9f, 0, 100, 22, 0, 0, 0, 0, 0,
    0.0f, true, kNeutral, {0, 0, 0, 0, 0}, {17, 10, 30, 17, 700}, kStandardGrowth,
    {{kNone, kNone, kNone, kNone, kNone}}};

// Row 0 is written on its own, ahead of the wandering serval, and the rest follow in a loop from
// index 1. A row inserted at the front would change which character is written first.
inline constexpr std::array<ScriptedKindRow, 4> kSEScripted = {{
    {21, "オリビア", "poli", "pam", "W000", 0, kPersonShape},
    {28, "リヴァー", "pliv", "pam", "W000", 0, kPersonShape},
    {29, "クリスタル", "crb", "cry", "W000", 0, kCrystalShape},
    {30, "グラント", "pgrb", "pam", "W000", 0, kCrystalShape},
}};

// 49 of the 70 screens are listed. The 21 filled ones include (2, 1) and (4, 1), which receive
// rewards at the end of ForestSEBuildMap.
inline constexpr std::array<QuarterScreen, 49> kSEScreens = {{
    {5, 1, SF, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 1},
    {6, 1, SF, {0, 1, 1, 0, 0, 0, 0, 2, 0}, 0},
    {1, 2, SF, {0, 2, 0, 1, 0, 0, 0, 0, 0}, 0},
    {2, 2, SF, {0, 1, 1, 1, 0, 0, 0, 0, 0}, 2},
    {3, 2, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
    {4, 2, SF, {0, 0, 1, 1, 0, 0, 2, 1, 0}, 2},
    {5, 2, SF, {0, 1, 1, 1, 0, 0, 1, 1, 0}, 2},
    {6, 2, SF, {1, 1, 1, 1, 0, 2, 1, 0, 0}, 0},
    {7, 2, SF, {0, 1, 1, 1, 0, 0, 0, 1, 0}, 2},
    {8, 2, SF, {0, 1, 1, 0, 0, 0, 1, 2, 0}, 2},
    {1, 3, SF, {0, 0, 1, 1, 0, 0, 0, 0, 0}, 0},
    {2, 3, SF, {1, 1, 0, 1, 0, 0, 0, 0, 0}, 0},
    {3, 3, SF, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 1},
    {4, 3, SF, {1, 1, 0, 1, 2, 1, 0, 0, 0}, 0},
    {5, 3, SF, {1, 1, 1, 1, 1, 1, 2, 1, 0}, 2},
    {6, 3, SF, {1, 1, 1, 1, 1, 0, 1, 1, 0}, 0},
    {7, 3, SF, {1, 1, 1, 1, 0, 1, 1, 1, 0}, 0},
    {8, 3, SF, {1, 1, 1, 1, 1, 2, 1, 0, 0}, 2},
    {9, 3, SF, {0, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
    {10, 3, SF, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
    {1, 4, SF, {1, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
    {2, 4, SF, {0, 1, 1, 0, 0, 0, 2, 2, 0}, 0},
    {3, 4, SF, {0, 0, 1, 1, 0, 0, 2, 2, 0}, 2},
    {4, 4, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
    {5, 4, SF, {1, 0, 0, 1, 2, 1, 0, 0, 0}, 0},
    {6, 4, SF, {1, 1, 1, 1, 1, 1, 0, 1, 0}, 0},
    {7, 4, SF, {1, 1, 1, 1, 1, 1, 1, 0, 0}, 0},
    {8, 4, SF, {1, 1, 1, 1, 1, 0, 0, 1, 0}, 1},
    {9, 4, SF, {1, 1, 1, 1, 0, 0, 1, 1, 0}, 0},
    {10, 4, SF, {0, 1, 1, 0, 0, 0, 1, 0, 11}, 0},
    {2, 5, SF, {1, 0, 1, 1, 2, 2, 2, 1, 0}, 0},
    {3, 5, SF, {1, 1, 1, 1, 2, 2, 1, 1, 0}, 0},
    {4, 5, SF, {0, 1, 1, 0, 0, 0, 1, 2, 0}, 1},
    {6, 5, SF, {1, 0, 0, 1, 0, 1, 0, 0, 0}, 0},
    {7, 5, SF, {1, 1, 1, 1, 1, 0, 2, 1, 0}, 2},
    {8, 5, SF, {1, 1, 1, 1, 0, 1, 1, 1, 0}, 0},
    {9, 5, SF, {1, 1, 1, 1, 1, 1, 1, 2, 11}, 0},
    {10, 5, SF, {1, 1, 0, 0, 1, 0, 0, 0, 11}, 2},
    {1, 6, SF, {0, 0, 0, 1, 0, 0, 6, 0, 0}, 1},
    {2, 6, SF, {1, 1, 1, 1, 2, 1, 2, 1, 0}, 0},
    {3, 6, SF, {1, 1, 1, 1, 1, 1, 1, 0, 0}, 2},
    {4, 6, SF, {1, 1, 0, 1, 1, 2, 0, 0, 0}, 2},
    {5, 6, SF, {0, 1, 0, 0, 0, 0, 0, 5, 0}, 0},
    {7, 6, SF, {1, 0, 0, 1, 2, 1, 0, 0, 0}, 2},
    {8, 6, SF, {1, 1, 0, 1, 1, 1, 0, 0, 11}, 1},
    {9, 6, SF, {1, 1, 0, 0, 1, 2, 0, 0, 11}, 2},
    {2, 7, SF, {1, 0, 0, 1, 2, 1, 0, 0, 0}, 0},
    {3, 7, SF, {1, 1, 0, 1, 1, 0, 0, 0, 0}, 2},
    {4, 7, SF, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
}};

// Called by ShapeQuarter for each screen of the grid, so it must do nothing on screens it does not
// name. Screen (6, 4) has two obstacles and therefore uses prop slots 1 and 2; reusing slot 1
// would replace the first picture while its terrain block remained.
void SEObstacles(int x, int y) {
    if (x == 6 && y == 2) Obstacle(1, 6, 456, -130, 57, 73, 28, 32);
    if (x == 6 && y == 4) {
        Obstacle(1, 6, 156, -230, 27, 43, 18, 22);
        Obstacle(2, 7, 456, -80, 57, 73, 32, 37);
    }
    if ((x == 7 && y == 4) || (x == 3 && y == 6)) Obstacle(1, 7, 256, -130, 37, 53, 28, 32);
    if (x == 9 && y == 5) Obstacle(1, 6, 156, -130, 27, 43, 28, 32);
}

// Wraps NEBlock in the form ShapeQuarter expects for its extra step.
void NEBlockAfter(int x, int y) {
    if (NEBlock(x, y)) Obstacle(1, 6, 556, -130, 67, 83, 28, 32);
}

// A man-eater clearing: the plant in slot 5, its flowers the only spawn entry.
void ManEaterClearing(int x, int y, int count) {
    ScreenRecord& s = Screens[x][y];
    s.bossKind = 15;
    s.bossMark = -1;
    s.respawnDelay = 15;
    s.maxMonsters = count;
    s.initialMonsters = count;
    s.spawnEntries = 1;
    s.spawnKind[1] = 16;
    s.spawnWeight[1] = 200;
}

// Larger than the widest quarter, which is 12 x 7, so screens outside a quarter's own grid are
// overwritten as well and keep nothing from the area built before.
constexpr int kDefaulted = 15;   // the defaults cover screens 1..15 x 1..15

}  // namespace

// ---------------------------------------------------------------------------------------------
// North-west

void ForestNWMonsterKinds() {
    // The clearing comes first so that it cannot erase new drops, and the difficulty scaling comes
    // last so that it works on finished records. The argument 30 matches the highest kind number
    // written. The other quarters follow the same order.
    ClearFirstDrops();
    WriteTemplates(kNWTemplates);
    for (const ScriptedKindRow& row : kNWScripted) WriteScriptedKindRow(row);
    ScaleKindsByDifficulty(30);
}

// Works on the screen under construction. An unknown variant changes nothing, so that screen keeps
// the default table.
void ForestNWSetSpawns(int variant) {
    switch (variant) {
        case 0: {
            // Each range is settled when the map is built: a screen gets kind 10 or kind 11 for
            // its last entry, not both, until the next build.
            const std::array<SpawnPick, 6> picks = {{{1, 2, 15}, {3, 4, 15}, {5, 5, 10}, {6, 7, 20}, {8, 9, 10}, {10, 11, 35}}};
            WriteSpawns(15, 3, 3, picks);
            break;
        }
        case 1: {
            const std::array<SpawnPick, 4> picks = {{{1, 1, 25}, {2, 2, 25}, {3, 3, 25}, {4, 4, 28}}};
            // Ten monsters to beat, but at most five present at a time, with a shorter delay of 6.
            WriteSpawns(6, 5, 10, picks);
            break;
        }
        case 2: {
            const std::array<SpawnPick, 1> picks = {{{10, 10, 110}}};
            WriteSpawns(6, 4, 6, picks);
            break;
        }
        default: break;
    }
}

// The steps depend on their order: defaults for the whole grid, then shapes and presets, then the
// changes to single screens, and last the items of the first visit. A step moved forward would be
// overwritten by the one it now precedes.
void ForestNWBuildMap() {
    LoadAreaMapState("MP2");
    MapSetMaxX = 7;
    MapSetMaxY = 7;
    AreaName = "北西の森";
    const QuarterLook look{"ZI-for1.jpg", "街道", 40, QuarterMusic(), false};
    for (int x = 1; x <= kDefaulted; ++x) {
        for (int y = 1; y <= kDefaulted; ++y) {
            WriteQuarterDefaults(Screens[x][y], look);
            // WriteDefaultSpawns finds its screen through these two variables, so they are set
            // before each call.
            BuildScreenX = x;
            BuildScreenY = y;
            WriteDefaultSpawns(10);
        }
    }
    ShapeQuarter(7, 7, kNWScreens, 0, ForestNWSetSpawns, nullptr);
    // Preset 0 gave (6, 3) three monsters to beat; the crystal sets that to none.
    if (StoryFlags[26] == 1) PutStoryCrystal(6, 3);
    // The table gives (3, 1) preset 2 with six monsters, and this call takes them away again.
    NoMonsters(3, 1, true);
    ScreenPutSavePoint(4, 3);
    ScreenPutTechniqueBook(5, 1, 4, 1);
    ScreenPutTechniqueBook(2, 4, 7, 1);
    // Runs on the first build alone, so items the player has taken do not come back when the map
    // is built again.
    if (FirstBuild()) {
        ScreenRecord& s = Screens[7][5];
        s.objectCategory = 1;
        s.objectEntry = 30;
        // The position is given here because this quarter's defaults do not put the placed item at
        // its usual spot.
        s.objectX = 500;
        s.objectY = 280;
        s.rewardOnClear = 0;
        ScreenPutReward1(2, 2);
        ScreenPutReward1(6, 2);
        ScreenPutReward1(6, 5);
    }
}

// The dig site's coordinates appear here and in ForestNWSpawnActors. They must match, or the
// actors would stand on a screen where their triggers do nothing. The other quarters have the same
// pairing.
void ForestNWEventCheck(int trigger) { QuarterEventCheck("ForestNWEventCheck", 7, 1, trigger); }
void ForestNWSpawnActors() { QuarterSpawnActors("ForestNWSpawnActors", 7, 1); }

// ---------------------------------------------------------------------------------------------
// North-east

void ForestNEMonsterKinds() {
    ClearFirstDrops();
    WriteTemplates(kNETemplates);
    WriteDirectKind(kNESmallManta);
    DefineCactusAt10();
    WriteDirectKind(kNEManta);
    WriteDirectKind(kNEManEater);
    WriteDirectKind(kNEFlower);
    DefineKindWoodGoblin(17, "WS02", 0, 300);
    // Added after the goblin's definition, so these rows are the final word on slots 2..4. Slot 1
    // is not set here for kind 17, whereas kind 18 below also gets a slot 1.
    MonsterKindSetDrop(17, 2, 1, 2, 50);
    MonsterKindSetDrop(17, 3, 1, 3, 24);
    MonsterKindSetDrop(17, 4, 1, 10, 8);
    DefineKindWoodGoblin(18, "WS02", 2, 380);
    MonsterKindSetDrop(18, 1, 14, 2, 40);
    MonsterKindSetDrop(18, 2, 1, 2, 50);
    MonsterKindSetDrop(18, 3, 1, 3, 24);
    MonsterKindSetDrop(18, 4, 1, 12, 4);
    DefineKindBat(19, 1, 0, 150);
    for (const ScriptedKindRow& row : kNEScripted) WriteScriptedKindRow(row);
    // The lost pig-like animal also gets the fields of a walking kind.
    MonsterKindRecord& pig = MonsterKinds[20];
    pig.spawnRuleX = 1001;
    pig.spawnRuleY = 0;
    pig.moveFactor = 1.0f;
    pig.levelOffset = -3;
    pig.actionRange = 100;
    pig.attackBonus = 25;
    pig.presetElement = 0;
    pig.evadeRate = 0;
    pig.guardRate = 0;
    ScaleKindsByDifficulty(30);
}

void ForestNESetSpawns(int variant) {
    // Read while the map is being built, so a change of the time of day takes effect on the spawns
    // at the next build.
    const bool night = TimeOfDay == 3;
    switch (variant) {
        case 0: {
            const std::array<SpawnPick, 7> picks = {{
                {1, 2, 30}, {3, 5, 30}, {6, 6, 10}, {6, 7, 10}, {9, 9, 10}, {10, 10, 8}, {14, 14, 10},
            }};
            WriteSpawns(15, 3, 3, picks);
            // Replaces the third entry, so it has to follow WriteSpawns. The table still has seven
            // entries: at night kind 19 with weight 15 stands where kind 6 with weight 10 was.
            if (night) SetBuildSpawn(3, 19, 15);
            break;
        }
        case 1: {
            const std::array<SpawnPick, 2> picks = {{{9, 9, 95}, {14, 14, 10}}};
            WriteSpawns(6, 4, 6, picks);
            // Names the manta, kind 14, as the screen's boss kind. bossMark stays at the 0 of the
            // defaults, unlike in ManEaterClearing.
            ScreenAt(BuildScreenX, BuildScreenY).bossKind = 14;
            break;
        }
        case 2: {
            const std::array<SpawnPick, 3> picks = {{{6, 6, 30}, {7, 7, 65}, {8, 8, 10}}};
            WriteSpawns(6, 4, 6, picks);
            break;
        }
        case 3: {
            const std::array<SpawnPick, 2> picks = {{{17, 17, 92}, {18, 18, 15}}};
            WriteSpawns(6, 4, 4, picks);
            break;
        }
        case 4: {
            const std::array<SpawnPick, 7> picks = {{
                {1, 2, 30}, {3, 5, 30}, {17, 17, 10}, {17, 17, 10}, {9, 9, 10}, {18, 18, 4}, {14, 14, 10},
            }};
            WriteSpawns(15, 3, 3, picks);
            // Here the night entry takes the place of one of the two kind 17 rows, so the goblin
            // can still appear through the fourth entry.
            if (night) SetBuildSpawn(3, 19, 15);
            break;
        }
        default: break;
    }
    // Deeper in the forest, columns 7..10, one more monster at a time and one more to beat.
    if (BuildScreenX > 6) {
        ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
        s.maxMonsters = 4;
        s.initialMonsters = base::Clamp16(int64_t{s.initialMonsters} + 1);
    }
}

void ForestNEBuildMap() {
    LoadAreaMapState("MP3");
    MapSetMaxX = 10;
    MapSetMaxY = 8;
    AreaName = "北東の森";
    const QuarterLook look{"ZI-for4.jpg", "森", 200, "forest2", true};
    for (int x = 1; x <= kDefaulted; ++x) {
        for (int y = 1; y <= kDefaulted; ++y) {
            WriteQuarterDefaults(Screens[x][y], look);
            BuildScreenX = x;
            BuildScreenY = y;
            // Kind 17 closes the default table here because it is a goblin in this quarter.
            WriteDefaultSpawns(17);
        }
    }
    // Fill pattern 10 is the one NEF uses, so filled screens match the listed forest screens.
    ShapeQuarter(10, 8, kNEScreens, 10, ForestNESetSpawns, NEBlockAfter);
    Screens[10][8].eventOnEntry = 1;
    // Both screens had preset 0 from the table, so the counts must be cleared after shaping.
    NoMonsters(3, 3, true);
    NoMonsters(1, 5, true);
    // The counts differ from clearing to clearing: one, three and four flowers around the plant.
    ManEaterClearing(4, 5, 1);
    ManEaterClearing(4, 6, 3);
    ManEaterClearing(8, 6, 4);
    // Preset 1 gave this screen six monsters to beat; with the flag set it has none.
    if (StoryFlags[28] == 1) PutStoryCrystal(1, 8);
    ScreenPutSavePoint(8, 2);
    ScreenPutTechniqueBook(2, 8, 2, 1);
    ScreenPutTechniqueBook(10, 6, 3, 1);
    if (FirstBuild()) {
        // Placed at 510, 280, since this quarter's defaults reset the item position.
        PutFirstVisitItem(5, 1, 3, 30);
        PutFirstVisitItem(4, 7, 17, 30);
        ScreenPutReward1(4, 3);
        ScreenPutReward1(7, 2);
        ScreenPutReward1(6, 6);
        ScreenPutReward4(3, 5);
        ScreenPutReward4(9, 4);
    }
}

void ForestNEEventCheck(int trigger) { QuarterEventCheck("ForestNEEventCheck", 10, 4, trigger); }
void ForestNESpawnActors() { QuarterSpawnActors("ForestNESpawnActors", 10, 4); }

// ---------------------------------------------------------------------------------------------
// South-west

void ForestSWMonsterKinds() {
    ClearFirstDrops();
    // A loop of its own because the row for kind 17 has no function. That row only marks the
    // place: the record written is the one named in kSWLeaper, so the two numbers must agree.
    for (const TemplateKind& t : kSWTemplates) {
        if (t.define != nullptr) {
            t.define(t.kind, t.a, t.b, t.c);
        } else {
            WriteDirectKind(kSWLeaper);
        }
    }
    for (const ScriptedKindRow& row : kSWScripted) WriteScriptedKindRow(row);
    ScaleKindsByDifficulty(30);
}

void ForestSWSetSpawns(int variant) {
    switch (variant) {
        case 0: {
            // Range 1..3 is listed twice, giving two independent draws; together they may settle
            // on one jelly or on two.
            const std::array<SpawnPick, 5> picks = {{{1, 3, 20}, {1, 3, 20}, {4, 5, 20}, {6, 7, 20}, {8, 9, 20}}};
            WriteSpawns(15, 3, 3, picks);
            break;
        }
        case 1: {
            // Kinds 13..16 are the dog, butterfly, cat and sheep. Two rows draw from them, so a
            // screen gets at most two of the four. The deer, kind 18, has the small weight of 2.
            const std::array<SpawnPick, 8> picks = {{
                {1, 3, 15}, {1, 3, 15}, {4, 5, 10}, {6, 7, 15}, {8, 9, 15}, {13, 16, 14}, {13, 16, 14}, {18, 18, 2},
            }};
            WriteSpawns(6, 4, 6, picks);
            break;
        }
        case 2: {
            const std::array<SpawnPick, 5> picks = {{{18, 18, 2}, {13, 13, 25}, {14, 14, 25}, {15, 15, 25}, {16, 16, 25}}};
            WriteSpawns(6, 4, 4, picks);
            break;
        }
        case 3: {
            // The preset of the terrace row: the water leaper at weight 70 against three jellies
            // at 10 each.
            const std::array<SpawnPick, 4> picks = {{{1, 1, 10}, {2, 2, 10}, {3, 3, 10}, {17, 17, 70}}};
            WriteSpawns(12, 3, 3, picks);
            break;
        }
        default: break;
    }
}

namespace {
// The extra step for this quarter's shaping: the same obstacle on (2, 6) and (9, 6), nothing
// elsewhere.
void SWBlockAfter(int x, int y) {
    if ((x == 2 || x == 9) && y == 6) Obstacle(1, 7, 256, -130, 37, 53, 28, 32);
}
}  // namespace

void ForestSWBuildMap() {
    LoadAreaMapState("MP4");
    MapSetMaxX = 12;
    MapSetMaxY = 7;
    AreaName = "南西の森";
    const QuarterLook look{"ZI-for2.jpg", "草原", 120, QuarterMusic(), true};
    for (int x = 1; x <= kDefaulted; ++x) {
        for (int y = 1; y <= kDefaulted; ++y) {
            WriteQuarterDefaults(Screens[x][y], look);
            BuildScreenX = x;
            BuildScreenY = y;
            WriteDefaultSpawns(10);
        }
    }
    ShapeQuarter(12, 7, kSWScreens, 0, ForestSWSetSpawns, SWBlockAfter);
    if (StoryFlags[27] == 1) PutStoryCrystal(6, 3);
    // Preset 2 put four monsters on (4, 4). They are removed only while flag 23 is 0 and character
    // 5 leads, and since this is decided at build time, a later change of either shows at the next
    // build. The false leaves monstersLeft untouched.
    if (StoryFlags[23] == 0 && CurrentCharacter == 5) NoMonsters(4, 4, false);
    NoMonsters(6, 4, false);
    ScreenPutSavePoint(4, 6);
    ScreenPutTechniqueBook(10, 4, 7, 1);
    ScreenPutTechniqueBook(1, 7, 5, 1);
    ScreenPutTechniqueBook(12, 7, 6, 1);
    if (FirstBuild()) {
        // PutFirstVisitItem writes category and entry; the position comes from this quarter's
        // defaults, 510, 280.
        PutFirstVisitItem(7, 2, 2, 30);
        PutFirstVisitItem(3, 4, 5, 30);
        PutFirstVisitItem(11, 5, 8, 30);
        PutFirstVisitItem(12, 5, 17, 30);
        ScreenPutReward8(7, 6);
        ScreenPutReward1(7, 4);
        ScreenPutReward1(3, 5);
        ScreenPutReward4(2, 5);
        ScreenPutReward5(8, 6);
    }
}

void ForestSWEventCheck(int trigger) { QuarterEventCheck("ForestSWEventCheck", 5, 5, trigger); }
void ForestSWSpawnActors() { QuarterSpawnActors("ForestSWSpawnActors", 5, 5); }

// ---------------------------------------------------------------------------------------------
// South-east

void ForestSEMonsterKinds() {
    ClearFirstDrops();
    WriteTemplates(kSETemplates);
    WriteDirectKind(kSEManEater);
    WriteDirectKind(kSEFlower);
    // The lost serval: a walking kind without stats of its own.
    MonsterKindRecord& lost = MonsterKinds[20];
    lost.name = "迷子のサーバル";
    lost.code = "zjab";
    lost.subCode = "zjab";
    lost.weaponCode = "W000";
    lost.armed = 0;
    lost.tint = 0xFFFFFF;
    lost.spawnRuleX = 1001;
    lost.spawnRuleY = 0;
    lost.actionRange = 100;
    lost.presetElement = 0;
    lost.armor = 0;
    lost.evadeRate = 0;
    lost.guardRate = 0;
    lost.hoverHeight = 0;
    lost.singlePose = -1;
    SetKindGeometry(20, {64, 35, 80, 25, 22, 64});
    lost.moveFactor = 1.0f;
    lost.levelOffset = -3;
    lost.attackBonus = 25;
    WriteScriptedKindRow(kSEScripted[0]);
    WriteDirectKind(kSEWanderingServal);
    for (size_t i = 1; i < kSEScripted.size(); ++i) WriteScriptedKindRow(kSEScripted[i]);
    ScaleKindsByDifficulty(30);
}

// Writes the default table for a given screen without disturbing a build in progress: the build
// position is borrowed and then put back. Each call draws the kinds anew, so repeating it for a
// screen can change them.
void ForestSESetDefaultSpawns(int x, int y) {
    // Coordinates outside the screen grid are ignored without notice. Row and column 0 are
    // accepted, although the quarters count from 1.
    if (x < 0 || y < 0 || x >= kScreenGridSize || y >= kScreenGridSize) return;
    const int keepX = BuildScreenX, keepY = BuildScreenY;
    BuildScreenX = x;
    BuildScreenY = y;
    WriteDefaultSpawns(10);
    BuildScreenX = keepX;
    BuildScreenY = keepY;
}

void ForestSESetSpawns(int variant) {
    switch (variant) {
        case 0: {
            const std::array<SpawnPick, 5> picks = {{{1, 3, 30}, {4, 5, 20}, {6, 7, 20}, {8, 9, 20}, {10, 10, 10}}};
            WriteSpawns(15, 3, 3, picks);
            break;
        }
        case 1: {
            // An ant nest: kinds 4, 5 and 12 are ants, 13 and 14 are the Myrmecoleo kinds. Ten to
            // beat, five at a time; kind 14 is rare with weight 2.
            const std::array<SpawnPick, 5> picks = {{{4, 4, 8}, {5, 5, 20}, {12, 12, 50}, {13, 13, 20}, {14, 14, 2}}};
            WriteSpawns(6, 5, 10, picks);
            break;
        }
        case 2: {
            const std::array<SpawnPick, 6> picks = {{
                {1, 3, 20}, {4, 5, 20}, {6, 7, 20}, {8, 9, 20}, {10, 10, 10}, {13, 13, 10},
            }};
            WriteSpawns(6, 4, 4, picks);
            break;
        }
        default: break;
    }
}

void ForestSEBuildMap() {
    LoadAreaMapState("MP5");
    MapSetMaxX = 10;
    MapSetMaxY = 7;
    AreaName = "南東の森";
    const QuarterLook look{"ZI-for2.jpg", "草原", 120, QuarterMusic(), false};
    for (int x = 1; x <= kDefaulted; ++x) {
        for (int y = 1; y <= kDefaulted; ++y) {
            WriteQuarterDefaults(Screens[x][y], look);
            // Sets and restores the build position itself, so this loop does not need to, unlike
            // those of the other quarters.
            ForestSESetDefaultSpawns(x, y);
        }
    }
    ShapeQuarter(10, 7, kSEScreens, 0, ForestSESetSpawns, SEObstacles);
    NoMonsters(5, 6, false);
    // (6, 2) also carries an obstacle from SEObstacles. It survives, because a clearing changes
    // only the boss and spawn fields.
    ManEaterClearing(6, 2, 1);
    ManEaterClearing(2, 6, 3);
    ManEaterClearing(3, 5, 3);
    // Preset 1 gave this screen ten monsters to beat; the crystal sets the number to 0.
    if (StoryFlags[25] == 1) PutStoryCrystal(3, 2);
    ScreenPutSavePoint(10, 5);
    ScreenPutTechniqueBook(4, 7, 1, 2);
    ScreenPutTechniqueBook(9, 6, 2, 2);
    if (FirstBuild()) {
        // Neither this call nor the quarter's defaults write a position, so these items lie at the
        // one already stored for each screen.
        PutFirstVisitItem(4, 4, 7, 30);
        PutFirstVisitItem(6, 3, 6, 30);
        PutFirstVisitItem(1, 6, 4, 30);
        PutFirstVisitItem(8, 4, 17, 30);
        ScreenPutReward4(2, 5);
        ScreenPutReward1(5, 4);
        // Two closed screens that no exit reaches hold rewards too; they stay as placed.
        ScreenPutReward9(2, 1);
        ScreenPutReward1(4, 1);
    }
}

void ForestSEEventCheck(int trigger) { QuarterEventCheck("ForestSEEventCheck", 5, 1, trigger); }
void ForestSESpawnActors() { QuarterSpawnActors("ForestSESpawnActors", 5, 1); }

// Nothing to reset: the data defined at file level here is constant, and what the builders change
// lives in the shared screen and kind tables.
void ResetForestsState() {}

}  // namespace game
