// What the quest reports look like through the real main loop: the first page of a page passage
// of the first report, and the third report's night on camp screen (0, 0) with val's first words.
#include <gtest/gtest.h>

#include <string>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "story/scene_rows.h"

namespace {

using namespace game;
using namespace frontend;

class ReportGolden : public FrontEnd {
protected:
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        FrontEnd::TearDown();
    }
    // A new game after the prologue; a full entry of camp screen (0, 3) with a cleared quest.
    void StartReport(int reportsBefore, int timeOfDay) {
        StartAtTitle();
        Pass({kVkEnter});
        ASSERT_EQ(GameState, kStateField);
        testsupport::SkipNewGameOpening();
        Passes(40);
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        StoryFlags[6] = reportsBefore;
        StoryFlags[10] = 4;
        TimeOfDay = timeOfDay;
        SetSceneDumpHook([this](const SceneDump& d) { scene = d.scene; });
        CurrentScreenX = 0;
        CurrentScreenY = 3;
        EnterScreen(0);
        ASSERT_EQ(EventRunning, 1);
    }
    // Confirms until line `line` of scene `key` is the line the script stops at.
    void AnswerUntil(const std::string& key, int line) {
        for (int i = 0; i < 5000 && EventRunning == 1 && !(scene == key && ScriptPos == line); ++i) {
            Pass({kVkEnter});
            Pass();
        }
        ASSERT_EQ(scene, key);
        ASSERT_EQ(ScriptPos, line);
    }
    std::string scene;
};

TEST_F(ReportGolden, APagePassageOfTheFirstReport) {
    StartReport(0, 1);
    AnswerUntil("reports.r1", 29);   // the first page line
    Passes(120);
    EXPECT_EQ(ScriptLines[29].command, 1);
    EXPECT_TRUE(MatchesGolden("report1_page"));
}

TEST_F(ReportGolden, TheNightOfTheThirdReport) {
    StartReport(2, 3);
    AnswerUntil("reports.r3", 61);   // val's first words on camp screen (0, 0)
    Passes(120);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_EQ(TimeOfDay, 3);
    EXPECT_TRUE(MatchesGolden("report3_night"));
}

}  // namespace
