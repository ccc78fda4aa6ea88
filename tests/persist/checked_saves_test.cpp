// What a save or a load takes: exactly the files its check opened, each within the bound of the
// player's files, whatever stands under their names meanwhile; and a load that fails part way
// through a working set written file by file puts back what it had replaced.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "items/item_table.h"
#include "media/file_notices.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "persist/save_slots.h"
#include "persist/config.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/continue_slot.h"
#include "support/game_fixture.h"
#include "support/pipe_watch.h"
#include "support/socket_name.h"
#include "support/sparse_file.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

const std::string kForest = "0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n";
const std::string kHuge = "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)";
const std::string kNoPlainFile = "neither a plain file nor a folder stands under the name";

class CheckedSavesTest : public testsupport::GameFixture {
protected:
    CheckedSavesTest() : GameFixture({.createDisplay = false, .initAudio = false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
    void TearDown() override {
        for (const std::string& folder : madeElsewhere_) fs::remove_all(folder);
        GameFixture::TearDown();
    }
    std::string Real(const std::string& relative) { return programFolder() + "/" + relative; }
    std::string Text(const std::string& gamePath) {
        const auto bytes = plat::ReadGameFile(gamePath, game::kLargestPlayerFile);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }
    // Every name in a real folder with what stands under it, links not followed: a plain file's
    // bytes, or what else it is.
    std::map<std::string, std::string> Entries(const std::string& relative) {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::directory_iterator(Real(relative))) {
            const fs::file_type type = entry.symlink_status().type();
            std::string what = type == fs::file_type::symlink ? "a link" : type == fs::file_type::directory ? "a folder" : "another kind";
            if (type == fs::file_type::regular) {
                std::ifstream in(entry.path(), std::ios::binary);
                what = Shortly(std::string(std::istreambuf_iterator<char>(in), {}));
            }
            out[entry.path().filename().string()] = what;
        }
        return out;
    }
    // A file's bytes as Entries gives them: short ones as they are, long ones by size and hash,
    // so that a failure stays readable.
    static std::string Shortly(const std::string& bytes) {
        if (bytes.size() <= 48) return bytes;
        return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    }
    // Writes a file under a new name, as the game does.
    void WriteAnew(const std::string& relative, const std::string& bytes) {
        fs::remove(Real(relative));
        std::ofstream(Real(relative), std::ios::binary) << bytes;
    }
    // Makes a save folder (a path below the program folder) a link to a new folder `where`.
    void LinkFolderTo(const std::string& relative, const std::string& where) {
        fs::remove_all(where);
        fs::create_directories(where);
        madeElsewhere_.push_back(where);
        fs::remove_all(Real(relative));
        fs::create_directory_symlink(where, Real(relative));
    }
    // A folder on another file system than the program folder's (empty where there is none).
    std::string ElsewhereOnAnotherFileSystem() {
        struct stat here;
        struct stat there;
        if (::stat(programFolder().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev) {
            return {};
        }
        std::string pattern = "/dev/shm/checked-saves-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) return {};
        madeElsewhere_.push_back(pattern);
        return pattern;
    }
    // A new game with the forest's map state (MP10), saved into slot 2 with 1500 in money.
    void SaveTheForestIntoSlotTwo() {
        StartNewGame(0);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(2);
    }

    // A save into `slot` that may fail: the failure's words (empty when it went through) and what
    // was said on stderr meanwhile.
    struct TriedSave {
        std::string failure;
        std::string said;
    };
    static TriedSave TrySave(int slot) {
        TriedSave tried;
        testing::internal::CaptureStderr();
        try {
            SaveToSlot(slot);
        } catch (const base::GameError& e) {
            tried.failure = e.what();
        }
        tried.said = testing::internal::GetCapturedStderr();
        return tried;
    }

    // A way slot 3 stands: where it is linked from, or plain where that is empty.
    struct SlotWay {
        const char* what;
        std::string linkedTo;
    };
    // The ways a save is tried into slot 3: a plain folder (swapped whole), one linked in (written
    // file by file) and, where the machine has another file system, one linked in from there.
    std::vector<SlotWay> SlotWays() {
        std::vector<SlotWay> ways = {{"a plain slot", ""}, {"a slot linked in", programFolder() + "-slot"}};
        if (const std::string other = ElsewhereOnAnotherFileSystem(); !other.empty()) {
            ways.push_back({"a slot on another file system", other + "/slot"});
        }
        return ways;
    }
    // Makes slot 3 an empty folder that stands as `way` says.
    void MakeSlotThree(const SlotWay& way) {
        fs::remove_all(Real("QLT/MAP/dat3"));
        fs::create_directories(Real("QLT/MAP/dat3"));
        if (!way.linkedTo.empty()) LinkFolderTo("QLT/MAP/dat3", way.linkedTo);
    }

private:
    std::vector<std::string> madeElsewhere_;
};

// The headless message box's text (its lines joined) in what was said on stderr, or "".
std::string MessageBoxIn(const std::string& said) {
    const std::string start = std::string(kMainWindowCaption) + ": ";
    const size_t at = said.find(start);
    if (at == std::string::npos) return {};
    return said.substr(at + start.size(), said.find('\n', at) - at - start.size());
}

// Once the check has opened the slot's files, what stands under their names no longer matters: a
// map state turned into a folder, a pipe, a link to a huge file, another file or nothing, or a
// data.qlm damaged since, still loads what was checked. The working set then holds exactly the
// slot's plain files as checked (plain or linked, replaced or copied over), and its data.qlm the
// very bytes that were checked and go into the game.
TEST_F(CheckedSavesTest, WhatTheCheckOpenedIsWhatTheLoadTakesWhateverItsNameBecomes) {
    SaveTheForestIntoSlotTwo();
    const std::string saved = Text("\\QLT\\MAP\\dat2\\data.qlm");
    const std::string camp = Text("\\QLT\\MAP\\dat2\\MP1.qlm");
    const std::string changed = Real("QLT/MAP/dat2/MP10.qlm");
    testsupport::MakeSparseFile(Real("huge"), testsupport::kEightGigabytes);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool pipe = false;
    } cases[] = {
        {"turned into a folder", [&] { fs::create_directories(changed + "/inside"); }},
        {"turned into a pipe", [] {}, true},
        {"turned into a link to a huge file", [&] { fs::create_symlink(Real("huge"), changed); }},
        {"replaced by another file", [&] { std::ofstream(changed) << "another map state"; }},
        {"gone", [] {}},
        {"with data.qlm damaged", [&] {
             std::ofstream(changed) << kForest;
             WriteAnew("QLT/MAP/dat2/data.qlm", "damaged");
         }},
    };
    for (const bool linked : {false, true}) {
        if (linked) LinkFolderTo("QLT/MAP/dat-1", programFolder() + "-working");
        for (const int flag : {0, -1}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (linked ? ", linked working set" : "") + ", ContinueFlag " + std::to_string(flag));
                fs::remove_all(changed);
                std::ofstream(changed, std::ios::binary) << kForest;
                WriteAnew("QLT/MAP/dat2/data.qlm", saved);
                for (const char* name : {"MP1.qlm", "MP10.qlm", "data.qlm"}) fs::remove(Real("QLT/MAP/dat-1/") + name);
                std::ofstream(Real("QLT/MAP/dat-1/MP20.qlm")) << "another area";

                ContinueFlag = flag;
                const SaveToLoad save = CheckSaveToLoad(2);
                fs::remove_all(changed);
                std::optional<testsupport::PipeWatch> pipe;
                if (c.pipe) {
                    ASSERT_TRUE(pipe.emplace(changed).made());
                }
                c.change();
                EXPECT_NO_THROW(CopySlotToWorkingSet(save));
                if (pipe) {
                    EXPECT_FALSE(pipe->waitedOn()) << "the copy waited on the pipe";
                }
                pipe.reset();
                std::map<std::string, std::string> expected = {{"MP1.qlm", Shortly(camp)}, {"MP10.qlm", kForest}, {"data.qlm", Shortly(saved)}};
                if (flag == -1) expected["MP20.qlm"] = "another area";   // copied over, the working set keeps it
                EXPECT_EQ(Entries("QLT/MAP/dat-1"), expected);
                EXPECT_EQ(save.state.text, saved);
            }
        }
    }
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.new")));
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.old")));
}

