// platform/files.h: files under the program folder by the game's Windows-style paths
// ("\data\stk\abc.qln" or "data\stk\abc.qln"): '\' is a separator and letter case is ignored.
// A path that would leave the program folder (".." or an absolute path) is refused.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// The folder of the player's own files (the settings and the saves) below the program folder. A
// folder the player keeps elsewhere and links in there holds files of the player's own too: below
// a link on its way, a name is matched only as spelled (mp7.QLM there is not the game's MP7.qlm).
inline constexpr std::string_view kPlayerDataRoot = "QLT";

// What a look at a name found: it stands there (Yes), nothing stands there (No: the system
// answers that no such name exists, or that a part of the path is a file), or the system failed
// to look (Unknown: an error of the disk, no permission on the way, no descriptor or no memory
// left), why in LastFileFault. Unknown says nothing of what stands there: it is never to be taken
// for No, nor for Yes.
enum class Found { Yes, No, Unknown };

// Every call below that takes a game path first resolves it: each name that exists is matched
// ignoring case, which looks at the name as spelled and, where that is missing, lists its folder.
// A look or a listing the system fails on the way (an error of the disk, a folder that may not be
// read) fails the call as the system's failure, never as a missing name: LastFileFault then says
// "<folder> cannot be listed: <words>" or "<path> cannot be looked at: <words>". A refused path
// (leaving the program folder, or any path while the program folder is not known) is "not a path
// inside the game folder" ("the game's own folder is not known"), and has nothing under it.

// Whether two names are one name of a game path: equal but for ASCII letter case, the rule by
// which the resolver below matches each name that exists.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The real path of a game path: existing components are matched ignoring case; components that
// do not exist yet keep the spelling given. Empty when the path is refused or a part on its way
// cannot be looked at (GameNameKind tells which, and why). Never changes LastFileFault: it names
// a path in the message about a failure already kept.
std::optional<std::string> ResolveGamePath(std::string_view gamePath);

// Yes when the path, or a folder on its way down from the program folder, is a symbolic link (a
// folder the player keeps elsewhere and linked in). Parts that do not exist yet are no links; a
// refused path passes none (No). Unknown when a part cannot be looked at, LastFileFault naming
// it ("<path> cannot be looked at: <words>").
Found GamePathPassesLink(std::string_view gamePath);

// Yes when a plain file (a folder, for GameFolderExists) stands under the name, links followed;
// No when nothing does, something else does (a folder, a file, a link that leads nowhere or into a
// loop of links), or the path is refused. Unknown when the system fails to look at the name
// (LastFileFault has its words) or at a part on its way (the resolver's words above).
Found GameFileExists(std::string_view gamePath);
Found GameFolderExists(std::string_view gamePath);
// What stands under a name, a link there not followed: nothing (the system answers that no such
// name exists, or that a part of the path is a file), a folder, or something else (a file, or a
// link whether it leads to a folder, a file or nowhere). Unknown when the system fails to look (an
// error of the disk, no permission on the way, no memory), at the name (LastFileFault has the
// system's words) or at a part on its way (the resolver's words), why in LastFileFault: that says
// nothing of what stands there, and is never taken for nothing. A refused path is Missing.
enum class NameKind { Missing, Folder, Other, Unknown };
NameKind GameNameKind(std::string_view gamePath);
// No bound on the size of a file to read, for a test that reads what it made itself. Every read
// names its bound: each file the game reads passes the bound of its kind (the player's files,
// each kind of data file), so that no file in the folder can make it take unbounded memory or
// time.
inline constexpr uint64_t kAnySize = UINT64_MAX;
// The whole of a plain file (or of the file a link leads to). The file is opened once, without
// waiting, and what was opened is checked before anything is read: a folder, a pipe, a device, a
// socket, a link that leads nowhere or into a loop, a file that may not be read, or one of more
// than `maxBytes` bytes (refused unread) gives nothing, why in LastFileFault ("a folder stands in
// place of the file", "neither a plain file nor a folder stands under the name", "a link that
// leads nowhere", "a loop of links", "Permission denied", "it holds 8589934592 bytes, more than
// such a file ever holds (at most 1048576)"). Never throws: a file whose bytes find no memory
// gives nothing too ("no memory for its 3221225472 bytes"), as any file that cannot be read, so
// that the game goes on without it.
std::optional<std::vector<uint8_t>> ReadGameFile(std::string_view gamePath, uint64_t maxBytes);
// A file named by its real path rather than a game path (a tool's input, a file of a folder outside
// the program folder), read whole as ReadGameFile reads a game file: opened once without waiting,
// checked before anything is read, within `maxBytes`, never throwing; why in LastFileFault in
// ReadGameFile's words. Not a file call of the game: nothing is recorded.
std::optional<std::vector<uint8_t>> ReadFileByRealPath(const std::string& realPath, uint64_t maxBytes);
// Writes the whole file atomically: a temporary file in the same folder, flushed, then renamed
// over the old one, and the folder flushed so the new name reaches the disk. The new file keeps
// the permissions of the plain file it replaces: one that cannot be looked at fails the write
// before anything is made ("the file it replaces cannot be looked at: <words>"). A file that
// replaces none is made as any new file of its folder (the umask, a default ACL of the folder). A failure at any
// step before the rename leaves the old file as it was; LastFileFault names the step that failed
// (the temporary made, written, flushed to the disk, closed or renamed) and why. A folder whose
// flush fails after the rename leaves the new file in place unflushed, and the write is reported
// failed all the same: a crash could still lose it.
bool WriteGameFileAtomic(std::string_view gamePath, const std::vector<uint8_t>& bytes);
bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes);
class FolderFlush;
// The same, for a file of a folder being built that reaches the disk with the folder's one flush
// (FolderFlush::Flush) rather than with this write.
bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes, FolderFlush& withFolder);
bool MakeGameFolder(std::string_view gamePath);         // with missing parents

