// The quest reports played by the real main loop, headless, with scripted confirms: a full entry
// of camp screen (0, 3) with a cleared quest starts the report's chain, which plays through its
// numbered scenes as one event and ends back on (0, 3) without starting a second report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/music.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "story/scene_rows.h"

namespace {

using namespace game;
using namespace frontend;

// Each test calls NewGame, sets the flags and time it needs, makes a full entry of (0, 3) and
// answers until the event ends. The order matters because NewGame writes story flags itself. The
// scene dump hook adds each scene's name to `scenes`, which shows the order the chain ran in,
// while CallTrace shows which report procedure the entry picked.
class ReportPlay : public FrontEnd {
protected:
    // The hook's lambda captures this fixture, so it is removed first; a scene dumped later would
    // otherwise call into an object that no longer exists.
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        FrontEnd::TearDown();
    }
    // A new game standing where a player who finished the prologue would, with the camp's people.
    void NewGame() {
        StartPastOpening();
        // A fatal assertion inside a helper returns only from that helper, so the set-up has to
        // ask for the failure and leave by itself.
        if (HasFatalFailure()) return;
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        StoryFlags[3] = 0;
        StoryFlags[8] = 0;
        CallTraceOn = true;
        // Calls traced during the opening are dropped, and so are those of an earlier case,
        // because the looping tests call NewGame once per case.
        CallTrace.clear();
        SetSceneDumpHook([this](const SceneDump& d) { scenes.push_back(d.scene); });
    }
    // A full entry of camp screen (0, 3), as walking in from (1, 3) makes it.
    void EnterCampScreen() {
        CurrentScreenX = 0;
        CurrentScreenY = 3;
        // The report starts inside this call: the tests read the changed flags and the running
        // event straight after it, before any further pass. The screen coordinates therefore have
        // to be set first.
        EnterScreen(0);
    }
    // Counts the trace entries equal to the whole string; a name that is only part of an entry
    // does not count.
    int Traced(const std::string& call) {
        return static_cast<int>(std::count(CallTrace.begin(), CallTrace.end(), call));
    }
    // One pass with Enter down and one with no key, so the next answer is a fresh press and not a
    // held key. The recorder is emptied first to keep it from filling up over thousands of
    // answers.
    void Answer() {
        recorder().clear();
        Pass({kVkEnter});
        Pass();
    }
    // Confirms until the event ends; `each` runs after every answer.
    void PlayToTheEnd(const std::function<void()>& each = {}) {
        // The limit turns a script that never ends into a failed assertion instead of a hang. When
        // no event is running the loop is skipped and the assertion holds at once.
        for (int i = 0; i < 20000 && EventRunning == 1; ++i) {
            Answer();
            if (each) each();
        }
        ASSERT_EQ(EventRunning, 0);
    }
    // No actor of the reports' cast (kinds 18, 30, 31, 32) is left on the screen.
    void ExpectNoScriptedActorLeft() {
        for (size_t slot = 5; slot <= 15; ++slot) {
            // A slot with state 0 can still carry data from its set-up, as slot 7 does at the
            // start of the third report, so only slots with another state are looked at.
            if (Actors[slot].state == 0) continue;
            for (const char* code : {"zarb", "zari", "zalf", "zalv"}) {
                EXPECT_NE(Actors[slot].code, code) << "slot " << slot;
            }
        }
    }
    // TearDown and SetUp do not empty this list, so the tests that loop over cases clear it
    // themselves.
    std::vector<std::string> scenes;
};