// A load reads the slot's data.qlm once, and checks each of its map states once: the copy and the
// game take what that one look found, not a second read by name.
TEST_F(CheckedSavesTest, ALoadLooksAtEachFileOfTheSlotOnce) {
    SaveTheForestIntoSlotTwo();
    recorder().clear();
    testsupport::ContinueFromSlot(2);
    ASSERT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 1500);
    auto callsNaming = [&](const std::string& file) {
        std::vector<std::string> found;
        for (const auto& call : recorder().calls()) {
            if (call.text.find("\\QLT\\MAP\\dat2\\" + file) != std::string::npos) found.push_back(call.text);
        }
        return found;
    };
    EXPECT_EQ(callsNaming("data.qlm"), std::vector<std::string>{"FileRead \\QLT\\MAP\\dat2\\data.qlm"});
    for (const char* name : {"MP1.qlm", "MP10.qlm"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string("\\QLT\\MAP\\dat2\\") + name;
        EXPECT_EQ(callsNaming(name),
                  (std::vector<std::string>{"FileOpen " + file, "FileCopy " + file + " \\QLT\\MAP\\dat-1.new\\" + name}));
    }
}

// A save checks each map state of the working set as a load checks a slot's, and leaves out one
// it cannot read (a folder, a pipe, a socket, a link that leads nowhere or into a loop, a link to
// a huge file, a file over the bound): the game in play has no such map state either. The save
// succeeds, the slot (plain, or linked in and written in place, on this file system or another)
// has no file of that name afterwards though it had one before, the name is said once on stderr,
// and the slot loads. A link to a good map state is saved as the plain file it leads to.
TEST_F(CheckedSavesTest, ASaveLeavesOutAMapStateItCannotRead) {
    testsupport::MakeSparseFile(Real("huge"), testsupport::kEightGigabytes);
    const std::string bad = Real("QLT/MAP/dat-1/MP7.qlm");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
        bool pipe = false;
    } cases[] = {
        {"a link to a huge file", [&] { fs::create_symlink(Real("huge"), bad); }, kHuge},
        {"a file one byte over the bound", [&] { std::ofstream(bad) << std::string((1 << 20) + 1, '\n'); },
         "it holds 1048577 bytes, more than such a file ever holds (at most 1048576)"},
        {"a folder", [&] { fs::create_directories(bad + "/inside"); }, "a folder stands in place of the file"},
        {"a pipe", [] {}, kNoPlainFile, true},
        {"a socket", [&] { testsupport::MakeSocket(bad); }, kNoPlainFile},
        {"a link that leads nowhere", [&] { fs::create_symlink(Real("gone"), bad); }, "a link that leads nowhere"},
        {"a loop of links", [&] { fs::create_symlink("MP7.qlm", bad); }, "a loop of links"},
    };
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The slot holds an earlier save with a good map state 7.
            StartNewGame(0);
            fs::remove_all(bad);
            std::ofstream(bad) << kForest;
            Money = 111;
            SaveToSlot(3);
            ASSERT_EQ(Entries("QLT/MAP/dat3")["MP7.qlm"], kForest);

            fs::remove_all(bad);
            std::optional<testsupport::PipeWatch> pipe;
            if (c.pipe) {
                ASSERT_TRUE(pipe.emplace(bad).made());
            }
            c.make();
            ResetFileNoticesState();
            Money = 222;
            testing::internal::CaptureStderr();
            EXPECT_NO_THROW(SaveToSlot(3));
            EXPECT_NO_THROW(SaveToSlot(3));   // said once, however often it is left out
            const std::string said = testing::internal::GetCapturedStderr();
            if (pipe) {
                EXPECT_FALSE(pipe->waitedOn()) << "the save waited on the pipe";
            }
            pipe.reset();
            const std::string line = "The map state " + bad + " could not be loaded (" + c.reason + "): it is left out.\n";
            EXPECT_EQ(said, line);
            const auto saved = Entries("QLT/MAP/dat3");
            EXPECT_EQ(saved.count("MP7.qlm"), 0u);
            EXPECT_EQ(saved.count("MP1.qlm"), 1u);
            EXPECT_EQ(saved.count("data.qlm"), 1u);
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
            // The slot loads, without map state 7.
            Money = 0;
            testsupport::ContinueFromSlot(3);
            EXPECT_EQ(PendingState, kStateField);
            EXPECT_EQ(Money, 222);
            EXPECT_FALSE(fs::exists(fs::symlink_status(bad)));
        }
        // A link to a map state the game can read is saved as that file.
        fs::remove_all(bad);
        std::ofstream(Real("kept-forest")) << kForest;
        fs::create_symlink(Real("kept-forest"), bad);
        SaveToSlot(3);
        EXPECT_EQ(Entries("QLT/MAP/dat3")["MP7.qlm"], kForest);
        fs::remove(bad);
        fs::remove(Real("kept-forest"));
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// A working-set map state that the system fails to open (a failing disk, no permission, no
// descriptor or memory left) is no map state that cannot be read: it may hold an area the player
// changed. The save fails, naming the file and the system's reason, and the slot (plain, linked
// in, or on another file system) stays as it was, byte for byte; nothing is said left out.
TEST_F(CheckedSavesTest, ASaveFailsOnAMapStateTheSystemFailsToOpen) {
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        StartNewGame(0);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(3);
        const auto before = Entries("QLT/MAP/dat3");
        Money = 77;
        for (const int error : {EIO, EACCES, EMFILE, ENFILE, ENOMEM}) {
            const std::string reason = std::strerror(error);
            SCOPED_TRACE(reason);
            ResetFileNoticesState();
            plat::SetReadFault({.openError = error});
            const auto [failure, said] = TrySave(3);
            plat::SetReadFault({});
            EXPECT_NE(failure.find(Real("QLT/MAP/dat-1/MP1.qlm") + ": " + reason), std::string::npos) << failure;
            EXPECT_NE(MessageBoxIn(said).find("The game data could not be written"), std::string::npos) << said;
            EXPECT_EQ(said.find("left out"), std::string::npos) << said;
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
        }
        SaveToSlot(3);
        EXPECT_EQ(Entries("QLT/MAP/dat3").count("MP10.qlm"), 1u);
        EXPECT_NE(Entries("QLT/MAP/dat3").at("data.qlm"), before.at("data.qlm"));
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// Every save folder holds files of its own: after a load and two saves no file under QLT/MAP has
// a second name, a file written in place in one folder (as a copy by a backup tool writes into
// the file it replaces) changes no other folder, and a working-set map state that is a link to a
// file outside QLT is saved as a plain file of its own, which an edit of that file leaves alone.
TEST_F(CheckedSavesTest, EachSaveFolderHoldsFilesOfItsOwn) {
    SaveTheForestIntoSlotTwo();
    testsupport::ContinueFromSlot(2);
    ASSERT_EQ(PendingState, kStateField);
    std::ofstream(Real("outside-map-state")) << kForest;
    fs::create_symlink(Real("outside-map-state"), Real("QLT/MAP/dat-1/MP20.qlm"));
    SaveToSlot(4);
    SaveToSlot(5);
    for (const auto& entry : fs::recursive_directory_iterator(Real("QLT/MAP"))) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            EXPECT_EQ(fs::hard_link_count(entry.path()), 1u) << entry.path();
        }
    }
    for (const char* slot : {"dat4", "dat5"}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Real("QLT/MAP/" + std::string(slot) + "/MP20.qlm"))));
    }
    auto writeInPlace = [&](const std::string& relative, const std::string& bytes) {
        std::fstream out(Real(relative), std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(out.is_open()) << relative;
        out << bytes;
    };
    writeInPlace("QLT/MAP/dat2/MP10.qlm", "9,9,9");
    writeInPlace("outside-map-state", "8,8,8");
    for (const char* folder : {"dat-1", "dat4", "dat5"}) {
        SCOPED_TRACE(folder);
        const auto entries = Entries("QLT/MAP/" + std::string(folder));
        EXPECT_EQ(entries.at("MP10.qlm"), kForest);
        if (std::string(folder) != "dat-1") {
            EXPECT_EQ(entries.at("MP20.qlm"), kForest);
        }
    }
}

