// platform/file_faults.h: faults a test sets to stand in for a failing disk, a full one, a system
// that refuses a rename or a machine short of memory, in the file operations of platform/files.h,
// and for a system that cannot name the program's folder (platform/system.h). Never used by the
// game itself.
#pragma once
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace plat {

// Tests: the next atomic write (or the one after `writesBefore` more) stops after writing the
// temporary file, before the rename, as a crash or a full disk would.
void FailNextAtomicWriteBeforeRename(int writesBefore = 0);

// Tests: the writes fail at a step with a system error, as on a full disk (ENOSPC) or a failing
// one (EIO), until set back to {}: the data written into an atomic write's temporary, a file's
// flush to the disk (the temporary's, or each file's in FolderFlush::Flush), or the flush of a
// folder's names (after an atomic write's rename, in SyncGameFolder, and the last step of
// FolderFlush::Flush), or the deletion of a file (each unlink of DeletePlainFilesIn, and that of
// DeleteGameFile, DeleteFolderEntry and DeleteGameEntry). The first `spared` times the step is
// reached, it works. With `once` the step fails one time only, then works again. Error 0 lets
// every step work.
enum class WriteStep { Write, Flush, FolderFlush, Delete };
struct WriteFault {
    WriteStep step = WriteStep::Write;
    int error = 0;
    int spared = 0;
    bool once = false;
};
void SetWriteFault(WriteFault fault);

// Tests: the renames answer as on a system that lacks or refuses them, until set back to {}.
// `noReplaceError` is the error of the rename that refuses to replace a name (the folder renames
// try it first); `plainError` that of the plain rename (the folder renames' fallback and the last
// step of every atomic write). 0 lets that rename work. The first `folderRenamesBefore` folder
// renames (and every rename before them) are made as usual; the faults apply from then on.
// `flushError` fails, once, the flush of the folder that holds the new name after the next folder
// rename that goes through (once those spared are made), as a failing disk would; `undoError` then
// fails the rename that undoes it, as a disk turned read-only after an error would.
struct RenameFaults {
    int noReplaceError = 0;
    int plainError = 0;
    int folderRenamesBefore = 0;
    int flushError = 0;
    int undoError = 0;
};
void SetRenameFaults(RenameFaults faults);

// Tests: the reads (ReadGameFile, CopyGameFile, CheckedFile) fail as they would when a file
// is gone at its open and back by the time it is looked at (every open fails with `openError`),
// on a failing disk (every look at what stands under a name fails with `statError`: the
// resolver's at each part of a path, GameNameKind's, the existence tests', a failed open's, an
// atomic write's at the file it replaces, and the looks of the folder operations at the entries
// of a folder, MakeWritableGameFolder's at each part among them), or on a machine short of memory
// (memory for no more than `memory` bytes of a file's bytes is had), until set back to {}.
// The listings of folders (the resolver's, where a name is not spelled as it stands; those of
// ListPlainFiles, ListFolderEntries, DeletePlainFilesIn, RemoveGameFolder and the sweeps) fail with `listError`:
// the open of the folder with `listAfter` -1, else a read of its names once `listAfter` names
// were given (0: at the first). With `onlyName` the open, look and listing faults apply only to
// the paths that end in that name ("dat-1/MP3.qlm"; "QLT" for the listing of a folder QLT). 0 and
// kAnySize let every open, look, listing and allocation work. With `followedLooksOnly` the look
// fault applies only to the looks that follow links (the existence tests', those at the folder a
// write goes in, at a folder made or flushed, at the file a write replaces, and at what a link
// leads to), the looks at a name itself working: as when the system fails one look at a name and
// answers the next.
struct ReadFault {
    int openError = 0;
    uint64_t memory = kAnySize;
    int statError = 0;
    std::string onlyName{};
    int listError = 0;
    int listAfter = 0;
    bool followedLooksOnly = false;
};
void SetReadFault(ReadFault fault);

// Tests: forgets the program folder; the next ProgramFolder asks the system again and is answered
// as when it cannot name the executable's folder, with `reason` as SDL's.
void FailNextProgramFolderLookup(std::string reason);

}  // namespace plat
