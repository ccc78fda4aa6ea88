// areas/camp_map.cpp: the camp's monster kinds, screens and spawn tables.
#include "areas/camp_map.h"

#include <array>
#include <string_view>

#include "areas/screen_shapers.h"
#include "base/random.h"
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

// The leader's level; a leader number outside 1..8 (a damaged save) reads as level 0.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

// ---------------------------------------------------------------------------------------------
// Monster kinds

using KindTemplate = void (*)(int kind, int a, int b, int c);

struct TemplateKind { int kind; KindTemplate define; int a, b, c; };

// Kinds 1..11 from the family definitions, in kind order.
inline constexpr std::array<TemplateKind, 11> kTemplateKinds = {{
    // kind  family              arguments after the kind
    {1,  DefineKindJelly,     2,  -3,  50},    // variant, level offset, base HP
    {2,  DefineKindJelly,     4,  -3,  50},
    {3,  DefineKindMosquito,  1,   1, 120},    // variant, size, (not read)
    {4,  DefineKindMosquito,  2,   1, 120},
    {5,  DefineKindAnt,       1,   1,  50},    // colour, size, base HP
    {6,  DefineKindAnt,       2,   2, 100},
    {7,  DefineKindAnt,       1,   3, 150},
    {8,  DefineKindBee,       2,   1,  50},    // variant, size, base HP
    {9,  DefineKindBee,       2,   2, 150},
    {10, DefineKindJaguar,    3,   1,   0},    // variant, level offset, HP bonus
    {11, DefineKindJaguar,    2,   1,   0},    // overwritten below as the cactus ball
}};

constexpr int kArmourByLeaderLevel = -1;

struct KindDrop { int entry, category, index, chance; };   // entry -1: no row

// A fighting kind filled field by field. Geometry is hitWidth, hitHeight, visualHeight,
// moveWidth, hitDepth, geometry6; stats are attack, magic, critical, defence, base HP; growth
// attack, magic, critical, defence, HP.
struct FightingKind {
    int kind;
    std::string_view name, code, subCode;
    std::array<int, 6> geometry;
    int pointsBase, expBase, dropBase, spawnRuleX, spawnRuleY;
    float moveFactor;
    int levelOffset, actionRange, attackBonus, hoverHeight, armor;
    bool onePose;   // one "POSE" script for every reaction (singlePose -1); else left as it is
    std::array<int, 5> stats;
    std::array<int, 5> growth;
    std::array<KindDrop, 3> drops;
};

constexpr KindDrop kNoDrop{-1, 0, 0, 0};

// In the order they are written: the cactus, the cactus ball (kind 11 keeps the rest of the
// jaguar written there before), the training dummy, the boss jaguar.
inline constexpr std::array<FightingKind, 4> kFightingKinds = {{
    {12, "サボテン", "zsab", "zsab", {44, 28, 64, 12, 14, 64},
     /*points exp drop ruleX ruleY*/ 2, 2, 20, 1001, 0, /*move*/ 0.5f,
     /*levelOffset range bonus hover armour*/ -3, 100, 20, 0, kArmourByLeaderLevel, false,
     {15, 15, 10, 18, 250}, {25, 25, 25, 25, 50},
     {{{1, 16, 1, 50}, {2, 16, 2, 5}, {3, 16, 4, 50}}}},
    {11, "サボテン玉", "zsac", "zsab", {44, 28, 64, 12, 14, 64},
     0, 1, 1, 1001, 0, 0.5f,
     3, 100, 20, 5, 0, false,
     {10, 10, 10, 18, 100}, {25, 25, 25, 25, 50},
     {{kNoDrop, kNoDrop, kNoDrop}}},
    {35, "練習場イヌッポイー", "zinu", "zinu", {64, 48, 64, 32, 24, 64},
     3, 3, 30, 550, 260, 1.0f,
     -3, 500, 20, 0, 0, true,
     {1, 1, 1, 15, 25000}, {1, 1, 1, 50, 50},
     {{{0, 0, 0, 0}, kNoDrop, kNoDrop}}},
    {34, "ボスジャガー", "zjab", "zjag", {64, 35, 44, 32, 24, 44},
     5, 6, 80, 1001, 0, 0.9f,
     30, 100, 22, 0, 1, true,
     {10, 200, 30, 200, 12000}, {45, 25, 25, 25, 0},
     {{kNoDrop, kNoDrop, kNoDrop}}},
}};

// The people of the camp's scenes: no stats, never hit.
struct ScriptedKind {
    int kind;
    std::string_view name, code, subCode, weapon;
    int armed;
    std::array<int, 6> geometry;
};