// A save into a slot that fails at any of its writes leaves the slot as it was, byte for byte: a
// plain slot is swapped whole, and one linked in (written file by file, data.qlm last) gets back
// what the writes before had replaced or removed. The same save then goes through.
TEST_F(CheckedSavesTest, ASaveThatFailsPartWayLeavesTheSlotAsItWas) {
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        // The slot holds the camp, map sets 3 and 10 and 1500 in money.
        StartNewGame(0);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP3.qlm", std::string_view("0,0,1\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(3);
        // The slot's camp differs from the one each save writes, so that putting it back shows.
        WriteAnew("QLT/MAP/dat3/MP1.qlm", "0,0,5\r\n1,0,0\r\n0,0,510,280,0,0\r\n");
        const auto before = Entries("QLT/MAP/dat3");
        ASSERT_NE(before.at("MP1.qlm"), Entries("QLT/MAP/dat-1").at("MP1.qlm"));
        // The game plays on: map set 3 gone, 10 changed, 20 new, other money.
        fs::remove(Real("QLT/MAP/dat-1/MP3.qlm"));
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,9\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view("0,0,0\r\n0,0,0\r\n0,0,510,280,0,0\r\n")));
        Money = 77;
        // Its writes: the camp into the working set, MP1, MP10 and MP20 into the slot, data.qlm.
        for (int failing = 0; failing <= 4; ++failing) {
            SCOPED_TRACE(failing);
            plat::FailNextAtomicWriteBeforeRename(failing);
            testing::internal::CaptureStderr();
            EXPECT_THROW(SaveToSlot(3), base::GameError);
            const std::string said = testing::internal::GetCapturedStderr();
            plat::FailNextAtomicWriteBeforeRename(-1);
            EXPECT_NE(MessageBoxIn(said).find("The game data could not be written"), std::string::npos) << said;
            EXPECT_EQ(said.find("could not be put back"), std::string::npos) << said;
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
        }
        SaveToSlot(3);
        auto expected = Entries("QLT/MAP/dat-1");
        expected.erase("data.qlm");
        auto saved = Entries("QLT/MAP/dat3");
        EXPECT_NE(saved.at("data.qlm"), before.at("data.qlm"));
        saved.erase("data.qlm");
        EXPECT_EQ(saved, expected);
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// A save is done only once its files and the names that put them in place are on the disk. A
// flush that fails (each copy's, the folder's, or the one after the new folder took the slot's
// name) fails the save, says so, and leaves the slot as it was: the new folder's rename is undone
// and the old one goes back. A file system that cannot flush a folder at all (EINVAL) saves. The
// slot's first flushed write is spared: the camp written into the working set.
TEST_F(CheckedSavesTest, ASaveWhoseFlushFailsKeepsTheSlot) {
    struct Case {
        const char* what;
        plat::WriteFault write;
        plat::RenameFaults rename;
        const char* reason;   // empty: the save goes through
        bool plainOnly = false;   // the slot swapped whole by renames
    } cases[] = {
        {"a copy's flush", {plat::WriteStep::Flush, EIO, 1}, {}, "cannot be flushed to the disk: Input/output error"},
        {"the folder's flush", {plat::WriteStep::FolderFlush, EIO, 1}, {}, "cannot be flushed to the disk: Input/output error"},
        {"the flush after the old slot was moved aside", {}, {.flushError = EIO},
         "the new name cannot be flushed to the disk: Input/output error (the rename is undone)", true},
        {"the flush after the new slot took its name", {}, {.folderRenamesBefore = 1, .flushError = EIO},
         "the new name cannot be flushed to the disk: Input/output error (the rename is undone)", true},
        {"a folder that cannot be flushed at all", {plat::WriteStep::FolderFlush, EINVAL}, {}, ""},
        {"a renamed folder that cannot be flushed at all", {}, {.folderRenamesBefore = 1, .flushError = EINVAL}, ""},
    };
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        for (const Case& c : cases) {
            if (c.plainOnly && !slot.linkedTo.empty()) continue;
            SCOPED_TRACE(c.what);
            StartNewGame(0);
            ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
            Money = 1500;
            SaveToSlot(3);
            WriteAnew("QLT/MAP/dat3/MP1.qlm", "0,0,5\r\n1,0,0\r\n0,0,510,280,0,0\r\n");
            const auto before = Entries("QLT/MAP/dat3");
            Money = 77;
            plat::SetWriteFault(c.write);
            plat::SetRenameFaults(c.rename);
            const auto [failure, said] = TrySave(3);
            plat::SetWriteFault({});
            plat::SetRenameFaults({});
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
            if (*c.reason == '\0') {
                EXPECT_EQ(failure, "");
                EXPECT_EQ(Entries("QLT/MAP/dat3").at("MP1.qlm"), Entries("QLT/MAP/dat-1").at("MP1.qlm"));
                continue;
            }
            EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
            EXPECT_NE(MessageBoxIn(said).find("The game data could not be written"), std::string::npos) << said;
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
        }
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// A load whose swap into the working set cannot be flushed, after the old working set was moved
// aside or after the slot's copy took its name, is undone: the working set is as it was and the
// game says the load failed.
TEST_F(CheckedSavesTest, ALoadWhoseSwapCannotBeFlushedKeepsTheWorkingSet) {
    StartNewGame(0);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
    Money = 1500;
    SaveToSlot(2);
    fs::remove(Real("QLT/MAP/dat-1/MP10.qlm"));
    Money = 77;
    WriteGameStateFile("dat-1");
    const auto working = Entries("QLT/MAP/dat-1");
    for (const int renamesBefore : {0, 1}) {
        SCOPED_TRACE(renamesBefore);
        plat::SetRenameFaults({.folderRenamesBefore = renamesBefore, .flushError = EIO});
        SaveSlot = 2;
        ContinueFlag = 0;
        PendingState = 0;
        testing::internal::CaptureStderr();
        ContinueGame();
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetRenameFaults({});
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(MessageBoxIn(said).find("could not copy slot 2 into the working set"), std::string::npos) << said;
        EXPECT_NE(said.find("the new name cannot be flushed to the disk: Input/output error"), std::string::npos) << said;
        EXPECT_EQ(Entries("QLT/MAP/dat-1"), working);
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.new")));
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.old")));
    }
    SaveSlot = 2;
    ContinueFlag = 0;
    ContinueGame();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 1500);
}

