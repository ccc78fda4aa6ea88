// platform/file_faults.cpp: the faults a test sets for the file operations (a read that fails,
// a write on a full or failing disk, a rename the system refuses), and the calls of the system
// they stand in for.
#include "platform/file_faults.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>

#include "platform/files_internal.h"

namespace plat {

namespace internal {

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

// An open folder's path is asked of the system (through /proc) only when the faults name the
// paths they apply to: with no name they apply to every folder and entry.
bool ReadFaultNamesAt(int dirFd, const std::string& name) {
    if (g_readFault.onlyName.empty()) return true;
    std::string path(4096, '\0');
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(dirFd)).c_str(), path.data(), path.size());
    if (n <= 0) return false;
    path.resize(static_cast<size_t>(n));
    return ReadFaultNames(name.empty() ? path : path + "/" + name);
}

// Memory for `bytes` bytes of a file being read; throws std::bad_alloc where a test's fault allows
// no more.
void CheckReadMemory(size_t bytes) {
    if (bytes > g_readFault.memory) throw std::bad_alloc();
}

namespace {

// Atomic writes still to go before the one that fails; -1 when none is to fail.
int g_atomicWritesBeforeFailure = -1;

// The step of the atomic writes that fails while a test stands in for a full or failing disk.
WriteFault g_writeFault;

}  // namespace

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

}  // namespace internal

using namespace internal;

void FailNextAtomicWriteBeforeRename(int writesBefore) { g_atomicWritesBeforeFailure = writesBefore; }

void SetWriteFault(WriteFault fault) { g_writeFault = fault; }

void SetRenameFaults(RenameFaults faults) { g_renameFaults = faults; }

void SetReadFault(ReadFault fault) { g_readFault = fault; }

}  // namespace plat
