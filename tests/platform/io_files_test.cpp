// Files by the game's paths: case-insensitive resolution, refused paths, atomic writes, folders.
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "io_helpers.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/recorder.h"
#include "support/open_watch.h"
#include "support/pipe_watch.h"
#include "support/plain_user.h"
#include "support/socket_name.h"
#include "support/sparse_file.h"

namespace {

namespace fs = std::filesystem;
using plat::ResolveGamePath;

using testsupport::MakeSocket;

class GameFiles : public iotest::HeadlessFolder {
protected:
    // Every entry of a real folder, names only, to see stray temporary files.
    std::vector<std::string> entriesOf(const std::string& relative) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(real(relative))) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(GameFiles, ExistingNamesMatchIgnoringCaseMissingOnesKeepTheirSpelling) {
    writeReal("Data/STK/Abc.QLN", "technique");
    struct Case { const char* gamePath; const char* expected; } cases[] = {
        {"\\data\\stk\\abc.qln", "Data/STK/Abc.QLN"},
        {"data\\stk\\ABC.qln", "Data/STK/Abc.QLN"},
        {"DATA/stk/abc.QLN", "Data/STK/Abc.QLN"},
        {"data\\stk\\", "Data/STK"},
        {"data\\Stk\\new\\File.txt", "Data/STK/new/File.txt"},
        {"\\Qlt\\config.ine", "Qlt/config.ine"},
    };
    for (const auto& c : cases) {
        const auto resolved = ResolveGamePath(c.gamePath);
        ASSERT_TRUE(resolved.has_value()) << c.gamePath;
        EXPECT_EQ(*resolved, real(c.expected)) << c.gamePath;
    }
    const auto bytes = plat::ReadGameFile("\\data\\stk\\abc.qln", plat::kAnySize);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "technique");
    EXPECT_EQ(plat::GameFileExists("\\DATA\\STK\\ABC.QLN"), plat::Found::Yes);
    EXPECT_EQ(plat::GameFileExists("\\data\\stk"), plat::Found::No);   // a folder is not a file
    EXPECT_EQ(plat::GameFolderExists("\\data\\stk"), plat::Found::Yes);
    EXPECT_EQ(plat::GameFolderExists("\\data\\stk\\abc.qln"), plat::Found::No);
}

TEST_F(GameFiles, PathsLeavingTheProgramFolderAreRefused) {
    writeReal("secret.txt", "x");
    const char* refused[] = {
        "..\\secret.txt", "data\\..\\..\\etc\\passwd", "data\\..", "/etc/passwd", "C:\\windows\\x.ini",
        "c:x.ini", "data\\\\stk\\a.qln", "\\\\server\\share", "data\\.\\a", "", "\\", "..",
    };
    for (const char* path : refused) {
        EXPECT_FALSE(ResolveGamePath(path).has_value()) << path;
        EXPECT_FALSE(plat::ReadGameFile(path, plat::kAnySize).has_value()) << path;
        EXPECT_FALSE(plat::WriteGameFileAtomic(path, std::string_view("x"))) << path;
        EXPECT_FALSE(plat::MakeGameFolder(path)) << path;
        EXPECT_FALSE(plat::RemoveGameFolder(path)) << path;
    }
    EXPECT_EQ(readReal("secret.txt"), "x");
    // Dots inside a name are just part of the name.
    EXPECT_EQ(ResolveGamePath("a..b\\c.d.e"), real("a..b/c.d.e"));
}

TEST_F(GameFiles, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    writeReal("QLT/config.ine", "old settings");
    ASSERT_TRUE(plat::WriteGameFileAtomic("qlt\\CONFIG.INE", std::string_view("new")));
    EXPECT_EQ(readReal("QLT/config.ine"), "new");
    EXPECT_EQ(entriesOf("QLT"), std::vector<std::string>{"config.ine"});

    const std::vector<uint8_t> bytes = {0, 1, 2, 255};
    EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\MAP\\data.qlm", bytes));   // no such folder
    EXPECT_FALSE(fs::exists(real("QLT/MAP")));
    ASSERT_TRUE(plat::WriteGameFileAtomic("QLT\\data.qlm", bytes));
    EXPECT_EQ(readReal("QLT/data.qlm"), std::string("\0\1\2\xff", 4));
}

TEST_F(GameFiles, AtomicWriteStoppedBeforeTheRenameKeepsTheOldFile) {
    writeReal("QLT/MAP/dat-1/data.qlm", "the old game");
    plat::FailNextAtomicWriteBeforeRename();
    EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("half a new game")));
    EXPECT_EQ(readReal("QLT/MAP/dat-1/data.qlm"), "the old game");
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"data.qlm"});
    // Only the next write was stopped.
    EXPECT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("the new game")));
    EXPECT_EQ(readReal("QLT/MAP/dat-1/data.qlm"), "the new game");

    // A file that did not exist before stays absent.
    plat::FailNextAtomicWriteBeforeRename();
    EXPECT_FALSE(plat::CopyGameFile("QLT\\MAP\\dat-1\\data.qlm", "QLT\\MAP\\dat-1\\copy.qlm", plat::kAnySize));
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"data.qlm"});
}

// A write that fails names the step that failed with the system's words: on a full disk the data
// written into the temporary (or, on some file systems, only its flush) fails, and no rename was
// tried, so no message may speak of one. The old file stays and no temporary is left.
TEST_F(GameFiles, AFailedAtomicWriteNamesTheStepThatFailed) {
    struct Reset {
        ~Reset() {
            plat::SetWriteFault({});
            plat::SetRenameFaults({});
        }
    } reset;
    struct Case {
        const char* what;
        plat::WriteFault write;
        plat::RenameFaults rename;
        const char* step;
    } cases[] = {
        {"a full disk", {plat::WriteStep::Write, ENOSPC}, {}, " cannot be written: No space left on device"},
        {"a disk that fails the flush", {plat::WriteStep::Flush, EIO}, {}, " cannot be flushed to the disk: Input/output error"},
        {"a full disk found at the flush", {plat::WriteStep::Flush, ENOSPC}, {}, " cannot be flushed to the disk: No space left on device"},
        {"a rename refused", {}, {.plainError = EXDEV}, " cannot be renamed to data.qlm: Invalid cross-device link"},
    };
    writeReal("QLT/MAP/dat-1/data.qlm", "the old game");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetWriteFault(c.write);
        plat::SetRenameFaults(c.rename);
        EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("the new game")));
        const std::string fault = plat::LastFileFault();
        EXPECT_EQ(fault.rfind("its temporary .data.qlm.tmp-", 0), 0u) << fault;
        EXPECT_NE(fault.find(c.step), std::string::npos) << fault;
        EXPECT_EQ(fault.find("renamed") != std::string::npos, c.rename.plainError != 0) << fault;
        EXPECT_EQ(readReal("QLT/MAP/dat-1/data.qlm"), "the old game");
        EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"data.qlm"});
        // The temporary's name is one the start-up's sweep removes, should a crash leave it.
        const size_t from = std::strlen("its temporary ");
        const std::string temporary = fault.substr(from, fault.find(' ', from) - from);
        writeReal("QLT/MAP/dat-1/" + temporary, "cut short");
        EXPECT_EQ(plat::RemoveLeftoverTemporaries("\\QLT"), 1) << temporary;
    }
    plat::SetWriteFault({});
    plat::SetRenameFaults({});
    EXPECT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("the new game")));
    EXPECT_EQ(readReal("QLT/MAP/dat-1/data.qlm"), "the new game");
}

TEST_F(GameFiles, WritingOverAFolderFailsAndKeepsIt) {
    writeReal("QLT/MAP/dat-1/MP1.qlm", "area");
    EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1", std::string_view("x")));
    EXPECT_EQ(readReal("QLT/MAP/dat-1/MP1.qlm"), "area");
    EXPECT_EQ(entriesOf("QLT/MAP"), std::vector<std::string>{"dat-1"});
}

TEST_F(GameFiles, FoldersAreMadeWithParentsAndReuseExistingSpelling) {
    fs::create_directories(real("QLT"));
    ASSERT_TRUE(plat::MakeGameFolder("qlt\\map\\dat3\\"));
    EXPECT_TRUE(fs::is_directory(real("QLT/map/dat3")));
    EXPECT_FALSE(fs::exists(real("qlt")));
    EXPECT_TRUE(plat::MakeGameFolder("QLT\\MAP"));   // already there
    writeReal("QLT/file", "x");
    EXPECT_FALSE(plat::MakeGameFolder("QLT\\file"));   // a file stands in the way
}

