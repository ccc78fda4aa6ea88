// The dark hall as the map-set build leaves it: the room table, the last room's layout, the story
// variants of the encounters, the placed objects, the lowest monster level and the monster kinds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "areas/dark_hall.h"
#include "base/random.h"
#include "cave_room_checks.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class DarkHallMap : public testsupport::GameFixture {
protected:
    DarkHallMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        base::SeedRandom(1234);
        Leader(1, 20);
        Difficulty = 1;
        CurrentScreenX = 1;
        CurrentScreenY = 4;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    static void Flags(int f3, int f7, int f8, int f9) {
        StoryFlags[3] = f3;
        StoryFlags[7] = f7;
        StoryFlags[8] = f8;
        StoryFlags[9] = f9;
    }
    // The encounter a room got, read back from its spawn table and boss.
    static bool HasStrongCode(const ScreenRecord& s) {
        // 11: (14,30)(11,30)...; 12: (15,50)(16,50); 21: boss 17; 23/22: kind 19 table; 25: boss 25.
        if (s.bossKind == 17 || s.bossKind == 18 || s.bossKind == 25) return true;
        if (s.spawnEntries == 4 && s.spawnKind[1] == 14 && s.spawnWeight[1] == 30) return true;
        if (s.spawnEntries == 2 && s.spawnKind[1] == 15 && s.spawnWeight[1] == 50) return true;
        return false;
    }
};

TEST_F(DarkHallMap, TheRoomsAreMirroredAndAllReachedFromTheEntranceWithTenSolid) {
    roomcheck::ExpectMirroredAndReachable(DarkHallRooms(), "闇の間");
    int solid = 0, open = 0;
    for (const auto& row : DarkHallRooms()) {
        for (const RoomCell& c : row) {
            ASSERT_TRUE(c.room);
            (c.up + c.left + c.down + c.right == 0 ? solid : open) += 1;
        }
    }
    EXPECT_EQ(solid, 10);
    EXPECT_EQ(open, 55);
    const RoomCell& entrance = DarkHallRooms()[3][0];
    EXPECT_EQ(entrance.left, 2);   // the area exit on (1,4)'s left edge

    BuildMapSet(35);
    EXPECT_EQ(AreaName, "闇の間");
    EXPECT_EQ(MapSetMaxX, 13);
    EXPECT_EQ(MapSetMaxY, 5);
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 5; ++y) {
            const ScreenRecord& s = At(x, y);
            const RoomCell& c = DarkHallRooms()[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            SCOPED_TRACE(testing::Message() << "(" << x << "," << y << ")");
            EXPECT_EQ(s.exitUp, c.up);
            EXPECT_EQ(s.exitLeft, c.left);
            EXPECT_EQ(s.exitDown, c.down);
            EXPECT_EQ(s.exitRight, c.right);
            EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
            EXPECT_LE(s.terrainCount, 25);
            EXPECT_EQ(s.layers[1], "SH-kod2.png");
            EXPECT_EQ(s.background1, "ZI-kod2.jpg");
            EXPECT_EQ(s.music, "karl");
            EXPECT_EQ(s.title, "闇の間");
        }
    }
    // The black screen.
    EXPECT_EQ(At(0, 0).background1, "ZI-BLK.jpg");
    EXPECT_EQ(At(0, 0).exitRight, 0);
}

TEST_F(DarkHallMap, RoomsDrawTheirWallsByTheirExitsAndTheLastRoomHasItsOwnLayout) {
    BuildMapSet(35);
    struct Case { int x, y; int back, front; int terrain; };
    const Case cases[] = {
        {4, 1, 5, 3, 5},   // closed: back wall, both side walls, three front pieces
        {1, 4, 1, 3, 7},   // 0,2,0,1: back wall only (the area exit draws no wall), open left and right
        {4, 3, 0, 2, 9},   // open on all sides
        {1, 2, 3, 3, 7},   // 1,0,0,1: left wall with its corner, front wall
        {10, 3, 3, 2, 8},  // 1,0,1,1: left wall with corner, no front wall
    };
    for (const Case& c : cases) {
        const ScreenRecord& s = At(c.x, c.y);
        SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
        EXPECT_EQ(s.pieceCount1, c.back);
        EXPECT_EQ(s.pieceCount2, c.front);
        EXPECT_EQ(s.terrainCount, c.terrain);
    }
    // A left corner beside an open back on (1,2): sheet 1 (750, 0)-(800, 256) at (200, 0).
    const ScreenRecord& corner = At(1, 2);
    EXPECT_EQ(corner.pieceLeft[3], 750);
    EXPECT_EQ(corner.pieceBottom[3], 256);
    EXPECT_EQ(corner.pieceX[3], 200);

    const ScreenRecord& last = At(13, 3);
    EXPECT_EQ(last.pieceCount1, 3);
    EXPECT_EQ(last.pieceCount2, 3);
    ASSERT_EQ(last.terrainCount, 10);
    // The raised cells at the back right: heights 60 and 35.
    EXPECT_EQ(last.terrain[4][9], 60);
    EXPECT_EQ(last.terrain[0][10], 66);
    EXPECT_EQ(last.terrain[4][10], 35);
    EXPECT_EQ(last.pieceY[5], 400);
    EXPECT_EQ(last.levelBonus, 15);
    EXPECT_EQ(At(5, 3).levelBonus, 5);
    EXPECT_EQ(At(11, 3).levelBonus, 5);
    EXPECT_EQ(At(12, 3).levelBonus, 5);
    EXPECT_EQ(At(6, 3).levelBonus, 0);
}

