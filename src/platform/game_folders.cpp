// platform/game_folders.cpp: the game's folders made, renamed, emptied and removed, the files in
// them listed and deleted, and the leftovers of writes a crash cut short swept away.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_faults.h"
#include "platform/files_internal.h"

namespace plat {

using namespace internal;

namespace {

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

// Entries of a folder (not "." and ".."), with whether each is a plain file (links not followed).
// A folder where nothing stands holds none. `ok` false, `why` saying why, when the folder cannot
// be listed, its listing fails, or an entry cannot be looked at (the entries so far are given);
// an entry gone between the listing and its look is left out.
std::vector<std::pair<std::string, bool>> ListEntries(const std::string& folder, bool& ok, std::string& why) {
    std::vector<std::pair<std::string, bool>> entries;
    ok = true;
    FolderNames names(folder);
    while (const char* entry = names.Next()) {
        const std::string name = entry;
        struct stat st;
        if (LookAt(folder + "/" + name, &st) != 0) {
            const int error = errno;
            if (error == ENOENT) continue;
            ok = false;
            why = folder + "/" + name + " cannot be looked at: " + SystemWords(error);
            return entries;
        }
        entries.emplace_back(name, S_ISREG(st.st_mode));
    }
    if (names.Failed()) {
        ok = false;
        why = folder + " cannot be listed: " + SystemWords(names.Error());
    }
    return entries;
}

// The kind of a name in an open folder, links not followed: 'f' a plain file, 'd' a folder, 'o'
// anything else (a link among them), 0 when nothing stands there, '?' when the system fails to
// look (errno set): what stands there is not known, and every caller decides what that means.
char KindAt(int dirFd, const std::string& name) {
    struct stat st;
    if (LookAtIn(dirFd, name, &st) != 0) {
        return NothingStandsThere(errno) ? 0 : '?';
    }
    return S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : 'o';
}

// Opens a folder of the game by walking down from the program folder one name at a time, each
// opened relative to the one above it without following a link: a part that is (or has just been
// swapped for) a link, or is no folder, makes the walk fail. With `parentOnly` the folder opened is
// the one that holds the path's last name, which goes to `lastName`. -1 when refused, why in
// LastFileFault; `nothingThere` (where given) is set when that is because a part is missing.
int OpenFolderWithoutLinks(std::string_view gamePath, bool parentOnly, std::string* lastName = nullptr,
                           bool* nothingThere = nullptr) {
    std::string root;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, root, parts)) {
        FailUnresolved();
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
            const char kind = error == ENOTDIR ? KindAt(fd, parts[i]) : 0;
            const int kindError = errno;
            if (kind == '?') {
                Fail(path + " cannot be looked at: " + SystemWords(kindError));
            } else if (error == ELOOP || kind == 'o') {
                Fail(path + " is a link: what it leads to is not the game's to change");
            } else {
                Fail(path + ": " + SystemWords(error));
                if (nothingThere != nullptr) *nothingThere = error == ENOENT;
            }
        }
        ::close(fd);
        fd = next;
    }
    if (fd >= 0 && lastName != nullptr) {
        *lastName = parts.back();
    }
    return fd;
}

