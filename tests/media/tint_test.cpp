// Day phases, world tints and the 30-frame fade.
#include <gtest/gtest.h>

#include "field/screens.h"
#include "media/tint.h"

namespace {

using namespace game;

// Runs the world tint through fades frame by frame and checks the colours on the way and at the
// end. StartFade fixes a whole-number step for each channel, and FadeStep applies it until
// FadeFrames reaches 0, where the exact target replaces the rounded sum. AdvanceDayPhase builds on
// this, starting a fade only where the screen's light mode calls for one. SetUp resets the tint
// and screen state because all of it is global.
class TintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTintState();
        ResetScreensState();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) FadeStep();
    }
};

TEST_F(TintTest, BlackToWhiteClimbsEightAChannelAndLandsOnWhite) {
    // Has to be set before StartFade, which saves this value as the colour the second tint takes
    // on the last frame.
    WorldTint2 = 0x123456;
    StartFade(0x000000, 0xFFFFFF);
    EXPECT_EQ(FadeFrames, 30);
    // 255 / 30 is 8.5, cut to 8. After 29 steps the channel is at 232, so the last frame covers
    // the remaining 23.
    EXPECT_EQ(FadeRedStep, 8);
    EXPECT_EQ(FadeToColor2, 0x123456);   // the second tint of the moment the fade started
    FadeStep();
    EXPECT_EQ(WorldTint, 0x080808);
    EXPECT_EQ(WorldTint2, 0x080808);     // both tints move together during the fade
    Steps(28);
    EXPECT_EQ(WorldTint, 0xE8E8E8);      // 232 after 29 frames
    FadeStep();
    EXPECT_EQ(FadeFrames, 0);
    EXPECT_EQ(WorldTint, 0xFFFFFF);
    EXPECT_EQ(WorldTint2, 0x123456);
}

TEST_F(TintTest, AFadeToBlackLeavesTheSecondTintAtItsLastStep) {
    WorldTint2 = 0xFFFFFF;
    StartFade(0xFFFFFF, 0x000000);
    EXPECT_EQ(FadeRedStep, -8);
    Steps(29);
    // 255 - 29 * 8 is 23, or 0x17, written here as the final 0x0F plus one more step of 8.
    EXPECT_EQ(WorldTint, 0x0F0F0F + 0x080808);
    FadeStep();
    EXPECT_EQ(WorldTint, 0);
    EXPECT_EQ(WorldTint2, 0x0F0F0F);
}

// Red has 221 to go, 7 a frame; green 153, 5 a frame; blue only 17, which gives a step of 0. Blue
// therefore stays at 0x88 for 29 frames and jumps to 0x99 on the last.
TEST_F(TintTest, AChannelWithLessThanThirtyToGoHoldsUntilTheLastFrame) {
    StartFade(0x224488, 0xFFDD99);
    EXPECT_EQ(FadeRedStep, 7);
    EXPECT_EQ(FadeGreenStep, 5);
    EXPECT_EQ(FadeBlueStep, 0);
    Steps(29);
    EXPECT_EQ(WorldTint, ((0x22 + 29 * 7) << 16) + ((0x44 + 29 * 5) << 8) + 0x88);
    FadeStep();
    EXPECT_EQ(WorldTint, 0xFFDD99);
}

TEST_F(TintTest, ANewFadeReplacesARunningOneFromItsOwnStart) {
    StartFade(0x000000, 0xFFFFFF);
    Steps(10);
    // Ten steps have brought the tint to 0x50, but the new fade counts from the 0x808080 it is
    // given.
    StartFade(0x808080, 0x000000);
    EXPECT_EQ(FadeFrames, 30);
    FadeStep();
    EXPECT_EQ(WorldTint, 0x7C7C7C);   // 128 - 4
}

TEST_F(TintTest, NothingMovesWithoutARunningFade) {
    WorldTint = 0x445566;
    FadeStep();
    EXPECT_EQ(WorldTint, 0x445566);
    EXPECT_EQ(FadeFrames, 0);
}

TEST_F(TintTest, DayPhasesCycleAndTheOpenSkyFollowsAtOnce) {
    CurrentScreenX = 2;
    CurrentScreenY = 3;
    Screens[2][3].lightMode = 1;
    WorldTint = WorldTint2 = 0xFFFFFF;
    TimeOfDay = 1;
    struct Phase { int time; int32_t tint, tint2; } phases[] = {
        {2, 0xFFBB77, 0xFFDD99}, {3, 0x224488, 0xAAAAFF}, {4, 0xFFDD99, 0xFFEEBB}, {1, 0xFFFFFF, 0xFFFFFF},
    };
    int32_t before = WorldTint;
    for (const Phase& p : phases) {
        AdvanceDayPhase();
        EXPECT_EQ(TimeOfDay, p.time);
        EXPECT_EQ(FadeFromColor, before);
        EXPECT_EQ(FadeToColor, p.tint);
        EXPECT_EQ(FadeFrames, 30);
        Steps(30);
        EXPECT_EQ(WorldTint, p.tint) << p.time;
        EXPECT_EQ(WorldTint2, p.tint2) << p.time;
        // The settled tint of this phase must be the starting colour of the next fade.
        before = WorldTint;
    }
    EXPECT_EQ(DayCount, 1);
}

TEST_F(TintTest, TheDeepForestKeepsADarkerDaylight) {
    Screens[0][0].lightMode = 3;
    Screens[0][0].title = "深緑の森";
    TimeOfDay = 4;
    AdvanceDayPhase();
    Steps(30);
    EXPECT_EQ(WorldTint, 0xCCCCCC);
    EXPECT_EQ(WorldTint2, 0xDDDDDD);
}

// Light mode 2 starts no fade, yet going from phase 4 to 1 still counts a day.
TEST_F(TintTest, IndoorsThePhaseAdvancesButTheTintsWait) {
    Screens[0][0].lightMode = 2;
    WorldTint = WorldTint2 = 0x808080;
    TimeOfDay = 4;
    AdvanceDayPhase();
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(DayCount, 1);
    EXPECT_EQ(FadeFrames, 0);
    EXPECT_EQ(WorldTint, 0x808080);
    EXPECT_EQ(WorldTint2, 0x808080);
}

// The result is black with its opacity in the top byte. Steps up to 1 are clear and steps from 14
// on are opaque; between them the climb is uneven, as 2 and 3 share 0x11 and 4 to 5 goes from 0x22
// to 0x44.
TEST_F(TintTest, TheBlackRampSkipsTwoSteps) {
    struct Case { int step; uint32_t colour; } cases[] = {
        {-4, 0}, {1, 0}, {2, 0x11000000}, {3, 0x11000000}, {4, 0x22000000}, {5, 0x44000000},
        {6, 0x55000000}, {7, 0x66000000}, {8, 0x88000000}, {9, 0x99000000}, {10, 0xAA000000},
        {11, 0xCC000000}, {12, 0xDD000000}, {13, 0xEE000000}, {14, 0xFF000000}, {19, 0xFF000000},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFadeColour(c.step), c.colour) << c.step;
}

}  // namespace
