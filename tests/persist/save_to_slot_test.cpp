// Saving into a slot and loading it back through the working set: what a slot holds, the swap
// that keeps the old save whole, a save killed at random moments, and loads that must fail
// without touching the working set.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/code_page.h"
#include "base/game_error.h"
#include "combat/damage.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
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
#include "support/plain_user.h"
#include "support/sparse_file.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

class SaveToSlotTest : public testsupport::GameFixture {
protected:
    SaveToSlotTest() : GameFixture({.createDisplay = false, .initAudio = false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
    std::string Real(const std::string& relative) { return programFolder() + "/" + relative; }
    // The plain files of a folder. A listing that fails fails the test: it is never taken for a
    // folder without files.
    std::vector<std::string> FilesOf(const std::string& folder) {
        std::optional<std::vector<std::string>> names = plat::ListPlainFiles(folder);
        if (!names) ADD_FAILURE() << folder << " cannot be listed: " << plat::LastFileFault();
        return names.value_or(std::vector<std::string>{});
    }
    std::string Text(const std::string& gamePath) {
        const auto bytes = plat::ReadGameFile(gamePath, game::kLargestPlayerFile);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }
    // The money of the game saved in a folder of QLT\MAP ("dat2"); the game's state is left as it was
    // read from there.
    int32_t MoneyIn(const std::string& folder) {
        ApplyGameState(ReadGameStateOf(folder));
        return Money;
    }
    // Every file of a folder with its contents.
    std::vector<std::pair<std::string, std::string>> Contents(const std::string& folder) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& name : FilesOf(folder)) out.emplace_back(name, Text(folder + "\\" + name));
        return out;
    }
};

TEST_F(SaveToSlotTest, ASaveRightAfterANewGameHoldsTheGameStateAndTheCampOnly) {
    StartNewGame(0);
    SaveSlot = 3;
    SaveToSlot(3);
    WriteLastSlot();
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat3"), (std::vector<std::string>{"MP1.qlm", "data.qlm"}));
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "3\r\n");
    // The slot's map-state file is the one the save wrote into the working set.
    EXPECT_EQ(Text("\\QLT\\MAP\\dat3\\MP1.qlm"), Text("\\QLT\\MAP\\dat-1\\MP1.qlm"));
    EXPECT_EQ(Text("\\QLT\\MAP\\dat3\\data.qlm"), BuildGameStateText());
    // The working copy of data.qlm is not written by a save.
    EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat-1\\data.qlm"), plat::Found::No);
    // Nothing is left beside the slot.
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.new")));
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3.old")));
}

TEST_F(SaveToSlotTest, ASaveReplacesEveryFileOfAnOlderSave) {
    StartNewGame(0);
    fs::create_directories(Real("QLT/MAP/dat2"));
    for (const char* name : {"MP7.qlm", "MP30.qlm", "data.qlm", "stray.txt"}) std::ofstream(Real("QLT/MAP/dat2/") + name) << "old";
    // A map set left earlier is in the working set and goes with the save.
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
    SaveToSlot(2);
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat2"), (std::vector<std::string>{"MP1.qlm", "MP10.qlm", "data.qlm"}));
}

TEST_F(SaveToSlotTest, ASaveThatFailsAtAnyWriteKeepsTheOldSaveWholeAndTellsThePlayer) {
    StartNewGame(0);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
    SaveToSlot(4);
    const auto old = Contents("\\QLT\\MAP\\dat4");
    Money = 4321;
    // Writes of a save: the current map set, the copies of MP1 and MP10, then data.qlm.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        plat::FailNextAtomicWriteBeforeRename(failing);
        testing::internal::CaptureStderr();
        EXPECT_THROW(SaveToSlot(4), SaveRefused);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("The game was not saved in slot 4"), std::string::npos);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat4"), old);
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat4.new")));
    }
    // A later save goes through.
    SaveToSlot(4);
    EXPECT_NE(Contents("\\QLT\\MAP\\dat4"), old);
}

TEST_F(SaveToSlotTest, AMissingSaveFolderIsMadeAtTheFirstSave) {
    StartNewGame(0);
    fs::remove_all(Real("QLT/MAP"));
    SaveSlot = 1;
    SaveToSlot(1);
    WriteLastSlot();
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat1"), (std::vector<std::string>{"MP1.qlm", "data.qlm"}));
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "1\r\n");
}

TEST_F(SaveToSlotTest, LoadingASlotReplacesTheWorkingSetAndRestoresTheGame) {
    StartNewGame(0);
    Money = 1500;
    Characters[8].exp = 321;
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
    SaveToSlot(5);
    const std::string saved = Text("\\QLT\\MAP\\dat5\\data.qlm");
    // Play on: other map sets are left, money changes.
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view("0,0,0\r\n0,0,0\r\n0,0,510,280,0,0\r\n")));
    Money = 1;
    SaveSlot = 5;
    ContinueFlag = 0;
    ContinueGame();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 1500);
    EXPECT_EQ(Characters[8].exp, 321);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), Contents("\\QLT\\MAP\\dat5"));
    EXPECT_EQ(Text("\\QLT\\MAP\\dat-1\\data.qlm"), saved);
    // What a continue always sets.
    EXPECT_EQ(Items[15][30].owned, 1);
    EXPECT_GE(Items[14][10].shopStock, 1);
}

TEST_F(SaveToSlotTest, ALoadedCompanionStartsItsOwnStandingMotion) {
    // The companion's standing motion is named like every actor's: its code, then "sta1".
    StartNewGame(0);
    CompanionKind = 1;
    SaveToSlot(3);
    SaveSlot = 3;
    ContinueFlag = 0;
    testing::internal::CaptureStderr();
    ContinueGame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(errors, "") << "no file is named";
    // The companion's slot holds the steps of its own standing file, as loaded afresh.
    const TechniqueStepRow continued = ActionFrames[4];
    LoadActorTechnique(4, Actors[4].code + "sta1");
    ASSERT_NE(ActionFrames[4][1].opcode, 0) << Actors[4].code << "sta1 has steps";
    for (size_t i = 0; i < continued.size(); ++i) {
        EXPECT_EQ(continued[i].opcode, ActionFrames[4][i].opcode) << "step " << i;
        EXPECT_EQ(continued[i].duration, ActionFrames[4][i].duration) << "step " << i;
        EXPECT_EQ(continued[i].text1, ActionFrames[4][i].text1) << "step " << i;
    }
}

