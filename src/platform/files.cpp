// platform/files.cpp: the game's Windows-style paths resolved under the program folder, and the
// file operations the game makes on them.
//
// A game path is a relative path with '\' (or '/') between its names, optionally starting with one
// '\' and ending with one separator. Each name that exists is matched ignoring ASCII letter case,
// as on the file system the game was made for; names that do not exist yet keep the spelling
// given. ".", "..", empty names in the middle, drive letters and paths starting with '/' are
// refused, so no game path reaches outside the program folder.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/internal.h"
#include "platform/recorder.h"
#include "platform/system.h"

namespace plat {

namespace {

// Why the last operation of this thread that failed did (LastFileFault).
thread_local std::string g_fault;
// What failed the last read of this thread that failed (LastReadFailure).
thread_local ReadFailure g_readFailure = ReadFailure::NoFileToRead;

// The system's words for an error number ("Permission denied").
std::string SystemWords(int error) { return std::generic_category().message(error); }

// Keeps why an operation failed; false, so that a failing step can return it.
bool Fail(std::string why) {
    g_fault = std::move(why);
    return false;
}

// The words for a path the resolver refuses.
constexpr const char* kNotAGamePath = "not a path inside the game folder";

// The faults of the reads while a test stands in for a file gone at its open, a failing disk or
// a machine short of memory.
ReadFault g_readFault;

// Whether the open and look faults a test set apply to a real path: every path, or those ending
// in the name it gave.
bool ReadFaultNames(const std::string& path) {
    const std::string& name = g_readFault.onlyName;
    if (name.empty()) return true;
    if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

// A look at what stands under a name: lstat, or stat (links followed) with `follow`. -1 with
// errno set when the system fails it, as a test's fault makes it too.
int LookAt(const std::string& path, struct stat* st, bool follow = false) {
    if (g_readFault.statError != 0 && ReadFaultNames(path)) {
        errno = g_readFault.statError;
        return -1;
    }
    return follow ? ::stat(path.c_str(), st) : ::lstat(path.c_str(), st);
}

// Errors by which the system answers that nothing stands under a name: no such name, or a part
// of the path that is a file, not a folder. Any other error says only that it failed to look.
bool NothingStandsThere(int error) { return error == ENOENT || error == ENOTDIR; }

// What stands under a name that was to be a plain file to read (or a folder, with `folder`), and
// is not: the system's words when nothing is there, a link that leads nowhere or into a loop, a
// folder in place of the file, a file in place of the folder, or something else (a device, a pipe,
// a socket). A plain file found there after its open failed with `openError` is said in that
// error's words: the file is there, and the open's reason is the one that tells. `failure` gets
// which of the two it is for a read: nothing readable stands there, or the system failed.
std::string WhatStandsInstead(const std::string& path, bool folder = false, int openError = 0,
                              ReadFailure* failure = nullptr) {
    ReadFailure unused;
    ReadFailure& kind = failure != nullptr ? *failure : unused;
    kind = ReadFailure::NoFileToRead;
    struct stat st;
    if (LookAt(path, &st) != 0) {
        const int error = errno;
        kind = NothingStandsThere(error) ? ReadFailure::NothingThere : ReadFailure::SystemFailed;
        return SystemWords(error);
    }
    if (S_ISLNK(st.st_mode) && LookAt(path, &st, true) != 0) {
        if (errno == ENOENT) return "a link that leads nowhere";
        if (errno == ELOOP) return "a loop of links";
        kind = ReadFailure::SystemFailed;
        return SystemWords(errno);
    }
    if (S_ISDIR(st.st_mode)) return folder ? "a folder" : "a folder stands in place of the file";
    if (S_ISREG(st.st_mode)) {
        if (folder) return "a file stands in place of the folder";
        if (openError != 0) kind = ReadFailure::SystemFailed;
        return openError != 0 ? SystemWords(openError) : "a plain file";
    }
    return "neither a plain file nor a folder stands under the name";
}

// Keeps why a read failed and which kind of failure it was; false.
bool FailRead(ReadFailure failure, std::string why) {
    g_readFailure = failure;
    return Fail(std::move(why));
}

// Memory for `bytes` bytes of a file being read; throws std::bad_alloc where a test's fault allows
// no more.
void CheckReadMemory(size_t bytes) {
    if (bytes > g_readFault.memory) throw std::bad_alloc();
}

// Atomic writes still to go before the one that fails; -1 when none is to fail.
int g_atomicWritesBeforeFailure = -1;

// The step of the atomic writes that fails while a test stands in for a full or failing disk.
WriteFault g_writeFault;

// True, with errno set, when a test's fault fails this step of an atomic write.
bool FaultAt(WriteStep step) {
    if (g_writeFault.error == 0 || g_writeFault.step != step) {
        return false;
    }
    if (g_writeFault.spared > 0) {
        --g_writeFault.spared;
        return false;
    }
    errno = g_writeFault.error;
    if (g_writeFault.once) g_writeFault = {};
    return true;
}

// The errors the renames give while a test stands in for a system that lacks or refuses them.
RenameFaults g_renameFaults;

// Whether the faults a test asked for apply now (once the folder renames it spares are made).
bool RenameFaultsApply() { return g_renameFaults.folderRenamesBefore <= 0; }

// The rename that refuses to replace an existing name.
int RenameNoReplace(int fromDir, const char* from, int toDir, const char* to) {
    if (RenameFaultsApply() && g_renameFaults.noReplaceError != 0) {
        errno = g_renameFaults.noReplaceError;
        return -1;
    }
    return ::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE);
}

// The plain rename (folders where the no-replace one is missing, and every atomic write).
int RenamePlain(int fromDir, const char* from, int toDir, const char* to) {
    if (RenameFaultsApply() && g_renameFaults.plainError != 0) {
        errno = g_renameFaults.plainError;
        return -1;
    }
    return ::renameat(fromDir, from, toDir, to);
}

// Errors by which the no-replace rename says it is not there (an older kernel, a sandbox that
// filters it, a file system without it), rather than that this rename cannot be made.
bool NoReplaceRenameMissing(int error) {
    return error == EINVAL || error == ENOSYS || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP;
}

// Counts one atomic write (made or refused) toward the failure a test asked for; true when this
// is the one that fails.
bool TakeAtomicWriteFailure() {
    if (g_atomicWritesBeforeFailure < 0) return false;
    return g_atomicWritesBeforeFailure-- == 0;
}

constexpr size_t kTemporaryMarkLength = 11;   // ".tmp-XXXXXX"
// The longest part of a file's name its temporary keeps, so the temporary's name stays within the
// file system's limit of 255 bytes.
constexpr size_t kLongestTemporaryStem = 255 - kTemporaryMarkLength - 1;

// A temporary left by an atomic write that never finished: "." + name + ".tmp-" + six letters
// or digits.
bool IsLeftoverTemporary(std::string_view name) {
    if (name.size() < 1 + kTemporaryMarkLength + 1 || name.front() != '.') {
        return false;
    }
    const std::string_view mark = name.substr(name.size() - kTemporaryMarkLength);
    if (mark.substr(0, 5) != ".tmp-") {
        return false;
    }
    return std::all_of(mark.begin() + 5, mark.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

void Record(std::string text) {
    if (IsRecording()) {
        RecordCall(std::move(text));
    }
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Splits a game path into its names. False when the path is refused.
bool SplitGamePath(std::string_view path, std::vector<std::string_view>& names) {
    names.clear();
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) {
        return false;
    }
    if (path.front() == '\\') {
        path.remove_prefix(1);
    }
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        path.remove_suffix(1);   // a folder written with its closing separator
    }
    if (path.empty()) {
        return false;   // the program folder itself is not a game path
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find_first_of("\\/", start);
        const std::string_view name =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (name.empty() || name == "." || name == ".." || name.find(':') != std::string_view::npos) {
            return false;
        }
        names.push_back(name);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

// The entry of `folder` whose name matches `name` ignoring case: the exact spelling when it exists,
// else the first match in byte order. Empty when none does. With `exactOnly` only the exact
// spelling matches.
std::string FindEntryIgnoringCase(const std::string& folder, std::string_view name, bool exactOnly = false) {
    struct stat st;
    const std::string exact = folder + "/" + std::string(name);
    if (::lstat(exact.c_str(), &st) == 0) {
        return std::string(name);
    }
    if (exactOnly) {
        return {};
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == "..") {
            continue;
        }
        if (EqualIgnoringCase(entryName, name) && (best.empty() || entryName < best)) {
            best = entryName;
        }
    }
    ::closedir(dir);
    return best;
}

// The program folder and the real names of a game path's parts below it.
bool ResolveParts(std::string_view gamePath, std::string& root, std::vector<std::string>& parts) {
    std::vector<std::string_view> names;
    if (!SplitGamePath(gamePath, names)) {
        return false;
    }
    root = ProgramFolder();
    if (root.empty()) {
        root = ".";
    }
    if (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    parts.clear();
    std::string path = root;
    bool matching = true;   // once a name is missing, the names below it cannot exist either
    // Below a link in the player's data folder, names are matched as spelled (see files.h).
    const bool playerData = EqualIgnoringCase(names.front(), kPlayerDataRoot);
    bool exactOnly = false;
    for (std::string_view name : names) {
        std::string found = matching ? FindEntryIgnoringCase(path, name, exactOnly) : std::string();
        if (found.empty()) {
            matching = false;
            found = std::string(name);
        }
        path += "/";
        path += found;
        struct stat st;
        if (playerData && matching && !exactOnly && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            exactOnly = true;
        }
        parts.push_back(std::move(found));
    }
    return true;
}

// True when a part of the resolved path, the last one included, is a symbolic link.
bool PartsPassLink(std::string path, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        path += "/";
        path += part;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            return false;   // missing from here down
        }
        if (S_ISLNK(st.st_mode)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> Resolve(std::string_view gamePath) {
    std::string path;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, path, parts)) {
        return std::nullopt;
    }
    for (const std::string& part : parts) {
        path += "/";
        path += part;
    }
    return path;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return LookAt(path, &st, true) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return LookAt(path, &st, true) == 0 && S_ISDIR(st.st_mode);
}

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

namespace {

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

// The words for a file whose bytes found no memory.
std::string NoMemoryFor(uint64_t bytes) { return "no memory for its " + std::to_string(bytes) + " bytes"; }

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

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The temporary beside a file being written: "." + the name + ".tmp-XXXXXX" (mkstemp fills in the
// X's). A long name is shortened so the temporary's name stays within the file system's limit of
// 255 bytes; mkstemp keeps it unique.
std::string TemporaryNameFor(const std::string& name) {
    return "." + name.substr(0, kLongestTemporaryStem) + ".tmp-XXXXXX";
}

// Flushes an open folder's names to the disk. A file system that cannot flush a folder at all
// answers EINVAL: it has nothing to wait for, and that is taken as done. False, errno set, when
// the flush fails.
bool FlushFolderNames(int dirFd) {
    const int result = FaultAt(WriteStep::FolderFlush) ? -1 : ::fsync(dirFd);
    return result == 0 || errno == EINVAL;
}

// A temporary file, once made, removed when this goes, on every path (an exception's too),
// unless it took its file's name.
struct Temporary {
    std::string path;
    bool made = false;
    bool renamed = false;
    ~Temporary() {
        if (made && !renamed) ::unlink(path.c_str());
    }
};

// The files a FolderFlush holds: each one's real path and the descriptor that wrote it.
using HeldFiles = std::vector<std::pair<std::string, FileHandle>>;

// Writes a temporary file beside the target, flushes it to the disk and renames it over the
// target, so the target is always either the old file or the whole new one; the new name reaches
// the disk with a flush of the folder. With `held` neither flush is made here: the file's bytes
// start on their way to the disk, and its descriptor goes to `held` still open, for the flush of
// the folder being built (FolderFlush::Flush) to flush it through.
bool WriteAtomic(const std::string& path, const uint8_t* data, size_t size, HeldFiles* held = nullptr) {
    const size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    const bool failBeforeRename = TakeAtomicWriteFailure();
    if (!IsFolder(folder)) {
        return Fail("its folder cannot be used: " + WhatStandsInstead(folder, true));
    }
    if (IsFolder(path)) {
        return Fail(WhatStandsInstead(path));
    }
    Temporary temp{folder + "/" + TemporaryNameFor(name)};
    FileHandle file(::mkstemp(temp.path.data()));
    if (!file.IsOpen()) {
        return Fail("no temporary file can be made beside it: " + SystemWords(errno));
    }
    temp.made = true;
    // The new file keeps the permissions of the plain file it replaces; a new file, or one that
    // takes the place of something else (a socket, a device), is readable by everyone.
    struct stat old;
    const bool replacesFile = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    ::fchmod(file.Fd(), replacesFile ? (old.st_mode & 07777) : 0644);
    // Each step that fails is named with the system's words: a full disk fails the write (or, on
    // some file systems, only the flush or the close), and no rename was tried then.
    const std::string temporary = "its temporary " + temp.path.substr(slash + 1);
    if (FaultAt(WriteStep::Write) || !WriteAll(file.Fd(), data, size)) {
        return Fail(temporary + " cannot be written: " + SystemWords(errno));
    }
    if (held == nullptr) {
        if (FaultAt(WriteStep::Flush) || ::fsync(file.Fd()) != 0) {
            return Fail(temporary + " cannot be flushed to the disk: " + SystemWords(errno));
        }
        if (!file.Close()) return Fail(temporary + " cannot be closed: " + SystemWords(errno));
    } else {
        // The bytes start on their way to the disk now, so that the folder's flush, made once all
        // its files are written, waits on them all at once rather than on each in turn.
        ::sync_file_range(file.Fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    if (failBeforeRename) {
        return Fail("stopped before its rename");   // a test stands in for a crash or a full disk just before it
    }
    if (RenamePlain(AT_FDCWD, temp.path.c_str(), AT_FDCWD, path.c_str()) != 0) {
        return Fail(temporary + " cannot be renamed to " + name + ": " + SystemWords(errno));
    }
    temp.renamed = true;
    if (held != nullptr) {
        // Held for the folder's flush (no memory for it throws, failing the folder being built).
        held->emplace_back(path, std::move(file));
        return true;
    }
    // The rename itself reaches the disk with the folder. Should that fail, the new file stands
    // but may not outlast a crash: the write is not done.
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen() || !FlushFolderNames(dir.Fd())) {
        return Fail("written, but its folder cannot be flushed to the disk: " + SystemWords(errno));
    }
    return true;
}

// Entries of a folder (not "." and ".."), with whether each is a plain file (links not followed).
std::vector<std::pair<std::string, bool>> ListEntries(const std::string& folder, bool& ok) {
    std::vector<std::pair<std::string, bool>> entries;
    DIR* dir = ::opendir(folder.c_str());
    ok = dir != nullptr;
    if (dir == nullptr) {
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat st;
        const bool plain = ::lstat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        entries.emplace_back(name, plain);
    }
    ::closedir(dir);
    return entries;
}

// The kind of a name in an open folder, links not followed: 'f' a plain file, 'd' a folder, 'o'
// anything else (a link among them), 0 when it is missing.
char KindAt(int dirFd, const std::string& name) {
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return 0;
    }
    return S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : 'o';
}

// Opens a folder of the game by walking down from the program folder one name at a time, each
// opened relative to the one above it without following a link: a part that is (or has just been
// swapped for) a link, or is no folder, makes the walk fail. With `parentOnly` the folder opened is
// the one that holds the path's last name, which goes to `lastName`. -1 when refused.
int OpenFolderWithoutLinks(std::string_view gamePath, bool parentOnly, std::string* lastName = nullptr) {
    std::string root;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, root, parts) || parts.empty()) {
        Fail(kNotAGamePath);
        return -1;
    }
    // The program folder itself may lie anywhere, links on its way included: it is where the
    // game was put.
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(root + ": " + SystemWords(errno));
    const size_t walked = parentOnly ? parts.size() - 1 : parts.size();
    std::string path = root;
    for (size_t i = 0; i < walked && fd >= 0; ++i) {
        path += "/" + parts[i];
        const int next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Opened without following a link, a link answers that it is one.
            const int error = errno;
            const bool link = error == ELOOP || (error == ENOTDIR && KindAt(fd, parts[i]) == 'o');
            Fail(path + (link ? " is a link: what it leads to is not the game's to change" : ": " + SystemWords(error)));
        }
        ::close(fd);
        fd = next;
    }
    if (fd >= 0 && lastName != nullptr) {
        *lastName = parts.back();
    }
    return fd;
}

// The names in an open folder (not "." and ".."). The folder stays open.
std::vector<std::string> NamesAt(int dirFd, bool& ok) {
    std::vector<std::string> names;
    const int own = ::dup(dirFd);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    ok = dir != nullptr;
    if (dir == nullptr) {
        if (own >= 0) ::close(own);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

// Deepest nesting of folders a removal or a sweep goes into.
constexpr int kDeepestFolderWalk = 64;

// Empties the open folder `dirFd`: links and files are unlinked, folders emptied the same way and
// removed. A sub-folder is opened relative to its parent without following a link, so nothing
// outside the folder is ever reached. False when something could not be removed.
bool EmptyFolderAt(int dirFd, int depth) {
    bool ok = false;
    const std::vector<std::string> names = NamesAt(dirFd, ok);
    if (!ok) Fail("its entries cannot be listed: " + SystemWords(errno));
    // The first failure is the one kept, naming the entry.
    auto failed = [&](const std::string& name, const std::string& why) {
        if (ok) Fail(name + ": " + why);
        ok = false;
    };
    for (const std::string& name : names) {
        if (KindAt(dirFd, name) != 'd') {
            if (::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) failed(name, SystemWords(errno));
            continue;
        }
        if (depth <= 0) {
            failed(name, "folders nested too deep");
            continue;
        }
        const int sub = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            failed(name, SystemWords(errno));
            continue;
        }
        const bool emptied = EmptyFolderAt(sub, depth - 1);
        ::close(sub);
        if (!emptied) {
            ok = false;   // its own failure is kept
        } else if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0) {
            failed(name, SystemWords(errno));
        }
    }
    return ok;
}

}  // namespace

std::optional<std::string> ResolveGamePath(std::string_view gamePath) { return Resolve(gamePath); }

bool GameFileExists(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    return path && IsRegularFile(*path);
}

bool GameFolderExists(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    return path && IsFolder(*path);
}

NameKind GameNameKind(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    if (!path) {
        return NameKind::Missing;
    }
    struct stat st;
    if (LookAt(*path, &st) != 0) {
        const int error = errno;
        if (NothingStandsThere(error)) return NameKind::Missing;
        Fail(SystemWords(error));
        return NameKind::Unknown;
    }
    return S_ISDIR(st.st_mode) ? NameKind::Folder : NameKind::Other;
}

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
            FailRead(ReadFailure::NoFileToRead, kNotAGamePath);
            return std::nullopt;
        }
        return ReadWhole(*path, maxBytes);
    });
}

}  // namespace internal