// The names in an open folder (not "." and ".."). The folder stays open. `ok` false, errno set,
// when it cannot be listed or its listing fails (the names so far are given).
std::vector<std::string> NamesAt(int dirFd, bool& ok) {
    std::vector<std::string> names;
    FolderNames listing(dirFd);
    while (const char* name = listing.Next()) {
        names.emplace_back(name);
    }
    ok = listing.Error() == 0;
    errno = listing.Error();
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
    auto failed = [&](const std::string& name, const std::string& why, const char* joint = ": ") {
        if (ok) Fail(name + joint + why);
        ok = false;
    };
    for (const std::string& name : names) {
        const char kind = KindAt(dirFd, name);
        if (kind == '?') {
            const int error = errno;
            failed(name, SystemWords(error), " cannot be looked at: ");
            continue;
        }
        if (kind != 'd') {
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

bool MakeGameFolder(std::string_view gamePath) {
    Record("FolderMake " + std::string(gamePath));
    // Each missing folder from the program folder down; existing ones were matched by the resolver,
    // once: the path made is the real path of the whole.
    std::string path;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, path, parts)) {
        return FailUnresolved();
    }
    for (const std::string& part : parts) {
        path += "/";
        path += part;
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            return Fail(path + " cannot be made: " + SystemWords(errno));
        }
    }
    int lookError = 0;
    switch (IsFolder(path, lookError)) {
        case Found::Yes: return true;
        case Found::Unknown: return Fail(path + " cannot be looked at: " + SystemWords(lookError));
        case Found::No: break;
    }
    return Fail(path + ": " + WhatStandsInstead(path, true));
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
            case FolderFault::CannotLook: Fail(at + " cannot be looked at: " + check.reason); break;
            case FolderFault::None: break;
        }
        return check;
    };
    std::string path;
    std::vector<std::string> parts;
    if (!ResolveParts(gamePath, path, parts)) {
        if (!g_unresolved.refused) {
            // The resolver's words, naming the part it could not look at or the folder it could
            // not list, are kept.
            return {FolderFault::CannotLook, g_unresolved.at, SystemWords(g_unresolved.error)};
        }
        FolderCheck check{FolderFault::CannotMake, std::string(gamePath), g_unresolved.refusal};
        Fail(check.path + ": " + check.reason);
        return check;
    }
    for (const std::string& part : parts) {
        path += "/";
        path += part;
        struct stat st;
        if (LookAt(path, &st) != 0) {
            // Missing: made here (in a linked folder's target when a link stands above it). A part
            // the system fails to look at may stand there: nothing is made in its place.
            if (!NothingStandsThere(errno)) {
                return fault(FolderFault::CannotLook, path, errno);
            }
            if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
                return fault(FolderFault::CannotMake, path, errno);
            }
            if (LookAt(path, &st) != 0) {
                return fault(NothingStandsThere(errno) ? FolderFault::CannotMake : FolderFault::CannotLook, path, errno);
            }
        }
        if (S_ISLNK(st.st_mode) && LookAt(path, &st, true) != 0) {
            const int error = errno;
            return fault(error == ELOOP                  ? FolderFault::LinkLoop
                         : NothingStandsThere(error) ? FolderFault::LinkLeadsNowhere
                                                     : FolderFault::CannotLook,
                         path, error);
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
    // A name the system fails to look at may be taken: its error fails the rename.
    const char kind = KindAt(toDir, to);
    if (kind == '?') return errno;
    if (kind != 0) return EEXIST;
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
    const int fromError = errno;
    const char toKind = toParent >= 0 && fromKind == 'd' ? KindAt(toParent, toName) : 0;
    const int toError = errno;
    if (toParent < 0) {
        // why is kept by the walk down
    } else if (fromKind == '?') {
        Fail("the folder to rename cannot be looked at: " + SystemWords(fromError));
    } else if (fromKind != 'd') {
        Fail(fromKind == 0 ? "the folder to rename is missing" : "the name to rename holds no folder (a file or a link)");
    } else if (toKind == '?') {
        Fail("the new name cannot be looked at: " + SystemWords(toError));
    } else if (toKind != 0) {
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
        // Missing, a file or a link: nothing of ours to remove. A folder the system would not
        // open, or a name it fails to look at, is said in its words.
        const int openError = errno;
        const char kind = KindAt(parent, name);
        const int kindError = errno;
        ::close(parent);
        if (kind == '?') return Fail(name + " cannot be looked at: " + SystemWords(kindError));
        if (kind == 'd') return Fail(name + ": " + SystemWords(openError));
        return Fail(kind == 0 ? "the folder is missing" : "no folder of the game's own stands under the name (a file or a link)");
    }
    const bool emptied = EmptyFolderAt(folder, kDeepestFolderWalk);
    ::close(folder);
    const bool removed = emptied && (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || Fail(SystemWords(errno)));
    ::close(parent);
    return removed;
}

namespace {

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return S_ISLNK(mode) ? EntryKind::Link : EntryKind::Other;
}

// Every entry of an open folder with its kind, links not followed, in the order listed. False,
// why in LastFileFault, when the listing fails or is cut short or an entry cannot be looked at:
// a folder not seen whole is never taken for what it holds. One gone between the listing and its
// look is left out.
bool EntriesAt(int dirFd, std::vector<FolderEntry>& entries) {
    FolderNames listing(dirFd);
    while (const char* entry = listing.Next()) {
        const std::string name = entry;
        struct stat st;
        if (LookAtIn(dirFd, name, &st) != 0) {
            const int error = errno;
            if (NothingStandsThere(error)) continue;
            return Fail(name + " cannot be looked at: " + SystemWords(error));
        }
        entries.push_back({name, KindOf(st.st_mode)});
    }
    return !listing.Failed() || Fail("its entries cannot be listed: " + SystemWords(listing.Error()));
}

