// Scenes as tables: the row notation and its writer, what each prologue scene leaves in the script
// buffer and the actor slots, its texts and the files its lines name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kit_files.h"
#include "base/game_error.h"
#include "base/scene_text.h"
#include "base/utf8.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"
#include "shell/field_test_support.h"
#include "scene_capture.h"
#include "story/prologue_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"
#include "story/story_tables.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
using testsupport::HasKitFile;
using testsupport::KitFiles;

// Gives a scene test a known start: every module reset, leader 8, map set 1. Scene procedures
// write globals such as the script buffer, the actor slots and the story flags, so a test sets its
// leader just before a call and afterwards reads either the returned dump or the globals
// themselves.
class SceneTablesTest : public testsupport::GameFixture {
protected:
    // The leader and the map set are put in place after the reset, so that they are what the test
    // starts with.
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        CurrentCharacter = 8;
        BuildMapSet(1);
    }
    // Clears the hook once more because CaptureSceneDump does so only after its procedure returns.
    // If a procedure throws, the hook left behind would still refer to that function's dead
    // locals.
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
    SceneDump Dump(const std::function<void()>& procedure) { return CaptureSceneDump(procedure); }
};

// The name serves only the trace message, so a failure deep in a loop says which scene it came
// from.
struct NamedScene {
    const char* name;
    void (*procedure)();
};

// The path test below walks just the scenes listed here, so a new prologue scene needs an entry to
// be covered.
const NamedScene kPrologueScenes[] = {
    {"CampScenePrologue", CampScenePrologue},       {"StoryScene25Prologue", StoryScene25Prologue},
    {"StoryScene05Prologue", StoryScene05Prologue}, {"CampSceneTalkSlot5", CampSceneTalkSlot5},
    {"CampSceneTalkSlot6", CampSceneTalkSlot6},     {"CampSceneTalkSlot7", CampSceneTalkSlot7},
    {"StoryScene04Prologue", StoryScene04Prologue}, {"StoryScene10Prologue", StoryScene10Prologue},
    {"StoryScene11Prologue", StoryScene11Prologue}, {"StoryScene12Prologue", StoryScene12Prologue},
    {"StoryScene13Prologue", StoryScene13Prologue}, {"StoryScene14Prologue", StoryScene14Prologue},
};

// ---- the notation and the writer ----

TEST(SceneNotation, MalformedRowsAreRefusedWithTheSceneAndTheRow) {
    // A script with one mistake, and the piece of the error message that must name it.
    struct Case {
        const char* script;
        const char* why;
    };
    // Each script breaks a single rule. The second, for example, goes from row 1 to row 3, and the
    // sixth asks for a page in window 2 although only window 1 takes one.
    const Case cases[] = {
        {"1. a: 1 Wiat 60", "unknown command"},
        {"1. a: 1 Wait 60 \u00B7 3 FadeIn", "row number out of sequence"},
        {"1. a: 1 Wait", "missing number"},
        {"1. a: 1 PlaceActor 5 (10 20)", "bad placement row"},
        {"1. a: [leader 1 1 FadeIn", "unclosed condition"},
        {"1. a: 1 M2 page", "page line outside window 1"},
        {"1. a: 1 FadeIn 5", "extra operands"},
        {"1. a: 1 Caption 翌日", "caption without quotes"},
        {"1. a: 1 M1 valF1 side 3", "bad face side"},
        {"rows without a heading", "beat without a heading"},
    };
    for (const Case& c : cases) {
        const SceneTables scene{"test.bad", "", c.script};
        // A plain try block is used instead of EXPECT_THROW because the message has to be read. If
        // the parser accepts the script, ADD_FAILURE reports it and the loop goes on to the next
        // case.
        try {
            ParseSceneScript(scene);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const base::GameError& e) {
            // Only fragments are searched for, so the rest of the wording may change as long as
            // the reason and the scene's key stay in the message.
            const std::string what = e.what();
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
            EXPECT_NE(what.find("test.bad"), std::string::npos) << what;
        }
    }
}

