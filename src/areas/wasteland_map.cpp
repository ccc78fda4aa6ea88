// areas/wasteland_map.cpp: the wasteland's screens: the grid of exits and spawn patterns, the
// spawn tables, the decoration and props, the walls and corner blocks, the items and the lowest
// monster level.
#include <array>
#include <utility>

#include "areas/screen_shapers.h"
#include "areas/wasteland.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

constexpr int kFlagFireQuest = 10;
constexpr int kBatKind = 14;
constexpr int kGrid = 12;

int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

ScreenRecord& Building() { return ScreenAt(BuildScreenX, BuildScreenY); }

// One cell of the grid: exits up, left, down, right (0 closed, 1 open, 2 area exit) and the spawn
// pattern; all zero is a screen that is never reached.
struct Cell {
    int up, left, down, right, pattern;
};

// kGridCells[row - 1][column - 1]. Area exits: (1,7) left to the south-east forest, (12,7) and
// (12,12) right to the fire shrine. (9,3) has no exit at all.
inline constexpr std::array<std::array<Cell, kGrid>, kGrid> kGridCells = {{
    {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 1,  3}, {0, 1, 1, 1,  4}, {0, 1, 1, 1,  5}, {0, 1, 1, 1,  6}, {0, 1, 1, 0,  3}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},   // row 1
    {{{0, 0, 0, 0, 0}, {0, 0, 1, 1,  5}, {1, 1, 1, 1,  4}, {1, 1, 1, 1,  3}, {1, 1, 0, 1,  3}, {1, 1, 0, 1,  4}, {1, 1, 1, 1,  6}, {0, 1, 1, 1,  5}, {0, 1, 0, 0,  2}, {0, 0, 0, 0, 0}, {0, 0, 1, 1,  4}, {0, 1, 1, 0,  6}}},   // row 2
    {{{0, 0, 0, 0, 0}, {1, 0, 1, 1,  3}, {1, 1, 1, 1,  6}, {1, 1, 1, 0,  4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  5}, {1, 1, 1, 0,  4}, {0, 0, 0, 0,  2}, {0, 0, 1, 1,  3}, {1, 1, 1, 1,  4}, {1, 1, 0, 0,  1}}},   // row 3
    {{{0, 0, 0, 1,  2}, {1, 1, 0, 1,  3}, {1, 1, 1, 1,  1}, {1, 1, 1, 0,  5}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  3}, {1, 1, 0, 1,  4}, {0, 1, 1, 1,  4}, {1, 1, 1, 1,  5}, {1, 1, 0, 0,  6}, {0, 0, 0, 0, 0}}},   // row 4
    {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 1,  3}, {1, 1, 1, 1,  5}, {0, 1, 1, 1,  2}, {0, 1, 1, 1,  6}, {1, 1, 0, 0,  4}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  6}, {1, 1, 1, 0,  4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},   // row 5
    {{{0, 0, 1, 1,  1}, {0, 1, 1, 0,  3}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  4}, {1, 1, 1, 1,  5}, {1, 1, 1, 0,  6}, {0, 0, 0, 0, 0}, {0, 0, 0, 1,  2}, {1, 1, 0, 1,  5}, {1, 1, 0, 1,  6}, {0, 1, 1, 1,  5}, {0, 1, 1, 0,  4}}},   // row 6
    {{{1, 2, 1, 1,  1}, {1, 1, 1, 1,  1}, {0, 1, 0, 1,  3}, {1, 1, 1, 1,  4}, {1, 1, 1, 1,  4}, {1, 1, 0, 0,  5}, {0, 0, 1, 0, 10}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 1,  5}, {1, 1, 1, 2,  4}}},   // row 7
    {{{1, 0, 0, 1,  1}, {1, 1, 1, 0,  3}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  5}, {1, 1, 0, 0,  6}, {0, 0, 0, 0, 0}, {1, 0, 1, 1, 11}, {0, 1, 0, 1, 12}, {0, 1, 1, 0, 11}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0,  2}}},   // row 8
    {{{0, 0, 0, 0, 0}, {1, 0, 0, 1,  1}, {0, 1, 0, 1,  3}, {1, 1, 1, 0,  4}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 10}, {1, 1, 0, 0, 11}, {0, 0, 0, 0, 0}, {1, 0, 0, 1, 11}, {0, 1, 1, 1,  6}, {0, 1, 1, 0, 12}, {0, 0, 0, 0, 0}}},   // row 9
    {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 1,  6}, {0, 1, 1, 0,  5}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0,  2}, {0, 0, 0, 0, 0}, {1, 0, 0, 1, 11}, {1, 1, 1, 1, 12}, {0, 1, 0, 0,  5}}},   // row 10
    {{{0, 0, 0, 0, 0}, {0, 0, 1, 1,  5}, {0, 1, 1, 1,  4}, {1, 1, 0, 1,  5}, {1, 1, 1, 0,  6}, {0, 0, 0, 0, 0}, {0, 0, 1, 1,  4}, {1, 1, 1, 1,  5}, {0, 1, 0, 0,  2}, {0, 0, 0, 0, 0}, {1, 0, 1, 1, 12}, {0, 1, 1, 0, 11}}},   // row 11
    {{{0, 0, 0, 0, 0}, {1, 0, 0, 1,  2}, {1, 1, 0, 0,  5}, {0, 0, 0, 0, 0}, {1, 0, 0, 1,  6}, {0, 1, 0, 1,  4}, {1, 1, 0, 1,  4}, {1, 1, 0, 0,  3}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 1, 11}, {1, 1, 0, 2,  5}}},   // row 12
}};

