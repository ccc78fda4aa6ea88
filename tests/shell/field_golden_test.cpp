// Pictures of a whole field frame: background, band layers, both decoration layers, props, the
// cast, particles, the sun, the letterbox bars and the heads-up display, compared with the golden
// pictures in tests/golden.
#include <gtest/gtest.h>

#include "base/random.h"
#include "media/device.h"
#include "media/particles.h"
#include "persist/game_state_file.h"
#include "field_test_support.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "test_field_screen.h"

namespace {

using namespace game;

class FieldGolden : public fieldframetest::FieldFrameTest {
protected:
    FieldGolden() : FieldFrameTest(testsupport::FixtureOptions{.copyData = true}) {}
    void SetUp() override {
        FieldFrameTest::SetUp();
        base::SeedRandom(2024);
        ASSERT_TRUE(fieldscreen::WriteTestPictures());
        fieldscreen::BuildTestFieldScreen(5);
        fieldscreen::PlaceTestCast();
        GameState = kStateField;
        Money = 12345;
        // Regeneration sparkles in front of the leader, and a shower behind the monsters.
        ParticleDepth = 301;
        SpawnParticleEffect(1, "PRLREGE", 420, 290);
        ParticleDepth = 200;
        SpawnParticleEffect(0, "PRS5", 600, 200);
    }
};

TEST_F(FieldGolden, TheTestScreenAtTheFirstAndTheTenthFrame) {
    RunFrames(1, RunFieldFrame);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_TRUE(MatchesGolden("field_frame_1"));
    RunFrames(9, RunFieldFrame);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_TRUE(MatchesGolden("field_frame_10"));
}

}  // namespace
