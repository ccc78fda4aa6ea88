// tests/support/stderr_watch.h: what the game writes to stderr while a test mashes keys, and the
// error line a technique asked for without a name leaves there.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// The technique loader's report of a load asked for with an empty name.
inline constexpr std::string_view kEmptyTechniqueNameError = "error: : not a plain technique name";

// Captures stderr from its making until Take(); a test that stops early (a failed ASSERT) still
// ends the capture, so the next capture in the program can start.
class StderrWatch {
public:
    StderrWatch() { testing::internal::CaptureStderr(); }
    ~StderrWatch() {
        if (!taken_) testing::internal::GetCapturedStderr();
    }
    StderrWatch(const StderrWatch&) = delete;
    StderrWatch& operator=(const StderrWatch&) = delete;
    std::string Take() {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

// Fails when the captured text holds the empty-name error, quoting the text around it.
inline ::testing::AssertionResult NoEmptyTechniqueName(const std::string& errors) {
    const size_t at = errors.find(kEmptyTechniqueNameError);
    if (at == std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a technique was asked for without a name: "
                                         << errors.substr(at >= 1000 ? at - 1000 : 0, 2000);
}

}  // namespace testsupport
