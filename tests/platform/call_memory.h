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
// signal that ended the child, its exit status, the time it took, or a figure the child could not
// read or set up (a figure it cannot stand by is never reported as measured).
#pragma once
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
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
    bool measured = false;        // false when the child could not run, measure, report, or finish
    uint64_t addressSpace = 0;    // bytes, the peak of the address space above what it was before
    uint64_t resident = 0;        // bytes, the peak of resident memory above what it was before
    std::string note;             // what the call returned, when it returns a string
    std::string failure;          // why nothing was measured; empty when measured
};

namespace detail {

// The child's own figures, in bytes, as /proc/self/status gives them.
struct Status {
    uint64_t peak = 0;           // VmPeak: the most address space mapped at once
    uint64_t size = 0;           // VmSize: the address space mapped now
    uint64_t residentPeak = 0;   // VmHWM: the most memory resident at once
    uint64_t resident = 0;       // VmRSS: the memory resident now
};

// Reads the child's figures; the reason when the file or one of its lines cannot be read, empty
// when all were read. The file is read into a buffer on the stack, so the figures are read after a
// call even when it has left no memory to allocate.
inline std::string ReadStatus(Status& status) {
    char text[16384];
    size_t length = 0;
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    while (fd >= 0 && length < sizeof text - 1) {
        const ssize_t n = ::read(fd, text + length, sizeof text - 1 - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        length += static_cast<size_t>(n);
    }
    if (fd >= 0) ::close(fd);
    if (error != 0) return std::string("the child's memory cannot be read: /proc/self/status: ") + std::strerror(error);
    text[length] = '\0';
    struct Figure {
        const char* key;   // the line's start, "\n" included: a key is found only at a line's start
        uint64_t* bytes;
    } figures[] = {
        {"\nVmPeak:", &status.peak}, {"\nVmSize:", &status.size}, {"\nVmHWM:", &status.residentPeak}, {"\nVmRSS:", &status.resident},
    };
    for (const Figure& f : figures) {
        const char* line = std::strstr(text, f.key);
        char* end = nullptr;
        const uintmax_t kilobytes = line != nullptr ? std::strtoumax(line + std::strlen(f.key), &end, 10) : 0;
        if (line == nullptr || end == line + std::strlen(f.key) || std::strncmp(end, " kB\n", 4) != 0) {
            return std::string("the child's memory cannot be read: /proc/self/status has no ") + (f.key + 1) + " line in kB";
        }
        *f.bytes = static_cast<uint64_t>(kilobytes) * 1024;
    }
    return {};
}

// Takes the heap's freed blocks of kHeldBlock or more out of the call's reach, so that a block of
// that size the call allocates is mapped for it and shows in the address-space peak. Without this,
// a block the parent freed inside the heap (below one it still holds) serves the call's block with
// no address space more, and a call that allocates a buffer it never fills measures nothing.
// malloc_trim has given the freed blocks' pages back, so holding them takes no resident memory.
// Each try asks for the most the heap has free and halves the size until a block comes from the
// free heap (its free bytes fall by the block's size); a block mapped or added to the heap for the
// try is given back. A freed block smaller than kHeldBlock is left: malloc writes at both ends of
// what it hands out from one, so the pages of a call's block there that go unseen are a few. The
// child ends by _exit with the blocks still held. Under the sanitizers the heap is their own and
// its free bytes read as none here; it maps each large block anew.
inline constexpr size_t kHeldBlock = size_t{16} << 10;
inline void HoldFreedHeap() {
    for (size_t want = ::mallinfo2().fordblks; want >= kHeldBlock;) {
        const size_t freeBytes = ::mallinfo2().fordblks;
        void* block = ::malloc(want);
        if (block != nullptr && ::mallinfo2().fordblks + want <= freeBytes) continue;   // held
        ::free(block);
        want /= 2;
    }
    ::malloc_trim(0);   // what the tries added to the heap's top goes back
}

// Sets the child up so that what it reads after the call is what the call took above `before`: the
// heap the parent freed held out of the call's reach, the resident peak reset to what is resident
// now, and the address-space peak held at what is mapped now. The reason when one of them cannot
// be had, empty when the child is ready.
inline std::string ReadyToMeasure(Status& before) {
    ::malloc_trim(0);   // what the parent freed goes back first
    HoldFreedHeap();
    // The resident peak starts, in a forked child, at what the child held resident then, and
    // malloc_trim has just given some of it back: the peak is reset to what is resident now.
    const int clear = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (clear < 0 || ::write(clear, "5", 1) != 1) {
        const int error = errno;
        if (clear >= 0) ::close(clear);
        return std::string("the child's resident peak cannot be reset: /proc/self/clear_refs: ") + std::strerror(error);
    }
    ::close(clear);
    // The address-space peak starts, in a forked child, at what the child mapped then (not the
    // parent's peak) and cannot be reset; what malloc_trim gave back since, and a block mapped for
    // one of the holding's tries and given back, leave it above what is mapped now. A reservation
    // that takes no memory fills the gap, so the peak read after the call is what the call mapped
    // above this; without it a call that maps less than the gap would read as the gap.
    if (std::string why = ReadStatus(before); !why.empty()) return why;
    if (before.peak > before.size) {
        const uint64_t gap = before.peak - before.size;
        if (::mmap(nullptr, gap, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0) == MAP_FAILED) {
            const int error = errno;
            return "the child's address-space peak cannot be held at what it maps: no room for " + std::to_string(gap >> 10) +
                   " kB: " + std::strerror(error);
        }
        if (std::string why = ReadStatus(before); !why.empty()) return why;
    }
    return {};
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
[[noreturn]] void RunInChild(int reportEnd, Call& call, void (*setUpChild)()) {
    Report report;
    std::string note;
    std::string failure;
    if (setUpChild != nullptr) setUpChild();
    Status before;
    failure = ReadyToMeasure(before);
    if (failure.empty()) {
        try {
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
            } else {
                note = call();
            }
        } catch (const std::exception& e) {
            failure = std::string("the call threw: ") + e.what();
        } catch (...) {
            failure = "the call threw something that is no std::exception";
        }
    }
    Status after;
    if (failure.empty()) failure = ReadStatus(after);
    if (failure.empty()) {
        report.addressSpace = after.peak > before.size ? after.peak - before.size : 0;
        report.resident = after.residentPeak > before.resident ? after.residentPeak - before.resident : 0;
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

// Runs `call` in a forked child and measures it there, above what the child maps and holds
// resident just before the call. A call may return a std::string, handed back as `note` (what it
// found, for a report). A child that has not finished within `limit` is killed and reported.
// `setUpChild`, when given, runs in the child before anything else (a test limits the child there).
template <class Call>
CallMemory MemoryOfCall(Call&& call, std::chrono::seconds limit = kCallTimeLimit, void (*setUpChild)() = nullptr) {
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
        detail::RunInChild(ends[1], call, setUpChild);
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