// Deletes an entry of an open folder that is no folder (a link itself, never what it leads to).
Deletion DeleteEntryAt(int dirFd, const std::string& name) {
    struct stat st;
    if (LookAtIn(dirFd, name, &st) != 0) {
        const int error = errno;
        if (NothingStandsThere(error)) return Deletion::NothingThere;
        Fail(SystemWords(error));
        return Deletion::Failed;
    }
    if (S_ISDIR(st.st_mode)) {
        Fail("a folder stands in place of the file");
        return Deletion::Failed;
    }
    if (FaultAt(WriteStep::Delete) || ::unlinkat(dirFd, name.c_str(), 0) != 0) {
        const int error = errno;
        if (error == ENOENT) return Deletion::NothingThere;   // gone meanwhile
        Fail(SystemWords(error));
        return Deletion::Failed;
    }
    return Deletion::Done;
}

}  // namespace

bool DeletePlainFilesIn(std::string_view gameFolder) {
    Record("FilesDelete " + std::string(gameFolder));
    // A file, or reached through a link on any part of its path: a link's target is not ours to
    // empty. A folder where nothing stands has no file to delete. The folder is opened without
    // following links and its files unlinked in it.
    bool nothingThere = false;
    const int folder = OpenFolderWithoutLinks(gameFolder, false, nullptr, &nothingThere);
    if (folder < 0) {
        return nothingThere;
    }
    // The folder is seen whole before anything goes: a listing cut short or an entry that cannot
    // be looked at deletes nothing. Then the files go in the order listed, up to the first that
    // cannot be deleted: the ones before it are gone, it and the ones after it stand.
    std::vector<FolderEntry> entries;
    bool ok = EntriesAt(folder, entries);
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        if (entries[i].kind != EntryKind::File) continue;
        if (FaultAt(WriteStep::Delete) || ::unlinkat(folder, entries[i].name.c_str(), 0) != 0) {
            const int error = errno;
            if (error != ENOENT) ok = Fail(entries[i].name + ": " + SystemWords(error));   // one gone meanwhile is deleted
        }
    }
    ::close(folder);
    return ok;
}