// A load into a working set written file by file (a linked one, or any with ContinueFlag -1) that
// fails at any of its writes puts back what the writes before it replaced or removed, and removes
// what they added: the working set is as it was, and the game says the load failed. The same load
// then goes through.
TEST_F(CheckedSavesTest, ALoadThatFailsPartWayPutsBackTheWorkingSet) {
    struct Way { const char* what; bool linked; int flag; } ways[] = {
        {"a linked working set", true, 0},
        {"copied over a plain working set", false, -1},
        {"copied over a linked working set", true, -1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        fs::remove_all(Real("QLT/MAP/dat-1"));
        fs::create_directories(Real("QLT/MAP/dat-1"));
        if (way.linked) LinkFolderTo("QLT/MAP/dat-1", programFolder() + "-working");
        // Slot 2 holds the camp, map sets 3 and 10, and its data.qlm.
        StartNewGame(0);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP3.qlm", std::string_view("0,0,1\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(2);
        const auto slot = Entries("QLT/MAP/dat2");
        // The working set plays on: another camp, another area, no map sets 3 and 10, other money.
        for (const char* name : {"MP3.qlm", "MP10.qlm"}) fs::remove(Real("QLT/MAP/dat-1/") + name);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP1.qlm", std::string_view("0,0,7\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view("0,0,0\r\n0,0,0\r\n0,0,510,280,0,0\r\n")));
        Money = 77;
        WriteGameStateFile("dat-1");
        const auto working = Entries("QLT/MAP/dat-1");
        // Its writes: MP1, MP3 and MP10 from the slot, then data.qlm.
        for (int failing = 0; failing <= 3; ++failing) {
            SCOPED_TRACE(failing);
            plat::FailNextAtomicWriteBeforeRename(failing);
            SaveSlot = 2;
            ContinueFlag = way.flag;
            PendingState = 0;
            testing::internal::CaptureStderr();
            ContinueGame();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(PendingState, kStateTitle);
            EXPECT_NE(MessageBoxIn(said).find("could not copy slot 2 into the working set"), std::string::npos) << said;
            EXPECT_EQ(said.find("could not be put back"), std::string::npos) << said;
            EXPECT_EQ(Entries("QLT/MAP/dat-1"), working);
        }
        SaveSlot = 2;
        ContinueFlag = way.flag;
        ContinueGame();
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Money, 1500);
        auto expected = slot;
        if (way.flag == -1) expected["MP20.qlm"] = working.at("MP20.qlm");
        // The game wrote the camp's state anew as it entered it.
        expected["MP1.qlm"] = Entries("QLT/MAP/dat-1").at("MP1.qlm");
        EXPECT_EQ(Entries("QLT/MAP/dat-1"), expected);
    }
}