TEST_F(SaveToSlotTest, AContinueKeepsWhatTheFileSaysOfTheBattleAndTakesTheCompanionFromItsRecord) {
    StartNewGame(0);
    CompanionKind = 3;
    PoisonFlag[1] = 1;
    Characters[8].bestComboHits = 37;
    Characters[8].bestComboDamage = 4321;
    SaveToSlot(4);
    // Play on in the same run: other records, and a value left in slot 4 that is no companion's.
    PoisonFlag[1] = 0;
    Characters[8].bestComboHits = 2;
    Actors[4].maxHp = 999;
    Companions[3].hp = 0;
    SaveSlot = 4;
    ContinueFlag = 0;
    ContinueGame();
    ASSERT_EQ(PendingState, kStateField);
    // The battle reset runs before the file is read: the saved poison and records stand.
    EXPECT_EQ(PoisonFlag[1], 1);
    EXPECT_EQ(Characters[8].bestComboHits, 37);
    EXPECT_EQ(BestComboHits, 37);
    EXPECT_EQ(BestComboDamage, 4321);
    // The companion's hit points are its record's (a loaded companion's are 0 until it gets up).
    EXPECT_EQ(Actors[4].code, Companions[3].code);
    EXPECT_EQ(Actors[4].hp, Companions[3].hp);
}

TEST_F(SaveToSlotTest, ALoadThatCannotBeMadeReturnsToTheTitleWithTheWorkingSetIntact) {
    StartNewGame(0);
    SaveToSlot(2);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view("0,0,0\r\n0,0,0\r\n0,0,510,280,0,0\r\n")));
    WriteGameStateFile("dat-1");
    SaveToSlot(5);
    const auto otherSlot = Contents("\\QLT\\MAP\\dat5");
    const auto working = Contents("\\QLT\\MAP\\dat-1");
    const std::string full = Text("\\QLT\\MAP\\dat2\\data.qlm");
    // The same game with the leader somewhere the field cannot hold.
    auto placedAt = [](float x, float y) {
        const float keptX = ActorX[1], keptY = ActorY[1];
        ActorX[1] = x;
        ActorY[1] = y;
        std::string text = BuildGameStateText();
        ActorX[1] = keptX;
        ActorY[1] = keptY;
        return text;
    };
    struct Case { const char* what; int slot; std::string data; } cases[] = {
        {"a leader far across", 2, placedAt(3e38f, 280)},
        {"a leader far in depth", 2, placedAt(560, -3e38f)},
        {"a leader left of the screen", 2, placedAt(-1, 280)},
        {"a leader past the ground's last cell", 2, placedAt(1161, 280)},
        {"a leader below the ground's last row", 2, placedAt(560, 531)},
        {"a position that is no number", 2, [&] {
             std::string t = placedAt(123.5f, 280);
             return t.replace(t.find(",123.5,"), 7, ",nan,");
         }()},
        {"a leader on a screen the area does not have", 2, [&] {
             std::string t = full;
             const std::string camp = "\"" + *base::Utf8ToCp932("キャンプ") + "\",";
             const size_t at = t.find(camp);
             return t.replace(at, camp.size() + 3, "\"" + *base::Utf8ToCp932("北東の森") + "\",0,5");
         }()},
        {"a slot never saved", 6, ""},
        {"a truncated file", 2, full.substr(0, full.size() / 2)},
        {"an empty file", 2, "-"},
        {"a hostile leader", 2, [&] {
             std::string t = full;
             const size_t at = t.find("\r\n8,0,0\r\n");
             return t.replace(at, 9, "\r\n999,0,0\r\n");
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.data.empty()) {
            ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat2\\data.qlm", c.data == "-" ? std::string() : c.data));
        }
        testsupport::ContinueFromSlot(c.slot);
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat5"), otherSlot);
    }
    // A copy into the working set that fails part way: the old working set stays.
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat2\\data.qlm", full));
    plat::FailNextAtomicWriteBeforeRename(1);
    SaveSlot = 2;
    PendingState = 0;
    ContinueGame();
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.new")));
}

