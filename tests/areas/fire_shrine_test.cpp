// The fire shrine: its kinds, its pool-room, pit-hall and side-pit shapers with their spawn
// presets, its map, its rules and scenes, and the way in from the wasteland in the running game.
#include "areas/fire_shrine.h"

#include <gtest/gtest.h>

#include <string>

#include "areas/wind_shrine.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/item_popup.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Returns the first line from 1 on whose command is 0, which is one past the last line written, so
// a result of 3 means a scene of two lines. It returns -1 if the whole buffer is in use.
int EndLine() {
    for (int i = 1; i < kScriptLineCount; ++i) {
        if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
    }
    return -1;
}

// Each test starts with character 1 leading at level 12 and difficulty 1. The fixture builds no
// map: tests of the shapers prepare single screens with Begin, and tests of the map or the rules
// call BuildMapSet themselves.
class FireShrine : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 12;
        Actors[1].code = "tia";
        Difficulty = 1;
        AreaName = "炎神殿";
    }
    // Empties one screen and makes it the target of the shapers, which take no coordinates and
    // work on the screen chosen here. The result refers to the global record, so what a shaper
    // writes later is seen through it.
    static ScreenRecord& Begin(int x, int y) {
        Screens[x][y] = ScreenRecord{};
        BuildScreenX = x;
        BuildScreenY = y;
        BeginBuildScreen();
        return Screens[x][y];
    }
    // Gives the floor height of one cell. The bounds are inclusive and the last rectangle that
    // covers the cell wins, so an opening placed after a wall lowers it again. A cell that no
    // rectangle covers has height 0.
    static int Height(const ScreenRecord& s, int cellX, int cellY) {
        int h = 0;
        for (int t = 1; t <= s.terrainCount; ++t) {
            if (cellX >= s.terrain[0][t] && cellX <= s.terrain[2][t] && cellY >= s.terrain[1][t] &&
                cellY <= s.terrain[3][t]) {
                h = s.terrain[4][t];
            }
        }
        return h;
    }
    // Runs the rules for one screen and trigger on a cleared script. Story flags, items and
    // SkipEntryObject are kept from call to call, which lets a test call it twice to see that a
    // rule fires once only.
    static void Check(int x, int y, int trigger) {
        AreaName = "炎神殿";
        CurrentScreenX = x;
        CurrentScreenY = y;
        // Reset to 0 so that a -1 seen afterwards was written by this call and not by an earlier
        // one.
        EventNotFired = 0;
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[1].command = 99;
        FireShrineEventCheck(trigger);
    }
};

TEST_F(FireShrine, KindsAreScaledOnceAndTheUndefinedOnesStayEmpty) {
    // Difficulty 1 is the unscaled row: 1300 * 0.8 = 1040 and 1300 * 1.3 = 1690 for the hit
    // points, and the range of 80 becomes 112 at difficulty 0 and 64 at 3.
    struct Case { int difficulty, hp19, range19; } cases[] = {{0, 1040, 112}, {1, 1300, 80}, {3, 1690, 64}};
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(28);
        // The second build shows that scaling starts from the unscaled value; at difficulty 0 a
        // compounded one would give 1040 * 0.8 = 832.
        BuildMapSet(28);
        EXPECT_EQ(MonsterKinds[19].baseHp, c.hp19) << c.difficulty;
        EXPECT_EQ(MonsterKinds[19].actionRange, c.range19) << c.difficulty;
        for (int k : {14, 20, 23, 32, 33}) EXPECT_EQ(MonsterKinds[k].name, "") << k;
    }
    EXPECT_EQ(MonsterKinds[22].visualHeight, 1001);
    EXPECT_EQ(MonsterKinds[25].visualHeight, 1000);
    EXPECT_EQ(MonsterKinds[22].hitDepth, 85);
    EXPECT_EQ(MonsterKinds[25].hitDepth, 70);
    EXPECT_EQ(MonsterKinds[28].code, "cry-f");
    EXPECT_EQ(MonsterKinds[31].code, "zalb");
    EXPECT_EQ(MonsterKinds[9].dropCategory[1], 0);   // kind 9's first drop stays cleared
    EXPECT_EQ(MonsterKinds[9].dropCategory[2], 7);
    EXPECT_EQ(MonsterKinds[1].dropItem[3], 18);      // written over the family's drops
    EXPECT_EQ(MonsterKinds[13].tint, 0xFF5588);
    EXPECT_EQ(MonsterKinds[15].hoverHeight, 80);

    // No spawn table names a kind this table leaves out.
    for (int x = 1; x <= 18; ++x) {
        // The scan covers all 18 by 11 screens. A kind number without an entry in the table would
        // otherwise show up only in play, as a monster without a name, so a new spawn table has to
        // keep to the kinds defined.
        for (int y = 1; y <= 11; ++y) {
            const ScreenRecord& s = Screens[x][y];
            for (int k = 1; k <= s.spawnEntries; ++k) {
                EXPECT_FALSE(MonsterKinds[static_cast<size_t>(s.spawnKind[k])].name.empty()) << x << "," << y;
            }
            if (s.bossKind != 0) {
                EXPECT_FALSE(MonsterKinds[static_cast<size_t>(s.bossKind)].name.empty());
            }
        }
    }
}