TEST_F(GameFiles, RemovingAFolderRemovesItsContentsButNotWhatLinksPointTo) {
    writeReal("PAC/stkchange/a.qln", "a");
    writeReal("PAC/stkchange/sub/b.qln", "b");
    writeReal("outside/keep.txt", "keep");
    fs::create_directory_symlink(real("outside"), real("PAC/stkchange/link"));
    ASSERT_TRUE(plat::RemoveGameFolder("\\pac\\STKCHANGE"));
    EXPECT_FALSE(fs::exists(real("PAC/stkchange")));
    EXPECT_EQ(readReal("outside/keep.txt"), "keep");
    EXPECT_FALSE(plat::RemoveGameFolder("\\pac\\STKCHANGE"));    // gone already
    EXPECT_FALSE(plat::RemoveGameFolder("outside\\keep.txt"));   // not a folder
    EXPECT_TRUE(fs::exists(real("outside/keep.txt")));
}

TEST_F(GameFiles, DeletingPlainFilesKeepsSubFoldersAndListsAreSorted) {
    writeReal("templ/ic/b.png", "b");
    writeReal("templ/ic/a.png", "a");
    writeReal("templ/ic/C.png", "c");
    writeReal("templ/ic/sub/inner.png", "i");
    EXPECT_EQ(plat::ListPlainFiles("TEMPL\\IC\\"), (std::vector<std::string>{"C.png", "a.png", "b.png"}));
    ASSERT_TRUE(plat::DeletePlainFilesIn("templ\\ic"));
    EXPECT_EQ(plat::ListPlainFiles("templ\\ic"), std::vector<std::string>{});
    EXPECT_EQ(readReal("templ/ic/sub/inner.png"), "i");
    EXPECT_TRUE(plat::DeletePlainFilesIn("templ\\missing"));   // no file to delete
    EXPECT_EQ(plat::ListPlainFiles("templ\\missing"), std::vector<std::string>{});
}

TEST_F(GameFiles, AFolderThatIsALinkIsNotEmptied) {
    // The working set or a picture folder replaced by a link to a folder elsewhere: emptying it
    // must not delete that folder's files.
    writeReal("outside/keep.txt", "keep");
    fs::create_directories(real("QLT/MAP"));
    fs::create_directories(real("templ"));
    fs::create_directory_symlink(real("outside"), real("QLT/MAP/dat-1"));
    fs::create_directory_symlink(real("outside"), real("templ/ic"));
    EXPECT_FALSE(plat::DeletePlainFilesIn("QLT\\MAP\\dat-1"));
    EXPECT_FALSE(plat::DeletePlainFilesIn("templ\\ic"));
    EXPECT_EQ(readReal("outside/keep.txt"), "keep");
    EXPECT_TRUE(fs::is_symlink(real("QLT/MAP/dat-1")));
}

TEST_F(GameFiles, NothingIsRemovedEmptiedOrRenamedThroughALinkOnAnyPartOfItsPath) {
    // The player's folders elsewhere, linked in as templ and as QLT\MAP, each with folders named
    // like the game's own inside.
    writeReal("outside/ic/keep.png", "picture");
    writeReal("outside/dat1.old/data.qlm", "the player's save");
    writeReal("outside/dat1.new/MP1.qlm", "the player's map");
    fs::create_directory_symlink(real("outside"), real("templ"));
    fs::create_directories(real("QLT"));
    fs::create_directory_symlink(real("outside"), real("QLT/MAP"));
    EXPECT_FALSE(plat::DeletePlainFilesIn("templ\\ic"));
    EXPECT_FALSE(plat::RemoveGameFolder("templ\\ic"));
    EXPECT_FALSE(plat::RemoveGameFolder("QLT\\MAP\\dat1.old"));
    EXPECT_FALSE(plat::RemoveGameFolder("QLT\\MAP"));
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\MAP\\dat1.new", "QLT\\MAP\\dat1"));
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\MAP\\dat1.old", "QLT\\moved"));
    EXPECT_EQ(readReal("outside/ic/keep.png"), "picture");
    EXPECT_EQ(readReal("outside/dat1.old/data.qlm"), "the player's save");
    EXPECT_EQ(readReal("outside/dat1.new/MP1.qlm"), "the player's map");
    EXPECT_EQ(entriesOf("outside"), (std::vector<std::string>{"dat1.new", "dat1.old", "ic"}));
    EXPECT_TRUE(fs::is_symlink(real("QLT/MAP")));
    EXPECT_TRUE(fs::is_symlink(real("templ")));
    // The game's own plain folders are still its to move and remove.
    writeReal("QLT/dat9/a", "a");
    EXPECT_TRUE(plat::RenameGameFolder("QLT\\dat9", "QLT\\dat8"));
    EXPECT_TRUE(plat::RemoveGameFolder("QLT\\dat8"));
}

