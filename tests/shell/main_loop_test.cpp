// The main loop through the real start-up and the real passes: frame pacing, the lost device,
// the state switch at the end of a frame, and the ways the loop ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "media/music.h"
#include "media/tint.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/system.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class MainLoop : public testsupport::GameLoopFixture {};

// Virtual milliseconds one pass takes.
int32_t TimedPass(const std::function<bool()>& pass) {
    const int32_t before = plat::NowMs();
    pass();
    return plat::NowMs() - before;
}

TEST_F(MainLoop, PacesFramesToFifteenMillisecondsAndSkipsTheSleepAfterASlowFrame) {
    ASSERT_TRUE(StartGame());
    testsupport::PumpWatch watch;
    // The first frame does not sleep (no wait is known before it); the next is stretched to 15 ms
    // from its own start.
    EXPECT_EQ(TimedPass([&] { return Pass(); }), 0);
    EXPECT_EQ(TimedPass([&] { return Pass(); }), 15);
    // The wait computed from one pass's work applies to the next pass: after work of 16 ms or
    // more the next pass runs without sleeping at all.
    struct Case { int workMs; int32_t passMs; int32_t waitAfter; int32_t nextPassMs; } cases[] = {
        {0, 15, 15, 15},
        {15, 15, 15, 15},
        {16, 16, -1, 0},
        {20, 20, -5, 0},
        {40, 40, -25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workMs);
        watch.SlowNextPump(c.workMs);
        EXPECT_EQ(TimedPass([&] { return Pass(); }), c.passMs);
        EXPECT_EQ(FrameWaitMs, c.waitAfter);
        EXPECT_EQ(TimedPass([&] { return Pass(); }), c.nextPassMs);
        EXPECT_EQ(TimedPass([&] { return Pass(); }), 15);   // back to normal
    }
}

TEST_F(MainLoop, PacingCarriesOnWhenTheClockStartsAgainAtZero) {
    ASSERT_TRUE(StartGame());
    Passes(2);
    // The millisecond clock counts 31 bits: start a pass 5 ms before it wraps.
    plat::AdvanceVirtualClock(0x7FFFFFFF - 5 - plat::NowMs());
    ASSERT_EQ(plat::NowMs(), 0x7FFFFFFF - 5);
    Pass();
    EXPECT_EQ(plat::NowMs(), 9);   // 15 ms later, across the wrap
    EXPECT_EQ(TimedPass([&] { return Pass(); }), 15);
}

TEST_F(MainLoop, ALostDeviceSkipsTheFrameAndKeepsTheRequestedSwitch) {
    ASSERT_TRUE(StartGame());
    Pass();
    PlayMusic("title");
    PendingState = kStateTitle;
    FlashCountdown = 5;
    plat::SimulateDeviceLoss(false);
    recorder().clear();
    const int cycle = FrameCycle16;

    Pass();
    EXPECT_EQ(GameState, kStateScreenMode);
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_EQ(FlashCountdown, 5);
    EXPECT_TRUE(recorder().draws().empty());
    // Pacing, counters and the music fades go on.
    EXPECT_EQ(FrameCycle16, (cycle + 1) % 16);
    EXPECT_EQ(MusicLevelA, 1);

    // Once it can be reset the frame resets it, draws, and then switches.
    plat::SimulateDeviceLoss(true);
    Pass();
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_EQ(GameState, kStateTitle);
    EXPECT_EQ(PendingState, 0);
    EXPECT_EQ(FlashCountdown, 4);
}

TEST_F(MainLoop, RequestedStatesAreEnteredAtTheEndOfTheFrameAndOthersAreDropped) {
    struct Case { int pending; int gameStateAfter; } cases[] = {
        {1, 1}, {2, 2}, {3, 3}, {5, 5}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {13, 13}, {14, 14},
        // Codes with no screen are cleared without effect.
        {4, 0}, {6, 0}, {12, 0}, {20, 0}, {40, 0},
    };
    ASSERT_TRUE(StartGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        GameState = kStateScreenMode;
        FieldSubState = 7;
        PendingState = c.pending;
        Pass();
        EXPECT_EQ(GameState, c.gameStateAfter);
        EXPECT_EQ(PendingState, 0);
        if (c.pending == kStateField) {
            EXPECT_EQ(FieldSubState, 0);
        }
    }
}