// Covers the defaults as well as the operands. A face without a place gets (50, 40) in window 1
// and (70, 320) in window 2, "at" overrides that, and a face without a side gets side 2. A page
// has c 1, no name and zeros for a and b.
TEST(SceneNotation, RowsBecomeTheCommandAndTheFieldsTheyName) {
    const SceneTables scene{"test.rows", "",
                            "1. all: 1 M1 valF1 side 2 \u00B7 2 M2 ariF3 \u00B7 3 M1 page \u00B7 4 M1 damF1 side 2 at (70, 320) "
                            "\u00B7 5 Warp (2, 0) 1 \u00B7 6 PlaceActor 7 (565, 270) \u00B7 7 ActorTechnique 0 tiaTOKU1 "
                            "\u00B7 8 SetFacing 7 1 \u00B7 9 Wait 80 \u00B7 10 Caption \"翌日　ヴァルガスの家\" \u00B7 11 StoryScene 11"};
    const auto rows = ParseSceneScript(scene);
    // Must stop the test on a mismatch: the loop below indexes want by the parsed row count and
    // would run past its end if there were more rows.
    ASSERT_EQ(rows.size(), 11u);
    // The name comes last here, unlike in LineWant, where it stands before a and b.
    struct Want {
        int command, c, a, b;
        const char* name;
    };
    // The operand in brackets goes to a and b, and the single number to c: "Warp (2, 0) 1" becomes
    // command 51 with c 1, a 2, b 0. Wait is different, its number goes to a.
    const Want want[] = {
        {1, 2, 50, 40, "valF1"}, {2, 2, 70, 320, "ariF3"},   {1, 1, 0, 0, ""},  {1, 2, 70, 320, "damF1"},
        {51, 1, 2, 0, ""},       {206, 7, 565, 270, ""},     {7, 0, 0, 0, "tiaTOKU1"}, {43, 7, 1, 0, ""},
        {41, 0, 80, 0, ""},      {62, 0, 0, 0, "翌日　ヴァルガスの家"}, {53, 11, 0, 0, ""},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].command, want[i].command);
        EXPECT_EQ(rows[i].c, want[i].c);
        EXPECT_EQ(rows[i].a, want[i].a);
        EXPECT_EQ(rows[i].b, want[i].b);
        EXPECT_EQ(rows[i].name, want[i].name);
    }
    // A message's text key is the scene's key plus its row number in three digits. Rows that show
    // no message, such as the Warp in rows[4], have an empty key.
    EXPECT_EQ(rows[0].textKey, "test.rows.001");
    EXPECT_EQ(rows[2].textKey, "test.rows.003");
    EXPECT_TRUE(rows[4].textKey.empty());
}

