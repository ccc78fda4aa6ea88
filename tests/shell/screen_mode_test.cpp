// The screen-mode choice, driven through the real start-up and main loop with scripted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "media/device.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/input.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"
#include "support/game_loop.h"

namespace {

using namespace game;
using plat::kVkDown;
using plat::kVkEnter;
using plat::kVkEscape;
using plat::kVkUp;

class ScreenModeChoice : public testsupport::GameLoopFixture {
protected:
    // Starts the game with this screen mode stored in the configuration file.
    void StartWithStoredMode(int mode) {
        ScreenMode = mode;
        SaveConfig();
        ResetConfigState();
        ASSERT_TRUE(StartGame());
    }
    // The screen mode the configuration file holds now.
    int StoredScreenMode() {
        const int held = ScreenMode;
        ResetConfigState();
        LoadConfig();
        const int stored = ScreenMode;
        ScreenMode = held;
        return stored;
    }
    // Draws of the cursor sheet (slot 18) in the last pass, as (x, y).
    std::vector<std::pair<float, float>> CursorDraws() {
        std::vector<std::pair<float, float>> at;
        for (const auto& d : recorder().draws()) {
            if (d.tag == 18) at.emplace_back(d.x, d.y);
        }
        return at;
    }
};

TEST_F(ScreenModeChoice, TheCursorStartsOnTheStoredMode) {
    StartWithStoredMode(1);
    EXPECT_EQ(GameState, kStateScreenMode);
    EXPECT_EQ(ScreenModeCursor, 2);
    // Any other stored value starts on full screen.
    for (int mode : {0, 5, -1}) {
        ScreenMode = mode;
        StartScreenModeChoice();
        EXPECT_EQ(ScreenModeCursor, 1) << mode;
    }
}

TEST_F(ScreenModeChoice, ConfirmingStoresTheModeWritesTheFileAndOpensTheTitle) {
    struct Case { int storedMode; int move; int confirmKey; int chosenMode; bool resetsDevice; } cases[] = {
        {1, kVkUp, kVkEnter, 0, true},     // full screen: the device is reset before the title
        {0, kVkDown, 'Z', 1, false},       // window: no reset
        {0, 0, ' ', 0, true},
        {1, 0, plat::kVkShift, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedMode << " -> " << c.chosenMode);
        StartWithStoredMode(c.storedMode);
        Pass();
        if (c.move != 0) {
            Pass({c.move});
            Pass();
        }
        EXPECT_EQ(ScreenModeCursor, c.chosenMode + 1);
        Pass({c.confirmKey});
        // The title starts at the end of the confirming frame.
        EXPECT_EQ(GameState, kStateTitle);
        EXPECT_EQ(ScreenMode, c.chosenMode);
        EXPECT_EQ(StoredScreenMode(), c.chosenMode);
        EXPECT_EQ(DeviceResetRequest, c.resetsDevice ? -1 : 0);
        // A requested reset happens at the start of the next frame, before the first title frame.
        Pass();
        EXPECT_EQ(DeviceResetRequest, 0);
        if (c.resetsDevice) {
            EXPECT_FALSE(PresentParams.windowed);
        }
        EndAndResetGame();
    }
}

TEST_F(ScreenModeChoice, TheJoystickButtonConfirmsAndAHeldConfirmActsOnce) {
    plat::JoystickState pad;
    pad.buttons[3] = 1;   // the default attack button
    plat::SetScriptedJoystick(pad);
    ASSERT_TRUE(StartGame());
    // Held from before the screen appeared: it acts on the first frame.
    ScreenModeInput();
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_EQ(CancelLatch, 1);
    PendingState = 0;
    // Still held: nothing more until every confirm input has been released for a frame.
    ScreenModeInput();
    EXPECT_EQ(PendingState, 0);
    pad.buttons[3] = 0;
    plat::SetScriptedJoystick(pad);
    Pass();
    EXPECT_EQ(CancelLatch, 0);
    pad.buttons[3] = 1;
    plat::SetScriptedJoystick(pad);
    Pass();
    EXPECT_EQ(GameState, kStateTitle);
}

TEST_F(ScreenModeChoice, ConfirmActsWithTheCursorFromBeforeAMoveInTheSameFrame) {
    StartWithStoredMode(0);
    Pass({kVkEnter, kVkDown});
    EXPECT_EQ(ScreenMode, 0);
    EXPECT_EQ(DeviceResetRequest, -1);
    EXPECT_EQ(GameState, kStateTitle);
}

TEST_F(ScreenModeChoice, AHeldDirectionMovesOnTheFirstFrameAndThenEveryTwentyOneFrames) {
    StartWithStoredMode(0);
    struct Check { int afterFrames; int cursor; } checks[] = {
        {1, 2}, {21, 2}, {22, 1}, {42, 1}, {43, 2},
    };
    int held = 0;
    for (const Check& c : checks) {
        while (held < c.afterFrames) {
            Pass({kVkDown});
            ++held;
        }
        EXPECT_EQ(ScreenModeCursor, c.cursor) << c.afterFrames;
    }
    // Releasing for one frame lets the next press move at once; Up wraps from 1 to 2.
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(ScreenModeCursor, 1);
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(ScreenModeCursor, 2);
    // Both held: down first, then up, in the same frame.
    Pass();
    Pass({kVkDown, kVkUp});
    EXPECT_EQ(ScreenModeCursor, 2);
}

TEST_F(ScreenModeChoice, JoystickDirectionsCountFromTheThresholds) {
    plat::SetScriptedJoystick(plat::JoystickState{});
    StartWithStoredMode(0);
    struct Case { int32_t y; int cursorAfter; } cases[] = {
        {5000, 1}, {7499, 1}, {7500, 2}, {2501, 2}, {2500, 1}, {10000, 2}, {0, 1},
    };
    for (const Case& c : cases) {
        // Centre for a frame so every case is a fresh press.
        plat::SetScriptedJoystick(plat::JoystickState{});
        Pass();
        plat::JoystickState pad;
        pad.y = c.y;
        plat::SetScriptedJoystick(pad);
        Pass();
        EXPECT_EQ(ScreenModeCursor, c.cursorAfter) << c.y;
    }
}

TEST_F(ScreenModeChoice, DrawsTheLabelsAndTheArrowsBesideTheCurrentOption) {
    StartWithStoredMode(0);
    recorder().clear();
    Pass();
    // The labels' panel at (212, 230).
    const auto& draws = recorder().draws();
    const auto panel = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.tag == kPanelTargetBTag; });
    ASSERT_NE(panel, draws.end());
    EXPECT_EQ(panel->x, 212);
    EXPECT_EQ(panel->y, 230);
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{200, 240}, {410, 240}}));
    Pass({kVkDown});
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{200, 260}, {410, 260}}));
    EXPECT_TRUE(MatchesGolden("screen_mode_choice"));
}

TEST_F(ScreenModeChoice, EscapeEndsTheProgramAfterTheFrame) {
    StartWithStoredMode(0);
    Pass();
    recorder().clear();
    EXPECT_FALSE(Pass({kVkEscape}));
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_EQ(CursorDraws().size(), 2u);   // the frame was still drawn
    EXPECT_EQ(GameState, kStateScreenMode);
}

}  // namespace