// Why a folder of the game cannot be used. CannotLook: the system fails to look at a part of the
// path (an error of the disk, no permission to search the folder above it): what stands there is
// not known, and nothing was made in its place.
enum class FolderFault { None, CannotMake, NotAFolder, LinkLeadsNowhere, LinkLoop, CannotWrite, CannotLook };
struct FolderCheck {
    FolderFault fault = FolderFault::None;
    std::string path;     // the real path of the part at fault
    std::string reason;   // the system's words for it ("Permission denied"); empty where it gave none
};
// The name part of the file MakeWritableGameFolder makes to try a folder: its temporary-style name
// ".write-check.tmp-XXXXXX" lets the start-up sweep remove one a crash left behind.
inline constexpr std::string_view kWriteCheckName = "write-check";
// Makes a folder and its missing parents (through links that stand on its way, as the player set
// them up), then makes and removes a file in it to see that it can be written. Names the first
// part that is missing and cannot be made, is no folder, is a link that leads nowhere or into a
// loop of links, cannot be looked at (LastFileFault "<path> cannot be looked at: <words>", or the
// resolver's words for a folder it cannot list), or (the folder itself) cannot be written. A
// refused path is CannotMake, `reason` saying why.
FolderCheck MakeWritableGameFolder(std::string_view gamePath);
// Renames a folder (not a link, nor reached through one) to a name that does not exist yet, and
// flushes the parent folder so the new name reaches the disk. A rename whose flush fails is undone
// (the folder back under its old name, that flushed too) and fails. Should the undo fail as well,
// the rename stands, unflushed: it fails all the same, and `standsUnflushed` (where given) is set,
// so that the caller says what stands. A swap of two folders by renames leaves at every moment one
// of them whole under one of the two names. A name the system fails to look at (either of the
// two) fails it with the system's words: it is neither missing nor taken.
bool RenameGameFolder(std::string_view fromGamePath, std::string_view toGamePath, bool* standsUnflushed = nullptr);
// The folder and everything in it (links in it are removed, never followed). A folder reached
// through a link on any part of its path is refused: it is not the game's to remove. Each part is
// opened without following links and the removal is made inside the folders so opened, so a part
// swapped for a link meanwhile makes it fail rather than reach elsewhere. Anything in it the system
// fails to list, look at or remove fails it, LastFileFault naming the entry and why.
bool RemoveGameFolder(std::string_view gamePath);
// The plain files, not sub-folders. A folder where nothing stands (nor on its way) has no file to
// delete: true. The folder is seen whole first: its listing failing or cut short, or an entry that
// cannot be looked at, deletes nothing (false, LastFileFault "its entries cannot be listed:
// <words>", "<name> cannot be looked at: <words>"). Then the files go in the order listed up to
// the first that cannot be deleted (false, "<name>: <words>"): the files before it are gone, it and
// those after it stand. A folder reached through a link on any part of its path is refused (false,
// nothing deleted).
bool DeletePlainFilesIn(std::string_view gameFolder);
// Removes the temporaries that atomic writes cut short by a crash left behind (".name.tmp-XXXXXX")
// in a folder and its sub-folders, never following links: a folder reached through a link on any
// part of its path is left as it is (its files are the player's). Call it while no write is under
// way (at start-up, holding the instance lock). Returns how many were removed.
int RemoveLeftoverTemporaries(std::string_view gameFolder);
// Removes, in one folder (reached through a link too), the temporaries that atomic writes of the
// named files (spelled exactly so) left behind, and no other file: for a folder the player linked in, whose other
// files are not the game's. Call it while no write is under way. Returns how many were removed.
int RemoveLeftoverTemporariesOf(std::string_view gameFolder, const std::vector<std::string>& names);
// Copies a plain file of at most `maxBytes` (read as ReadGameFile reads it) atomically under
// another name: a file of its own, which shares nothing with the one it was copied from.
bool CopyGameFile(std::string_view fromGamePath, std::string_view toGamePath, uint64_t maxBytes);
// Flushes a folder's entries (names made, renamed or removed in it) to the disk. A file system
// that cannot flush a folder at all (it answers EINVAL, as proc and sysfs do) has nothing to wait
// for: that is taken as done, here and for every folder flush of the writes and renames above.
bool SyncGameFolder(std::string_view gameFolder);
// For a folder built to replace another whole: gives `toGameFolder` the mode (permissions) of the
// folder `fromGameFolder` and each file in it the mode of the plain file of the same name there (a
// link there followed). A file there with nothing of that name in `fromGameFolder` (or a folder, a
// pipe, a link that leads nowhere) keeps the mode a new file of the folder takes, and so does the
// whole where nothing stands under `fromGameFolder`. False, the folder or file at fault in
// LastFileFault, when a name in `fromGameFolder` cannot be looked at (its mode is not known, and a
// file of its owner's only must never come back readable by everyone), or `toGameFolder` cannot be
// listed, or a change of a mode the system refuses leaves a permission the one replaced lacks. A
// refused change that leaves nothing wider (a file system without permissions of its own, the
// same for every file there) is fine. The modes reach the disk with the files' and the folder's
// flush (FolderFlush).
bool TakeFolderModes(std::string_view fromGameFolder, std::string_view toGameFolder);
// What a deletion of one file did: deleted it; found nothing under the name (the system answers
// that no such name exists: nothing to delete); or failed, why in LastFileFault: a folder, a link
// or something else stands there, the path is refused, the name or a part on its way cannot be
// looked at, or the file cannot be deleted.
enum class Deletion { Done, NothingThere, Failed };
// Deletes one plain file (a link or a folder is refused).
Deletion DeleteGameFile(std::string_view gamePath);
// What stands under a name in a folder, a link not followed: a plain file, a folder, a symbolic
// link (whatever it leads to, or none), or something else (a pipe, a socket, a device).
enum class EntryKind { File, Folder, Link, Other };
struct FolderEntry {
    std::string name;
    EntryKind kind;
    bool operator==(const FolderEntry&) const = default;
};
// Every entry of a folder (not "." and ".."), each with its kind, in the order listed. The folder
// is opened as DeletePlainFilesIn opens it, without following a link on any part of its path (one
// there refuses it). Empty when nothing stands under the folder's name nor on its way. Nothing
// (nullopt), why in LastFileFault in DeletePlainFilesIn's words, when the folder is refused or
// cannot be opened, its listing fails or is cut short, or an entry cannot be looked at (one gone
// meanwhile is left out): a folder is never taken for less than it holds.
std::optional<std::vector<FolderEntry>> ListFolderEntries(std::string_view gameFolder);
// Deletes an entry of a folder by its name as listed (ListFolderEntries), whatever it is but a
// folder: a plain file, a link (never what it leads to), a pipe, a socket. The folder is opened as
// ListFolderEntries opens it, so a part swapped for a link since the listing fails the deletion.
// Failed, why in LastFileFault, when the folder cannot be opened, a folder stands under the name
// ("a folder stands in place of the file"), the name cannot be looked at or cannot be deleted
// (the system's words).
Deletion DeleteFolderEntry(std::string_view gameFolder, const std::string& name);
// The same by a game path, reached through links on its way as the player set them up (below a
// link a name is matched only as spelled): for a folder the player linked in.
Deletion DeleteGameEntry(std::string_view gamePath);
// Names of the plain files (not folders, not links) in a folder, sorted; empty when nothing stands
// under the name (or a file does). Nothing (nullopt), why in LastFileFault, when the folder cannot
// be listed, its listing fails or is cut short, an entry in it cannot be looked at (one gone
// meanwhile is left out), or the path is refused.
std::optional<std::vector<std::string>> ListPlainFiles(std::string_view gameFolder);

