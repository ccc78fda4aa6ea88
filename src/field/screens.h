// field/screens.h: the screens of the current map set, the screen the player is on, and the
// builder operations through which the area floor builders describe each screen: prop sprites,
// decoration pieces, terrain rectangles and the screen's placed item.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kScreenGridSize = 22;     // columns and rows 0..21
inline constexpr int kPropCount = 6;           // props 0..5; 1..5 are shown
inline constexpr int kPieceCount = 16;         // pieces 1..15
inline constexpr int kTerrainCount = 26;       // terrain rectangles 1..25
inline constexpr int kSpawnEntries = 11;       // spawn entries 1..10

// One 1024 x 480 screen of the current area floor. Fields marked (saved) go to the map-state
// file; the rest is rebuilt by the floor builder each time the map set is built.
struct ScreenRecord {
    int visited = 0;                // 1 once entered (saved)
    int objectValue = 0;            // extra value of the placed item (technique book)
    int exitUp = 0, exitDown = 0, exitLeft = 0, exitRight = 0;
    std::array<int, 8> markRects{};
    int areaLabelCellX = 0, areaLabelCellY = 0;
    int floorLabelCellX = 0, floorLabelCellY = 0;
    std::string title;
    std::string displayName;
    int eventOnEntry = 0;
    int eventWhenCleared = 0;
    int hazardLevel = -600;         // floor-damage line; -600 = none
    int hazardPeriod = 0;
    int rewardOnClear = 0;          // (saved)
    int objectCategory = 0;         // item category 0..20 of the placed item; 0 none (saved)
    int objectEntry = 0;            // (saved)
    int objectX = 0, objectY = 0;   // (saved)
    int objectExtra = 0;            // (saved)
    std::string music;
    int slideFloor = 0;
    int bossMark = 0;
    int lightMode = 0;
    int sceneryKind = 24;
    std::string background1;
    int foregroundZoom = 0;
    int mirrorFloor = 0;
    int exitFloorHeight = 0;
    int exitFallDepth = 0;
    int deepLine = -900;            // water line: deeper than -deepLine wades; -900 = no water
    int layerRowA = 0, layerRowB = 0;
    std::string extraLayer;
    float layerScrollPeriod = 1.0f;
    int maxMonsters = 0;
    int initialMonsters = 0;
    int monstersLeft = 0;           // (saved)
    int bossKind = 0;
    int spawnEntries = 0;
    int respawnDelay = 0;
    int respawnCountdown = 0;       // (saved)
    int bossFight = 0;
    std::array<int, kSpawnEntries> spawnKind{};
    std::array<int, kSpawnEntries> spawnWeight{};
    std::array<std::string, 6> layers;   // 1 piece sheet 1, 2 piece sheet 2, 4 a further layer
    std::array<int, kPropCount> propSheet{};
    std::array<int, kPropCount> propX{};
    std::array<int, kPropCount> propBaseLine{};
    std::array<int, kPropCount> propY{};
    std::array<int, kPropCount> propRight{};
    std::array<int, kPropCount> propBottom{};
    std::array<int, kPropCount> propLeft{};
    std::array<int, kPropCount> propTop{};
    int pieceCount1 = 0;            // pieces 1..pieceCount1: back layer
    int pieceCount2 = 0;            // the next pieceCount2: front layer
    std::array<int, kPieceCount> pieceSheet{};
    std::array<int, kPieceCount> pieceLeft{};
    std::array<int, kPieceCount> pieceTop{};
    std::array<int, kPieceCount> pieceRight{};
    std::array<int, kPieceCount> pieceBottom{};
    std::array<int, kPieceCount> pieceX{};
    std::array<int, kPieceCount> pieceY{};
    int terrainCount = 0;           // index of the last terrain rectangle
    // terrain[e][t]: rectangle t (1..25); e = 0 left cell, 1 top, 2 right, 3 bottom, 4 height.
    std::array<std::array<int, kTerrainCount>, 5> terrain{};
    int levelBonus = 0;
};

// Screens[x][y]: first index the column, second the row.
extern std::array<std::array<ScreenRecord, kScreenGridSize>, kScreenGridSize> Screens;
extern int CurrentScreenX;
extern int CurrentScreenY;
extern int BuildScreenX;
extern int BuildScreenY;
extern int MapSetMaxX;
extern int MapSetMaxY;
extern std::string AreaName;

// Builder state: the screen and area the current piece and terrain lists were started for.
extern int BuilderScreenX;
extern int BuilderScreenY;
extern std::string BuilderAreaName;
extern int NextPieceIndex;
extern int NextTerrainIndex;

// Wanted-item requests of the camp, entries 1..4.
extern std::array<int, 5> ItemRequestCategory;
extern std::array<int, 5> ItemRequestIndex;
extern std::array<int, 5> ItemRequestCount;

// The record of the screen the player is on; a current screen outside the grid reads the
// nearest screen inside it.
ScreenRecord& CurrentScreen();
// The record of a screen, or a GameError for coordinates outside 0..21.
ScreenRecord& ScreenAt(int x, int y);

void BeginBuildScreen();
void ScreenSetProp(int i, int sheet, int left, int top, int right, int bottom, int x, int baseLine, int y);
void ScreenSetPropByKind(int i, int kind, int x, int y);
void ScreenAddPiece(int layer, int sheet, int left, int top, int right, int bottom, int x, int y);
void ScreenAddPieceByKind(int layer, int kind, int x, int y);
// Terrain rectangle in cell units; note the argument order x1, x2, y1, y2.
void ScreenAddTerrainRect(int x1, int x2, int y1, int y2, int height);

// Placed-item setters: (x, y) is the screen.
void ScreenPutTechniqueBook(int x, int y, int n, int extra);
void ScreenPutReward1(int x, int y);
void ScreenPutReward2(int x, int y);
void ScreenPutReward4(int x, int y);
void ScreenPutReward5(int x, int y);
void ScreenPutReward6(int x, int y);
void ScreenPutReward7(int x, int y);
void ScreenPutReward8(int x, int y);
void ScreenPutReward9(int x, int y);
void ScreenPutSavePoint(int x, int y);
void ScreenPutMaterial(int x, int y, int index);
void ScreenPutItem(int x, int y, int category, int index);
void ScreenPutRewardItem(int x, int y, int category, int index);

void RollItemRequest(int k);

void ResetScreensState();

}  // namespace game
