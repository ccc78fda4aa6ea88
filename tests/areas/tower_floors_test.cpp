// The tower of light's floor routines and floors: the encounter keys, the room layout and its
// blocks, the seven random floors with their objects, switches and levels, and builds that a
// stuck generator or a damaged state file cannot hang or break.
#include <gtest/gtest.h>

#include <cstdio>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "areas/dungeons.h"
#include "areas/tower_of_light.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// The tests set globals such as AreaName, the build cursor and the random source, run a build or
// layout routine, and read the result back out of Screens and the monster table. The static
// helpers keep no state of their own. What one build leaves in those globals is still there when
// the next one starts in the same test, and several tests depend on that.
class TowerFloors : public testsupport::GameFixture {
protected:
    TowerFloors() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        // Monster kinds depend on the difficulty and on the leader's level (level 31 gives kind 5
        // a guard rate that level 30 does not), so both are pinned before anything is built.
        CurrentCharacter = 1;
        Characters[1].level = 20;
        Difficulty = 1;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    // Terrain rectangles of a screen as (x1, x2, y1, y2, height).
    static std::vector<std::array<int, 5>> Rects(const ScreenRecord& s) {
        std::vector<std::array<int, 5>> r;
        // Terrain lists start at 1 and store x1, y1, x2, y2, height under the first index. Reading
        // 0, 2, 1, 3, 4 puts the two x values before the two y values, the order the expected
        // rectangles use.
        for (int t = 1; t <= s.terrainCount; ++t) r.push_back({s.terrain[0][t], s.terrain[2][t], s.terrain[1][t], s.terrain[3][t], s.terrain[4][t]});
        return r;
    }
    // A room on the build cursor with the given exits and fresh lists.
    static void RoomUnderConstruction(const char* area, int x, int y, int up, int left, int down, int right) {
        AreaName = area;
        BuildScreenX = x;
        BuildScreenY = y;
        ScreenRecord& s = At(x, y);
        // The whole record is replaced first, so no terrain, pieces, blocks or spawn entries of an
        // earlier layout remain. The exits must be set after this line or they would be wiped.
        s = ScreenRecord{};
        s.exitUp = up;
        s.exitLeft = left;
        s.exitDown = down;
        s.exitRight = right;
    }
    // Rooms reached through open sides from (1, 1) of the current floor.
    static size_t Reached() {
        // A breadth-first walk. The start room is already in the set, so the size counts it, and a
        // floor of side 4 that hangs together gives 16.
        std::set<std::pair<int, int>> seen{{1, 1}};
        std::queue<std::pair<int, int>> todo;
        todo.push({1, 1});
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop();
            const ScreenRecord& s = At(x, y);
            const std::pair<int, int> next[] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
            const int codes[] = {s.exitUp, s.exitDown, s.exitLeft, s.exitRight};
            for (int i = 0; i < 4; ++i) {
                // Only exit code 1 counts as open. The insert fails for a room already seen, which
                // ends the walk on mazes with loops. There is no bounds check, so an outer side
                // left open would add a room beyond the grid to the count.
                if (codes[i] == 1 && seen.insert(next[i]).second) todo.push(next[i]);
            }
        }
        return seen.size();
    }
    struct Found { int x = 0, y = 0, count = 0; };
    // Searches the grid from (1, 1) to the map set's size, so objects in the ring around it are
    // not found. With several matches the position is that of the last one, and with none it stays
    // (0, 0); callers therefore assert the count before using x and y.
    static Found FindObject(int category, int entry) {
        Found f;
        for (int y = 1; y <= MapSetMaxY; ++y) {
            for (int x = 1; x <= MapSetMaxX; ++x) {
                if (At(x, y).objectCategory == category && At(x, y).objectEntry == entry) f = {x, y, f.count + 1};
            }
        }
        return f;
    }
    // Removes the saved state of a map set, so that the next build finds no counters or placements
    // from an earlier one.
    static void Fresh(int mapSet) { plat::DeleteGameFile(MapStateFilePath("MP" + std::to_string(mapSet))); }
};

