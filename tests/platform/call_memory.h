// tests/platform/call_memory.h: the memory a call takes, measured in a child process of its own,
// whatever takes it (the decoders' libraries, std::vector, mapped pixel buffers). Two measures:
// the address space the call maps at its peak, and the memory it touches at its peak (resident).
// A decoder that maps memory for a picture it never fills shows in the first; one that fills a
// buffer (zeroing it, say) in both. The tests and the hostile-pictures bench share it.
//
// The child always ends with a status of its own, whatever the call does: an exception never
// unwinds into the test framework (which would run on as a second test process), and the child
// leaves by _exit, so nothing of the parent's (its files, its test report) is flushed twice. The
// parent waits a bounded time and says why nothing was measured: the call's exception, the
// signal that ended the child, its exit status, or the time it took.
#pragma once
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <type_traits>

namespace iotest {

// The most a picture refused before its decoder takes memory for it may take, in either measure:
// a few megabytes for its bytes, the decoder's state and the sanitizers' books, where a 4096 x 4096
// picture takes 64 MB.
inline constexpr uint64_t kRefusedPictureMemory = uint64_t{8} << 20;

// How long the parent waits for a child by default: far more than any measured call takes under
// the sanitizers, so only a child that is stuck reaches it.
inline constexpr std::chrono::seconds kCallTimeLimit{120};

struct CallMemory {
    bool measured = false;        // false when the child could not run, report, or finish
    uint64_t addressSpace = 0;    // bytes, the peak of the address space above what it was before
    uint64_t resident = 0;        // bytes, the peak of resident memory above what it was before
    std::string note;             // what the call returned, when it returns a string
    std::string failure;          // why nothing was measured; empty when measured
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

// What the child sends back, before the note's and the failure's bytes.
struct Report {
    uint64_t addressSpace = 0;
    uint64_t resident = 0;
    uint64_t noteLength = 0;
    uint64_t failureLength = 0;
};

inline void WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) return;   // the parent is gone: nobody to tell
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

// The child's side: measures the call, sends the report and ends. Never returns.
template <class Call>
[[noreturn]] void RunInChild(int reportEnd, Call& call) {
    Report report;
    std::string note;
    std::string failure;
    try {
        ::malloc_trim(0);                                   // what the parent freed goes back first
        std::ofstream("/proc/self/clear_refs") << "5";   // the resident peak is what is resident now
        // The address-space peak is the parent's, kept over the fork, and cannot be reset: the
        // gap between it and what is mapped now is held by a reservation that takes no memory, so
        // the peak read after the call is what the call mapped above this.
        if (const uint64_t inherited = StatusBytes("VmPeak:"), mapped = StatusBytes("VmSize:"); inherited > mapped) {
            ::mmap(nullptr, inherited - mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        }
        const uint64_t size = StatusBytes("VmSize:");
        const uint64_t resident = StatusBytes("VmRSS:");
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
        } else {
            note = call();
        }
        const uint64_t peak = StatusBytes("VmPeak:");
        const uint64_t residentPeak = StatusBytes("VmHWM:");
        report.addressSpace = peak > size ? peak - size : 0;
        report.resident = residentPeak > resident ? residentPeak - resident : 0;
    } catch (const std::exception& e) {
        failure = std::string("the call threw: ") + e.what();
    } catch (...) {
        failure = "the call threw something that is no std::exception";
    }
    report.noteLength = note.size();
    report.failureLength = failure.size();
    WriteAll(reportEnd, &report, sizeof report);
    WriteAll(reportEnd, note.data(), note.size());
    WriteAll(reportEnd, failure.data(), failure.size());
    ::_exit(failure.empty() ? 0 : 3);
}

// Everything the child writes until it closes its end, or until the deadline. False on the
// deadline.
inline bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& bytes) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0;   // an error reads as the end; a time-out is reported
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        bytes.append(chunk, static_cast<size_t>(got));
    }
}

// Why a child that ended with `status` reported nothing usable.
inline std::string EndOf(int status) {
    if (WIFSIGNALED(status)) {
        return "the child was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
    }
    if (WIFEXITED(status)) return "the child exited with status " + std::to_string(WEXITSTATUS(status));
    return "the child ended in an unknown way";
}

}  // namespace detail

// Runs `call` in a forked child and measures it there: the child's address-space peak starts at
// what it holds when forked, and its resident peak is reset to what is resident before the call.
// A call may return a std::string, handed back as `note` (what it found, for a report). A child
// that has not finished within `limit` is killed and reported.
template <class Call>
CallMemory MemoryOfCall(Call&& call, std::chrono::seconds limit = kCallTimeLimit) {
    CallMemory out;
    int ends[2];
    if (::pipe(ends) != 0) {
        out.failure = std::string("no pipe to the child: ") + std::strerror(errno);
        return out;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        detail::RunInChild(ends[1], call);
    }
    ::close(ends[1]);
    if (child < 0) {
        out.failure = std::string("no child: ") + std::strerror(errno);
        ::close(ends[0]);
        return out;
    }
    std::string bytes;
    const bool finished = detail::ReadUntilClosed(ends[0], std::chrono::steady_clock::now() + limit, bytes);
    ::close(ends[0]);
    if (!finished) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    detail::Report report;
    if (!finished) {
        out.failure = "the child did not finish within " + std::to_string(limit.count()) + " s";
        return out;
    }
    if (bytes.size() < sizeof report) {
        out.failure = "the child reported nothing: " + detail::EndOf(status);
        return out;
    }
    std::memcpy(&report, bytes.data(), sizeof report);
    if (bytes.size() != sizeof report + report.noteLength + report.failureLength) {
        out.failure = "the child's report was cut short: " + detail::EndOf(status);
        return out;
    }
    out.note = bytes.substr(sizeof report, report.noteLength);
    out.failure = bytes.substr(sizeof report + report.noteLength);
    if (out.failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) out.failure = detail::EndOf(status);
    out.measured = out.failure.empty();
    if (out.measured) {
        out.addressSpace = report.addressSpace;
        out.resident = report.resident;
    }
    return out;
}

}  // namespace iotest