inline constexpr std::array<ScriptedKind, 19> kScriptedKinds = {{
    // kind  name                    code     subCode  weapon  armed  geometry
    {15, "ミティ",                 "pmit",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {16, "ネイアラステス",         "nlas",  "las",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {17, "アリーチェ",             "zari",  "zari",  "WH11", 0, {30, 24,   44, 30,  20,  224}},
    {18, "武器無しアリーチェ",     "zarb",  "nik",   "WH11", 0, {30, 24,   44, 30,  20,  224}},
    {19, "ナビ",                   "pnav",  "pam",   "W000", 0, {30, 24, 1000, 30, 800, 1000}},
    {20, "ティアル",               "ptia",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {21, "モリンリ",               "pmor",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {22, "レスター",               "pres",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {23, "リヴァー",               "pliv",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {24, "クローディア",           "pcro",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {25, "ミティ",                 "pmit",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {26, "リル",                   "pril",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {27, "オリビア",               "poli",  "pam",   "W000", 0, {30, 24,   44, 30,  20,  224}},
    {28, "ラステス",               "plas",  "pam",   "W000", 0, {44, 28,   44, 25,  20,  224}},
    {29, "パミーナ",               "pam",   "pam",   "W000", 0, {44, 28,   44, 32,  20,  224}},
    {30, "アリーチェ",             "zarb",  "nik",   "WH11", 1, {30, 24,   44, 30,  20,  224}},
    {31, "アルフ",                 "zalf",  "nik",   "WK01", 1, {30, 24,   44, 30,  20,  224}},
    {32, "ヴァルガス",             "zalv",  "nik",   "WK00", 0, {30, 24,   44, 30,  20,  224}},
    {33, "ワナ",                   "pwana", "pam",   "W000", 0, {30, 24, 1000, 40,  32, 1000}},
}};

constexpr int32_t kWhite = 0xFFFFFF;

void SetGeometry(MonsterKindRecord& k, const std::array<int, 6>& g) {
    k.hitWidth = g[0];
    k.hitHeight = g[1];
    k.visualHeight = g[2];
    k.moveWidth = g[3];
    k.hitDepth = g[4];
    k.geometry6 = g[5];
}

void WriteFightingKind(const FightingKind& f) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(f.kind)];
    k.name = f.name;
    k.code = f.code;
    k.subCode = f.subCode;
    k.weaponCode = "W000";
    k.armed = 0;
    k.tint = kWhite;
    k.presetElement = 0;
    k.evadeRate = 0;
    k.guardRate = 0;
    SetGeometry(k, f.geometry);
    k.pointsBase = f.pointsBase;
    k.expBase = f.expBase;
    k.dropBase = f.dropBase;
    k.spawnRuleX = f.spawnRuleX;
    k.spawnRuleY = f.spawnRuleY;
    k.moveFactor = f.moveFactor;
    k.levelOffset = f.levelOffset;
    k.actionRange = f.actionRange;
    k.attackBonus = f.attackBonus;
    k.hoverHeight = f.hoverHeight;
    if (f.armor == kArmourByLeaderLevel) {
        const int level = LeaderLevel();
        k.armor = level > 15 ? 2 : level > 9 ? 1 : 0;
    } else {
        k.armor = f.armor;
    }
    if (f.onePose) k.singlePose = -1;
    MonsterKindSetElements(f.kind, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    MonsterKindSetResistances(f.kind, 0, 0, 0, 0, 0);
    MonsterKindSetBaseStats(f.kind, f.stats[0], f.stats[1], f.stats[2], f.stats[3], f.stats[4]);
    MonsterKindSetGrowth(f.kind, f.growth[0], f.growth[1], f.growth[2], f.growth[3], f.growth[4]);
    for (const KindDrop& d : f.drops) {
        if (d.entry >= 0) MonsterKindSetDrop(f.kind, d.entry, d.category, d.index, d.chance);
    }
}

void WriteScriptedKind(const ScriptedKind& s) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(s.kind)];
    k.name = s.name;
    k.code = s.code;
    k.subCode = s.subCode;
    k.weaponCode = s.weapon;
    k.armed = s.armed;
    k.tint = kWhite;
    SetGeometry(k, s.geometry);
    k.armor = 0;
    k.hoverHeight = -1;
}

// ---------------------------------------------------------------------------------------------
// Spawn tables

struct SpawnEntry {
    int kind;
    int roll;     // 2: the kind is kind + a fresh draw of 0 or 1; 0: the kind as it stands
    int weight;
};

struct SpawnVariant {
    int respawnDelay, maxMonsters, initialMonsters;
    int entries;
    std::array<SpawnEntry, 5> entry;
};

inline constexpr std::array<SpawnVariant, 3> kSpawnVariants = {{
    // delay max initial  n   entries (kind, roll, weight)
    {15,     3,  3,       5, {{{1, 2, 40}, {3, 0, 10}, {4, 0, 10}, {5, 2, 20}, {8, 2, 25}}}},
    {6,      5, 10,       3, {{{5, 0, 70}, {6, 0, 25}, {7, 0, 6}}}},
    {6,      5, 10,       2, {{{8, 0, 70}, {9, 0, 31}}}},
}};

// ---------------------------------------------------------------------------------------------
// Screens

enum class Shape { DefaultsOnly, Forest, Valley1, Valley2, ValleyEdge, Scenic, Black };

constexpr int kNoSpawns = -1;

// One screen: its shaper with the shaper's arguments in order, then its spawn-table variant.
// Forest arguments: exits up, left, down, right / corners top-left, top-right, bottom-left,
// bottom-right / pattern. Exits: 0 wall, 1 open, 2 area exit.
struct CampScreen {
    Shape shape;
    std::array<int, 9> args;
    int spawns;
};

constexpr Shape SF = Shape::Forest;

// kCampScreens[y][x], built row by row.
inline constexpr std::array<std::array<CampScreen, 6>, 6> kCampScreens = {{
    {{  // row 0: the valley strip
        {Shape::Valley1, {0, 0, 0, 0}, kNoSpawns},
        {Shape::Valley2, {0, 0, 0, 0, 0}, kNoSpawns},
        {Shape::Valley2, {0, 0, 0, 0, 1}, kNoSpawns},
        {Shape::Valley2, {0, 0, 0, 0, 2}, kNoSpawns},
        {Shape::DefaultsOnly, {}, kNoSpawns},
        {Shape::DefaultsOnly, {}, kNoSpawns},
    }},
    {{  // row 1
        {Shape::Black, {}, kNoSpawns},
        {SF, {0, 2, 1, 0,  0, 0, 2, 2,  0}, 0},
        {SF, {0, 0, 0, 0,  0, 0, 0, 0,  0}, kNoSpawns},
        {SF, {0, 0, 0, 1,  0, 0, 0, 0,  0}, 1},
        {SF, {0, 1, 0, 1,  0, 0, 0, 0,  0}, 0},
        {SF, {0, 1, 1, 2,  0, 0, 2, 2,  0}, 0},
    }},
    {{  // row 2
        {Shape::Scenic, {1}, kNoSpawns},
        {SF, {1, 0, 0, 1,  2, 2, 0, 0,  0}, 0},
        {SF, {0, 1, 1, 1,  1, 0, 0, 2,  0}, 0},
        {SF, {0, 1, 0, 1,  0, 0, 0, 0,  0}, 1},
        {SF, {0, 1, 0, 1,  1, 0, 0, 0,  0}, 0},
        {SF, {1, 1, 1, 0,  2, 2, 0, 2,  0}, 0},
    }},
    {{  // row 3: the camp, the valley's edge, the training ground (4,3)
        {Shape::Valley1, {0, 0, 0, 1}, kNoSpawns},
        {Shape::ValleyEdge, {0, 1, 0, 1}, kNoSpawns},
        {SF, {1, 1, 1, 1,  0, 2, 0, 2,  0}, 0},
        {SF, {0, 1, 1, 1,  0, 0, 2, 2,  0}, 0},
        {SF, {0, 1, 0, 0,  0, 0, 0, 0,  0}, kNoSpawns},
        {SF, {1, 0, 0, 0,  0, 2, 0, 0,  0}, 2},
    }},
    {{  // row 4
        {Shape::Scenic, {2}, kNoSpawns},
        {SF, {0, 0, 1, 1,  0, 0, 2, 2,  0}, 0},
        {SF, {1, 1, 0, 0,  0, 2, 0, 0,  0}, 0},
        {SF, {1, 0, 0, 1,  2, 2, 0, 0,  3}, 1},
        {SF, {0, 1, 1, 0,  0, 0, 2, 2,  0}, 2},
        {SF, {0, 0, 0, 0,  0, 0, 0, 0,  0}, kNoSpawns},
    }},
    {{  // row 5
        {Shape::Scenic, {3}, kNoSpawns},
        {SF, {1, 2, 0, 1,  2, 2, 0, 0,  0}, 0},
        {SF, {0, 1, 0, 0,  0, 0, 0, 0,  0}, 1},
        {SF, {0, 0, 0, 0,  0, 0, 0, 0,  0}, kNoSpawns},
        {SF, {1, 0, 0, 1,  2, 2, 0, 0,  0}, 0},
        {SF, {0, 1, 0, 2,  0, 0, 0, 0,  0}, 0},
    }},
}};

constexpr int kCampMax = 5;          // columns and rows 0..5
constexpr int kDefaultedScreens = 16;   // the defaults cover columns and rows 0..15

void WriteDefaults(ScreenRecord& s, const char* music) {
    ClearScreenShape(s);
    s.foregroundZoom = -1;
    s.background1 = "ZI-for1.jpg";
    s.layers[1] = "";
    s.layers[2] = "SH-for3.png";
    s.title = "街道";
    s.areaLabelCellX = 40;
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
    s.music = music;
}

void ShapeCampScreen(const CampScreen& c) {
    const std::array<int, 9>& a = c.args;
    switch (c.shape) {
        case Shape::DefaultsOnly: break;
        case Shape::Forest: ShapeForestScreen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
        case Shape::Valley1: ShapeValleyScreen1(a[0], a[1], a[2], a[3]); break;
        case Shape::Valley2: ShapeValleyScreen2(a[0], a[1], a[2], a[3], a[4]); break;
        case Shape::ValleyEdge: ShapeValleyEdgeScreen(a[0], a[1], a[2], a[3]); break;
        case Shape::Scenic: ShapeScenicScreen(a[0]); break;
        case Shape::Black: ShapeBlackScreen(); break;
    }
    if (c.spawns != kNoSpawns) CampSetSpawns(c.spawns);
}

}  // namespace

void CampMonsterKinds() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    for (const TemplateKind& t : kTemplateKinds) t.define(t.kind, t.a, t.b, t.c);
    for (const FightingKind& f : kFightingKinds) WriteFightingKind(f);
    for (const ScriptedKind& s : kScriptedKinds) WriteScriptedKind(s);
    // The boss jaguar (34) and the training dummy (35) keep their hit points at every difficulty.
    ScaleKindsByDifficulty(33);
}

void CampSetSpawns(int variant) {
    if (variant < 0 || variant >= static_cast<int>(kSpawnVariants.size())) return;
    const SpawnVariant& v = kSpawnVariants[static_cast<size_t>(variant)];
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.respawnDelay = v.respawnDelay;
    s.maxMonsters = v.maxMonsters;
    s.initialMonsters = v.initialMonsters;
    s.spawnEntries = v.entries;
    for (int i = 0; i < v.entries; ++i) {
        const SpawnEntry& e = v.entry[static_cast<size_t>(i)];
        s.spawnKind[static_cast<size_t>(i + 1)] = e.roll > 0 ? e.kind + base::RandomDraw(e.roll) : e.kind;
        s.spawnWeight[static_cast<size_t>(i + 1)] = e.weight;
    }
}

void CampBuildMap() {
    LoadAreaMapState("MP1");
    MapSetMaxX = kCampMax;
    MapSetMaxY = kCampMax;
    AreaName = "キャンプ";

    const int leader = CurrentCharacter;
    const char* music = (leader == 2 || leader == 4 || leader == 6) ? "field" : "forest";
    for (int x = 0; x < kDefaultedScreens; ++x) {
        for (int y = 0; y < kDefaultedScreens; ++y) WriteDefaults(Screens[x][y], music);
    }

    for (int y = 0; y <= kCampMax; ++y) {
        for (int x = 0; x <= kCampMax; ++x) {
            BuildScreenX = x;
            BuildScreenY = y;
            ShapeCampScreen(kCampScreens[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        }
    }

    // Once the magic forest has been found, (5,3) holds the warp crystal that leads there.
    if (StoryFlags[34] == 1) {
        ScreenRecord& s = Screens[5][3];
        s.objectCategory = 19;
        s.objectEntry = 5;
        s.objectX = 520;
        s.objectY = 280;
        s.eventOnEntry = 1;
        s.initialMonsters = 0;
    }

    // The training ground: one dummy at a time, fifty to beat.
    ScreenRecord& training = Screens[4][3];
    training.bossKind = 35;
    training.maxMonsters = 1;
    training.initialMonsters = 50;
    training.eventOnEntry = 1;

    for (ScreenRecord* s : {&Screens[1][3], &Screens[0][3]}) {
        s->maxMonsters = 0;
        s->initialMonsters = 0;
    }
    Screens[0][3].title = "キャンプ";
    Screens[0][3].areaLabelCellX = 0;
    Screens[0][3].areaLabelCellY = 176;

    for (auto [x, y] : {std::pair{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 1}, {2, 5}}) Screens[x][y].eventOnEntry = 1;

    // The boss jaguar waits on (2,3) until the opening is done.
    ScreenRecord& firstFight = Screens[2][3];
    firstFight.bossKind = 34;
    if (StoryFlags[2] > 0) {
        firstFight.bossKind = 0;
        firstFight.initialMonsters = 0;
    }

    ScreenPutTechniqueBook(3, 1, 1, 1);
    ScreenPutTechniqueBook(2, 5, 2, 1);

    // MinMonsterLevel is 0 only when "MP1" held no state: the first visit places the rewards.
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = LeaderLevel() + 5;
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = LeaderLevel() + 5;
        ScreenPutReward1(4, 1);
        ScreenPutReward1(5, 4);
    }
}

}  // namespace game
