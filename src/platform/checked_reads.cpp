// platform/checked_reads.cpp: files read whole, each opened once and checked before anything is
// read, within a bound of their kind.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_faults.h"
#include "platform/files_internal.h"
#include "platform/internal.h"

namespace plat {

using namespace internal;

namespace {

// The words for what an opened name turned out to be when it is no plain file.
std::string WhatWasOpened(mode_t mode) {
    return S_ISDIR(mode) ? "a folder stands in place of the file" : "neither a plain file nor a folder stands under the name";
}

}  // namespace

// Closes the descriptor it holds when it goes, on every path, an exception's too.
FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileHandle::Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
}

namespace internal {

// Opens a file to read, once, and checks what was opened: a plain file of at most `maxBytes`.
// The open follows links as the player set them up and does not wait: a pipe (or a device) under
// the name answers at once instead of holding the game until something writes into it, and is
// then refused for what it is. Nothing is looked at by name after the open, so what is checked is
// what will be read, however the name changes meanwhile. A file larger than the bound is refused
// unread. The open file, with its size, or no file with LastFileFault saying why.
FileHandle OpenFileToRead(const std::string& path, uint64_t maxBytes, uint64_t& size) {
    FileHandle file;
    if (g_readFault.openError != 0 && ReadFaultNames(path)) {
        errno = g_readFault.openError;
    } else {
        file = FileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    }
    if (!file.IsOpen()) {
        // Said for what stands there: nothing, a link that leads nowhere or into a loop, a folder,
        // something that is no file (a socket cannot be opened at all); a plain file in the
        // open's own words.
        const int error = errno;
        ReadFailure failure;
        std::string why = WhatStandsInstead(path, false, error, &failure);
        FailRead(failure, std::move(why));
        return file;
    }
    struct stat st;
    if (::fstat(file.Fd(), &st) != 0) {
        FailRead(ReadFailure::SystemFailed, SystemWords(errno));
    } else if (!S_ISREG(st.st_mode)) {
        FailRead(ReadFailure::NoFileToRead, WhatWasOpened(st.st_mode));
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        FailRead(ReadFailure::NoFileToRead, "it holds " + std::to_string(st.st_size) +
                                                " bytes, more than such a file ever holds (at most " + std::to_string(maxBytes) + ")");
    } else {
        size = static_cast<uint64_t>(st.st_size);
        return file;
    }
    return FileHandle();
}

}  // namespace internal

namespace {

// The words for a file whose bytes found no memory.
std::string NoMemoryFor(uint64_t bytes) { return "no memory for its " + std::to_string(bytes) + " bytes"; }

}  // namespace

namespace internal {

// The whole of a file that OpenFileToRead opened and checked (`size` is what it found), read from
// its start through that descriptor, which stays open (so it can be read again). A file that
// grows past the bound while it is read is refused too. Memory that cannot be had for the bytes (the size found, or what the file grew to)
// fails the read: the allocation's std::bad_alloc (or length_error) is caught here.
std::optional<std::vector<uint8_t>> ReadOpenedFile(int fd, uint64_t size, uint64_t maxBytes) {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 65536> chunk;
    std::string why;
    // Only a file grown past the bound is no file to read; the rest is the system's failure.
    ReadFailure failure = ReadFailure::SystemFailed;
    try {
        CheckReadMemory(static_cast<size_t>(size));
        bytes.reserve(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        why = NoMemoryFor(size);
    } catch (const std::length_error&) {
        why = NoMemoryFor(size);
    }
    while (why.empty()) {
        const ssize_t n = ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = SystemWords(errno);
            break;
        }
        if (n == 0) {
            break;
        }
        if (static_cast<uint64_t>(n) > maxBytes - bytes.size()) {
            why = "it grew past " + std::to_string(maxBytes) + " bytes while it was read, more than such a file ever holds";
            failure = ReadFailure::NoFileToRead;
            break;
        }
        try {
            CheckReadMemory(bytes.size() + static_cast<size_t>(n));
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
        } catch (const std::bad_alloc&) {
            why = NoMemoryFor(bytes.size() + static_cast<size_t>(n));
        } catch (const std::length_error&) {
            why = NoMemoryFor(bytes.size() + static_cast<size_t>(n));
        }
    }
    if (!why.empty()) {
        FailRead(failure, std::move(why));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace internal

namespace {

// The whole of a plain file of at most `maxBytes`, read through the one descriptor its check
// opened.
std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, uint64_t maxBytes) {
    uint64_t size = 0;
    const FileHandle file = OpenFileToRead(path, maxBytes, size);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    return ReadOpenedFile(file.Fd(), size, maxBytes);
}

}  // namespace

namespace internal {

// The whole of a file OpenFileToRead opened and checked, read again from its start through its
// descriptor, which stays open. One that grew past the bound since its check is refused.
std::optional<std::vector<uint8_t>> ReadFromStart(int fd, uint64_t maxBytes) {
    struct stat st;
    const uint64_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? std::min(static_cast<uint64_t>(st.st_size), maxBytes) : 0;
    return ReadOpenedFile(fd, size, maxBytes);
}

}  // namespace internal

std::optional<std::vector<uint8_t>> ReadGameFile(std::string_view gamePath, uint64_t maxBytes) {
    try {
        Record("FileRead " + std::string(gamePath));
    } catch (const std::bad_alloc&) {
        // the recorder's line is a test's; the read goes on without it
    }
    return internal::ReadGameFileUnrecorded(gamePath, maxBytes);
}

namespace {

// A read that never throws: the file's bytes find their memory or fail the read (ReadOpenedFile);
// the few bytes of a path or of a fault's words failing theirs fail it too.
std::optional<std::vector<uint8_t>> ReadWithoutThrowing(const std::function<std::optional<std::vector<uint8_t>>()>& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        try {
            FailRead(ReadFailure::SystemFailed, "no memory to read it");
        } catch (const std::bad_alloc&) {
            g_fault.clear();
        }
        return std::nullopt;
    }
}

}  // namespace

namespace internal {

std::optional<std::vector<uint8_t>> ReadGameFileUnrecorded(std::string_view gamePath, uint64_t maxBytes) {
    return ReadWithoutThrowing([&]() -> std::optional<std::vector<uint8_t>> {
        const auto path = Resolve(gamePath);
        if (!path) {
            FailUnresolvedRead();
            return std::nullopt;
        }
        return ReadWhole(*path, maxBytes);
    });
}

}  // namespace internal

std::optional<std::vector<uint8_t>> ReadFileByRealPath(const std::string& realPath, uint64_t maxBytes) {
    return ReadWithoutThrowing([&] { return ReadWhole(realPath, maxBytes); });
}

CheckedFile CheckedFile::Open(std::string_view gamePath, uint64_t maxBytes) {
    Record("FileOpen " + std::string(gamePath));
    CheckedFile file;
    const auto path = Resolve(gamePath);
    if (!path) {
        FailUnresolvedRead();
        return file;
    }
    uint64_t size = 0;
    file.handle_ = OpenFileToRead(*path, maxBytes, size);
    if (file.handle_.IsOpen()) {
        file.maxBytes_ = maxBytes;
        file.gamePath_ = std::string(gamePath);
        file.path_ = *path;
    }
    return file;
}

std::optional<std::vector<uint8_t>> CheckedFile::Read() const {
    if (!handle_.IsOpen()) {
        Fail("no file was opened");
        return std::nullopt;
    }
    return ReadFromStart(handle_.Fd(), maxBytes_);
}

}  // namespace plat
