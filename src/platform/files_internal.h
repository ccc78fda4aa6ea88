// platform/files_internal.h: what the file modules of the platform share (paths resolved, the
// fault kept for LastFileFault, the checked reads and atomic writes the copies and folder
// operations are built on). Never included by game code.
#pragma once
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_faults.h"
#include "platform/files.h"

namespace plat::internal {

// Why the last operation of this thread that failed did (LastFileFault).
extern thread_local std::string g_fault;
// What failed the last read of this thread that failed (LastReadFailure).
extern thread_local ReadFailure g_readFailure;

// The faults of the reads while a test stands in for a file gone at its open, a failing disk or
// a machine short of memory.
extern ReadFault g_readFault;
// The errors the renames give while a test stands in for a system that lacks or refuses them.
extern RenameFaults g_renameFaults;

// The system's words for an error number ("Permission denied").
std::string SystemWords(int error);
// Keeps why an operation failed; false, so that a failing step can return it.
bool Fail(std::string why);
// Keeps why a read failed and which kind of failure it was; false.
bool FailRead(ReadFailure failure, std::string why);
// Records a file call of the game while the recorder runs.
void Record(std::string text);

// The words for a path the resolver refuses.
inline constexpr const char* kNotAGamePath = "not a path inside the game folder";

// Whether the open, look and listing faults a test set apply to a real path.
bool ReadFaultNames(const std::string& path);
// The same for a name in an open folder, or (`name` empty) for the folder itself: its path is
// asked of the system only while a test names the paths its faults apply to.
bool ReadFaultNamesAt(int dirFd, const std::string& name);
// A look at what stands under a name: lstat, or stat (links followed) with `follow`. -1 with
// errno set when the system fails it, as a test's fault makes it too.
int LookAt(const std::string& path, struct stat* st, bool follow = false);
// A look at a name in an open folder, links not followed (fstatat); -1 with errno set when the
// system fails it, as a test's fault makes it too.
int LookAtIn(int dirFd, const std::string& name, struct stat* st);

// The names in a folder, read one at a time ("." and ".." left out). Where the end of a listing
// and a failed read of it look alike to the caller (readdir gives nothing either way), this tells
// them apart, so that a folder the system fails to list is never taken for one that holds nothing.
// Neither copied nor moved: it closes what it opened when it goes.
class FolderNames {
public:
    // Opens a folder by its path.
    explicit FolderNames(const std::string& path);
    // Lists an open folder, which stays open (its own descriptor is used).
    explicit FolderNames(int dirFd);
    FolderNames(const FolderNames&) = delete;
    FolderNames& operator=(const FolderNames&) = delete;
    ~FolderNames();

    // The next name; nullptr at the end of the listing or when it failed (Failed, errno set).
    const char* Next();
    // The folder could not be opened because nothing stands there (ENOENT, or ENOTDIR: a part of
    // its path, or the name itself, is a file).
    bool NothingThere() const { return nothingThere_; }
    // The listing failed: the folder could not be opened for another reason, or a read of its
    // names failed (so the names given may not be all). Error() says why.
    bool Failed() const { return error_ != 0 && !nothingThere_; }
    int Error() const { return error_; }

private:
    void Opened(DIR* dir, bool faultApplies);

