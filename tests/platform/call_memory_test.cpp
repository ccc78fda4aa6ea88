// The memory check's child: it measures what a call takes, and whatever the call does the child
// ends by itself and the parent says why nothing was measured.
#include "call_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(CallMemory, MeasuresWhatTheCallTouchesAndHandsBackItsNote) {
    constexpr size_t kTouched = size_t{64} << 20;
    const iotest::CallMemory memory = iotest::MemoryOfCall([&]() -> std::string {
        std::vector<char> block(kTouched, 1);
        return "touched " + std::to_string(block.size());
    });
    ASSERT_TRUE(memory.measured) << memory.failure;
    EXPECT_EQ(memory.note, "touched " + std::to_string(kTouched));
    // The kernel counts resident pages per thread in batches it adds up late, so the peak it
    // reports may fall short of the pages touched by a few hundred kilobytes.
    EXPECT_GE(memory.resident, kTouched - kTouched / 16);
    EXPECT_GE(memory.addressSpace, kTouched);
    // A call that touches nothing large measures far less.
    const iotest::CallMemory small = iotest::MemoryOfCall([] {});
    ASSERT_TRUE(small.measured) << small.failure;
    EXPECT_LT(small.resident, kTouched / 4);
}

// Each way a child can fail is reported with why, and only the parent goes on: the test process
// that reaches the checks below is the one that started the call (a child that ran on into the
// framework would report a second time with another pid).
TEST(CallMemory, AChildThatThrowsCrashesOrHangsIsReportedAndNeverRunsOn) {
    const pid_t parent = ::getpid();
    struct Case {
        const char* what;
        void (*call)();
        std::chrono::seconds limit;
        const char* failure;
    } cases[] = {
        {"throws", [] { throw std::runtime_error("no memory for the rows"); }, iotest::kCallTimeLimit,
         "the call threw: no memory for the rows"},
        {"throws no exception", [] { throw 7; }, iotest::kCallTimeLimit, "the call threw something that is no std::exception"},
        {"aborts", [] { std::abort(); }, iotest::kCallTimeLimit, "the child was ended by signal 6"},
        {"exits", [] { ::_exit(5); }, iotest::kCallTimeLimit, "the child exited with status 5"},
        {"hangs", [] { ::pause(); }, std::chrono::seconds(1), "the child did not finish within 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const iotest::CallMemory memory = iotest::MemoryOfCall(c.call, c.limit);
        ASSERT_EQ(::getpid(), parent);
        EXPECT_FALSE(memory.measured);
        EXPECT_NE(memory.failure.find(c.failure), std::string::npos) << memory.failure;
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.limit + std::chrono::seconds(30));
    }
}

}  // namespace
