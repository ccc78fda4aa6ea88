// A save that fails while its slot holds the save it had (never changed, or put back whole and
// flushed) is refused: the slot keeps that save, byte for byte, the player is told so, and play
// goes on; the same save goes through once the fault is gone. A failure after which the game
// cannot say that the slot holds one whole save ends the game, and the message says what the slot
// holds. A load whose slot cannot be listed, or that cannot look at a name beside the working set,
// is refused the same way, the working set as it was. And a new game starts only on an emptied
// working set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "items/item_table.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/continue_slot.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

const std::string kForest = "0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n";
// The same forest played on since the save: the next save replaces the slot's map state.
const std::string kForestPlayedOn = "0,0,3\r\n1,1,0\r\n0,0,510,280,0,0\r\n";

class RefusedChanges : public testsupport::GameFixture {
protected:
    RefusedChanges() : GameFixture({.createDisplay = false, .initAudio = false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
    void TearDown() override {
        plat::SetReadFault({});
        plat::SetWriteFault({});
        plat::SetRenameFaults({});
        fs::remove_all(programFolder() + "-slot");
        fs::remove_all(programFolder() + "-working");
        GameFixture::TearDown();
    }
    std::string Real(const std::string& relative) { return programFolder() + "/" + relative; }
    std::string Bytes(const std::string& relative) {
        std::ifstream in(Real(relative), std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<missing>");
    }
    // Every entry of a real folder with its bytes (what stands there, for what is no plain file;
    // where a link leads, for a link).
    std::map<std::string, std::string> Files(const std::string& relative) {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::directory_iterator(Real(relative))) {
            std::string& bytes = out[entry.path().filename().string()];
            if (entry.is_symlink()) {
                bytes = "<link to " + fs::read_symlink(entry.path()).string() + ">";
            } else if (!entry.is_regular_file()) {
                bytes = "<kind " + std::to_string(static_cast<int>(entry.status().type())) + ">";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                bytes = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return out;
    }
    // A new game with the forest's map state, saved into slot 3 with 1500 in money; then 77 in
    // money and the forest played on in the working set, the save still to make. What the slot
    // holds.
    std::map<std::string, std::string> SaveTheForestIntoSlotThree(bool linked) {
        if (linked) {
            fs::create_directories(programFolder() + "-slot");
            fs::remove_all(Real("QLT/MAP/dat3"));
            fs::create_directory_symlink(programFolder() + "-slot", Real("QLT/MAP/dat3"));
        }
        StartNewGame(0);
        EXPECT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(3);
        Money = 77;
        EXPECT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForestPlayedOn)));
        return Files("QLT/MAP/dat3");
    }
    struct Tried {
        bool refused = false;
        bool failed = false;   // a GameError that ends the game
        std::string box;
    };
    // A save into slot 3 under the faults given; what came of it and the message box's text.
    static Tried TrySave(const plat::ReadFault& read, const plat::WriteFault& write, const plat::RenameFaults& rename) {
        Tried tried;
        plat::SetReadFault(read);
        plat::SetWriteFault(write);
        plat::SetRenameFaults(rename);
        testing::internal::CaptureStderr();
        try {
            SaveToSlot(3);
        } catch (const SaveRefused&) {
            tried.refused = true;
        } catch (const base::GameError&) {
            tried.failed = true;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetReadFault({});
        plat::SetWriteFault({});
        plat::SetRenameFaults({});
        const std::string caption = std::string(kMainWindowCaption) + ": ";
        if (const size_t at = said.find(caption); at != std::string::npos) {
            tried.box = said.substr(at + caption.size(), said.find('\n', at) - at - caption.size());
        }
        return tried;
    }
};

// Each failure after which the slot holds the save it had, in a slot swapped whole and in one
// written file by file: one before the slot changes, one after which what had changed is put back
// and flushed, and, in a linked slot, a name it could not put back found before the first write.
// Writes of a save: the area in play into the working set, then the copies of MP1 and MP10, then
// data.qlm (into the folder built beside a plain slot, or in place in a linked one).
TEST_F(RefusedChanges, EveryFailureThatLeavesTheSlotAsItWasKeepsTheSlotAndPlayGoingOn) {
    enum class Slots { Both, Plain, Linked };
    struct Case {
        const char* what;
        plat::ReadFault read;
        plat::WriteFault write;
        plat::RenameFaults rename;
        std::string reason;   // the words the box gives
        Slots slots;
        // Puts something under a name of the slot before the save; returns its real path, which
        // goes once the save was tried.
        std::function<std::string()> arrange;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, plat::ReadFault read, plat::WriteFault write, plat::RenameFaults rename, std::string reason,
                   Slots slots, std::function<std::string()> arrange = {}) {
        cases.push_back({what, std::move(read), write, rename, std::move(reason), slots, std::move(arrange)});
    };
    plat::ReadFault noRead;
    plat::ReadFault shortOfMemory;
    shortOfMemory.memory = 8;
    plat::ReadFault workingSetUnlisted;
    workingSetUnlisted.listError = EIO;
    workingSetUnlisted.listAfter = -1;
    workingSetUnlisted.onlyName = "dat-1";
    plat::ReadFault besideUnseen;
    besideUnseen.statError = EACCES;
    besideUnseen.onlyName = "dat3.new";
    plat::ReadFault asideUnseen;
    asideUnseen.statError = EACCES;
    asideUnseen.onlyName = "dat3.old";
    add("the area in play written into the working set on a full disk", noRead, {plat::WriteStep::Write, ENOSPC, 0, true}, {},
        "No space left on device", Slots::Both);
    add("a map state read that breaks part way", shortOfMemory, {}, {}, "no memory for its", Slots::Both);
    add("the working set's listing (a map state spelled otherwise is looked for)", workingSetUnlisted, {}, {}, "Input/output error",
        Slots::Both);
    add("the first copy on a full disk", noRead, {plat::WriteStep::Write, ENOSPC, 1, true}, {}, "No space left on device", Slots::Both);
    // In a linked slot the map states were replaced: put back, and the folder flushed.
    add("data.qlm on a full disk", noRead, {plat::WriteStep::Write, ENOSPC, 3, true}, {}, "No space left on device", Slots::Both);
    add("a copy's flush", noRead, {plat::WriteStep::Flush, EIO, 1, true}, {}, "Input/output error", Slots::Both);
    add("the folder built beside the slot cannot be looked at", besideUnseen, {}, {}, "Permission denied", Slots::Plain);
    add("the name the old slot is moved aside to cannot be looked at", asideUnseen, {}, {},
        Real("QLT/MAP/dat3.old") + " cannot be looked at: Permission denied", Slots::Plain);
    add("the built folder's flush", noRead, {plat::WriteStep::FolderFlush, EIO, 1, true}, {}, "Input/output error", Slots::Plain);
    add("the old slot's rename aside, undone", noRead, {}, {.flushError = EIO}, "Input/output error", Slots::Plain);
    add("every rename refused", noRead, {}, {.noReplaceError = ENOSYS, .plainError = EACCES}, "Permission denied", Slots::Plain);
    // The old slot moved aside, the new folder's rename onto its name undone: the old one back.
    add("the new folder's rename onto the slot, undone", noRead, {}, {.folderRenamesBefore = 1, .flushError = EIO},
        "the new name cannot be flushed to the disk: Input/output error", Slots::Plain);
    // Every file written in place, then the folder's flush fails: every file put back.
    add("the linked slot's flush after its last file", noRead, {plat::WriteStep::FolderFlush, EIO, 4, true}, {}, "Input/output error",
        Slots::Linked);
    const std::string slot = Real("QLT/MAP/dat3/");
    add("a folder under a map state's name in the linked slot", noRead, {}, {}, "a folder stands in place of the file", Slots::Linked,
        [slot] {
            fs::remove(slot + "MP1.qlm");
            fs::create_directories(slot + "MP1.qlm/inside");
            return slot + "MP1.qlm";
        });
    add("a pipe under a map state's name in the linked slot", noRead, {}, {}, "neither a plain file nor a folder stands under the name",
        Slots::Linked, [slot] {
            fs::remove(slot + "MP10.qlm");
            EXPECT_EQ(::mkfifo((slot + "MP10.qlm").c_str(), 0644), 0);
            return slot + "MP10.qlm";
        });
    add("a link that leads nowhere under data.qlm in the linked slot", noRead, {}, {}, "a link that leads nowhere", Slots::Linked,
        [slot] {
            fs::remove(slot + "data.qlm");
            fs::create_symlink(slot + "gone", slot + "data.qlm");
            return slot + "data.qlm";
        });
    add("a map state over the bound in the linked slot", noRead, {}, {}, "more than such a file ever holds", Slots::Linked, [slot] {
        std::ofstream(slot + "MP10.qlm", std::ios::binary) << kForest << std::string((1 << 20) + 1 - kForest.size(), '\n');
        return slot + "MP10.qlm";
    });
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked slot" : "a plain slot");
        for (const Case& c : cases) {
            if (c.slots == (linked ? Slots::Plain : Slots::Linked)) continue;
            SCOPED_TRACE(c.what);
            auto before = SaveTheForestIntoSlotThree(linked);
            const std::string arranged = c.arrange ? c.arrange() : std::string();
            if (c.arrange) before = Files("QLT/MAP/dat3");
            const Tried tried = TrySave(c.read, c.write, c.rename);
            EXPECT_TRUE(tried.refused);
            EXPECT_NE(tried.box.find("The game was not saved in slot 3: the slot keeps the save it had, and play goes on."),
                      std::string::npos)
                << tried.box;
            EXPECT_NE(tried.box.find(c.reason), std::string::npos) << tried.box;
            EXPECT_EQ(Files("QLT/MAP/dat3"), before);
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
            // The fault gone, the same save goes through and loads as saved.
            if (!arranged.empty()) fs::remove_all(arranged);
            SaveToSlot(3);
            Money = 0;
            testsupport::ContinueFromSlot(3);
            EXPECT_EQ(PendingState, kStateField);
            EXPECT_EQ(Money, 77);
            EXPECT_EQ(Files("QLT/MAP/dat3").at("MP10.qlm"), kForestPlayedOn);
        }
        fs::remove_all(Real("QLT/MAP/dat3"));
    }
}

// A failure after which the game cannot say that the slot holds one whole save on the disk ends
// the game, and the message says what the slot holds: the new save where the new folder took the
// slot's name though that could not be flushed nor undone; the old save set aside where it cannot
// go back; a linked slot whose files could not all be put back; one put back whose folder could
// not be flushed after it.
TEST_F(RefusedChanges, AFailureThatLeavesTheSlotUnsureEndsTheGameAndSaysWhatTheSlotHolds) {
    struct Case {
        const char* what;
        bool linked;
        plat::WriteFault write;
        plat::RenameFaults rename;
        const char* holds;   // the box's words on what the slot holds
        bool oldSaveThere;   // the slot's files are those of the old save
    } cases[] = {
        {"the new folder's rename stands unflushed and cannot be undone", false, {},
         {.folderRenamesBefore = 1, .flushError = EIO, .undoError = EROFS},
         "The slot holds the new save, though its name may not have reached the disk.", false},
        {"the old folder cannot be renamed back", false, {}, {.noReplaceError = EACCES, .plainError = EACCES, .folderRenamesBefore = 1},
         "The save the slot had could not be put back whole.", false},
        {"a linked slot's map state cannot be put back (the disk full)", true, {plat::WriteStep::Write, ENOSPC, 3, false}, {},
         "The save the slot had could not be put back whole.", false},
        {"a linked slot put back, its folder's flush failing", true, {plat::WriteStep::FolderFlush, EIO, 4, false}, {},
         "The slot holds the save it had, put back, though that may not have reached the disk.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = SaveTheForestIntoSlotThree(c.linked);
        const Tried tried = TrySave({}, c.write, c.rename);
        EXPECT_TRUE(tried.failed);
        EXPECT_FALSE(tried.refused);
        EXPECT_NE(tried.box.find("The game data could not be written"), std::string::npos) << tried.box;
        EXPECT_NE(tried.box.find(c.holds), std::string::npos) << tried.box;
        if (fs::exists(Real("QLT/MAP/dat3"))) {
            EXPECT_EQ(Files("QLT/MAP/dat3") == before, c.oldSaveThere);
        } else {
            EXPECT_EQ(Files("QLT/MAP/dat3.old"), before);
        }
        // The next start finishes what a swap left; the slot then loads as one whole save, the
        // old one or the new one.
        Money = 0;
        RecoverSaveFolders();
        testsupport::ContinueFromSlot(3);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_TRUE(Money == 77 || Money == 1500) << Money;
        fs::remove_all(Real("QLT/MAP/dat3"));
        if (c.linked) fs::remove_all(programFolder() + "-slot");
        fs::create_directories(Real("QLT/MAP/dat3"));
    }
}

// A load that cannot look where it would go is refused, the working set byte for byte as it was:
// a slot whose map state is spelled in other letter case ("mp10.qlm") is found by listing its
// folder, and a listing the system fails leaves no map set out of the load; a name the working
// set's swap needs that the system fails to look at is said by its name.
TEST_F(RefusedChanges, ALoadThatCannotLookWhereItGoesIsRefused) {
    plat::ReadFault slotUnlisted;
    slotUnlisted.listError = EIO;
    slotUnlisted.listAfter = 0;
    slotUnlisted.onlyName = "dat3";
    plat::ReadFault workingAsideUnseen;
    workingAsideUnseen.statError = EACCES;
    workingAsideUnseen.onlyName = "dat-1.old";
    const struct {
        const char* what;
        plat::ReadFault read;
        std::string said;
    } cases[] = {
        {"the slot's listing", slotUnlisted, "cannot be listed: Input/output error"},
        {"the name the working set is moved aside to", workingAsideUnseen,
         "could not copy slot 3 into the working set: " + Real("QLT/MAP/dat-1.old") + " cannot be looked at: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveTheForestIntoSlotThree(false);
        fs::rename(Real("QLT/MAP/dat3/MP10.qlm"), Real("QLT/MAP/dat3/mp10.qlm"));
        const auto working = Files("QLT/MAP/dat-1");
        plat::SetReadFault(c.read);
        testing::internal::CaptureStderr();
        testsupport::ContinueFromSlot(3);
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetReadFault({});
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(said.find("The saved game in slot 3 could not be loaded."), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(Files("QLT/MAP/dat-1"), working);
        // The fault gone, the slot loads with its forest.
        testsupport::ContinueFromSlot(3);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Files("QLT/MAP/dat-1").at("MP10.qlm"), kForest);
    }
}

// A new game starts only on an emptied working set, and the working set is seen whole before
// anything goes: a listing that fails or is cut short, a name it cannot look at, or the first
// deletion (data.qlm's) failing keeps the title, tells the player that the files are kept, and
// leaves every file as it was, so that no new game plays on the old game's areas.
TEST_F(RefusedChanges, AWorkingSetThatCannotBeEmptiedStartsNoNewGame) {
    struct Case {
        const char* what;
        plat::ReadFault read;
        plat::WriteFault write;
        const char* named;    // the entry the box names
        bool plainOnly;       // a linked working set's names are taken as spelled: never listed
    };
    plat::ReadFault none;
    plat::ReadFault cutShort;
    cutShort.listError = EIO;
    cutShort.listAfter = 1;
    cutShort.onlyName = "dat-1";
    plat::ReadFault forestUnseen;
    forestUnseen.statError = EIO;
    forestUnseen.onlyName = "dat-1/MP10.qlm";
    const Case cases[] = {
        {"the first file cannot be deleted", none, {plat::WriteStep::Delete, EIO, 0, true}, "data.qlm: Input/output error", false},
        {"a listing cut short", cutShort, {}, "dat-1: its entries cannot be listed: Input/output error", true},
        {"a name that cannot be looked at", forestUnseen, {}, "MP10.qlm", false},
    };
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked working set" : "a plain working set");
        if (linked) {
            fs::create_directories(programFolder() + "-working");
            fs::remove_all(Real("QLT/MAP/dat-1"));
            fs::create_directory_symlink(programFolder() + "-working", Real("QLT/MAP/dat-1"));
        }
        for (const Case& c : cases) {
            if (linked && c.plainOnly) continue;
            SCOPED_TRACE(c.what);
            // The old game's forest, its camp and data in the working set.
            std::ofstream(Real("QLT/MAP/dat-1/MP10.qlm"), std::ios::binary) << kForest;
            std::ofstream(Real("QLT/MAP/dat-1/MP1.qlm"), std::ios::binary) << "the old camp";
            std::ofstream(Real("QLT/MAP/dat-1/data.qlm"), std::ios::binary) << "the old game";
            const auto before = Files("QLT/MAP/dat-1");
            PendingState = 0;
            plat::SetReadFault(c.read);
            plat::SetWriteFault(c.write);
            testing::internal::CaptureStderr();
            const bool started = StartNewGame(0);
            const std::string said = testing::internal::GetCapturedStderr();
            plat::SetReadFault({});
            plat::SetWriteFault({});
            EXPECT_FALSE(started);
            EXPECT_NE(PendingState, kStateField);
            EXPECT_NE(said.find(std::string(kMainWindowCaption) + ": A new game cannot start: the working set could not be emptied."),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find(c.named), std::string::npos) << said;
            EXPECT_NE(said.find("Its files are kept as they are."), std::string::npos) << said;
            EXPECT_EQ(Files("QLT/MAP/dat-1"), before);
            // The fault gone, the new game starts on an empty working set: none of the old
            // game's areas.
            EXPECT_TRUE(StartNewGame(0));
            EXPECT_EQ(PendingState, kStateField);
            EXPECT_EQ(Bytes("QLT/MAP/dat-1/MP10.qlm"), "<missing>");
            EXPECT_EQ(Bytes("QLT/MAP/dat-1/data.qlm"), "<missing>");
        }
    }
}

// An emptying that fails after its first deletion stops there and says what it deleted and what
// it left, in the box and as the files stand; data.qlm went first, so the working set holds no
// saved game: the continue with Right held refuses it, rather than play the old game with some
// areas started afresh.
TEST_F(RefusedChanges, ANewGameStoppedPartWaySaysWhatItDeletedAndLeavesNoGameToContinue) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked working set" : "a plain working set");
        if (linked) {
            fs::create_directories(programFolder() + "-working");
            fs::remove_all(Real("QLT/MAP/dat-1"));
            fs::create_directory_symlink(programFolder() + "-working", Real("QLT/MAP/dat-1"));
        }
        for (const char* name : {"MP5.qlm", "MP3.qlm", "MP1.qlm", "data.qlm"}) {
            std::ofstream(Real("QLT/MAP/dat-1/") + name, std::ios::binary) << "the old game's " << name;
        }
        // The third unlink fails.
        plat::SetWriteFault({plat::WriteStep::Delete, EIO, 2, true});
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StartNewGame(0));
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetWriteFault({});
        EXPECT_NE(said.find("MP3.qlm: Input/output error"), std::string::npos) << said;
        EXPECT_NE(said.find("Deleted: data.qlm, MP1.qlm."), std::string::npos) << said;
        EXPECT_NE(said.find("Left: MP3.qlm, MP5.qlm."), std::string::npos) << said;
        EXPECT_NE(said.find("The working set holds no saved game now: it cannot be continued."), std::string::npos) << said;
        EXPECT_EQ(said.find("kept as they are"), std::string::npos) << said;
        EXPECT_EQ(Files("QLT/MAP/dat-1"), (std::map<std::string, std::string>{{"MP3.qlm", "the old game's MP3.qlm"},
                                                                              {"MP5.qlm", "the old game's MP5.qlm"}}));
        PendingState = 0;
        testing::internal::CaptureStderr();
        ContinueFromWorkingSet();
        const std::string continued = testing::internal::GetCapturedStderr();
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(continued.find("The game could not be continued from the working set."), std::string::npos) << continued;
        EXPECT_NE(continued.find("no saved game"), std::string::npos) << continued;
        // The fault gone, the new game empties it: what stands there is the new game's camp.
        EXPECT_TRUE(StartNewGame(0));
        const auto now = Files("QLT/MAP/dat-1");
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(now.count("MP1.qlm"), 0u);
        EXPECT_NE(now.begin()->second, "the old game's MP1.qlm");
    }
}

