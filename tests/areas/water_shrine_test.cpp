// The water shrine: its kinds, its pool-room shaper and spawn tables, its floor, its rules and
// scenes, and the entry from the cave in the running game.
#include "areas/water_shrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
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

// Shapes single rooms and the whole of map set 15, then runs the event rules on it and reads the
// results from the shared global tables. A rule writes its scene into ScriptLines; EndLine gives
// the index of the first line with command 0, counted from 1, or -1 if there is none, and so
// identifies a scene by its length. Random draws are scripted before a room is shaped, because the
// shaper uses them. The last test enters the area through the running game instead of calling the
// rules directly.
int EndLine() {
    for (int i = 1; i < kScriptLineCount; ++i) {
        if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
    }
    return -1;
}

// Supplies a level 12 leader at difficulty 1 and two helpers that clear the records they are about
// to fill, so that no case sees leftovers of the one before.
class WaterShrine : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 12;
        Actors[1].code = "tia";
        Difficulty = 1;
    }
    // Shapes one room in row 2, with the sides in the order up, left, down, right. The record is
    // emptied and the build position set before BeginBuildScreen. The result refers to the global
    // cell, not to a copy: a second call with the same x overwrites what an earlier reference
    // shows, so check a room before shaping the next.
    static ScreenRecord& Shape(int x, int up, int left, int down, int right, int code, int bonus, int style) {
        AreaName = "水神殿";
        Screens[x][2] = ScreenRecord{};
        BuildScreenX = x;
        BuildScreenY = 2;
        BeginBuildScreen();
        ShapeWaterShrineScreen(up, left, down, right, code, bonus, style);
        return Screens[x][2];
    }
    static void Check(int trigger) {
        EventNotFired = 0;
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[1].command = 99;
        WaterShrineEventCheck(trigger);
    }
};

TEST_F(WaterShrine, KindsAreScaledOnceAndUnwrittenDropsReadTheReset) {
    MonsterKinds[18].dropChance[2] = 77;   // left by an area built before
    struct Case { int difficulty, hp18, range18; } cases[] = {{0, 880, 140}, {1, 1100, 100}, {3, 1430, 80}};
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(15);
        // Built twice on purpose: at difficulty 0 the 1100 hit points become 880, and a second
        // scaling would make them 704. Kind 35 stays at 1 whatever the difficulty.
        BuildMapSet(15);
        EXPECT_EQ(MonsterKinds[18].baseHp, c.hp18) << c.difficulty;
        EXPECT_EQ(MonsterKinds[18].actionRange, c.range18) << c.difficulty;
        EXPECT_EQ(MonsterKinds[35].baseHp, 1) << c.difficulty;
    }
    // The 77 put in before the builds must be gone: a drop slot this area does not write has to
    // read as zero, not as the value of another area.
    EXPECT_EQ(MonsterKinds[18].dropCategory[2], 0);
    EXPECT_EQ(MonsterKinds[18].dropChance[2], 0);
    EXPECT_EQ(MonsterKinds[18].dropChance[1], 300);
    EXPECT_EQ(MonsterKinds[15].kindFactor, 0.5f);
    EXPECT_EQ(MonsterKinds[28].code, "cry-w");
    EXPECT_EQ(MonsterKinds[21].name, "彫像");
    // The guard rate depends on a level strictly above 30, so 30 and 31 test both sides of the
    // limit.
    for (int level : {30, 31}) {
        Characters[1].level = level;
        BuildMapSet(15);
        EXPECT_EQ(MonsterKinds[5].guardRate, level > 30 ? 18 : 0) << level;
    }
}

TEST_F(WaterShrine, ThePoolRoomIsClosedOnlyWhereItHasNoExit) {
    base::ScriptRandom({0.5f});
    // This room and the two below all live in cell (3,2), so the three references name the same
    // record and each block of checks has to stay ahead of the next Shape call.
    ScreenRecord& open = Shape(3, 1, 1, 1, 1, 14, 0, 0);
    EXPECT_EQ(open.pieceCount1, 0);
    EXPECT_EQ(open.pieceCount2, 3);
    EXPECT_EQ(open.terrainCount, 11);

    base::ScriptRandom({0.5f});
    // Closing all four sides adds one terrain rectangle for each, 11 + 4 = 15, along with three
    // pieces in the first list and one in the second.
    ScreenRecord& closed = Shape(3, 0, 0, 0, 0, 14, 0, 0);
    EXPECT_EQ(closed.pieceCount1, 3);
    EXPECT_EQ(closed.pieceCount2, 4);
    EXPECT_EQ(closed.terrainCount, 15);
    EXPECT_EQ(closed.pieceTop[1], 0);   // the plain top wall piece

    base::ScriptRandom({0.5f});
    // A left value of 2 is an area exit. Only the top is closed here, which brings the 11
    // rectangles of the open room to 12.
    ScreenRecord& flooded = Shape(3, 0, 2, 1, 1, 14, 10, 3);
    EXPECT_EQ(flooded.deepLine, 30);
    EXPECT_EQ(flooded.background1, "ZI-sinMI2.jpg");
    EXPECT_EQ(flooded.layers[2], "ZI-kaiD3.jpg");
    EXPECT_EQ(flooded.mirrorFloor, 0);
    EXPECT_EQ(flooded.levelBonus, 10);
    EXPECT_EQ(flooded.pieceSheet[1], 2);     // the cave mouth behind the area exit
    EXPECT_EQ(flooded.pieceTop[2], 130);     // the flooded room's top wall
    EXPECT_EQ(flooded.terrainCount, 12);     // no left closing wall at the exit

    base::ScriptRandom({0.5f});
    EXPECT_EQ(Shape(3, 1, 1, 1, 1, 0, 0, 1).slideFloor, -1);
}