std::optional<std::vector<uint8_t>> ReadFileByRealPath(const std::string& realPath, uint64_t maxBytes) {
    return ReadWithoutThrowing([&] { return ReadWhole(realPath, maxBytes); });
}

bool WriteGameFileAtomic(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return Fail(kNotAGamePath);
    }
    return WriteAtomic(*path, bytes.data(), bytes.size());
}

bool GamePathPassesLink(std::string_view gamePath) {
    std::string path;
    std::vector<std::string> parts;
    return ResolveParts(gamePath, path, parts) && PartsPassLink(path, parts);
}

bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return Fail(kNotAGamePath);
    }
    return WriteAtomic(*path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes, FolderFlush& withFolder) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return Fail(kNotAGamePath);
    }
    return WriteAtomic(*path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &withFolder.files_);
}

bool MakeGameFolder(std::string_view gamePath) {
    Record("FolderMake " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        return Fail(kNotAGamePath);
    }
    // Each missing folder from the program folder down; existing ones were matched by the resolver.
    std::string partial;
    std::vector<std::string> parts;
    ResolveParts(gamePath, partial, parts);
    for (const std::string& part : parts) {
        partial += "/";
        partial += part;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            return Fail(partial + " cannot be made: " + SystemWords(errno));
        }
    }
    return IsFolder(*path) || Fail(*path + ": " + WhatStandsInstead(*path, true));
}

