// The memory check's child: it measures what a call takes, whatever the parent freed before, and
// whatever the call does the child ends by itself and the parent says why nothing was measured.
#include "call_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps the compiler from leaving out an allocation whose bytes are never read.
void Keep(void* block) {
    [[maybe_unused]] static void* volatile kept;
    kept = block;
}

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

constexpr size_t kBlock = size_t{32} << 20;

// Memory freed before the call, and what has to be freed after it.
std::vector<char*> Pieces;
char* Pin = nullptr;

// 64 MB of small pieces, which malloc places in its heap, freed but for the highest: the heap
// keeps their room below it for the next blocks it hands out.
void FreePiecesBelowAPin() {
    Pieces.reserve(16384);
    for (int i = 0; i < 16384; ++i) {
        Pieces.push_back(static_cast<char*>(std::malloc(4000)));
        std::memset(Pieces.back(), 1, 4000);
    }
    Pin = *std::max_element(Pieces.begin(), Pieces.end(), std::less<>());
    for (char* piece : Pieces) {
        if (piece != Pin) std::free(piece);
    }
    Pieces.clear();
}

// The child maps 64 MB and gives it back before the call: its address-space peak stays above what
// it maps.
void MapAndGiveBack() {
    void* block = ::mmap(nullptr, size_t{64} << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block != MAP_FAILED) ::munmap(block, size_t{64} << 20);
}

// A call's figures are what it took, whatever was freed before it: a block the call fills shows
// in both measures, one it never fills in the address space alone, and nothing in neither.
TEST(CallMemory, FiguresAreWhatTheCallTookAfterABigBlockWasFreed) {
    struct Freed {
        const char* what;
        void (*inParent)();     // before the call is measured
        void (*setUpChild)();   // in the child, before the call is measured
    } freed[] = {
        {"a block malloc mapped for itself, freed by the parent",
         [] {
             const size_t size = size_t{128} << 20;
             char* block = static_cast<char*>(std::malloc(size));
             std::memset(block, 1, size);
             Keep(block);
             std::free(block);
         },
         nullptr},
        {"pieces freed by the parent inside the heap", FreePiecesBelowAPin, nullptr},
        {"a block the child mapped and gave back", nullptr, MapAndGiveBack},
    };
    struct Call {
        const char* what;
        void (*call)();
        bool maps;
        bool touches;
    } calls[] = {
        {"does nothing", [] {}, false, false},
        {"fills a block",
         [] {
             std::vector<char> block(kBlock, 1);
             Keep(block.data());
         },
         true, true},
        {"allocates a block it never fills",
         [] {
             char* block = new char[kBlock];
             Keep(block);
             delete[] block;
         },
         true, false},
    };
    for (const Freed& f : freed) {
        SCOPED_TRACE(f.what);
        if (f.inParent != nullptr) f.inParent();
        for (const Call& c : calls) {
            SCOPED_TRACE(c.what);
            const iotest::CallMemory memory = iotest::MemoryOfCall(c.call, iotest::kCallTimeLimit, f.setUpChild);
            ASSERT_TRUE(memory.measured) << memory.failure;
            if (c.maps) {
                EXPECT_GE(memory.addressSpace, kBlock);
            } else {
                EXPECT_LT(memory.addressSpace, kBlock / 4);
            }
            if (c.touches) {
                EXPECT_GE(memory.resident, kBlock - kBlock / 16);   // short by the kernel's late counts
            } else {
                EXPECT_LT(memory.resident, kBlock / 4);
            }
        }
        std::free(Pin);   // the pieces' room goes back to the system with it
        Pin = nullptr;
    }
}

// Sets the child's limit on `resource` to `value`.
void Limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    ::setrlimit(resource, &limit);
}

// Each way a child can fail is reported with why, and only the parent goes on: the test process
// that reaches the checks below is the one that started the call (a child that ran on into the
// framework would report a second time with another pid). A figure the child cannot have is such
// a failure, never a figure that reads low.
TEST(CallMemory, AChildThatFailsOrCannotMeasureIsReportedAndNeverRunsOn) {
    const pid_t parent = ::getpid();
    struct Case {
        const char* what;
        void (*call)();
        std::chrono::seconds limit;
        const char* failure;
        void (*setUpChild)() = nullptr;
    } cases[] = {
        {"throws", [] { throw std::runtime_error("no memory for the rows"); }, iotest::kCallTimeLimit,
         "the call threw: no memory for the rows"},
        {"throws no exception", [] { throw 7; }, iotest::kCallTimeLimit, "the call threw something that is no std::exception"},
        {"aborts", [] { std::abort(); }, iotest::kCallTimeLimit, "the child was ended by signal 6"},
        {"exits", [] { ::_exit(5); }, iotest::kCallTimeLimit, "the child exited with status 5"},
        {"hangs", [] { ::pause(); }, std::chrono::seconds(1), "the child did not finish within 1 s"},
        {"no room to hold its address-space peak", [] {}, iotest::kCallTimeLimit,
         "the child's address-space peak cannot be held at what it maps: no room for",
         [] {
             // The peak stands 64 MB above what is mapped, with 16 MB of room left under the limit.
             MapAndGiveBack();
             iotest::detail::Status status;
             if (iotest::detail::ReadStatus(status).empty()) Limit(RLIMIT_AS, status.size + (size_t{16} << 20));
         }},
        {"no file to reset its resident peak with", [] {}, iotest::kCallTimeLimit,
         "the child's resident peak cannot be reset: /proc/self/clear_refs: Too many open files", [] { Limit(RLIMIT_NOFILE, 0); }},
        {"no file to read its figures with after the call", [] { Limit(RLIMIT_NOFILE, 0); }, iotest::kCallTimeLimit,
         "the child's memory cannot be read: /proc/self/status: Too many open files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const iotest::CallMemory memory = iotest::MemoryOfCall(c.call, c.limit, c.setUpChild);
        ASSERT_EQ(::getpid(), parent);
        EXPECT_FALSE(memory.measured);
        EXPECT_NE(memory.failure.find(c.failure), std::string::npos) << memory.failure;
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.limit + std::chrono::seconds(30));
    }
}

}  // namespace
