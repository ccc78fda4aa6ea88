// What a save or a load takes: exactly the files its check opened, each within the bound of the
// player's files, whatever stands under their names meanwhile; and a load that fails part way
// through a working set written file by file puts back what it had replaced.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/game_error.h"
#include "field/area_exits.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/file_notices.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "persist/save_slots.h"
#include "persist/config.h"
#include "platform/file_faults.h"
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

// The reads failing as a test sets them: each open with `openError` and each look at what stands
// under a name with `statError` (0: it works), on the paths that end in `onlyName` (every path
// when empty). Set field by field: inside the braces of a case, a fault made with designated
// initializers has the optimiser warn that its name may be used unset.
plat::ReadFault FailingReads(int openError, int statError, std::string onlyName = {}) {
    plat::ReadFault fault;
    fault.openError = openError;
    fault.statError = statError;
    fault.onlyName = std::move(onlyName);
    return fault;
}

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

    // A new game with the forest's map state saved into slot 3 with 1500 in money, the slot's camp
    // then made to differ from the one each save writes, so that putting it back shows; then 77 in
    // money. What the slot holds.
    std::map<std::string, std::string> SaveTheForestIntoSlotThree() {
        StartNewGame(0);
        EXPECT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
        Money = 1500;
        SaveToSlot(3);
        WriteAnew("QLT/MAP/dat3/MP1.qlm", "0,0,5\r\n1,0,0\r\n0,0,510,280,0,0\r\n");
        Money = 77;
        return Entries("QLT/MAP/dat3");
    }

    // A save into `slot` that may fail: the failure's words (empty when it went through) and what
    // was said on stderr meanwhile.
    struct TriedSave {
        std::string failure;
        std::string said;
        bool refused = false;   // refused, the slot holding the save it had: play goes on
    };
    static TriedSave TrySave(int slot) {
        TriedSave tried;
        testing::internal::CaptureStderr();
        try {
            SaveToSlot(slot);
        } catch (const SaveRefused& e) {
            tried.failure = e.what();
            tried.refused = true;
        } catch (const base::GameError& e) {
            tried.failure = e.what();
        }
        tried.said = testing::internal::GetCapturedStderr();
        return tried;
    }

    // The title's continue of `slot` while the reads fail as `fault` says: what was said on stderr
    // meanwhile (PendingState says how it went).
    static std::string ContinueWhileReadsFail(int slot, const plat::ReadFault& fault) {
        plat::SetReadFault(fault);
        testing::internal::CaptureStderr();
        testsupport::ContinueFromSlot(slot);
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetReadFault({});
        return said;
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
                SaveToLoad save = CheckSaveToLoad(2);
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
// A map state of the working set that the system fails to open, or to open and to look at (a
// failing disk), is neither left out nor taken for missing: the save is refused before the slot
// changes (the slot byte-identical, nothing set aside), its message names the file and why, and
// play goes on (SaveRefused). The same save then goes through.
TEST_F(CheckedSavesTest, ASaveIsRefusedOnAMapStateTheSystemFailsToOpen) {
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        const auto before = SaveTheForestIntoSlotThree();
        struct Fault {
            const char* what;
            plat::ReadFault fault;
            std::string file;   // the file the save names
        };
        std::vector<Fault> faults;
        for (const int error : {EIO, EACCES, EMFILE, ENFILE, ENOMEM}) {
            faults.push_back({"every open", FailingReads(error, 0), "MP1.qlm"});
        }
        // On a failing disk the look at what stands there fails too: that is no missing file.
        faults.push_back({"the forest's open and look", FailingReads(EIO, EIO, "dat-1/MP10.qlm"), "MP10.qlm"});
        faults.push_back({"the forest's open and look", FailingReads(EACCES, EACCES, "dat-1/MP10.qlm"), "MP10.qlm"});
        for (const Fault& f : faults) {
            const std::string reason = std::strerror(f.fault.openError);
            SCOPED_TRACE(std::string(f.what) + ": " + reason);
            ResetFileNoticesState();
            plat::SetReadFault(f.fault);
            const TriedSave tried = TrySave(3);
            plat::SetReadFault({});
            EXPECT_TRUE(tried.refused) << tried.failure;
            EXPECT_NE(tried.failure.find(Real("QLT/MAP/dat-1/" + f.file) + ": " + reason), std::string::npos) << tried.failure;
            EXPECT_NE(MessageBoxIn(tried.said).find("The game was not saved in slot 3"), std::string::npos) << tried.said;
            EXPECT_EQ(tried.said.find("left out"), std::string::npos) << tried.said;
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
            EXPECT_EQ(Entries("QLT/MAP/dat-1").at("MP10.qlm"), kForest);
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
        }
        SaveToSlot(3);
        EXPECT_EQ(Entries("QLT/MAP/dat3").count("MP10.qlm"), 1u);
        EXPECT_NE(Entries("QLT/MAP/dat3").at("data.qlm"), before.at("data.qlm"));
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// A save into a slot written file by file (linked in) reads first each file it will replace or
// remove, to put it back should the save fail. One the system fails to open, or to look at,
// refuses the save before anything changes: it could not be put back, and a map state of the old
// save left in place would enter the new one. The slot stays byte-identical, play goes on, and
// the same save then goes through. A load into a linked working set is refused the same way.
TEST_F(CheckedSavesTest, AFileWrittenInPlaceThatTheSystemFailsToReadRefusesTheSaveOrLoadBeforeAnyChange) {
    LinkFolderTo("QLT/MAP/dat3", programFolder() + "-slot");
    StartNewGame(0);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP3.qlm", std::string_view("0,0,1\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(kForest)));
    Money = 1500;
    SaveToSlot(3);
    // The game plays on without map set 3: a save removes it from the slot.
    fs::remove(Real("QLT/MAP/dat-1/MP3.qlm"));
    Money = 77;
    const auto before = Entries("QLT/MAP/dat3");
    ASSERT_EQ(before.count("MP3.qlm"), 1u);
    struct Case {
        const char* what;
        plat::ReadFault fault;
        std::string file;
    } cases[] = {
        {"a map state to replace, its open", FailingReads(EIO, 0, "dat3/MP1.qlm"), "MP1.qlm"},
        {"a map state to replace, its open and look", FailingReads(EIO, EIO, "dat3/MP10.qlm"), "MP10.qlm"},
        {"a map state to remove, its look", FailingReads(0, EIO, "dat3/MP3.qlm"), "MP3.qlm"},
        {"data.qlm, its open", FailingReads(EACCES, 0, "dat3/data.qlm"), "data.qlm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetReadFault(c.fault);
        const TriedSave tried = TrySave(3);
        plat::SetReadFault({});
        const std::string reason = std::strerror(c.fault.openError != 0 ? c.fault.openError : c.fault.statError);
        EXPECT_TRUE(tried.refused) << tried.failure;
        EXPECT_NE(tried.failure.find(Real("QLT/MAP/dat3/" + c.file) + ": " + reason), std::string::npos) << tried.failure;
        EXPECT_NE(MessageBoxIn(tried.said).find("The game was not saved in slot 3"), std::string::npos) << tried.said;
        EXPECT_EQ(tried.said.find("put back"), std::string::npos) << tried.said;
        EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
    }
    SaveToSlot(3);
    EXPECT_EQ(Entries("QLT/MAP/dat3").count("MP3.qlm"), 0u);

    // The load of slot 3 into a linked working set, whose camp the system fails to read.
    LinkFolderTo("QLT/MAP/dat-1", programFolder() + "-working");
    StartNewGame(0);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view(kForest)));
    Money = 5;
    WriteGameStateFile("dat-1");
    const auto working = Entries("QLT/MAP/dat-1");
    for (const plat::ReadFault& fault : {plat::ReadFault{.openError = EIO, .onlyName = "dat-1/MP1.qlm"},
                                         plat::ReadFault{.statError = EIO, .onlyName = "dat-1/MP20.qlm"}}) {
        const std::string said = ContinueWhileReadsFail(3, fault);
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(MessageBoxIn(said).find("could not copy slot 3 into the working set"), std::string::npos) << said;
        EXPECT_NE(said.find(": Input/output error"), std::string::npos) << said;
        EXPECT_EQ(Entries("QLT/MAP/dat-1"), working);
    }
    testsupport::ContinueFromSlot(3);
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 77);
    EXPECT_EQ(Entries("QLT/MAP/dat-1").count("MP20.qlm"), 0u);
}