TEST_F(TowerFloors, EncounterKeysFillTheRoomAndTheFloorRaisesTheCounts) {
    struct Case {
        // The area name carries the floor, and the same key gives different counts by floor: key
        // 20 yields 4 monsters on the fourth floor and 1 on the first. Only the first spawn entry
        // is compared, as a sample of the key's table.
        const char* area; int key; float bossRoll;
        int max, initial, entries, respawn, kind1, weight1, bossKind, bossMark;
    } cases[] = {
        {"光の塔4", 20, 0.5f, 4, 4, 1, 30, 15, 100, 0, 0},
        {"光の塔", 20, 0.5f, 1, 1, 1, 30, 15, 100, 0, 0},
        {"光の塔7", 3, 0.5f, 5, 5, 5, 9, 4, 25, 0, 0},
        {"光の塔", 12, 0.5f, 3, 3, 10, 9, 1, 15, 0, 0},
        {"光の塔2", 24, 0.0f, 1, 1, 1, 30, 19, 100, 19, -1},   // the dragon keeps its room
        {"光の塔6", 24, 0.5f, 1, 1, 1, 30, 19, 100, 19, -1},
        {"光の塔3", 9, 0.0f, 1, 1, 1, 13, 11, 100, 34, -1},    // the necromancer's room
        {"光の塔", 13, 0.0f, 1, 1, 1, 13, 11, 100, 34, -1},
    };
    for (const Case& c : cases) {
        RoomUnderConstruction(c.area, 2, 2, 0, 0, 0, 0);
        // One value is scripted because the routine draws exactly once, even for key 24, whose
        // boss appears at both 0.0 and 0.5. The draw count checked below starts again with each
        // script.
        base::ScriptRandom({c.bossRoll});
        TowerOfLightSetEncounter(c.key);
        const ScreenRecord& s = At(2, 2);
        SCOPED_TRACE(std::string(c.area) + " key " + std::to_string(c.key));
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.respawnDelay, c.respawn);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.spawnWeight[1], c.weight1);
        EXPECT_EQ(s.bossKind, c.bossKind);
        EXPECT_EQ(s.bossMark, c.bossMark);
        EXPECT_EQ(base::RandomDrawCount(), 1);
    }
    // Entries beyond the new table keep what they held; an unknown key writes no table.
    RoomUnderConstruction("光の塔", 2, 2, 0, 0, 0, 0);
    // Both calls write to the same record. Key 21 replaces entry 1 with 16, but its table is too
    // short to reach entry 10, which still shows the 13 left by key 8.
    base::ScriptRandom({0.5f, 0.5f});
    TowerOfLightSetEncounter(8);
    TowerOfLightSetEncounter(21);
    EXPECT_EQ(At(2, 2).spawnKind[1], 16);
    EXPECT_EQ(At(2, 2).spawnKind[10], 13);
    base::ScriptRandom({0.5f});
    TowerOfLightSetEncounter(99);
    EXPECT_EQ(At(2, 2).spawnKind[1], 16);
    EXPECT_EQ(At(2, 2).maxMonsters, 1);
}

TEST_F(TowerFloors, ARoomOpenOnAllSidesWithoutBlocksIsWallFloorAndFourPassages) {
    RoomUnderConstruction("光の塔", 2, 3, 1, 1, 1, 1);
    base::ScriptRandom({0.0f});   // no blocks
    TowerOfLightLayoutRoom();
    const ScreenRecord& s = At(2, 3);
    // The order matters in this comparison: the solid block of height 1000 over the whole room,
    // the floor at height 0 inside it, then the passages up, down, left and right. Each passage
    // meets or overlaps the floor, as the left one does by ending at 15 where the floor starts at
    // 11.
    const std::vector<std::array<int, 5>> want = {
        {0, 104, 0, 48, 1000}, {11, 94, 11, 43, 0}, {40, 65, 0, 11, 0},
        {40, 65, 40, 48, 0},   {0, 15, 22, 32, 0},  {92, 104, 22, 32, 0},
    };
    EXPECT_EQ(Rects(s), want);
    EXPECT_EQ(s.pieceCount1 + s.pieceCount2, 0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(s.propSheet[i], 0);
    }

    // Closed sides get their wall pieces (left, right, up, down) and no passage.
    RoomUnderConstruction("光の塔", 2, 3, 0, 0, 0, 1);
    base::ScriptRandom({0.0f});
    TowerOfLightLayoutRoom();
    // The right side is open, so its piece is skipped and the later ones move up: left is 1, up is
    // 2, down is 3. The three rectangles are the wall, the floor and the right passage.
    EXPECT_EQ(At(2, 3).pieceCount1, 3);
    EXPECT_EQ(At(2, 3).pieceX[1], 0);
    EXPECT_EQ(At(2, 3).pieceY[2], 30);
    EXPECT_EQ(At(2, 3).pieceY[3], 420);
    EXPECT_EQ(Rects(At(2, 3)).size(), 3u);
}