FolderCheck MakeWritableGameFolder(std::string_view gamePath) {
    Record("FolderCheck " + std::string(gamePath));
    // A fault found: kept as the last file fault too, naming the part.
    auto fault = [](FolderFault kind, const std::string& at, int error) {
        FolderCheck check{kind, at, error != 0 ? SystemWords(error) : std::string()};
        switch (kind) {
            case FolderFault::CannotMake: Fail(at + " cannot be made: " + check.reason); break;
            case FolderFault::NotAFolder: Fail(at + " is not a folder"); break;
            case FolderFault::LinkLeadsNowhere: Fail(at + " is a link that leads nowhere"); break;
            case FolderFault::LinkLoop: Fail(at + " is a loop of links"); break;
            case FolderFault::CannotWrite: Fail(at + " cannot be written: " + check.reason); break;
            case FolderFault::None: break;
        }
        return check;
    };
    std::string path;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, path, parts)) {
        FolderCheck check{FolderFault::CannotMake, std::string(gamePath), kNotAGamePath};
        Fail(check.path + ": " + check.reason);
        return check;
    }
    for (const std::string& part : parts) {
        path += "/";
        path += part;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            // Missing: made here (in a linked folder's target when a link stands above it).
            if (errno != ENOENT || (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) ||
                ::lstat(path.c_str(), &st) != 0) {
                return fault(FolderFault::CannotMake, path, errno);
            }
        }
        if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
            const int error = errno;
            return fault(error == ELOOP ? FolderFault::LinkLoop : FolderFault::LinkLeadsNowhere, path, error);
        }
        if (!S_ISDIR(st.st_mode)) {
            return fault(FolderFault::NotAFolder, path, 0);
        }
    }
    std::string probe = path + "/." + std::string(kWriteCheckName) + ".tmp-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return fault(FolderFault::CannotWrite, path, errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

