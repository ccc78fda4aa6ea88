// The wind shrine: its kinds, its room and corridor shapers with their spawn tables, its five
// floors, its rules and scenes, and the way in and up the stairs in the running game.
#include "areas/wind_shrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/item_popup.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Walks the lines from 1 up to the first command of 0 and returns its index, so a scene of 24
// lines gives 25 and an event that leaves no lines at all gives 1. Slot 0 is not looked at.
// Without a 0 before kScriptLineCount the result is -1.
int EndLine() {
    for (int i = 1; i < kScriptLineCount; ++i) {
        if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
    }
    return -1;
}

// Counts screens, not things: a screen of the 17 by 7 grid adds one when its category is not 0,
// whatever the category. Save points and books are therefore in the sum beside the ordinary items.
int PlacedItems() {
    int n = 0;
    for (int x = 1; x <= 17; ++x) {
        for (int y = 1; y <= 7; ++y) n += Screens[x][y].objectCategory != 0 ? 1 : 0;
    }
    return n;
}

// Sets the party state the builders and rules read: character 1 leads at level 12 on difficulty 1.
// Tests that depend on another leader, level, difficulty or story flag set it themselves before
// they build or check.
class WindShrine : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 12;
        Actors[1].code = "tia";
        Difficulty = 1;
    }
    // Shapes one screen without building a whole floor. The record is blanked first so nothing
    // from an earlier shape remains, and the build position is set before BeginBuildScreen and the
    // shaper run. The result refers to the global grid, not to a copy: shaping the same position
    // again changes what an earlier reference shows, so its checks must come first.
    static ScreenRecord& Shape(const char* floor, int x, int y, int up, int left, int down, int right, int variant,
                               int code) {
        AreaName = floor;
        Screens[x][y] = ScreenRecord{};
        BuildScreenX = x;
        BuildScreenY = y;
        BeginBuildScreen();
        ShapeWindShrineScreen(up, left, down, right, variant, code);
        return Screens[x][y];
    }
    // Looks the cell up in the terrain rectangles, which count from 1 and hold left, top, right,
    // bottom and height; both edges belong to a rectangle. The loop doesn't stop at a hit, so
    // where rectangles overlap the last one decides. A cell that no rectangle covers has height 0.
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
    static void Check(const char* floor, int x, int y, int trigger) {
        AreaName = floor;
        CurrentScreenX = x;
        CurrentScreenY = y;
        EventNotFired = 0;
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[1].command = 99;
        WindShrineEventCheck(trigger);
    }
};

TEST_F(WindShrine, KindsAreScaledOnceFromTheResetTable) {
    // Difficulty 1 gives the plain values. On 0 kind 19 has 0.8 times the hit points (720 of 900)
    // and 1.4 times the range (98 of 70); on 3 it has 1.3 times the hit points (1170) and 0.8
    // times the range (56).
    struct Case { int difficulty, hp19, range19; } cases[] = {{0, 720, 98}, {1, 900, 70}, {3, 1170, 56}};
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        BuildMapSet(21);
        BuildMapSet(25);   // a second build of the same table does not compound
        EXPECT_EQ(MonsterKinds[19].baseHp, c.hp19) << c.difficulty;
        EXPECT_EQ(MonsterKinds[19].actionRange, c.range19) << c.difficulty;
        // Kinds 31 to 33 must come out blank on every difficulty, so the scaling may not leave
        // values in entries that have no name.
        for (int k = 31; k <= 33; ++k) {
            EXPECT_EQ(MonsterKinds[k].name, "") << k;
            EXPECT_EQ(MonsterKinds[k].baseHp, 0) << k;
        }
    }
    EXPECT_EQ(MonsterKinds[24].tint, 0xFFBBBB);
    EXPECT_EQ(MonsterKinds[23].armor, 2);
    EXPECT_EQ(MonsterKinds[24].armor, 1);
    EXPECT_EQ(MonsterKinds[28].code, "cry-k");
    EXPECT_EQ(MonsterKinds[18].subCode, "zlih");
    EXPECT_EQ(MonsterKinds[15].tint, 0x8888FF);
    EXPECT_EQ(MonsterKinds[18].tint, 0xFFFFFF);
    EXPECT_EQ(MonsterKinds[20].dropChance[4], 10);
    EXPECT_EQ(MonsterKinds[19].dropCategory[2], 0);
    EXPECT_EQ(MonsterKinds[4].dropCategory[1], 5);   // written after the first entries were cleared
    // The two levels sit on either side of the limit: at 30 the guard rate is still 0, and from 31
    // on it is 18. The table is built again for each level because the level is read during the
    // build.
    for (int level : {30, 31}) {
        Characters[1].level = level;
        BuildMapSet(23);
        EXPECT_EQ(MonsterKinds[5].guardRate, level > 30 ? 18 : 0) << level;
        EXPECT_EQ(MonsterKinds[16].guardRate, level > 30 ? 18 : 0) << level;
    }
}