TEST_F(TowerFloors, BlocksStandOnFreeCellsAndTheTallOneNeverInFrontOfTheTopPassage) {
    // One low block on cell (2, 2).
    RoomUnderConstruction("光の塔", 2, 2, 1, 1, 1, 1);
    // The first draw sets the number of blocks, here one. Each block then takes three draws for
    // column, row and height: 0.0 picks column or row 2, 0.34 picks 3, and a last draw of 0.0
    // gives a low block.
    base::ScriptRandom({0.25f, 0.0f, 0.0f, 0.0f});
    TowerOfLightLayoutRoom();
    const ScreenRecord& s = At(2, 2);
    EXPECT_EQ(s.propSheet[1], 2);
    EXPECT_EQ((std::array<int, 8>{s.propLeft[1], s.propTop[1], s.propRight[1], s.propBottom[1], s.propX[1],
                                  s.propBaseLine[1], s.propY[1], 0}),
              (std::array<int, 8>{0, 250, 330, 420, 50, 110, 40, 0}));
    EXPECT_EQ(Rects(s).back(), (std::array<int, 5>{9, 37, 11, 20, 50}));

    // A tall block drawn for (3, 2) is drawn again: it lands on (3, 3).
    RoomUnderConstruction("光の塔", 2, 2, 1, 1, 1, 1);
    // The first try reads 0.34, 0.0, 0.5, a tall block on (3, 2), and is refused. The second reads
    // 0.34, 0.34, 0.5 and lands on (3, 3). A refusal redraws all three values, hence 1 + 3 + 3 = 7
    // draws.
    base::ScriptRandom({0.25f, 0.34f, 0.0f, 0.5f, 0.34f, 0.34f, 0.5f});
    TowerOfLightLayoutRoom();
    EXPECT_EQ(At(2, 2).propTop[1], 0);
    EXPECT_EQ(At(2, 2).propBottom[1], 235);
    EXPECT_EQ(At(2, 2).propX[1], 340);
    EXPECT_EQ(At(2, 2).propY[1], 80);
    EXPECT_EQ(Rects(At(2, 2)).back(), (std::array<int, 5>{38, 66, 22, 31, 120}));
    EXPECT_EQ(base::RandomDrawCount(), 7);

    // A generator stuck on one cell cannot hang the room: the later blocks take the first free
    // cells that fit, low ones.
    RoomUnderConstruction("光の塔", 2, 2, 1, 1, 1, 1);
    base::ScriptRandom(std::vector<float>(5000, 0.999f));
    TowerOfLightLayoutRoom();
    std::set<std::pair<int, int>> cells;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(At(2, 2).propSheet[i], 2) << i;
        // The x position and the base line together identify a cell, so three different pairs
        // prove that no two blocks share one.
        cells.insert({At(2, 2).propX[i], At(2, 2).propBaseLine[i]});
    }
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.count({50, 110}));   // (2, 2)
    EXPECT_TRUE(cells.count({340, 110}));  // (3, 2), low
    // A bottom edge of 420 is that of the low block in the first case; the tall one ended at 235.
    EXPECT_EQ(At(2, 2).propBottom[3], 420);

    // The fifth floor's dig site draws its blocks but places none.
    RoomUnderConstruction("光の塔5", 1, 1, 0, 0, 1, 1);
    // 0.9 asks for three blocks and each takes its three draws, which makes the 10 counted below.
    // The draws are spent although nothing is placed. The four rectangles are the wall, the floor
    // and the two open passages, with none for a block.
    base::ScriptRandom({0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.9f, 0.9f, 0.0f});
    TowerOfLightLayoutRoom();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(At(1, 1).propSheet[i], 0);
    }
    EXPECT_EQ(Rects(At(1, 1)).size(), 4u);
    EXPECT_EQ(base::RandomDrawCount(), 10);
}