TEST_F(FireShrine, PoolRoomsPoolsAndTheStatue) {
    // (4,2): an even screen takes the statue; the caller's variable says so.
    ScreenRecord& even = Begin(4, 2);
    // Both variables are passed by reference and may come back changed, so they are set again
    // before each room. Pattern 50 adds no pool, as the count of one piece at (1,5) shows, and
    // leaves walls and statue to be checked alone.
    int pattern = 50, statue = 0;
    base::ScriptRandom({0.5f});
    ShapeFireShrineScreen(0, 1, 1, 1, pattern, statue, 2);
    EXPECT_EQ(statue, 1);
    EXPECT_EQ(even.propSheet[1], 1);
    EXPECT_EQ(even.propX[1], 450);
    EXPECT_EQ(even.propBaseLine[1], 223);
    // The statue is more than a picture: its cells are raised to 1000, the height used for walls.
    EXPECT_EQ(Height(even, 50, 24), 1000);
    EXPECT_EQ(even.hazardLevel, -2);
    EXPECT_EQ(even.hazardPeriod, 3);

    ScreenRecord& odd = Begin(3, 2);
    pattern = 50;
    statue = 0;
    base::ScriptRandom({0.5f});
    ShapeFireShrineScreen(1, 0, 0, 1, pattern, statue, 2);
    EXPECT_EQ(statue, 0);
    EXPECT_EQ(odd.propSheet[1], 0);
    EXPECT_EQ(Height(odd, 50, 5), 0);   // the top opening
    EXPECT_EQ(Height(odd, 4, 30), 1000);

    // A drawn pattern of 0 places no pool, and says so.
    ScreenRecord& drawnZero = Begin(3, 3);
    // Passing 0 asks for a drawn pattern and the result is written back, so 0 can come out as well
    // as go in. The first scripted number decides it: 0.0 draws pattern 0 here, and 0.27 draws
    // pattern 13 in the busiest room.
    pattern = 0;
    statue = 2;
    base::ScriptRandom({0.0f, 0.5f});
    ShapeFireShrineScreen(1, 1, 1, 1, pattern, statue, 2);
    EXPECT_EQ(pattern, 0);
    EXPECT_EQ(drawnZero.pieceCount1, 0);

    // The area exit on the left closes and opens nothing.
    ScreenRecord& exit = Begin(1, 5);
    pattern = 50;
    statue = 2;
    base::ScriptRandom({0.5f});
    ShapeFireShrineScreen(0, 2, 0, 1, pattern, statue, 1);
    // Compare the closed left side of (3,2) above, where the cell at (4,30) is 1000: exit value 2
    // leaves the edge at floor height, so the leader can walk out.
    EXPECT_EQ(Height(exit, 3, 30), 0);
    EXPECT_EQ(exit.pieceCount1, 1);   // the top wall only

    // The busiest room: a ten-pool pattern with two closed sides fills the piece list exactly.
    ScreenRecord& busy = Begin(3, 10);
    pattern = 0;
    statue = 0;
    base::ScriptRandom({0.27f, 0.5f});
    ShapeFireShrineScreen(0, 1, 0, 0, pattern, statue, 6);
    EXPECT_EQ(pattern, 13);
    // The limit is on both counts together, 12 + 3 = 15. A piece added to this pattern or to the
    // closed sides would go past it.
    EXPECT_EQ(busy.pieceCount1 + busy.pieceCount2, 15);
    EXPECT_EQ(busy.pieceCount1, 12);
    // The pool's bottom at -10 lies below the hazard level of -2 checked for the first room, while
    // the floor five rows higher stays at 0, above it.
    EXPECT_EQ(Height(busy, 30, 35), -10);   // a pool
    EXPECT_EQ(Height(busy, 30, 30), 0);
}

