// The earth shrine's monster kinds, its halls and encounters, and its three floors.
#include "areas/earth_shrine_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/spawn_fixture.h"
#include "monsters/monster_life.h"
#include "monsters/spawning.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// The leader starts at level 3 and the difficulty at 1, so values that follow either are known
// before a floor is built. A test that needs others sets them before its build, because the checks
// read what the build wrote.
class EarthShrineMap : public testsupport::GameFixture {
protected:
    EarthShrineMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 3;
        Difficulty = 1;
    }
    struct Rect {
        int x1, x2, y1, y2, h;
        bool operator==(const Rect&) const = default;
    };
    // Copies the used part of the terrain table into a list that can be compared as a whole. The
    // table counts from 1 and the list from 0, so r[7] in a test is terrain entry 8.
    static std::vector<Rect> Rects(const ScreenRecord& s) {
        std::vector<Rect> out;
        for (int t = 1; t <= s.terrainCount; ++t) {
            const auto& r = s.terrain;
            // The table stores both left and top before right and bottom, while Rect groups the
            // two x values and then the two y values, hence the index order 0, 2, 1, 3, 4.
            out.push_back({r[0][t], r[2][t], r[1][t], r[3][t], r[4][t]});
        }
        return out;
    }
    // Shapes screen (3,2) of a test area with the given arguments.
    static ScreenRecord& Shape(int up, int left, int down, int right, int code, int pits) {
        // The shaper takes no coordinates, so the screen is chosen through the globals first. Each
        // call returns the same Screens[3][2]: a reference kept from an earlier call shows the
        // newest shape, so its checks must come before the next call.
        AreaName = "地神殿";
        BuildScreenX = 3;
        BuildScreenY = 2;
        BeginBuildScreen();
        EarthShrineShapeScreen(up, left, down, right, code, pits);
        return Screens[3][2];
    }
};