namespace {

// Renames an entry of one open folder onto a name of another that must be free: 0, or the error.
// Where the no-replace rename is missing, the plain one, once the new name is seen free again just
// before it (nothing else renames in the save folders while the game holds its lock).
int RenameOntoFreeName(int fromDir, const std::string& from, int toDir, const std::string& to) {
    if (RenameNoReplace(fromDir, from.c_str(), toDir, to.c_str()) == 0) return 0;
    if (!NoReplaceRenameMissing(errno)) return errno;
    if (KindAt(toDir, to) != 0) return EEXIST;
    return RenamePlain(fromDir, from.c_str(), toDir, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool RenameGameFolder(std::string_view fromGamePath, std::string_view toGamePath, bool* standsUnflushed) {
    Record("FolderRename " + std::string(fromGamePath) + " " + std::string(toGamePath));
    // Neither name may lie behind a link: what a link leads to is not the game's to move. Both
    // parents are opened without following links and the rename is made relative to them.
    std::string fromName;
    std::string toName;
    const int fromParent = OpenFolderWithoutLinks(fromGamePath, true, &fromName);
    const int toParent = fromParent >= 0 ? OpenFolderWithoutLinks(toGamePath, true, &toName) : -1;
    // The new name must be free: nothing is replaced.
    bool ok = false;
    const char fromKind = toParent >= 0 ? KindAt(fromParent, fromName) : 0;
    if (toParent < 0) {
        // why is kept by the walk down
    } else if (fromKind != 'd') {
        Fail(fromKind == 0 ? "the folder to rename is missing" : "the name to rename holds no folder (a file or a link)");
    } else if (KindAt(toParent, toName) != 0) {
        Fail("the new name is taken: " + SystemWords(EEXIST));
    } else {
        const int error = RenameOntoFreeName(fromParent, fromName, toParent, toName);
        ok = error == 0;
        if (!ok) Fail(SystemWords(error));
    }
    const bool faultsApply = RenameFaultsApply();
    if (g_renameFaults.folderRenamesBefore > 0) --g_renameFaults.folderRenamesBefore;
    if (ok) {
        // The new name reaches the disk with its folder. A flush that fails leaves it unsure what
        // a crash would leave: the rename is undone, so the caller finds the names as they were.
        int flushError = 0;
        if (faultsApply && g_renameFaults.flushError != 0) {
            flushError = std::exchange(g_renameFaults.flushError, 0);
        } else if (!FlushFolderNames(toParent)) {
            flushError = errno;
        }
        if (flushError != 0 && flushError != EINVAL) {
            ok = false;
            const int undoError = faultsApply && g_renameFaults.undoError != 0
                                      ? std::exchange(g_renameFaults.undoError, 0)
                                      : RenameOntoFreeName(toParent, toName, fromParent, fromName);
            std::string why = "the new name cannot be flushed to the disk: " + SystemWords(flushError);
            if (undoError != 0) {
                // The folder stays under its new name, which a crash may still take from it.
                why += " (nor can the rename be undone: " + SystemWords(undoError) + ")";
                if (standsUnflushed != nullptr) *standsUnflushed = true;
            } else if (!FlushFolderNames(fromParent)) {
                why += " (the rename is undone, but the undo cannot be flushed to the disk either: " + SystemWords(errno) + ")";
            } else {
                why += " (the rename is undone)";
            }
            Fail(why);
        }
    }
    if (toParent >= 0) ::close(toParent);
    if (fromParent >= 0) ::close(fromParent);
    return ok;
}

bool RemoveGameFolder(std::string_view gamePath) {
    Record("FolderRemove " + std::string(gamePath));
    // A folder reached through a link, on any part of its path, is not the game's to remove. The
    // walk down opens each part without following a link and everything is removed relative to
    // the folders so opened: a part swapped for a link meanwhile makes the removal fail instead
    // of leading it elsewhere.
    std::string name;
    const int parent = OpenFolderWithoutLinks(gamePath, true, &name);
    if (parent < 0) {
        return false;
    }
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        // missing, a file or a link: nothing of ours to remove
        const char kind = KindAt(parent, name);
        ::close(parent);
        return Fail(kind == 0 ? "the folder is missing" : "no folder of the game's own stands under the name (a file or a link)");
    }
    const bool emptied = EmptyFolderAt(folder, kDeepestFolderWalk);
    ::close(folder);
    const bool removed = emptied && (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || Fail(SystemWords(errno)));
    ::close(parent);
    return removed;
}

bool DeletePlainFilesIn(std::string_view gameFolder) {
    Record("FilesDelete " + std::string(gameFolder));
    // Missing, a file, or reached through a link on any part of its path: a link's target is not
    // ours to empty. The folder is opened without following links and its files unlinked in it.
    const int folder = OpenFolderWithoutLinks(gameFolder, false);
    if (folder < 0) {
        return false;
    }
    bool ok = false;
    const std::vector<std::string> names = NamesAt(folder, ok);
    if (!ok) Fail("its entries cannot be listed: " + SystemWords(errno));
    for (const std::string& name : names) {
        if (KindAt(folder, name) == 'f' && ::unlinkat(folder, name.c_str(), 0) != 0) {
            ok = Fail(name + ": " + SystemWords(errno));
        }
    }
    ::close(folder);
    return ok;
}

namespace {

void RemoveLeftoversAt(int dirFd, int depth, int& removed) {
    bool ok = false;
    for (const std::string& name : NamesAt(dirFd, ok)) {
        const char kind = KindAt(dirFd, name);
        if (kind == 'f') {
            if (IsLeftoverTemporary(name) && ::unlinkat(dirFd, name.c_str(), 0) == 0) {
                ++removed;
            }
        } else if (kind == 'd' && depth > 0) {
            const int sub = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                RemoveLeftoversAt(sub, depth - 1, removed);
                ::close(sub);
            }
        }
    }
}

}  // namespace

int RemoveLeftoverTemporaries(std::string_view gameFolder) {
    Record("TemporariesRemove " + std::string(gameFolder));
    // Neither the folder nor anything on its way may be a link: behind one lie the player's own
    // files, which may be named like temporaries (RemoveLeftoverTemporariesOf is for those).
    int removed = 0;
    const int folder = OpenFolderWithoutLinks(gameFolder, false);
    if (folder >= 0) {
        RemoveLeftoversAt(folder, 4, removed);
        ::close(folder);
    }
    return removed;
}

int RemoveLeftoverTemporariesOf(std::string_view gameFolder, const std::vector<std::string>& names) {
    Record("TemporariesRemove " + std::string(gameFolder));
    const auto path = Resolve(gameFolder);
    int removed = 0;
    if (!path || !IsFolder(*path)) {
        return removed;
    }
    bool ok = false;
    for (const auto& [name, plain] : ListEntries(*path, ok)) {
        if (!plain || !IsLeftoverTemporary(name)) {
            continue;
        }
        // "." + the name of the file it was to become (shortened when long) + ".tmp-XXXXXX"
        const std::string_view written = std::string_view(name).substr(1, name.size() - 1 - kTemporaryMarkLength);
        const bool ours = std::any_of(names.begin(), names.end(), [&](const std::string& own) {
            return written == std::string_view(own).substr(0, kLongestTemporaryStem);
        });
        if (ours && ::unlink((*path + "/" + name).c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

namespace {

// The whole of a file OpenFileToRead opened and checked, read again from its start through its
// descriptor, which stays open. One that grew past the bound since its check is refused.
std::optional<std::vector<uint8_t>> ReadFromStart(int fd, uint64_t maxBytes) {
    struct stat st;
    const uint64_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? std::min(static_cast<uint64_t>(st.st_size), maxBytes) : 0;
    return ReadOpenedFile(fd, size, maxBytes);
}

// The bytes of an opened file, read through its descriptor within the bound, written atomically
// under `to` (its descriptor held by `held` for a folder's flush, where given): a file of its own,
// whatever the opened one becomes afterwards. The fault names the file it lies with.
bool CopyOpenedFile(int fd, uint64_t maxBytes, const std::string& from, const std::string& to, HeldFiles* held) {
    const auto bytes = ReadFromStart(fd, maxBytes);
    if (!bytes) {
        return Fail(from + ": " + g_fault);
    }
    return WriteAtomic(to, bytes->data(), bytes->size(), held) || Fail(to + ": " + g_fault);
}

}  // namespace

bool CopyGameFile(std::string_view fromGamePath, std::string_view toGamePath, uint64_t maxBytes) {
    Record("FileCopy " + std::string(fromGamePath) + " " + std::string(toGamePath));
    const auto from = Resolve(fromGamePath);
    const auto to = Resolve(toGamePath);
    if (!from || !to) {
        TakeAtomicWriteFailure();
        return Fail(kNotAGamePath);
    }
    uint64_t size = 0;
    const FileHandle file = OpenFileToRead(*from, maxBytes, size);
    if (!file.IsOpen()) {
        return Fail(*from + ": " + g_fault);
    }
    return CopyOpenedFile(file.Fd(), maxBytes, *from, *to, nullptr);
}

bool SyncGameFolder(std::string_view gameFolder) {
    const auto path = Resolve(gameFolder);
    if (!path) {
        return Fail(kNotAGamePath);
    }
    if (!IsFolder(*path)) {
        return Fail(*path + ": " + WhatStandsInstead(*path, true));
    }
    const FileHandle folder(::open(path->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen() || !FlushFolderNames(folder.Fd())) {
        return Fail(*path + " cannot be flushed to the disk: " + SystemWords(errno));
    }
    return true;
}

bool FolderFlush::Flush() {
    // A flush that failed is not tried again: the system has reported its error, and a second
    // fsync of the same descriptor could pass with the bytes lost.
    if (!failed_.empty()) return Fail(failed_);
    auto failed = [this](std::string why) {
        failed_ = why;
        files_.clear();
        return Fail(std::move(why));
    };
    // Each file through the descriptor that wrote it, then the names, once.
    for (auto& [path, file] : files_) {
        if (FaultAt(WriteStep::Flush) || ::fsync(file.Fd()) != 0) {
            return failed(path + " cannot be flushed to the disk: " + SystemWords(errno));
        }
        if (!file.Close()) return failed(path + " cannot be closed: " + SystemWords(errno));
    }
    files_.clear();
    return SyncGameFolder(gameFolder_) || failed(g_fault);
}

bool DeleteGameFile(std::string_view gamePath) {
    Record("FileDelete " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    struct stat st;
    if (!path) {
        return Fail(kNotAGamePath);
    }
    if (::lstat(path->c_str(), &st) != 0) {
        return Fail(SystemWords(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return Fail(S_ISDIR(st.st_mode) ? "a folder stands in place of the file" : "no plain file stands under the name");
    }
    return ::unlink(path->c_str()) == 0 || Fail(SystemWords(errno));
}

std::vector<std::string> ListPlainFiles(std::string_view gameFolder) {
    Record("FileList " + std::string(gameFolder));
    std::vector<std::string> names;
    const auto path = Resolve(gameFolder);
    if (!path) {
        return names;
    }
    bool ok = false;
    for (auto& [name, plain] : ListEntries(*path, ok)) {
        if (plain) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& LastFileFault() { return g_fault; }

ReadFailure LastReadFailure() { return g_readFailure; }

void FailNextAtomicWriteBeforeRename(int writesBefore) { g_atomicWritesBeforeFailure = writesBefore; }

void SetWriteFault(WriteFault fault) { g_writeFault = fault; }

void SetRenameFaults(RenameFaults faults) { g_renameFaults = faults; }

void SetReadFault(ReadFault fault) { g_readFault = fault; }

CheckedFile CheckedFile::Open(std::string_view gamePath, uint64_t maxBytes) {
    Record("FileOpen " + std::string(gamePath));
    CheckedFile file;
    const auto path = Resolve(gamePath);
    if (!path) {
        FailRead(ReadFailure::NoFileToRead, kNotAGamePath);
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

bool CheckedFile::CopyTo(std::string_view toGamePath) const { return CopyTo(toGamePath, nullptr); }

bool CheckedFile::CopyTo(std::string_view toGamePath, FolderFlush& withFolder) const { return CopyTo(toGamePath, &withFolder); }

bool CheckedFile::CopyTo(std::string_view toGamePath, FolderFlush* withFolder) const {
    Record("FileCopy " + gamePath_ + " " + std::string(toGamePath));
    const auto to = Resolve(toGamePath);
    if (!handle_.IsOpen() || !to) {
        TakeAtomicWriteFailure();
        return Fail(!handle_.IsOpen() ? "no file was opened" : kNotAGamePath);
    }
    return CopyOpenedFile(handle_.Fd(), maxBytes_, path_, *to, withFolder != nullptr ? &withFolder->files_ : nullptr);
}

}  // namespace plat