TEST_F(FireShrine, PitHallsAndSidePits) {
    // Each row probes one cell. Bridge 1 crosses the middle, with an edge 10 high at row 18.
    // Bridges 2 and 3 reach in from the left, over columns 20 and 30, and leave columns 50 and 80
    // open. Bridge 4 comes from the right, over column 80 but not 65. Without a bridge the middle
    // is the pit at -560.
    struct Bridge { int bridge; int cellX, cellY, height; } bridges[] = {
        {0, 50, 25, -560}, {1, 50, 25, 0}, {1, 50, 18, 10}, {2, 50, 25, -560}, {2, 20, 25, 0},
        {3, 30, 25, 0}, {3, 80, 25, -560}, {4, 80, 25, 0}, {4, 65, 25, -560},
    };
    for (const Bridge& b : bridges) {
        SCOPED_TRACE(testing::Message() << "bridge " << b.bridge << " at " << b.cellX << "," << b.cellY);
        ScreenRecord& s = Begin(12, 3);
        base::ScriptRandom({0.5f});
        ShapeFireShrinePitScreen(1, 1, 1, 1, 1, 1, 1, 1, b.bridge, 12);
        EXPECT_EQ(Height(s, b.cellX, b.cellY), b.height);
        // A bridge always takes prop slot 1, whichever of the four it is; without one the slot
        // stays empty.
        EXPECT_EQ(s.propSheet[1], b.bridge == 0 ? 0 : 1);
        EXPECT_EQ(s.hazardLevel, -80);
        EXPECT_EQ(s.sceneryKind, 25);
    }
    ScreenRecord& walled = Begin(13, 1);
    base::ScriptRandom({0.5f});
    // The first four numbers open or close the edges, the next four the corners. Top and right are
    // closed here and only the third corner is open, so the cell at (20,45) shows the pit while
    // its counterpart at (80,45) is wall.
    ShapeFireShrinePitScreen(0, 1, 1, 0, 0, 0, 1, 0, 0, 12);
    EXPECT_EQ(Height(walled, 50, 5), 1000);
    EXPECT_EQ(Height(walled, 100, 30), 1000);
    EXPECT_EQ(Height(walled, 20, 45), -560);   // the open bottom-left corner
    EXPECT_EQ(Height(walled, 80, 45), 1000);

    ScreenRecord& right = Begin(13, 5);
    base::ScriptRandom({0.5f});
    ShapeFireShrineSidePitScreen(0, 1, 0, 1, 0, 2, 0);
    EXPECT_EQ(right.propSheet[1], 2);   // a right ledge alone is prop 1
    EXPECT_EQ(right.propX[1], 820);
    // Column 95 is floor at row 25 but pit at row 40, so the right side can still be crossed at
    // the height of the passage.
    EXPECT_EQ(Height(right, 95, 25), 0);
    EXPECT_EQ(Height(right, 95, 40), -560);

    ScreenRecord& both = Begin(13, 9);
    base::ScriptRandom({0.5f});
    ShapeFireShrineSidePitScreen(1, 1, 1, 1, 2, 2, 7);
    // With ledges on both sides the left one takes slot 1 at x 0 and the right one moves to slot
    // 2, so the slot alone does not tell which side a ledge is on.
    EXPECT_EQ(both.propX[1], 0);
    EXPECT_EQ(both.propX[2], 820);
    EXPECT_EQ(Height(both, 5, 40), -560);
    // The pit ends in a rim 10 high at column 17, between the drop at column 5 and the room's
    // floor.
    EXPECT_EQ(Height(both, 17, 40), 10);
}