// Why the last of the operations above (reads, writes, folders made, renamed or removed, copies,
// links, flushes and deletions) that failed on this thread did, like errno: the system's words
// ("Permission denied", "No space left on device"), or what stood under the name ("a folder stands
// in place of the file", "a link that leads nowhere"), with the step or the name at fault where
// the operation takes several. A success leaves it as it was: read it right after the failure it
// is to tell. Empty before any failure. A copy: the next failing call replaces what it copies.
std::string LastFileFault();

// What failed the last read, open or check of a file on this thread that
// failed (LastFileFault says why): nothing stands under the name (the system answers that no such
// name exists); what stands there can never be read as the file (no plain file, a link that leads
// nowhere or into a loop, a file over the bound, a refused path), which the game takes as no file
// at all too; or the system failed it (an error of the disk, no permission, no descriptor or no
// memory left, also when looking at what stands there or at a folder on its way), which says
// nothing of the file and may pass.
enum class ReadFailure { NothingThere, NoFileToRead, SystemFailed };
ReadFailure LastReadFailure();

// An open file's descriptor, closed when the handle goes (on every path, an exception's too).
// Move-only.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Closes the descriptor now; false, errno set, when the close reports an error (a write that
    // did not reach the file). The handle holds nothing afterwards either way.
    bool Close();

