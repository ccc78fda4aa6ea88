// The wasteland: its monster kinds, event rules and on-entry actors, and its map set: exits,
// spawn patterns by the time of day, walls and corner blocks, items and the lowest monster level.
#include "areas/wasteland.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "areas/miti_encounter.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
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

using Cell = std::pair<int, int>;
using Rect = std::array<int, 5>;   // x1, x2, y1, y2, height

// Builds map set 29, or a single screen of it, and compares what that leaves in the global tables
// with literal values. The fixture helpers choose the leader, read a screen with its terrain
// rectangles and run one event check. Tests set the globals the build depends on first (leader
// level, TimeOfDay, Difficulty, story flags), then call BuildMapSet or ShapeWastelandScreen and
// look at Screens, MonsterKinds or MinMonsterLevel. A SaveAreaMapState between two builds turns
// the second into a later visit. Since the tables are shared, a reference from At shows whatever
// was built last.
class Wasteland : public testsupport::GameFixture {
protected:
    Wasteland() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    // The expected numbers lean on these defaults: a level 10 leader gives the first-visit level
    // 24, and difficulty 1 gives the unscaled monster kinds.
    void SetUp() override {
        GameFixture::SetUp();
        Leader(1, 10);
        Difficulty = 1;
        TimeOfDay = 1;
    }
    static void Leader(int id, int level) {
        CurrentCharacter = id;
        Characters[static_cast<size_t>(id)].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    // The terrain table is indexed by field first and rectangle second, with its fields in the
    // order x1, y1, x2, y2, height. Rect puts both x values before both y values, hence the
    // swapped indices 2 and 1.
    static Rect RectOf(const ScreenRecord& s, int t) {
        return {s.terrain[0][t], s.terrain[2][t], s.terrain[1][t], s.terrain[3][t], s.terrain[4][t]};
    }
    // Terrain entries count from 1 up to and including terrainCount; slot 0 is not read.
    static std::vector<Rect> Rects(const ScreenRecord& s) {
        std::vector<Rect> list;
        for (int t = 1; t <= s.terrainCount; ++t) list.push_back(RectOf(s, t));
        return list;
    }
    // Looks for an exact match of all five numbers at whatever index it lies, so a test does not
    // depend on the order in which walls and blocks are added.
    static bool HasRect(const ScreenRecord& s, const Rect& r) {
        const auto list = Rects(s);
        return std::find(list.begin(), list.end(), r) != list.end();
    }
    // Counts passages (1) and area exits (2) alike: one nonzero side is enough.
    static bool Reached(const ScreenRecord& s) { return s.exitUp + s.exitDown + s.exitLeft + s.exitRight > 0; }
    // EventNotFired is cleared first, so a result of -1 was written by this very check and means
    // that no rule fired; 0 means that one did.
    int Check(int x, int y, int trigger) {
        CurrentScreenX = x;
        CurrentScreenY = y;
        EventNotFired = 0;
        WastelandEventCheck(trigger);
        return EventNotFired;
    }
};

// The table fits leader level + 5 with a lower bound of 24 on the first visit and 25 later: level
// 19 gives 24 and then 25, level 20 gives 25 both times, level 30 gives 35. The top level 32767
// must stay as it is instead of growing past the 16-bit range.
TEST_F(Wasteland, LowestMonsterLevelOnFirstAndLaterVisits) {
    struct Case { int level, fireQuest, first, later; } cases[] = {
        {10, 0, 24, 25}, {30, 0, 35, 35}, {19, 0, 24, 25}, {20, 0, 25, 25}, {32767, 0, 32767, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case saves a state of its own further down, so the file has to go first; otherwise
        // the next case would begin as a later visit.
        std::remove((programFolder() + "/QLT/MAP/dat-1/MP29.qlm").c_str());
        Leader(1, c.level);
        StoryFlags[10] = c.fireQuest;
        BuildMapSet(29);
        EXPECT_EQ(MinMonsterLevel, c.first);
        SaveAreaMapState("MP29");
        BuildMapSet(29);
        EXPECT_EQ(MinMonsterLevel, c.later);
    }
    // Once the fire quest has started the saved level stays, whatever the leader's level.
    for (int flag : {1, 4, 5}) {
        Leader(1, 60);
        StoryFlags[10] = flag;
        // By the level rule a level 60 leader would give 65, so reading 31 after the build proves
        // that the value came from the saved state.
        MinMonsterLevel = 31;
        SaveAreaMapState("MP29");
        BuildMapSet(29);
        EXPECT_EQ(MinMonsterLevel, 31) << flag;
    }
}

TEST_F(Wasteland, FirstVisitItemsAndTheBookThatSharesItsScreenWithAReward) {
    BuildMapSet(29);
    std::map<Cell, std::pair<int, int>> items;
    // Runs from 0 to 13, one cell beyond the 12 by 12 map on each side, so an object written into
    // the border would show up as an extra entry and fail the comparison.
    for (int x = 0; x <= 13; ++x) {
        for (int y = 0; y <= 13; ++y) {
            if (At(x, y).objectCategory != 0) items[{x, y}] = {At(x, y).objectCategory, At(x, y).objectEntry};
        }
    }
    const std::map<Cell, std::pair<int, int>> expected = {
        {{3, 3}, {18, 22}}, {{12, 2}, {18, 23}}, {{2, 12}, {18, 21}},   // books
        {{9, 2}, {15, 6}},                                                // the reward took the book's place
        {{2, 8}, {15, 1}},  {{4, 11}, {15, 4}}, {{5, 5}, {15, 4}}, {{5, 2}, {15, 4}}, {{8, 6}, {15, 4}},
        {{1, 4}, {17, 30}}, {{8, 10}, {15, 7}}, {{6, 9}, {14, 26}},
        {{10, 6}, {19, 6}}, {{12, 10}, {19, 6}},                         // save points
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(At(6, 9).rewardOnClear, 0);   // lies there from the first entry
    EXPECT_EQ(At(6, 9).objectX, 510);
    EXPECT_EQ(At(6, 9).objectY, 280);

    // A later build: the book comes back on (9,2) while the reward there is not taken, and nothing
    // once it is.
    SaveAreaMapState("MP29");
    BuildMapSet(29);
    EXPECT_EQ(At(9, 2).objectCategory, 18);
    EXPECT_EQ(At(9, 2).objectEntry, 26);
    EXPECT_EQ(At(2, 8).objectCategory, 15);
    // Clearing the category stands for picking the object up; saved like this, the next build must
    // leave the cell empty and not bring the book back.
    At(9, 2).objectCategory = 0;
    SaveAreaMapState("MP29");
    BuildMapSet(29);
    EXPECT_EQ(At(9, 2).objectCategory, 0);
}

// The level tells the two kinds of visit apart: this level 10 leader gets 24 on a first visit but
// 25 on a later one. The write is asserted because without the bad file the test would pass as an
// ordinary first visit.
TEST_F(Wasteland, AStateFileTheLoaderRefusesGivesAFirstVisit) {
    ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath("MP29"), std::string_view("garbage\r\n")));
    BuildMapSet(29);
    EXPECT_EQ(MinMonsterLevel, 24);
    EXPECT_EQ(At(8, 10).objectCategory, 15);
}

TEST_F(Wasteland, ExitsAgreeAndTheThreeAreaExitsLeadWhereTheExitTableSays) {
    BuildMapSet(29);
    std::set<std::tuple<int, int, char>> areaExits;
    int built = 0;
    for (int x = 1; x <= 12; ++x) {
        for (int y = 1; y <= 12; ++y) {
            const ScreenRecord& s = At(x, y);
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            built += Reached(s) ? 1 : 0;
            // Both sides must agree in both directions: a passage to the right needs one to the
            // left in the neighbour, and the reverse. Only the value 1 counts, so the area exit
            // (2) on the right of (12,7) asks for no passage in column 13.
            EXPECT_EQ(s.exitRight == 1, At(x + 1, y).exitLeft == 1);
            EXPECT_EQ(s.exitDown == 1, At(x, y + 1).exitUp == 1);
            if (s.exitLeft == 2) areaExits.insert({x, y, 'L'});
            if (s.exitRight == 2) areaExits.insert({x, y, 'R'});
            EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
            EXPECT_LE(s.terrainCount, 25);
            EXPECT_EQ(s.title, "荒野");
            EXPECT_EQ(s.sceneryKind, 7);
            EXPECT_EQ(s.layerScrollPeriod, 2.0f);
        }
    }
    EXPECT_EQ(built, 97);   // 98 screens are built; (9,3) has no exit at all
    EXPECT_FALSE(Reached(At(9, 3)));
    // A screen without exits is still shaped, and its spawn entries prove that it was written
    // although Reached does not count it.
    EXPECT_EQ(At(9, 3).spawnEntries, 2);
    EXPECT_EQ(areaExits, (std::set<std::tuple<int, int, char>>{{1, 7, 'L'}, {12, 7, 'R'}, {12, 12, 'R'}}));

    struct Case { int sx, sy; int set; int toX, toY; const char* area; } cases[] = {
        {1, 7, 5, 10, 5, "南東の森"}, {12, 7, 28, 1, 5, "炎神殿"}, {12, 12, 28, 1, 10, "炎神殿"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy));
        // Taking an exit ends in another area, so the wasteland has to be built again before the
        // next case can start on its screen.
        BuildMapSet(29);
        CurrentScreenX = c.sx;
        CurrentScreenY = c.sy;
        // Stands the leader at the edge the exit lies on: x 5 for the left exit of (1,7), x 1015
        // for the two right exits in column 12.
        ActorX[1] = c.sx == 1 ? 5 : 1015;
        ActorY[1] = 260;
        TakeAreaExit(2);
        EXPECT_EQ(AreaName, c.area);
        EXPECT_EQ(CurrentScreenX, c.toX);
        EXPECT_EQ(CurrentScreenY, c.toY);
    }
}

