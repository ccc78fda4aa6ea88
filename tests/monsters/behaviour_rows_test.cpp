// Float velocities of the drifting behaviours as MoveEnemy's whole steps: nearest with halves to
// even, and kept inside 16 bits however far a velocity without bound has grown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "monsters/behaviour_rows.h"

namespace {

TEST(BehaviourRows, SpeedsBecomeSixteenBitStepsHalvesToEven) {
    struct Case {
        float speed;
        int step;
    } cases[] = {
        {0.5f, 0},       {1.5f, 2},       {2.5f, 2},          {-0.5f, 0},       {-1.5f, -2},     {0.6f, 1},
        {1e9f, 32767},   {-1e9f, -32768}, {32767.4f, 32767},  {-32768.6f, -32768},
        {std::numeric_limits<float>::infinity(), 32767},      {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(game::StepFromSpeed(c.speed), c.step) << c.speed;
}

}  // namespace
