// field/map_registry.h: which map set an area name belongs to, how long since each was visited,
// the on-entry spawner of each area, the captions shown for an area, the fixed leader placements
// of a script command, and saving and rebuilding the current map set.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kMapSetCount = 45;   // map sets 1..45 (1..44 named)
inline constexpr int kVisitAgeCap = 1000;

// Screen entries since each map set was last the current one; capped at 1000. Index 0..45.
extern std::array<int, kMapSetCount + 1> MapSetVisitAge;

// One row of the name-to-number table.
struct MapSetOfArea {
    std::string_view area;
    int mapSet;
};

inline constexpr std::array<MapSetOfArea, 37> kMapSetOfArea = {{
    //  area           set
    {"キャンプ",        1},
    {"街道",            1},
    {"北西の森",        2},
    {"北東の森",        3},
    {"南西の森",        4},
    {"南東の森",        5},
    {"坑道",            8},
    {"坑道2",           9},
    {"海岸",           10},
    {"洞窟1",          11},
    {"洞窟2",          12},
    {"洞窟3",          13},
    {"洞窟4",          14},
    {"水神殿",         15},
    {"地神殿",         17},
    {"地神殿2",        18},
    {"地神殿3",        19},
    {"地神殿4",        20},
    {"風神殿",         21},
    {"風神殿2",        22},
    {"風神殿3",        23},
    {"風神殿4",        24},
    {"風神殿5",        25},
    {"炎神殿",         28},
    {"荒地",           29},
    {"魔法の森",       30},
    {"風の砦",         32},
    {"闇の間",         35},
    {"光の塔",         36},
    {"光の塔2",        37},
    {"光の塔3",        38},
    {"光の塔4",        39},
    {"光の塔5",        40},
    {"光の塔6",        41},
    {"光の塔7",        42},
    {"光の塔8",        43},
    {"魔神殿",         44},
}};
// Numbers 6, 7, 16, 26, 27, 31, 33, 34 and 45 belong to no name.

// A fixed leader placement of the script command that places the leader.
struct LeaderPreset {
    int preset;
    int screenX, screenY;
    int x, depth;
    int facing;
    int mapSet;
};

inline constexpr std::array<LeaderPreset, 5> kLeaderPresets = {{
    // preset  screen    x    depth facing set
    {1,        10, 8,  830,  240,   0,     8},    // 坑道
    {2,         1, 1,  190,  240,   1,     7},    // map set 7 has no area: only the grid reset runs
    {3,         1, 8,  190,  240,   1,     9},    // 坑道2
    {5,        15, 1,  830,  250,   0,    11},    // 洞窟1
    {6,         8, 4,  830,  280,   0,    10},    // 海岸
}};

// Map-set number of an area name; 0 when the name is not in the table. Exact comparison.
int GetMapSetOfArea(std::string_view areaName);
// Map-set number of the current AreaName.
int GetMapSetOfArea();

// BuildMapSet with the current area's map-set number. The caller has set AreaName and the screen
// coordinates and enters the screen afterwards.
void RebuildCurrentMapSet();
// Writes the current map set's screens to the working set as "MP<n>" (a GameError when the file
// cannot be written).
void SaveCurrentMapSet();
// On every screen entry: the current map set's age becomes 0, every other one grows by 1 up to
// 1000.
void AgeMapSetVisits();
// Runs the on-entry spawner of the current area (every test that matches, in table order).
void DispatchAreaSpawn();
// The caption (glyph-code text) of an area name or a screen title; "" for a name without one.
std::string GetAreaDisplayName(std::string_view name);
// Puts the leader at fixed spot `preset` (1, 2, 3, 5, 6) of another map set and enters it; any
// other number does nothing.
void PlaceLeaderPreset(int preset);

void ResetMapRegistryState();

}  // namespace game