TEST_F(FireShrine, SpawnPresetsTheSouthEastMinimumAndTheRareMonster) {
    // Code 4 gives three monsters at (3,1) but four at (9,1), and (3,9) has four as well: a screen
    // far enough right or down gets the higher count. Code 15 at (9,1) keeps its single monster,
    // so the increase passes over boss presets.
    struct Case { int x, y, code; float roll; int max, initial, entries, kind1, boss, mark; } cases[] = {
        {3, 1, 4, 0.5f, 3, 3, 8, 1, 0, 0},
        {9, 1, 4, 0.5f, 4, 4, 8, 1, 0, 0},
        {3, 9, 5, 0.5f, 4, 4, 5, 4, 0, 0},
        {9, 1, 15, 0.0f, 1, 1, 1, 16, 16, -1},   // boss presets keep their counts, never rare
        {12, 5, 19, 0.0f, 3, 3, 1, 17, 19, -1},
        {3, 1, 3, 0.0f, 1, 1, 1, 34, 0, -1},
        {3, 1, 10, 0.5f, 0, 0, 0, 0, 0, 0},      // writes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " code " << c.code);
        // Begin empties the record, so the zeros expected for code 10 prove that an unknown code
        // leaves the screen as it was.
        const ScreenRecord& s = Begin(c.x, c.y);
        base::ScriptRandom({c.roll});
        SetFireShrineSpawnTable(c.code);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.bossKind, c.boss);
        EXPECT_EQ(s.bossMark, c.mark);
    }
}