// A spawn entry is a bare index into the kind table, and a wrong one would still point at a
// record, just a blank one. The name is what tells the two apart. Entries count from 1 to
// spawnEntries, and a bossKind of 0 means the screen has no boss.
TEST_F(WindShrine, EverySpawnTableNamesAKindTheTableDefines) {
    for (int set = 21; set <= 25; ++set) {
        BuildMapSet(set);
        for (int x = 1; x <= 17; ++x) {
            for (int y = 1; y <= 7; ++y) {
                const ScreenRecord& s = Screens[x][y];
                for (int k = 1; k <= s.spawnEntries; ++k) {
                    EXPECT_FALSE(MonsterKinds[static_cast<size_t>(s.spawnKind[k])].name.empty())
                        << set << " (" << x << "," << y << ") entry " << k;
                }
                if (s.bossKind != 0) {
                    EXPECT_FALSE(MonsterKinds[static_cast<size_t>(s.bossKind)].name.empty());
                }
            }
        }
    }
}

TEST_F(WindShrine, RoomsGetTheirWallsOpeningsAndStairsFromTheirExits) {
    // Fixes the next draw at 0.5; draws after that come from the generator's own state. The script
    // is set anew before each shaping, so every screen starts from the same first draw.
    base::ScriptRandom({0.5f});
    const ScreenRecord& closed = Shape("風神殿", 4, 4, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(closed.pieceCount1, 3);   // both side edges and the top
    EXPECT_EQ(closed.pieceCount2, 3);   // two front pieces and the bottom one
    // The probes are one cell in each wall and one in the middle: column 3 left, column 100 right,
    // row 10 at the top, row 45 at the bottom. The same cells are read again for the open room,
    // where they must be passable.
    EXPECT_EQ(Height(closed, 3, 30), 1000);
    EXPECT_EQ(Height(closed, 100, 30), 1000);
    EXPECT_EQ(Height(closed, 50, 10), 1000);
    EXPECT_EQ(Height(closed, 50, 45), 1000);
    EXPECT_EQ(Height(closed, 50, 30), 0);

    base::ScriptRandom({0.5f});
    const ScreenRecord& open = Shape("風神殿", 4, 4, 1, 1, 1, 1, 0, 0);
    EXPECT_EQ(open.pieceCount1, 0);
    EXPECT_EQ(open.pieceCount2, 2);
    EXPECT_EQ(Height(open, 50, 10), 0);
    EXPECT_EQ(Height(open, 50, 45), 0);
    EXPECT_EQ(Height(open, 3, 30), 0);
    EXPECT_EQ(Height(open, 100, 30), 0);

    base::ScriptRandom({0.5f});
    // An exit of 4 on the right makes stairs up. The heights climb 10, 25, 43, 60 toward the
    // right, and the last step lies above the exit height of 50.
    const ScreenRecord& up = Shape("風神殿", 14, 3, 0, 1, 0, 4, 0, 3);
    EXPECT_EQ(up.layers[2], "ZI-sinK2.jpg");
    EXPECT_EQ(up.exitFloorHeight, 50);
    EXPECT_EQ(up.exitFallDepth, 0);
    EXPECT_EQ(Height(up, 80, 30), 10);
    EXPECT_EQ(Height(up, 86, 30), 25);
    EXPECT_EQ(Height(up, 90, 30), 43);
    EXPECT_EQ(Height(up, 96, 30), 60);
    EXPECT_EQ(Height(up, 100, 30), 1000);   // the side wall stays: the steps are the way out

    base::ScriptRandom({0.5f});
    // An exit of 5 makes stairs down instead: the floor at column 95 sinks to -60, below the exit
    // depth of -50, while row 10 of the same column is still wall.
    const ScreenRecord& down = Shape("風神殿2", 4, 3, 1, 0, 0, 5, 0, 7);
    EXPECT_EQ(down.layers[2], "ZI-sinK3.jpg");
    EXPECT_EQ(down.exitFallDepth, -50);
    EXPECT_EQ(Height(down, 95, 30), -60);
    EXPECT_EQ(Height(down, 95, 10), 1000);

    base::ScriptRandom({0.5f});
    // With variant 1 and code 6 the hole is in the middle of the room. Its floor of -600 is far
    // below the exit depth of -300, and the side exits stay ordinary openings.
    const ScreenRecord& pit = Shape("風神殿2", 13, 6, 0, 1, 0, 1, 1, 6);
    EXPECT_EQ(pit.exitFallDepth, -300);
    EXPECT_EQ(Height(pit, 50, 30), -600);

    // Row light: 21 on the top row, 20 on the two bottom rows.
    struct Row { int y, kind; } rows[] = {{1, 21}, {3, 22}, {6, 20}, {7, 20}};
    // Calls the shaper directly, because Shape would blank the record and with it the scenery kind
    // of 22 set here. Row 3 must keep that 22, while rows 1, 6 and 7 must replace it.
    for (const Row& r : rows) {
        Screens[4][r.y] = ScreenRecord{};
        Screens[4][r.y].sceneryKind = 22;
        BuildScreenX = 4;
        BuildScreenY = r.y;
        base::ScriptRandom({0.5f});
        ShapeWindShrineScreen(0, 1, 0, 1, 0, 2);
        EXPECT_EQ(Screens[4][r.y].sceneryKind, r.kind) << r.y;
    }
}

TEST_F(WindShrine, SpawnCodesFloorsAndTheRareMonster) {
    // The roll is the first random draw. Code 12 shows what the floor changes: 3 at most and 3 at
    // first on the first floor, 4 at first on the third, and 4 of both on the fifth. A roll of 0.0
    // brings the rare kind 34 alone, with both counts at 1 and a mark of -1, unless the code names
    // a fixed kind: code 16 keeps kind 12 and boss 19.
    struct Case { const char* floor; int code; float roll; int max, initial, entries, kind1, boss, mark; } cases[] = {
        {"風神殿", 12, 0.5f, 3, 3, 2, 9, 0, 0},
        {"風神殿3", 12, 0.5f, 3, 4, 2, 9, 0, 0},
        {"風神殿5", 12, 0.5f, 4, 4, 2, 9, 0, 0},
        {"風神殿", 5, 0.5f, 3, 3, 4, 15, 0, 0},      // codes outside the table: the skeleton mixture
        {"風神殿", 25, 0.5f, 3, 3, 4, 15, 0, 0},
        {"風神殿5", 16, 0.0f, 3, 3, 1, 12, 19, -1},  // a fixed kind never turns rare
        {"風神殿5", 19, 0.0f, 2, 2, 1, 24, 23, 0},
        {"風神殿", 15, 0.0f, 1, 1, 1, 34, 0, -1},    // no fixed kind: the rare monster may come
        {"風神殿", 3, 0.0f, 1, 1, 1, 34, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " code " << c.code);
        base::ScriptRandom({c.roll});
        const ScreenRecord& s = Shape(c.floor, 3, 3, 1, 1, 1, 1, 0, c.code);
        EXPECT_EQ(s.maxMonsters, c.max);
        EXPECT_EQ(s.initialMonsters, c.initial);
        EXPECT_EQ(s.spawnEntries, c.entries);
        EXPECT_EQ(s.spawnKind[1], c.kind1);
        EXPECT_EQ(s.bossKind, c.boss);
        EXPECT_EQ(s.bossMark, c.mark);
    }

    // Both corridor floors name boss kind 23, but the fight itself is switched on for the fourth
    // floor alone. The record is prepared by hand since Shape calls the room shaper.
    for (const char* floor : {"風神殿2", "風神殿4"}) {
        AreaName = floor;
        Screens[9][4] = ScreenRecord{};
        BuildScreenX = 9;
        BuildScreenY = 4;
        BeginBuildScreen();
        base::ScriptRandom({0.5f});
        ShapeWindShrineCorridor(0, 1, 0, 1, 5, 18);
        const ScreenRecord& s = Screens[9][4];
        EXPECT_EQ(s.title, "渡り廊下");
        EXPECT_EQ(s.exitLeft, 1);
        EXPECT_EQ(s.exitRight, 1);
        EXPECT_EQ(s.bossFight, std::string(floor) == "風神殿4" ? 1 : 0) << floor;
        EXPECT_EQ(s.bossKind, 23);
        EXPECT_EQ(s.lightMode, 1);
    }
}

TEST_F(WindShrine, FloorsAreBuiltWithTheirItemsOnceAndTheirEventsEveryTime) {
    Characters[1].level = 30;
    // Story flag 37 at 0 means the boss scene of (11,4) is still to come, so the build must arm
    // both its entry event and its fight.
    StoryFlags[37] = 0;
    BuildMapSet(25);
    EXPECT_EQ(AreaName, "風神殿5");
    EXPECT_EQ(MinMonsterLevel, 34);
    EXPECT_EQ(PlacedItems(), 11 + 4);   // the first visit's items, two save points, two books
    EXPECT_EQ(Screens[8][4].objectCategory, 14);
    EXPECT_EQ(Screens[8][4].objectEntry, 23);
    EXPECT_EQ(Screens[8][4].objectX, 510);
    EXPECT_EQ(Screens[8][4].objectY, 280);
    EXPECT_EQ(Screens[11][4].eventOnEntry, 1);
    EXPECT_EQ(Screens[11][4].bossFight, 1);
    EXPECT_EQ(Screens[11][4].bossKind, 19);
    const ScreenRecord& room = Screens[10][4];
    EXPECT_EQ(room.maxMonsters, 0);
    EXPECT_EQ(room.lightMode, 2);
    EXPECT_EQ(room.eventOnEntry, 1);
    EXPECT_EQ(room.propSheet[1], 1);
    EXPECT_EQ(room.propLeft[1], 570);
    EXPECT_EQ(room.propTop[1], 280);
    EXPECT_EQ(room.propRight[1], 770);
    EXPECT_EQ(room.propBottom[1], 449);
    EXPECT_EQ(room.propX[1], 420);
    EXPECT_EQ(room.propBaseLine[1], 233);
    EXPECT_EQ(Screens[15][2].bossFight, 1);

    // Everything taken: a build from the saved state puts back only the save points; a taken
    // technique book stays gone.
    for (int x = 1; x <= 17; ++x) {
        for (int y = 1; y <= 7; ++y) Screens[x][y].objectCategory = 0;
    }
    // Stores the emptied grid under the name that the next build of set 25 reads its items from.
    // It has to follow the clearing loop, or the items would come back.
    SaveAreaMapState("MP25");
    // With the flag at 1 the event and the fight of (11,4) must be gone. The level goes from 30 to
    // 50 at the same time, and the lowest monster level must stay at 34 all the same.
    StoryFlags[37] = 1;
    Characters[1].level = 50;
    BuildMapSet(25);
    EXPECT_EQ(MinMonsterLevel, 34);
    EXPECT_EQ(PlacedItems(), 2);
    EXPECT_EQ(Screens[17][3].objectCategory, 19);
    EXPECT_EQ(Screens[8][4].objectCategory, 0);
    EXPECT_EQ(Screens[11][4].eventOnEntry, 0);
    EXPECT_EQ(Screens[11][4].bossFight, 0);

    Characters[1].level = 10;
    BuildMapSet(21);
    EXPECT_EQ(MinMonsterLevel, 20);
    EXPECT_EQ(Screens[17][4].eventOnEntry, 1);
    // The ways out at the outer columns have the value 2 rather than 1. The neighbour check
    // further down follows exits of 1, so it doesn't step from column 17 to a screen outside the
    // floor.
    EXPECT_EQ(Screens[17][4].exitRight, 2);
    EXPECT_EQ(Screens[1][4].exitLeft, 2);
    EXPECT_EQ(Screens[13][3].bossFight, 1);
    EXPECT_EQ(Screens[13][3].bossKind, 34);

    // Every floor: open passages lead into screens that open back, and every level bonus is 10.
    for (int set = 21; set <= 25; ++set) {
        BuildMapSet(set);
        for (int x = 1; x <= 17; ++x) {
            for (int y = 1; y <= 7; ++y) {
                const ScreenRecord& s = Screens[x][y];
                // Looking right and down is enough to visit each shared edge once. A passage of 1
                // without its partner would let the player walk into a wall.
                if (s.exitRight == 1) { EXPECT_EQ(Screens[x + 1][y].exitLeft, 1) << set << " " << x << "," << y; }
                if (s.exitDown == 1) { EXPECT_EQ(Screens[x][y + 1].exitUp, 1) << set << " " << x << "," << y; }
                EXPECT_TRUE(s.levelBonus == 0 || s.levelBonus == 10);
            }
        }
        EXPECT_EQ(Screens[9][4].levelBonus, 0) << set;
        EXPECT_EQ(Screens[1][1].music, "sinKA");
    }
    BuildMapSet(23);
    EXPECT_EQ(Screens[15][5].objectCategory, 19);
    EXPECT_EQ(Screens[15][5].objectX, 520);
    EXPECT_EQ(Screens[15][5].initialMonsters, 0);
    EXPECT_EQ(Screens[15][5].eventOnEntry, 1);
}

TEST_F(WindShrine, TheEntranceStartsTheQuestOrRefusesIt) {
    BuildMapSet(21);
    // The last number is the expected EndLine: 25 stands for 24 lines, 1 for an event that fires
    // without any line, and 0 for no event at all. The start needs flags 11 and 12 both at 0. A
    // refusal comes when flag 11 is set, and the last of them shows that it still comes with flag
    // 12 at 3.
    struct Case { int leader, other, flag12, end; } cases[] = {
        {1, 0, 0, 25}, {2, 0, 0, 23}, {4, 0, 0, 24}, {6, 0, 0, 22}, {7, 0, 0, 24}, {8, 0, 0, 24},   // the start
        {1, 2, 0, 5}, {3, 2, 0, 3}, {6, 4, 0, 1}, {8, 1, 3, 3},                                   // refusals
        {2, 0, 1, 0}, {2, 3, 5, 0},                                                            // nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << " other " << c.other << " flag " << c.flag12);
        CurrentCharacter = c.leader;
        StoryFlags[11] = c.other;
        StoryFlags[12] = c.flag12;
        StoryFlags[19] = 0;
        Check("風神殿", 17, 4, 0);
        if (c.end == 0) {
            EXPECT_EQ(EventNotFired, -1);
            continue;
        }
        EXPECT_EQ(EventNotFired, 0);
        EXPECT_EQ(EndLine(), c.end);
        const bool start = c.other == 0;
        // The start sets both flags to 1. A refusal must leave flag 12 as it was, 3 in the last
        // refusal, and must not touch flag 19.
        EXPECT_EQ(StoryFlags[12], start ? 1 : c.flag12);
        EXPECT_EQ(StoryFlags[19], start ? 1 : 0);
    }

    // LAST speaks OLIV's lines.
    for (bool refusal : {false, true}) {
        // The lines are copied out because the second Check clears the script before it writes its
        // own scene. Leader 7 fills the first list and leader 8 the second.
        std::vector<ScriptLineRecord> lines[2];
        for (int i = 0; i < 2; ++i) {
            CurrentCharacter = i == 0 ? 7 : 8;
            StoryFlags[11] = refusal ? 1 : 0;
            StoryFlags[12] = 0;
            Check("風神殿", 17, 4, 0);
            lines[i].assign(ScriptLines.begin() + 1, ScriptLines.begin() + EndLine());
        }
        // Stops the test on unequal lengths, since the loop below indexes both lists with the size
        // of the first.
        ASSERT_EQ(lines[0].size(), lines[1].size());
        for (size_t k = 0; k < lines[0].size(); ++k) {
            EXPECT_EQ(lines[0][k].name, lines[1][k].name);
            EXPECT_EQ(lines[0][k].text, lines[1][k].text);
        }
        EXPECT_EQ(lines[1].back().name, "oliF1");
    }
    // LIVE's first answer repeats the scene's first line; the refusal line is the shrines' own.
    CurrentCharacter = 4;
    StoryFlags[11] = 0;
    StoryFlags[12] = 0;
    Check("風神殿", 17, 4, 0);
    EXPECT_EQ(ScriptLines[22].text, ScriptLines[1].text);
    // A copy is needed here: the next Check wipes the script lines that the text comes from.
    const std::string first = ScriptLines[22].text;
    StoryFlags[11] = 1;
    Check("風神殿", 17, 4, 0);
    EXPECT_EQ(ScriptLines[1].text, first);
    EXPECT_EQ(ScriptLines[1].name, "livF1");
}

TEST_F(WindShrine, RulesOfTheUpperFloors) {
    // The pedestal room: the quest scene on entry, the key item on touching the crystal.
    BuildMapSet(25);
    // The scene needs flag 12 at 1 and flag 5 at 0. It moves them to 4 and 1, which is why the
    // same entry right afterwards fires nothing.
    StoryFlags[12] = 1;
    StoryFlags[5] = 0;
    Check("風神殿5", 10, 4, 0);
    EXPECT_EQ(EndLine(), 82);
    EXPECT_EQ(StoryFlags[5], 1);
    EXPECT_EQ(StoryFlags[12], 4);
    Check("風神殿5", 10, 4, 0);
    EXPECT_EQ(EventNotFired, -1);
    WindShrineSpawnActors();
    EXPECT_EQ(Actors[8].name, "台座クリスタル");
    EXPECT_EQ(ActorX[8], 512);
    Items[17][23].owned = 0;
    ItemPopupTimer = 0;
    // Trigger 8 is the slot the crystal was just given. The touch hands over the item and starts
    // the popup at 300 but plays no scene, so EventNotFired is -1 although something happened. A
    // second touch must not raise the count above 1.
    Check("風神殿5", 10, 4, 8);
    EXPECT_EQ(Items[17][23].owned, 1);
    EXPECT_EQ(ItemPopupTimer, 300);
    EXPECT_EQ(StoryFlags[31], 1);
    EXPECT_EQ(EventNotFired, -1);
    Check("風神殿5", 10, 4, 8);
    EXPECT_EQ(Items[17][23].owned, 1);

    // The notice screen: nothing after a warp, but the flag all the same.
    for (int warp : {1, 0}) {
        StoryFlags[27] = 0;
        SkipEntryObject = warp;
        Check("風神殿3", 15, 5, 0);
        EXPECT_EQ(EventNotFired, warp == 1 ? -1 : 0);
        EXPECT_EQ(StoryFlags[27], 1);
        if (warp == 1) { EXPECT_EQ(ScriptLines[1].command, 99); } else { EXPECT_EQ(EndLine(), 3); }
    }
    SkipEntryObject = 0;

    // The corridor meeting plays once while the quest runs.
    struct Meet { int flag12, flag16; bool plays; } meets[] = {{0, 0, false}, {5, 0, false}, {4, 1, false}, {2, 0, true}};
    // The meeting plays with flag 12 at 2 and flag 16 at 0. That case must stay last: the checks
    // after the loop read the actor and the script lines it leaves behind, and another Check would
    // clear those lines.
    for (const Meet& m : meets) {
        StoryFlags[12] = m.flag12;
        StoryFlags[16] = m.flag16;
        Check("風神殿2", 9, 4, 0);
        if (m.plays) { EXPECT_EQ(EndLine(), 44); } else { EXPECT_EQ(ScriptLines[1].command, 99) << m.flag12; }
        EXPECT_EQ(StoryFlags[16], m.plays || m.flag16 == 1 ? 1 : 0);
    }
    EXPECT_EQ(Actors[5].name, "アリーチェ");
    EXPECT_EQ(ScriptLines[43].command, 12);

    // The top floor's boss scene once.
    Actors[1].code = "mor";
    StoryFlags[37] = 0;
    Check("風神殿5", 11, 4, 0);
    EXPECT_EQ(EndLine(), 12);
    EXPECT_EQ(ScriptLines[5].name, "morcomB1");
    EXPECT_EQ(ScriptLines[4].name, "gear");
    EXPECT_EQ(Actors[1].facing, 0);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_EQ(StoryFlags[37], 1);
    Check("風神殿5", 11, 4, 0);
    EXPECT_EQ(EventNotFired, -1);

    // Any other trigger on a screen no rule names fires nothing.
    Check("風神殿4", 3, 3, -2);
    EXPECT_EQ(EventNotFired, -1);
    Check("風神殿2", 15, 2, 7);
    EXPECT_EQ(EventNotFired, -1);
}

// Runs the rules through the game's own passes and key presses, where the tests above call them
// directly.
class WindShrineInTheGame : public frontend::FrontEnd {};

TEST_F(WindShrineInTheGame, TheEntranceScenePlaysAndTheStairsLeadUp) {
    StartAtTitle();
    Pass({frontend::kVkEnter});
    testsupport::SkipNewGameOpening();
    Passes(40);
    // The new game may have left story flags set. Flags 11 and 12 must be 0 for the entrance to
    // start the quest instead of refusing it or staying silent.
    for (int f = 10; f <= 13; ++f) StoryFlags[static_cast<size_t>(f)] = 0;
    StoryFlags[19] = 0;
    BuildMapSet(21);
    CurrentScreenX = 17;
    CurrentScreenY = 4;
    ActorX[1] = 200;
    ActorY[1] = 280;
    EnterScreen(0);
    Pass();
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[12], 1);
    EXPECT_EQ(StoryFlags[19], 1);
    EXPECT_EQ(ScriptLines[1].name, "alfF2");
    // Each pass with Enter is followed by one without, so the key counts as pressed anew for the
    // next line. The limit of 400 makes a scene that never ends fail the check below instead of
    // hanging the run.
    for (int i = 0; i < 400 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    EXPECT_EQ(EventRunning, 0);

    // Up the stairs of (5,3): they rise to the left.
    CurrentScreenX = 5;
    CurrentScreenY = 3;
    ActorX[1] = 300;
    ActorY[1] = 300;
    EnterScreen(1);
    Pass();
    // Holds left until the floor changes, for at most 200 passes. The stairs end on (4,3) of the
    // second floor, the position whose stairs down are shaped in the room test above.
    for (int i = 0; i < 200 && AreaName == "風神殿"; ++i) Pass({frontend::kVkLeft});
    EXPECT_EQ(AreaName, "風神殿2");
    EXPECT_EQ(CurrentScreenX, 4);
    EXPECT_EQ(CurrentScreenY, 3);
}

}  // namespace