// A player who keeps the save folder elsewhere and links it in (QLT, QLT\MAP, the working set or a
// slot made a link): a new game, saves over an older save, a failed save, loads and the continue
// all work through the link, the link stays, and of the link's target the game changes only its
// own files (data.qlm, the map states, cont.txt, the configuration, its temporaries).
TEST_F(SaveToSlotTest, ASaveFolderLinkedInFromElsewhereIsPlayedThroughAndKeepsThePlayersFiles) {
    const std::string outside = programFolder() + "-outside";
    // Every file below a folder, by its path there, with its contents.
    auto filesBelow = [](const std::string& root) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            out[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return out;
    };
    auto isGamesOwn = [](const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        if (name == "data.qlm" || name == "cont.txt" || name == "config.ine") return true;
        for (int n = 1; n <= kSavedMapSets; ++n) {
            if (name == "MP" + std::to_string(n) + ".qlm") return true;
        }
        return false;
    };
    const char* linkedFolders[] = {"QLT", "QLT/MAP", "QLT/MAP/dat-1", "QLT/MAP/dat3"};
    for (const char* linked : linkedFolders) {
        SCOPED_TRACE(linked);
        fs::remove_all(Real("QLT/MAP"));
        fs::create_directories(Real("QLT/MAP/dat-1"));
        fs::create_directories(Real("QLT/MAP/dat3"));
        // The folder moves elsewhere and a link takes its place.
        fs::remove_all(outside);
        fs::rename(Real(linked), outside);
        fs::create_directory_symlink(outside, Real(linked));
        // The player's own files in every save folder behind the link, some with the game's
        // kind of names, one like a temporary of a file that is not the game's.
        for (const char* folder : {"QLT", "QLT/MAP", "QLT/MAP/dat-1", "QLT/MAP/dat3"}) {
            if (!std::string(folder).starts_with(linked)) continue;
            // Names that differ from the game's only in letter case are the player's too.
            for (const char* name : {"notes.txt", "MP99.qlm", "MP1.qlm.bak", ".notes.txt.tmp-abc123", "mp7.QLM",
                                     "Mp1.qlm", "DATA.QLM", "CONT.TXT", ".mp7.QLM.tmp-a1b2c3"}) {
                std::ofstream(Real(folder) + "/" + name) << "the player's " << name;
            }
            fs::create_directories(Real(folder) + "/mine");
            std::ofstream(Real(folder) + "/mine/data.qlm") << "the player's own save";
        }
        // Folders of the player's named like the ones a save in a plain folder sets aside.
        if (std::string("QLT/MAP").starts_with(linked)) {
            for (const char* aside : {"dat1.old", "dat3.new", "dat-1.old", "DAT2.OLD", "dat4.new"}) {
                fs::create_directories(Real("QLT/MAP/") + aside + "/inner");
                std::ofstream(Real("QLT/MAP/") + aside + "/data.qlm") << "the player's " << aside;
                std::ofstream(Real("QLT/MAP/") + aside + "/inner/MP1.qlm") << "the player's map";
            }
        }
        const auto players = filesBelow(outside);

        // A new game and a save, a map set left in the working set, and a save over it.
        StartNewGame(0);
        SaveSlot = 3;
        SaveToSlot(3);
        WriteLastSlot();
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view("0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n")));
        Money = 777;
        SaveToSlot(3);
        EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat3\\MP10.qlm"), plat::Found::Yes);
        const std::string saved = Text("\\QLT\\MAP\\dat3\\data.qlm");
        EXPECT_EQ(saved, BuildGameStateText());
        // A save whose last write (its data.qlm, after the working set's map state and the
        // slot's two) fails tells the player and keeps each file whole: a plain slot never
        // changed, a linked one had its map states replaced and put back; either way the slot
        // holds the save it had, the save is refused and play goes on.
        Money = 1;
        plat::FailNextAtomicWriteBeforeRename(3);
        testing::internal::CaptureStderr();
        EXPECT_THROW(SaveToSlot(3), SaveRefused);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("The game was not saved in slot 3"), std::string::npos);
        EXPECT_EQ(Text("\\QLT\\MAP\\dat3\\data.qlm"), saved);

        // The load brings the save back.
        Money = 0;
        testsupport::ContinueFromSlot(3);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Money, 777);
        EXPECT_EQ(Text("\\QLT\\MAP\\dat-1\\MP10.qlm"), Text("\\QLT\\MAP\\dat3\\MP10.qlm"));
        // A continue from the working set.
        Money = 0;
        PendingState = 0;
        ContinueFromWorkingSet();
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Money, 777);
        // A new game clears the working set's map states; the next save leaves the slot with the
        // new game's map states only.
        StartNewGame(0);
        EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat-1\\MP10.qlm"), plat::Found::No);
        SaveToSlot(3);
        EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat3\\MP10.qlm"), plat::Found::No);
        testsupport::ContinueFromSlot(3);
        EXPECT_EQ(PendingState, kStateField);
        // At the next start, temporaries a crash left of the game's own files are removed.
        std::vector<std::string> leftovers;
        for (const char* folder : {"QLT/MAP/dat-1", "QLT/MAP/dat3"}) {
            if (!std::string(folder).starts_with(linked)) continue;
            for (const char* name : {".MP1.qlm.tmp-Q1w2E3", ".data.qlm.tmp-a1b2c3"}) {
                leftovers.push_back(Real(folder) + "/" + name);
                std::ofstream(leftovers.back()) << "cut short";
            }
        }
        RecoverSaveFolders();
        for (const std::string& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;

        // The link is kept and the player's files are as they were; all else is the game's.
        EXPECT_TRUE(fs::is_symlink(Real(linked)));
        const auto after = filesBelow(outside);
        for (const auto& [path, text] : players) {
            const auto found = after.find(path);
            ASSERT_NE(found, after.end()) << path;
            EXPECT_EQ(found->second, text) << path;
        }
        for (const auto& [path, text] : after) {
            if (!players.count(path)) {
                EXPECT_TRUE(isGamesOwn(path)) << path;
            }
        }
        for (const char* leftover : {"dat3.old", "dat-1.new"}) {
            EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + leftover)) << leftover;
        }
        fs::remove(Real(linked));
        fs::rename(outside, Real(linked));
    }
}

TEST_F(SaveToSlotTest, AContinueFromTheWorkingSetKeepsItAndFailsWhenItHoldsNoGame) {
    StartNewGame(0);
    ContinueFromWorkingSet();
    EXPECT_EQ(PendingState, kStateTitle);
    AreaName = "キャンプ";
    Money = 42;
    WriteGameStateFile("dat-1");
    SaveCurrentMapSet();
    const auto working = Contents("\\QLT\\MAP\\dat-1");
    ContinueFromWorkingSet();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(SaveSlot, -1);
    EXPECT_EQ(Money, 42);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
}

TEST_F(SaveToSlotTest, LeftoversOfASwapCutShortAreRecoveredAtStart) {
    StartNewGame(0);
    SaveToSlot(1);
    const auto saved = Contents("\\QLT\\MAP\\dat1");
    // Cut after the old save was moved aside and before the new one took its name.
    ASSERT_TRUE(plat::RenameGameFolder("\\QLT\\MAP\\dat1", "\\QLT\\MAP\\dat1.old"));
    fs::create_directories(Real("QLT/MAP/dat1.new"));
    std::ofstream(Real("QLT/MAP/dat1.new/data.qlm")) << "half";
    // Cut after the new save took its name, before the old one was removed.
    SaveToSlot(2);
    const auto saved2 = Contents("\\QLT\\MAP\\dat2");
    fs::create_directories(Real("QLT/MAP/dat2.old"));
    std::ofstream(Real("QLT/MAP/dat2.old/data.qlm")) << "older";
    RecoverSaveFolders();
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat1"), saved);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat2"), saved2);
    for (const char* leftover : {"dat1.old", "dat1.new", "dat2.old"}) EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + leftover));
}