TEST_F(TowerFloors, TheFourthFloorIsAConnectedMazeWithItsSwitchesOnDiagonalRooms) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        base::SeedRandom(seed);
        BuildMapSet(39);
        const int s = MapSetMaxX;
        ASSERT_EQ(MapSetMaxY, s);
        ASSERT_GE(s, 4);
        ASSERT_LE(s, 6);
        EXPECT_EQ(AreaName, "光の塔4");
        // Every room of the square must be reachable from (1, 1), so a single sealed room fails
        // the seed.
        EXPECT_EQ(Reached(), static_cast<size_t>(s * s));
        EXPECT_EQ(TowerFloorFlagA, -1);
        EXPECT_EQ(TowerFloorFlagB, -1);
        EXPECT_EQ(MinMonsterLevel, 30);
        EXPECT_TRUE(CurrentScreenX >= 1 && CurrentScreenX <= s && CurrentScreenY >= 1 && CurrentScreenY <= s);
        for (int y = 1; y <= s; ++y) {
            for (int x = 1; x <= s; ++x) {
                const ScreenRecord& r = At(x, y);
                for (int code : {r.exitUp, r.exitDown, r.exitLeft, r.exitRight}) {
                    EXPECT_TRUE(code == 0 || code == 1);
                }
                if (y == 1) {
                    EXPECT_EQ(r.exitUp, 0);
                }
                if (y == s) {
                    EXPECT_EQ(r.exitDown, 0);
                }
                if (x == 1) {
                    EXPECT_EQ(r.exitLeft, 0);
                }
                if (x == s) {
                    EXPECT_EQ(r.exitRight, 0);
                }
                if (x < s) {
                    // Reached looks only at the exit of the room it leaves. This check and the one
                    // below make both sides of each inner wall agree, so a passage can be walked
                    // in either direction.
                    EXPECT_EQ(r.exitRight, At(x + 1, y).exitLeft);
                }
                if (y < s) {
                    EXPECT_EQ(r.exitDown, At(x, y + 1).exitUp);
                }
                EXPECT_EQ(r.title, "光の塔　4階");
                EXPECT_EQ(r.areaLabelCellX, 80);
                EXPECT_EQ(r.areaLabelCellY, 160);
                EXPECT_EQ(r.floorLabelCellX, 96);
                EXPECT_EQ(r.floorLabelCellY, 224);
                EXPECT_EQ(r.sceneryKind, 29);
                EXPECT_EQ(r.music, "sinLI");
                EXPECT_EQ(r.visited, 0);
                // Boss rooms and rooms without monsters are left out, since the fourth floor's
                // minimum of 4 does not apply to them.
                if (r.bossKind == 0 && r.maxMonsters > 0) {
                    EXPECT_GE(r.maxMonsters, 4);
                    EXPECT_GE(r.initialMonsters, 4);
                }
            }
        }
        // Positions are compared only after the counts, because a missing object would report (0,
        // 0). The second switch stands one room right and one room down from the first: with the
        // first at (2, 1) it is at (3, 2).
        const Found hidden = FindObject(19, 7), dark = FindObject(19, 8), warp = FindObject(19, 5);
        ASSERT_EQ(hidden.count, 1);
        ASSERT_EQ(dark.count, 1);
        ASSERT_EQ(warp.count, 1);
        EXPECT_EQ(dark.x, hidden.x + 1);
        EXPECT_EQ(dark.y, hidden.y + 1);
        EXPECT_EQ(At(warp.x, warp.y).rewardOnClear, 1);
        EXPECT_EQ(At(warp.x, warp.y).objectX, 520);
        EXPECT_EQ(At(dark.x, dark.y).rewardOnClear, 1);
    }
}