TEST_F(EarthShrineMap, KindsScaleOnceByTheDifficultyOfTheBuild) {
    // Difficulty 1 gives the unscaled values. Kind 34 with 1000 hit points gets 1000 * 0.8 = 800
    // at difficulty 0 and 1000 * 1.3 = 1300 at 3, while its range of 100 goes the other way, to
    // 140 and 80.
    struct Case { int difficulty; int hp34, range34, hp19; } cases[] = {
        {0, 800, 140, 1000}, {1, 1000, 100, 1250}, {3, 1300, 80, 1625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        // If the factor were applied to the stored result, the second build at difficulty 0 would
        // give 800 * 0.8 = 640 instead of 800.
        for (int build = 0; build < 2; ++build) {   // a second build does not compound
            BuildMapSet(17);
            EXPECT_EQ(MonsterKinds[34].baseHp, c.hp34);
            EXPECT_EQ(MonsterKinds[34].actionRange, c.range34);
            EXPECT_EQ(MonsterKinds[19].baseHp, c.hp19);
            EXPECT_EQ(MonsterKinds[35].baseHp, 1);   // 0.8 of one hit point is still one
        }
    }
    EXPECT_EQ(MonsterKinds[34].code, "zhli");
    EXPECT_EQ(MonsterKinds[28].code, "cry-e");
    EXPECT_EQ(MonsterKinds[20].name, "扉");
    EXPECT_EQ(MonsterKinds[21].tint, 0x666688);
    EXPECT_EQ(MonsterKinds[17].elementFactor[1], 0.25f);
}

TEST_F(EarthShrineMap, TheLancerGuardsAndTheHippogriffDropsFollowTheGameAtTheBuild) {
    // The first two rows differ only in the level and hold the guard's threshold between 30 and
    // 31. The last two differ only in the story flag, which swaps the first drop and fills the
    // fourth while the guard stays at 18.
    struct Case { int level, flag7, guard, cat1, entry1, chance1, cat4; } cases[] = {
        {30, 0, 0, 16, 1, 950, 0},
        {31, 0, 18, 16, 1, 950, 0},
        {31, 1, 18, 15, 2, 500, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.flag7);
        Characters[1].level = c.level;
        StoryFlags[7] = c.flag7;
        BuildMapSet(18);
        EXPECT_EQ(MonsterKinds[5].guardRate, c.guard);
        EXPECT_EQ(MonsterKinds[19].dropCategory[1], c.cat1);
        EXPECT_EQ(MonsterKinds[19].dropItem[1], c.entry1);
        EXPECT_EQ(MonsterKinds[19].dropChance[1], c.chance1);
        EXPECT_EQ(MonsterKinds[19].dropCategory[4], c.cat4);
        EXPECT_EQ(MonsterKinds[19].dropCategory[5], 4);
    }
}

TEST_F(EarthShrineMap, AHallIsWalledWhereClosedAndOpenWhereItLeads) {
    const ScreenRecord& open = Shape(1, 1, 1, 1, 14, 0);
    EXPECT_EQ(open.pieceCount1, 0);
    EXPECT_EQ(open.pieceCount2, 1);
    // The order of the list is part of the check, since openings are laid over walls already
    // placed. The top wall covers columns 0 to 104 of rows 0 to 15 at 1000, and the later entry
    // for columns 43 to 59 brings the same rows back to 0.
    EXPECT_EQ(Rects(open), (std::vector<Rect>{
        {0, 104, 0, 48, 0}, {0, 104, 0, 15, 1000}, {12, 26, 12, 15, 0}, {76, 89, 12, 15, 0},
        {0, 104, 42, 48, 1000}, {9, 25, 42, 44, 0}, {76, 92, 42, 44, 0},
        {43, 59, 0, 15, 0}, {43, 59, 42, 48, 0}}));
    EXPECT_EQ(open.hazardLevel, -600);

    // Stairs up on the left: the steps, then the side wall over their outer end.
    const ScreenRecord& stairs = Shape(0, 4, 0, 1, 14, 7);
    EXPECT_EQ(stairs.layers[2], "ZI-sinTI3.jpg");
    EXPECT_EQ(stairs.exitFloorHeight, 60);
    // This is a copy, so it outlasts the next call of Shape. The steps rise towards the left, from
    // 10 at columns 22 to 26 up to 75 at columns 0 to 7, and the wall of entry 14 then covers
    // columns 0 to 6.
    const std::vector<Rect> r = Rects(stairs);
    EXPECT_EQ(r[7], (Rect{22, 26, 12, 43, 10}));
    EXPECT_EQ(r[11], (Rect{0, 7, 12, 43, 75}));
    EXPECT_EQ(r[14], (Rect{0, 6, 0, 48, 1000}));
    // Pit mask 7: three pits and one hazard setting.
    EXPECT_EQ(stairs.hazardLevel, -130);
    EXPECT_EQ(stairs.hazardPeriod, 2);
    // The pits are the last entries, so they cut into a finished floor. Mask 7 is 1 + 2 + 4, all
    // three bits set, and each pit's bottom at -139 lies below the hazard level of -130.
    EXPECT_EQ(std::vector<Rect>(r.end() - 3, r.end()), (std::vector<Rect>{
        {22, 29, 20, 44, -139}, {47, 55, 20, 44, -139}, {73, 82, 20, 44, -139}}));

    const ScreenRecord& down = Shape(5, 0, 0, 5, 14, 0);   // a hole and stairs down
    EXPECT_EQ(down.exitFallDepth, -300);
    EXPECT_EQ(down.layers[2], "ZI-sinTI3.jpg");
    const std::vector<Rect> d = Rects(down);
    // These two are searched for anywhere in the list, so a change in the number of entries before
    // them does not fail the test, unlike the fixed positions checked for the stairs up.
    EXPECT_NE(std::find(d.begin(), d.end(), Rect{40, 61, 12, 43, -600}), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), Rect{90, 104, 0, 18, 1000}), d.end());
}

TEST_F(EarthShrineMap, EncounterCodesSetTheTableAndARareRollTakesAnOrdinaryScreen) {
    // A roll of 0.5 is far from the rare result that 0.0 brings below, so the values checked here
    // are those of the encounter code itself.
    base::ScriptRandom({0.5f});
    const ScreenRecord& s = Shape(1, 1, 1, 1, 17, 0);
    EXPECT_EQ(s.maxMonsters, 3);
    EXPECT_EQ(s.spawnEntries, 1);
    EXPECT_EQ(s.spawnKind[1], 21);
    EXPECT_EQ(s.bossKind, 19);
    EXPECT_EQ(s.bossMark, -1);
    EXPECT_EQ(s.respawnDelay, 500);

    // Clearing the record first makes sure that the values checked next were written by this call
    // and not left by the shape before it.
    Screens[3][2] = ScreenRecord{};
    base::ScriptRandom({0.0f});   // the rare roll on a screen without a boss kind
    const ScreenRecord& rare = Shape(1, 1, 1, 1, 5, 0);
    // The rare result replaces the ordinary table as a whole: one monster at most, one entry, and
    // kind 34 with the full weight of 100. It sets the boss mark too, although the screen has no
    // boss kind.
    EXPECT_EQ(rare.maxMonsters, 1);
    EXPECT_EQ(rare.initialMonsters, 1);
    EXPECT_EQ(rare.spawnEntries, 1);
    EXPECT_EQ(rare.respawnDelay, 13);
    EXPECT_EQ(rare.spawnKind[1], 34);
    EXPECT_EQ(rare.spawnWeight[1], 100);
    EXPECT_EQ(rare.bossMark, -1);

    Screens[3][2] = ScreenRecord{};
    base::ScriptRandom({0.0f});   // a boss screen never turns rare
    const ScreenRecord& boss = Shape(1, 1, 1, 1, 18, 0);
    EXPECT_EQ(boss.spawnKind[1], 19);
    EXPECT_EQ(boss.respawnDelay, 500);

    Screens[3][2] = ScreenRecord{};
    base::ScriptRandom({0.5f});   // code 15: the iron myrmecoleo alone with the boss icon, no boss kind
    const ScreenRecord& fifteen = Shape(1, 1, 1, 1, 15, 0);
    // The mark and the boss kind are separate values: a mark of -1 does not imply that bossKind is
    // filled, so code that needs the kind has to test the kind.
    EXPECT_EQ(fifteen.bossKind, 0);
    EXPECT_EQ(fifteen.bossMark, -1);
    EXPECT_EQ(fifteen.spawnKind[1], 17);
}