// A folder set aside whose name the system fails to look at (a failing disk) is never taken for
// nothing there: the start keeps it, makes no empty slot (nor working set) in its place, which
// the next start would take for the save and so remove the folder set aside, and the working
// set's case stops the start with a message. The start after, whose disk answers, puts each back.
TEST_F(SaveToSlotTest, AFolderSetAsideThatCannotBeLookedAtIsKeptAndNothingIsMadeInItsPlace) {
    struct ResetFaults {
        ~ResetFaults() { plat::SetReadFault({}); }
    } reset;
    StartNewGame(0);
    Money = 1500;
    SaveToSlot(1);
    for (const std::string folder : {"dat1", "dat-1"}) {
        SCOPED_TRACE(folder);
        const std::string gamePath = "\\QLT\\MAP\\" + folder;
        const auto before = Contents(gamePath);
        // Cut short after the old folder was moved aside.
        ASSERT_TRUE(plat::RenameGameFolder(gamePath, gamePath + ".old"));
        plat::SetReadFault({.statError = EIO, .onlyName = "MAP/" + folder + ".old"});
        testing::internal::CaptureStderr();
        RecoverSaveFolders();
        const std::string message = MakeSaveFolders();
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetReadFault({});
        const std::string aside = Real("QLT/MAP/" + folder + ".old");
        EXPECT_NE(said.find(aside + " cannot be looked at (Input/output error)"), std::string::npos) << said;
        EXPECT_EQ(message, folder == "dat-1" ? "The save folder cannot be looked at: " + aside + " (Input/output error)" : "");
        EXPECT_TRUE(fs::is_directory(aside));
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/" + folder)));
        // The next start.
        RecoverSaveFolders();
        EXPECT_EQ(MakeSaveFolders(), "");
        EXPECT_EQ(Contents(gamePath), before);
        EXPECT_FALSE(fs::exists(aside));
    }
}

// Where the no-replace rename is missing (an older kernel, a sandbox, a file system without it)
// the folder renames fall back on the plain one: saves, loads and the start-up recovery work and
// keep every slot whole.
TEST_F(SaveToSlotTest, WithoutTheNoReplaceRenameSavesLoadsAndRecoveryKeepEverySlotWhole) {
    StartNewGame(0);
    SaveToSlot(3);
    const auto other = Contents("\\QLT\\MAP\\dat3");
    for (const int error : {ENOSYS, EPERM, ENOTSUP, EOPNOTSUPP, EINVAL}) {
        SCOPED_TRACE(error);
        plat::SetRenameFaults({.noReplaceError = error});
        Money = 100 + error;
        SaveToSlot(2);
        EXPECT_EQ(MoneyIn("dat2"), 100 + error);
        const auto saved = Contents("\\QLT\\MAP\\dat2");
        Money = 1;
        testsupport::ContinueFromSlot(2);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Money, 100 + error);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), saved);
        // A swap cut short after the old save was moved aside: the recovery brings it back.
        ASSERT_EQ(::rename(Real("QLT/MAP/dat2").c_str(), Real("QLT/MAP/dat2.old").c_str()), 0);
        fs::create_directories(Real("QLT/MAP/dat2.new"));
        RecoverSaveFolders();
        EXPECT_EQ(MakeSaveFolders(), "");
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat2"), saved);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat3"), other);
        for (const char* leftover : {"dat2.old", "dat2.new", "dat-1.old", "dat-1.new"}) EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + leftover));
    }
}

// Every rename refused (the no-replace one and the plain one): a save and a load fail, say so and
// change no slot; a slot moved aside whose rename back fails is kept through any number of starts
// (no empty slot folder is made in its place) until a start whose rename works brings it back.
TEST_F(SaveToSlotTest, WhenRenamesFailNoSaveIsLostAndTheNextStartBringsAMovedAsideSaveBack) {
    StartNewGame(0);
    Money = 111;
    SaveToSlot(1);
    Money = 222;
    SaveToSlot(2);
    const auto slot1 = Contents("\\QLT\\MAP\\dat1");
    const auto slot2 = Contents("\\QLT\\MAP\\dat2");
    const auto working = Contents("\\QLT\\MAP\\dat-1");
    const plat::RenameFaults refused = {.noReplaceError = ENOSYS, .plainError = EACCES};

    plat::SetRenameFaults(refused);
    Money = 333;
    testing::internal::CaptureStderr();
    EXPECT_THROW(SaveToSlot(2), SaveRefused);
    std::string said = testing::internal::GetCapturedStderr();
    // Said with the system's reason for the refused rename: the slot never changed.
    EXPECT_NE(said.find("The game was not saved in slot 2"), std::string::npos) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat2"), slot2);
    testing::internal::CaptureStderr();
    testsupport::ContinueFromSlot(1);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not copy slot 1 into the working set: "), std::string::npos) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);

    // A save whose new folder cannot take the slot's name, and whose old one then cannot go back:
    // the old save stays aside (and the new one beside it), said on stderr; the save fails.
    plat::SetRenameFaults({.noReplaceError = EACCES, .plainError = EACCES, .folderRenamesBefore = 1});
    testing::internal::CaptureStderr();
    EXPECT_THROW(SaveToSlot(2), base::GameError);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("dat2.old"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat2")));
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat2.old"), slot2);
    EXPECT_TRUE(fs::exists(Real("QLT/MAP/dat2.new")));

    // A start cut short the same way for slot 1: moved aside, the new one half-built.
    ASSERT_EQ(::rename(Real("QLT/MAP/dat1").c_str(), Real("QLT/MAP/dat1.old").c_str()), 0);
    fs::create_directories(Real("QLT/MAP/dat1.new"));
    // Starts with every rename refused keep both saves aside and make no slot folder in their
    // place; a save into the slot meanwhile fails without touching the copy.
    plat::SetRenameFaults(refused);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        testing::internal::CaptureStderr();
        RecoverSaveFolders();
        EXPECT_EQ(MakeSaveFolders(), "");
        const std::string startSaid = testing::internal::GetCapturedStderr();
        EXPECT_NE(startSaid.find("dat1.old"), std::string::npos) << startSaid;
        EXPECT_NE(startSaid.find("dat2.old"), std::string::npos) << startSaid;
        EXPECT_NE(startSaid.find("(Permission denied)"), std::string::npos) << startSaid;
        for (const char* slot : {"dat1", "dat2"}) EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + slot)) << slot;
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat1.old"), slot1);
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat2.old"), slot2);
        for (const char* kept : {"dat1.new", "dat2.new"}) EXPECT_TRUE(fs::exists(Real("QLT/MAP/") + kept)) << kept;
        testing::internal::CaptureStderr();
        EXPECT_THROW(SaveToSlot(1), base::GameError);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat1")));
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat1.old"), slot1);
    }
    // The working set set aside the same way is said as a fault of the start, and kept.
    const auto workingNow = Contents("\\QLT\\MAP\\dat-1");
    ASSERT_EQ(::rename(Real("QLT/MAP/dat-1").c_str(), Real("QLT/MAP/dat-1.old").c_str()), 0);
    RecoverSaveFolders();
    EXPECT_NE(MakeSaveFolders().find("dat-1.old"), std::string::npos);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1")));
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1.old"), workingNow);

    // The next start with a working rename brings every save back and clears what was beside it.
    plat::SetRenameFaults({});
    testing::internal::CaptureStderr();
    RecoverSaveFolders();
    EXPECT_EQ(MakeSaveFolders(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat1"), slot1);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat2"), slot2);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), workingNow);
    for (const char* leftover : {"dat1.old", "dat1.new", "dat2.old", "dat2.new", "dat-1.old"}) {
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + leftover)) << leftover;
    }
}

