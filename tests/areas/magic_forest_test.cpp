/*
 * Builds the magic forest, an 8 by 8 maze drawn anew at each build, and checks what must hold
 * whatever the draw: connected screens, agreeing sides, fixed walls and fixed contents. Most tests
 * call BuildMapSet(30) and then read the shared Screens, MonsterKinds and MinMonsterLevel it
 * fills; the event tests also set the current screen and the entry switch before they dispatch a
 * trigger. Leader level, difficulty, owned items and the saved state file feed the build, so they
 * have to be set before it. The last test goes in and out by crystal and compares the mazes.
 */
#include "areas/magic_forest.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/shrine_checks.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "shell/main_loop.h"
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

class MagicForest : public testsupport::GameFixture {
protected:
    MagicForest() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    // Level 20 and difficulty 1 are the baseline of the expected values: a first build then gives
    // a lowest monster level of 35, and kinds keep their unscaled hit points.
    void SetUp() override {
        GameFixture::SetUp();
        Leader(20);
        Difficulty = 1;
    }
    static void Leader(int level) {
        CurrentCharacter = 1;
        Characters[1].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }

    // Walks breadth first from (1,1) through sides with code 1 and counts the screens found. There
    // is no bounds check, so an open outer side would add a screen beyond the 8 by 8 and push the
    // count off 64.
    static size_t ReachableFromCorner() {
        std::set<Cell> seen{{1, 1}};
        std::deque<Cell> queue{{1, 1}};
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            const ScreenRecord& s = At(x, y);
            // Each entry is an exit code with the step in column and row it leads to; up is row
            // minus one.
            const std::array<std::array<int, 3>, 4> steps = {
                {{s.exitUp, 0, -1}, {s.exitDown, 0, 1}, {s.exitLeft, -1, 0}, {s.exitRight, 1, 0}}};
            for (const auto& [code, dx, dy] : steps) {
                const Cell next{x + dx, y + dy};
                // A screen is marked when it is queued, not when it is taken out, so loops in the
                // maze neither queue it twice nor keep the walk going.
                if (code == 1 && seen.insert(next).second) queue.push_back(next);
            }
        }
        return seen.size();
    }
};

// The fixed walls of the forest: the lower side of (1,2) and six right sides.
bool FixedWallClosed() {
    // A wall is stored in both screens it separates, so both records are read: the bottom of (1,2)
    // is also the top of (1,3).
    bool closed = Screens[1][2].exitDown == 0 && Screens[1][3].exitUp == 0;
    for (auto [x, y] : {Cell{3, 1}, {6, 1}, {2, 8}, {5, 8}, {4, 4}, {4, 5}}) {
        closed = closed && Screens[x][y].exitRight == 0 && Screens[x + 1][y].exitLeft == 0;
    }
    return closed;
}

TEST_F(MagicForest, EverySeedBuildsAConnectedMazeWithItsFixedScreens) {
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        base::SeedRandom(seed);
        BuildMapSet(30);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(AreaName, "魔法の森");
        // 64 is 8 times 8, so no screen is cut off, even with the fixed walls in place.
        ASSERT_EQ(ReachableFromCorner(), 64u);
        // The checks of one seed are folded into a single flag and asserted once. A failure
        // therefore names the seed through the trace but not the screen.
        bool ok = FixedWallClosed();
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                const ScreenRecord& s = At(x, y);
                for (int code : {s.exitUp, s.exitDown, s.exitLeft, s.exitRight}) ok = ok && (code == 0 || code == 1);
                // Neighbours must agree about the side they share, otherwise the party could pass
                // one way and not back. The last column and row have no neighbour in the maze and
                // are covered by the edge checks below.
                if (x < 8) ok = ok && s.exitRight == At(x + 1, y).exitLeft;
                if (y < 8) ok = ok && s.exitDown == At(x, y + 1).exitUp;
                if (x == 1) ok = ok && s.exitLeft == 0;
                if (x == 8) ok = ok && s.exitRight == 0;
                if (y == 1) ok = ok && s.exitUp == 0;
                if (y == 8) ok = ok && s.exitDown == 0;
                ok = ok && s.visited == 0 && s.pieceCount1 + s.pieceCount2 <= 15 && s.terrainCount <= 25;
            }
        }
        // This range goes one screen past the maze on every side, 10 by 10 in all, so visited
        // marks on the surrounding ring must be cleared as well.
        for (int y = 0; y <= 9; ++y) {
            for (int x = 0; x <= 9; ++x) ok = ok && At(x, y).visited == 0;
        }
        ASSERT_TRUE(ok);
    }
}

