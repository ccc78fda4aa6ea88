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
    if (g_readFault.statError != 0 && (follow || !g_readFault.followedLooksOnly) && ReadFaultNames(path)) {
        errno = g_readFault.statError;
        return -1;
    }
    return follow ? ::stat(path.c_str(), st) : ::lstat(path.c_str(), st);
}

int LookAtIn(int dirFd, const std::string& name, struct stat* st) {
    if (g_readFault.statError != 0 && !g_readFault.followedLooksOnly && ReadFaultNamesAt(dirFd, name)) {
        errno = g_readFault.statError;
        return -1;
    }
    return ::fstatat(dirFd, name.c_str(), st, AT_SYMLINK_NOFOLLOW);
}

FolderNames::FolderNames(const std::string& path) {
    const bool faultApplies = g_readFault.listError != 0 && ReadFaultNames(path);
    Opened(faultApplies && g_readFault.listAfter < 0 ? nullptr : ::opendir(path.c_str()), faultApplies);
}

FolderNames::FolderNames(int dirFd) {
    const bool faultApplies = g_readFault.listError != 0 && ReadFaultNamesAt(dirFd, std::string());
    DIR* dir = nullptr;
    if (!(faultApplies && g_readFault.listAfter < 0)) {
        const int own = ::dup(dirFd);
        dir = own >= 0 ? ::fdopendir(own) : nullptr;
        if (own >= 0 && dir == nullptr) {
            const int error = errno;
            ::close(own);
            errno = error;
        }
    }
    Opened(dir, faultApplies);
}

void FolderNames::Opened(DIR* dir, bool faultApplies) {
    dir_ = dir;
    faulted_ = faultApplies;
    if (dir_ == nullptr) {
        error_ = faultApplies && g_readFault.listAfter < 0 ? g_readFault.listError : errno;
        nothingThere_ = NothingStandsThere(error_);
    }
}

FolderNames::~FolderNames() {
    if (dir_ != nullptr) ::closedir(dir_);
}

const char* FolderNames::Next() {
    while (dir_ != nullptr && error_ == 0) {
        if (faulted_ && given_ >= g_readFault.listAfter) {
            error_ = g_readFault.listError;
            break;
        }
        // readdir gives nothing both at the end and when it fails: only errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir_);
        if (entry == nullptr) {
            error_ = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        ++given_;
        return entry->d_name;
    }
    errno = error_;
    return nullptr;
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
        if (NothingStandsThere(errno)) return "a link that leads nowhere";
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

}  // namespace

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

namespace {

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

// Keeps why a path is refused; false.
bool Refuse(const char* why) {
    g_unresolved.refused = true;
    g_unresolved.refusal = why;
    return false;
}

// Keeps why a part on a path's way cannot be looked at (or its folder listed), naming it; false.
bool CannotLookThrough(const std::string& at, int error, const char* what) {
    g_unresolved.refused = false;
    g_unresolved.at = at;
    g_unresolved.error = error;
    return Fail(at + what + SystemWords(error));
}

// The entry of `folder` whose name matches `name` ignoring case: the exact spelling when it exists,
// else the first match in byte order. Empty when none does. With `exactOnly` only the exact
// spelling matches. A name the system fails to look at may still stand as spelled: the folder's
// listing tells (the call then meets that failure at its own look, in its own words), and below a
// link, where only the spelling given is matched, the spelling is the name. Nothing when the
// folder's listing fails or is cut short (kept by CannotLookThrough): a name it cannot see is
// never taken for a missing one, which a write would make anew beside the one that stands.
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name, bool exactOnly) {
    struct stat st;
    const std::string exact = folder + "/" + std::string(name);
    if (LookAt(exact, &st) == 0) {
        return std::string(name);
    }
    const int error = errno;
    // A loop of links on the way: no name below it can stand, and the call meets the loop itself
    // and says so in its own words.
    if (error == ELOOP) {
        return std::string();
    }
    const bool unseen = !NothingStandsThere(error);
    if (exactOnly) {
        return unseen ? std::string(name) : std::string();
    }
    FolderNames names(folder);
    std::string best;
    bool asSpelled = false;
    while (const char* entry = names.Next()) {
        const std::string_view entryName = entry;
        asSpelled = asSpelled || entryName == name;
        if (EqualIgnoringCase(entryName, name) && (best.empty() || entryName < best)) {
            best = entryName;
        }
    }
    if (names.Failed()) {
        CannotLookThrough(folder, names.Error(), " cannot be listed: ");
        return std::nullopt;
    }
    return asSpelled ? std::string(name) : best;
}

}  // namespace

