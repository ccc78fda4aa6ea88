// Errors reported to the player and the maintainer.
#include <gtest/gtest.h>

#include "base/game_error.h"

using namespace base;

// The line feed inside the message must come out as a blank, so the first one found is also the
// last character written.
TEST(GameError, ReportIsOneLineOnStderr) {
    testing::internal::CaptureStderr();
    ReportError(GameError("cannot read\nQLT/config.ine"));
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("cannot read QLT/config.ine"), std::string::npos) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}