TEST_F(DarkHallMap, EventRoomsSavePointBooksAndTheEmptyEntrance) {
    BuildMapSet(35);
    std::set<std::pair<int, int>> events;
    for (int x = 0; x <= 13; ++x) {
        for (int y = 0; y <= 5; ++y) {
            if (At(x, y).eventOnEntry == 1) events.insert({x, y});
        }
    }
    EXPECT_EQ(events, (std::set<std::pair<int, int>>{{1, 4}, {11, 3}, {13, 3}, {8, 1}, {5, 3}}));
    EXPECT_EQ(At(1, 4).initialMonsters, 0);
    EXPECT_EQ(At(1, 4).maxMonsters, 0);
    EXPECT_EQ(At(4, 3).objectCategory, 19);
    EXPECT_EQ(At(4, 3).objectEntry, 6);
    struct Book { int x, y, entry; };
    for (const Book& b : {Book{13, 1, 20}, Book{10, 5, 24}, Book{3, 1, 22}}) {
        EXPECT_EQ(At(b.x, b.y).objectCategory, 18);
        EXPECT_EQ(At(b.x, b.y).objectEntry, b.entry);
        EXPECT_EQ(At(b.x, b.y).objectValue, 4);
    }
}

TEST_F(DarkHallMap, TheFirstBuildPlacesSixItemsAndSetsTheLowestLevelARebuildFromItsStateDoesNot) {
    struct Case { int level; int lowest; } cases[] = {{20, 38}, {40, 50}};
    for (const Case& c : cases) {
        plat::DeleteGameFile(MapStateFilePath("MP35"));
        Leader(1, c.level);
        BuildMapSet(35);
        EXPECT_EQ(MinMonsterLevel, c.lowest) << c.level;
    }
    struct Item { int x, y, category, entry; };
    const Item firstBuild[] = {{13, 5, 14, 24}, {8, 2, 16, 10}, {8, 5, 17, 30}, {6, 5, 17, 26}, {3, 5, 17, 26}, {12, 2, 15, 2}};
    for (const Item& i : firstBuild) {
        EXPECT_EQ(At(i.x, i.y).objectCategory, i.category) << i.x << "," << i.y;
        EXPECT_EQ(At(i.x, i.y).objectEntry, i.entry) << i.x << "," << i.y;
    }
    EXPECT_EQ(At(12, 2).rewardOnClear, 1);

    // The party takes the item of (13,5) and leaves; the next build restores the state.
    At(13, 5).objectCategory = 0;
    At(13, 5).objectEntry = 0;
    SaveAreaMapState("MP35");
    Leader(1, 10);
    BuildMapSet(35);
    EXPECT_EQ(MinMonsterLevel, 50);
    EXPECT_EQ(At(13, 5).objectCategory, 0);
    EXPECT_EQ(At(8, 2).objectCategory, 16);   // not taken: restored from the file, not placed anew

    // A damaged state file counts as missing: a first build.
    plat::WriteGameFileAtomic(MapStateFilePath("MP35"), std::string_view("13,5,x\r\nbroken\r\n"));
    BuildMapSet(35);
    EXPECT_EQ(MinMonsterLevel, 38);
    EXPECT_EQ(At(13, 5).objectCategory, 14);
}

