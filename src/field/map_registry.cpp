// field/map_registry.cpp: the tables keyed by area name and the visit ages of the map sets.
#include "field/map_registry.h"

#include <algorithm>
#include <string>

#include "areas/dungeons.h"
#include "areas/forests.h"
#include "areas/outdoor.h"
#include "areas/shrines.h"
#include "base/glyph_text.h"
#include "base/utf8.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "party/actors.h"
#include "persist/map_state.h"

namespace game {

// Looks up what belongs to an area by scanning small constant tables, mostly with the shared
// AreaName as the key. GetMapSetOfArea turns the name into a number, which then selects the set to
// build, the file name to save under and the age to clear. Spawners and captions have tables of
// their own, so a new area needs a row in each one that concerns it. A name without a row raises
// no error: it yields 0, no spawner or an empty caption. PlaceLeaderPreset is the exception,
// taking its map set from the preset row.
std::array<int, kMapSetCount + 1> MapSetVisitAge{};

namespace {

// How a spawner row tests AreaName.
enum class NameTest { kEquals, kFirstThree, kFirstTwo };

// For the two prefix tests the name must be exactly three or two characters long, because the
// shortened area name is compared with it as a whole.
struct AreaSpawner {
    NameTest test;
    std::string_view name;
    void (*spawn)();
};

// Tested independently, in this order; every row that matches runs its spawner.
const std::array<AreaSpawner, 19> kAreaSpawners = {{
    {NameTest::kEquals,     "キャンプ", CampSpawnActors},
    {NameTest::kEquals,     "北西の森", ForestNWSpawnActors},
    {NameTest::kEquals,     "北東の森", ForestNESpawnActors},
    {NameTest::kEquals,     "南西の森", ForestSWSpawnActors},
    {NameTest::kEquals,     "南東の森", ForestSESpawnActors},
    {NameTest::kEquals,     "炎神殿",   FireShrineSpawnActors},
    {NameTest::kEquals,     "水神殿",   WaterShrineSpawnActors},
    {NameTest::kEquals,     "風の砦",   FortSpawnActors},
    {NameTest::kEquals,     "海岸",     CoastSpawnActors},
    {NameTest::kFirstThree, "風神殿",   WindShrineSpawnActors},
    {NameTest::kFirstThree, "地神殿",   EarthShrineSpawnActors},
    {NameTest::kEquals,     "荒地",     WastelandSpawnActors},
    {NameTest::kFirstThree, "光の塔",   TowerOfLightSpawnActors},
    {NameTest::kEquals,     "魔神殿",   DemonShrineSpawnActors},
    {NameTest::kEquals,     "魔法の森", MagicForestSpawnActors},
    {NameTest::kFirstTwo,   "洞窟",     CaveSpawnActors},
    {NameTest::kEquals,     "坑道",     MineTunnelSpawnActors},
    {NameTest::kEquals,     "坑道2",    MineTunnelSpawnActors},
    {NameTest::kEquals,     "闇の間",   DarkHallSpawnActors},
}};

// Prefix tests let one row cover all floors: 風神殿4 is cut to 風神殿 and matches, and 洞窟3 is cut to 洞窟.
// The cut counts characters, not bytes.
bool NameMatches(NameTest test, std::string_view pattern, std::string_view name) {
    switch (test) {
        case NameTest::kEquals: return name == pattern;
        case NameTest::kFirstThree: return base::Utf8Left(name, 3) == pattern;
        case NameTest::kFirstTwo: return base::Utf8Left(name, 2) == pattern;
    }
    // Reached only by a value outside the enumeration, since each named test returns above.
    return false;
}

// The caption of each area name or screen title; names listed with one caption share it.
struct AreaCaption {
    std::string_view name;
    std::string_view caption;
};

// The glyph text is made at compile time and lives as long as the program, so the rows can hold
// plain views of it.
constexpr std::string_view kMineCaption = base::GlyphText<"坑道">();
constexpr std::string_view kCaveCaption = base::GlyphText<"海辺の洞窟">();
constexpr std::string_view kNorthWestCaption = base::GlyphText<"北西の森">();
constexpr std::string_view kNorthEastCaption = base::GlyphText<"北東の森">();
constexpr std::string_view kSouthCaption = base::GlyphText<"南の森">();

// Every name in kMapSetOfArea has a row here; 森 and 草原 have a caption but no map set. The first
// floor of a numbered area carries no digit, so 地神殿 is captioned as floor one and 地神殿2 as floor
// two.
constexpr std::array<AreaCaption, 39> kAreaCaptions = {{
    {"坑道",     kMineCaption},
    {"坑道2",    kMineCaption},
    {"海岸",     base::GlyphText<"海岸">()},
    {"洞窟1",    kCaveCaption},
    {"洞窟2",    kCaveCaption},
    {"洞窟3",    kCaveCaption},
    {"洞窟4",    kCaveCaption},
    {"地神殿",   base::GlyphText<"地神殿 一層">()},
    {"地神殿2",  base::GlyphText<"地神殿 二層">()},
    {"地神殿3",  base::GlyphText<"地神殿 三層">()},
    {"地神殿4",  base::GlyphText<"地神殿 四層">()},
    {"風神殿",   base::GlyphText<"風神殿 一層">()},
    {"風神殿2",  base::GlyphText<"風神殿 二層">()},
    {"風神殿3",  base::GlyphText<"風神殿 三層">()},
    {"風神殿4",  base::GlyphText<"風神殿 四層">()},
    {"風神殿5",  base::GlyphText<"風神殿 五層">()},
    {"炎神殿",   base::GlyphText<"炎神殿">()},
    {"水神殿",   base::GlyphText<"水神殿">()},
    {"荒地",     base::GlyphText<"荒地">()},
    {"魔法の森", base::GlyphText<"魔法の森">()},
    {"キャンプ", base::GlyphText<"キャンプ">()},
    {"街道",     kNorthWestCaption},
    {"北西の森", kNorthWestCaption},
    {"北東の森", kNorthEastCaption},
    {"森",       kNorthEastCaption},
    {"南東の森", kSouthCaption},
    {"草原",     kSouthCaption},
    {"南西の森", kSouthCaption},
    {"闇の間",   base::GlyphText<"闇の間">()},
    {"光の塔",   base::GlyphText<"光の塔 一層">()},
    {"光の塔2",  base::GlyphText<"光の塔 二層">()},
    {"光の塔3",  base::GlyphText<"光の塔 三層">()},
    {"光の塔4",  base::GlyphText<"光の塔 四層">()},
    {"光の塔5",  base::GlyphText<"光の塔 五層">()},
    {"光の塔6",  base::GlyphText<"光の塔 六層">()},
    {"光の塔7",  base::GlyphText<"光の塔 七層">()},
    {"光の塔8",  base::GlyphText<"光の塔 八層">()},
    {"風の砦",   base::GlyphText<"風の砦">()},
    {"魔神殿",   base::GlyphText<"魔神殿">()},
}};

}  // namespace

// The whole name must match, so each floor has its own row: 地神殿3 gives 19. No row holds 0, which
// makes it a clear sign of an unknown name.
int GetMapSetOfArea(std::string_view areaName) {
    for (const MapSetOfArea& row : kMapSetOfArea) {
        if (row.area == areaName) return row.mapSet;
    }
    return 0;
}

int GetMapSetOfArea() { return GetMapSetOfArea(AreaName); }

// For an unknown area the number is 0, and BuildMapSet then still resets the screens and monster
// kinds but builds nothing.
void RebuildCurrentMapSet() {
    int id = GetMapSetOfArea();
    BuildMapSet(id);
}

// The file name follows AreaName at the moment of the call, so save before changing it: 光の塔2 is
// written as MP37.
void SaveCurrentMapSet() { SaveAreaMapState("MP" + std::to_string(GetMapSetOfArea())); }

// When the current area has no map set, current is 0 and matches no index from 1 up, so every set
// grows older. Entry 0 is never touched.
void AgeMapSetVisits() {
    const int current = GetMapSetOfArea();
    for (int i = 1; i <= kMapSetCount; ++i) {
        int& age = MapSetVisitAge[static_cast<size_t>(i)];
        // The cap is applied after adding: 999 becomes 1000, and 1000 stays there.
        age = i == current ? 0 : std::min(age + 1, kVisitAgeCap);
    }
}

void DispatchAreaSpawn() {
    // The scan goes on after a match. If a spawner changes AreaName, later rows see the new name,
    // but earlier rows are not tried again.
    for (const AreaSpawner& row : kAreaSpawners) {
        // Each test reads AreaName as it stands then: a spawner may change it.
        if (NameMatches(row.test, row.name, AreaName)) row.spawn();
    }
}

// Returns its own copy, so the caller may change or keep the text without touching the table.
std::string GetAreaDisplayName(std::string_view name) {
    for (const AreaCaption& row : kAreaCaptions) {
        if (row.name == name) return std::string(row.caption);
    }
    return {};
}

void PlaceLeaderPreset(int preset) {
    const auto row = std::find_if(kLeaderPresets.begin(), kLeaderPresets.end(),
                                  [preset](const LeaderPreset& p) { return p.preset == preset; });
    // Leaves before anything has changed, so an unknown number such as 4 keeps the current screen
    // and leader.
    if (row == kLeaderPresets.end()) return;
    // Called while CurrentScreenX and CurrentScreenY still name the screen being left; the lines
    // below overwrite them.
    LeaveScreen();
    CurrentScreenX = row->screenX;
    CurrentScreenY = row->screenY;
    ActorX[1] = static_cast<float>(row->x);
    ActorY[1] = static_cast<float>(row->depth);
    Actors[1].facing = row->facing;
    // The number comes from the row because AreaName is not set here. Preset 1 puts the leader at
    // 830, 240 on screen 10, 8 of set 8.
    int id = row->mapSet;
    BuildMapSet(id);
    // Comes last, when the coordinates, the leader's position and the grid all belong to the new
    // place.
    PlaceLeaderAfterWarp(0);
}

// Afterwards every set reads 0, the same age as one just visited.
void ResetMapRegistryState() { MapSetVisitAge.fill(0); }

}  // namespace game