// A save or a load that finds an old save still set aside (its rename back failed earlier in the
// same run) puts it back first, then goes on as usual.
TEST_F(SaveToSlotTest, ASaveOrLoadPutsBackASlotLeftAsideEarlierInTheRun) {
    StartNewGame(0);
    Money = 444;
    SaveToSlot(4);
    const auto slot4 = Contents("\\QLT\\MAP\\dat4");
    ASSERT_EQ(::rename(Real("QLT/MAP/dat4").c_str(), Real("QLT/MAP/dat4.old").c_str()), 0);
    SaveSlot = 4;
    ContinueFlag = 0;
    Money = 1;
    ContinueGame();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 444);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat4"), slot4);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat4.old")));

    ASSERT_EQ(::rename(Real("QLT/MAP/dat4").c_str(), Real("QLT/MAP/dat4.old").c_str()), 0);
    fs::create_directories(Real("QLT/MAP/dat4.new"));
    // A save into another slot leaves it as it is; one into it replaces it whole.
    SaveToSlot(5);
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat4.old"), slot4);
    Money = 555;
    SaveToSlot(4);
    EXPECT_EQ(MoneyIn("dat4"), 555);
    for (const char* leftover : {"dat4.old", "dat4.new"}) EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + leftover)) << leftover;
}

// How often `part` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The text of the message box shown (headless, it goes to stderr as "caption: text"), or "".
std::string MessageBoxIn(const std::string& said) {
    const std::string start = std::string(kMainWindowCaption) + ": ";
    const size_t at = said.find(start);
    if (at == std::string::npos) return {};
    return said.substr(at + start.size(), said.find('\n', at) - at - start.size());
}