// Two rules overlap here. In these rows kind 14 appears only at times 3 and 4, and only for
// patterns 1, 4, 5 and 11. From column 7 on, a maximum of 3 becomes 4 while the initial count
// stays: pattern 3 gives 3 in column 6 and 4 in column 7, and pattern 2 keeps its 5 in column 8.
TEST_F(Wasteland, SpawnPatternsByTimeOfDayAndColumn) {
    struct Case { int pattern, x, time; int max, initial, entries, batEntry; } cases[] = {
        {1, 3, 1, 4, 4, 4, 0},  {1, 3, 3, 4, 4, 4, 1},   {4, 3, 4, 3, 4, 5, 3},  {4, 7, 3, 4, 4, 5, 3},
        {5, 2, 3, 4, 4, 5, 2},  {11, 8, 4, 4, 3, 8, 5},  {11, 8, 2, 4, 3, 8, 0}, {3, 7, 1, 4, 4, 4, 0},
        {3, 6, 1, 3, 4, 4, 0},  {6, 12, 3, 4, 4, 4, 0},  {2, 8, 3, 5, 6, 2, 0},  {12, 9, 4, 4, 3, 7, 0},
        {10, 5, 5, 4, 4, 4, 0}, {4, 5, 0, 3, 4, 5, 0},   {4, 5, 5, 3, 4, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pattern) + " x " + std::to_string(c.x) + " time " + std::to_string(c.time));
        TimeOfDay = c.time;
        At(c.x, 4) = ScreenRecord{};
        // The shaper steps one column to the right before it writes, so the build position starts
        // one short: for column 3 it is set to 2, and it must read 3 afterwards.
        BuildScreenX = c.x - 1;
        BuildScreenY = 4;
        ShapeWastelandScreen(0, 1, 0, 1, c.pattern);
        const ScreenRecord& s = At(c.x, 4);
        EXPECT_EQ(BuildScreenX, c.x);
        EXPECT_EQ(s.exitLeft, 1);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        int bats = 0;
        for (int i = 1; i <= s.spawnEntries; ++i) {
            // A batEntry of 0 means that no entry may hold kind 14; otherwise exactly one may, and
            // at that index.
            if (s.spawnKind[i] == 14) {
                ++bats;
                EXPECT_EQ(i, c.batEntry);
            }
        }
        EXPECT_EQ(bats, c.batEntry > 0 ? 1 : 0);
    }
    // Pattern 1's weights add up to 70; the bat keeps the weight of the entry it takes.
    TimeOfDay = 3;
    At(3, 4) = ScreenRecord{};
    BuildScreenX = 2;
    BuildScreenY = 4;
    ShapeWastelandScreen(0, 0, 0, 0, 1);
    EXPECT_EQ(At(3, 4).spawnWeight[1] + At(3, 4).spawnWeight[2] + At(3, 4).spawnWeight[3] + At(3, 4).spawnWeight[4], 70);
    EXPECT_EQ(At(3, 4).spawnWeight[1], 15);
    // Another pattern changes no table, but the column rule still applies.
    At(8, 4) = ScreenRecord{};
    // The record is filled beforehand to show what gets touched: the 3 entries stay, while the
    // maximum goes from 3 to 4 because column 8 lies past column 6.
    At(8, 4).maxMonsters = 3;
    At(8, 4).spawnEntries = 3;
    BuildScreenX = 7;
    ShapeWastelandScreen(0, 0, 0, 0, 7);
    EXPECT_EQ(At(8, 4).spawnEntries, 3);
    EXPECT_EQ(At(8, 4).maxMonsters, 4);
}