// Where the no-replace rename is missing the plain one stands in, still never over a name in use;
// where it refuses the rename itself (a folder that cannot be written), nothing else is tried.
TEST_F(GameFiles, AFolderRenameWithoutTheNoReplaceRenameStillNeverReplacesAName) {
    struct Reset { ~Reset() { plat::SetRenameFaults({}); } } reset;
    writeReal("QLT/a/data.qlm", "a");
    writeReal("QLT/taken/data.qlm", "taken");
    for (const int error : {EINVAL, ENOSYS, EPERM, ENOTSUP, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        plat::SetRenameFaults({.noReplaceError = error});
        EXPECT_TRUE(plat::RenameGameFolder("QLT\\a", "QLT\\b"));
        EXPECT_EQ(readReal("QLT/b/data.qlm"), "a");
        EXPECT_FALSE(plat::RenameGameFolder("QLT\\b", "QLT\\taken"));
        EXPECT_EQ(readReal("QLT/taken/data.qlm"), "taken");
        ASSERT_TRUE(plat::RenameGameFolder("QLT\\b", "QLT\\a"));
        // The plain rename refused as well: nothing moves.
        plat::SetRenameFaults({.noReplaceError = error, .plainError = EXDEV});
        EXPECT_FALSE(plat::RenameGameFolder("QLT\\a", "QLT\\b"));
        EXPECT_EQ(readReal("QLT/a/data.qlm"), "a");
        EXPECT_FALSE(fs::exists(real("QLT/b")));
    }
    plat::SetRenameFaults({.noReplaceError = EACCES});
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\a", "QLT\\b"));
    EXPECT_FALSE(fs::exists(real("QLT/b")));
    // A refused rename at the end of an atomic write keeps the old file and leaves no temporary.
    plat::SetRenameFaults({.plainError = EACCES});
    EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\a\\data.qlm", std::string_view("new")));
    EXPECT_EQ(readReal("QLT/a/data.qlm"), "a");
    EXPECT_EQ(entriesOf("QLT/a"), std::vector<std::string>{"data.qlm"});
}

// A folder rename whose new name cannot be flushed to the disk is undone: the folder is back under
// its old name and the rename fails, saying why. A file system that cannot flush a folder at all
// (EINVAL) has the rename done.
TEST_F(GameFiles, AFolderRenameWhoseFlushFailsIsUndone) {
    struct Reset { ~Reset() { plat::SetRenameFaults({}); } } reset;
    writeReal("QLT/a/data.qlm", "a");
    // The second rename's flush fails: the first one stands.
    plat::SetRenameFaults({.folderRenamesBefore = 1, .flushError = EIO});
    EXPECT_TRUE(plat::RenameGameFolder("QLT\\a", "QLT\\b"));
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\b", "QLT\\c"));
    EXPECT_EQ(plat::LastFileFault(), "the new name cannot be flushed to the disk: Input/output error (the rename is undone)");
    EXPECT_EQ(entriesOf("QLT"), std::vector<std::string>{"b"});
    EXPECT_EQ(readReal("QLT/b/data.qlm"), "a");
    // Once only: the same rename then goes through.
    EXPECT_TRUE(plat::RenameGameFolder("QLT\\b", "QLT\\c")) << plat::LastFileFault();
    plat::SetRenameFaults({.flushError = EINVAL});
    EXPECT_TRUE(plat::RenameGameFolder("QLT\\c", "QLT\\d")) << plat::LastFileFault();
    EXPECT_EQ(entriesOf("QLT"), std::vector<std::string>{"d"});
    EXPECT_EQ(readReal("QLT/d/data.qlm"), "a");

    // The undo's own flush fails: the names are as they were, and the words say the undo may not
    // have reached the disk.
    struct ResetWrites { ~ResetWrites() { plat::SetWriteFault({}); } } resetWrites;
    bool stands = false;
    plat::SetRenameFaults({.flushError = EIO});
    plat::SetWriteFault({plat::WriteStep::FolderFlush, EIO, 0, true});
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\d", "QLT\\e", &stands));
    EXPECT_FALSE(stands);
    EXPECT_EQ(plat::LastFileFault(), "the new name cannot be flushed to the disk: Input/output error (the rename is undone, but "
                                     "the undo cannot be flushed to the disk either: Input/output error)");
    EXPECT_EQ(entriesOf("QLT"), std::vector<std::string>{"d"});
    // A disk turned read-only after the error: the undo fails too, so the rename stands, unflushed,
    // and the caller is told so.
    plat::SetRenameFaults({.flushError = EIO, .undoError = EROFS});
    EXPECT_FALSE(plat::RenameGameFolder("QLT\\d", "QLT\\e", &stands));
    EXPECT_TRUE(stands);
    EXPECT_EQ(plat::LastFileFault(),
              "the new name cannot be flushed to the disk: Input/output error (nor can the rename be undone: Read-only file system)");
    EXPECT_EQ(entriesOf("QLT"), std::vector<std::string>{"e"});
    EXPECT_EQ(readReal("QLT/e/data.qlm"), "a");
}

TEST_F(GameFiles, BelowALinkInThePlayersFolderOnlyExactNamesAreTheGames) {
    // The player's files elsewhere, linked in as QLT\MAP\dat-1: names that differ from the
    // game's only in letter case are the player's.
    writeReal("outside/mp7.QLM", "the player's");
    writeReal("outside/Sub/x.txt", "the player's");
    fs::create_directories(real("QLT/MAP"));
    fs::create_directory_symlink(real("outside"), real("QLT/MAP/dat-1"));
    EXPECT_EQ(plat::GameFileExists("QLT\\MAP\\dat-1\\MP7.qlm"), plat::Found::No);
    EXPECT_EQ(plat::DeleteGameFile("QLT\\MAP\\dat-1\\MP7.qlm"), plat::Deletion::NothingThere);
    EXPECT_EQ(plat::GameFolderExists("QLT\\MAP\\dat-1\\sub"), plat::Found::No);
    ASSERT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\MP7.qlm", std::string_view("the game's")));
    EXPECT_EQ(readReal("outside/mp7.QLM"), "the player's");
    EXPECT_EQ(readReal("outside/MP7.qlm"), "the game's");
    EXPECT_EQ(plat::DeleteGameFile("QLT\\MAP\\dat-1\\MP7.qlm"), plat::Deletion::Done);
    EXPECT_EQ(entriesOf("outside"), (std::vector<std::string>{"Sub", "mp7.QLM"}));
    // The link's own name, and any name above it, is still matched ignoring case; so is every
    // name outside the player's folder, linked or not.
    EXPECT_EQ(plat::GameFileExists("qlt\\map\\DAT-1\\mp7.QLM"), plat::Found::Yes);
    writeReal("kit/STK/Abc.qln", "technique");
    fs::create_directory_symlink(real("kit"), real("data"));
    EXPECT_EQ(plat::GameFileExists("data\\stk\\abc.QLN"), plat::Found::Yes);
}

TEST_F(GameFiles, AFolderToWriteInIsMadeThroughLinksOrItsFaultNamed) {
    using plat::FolderFault;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* gamePath;
        FolderFault fault;
        const char* named;   // the part at fault, below the program folder
    } cases[] = {
        {"all missing", [] {}, "QLT\\MAP\\dat-1", FolderFault::None, ""},
        {"made inside a linked folder",
         [&] {
             fs::create_directories(real("elsewhere"));
             fs::create_directory_symlink(real("elsewhere"), real("QLT"));
         },
         "QLT\\MAP\\dat3", FolderFault::None, ""},
        {"a link that leads nowhere",
         [&] {
             fs::create_directories(real("QLT"));
             fs::create_directory_symlink(real("gone"), real("QLT/MAP"));
         },
         "QLT\\MAP\\dat-1", FolderFault::LinkLeadsNowhere, "QLT/MAP"},
        {"a loop of links",
         [&] {
             fs::create_directories(real("QLT/MAP"));
             fs::create_directory_symlink(real("QLT/MAP/b"), real("QLT/MAP/dat-1"));
             fs::create_directory_symlink(real("QLT/MAP/dat-1"), real("QLT/MAP/b"));
         },
         "QLT\\MAP\\dat-1", FolderFault::LinkLoop, "QLT/MAP/dat-1"},
        {"a file in a folder's place", [&] { writeReal("QLT", "x"); }, "QLT\\MAP", FolderFault::NotAFolder, "QLT"},
        {"a link to a file", [&] {
             writeReal("file", "x");
             fs::create_symlink(real("file"), real("QLT"));
         },
         "QLT", FolderFault::NotAFolder, "QLT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
        c.arrange();
        const plat::FolderCheck check = plat::MakeWritableGameFolder(c.gamePath);
        EXPECT_EQ(check.fault, c.fault);
        if (c.fault == FolderFault::None) {
            EXPECT_EQ(plat::GameFolderExists(c.gamePath), plat::Found::Yes);
            // The trial file is gone again.
            EXPECT_TRUE(fs::is_empty(*plat::ResolveGamePath(c.gamePath)));
        } else {
            EXPECT_EQ(check.path, real(c.named));
        }
    }
    // A folder that cannot be written (not seen by the superuser, whom permissions do not stop).
    if (::geteuid() != 0) {
        for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
        fs::create_directories(real("QLT"));
        fs::permissions(real("QLT"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(plat::MakeWritableGameFolder("QLT\\MAP").fault, FolderFault::CannotMake);
        EXPECT_EQ(plat::MakeWritableGameFolder("QLT").fault, FolderFault::CannotWrite);
        fs::permissions(real("QLT"), fs::perms::owner_all);
    }
}

// A failed read, write, folder rename, removal, copy or deletion says why, as the system gave it or
// as what stood under the name; a success after it leaves that as it was.
TEST_F(GameFiles, AFailedOperationSaysWhyInTheSystemsWords) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> operation;
        std::string why;
        bool asPlainUser = false;
    } cases[] = {
        {"a read of a missing file", [] {}, [] { return plat::ReadGameFile("QLT\\a.txt", plat::kAnySize).has_value(); },
         "No such file or directory"},
        {"a read of a folder", [&] { fs::create_directories(real("QLT/a.txt")); },
         [] { return plat::ReadGameFile("QLT\\a.txt", plat::kAnySize).has_value(); }, "a folder stands in place of the file"},
        {"a read of a link that leads nowhere",
         [&] {
             fs::create_directories(real("QLT"));
             fs::create_symlink(real("QLT/gone"), real("QLT/a.txt"));
         },
         [] { return plat::ReadGameFile("QLT\\a.txt", plat::kAnySize).has_value(); }, "a link that leads nowhere"},
        {"a read of a file the player may not read",
         [&] {
             writeReal("QLT/a.txt", "a");
             fs::permissions(real("QLT/a.txt"), fs::perms::none);
         },
         [] { return plat::ReadGameFile("QLT\\a.txt", plat::kAnySize).has_value(); }, "Permission denied", true},
        {"a write into a missing folder", [] {}, [] { return plat::WriteGameFileAtomic("QLT\\a.txt", std::string_view("a")); },
         "its folder cannot be used: No such file or directory"},
        {"a write over a folder", [&] { fs::create_directories(real("QLT/a.txt")); },
         [] { return plat::WriteGameFileAtomic("QLT\\a.txt", std::string_view("a")); }, "a folder stands in place of the file"},
        {"a write into a folder the player may not write",
         [&] {
             fs::create_directories(real("QLT"));
             fs::permissions(real("QLT"), fs::perms::owner_read | fs::perms::owner_exec);
         },
         [] { return plat::WriteGameFileAtomic("QLT\\a.txt", std::string_view("a")); },
         "no temporary file can be made beside it: Permission denied", true},
        {"a folder made where a file stands", [&] { writeReal("QLT", "x"); }, [] { return plat::MakeGameFolder("QLT\\MAP"); },
         real("QLT/MAP") + " cannot be made: Not a directory"},
        {"a folder renamed to a name in use",
         [&] {
             fs::create_directories(real("QLT/a"));
             writeReal("QLT/b", "b");
         },
         [] { return plat::RenameGameFolder("QLT\\a", "QLT\\b"); }, "the new name is taken: File exists"},
        {"a missing folder renamed", [&] { fs::create_directories(real("QLT")); },
         [] { return plat::RenameGameFolder("QLT\\a", "QLT\\b"); }, "the folder to rename is missing"},
        {"a folder renamed through a link",
         [&] {
             fs::create_directories(real("elsewhere/a"));
             fs::create_directory_symlink(real("elsewhere"), real("QLT"));
         },
         [] { return plat::RenameGameFolder("QLT\\a", "QLT\\b"); },
         real("QLT") + " is a link: what it leads to is not the game's to change"},
        {"a file removed as a folder", [&] { writeReal("QLT/a", "a"); }, [] { return plat::RemoveGameFolder("QLT\\a"); },
         "no folder of the game's own stands under the name (a file or a link)"},
        {"a copy of a missing file", [&] { fs::create_directories(real("QLT")); },
         [] { return plat::CopyGameFile("QLT\\a", "QLT\\b", plat::kAnySize); }, real("QLT/a") + ": No such file or directory"},
        {"a folder deleted as a file", [&] { fs::create_directories(real("QLT/a")); },
         [] { return plat::DeleteGameFile("QLT\\a") != plat::Deletion::Failed; }, "a folder stands in place of the file"},
        {"a path leaving the game folder", [] {}, [] { return plat::ReadGameFile("..\\a.txt", plat::kAnySize).has_value(); },
         "not a path inside the game folder"},
    };
    int unheld = 0;   // cases that need permissions that do not hold here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
        c.arrange();
        {
            std::optional<testsupport::AsPlainUser> user;
            if (c.asPlainUser && !user.emplace(folder_).works()) {
                ++unheld;
                continue;
            }
            EXPECT_FALSE(c.operation());
        }
        EXPECT_EQ(plat::LastFileFault(), c.why);
        ASSERT_TRUE(plat::WriteGameFileAtomic("fine.txt", std::string_view("fine")));
        EXPECT_EQ(plat::LastFileFault(), c.why);
        if (fs::exists(real("QLT"))) fs::permissions(real("QLT"), fs::perms::owner_all);
    }
    if (unheld > 0) GTEST_SKIP() << "permissions do not hold for this test's user: " << unheld << " cases not tried";
}