// An area whose map state the system fails to read (its open fails; on a failing disk the look
// at what stands there too) is not started afresh, which would write the reset over it at the
// next exit or save. Entered in play, the entry stops: a message box names the file and why, the
// error ends the game, and no map state is written meanwhile. Entered by a load, the load fails
// as any failed load does and the title comes back. The file stays as the player left it, and
// once it can be read the area is as it was (screen (0,0) visited, no monsters left, a countdown
// of 300).
TEST_F(CheckedSavesTest, AnAreaWhoseMapStateTheSystemFailsToReadIsNotStartedAfresh) {
    const std::string kVisitedForest = "0,0,0\r\n1,0,300\r\n0,0,510,280,0,0\r\n";
    const std::vector<plat::ReadFault> faults = {
        {.openError = EIO, .onlyName = "dat-1/MP3.qlm"},
        {.openError = EIO, .statError = EIO, .onlyName = "dat-1/MP3.qlm"},
        {.openError = EACCES, .onlyName = "dat-1/MP3.qlm"},
    };
    for (const plat::ReadFault& fault : faults) {
        const std::string reason = std::strerror(fault.openError);
        SCOPED_TRACE(reason + (fault.statError != 0 ? ", the look too" : ""));
        // In play: the camp's passage at screen (5,1) leads into the north-east forest (MP3).
        StartNewGame(0);
        WriteAnew("QLT/MAP/dat-1/MP3.qlm", kVisitedForest);
        CurrentScreenX = 5;
        CurrentScreenY = 1;
        plat::SetReadFault(fault);
        testing::internal::CaptureStderr();
        EXPECT_THROW(TakeAreaExit(3), MapStateUnreadable);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(MessageBoxIn(said), "The game data could not be read: " + Real("QLT/MAP/dat-1/MP3.qlm") + " " + reason +
                                          " The game ends; the file is left as it is.")
            << said;
        // Nothing is written from the screens meanwhile: not the forest, not the camp.
        const auto working = Entries("QLT/MAP/dat-1");
        EXPECT_THROW(SaveCurrentMapSet(), base::GameError);
        EXPECT_THROW(SaveAreaMapState("MP1"), base::GameError);
        EXPECT_THROW(SaveToSlot(2), base::GameError);
        plat::SetReadFault({});
        EXPECT_EQ(Entries("QLT/MAP/dat-1"), working);
        EXPECT_EQ(working.at("MP3.qlm"), kVisitedForest);
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat2/data.qlm")));
    }

    // By a load: slot 2 saved in the forest, its map state as the player left it.
    StartNewGame(0);
    CurrentScreenX = 5;
    CurrentScreenY = 1;
    TakeAreaExit(3);
    ASSERT_EQ(GetMapSetOfArea(), 3);
    SaveToSlot(2);
    WriteAnew("QLT/MAP/dat2/MP3.qlm", kVisitedForest);
    for (const plat::ReadFault& fault : faults) {
        const std::string reason = std::strerror(fault.openError);
        SCOPED_TRACE("a load: " + reason + (fault.statError != 0 ? ", the look too" : ""));
        const std::string said = ContinueWhileReadsFail(2, fault);
        EXPECT_EQ(PendingState, kStateTitle);
        // A look at the working set's file that fails leaves its permissions unknown: the swap
        // that would replace it, keeping them, is refused before the working set changes.
        const std::string why = fault.statError != 0 ? Real("QLT/MAP/dat2") + " could not copy slot 2 into the working set: " +
                                                           Real("QLT/MAP/dat-1/MP3.qlm") + " cannot be looked at: " + reason
                                                     : Real("QLT/MAP/dat-1/MP3.qlm") + " MP3.qlm cannot be read: " + reason;
        EXPECT_EQ(MessageBoxIn(said), "The saved game in slot 2 could not be loaded. " + why) << said;
        EXPECT_EQ(Entries("QLT/MAP/dat-1").at("MP3.qlm"), kVisitedForest);
        EXPECT_EQ(Entries("QLT/MAP/dat2").at("MP3.qlm"), kVisitedForest);
    }
    testsupport::ContinueFromSlot(2);
    ASSERT_EQ(PendingState, kStateField);
    EXPECT_EQ(Screens[0][0].visited, 1);
    EXPECT_EQ(Screens[0][0].monstersLeft, 0);
    EXPECT_EQ(Screens[0][0].respawnCountdown, 300);
}