// Flag 10 goes from 4 to 5 as the cleared quest is reported, and flag 6 counts the reports: 0
// before the entry picks report 1 and leaves 1.
TEST_F(ReportPlay, TheFirstReportPlaysItsCampSceneAndScenesEightAndNineAndEndsOnTheCampScreen) {
    NewGame();
    StoryFlags[10] = 4;
    StoryFlags[6] = 0;
    TimeOfDay = 3;
    EnterCampScreen();
    EXPECT_EQ(StoryFlags[10], 5);
    EXPECT_EQ(StoryFlags[6], 1);
    EXPECT_EQ(Traced("CampSceneReport1"), 1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(Actors[6].code, "zalf");   // the screen's placed-object step left アルフ in slot 6
    EXPECT_EQ(Actors[6].itemCategory, 0);

    // The chain passes through this screen and moves on, so the sight of it is latched after each
    // answer. Reading scenes.back() needs a non-empty list, which holds because report 1 was
    // dumped during the entry.
    bool sawEveningOnTwoZero = false;
    PlayToTheEnd([&] {
        if (scenes.back() == "reports.r1" && CurrentScreenX == 2 && CurrentScreenY == 0 && TimeOfDay == 2) {
            sawEveningOnTwoZero = true;
        }
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"reports.r1", "reports.s08", "reports.s09"}));
    EXPECT_TRUE(sawEveningOnTwoZero);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 580);
    EXPECT_EQ(ActorY[1], 330);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(CurrentTrack, "alice");
    const ScriptLineRecord& warp = ScriptLines[33];
    EXPECT_EQ(warp.command, 51);
    EXPECT_EQ(warp.name, "");
    EXPECT_EQ(warp.a, 0);
    EXPECT_EQ(warp.b, 3);
    EXPECT_EQ(warp.c, 1);
    EXPECT_EQ(ScriptLines[38].command, 0);
    EXPECT_EQ(ScriptLines[136].command, 53);   // scene 8's lines stay behind scene 9's end marker
    EXPECT_EQ(ScriptLines[136].c, 9);
    EXPECT_EQ(ScriptLines[137].command, 0);
    ExpectNoScriptedActorLeft();

    // The quiet return raised no entry event: no second report, and the count stays.
    Passes(30);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(StoryFlags[6], 1);
    EXPECT_EQ(Traced("CampSceneReport1") + Traced("CampSceneReport2"), 1);
}

TEST_F(ReportPlay, TheThirdReportFollowsTheTimeOfDayAndRunsSeventeenEighteenNineteen) {
    struct Case {
        int timeOfDay;
        int endLine;
        std::vector<int> line5;   // a, b of the first warp
        int line6Command;
        int lastLine;
    };
    for (const Case& c : {Case{3, 121, {3, 0}, 227, 120}, Case{2, 120, {1, 0}, 54, 119}}) {
        SCOPED_TRACE("time of day " + std::to_string(c.timeOfDay));
        NewGame();
        scenes.clear();
        StoryFlags[10] = 5;
        StoryFlags[11] = 5;
        StoryFlags[12] = 4;
        StoryFlags[6] = 2;
        TimeOfDay = c.timeOfDay;
        // A planted code shows that neither the entry nor the scene's set-up writes slot 10.
        Actors[10].code = "mark";
        EnterCampScreen();
        EXPECT_EQ(StoryFlags[12], 5);
        EXPECT_EQ(StoryFlags[6], 3);
        EXPECT_EQ(ScriptLines[5].command, 51);
        EXPECT_EQ(ScriptLines[5].a, c.line5[0]);
        EXPECT_EQ(ScriptLines[5].b, c.line5[1]);
        EXPECT_EQ(ScriptLines[5].c, 1);
        EXPECT_EQ(ScriptLines[6].command, c.line6Command);
        EXPECT_EQ(ScriptLines[6].c, 1);
        if (c.timeOfDay != 3) {
            EXPECT_EQ(ScriptLines[25].command, 227);
            EXPECT_EQ(ScriptLines[25].c, 1);
        }
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.lastLine)].command, 53);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.lastLine)].c, 17);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.endLine)].command, 0);
        // Slot 7 is filled in but has state 0, so its name is there before the actor is.
        EXPECT_EQ(Actors[7].name, "ヴァルガス");
        EXPECT_EQ(Actors[7].state, 0);
        EXPECT_EQ(Actors[9].state, 0);
        EXPECT_EQ(Actors[10].code, "mark");
        EXPECT_EQ(Actors[6].code, "zalf");

        bool sawNight = false;
        PlayToTheEnd([&] {
            if (scenes.back() == "reports.r3" && TimeOfDay == 3 && CurrentScreenX == 0 && CurrentScreenY == 0) {
                sawNight = true;
            }
        });
        EXPECT_TRUE(sawNight);
        EXPECT_EQ(scenes, (std::vector<std::string>{"reports.r3", "reports.s17", "reports.s18", "reports.s19"}));
        EXPECT_EQ(CurrentScreenX, 0);
        EXPECT_EQ(CurrentScreenY, 3);
        EXPECT_EQ(ActorX[1], 580);
        EXPECT_EQ(ActorY[1], 330);
        EXPECT_EQ(ScriptLines[39].command, 0);
        ExpectNoScriptedActorLeft();
        EXPECT_EQ(Traced("CampSceneReport3"), 1);
        // The count is now 3, so a second entry event would have picked report 4; zero calls show
        // that the return raised none.
        EXPECT_EQ(Traced("CampSceneReport4"), 0);
        // Gives the next case a fresh fixture within one test. The pair stays balanced with the
        // SetUp before the test body and the TearDown after it.
        TearDown();
        SetUp();
    }
}