// A load the game refuses is said to the player in the message box a failed save shows, naming the
// slot (or the working set) and why; the game returns to the title.
TEST_F(SaveToSlotTest, ALoadThatIsRefusedSaysSoInAMessageBoxNamingTheSlot) {
    StartNewGame(0);
    SaveToSlot(2);
    const std::string full = Text("\\QLT\\MAP\\dat2\\data.qlm");
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat2\\data.qlm", full.substr(0, full.size() / 2)));
    struct Case { const char* what; int slot; const char* named; const char* folder; } cases[] = {
        {"a slot never saved", 6, "slot 6", "QLT/MAP/dat6"},
        {"a truncated file", 2, "slot 2", "QLT/MAP/dat2"},
        {"an empty working set", -1, "working set", "QLT/MAP/dat-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot = c.slot;
        ContinueFlag = c.slot == -1 ? -1 : 0;
        PendingState = 0;
        testing::internal::CaptureStderr();
        ContinueGame();
        const std::string box = MessageBoxIn(testing::internal::GetCapturedStderr());
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(box.find(c.named), std::string::npos) << box;
        EXPECT_NE(box.find(Real(c.folder)), std::string::npos) << box;
    }
    // A load that goes through shows nothing.
    SaveToSlot(2);
    SaveSlot = 2;
    ContinueFlag = 0;
    testing::internal::CaptureStderr();
    ContinueGame();
    EXPECT_EQ(MessageBoxIn(testing::internal::GetCapturedStderr()), "");
    EXPECT_EQ(PendingState, kStateField);
}

using testsupport::kEightGigabytes;
using testsupport::MakeSparseFile;

// A file of the slot that cannot be read (a folder, a pipe or a link that leads nowhere under its
// name, a file the player may not read, one larger than any file the game writes) fails the load
// before anything changes, whether it is a map state or data.qlm: the message box names the file
// and why, and the slot, the working set and the game in play stay as they were. A left-out map
// state would start its area afresh; a huge file would be read whole into memory.
TEST_F(SaveToSlotTest, ASaveFileThatCannotBeReadFailsTheLoadNamingItAndChangesNothing) {
    StartNewGame(0);
    const std::string forest = "0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n";
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(forest)));
    Money = 1500;
    SaveToSlot(2);
    const std::string saved = Text("\\QLT\\MAP\\dat2\\data.qlm");
    // Play goes on from the save.
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view("0,0,0\r\n0,0,0\r\n0,0,510,280,0,0\r\n")));
    Money = 77;
    WriteGameStateFile("dat-1");
    const auto working = Contents("\\QLT\\MAP\\dat-1");
    // Every name in the slot, with what stands under it (links not followed) and its size.
    auto slotNames = [&] {
        std::vector<std::tuple<std::string, int, uintmax_t>> names;
        for (const auto& entry : fs::directory_iterator(Real("QLT/MAP/dat2"))) {
            const bool plain = entry.symlink_status().type() == fs::file_type::regular;
            names.emplace_back(entry.path().filename().string(), static_cast<int>(entry.symlink_status().type()),
                               plain ? entry.file_size() : 0);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string tooLarge = "it holds 1048577 bytes, more than such a file ever holds (at most 1048576)";
    const std::string huge = "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)";
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const std::string&)> make;
        bool asPlainUser;
        std::string reason;
        bool pipe = false;
    } cases[] = {
        {"a folder in its place", "MP10.qlm", [&](const std::string& bad) { fs::create_directories(bad + "/inside"); }, false,
         "a folder stands in place of the file"},
        {"a link that leads nowhere", "MP10.qlm", [&](const std::string& bad) { fs::create_symlink(bad + "-gone", bad); }, false,
         "a link that leads nowhere"},
        {"a link to itself", "MP10.qlm", [&](const std::string& bad) { fs::create_symlink("MP10.qlm", bad); }, false,
         "a loop of links"},
        {"a file the player may not read", "MP10.qlm",
         [&](const std::string& bad) {
             std::ofstream(bad, std::ios::binary) << forest;
             fs::permissions(bad, fs::perms::none);
         },
         true, "Permission denied"},
        {"a pipe in its place", "MP10.qlm", [](const std::string&) {}, false,
         "neither a plain file nor a folder stands under the name", true},
        {"a map state one byte over the bound", "MP10.qlm",
         [&](const std::string& bad) { std::ofstream(bad, std::ios::binary) << forest << std::string((1 << 20) + 1 - forest.size(), '\n'); },
         false, tooLarge},
        {"a map state that links to a sparse 8 GB file", "MP10.qlm",
         [&](const std::string& bad) {
             MakeSparseFile(bad + "-huge", kEightGigabytes);
             fs::create_symlink(bad + "-huge", bad);
         },
         false, huge},
        {"a data.qlm one byte over the bound", "data.qlm",
         [&](const std::string& bad) { std::ofstream(bad, std::ios::binary) << saved << std::string((1 << 20) + 1 - saved.size(), '\n'); },
         false, tooLarge},
        {"a sparse 8 GB data.qlm", "data.qlm", [&](const std::string& bad) { MakeSparseFile(bad, kEightGigabytes); }, false, huge},
        {"a pipe in place of data.qlm", "data.qlm", [](const std::string&) {}, false,
         "neither a plain file nor a folder stands under the name", true},
    };
    int unheld = 0;   // cases that need permissions that do not hold here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bad = Real("QLT/MAP/dat2/") + c.file;
        fs::remove_all(bad);
        fs::remove_all(bad + "-huge");
        std::optional<testsupport::PipeWatch> pipe;
        if (c.pipe) {
            ASSERT_TRUE(pipe.emplace(bad).made());
        }
        c.make(bad);
        const auto names = slotNames();
        std::optional<testsupport::AsPlainUser> user;
        // Run as the superuser, the file may not be read only by a plain user; run as a plain
        // user, it may not be read anyway.
        if (c.asPlainUser && !user.emplace(programFolder()).works() && ::access(bad.c_str(), R_OK) == 0) {
            ++unheld;
            continue;
        }
        SaveSlot = 2;
        ContinueFlag = 0;
        PendingState = 0;
        testing::internal::CaptureStderr();
        ContinueGame();
        const std::string box = MessageBoxIn(testing::internal::GetCapturedStderr());
        EXPECT_EQ(PendingState, kStateTitle);
        EXPECT_NE(box.find("slot 2"), std::string::npos) << box;
        EXPECT_NE(box.find(" " + bad + " "), std::string::npos) << box;   // the box's lines, joined
        EXPECT_NE(box.find(std::string(c.file) + " in dat2 cannot be read: " + c.reason), std::string::npos) << box;
        EXPECT_EQ(Money, 77);
        // The copy into the working set refuses it too, whether it replaces the working set or
        // copies over it.
        for (const int flag : {0, -1}) {
            ContinueFlag = flag;
            EXPECT_THROW(CopySlotToWorkingSet(2), GameStateFileError) << flag;
        }
        user.reset();
        if (pipe) {
            EXPECT_FALSE(pipe->waitedOn()) << "the load waited on the pipe";
        }
        pipe.reset();
        EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.new")));
        EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1.old")));
        EXPECT_EQ(slotNames(), names);
        fs::remove_all(bad);
        fs::remove_all(bad + "-huge");
        if (std::string(c.file) == "data.qlm") std::ofstream(bad, std::ios::binary) << saved;
    }
    // The file whole again, the load goes through with the area's state.
    const std::string bad = Real("QLT/MAP/dat2/MP10.qlm");
    std::ofstream(bad, std::ios::binary) << forest;
    testsupport::ContinueFromSlot(2);
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(Money, 1500);
    EXPECT_EQ(Text("\\QLT\\MAP\\dat-1\\MP10.qlm"), forest);
    if (unheld > 0) GTEST_SKIP() << "file permissions do not hold for this test's user: " << unheld << " case not tried";
}