// A read opens the file once without waiting and checks what it opened before it reads: a plain
// file within the caller's bound is read whole; anything else is refused for what it is, a file
// over the bound unread. A read by the game's path and one by the real path answer alike.
TEST_F(GameFiles, AReadOpensOnceWithoutWaitingAndRefusesWhatIsNoPlainFileOrTooLarge) {
    const std::string sixteen = "0123456789abcdef";
    auto sparse = [&](const std::string& relative, off_t bytes) { testsupport::MakeSparseFile(real(relative), bytes); };
    struct Case {
        const char* what;
        std::function<void()> make;
        uint64_t bound;
        std::string why;   // empty: read whole
        bool pipe = false;
    } cases[] = {
        {"a file at the bound", [&] { writeReal("QLT/a.txt", sixteen); }, 16, ""},
        {"an empty file", [&] { writeReal("QLT/a.txt", ""); }, 16, ""},
        {"a file one byte over the bound", [&] { writeReal("QLT/a.txt", sixteen + "!"); }, 16,
         "it holds 17 bytes, more than such a file ever holds (at most 16)"},
        {"a sparse 8 GB file", [&] { sparse("QLT/a.txt", off_t{8} << 30); }, uint64_t{1} << 20,
         "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)"},
        {"a link to a sparse 8 GB file",
         [&] {
             sparse("QLT/huge", off_t{8} << 30);
             fs::create_symlink(real("QLT/huge"), real("QLT/a.txt"));
         },
         uint64_t{1} << 20, "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)"},
        {"a link to a file", [&] { writeReal("QLT/b.txt", sixteen); fs::create_symlink("b.txt", real("QLT/a.txt")); },
         plat::kAnySize, ""},
        {"a folder", [&] { fs::create_directories(real("QLT/a.txt")); }, plat::kAnySize, "a folder stands in place of the file"},
        {"a pipe", [] {}, plat::kAnySize, "neither a plain file nor a folder stands under the name", true},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", real("QLT/a.txt")); }, plat::kAnySize,
         "neither a plain file nor a folder stands under the name"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", real("QLT/a.txt")); }, plat::kAnySize,
         "neither a plain file nor a folder stands under the name"},
        {"a socket, which cannot be opened", [&] { MakeSocket(real("QLT/a.txt")); }, plat::kAnySize,
         "neither a plain file nor a folder stands under the name"},
        {"a link that leads nowhere", [&] { fs::create_symlink(real("QLT/gone"), real("QLT/a.txt")); }, plat::kAnySize,
         "a link that leads nowhere"},
        {"a loop of links", [&] { fs::create_symlink("a.txt", real("QLT/a.txt")); }, plat::kAnySize, "a loop of links"},
        {"nothing", [] {}, plat::kAnySize, "No such file or directory"},
    };
    const std::function<std::optional<std::vector<uint8_t>>(uint64_t)> reads[] = {
        [](uint64_t bound) { return plat::ReadGameFile("QLT\\a.txt", bound); },
        [&](uint64_t bound) { return plat::ReadFileByRealPath(real("QLT/a.txt"), bound); },
    };
    for (const auto& read : reads) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (&read == &reads[0] ? ", by the game's path" : ", by the real path"));
            fs::remove_all(real("QLT"));
            fs::create_directories(real("QLT"));
            std::optional<testsupport::PipeWatch> pipe;
            if (c.pipe) {
                ASSERT_TRUE(pipe.emplace(real("QLT/a.txt")).made());
            }
            c.make();
            const auto bytes = read(c.bound);
            EXPECT_EQ(bytes.has_value(), c.why.empty());
            if (c.why.empty()) {
                ASSERT_TRUE(bytes.has_value());
                EXPECT_EQ(std::string(bytes->begin(), bytes->end()), readReal("QLT/a.txt"));
            } else {
                EXPECT_EQ(plat::LastFileFault(), c.why);
            }
            if (pipe) {
                EXPECT_FALSE(pipe->waitedOn()) << "the pipe was waited on";
            }
        }
    }
}

// An open that fails is said for what stands under the name: a plain file found there (gone at
// the open and back when looked at, or one the system would not open) in the open's own words,
// anything else for what it is. Which kind of failure it was: nothing there only where the system
// answers that no such name exists (or that a part of the path is a file); the system's failure
// wherever it fails to open a file that stands there, or fails to look at what stands there (or
// where a link there leads), as a failing disk does, whatever stands there.
TEST_F(GameFiles, AFailedOpenIsSaidForWhatStandsThere) {
    struct Reset {
        ~Reset() { plat::SetReadFault({}); }
    } reset;
    using plat::ReadFailure;
    struct Case {
        const char* what;
        std::function<void()> make;
        int openError;
        int statError;
        std::string why;
        ReadFailure failure;
    } cases[] = {
        {"a file gone at its open and back", [&] { writeReal("QLT/a.txt", "back"); }, ENOENT, 0, "No such file or directory",
         ReadFailure::SystemFailed},
        {"a link to a file gone at its open and back",
         [&] {
             writeReal("QLT/b.txt", "back");
             fs::create_symlink("b.txt", real("QLT/a.txt"));
         },
         ENOENT, 0, "No such file or directory", ReadFailure::SystemFailed},
        {"a file the system would not open", [&] { writeReal("QLT/a.txt", "there"); }, EMFILE, 0, "Too many open files",
         ReadFailure::SystemFailed},
        {"nothing", [] {}, ENOENT, 0, "No such file or directory", ReadFailure::NothingThere},
        {"a path through a file",
         [&] {
             fs::remove_all(real("QLT"));
             writeReal("QLT", "a file");
         },
         ENOTDIR, 0, "Not a directory", ReadFailure::NothingThere},
        {"a folder", [&] { fs::create_directories(real("QLT/a.txt")); }, ENOENT, 0, "a folder stands in place of the file",
         ReadFailure::NoFileToRead},
        {"a link that leads nowhere", [&] { fs::create_symlink("gone.txt", real("QLT/a.txt")); }, ENOENT, 0, "a link that leads nowhere",
         ReadFailure::NoFileToRead},
        // Every look failing, the first to fail is the resolver's, at the first name of the path:
        // whether it is a link decides how the names below it are matched.
        {"a file on a failing disk", [&] { writeReal("QLT/a.txt", "there"); }, EIO, EIO,
         real("QLT") + " cannot be looked at: Input/output error", ReadFailure::SystemFailed},
        {"nothing, on a failing disk", [] {}, EIO, EIO, real("QLT") + " cannot be looked at: Input/output error",
         ReadFailure::SystemFailed},
        {"a folder not to be searched", [] {}, EACCES, EACCES, real("QLT") + " cannot be looked at: Permission denied",
         ReadFailure::SystemFailed},
        // The link itself can be looked at; where it leads cannot (a name too long for the system).
        {"a link the system fails to follow", [&] { fs::create_symlink(std::string(300, 'x'), real("QLT/a.txt")); }, 0, 0,
         "File name too long", ReadFailure::SystemFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real("QLT"));
        fs::create_directories(real("QLT"));
        c.make();
        plat::SetReadFault({.openError = c.openError, .statError = c.statError});
        EXPECT_FALSE(plat::ReadGameFile("QLT\\a.txt", plat::kAnySize).has_value());
        EXPECT_EQ(plat::LastFileFault(), c.why);
        EXPECT_EQ(plat::LastReadFailure(), c.failure);
        EXPECT_FALSE(plat::CheckedFile::Open("QLT\\a.txt", plat::kAnySize).IsOpen());
        EXPECT_EQ(plat::LastReadFailure(), c.failure);
        plat::SetReadFault({});
    }
    fs::remove_all(real("QLT"));
}