// Spawn patterns: counts, respawn delay, entries (kind, weight) and the entry (1-based, 0 none)
// that the bat takes at night and in the morning.
struct SpawnPattern {
    int pattern;
    int maxMonsters, initialMonsters, respawnDelay;
    int entries;
    std::array<std::array<int, 2>, 8> entry;
    int batEntry;
};

inline constexpr SpawnPattern kSpawnPatterns[] = {
    // pat max ini delay n  entries (kind, weight)                                                  bat
    {1,  4, 4, 12, 4, {{{1, 15}, {2, 15}, {3, 20}, {6, 20}}}, 1},   // the weights add up to 70
    {2,  5, 6, 10, 2, {{{3, 90}, {4, 10}}}, 0},
    {3,  3, 4, 12, 4, {{{7, 25}, {8, 25}, {10, 25}, {11, 25}}}, 0},
    {4,  3, 4, 12, 5, {{{5, 25}, {6, 20}, {9, 25}, {10, 15}, {11, 15}}}, 3},
    {5,  4, 4, 12, 5, {{{3, 20}, {6, 20}, {7, 20}, {8, 20}, {9, 20}}}, 2},
    {6,  3, 4, 12, 4, {{{6, 25}, {5, 25}, {7, 25}, {8, 25}}}, 0},
    {10, 4, 4, 12, 4, {{{10, 35}, {11, 35}, {12, 15}, {13, 15}}}, 0},
    {11, 4, 3, 12, 8, {{{10, 15}, {11, 15}, {12, 5}, {13, 5}, {5, 15}, {7, 15}, {8, 15}, {9, 15}}}, 5},
    {12, 4, 3, 12, 7, {{{10, 15}, {11, 15}, {12, 5}, {13, 5}, {5, 20}, {6, 20}, {9, 20}}}, 0},
};

void WriteDefaults(ScreenRecord& s) {
    ClearScreenShape(s);
    s.foregroundZoom = 0;
    s.background1 = "ZI-kouya1.jpg";
    s.layers[2] = "SH-kouya1.png";
    s.layers[1] = "";
    s.title = "荒野";
    s.areaLabelCellX = 80;
    s.areaLabelCellY = 208;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    s.deepLine = -400;
    // Written whatever the scenery; the background reads it only on the drifting kinds.
    s.layerScrollPeriod = 2.0f;
    s.extraLayer = "cloud.png";
    s.sceneryKind = 7;
    s.music = "sotoniwa";
    s.maxMonsters = 3;
    s.spawnEntries = 3;
    s.lightMode = 1;
    s.bossFight = 0;
    s.slideFloor = 0;
    s.bossMark = 0;
    s.initialMonsters = 5;
    s.respawnDelay = 5;
    s.spawnKind[1] = 3;
    s.spawnWeight[1] = 60;
    s.spawnKind[2] = base::RandomDraw(8) + 1;
    s.spawnWeight[2] = 30;
    s.spawnKind[3] = base::RandomDraw(6) + 1;
    s.spawnWeight[3] = 30;
}