// A file or link of the player's named like a folder a save or load sets aside ("dat3.old",
// "dat3.new", "dat-1.old", "dat-1.new") is no such folder: the start names it once and keeps it, a
// load goes on, a save into a slot it stands beside is refused naming it, and nothing of it (nor
// of what a link leads to) is changed.
TEST_F(SaveToSlotTest, AFileOrLinkNamedLikeASetAsideFolderIsThePlayersAndIsNamedNotUsed) {
    const std::string elsewhere = programFolder() + "-elsewhere";
    enum class Kind { File, LinkToFolder, LinkToFile, LinkToNowhere };
    const Kind kinds[] = {Kind::File, Kind::LinkToFolder, Kind::LinkToFile, Kind::LinkToNowhere};
    // What the player keeps under a name, to see it is never changed.
    auto snapshot = [&](const std::string& path) {
        std::string out;
        if (fs::is_symlink(path)) out += "link to " + fs::read_symlink(path).string() + ";";
        for (const std::string& f : {path, elsewhere + "/notes.txt", elsewhere + "/data.qlm", elsewhere + "/MP1.qlm"}) {
            std::ifstream in(f, std::ios::binary);
            const bool file = fs::is_regular_file(f) && in;
            out += f + "=" + (file ? std::string(std::istreambuf_iterator<char>(in), {}) : "<no file>") + ";";
        }
        return out;
    };
    for (const char* name : {"dat3.old", "dat3.new", "dat-1.old", "dat-1.new"}) {
        for (const Kind kind : kinds) {
            SCOPED_TRACE(std::string(name) + " kind " + std::to_string(static_cast<int>(kind)));
            fs::remove_all(Real("QLT/MAP"));
            fs::remove_all(elsewhere);
            fs::create_directories(Real("QLT/MAP/dat-1"));
            fs::create_directories(elsewhere);
            std::ofstream(elsewhere + "/notes.txt") << "the player's notes";
            std::ofstream(elsewhere + "/data.qlm") << "the player's own data";
            StartNewGame(0);
            Money = 111;
            SaveToSlot(3);
            Money = 222;
            SaveToSlot(2);
            const auto slot3 = Contents("\\QLT\\MAP\\dat3");
            const std::string path = Real(std::string("QLT/MAP/") + name);
            switch (kind) {
            case Kind::File: std::ofstream(path) << "the player's " << name; break;
            case Kind::LinkToFolder: fs::create_directory_symlink(elsewhere, path); break;
            case Kind::LinkToFile: fs::create_symlink(elsewhere + "/notes.txt", path); break;
            case Kind::LinkToNowhere: fs::create_symlink(elsewhere + "/none", path); break;
            }
            const std::string kept = snapshot(path);

            // The start names it once and goes on.
            testing::internal::CaptureStderr();
            RecoverSaveFolders();
            EXPECT_EQ(MakeSaveFolders(), "");
            const std::string startSaid = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Occurrences(startSaid, path), 1u) << startSaid;

            const bool besideSlot = std::string(name).starts_with("dat3");
            // A load (of the slot it stands beside, or into the working set it stands beside).
            Money = 0;
            testing::internal::CaptureStderr();
            testsupport::ContinueFromSlot(2);
            const std::string loadSaid = testing::internal::GetCapturedStderr();
            EXPECT_EQ(PendingState, kStateField) << loadSaid;
            EXPECT_EQ(Money, 222);
            EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), Contents("\\QLT\\MAP\\dat2"));
            // A save into slot 2 goes on; one into slot 3 is refused while the name is taken
            // beside it, the message naming what is in the way, and slot 3 stays as it was.
            Money = 444;
            SaveToSlot(2);
            EXPECT_EQ(MoneyIn("dat2"), 444);
            Money = 333;
            if (besideSlot) {
                testing::internal::CaptureStderr();
                EXPECT_THROW(SaveToSlot(3), SaveRefused);
                const std::string box = MessageBoxIn(testing::internal::GetCapturedStderr());
                EXPECT_NE(box.find("The game was not saved in slot 3"), std::string::npos) << box;
                EXPECT_NE(box.find(path), std::string::npos) << box;
                EXPECT_EQ(Contents("\\QLT\\MAP\\dat3"), slot3);
            } else {
                SaveToSlot(3);
                EXPECT_EQ(MoneyIn("dat3"), 333);
            }
            EXPECT_EQ(snapshot(path), kept);
            for (const char* other : {"dat3.old", "dat3.new", "dat-1.old", "dat-1.new"}) {
                if (std::string(other) != name) {
                    EXPECT_FALSE(fs::exists(Real("QLT/MAP/") + other)) << other;
                }
            }
        }
    }
    fs::remove_all(elsewhere);
}

// A link named like a moved-aside folder while the folder itself is missing is not put back (it is
// the player's): the start names it once, makes the folder, and leaves the link as it is.
TEST_F(SaveToSlotTest, ALinkNamedLikeAMovedAsideFolderIsNotPutBackAndTheFolderIsMade) {
    const std::string elsewhere = programFolder() + "-elsewhere";
    for (const char* folder : {"dat4", "dat-1"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        std::ofstream(elsewhere + "/data.qlm") << "the player's own data";
        const std::string link = Real(std::string("QLT/MAP/") + folder + ".old");
        fs::remove_all(Real(std::string("QLT/MAP/") + folder));
        fs::create_directory_symlink(elsewhere, link);
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            testing::internal::CaptureStderr();
            RecoverSaveFolders();
            EXPECT_EQ(MakeSaveFolders(), "");
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Occurrences(said, link), 1u) << said;
            EXPECT_TRUE(fs::is_directory(Real(std::string("QLT/MAP/") + folder)));
            EXPECT_FALSE(fs::is_symlink(Real(std::string("QLT/MAP/") + folder)));
            EXPECT_EQ(fs::read_symlink(link), elsewhere);
            EXPECT_EQ(FilesOf("\\QLT\\MAP\\" + std::string(folder)), std::vector<std::string>{});
        }
        std::ifstream in(elsewhere + "/data.qlm");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own data");
        // A new game plays on, and a load of another slot goes through.
        StartNewGame(0);
        Money = 55;
        SaveToSlot(5);
        testsupport::ContinueFromSlot(5);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_EQ(Money, 55);
        fs::remove(link);
    }
    fs::remove_all(elsewhere);
}

// A half-built folder left by a save or load cut short ("dat3.new", "dat-1.new") that cannot be
// removed whole (here: folders nested deeper than a removal goes) would carry what is left of it
// into the new slot or working set: the save or load fails instead, saying so, and changes
// nothing; the start says it cannot remove it.
TEST_F(SaveToSlotTest, ALeftoverHalfBuiltFolderThatCannotBeRemovedFailsTheSaveOrLoadAndEntersNothing) {
    StartNewGame(0);
    Money = 111;
    SaveToSlot(3);
    const auto slot3 = Contents("\\QLT\\MAP\\dat3");
    const auto working = Contents("\\QLT\\MAP\\dat-1");
    for (const char* staged : {"dat3.new", "dat-1.new"}) {
        std::string deep = Real(std::string("QLT/MAP/") + staged);
        for (int level = 0; level < 80; ++level) deep += "/d";
        fs::create_directories(deep);
        std::ofstream(deep + "/MP7.qlm") << "a stale map state";
    }
    testing::internal::CaptureStderr();
    RecoverSaveFolders();
    EXPECT_EQ(MakeSaveFolders(), "");
    const std::string startSaid = testing::internal::GetCapturedStderr();
    for (const char* staged : {"dat3.new", "dat-1.new"}) {
        EXPECT_NE(startSaid.find(Real(std::string("QLT/MAP/") + staged)), std::string::npos) << startSaid;
    }

    Money = 222;
    testing::internal::CaptureStderr();
    EXPECT_THROW(SaveToSlot(3), SaveRefused);
    const std::string saveBox = MessageBoxIn(testing::internal::GetCapturedStderr());
    EXPECT_NE(saveBox.find("The game was not saved in slot 3"), std::string::npos) << saveBox;
    EXPECT_NE(saveBox.find(Real("QLT/MAP/dat3.new")), std::string::npos) << saveBox;
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat3"), slot3);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat3/d")));

    testing::internal::CaptureStderr();
    testsupport::ContinueFromSlot(3);
    const std::string loadBox = MessageBoxIn(testing::internal::GetCapturedStderr());
    EXPECT_EQ(PendingState, kStateTitle);
    EXPECT_NE(loadBox.find(Real("QLT/MAP/dat-1.new")), std::string::npos) << loadBox;
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
    EXPECT_FALSE(fs::exists(Real("QLT/MAP/dat-1/d")));
}

