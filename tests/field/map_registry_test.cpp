// The map-set registry: area names to map-set numbers, visit ages, the on-entry spawners by
// name, captions, saving the current map set and the fixed leader placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "areas/area_calls.h"
#include "base/glyph_text.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "nav_fixture.h"
#include "party/actors.h"

namespace {

using namespace game;

using MapRegistryTest = navtest::NavTest;

// Lookup is by the whole name. A trailing space ("キャンプ ") or a floor number past the last one
// ("光の塔9") is enough to turn a match into 0.
TEST(MapRegistry, MapSetOfEachAreaName) {
    struct Case { std::string_view name; int mapSet; } cases[] = {
        {"キャンプ", 1}, {"街道", 1}, {"北西の森", 2}, {"南東の森", 5}, {"坑道", 8}, {"坑道2", 9},
        {"海岸", 10}, {"洞窟1", 11}, {"洞窟4", 14}, {"水神殿", 15}, {"地神殿", 17}, {"地神殿3", 19},
        {"地神殿4", 20}, {"風神殿", 21}, {"風神殿5", 25}, {"炎神殿", 28}, {"荒地", 29}, {"魔法の森", 30},
        {"風の砦", 32}, {"闇の間", 35}, {"光の塔", 36}, {"光の塔2", 37}, {"光の塔7", 42}, {"光の塔8", 43},
        {"魔神殿", 44},
        // Anything else is 0: no partial or prefix match.
        {"", 0}, {"森", 0}, {"地神殿外庭", 0}, {"光の塔9", 0}, {"風神殿6", 0}, {"キャンプ ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetMapSetOfArea(c.name), c.mapSet) << c.name;
    // The form without an argument reads the global AreaName, so the result depends on whatever
    // set that name last.
    AreaName = "風の砦";
    EXPECT_EQ(GetMapSetOfArea(), 32);
}

// One call adds 1 to entries 1 to 45 and stops at 1000, so 999 becomes 1000 and 1000 stays. The
// entry of the map set that AreaName stands for is set to 0 instead.
TEST_F(MapRegistryTest, EveryEntryAgesButTheCurrentMapSetsCappedAtAThousand) {
    MapSetVisitAge.fill(0);
    MapSetVisitAge[10] = 55;
    MapSetVisitAge[3] = 999;
    MapSetVisitAge[4] = 1000;
    // "海岸" is map set 10, so its 55 must drop to 0 rather than grow to 56.
    AreaName = "海岸";
    AgeMapSetVisits();
    EXPECT_EQ(MapSetVisitAge[10], 0);
    EXPECT_EQ(MapSetVisitAge[3], 1000);
    EXPECT_EQ(MapSetVisitAge[4], 1000);
    EXPECT_EQ(MapSetVisitAge[1], 1);
    EXPECT_EQ(MapSetVisitAge[45], 1);
    EXPECT_EQ(MapSetVisitAge[0], 0);   // not a map set

    AreaName = "どこでもない";   // outside the table: every map set ages
    AgeMapSetVisits();
    // Entry 10 is no longer the current one, so it restarts from its reset: 0 becomes 1, while
    // entry 1 reaches 2 on its second call.
    EXPECT_EQ(MapSetVisitAge[10], 1);
    EXPECT_EQ(MapSetVisitAge[1], 2);
    EXPECT_EQ(MapSetVisitAge[0], 0);
}

// The choice goes by the name itself, not by its map-set number: "地神殿外庭" has number 0 in the
// registry and still gets the earth shrine's spawner. Comparing whole call lists also proves that
// no second spawner runs for a name that could fit two tests.
TEST_F(MapRegistryTest, OnEntrySpawnersAreChosenByName) {
    struct Case { std::string_view name; std::vector<std::string> calls; } cases[] = {
        {"キャンプ", {"CampSpawnActors"}},
        {"地神殿2", {"EarthShrineSpawnActors"}},      // first three characters
        {"地神殿外庭", {"EarthShrineSpawnActors"}},
        {"風神殿4", {"WindShrineSpawnActors"}},
        {"風の砦", {"FortSpawnActors"}},              // not a wind-shrine floor
        {"光の塔5", {"TowerOfLightSpawnActors"}},
        {"洞窟3", {"CaveSpawnActors"}},               // first two characters
        {"坑道2", {"MineTunnelSpawnActors"}},         // its own exact test
        {"坑道", {"MineTunnelSpawnActors"}},
        {"魔神殿", {"DemonShrineSpawnActors"}},
        {"魔法の森", {"MagicForestSpawnActors"}},
        {"闇の間", {"DarkHallSpawnActors"}},
        {"森", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // The log grows with each dispatch, so without this the next case would also see the calls
        // of the previous one.
        AreaCalls.clear();
        AreaName = std::string(c.name);
        DispatchAreaSpawn();
        EXPECT_EQ(AreaCalls, c.calls) << c.name;
    }
}

TEST(MapRegistry, NamesOfOneGroupShareACaption) {
    const std::vector<std::vector<std::string_view>> groups = {
        {"坑道", "坑道2"}, {"洞窟1", "洞窟2", "洞窟3", "洞窟4"}, {"街道", "北西の森"},
        {"北東の森", "森"}, {"南東の森", "草原", "南西の森"},
    };
    for (const auto& group : groups) {
        // The first name supplies the reference caption. It must not be empty, or a group of names
        // without captions would pass as equal.
        const std::string caption = GetAreaDisplayName(group.front());
        EXPECT_FALSE(caption.empty()) << group.front();
        for (std::string_view name : group) EXPECT_EQ(GetAreaDisplayName(name), caption) << name;
    }
    // Each floor has its own caption.
    EXPECT_NE(GetAreaDisplayName("地神殿"), GetAreaDisplayName("地神殿2"));
    EXPECT_NE(GetAreaDisplayName("光の塔7"), GetAreaDisplayName("光の塔8"));
    EXPECT_EQ(GetAreaDisplayName("海岸"), std::string(base::GlyphText<"海岸">()));
    // Every other name, the empty one included, has none.
    for (std::string_view name : {"", "地神殿外庭", "風神殿6", "試験場"}) EXPECT_EQ(GetAreaDisplayName(name), "") << name;
    // Captions are glyph-code texts: three digits a glyph.
    for (const MapSetOfArea& row : kMapSetOfArea) {
        // The rows come from the registry table itself, so an area added there without a caption
        // fails here.
        const std::string caption = GetAreaDisplayName(row.area);
        EXPECT_FALSE(caption.empty()) << row.area;
        EXPECT_EQ(caption.size() % 3, 0u) << row.area;
        EXPECT_TRUE(std::all_of(caption.begin(), caption.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    }
}

// The file number is looked up from AreaName at the moment of saving, not remembered from the
// build. No build runs between the two saves, yet the second goes to MP0 because an unknown name
// gives 0.
TEST_F(MapRegistryTest, SavingTheCurrentMapSetNamesItsFileByNumber) {
    BuildMapSet(23);
    // The saved number follows from this name, so the test stops here if the build left another
    // one.
    ASSERT_EQ(AreaName, "風神殿3");
    SaveCurrentMapSet();
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/QLT/MAP/dat-1/MP23.qlm"));
    AreaName = "どこでもない";
    SaveCurrentMapSet();
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/QLT/MAP/dat-1/MP0.qlm"));
}

TEST_F(MapRegistryTest, RebuildingTheCurrentMapSetBuildsItsAreaByName) {
    AreaName = "炎神殿";
    // Cleared so that the 18 expected below can only come from the rebuild.
    MapSetMaxX = 0;
    RebuildCurrentMapSet();
    EXPECT_EQ(AreaName, "炎神殿");
    EXPECT_EQ(MapSetMaxX, 18);
    EXPECT_EQ(MapSetMaxY, 11);
    AreaCalls.clear();
    // The name is in the registry as map set 20, so the lookup succeeds and it is the build that
    // has nothing to run.
    AreaName = "地神殿4";   // a number without a builder
    RebuildCurrentMapSet();
    EXPECT_TRUE(AreaCalls.empty());
}

TEST_F(MapRegistryTest, LeaderPresetsPlaceTheLeaderOnAnotherMapSet) {
    // The starting values differ from what preset 6 sets, so an ignored preset and an applied one
    // can be told apart.
    BuildMapSet(1);
    CurrentScreenX = 2;
    CurrentScreenY = 2;
    ActorX[1] = 400;
    ActorY[1] = 300;
    Actors[1].facing = 1;

    // These numbers must change nothing. 4 lies between the working presets 3 and 6, so a range
    // check alone would not be enough.
    for (int preset : {0, 4, 7, -1}) {
        AreaCalls.clear();
        PlaceLeaderPreset(preset);
        EXPECT_TRUE(AreaCalls.empty()) << preset;
        EXPECT_EQ(AreaName, "キャンプ") << preset;
        EXPECT_EQ(CurrentScreenX, 2) << preset;
        EXPECT_EQ(ActorX[1], 400.0f) << preset;
    }

    PlaceLeaderPreset(6);
    EXPECT_EQ(AreaName, "海岸");
    EXPECT_EQ(CurrentScreenX, 8);
    EXPECT_EQ(CurrentScreenY, 4);
    EXPECT_EQ(ActorX[1], 830.0f);
    EXPECT_EQ(ActorY[1], 280.0f);
    EXPECT_EQ(Actors[1].facing, 0);
    // A build clears the visit marks of the whole grid, so the mark has to be set after the map
    // set is built.
    EXPECT_EQ(Screens[8][4].visited, 1);   // entered

    // Starts from what preset 6 left, where facing is 0, so the 1 expected below is written by
    // this preset.
    PlaceLeaderPreset(3);
    EXPECT_EQ(AreaName, "坑道2");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 8);
    EXPECT_EQ(ActorX[1], 190.0f);
    EXPECT_EQ(Actors[1].facing, 1);
}

}  // namespace