// What stands under a name is nothing only where the system answers so (no such name, or a part
// of the path that is a file); where it fails to look (a failing disk, a folder on the way it may
// not search) the answer is Unknown, with why, and never nothing. A fault named for one file
// leaves every other name as it is.
TEST_F(GameFiles, ANameTheSystemFailsToLookAtIsNeverTakenForNothing) {
    struct Reset {
        ~Reset() { plat::SetReadFault({}); }
    } reset;
    using plat::NameKind;
    writeReal("QLT/file.txt", "a file");
    fs::create_directories(real("QLT/folder"));
    fs::create_symlink("gone.txt", real("QLT/dead-link"));
    fs::create_symlink(std::string(300, 'x'), real("QLT/long-link"));
    struct Case {
        const char* gamePath;
        int statError;
        NameKind kind;
    } cases[] = {
        {"QLT\\nothing.txt", 0, NameKind::Missing},
        {"QLT\\file.txt\\below.txt", 0, NameKind::Missing},
        {"QLT\\folder", 0, NameKind::Folder},
        {"QLT\\file.txt", 0, NameKind::Other},
        {"QLT\\dead-link", 0, NameKind::Other},
        {"QLT\\long-link", 0, NameKind::Other},
        {"QLT\\file.txt", EIO, NameKind::Unknown},
        {"QLT\\folder", EIO, NameKind::Unknown},
        {"QLT\\nothing.txt", EIO, NameKind::Unknown},
        {"QLT\\nothing.txt", EACCES, NameKind::Unknown},
        {"QLT\\nothing.txt", ENOENT, NameKind::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gamePath) + " " + std::to_string(c.statError));
        plat::SetReadFault({.statError = c.statError});
        EXPECT_EQ(plat::GameNameKind(c.gamePath), c.kind);
        if (c.kind == NameKind::Unknown) {
            // Every look failing, the first to fail is the resolver's, at the first name of the path.
            EXPECT_EQ(plat::LastFileFault(), real("QLT") + " cannot be looked at: " + std::strerror(c.statError));
        }
        plat::SetReadFault({});
    }
    plat::SetReadFault({.openError = EIO, .statError = EIO, .onlyName = "QLT/file.txt"});
    EXPECT_EQ(plat::GameNameKind("QLT\\file.txt"), NameKind::Unknown);
    EXPECT_FALSE(plat::ReadGameFile("QLT\\file.txt", plat::kAnySize).has_value());
    EXPECT_EQ(plat::GameNameKind("QLT\\folder"), NameKind::Folder);
    writeReal("QLT/other/file.txt", "the same name in another folder");
    EXPECT_EQ(plat::GameNameKind("QLT\\other\\file.txt"), NameKind::Other);
    // A path that ends in the same characters, but not at a folder's edge.
    writeReal("xQLT/file.txt", "a name that ends alike");
    EXPECT_EQ(plat::GameNameKind("xQLT\\file.txt"), NameKind::Other);
    EXPECT_TRUE(plat::ReadGameFile("xQLT\\file.txt", plat::kAnySize).has_value());
}

