// field/map_sets.cpp: the map-set build table and the area event table.
#include "field/map_sets.h"

#include <array>
#include <utility>
#include <string_view>

#include "areas/camp_map.h"
#include "areas/dungeons.h"
#include "areas/forests.h"
#include "areas/outdoor.h"
#include "areas/shrines.h"
#include "base/bounded_log.h"
#include "base/utf8.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "shell/main_loop.h"

namespace game {

std::vector<int> DispatchedAreaEvents;

namespace {

using AreaProcedure = void (*)();
using EventProcedure = void (*)(int);

// One buildable map set: the procedure that defines its monster kinds, then its floor builder.
struct MapSetBuild {
    int id;
    AreaProcedure monsterKinds;
    AreaProcedure buildFloor;
};

inline constexpr std::array<MapSetBuild, 34> kMapSetBuilds = {{
    // id  monster kinds               floor builder
    {1,  CampMonsterKinds,         CampBuildMap},
    {2,  ForestNWMonsterKinds,     ForestNWBuildMap},
    {3,  ForestNEMonsterKinds,     ForestNEBuildMap},
    {4,  ForestSWMonsterKinds,     ForestSWBuildMap},
    {5,  ForestSEMonsterKinds,     ForestSEBuildMap},
    {8,  MineTunnelMonsterKinds,   MineTunnelBuildFloor1},
    {9,  MineTunnelMonsterKinds,   MineTunnelBuildFloor2},
    {10, CoastMonsterKinds,        CoastBuildMap},
    {11, CaveMonsterKinds,         CaveBuildFloor1},
    {12, CaveMonsterKinds,         CaveBuildFloor2},
    {13, CaveMonsterKinds,         CaveBuildFloor3},
    {14, CaveMonsterKinds,         CaveBuildFloor4},
    {15, WaterShrineMonsterKinds,  WaterShrineBuildMap},
    {17, EarthShrineMonsterKinds,  EarthShrineBuildFloor1},
    {18, EarthShrineMonsterKinds,  EarthShrineBuildFloor2},
    {19, EarthShrineMonsterKinds,  EarthShrineBuildFloor3},
    {21, WindShrineMonsterKinds,   WindShrineBuildFloor1},
    {22, WindShrineMonsterKinds,   WindShrineBuildFloor2},
    {23, WindShrineMonsterKinds,   WindShrineBuildFloor3},
    {24, WindShrineMonsterKinds,   WindShrineBuildFloor4},
    {25, WindShrineMonsterKinds,   WindShrineBuildFloor5},
    {28, FireShrineMonsterKinds,   FireShrineBuildMap},
    {29, WastelandMonsterKinds,    WastelandBuildMap},
    {30, MagicForestMonsterKinds,  MagicForestBuildMap},
    {32, FortMonsterKinds,         FortBuildMap},
    {35, DarkHallMonsterKinds,     DarkHallBuildMap},
    {36, TowerOfLightMonsterKinds, TowerOfLightBuildFloor1},
    {37, TowerOfLightMonsterKinds, TowerOfLightBuildFloor2},
    {38, TowerOfLightMonsterKinds, TowerOfLightBuildFloor3},
    {39, TowerOfLightMonsterKinds, TowerOfLightBuildFloor4},
    {40, TowerOfLightMonsterKinds, TowerOfLightBuildFloor5},
    {41, TowerOfLightMonsterKinds, TowerOfLightBuildFloor6},
    {42, TowerOfLightMonsterKinds, TowerOfLightBuildFloor7},
    {44, DemonShrineMonsterKinds,  DemonShrineBuildMap},
}};

// How an event row tests AreaName: the whole name, or its first `length` characters.
struct AreaEventRow {
    std::string_view word;
    int length;                 // 0: the whole name must equal the word
    EventProcedure procedure;
};

// Tried in this order; every matching row runs (no name matches two).
inline constexpr std::array<AreaEventRow, 19> kAreaEventRows = {{
    // word       compare        procedure
    {"キャンプ",   0, CampEventCheck},
    {"北西の森",   0, ForestNWEventCheck},
    {"北東の森",   0, ForestNEEventCheck},
    {"南西の森",   0, ForestSWEventCheck},
    {"南東の森",   0, ForestSEEventCheck},
    {"風の砦",     0, FortEventCheck},
    {"海岸",       0, CoastEventCheck},
    {"荒地",       0, WastelandEventCheck},
    {"魔法の森",   0, MagicForestEventCheck},
    {"地神殿",     3, EarthShrineEventCheck},      // also the outer garden 地神殿外庭
    {"水神殿",     3, WaterShrineEventCheck},
    {"風神殿",     3, WindShrineEventCheck},
    {"炎神殿",     0, FireShrineEventCheck},
    {"魔神殿",     0, DemonShrineEventCheck},
    {"光の塔",     3, TowerOfLightEventCheck},
    {"洞窟",       2, CaveEventCheck},
    {"坑道2",      0, MineTunnelEventCheck},      // both tunnel floors share one rule set
    {"坑道",       0, MineTunnelEventCheck},
    {"闇の間",     0, DarkHallEventCheck},
}};

bool RowMatches(const AreaEventRow& row) {
    if (row.length == 0) return AreaName == row.word;
    return base::Utf8Left(AreaName, row.length) == row.word;
}

// Every kind record back to its defaults: nothing of the map set built before survives, so a
// kind that the new area's table leaves unwritten holds no stale, already scaled values.
void ResetMonsterKindTable() {
    for (MonsterKindRecord& kind : MonsterKinds) {
        kind = MonsterKindRecord{};
        kind.kindFactor = 1.0f;
        kind.singlePose = 0;
    }
}

// Every field that the map-state file does not keep goes back to its default on the whole grid:
// builders write only the fields their area uses (the camp sets no enemy counts on some screens,
// no builder sets the exit depths or the hazard period), and nothing of the area built before
// may carry over into them. The saved fields are left to the builder's state load.
void ResetUnsavedScreenFields() {
    for (auto& column : Screens) {
        for (ScreenRecord& s : column) {
            ScreenRecord fresh;
            fresh.monstersLeft = s.monstersLeft;
            fresh.respawnCountdown = s.respawnCountdown;
            fresh.rewardOnClear = s.rewardOnClear;
            fresh.objectCategory = s.objectCategory;
            fresh.objectEntry = s.objectEntry;
            fresh.objectX = s.objectX;
            fresh.objectY = s.objectY;
            fresh.objectExtra = s.objectExtra;
            s = std::move(fresh);   // visited, level bonus and boss mark are cleared with the rest
        }
    }
    // The piece and terrain lists of the first screen built start afresh even when the same
    // area and screen were the last ones built.
    BuilderScreenX = -1;
    BuilderScreenY = -1;
    BuilderAreaName.clear();
}

}  // namespace

void BuildMapSet(int id) {
    // Visit marks, level bonuses and boss marks are cleared over the whole grid, so no screen
    // of a new map set (a new game starts on (0,0)) inherits them from the one built before.
    ResetUnsavedScreenFields();
    for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) {
            ScreenRecord& s = Screens[x][y];
            s.rewardOnClear = 0;
            s.objectCategory = 0;
            s.objectEntry = 0;
            s.objectX = 510;
            s.objectY = 280;
        }
    }
    ResetMonsterKindTable();

    bool built = false;
    for (const MapSetBuild& row : kMapSetBuilds) {
        if (row.id != id) continue;
        row.monsterKinds();
        row.buildFloor();
        built = true;
        break;
    }
    // Without a builder there is nothing of this map set to raise.
    if (!built) return;

    for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) {
            ScreenRecord& s = Screens[x][y];
            if (s.initialMonsters < 1 || s.maxMonsters < 1 || s.bossKind != 0) continue;
            if (Difficulty == 2) {
                s.initialMonsters += 1;
            } else if (Difficulty == 3) {
                s.maxMonsters += 1;
                s.initialMonsters += 1;
            }
            if (s.maxMonsters >= 6) s.maxMonsters = 5;
        }
    }
}

void DispatchAreaEvent(int trigger) {
    base::AppendToLog(DispatchedAreaEvents, trigger);
    EventNotFired = 0;
    const int writtenBefore = ScriptLinesWritten;
    bool ruleSet = false;
    for (const AreaEventRow& row : kAreaEventRows) {
        if (!RowMatches(row)) continue;
        ruleSet = true;
        row.procedure(trigger);
    }
    // Only a script written by this trigger's rules may start: an area without rules, or rules
    // that wrote nothing, must not replay the script left in the buffer by an earlier scene.
    if (!ruleSet || ScriptLinesWritten == writtenBefore) EventNotFired = -1;
    // A running script is never interrupted or restarted by a new trigger.
    if (EventRunning == 1) EventNotFired = -1;
    if (EventNotFired != -1) ScriptStartFromArea();
}

void ResetMapSetsState() { DispatchedAreaEvents.clear(); }

}  // namespace game