TEST_F(WaterShrine, SpawnCodesRightColumnsAndTheRareMonster) {
    struct Case { int x, code; float roll; int max, initial, entries, kind1, boss, mark; } cases[] = {
        {10, 7, 0.5f, 3, 3, 2, 16, 0, 0},
        {11, 7, 0.5f, 4, 4, 2, 16, 0, 0},     // right of column 10 at least four
        {11, 16, 0.5f, 1, 1, 1, 18, 18, 0},   // a boss keeps its count
        {3, 5, 0.0f, 1, 1, 1, 34, 0, -1},     // the rare monster
        {3, 19, 0.0f, 3, 3, 1, 23, 18, -1},   // never on a boss screen
        {3, 14, 0.5f, 0, 0, 0, 0, 0, 0},      // code 14 writes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " code " << c.code);
        // The roll decides about the rare monster: 0.0 brings it, 0.5 does not. It has to be
        // scripted before Shape, which makes the draw.
        base::ScriptRandom({c.roll});
        const ScreenRecord& s = Shape(c.x, 1, 1, 1, 1, c.code, 0, 0);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.bossKind, c.boss);
        // The mark column counts only in rows without a boss. With a boss the mark must be -1,
        // also in the code 16 row that lists 0; without one, -1 belongs to the rare monster.
        if (c.boss != 0) { EXPECT_EQ(s.bossMark, -1); } else { EXPECT_EQ(s.bossMark, c.mark); }
    }
}

// On a first visit the lowest level fits leader level + 5 but not below 20: level 14 gives 20,
// level 15 gives 20 and level 20 gives 25.
TEST_F(WaterShrine, TheFloorIsBuiltWithItsItemsOnceAndItsRoomsEveryTime) {
    // Without a saved state every build is a first visit.
    struct Level { int leader, lowest; } levels[] = {{12, 20}, {14, 20}, {15, 20}, {20, 25}};
    for (const Level& l : levels) {
        Characters[1].level = l.leader;
        BuildMapSet(15);
        EXPECT_EQ(MinMonsterLevel, l.lowest) << l.leader;
    }
    Characters[1].level = 12;
    BuildMapSet(15);
    EXPECT_EQ(AreaName, "水神殿");
    EXPECT_EQ(MinMonsterLevel, 20);
    EXPECT_EQ(Screens[3][1].objectCategory, 17);
    EXPECT_EQ(Screens[3][1].objectEntry, 22);
    EXPECT_EQ(Screens[16][2].objectCategory, 13);
    EXPECT_EQ(Screens[6][4].objectCategory, 15);
    EXPECT_EQ(Screens[6][4].objectEntry, 1);
    EXPECT_EQ(Screens[3][9].objectCategory, 19);
    const ScreenRecord& room = Screens[15][1];
    EXPECT_EQ(room.maxMonsters, 0);
    EXPECT_EQ(room.eventOnEntry, 1);
    EXPECT_EQ(room.lightMode, 2);
    // Reads the last rectangle in the list, so this check depends on that block being added after
    // the room's walls.
    EXPECT_EQ(room.terrain[0][room.terrainCount], 40);
    EXPECT_EQ(Screens[2][10].eventOnEntry, 1);
    EXPECT_EQ(Screens[2][10].exitLeft, 2);
    EXPECT_EQ(Screens[9][1].bossFight, 1);
    EXPECT_EQ(Screens[9][1].respawnDelay, 25);
    for (auto [x, y] : {std::pair{16, 3}, {18, 7}, {16, 8}, {14, 5}, {15, 4}, {17, 1}}) {
        EXPECT_EQ(Screens[x][y].levelBonus, 10) << x << "," << y;
    }
    EXPECT_EQ(Screens[13][1].levelBonus, 0);
    EXPECT_EQ(Screens[3][1].deepLine, 30);
    EXPECT_EQ(Screens[2][2].deepLine, 10);
    EXPECT_EQ(Screens[1][3].slideFloor, -1);
    EXPECT_EQ(Screens[14][1].eventOnEntry, 1);

    // Every passage leads into a screen that opens back towards it.
    for (int x = 1; x <= 18; ++x) {
        for (int y = 1; y <= 10; ++y) {
            const ScreenRecord& s = Screens[x][y];
            // Checks right and down only, which covers each pair of neighbours once. Area exits
            // have the value 2 and are left out, as their other side lies in another map set.
            if (s.exitRight == 1) { EXPECT_EQ(Screens[x + 1][y].exitLeft, 1) << x << "," << y; }
            if (s.exitDown == 1) { EXPECT_EQ(Screens[x][y + 1].exitUp, 1) << x << "," << y; }
        }
    }

    Screens[3][1].objectCategory = 0;   // taken
    SaveAreaMapState("MP15");
    // A first visit at level 20 would give 25, so the 20 found after the build comes from the
    // saved state.
    Characters[1].level = 20;
    // The same flag that the rule on (14,1) sets when its scene starts; once it is 1, the build
    // leaves out both the entry event and the boss fight there.
    StoryFlags[36] = 1;
    BuildMapSet(15);
    EXPECT_EQ(MinMonsterLevel, 20);
    EXPECT_EQ(Screens[3][1].objectCategory, 0);
    EXPECT_EQ(Screens[3][9].objectCategory, 19);
    EXPECT_EQ(Screens[14][1].eventOnEntry, 0);
    EXPECT_EQ(Screens[14][1].bossFight, 0);

}

