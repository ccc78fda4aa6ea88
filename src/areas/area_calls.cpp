#include "areas/area_calls.h"

#include <algorithm>
#include <array>

#include "base/bounded_log.h"
#include "base/game_error.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

std::vector<std::string> AreaCalls;
int AreaEventsFire = 0;

namespace {

// The stand-in floor of each map set: its area, grid bounds, music and light.
struct StandInFloor {
    int mapSet;
    std::string_view area;
    int maxX, maxY;
    std::string_view music;
    int lightMode;     // 1 open sky, 0 indoors
    int sceneryKind;
};

inline constexpr std::array<StandInFloor, 34> kStandInFloors = {{
    // set  area        maxX maxY  music       light scenery
    {1,  "キャンプ",      6,  6,  "field",       1,  0},
    {2,  "北西の森",      8,  8,  "forest",      1,  0},
    {3,  "北東の森",     11, 10,  "forest",      1,  0},
    {4,  "南西の森",      8,  7,  "forest",      1,  0},
    {5,  "南東の森",     11,  6,  "forest",      1,  0},
    {8,  "坑道",         15, 11,  "koudou",      0, 23},
    {9,  "坑道2",        10,  9,  "koudou",      0, 23},
    {10, "海岸",         20, 10,  "greenhills",  1,  0},
    {11, "洞窟1",        16,  5,  "cave1",       0, 22},
    {12, "洞窟2",        10,  8,  "cave1",       0, 22},
    {13, "洞窟3",        12,  8,  "cave1",       0, 22},
    {14, "洞窟4",        14,  7,  "cave1",       0, 22},
    {15, "水神殿",       17, 11,  "sinTI",       0, 24},
    {17, "地神殿",        9, 10,  "sinTI",       0, 24},
    {18, "地神殿2",      10, 10,  "sinTI",       0, 24},
    {19, "地神殿3",      11,  4,  "sinTI",       0, 24},
    {21, "風神殿",       18,  7,  "sinTI",       0, 24},
    {22, "風神殿2",      16,  7,  "sinTI",       0, 24},
    {23, "風神殿3",      16,  8,  "sinTI",       0, 24},
    {24, "風神殿4",      16,  8,  "sinTI",       0, 24},
    {25, "風神殿5",      17,  7,  "sinTI",       0, 24},
    {28, "炎神殿",       19, 11,  "sinTI",       0, 24},
    {29, "荒地",         13, 13,  "valb",        1,  0},
    {30, "魔法の森",      9,  9,  "alice",       1,  0},
    {32, "風の砦",       20,  8,  "gear",        0, 24},
    {35, "闇の間",        3,  5,  "kaisou",      0, 24},
    {36, "光の塔",        5,  5,  "orgel",       0, 29},
    {37, "光の塔2",       5,  5,  "orgel",       0, 29},
    {38, "光の塔3",       5,  5,  "orgel",       0, 29},
    {39, "光の塔4",       5,  5,  "orgel",       0, 29},
    {40, "光の塔5",       5,  5,  "orgel",       0, 29},
    {41, "光の塔6",       5,  5,  "orgel",       0, 29},
    {42, "光の塔7",       5,  5,  "orgel",       0, 29},
    {44, "魔神殿",       16, 20,  "lasbos",      0, 24},
}};

}  // namespace

void StandInCall(std::string_view procedure) { base::AppendToLog(AreaCalls, std::string(procedure)); }

void StandInEventCheck(std::string_view procedure, int trigger) {
    base::AppendToLog(AreaCalls, std::string(procedure) + " " + std::to_string(trigger));
    if (AreaEventsFire == 0) EventNotFired = -1;
    if (AreaEventsFire != 1) return;
    ScriptSetLine(1, 1, 0, std::string(procedure), trigger, 0, "");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
}

void StandInBuildFloor(std::string_view procedure, int mapSet) {
    StandInCall(procedure);
    const auto row = std::find_if(kStandInFloors.begin(), kStandInFloors.end(),
                                  [mapSet](const StandInFloor& f) { return f.mapSet == mapSet; });
    if (row == kStandInFloors.end()) throw base::GameError("no stand-in floor for map set " + std::to_string(mapSet));
    LoadAreaMapState("MP" + std::to_string(mapSet));
    MapSetMaxX = row->maxX;
    MapSetMaxY = row->maxY;
    AreaName = std::string(row->area);
    if (MinMonsterLevel == 0) MinMonsterLevel = 1;   // first visit
    for (int y = 0; y <= MapSetMaxY; ++y) {
        for (int x = 0; x <= MapSetMaxX; ++x) {
            BuildScreenX = x;
            BuildScreenY = y;
            BeginBuildScreen();
            ScreenRecord& s = Screens[x][y];
            s.title = AreaName;
            s.music = std::string(row->music);
            s.lightMode = row->lightMode;
            s.sceneryKind = row->sceneryKind;
            s.exitLeft = x > 0 ? 1 : 0;
            s.exitRight = x < MapSetMaxX ? 1 : 0;
            s.exitUp = y > 0 ? 1 : 0;
            s.exitDown = y < MapSetMaxY ? 1 : 0;
            s.eventOnEntry = 0;
            s.eventWhenCleared = 0;
            s.maxMonsters = 0;
            s.initialMonsters = 0;
            s.bossKind = 0;
            s.bossFight = 0;
            s.terrainCount = 0;
            ScreenAddTerrainRect(0, 115, 0, 52, 0);
        }
    }
}

void ResetAreaCallsState() {
    AreaCalls.clear();
    AreaEventsFire = 0;
}

}  // namespace game
