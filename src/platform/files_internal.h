// platform/files_internal.h: what the file modules of the platform share (paths resolved, the
// fault kept for LastFileFault, the checked reads and atomic writes the copies and folder
// operations are built on). Never included by game code.
#pragma once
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

// Whether the open and look faults a test set apply to a real path.
bool ReadFaultNames(const std::string& path);
// A look at what stands under a name: lstat, or stat (links followed) with `follow`. -1 with
// errno set when the system fails it, as a test's fault makes it too.
int LookAt(const std::string& path, struct stat* st, bool follow = false);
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

// The program folder and the real names of a game path's parts below it. False when refused.
bool ResolveParts(std::string_view gamePath, std::string& root, std::vector<std::string>& parts);
// The real path of a game path; empty when refused.
std::optional<std::string> Resolve(std::string_view gamePath);
bool IsRegularFile(const std::string& path);
bool IsFolder(const std::string& path);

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