TEST_F(MainLoop, EachStateRunsItsOwnFrameRoutineWhichCarriesARunningFadeOn) {
    // Every screen's frame steps a running fade; codes without a screen run nothing.
    struct Case { int state; int fieldSubState; int fadeFramesAfter; } cases[] = {
        {1, 0, 29}, {1, 1, 29}, {1, 2, 28}, {1, 3, 28}, {1, -1, 30},
        {2, 0, 29}, {3, 0, 29}, {5, 0, 29}, {7, 0, 29}, {8, 0, 29}, {9, 0, 29}, {10, 0, 29},
        {11, 0, 29}, {13, 0, 29}, {14, 0, 29}, {4, 0, 30}, {6, 0, 30}, {12, 0, 30},
    };
    ASSERT_TRUE(StartGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.fieldSubState);
        GameState = c.state;
        FieldSubState = c.fieldSubState;
        StartFade(0x000000, 0xFFFFFF);
        Pass();
        EXPECT_EQ(FadeFrames, c.fadeFramesAfter);
    }
}

TEST_F(MainLoop, HalfRateDrawingTogglesThePhaseUnlessAnEventRuns) {
    ASSERT_TRUE(StartGame());
    FrameSkip = -1;
    FrameSkipPhase = 1;
    struct Step { int eventRunning; int phaseAfter; } steps[] = {
        {0, 0}, {0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 1},
    };
    for (const Step& s : steps) {
        EventRunning = s.eventRunning;
        Pass();
        EXPECT_EQ(FrameSkipPhase, s.phaseAfter);
    }
}

TEST_F(MainLoop, AQuitRequestedBeforeTheLoopRunsNoFrame) {
    ASSERT_TRUE(StartGame());
    QuitRequest = 1;
    recorder().clear();
    EXPECT_FALSE(Pass());
    EXPECT_EQ(FrameCycle16, 0);
    EXPECT_TRUE(recorder().draws().empty());
    const int32_t before = plat::NowMs();
    FinishGame();
    // The shut-down waits 300 ms and the closing window 500 ms before the program ends.
    EXPECT_EQ(plat::NowMs() - before, 800);
    EXPECT_TRUE(ClosingWindowShown);
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
}

TEST_F(MainLoop, AnErrorInAFrameRoutineEndsTheGameThroughTheNormalShutDown) {
    ASSERT_TRUE(StartGame());
    PlayMusic("title");
    Passes(3);
    std::ofstream(programFolder() + "/templ/ic/left.qas") << "x";
    // A button number outside the 32 buttons is an index error in the screen's input step.
    JoyButtonAttack = 40;
    PendingState = kStateTitle;
    recorder().clear();
    EXPECT_FALSE(Pass());
    EXPECT_EQ(QuitRequest, 1);
    // The frame finished: the switch requested before the error still happened.
    EXPECT_EQ(GameState, kStateTitle);
    EXPECT_FALSE(Pass());   // no further frame

    FinishGame();
    EXPECT_FALSE(recorder().callsStartingWith("MusicStop 1").empty());
    EXPECT_FALSE(recorder().callsStartingWith("MusicStop 2").empty());
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
    EXPECT_FALSE(std::filesystem::exists(programFolder() + "/templ/ic/left.qas"));
    EXPECT_TRUE(ClosingWindowShown);
}

TEST_F(MainLoop, WindowMessagesArePumpedOnlyAtTheTopOfEachPass) {
    testsupport::PumpWatch watch;
    ASSERT_TRUE(StartGame());   // the labels are drawn with glyph text during the start-up
    EXPECT_EQ(watch.pumps(), 0);
    Passes(4);
    EXPECT_EQ(watch.pumps(), 4);
}

TEST_F(MainLoop, ACloseAskedDuringAFrameIsHandledAtTheNextPassThroughTheUnloadPath) {
    ASSERT_TRUE(StartGame());
    PlayMusic("title");
    Passes(2);
    // The user closes the window while a frame is drawn: the request waits in the queue.
    testsupport::RequestWindowClose();
    EXPECT_FALSE(WindowCloseRequested);
    recorder().clear();
    const int cycle = FrameCycle16;

    EXPECT_FALSE(Pass());
    EXPECT_TRUE(WindowCloseRequested);
    EXPECT_EQ(QuitRequest, 1);
    // Nothing of that pass ran after the close was seen.
    EXPECT_EQ(FrameCycle16, cycle);
    EXPECT_TRUE(recorder().draws().empty());

    const int32_t before = plat::NowMs();
    FinishGame();
    EXPECT_EQ(plat::NowMs() - before, 800);
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
    EXPECT_TRUE(ClosingWindowShown);
}

}  // namespace
