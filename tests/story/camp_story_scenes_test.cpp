// The camp's story scenes as their procedures leave them: the script lines and end marker of every
// path (a table of cases), the set-up of the actors, and what each procedure changes beyond its
// lines (flags, party, items, money), including values from an edited save.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "shell/field_test_support.h"
#include "scene_capture.h"
#include "story/camp_story_scenes.h"
#include "story/save_point.h"
#include "story/scene_rows.h"
#include "story/story_tables.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Calls scene procedures directly, without running the script they queue, and compares the state
// they leave with tables of expected values. The fixture rebuilds items, characters and map set
// before each test, with character 8 leading. Tests that look at lines, end marker and actors
// together take a snapshot through Dump; the others read the globals after the call. Loops inside
// a test do not go through SetUp again, so they put back by hand the globals their checks depend
// on. Starting values are chosen to differ from most expected ones, so that a procedure which
// skips an assignment shows up.
class CampStoryScenes : public testsupport::GameFixture {
protected:
    // The reset runs before the tables are built, so every test starts from the same items,
    // characters and screens whatever ran before it. Tests that need another leader set
    // CurrentCharacter themselves.
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        BuildItemTable();
        InitCharacters();
        CurrentCharacter = 8;
        BuildMapSet(1);
    }
    // The hook is global and would outlive the test, so it is removed before the base fixture
    // shuts down.
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
    // Runs the procedure once and returns what it left: the script lines, the end line and the
    // actor slots. The procedure's side effects on flags, items and screens stay in the globals
    // and can be checked afterwards.
    SceneDump Dump(const std::function<void()>& procedure) { return CaptureSceneDump(procedure); }
};