TEST_F(Wasteland, TheBuiltMapMitisScreenColumnsAndTheNightBat) {
    // The time has to be set before the build, because the spawn tables are fixed while the
    // screens are shaped; for the daytime values below the whole set is built again.
    TimeOfDay = 3;
    BuildMapSet(29);
    EXPECT_EQ(At(7, 7).maxMonsters, 0);
    EXPECT_EQ(At(7, 7).initialMonsters, 0);
    EXPECT_EQ(At(7, 7).spawnEntries, 4);     // pattern 10's table stays written
    EXPECT_EQ(At(4, 3).spawnKind[3], 14);    // pattern 4 at night
    EXPECT_EQ(At(7, 8).spawnKind[5], 14);    // pattern 11
    EXPECT_EQ(At(7, 3).maxMonsters, 4);      // pattern 5, column 7
    EXPECT_EQ(At(8, 3).maxMonsters, 4);      // pattern 4 east of column 6
    EXPECT_EQ(At(3, 3).maxMonsters, 3);      // pattern 6 in column 3
    TimeOfDay = 1;
    BuildMapSet(29);
    // Kind 9 is the daytime holder of the entry that kind 14 takes over at night.
    EXPECT_EQ(At(4, 3).spawnKind[3], 9);
    for (int x = 1; x <= 12; ++x) {
        for (int y = 1; y <= 12; ++y) {
            const ScreenRecord& s = At(x, y);
            for (int i = 1; i <= s.spawnEntries; ++i) {
                // A spawn entry whose kind has no code would point at a record this area never
                // filled in.
                EXPECT_FALSE(MonsterKinds[s.spawnKind[i]].code.empty()) << x << "," << y << " entry " << i;
            }
        }
    }
}