TEST_F(TowerFloors, EachFloorSetsItsSideSwitchesLevelAndObjects) {
    struct Case { int mapSet; int sideMin, sideMax; int dark, hidden, level; int hiddenItems, darkItems; } cases[] = {
        {36, 4, 5, 0, 0, 30, 0, 0}, {37, 4, 5, -1, 0, 30, 0, 1}, {38, 4, 6, 0, -1, 30, 1, 0},
        {39, 4, 6, -1, -1, 30, 1, 1}, {40, 3, 5, 0, 0, 35, 0, 0}, {41, 4, 5, -1, 0, 35, 0, 1},
        {42, 4, 6, 0, -1, 35, 1, 0},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("map set " + std::to_string(c.mapSet) + " seed " + std::to_string(seed));
            base::SeedRandom(seed * 7919u);
            // No case expects 5, so a build that left either flag untouched would fail, even on
            // floors where the flag should be 0.
            TowerFloorFlagA = 5;
            TowerFloorFlagB = 5;
            BuildMapSet(c.mapSet);
            EXPECT_GE(MapSetMaxX, c.sideMin);
            EXPECT_LE(MapSetMaxX, c.sideMax);
            EXPECT_EQ(Reached(), static_cast<size_t>(MapSetMaxX * MapSetMaxY));
            EXPECT_EQ(TowerFloorFlagB, c.dark);
            EXPECT_EQ(TowerFloorFlagA, c.hidden);
            EXPECT_EQ(MinMonsterLevel, c.level);
            const Found warp = FindObject(19, 5);
            ASSERT_EQ(warp.count, 1);
            // Each switch object goes with its flag: a floor whose flag is -1 holds one such
            // object, and a floor whose flag is 0 holds none.
            EXPECT_EQ(FindObject(19, 7).count, c.hiddenItems);
            EXPECT_EQ(FindObject(19, 8).count, c.darkItems);
            // On this floor room (1, 1) stays free of monsters, boss, blocks and the warp, and the
            // room with the record book has no monsters either.
            if (c.mapSet == 40) {
                EXPECT_FALSE(warp.x == 1 && warp.y == 1);
                EXPECT_EQ(At(1, 1).maxMonsters, 0);
                EXPECT_EQ(At(1, 1).initialMonsters, 0);
                EXPECT_EQ(At(1, 1).bossKind, 0);
                for (int i = 1; i <= 5; ++i) {
                    EXPECT_EQ(At(1, 1).propSheet[i], 0);
                }
                const Found book = FindObject(19, 6);
                ASSERT_EQ(book.count, 1);
                EXPECT_EQ(At(book.x, book.y).maxMonsters, 0);
                EXPECT_EQ(At(book.x, book.y).bossKind, 0);
            }
        }
    }
}

TEST_F(TowerFloors, KeptPlacementsOutsideTheGridAndTheArmourOnlyUntilObtained) {
    base::SeedRandom(5);
    BuildMapSet(36);
    EXPECT_EQ(At(0, 8).objectCategory, 19);   // the first floor's record book, out of reach
    EXPECT_EQ(At(0, 8).objectEntry, 6);

    Items[14][22].owned = 0;
    Items[14][22].shopStock = 0;
    // A side of 4 puts (5,4) in the ring, where no later object of the build can land.
    for (uint32_t seed = 1; seed < 50; ++seed) {
        base::SeedRandom(seed);
        BuildMapSet(42);
        if (MapSetMaxX == 4) break;
    }
    ASSERT_EQ(MapSetMaxX, 4);
    EXPECT_EQ(At(5, 4).objectCategory, 14);
    EXPECT_EQ(At(5, 4).objectEntry, 22);
    EXPECT_EQ(At(5, 4).rewardOnClear, 0);
    // Each row gives one way of already having the armour: owned, in the shop's stock, or worn by
    // character 4. One is enough to keep it away. The side may differ in these builds, so (5, 4)
    // can hold some other object, and only the armour itself is ruled out.
    struct Held { int owned, stock, worn; } held[] = {{1, 0, 0}, {0, 3, 0}, {0, 0, 22}};
    for (const Held& h : held) {
        Items[14][22].owned = h.owned;
        Items[14][22].shopStock = h.stock;
        Characters[4].equipBEntry = h.worn;
        BuildMapSet(42);
        EXPECT_FALSE(At(5, 4).objectCategory == 14 && At(5, 4).objectEntry == 22) << h.owned << h.stock << h.worn;
    }
}