// Ends a child process when the test is done with it, however it ends.
struct ChildProcess {
    pid_t pid = -1;
    ~ChildProcess() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// A second process flips a map state of the slot, over and over, between a plain file, a folder, a
// pipe, a link to a huge file and nothing, while 90 loads run into a plain working set, a linked
// one and (where the machine has one) one linked in from another file system. Every load either
// fails and leaves the working set as it was, or leaves exactly the slot's plain files: that map
// state whole as its check saw it, or not there.
TEST_F(CheckedSavesTest, LoadsRacingAMapStateThatKeepsChangingTakeOnlyWhatTheirCheckSaw) {
    StartNewGame(0);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP3.qlm", std::string_view(kForest)));
    SaveToSlot(2);
    const std::string saved = Text("\\QLT\\MAP\\dat2\\data.qlm");
    const std::string camp = Text("\\QLT\\MAP\\dat2\\MP1.qlm");
    const std::string flipped = Real("QLT/MAP/dat2/MP3.qlm");
    const std::string whole = Real("whole-MP3");
    const std::string huge = Real("huge");
    std::ofstream(whole, std::ios::binary) << kForest;
    testsupport::MakeSparseFile(huge, testsupport::kEightGigabytes);
    fs::remove(flipped);

    ChildProcess flipper;
    flipper.pid = ::fork();
    ASSERT_GE(flipper.pid, 0);
    if (flipper.pid == 0) {
        for (unsigned turn = 0;; ++turn) {
            ::unlink(flipped.c_str());
            ::rmdir(flipped.c_str());
            switch (turn % 5) {
            case 0: ::link(whole.c_str(), flipped.c_str()); break;   // the whole file at once
            case 1: ::mkdir(flipped.c_str(), 0755); break;
            case 2: ::mkfifo(flipped.c_str(), 0644); break;
            case 3: ::symlink(huge.c_str(), flipped.c_str()); break;
            default: break;
            }
            ::usleep(turn % 7 * 20);
        }
    }

    std::vector<std::string> workingSets = {"", programFolder() + "-working"};
    if (const std::string other = ElsewhereOnAnotherFileSystem(); !other.empty()) workingSets.push_back(other + "/working");
    const int rounds = 90 / static_cast<int>(workingSets.size());
    int loaded = 0;
    int failed = 0;
    for (const std::string& linkedTo : workingSets) {
        SCOPED_TRACE(linkedTo.empty() ? "a plain working set" : "linked to " + linkedTo);
        fs::remove_all(Real("QLT/MAP/dat-1"));
        fs::create_directories(Real("QLT/MAP/dat-1"));
        if (!linkedTo.empty()) LinkFolderTo("QLT/MAP/dat-1", linkedTo);
        for (int round = 1; round <= rounds; ++round) {
            // The working set of a game played on since: each round's own.
            WriteAnew("QLT/MAP/dat-1/data.qlm", "game " + std::to_string(round));
            WriteAnew("QLT/MAP/dat-1/MP3.qlm", "map " + std::to_string(round));
            WriteAnew("QLT/MAP/dat-1/MP20.qlm", "another area");
            const auto before = Entries("QLT/MAP/dat-1");
            ContinueFlag = 0;
            bool load = true;
            try {
                CopySlotToWorkingSet(2);
            } catch (const base::GameError&) {
                load = false;
            }
            const auto after = Entries("QLT/MAP/dat-1");
            if (!load) {
                ++failed;
                ASSERT_EQ(after, before) << "round " << round;
                continue;
            }
            ++loaded;
            std::map<std::string, std::string> expected = {{"MP1.qlm", Shortly(camp)}, {"data.qlm", Shortly(saved)}};
            if (after.count("MP3.qlm")) expected["MP3.qlm"] = kForest;
            ASSERT_EQ(after, expected) << "round " << round;
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(failed, 0);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.new")));
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.old")));
}

}  // namespace