TEST_F(FireShrine, TheMapWithItsLevelsItemsAndBossScreens) {
    // The rows fit the leader's level plus ten with a lower limit of 30: 12 gives 22 and is raised
    // to 30, 20 gives 30, and 25 gives 35. No floor has been saved yet, so each build works the
    // level out again.
    struct Level { int leader, lowest; } levels[] = {{12, 30}, {20, 30}, {25, 35}};
    for (const Level& l : levels) {
        Characters[1].level = l.leader;
        BuildMapSet(28);
        EXPECT_EQ(MinMonsterLevel, l.lowest) << l.leader;
    }
    EXPECT_EQ(AreaName, "炎神殿");
    EXPECT_EQ(Screens[17][10].objectCategory, 14);
    EXPECT_EQ(Screens[17][10].objectEntry, 25);
    EXPECT_EQ(Screens[10][2].objectCategory, 17);
    EXPECT_EQ(Screens[13][3].objectX, 320);
    EXPECT_EQ(Screens[8][5].objectCategory, 19);
    EXPECT_EQ(Screens[8][5].initialMonsters, 0);
    const ScreenRecord& room = Screens[13][5];
    EXPECT_EQ(room.maxMonsters, 0);
    EXPECT_EQ(room.lightMode, 2);
    EXPECT_EQ(room.propSheet[2], 1);
    EXPECT_EQ(room.eventOnEntry, 1);
    EXPECT_EQ(Screens[12][5].eventOnEntry, 1);
    EXPECT_EQ(Screens[12][5].bossKind, 19);
    EXPECT_EQ(Screens[12][5].levelBonus, 0);
    EXPECT_EQ(Screens[14][5].levelBonus, 10);
    EXPECT_EQ(Screens[1][10].levelBonus, 1);
    EXPECT_EQ(Screens[1][5].levelBonus, 0);
    EXPECT_EQ(Screens[1][5].exitLeft, 2);
    EXPECT_EQ(Screens[5][5].title, "炎の神殿");
    EXPECT_EQ(Screens[5][5].music, "sinHI");
    EXPECT_EQ(Screens[5][5].exitRight, 0);
    // These three screens are boss fights from the first build on, with no story flag set
    // beforehand.
    for (auto [x, y] : {std::pair{8, 4}, {10, 9}, {10, 7}}) EXPECT_EQ(Screens[x][y].bossFight, 1);

    // Every open passage leads into a screen that opens back; the left edges of (1,5) and
    // (1,10) are the only area exits.
    int areaExits = 0;
    // Looking right and down from each screen visits every border between two screens once, from
    // its left or upper side. Value 2 is counted on all four edges, so an area exit added by
    // mistake anywhere on the map changes the total.
    for (int x = 1; x <= 18; ++x) {
        for (int y = 1; y <= 11; ++y) {
            const ScreenRecord& s = Screens[x][y];
            if (s.exitRight == 1) { EXPECT_EQ(Screens[x + 1][y].exitLeft, 1) << x << "," << y; }
            if (s.exitDown == 1) { EXPECT_EQ(Screens[x][y + 1].exitUp, 1) << x << "," << y; }
            for (int e : {s.exitUp, s.exitLeft, s.exitDown, s.exitRight}) areaExits += e == 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(areaExits, 2);

    // An object category of 0 is how a taken item is recorded. It has to be cleared before the
    // save for the rebuild to find it gone.
    Screens[10][2].objectCategory = 0;   // taken
    SaveAreaMapState("MP28");
    // The flag is set after the save, so the entry event switched off below follows the story at
    // the time of the build and not the saved floor.
    StoryFlags[35] = 1;
    Characters[1].level = 40;
    BuildMapSet(28);
    // The saved 35 came from the leader at level 25; raising the leader to 40 no longer changes
    // it.
    EXPECT_EQ(MinMonsterLevel, 35);
    EXPECT_EQ(Screens[10][2].objectCategory, 0);
    // Only the introduction depends on flag 35. The screen remains a boss fight after the scene
    // has been seen.
    EXPECT_EQ(Screens[12][5].bossFight, 1);
    EXPECT_EQ(Screens[12][5].eventOnEntry, 0);
}

TEST_F(FireShrine, RulesAndScenes) {
    BuildMapSet(28);
    // The last number is the line of the end marker, or 0 where no scene may run. The start has 25
    // lines common to all leaders, so leader 1 with 30 adds four and leader 6 with 26 adds none. A
    // refusal has two common lines, so leader 7 with 5 adds two.
    struct Case { int leader, other, flag10, end; } cases[] = {
        {1, 0, 0, 30}, {2, 0, 0, 28}, {6, 0, 0, 26}, {8, 0, 0, 26}, {9, 0, 0, 26},   // the start
        {1, 2, 0, 7}, {7, 2, 0, 5}, {8, 1, 0, 3},                                    // refusals
        {2, 0, 1, 0}, {2, 4, 5, 0},                                                  // nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << " other " << c.other << " flag " << c.flag10);
        CurrentCharacter = c.leader;
        StoryFlags[11] = c.other;
        StoryFlags[10] = c.flag10;
        Check(1, 5, 0);
        if (c.end == 0) {
            EXPECT_EQ(EventNotFired, -1);
            continue;
        }
        EXPECT_EQ(EndLine(), c.end);
        // The quest moves to 1 only when no other one stands in the way; a refusal leaves its flag
        // alone, so the start can still play on a later visit.
        EXPECT_EQ(StoryFlags[10], c.other == 0 ? 1 : c.flag10);
    }
    CurrentCharacter = 3;
    StoryFlags[11] = 0;
    StoryFlags[10] = 0;
    Check(1, 5, 0);
    // The text is copied because the next Check clears the script. Leader 3 speaks the same words
    // in both scenes: after the 25 common lines of the start, and as the first line of a refusal.
    const std::string first = ScriptLines[26].text;
    EXPECT_EQ(ScriptLines[26].name, "croF1");
    StoryFlags[11] = 3;
    Check(1, 5, 0);
    EXPECT_EQ(ScriptLines[1].text, first);
    StoryFlags[11] = 0;

    // The piggyback scene: one line more when the travellers met in the wind shrine.
    for (int met : {1, 0}) {
        StoryFlags[10] = 2;
        StoryFlags[16] = met;
        // The scene sets flag 17 and is silent from then on, so the flag is cleared for each of
        // the two rounds. The second Check in a round leaves it set and must find nothing to play.
        StoryFlags[17] = 0;
        Check(9, 9, 0);
        EXPECT_EQ(EndLine(), met == 1 ? 89 : 88);
        EXPECT_EQ(StoryFlags[17], 1);
        EXPECT_EQ(Actors[7].name, "おんぶアルフ");
        EXPECT_EQ(ScriptLines[static_cast<size_t>(EndLine() - 1)].command, 12);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(EndLine() - 2)].c, 25);   // the surface back
        Check(9, 9, 0);
        EXPECT_EQ(EventNotFired, -1);
    }

    // The boss introduction waits for its last line to set the boss down.
    Actors[5].code = "zsek";
    StoryFlags[35] = 0;
    Check(12, 5, 0);
    EXPECT_EQ(EndLine(), 13);
    EXPECT_EQ(StoryFlags[35], 1);
    EXPECT_EQ(ActorJumpZ[5], -3000);
    EXPECT_EQ(ScriptLines[12].name, "zsekwaz2");
    EXPECT_EQ(ScriptLines[12].c, 5);
    // The boss waits at -3000 during the scene. A command 7 with c of 5 on an earlier line would
    // bring it down before the introduction is over.
    for (int line = 1; line < 12; ++line) {
        const auto& l = ScriptLines[static_cast<size_t>(line)];
        EXPECT_FALSE(l.command == 7 && l.c == 5) << line;
    }

    // The notices: nothing after a warp, but (8,5) still marks itself.
    for (int warp : {1, 0}) {
        // Cleared in each round, so the 1 found afterwards was set by that round's visit, with or
        // without a notice shown.
        StoryFlags[25] = 0;
        SkipEntryObject = warp;
        Check(8, 5, 0);
        EXPECT_EQ(StoryFlags[25], 1);
        EXPECT_EQ(EventNotFired, warp == 1 ? -1 : 0);
    }
    StoryFlags[25] = 0;
    // The notice at (18,5) plays because the last round above left SkipEntryObject at 0. It does
    // not touch flag 25, so it is independent of the one at (8,5).
    Check(18, 5, 0);
    EXPECT_EQ(EndLine(), 3);
    EXPECT_EQ(StoryFlags[25], 0);
    SkipEntryObject = 0;

    // The key item room.
    CurrentScreenX = 13;
    CurrentScreenY = 5;
    // The actors are placed for the current screen, so the coordinates are set first. The crystal
    // takes slot 8, which is also the trigger number that touching it sends.
    FireShrineSpawnActors();
    EXPECT_EQ(Actors[8].code, "cry-f");
    Items[17][21].owned = 0;
    Check(13, 5, 8);
    EXPECT_EQ(Items[17][21].owned, 1);
    EXPECT_EQ(StoryFlags[29], 1);
    // A value of -1 says that no scene was started, not that nothing happened: the item and flag
    // 29 were set by the same call. The flag is what stops the second touch from adding another
    // item.
    EXPECT_EQ(EventNotFired, -1);
    Check(13, 5, 8);
    EXPECT_EQ(Items[17][21].owned, 1);
    // The room closes the quest only while it is running, so neither an unstarted quest at 0 nor
    // one already at 4 plays the scene or changes its flag.
    for (int flag10 : {0, 4}) {
        StoryFlags[10] = flag10;
        Check(13, 5, 0);
        EXPECT_EQ(EventNotFired, -1) << flag10;
    }
    StoryFlags[10] = 3;
    Check(13, 5, 0);
    EXPECT_EQ(StoryFlags[10], 4);
    EXPECT_EQ(EventNotFired, 0);
}