    DIR* dir_ = nullptr;
    int error_ = 0;
    bool nothingThere_ = false;
    bool faulted_ = false;   // a test's listing fault applies to this folder
    int given_ = 0;
};
// Errors by which the system answers that nothing stands under a name: no such name, or a part
// of the path that is a file, not a folder. Any other error says only that it failed to look.
bool NothingStandsThere(int error);
// What stands under a name that was to be a plain file to read (or a folder, with `folder`), and
// is not, in words for a message; `failure` gets which kind of read failure it is.
std::string WhatStandsInstead(const std::string& path, bool folder = false, int openError = 0,
                              ReadFailure* failure = nullptr);
// Memory for `bytes` bytes of a file being read; throws std::bad_alloc where a test's fault allows
// no more.
void CheckReadMemory(size_t bytes);

// True, with errno set, when a test's fault fails this step of an atomic write.
bool FaultAt(WriteStep step);
// Whether the rename faults a test asked for apply now (once the folder renames it spares are made).
bool RenameFaultsApply();
// The rename that refuses to replace an existing name.
int RenameNoReplace(int fromDir, const char* from, int toDir, const char* to);
// The plain rename (folders where the no-replace one is missing, and every atomic write).
int RenamePlain(int fromDir, const char* from, int toDir, const char* to);
// Errors by which the no-replace rename says it is not there, rather than that this rename
// cannot be made.
bool NoReplaceRenameMissing(int error);
// Counts one atomic write (made or refused) toward the failure a test asked for; true when this
// is the one that fails.
bool TakeAtomicWriteFailure();

// The words for a path refused while the program folder is not known.
inline constexpr const char* kNoProgramFolder = "the game's own folder is not known";

// Why the resolver last failed a path on this thread: the path was refused (no path of the
// game's), or a part on its way could not be looked at or its folder listed (the resolver has
// then kept its words, naming it, for LastFileFault).
struct Unresolved {
    bool refused = true;
    const char* refusal = kNotAGamePath;   // the words for a refused path
    std::string at;                       // the real path that could not be looked at or listed
    int error = 0;                        // the system's error for it
};
extern thread_local Unresolved g_unresolved;

// The program folder and the real names of a game path's parts below it. False when refused, or
// when the system fails to look at a part or to list a folder on its way (g_unresolved says which).
bool ResolveParts(std::string_view gamePath, std::string& root, std::vector<std::string>& parts);
// The real path of a game path; empty when ResolveParts fails.
std::optional<std::string> Resolve(std::string_view gamePath);
// For an operation whose path did not resolve: keeps why, the words of a refused path, or the
// resolver's own for a part it could not look at (kept already). False.
bool FailUnresolved();
// The same for a read, with its kind: a refused path is no file to read; a part that cannot be
// looked at is the system's failure.
bool FailUnresolvedRead();
// Whether a folder stands under a real path, links followed: Yes; No when nothing stands there or
// something else does (a file, a link that leads nowhere or into a loop of links), which
// WhatStandsInstead describes; Unknown when the system fails to look, its error in `error`. What
// stands there is then not known: the caller says the system's words, and describes nothing.
Found IsFolder(const std::string& path, int& error);

// Opens a plain file of at most `maxBytes` to read, once, and checks what was opened; its size
// goes to `size`. An empty handle when it cannot be read, why in LastFileFault.
FileHandle OpenFileToRead(const std::string& path, uint64_t maxBytes, uint64_t& size);
// The whole of a file OpenFileToRead opened, read from its start through its descriptor.
std::optional<std::vector<uint8_t>> ReadOpenedFile(int fd, uint64_t size, uint64_t maxBytes);
// The same, its size looked at again first (for a file read again later).
std::optional<std::vector<uint8_t>> ReadFromStart(int fd, uint64_t maxBytes);

constexpr size_t kTemporaryMarkLength = 11;   // ".tmp-XXXXXX"
// The longest part of a file's name its temporary keeps, so the temporary's name stays within the
// file system's limit of 255 bytes.
constexpr size_t kLongestTemporaryStem = 255 - kTemporaryMarkLength - 1;

// The files a FolderFlush holds: each one's real path and the descriptor that wrote it.
using HeldFiles = std::vector<std::pair<std::string, FileHandle>>;

// Flushes an open folder's names to the disk; false, errno set, when the flush fails.
bool FlushFolderNames(int dirFd);
// Writes the whole file atomically at a real path (see WriteGameFileAtomic); with `held` the
// file's descriptor goes there for a folder's one flush.
bool WriteAtomic(const std::string& path, const uint8_t* data, size_t size, HeldFiles* held = nullptr);

}  // namespace plat::internal
