// What stands under a name, in every file call that looks: it stands, nothing stands there (the
// system answers so), or it cannot be looked at. A look or a listing the system fails is never
// taken for nothing: the call fails or answers Unknown, with the system's words, and nothing is
// made, written or deleted in place of what could not be seen.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/game_error.h"
#include "field/screens.h"
#include "io_helpers.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;
using plat::Found;
using plat::ReadFailure;

std::string Said(bool ok) { return ok ? "true" : "false"; }
std::string Said(Found found) { return found == Found::Yes ? "Yes" : found == Found::No ? "No" : "Unknown"; }
std::string Said(plat::NameKind kind) {
    switch (kind) {
        case plat::NameKind::Missing: return "Missing";
        case plat::NameKind::Folder: return "Folder";
        case plat::NameKind::Other: return "Other";
        case plat::NameKind::Unknown: return "Unknown";
    }
    return "?";
}
std::string Said(ReadFailure failure) {
    return failure == ReadFailure::NothingThere ? "NothingThere" : failure == ReadFailure::NoFileToRead ? "NoFileToRead" : "SystemFailed";
}
// A read: its bytes, or which kind of failure it was.
std::string Said(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : Said(plat::LastReadFailure());
}
std::string Said(const std::optional<std::vector<std::string>>& names) {
    if (!names) return "nullopt";
    std::string text;
    for (const std::string& name : *names) text += name + " ";
    return text;
}

std::string Said(const std::optional<std::vector<plat::FolderEntry>>& entries) {
    if (!entries) return "nullopt";
    std::string text;
    for (const plat::FolderEntry& entry : *entries) text += entry.name + " ";
    return text;
}

// A deletion's answer.
std::string Deleted(plat::Deletion deletion) {
    switch (deletion) {
    case plat::Deletion::Done: return "deleted";
    case plat::Deletion::NothingThere: return "nothing there";
    case plat::Deletion::Failed: break;
    }
    return "failed";
}
std::string Deleted(std::string_view gamePath) { return Deleted(plat::DeleteGameFile(gamePath)); }

// A write of the game's at an area exit that fails, as the player is told: the message box
// (headless, a line on stderr after the window's caption) and the error that ends the game.
std::string AreaExitSays(const std::function<void()>& areaExit) {
    game::ResetMapStateState();
    game::MapSetMaxX = 0;
    game::MapSetMaxY = 0;
    testing::internal::CaptureStderr();
    std::string error = "the game goes on";
    try {
        areaExit();
    } catch (const base::GameError& e) {
        error = e.what();
    }
    const std::string box = testing::internal::GetCapturedStderr();
    return box.substr(box.find(": ") + 2) + error;
}

class FileLooks : public iotest::HeadlessFolder {
protected:
    void TearDown() override {
        plat::SetReadFault({});
        plat::SetWriteFault({});
        plat::SetRenameFaults({});
        iotest::HeadlessFolder::TearDown();
    }

    // The player's folder spelled "qlt" where the game says "QLT", so every path into it goes
    // through a listing of the game's folder, and a map state spelled "mp5.qlm" where the game
    // says "MP5.qlm"; the picture folder "pac" likewise, outside the player's folder, and a file
    // under two spellings in it. Two files of their owner's only.
    void MakeFolder() {
        for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
        writeReal("qlt/config.ine", "settings");
        fs::permissions(real("qlt/config.ine"), fs::perms::owner_read | fs::perms::owner_write);
        writeReal("qlt/MAP/dat-1/data.qlm", "the save");
        writeReal("qlt/MAP/dat-1/MP3.qlm", "a map");
        writeReal("qlt/MAP/dat-1/mp5.qlm", "another map");
        writeReal("pac/twin.ine", "spelled so");
        writeReal("pac/Twin.ine", "spelled otherwise");
        fs::create_symlink("data.qlm/below", real("qlt/MAP/dat-1/through.qlm"));   // leads through a file
        writeReal("pac/stkchange/a.png", "picture");
        writeReal("pac/keep.ine", "kept");
        fs::permissions(real("pac/keep.ine"), fs::perms::owner_read | fs::perms::owner_write);
    }