class FireShrineInTheGame : public frontend::FrontEnd {};

// Covers what the direct calls above cannot: the way in over the wasteland's edge, and both scenes
// played through the running loop until control returns to the player.
TEST_F(FireShrineInTheGame, TheWastelandLeadsInAndTheBossIntroPlays) {
    StartAtTitle();
    Pass({frontend::kVkEnter});
    testsupport::SkipNewGameOpening();
    Passes(40);
    StoryFlags[10] = 0;
    // Another quest is under way, so the entrance plays the refusal. That is why flag 10 is still
    // 0 both on arrival and after the scene.
    StoryFlags[11] = 2;
    BuildMapSet(29);
    CurrentScreenX = 12;
    CurrentScreenY = 7;
    ASSERT_EQ(CurrentScreen().exitRight, 2);
    CrossScreenEdge(2);
    Pass();
    EXPECT_EQ(AreaName, "炎神殿");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 5);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[10], 0);
    // Enter is pressed for one pass and released for the next, so each round counts as a new key
    // press. The limit of 100 rounds lets a scene that never ends fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 100 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(StoryFlags[10], 0);

    // The boss screen: the introduction plays through and leaves the boss on its floor.
    StoryFlags[35] = 0;
    CurrentScreenX = 12;
    CurrentScreenY = 5;
    // The position, the flag and the entry event are all set before EnterScreen, since entering is
    // what places the boss and starts the scene.
    Screens[12][5].eventOnEntry = 1;
    EnterScreen(0);
    Pass();
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[35], 1);
    EXPECT_EQ(Actors[5].code, "zsek");
    for (int i = 0; i < 300 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    EXPECT_EQ(EventRunning, 0);
    // Back on the floor from the -3000 at which the introduction holds it; if the last line were
    // lost, the fight would begin with the boss out of reach.
    EXPECT_EQ(ActorJumpZ[5], 0);
}

}  // namespace