private:
    int fd_ = -1;
};

// A plain file opened once and checked as ReadGameFile checks it, within a bound. What it reads
// and copies is the file that was opened, whatever stands under its name afterwards: a name
// swapped meanwhile for a link, a folder, a pipe or a huge file is never what gets read or
// copied. Move-only; the file is closed with the handle.
class CheckedFile {
public:
    // Opens and checks a file (links followed as the player set them up, a pipe not waited on);
    // an empty handle when it cannot be read, why in LastFileFault in ReadGameFile's words.
    static CheckedFile Open(std::string_view gamePath, uint64_t maxBytes);

    bool IsOpen() const { return handle_.IsOpen(); }
    const std::string& GamePath() const { return gamePath_; }
    // The whole file, read from its start through the descriptor the check opened (so as often as
    // needed); one that grew past the bound meanwhile is refused, why in LastFileFault.
    std::optional<std::vector<uint8_t>> Read() const;
    // Writes a copy of the opened file under a name in a folder of the program, atomically, as
    // WriteGameFileAtomic does: the bytes read through the descriptor within the bound (Read), so
    // the copy is a file of its own that shares nothing with the one it came from, and a file
    // grown past the bound since its check is refused. False, why in LastFileFault naming the
    // file at fault, when it cannot be read or written. With `withFolder` the copy reaches the
    // disk with that folder's one flush rather than with this write.
    bool CopyTo(std::string_view toGamePath) const;
    bool CopyTo(std::string_view toGamePath, FolderFlush& withFolder) const;

private:
    bool CopyTo(std::string_view toGamePath, FolderFlush* withFolder) const;

    FileHandle handle_;
    uint64_t maxBytes_ = 0;
    std::string gamePath_;
    std::string path_;   // the real path it was opened by, for a message
};

// The files written into a folder being built, to reach the disk with one flush before the folder
// is put to use: one wait on the disk for them all instead of one a file. Each write hands over
// the descriptor that wrote its file, still open, and Flush flushes each file through it, then the
// folder's names: an error the disk met writing a file's bytes back is so seen by the flush,
// however long before it came. The files' bytes are on their way to the disk from their writes.
// What is not flushed is closed with it. Move-only.
//
// A flush that failed stays failed: the system reports a write-back error once, so a second
// flush of the same descriptors could pass with the bytes lost. Every later Flush fails again
// with the first failure's words, flushing nothing; a folder whose flush failed is not put to use.
class FolderFlush {
public:
    explicit FolderFlush(std::string_view gameFolder) : gameFolder_(gameFolder) {}
    // False, why in LastFileFault naming the file or the folder at fault.
    bool Flush();

private:
    friend class CheckedFile;
    friend bool WriteGameFileAtomic(std::string_view gamePath, std::string_view bytes, FolderFlush& withFolder);
    std::string gameFolder_;
    std::vector<std::pair<std::string, FileHandle>> files_;   // each file's real path and descriptor
    std::string failed_;   // why the flush failed; empty while none has
};

}  // namespace plat