namespace internal {

thread_local Unresolved g_unresolved;

// The program folder and the real names of a game path's parts below it.
bool ResolveParts(std::string_view gamePath, std::string& root, std::vector<std::string>& parts) {
    std::vector<std::string_view> names;
    if (!SplitGamePath(gamePath, names)) {
        return Refuse(kNotAGamePath);
    }
    // Without the program folder no path is the game's: "." would put the player's files wherever
    // the game happened to be started from.
    root = ProgramFolder();
    if (root.empty()) {
        return Refuse(kNoProgramFolder);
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
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        std::string found;
        if (matching) {
            std::optional<std::string> entry = FindEntryIgnoringCase(path, name, exactOnly);
            if (!entry) return false;
            found = std::move(*entry);
        }
        if (found.empty()) {
            matching = false;
            found = std::string(name);
        }
        path += "/";
        path += found;
        // Whether a folder on the way is a link decides how the names below it are matched; the
        // last name has none below it.
        if (playerData && matching && !exactOnly && i + 1 < names.size()) {
            struct stat st;
            if (LookAt(path, &st) == 0) {
                exactOnly = S_ISLNK(st.st_mode);
            } else if (const int error = errno; !NothingStandsThere(error)) {
                return CannotLookThrough(path, error, " cannot be looked at: ");
            }
        }
        parts.push_back(std::move(found));
    }
    return true;
}

bool FailUnresolved() { return g_unresolved.refused ? Fail(g_unresolved.refusal) : false; }

bool FailUnresolvedRead() {
    if (g_unresolved.refused) return FailRead(ReadFailure::NoFileToRead, g_unresolved.refusal);
    g_readFailure = ReadFailure::SystemFailed;
    return false;
}

}  // namespace internal

namespace {

// Yes when a part of the resolved path, the last one included, is a symbolic link.
Found PartsPassLink(std::string path, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        path += "/";
        path += part;
        struct stat st;
        if (LookAt(path, &st) != 0) {
            const int error = errno;
            if (NothingStandsThere(error)) return Found::No;   // missing from here down
            Fail(path + " cannot be looked at: " + SystemWords(error));
            return Found::Unknown;
        }
        if (S_ISLNK(st.st_mode)) {
            return Found::Yes;
        }
    }
    return Found::No;
}

// Whether a plain file (a folder, with `folder`) stands under a real path, links followed. A link
// that leads nowhere or into a loop has neither behind it.
Found FoundAt(const std::string& path, bool folder) {
    struct stat st;
    if (LookAt(path, &st, true) == 0) {
        return (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) ? Found::Yes : Found::No;
    }
    const int error = errno;
    if (NothingStandsThere(error) || error == ELOOP) return Found::No;
    Fail(SystemWords(error));
    return Found::Unknown;
}

// The answer for a path that did not resolve: a refused one has nothing under it.
Found Unresolvable() { return g_unresolved.refused ? Found::No : Found::Unknown; }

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

Found IsFolder(const std::string& path, int& error) {
    struct stat st;
    if (LookAt(path, &st, true) == 0) return S_ISDIR(st.st_mode) ? Found::Yes : Found::No;
    error = errno;
    return NothingStandsThere(error) || error == ELOOP ? Found::No : Found::Unknown;
}

}  // namespace internal

std::optional<std::string> ResolveGamePath(std::string_view gamePath) {
    // Said in messages about a failure already kept, which must still tell that failure.
    std::string kept = g_fault;
    std::optional<std::string> path = Resolve(gamePath);
    if (!path) g_fault = std::move(kept);
    return path;
}

Found GameFileExists(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    return path ? FoundAt(*path, false) : Unresolvable();
}

Found GameFolderExists(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    return path ? FoundAt(*path, true) : Unresolvable();
}

NameKind GameNameKind(std::string_view gamePath) {
    const auto path = Resolve(gamePath);
    if (!path) {
        return g_unresolved.refused ? NameKind::Missing : NameKind::Unknown;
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

Found GamePathPassesLink(std::string_view gamePath) {
    std::string path;
    std::vector<std::string> parts;
    return ResolveParts(gamePath, path, parts) ? PartsPassLink(path, parts) : Unresolvable();
}

std::string LastFileFault() { return g_fault; }

ReadFailure LastReadFailure() { return g_readFailure; }

}  // namespace plat
