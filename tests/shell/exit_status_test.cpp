// The program's exit status: a player's quit ends it with 0, an error that ended the game with 1;
// either way through the normal shut-down and the closing window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "front_end_fixture.h"

namespace {

using namespace game;
using namespace frontend;

class ExitStatus : public FrontEnd {};

TEST_F(ExitStatus, APlayersQuitEndsWithZeroAndAnErrorThatEndedTheGameWithOne) {
    struct Case {
        const char* what;
        std::function<void()> play;   // plays until the main loop is over
        int status;
        std::string said;             // what the error ending said on its line on stderr
    } cases[] = {
        {"the title's quit row",
         [&] {
             StartAtTitle();
             Tap(kVkUp);
             ASSERT_EQ(TitleRow, kTitleRowQuit);
             Passes(100, {kVkEnter});
         },
         0, ""},
        {"Escape on the title",
         [&] {
             StartAtTitle();
             Pass({kVkEscape});
             Passes(100);
         },
         0, ""},
        {"the window closed in the field",
         [&] {
             StartPastOpening();
             testsupport::RequestWindowClose();
             Pass();
         },
         0, ""},
        {"an error in the title's frame",
         [&] {
             StartAtTitle();
             JoyButtonAttack = 40;   // no such button: an index error in the title's input step
             Pass();
         },
         1, "error: "},
        // The camp's screen (1,1) leads out at its left edge: the working set's game state is
        // written, then the camp's map state, whose write fails.
        {"an area exit whose map-state write fails",
         [&] {
             StartPastOpening();
             CurrentScreenX = 1;
             CurrentScreenY = 1;
             Screens[1][1].maxMonsters = 0;
             Screens[1][1].initialMonsters = 0;
             ASSERT_EQ(CurrentScreen().exitLeft, 2);
             ActorX[1] = 500.0f;
             ActorY[1] = 300.0f;
             EnterScreen(0);
             plat::FailNextAtomicWriteBeforeRename(1);
             Passes(200, {kVkLeft});
             EXPECT_EQ(AreaName, "キャンプ");   // the exit stopped at the failed write
         },
         1, "error: could not write \\QLT\\MAP\\dat-1\\MP1.qlm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        c.play();
        EXPECT_EQ(QuitRequest, 1);
        EXPECT_FALSE(Pass());   // the loop is over
        recorder().clear();
        const int32_t before = plat::NowMs();
        const int status = FinishGame();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << said;
        if (!c.said.empty()) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
        EXPECT_EQ(said.find("error: ") != std::string::npos, c.status == 1) << said;
        // The normal shut-down in every case: the music ended, the closing window shown, 300 ms
        // and 500 ms waited.
        EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
        EXPECT_TRUE(ClosingWindowShown);
        EXPECT_EQ(plat::NowMs() - before, 800);
        plat::FailNextAtomicWriteBeforeRename(-1);
        EndAndResetGame();
    }
}

}  // namespace