TEST_F(DarkHallMap, StrongEncountersAreThinnedUntilTheHallsFirstVisitIsOver) {
    for (int seed : {1, 2, 3, 4, 5}) {
        base::SeedRandom(static_cast<uint32_t>(seed));
        Flags(0, 0, 3, 0);
        BuildMapSet(35);
        const ScreenRecord& tremorRoom = At(5, 3);
        EXPECT_EQ(tremorRoom.spawnEntries, 2);
        EXPECT_EQ(tremorRoom.spawnKind[1], 15);
        EXPECT_EQ(tremorRoom.spawnKind[2], 16);
        EXPECT_EQ(tremorRoom.bossFight, 1);
        for (int x = 1; x <= 13; ++x) {
            for (int y = 1; y <= 5; ++y) {
                if (x == 5 && y == 3) continue;
                EXPECT_FALSE(HasStrongCode(At(x, y))) << "(" << x << "," << y << ") seed " << seed;
            }
        }
        EXPECT_NE(At(13, 3).bossKind, 25);
    }

    Flags(5, 1, 7, 5);
    BuildMapSet(35);
    EXPECT_EQ(At(5, 3).bossKind, 18);
    EXPECT_EQ(At(5, 3).bossFight, 1);
    EXPECT_EQ(At(5, 3).bossMark, -1);
    EXPECT_EQ(At(11, 3).bossKind, 17);
    EXPECT_EQ(At(11, 3).bossFight, 1);
    EXPECT_EQ(At(11, 3).respawnDelay, 50);
    EXPECT_EQ(At(13, 3).bossKind, 25);
    EXPECT_EQ(At(13, 3).maxMonsters, 1);

    // After the first visit but before the finale: (11,3) keeps code 12 and no boss fight.
    Flags(2, 0, 7, 5);
    base::SeedRandom(4242);
    BuildMapSet(35);
    ASSERT_EQ(At(5, 3).bossKind, 0) << "the seed gave (5,3) the necromancer";
    EXPECT_EQ(At(11, 3).bossFight, 0);
    EXPECT_EQ(At(11, 3).spawnEntries, 2);
    EXPECT_EQ(At(5, 3).spawnEntries, 10);   // code 5: the mixed table ...
    EXPECT_EQ(At(5, 3).spawnKind[9], 13);   // ... ending with (13, 20) and (14, 20)
    EXPECT_EQ(At(5, 3).spawnKind[10], 14);
}

TEST_F(DarkHallMap, EncounterPresetsAndTheirRules) {
    BuildMapSet(35);
    struct Case { int x, code; int max, initial, entries, delay, kind1, weight1, boss; };
    const Case cases[] = {
        {2, 1, 4, 5, 6, 9, 1, 25, 0},     // west of column 7: no minimum of four
        {8, 1, 4, 5, 6, 9, 1, 25, 0},     // already four
        {8, 3, 4, 4, 5, 9, 4, 25, 0},     // raised to four, one more at entry
        {8, 0, 4, 5, 4, 15, 16, 50, 0},   // no preset: the defaults, raised
        {8, 12, 3, 3, 2, 9, 15, 50, 0},   // code 11 and above keep three
        {8, 20, 1, 1, 1, 30, 15, 100, 15},
        {2, 25, 1, 1, 1, 30, 16, 50, 25},  // the entries keep the defaults
    };
    for (const Case& c : cases) {
        // A draw of 0.5 for the necromancer roll keeps every room as its preset made it.
        base::ScriptRandom({0.5f});
        BuildScreenX = c.x;
        BuildScreenY = 1;
        ScreenRecord& s = At(c.x, 1);
        s.maxMonsters = 3;
        s.initialMonsters = 4;
        s.spawnEntries = 4;
        s.respawnDelay = 15;
        s.spawnKind[1] = 16;
        s.spawnWeight[1] = 50;
        s.bossKind = 0;
        SetDarkHallEncounter(c.code);
        SCOPED_TRACE("code " + std::to_string(c.code) + " at x " + std::to_string(c.x));
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.respawnDelay, c.delay);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.spawnWeight[1], c.weight1);
        EXPECT_EQ(s.bossKind, c.boss);
        EXPECT_EQ(base::RandomDrawCount(), 1) << "one roll per room";
    }

    // Code 23 draws its count first, then the necromancer roll; a roll of 0 makes a necromancer
    // room only where no boss stands.
    base::ScriptRandom({0.99f, 0.0f});
    BuildScreenX = 3;
    SetDarkHallEncounter(23);
    EXPECT_EQ(At(3, 1).maxMonsters, 4);
    EXPECT_EQ(At(3, 1).bossKind, 18);
    base::ScriptRandom({0.0f});
    At(3, 1).bossKind = 0;
    SetDarkHallEncounter(7);
    EXPECT_EQ(At(3, 1).bossKind, 33);
    EXPECT_EQ(At(3, 1).spawnKind[1], 13);   // entry 1's kind stays
    EXPECT_EQ(At(3, 1).spawnWeight[1], 100);
    EXPECT_EQ(At(3, 1).respawnDelay, 13);
    EXPECT_EQ(At(3, 1).bossMark, -1);
}