// A file whose bytes find no memory, at the size its open found or at what it grew to while it
// was read, is refused as any file that cannot be read, and nothing is thrown: the game goes on
// without it. A copy of it writes nothing.
TEST_F(GameFiles, AFileWhoseBytesFindNoMemoryIsRefusedAndNothingIsThrown) {
    struct Reset {
        ~Reset() { plat::SetReadFault({}); }
    } reset;
    writeReal("QLT/a.txt", std::string(100, 'a'));
    // A file of the system's whose size is 0 at the open and whose lines come as it is read.
    fs::create_symlink("/proc/self/status", real("QLT/grows.txt"));
    struct Case {
        const char* what;
        const char* gamePath;
        uint64_t memory;
        std::string why;   // the start of it; empty: read whole
    } cases[] = {
        {"a file larger than the memory", "QLT\\a.txt", 99, "no memory for its 100 bytes"},
        {"a file that grows past it while read", "QLT\\grows.txt", 16, "no memory for its "},
        {"a file within it", "QLT\\a.txt", 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetReadFault({.memory = c.memory});
        std::optional<std::vector<uint8_t>> bytes;
        EXPECT_NO_THROW(bytes = plat::ReadGameFile(c.gamePath, plat::kAnySize));
        EXPECT_EQ(bytes.has_value(), c.why.empty());
        if (!c.why.empty()) {
            const std::string why = plat::LastFileFault();
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
            EXPECT_EQ(why.substr(why.size() - 6), " bytes") << why;
        }
    }
    plat::SetReadFault({.memory = 99});
    EXPECT_FALSE(plat::CopyGameFile("QLT\\a.txt", "QLT\\b.txt", plat::kAnySize));
    EXPECT_EQ(plat::LastFileFault(), real("QLT/a.txt") + ": no memory for its 100 bytes");
    EXPECT_FALSE(fs::exists(real("QLT/b.txt")));
}

// A file written atomically keeps the permissions of the plain file it replaces; a new one, or one
// that takes the place of something else (a socket), takes those of any new file of its folder:
// the umask's (027 here, so 0640).
TEST_F(GameFiles, AnAtomicWriteKeepsAPlainFilesPermissionsAndGivesANewFileTheUsualOnes) {
    struct Case {
        const char* what;
        std::function<void()> make;
        mode_t mode;
    } cases[] = {
        {"a file of its owner's only",
         [&] {
             writeReal("QLT/config.ine", "old");
             fs::permissions(real("QLT/config.ine"), fs::perms::owner_read | fs::perms::owner_write);
         },
         0600},
        {"a file everyone may write",
         [&] {
             writeReal("QLT/config.ine", "old");
             fs::permissions(real("QLT/config.ine"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                         fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         },
         0666},
        {"nothing", [] {}, 0640},
        {"a socket",
         [&] {
             MakeSocket(real("QLT/config.ine"));
             ::chmod(real("QLT/config.ine").c_str(), 0755);
         },
         0640},
    };
    struct RestoreUmask {
        mode_t was = ::umask(027);
        ~RestoreUmask() { ::umask(was); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real("QLT"));
        fs::create_directories(real("QLT"));
        c.make();
        ASSERT_TRUE(plat::WriteGameFileAtomic("QLT\\config.ine", std::string_view("new")));
        struct stat st;
        ASSERT_EQ(::lstat(real("QLT/config.ine").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(readReal("QLT/config.ine"), "new");
    }
}

// A folder built to replace another takes its permissions: the folder the mode of the one it
// replaces, each file the mode of the plain file of the same name there (a link followed to the
// file it leads to). A file with no plain file of its name there keeps its own, and so does all of
// it where nothing is replaced. A name there the system fails to look at fails it, naming it.
TEST_F(GameFiles, AFolderBuiltToReplaceAnotherTakesItsPermissions) {
    auto modeOf = [this](const std::string& relative) {
        struct stat st{};
        EXPECT_EQ(::lstat(real(relative).c_str(), &st), 0) << relative;
        return st.st_mode & 07777;
    };
    auto make = [this](const std::string& relative, mode_t mode) {
        writeReal(relative, "bytes");
        ::chmod(real(relative).c_str(), mode);
    };
    make("QLT/old/MP1.qlm", 0600);
    make("QLT/old/data.qlm", 0640);
    make("elsewhere/linked.qlm", 0604);
    fs::create_symlink(real("elsewhere/linked.qlm"), real("QLT/old/MP2.qlm"));
    fs::create_symlink(real("QLT/old/gone"), real("QLT/old/MP3.qlm"));
    fs::create_directories(real("QLT/old/MP4.qlm"));
    ::chmod(real("QLT/old").c_str(), 0710);
    for (const char* name : {"MP1.qlm", "data.qlm", "MP2.qlm", "MP3.qlm", "MP4.qlm", "MP5.qlm"}) make(std::string("QLT/new/") + name, 0644);
    ::chmod(real("QLT/new").c_str(), 0755);

    ASSERT_TRUE(plat::TakeFolderModes("QLT\\old", "QLT\\new"));
    const struct {
        const char* name;
        mode_t mode;
    } expected[] = {
        {"QLT/new", 0710},
        {"QLT/new/MP1.qlm", 0600},
        {"QLT/new/data.qlm", 0640},
        {"QLT/new/MP2.qlm", 0604},   // the file the link leads to
        {"QLT/new/MP3.qlm", 0644},   // a link that leads nowhere: no file replaced
        {"QLT/new/MP4.qlm", 0644},   // a folder: no file replaced
        {"QLT/new/MP5.qlm", 0644},   // nothing of that name
    };
    for (const auto& e : expected) EXPECT_EQ(modeOf(e.name), e.mode) << e.name;

    // Nothing to replace: the new folder keeps its modes.
    make("QLT/fresh/MP1.qlm", 0644);
    ::chmod(real("QLT/fresh").c_str(), 0755);
    EXPECT_TRUE(plat::TakeFolderModes("QLT\\missing", "QLT\\fresh"));
    EXPECT_EQ(modeOf("QLT/fresh"), 0755u);
    EXPECT_EQ(modeOf("QLT/fresh/MP1.qlm"), 0644u);

    // A file replaced whose mode cannot be known: false, naming it, and the folder built keeps
    // the modes it had.
    plat::SetReadFault({.statError = EIO, .onlyName = "old/MP1.qlm"});
    EXPECT_FALSE(plat::TakeFolderModes("QLT\\old", "QLT\\fresh"));
    plat::SetReadFault({});
    EXPECT_EQ(plat::LastFileFault(), real("QLT/old/MP1.qlm") + " cannot be looked at: Input/output error");
    EXPECT_EQ(modeOf("QLT/fresh"), 0755u);
    EXPECT_EQ(modeOf("QLT/fresh/MP1.qlm"), 0644u);
}

TEST_F(GameFiles, TemporariesLeftByInterruptedWritesAreRemovedAndNothingElse) {
    writeReal("QLT/config.ine", "settings");
    writeReal("QLT/.config.ine.tmp-a1B2c3", "cut short");
    writeReal("QLT/MAP/dat-1/.MP1.qlm.tmp-XyZ789", "cut short");
    writeReal("QLT/MAP/dat3/.data.qlm.tmp-000000", "cut short");
    // Not temporaries of ours: a hidden file, a wrong mark, a mark without the leading dot.
    writeReal("QLT/.profile", "p");
    writeReal("QLT/.config.ine.tmp-abc", "p");
    writeReal("QLT/config.ine.tmp-abcdef", "p");
    writeReal("QLT/.config.ine.tmp-ab_def", "p");
    // A link to a folder elsewhere is not walked into.
    writeReal("outside/.x.tmp-abcdef", "outside");
    fs::create_directory_symlink(real("outside"), real("QLT/MAP/linked"));

    EXPECT_EQ(plat::RemoveLeftoverTemporaries("\\QLT"), 3);
    EXPECT_EQ(entriesOf("QLT"), (std::vector<std::string>{".config.ine.tmp-ab_def", ".config.ine.tmp-abc", ".profile",
                                                          "MAP", "config.ine", "config.ine.tmp-abcdef"}));
    EXPECT_TRUE(entriesOf("QLT/MAP/dat-1").empty());
    EXPECT_TRUE(entriesOf("QLT/MAP/dat3").empty());
    EXPECT_EQ(readReal("outside/.x.tmp-abcdef"), "outside");
    EXPECT_EQ(plat::RemoveLeftoverTemporaries("\\QLT"), 0);
    EXPECT_EQ(plat::RemoveLeftoverTemporaries("\\missing"), 0);
}

TEST_F(GameFiles, TemporariesOfNamedFilesAreRemovedThroughALinkAndNoOthers) {
    // A save folder the player keeps elsewhere and linked in.
    const std::string longest = std::string(255, 'n');
    writeReal("outside/.MP1.qlm.tmp-a1B2c3", "cut short");
    writeReal("outside/." + longest.substr(0, 243) + ".tmp-zzzzzz", "cut short");
    // The player's: a temporary-like name of another file or of ours in other letter case, a name
    // that only starts like ours, the game's own file itself.
    writeReal("outside/.notes.txt.tmp-abcdef", "p");
    writeReal("outside/.DATA.QLM.tmp-000000", "p");
    writeReal("outside/.MP1.qlm.bak.tmp-abcdef", "p");
    writeReal("outside/MP1.qlm", "p");
    fs::create_directories(real("QLT/MAP"));
    fs::create_directory_symlink(real("outside"), real("QLT/MAP/dat3"));

    EXPECT_EQ(plat::RemoveLeftoverTemporariesOf("\\QLT\\MAP\\dat3", {"MP1.qlm", "data.qlm", longest}), 2);
    // Through a link only the exact names are the game's: DATA.QLM is the player's file.
    EXPECT_EQ(entriesOf("outside"), (std::vector<std::string>{".DATA.QLM.tmp-000000", ".MP1.qlm.bak.tmp-abcdef",
                                                              ".notes.txt.tmp-abcdef", "MP1.qlm"}));
    EXPECT_TRUE(fs::is_symlink(real("QLT/MAP/dat3")));
    EXPECT_EQ(plat::RemoveLeftoverTemporariesOf("\\QLT\\MAP\\missing", {"MP1.qlm"}), 0);
}

TEST_F(GameFiles, AtomicWritesWorkForTheLongestNames) {
    // The temporary of a 255-byte name cannot be that name plus its mark; it is shortened.
    const std::string longest = std::string(255, 'n');
    fs::create_directories(real("data"));
    ASSERT_TRUE(plat::WriteGameFileAtomic("data\\" + longest, std::string_view("whole")));
    EXPECT_EQ(readReal("data/" + longest), "whole");
    EXPECT_EQ(entriesOf("data"), (std::vector<std::string>{longest}));
}

TEST_F(GameFiles, CopyReplacesTheTargetAndAMissingSourceChangesNothing) {
    writeReal("PAC/cgcchange/x.qwn", "patched");
    writeReal("data/bcag/CGB/x.qwn", "original");
    ASSERT_TRUE(plat::CopyGameFile("PAC\\cgcchange\\x.qwn", "data\\bcag\\cgb\\X.QWN", plat::kAnySize));
    EXPECT_EQ(readReal("data/bcag/CGB/x.qwn"), "patched");
    EXPECT_EQ(readReal("PAC/cgcchange/x.qwn"), "patched");
    EXPECT_FALSE(plat::CopyGameFile("PAC\\cgcchange\\none.qwn", "data\\bcag\\cgb\\x.qwn", plat::kAnySize));
    EXPECT_EQ(readReal("data/bcag/CGB/x.qwn"), "patched");
    EXPECT_FALSE(plat::CopyGameFile("PAC\\cgcchange", "data\\bcag\\cgb\\y.qwn", plat::kAnySize));   // a folder
    EXPECT_FALSE(fs::exists(real("data/bcag/CGB/y.qwn")));
}

TEST_F(GameFiles, FileCallsAreRecordedWithTheGamePath) {
    writeReal("QLT/config.ine", "x");
    plat::Recorder rec;
    plat::ReadGameFile("QLT\\config.ine", plat::kAnySize);
    plat::WriteGameFileAtomic("QLT\\config.ine", std::string_view("y"));
    plat::MakeGameFolder("QLT\\MAP");
    plat::CopyGameFile("QLT\\config.ine", "QLT\\MAP\\c.ine", plat::kAnySize);
    EXPECT_EQ(rec.callsStartingWith("File"),
              (std::vector<std::string>{"FileRead QLT\\config.ine", "FileWrite QLT\\config.ine",
                                        "FileCopy QLT\\config.ine QLT\\MAP\\c.ine"}));
    EXPECT_EQ(rec.callsStartingWith("Folder"), std::vector<std::string>{"FolderMake QLT\\MAP"});
}

// A folder on another file system than the program folder's, for copies that cannot be links;
// empty where the machine has none (the test that needs it then says so and skips that part).
std::string FolderOnAnotherFileSystem(const std::string& programFolder) {
    struct stat here;
    struct stat there;
    std::string pattern = "/dev/shm/io-test-other-XXXXXX";
    if (::stat(programFolder.c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev ||
        ::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// A file opened and checked once is what is read and what is copied, whatever stands under its
// name afterwards: the name swapped for a link to a huge file, a folder, a pipe, another file, or
// nothing. Each copy is a plain file of its own (no second name of another) holding the bytes that
// were checked, over an existing name, under a new one and on another file system.
TEST_F(GameFiles, ACheckedFileIsTheFileItOpenedWhateverItsNameBecomes) {
    const std::string elsewhere = FolderOnAnotherFileSystem(folder_);
    const std::string checked = "the checked map state";
    struct Case {
        const char* what;
        std::function<void(const std::string&)> swap;
    } cases[] = {
        {"a link to a huge file", [&](const std::string& path) {
             testsupport::MakeSparseFile(real("huge"), testsupport::kEightGigabytes);
             fs::create_symlink(real("huge"), path);
         }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"another file", [](const std::string& path) { std::ofstream(path) << "another file"; }},
        {"nothing", [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real("QLT"));
        fs::remove(real("huge"));
        writeReal("QLT/MAP/dat2/MP3.qlm", checked);
        writeReal("QLT/MAP/dat-1/MP3.qlm", "the old map state");
        fs::create_directories(real("QLT/MAP/dat4"));
        if (!elsewhere.empty()) {
            fs::remove_all(elsewhere + "/dat5");
            fs::create_directories(elsewhere + "/dat5");
            fs::create_directory_symlink(elsewhere + "/dat5", real("QLT/MAP/dat5"));
        }
        const plat::CheckedFile file = plat::CheckedFile::Open("QLT\\MAP\\dat2\\MP3.qlm", 1 << 20);
        ASSERT_TRUE(file.IsOpen());
        fs::remove(real("QLT/MAP/dat2/MP3.qlm"));
        c.swap(real("QLT/MAP/dat2/MP3.qlm"));

        const auto bytes = file.Read();
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), checked);
        // Over an existing name, into a new one, and onto another file system.
        std::vector<std::string> targets = {"QLT/MAP/dat-1/MP3.qlm", "QLT/MAP/dat4/MP3.qlm"};
        if (!elsewhere.empty()) targets.push_back("QLT/MAP/dat5/MP3.qlm");
        for (const std::string& target : targets) {
            std::string gamePath = target;
            std::replace(gamePath.begin(), gamePath.end(), '/', '\\');
            ASSERT_TRUE(file.CopyTo(gamePath)) << target << ": " << plat::LastFileFault();
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(real(target)))) << target;
            EXPECT_EQ(readReal(target), checked) << target;
            EXPECT_EQ(entriesOf(fs::path(target).parent_path().string()), std::vector<std::string>{"MP3.qlm"}) << target;
        }
        for (const std::string& target : targets) EXPECT_EQ(fs::hard_link_count(real(target)), 1u) << target;
        // Read again, it is the same file still.
        const auto again = file.Read();
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(std::string(again->begin(), again->end()), checked);
    }
    if (!elsewhere.empty()) fs::remove_all(elsewhere);
    if (elsewhere.empty()) GTEST_SKIP() << "no folder on another file system here: the copy was not tried";
}

// A copy shares nothing with the file it came from: written in place afterwards (as a backup
// tool's copy writes into an existing file), either one changes alone. A copy made again over
// the first leaves no temporary beside it.
TEST_F(GameFiles, ACopyIsAFileOfItsOwn) {
    writeReal("QLT/MAP/dat2/MP1.qlm", "the camp");
    fs::create_directories(real("QLT/MAP/dat-1"));
    const plat::CheckedFile file = plat::CheckedFile::Open("QLT\\MAP\\dat2\\MP1.qlm", 1 << 20);
    plat::FolderFlush flush("QLT\\MAP\\dat-1");
    ASSERT_TRUE(file.CopyTo("QLT\\MAP\\dat-1\\MP1.qlm", flush));
    ASSERT_TRUE(flush.Flush()) << plat::LastFileFault();
    ASSERT_TRUE(file.CopyTo("QLT\\MAP\\dat-1\\MP1.qlm"));
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"MP1.qlm"});
    EXPECT_EQ(fs::hard_link_count(real("QLT/MAP/dat-1/MP1.qlm")), 1u);
    auto writeInPlace = [&](const std::string& relative, const std::string& bytes) {
        std::fstream out(real(relative), std::ios::in | std::ios::out | std::ios::binary);
        out << bytes;
    };
    writeInPlace("QLT/MAP/dat-1/MP1.qlm", "THE");
    EXPECT_EQ(readReal("QLT/MAP/dat2/MP1.qlm"), "the camp");
    writeInPlace("QLT/MAP/dat2/MP1.qlm", "a ca");
    EXPECT_EQ(readReal("QLT/MAP/dat-1/MP1.qlm"), "THE camp");
}

// Files written to reach the disk with their folder are not flushed one by one: the folder's one
// flush does it, each file through the descriptor that wrote it (no file is opened by its name
// again), files first, then the folder's names. A disk that fails a file's flush fails it, naming
// the file; one that fails the folder's flush fails it naming the folder, but a file system that
// cannot flush a folder at all (EINVAL) has it done. A flush that failed stays failed with its
// first words, flushing nothing again: the system reports a write-back error once, so a second
// flush could pass with the bytes lost.
TEST_F(GameFiles, FilesWrittenToBeFlushedWithTheirFolderAreFlushedByItsOneFlush) {
    writeReal("QLT/MAP/dat2/MP1.qlm", "the camp");
    fs::create_directories(real("QLT/MAP/dat3.new"));
    const plat::CheckedFile file = plat::CheckedFile::Open("QLT\\MAP\\dat2\\MP1.qlm", 1 << 20);
    plat::SetWriteFault({plat::WriteStep::Flush, EIO});
    EXPECT_FALSE(file.CopyTo("QLT\\MAP\\dat3.new\\MP2.qlm"));
    EXPECT_NE(plat::LastFileFault().find("cannot be flushed to the disk: Input/output error"), std::string::npos) << plat::LastFileFault();
    plat::FolderFlush flush("QLT\\MAP\\dat3.new");
    ASSERT_TRUE(file.CopyTo("QLT\\MAP\\dat3.new\\MP7.qlm", flush)) << plat::LastFileFault();
    ASSERT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat3.new\\data.qlm", std::string_view("the game"), flush))
        << plat::LastFileFault();
    EXPECT_EQ(readReal("QLT/MAP/dat3.new/MP7.qlm"), "the camp");
    EXPECT_EQ(readReal("QLT/MAP/dat3.new/data.qlm"), "the game");
    EXPECT_EQ(entriesOf("QLT/MAP/dat3.new"), (std::vector<std::string>{"MP7.qlm", "data.qlm"}));
    // The first file's flush goes through, the second's fails; asked again, with every step
    // working, the flush fails with the same words and flushes nothing.
    plat::SetWriteFault({plat::WriteStep::Flush, EIO, 1});
    EXPECT_FALSE(flush.Flush());
    const std::string firstFailure = real("QLT/MAP/dat3.new") + "/data.qlm cannot be flushed to the disk: Input/output error";
    EXPECT_EQ(plat::LastFileFault(), firstFailure);
    plat::SetWriteFault({plat::WriteStep::Flush, EIO});
    EXPECT_FALSE(flush.Flush());
    EXPECT_EQ(plat::LastFileFault(), firstFailure);
    plat::SetWriteFault({});
    EXPECT_FALSE(flush.Flush());
    EXPECT_EQ(plat::LastFileFault(), firstFailure);
    // A folder flush that failed stays failed too.
    plat::FolderFlush names("QLT\\MAP\\dat3.new");
    plat::SetWriteFault({plat::WriteStep::FolderFlush, EIO, 0, true});
    EXPECT_FALSE(names.Flush());
    EXPECT_EQ(plat::LastFileFault(), real("QLT/MAP/dat3.new") + " cannot be flushed to the disk: Input/output error");
    EXPECT_FALSE(names.Flush());
    EXPECT_EQ(plat::LastFileFault(), real("QLT/MAP/dat3.new") + " cannot be flushed to the disk: Input/output error");

    // Where the folder cannot be flushed at all, no file is opened by its name: a file swapped
    // under its name meanwhile is not what gets flushed.
    plat::SetWriteFault({plat::WriteStep::FolderFlush, EINVAL});
    plat::FolderFlush again("QLT\\MAP\\dat3.new");
    ASSERT_TRUE(file.CopyTo("QLT\\MAP\\dat3.new\\MP8.qlm", again)) << plat::LastFileFault();
    ASSERT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat3.new\\data.qlm", std::string_view("the game"), again));
    testsupport::OpenWatch opens;
    ASSERT_TRUE(opens.Watch(real("QLT/MAP/dat3.new"))) << std::strerror(errno);
    fs::remove(real("QLT/MAP/dat3.new/MP8.qlm"));
    ASSERT_EQ(::mkfifo(real("QLT/MAP/dat3.new/MP8.qlm").c_str(), 0644), 0);
    EXPECT_TRUE(again.Flush()) << plat::LastFileFault();
    EXPECT_EQ(opens.Opened(), std::vector<std::string>{""});   // the folder itself, for its flush
    plat::SetWriteFault({});
    EXPECT_TRUE(plat::FolderFlush("QLT\\MAP\\dat3.new").Flush()) << plat::LastFileFault();
    EXPECT_FALSE(plat::FolderFlush("QLT\\MAP\\dat9").Flush());
}

// A write whose file stands under its name but whose folder cannot be flushed after the rename is
// a write that may not outlast a crash: it fails, saying so. A file system that cannot flush a
// folder at all (EINVAL) has it done.
TEST_F(GameFiles, AnAtomicWriteWhoseFolderCannotBeFlushedFails) {
    struct Reset {
        ~Reset() { plat::SetWriteFault({}); }
    } reset;
    writeReal("QLT/MAP/dat-1/data.qlm", "the old game");
    plat::SetWriteFault({plat::WriteStep::FolderFlush, EIO});
    EXPECT_FALSE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("the new game")));
    EXPECT_EQ(plat::LastFileFault(), "written, but its folder cannot be flushed to the disk: Input/output error");
    EXPECT_FALSE(plat::SyncGameFolder("QLT\\MAP\\dat-1"));
    EXPECT_EQ(plat::LastFileFault(), real("QLT/MAP/dat-1") + " cannot be flushed to the disk: Input/output error");
    plat::SetWriteFault({plat::WriteStep::FolderFlush, EINVAL});
    EXPECT_TRUE(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("the newer game"))) << plat::LastFileFault();
    EXPECT_TRUE(plat::SyncGameFolder("QLT\\MAP\\dat-1")) << plat::LastFileFault();
    EXPECT_EQ(readReal("QLT/MAP/dat-1/data.qlm"), "the newer game");
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"data.qlm"});
}