// Whether a screen has an exit on a side (any value but 0, area exits included).
bool HasUp(int x, int y) { return ScreenAt(x, y).exitUp != 0; }
bool HasDown(int x, int y) { return ScreenAt(x, y).exitDown != 0; }
bool HasLeft(int x, int y) { return ScreenAt(x, y).exitLeft != 0; }
bool HasRight(int x, int y) { return ScreenAt(x, y).exitRight != 0; }

void AddWastelandPiece(int x, int y) { ScreenAddPiece(1, 2, 512, 150, 850, 326, x, y); }
void SetWastelandProp(int i, int x, int baseLine, int y) { ScreenSetProp(i, 2, 0, 512, 100, 660, x, baseLine, y); }

bool At(int x, int y) { return BuildScreenX == x && BuildScreenY == y; }

// The decoration, walls and props of the screen under construction.
void DecorateScreen() {
    const int x = BuildScreenX, y = BuildScreenY;
    if (At(2, 1)) AddWastelandPiece(300, 230);
    if (At(7, 1)) AddWastelandPiece(350, 280);
    if (At(9, 3)) AddWastelandPiece(250, 230);
    if (At(5, 4) || At(3, 6) || At(7, 6) || At(5, 8)) AddWastelandPiece(350, 250);
    // The large picture behind the two ways into the fire shrine.
    if (At(12, 7) || At(12, 12)) ScreenAddPiece(1, 2, 512, 512, 1024, 1024, 512, 0);
    ShapeWastelandEdges();
    if ((x == 11 && y >= 6) || (x == 12 && y >= 8)) {
        SetWastelandProp(1, 350, 290, 200);
        SetWastelandProp(2, 650, 290, 200);
        ScreenAddTerrainRect(36, 45, 30, 33, 90);
        ScreenAddTerrainRect(66, 75, 30, 33, 90);
    }
    if (At(12, 7)) {
        ScreenSetProp(1, 2, 200, 512, 380, 840, 330, 295, 5);
        SetWastelandProp(2, 650, 290, 200);
        ScreenAddTerrainRect(34, 48, 30, 33, 800);
        ScreenAddTerrainRect(66, 75, 30, 33, 90);
    }
    if (At(12, 6)) ScreenAddPiece(2, 2, 200, 512, 380, 840, 330, 380);
}

}  // namespace

void ShapeWastelandScreen(int up, int left, int down, int right, int pattern) {
    BuildScreenX += 1;
    ScreenRecord& s = Building();
    s.exitUp = up;
    s.exitLeft = left;
    s.exitDown = down;
    s.exitRight = right;
    SetWastelandSpawnTable(pattern);
}

void SetWastelandSpawnTable(int pattern) {
    ScreenRecord& s = Building();
    for (const SpawnPattern& p : kSpawnPatterns) {
        if (p.pattern != pattern) continue;
        s.maxMonsters = p.maxMonsters;
        s.initialMonsters = p.initialMonsters;
        s.spawnEntries = p.entries;
        s.respawnDelay = p.respawnDelay;
        for (int i = 0; i < p.entries; ++i) {
            s.spawnKind[static_cast<size_t>(i + 1)] = p.entry[static_cast<size_t>(i)][0];
            s.spawnWeight[static_cast<size_t>(i + 1)] = p.entry[static_cast<size_t>(i)][1];
        }
        // Bats are about at night and in the morning; the entry keeps its weight.
        if (p.batEntry > 0 && (TimeOfDay == 3 || TimeOfDay == 4)) s.spawnKind[static_cast<size_t>(p.batEntry)] = kBatKind;
    }
    if (BuildScreenX > 6 && s.maxMonsters < 4) s.maxMonsters += 1;
}