    // Every entry below the program folder: its kind, and a file's bytes and permissions or a
    // link's target.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const auto& e : fs::recursive_directory_iterator(folder_)) {
            const std::string name = fs::relative(e.path(), folder_).string();
            const fs::file_status st = fs::symlink_status(e.path());
            if (fs::is_symlink(st)) {
                entries[name] = "link to " + fs::read_symlink(e.path()).string();
            } else if (fs::is_directory(st)) {
                entries[name] = "folder";
            } else {
                entries[name] = readReal(name) + " mode " + std::to_string(static_cast<int>(st.permissions()));
            }
        }
        return entries;
    }

    // The real path that `~` stands for in a case's words.
    std::string Real(std::string words) const {
        for (size_t at = words.find('~'); at != std::string::npos; at = words.find('~', at + folder_.size())) {
            words.replace(at, 1, folder_);
        }
        return words;
    }
};

// One row a failing look or listing, the call that meets it, its answer, and LastFileFault after
// it (`~` the program folder; starting with `*`, only its end is known, the entry named being the
// first the listing gives). Unless the row says the files may change, every file stands as it
// was, and nothing new stands beside it: above all no "QLT" made beside the "qlt" the game could
// not see.
TEST_F(FileLooks, ALookOrListingTheSystemFailsIsNeverTakenForNothing) {
    const std::string root = fs::path(folder_).filename().string();
    const plat::ReadFault gameFolderUnlisted{.onlyName = root, .listError = EIO, .listAfter = 0};
    const plat::ReadFault gameFolderUnopened{.onlyName = root, .listError = EMFILE, .listAfter = -1};
    const plat::ReadFault gameFolderCutShort{.onlyName = root, .listError = EIO, .listAfter = 1};
    const plat::ReadFault saveUnlisted{.onlyName = "dat-1", .listError = EIO, .listAfter = -1};
    const plat::ReadFault saveCutShort{.onlyName = "dat-1", .listError = EIO, .listAfter = 1};
    const plat::ReadFault mapUnseen{.statError = EIO, .onlyName = "dat-1/MP3.qlm"};
    const plat::ReadFault keptUnseen{.statError = EIO, .onlyName = "pac/keep.ine"};
    const plat::ReadFault picturesUnseen{.statError = EIO, .onlyName = "pac/stkchange"};
    const plat::ReadFault picturesUnlisted{.onlyName = "pac/stkchange", .listError = EIO};
    const plat::ReadFault pictureUnseen{.statError = EIO, .onlyName = "stkchange/a.png"};
    const plat::ReadFault saveUnopened{.onlyName = "dat-1", .listError = EMFILE, .listAfter = -1};
    const plat::ReadFault mapFolderUnseen{.statError = EACCES, .onlyName = "qlt/MAP"};
    const plat::ReadFault configUnseen{.statError = ENOMEM, .onlyName = "qlt/config.ine"};
    const plat::ReadFault keptUnseenNoMemory{.statError = ENOMEM, .onlyName = "pac/keep.ine"};
    const plat::ReadFault twinUnseen{.statError = EIO, .onlyName = "pac/twin.ine"};
    // The folder itself is seen; the look through it, links followed, fails.
    const plat::ReadFault picturesUnseenFollowed{.statError = EMFILE, .onlyName = "pac/stkchange", .followedLooksOnly = true};
    const plat::ReadFault noReadFault{};
    const std::string unlisted = "~ cannot be listed: Input/output error";
    struct Case {
        const char* what;
        plat::ReadFault fault;
        plat::WriteFault writeFault;
        std::function<std::string()> call;
        std::string answer;
        std::string why;
        bool keepsFiles = true;
    } cases[] = {
        // The resolver: a name not spelled as it stands is found by listing its folder.
        {"game folder unlisted: folder made", gameFolderUnlisted, {}, [] { return Said(plat::MakeGameFolder("QLT\\MAP\\dat3")); },
         "false", unlisted},
        {"game folder unlisted: file written", gameFolderUnlisted, {},
         [] { return Said(plat::WriteGameFileAtomic("QLT\\config.ine", std::string_view("new"))); }, "false", unlisted},
        {"game folder unlisted: folder to write in", gameFolderUnlisted, {},
         [] {
             const plat::FolderCheck check = plat::MakeWritableGameFolder("QLT\\MAP\\dat-1");
             return Said(check.fault == plat::FolderFault::CannotLook) + " " + check.path + ": " + check.reason;
         },
         Real("true ~: Input/output error"), unlisted},
        {"game folder unlisted: copy", gameFolderUnlisted, {},
         [] { return Said(plat::CopyGameFile("pac\\keep.ine", "QLT\\keep.ine", plat::kAnySize)); }, "false", unlisted},
        {"game folder unlisted: read", gameFolderUnlisted, {}, [] { return Said(plat::ReadGameFile("QLT\\config.ine", 100)); },
         "SystemFailed", unlisted},
        {"game folder unlisted: kind", gameFolderUnlisted, {}, [] { return Said(plat::GameNameKind("QLT\\MAP")); }, "Unknown", unlisted},
        {"game folder unlisted: folder there", gameFolderUnlisted, {}, [] { return Said(plat::GameFolderExists("QLT\\MAP")); },
         "Unknown", unlisted},
        {"game folder unlisted: link on the way", gameFolderUnlisted, {}, [] { return Said(plat::GamePathPassesLink("QLT\\MAP")); },
         "Unknown", unlisted},
        {"game folder unlisted: files listed", gameFolderUnlisted, {}, [] { return Said(plat::ListPlainFiles("QLT\\MAP\\dat-1")); },
         "nullopt", unlisted},
        {"game folder unlisted: files deleted", gameFolderUnlisted, {}, [] { return Said(plat::DeletePlainFilesIn("QLT\\MAP\\dat-1")); },
         "false", unlisted},
        {"game folder unlisted: file deleted", gameFolderUnlisted, {},
         [] { return Deleted("QLT\\config.ine"); }, "failed",
         unlisted},
        {"game folder unlisted: folder removed", gameFolderUnlisted, {}, [] { return Said(plat::RemoveGameFolder("QLT\\MAP\\dat-1")); },
         "false", unlisted},
        {"game folder unlisted: resolved for a message", gameFolderUnlisted, {},
         [] { return Said(plat::ResolveGamePath("QLT\\config.ine").has_value()); }, "false", "not a path inside the game folder"},
        {"game folder not opened: file written", gameFolderUnopened, {},
         [] { return Said(plat::WriteGameFileAtomic("QLT\\MAP\\dat-1\\data.qlm", std::string_view("new"))); }, "false",
         "~ cannot be listed: Too many open files"},
        {"game folder cut short: folder made", gameFolderCutShort, {}, [] { return Said(plat::MakeGameFolder("QLT\\MAP")); }, "false",
         unlisted},
        // The folder's listing shows the name as spelled, and its open works: the read goes
        // through, its fault left as it was.
        {"the name as spelled unseen, its folder listed: read", keptUnseen, {},
         [] { return Said(plat::ReadGameFile("pac\\keep.ine", 100)); }, "kept", "not a path inside the game folder"},
        // Beside another spelling, the one given is the name.
        {"the name as spelled unseen beside another spelling: read", twinUnseen, {},
         [] { return Said(plat::ReadGameFile("pac\\twin.ine", 100)); }, "spelled so", "not a path inside the game folder"},
        {"the player's folder unseen for a link", mapFolderUnseen, {},
         [] { return Said(plat::GameNameKind("QLT\\map\\dat-1")); }, "Unknown", "~/qlt/MAP cannot be looked at: Permission denied"},
        // Whether a name is a link matters only for the names below it: the last one is looked at
        // by the call alone, which says what it met in its own words.
        {"the player's file unseen: file there", configUnseen, {},
         [] { return Said(plat::GameFileExists("QLT\\config.ine")); }, "Unknown", "Cannot allocate memory"},
        // A failed write at an area exit is said with the words of its failure, which naming the
        // file (a resolution that fails again) does not replace.
        {"working set unlisted: a map state written at an area exit", saveUnlisted, {},
         [] { return AreaExitSays([] { game::SaveAreaMapState("MP5"); }); },
         Real("The game data could not be written: \\QLT\\MAP\\dat-1\\MP5.qlm ~/qlt/MAP/dat-1 cannot be listed: Input/output error\n"
              "could not write \\QLT\\MAP\\dat-1\\MP5.qlm (~/qlt/MAP/dat-1 cannot be listed: Input/output error)"),
         "~/qlt/MAP/dat-1 cannot be listed: Input/output error"},
        {"game folder unlisted: the game's state written at an area exit", gameFolderUnlisted, {},
         [] { return AreaExitSays([] { game::WriteGameStateFile("dat-1"); }); },
         Real("The game data could not be written: \\QLT\\MAP\\dat-1\\data.qlm " + unlisted + "\n"
              "could not write \\QLT\\MAP\\dat-1\\data.qlm (" + unlisted + ")"),
         unlisted},
        // The listings and looks of the folder operations.
        {"save folder unlisted: files listed", saveUnlisted, {}, [] { return Said(plat::ListPlainFiles("qlt\\MAP\\dat-1")); }, "nullopt",
         "~/qlt/MAP/dat-1 cannot be listed: Input/output error"},
        {"save folder cut short: files listed", saveCutShort, {}, [] { return Said(plat::ListPlainFiles("qlt\\MAP\\dat-1")); },
         "nullopt", "~/qlt/MAP/dat-1 cannot be listed: Input/output error"},
        {"a map unseen: files listed", mapUnseen, {}, [] { return Said(plat::ListPlainFiles("qlt\\MAP\\dat-1")); }, "nullopt",
         "~/qlt/MAP/dat-1/MP3.qlm cannot be looked at: Input/output error"},
        {"save folder unlisted: files deleted", saveUnopened, {},
         [] { return Said(plat::DeletePlainFilesIn("qlt\\MAP\\dat-1")); }, "false", "its entries cannot be listed: Too many open files"},
        {"save folder cut short: files deleted", saveCutShort, {}, [] { return Said(plat::DeletePlainFilesIn("qlt\\MAP\\dat-1")); },
         "false", "its entries cannot be listed: Input/output error"},
        {"a map unseen: files deleted", mapUnseen, {}, [] { return Said(plat::DeletePlainFilesIn("qlt\\MAP\\dat-1")); }, "false",
         "MP3.qlm cannot be looked at: Input/output error"},
        {"unlinks fail: files deleted", noReadFault, {.step = plat::WriteStep::Delete, .error = EIO},
         [] { return Said(plat::DeletePlainFilesIn("qlt\\MAP\\dat-1")); }, "false", "*.qlm: Input/output error"},
        {"unlink fails: file deleted", noReadFault, {.step = plat::WriteStep::Delete, .error = EACCES},
         [] { return Deleted("qlt\\config.ine"); }, "failed",
         "Permission denied"},
        {"the file unseen: file deleted", keptUnseen, {},
         [] { return Deleted("PAC\\KEEP.INE"); }, "failed",
         "Input/output error"},
        {"the folder unseen: folder renamed", picturesUnseen, {},
         [] { return Said(plat::RenameGameFolder("PAC\\STKCHANGE", "PAC\\moved")); }, "false",
         "the folder to rename cannot be looked at: Input/output error"},
        {"a picture unseen: folder removed", pictureUnseen, {},
         [] { return Said(plat::RemoveGameFolder("PAC\\STKCHANGE")); }, "false", "a.png cannot be looked at: Input/output error"},
        {"folder unlisted: folder removed", picturesUnlisted, {},
         [] { return Said(plat::RemoveGameFolder("PAC\\STKCHANGE")); }, "false", "its entries cannot be listed: Input/output error"},
        {"a part unseen: folder to write in", picturesUnseen, {},
         [] {
             const plat::FolderCheck check = plat::MakeWritableGameFolder("PAC\\STKCHANGE\\new");
             return Said(check.fault == plat::FolderFault::CannotLook) + " " + check.path + ": " + check.reason;
         },
         Real("true ~/pac/stkchange: Input/output error"), "~/pac/stkchange cannot be looked at: Input/output error"},
        {"a part unseen: link on the way", picturesUnseen, {}, [] { return Said(plat::GamePathPassesLink("PAC\\STKCHANGE\\a.png")); },
         "Unknown", "~/pac/stkchange cannot be looked at: Input/output error"},
        {"the file unseen: file there", keptUnseenNoMemory, {},
         [] { return Said(plat::GameFileExists("PAC\\KEEP.INE")); }, "Unknown", "Cannot allocate memory"},
        // A folder the system fails to look at is said in the system's words, never described by
        // another look that sees it.
        {"the folder unseen: file written in it", picturesUnseenFollowed, {},
         [] { return Said(plat::WriteGameFileAtomic("PAC\\STKCHANGE\\b.png", std::string_view("new"))); }, "false",
         "its folder cannot be looked at: Too many open files"},
        {"the folder unseen: folder made", picturesUnseenFollowed, {}, [] { return Said(plat::MakeGameFolder("PAC\\STKCHANGE")); },
         "false", "~/pac/stkchange cannot be looked at: Too many open files"},
        {"the folder unseen: folder flushed", picturesUnseenFollowed, {}, [] { return Said(plat::SyncGameFolder("PAC\\STKCHANGE")); },
         "false", "~/pac/stkchange cannot be looked at: Too many open files"},
        // The file a write replaces keeps its permissions: a look at it that fails fails the write,
        // so a file of its owner's only never comes back readable by everyone.
        {"the file unseen: file written", keptUnseen, {},
         [] { return Said(plat::WriteGameFileAtomic("PAC\\KEEP.INE", std::string_view("new"))); }, "false",
         "the file it replaces cannot be looked at: Input/output error"},
        // Nothing stands behind a link that leads through a file.
        {"a link through a file: read", noReadFault, {}, [] { return Said(plat::ReadGameFile("qlt\\MAP\\dat-1\\through.qlm", 100)); },
         "NoFileToRead", "a link that leads nowhere"},
        // A folder's entries listed whole, and one of them deleted.
        {"save folder unlisted: entries listed", saveUnlisted, {}, [] { return Said(plat::ListFolderEntries("qlt\\MAP\\dat-1")); },
         "nullopt", "its entries cannot be listed: Input/output error"},
        {"save folder cut short: entries listed", saveCutShort, {}, [] { return Said(plat::ListFolderEntries("qlt\\MAP\\dat-1")); },
         "nullopt", "its entries cannot be listed: Input/output error"},
        {"a map unseen: entries listed", mapUnseen, {}, [] { return Said(plat::ListFolderEntries("qlt\\MAP\\dat-1")); }, "nullopt",
         "MP3.qlm cannot be looked at: Input/output error"},
        {"a map unseen: entry deleted", mapUnseen, {}, [] { return Deleted(plat::DeleteFolderEntry("qlt\\MAP\\dat-1", "MP3.qlm")); },
         "failed", "Input/output error"},
        {"a map unseen: entry deleted by its path", mapUnseen, {}, [] { return Deleted(plat::DeleteGameEntry("qlt\\MAP\\dat-1\\MP3.qlm")); },
         "failed", "Input/output error"},
        {"unlink fails: entry deleted", noReadFault, {.step = plat::WriteStep::Delete, .error = EIO},
         [] { return Deleted(plat::DeleteFolderEntry("qlt\\MAP\\dat-1", "through.qlm")); }, "failed", "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFolder();
        const auto before = Snapshot();
        EXPECT_FALSE(plat::ReadGameFile("..", 1).has_value());   // a fault of its own left before the call
        plat::SetReadFault(c.fault);
        plat::SetWriteFault(c.writeFault);
        const std::string answer = c.call();
        const std::string why = plat::LastFileFault();
        plat::SetReadFault({});
        plat::SetWriteFault({});
        EXPECT_EQ(answer, c.answer);
        if (c.why.front() == '*') {
            EXPECT_TRUE(why.ends_with(c.why.substr(1))) << why;
        } else {
            EXPECT_EQ(why, Real(c.why));
        }
        if (c.keepsFiles) {
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

// A folder where nothing stands has no file to delete; a file in its place is no folder to empty.
TEST_F(FileLooks, PlainFilesOfAFolderWhereNothingStandsAreDeletedAlready) {
    MakeFolder();
    EXPECT_TRUE(plat::DeletePlainFilesIn("qlt\\MAP\\dat9"));
    EXPECT_TRUE(plat::DeletePlainFilesIn("qlt\\gone\\dat9"));
    EXPECT_FALSE(plat::DeletePlainFilesIn("qlt\\config.ine"));
    EXPECT_EQ(readReal("qlt/config.ine"), "settings");
    EXPECT_EQ(plat::DeleteGameFile("qlt\\MAP\\dat-1\\MP9.qlm"), plat::Deletion::NothingThere);
}

// Without the program folder no path is the game's: nothing is read or written where the game
// happened to be started from.
TEST_F(FileLooks, WithoutTheProgramFolderEveryPathIsRefused) {
    MakeFolder();
    const std::string cwd = fs::current_path().string();
    fs::current_path(folder_);
    plat::SetProgramFolder("");
    EXPECT_FALSE(plat::ResolveGamePath("qlt\\config.ine").has_value());
    EXPECT_FALSE(plat::ReadGameFile("qlt\\config.ine", 100).has_value());
    EXPECT_EQ(plat::LastReadFailure(), ReadFailure::NoFileToRead);
    EXPECT_EQ(plat::LastFileFault(), "the game's own folder is not known");
    EXPECT_FALSE(plat::WriteGameFileAtomic("qlt\\new.ine", std::string_view("x")));
    EXPECT_EQ(plat::LastFileFault(), "the game's own folder is not known");
    EXPECT_EQ(plat::GameFileExists("qlt\\config.ine"), Found::No);
    fs::current_path(cwd);
    plat::SetProgramFolder(folder_);
    EXPECT_FALSE(fs::exists(real("qlt/new.ine")));
}

}  // namespace