// What a check refuses never opens, and a copy reads within its bound through what it opened:
// a source that is (or links to) a file over the bound is refused unread, and one that grows past
// the bound after its check is refused as it is read, nothing written in either case.
TEST_F(GameFiles, CopiesAreBoundedAndRefuseWhatTheCheckRefuses) {
    const std::string huge = "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)";
    testsupport::MakeSparseFile(real("huge"), testsupport::kEightGigabytes);
    fs::create_directories(real("QLT/MAP/dat-1"));
    fs::create_directories(real("QLT/MAP/dat2/MP4.qlm"));
    fs::create_symlink(real("huge"), real("QLT/MAP/dat2/MP3.qlm"));
    fs::create_symlink(real("gone"), real("QLT/MAP/dat2/MP5.qlm"));
    struct Case { const char* name; std::string reason; } cases[] = {
        {"MP3.qlm", huge},
        {"MP4.qlm", "a folder stands in place of the file"},
        {"MP5.qlm", "a link that leads nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string from = std::string("QLT\\MAP\\dat2\\") + c.name;
        const std::string to = std::string("QLT\\MAP\\dat-1\\") + c.name;
        EXPECT_FALSE(plat::CheckedFile::Open(from, 1 << 20).IsOpen());
        EXPECT_EQ(plat::LastFileFault(), c.reason);
        EXPECT_FALSE(plat::CopyGameFile(from, to, 1 << 20));
        EXPECT_EQ(plat::LastFileFault(), real(std::string("QLT/MAP/dat2/") + c.name) + ": " + c.reason);
    }
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{});

    // Grown in place past the bound after the check: neither read nor copied.
    writeReal("QLT/MAP/dat2/MP6.qlm", "small");
    const plat::CheckedFile file = plat::CheckedFile::Open("QLT\\MAP\\dat2\\MP6.qlm", 1 << 20);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_EQ(::truncate(real("QLT/MAP/dat2/MP6.qlm").c_str(), (1 << 20) + 1), 0);
    EXPECT_FALSE(file.Read().has_value());
    EXPECT_EQ(plat::LastFileFault(), "it grew past 1048576 bytes while it was read, more than such a file ever holds");
    EXPECT_FALSE(file.CopyTo("QLT\\MAP\\dat-1\\MP6.qlm"));
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{});
}