// Only chosen lines are compared in full, but every line before the end marker must hold some
// command. A line inserted or dropped in a scene therefore shows up both in endLine and in the
// numbers of the lines after it.
TEST_F(CampStoryScenes, EachPathLeavesItsLinesAndItsEndMarker) {
    struct Case {
        const char* what;
        void (*procedure)();
        int leader;
        int endLine;
        std::vector<LineWant> lines;
    };
    const Case cases[] = {
        {"first fight", CampSceneFirstFight, 8, 17,
         {{1, 7, 1, "lasido2", 0, 0}, {5, 1, 1, "lasF1", 70, 320}, {8, 5, 0, "fight", 0, 0}, {10, 7, 5, "zjabcom1", 0, 0},
          {11, 25, 0, "", 0, 0}, {12, 1, 2, "damF1", 70, 320}, {15, 7, 1, "lascomB1", 0, 0}, {16, -1, 0, "", 0, 0}}},
        {"first defeat", CampSceneFirstDefeat, 8, 40,
         {{1, 13, 0, "", 0, 0}, {4, 2, 2, "lasF5", 70, 320}, {7, 225, 3, "", 0, 0}, {12, 2, 1, "lasF4", 70, 320},
          {14, 38, 0, "eppam", 0, 0}, {26, 2, 2, "pamF5", 70, 320}, {34, 2, 1, "lasF1", 70, 320}, {36, 17, 2, "", 1, 0},
          {37, 203, 0, "", 0, 0}, {38, 51, 1, "", 1, 3}, {39, 53, 1, "", 0, 0}}},
        {"scene 1", StoryScene01FirstFight, 8, 109,
         {{1, 206, 5, "", 750, 270}, {3, 206, 8, "", 700, 240}, {5, 2, 2, "pamF1", 70, 320}, {9, 1, 1, "lasF4", 50, 40},
          {32, 200, 10, "", 0, 0}, {36, 43, 5, "", 1, 0}, {38, 7, 8, "zinucomB1", 0, 0}, {44, 206, 7, "", 770, 320},
          {52, 2, 2, "morF4", 70, 320}, {55, 2, 1, "pamF5", 70, 320}, {75, 5, 0, "field", 0, 0},
          {100, 46, 2, "", 0, 0}, {102, 206, 1, "", 750, 320}, {103, 51, 1, "", 0, 3}, {108, -2, 0, "", 0, 0}}},
        {"scene 26", StoryScene26CampOpen, 8, 50,
         {{1, 43, 6, "", 0, 0}, {2, 5, 0, "lastes", 0, 0}, {3, 2, 2, "lasF1", 70, 320}, {8, 1, 2, "morF2", 50, 40},
          {17, 200, 10, "", 0, 0}, {32, 206, 4, "", 580, 330}, {34, 7, 4, "zinukam1", 0, 0}, {45, 7, 1, "morsta1", 0, 0},
          {49, 41, 0, "", 60, 0}}},
        {"hall report, leader 8", CampSceneHallReport, 8, 29,
         {{5, 2, 1, "pamF1", 70, 320}, {6, -1, 1, "", 0, 0}, {13, 1, 1, "", 0, 0}, {24, 51, 1, "", 1, 0},
          {26, 227, 2, "", 0, 0}, {28, 53, 6, "", 0, 0}}},
        {"hall report, leader 4", CampSceneHallReport, 4, 30,
         {{6, 1, 2, "livF2", 50, 40}, {7, -1, 1, "", 0, 0}, {25, 51, 1, "", 1, 0}, {29, 53, 6, "", 0, 0}}},
        {"hall report, leader 1", CampSceneHallReport, 1, 30, {{6, 1, 2, "tiaF1", 50, 40}}},
        {"hall report, leader 7", CampSceneHallReport, 7, 30, {{6, 1, 2, "oliF2", 50, 40}}},
        {"scene 6", StoryScene06HallReport, 8, 29,
         {{1, 7, 5, "zarbkamE2", 0, 0}, {4, 2, 2, "ariF7", 70, 320}, {16, 1, 1, "", 0, 0}, {23, 51, 1, "", 0, 0},
          {25, 227, 4, "", 0, 0}, {27, 7, 5, "zarbkam1", 0, 0}, {28, 53, 7, "", 0, 0}}},
        {"scene 7", StoryScene07HallReport, 8, 32,
         {{15, 227, 3, "", 0, 0}, {19, 2, 1, "ariF7", 70, 320}, {29, 38, 0, "epb1", 0, 0}, {30, 51, 1, "", 1, 0},
          {31, 53, 3, "", 0, 0}}},
        {"scene 3", StoryScene03HallReport, 8, 73,
         {{1, 54, 0, "", 0, 0}, {13, 200, 10, "", 0, 0}, {18, 19, 0, "open1", 0, 0}, {19, 5, 0, "orgel", 0, 0},
          {26, 227, 2, "", 0, 0}, {37, 200, 8, "", 0, 0}, {59, 1, 1, "", 0, 0}, {68, 51, 1, "", 0, 3},
          {69, 203, 0, "", 0, 0}, {72, 53, 2, "", 0, 0}}},
        {"scene 2", StoryScene02HallReport, 8, 33,
         {{1, 5, 0, "orgel", 0, 0}, {3, 2, 2, "ariF7", 70, 320}, {6, 7, 7, "zarbido1", 0, 0}, {9, 1, 1, "lasF5", 50, 40},
          {26, 220, 8, "", 0, 0}, {27, 206, 1, "", 450, 350}, {28, 206, 6, "", 720, 240}, {32, 41, 0, "", 60, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentCharacter = c.leader;
        // Scenes write over one shared array. Without this, the 108 lines of scene 1 would still
        // lie under the 49 of scene 26 and could hide a line that the shorter scene failed to
        // write.
        ScriptLines.fill(ScriptLineRecord{});
        const SceneDump d = Dump(c.procedure);
        EXPECT_EQ(d.endLine, c.endLine);
        // Command 0 is the end marker, so a gap here would cut the scene short at that line.
        for (int line = 1; line < d.endLine; ++line) EXPECT_NE(d.lines[static_cast<size_t>(line)].command, 0) << line;
        for (const LineWant& w : c.lines) {
            SCOPED_TRACE("line " + std::to_string(w.line));
            const SceneDumpLine& l = d.lines[static_cast<size_t>(w.line)];
            EXPECT_EQ(l.command, w.command);
            EXPECT_EQ(l.c, w.c);
            EXPECT_EQ(l.name, w.name);
            EXPECT_EQ(l.a, w.a);
            EXPECT_EQ(l.b, w.b);
        }
    }
}

TEST_F(CampStoryScenes, TheHallReportsLeaderLineSaysSomethingOfItsOwnForEachLeader) {
    std::vector<std::string> texts;
    for (int leader = 1; leader <= 7; ++leader) {
        CurrentCharacter = leader;
        CampSceneHallReport();
        EXPECT_EQ(ScriptLines[6].command, 1) << leader;
        for (const std::string& other : texts) EXPECT_NE(ScriptLines[6].text, other) << leader;
        texts.push_back(ScriptLines[6].text);
    }
}

TEST_F(CampStoryScenes, SetUpsPlaceTheirActorsBeforeTheFirstLine) {
    // A facing of -1 means the facing is not checked. Kind, x and y are compared in every row.
    struct Want {
        size_t slot;
        int kind;
        float x, y;
        int facing;
    };
    struct Case {
        const char* what;
        void (*procedure)();
        std::vector<Want> actors;
    } cases[] = {
        {"first fight", CampSceneFirstFight, {{1, 0, 20, 280, 1}, {5, 0, 560, 280, 1}}},
        {"first defeat", CampSceneFirstDefeat, {{1, 0, 1000, 20, 1}}},
        {"scene 1", StoryScene01FirstFight,
         {{5, 29, 0, 20, 0}, {6, 28, 0, 20, 1}, {7, 21, 0, 20, 0}, {8, 35, 0, 20, 1}}},
        {"scene 26", StoryScene26CampOpen,
         {{1, 0, 500, 20, 1}, {5, 29, 450, 300, 1}, {6, 28, 680, 250, 1}, {7, 21, 550, 300, 1}, {8, 23, 650, 350, 0}}},
        {"scene 6", StoryScene06HallReport, {{1, 0, 512, 10, -1}, {5, 18, 625, 290, 1}}},
        {"scene 7", StoryScene07HallReport, {{1, 0, 620, 20, -1}, {5, 30, 620, 290, 0}}},
        {"scene 3", StoryScene03HallReport, {{5, 18, 660, 380, 1}, {6, 31, 520, 380, 0}}},
        {"scene 2", StoryScene02HallReport,
         {{1, 0, 500, 20, 1}, {7, 30, 620, 270, 0}, {5, 29, 400, 290, 1}, {6, 28, 450, 350, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row expects state 3, so a state of 1 below can only have been written by the
        // procedure under test.
        for (size_t s = 5; s <= 10; ++s) Actors[s].state = 3;   // what a spawner left
        const SceneDump d = Dump(c.procedure);
        for (const Want& w : c.actors) {
            SCOPED_TRACE("slot " + std::to_string(w.slot));
            EXPECT_EQ(d.actors[w.slot].kind, w.kind);
            EXPECT_EQ(d.actors[w.slot].x, w.x);
            EXPECT_EQ(d.actors[w.slot].y, w.y);
            if (w.facing >= 0) {
                EXPECT_EQ(d.actors[w.slot].facing, w.facing);
            }
            // Rows of kind 0 are the leader in slot 1 and the boss in slot 5 of the first fight;
            // their state is not part of the expectation.
            if (w.kind > 0) {
                EXPECT_EQ(d.actors[w.slot].state, 1);
            }
        }
    }
}

// State 0 marks a freed slot and 3 is the value planted beforehand, so the two tell emptied slots
// from untouched ones. The hall report frees 7 to 9 only and must leave 5, 6 and 10 alone.
TEST_F(CampStoryScenes, ScenesThatFreeSlotsLeaveTheOthersAsTheyWere) {
    for (size_t s = 5; s <= 10; ++s) Actors[s].state = 3;
    const SceneDump report = Dump(CampSceneHallReport);
    EXPECT_EQ(report.actors[5].state, 3);
    EXPECT_EQ(report.actors[6].state, 3);
    for (size_t s : {7u, 8u, 9u}) EXPECT_EQ(report.actors[s].state, 0) << s;
    EXPECT_EQ(report.actors[10].state, 3);
    EXPECT_EQ(report.actors[4].x, 980);
    EXPECT_EQ(report.actors[4].y, 320);

    // Planted again because the report has just zeroed slots 7 to 9. Scene 2 casts slots 5 to 7
    // itself and frees the rest, 8 to 10.
    for (size_t s = 5; s <= 10; ++s) Actors[s].state = 3;
    const SceneDump two = Dump(StoryScene02HallReport);
    for (size_t s : {8u, 9u, 10u}) EXPECT_EQ(two.actors[s].state, 0) << s;
    EXPECT_EQ(two.actors[4].z, -100);
    // Scene 3 empties nothing: slots 7..10 keep what scene 7 left there.
    for (size_t s = 5; s <= 10; ++s) Actors[s].state = 3;
    const SceneDump three = Dump(StoryScene03HallReport);
    for (size_t s : {7u, 8u, 9u, 10u}) EXPECT_EQ(three.actors[s].state, 3) << s;
}

TEST_F(CampStoryScenes, TheDefeatRevivesTheLeaderAndEndsTheBossFightBeforeItsFirstLine) {
    struct Case {
        int revives;
        int expected;
    } cases[] = {{1, 2}, {0, 1}, {-4, -3}, {32767, 32767}};
    // One revive is added whatever the count was, even a negative one (-4 becomes -3), but the
    // count stops at 32767 instead of passing it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revives);
        Actors[1].maxHp = 120;
        // Below zero on purpose: the result must be maxHp, 120, and not an amount added to what
        // was left.
        Actors[1].hp = -7;
        PlayerState = "SIN";
        PlayerDownState = 1;   // felled by a finishing step
        CollapseKind = 1;
        RevivesLeft = c.revives;
        Screens[2][3].bossFight = 1;
        CampSceneFirstDefeat();
        EXPECT_EQ(Actors[1].hp, 120);
        EXPECT_EQ(PlayerState, "");
        EXPECT_EQ(PlayerDownState + CollapseKind, 0);   // it stands again
        EXPECT_EQ(RevivesLeft, c.expected);
        EXPECT_EQ(Screens[2][3].bossFight, 0);
        EXPECT_EQ(StoryFlags[2], 0);   // the flag changes only when line 36 plays
    }
}

// The scene changes the party as soon as it is queued, yet CurrentCharacter must still be 8
// afterwards; the change of leader belongs to the script's later lines.
TEST_F(CampStoryScenes, SceneOneFoundsThePartyWhileLeaderEightStillLeads) {
    struct Case {
        int32_t money, expected;
    } cases[] = {{0, 1000}, {250, 1250}, {std::numeric_limits<int32_t>::max() - 10, std::numeric_limits<int32_t>::max()}};
    // The scene adds 1000 to the money and stops at the int32_t maximum: 250 becomes 1250, while a
    // purse 10 short of the maximum ends exactly on it instead of wrapping to a negative amount.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        CurrentCharacter = 8;
        CompanionKind = 0;
        Cast[2].status = 0;
        Money = c.money;
        StoryFlags[2] = 1;
        Characters[8].weaponCategory = 9;
        Characters[8].weaponEntry = 29;
        // Counts held before are replaced, not increased.
        const int before[][3] = {{15, 1, 9}, {15, 2, 0}, {15, 4, 7}, {15, 5, 2}, {15, 8, 30}, {15, 9, 1}, {15, 30, 4}};
        for (const auto& b : before) Items[static_cast<size_t>(b[0])][static_cast<size_t>(b[1])].owned = b[2];
        // Entry 3 is not among those the scene sets, so its 6 must survive.
        Items[15][3].owned = 6;
        Screens[3][0].music = "forest";
        // Gives the companion record a code to recognise, so that finding it in Actors[4] proves
        // the actor was built from record 1.
        Companions[1].code = "zinu";
        // Screen (2, 3) is primed as if the boss were still there. All four fields must be back at
        // 0, or the fight could be set up again on the next visit.
        Screens[2][3].bossKind = 34;
        Screens[2][3].initialMonsters = 1;
        Screens[2][3].maxMonsters = 1;
        Screens[2][3].bossFight = 1;

        StoryScene01FirstFight();

        EXPECT_EQ(StoryFlags[2], 2);
        EXPECT_EQ(Cast[2].status, 1);
        EXPECT_EQ(CompanionKind, 1);
        EXPECT_EQ(CurrentCharacter, 8);
        // Only the entry of the weapon changes, from 29 to 1; its category stays 9.
        EXPECT_EQ(Characters[8].weaponCategory, 9);
        EXPECT_EQ(Characters[8].weaponEntry, 1);
        EXPECT_EQ(Money, c.expected);
        const int after[][3] = {{15, 1, 5}, {15, 2, 1}, {15, 4, 2}, {15, 5, 2}, {15, 8, 2}, {15, 9, 2}, {15, 30, 1}};
        for (const auto& a : after) {
            EXPECT_EQ(Items[static_cast<size_t>(a[0])][static_cast<size_t>(a[1])].owned, a[2]) << a[1];
        }
        EXPECT_EQ(Items[15][3].owned, 6);
        EXPECT_EQ(Actors[4].code, "zinu");   // the companion is built from kind 1
        EXPECT_EQ(Screens[2][3].bossKind, 0);
        EXPECT_EQ(Screens[2][3].initialMonsters, 0);
        EXPECT_EQ(Screens[2][3].maxMonsters, 0);
        EXPECT_EQ(Screens[2][3].bossFight, 0);
        // Rows 1..5 of the camp play the open-country music from now on; row 0 keeps its own.
        for (int x = 0; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) EXPECT_EQ(Screens[x][y].music, "field") << x << "," << y;
        }
        EXPECT_EQ(Screens[3][0].music, "forest");
    }
}

// Flag 61 depends on a random draw, so the draw is scripted near both ends of its range: 0.0 must
// give 2 and 0.99 must give 5. The 77 planted in each count shows that the scene replaces the
// counts rather than adding to them.
TEST_F(CampStoryScenes, SceneTwentySixSetsTheOpeningDoneAndFiveConsumableCounts) {
    for (float draw : {0.0f, 0.99f}) {
        base::ScriptRandom({draw});
        for (int e : {1, 2, 4, 5, 30}) Items[15][static_cast<size_t>(e)].owned = 77;
        StoryFlags[62] = 3;
        StoryFlags[63] = 3;
        StoryScene26CampOpen();
        EXPECT_EQ(StoryFlags[61], draw == 0.0f ? 2 : 5);
        EXPECT_EQ(StoryFlags[62], 0);
        EXPECT_EQ(StoryFlags[63], 0);
        EXPECT_EQ(StoryFlags[2], 2);
        EXPECT_EQ(StoryFlags[59], 1);
        const int want[][2] = {{1, 5}, {2, 1}, {4, 2}, {5, 2}, {30, 1}};
        for (const auto& w : want) EXPECT_EQ(Items[15][static_cast<size_t>(w[0])].owned, w[1]) << w[0];
    }
}

// Reads the scene tables alone and needs no game state, hence no fixture. Command 53 hands over to
// the scene numbered in c.
TEST(CampStorySceneChains, NoScriptRequestsSceneTwentySixAndEachChainEndsAsItShould) {
    std::vector<int> requested;
    for (const SceneTables* scene : AllSceneTables()) {
        for (const SceneRow& row : ParseStoryRows(*scene)) {
            if (row.command == 53) requested.push_back(row.c);
        }
    }
    EXPECT_EQ(std::count(requested.begin(), requested.end(), 26), 0);
    // The defeat leads to scene 1, and the hall report runs through 6, 7, 3 and 2 in that order.
    // Exactly one request for each, counted over all tables, means that none is cut off and none
    // is entered from a second place.
    for (int scene : {1, 6, 7, 3, 2}) EXPECT_EQ(std::count(requested.begin(), requested.end(), scene), 1) << scene;
}

// The flags move during the call, without any line having played, so they do not depend on the
// script reaching its end.
TEST_F(CampStoryScenes, SceneTwoMovesTheChapterOnAsSoonAsItIsQueued) {
    StoryFlags[9] = 4;
    StoryFlags[3] = 1;
    const SceneDump d = Dump(StoryScene02HallReport);
    EXPECT_EQ(StoryFlags[9], 5);
    EXPECT_EQ(StoryFlags[3], 2);
    EXPECT_EQ(d.lines[33].command, 0);
}

// Flag 83 remembers that the explanation was given. The first call queues the message and then
// command 224; later calls queue 224 alone.
TEST_F(CampStoryScenes, TheRecordBookExplainsItselfOnlyTheFirstTime) {
    CurrentScreenX = 2;
    CurrentScreenY = 3;
    // Set so that the 0 checked after the call has to come from the scene.
    Screens[2][3].rewardOnClear = 1;
    ScriptLines.fill(ScriptLineRecord{});
    SavePointScene();
    EXPECT_EQ(StoryFlags[83], 1);
    EXPECT_EQ(Screens[2][3].rewardOnClear, 0);
    EXPECT_EQ(ScriptLines[1].command, 1);
    EXPECT_EQ(ScriptLines[1].name, "damF1");
    EXPECT_EQ(ScriptLines[1].a, 70);
    EXPECT_EQ(ScriptLines[1].b, 320);
    EXPECT_EQ(ScriptLines[1].c, 2);
    EXPECT_EQ(ScriptLines[2].command, 224);
    EXPECT_EQ(ScriptLines[3].command, 0);

    SavePointScene();
    EXPECT_EQ(StoryFlags[83], 1);
    EXPECT_EQ(ScriptLines[1].command, 224);
    EXPECT_EQ(ScriptLines[2].command, 0);
}

}  // namespace