TEST_F(MagicForest, FixedScreensCrystalsDigSiteSavePointBooksAndLevel) {
    // The item placed on (4,4) depends on whether it is already owned, so this has to be cleared
    // before the build.
    Items[15][14].owned = 0;
    BuildMapSet(30);
    for (auto [x, y] : {Cell{1, 1}, {8, 1}, {1, 8}, {8, 8}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const ScreenRecord& s = At(x, y);
        EXPECT_EQ(s.objectCategory, 19);
        EXPECT_EQ(s.objectEntry, 5);
        EXPECT_EQ(s.objectX, 520);
        EXPECT_EQ(s.objectY, 280);
        EXPECT_EQ(s.eventOnEntry, 1);
        EXPECT_EQ(s.initialMonsters, 0);
    }
    EXPECT_EQ(At(4, 7).initialMonsters, 0);
    EXPECT_EQ(At(4, 7).maxMonsters, 0);
    EXPECT_EQ(At(5, 4).objectCategory, 19);
    EXPECT_EQ(At(5, 4).objectEntry, 6);
    EXPECT_EQ(At(5, 4).maxMonsters, 0);
    EXPECT_EQ(At(5, 4).initialMonsters, 0);
    EXPECT_EQ(At(6, 3).objectCategory, 18);
    EXPECT_EQ(At(6, 3).objectEntry, 21);
    EXPECT_EQ(At(6, 3).objectValue, 4);
    EXPECT_EQ(At(3, 6).objectCategory, 18);
    EXPECT_EQ(At(3, 6).objectEntry, 24);
    EXPECT_EQ(At(3, 6).objectValue, 4);
    EXPECT_EQ(At(4, 4).objectCategory, 15);
    EXPECT_EQ(At(4, 4).objectEntry, 14);
    EXPECT_EQ(MinMonsterLevel, 35);

    // Owned once: (4,4) keeps what the state file held.
    At(4, 4).objectCategory = 17;
    // Category 17 and entry 3 differ from the 15 and 14 of a first build, so placing the item
    // again would show.
    At(4, 4).objectEntry = 3;
    SaveAreaMapState("MP30");
    Items[15][14].owned = 1;
    // A much higher leader than at the first build makes it visible if the level were worked out
    // again instead of read from the file.
    Leader(60);
    BuildMapSet(30);
    EXPECT_EQ(At(4, 4).objectCategory, 17);
    EXPECT_EQ(At(4, 4).objectEntry, 3);
    EXPECT_EQ(MinMonsterLevel, 35);   // the saved level stays
}

TEST_F(MagicForest, LowestMonsterLevelFromTheLeader) {
    // A saved value of 0 stands for no state file. A saved 40 is kept although the leader is only
    // level 1, a saved -5 is not kept and gives the same 35 as a first build, and level 32767 must
    // come out without wrapping round.
    struct Case { int level; int saved; int want; } cases[] = {
        {20, 0, 35}, {33, 0, 40}, {1, 40, 40}, {20, -5, 35}, {32767, 0, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " saved " + std::to_string(c.saved));
        plat::DeleteGameFile(MapStateFilePath("MP30"));
        if (c.saved != 0) {
            // The build comes first so that the save writes a complete forest state; only the
            // level is then replaced by the case's value.
            BuildMapSet(30);
            MinMonsterLevel = c.saved;
            SaveAreaMapState("MP30");
        }
        Leader(c.level);
        BuildMapSet(30);
        EXPECT_EQ(MinMonsterLevel, c.want);
    }
}

// The encounter patterns: the table of each pattern, the bosses, and the draws that choose them.
TEST_F(MagicForest, EncounterPatternsWriteTheirTables) {
    // MagicForestSetSpawns takes no screen of its own but writes to the one these two select,
    // which is the record s refers to.
    BuildScreenX = 3;
    BuildScreenY = 3;
    ScreenRecord& s = At(3, 3);
    s = ScreenRecord{};
    // A value no pattern used here writes, so an untouched table can be told from a rewritten one.
    s.spawnEntries = 9;
    MagicForestSetSpawns(8);   // never drawn: nothing changes
    EXPECT_EQ(s.spawnEntries, 9);
    EXPECT_EQ(s.respawnDelay, 0);

    // The draws are scripted so that pattern 4 gives the same table on every run.
    base::ScriptRandom({0.0f, 0.99f});
    MagicForestSetSpawns(4);
    EXPECT_EQ(s.respawnDelay, 12);
    EXPECT_EQ(s.spawnEntries, 5);
    EXPECT_EQ(s.spawnKind[1], 1);
    EXPECT_EQ(s.spawnKind[2], 3);
    EXPECT_EQ(s.spawnKind[3], 8);
    EXPECT_EQ(s.bossKind, 0);

    // The record is not reset between patterns, so the drop from five entries to two shows that a
    // pattern replaces the table before it.
    MagicForestSetSpawns(11);
    EXPECT_EQ(s.maxMonsters, 5);
    EXPECT_EQ(s.spawnEntries, 2);
    EXPECT_EQ(s.spawnKind[2], 4);
    EXPECT_EQ(s.spawnWeight[2], 190);
    // Kind 12 is the one KindsAndTheirDifficultyScaling reads as the eater.
    EXPECT_EQ(s.bossKind, 12);
    EXPECT_EQ(s.bossMark, -1);
    MagicForestSetSpawns(12);
    EXPECT_EQ(s.bossKind, 16);
    EXPECT_EQ(s.maxMonsters, 3);
}

TEST_F(MagicForest, CornerNoticesOnFootOnlyAndTheFarCornerSetsTheFlag) {
    BuildMapSet(30);
    struct Case { int x, y, skip, trigger; bool script; int flag34; } cases[] = {
        {1, 1, 0, 0, true, 0},
        {8, 1, 0, 7, true, 0},     // any trigger shows the corner's notice
        {1, 8, 1, 0, false, 0},    // arrived by the crystal: nothing
        {8, 8, 1, 0, false, 1},    // by the crystal: no script, but the flag
        {8, 8, 0, 0, true, 1},
        {4, 7, 0, 0, false, 0},    // the dig site answers only its two actors
        {4, 7, 0, -2, false, 0},
        {2, 2, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " trigger " + std::to_string(c.trigger));
        StoryFlags[34] = 0;
        EventRunning = 0;
        ScriptSetLine(1, 99, 0, "", 0, 0, "");
        CurrentScreenX = c.x;
        CurrentScreenY = c.y;
        SkipEntryObject = c.skip;
        // The area set by the build above decides whose check answers, so this also covers the way
        // from the general dispatcher to the forest.
        DispatchAreaEvent(c.trigger);
        EXPECT_EQ(EventRunning, c.script ? 1 : 0);
        EXPECT_EQ(StoryFlags[34], c.flag34);
        if (c.script) {
            EXPECT_EQ(ScriptLines[1].command, 2);
            EXPECT_EQ(ScriptLines[1].name, "damF1");
            EXPECT_EQ(ScriptLines[1].a, 70);
            EXPECT_EQ(ScriptLines[1].b, 320);
            EXPECT_EQ(ScriptLines[1].c, 2);
            EXPECT_EQ(ScriptLines[2].command, -2);
            EXPECT_EQ(ScriptLines[3].command, 0);
        } else {
            EXPECT_EQ(ScriptLines[1].command, 99);
        }
    }
    // The four corners say four different things.
    std::set<std::string> texts;
    for (auto [x, y] : {Cell{1, 1}, {8, 1}, {1, 8}, {8, 8}}) {
        CurrentScreenX = x;
        CurrentScreenY = y;
        SkipEntryObject = 0;
        EventRunning = 0;
        MagicForestEventCheck(0);
        texts.insert(ScriptLines[1].text);
    }
    EXPECT_EQ(texts.size(), 4u);
}

TEST_F(MagicForest, TheDigSiteStandsOnItsScreenAndAnswersItsTwoActors) {
    BuildMapSet(30);
    CurrentScreenX = 4;
    CurrentScreenY = 7;
    DigArea = "";
    MagicForestSpawnActors();
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(Actors[5].subCode, "cry");
    EXPECT_EQ(Actors[5].maxHp, 0);

    // Triggers 5 and 6 are the two actors. The same screen stays silent for 0 and -2 in the notice
    // test above.
    for (int trigger : {5, 6}) {
        ScriptSetLine(1, 99, 0, "", 0, 0, "");
        EventRunning = 0;
        DispatchAreaEvent(trigger);
        EXPECT_EQ(EventRunning, 1) << trigger;
        EXPECT_NE(ScriptLines[1].command, 99) << trigger;
    }
    CurrentScreenX = 4;
    CurrentScreenY = 6;
    // The first spawn left this actor standing, so it is cleared to show that a neighbouring
    // screen does not place it again.
    Actors[5].state = 0;
    MagicForestSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
}

TEST_F(MagicForest, KindsAndTheirDifficultyScaling) {
    // Difficulty 0 gives 0.8 of the hit points and 1.4 of the range, difficulty 3 gives 1.3 and
    // 0.8: 250 becomes 200 or 325, and 100 becomes 140 or 80.
    struct Case { int difficulty; int hp250; int range100; int lich; } cases[] = {
        {0, 200, 140, 200}, {1, 250, 100, 250}, {3, 325, 80, 325},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        // Scaling happens while the kinds are built, so a change of difficulty shows only after a
        // new build.
        BuildMapSet(30);
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(MonsterKinds[1].baseHp, c.hp250);       // lost body
        EXPECT_EQ(MonsterKinds[4].actionRange, c.range100);
        EXPECT_EQ(MonsterKinds[10].baseHp, c.lich);
    }
    Difficulty = 1;
    BuildMapSet(30);
    const MonsterKindRecord& eater = MonsterKinds[12];
    EXPECT_EQ(eater.name, "マンイーター");
    EXPECT_EQ(eater.spawnRuleX, 512);
    EXPECT_EQ(eater.spawnRuleY, 270);
    EXPECT_FLOAT_EQ(eater.elementFactor[2], 0.5f);
    EXPECT_EQ(eater.statusResist[2], 100);
    EXPECT_EQ(eater.dropCategory[1], 17);
    EXPECT_EQ(eater.dropItem[1], 3);
    EXPECT_EQ(eater.dropChance[1], 200);
    EXPECT_EQ(MonsterKinds[13].code, "zeab");
    EXPECT_EQ(MonsterKinds[4].singlePose, -1);
    EXPECT_EQ(MonsterKinds[5].evadeRate, 80);
    EXPECT_EQ(MonsterKinds[10].dropChance[1], 500);
    EXPECT_EQ(MonsterKinds[16].hoverHeight, 70);
    EXPECT_EQ(MonsterKinds[29].subCode, "cry");
    EXPECT_EQ(MonsterKinds[30].code, "pgrb");
    EXPECT_EQ(MonsterKinds[30].hoverHeight, -1);
    // These slots are not used by the forest and must not carry a name.
    for (int k : {11, 18, 19, 21, 22, 23, 25, 27, 28}) EXPECT_TRUE(MonsterKinds[static_cast<size_t>(k)].name.empty()) << k;
}

// In by the camp's crystal, out by the crystal of the far corner: every visit a new maze.
TEST_F(MagicForest, TheCampsCrystalLeadsIntoANewMazeEachVisitAndACornerCrystalOut) {
    // One fixed seed for the whole test: the mazes differ because the draws run on from visit to
    // visit, and the result is the same on each run.
    base::SeedRandom(11);
    StoryFlags[34] = 1;
    BuildMapSet(1);
    // Right and bottom sides are enough to describe a maze, since left and top sides repeat those
    // of the neighbours. The key has two digits for each of the 64 screens.
    auto layout = [] {
        std::string out;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) out += std::to_string(At(x, y).exitRight) + std::to_string(At(x, y).exitDown);
        }
        return out;
    };
    std::set<std::string> layouts;
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        CurrentScreenX = 5;
        CurrentScreenY = 3;
        ASSERT_EQ(AreaName, "キャンプ");
        StoryFlags[34] = 0;                  // set again by arriving on (8,8)
        // The same call serves both directions: from (5,3) of the camp it leads to (8,8) of the
        // forest, and from there back to (5,3).
        WarpByEscapeItem();
        ASSERT_EQ(AreaName, "魔法の森");
        EXPECT_EQ(CurrentScreenX, 8);
        EXPECT_EQ(CurrentScreenY, 8);
        EXPECT_EQ(EventRunning, 0);          // arrived by the crystal: no notice
        EXPECT_EQ(StoryFlags[34], 1);
        EXPECT_EQ(At(8, 8).visited, 1);
        // Taken before the warp back, which loads the camp over the forest's screens.
        layouts.insert(layout());
        WarpByEscapeItem();
        EXPECT_EQ(AreaName, "キャンプ");
        EXPECT_EQ(CurrentScreenX, 5);
        EXPECT_EQ(CurrentScreenY, 3);
    }
    // The set drops equal keys, so three entries mean that no maze came up twice.
    EXPECT_EQ(layouts.size(), 3u);
}

}  // namespace