TEST_F(EarthShrineMap, FirstBuildsSetTheLowestLevelAndPlaceTheItemsOnce) {
    // All three floors are built for the same level 3 leader, so the difference between 15 and 8
    // comes from the floor and not from the party.
    struct Case { int set; int level; } cases[] = {{17, 15}, {18, 8}, {19, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        BuildMapSet(c.set);
        EXPECT_EQ(MinMonsterLevel, c.level);
        EXPECT_EQ(MapSetMaxX, 11);
        EXPECT_EQ(MapSetMaxY, 9);
    }
    BuildMapSet(17);
    EXPECT_EQ(AreaName, "地神殿");
    EXPECT_EQ(Screens[8][7].objectCategory, 17);
    EXPECT_EQ(Screens[8][7].objectEntry, 24);
    EXPECT_EQ(Screens[2][6].objectCategory, 15);
    EXPECT_EQ(Screens[4][7].objectCategory, 19);   // the save point
    EXPECT_EQ(Screens[7][1].objectCategory, 18);   // a technique book
    // Taken: the material, the reward and the book; then the floor is saved and built again.
    Screens[8][7].objectCategory = 0;
    Screens[7][1].objectCategory = 0;
    // The save has to follow the clearing of the two objects, because the rebuild takes their
    // state from it. The leader is raised only afterwards, which shows that the saved level of 15
    // wins over a leader at level 40.
    SaveAreaMapState("MP17");
    Characters[1].level = 40;
    BuildMapSet(17);
    EXPECT_EQ(MinMonsterLevel, 15);   // the saved level stays
    EXPECT_EQ(Screens[8][7].objectCategory, 0);
    EXPECT_EQ(Screens[7][1].objectCategory, 0);
    EXPECT_EQ(Screens[4][7].objectCategory, 19);   // save points come back on every build
    EXPECT_EQ(Screens[11][4].objectCategory, 18);  // and the book not yet taken
    EXPECT_EQ(Screens[1][9].objectCategory, 19);
    EXPECT_EQ(Screens[1][9].objectEntry, 5);

    MinMonsterLevel = -1;   // a negative level is renewed from the leader, without a floor
    Characters[1].level = 3;
    EarthShrineBuildFloor1();
    EXPECT_EQ(MinMonsterLevel, 15);   // read back from the file: the load sets the saved level
}

TEST_F(EarthShrineMap, TheFloorsDoorBossScreensAndBonusesFollowTheStory) {
    StoryFlags[33] = 0;
    BuildMapSet(17);
    // Exit value 4 is the sealed state and 1 an open passage. The build picks it from story flag
    // 33, which is why the floor is built again after the flag changes.
    EXPECT_EQ(Screens[4][5].exitUp, 4);
    EXPECT_EQ(Screens[4][5].pieceSheet[1], 1);   // the door picture on the back wall
    EXPECT_EQ(Screens[1][5].eventOnEntry, 1);
    EXPECT_EQ(Screens[1][5].exitLeft, 4);
    EXPECT_EQ(Screens[2][9].bossKind, 21);
    EXPECT_EQ(Screens[2][9].bossFight, 1);
    EXPECT_EQ(Screens[4][3].levelBonus, 10);
    EXPECT_EQ(Screens[3][3].levelBonus, 0);
    EXPECT_EQ(Screens[6][3].exitRight, 5);
    EXPECT_EQ(Screens[6][3].exitFallDepth, -60);
    EXPECT_EQ(Screens[4][7].title, "地の神殿　地下1階");
    StoryFlags[33] = 1;
    BuildMapSet(17);
    EXPECT_EQ(Screens[4][5].exitUp, 1);

    StoryFlags[38] = 0;
    BuildMapSet(19);
    EXPECT_EQ(Screens[2][3].eventOnEntry, 1);
    EXPECT_EQ(Screens[2][3].bossFight, 1);
    const ScreenRecord& altar = Screens[1][3];
    EXPECT_EQ(altar.eventOnEntry, 1);
    EXPECT_EQ(altar.maxMonsters, 0);
    EXPECT_EQ(altar.lightMode, 2);
    EXPECT_EQ(altar.propSheet[1], 1);
    // Indexing with terrainCount reads the last entry placed. The altar must be that last one,
    // from column 40 at height 1000, or the hall's own floor would be laid over it; the count
    // above 8 shows that the hall's entries are there as well.
    EXPECT_EQ(altar.terrain[4][altar.terrainCount], 1000);   // the altar block after the hall
    EXPECT_EQ(altar.terrain[0][altar.terrainCount], 40);
    EXPECT_GT(altar.terrainCount, 8);
    EXPECT_EQ(Screens[8][3].exitUp, 5);
    EXPECT_EQ(Screens[2][3].objectCategory, 17);
    EXPECT_EQ(Screens[2][3].rewardOnClear, 1);
    StoryFlags[38] = 1;
    BuildMapSet(19);
    EXPECT_EQ(Screens[2][3].eventOnEntry, 0);
    EXPECT_EQ(Screens[2][3].bossFight, 0);
}

// Every passage of a floor leads into a screen that opens back towards it.
TEST_F(EarthShrineMap, EveryOpenEdgeIsMatchedByItsNeighbour) {
    // With the flag at 0, screen (4,5) has exitUp 4, so its door would drop out of the comparison;
    // at 1 the door is an ordinary passage and is matched with (4,4).
    StoryFlags[33] = 1;
    for (int set : {17, 18, 19}) {
        BuildMapSet(set);
        for (int x = 1; x <= 11; ++x) {
            for (int y = 1; y <= 9; ++y) {
                SCOPED_TRACE(testing::Message() << set << " (" << x << "," << y << ")");
                const ScreenRecord& s = Screens[x][y];
                // Only the value 1 promises a matching edge on the other side. Sealed doors,
                // stairs and holes use other values and are passed over. Each direction is tested,
                // so a passage open on one side only fails from that side.
                if (s.exitRight == 1) { EXPECT_EQ(Screens[x + 1][y].exitLeft, 1); }
                if (s.exitLeft == 1) { EXPECT_EQ(Screens[x - 1][y].exitRight, 1); }
                if (s.exitDown == 1) { EXPECT_EQ(Screens[x][y + 1].exitUp, 1); }
                if (s.exitUp == 1) { EXPECT_EQ(Screens[x][y - 1].exitDown, 1); }
            }
        }
    }
}

class EarthShrineSpawns : public spawntest::MonsterTest {};

// Code 6's table sums to 92 before the skull snake, so only rolls 93..99 draw it.
TEST_F(EarthShrineSpawns, CodeSixDrawsTheSkullSnakeOnlyOnTheHighestRolls) {
    // The kinds are filled first, because the spawned actor takes its name from them and the check
    // at the end compares with the same table.
    EarthShrineMonsterKinds();
    AreaName = "地神殿";
    BuildScreenX = 1;
    BuildScreenY = 1;
    base::ScriptRandom({0.5f});
    EarthShrineSetEncounter(6);
    // The rolls sit in the middle of a hundredth, away from rounding at its edge: 0.925 counts as
    // 92 and still draws kind 8, 0.935 counts as 93 and draws kind 14.
    struct Case { float roll; int kind; } cases[] = {{0.925f, 8}, {0.935f, 14}, {0.995f, 14}, {0.005f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // Slot 5 is emptied and slots 6 to 10 are closed with state -1, so the one spawn of the
        // tick lands in slot 5, where the check looks for it.
        Actors[5] = ActorRecord{};
        for (int slot = 6; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = -1;
        Screen().monstersLeft = 10;
        // The numbers are scripted again just before the tick, so the case's roll is the first one
        // the spawn draws.
        base::ScriptRandom({c.roll});
        MonsterRespawnTick();
        EXPECT_EQ(Actors[5].name, MonsterKinds[static_cast<size_t>(c.kind)].name);
    }
}

}  // namespace