namespace {

// Every trigger on every screen of the five wind floors and the fire shrine, with the quests in
// each state: the rules return, and whatever they write ends inside the script buffer.
class WindFireTriggers : public testsupport::GameFixture {};

TEST_F(WindFireTriggers, NoTriggerWritesPastTheScriptBuffer) {
    CurrentCharacter = 1;
    Characters[1].level = 20;
    Actors[1].code = "tia";
    // Set 28 is the fire shrine and the others are the wind floors. Each build also sets
    // MapSetMaxX and MapSetMaxY, so the loops below follow the size of the floor in hand.
    for (int set : {21, 22, 23, 24, 25, 28}) {
        BuildMapSet(set);
        for (int quest : {0, 1, 4}) {
            for (int x = 1; x <= MapSetMaxX; ++x) {
                for (int y = 1; y <= MapSetMaxY; ++y) {
                    for (int trigger : {-2, 0, 5, 6, 8}) {
                        // Scenes that play once set their own flags, so everything is cleared
                        // before each trigger; otherwise an earlier one would silence those after
                        // it. The quest's flag has to be written after the clearing.
                        StoryFlags.fill(0);
                        StoryFlags[set == 28 ? 10 : 12] = quest;
                        CurrentScreenX = x;
                        CurrentScreenY = y;
                        EventNotFired = 0;
                        ScriptLines.fill(ScriptLineRecord{});
                        ScriptLines[1].command = 99;
                        if (set == 28) FireShrineEventCheck(trigger); else WindShrineEventCheck(trigger);
                        if (EventNotFired == -1) continue;
                        const int end = EndLine();
                        // Without an end marker EndLine returns -1 and fails here; the upper limit
                        // of 160 catches a scene that ends too late in the buffer.
                        EXPECT_GE(end, 1) << set << " (" << x << "," << y << ") " << trigger;
                        EXPECT_LE(end, 160) << set << " (" << x << "," << y << ") " << trigger;
                    }
                }
            }
        }
    }
}

}  // namespace