TEST_F(DarkHallMap, AfterTheTremorTheHallIsEmptyAndPlaysItsDarkTune) {
    Flags(0, 0, 5, 4);
    BuildMapSet(35);
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 5; ++y) {
            const ScreenRecord& s = At(x, y);
            EXPECT_EQ(s.music, "valb");
            if (s.bossKind == 0) {
                EXPECT_EQ(s.maxMonsters, 0) << x << "," << y;
                EXPECT_EQ(s.initialMonsters, 0) << x << "," << y;
            }
        }
    }
    Flags(2, 0, 7, 4);   // the chapter has moved on
    BuildMapSet(35);
    EXPECT_EQ(At(3, 3).music, "karl");
    EXPECT_GT(At(3, 3).maxMonsters, 0);
}

TEST_F(DarkHallMap, LevelBonusRoundsHalvesToEven) {
    BuildMapSet(35);
    Leader(1, 1);
    struct Case { int x, y, lowest, level; } cases[] = {{5, 3, 38, 46}, {5, 3, 39, 46}, {13, 3, 38, 60}, {13, 3, 39, 62}};
    for (const Case& c : cases) {
        MinMonsterLevel = c.lowest;
        CurrentScreenX = c.x;
        CurrentScreenY = c.y;
        At(c.x, c.y).monstersLeft = 5;
        MonsterSpawn(5, 7);   // the lich: level offset -3, lifted to the lowest level
        EXPECT_EQ(Actors[5].level, c.level) << c.x << "," << c.y << " from " << c.lowest;
    }
}

TEST_F(DarkHallMap, KindsScaleByDifficultyAndFollowTheLeaderAndTheStory) {
    struct Case { int difficulty; int archHp, archRange; int effectHp; } cases[] = {
        {0, 2520, 140, 1}, {1, 3150, 100, 1}, {2, 3780, 100, 1}, {3, 4095, 80, 1}, {4, 4725, 80, 2},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(35);
        EXPECT_EQ(MonsterKinds[21].baseHp, c.archHp) << c.difficulty;
        EXPECT_EQ(MonsterKinds[21].actionRange, c.archRange) << c.difficulty;
        for (int k : {22, 32, 34, 35}) EXPECT_EQ(MonsterKinds[static_cast<size_t>(k)].baseHp, c.effectHp) << k;
    }
    Difficulty = 1;

    struct Level { int level; int guard5, guard23; } levels[] = {{30, 0, 0}, {31, 18, 10}};
    for (const Level& l : levels) {
        Leader(1, l.level);
        BuildMapSet(35);
        EXPECT_EQ(MonsterKinds[5].guardRate, l.guard5) << l.level;
        EXPECT_EQ(MonsterKinds[23].guardRate, l.guard23) << l.level;
    }
    StoryFlags[7] = 0;
    BuildMapSet(35);
    EXPECT_EQ(MonsterKinds[20].armor, 0);
    StoryFlags[7] = 1;
    BuildMapSet(35);
    EXPECT_EQ(MonsterKinds[20].armor, 2);

    // A few rows as the table gives them.
    EXPECT_EQ(MonsterKinds[17].name, "ミノタウロス");
    EXPECT_EQ(MonsterKinds[17].levelOffset, -15);
    EXPECT_EQ(MonsterKinds[17].baseHp, 750);
    EXPECT_EQ(MonsterKinds[4].tint, 0xFF8888);
    EXPECT_EQ(MonsterKinds[25].spawnRuleX, 1000);
    EXPECT_EQ(MonsterKinds[25].hoverHeight, -1);
    EXPECT_EQ(MonsterKinds[31].code, "zari");
    EXPECT_EQ(MonsterKinds[1].dropCategory[5], 15);
    EXPECT_EQ(MonsterKinds[13].dropCategory[1], 0);   // entry 1 of kinds 1..20 cleared
    EXPECT_EQ(MonsterKinds[33].dropChance[1], 500);
    EXPECT_FLOAT_EQ(MonsterKinds[18].kindFactor, 1.0f);

    // The man-eater's second drop takes a category drawn per build.
    std::set<int> categories;
    base::SeedRandom(987654321u);
    for (int build = 1; build <= 8; ++build) {
        BuildMapSet(35);
        EXPECT_EQ(MonsterKinds[18].dropItem[2], 30);
        EXPECT_GE(MonsterKinds[18].dropCategory[2], 1);
        EXPECT_LE(MonsterKinds[18].dropCategory[2], 9);
        categories.insert(MonsterKinds[18].dropCategory[2]);
    }
    EXPECT_GT(categories.size(), 1u);
}

}  // namespace