TEST(SceneNotation, StateRowsAndAlternativesOfTheCampScenes) {
    // Ten row numbers give eleven rows, because parsing keeps both alternatives of row 9. Choosing
    // between them by leader is left to the writing of the scene.
    const SceneTables scene{"test.camp",
                            "",
                            "1. all: 1 BossBanner \u00B7 2 SaveScreen \u00B7 3 SetLightMode 3 \u00B7 4 ChangeLeader 2 "
                            "\u00B7 5 SetStoryFlag 2 1 \u00B7 6 GiveItem (13, 30) 1 \u00B7 7 Close1 1 \u00B7 8 Close2 "
                            "\u00B7 [leader 1] 9 M1 tiaF1 side 2 text tia \u00B7 [leader 4] 9 M1 livF2 side 2 text liv "
                            "\u00B7 10 M2 pamF1 side 1"};
    const auto rows = ParseSceneScript(scene);
    ASSERT_EQ(rows.size(), 11u);
    struct Want {
        int line, command, c, a, b;
        const char* textKey;
    };
    // The two Close rows become the negative commands -1 and -2. The word after "text" is appended
    // to the key, which lets the two rows numbered 9 name different texts.
    const Want want[] = {
        {1, 25, 0, 0, 0, ""},     {2, 224, 0, 0, 0, ""}, {3, 225, 3, 0, 0, ""},
        {4, 46, 2, 0, 0, ""},     {5, 17, 2, 1, 0, ""},  {6, 65, 1, 13, 30, ""},
        {7, -1, 1, 0, 0, ""},     {8, -2, 0, 0, 0, ""},  {9, 1, 2, 50, 40, "test.camp.009.tia"},
        {9, 1, 2, 50, 40, "test.camp.009.liv"}, {10, 2, 1, 70, 320, "test.camp.010"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].line, want[i].line);
        EXPECT_EQ(rows[i].command, want[i].command);
        EXPECT_EQ(rows[i].c, want[i].c);
        EXPECT_EQ(rows[i].a, want[i].a);
        EXPECT_EQ(rows[i].b, want[i].b);
        EXPECT_EQ(rows[i].textKey, want[i].textKey);
    }
    // A repeated number is an alternative only after a conditional row of that number.
    for (const char* bad : {"1. a: 1 FadeIn \u00B7 [leader 1] 1 FadeOut", "1. a: [leader 1] 1 FadeIn \u00B7 1 FadeOut",
                            "1. a: 1 GiveItem 13 30 1", "1. a: 1 SetStoryFlag 2", "1. a: 1 M2 pamF1 text"}) {
        // The first script repeats a number after an unconditional row, and in the second the
        // repeat has no condition of its own. The other three have operands without brackets, a
        // flag without its value, and "text" without a word after it.
        const SceneTables broken{"test.bad", "", bad};
        EXPECT_THROW(ParseSceneScript(broken), base::GameError) << bad;
    }
}

TEST_F(SceneTablesTest, AMissingConditionalRowMovesTheRestUpAndAlternativesShareANumber) {
    const SceneTables scene{"test.cond", "",
                            "1. a: 1 FadeIn \u00B7 [leader 1] 2 Wait 10 \u00B7 3 Wait 20 \u00B7 [leader 2 5] 4 Wait 30 "
                            "\u00B7 [else] 4 Wait 40 \u00B7 5 StoryScene 3"};
    // What one leader's path should leave: the Wait rows that survive the conditions, in order.
    struct Case {
        int leader;
        std::vector<int> waits;   // the a of lines 2.., up to the StoryScene line
    };
    const Case cases[] = {{1, {10, 20, 40}}, {2, {20, 30}}, {5, {20, 30}}, {3, {20, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[6] = ScriptLineRecord{41, "old", 7, 8, 9, "old text"};
        CurrentCharacter = c.leader;
        const int end = WriteScene(scene);
        const int last = 2 + static_cast<int>(c.waits.size());
        EXPECT_EQ(end, last + 1);
        for (size_t i = 0; i < c.waits.size(); ++i) EXPECT_EQ(ScriptLines[2 + i].a, c.waits[i]);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(last)].command, 53);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(end)].command, 0);
    }
    // Line 6 held an older line: the end marker of the five-line path replaced its command only.
    EXPECT_EQ(ScriptLines[6].name, "old");
    EXPECT_EQ(ScriptLines[6].a, 7);
    EXPECT_EQ(ScriptLines[6].text, "old text");
}

TEST_F(SceneTablesTest, AnEndMarkerPastTheBufferIsAnErrorNotAWriteOutsideIt) {
    std::string script = "1. long:";
    for (int i = 1; i <= 160; ++i) script += (i == 1 ? " " : " \u00B7 ") + std::to_string(i) + " FadeIn";
    const SceneTables scene{"test.long", "", script};
    EXPECT_THROW(WriteScene(scene), base::GameError);
}

// ---- every prologue scene on every path ----