std::optional<std::vector<FolderEntry>> ListFolderEntries(std::string_view gameFolder) {
    Record("EntriesList " + std::string(gameFolder));
    bool nothingThere = false;
    const int folder = OpenFolderWithoutLinks(gameFolder, false, nullptr, &nothingThere);
    if (folder < 0) {
        if (nothingThere) return std::vector<FolderEntry>{};
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    const bool ok = EntriesAt(folder, entries);
    ::close(folder);
    if (!ok) return std::nullopt;
    return entries;
}

Deletion DeleteFolderEntry(std::string_view gameFolder, const std::string& name) {
    Record("EntryDelete " + std::string(gameFolder) + " " + name);
    // Opened as ListFolderEntries opens it: a part swapped for a link since the listing makes the
    // deletion fail rather than reach into the folder the link leads to.
    const int folder = OpenFolderWithoutLinks(gameFolder, false);
    if (folder < 0) return Deletion::Failed;
    const Deletion deletion = DeleteEntryAt(folder, name);
    ::close(folder);
    return deletion;
}

Deletion DeleteGameEntry(std::string_view gamePath) {
    Record("EntryDelete " + std::string(gamePath));
    // The folder that holds the name is opened as the player set it up, links followed; the name
    // itself is looked at and unlinked in it, never followed.
    const auto path = Resolve(gamePath);
    if (!path) {
        FailUnresolved();
        return Deletion::Failed;
    }
    const size_t slash = path->rfind('/');
    const std::string parent = path->substr(0, slash);
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const int error = errno;
        if (NothingStandsThere(error)) return Deletion::NothingThere;
        Fail(parent + ": " + SystemWords(error));
        return Deletion::Failed;
    }
    const Deletion deletion = DeleteEntryAt(folder, path->substr(slash + 1));
    ::close(folder);
    return deletion;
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
    // A folder that is missing, or that the system fails to look at, has nothing to remove here.
    int lookError = 0;
    if (!path || IsFolder(*path, lookError) != Found::Yes) {
        return removed;
    }
    bool ok = false;
    std::string why;
    for (const auto& [name, plain] : ListEntries(*path, ok, why)) {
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

Deletion DeleteGameFile(std::string_view gamePath) {
    Record("FileDelete " + std::string(gamePath));
    // Nothing under the name is told apart from a name the system fails to look at: the first has
    // nothing to delete, the second may hold the file.
    const auto path = Resolve(gamePath);
    if (!path) {
        FailUnresolved();
        return Deletion::Failed;
    }
    struct stat st;
    if (LookAt(*path, &st) != 0) {
        const int error = errno;
        if (NothingStandsThere(error)) return Deletion::NothingThere;
        Fail(SystemWords(error));
        return Deletion::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(S_ISDIR(st.st_mode) ? "a folder stands in place of the file" : "no plain file stands under the name");
        return Deletion::Failed;
    }
    if (FaultAt(WriteStep::Delete) || ::unlink(path->c_str()) != 0) {
        const int error = errno;
        if (error == ENOENT) return Deletion::NothingThere;   // gone meanwhile
        Fail(SystemWords(error));
        return Deletion::Failed;
    }
    return Deletion::Done;
}

std::optional<std::vector<std::string>> ListPlainFiles(std::string_view gameFolder) {
    Record("FileList " + std::string(gameFolder));
    const auto path = Resolve(gameFolder);
    if (!path) {
        FailUnresolved();
        return std::nullopt;
    }
    bool ok = false;
    std::string why;
    std::vector<std::pair<std::string, bool>> entries = ListEntries(*path, ok, why);
    if (!ok) {
        Fail(std::move(why));
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (auto& [name, plain] : entries) {
        if (plain) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Gives a name in an open folder (the folder itself, with `name` empty) the permissions of `mode`.
// A file system without permissions of its own (the same for every file there) refuses the change:
// that is fine while what stands there is no wider than `mode`, as it then is. False, with why,
// where the change fails and leaves a permission `mode` lacks (a file of its owner's only must
// never come back readable by everyone).
bool TakeMode(int folderFd, const std::string& name, mode_t mode, std::string& why) {
    const mode_t wanted = mode & 07777;
    const int changed = name.empty() ? ::fchmod(folderFd, wanted) : ::fchmodat(folderFd, name.c_str(), wanted, 0);
    if (changed == 0) return true;
    const int error = errno;
    struct stat now;
    const int looked = name.empty() ? ::fstat(folderFd, &now) : ::fstatat(folderFd, name.c_str(), &now, 0);
    if (looked == 0 && (now.st_mode & 0777 & ~wanted) == 0) return true;
    why = ": its permissions cannot be made those of the one it replaces: " + SystemWords(error);
    return false;
}

}  // namespace

bool TakeFolderModes(std::string_view fromGameFolder, std::string_view toGameFolder) {
    const auto from = Resolve(fromGameFolder);
    const auto to = from ? Resolve(toGameFolder) : std::nullopt;
    if (!from || !to) return FailUnresolved();
    const FileHandle toFolder(::open(to->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!toFolder.IsOpen()) return Fail(*to + " cannot be opened: " + SystemWords(errno));
    struct stat model;
    if (LookAt(*from, &model, true) != 0) {
        const int error = errno;
        // Nothing replaced: what was made keeps the modes a new folder and new files take.
        if (NothingStandsThere(error)) return true;
        return Fail(*from + " cannot be looked at: " + SystemWords(error));
    }
    if (!S_ISDIR(model.st_mode)) return true;
    const FileHandle fromFolder(::open(from->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fromFolder.IsOpen()) return Fail(*from + " cannot be opened: " + SystemWords(errno));
    FolderNames names(toFolder.Fd());
    while (const char* entry = names.Next()) {
        const std::string name(entry);
        // The file replaced, a link there followed to the file it leads to. A name with nothing
        // there (or a link that leads nowhere or into a loop) replaces no file: the new one keeps
        // the mode it was made with, as it does where a folder or a pipe stood.
        struct stat old;
        int looked = LookAtIn(fromFolder.Fd(), name, &old);
        if (looked == 0 && S_ISLNK(old.st_mode)) {
            looked = ::fstatat(fromFolder.Fd(), name.c_str(), &old, 0);
            if (looked != 0 && (NothingStandsThere(errno) || errno == ELOOP)) continue;
        }
        if (looked != 0) {
            const int error = errno;
            if (NothingStandsThere(error)) continue;
            return Fail(*from + "/" + name + " cannot be looked at: " + SystemWords(error));
        }
        std::string why;
        if (S_ISREG(old.st_mode) && !TakeMode(toFolder.Fd(), name, old.st_mode, why)) return Fail(*to + "/" + name + why);
    }
    if (names.Failed()) return Fail(*to + " cannot be listed: " + SystemWords(names.Error()));
    if (std::string why; !TakeMode(toFolder.Fd(), std::string(), model.st_mode, why)) return Fail(*to + why);
    return true;
}

}  // namespace plat
