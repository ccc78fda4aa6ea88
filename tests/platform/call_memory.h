// tests/platform/call_memory.h: the memory a call takes, measured in a child process of its own,
// whatever takes it (the decoders' libraries, std::vector, mapped pixel buffers). Two measures:
// the address space the call maps at its peak, and the memory it touches at its peak (resident).
// A decoder that maps memory for a picture it never fills shows in the first; one that fills a
// buffer (zeroing it, say) in both.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace iotest {

// The most a picture refused before its decoder takes memory for it may take, in either measure:
// a few megabytes for its bytes, the decoder's state and the sanitizers' books, where a 4096 x 4096
// picture takes 64 MB.
inline constexpr uint64_t kRefusedPictureMemory = uint64_t{8} << 20;

struct CallMemory {
    bool measured = false;        // false when the child could not run or report
    uint64_t addressSpace = 0;    // bytes, the peak of the address space above what it was before
    uint64_t resident = 0;        // bytes, the peak of resident memory above what it was before
};

namespace detail {

inline uint64_t StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0) return std::stoull(line.substr(length)) * 1024;
    }
    return 0;
}

}  // namespace detail

// Runs `call` in a forked child and measures it there: the child's address-space peak starts at
// what it holds when forked, and its resident peak is reset to what is resident before the call.
inline CallMemory MemoryOfCall(const std::function<void()>& call) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::ofstream("/proc/self/clear_refs") << "5";   // the resident peak is what is resident now
        const uint64_t size = detail::StatusBytes("VmSize:");
        const uint64_t resident = detail::StatusBytes("VmRSS:");
        call();
        CallMemory out;
        out.measured = true;
        const uint64_t peak = detail::StatusBytes("VmPeak:"), residentPeak = detail::StatusBytes("VmHWM:");
        out.addressSpace = peak > size ? peak - size : 0;
        out.resident = residentPeak > resident ? residentPeak - resident : 0;
        const ssize_t written = ::write(ends[1], &out, sizeof out);
        ::_exit(written == static_cast<ssize_t>(sizeof out) ? 0 : 1);
    }
    ::close(ends[1]);
    CallMemory out;
    if (child < 0 || ::read(ends[0], &out, sizeof out) != static_cast<ssize_t>(sizeof out)) out = CallMemory{};
    ::close(ends[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return out;
}

}  // namespace iotest
