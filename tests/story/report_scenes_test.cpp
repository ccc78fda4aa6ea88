// The quest reports' scenes as written: what each procedure leaves in the script buffer and the
// actor slots on each of its paths, the pieces of scene 16's second line, the flags the fourth
// report's scenes write, and the message count by placement over the story's scene tables.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"
#include "shell/field_test_support.h"
#include "scene_capture.h"
#include "story/camp_story_scenes.h"
#include "story/message_tally.h"
#include "story/prologue_scenes.h"
#include "story/report_scenes.h"
#include "story/scene_rows.h"
#include "story/story_tables.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// The scene procedures are called directly here, with no main loop and no script step, and what
// they wrote is read from a dump or from the script buffer. SetUp fixes the leader, map set and
// camp screen so that each test changes only the value it is about.
class ReportScenes : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        CurrentCharacter = 8;
        BuildMapSet(1);
        CurrentScreenX = 0;
        CurrentScreenY = 3;
    }
    void TearDown() override {
        // Leaves no scene dump hook behind for the tests that follow.
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
    // Runs a scene procedure on a clean buffer and returns the dump its writer took.
    SceneDump Dump(const std::function<void()>& procedure) {
        // A procedure writes only up to its own end marker, so lines of an earlier, longer scene
        // would stay behind it and break the checks that nothing follows the end.
        ScriptLines.fill(ScriptLineRecord{});
        return CaptureSceneDump(procedure);
    }
};

// A kind of 0 stands for an empty slot; its position and facing are then not compared, so the
// zeros in those places are only fillers.
struct ActorWant {
    size_t slot;
    int kind;
    float x, y;
    int facing;
    int state;   // -1: not checked
};

void ExpectLines(const SceneDump& d, const std::vector<LineWant>& lines) {
    for (const LineWant& w : lines) {
        SCOPED_TRACE("line " + std::to_string(w.line));
        const SceneDumpLine& l = d.lines[static_cast<size_t>(w.line)];
        EXPECT_EQ(l.command, w.command);
        EXPECT_EQ(l.c, w.c);
        EXPECT_EQ(l.name, w.name);
        EXPECT_EQ(l.a, w.a);
        EXPECT_EQ(l.b, w.b);
    }
}

// Compares the listed slots only; a slot that is not named in the list can hold anything without
// failing.
void ExpectActors(const SceneDump& d, const std::vector<ActorWant>& actors) {
    for (const ActorWant& w : actors) {
        SCOPED_TRACE("slot " + std::to_string(w.slot));
        const SceneDumpActor& a = d.actors[w.slot];
        EXPECT_EQ(a.kind, w.kind);
        // An empty slot may keep the coordinates of an earlier actor, so they count only when an
        // actor is expected.
        if (w.kind != 0) {
            EXPECT_EQ(a.x, w.x);
            EXPECT_EQ(a.y, w.y);
            EXPECT_EQ(a.facing, w.facing);
        }
        // This stands outside the kind check so that an empty slot's state can be tested too: {9,
        // 0, 0, 0, 0, 0} demands state 0, while a state of -1, as for slot 8 in scene 8, leaves it
        // open.
        if (w.state >= 0) {
            EXPECT_EQ(a.state, w.state);
        }
    }
}

// Pairs a procedure with its name, so a failure inside the loop over all scenes says which scene
// it came from.
struct NamedScene {
    const char* name;
    void (*procedure)();
};
// The leader and flag test walks this table, so a report scene that is not listed here is not
// covered by it.
const NamedScene kReportScenes[] = {
    {"CampSceneReport1", CampSceneReport1},       {"StoryScene08Report1", StoryScene08Report1},
    {"StoryScene09Report1", StoryScene09Report1}, {"CampSceneReport2", CampSceneReport2},
    {"StoryScene16Report2", StoryScene16Report2}, {"CampSceneReport3", CampSceneReport3},
    {"StoryScene17Report3", StoryScene17Report3}, {"StoryScene18Report3", StoryScene18Report3},
    {"StoryScene19Report3", StoryScene19Report3}, {"CampSceneReport4", CampSceneReport4},
    {"StoryScene15Report4", StoryScene15Report4},
};