// The numbers of the descriptors open in this process.
std::set<int> OpenDescriptors() {
    std::set<int> listed;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) listed.insert(std::stoi(entry.path().filename().string()));
    std::set<int> open;
    for (int fd : listed) {
        if (::fcntl(fd, F_GETFD) != -1) open.insert(fd);   // not the listing's own, closed by now
    }
    return open;
}

// The limit of open descriptors that leaves `free` more to be opened besides those `open`. The
// limit bounds descriptor numbers, not their count, and a new descriptor takes the lowest number
// free: it is one past the `free`-th number not in use, wherever the descriptors in use stand
// (those handed down by whatever started the tests may be numbered far above the rest).
rlim_t LimitLeaving(const std::set<int>& open, int free) {
    int fd = 0;
    for (int left = free; left > 0; ++fd) {
        if (!open.contains(fd)) --left;
    }
    return static_cast<rlim_t>(fd);
}

// Lowers the limit of open descriptors for as long as it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t most) {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        lowered.rlim_cur = most;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &before_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit before_{};
};

// A save or load of a long game (a map state for each of the 45 map sets) holds no more
// descriptors than the map states its check opened and a few: each file opened is closed once its
// copy is written, the copy's descriptor held for the folder's flush in its place. With room for
// those it goes through; with less, at every limit, it either goes through or fails changing
// nothing and leaving nothing behind (the half-built folder is removed once the descriptors are
// given back).
TEST_F(CheckedSavesTest, ASaveOrLoadOfALongGameHoldsADescriptorAMapStateAndLeavesNothingWhenItRunsOut) {
    StartNewGame(0);
    for (int n = 2; n <= kSavedMapSets; ++n) {
        WriteAnew("QLT/MAP/dat-1/MP" + std::to_string(n) + ".qlm", "0,0," + std::to_string(n) + "\r\n1,0,0\r\n0,0,510,280,0,0\r\n");
    }
    Money = 1500;
    SaveToSlot(2);
    const auto slotTwo = Entries("QLT/MAP/dat2");
    ASSERT_EQ(slotTwo.size(), static_cast<size_t>(kSavedMapSets) + 1);
    // The working set differs from slot 2, so that a load shows.
    WriteAnew("QLT/MAP/dat-1/MP7.qlm", kForest);
    Money = 77;
    WriteGameStateFile("dat-1");
    // The undefined-behaviour sanitizer opens a pipe the first time it checks an object of a type
    // it has not met (an error caught and asked what it is): short of descriptors it could not.
    // The errors met below are met once first, with every descriptor to spare.
    plat::SetReadFault({.openError = EMFILE});
    for (const std::function<void()>& fail : std::vector<std::function<void()>>{[] { SaveToSlot(4); },
                                                                                 [] { CopySlotToWorkingSet(2); }}) {
        try {
            fail();
            ADD_FAILURE() << "nothing failed";
        } catch (const base::GameError& e) {
            EXPECT_NE(std::string(e.what()).find("Too many open files"), std::string::npos) << e.what();
        }
    }
    plat::SetReadFault({});
    const std::set<int> open = OpenDescriptors();
    {
        const DescriptorLimit limit(LimitLeaving(open, kSavedMapSets + 6));
        EXPECT_NO_THROW(SaveToSlot(3));
        ContinueFlag = 0;
        EXPECT_NO_THROW(CopySlotToWorkingSet(2));
    }
    EXPECT_EQ(Entries("QLT/MAP/dat-1"), slotTwo);
    auto saved = Entries("QLT/MAP/dat3");
    EXPECT_EQ(saved.erase("data.qlm"), 1u);
    EXPECT_EQ(saved.at("MP7.qlm"), kForest);

    // Short of descriptors at each step in turn: the working set, loaded from slot 3, is saved
    // into slot 4 and slot 3 loaded again, so that whatever goes through, it stays as it is.
    ContinueFlag = 0;
    CopySlotToWorkingSet(3);
    const auto working = Entries("QLT/MAP/dat-1");
    const auto slotThree = Entries("QLT/MAP/dat3");
    constexpr int kLimits = 11;
    int saves = 0;
    int loads = 0;
    for (int spare = 0; spare < kLimits; ++spare) {
        SCOPED_TRACE(spare);
        std::string failure;
        {
            const DescriptorLimit limit(LimitLeaving(open, kSavedMapSets - 4 + spare));
            try {
                SaveToSlot(4);
                ++saves;
            } catch (const base::GameError& e) {
                failure = e.what();
            }
            ContinueFlag = 0;
            try {
                CopySlotToWorkingSet(3);
                ++loads;
            } catch (const base::GameError& e) {
                failure += e.what();
            }
        }
        for (const char* aside : {"QLT/MAP/dat4.new", "QLT/MAP/dat4.old", "QLT/MAP/dat-1.new", "QLT/MAP/dat-1.old"}) {
            EXPECT_FALSE(fs::exists(Real(aside))) << aside << "\n" << failure;
        }
        EXPECT_EQ(Entries("QLT/MAP/dat-1"), working) << failure;
        if (fs::exists(Real("QLT/MAP/dat4/data.qlm"))) {
            auto four = Entries("QLT/MAP/dat4");
            four.erase("data.qlm");
            auto expected = working;
            expected.erase("data.qlm");
            EXPECT_EQ(four, expected) << failure;
        }
    }
    // Both ran out at the lowest limits and went through at the highest.
    EXPECT_GT(saves, 0);
    EXPECT_LT(saves, kLimits);
    EXPECT_GT(loads, 0);
    EXPECT_LT(loads, kLimits);
    EXPECT_EQ(Entries("QLT/MAP/dat3"), slotThree);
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
// what the writes before had replaced or removed. Either way the slot holds the save it had: the
// save is refused and play goes on. The same save then goes through.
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
        // Each is refused: before the slot changes, or, in a slot written file by file, once what
        // the writes before had replaced is put back.
        for (int failing = 0; failing <= 4; ++failing) {
            SCOPED_TRACE(failing);
            plat::FailNextAtomicWriteBeforeRename(failing);
            const TriedSave tried = TrySave(3);
            const std::string& said = tried.said;
            plat::FailNextAtomicWriteBeforeRename(-1);
            EXPECT_NE(tried.failure, "");
            EXPECT_TRUE(tried.refused);
            EXPECT_NE(MessageBoxIn(said).find("The game was not saved in slot 3"), std::string::npos) << said;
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
// and the old one goes back, or a linked slot's files are put back; the save is refused. A file system that cannot flush a folder at all (EINVAL) saves. The
// slot's first flushed write is spared: the camp written into the working set. Each fault fires
// once, so a flush whose failure were not heeded would let the save through.
TEST_F(CheckedSavesTest, ASaveWhoseFlushFailsKeepsTheSlot) {
    struct Case {
        const char* what;
        plat::WriteFault write;
        plat::RenameFaults rename;
        const char* reason;   // empty: the save goes through
        bool refused;             // the slot holds the save it had: play goes on
        bool plainOnly = false;   // the slot swapped whole by renames
        bool linkedOnly = false;  // the slot written file by file
    } cases[] = {
        {"a copy's flush", {plat::WriteStep::Flush, EIO, 1, true}, {}, "MP1.qlm cannot be flushed to the disk: Input/output error", true,
         true},
        {"a copy's flush", {plat::WriteStep::Flush, EIO, 1, true}, {}, "MP1.qlm: its temporary", true, false, true},
        {"the folder's flush", {plat::WriteStep::FolderFlush, EIO, 1, true}, {}, "dat3.new cannot be flushed to the disk: Input/output error",
         true, true},
        {"the folder's flush", {plat::WriteStep::FolderFlush, EIO, 1, true}, {},
         "MP1.qlm: written, but its folder cannot be flushed to the disk: Input/output error", true, false, true},
        {"the flush after the old slot was moved aside", {}, {.flushError = EIO},
         "the new name cannot be flushed to the disk: Input/output error (the rename is undone)", true, true},
        {"the flush after the new slot took its name", {}, {.folderRenamesBefore = 1, .flushError = EIO},
         "the new name cannot be flushed to the disk: Input/output error (the rename is undone)", true, true},
        {"a folder that cannot be flushed at all", {plat::WriteStep::FolderFlush, EINVAL}, {}, "", false},
        {"a renamed folder that cannot be flushed at all", {}, {.folderRenamesBefore = 1, .flushError = EINVAL}, "", false},
    };
    const std::vector<SlotWay> slots = SlotWays();
    for (const SlotWay& slot : slots) {
        SCOPED_TRACE(slot.what);
        MakeSlotThree(slot);
        for (const Case& c : cases) {
            if (c.plainOnly && !slot.linkedTo.empty()) continue;
            if (c.linkedOnly && slot.linkedTo.empty()) continue;
            SCOPED_TRACE(c.what);
            const auto before = SaveTheForestIntoSlotThree();
            plat::SetWriteFault(c.write);
            plat::SetRenameFaults(c.rename);
            const auto [failure, said, refused] = TrySave(3);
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
            EXPECT_EQ(refused, c.refused);
            EXPECT_NE(MessageBoxIn(said).find(c.refused ? "The game was not saved in slot 3" : "The game data could not be written"),
                      std::string::npos)
                << said;
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
        }
    }
    if (slots.size() < 3) GTEST_SKIP() << "no folder on another file system here: that slot was not tried";
}

// What a save into a linked slot that fails says of its put-back is true: a file whose step failed
// before its rename is as it was and needs no putting back (a full disk from the first copy on
// says nothing of it); a file that could not be rewritten is said not put back, and only that one;
// a file put back whose folder then cannot be flushed is said put back, with the failed flush. In
// each case the slot holds its old bytes wherever it is said so.
TEST_F(CheckedSavesTest, WhatAFailedSaveSaysOfItsPutBackIsTrue) {
    LinkFolderTo("QLT/MAP/dat3", programFolder() + "-slot");
    const auto before = SaveTheForestIntoSlotThree();
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,9\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
    const std::string camp = Real("QLT/MAP/dat3/MP1.qlm");
    const std::string forest = Real("QLT/MAP/dat3/MP10.qlm");
    struct Case {
        const char* what;
        plat::WriteFault fault;
        std::vector<std::string> said;      // lines said of the put-back
        std::vector<std::string> notSaid;
        bool slotAsBefore;
        bool refused = false;   // the first copy failed before it changed its file
    } cases[] = {
        // The camp written into the working set is spared each time.
        {"a disk full from the first copy on", {plat::WriteStep::Write, ENOSPC, 1}, {}, {"put back"}, true, true},
        {"a disk full after the camp's copy", {plat::WriteStep::Write, ENOSPC, 2},
         {camp + " could not be put back as it was before the save (its temporary"}, {forest + " could not", forest + " is put back"}, false},
        {"a folder that cannot be flushed", {plat::WriteStep::FolderFlush, EIO, 1},
         {camp + " is put back as it was before the save (written, but its folder cannot be flushed to the disk: Input/output error).",
          "What was put back as it was before the save may not have reached the disk: "},
         {"could not be put back"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetWriteFault(c.fault);
        const TriedSave tried = TrySave(3);
        plat::SetWriteFault({});
        EXPECT_FALSE(tried.failure.empty());
        EXPECT_EQ(tried.refused, c.refused);
        for (const std::string& line : c.said) EXPECT_NE(tried.said.find(line), std::string::npos) << line << "\n" << tried.said;
        for (const std::string& words : c.notSaid) EXPECT_EQ(tried.said.find(words), std::string::npos) << words << "\n" << tried.said;
        if (c.slotAsBefore) {
            EXPECT_EQ(Entries("QLT/MAP/dat3"), before);
        } else {
            auto now = Entries("QLT/MAP/dat3");
            EXPECT_NE(now.at("MP1.qlm"), before.at("MP1.qlm"));
            now.erase("MP1.qlm");
            auto rest = before;
            rest.erase("MP1.qlm");
            EXPECT_EQ(now, rest);
            WriteAnew("QLT/MAP/dat3/MP1.qlm", "0,0,5\r\n1,0,0\r\n0,0,510,280,0,0\r\n");
        }
    }
}

// A swap whose new folder took the slot's name but whose flush failed, and whose undo failed too
// (a disk turned read-only after an error), says what stands: the failure keeps the first error's
// words, and stderr says the slot (or the working set) holds the new contents and that the old
// ones, set aside, go at the next start, which is what the next start then does. No rename onto
// the taken name is tried.
TEST_F(CheckedSavesTest, ASwapWhoseUndoFailsSaysWhatStands) {
    const std::string reason =
        "the new name cannot be flushed to the disk: Input/output error (nor can the rename be undone: Read-only file system)";
    const auto oldSave = SaveTheForestIntoSlotThree();
    plat::SetRenameFaults({.folderRenamesBefore = 1, .flushError = EIO, .undoError = EROFS});
    const TriedSave tried = TrySave(3);
    plat::SetRenameFaults({});
    EXPECT_NE(tried.failure.find(reason), std::string::npos) << tried.failure;
    EXPECT_EQ(tried.said.find("File exists"), std::string::npos) << tried.said;
    EXPECT_NE(tried.said.find(Real("QLT/MAP/dat3") + " holds the new contents, though its name may not have reached the disk; the old "
                              "contents are set aside as " + Real("QLT/MAP/dat3.old") + " and go at the next start."),
              std::string::npos)
        << tried.said;
    const auto newSave = Entries("QLT/MAP/dat3");
    EXPECT_NE(newSave.at("data.qlm"), oldSave.at("data.qlm"));
    EXPECT_EQ(Entries("QLT/MAP/dat3.old"), oldSave);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));

    // A load into the working set, the same way.
    Money = 5;
    WriteGameStateFile("dat-1");
    const auto oldWorking = Entries("QLT/MAP/dat-1");
    plat::SetRenameFaults({.folderRenamesBefore = 1, .flushError = EIO, .undoError = EROFS});
    testing::internal::CaptureStderr();
    testsupport::ContinueFromSlot(3);
    const std::string said = testing::internal::GetCapturedStderr();
    plat::SetRenameFaults({});
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_NE(said.find("could not copy slot 3 into the working set: " + reason), std::string::npos) << said;
    EXPECT_EQ(said.find("File exists"), std::string::npos) << said;
    EXPECT_NE(said.find(Real("QLT/MAP/dat-1") + " holds the new contents, though its name may not have reached the disk; the old "
                        "contents are set aside as " + Real("QLT/MAP/dat-1.old") + " and go at the next start."),
              std::string::npos)
        << said;
    EXPECT_EQ(Entries("QLT/MAP/dat-1.old"), oldWorking);
    auto working = Entries("QLT/MAP/dat-1");
    EXPECT_EQ(working, newSave);

    // The next start does as said.
    testing::internal::CaptureStderr();
    RecoverSaveFolders();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.old")));
    EXPECT_EQ(Entries("QLT/MAP/dat3"), newSave);
    EXPECT_EQ(Entries("QLT/MAP/dat-1"), newSave);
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