TEST_F(SceneTablesTest, EveryPathOfEveryPrologueSceneEndsAtLine157OrBelow) {
    for (const NamedScene& s : kPrologueScenes) {
        // Leaders 0 and 9 are included to cover the values on both sides of the valid range, 1 to
        // 8.
        for (int leader = 0; leader <= 9; ++leader) {
            SCOPED_TRACE(std::string(s.name) + " leader " + std::to_string(leader));
            CurrentCharacter = leader;
            const SceneDump d = Dump(s.procedure);
            EXPECT_GE(d.endLine, 2);
            EXPECT_LE(d.endLine, 157);
            // The buffer is not cleared between runs, so a shorter scene often ends on a line that
            // a longer one has filled. The marker has to be written there, not just found.
            EXPECT_EQ(d.lines[static_cast<size_t>(d.endLine)].command, 0);
            // Command 0 marks the end, so a 0 earlier than endLine would cut the script short.
            for (int line = 1; line < d.endLine; ++line) EXPECT_NE(d.lines[static_cast<size_t>(line)].command, 0);
        }
    }
}

TEST_F(SceneTablesTest, ALeaderOutsideOneToEightTakesLeaderEightsPath) {
    CurrentCharacter = 8;
    const SceneDump eight = Dump(CampScenePrologue);
    for (int leader : {0, 9, -3, 1000}) {
        SCOPED_TRACE("leader " + std::to_string(leader));
        CurrentCharacter = leader;
        const SceneDump d = Dump(CampScenePrologue);
        EXPECT_EQ(d.endLine, eight.endLine);
        EXPECT_EQ(d.lines[2].name, eight.lines[2].name);
    }
}