void ShapeWastelandEdges() {
    const int x = BuildScreenX, y = BuildScreenY;
    const ScreenRecord& s = Building();
    auto PK = ScreenAddPieceByKind;
    auto T = ScreenAddTerrainRect;

    T(0, 104, 0, 48, 0);
    if (s.exitUp == 0) {
        PK(1, 28, -60, 0);
        PK(1, 28, 520, -12);
        T(0, 104, 0, 14, 800);
    } else {
        if (s.exitLeft > 0 && !(HasUp(x - 1, y) && HasLeft(x, y - 1))) {
            PK(1, 28, -600, 15);
            T(0, 10, 0, 14, 800);
        }
        if (s.exitRight > 0 && !(HasUp(x + 1, y) && HasRight(x, y - 1))) {
            PK(1, 28, 900, 15);
            T(92, 104, 0, 12, 800);
            T(95, 104, 13, 14, 800);
        }
    }
    if (s.exitLeft == 0) {
        PK(1, 25, -20, -120);
        PK(1, 25, -20, 100);
        T(0, 10, 0, 48, 800);
    }
    if (s.exitRight == 0) {
        PK(1, 26, 880, -120);
        PK(1, 26, 880, 100);
        T(92, 104, 0, 48, 800);
    }
    if (s.exitDown == 0) {
        PK(2, 27, 510, 329);
        PK(2, 27, -50, 329);
        T(0, 104, 43, 48, 800);
    } else {
        if (s.exitLeft > 0 && !(HasDown(x - 1, y) && HasLeft(x, y + 1))) {
            PK(2, 27, -580, 319);
            T(0, 10, 43, 48, 800);
        }
        if (s.exitRight > 0 && !(HasDown(x + 1, y) && HasRight(x, y + 1))) {
            PK(2, 27, 900, 319);
            T(92, 104, 43, 48, 800);
        }
    }
}

void WastelandBuildMap() {
    LoadAreaMapState("MP29");
    MapSetMaxX = kGrid;
    MapSetMaxY = kGrid;
    AreaName = "荒地";

    for (int x = 0; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) WriteDefaults(Screens[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    }

    for (int y = 1; y <= kGrid; ++y) {
        BuildScreenX = 0;
        BuildScreenY = y;
        for (const Cell& c : kGridCells[static_cast<size_t>(y - 1)]) {
            ShapeWastelandScreen(c.up, c.left, c.down, c.right, c.pattern);
        }
    }

    // ミティ's screen holds no enemies.
    Screens[7][7].maxMonsters = 0;
    Screens[7][7].initialMonsters = 0;

    for (int y = 1; y <= kGrid; ++y) {
        for (int x = 1; x <= kGrid; ++x) {
            BuildScreenX = x;
            BuildScreenY = y;
            DecorateScreen();
        }
    }

    // Until the fire quest starts the wasteland's monsters keep up with the leader.
    if (StoryFlags[kFlagFireQuest] == 0 && MinMonsterLevel > 0) MinMonsterLevel = -1;

    // The books come back on every build until they are taken; (9,2)'s book and its first-visit
    // reward share the screen's one item.
    ScreenPutTechniqueBook(3, 3, 3, 2);
    ScreenPutTechniqueBook(12, 2, 4, 2);
    ScreenPutTechniqueBook(2, 12, 2, 2);
    ScreenPutTechniqueBook(9, 2, 7, 2);

    // A save may hold any level: the sum stops at the 16-bit limit.
    const int level = base::Clamp16(int64_t{LeaderLevel()} + 5);
    if (MinMonsterLevel < 0) {
        MinMonsterLevel = level < 25 ? 25 : level;
    } else if (MinMonsterLevel == 0) {
        MinMonsterLevel = level < 24 ? 24 : level;
        ScreenPutReward1(2, 8);
        ScreenPutReward4(4, 11);
        ScreenPutReward4(5, 5);
        ScreenPutReward4(5, 2);
        ScreenPutReward4(8, 6);
        ScreenPutMaterial(1, 4, 30);
        ScreenPutReward6(9, 2);
        ScreenPutReward7(8, 10);
        ScreenRecord& s = Screens[6][9];
        s.objectCategory = 14;
        s.objectEntry = 26;
        s.objectX = 510;
        s.objectY = 280;
    }

    ScreenPutSavePoint(10, 6);
    ScreenPutSavePoint(12, 10);
}

}  // namespace game