TEST_F(Wasteland, WallsAndCornerBlocksFollowTheNeighbours) {
    BuildMapSet(29);
    // (10,4) is open all round: the top-left corner block stands (its left neighbour has no up
    // exit), the top-right one does not (the four screens there are joined in a ring).
    const ScreenRecord& s = At(10, 4);
    // The first rectangle is the floor over the full 104 by 48 area at height 0; walls and corner
    // blocks are laid on it with height 800.
    EXPECT_EQ(RectOf(s, 1), (Rect{0, 104, 0, 48, 0}));
    EXPECT_TRUE(HasRect(s, Rect{0, 10, 0, 14, 800}));
    EXPECT_FALSE(HasRect(s, Rect{92, 104, 0, 12, 800}));
    bool corner = false;
    // The corner piece is searched for by its position, since its index depends on how many pieces
    // were added before it.
    for (int n = 1; n <= s.pieceCount1; ++n) corner = corner || (s.pieceX[n] == -600 && s.pieceY[n] == 15);
    EXPECT_TRUE(corner);
    // A closed screen: walls on all four sides.
    const ScreenRecord& closed = At(9, 3);
    // Top, left, right and bottom wall in turn. Each spans the full side, unlike the small corner
    // block of 10 by 14 on the open screen above.
    for (const Rect& r : {Rect{0, 104, 0, 14, 800}, Rect{0, 10, 0, 48, 800}, Rect{92, 104, 0, 48, 800},
                          Rect{0, 104, 43, 48, 800}}) {
        EXPECT_TRUE(HasRect(closed, r));
    }
    EXPECT_EQ(closed.pieceCount1, 7);   // the decoration piece and six wall pieces
    EXPECT_EQ(closed.pieceCount2, 2);
    // The props and blocks of the east, and the fire shrine's face on (12,7).
    EXPECT_EQ(At(11, 6).propX[1], 350);
    EXPECT_TRUE(HasRect(At(11, 6), Rect{36, 45, 30, 33, 90}));
    EXPECT_EQ(At(11, 5).propSheet[1], 0);
    EXPECT_EQ(At(12, 7).propLeft[1], 200);
    EXPECT_EQ(At(12, 7).propBaseLine[1], 295);
    EXPECT_TRUE(HasRect(At(12, 7), Rect{34, 48, 30, 33, 800}));
    EXPECT_EQ(At(12, 7).pieceLeft[1], 512);
    EXPECT_EQ(At(12, 6).pieceCount2, 1);   // its front pillar; the corners below are joined in a ring
}