// One expected line of a dump: command, c, name, a, b.
TEST_F(SceneTablesTest, EachSceneLeavesItsLinesAndEndMarker) {
    // A scene played by one leader, its end line, and a sample of its lines rather than the whole
    // script.
    struct Case {
        const char* scene;
        void (*procedure)();
        int leader;
        int endLine;
        std::vector<LineWant> lines;
    };
    const Case cases[] = {
        {"camp prologue, leader 3", CampScenePrologue, 3, 52,
         {{1, 51, 1, "", 0, 4}, {2, 39, 0, "epb1", 0, 0}, {7, 62, 0, "某日　ネイア軍部入口", 0, 0}, {8, 41, 0, "", 60, 0},
          {17, 2, 2, "lasF1", 70, 320}, {19, 2, 1, "aliF2", 70, 320}, {51, 53, 25, "", 0, 0}}},
        {"camp prologue, leader 1", CampScenePrologue, 1, 53,
         {{1, 51, 1, "", 0, 4}, {2, 7, 1, "tiaTOKU1", 0, 0}, {3, 39, 0, "epb1", 0, 0}, {9, 41, 0, "", 60, 0},
          {52, 53, 25, "", 0, 0}}},
        {"scene 25", StoryScene25Prologue, 4, 70,
         {{3, 62, 0, "ラステスの寮", 0, 0}, {11, 1, 2, "damF1", 70, 320}, {37, 1, 1, "", 0, 0}, {69, 53, 5, "", 0, 0}}},
        {"scene 5", StoryScene05Prologue, 4, 54,
         {{1, 51, 1, "", 0, 0}, {8, 7, 7, "zalvkam1", 0, 0}, {36, 206, 7, "", 510, 290}, {43, 1, 2, "valF1", 50, 40},
          {53, 5, 0, "forest", 0, 0}}},
        {"talk with slot 5", CampSceneTalkSlot5, 2, 2, {{1, 2, 1, "lasF4", 70, 320}}},
        {"talk with slot 6", CampSceneTalkSlot6, 2, 2, {{1, 2, 1, "lasF4", 70, 320}}},
        {"talk with slot 7", CampSceneTalkSlot7, 6, 150,
         {{3, 1, 2, "valF1", 50, 40}, {13, 206, 1, "", 540, 20}, {24, 2, 2, "ariF3", 70, 320},
          {74, 1, 2, "alfF1", 50, 40}, {148, 220, 7, "", 0, 0}, {149, 53, 4, "", 0, 0}}},
        {"scene 4", StoryScene04Prologue, 6, 20, {{10, 1, 1, "", 0, 0}, {19, 53, 10, "", 0, 0}}},
        {"scene 14", StoryScene14Prologue, 5, 57,
         {{3, 1, 1, "valF2", 50, 40}, {4, 2, 2, "ariF3", 70, 320}, {9, 2, 1, "ariF1", 70, 320},
          {51, 206, 1, "", 450, 350}, {53, 7, 1, "lassta1", 0, 0}, {56, 41, 0, "", 60, 0}}},
        {"scene 10", StoryScene10Prologue, 2, 157,
         {{2, 62, 0, "翌日　ヴァルガスの家", 0, 0}, {131, 7, 7, "zarvkam1", 0, 0}, {135, 1, 2, "valF1", 50, 40},
          {155, 51, 1, "", 2, 0}, {156, 53, 11, "", 0, 0}}},
        {"scene 12", StoryScene12Prologue, 7, 113, {{28, 7, 8, "zariwazE", 0, 0}, {112, 53, 13, "", 0, 0}}},
        {"scene 13", StoryScene13Prologue, 7, 103, {{9, 2, 1, "alfF2", 70, 320}, {101, 51, 1, "", 0, 3}, {102, 53, 14, "", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        CurrentCharacter = c.leader;
        ScriptLines.fill(ScriptLineRecord{});
        const SceneDump d = Dump(c.procedure);
        EXPECT_EQ(d.endLine, c.endLine);
        for (const LineWant& w : c.lines) {
            SCOPED_TRACE("line " + std::to_string(w.line));
            // Script lines count from 1 and index the dump directly, with no shift.
            const SceneDumpLine& l = d.lines[static_cast<size_t>(w.line)];
            EXPECT_EQ(l.command, w.command);
            EXPECT_EQ(l.c, w.c);
            EXPECT_EQ(l.name, w.name);
            EXPECT_EQ(l.a, w.a);
            EXPECT_EQ(l.b, w.b);
        }
        // Lines past the end marker were not written.
        for (size_t line = static_cast<size_t>(c.endLine) + 1; line < d.lines.size(); ++line) {
            // Holds only because the buffer was emptied before the call. The writer does not clear
            // old lines, as the test of scene 11 over scene 10 shows.
            EXPECT_EQ(d.lines[line].command, 0);
            EXPECT_TRUE(d.lines[line].name.empty());
        }
    }
}

TEST_F(SceneTablesTest, TheCampPrologueStagesTwoSoldiersAndParksTheParty) {
    CurrentCharacter = 3;
    const SceneDump d = Dump(CampScenePrologue);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 5);
    struct Want {
        size_t slot;
        int kind;
        float x, y;
        int facing;
    };
    // The two soldiers share kind and height and differ only in x and facing.
    for (const Want& w : {Want{5, 16, 840, 290, 0}, Want{6, 16, 430, 290, 1}}) {
        SCOPED_TRACE("slot " + std::to_string(w.slot));
        EXPECT_EQ(d.actors[w.slot].kind, w.kind);
        EXPECT_EQ(d.actors[w.slot].x, w.x);
        EXPECT_EQ(d.actors[w.slot].y, w.y);
        EXPECT_EQ(d.actors[w.slot].facing, w.facing);
        EXPECT_EQ(d.actors[w.slot].armed, 0);
        EXPECT_EQ(d.actors[w.slot].state, 1);
    }
    // Slots 1 and 4 belong to the party, which the set-up moves as well as the soldiers.
    EXPECT_EQ(d.actors[1].x, 512);
    EXPECT_EQ(d.actors[1].y, 5);
    EXPECT_EQ(d.actors[1].facing, 1);
    EXPECT_EQ(d.actors[4].x, 900);
    EXPECT_EQ(d.actors[4].z, -100);
}

TEST_F(SceneTablesTest, TheCampPrologueKeepsWhatChangedInTheCampSinceTheLastSave) {
    Screens[3][3].visited = 1;   // entered since the camp's map state was last written
    // Called without a dump, as only the live map state matters here. A set-up that loaded the
    // older saved state over it would lose the mark.
    CampScenePrologue();
    EXPECT_EQ(Screens[3][3].visited, 1);
}

TEST_F(SceneTablesTest, SceneElevenOverSceneTenLeavesTenLinesBehindItsEndMarker) {
    StoryScene10Prologue();
    // A copy, taken before scene 11 writes into the same buffer.
    const std::vector<ScriptLineRecord> ten(ScriptLines.begin(), ScriptLines.end());
    const SceneDump d = Dump(StoryScene11Prologue);
    EXPECT_EQ(d.endLine, 122);
    EXPECT_EQ(d.lines[121].command, 53);
    EXPECT_EQ(d.lines[121].c, 12);
    // The end marker changed only the command of scene 10's line 122.
    EXPECT_EQ(d.lines[122].name, ten[122].name);
    EXPECT_EQ(d.lines[122].c, ten[122].c);
    for (size_t line = 123; line <= 157; ++line) {
        EXPECT_EQ(d.lines[line].command, ten[line].command) << line;
        EXPECT_EQ(d.lines[line].name, ten[line].name) << line;
    }
    // After scene 11's set-up its three characters stand at the left edge, shown.
    for (size_t slot : {5u, 6u, 7u}) {
        EXPECT_EQ(d.actors[slot].x, 0) << slot;
        EXPECT_EQ(d.actors[slot].state, 1) << slot;
    }
    EXPECT_EQ(d.actors[5].y, 270);
    EXPECT_EQ(d.actors[6].y, 375);
    EXPECT_EQ(d.actors[7].y, 380);
    // Slots 9 and 10 have state 0, the opposite of the three characters shown above.
    EXPECT_EQ(d.actors[9].state, 0);
    EXPECT_EQ(d.actors[10].state, 0);
}

TEST_F(SceneTablesTest, SceneFourteenSetsTheEndOfThePrologueBeforeItsSetUpOnEveryCall) {
    for (int call = 0; call < 2; ++call) {
        // Cleared in each pass, so the second call has to set the flag itself. Otherwise the 1
        // left by the first call would satisfy the check.
        StoryFlags[1] = 0;
        const SceneDump d = Dump(StoryScene14Prologue);
        EXPECT_EQ(StoryFlags[1], 1);
        EXPECT_EQ(d.endLine, 57);
        EXPECT_EQ(d.actors[8].kind, 28);
        EXPECT_EQ(d.actors[8].x, 450);
        EXPECT_EQ(d.actors[7].facing, 0);
    }
}

TEST_F(SceneTablesTest, SceneTwelveDisarmsTheArmedAliceAndSceneFiveMakesItEvening) {
    const SceneDump twelve = Dump(StoryScene12Prologue);
    EXPECT_EQ(twelve.actors[8].kind, 17);
    EXPECT_EQ(twelve.actors[8].armed, 0);
    EXPECT_EQ(twelve.actors[10].state, 1);
    // Runs on top of what scene 12 left, without a reset between them, so scene 5 has to set up
    // its own actors. The dump held in twelve is a copy and does not change.
    const SceneDump five = Dump(StoryScene05Prologue);
    EXPECT_EQ(TimeOfDay, 2);
    EXPECT_EQ(five.actors[7].kind, 32);
    EXPECT_EQ(five.actors[7].x, 900);
    EXPECT_EQ(five.actors[1].facing, 0);
}

// ---- texts ----

// Glyph columns and lines that a message shows: a glyph advances 13 pixels over a 16-pixel cell.
// Face side 1: text from x + 140 to the window's right edge (512); side 2: from x + 20 to the
// face at x + 384. Lines of 16 pixels start 5 below the window's top in its 128 pixels, the last
// line's height kept for the continue marker. A page: from (100, 60) inside the 512 x 384 frame
// at (64, 48).
struct WindowFit {
    int columns;
    int lines;
};
// Every glyph but the last takes 13 pixels and the last needs its whole 16-pixel cell. A width of
// 372 gives 356 / 13 = 27, plus 1, so 28 columns. The width must be at least 16.
constexpr int Columns(int pixels) { return (pixels - 16) / 13 + 1; }
// 128 - 5 - 16 leaves 107 pixels, which is six whole lines of 16.
constexpr WindowFit kSideOne{Columns(512 - 140), (128 - 5 - 16) / 16};
constexpr WindowFit kSideTwo{Columns(384 - 20), (128 - 5 - 16) / 16};
// 476 pixels across give 36 columns, and 356 pixels down give 22 lines.
constexpr WindowFit kPage{Columns(64 + 512 - 100), (48 + 384 - 60 - 16) / 16};

std::vector<std::string> SplitLines(std::string_view text) {
    // Starts with one empty line, so an empty text counts as one line and a newline at the end
    // adds another. Splitting byte by byte cannot cut a character, because UTF-8 never uses the
    // newline byte inside a longer sequence.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

::testing::AssertionResult Fits(std::string_view text, WindowFit fit) {
    // Checks the number of lines first, then stops at the first line that is too wide, so the
    // message names one problem at a time.
    const auto lines = SplitLines(text);
    if (static_cast<int>(lines.size()) > fit.lines) {
        return ::testing::AssertionFailure() << lines.size() << " lines, room for " << fit.lines;
    }
    for (const std::string& line : lines) {
        // Counts characters, not bytes: a kana is three bytes in UTF-8 but fills one column.
        const size_t columns = static_cast<size_t>(base::Utf8Length(line));
        if (static_cast<int>(columns) > fit.columns) {
            return ::testing::AssertionFailure() << "\"" << line << "\" is " << columns << " glyphs, room for " << fit.columns;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SceneTexts, TheFitCheckRefusesTextsWiderOrTallerThanTheirWindow) {
    // Pins the computed sizes, so a change to the window arithmetic shows up here and not as a
    // puzzling failure in some scene's text.
    EXPECT_EQ(kSideOne.columns, 28);
    EXPECT_EQ(kSideTwo.columns, 27);
    EXPECT_EQ(kSideOne.lines, 6);
    EXPECT_TRUE(Fits("あいうえおかきくけこさしすせそたちつてとなにぬねのはひ", kSideTwo));     // 27
    // The same 28 glyphs fit side 1, which is one column wider.
    EXPECT_FALSE(Fits("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ", kSideTwo));  // 28
    EXPECT_TRUE(Fits("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ", kSideOne));
    EXPECT_FALSE(Fits("一\n二\n三\n四\n五\n六\n七", kSideOne));
    EXPECT_TRUE(Fits("一\n二\n三\n四\n五\n六", kSideOne));
}

TEST(SceneTexts, EveryMessageRowNamesATextThatExistsAndFitsItsWindow) {
    // Every table of the story, the ending's included, and the shopkeeper's talk written in code.
    std::vector<std::vector<SceneRow>> scenes;
    for (const SceneTables* scene : AllSceneTables()) scenes.push_back(ParseStoryRows(*scene));
    scenes.push_back(ShopTalkRows());
    // Collects the keys that were really checked, for the test of the families at the end.
    std::set<std::string> keys;
    for (const std::vector<SceneRow>& rows : scenes) {
        for (const SceneRow& row : rows) {
            if (row.textKey.empty()) continue;
            SCOPED_TRACE(row.textKey);
            ASSERT_TRUE(base::FindSceneText(row.textKey).has_value()) << "no text under this key";
            // Kept in a local because hit points into it and is used further down.
            const auto all = base::AllSceneTexts();
            const auto hit = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.key == row.textKey; });
            ASSERT_NE(hit, all.end());
            // A page has no flag of its own; it is known by its empty name and zero position, the
            // form the notation gives it.
            const bool page = row.name.empty() && row.a == 0 && row.b == 0;
            // The page is asked for first because its c is 1, the same as a face on side 1, and it
            // would otherwise be measured against the narrower window.
            EXPECT_TRUE(Fits(hit->text, page ? kPage : row.c == 1 ? kSideOne : kSideTwo));
            keys.insert(row.textKey);
        }
    }
    // Texts of each family of scenes were reached, the talk's included.
    for (const char* prefix : {"prologue.", "fight.", "hall.", "reports.", "darkhall.", "ending.", "shop."}) {
        // In a sorted set the first key not below the prefix is one that starts with it, if there
        // is any, so a single lookup is enough. The comparison with end() has to come before the
        // dereference.
        const auto from = keys.lower_bound(prefix);
        EXPECT_TRUE(from != keys.end() && from->rfind(prefix, 0) == 0) << prefix;
    }
}

TEST_F(SceneTablesTest, AMessageLineOpensItsWindowOnACleanPartWithItsOwnText) {
    StoryScene14Prologue();
    const std::string& first = ScriptLines[2].text;
    // Guards the substr(3) below, which throws on a string shorter than three bytes, and asks for
    // some text behind the prefix.
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first.substr(0, 3), "998");
    EXPECT_EQ(first.substr(3), *base::FindSceneText("prologue.s14.002"));
    EXPECT_NE(ScriptLines[2].text, ScriptLines[3].text);
}

// ---- the files the lines name ----

TEST(SceneFiles, EveryFaceTechniqueMusicSoundAndPictureALineNamesIsInTheKit) {
    // The folders are listed once, before the walk over all the tables.
    const auto faces = KitFiles("data/qlcg/ch2");
    const auto techniques = KitFiles("data/stk");
    const auto music = KitFiles("data/mus");
    const auto sounds = KitFiles("data/def");
    const auto pictures = KitFiles("data/qlcg/ef2");
    const auto has = HasKitFile;
    int named = 0;
    const auto effects = KitFiles("data/stk/ef");
    for (const SceneTables* scene : AllSceneTables()) {
        for (const SceneRow& row : ParseStoryRows(*scene)) {
            SCOPED_TRACE(std::string(scene->key) + " line " + std::to_string(row.line) + " " + row.name);
            switch (row.command) {
                case 1:
                case 2:
                    // A page line shows no face, so it has no file to look for.
                    if (!row.name.empty()) {
                        EXPECT_TRUE(has(faces, row.name + ".qas"));
                    }
                    break;
                case 7:
                    // "@leader" names the technique of whichever leader plays the scene; "@boss"
                    // that of the monster in slot 5, which the ending's play tests load.
                    if (row.name.rfind("@leader", 0) == 0) {
                        // All eight codes are tried, since any leader may play the scene.
                        // substr(7) drops "@leader" and keeps the rest, so "@leaderTOKU1" would
                        // look for tiaTOKU1.qln, morTOKU1.qln and so on.
                        for (const char* code : {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"}) {
                            EXPECT_TRUE(has(techniques, code + row.name.substr(7) + ".qln")) << code;
                        }
                    } else if (row.name.rfind("@boss", 0) != 0) {
                        EXPECT_TRUE(has(techniques, row.name + ".qln"));
                    }
                    break;
                case 55: EXPECT_TRUE(has(effects, row.name + ".qlf")); break;
                case 5: EXPECT_TRUE(has(music, row.name + ".ogg")); break;
                case 19: EXPECT_TRUE(has(sounds, row.name + ".qlw")); break;
                case 38:
                case 39: EXPECT_TRUE(has(pictures, row.name + ".qlt")); break;
                case 200:
                    // This row names no file itself; with c 10 a fixed sound is looked up instead.
                    if (row.c == 10) {
                        EXPECT_TRUE(has(sounds, "bikkuri1.qlw"));
                    }
                    break;
                // Here continue goes on with the row loop, so commands without a case skip the
                // count below.
                default: continue;
            }
            ++named;
        }
    }
    // Without this the test would pass even if the tables came back empty and nothing was looked
    // up.
    EXPECT_GT(named, 0);
}

}  // namespace