TEST_F(TowerFloors, RoomCountersCarryOverByPositionAndBooksFollowTheStateFile) {
    Fresh(37);
    Characters[6].learned[12] = 0;
    base::SeedRandom(11);
    BuildMapSet(37);
    EXPECT_EQ(FindObject(18, 25).count, 1);   // the book of character 6 on the first build
    // All counters are cleared, row and column 0 included, before one room is marked. The 7 found
    // after the rebuild can then only have come from (2, 3) through the saved file, although
    // another seed drew the floor.
    for (int y = 0; y <= MapSetMaxY; ++y) {
        for (int x = 0; x <= MapSetMaxX; ++x) At(x, y).monstersLeft = 0;
    }
    At(2, 3).monstersLeft = 7;
    SaveAreaMapState("MP37");
    base::SeedRandom(12);
    BuildMapSet(37);
    EXPECT_EQ(At(2, 3).monstersLeft, 7);
    // A later build places the book only over an object of the same build; learned: never.
    Characters[6].learned[12] = 1;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        base::SeedRandom(seed);
        BuildMapSet(37);
        EXPECT_EQ(FindObject(18, 25).count, 0);
    }
}

TEST_F(TowerFloors, KindsScaleFromAFreshTableAlongTheChainOfFloors) {
    struct Case { int difficulty; int necroHp, necroRange; } cases[] = {{0, 800, 140}, {3, 1300, 80}, {1, 1000, 100}};
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        // Seven builds in a row would multiply any scaling applied on top of the last. The
        // expected values match a single scaling, and the order of difficulties 0, 3, 1 shows that
        // nothing carries over from the case before.
        for (int id = 36; id <= 42; ++id) BuildMapSet(id);   // the whole climb
        EXPECT_EQ(MonsterKinds[34].baseHp, c.necroHp);
        EXPECT_EQ(MonsterKinds[34].actionRange, c.necroRange);
        EXPECT_EQ(MonsterKinds[21].baseHp, 1);
        EXPECT_EQ(MonsterKinds[35].baseHp, 1);
        EXPECT_EQ(MonsterKinds[20].baseHp, 0);
        EXPECT_TRUE(MonsterKinds[27].name.empty());
    }
    Difficulty = 1;
    // Level 30 is the last without the guard rate and 31 the first with it, so the two builds test
    // both sides of the limit.
    Characters[1].level = 30;
    BuildMapSet(36);
    EXPECT_EQ(MonsterKinds[5].guardRate, 0);
    Characters[1].level = 31;
    BuildMapSet(36);
    EXPECT_EQ(MonsterKinds[5].guardRate, 18);
    EXPECT_EQ(MonsterKinds[15].subCode, "zminb");
    EXPECT_EQ(MonsterKinds[19].subCode, "zwyc");
    EXPECT_EQ(MonsterKinds[9].tint, 0);
    EXPECT_EQ(MonsterKinds[4].tint, 0xFF8888);
    EXPECT_EQ(MonsterKinds[22].hoverHeight, -1);
    EXPECT_EQ(MonsterKinds[1].dropCategory[5], 15);
}

TEST_F(TowerFloors, AStuckGeneratorOrADamagedStateFileBuildsAFloorAllTheSame) {
    for (int id : {39, 40, 42}) {
        // A constant draw makes every retry pick the same thing, so the build finishes only if its
        // search loops give up and fall back to another choice.
        base::ScriptRandom(std::vector<float>(400000, 0.999f));
        BuildMapSet(id);
        EXPECT_EQ(FindObject(19, 5).count, 1) << id;
        EXPECT_EQ(Reached(), static_cast<size_t>(MapSetMaxX * MapSetMaxY)) << id;
    }
    // The opposite extreme, the lowest possible draw, is tried on map set 40 because the warp must
    // stay out of room (1, 1) there.
    base::ScriptRandom(std::vector<float>(400000, 0.0f));
    BuildMapSet(40);
    EXPECT_EQ(FindObject(19, 5).count, 1);
    EXPECT_FALSE(At(1, 1).objectCategory == 19 && At(1, 1).objectEntry == 5);

    for (int id = 36; id <= 42; ++id) {
        // The file has a letter where a number belongs, an empty field, a lone quote and far too
        // few lines. The build must still yield one warp and a fully connected floor.
        ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath("MP" + std::to_string(id)), std::string_view("40,5,40\n1,x,\n\"\n")));
        base::SeedRandom(static_cast<uint32_t>(id));
        BuildMapSet(id);
        EXPECT_EQ(FindObject(19, 5).count, 1) << id;
        EXPECT_EQ(Reached(), static_cast<size_t>(MapSetMaxX * MapSetMaxY)) << id;
    }
}

}  // namespace