// Kills a process in the middle of a save, 200 times at random moments: the slot is then always
// one whole save, the old one or the new one, with its map-state file from the same save.
TEST_F(SaveToSlotTest, ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOne) {
    StartNewGame(0);
    // Several map sets in the working set: the save copies each, so it can be cut between them.
    for (int n = 2; n <= 6; ++n) {
        std::string text = "20,9,0\r\n";
        for (int s = 0; s < 210; ++s) text += "1,2,3\r\n0,0,510,280,0,0\r\n";
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP" + std::to_string(n) + ".qlm", text));
    }
    // Money and the camp's lowest monster level carry the save's number.
    auto saveNumbered = [](int number) {
        Money = number;
        MinMonsterLevel = number;
        SaveToSlot(3);
    };
    saveNumbered(0);
    // How long a save takes in a child process, from the fork to its end: the kills fall
    // anywhere in that time and a little after.
    long childMicros = 0;
    for (int i = 0; i < 3; ++i) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                saveNumbered(0);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        childMicros = std::max<long>(
            childMicros,
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());
    }

    std::mt19937 rng(20);
    std::uniform_int_distribution<long> delay(0, childMicros * 13 / 10);
    int previous = 0;
    int sawNew = 0;
    for (int round = 1; round <= 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                saveNumbered(round);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delay(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        RecoverSaveFolders();

        ParsedGameState state;
        ASSERT_NO_THROW(state = ReadGameStateOf("dat3")) << "round " << round;
        ApplyGameState(state);
        const int number = Money;
        ASSERT_TRUE(number == previous || number == round) << "round " << round << " found save " << number;
        // The map-state file is the one of the same save.
        const std::string camp = Text("\\QLT\\MAP\\dat3\\MP1.qlm");
        ASSERT_EQ(camp.substr(0, camp.find("\r\n")), std::to_string(MapSetMaxX) + "," + std::to_string(MapSetMaxY) + "," +
                                                           std::to_string(number))
            << "round " << round;
        ASSERT_EQ(FilesOf("\\QLT\\MAP\\dat3").size(), 7u) << "round " << round;
        sawNew += number == round;
        previous = number;
    }
    // The kills fell both before and after the swap.
    EXPECT_GT(sawNew, 0);
    EXPECT_LT(sawNew, 200);
}

// A save keeps the permissions the player gave the slot: its folder's mode, and each file's where
// the save replaces it; a load keeps the working set's the same way. A file new to the folder
// takes what any new file there takes (the umask: 027 here, so 0640). The same through a slot
// linked in from elsewhere, whose files are replaced one by one.
TEST_F(SaveToSlotTest, ASaveAndALoadKeepThePlayersPermissionsAndNewFilesTakeTheUsualOnes) {
    struct RestoreUmask {
        mode_t was = ::umask(027);
        ~RestoreUmask() { ::umask(was); }
    } restore;
    const std::string outside = programFolder() + "-outside";
    auto modeOf = [](const std::string& path) {
        struct stat st{};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    auto ownersOnly = [](const std::string& folder) {
        fs::permissions(folder, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
        }
    };
    const std::string forest = "0,0,3\r\n1,0,0\r\n0,0,510,280,0,0\r\n";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked slot" : "a plain slot");
        StartNewGame(0);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP10.qlm", std::string_view(forest)));
        SaveToSlot(1);
        std::string slot = Real("QLT/MAP/dat1");
        if (linked) {
            fs::remove_all(outside);
            fs::rename(slot, outside);
            fs::create_directory_symlink(outside, slot);
            slot = outside;
        }
        ownersOnly(slot);
        // Play on: an area the slot lacks.
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP20.qlm", std::string_view(forest)));
        SaveToSlot(1);
        EXPECT_EQ(modeOf(slot), 0700u);
        for (const char* replaced : {"MP1.qlm", "MP10.qlm", "data.qlm"}) EXPECT_EQ(modeOf(slot + "/" + replaced), 0600u) << replaced;
        EXPECT_EQ(modeOf(slot + "/MP20.qlm"), 0640u);

        // The working set the player's only, with a data.qlm; the load brings MP20 anew.
        WriteGameStateFile("dat-1");
        fs::remove(Real("QLT/MAP/dat-1/MP20.qlm"));
        ownersOnly(Real("QLT/MAP/dat-1"));
        testsupport::ContinueFromSlot(1);
        ASSERT_EQ(PendingState, kStateField);
        EXPECT_EQ(modeOf(Real("QLT/MAP/dat-1")), 0700u);
        for (const char* replaced : {"MP1.qlm", "MP10.qlm", "data.qlm"}) {
            EXPECT_EQ(modeOf(Real("QLT/MAP/dat-1/") + replaced), 0600u) << replaced;
        }
        EXPECT_EQ(modeOf(Real("QLT/MAP/dat-1/MP20.qlm")), 0640u);
        fs::remove_all(Real("QLT/MAP/dat1"));
        fs::remove_all(outside);
        fs::permissions(Real("QLT/MAP/dat-1"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
    }
}

// The start that cannot look at the working set (an error of the disk, no permission) says so
// with the system's words and makes nothing in its place; QLT\MAP linked in, no folder set aside
// there is looked for first.
TEST_F(SaveToSlotTest, AWorkingSetTheStartCannotLookAtIsSaidWithTheSystemsWords) {
    const std::string outside = programFolder() + "-outside";
    fs::remove_all(outside);
    fs::rename(Real("QLT/MAP"), outside);
    fs::create_directory_symlink(outside, Real("QLT/MAP"));
    fs::create_directories(outside + "/dat-1");
    std::ofstream(outside + "/dat-1/data.qlm") << "the game in play";
    plat::SetReadFault({.statError = EACCES, .onlyName = "MAP/dat-1"});
    const std::string message = MakeSaveFolders();
    plat::SetReadFault({});
    EXPECT_EQ(message, "The save folder cannot be looked at: " + Real("QLT/MAP/dat-1") + " (Permission denied)");
    EXPECT_EQ(MakeSaveFolders(), "");
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat-1"), std::vector<std::string>{"data.qlm"});
    fs::remove(Real("QLT/MAP"));
    fs::rename(outside, Real("QLT/MAP"));
}

}  // namespace