// The entry time 4 is kept in flag 51 and stays there although the chain ends at time 1. Flag 9
// starts at 5 so that scene 15's write of 2 is visible.
TEST_F(ReportPlay, TheFourthReportKeepsTheTimeSetsFlagNineAndLeavesThePartyBesideTheCamp) {
    NewGame();
    StoryFlags[10] = 5;
    StoryFlags[11] = 5;
    StoryFlags[12] = 5;
    StoryFlags[13] = 4;
    StoryFlags[6] = 3;
    StoryFlags[9] = 5;
    TimeOfDay = 4;
    EnterCampScreen();
    EXPECT_EQ(StoryFlags[51], 4);
    EXPECT_EQ(StoryFlags[6], 4);
    EXPECT_EQ(Traced("CampSceneReport4"), 1);
    EXPECT_EQ(Actors[6].code, "zalf");
    // -1 means scene 15 has not been seen yet; the value is taken once, after the first answer
    // that finds the scene dumped.
    int flagNineAtSceneFifteen = -1;
    PlayToTheEnd([&] {
        if (scenes.back() == "reports.s15" && flagNineAtSceneFifteen < 0) flagNineAtSceneFifteen = StoryFlags[9];
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"reports.r4", "reports.s15"}));
    EXPECT_EQ(flagNineAtSceneFifteen, 2);
    EXPECT_EQ(StoryFlags[9], 2);
    EXPECT_EQ(StoryFlags[51], 4);
    EXPECT_EQ(StoryFlags[6], 4);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 600);
    EXPECT_EQ(ActorY[1], 320);
    EXPECT_EQ(ActorX[4], 610);
    EXPECT_EQ(ActorY[4], 325);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(CurrentTrack, "overture");
    EXPECT_EQ(ScriptLines[132].command, 0);
    ExpectNoScriptedActorLeft();
}

// One earlier report in flag 6 picks report 2. Flags 10 and 13 are then both 5, the two quests
// that scene 16 names.
TEST_F(ReportPlay, TheSecondReportPlaysSceneSixteenAndNoPlacedObjectTakesSlotSix) {
    NewGame();
    StoryFlags[10] = 5;
    StoryFlags[13] = 4;
    StoryFlags[6] = 1;
    EnterCampScreen();
    EXPECT_EQ(StoryFlags[13], 5);
    EXPECT_EQ(Traced("CampSceneReport2"), 1);
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_NE(Actors[6].state, -176);
    PlayToTheEnd();
    EXPECT_EQ(scenes, (std::vector<std::string>{"reports.r2", "reports.s16"}));
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 580);
    EXPECT_EQ(ScriptLines[34].command, 0);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(CurrentTrack, "alice");
    ExpectNoScriptedActorLeft();
}

TEST_F(ReportPlay, EditedReportCountsAndTimesPlayNoSceneOrTheirOwnPathWithoutHanging) {
    struct Case {
        int reports;     // flag 6 before the entry
        int timeOfDay;
        int scenesPlayed;
    };
    // Counts 4, -1 and 32767 match no report and play nothing. Count 2 at time 0 still plays
    // report 3's four scenes, and count 3 at time 99 plays report 4's two.
    for (const Case& c : {Case{4, 2, 0}, Case{-1, 2, 0}, Case{32767, 2, 0}, Case{2, 0, 4}, Case{3, 99, 2}}) {
        SCOPED_TRACE("flag 6 " + std::to_string(c.reports) + ", time " + std::to_string(c.timeOfDay));
        NewGame();
        scenes.clear();
        StoryFlags[11] = 4;
        StoryFlags[6] = c.reports;
        TimeOfDay = c.timeOfDay;
        EnterCampScreen();
        // The quest is marked as reported even when the count leads to no scene.
        EXPECT_EQ(StoryFlags[11], 5);
        PlayToTheEnd();
        EXPECT_EQ(static_cast<int>(scenes.size()), c.scenesPlayed);
        EXPECT_EQ(GameState, kStateField);
        EXPECT_EQ(CurrentScreenX, 0);
        EXPECT_EQ(CurrentScreenY, 3);
        TearDown();
        SetUp();
    }
}

}  // namespace