TEST_F(Wasteland, KindsAndTheDifficultyPass) {
    struct Case { int difficulty; int koboldHp; } cases[] = {{0, 216}, {1, 270}, {3, 351}, {4, 405}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        BuildMapSet(29);
        // The second build must not scale again. At difficulty 0 the base of 270 becomes 216,
        // which is 0.8 of it; scaling that result once more would give about 173.
        BuildMapSet(29);
        EXPECT_EQ(MonsterKinds[10].baseHp, c.koboldHp);
    }
    Difficulty = 1;
    BuildMapSet(29);
    EXPECT_EQ(MonsterKinds[10].weaponCode, "WR01");
    EXPECT_EQ(MonsterKinds[13].dropCategory[4], 3);
    EXPECT_EQ(MonsterKinds[13].dropItem[4], 9);
    EXPECT_EQ(MonsterKinds[10].dropCategory[5], 13);
    EXPECT_EQ(MonsterKinds[25].code, "pmit");
    EXPECT_EQ(MonsterKinds[30].code, "pgrb");
}

TEST_F(Wasteland, RulesAndActorsTheDigSiteAndMitiOnce) {
    BuildMapSet(29);
    AreaName = "荒地";
    CurrentCharacter = 3;
    EXPECT_EQ(Check(9, 11, 5), 0);
    EXPECT_EQ(Check(9, 11, 6), 0);
    // Triggers 5 and 6 fire on the dig site's screen; the neighbouring value 7, zero and a
    // negative one must not.
    for (int trigger : {0, 7, -2}) EXPECT_EQ(Check(9, 11, trigger), -1) << trigger;

    CurrentScreenX = 7;
    CurrentScreenY = 7;
    WastelandSpawnActors();
    EXPECT_EQ(Actors[5].code, "pmit");
    EXPECT_EQ(ActorX[5], 500.0f);
    EXPECT_EQ(Actors[5].facing, 0);
    // One earlier meeting is recorded, so this one counts as the second and the counter must end
    // at 2.
    StoryFlags[kFlagMitiMeetings] = 1;
    EXPECT_EQ(Check(7, 7, 5), 0);
    EXPECT_EQ(ScriptLines[10].command, 0);   // a second meeting away from the coast
    EXPECT_EQ(StoryFlags[kFlagMitiMetWasteland], 1);
    EXPECT_EQ(StoryFlags[kFlagMitiMeetings], 2);
    // The flag set by the meeting just now blocks a repeat on the same screen.
    EXPECT_EQ(Check(7, 7, 5), -1);
    // Frees the slot by hand, so a state that is still 0 after the next spawn call shows that the
    // actor is not placed again once met.
    Actors[5].state = 0;
    WastelandSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
    EXPECT_EQ(Check(1, 1, 0), -1);

    // Gives the dig area the same name as AreaName above; with the leader on (9,11) the spawn call
    // then fills slot 6.
    DigArea = "荒地";
    CurrentScreenX = 9;
    CurrentScreenY = 11;
    WastelandSpawnActors();
    EXPECT_EQ(Actors[6].code, "pgrb");
}

}  // namespace
