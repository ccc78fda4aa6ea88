// The ending staff roll, through the real main loop.
#include <gtest/gtest.h>

#include <vector>

#include "field/screens.h"
#include "party/actors.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/staff_roll.h"
#include "front_end_fixture.h"

namespace {

using namespace game;
using namespace frontend;

class StaffRoll : public FrontEnd {
protected:
    // A new game (the camp is built), then the roll requested from the field in this screen mode.
    void StartRoll(int screenMode, int autoFlag) {
        StartAtTitle();
        Pass({kVkEnter});
        ASSERT_EQ(GameState, kStateField);
        Passes(40);
        StoryFlags[2] = 2;   // the ending comes long after the camp's first fight
        ScreenMode = screenMode;
        StaffRollAuto = autoFlag;
        EventRunning = 1;
        EventPictureMode = 1;
        PendingState = kStateStaffRoll;
        Pass();
        ASSERT_EQ(GameState, kStateStaffRoll);
        ASSERT_EQ(RollPage, 1);
    }
    // Runs the roll to its end with these keys held: the frames each page 1..16 was current,
    // counted from the frame that brought it (page 1 from the roll's entry).
    std::vector<int> RunRoll(std::initializer_list<int> keys) {
        std::vector<int> lengths(17, 0);
        int page = 1;
        int frames = 0;
        for (int pass = 0; pass < 20000 && GameState == kStateStaffRoll; ++pass) {
            Pass(keys);
            ++frames;
            if (RollPage != page || GameState != kStateStaffRoll) {
                lengths[static_cast<size_t>(page)] = frames;
                frames = 0;
                page = RollPage;
            }
        }
        return lengths;
    }
    static std::vector<int> Frames(int first, int middle, int fifteenth, int last) {
        std::vector<int> f(17, 5 * middle);
        f[0] = 0;
        f[1] = 5 * first;
        f[15] = 5 * fifteenth;
        f[16] = 5 * last;
        return f;
    }
};

TEST_F(StaffRoll, InFullScreenSixteenPagesThenTheFieldOnScreenTwoThree) {
    StartRoll(0, 0);
    const std::vector<int> lengths = RunRoll({});
    EXPECT_EQ(lengths, Frames(140, 145, 215, 300));
    int total = 0;
    for (int f : lengths) total += f;
    EXPECT_EQ(total, 12700);
    // Back in the field on screen (2, 3) of the current area, the scene over.
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 700.0f);
    EXPECT_EQ(ActorY[1], 300.0f);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(EventPictureMode, 0);
}

TEST_F(StaffRoll, InAWindowPagesAfterTheFirstLastNinePercentLonger) {
    StartRoll(1, 0);
    EXPECT_EQ(RunRoll({}), Frames(140, 158, 234, 327));
}

TEST_F(StaffRoll, AHeldSkipShortensEveryPageUnlessTheEndingLocksIt) {
    // Skipping: each page jumps into its last 10 ticks once its tick passes 10, that is after
    // 11 ticks and one frame, then runs those 10 ticks: 105 frames a page.
    StartRoll(0, 0);
    std::vector<int> skipped(17, 105);
    skipped[0] = 0;
    EXPECT_EQ(RunRoll({kVkEnter}), skipped);
    EndAndResetGame();
    // Locked by the ending: nothing changes the roll until the last page, which can be skipped.
    StartRoll(0, -1);
    std::vector<int> locked = Frames(140, 145, 215, 300);
    locked[16] = 105;
    EXPECT_EQ(RunRoll({' ', 'Z'}), locked);
    EXPECT_EQ(StaffRollAuto, 0);
}

TEST_F(StaffRoll, ASkippedFadeOutPageJumpsToLightGreyAndFadesOut) {
    StartRoll(0, 0);
    Passes(55);
    EXPECT_EQ(RollTick, 11);
    recorder().clear();
    Pass({kVkEnter});   // page 1 fades out: grey 0xAA at once
    EXPECT_EQ(RollTick, 130);
    auto pages = DrawsOf(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].colour, 0xFFAAAAAAu);
    // Page 1 fades in from black over its first 16 ticks: tick 0 is black.
    EndAndResetGame();
    StartRoll(0, 0);
    recorder().clear();
    Pass();
    pages = DrawsOf(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].colour, 0xFF000000u);
}

TEST_F(StaffRoll, TheFigureWalksOnPagesTenToFourteen) {
    StartRoll(0, 0);
    int figureDraws = 0;
    while (RollPage < 10) {
        recorder().clear();
        Pass({kVkEnter});
        if (RollPage < 10) figureDraws += static_cast<int>(DrawsOf(2).size());
    }
    EXPECT_EQ(figureDraws, 0);
    Passes(300);
    recorder().clear();
    Pass();
    const auto figure = DrawsOf(2);
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_EQ(std::make_pair(figure[0].x, figure[0].y), std::make_pair(330.0f, 140.0f));
    EXPECT_EQ(figure[0].src.right - figure[0].src.left, 150);
    EXPECT_EQ(figure[0].src.bottom - figure[0].src.top, 300);
    EXPECT_TRUE(MatchesGolden("staff_roll_page10"));
}

}  // namespace