// What a new game deletes: every entry under a game file's name that is no folder, a link among
// them (the link, never the file it leads to) and a pipe; in a plain working set every other plain
// file too, its names matched ignoring case; in a linked one only the game's names as spelled. A
// folder under a game file's name refuses the new game with nothing deleted.
TEST_F(RefusedChanges, ANewGameDeletesWhatStandsUnderTheGamesNamesAndNeverWhatALinkLeadsTo) {
    const std::string oldState = programFolder() + "-old-MP5.qlm";
    struct Case {
        const char* what;
        bool linked;
        const char* folderNamed;                 // a folder made under this name; empty: none
        bool started;
        std::vector<std::string> left;           // the working set's names afterwards (MP1.qlm the new game's camp)
    } cases[] = {
        {"plain", false, "", true, {"MP1.qlm", "keep.lnk", "sub"}},
        {"plain, a folder under a map state's name spelled otherwise", false, "mp3.QLM", false, {}},
        {"linked", true, "", true, {"MP1.qlm", "keep.lnk", "mp7.QLM", "notes.txt", "sub"}},
        {"linked, a folder under a map state's name", true, "MP3.qlm", false, {}},
        {"linked, the player's folder spelled otherwise", true, "mp3.QLM", true, {"MP1.qlm", "keep.lnk", "mp3.QLM", "mp7.QLM", "notes.txt", "sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Real("QLT/MAP/dat-1"));
        fs::remove_all(programFolder() + "-working");
        if (c.linked) {
            fs::create_directories(programFolder() + "-working");
            fs::create_directory_symlink(programFolder() + "-working", Real("QLT/MAP/dat-1"));
        } else {
            fs::create_directories(Real("QLT/MAP/dat-1"));
        }
        const std::string dir = Real("QLT/MAP/dat-1/");
        std::ofstream(oldState, std::ios::binary) << kForest;
        std::ofstream(dir + "data.qlm", std::ios::binary) << "the old game";
        std::ofstream(dir + "mp7.QLM", std::ios::binary) << "an old map state, or the player's file";
        std::ofstream(dir + "notes.txt", std::ios::binary) << "the player's notes";
        fs::create_symlink(oldState, dir + "MP5.qlm");
        fs::create_symlink(oldState, dir + "keep.lnk");
        ASSERT_EQ(::mkfifo((dir + "MP9.qlm").c_str(), 0600), 0);
        fs::create_directories(dir + "sub");
        if (*c.folderNamed != '\0') fs::create_directories(dir + c.folderNamed);
        std::vector<std::string> before;
        for (const auto& entry : fs::directory_iterator(dir)) before.push_back(entry.path().filename().string());
        std::sort(before.begin(), before.end());
        testing::internal::CaptureStderr();
        const bool started = StartNewGame(0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, c.started) << said;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        if (c.started) {
            EXPECT_EQ(left, c.left);
        } else {
            EXPECT_EQ(left, before);
            EXPECT_NE(said.find(std::string(c.folderNamed) + ": a folder stands in place of the file"), std::string::npos) << said;
            EXPECT_NE(said.find("Its files are kept as they are."), std::string::npos) << said;
        }
        // The file the link led to is as it was.
        std::ifstream led(oldState, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(led), {}), kForest);
    }
    fs::remove(oldState);
}

}  // namespace