// A file by its real path is read as spelled, also outside the program folder: its letter case
// is not matched as a game path's is. It is no file call of the game, and nothing is recorded.
TEST_F(GameFiles, AFileByItsRealPathIsReadAsSpelledAndNotRecorded) {
    std::string outside = (fs::temp_directory_path() / "io-test-outside-XXXXXX").string();
    ASSERT_NE(::mkdtemp(outside.data()), nullptr);
    struct Remove {
        std::string folder;
        ~Remove() { fs::remove_all(folder); }
    } remove{outside};
    std::ofstream(outside + "/a.txt", std::ios::binary) << "0123456789abcdef";
    plat::Recorder rec;
    const auto bytes = plat::ReadFileByRealPath(outside + "/a.txt", 16);
    ASSERT_TRUE(bytes.has_value()) << plat::LastFileFault();
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "0123456789abcdef");
    EXPECT_FALSE(plat::ReadFileByRealPath(outside + "/A.TXT", 16).has_value());
    EXPECT_EQ(plat::LastFileFault(), "No such file or directory");
    EXPECT_EQ(rec.callsStartingWith("File"), std::vector<std::string>{});
}

// A folder's entries listed whole with what each one is, links not followed; an entry that is no
// folder deleted whatever it is (a link itself, never the file it leads to, a pipe, a socket), in a
// plain folder by its listed name and through a folder the player linked in by its game path; a
// folder under the name refused. Neither listing nor the plain deletion reaches through a link.
TEST_F(GameFiles, AFoldersEntriesAreListedWithTheirKindsAndAnyButAFolderDeleted) {
    writeReal("outside/old.qlm", "the old state");
    writeReal("QLT/MAP/dat-1/data.qlm", "game");
    fs::create_symlink(real("outside/old.qlm"), real("QLT/MAP/dat-1/MP5.qlm"));
    fs::create_symlink("nowhere", real("QLT/MAP/dat-1/MP6.qlm"));
    ASSERT_EQ(::mkfifo(real("QLT/MAP/dat-1/MP7.qlm").c_str(), 0600), 0);
    MakeSocket(real("QLT/MAP/dat-1/MP8.qlm"));
    fs::create_directories(real("QLT/MAP/dat-1/MP9.qlm"));
    using plat::EntryKind;
    const auto entries = plat::ListFolderEntries("qlt\\map\\DAT-1");
    ASSERT_TRUE(entries.has_value()) << plat::LastFileFault();
    std::map<std::string, EntryKind> kinds;
    for (const plat::FolderEntry& e : *entries) kinds[e.name] = e.kind;
    EXPECT_EQ(kinds, (std::map<std::string, EntryKind>{{"data.qlm", EntryKind::File},
                                                       {"MP5.qlm", EntryKind::Link},
                                                       {"MP6.qlm", EntryKind::Link},
                                                       {"MP7.qlm", EntryKind::Other},
                                                       {"MP8.qlm", EntryKind::Other},
                                                       {"MP9.qlm", EntryKind::Folder}}));
    EXPECT_EQ(plat::ListFolderEntries("QLT\\MAP\\dat9"), std::vector<plat::FolderEntry>{});   // nothing there
    for (const char* name : {"data.qlm", "MP5.qlm", "MP6.qlm", "MP7.qlm", "MP8.qlm"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(plat::DeleteFolderEntry("QLT\\MAP\\dat-1", name), plat::Deletion::Done);
        EXPECT_EQ(plat::DeleteFolderEntry("QLT\\MAP\\dat-1", name), plat::Deletion::NothingThere);
    }
    EXPECT_EQ(plat::DeleteFolderEntry("QLT\\MAP\\dat-1", "MP9.qlm"), plat::Deletion::Failed);
    EXPECT_EQ(plat::LastFileFault(), "a folder stands in place of the file");
    EXPECT_EQ(entriesOf("QLT/MAP/dat-1"), std::vector<std::string>{"MP9.qlm"});
    EXPECT_EQ(readReal("outside/old.qlm"), "the old state");

    // The working set linked in: listed and deleted entry by entry only by its game paths.
    fs::remove_all(real("QLT/MAP/dat-1"));
    fs::create_directory_symlink(real("outside"), real("QLT/MAP/dat-1"));
    fs::create_symlink(real("outside/old.qlm"), real("outside/MP5.qlm"));
    fs::create_directories(real("outside/MP9.qlm"));
    EXPECT_FALSE(plat::ListFolderEntries("QLT\\MAP\\dat-1").has_value());
    EXPECT_EQ(plat::DeleteFolderEntry("QLT\\MAP\\dat-1", "MP5.qlm"), plat::Deletion::Failed);
    EXPECT_EQ(plat::DeleteGameEntry("QLT\\MAP\\dat-1\\mp5.QLM"), plat::Deletion::NothingThere);   // only as spelled
    EXPECT_EQ(plat::DeleteGameEntry("QLT\\MAP\\dat-1\\MP5.qlm"), plat::Deletion::Done);
    EXPECT_EQ(plat::DeleteGameEntry("QLT\\MAP\\dat-1\\MP9.qlm"), plat::Deletion::Failed);
    EXPECT_EQ(entriesOf("outside"), (std::vector<std::string>{"MP9.qlm", "old.qlm"}));
    EXPECT_EQ(readReal("outside/old.qlm"), "the old state");
}

}  // namespace
