// platform/atomic_writes.cpp: files written whole by atomic writes, copies of files read, and
// the flushes that take written files and names to the disk.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_faults.h"
#include "platform/files_internal.h"

namespace plat {

using namespace internal;

namespace {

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

// The temporary beside a file being written: "." + the name + ".tmp-" + six random letters or
// digits. A long name is shortened so the temporary's name stays within the file system's limit of
// 255 bytes; the random part keeps it unique.
std::string TemporaryPathFor(const std::string& folder, const std::string& name) {
    static constexpr char kMarkCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32)};
    std::uniform_int_distribution<size_t> pick(0, sizeof(kMarkCharacters) - 2);
    const std::string_view stem = std::string_view(name).substr(0, kLongestTemporaryStem);
    std::string path;
    path.reserve(folder.size() + 2 + stem.size() + kTemporaryMarkLength);
    path.append(folder).append("/.").append(stem).append(".tmp-");
    for (size_t i = 5; i < kTemporaryMarkLength; ++i) path.push_back(kMarkCharacters[pick(random)]);
    return path;
}

// Makes the temporary beside a file being written, under a name no file holds yet, with `mode`
// as any new file of its folder is made with it: the umask (and a default ACL of the folder) take
// from it what they take from every new file. -1, errno set, when none can be made.
int MakeTemporary(const std::string& folder, const std::string& name, mode_t mode, std::string& path) {
    for (int tries = 0; tries < 100; ++tries) {
        path = TemporaryPathFor(folder, name);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

namespace internal {

// Flushes an open folder's names to the disk. A file system that cannot flush a folder at all
// answers EINVAL: it has nothing to wait for, and that is taken as done. False, errno set, when
// the flush fails.
bool FlushFolderNames(int dirFd) {
    const int result = FaultAt(WriteStep::FolderFlush) ? -1 : ::fsync(dirFd);
    return result == 0 || errno == EINVAL;
}

}  // namespace internal

namespace {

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

}  // namespace

namespace internal {

// Writes a temporary file beside the target, flushes it to the disk and renames it over the
// target, so the target is always either the old file or the whole new one; the new name reaches
// the disk with a flush of the folder. With `held` neither flush is made here: the file's bytes
// start on their way to the disk, and its descriptor goes to `held` still open, for the flush of
// the folder being built (FolderFlush::Flush) to flush it through.
bool WriteAtomic(const std::string& path, const uint8_t* data, size_t size, HeldFiles* held) {
    const size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    const bool failBeforeRename = TakeAtomicWriteFailure();
    int lookError = 0;
    if (const Found folderThere = IsFolder(folder, lookError); folderThere != Found::Yes) {
        return Fail(folderThere == Found::Unknown ? "its folder cannot be looked at: " + SystemWords(lookError)
                                                  : "its folder cannot be used: " + WhatStandsInstead(folder, true));
    }
    // The new file keeps the permissions of the plain file it replaces; a new file, or one that
    // takes the place of something else (a socket, a device, a link that leads nowhere or into a
    // loop), takes those of any new file of its folder (the umask, a default ACL). What it
    // replaces is looked at before anything is made: a look the system fails leaves its
    // permissions unknown, and a file of its owner's only must never come back readable by
    // everyone.
    struct stat old;
    bool replacesFile = false;
    if (LookAt(path, &old, true) == 0) {
        if (S_ISDIR(old.st_mode)) return Fail(WhatStandsInstead(path));
        replacesFile = S_ISREG(old.st_mode);
    } else if (const int error = errno; !NothingStandsThere(error) && error != ELOOP) {
        return Fail("the file it replaces cannot be looked at: " + SystemWords(error));
    }
    // A file that replaces one is made with no permission the old file lacks, then given the old
    // file's exactly (the umask may have taken some): should the system refuse that change (a
    // file system without permissions of its own, the same for every file there), the new file is
    // still no wider than the old one.
    Temporary temp;
    FileHandle file(MakeTemporary(folder, name, replacesFile ? (old.st_mode & 0777) : 0666, temp.path));
    if (!file.IsOpen()) {
        return Fail("no temporary file can be made beside it: " + SystemWords(errno));
    }
    temp.made = true;
    if (replacesFile) (void)::fchmod(file.Fd(), old.st_mode & 07777);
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

}  // namespace internal

bool WriteGameFileAtomic(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return FailUnresolved();
    }
    return WriteAtomic(*path, bytes.data(), bytes.size());
}

bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return FailUnresolved();
    }
    return WriteAtomic(*path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes, FolderFlush& withFolder) {
    Record("FileWrite " + std::string(gamePath));
    const auto path = Resolve(gamePath);
    if (!path) {
        TakeAtomicWriteFailure();
        return FailUnresolved();
    }
    return WriteAtomic(*path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &withFolder.files_);
}

namespace {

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
    const auto to = from ? Resolve(toGamePath) : std::nullopt;
    if (!from || !to) {
        TakeAtomicWriteFailure();
        return FailUnresolved();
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
        return FailUnresolved();
    }
    int lookError = 0;
    if (const Found folderThere = IsFolder(*path, lookError); folderThere != Found::Yes) {
        return Fail(folderThere == Found::Unknown ? *path + " cannot be looked at: " + SystemWords(lookError)
                                                  : *path + ": " + WhatStandsInstead(*path, true));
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

bool CheckedFile::CopyTo(std::string_view toGamePath) const { return CopyTo(toGamePath, nullptr); }

bool CheckedFile::CopyTo(std::string_view toGamePath, FolderFlush& withFolder) const { return CopyTo(toGamePath, &withFolder); }

bool CheckedFile::CopyTo(std::string_view toGamePath, FolderFlush* withFolder) const {
    Record("FileCopy " + gamePath_ + " " + std::string(toGamePath));
    const auto to = Resolve(toGamePath);
    if (!handle_.IsOpen() || !to) {
        TakeAtomicWriteFailure();
        return !handle_.IsOpen() ? Fail("no file was opened") : FailUnresolved();
    }
    return CopyOpenedFile(handle_.Fd(), maxBytes_, path_, *to, withFolder != nullptr ? &withFolder->files_ : nullptr);
}

}  // namespace plat