// ---- each scene on each path ----

TEST_F(ReportScenes, EachSceneLeavesItsSetUpLinesAndEndMarker) {
    // One run of one procedure. The listed lines are samples such as warps, music, faces and
    // hand-overs; the lines between them are only checked for having a command at all.
    struct Case {
        const char* scene;
        void (*procedure)();
        int timeOfDay;
        int endLine;
        std::vector<LineWant> lines;
        std::vector<ActorWant> actors;
    };
    const Case cases[] = {
        {"report 1", CampSceneReport1, 1, 99,
         {{1, 12, 0, "", 0, 0}, {2, 5, 0, "alice", 0, 0}, {3, 2, 2, "alfF4", 70, 320}, {6, 1, 1, "valF2", 50, 40},
          {29, 1, 1, "", 0, 0}, {39, 51, 1, "", 2, 0}, {41, 206, 5, "", 0, 0}, {55, 7, 7, "zarvkam1", 0, 0},
          {67, 7, 7, "zarvkam1", 0, 0}, {71, 7, 5, "zarbido1", 0, 0}, {77, 227, 2, "", 0, 0}, {91, 1, 1, "", 0, 0},
          {97, 51, 1, "", 1, 0}, {98, 53, 8, "", 0, 0}},
         {{5, 18, 10, 10, 1, 1}, {6, 31, 620, 320, 1, 1}, {7, 32, 400, 290, 0, 1}, {8, 30, 580, 270, 1, 1},
          {9, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}}},
        {"scene 8", StoryScene08Report1, 2, 137,
         {{1, 227, 1, "", 0, 0}, {2, 7, 9, "zarbkamOr", 0, 0}, {4, 2, 1, "alfF1", 70, 320}, {5, 1, 2, "ariF1", 50, 40},
          {20, 19, 0, "open1", 0, 0}, {21, 5, 0, "orgel", 0, 0}, {57, 206, 7, "", 710, 380}, {81, 19, 0, "inuj1", 0, 0},
          {82, 1, 1, "", 0, 0}, {94, 5, 0, "alice", 0, 0}, {117, 51, 1, "", 2, 0}, {134, 51, 1, "", 0, 0},
          {135, 227, 1, "", 0, 0}, {136, 53, 9, "", 0, 0}},
         {{5, 18, 660, 380, 1, 1}, {6, 31, 520, 380, 0, 1}, {7, 32, 10, 10, 0, 1}, {8, 0, 0, 0, 0, -1},
          {9, 18, 570, 278, 0, 1}, {10, 0, 0, 0, 0, 0}}},
        {"scene 9", StoryScene09Report1, 1, 38,
         {{1, 5, 0, "alice", 0, 0}, {10, 200, 10, "", 0, 0}, {18, 2, 2, "damF1", 70, 320},
          {22, 7, 6, "zalfido1", 0, 0}, {31, 220, 8, "", 0, 0}, {32, 206, 1, "", 580, 330}, {33, 51, 1, "", 0, 3},
          {37, 41, 0, "", 60, 0}},
         {{5, 30, 620, 270, 1, 1}, {6, 31, 680, 320, 1, 1}, {7, 32, 400, 290, 0, 1}}},
        {"report 2", CampSceneReport2, 1, 144,
         {{3, 2, 2, "ariF3", 70, 320}, {16, 1, 1, "", 0, 0}, {26, 51, 1, "", 1, 0}, {35, 7, 7, "zalvkam1", 0, 0},
          {39, 1, 2, "valF2", 50, 40}, {41, 2, 1, "ariF1", 70, 320}, {79, 7, 6, "zalfkam1", 0, 0},
          {107, 206, 5, "", 0, 0}, {120, 19, 0, "inuj1", 0, 0}, {121, 1, 1, "", 0, 0}, {142, 51, 1, "", 0, 0},
          {143, 53, 16, "", 0, 0}},
         {{5, 18, 10, 10, 1, 1}, {6, 31, 620, 320, 1, 1}, {7, 32, 400, 290, 0, 1}, {8, 30, 580, 270, 1, 1},
          {9, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}}},
        {"report 3 at night", CampSceneReport3, 3, 121,
         {{1, 5, 0, "alice", 0, 0}, {5, 51, 1, "", 3, 0}, {6, 227, 1, "", 0, 0}, {7, 54, 1, "", 0, 0},
          {25, 51, 1, "", 3, 0}, {26, 227, 1, "", 0, 0}, {47, 227, 3, "", 0, 0}, {58, 7, 7, "zalvido1", 0, 0},
          {60, 7, 7, "zalvkam1", 0, 0}, {81, 1, 1, "", 0, 0}, {119, 51, 1, "", 1, 0}, {120, 53, 17, "", 0, 0}},
         {{5, 18, 900, 10, 1, 1}, {6, 31, 620, 320, 1, 1}, {7, 32, 400, 290, 0, 0}, {8, 30, 480, 290, 1, 1},
          {9, 0, 0, 0, 0, 0}}},
        {"report 3 in the evening", CampSceneReport3, 2, 120,
         {{5, 51, 1, "", 1, 0}, {6, 54, 1, "", 0, 0}, {24, 51, 1, "", 3, 0}, {25, 227, 1, "", 0, 0},
          {46, 227, 3, "", 0, 0}, {57, 7, 7, "zalvido1", 0, 0}, {118, 51, 1, "", 1, 0}, {119, 53, 17, "", 0, 0}},
         {{7, 32, 400, 290, 0, 0}, {9, 0, 0, 0, 0, 0}}},
        {"scene 17", StoryScene17Report3, 1, 118,
         {{1, 227, 2, "", 0, 0}, {2, 54, 1, "", 0, 0}, {16, 51, 1, "", 0, 0}, {42, 206, 5, "", 900, 0},
          {62, 5, 0, "se-non", 0, 0}, {69, 200, 10, "", 0, 0}, {70, 2, 2, "alfF9", 70, 320},
          {102, 5, 0, "lastes", 0, 0}, {103, 54, 0, "", 0, 0}, {112, 1, 1, "", 0, 0}, {116, 51, 1, "", 1, 0},
          {117, 53, 18, "", 0, 0}},
         {{5, 18, 590, 360, 0, 1}, {6, 31, 700, 370, 1, 1}, {7, 32, 900, 10, 0, 0}, {9, 0, 0, 0, 0, 0}}},
        {"scene 18", StoryScene18Report3, 2, 86,
         {{3, 5, 0, "lastes", 0, 0}, {8, 1, 1, "ariF6", 50, 40}, {21, 51, 1, "", 2, 0}, {22, 206, 5, "", 900, 0},
          {42, 227, 2, "", 0, 0}, {60, 200, 10, "", 0, 0}, {80, 1, 1, "", 0, 0}, {84, 51, 1, "", 0, 0},
          {85, 53, 19, "", 0, 0}},
         {{5, 18, 590, 360, 0, 1}, {6, 31, 700, 370, 1, 1}}},
        {"scene 19", StoryScene19Report3, 2, 39,
         {{1, 227, 1, "", 0, 0}, {2, 54, 1, "", 0, 0}, {3, 12, 0, "", 0, 0}, {4, 1, 1, "valF1", 50, 40},
          {15, 2, 2, "alfF1", 70, 320}, {16, 43, 5, "", 0, 0}, {23, 7, 6, "zalfido1", 0, 0}, {32, 220, 8, "", 0, 0},
          {33, 206, 1, "", 580, 330}, {34, 51, 1, "", 0, 3}, {38, 41, 0, "", 60, 0}},
         {{5, 30, 620, 270, 1, 1}, {6, 31, 680, 320, 1, 1}, {7, 32, 400, 290, 0, 1}}},
        {"report 4", CampSceneReport4, 4, 123,
         {{1, 5, 0, "forest", 0, 0}, {3, 7, 8, "zarbkamE1", 0, 0}, {19, 51, 1, "", 0, 0}, {20, 227, 3, "", 0, 0},
          {56, 5, 0, "lastes", 0, 0}, {67, 1, 2, "ariF1", 50, 40}, {68, 2, 1, "alfF1", 70, 320},
          {106, 54, 0, "", 0, 0}, {116, 1, 1, "", 0, 0}, {122, 53, 15, "", 0, 0}},
         {{5, 30, 480, 290, 1, 1}, {6, 31, 620, 320, 1, 1}, {8, 18, 900, 10, 1, 1}, {7, 0, 0, 0, 0, 0},
          {9, 0, 0, 0, 0, 0}}},
        {"scene 15", StoryScene15Report4, 2, 132,
         {{1, 227, 1, "", 0, 0}, {3, 5, 0, "lastes", 0, 0}, {50, 5, 0, "se-non", 0, 0}, {52, 5, 0, "overture", 0, 0},
          {88, 1, 1, "", 0, 0}, {92, 51, 1, "", 0, 0}, {106, 2, 1, "alfF5", 70, 320}, {116, 7, 8, "zarbido1", 0, 0},
          {128, 51, 1, "", 0, 3}, {129, 206, 1, "", 600, 320}, {130, 206, 4, "", 610, 325}, {131, 12, 0, "", 0, 0}},
         {{5, 30, 900, 10, 1, 1}, {6, 31, 700, 360, 1, 1}, {8, 18, 500, 375, 0, 1}, {7, 0, 0, 0, 0, 0},
          {9, 0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The time has to be set before the procedure runs, because report 3 chooses its lines
        // from it while writing them.
        TimeOfDay = c.timeOfDay;
        const SceneDump d = Dump(c.procedure);
        EXPECT_EQ(d.endLine, c.endLine);
        ExpectLines(d, c.lines);
        ExpectActors(d, c.actors);
        // Command 0 is the end marker, so a gap in the middle would end the scene early.
        for (int line = 1; line < d.endLine; ++line) EXPECT_NE(d.lines[static_cast<size_t>(line)].command, 0) << line;
        // Dump cleared the buffer, so a command found past the end marker can only have been
        // written by this procedure.
        for (size_t line = static_cast<size_t>(d.endLine) + 1; line < d.lines.size(); ++line) {
            EXPECT_EQ(d.lines[line].command, 0) << line;
        }
    }
}

// The first dump, made with leader 1, is the reference for all the others. Lines are compared in
// full up to and including the end marker; for actors only kind, x and facing are compared.
TEST_F(ReportScenes, TheLeaderAndTheStoryFlagsChangeNoLineAndNoActor) {
    for (const NamedScene& s : kReportScenes) {
        SCOPED_TRACE(s.name);
        // Earlier rounds leave values in the flags, both from this loop and from scenes that write
        // flags 9 and 51, so each scene starts from zero.
        StoryFlags.fill(0);
        // Flags 10 to 13 do change scene 16's texts, so they keep the same values in the reference
        // and in every later dump. The time of day is held for the same reason, since report 3
        // reads it.
        StoryFlags[10] = 5;
        StoryFlags[11] = 5;
        TimeOfDay = 2;
        CurrentCharacter = 1;
        const SceneDump first = Dump(s.procedure);
        // The number is also written to flags 1 and 6, so one round varies the leader and two
        // flags together.
        for (int leader : {2, 5, 8, 0, 12}) {
            SCOPED_TRACE("leader " + std::to_string(leader));
            CurrentCharacter = leader;
            StoryFlags[1] = leader;
            StoryFlags[6] = leader;
            StoryFlags[80] = 3;
            const SceneDump d = Dump(s.procedure);
            EXPECT_EQ(d.endLine, first.endLine);
            for (int line = 1; line <= d.endLine; ++line) {
                const auto& a = d.lines[static_cast<size_t>(line)];
                const auto& b = first.lines[static_cast<size_t>(line)];
                EXPECT_TRUE(a.command == b.command && a.c == b.c && a.name == b.name && a.a == b.a && a.b == b.b &&
                            a.text == b.text)
                    << "line " << line;
            }
            for (size_t slot = 1; slot < d.actors.size(); ++slot) {
                EXPECT_EQ(d.actors[slot].kind, first.actors[slot].kind) << slot;
                EXPECT_EQ(d.actors[slot].x, first.actors[slot].x) << slot;
                EXPECT_EQ(d.actors[slot].facing, first.actors[slot].facing) << slot;
            }
        }
    }
}

// The night path needs exactly 3. Times 0, -5 and 99 are not clamped or rejected and give the same
// 120 lines as 1 and 4, with the first warp in column 1 instead of 3.
TEST_F(ReportScenes, TheThirdReportTakesItsNightPathOnlyAtNightAndAnyOtherTimeGoesToScreenOneZero) {
    // An edited save may hold any time of day: only 3 takes the night path, the rest the other.
    struct Case {
        int timeOfDay;
        int endLine;
        int firstWarpColumn;
    };
    for (const Case& c : {Case{3, 121, 3}, Case{1, 120, 1}, Case{4, 120, 1}, Case{0, 120, 1}, Case{-5, 120, 1},
                          Case{99, 120, 1}}) {
        SCOPED_TRACE("time of day " + std::to_string(c.timeOfDay));
        TimeOfDay = c.timeOfDay;
        const SceneDump d = Dump(CampSceneReport3);
        EXPECT_EQ(d.endLine, c.endLine);
        EXPECT_EQ(d.lines[5].command, 51);
        EXPECT_EQ(d.lines[5].a, c.firstWarpColumn);
        EXPECT_EQ(d.lines[static_cast<size_t>(c.endLine - 1)].command, 53);
        EXPECT_EQ(TimeOfDay, c.timeOfDay);   // read, not written, by the procedure
    }
}

// Report 4 stores the time in flag 51, and scene 15 later sets flag 9 but must leave the stored
// time alone.
TEST_F(ReportScenes, TheFourthReportKeepsTheTimeOfDayAndSceneFifteenSetsFlagNineToTwo) {
    for (int time : {1, 2, 3, 4, 0, 17}) {
        TimeOfDay = time;
        // A value that none of the times has, so a procedure that did not write the flag would
        // fail.
        StoryFlags[51] = -9;
        CampSceneReport4();
        // The time is copied as it is, including 0 and 17, with no range check.
        EXPECT_EQ(StoryFlags[51], time);
    }
    // Whatever flag 9 held, it is overwritten and not counted up: 0, 5, -7 and 32767 all become 2.
    // The write comes from the procedure itself, before a single line is played.
    for (int held : {0, 2, 5, -7, 32767}) {
        StoryFlags[9] = held;
        StoryFlags[51] = 3;
        const SceneDump d = Dump(StoryScene15Report4);
        EXPECT_EQ(StoryFlags[9], 2) << held;
        EXPECT_EQ(StoryFlags[51], 3);
        EXPECT_EQ(d.endLine, 132);
    }
}

TEST_F(ReportScenes, SceneNineOverSceneEightLeavesEightsLinesBehindItsEndMarker) {
    ScriptLines.fill(ScriptLineRecord{});
    StoryScene08Report1();
    // The copy has to be taken before scene 9 runs, since both scenes write to the same buffer.
    const std::vector<ScriptLineRecord> eight(ScriptLines.begin(), ScriptLines.end());
    StoryScene09Report1();
    EXPECT_EQ(ScriptLines[38].command, 0);
    EXPECT_EQ(ScriptLines[38].name, eight[38].name);
    EXPECT_EQ(ScriptLines[38].c, eight[38].c);
    for (size_t line = 39; line <= 137; ++line) {
        EXPECT_EQ(ScriptLines[line].command, eight[line].command) << line;
        EXPECT_EQ(ScriptLines[line].c, eight[line].c) << line;
    }
    EXPECT_EQ(ScriptLines[136].command, 53);
    EXPECT_EQ(ScriptLines[136].c, 9);
    EXPECT_EQ(ScriptLines[137].command, 0);
}

// ---- scene 16's pieces ----

std::string Codes(std::string_view glyphs) { return std::string(glyphs); }

TEST_F(ReportScenes, SceneSixteenJoinsTheReportedQuestsInFlagOrderAndChoosesLineTenByTheEarthQuest) {
    const std::string open = Codes(base::SceneText<"reports.s16.002.open">());
    const std::string sep = Codes(base::SceneText<"reports.s16.002.and">());
    const std::string close = Codes(base::SceneText<"reports.s16.002.close">());
    const std::string fire = Codes(base::SceneText<"reports.s16.piece.fire">());
    const std::string water = Codes(base::SceneText<"reports.s16.piece.water">());
    const std::string wind = Codes(base::SceneText<"reports.s16.piece.wind">());
    const std::string earth = Codes(base::SceneText<"reports.s16.piece.earth">());
    // The stored texts have no window code, so 998 is put in front to match what the scene writes
    // into the line.
    const std::string earthText = "998" + *base::FindSceneText("reports.s16.010.earth");
    const std::string otherText = "998" + *base::FindSceneText("reports.s16.010.other");
    // Glyph codes are three digits each; the window's opening code is not counted.
    auto codes = [](const std::string& text) { return static_cast<int>(text.size() - 3) / 3; };
    // With 6 codes to open and 27 to close, one for the separator and one for each quest, a full
    // line has 6 + 1 + 1 + 1 + 27 = 36 codes, the number checked further down.
    EXPECT_EQ(codes("998" + open), 6);
    EXPECT_EQ(codes("998" + close), 27);
    EXPECT_EQ(codes(earthText), 21);
    EXPECT_EQ(codes(otherText), 18);
    for (const std::string* piece : {&fire, &water, &wind, &earth, &sep}) EXPECT_EQ(codes("998" + *piece), 1);

    struct Case {
        std::array<int, 4> flags;   // 10 fire, 11 water, 12 wind, 13 earth
        std::string first, second;
        bool earthLine;
    };
    const Case cases[] = {
        {{5, 0, 0, 5}, fire, earth, true},
        {{0, 5, 5, 0}, water, wind, false},
        {{0, 5, 0, 5}, water, earth, true},
        {{5, 0, 5, 0}, fire, wind, false},
        // Edited saves: a third and fourth reported quest are left out of the two-piece list,
        // fewer than two leave the places empty.
        {{5, 5, 5, 5}, fire, water, true},
        {{0, 5, 5, 5}, water, wind, true},
        {{0, 0, 5, 0}, wind, "", false},
        {{4, 1, 0, 0}, "", "", false},
    };
    StoryScene16Report2();
    const std::vector<ScriptLineRecord> reference(ScriptLines.begin(), ScriptLines.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags[0]) + std::to_string(c.flags[1]) + std::to_string(c.flags[2]) +
                     std::to_string(c.flags[3]));
        // All four flags are written in every case, so no quest stays reported from the case
        // before.
        for (size_t q = 0; q < 4; ++q) StoryFlags[10 + q] = c.flags[q];
        const SceneDump d = Dump(StoryScene16Report2);
        EXPECT_EQ(d.endLine, 34);
        // The separator is written even when a piece is missing: one quest leaves 35 codes and
        // none leaves 34, which is why the length of 36 is asked for only when both are there.
        EXPECT_EQ(d.lines[2].text, "998" + open + c.first + sep + c.second + close);
        if (!c.first.empty() && !c.second.empty()) {
            EXPECT_EQ(codes(d.lines[2].text), 36);
        }
        EXPECT_EQ(d.lines[10].text, c.earthLine ? earthText : otherText);
        // Every line keeps its command and operands; only the texts of lines 2 and 10 change.
        for (size_t line = 1; line <= 33; ++line) {
            EXPECT_EQ(d.lines[line].command, reference[line].command) << line;
            EXPECT_EQ(d.lines[line].c, reference[line].c) << line;
            EXPECT_EQ(d.lines[line].name, reference[line].name) << line;
            EXPECT_EQ(d.lines[line].a, reference[line].a) << line;
            EXPECT_EQ(d.lines[line].b, reference[line].b) << line;
            if (line != 2 && line != 10) {
                EXPECT_EQ(d.lines[line].text, reference[line].text) << line;
            }
        }
        ExpectLines(d, {{1, 1, 1, "valF1", 50, 40}, {2, 2, 2, "ariF1", 70, 320}, {10, 1, 1, "valF1", 50, 40},
                        {29, 51, 1, "", 0, 3}, {33, 41, 0, "", 60, 0}});
        ExpectActors(d, {{5, 30, 620, 270, 1, 1}, {6, 31, 680, 320, 1, 1}, {7, 32, 400, 290, 0, 1}});
        EXPECT_EQ(d.actors[1].x, 500);
        // ActorWant has no z, so this one is checked directly on the dump.
        EXPECT_EQ(d.actors[4].z, -100);
    }
}

// ---- message lines by placement ----

// The story's scene tables on their own: the camp prologue, prologue scenes 10 to 13, the hall
// report's scene 3 and the reports (scene 19 is counted apart, with the other numbered scenes
// of the first set).
std::vector<const SceneTables*> StoryTablesByKey(const std::vector<std::string>& keys) {
    // The tables come back in the order of AllSceneTables, not of the keys, which makes no
    // difference to a tally. Keys must match exactly, so a table such as ending.s27.b has to be
    // named by itself.
    std::vector<const SceneTables*> picked;
    for (const SceneTables* t : AllSceneTables()) {
        for (const std::string& k : keys) {
            if (t->key == k) picked.push_back(t);
        }
    }
    // A misspelt key picks no table and shows up here as a wrong size instead of as an unexplained
    // low count. A key given twice would pass and count its table twice, so each key is listed
    // once.
    EXPECT_EQ(picked.size(), keys.size());
    return picked;
}

// An M1 row without a place counts as (50, 40) side 1 and an M2 row as (70, 320) side 2; "at" and
// "side" replace those values. Page rows are counted apart, without a place.
TEST(MessageTally, CountsEveryPlacementAndAlternativesWithTheSameFaceOnce) {
    const SceneTables scene{"test.tally", "",
                            "1. a: 1 M1 valF1 \u00B7 2 M2 ariF3 \u00B7 3 M2 ariF3 side 1 \u00B7 4 M1 page \u00B7 5 M1 pamF1 at (70, 320) "
                            "\u00B7 [flag 13 = 5] 6 M1 valF1 text earth \u00B7 [else] 6 M1 valF1 text other "
                            "\u00B7 [leader 1] 7 M1 tiaF1 side 2 \u00B7 [leader 2] 7 M1 morF1 side 2 \u00B7 8 M1 valF1 side 2"};
    // Passing the scene twice shows that tables add up, so each expected number is double what one
    // table holds.
    const auto counts = TallyMessagePlacements({&scene, &scene});
    const std::map<std::string, int> want = {
        {"M1 (50, 40) side 1", 4}, {"M2 (70, 320) side 2", 2}, {"M2 (70, 320) side 1", 2},
        {"M1 page", 2},           {"M1 (70, 320) side 1", 2}, {"M1 (50, 40) side 2", 6},
    };
    EXPECT_EQ(counts, want);
}

// The totals pin the scene tables as a whole: a row added, dropped or moved to another side
// changes a number here even if no other test looks at that row.
TEST(MessageTally, TheStorysSceneTablesShowTheirLinesInTheSixPlacements) {
    // Counted row by row from the scenes' scripts: the camp prologue, prologue scenes 10 to 13,
    // scene 3 and the report chains without scene 19.
    const auto counts = TallyMessagePlacements(StoryTablesByKey(
        {"prologue.camp", "prologue.s10", "prologue.s11", "prologue.s12", "prologue.s13", "hall.s03", "reports.r1",
         "reports.s08", "reports.s09", "reports.r2", "reports.s16", "reports.r3", "reports.s17", "reports.s18",
         "reports.r4", "reports.s15"}));
    // The maps are compared whole, so this also checks that no M1 message at (70, 320) occurs in
    // these scenes. The five numbers add up to 552 placements.
    const std::map<std::string, int> want = {
        {"M2 (70, 320) side 2", 183}, {"M1 (50, 40) side 1", 164}, {"M2 (70, 320) side 1", 73},
        {"M1 page", 94},              {"M1 (50, 40) side 2", 38},
    };
    EXPECT_EQ(counts, want);
    // The reports alone.
    const auto reports = TallyMessagePlacements(StoryTablesByKey(
        {"reports.r1", "reports.s08", "reports.s09", "reports.r2", "reports.s16", "reports.r3", "reports.s17",
         "reports.s18", "reports.r4", "reports.s15"}));
    // The reports hold 329 of the 552 placements. Counting them apart shows whether a changed
    // total comes from the reports or from the prologue and hall scenes, which hold the other 223.
    const std::map<std::string, int> wantReports = {
        {"M2 (70, 320) side 2", 118}, {"M1 (50, 40) side 1", 103}, {"M2 (70, 320) side 1", 28},
        {"M1 page", 54},              {"M1 (50, 40) side 2", 26},
    };
    EXPECT_EQ(reports, wantReports);
}

// ShopTalkRows goes in as a second argument because that talk has no scene table to be picked by
// key.
TEST(MessageTally, TheFirstSetsScenesWithTheEpilogueAndTheShopTalkShowTheirLinesInTheSixPlacements) {
    // The same scenes with epilogue scenes 27 and 24 (tables with the ending's extra rows) and
    // the shopkeeper's talk (written in code): the whole first set of the story's scenes.
    const auto counts = TallyMessagePlacements(
        StoryTablesByKey({"prologue.camp", "prologue.s10", "prologue.s11", "prologue.s12", "prologue.s13", "hall.s03",
                          "reports.r1", "reports.s08", "reports.s09", "reports.r2", "reports.s16", "reports.r3",
                          "reports.s17", "reports.s18", "reports.r4", "reports.s15", "ending.s27", "ending.s27.b",
                          "ending.s27.c", "ending.s27.d", "ending.s24"}),
        ShopTalkRows());
    // Against the sixteen tables of the test before, the ending and the shop talk add 44 to M2
    // side 2, 36 to M2 side 1 and all 29 of M1 at (70, 320). The other three placements keep their
    // numbers.
    const std::map<std::string, int> want = {
        {"M2 (70, 320) side 2", 227}, {"M1 (50, 40) side 1", 164}, {"M2 (70, 320) side 1", 109},
        {"M1 page", 94},              {"M1 (50, 40) side 2", 38},  {"M1 (70, 320) side 1", 29},
    };
    EXPECT_EQ(counts, want);
}

}  // namespace