TEST_F(WaterShrine, RulesOfTheEntranceTheCrystalRoomAndTheBoss) {
    BuildMapSet(15);
    CurrentScreenX = 2;
    CurrentScreenY = 10;
    // The column other goes into story flag 12: when it is nonzero, the scene is a refusal. An end
    // of 0 stands for no scene at all, which happens once flag 11 is already set.
    struct Case { int leader, other, flag11, end; } cases[] = {
        {1, 0, 0, 35}, {4, 0, 0, 34}, {6, 0, 0, 32}, {8, 0, 0, 32},   // the start, then the answer
        {1, 3, 0, 7}, {6, 3, 0, 3},                                  // refusals
        {2, 0, 1, 0}, {2, 4, 5, 0},                                  // nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << " other " << c.other << " flag " << c.flag11);
        CurrentCharacter = c.leader;
        StoryFlags[12] = c.other;
        StoryFlags[11] = c.flag11;
        StoryFlags[15] = 0;
        Check(0);
        if (c.end == 0) {
            EXPECT_EQ(EventNotFired, -1);
            continue;
        }
        EXPECT_EQ(EndLine(), c.end);
        if (c.other == 0) {
            EXPECT_EQ(StoryFlags[11], 1);
            EXPECT_EQ(StoryFlags[15], 1);
        } else {
            EXPECT_EQ(StoryFlags[11], 0);
            const auto& close = ScriptLines[static_cast<size_t>(c.end - 2)];
            EXPECT_EQ(close.command, -2);
            EXPECT_EQ(close.c, 1);
            EXPECT_EQ(close.a, 1000);
            EXPECT_EQ(ScriptLines[static_cast<size_t>(c.end - 1)].a, 30);
        }
    }

    CurrentScreenX = 15;
    CurrentScreenY = 1;
    WaterShrineSpawnActors();
    EXPECT_EQ(Actors[8].name, "台座クリスタル");
    Check(8);
    EXPECT_EQ(Items[17][22].owned, 1);
    // The item is handed over without a scene, so the check reports -1 even though it had an
    // effect. The second call must not add another one.
    EXPECT_EQ(EventNotFired, -1);
    Check(8);
    EXPECT_EQ(Items[17][22].owned, 1);
    // With flag 11 at 3 the same room plays its long scene once and moves the flag to 4, which
    // keeps the next check from firing.
    StoryFlags[11] = 3;
    StoryFlags[5] = 0;
    Check(0);
    EXPECT_EQ(StoryFlags[11], 4);
    EXPECT_EQ(EndLine(), 80);
    Check(0);
    EXPECT_EQ(EventNotFired, -1);

    // Only the column changes; the row is still 1, so this is the boss screen (14,1).
    CurrentScreenX = 14;
    StoryFlags[36] = 0;
    Check(0);
    EXPECT_EQ(StoryFlags[36], 1);
    EXPECT_EQ(EndLine(), 12);
    EXPECT_EQ(ScriptLines[5].name, "tiacomB1");
    EXPECT_EQ(Actors[5].facing, 1);
}

// Adds nothing to the front-end fixture; it gives the test below a running game in place of the
// bare tables used above.
class WaterShrineInTheGame : public frontend::FrontEnd {};

TEST_F(WaterShrineInTheGame, TheCaveLeadsIntoTheEntranceAndItsScene) {
    StartAtTitle();
    Pass({frontend::kVkEnter});
    testsupport::SkipNewGameOpening();
    Passes(40);
    StoryFlags[11] = 0;
    AreaName = "洞窟3";
    CurrentScreenX = 3;
    CurrentScreenY = 2;
    // Forces the left side to be an area exit, so the crossing leaves the cave instead of moving
    // to a neighbouring screen.
    CurrentScreen().exitLeft = 2;
    CrossScreenEdge(1);
    Pass();
    EXPECT_EQ(AreaName, "水神殿");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 10);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[11], 1);
    EXPECT_EQ(ScriptLines[1].name, "alfF4");
    // Each round is one pass with Enter and one without, so the key is released between presses.
    // The limit of 400 rounds makes a scene that never ends fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 400 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    EXPECT_EQ(EventRunning, 0);
}

}  // namespace
