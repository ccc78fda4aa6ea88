// platform/game_paths.cpp: the game's Windows-style paths resolved under the program folder, and
// the looks at what stands under a name.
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

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_faults.h"
#include "platform/files_internal.h"
#include "platform/recorder.h"
#include "platform/system.h"

namespace plat {

namespace internal {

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

// A look at what stands under a name: lstat, or stat (links followed) with `follow`. -1 with
// errno set when the system fails it, as a test's fault makes it too.
int LookAt(const std::string& path, struct stat* st, bool follow) {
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
std::string WhatStandsInstead(const std::string& path, bool folder, int openError, ReadFailure* failure) {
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

void Record(std::string text) {
    if (IsRecording()) {
        RecordCall(std::move(text));
    }
}

}  // namespace internal

using namespace internal;

namespace {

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

}  // namespace

namespace internal {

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

}  // namespace internal

namespace {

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

}  // namespace

namespace internal {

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

}  // namespace internal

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

bool GamePathPassesLink(std::string_view gamePath) {
    std::string path;
    std::vector<std::string> parts;
    return ResolveParts(gamePath, path, parts) && PartsPassLink(path, parts);
}

const std::string& LastFileFault() { return g_fault; }

ReadFailure LastReadFailure() { return g_readFailure; }

}  // namespace plat
