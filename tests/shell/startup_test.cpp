// Start-up and shut-down of the whole program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "media/device.h"
#include "media/textures.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/display.h"
#include "platform/file_faults.h"
#include "platform/input.h"
#include "platform/recorder.h"
#include "platform/system.h"
#include "platform/texture.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/startup.h"
#include "support/continue_slot.h"
#include "support/game_loop.h"
#include "support/plain_user.h"

namespace {

using namespace game;


class StartUp : public testsupport::GameLoopFixture {};

// A start-up that writes into the data folders gets its own copy of them, never the shared kit.
class StartUpWithOwnData : public testsupport::GameLoopFixture {
protected:
    StartUpWithOwnData() : GameLoopFixture(testsupport::FixtureOptions{.copyData = true}) {}
};

TEST_F(StartUp, ASecondInstanceEndsAtOnceWithoutTouchingAnything) {
    // Another running instance holds the lock beside the program.
    const std::string lockPath = programFolder() + "/" + std::string(kInstanceLockName);
    const int other = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    const int32_t before = plat::NowMs();
    EXPECT_EQ(Form_Load(), 0);
    EXPECT_EQ(plat::NowMs(), before);   // no wait, no loop, no shut-down
    EXPECT_FALSE(std::filesystem::exists(programFolder() + "/QLT/config.ine"));
    EXPECT_FALSE(ClosingWindowShown);
    EXPECT_TRUE(recorder().draws().empty());
    ::close(other);
}

TEST_F(StartUp, TheFirstScreenIsTheScreenModeChoiceWithItsLabelsReady) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(GameState, kStateScreenMode);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(ScreenModeCursor, 1);
    // The configuration was read (a missing file is written afresh).
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/QLT/config.ine"));
    // The two labels went into the panel target, glyph by glyph from the glyph sheet (slot 9):
    // seven glyphs from (10, 0) and five from (10, 20), 13 pixels apart.
    ASSERT_NE(PanelTargetB, 0);
    std::vector<std::pair<float, float>> glyphs;
    for (const auto& d : recorder().draws()) {
        if (d.target == PanelTargetB && d.tag == 9) glyphs.emplace_back(d.x, d.y);
    }
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_EQ(glyphs[0], (std::pair<float, float>{10, 0}));
    EXPECT_EQ(glyphs[6], (std::pair<float, float>{88, 0}));
    EXPECT_EQ(glyphs[7], (std::pair<float, float>{10, 20}));
    EXPECT_EQ(glyphs[11], (std::pair<float, float>{62, 20}));
}

TEST_F(StartUp, TheWholeLifeEndsWhenTheScreenModeChoiceIsLeftWithEscape) {
    // The blocking start-up routine: Escape on the first screen ends the program after the
    // shut-down (300 ms) and the closing window (500 ms).
    plat::SetScriptedKeys({27});
    const int32_t before = plat::NowMs();
    EXPECT_EQ(Form_Load(), 0);
    plat::ReleaseAllScriptedKeys();
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_TRUE(ClosingWindowShown);
    EXPECT_EQ(plat::NowMs() - before, 800);
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
}

TEST_F(StartUp, AnErrorThatEndsTheGameEndsTheWholeLifeWithStatusOne) {
    // At the top of the first pass the attack button becomes a number outside the 32 buttons: an
    // index error in the screen-mode choice's input step.
    testsupport::PumpWatch watch;
    watch.AtNextPump([] { JoyButtonAttack = 40; });
    testing::internal::CaptureStderr();
    const int32_t before = plat::NowMs();
    EXPECT_EQ(Form_Load(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("error: "), std::string::npos) << said;
    // The normal shut-down and the closing window came first.
    EXPECT_TRUE(ClosingWindowShown);
    EXPECT_EQ(plat::NowMs() - before, 800);
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
}

// A lock file the game cannot open is named as such, not taken for a folder that cannot be
// written: a folder or a loop of links under its name, or another user's file that the player may
// not open in a folder the player can write. Where nothing stands under its name, it is the folder
// that cannot be written. Either ends the start-up with status 1, nothing drawn or written.
TEST_F(StartUp, ALockFileTheGameCannotOpenIsNamed) {
    namespace fs = std::filesystem;
    const std::string folder = programFolder();
    const std::string lockPath = folder + "/" + std::string(kInstanceLockName);
    const std::string lockNamed = "The lock file cannot be opened: " + lockPath;
    struct Case {
        const char* what;
        bool asPlainUser;
        std::function<void()> make;
        std::vector<std::string> said;
        bool folderNamed;
    } cases[] = {
        {"a folder under its name", false, [&] { fs::create_directories(lockPath); }, {lockNamed + " (Is a directory)"}, false},
        {"a link to itself", false, [&] { fs::create_symlink(std::string(kInstanceLockName), lockPath); },
         {lockNamed + " (Too many levels of symbolic links)"}, false},
        {"another user's lock file in a folder the player can write", true,
         [&] {
             std::ofstream(lockPath) << "";
             ::chmod(lockPath.c_str(), 0600);
         },
         {lockNamed + " (Permission denied)"}, false},
        {"a folder the player cannot write, with no lock file", true, [&] { ::chmod(folder.c_str(), 0555); },
         {"The game folder cannot be written: " + folder, "cannot be made: " + lockPath + " (Permission denied)"}, true},
    };
    std::vector<std::string> unheld;   // cases that need permissions that do not hold here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::string said;
        {
            std::optional<testsupport::AsPlainUser> user;
            if (c.asPlainUser) {
                user.emplace(folder, std::vector<std::string>{lockPath});
                if (!user->works()) {
                    user.reset();
                    ::chmod(folder.c_str(), 0755);
                    fs::remove_all(lockPath);
                    unheld.push_back(c.what);
                    continue;
                }
            }
            testing::internal::CaptureStderr();
            EXPECT_EQ(Form_Load(), 1);
            said = testing::internal::GetCapturedStderr();
        }
        for (const std::string& part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_EQ(said.find("The game folder cannot be written") != std::string::npos, c.folderNamed) << said;
        EXPECT_FALSE(fs::exists(folder + "/QLT/config.ine"));
        EXPECT_FALSE(ClosingWindowShown);
        EXPECT_TRUE(recorder().draws().empty());
        ::chmod(folder.c_str(), 0755);
        fs::remove_all(lockPath);
    }
    if (!unheld.empty()) GTEST_SKIP() << "folder permissions do not hold for this test's user: " << unheld.size() << " cases not tried";
}

// A game whose own folder the system cannot name says so and does not start: it never takes the
// folder it was started from for its own, so nothing of it (the lock, QLT, the settings) is made
// there, nor in any other folder.
TEST_F(StartUp, AGameThatCannotNameItsOwnFolderSaysSoAndDoesNotStart) {
    namespace fs = std::filesystem;
    const std::string startedIn = programFolder() + "-started-in";
    fs::create_directories(startedIn);
    const fs::path workingFolder = fs::current_path();
    fs::current_path(startedIn);
    plat::FailNextProgramFolderLookup("the link to the executable cannot be read");
    testing::internal::CaptureStderr();
    const int status = Form_Load();
    const std::string said = testing::internal::GetCapturedStderr();
    fs::current_path(workingFolder);
    plat::SetProgramFolder(programFolder());
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("The game cannot find its own folder: the system did not name the folder the program is in "
                        "(the link to the executable cannot be read)"),
              std::string::npos)
        << said;
    EXPECT_TRUE(fs::is_empty(startedIn));
    EXPECT_FALSE(fs::exists(programFolder() + "/" + std::string(kInstanceLockName)));
    EXPECT_FALSE(fs::exists(programFolder() + "/QLT/config.ine"));
    EXPECT_FALSE(ClosingWindowShown);
    EXPECT_TRUE(recorder().draws().empty());
    fs::remove_all(startedIn);
}

// What the game says when it finds no display: that none was found, why as the environment tells,
// and how to run it.
TEST(NoDisplayMessage, SaysWhyAndHowToRunTheGame) {
    struct Case { const char* display; const char* wayland; std::string why; } cases[] = {
        {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {":7", nullptr, "the display DISPLAY=:7 could not be opened"},
        {nullptr, "wayland-1", "the display WAYLAND_DISPLAY=wayland-1 could not be opened"},
        {":7", "wayland-1", "DISPLAY=:7 could not be opened, and the display WAYLAND_DISPLAY=wayland-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string message = NoDisplayMessage(c.display, c.wayland, "offscreen");
        EXPECT_EQ(message.rfind("No display was found", 0), 0u) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_NE(message.find("offscreen video driver"), std::string::npos) << message;
        EXPECT_NE(message.find("desktop session, or with DISPLAY set"), std::string::npos) << message;
    }
    // An SDL that could start no driver at all.
    const std::string none = NoDisplayMessage(nullptr, nullptr, "");
    EXPECT_NE(none.find("neither DISPLAY nor WAYLAND_DISPLAY is set (SDL could start no video driver)"), std::string::npos) << none;
}

TEST_F(StartUp, MissingSaveFoldersAreMadeAtStartAndTheGamePlaysNewSavesAndLoads) {
    namespace fs = std::filesystem;
    const std::string elsewhere = programFolder() + "-elsewhere";
    struct Case { const char* what; const char* removed; bool linkQltElsewhere; } cases[] = {
        {"no QLT", "QLT", false},
        {"no QLT/MAP", "QLT/MAP", false},
        {"no working set", "QLT/MAP/dat-1", false},
        {"no slot folder", "QLT/MAP/dat3", false},
        {"QLT linked to an empty folder", "QLT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(programFolder() + "/" + c.removed);
        if (c.linkQltElsewhere) {
            fs::create_directories(elsewhere);
            fs::create_directory_symlink(elsewhere, programFolder() + "/QLT");
        }
        ASSERT_TRUE(StartGame());
        for (const char* folder : {"QLT", "QLT/MAP", "QLT/MAP/dat-1", "QLT/MAP/dat1", "QLT/MAP/dat6"}) {
            EXPECT_TRUE(fs::is_directory(programFolder() + "/" + folder)) << folder;
        }
        if (c.linkQltElsewhere) {
            EXPECT_TRUE(fs::is_symlink(programFolder() + "/QLT"));
            EXPECT_TRUE(fs::is_directory(elsewhere + "/MAP/dat-1"));
        }
        // A new game, a save and a load of it.
        StartNewGame(0);
        SaveSlot = 3;
        SaveToSlot(3);
        testsupport::ContinueFromSlot(3);
        EXPECT_EQ(PendingState, kStateField);
        EXPECT_TRUE(fs::exists(programFolder() + "/QLT/MAP/dat-1/MP1.qlm"));
        EXPECT_TRUE(fs::exists(programFolder() + "/QLT/MAP/dat3/data.qlm"));
        EndAndResetGame();
        if (c.linkQltElsewhere) {
            fs::remove(programFolder() + "/QLT");
            fs::remove_all(elsewhere);
        }
    }
}

TEST_F(StartUp, ASaveFolderThatCannotBeUsedIsNamedBeforeTheTitleAndEndsWithStatusOne) {
    namespace fs = std::filesystem;
    enum class Fault { LeadsNowhere, Loop, FileInPlace };
    struct Case { const char* place; Fault fault; const char* said; } cases[] = {
        {"QLT", Fault::LeadsNowhere, "a link that leads nowhere: "},
        {"QLT/MAP", Fault::LeadsNowhere, "a link that leads nowhere: "},
        {"QLT/MAP/dat-1", Fault::LeadsNowhere, "a link that leads nowhere: "},
        {"QLT", Fault::Loop, "a loop of links: "},
        {"QLT/MAP", Fault::Loop, "a loop of links: "},
        {"QLT/MAP/dat-1", Fault::Loop, "a loop of links: "},
        // A file where a folder must be made stands in for a read-only parent, which the
        // superuser running the tests could still write.
        {"QLT", Fault::FileInPlace, "not a folder: "},
        {"QLT/MAP/dat-1", Fault::FileInPlace, "not a folder: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + c.said);
        const std::string place = programFolder() + "/" + c.place;
        const std::string other = place + "-other";
        fs::remove_all(programFolder() + "/QLT");
        fs::create_directories(fs::path(place).parent_path());
        switch (c.fault) {
        case Fault::LeadsNowhere:
            fs::create_directory_symlink(programFolder() + "/gone", place);
            break;
        case Fault::Loop:
            fs::create_directory_symlink(other, place);
            fs::create_directory_symlink(place, other);
            break;
        case Fault::FileInPlace:
            std::ofstream(place) << "not a folder";
            break;
        }
        recorder().clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Form_Load(), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said + place + "\n"), std::string::npos) << said;
        // Said before anything was drawn: no title, no closing window.
        EXPECT_TRUE(recorder().draws().empty());
        EXPECT_FALSE(ClosingWindowShown);
        // Nothing was made where the link leads.
        EXPECT_FALSE(fs::exists(programFolder() + "/gone"));
        EndAndResetGame();
        fs::remove(place);
        fs::remove(other);
    }
    fs::remove_all(programFolder() + "/QLT");
}

// The player's folder spelled in other letter case ("qlt") is found by listing the game folder. A
// listing the system fails is no missing folder: the start says so and ends with status 1, and no
// QLT folder, no settings and no save folders are made beside the player's, which stays as it
// was; once the listing works, the game starts on the player's saves.
TEST_F(StartUp, AGameFolderThatCannotBeListedStartsNothingBesideThePlayersSaves) {
    namespace fs = std::filesystem;
    fs::remove_all(programFolder() + "/QLT");
    fs::create_directories(programFolder() + "/qlt/map/dat2");
    std::ofstream(programFolder() + "/qlt/map/dat2/data.qlm") << "the player's save";
    std::ofstream(programFolder() + "/qlt/config.ine") << "the player's settings";
    plat::ReadFault unlisted;
    unlisted.listError = EIO;
    unlisted.listAfter = -1;
    unlisted.onlyName = fs::path(programFolder()).filename().string();
    plat::SetReadFault(unlisted);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Form_Load(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    plat::SetReadFault({});
    EXPECT_NE(said.find("The save folder cannot be looked at: "), std::string::npos) << said;
    EXPECT_NE(said.find("Input/output error"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(programFolder() + "/QLT"));
    std::vector<std::string> inQlt;
    for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "/qlt")) inQlt.push_back(entry.path().string());
    std::sort(inQlt.begin(), inQlt.end());
    EXPECT_EQ(inQlt, (std::vector<std::string>{programFolder() + "/qlt/config.ine", programFolder() + "/qlt/map",
                                                programFolder() + "/qlt/map/dat2", programFolder() + "/qlt/map/dat2/data.qlm"}));
    EndAndResetGame();
    fs::remove_all(programFolder() + "/qlt");
}

// Only QLT\MAP and the working set are needed for play: a slot folder that cannot be used fails
// a save into it, with the message of a failed save, and the start and the other slots go on.
TEST_F(StartUp, AnUnusableSlotFolderFailsOnlyASaveIntoIt) {
    namespace fs = std::filesystem;
    enum class Fault { FileInPlace, LeadsNowhere, Loop };
    struct Case { const char* what; Fault fault; } cases[] = {
        {"a file named dat4", Fault::FileInPlace},
        {"dat4 a link that leads nowhere", Fault::LeadsNowhere},
        {"dat4 a loop of links", Fault::Loop},
    };
    const std::string map = programFolder() + "/QLT/MAP";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dat4 = map + "/dat4";
        fs::remove_all(dat4);
        switch (c.fault) {
        case Fault::FileInPlace: std::ofstream(dat4) << "the player's"; break;
        case Fault::LeadsNowhere: fs::create_directory_symlink(programFolder() + "/gone", dat4); break;
        case Fault::Loop:
            fs::create_directory_symlink(map + "/dat4-other", dat4);
            fs::create_directory_symlink(dat4, map + "/dat4-other");
            break;
        }
        testing::internal::CaptureStderr();
        ASSERT_TRUE(StartGame());
        StartNewGame(0);
        SaveSlot = 3;
        SaveToSlot(3);
        EXPECT_TRUE(fs::exists(map + "/dat3/data.qlm"));
        EXPECT_THROW(SaveToSlot(4), SaveRefused);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("The game was not saved in slot 4: the slot keeps the save it had, and play goes on."), std::string::npos)
            << said;
        EXPECT_NE(said.find("dat4"), std::string::npos) << said;
        // The player's dat4 is as it was, and nothing was left beside it.
        if (c.fault == Fault::FileInPlace) {
            std::ifstream in(dat4);
            std::string text;
            std::getline(in, text);
            EXPECT_EQ(text, "the player's");
        } else {
            EXPECT_TRUE(fs::is_symlink(dat4));
        }
        EXPECT_FALSE(fs::exists(programFolder() + "/gone"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(map + "/dat4.new")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(map + "/dat4.old")));
        // A load of slot 4 finds no saved game and goes back to the title; slot 3 loads.
        testing::internal::CaptureStderr();
        testsupport::ContinueFromSlot(4);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(PendingState, kStateTitle);
        SaveSlot = 3;
        PendingState = 0;
        ContinueGame();
        EXPECT_EQ(PendingState, kStateField);
        EndAndResetGame();
        fs::remove(dat4);
        fs::remove(map + "/dat4-other");
    }
}

// Read-only folders, as a player meets them: a read-only slot folder fails only a save into it;
// a read-only QLT holding a writable QLT\MAP leaves the settings unsaved, each failed write of them
// named once on stderr, and the saves go on.
TEST_F(StartUp, ReadOnlySaveFoldersStopOnlyWhatNeedsThem) {
    namespace fs = std::filesystem;
    const std::string qlt = programFolder() + "/QLT";
    testsupport::AsPlainUser user(programFolder());
    if (!user.works()) GTEST_SKIP() << "folder permissions do not hold for this test's user";
    {
        SCOPED_TRACE("a read-only dat4");
        ::chmod((qlt + "/MAP/dat4").c_str(), 0555);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(StartGame());
        StartNewGame(0);
        SaveSlot = 3;
        SaveToSlot(3);
        EXPECT_TRUE(fs::exists(qlt + "/MAP/dat3/data.qlm"));
        EXPECT_THROW(SaveToSlot(4), SaveRefused);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("The game was not saved in slot 4: the slot keeps the save it had, and play goes on. " + qlt + "/MAP/dat4"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(qlt + "/MAP/dat4 cannot be written: Permission denied"), std::string::npos) << said;
        EXPECT_TRUE(fs::is_empty(qlt + "/MAP/dat4"));
        EXPECT_FALSE(fs::exists(qlt + "/MAP/dat4.new"));
        EndAndResetGame();
        ::chmod((qlt + "/MAP/dat4").c_str(), 0755);
    }
    {
        SCOPED_TRACE("a read-only QLT");
        fs::remove(qlt + "/config.ine");
        ::chmod(qlt.c_str(), 0555);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(StartGame());
        SaveConfig();
        StartNewGame(0);
        SaveSlot = 2;
        SaveToSlot(2);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(qlt + "/config.ine"));
        EXPECT_TRUE(fs::exists(qlt + "/MAP/dat2/data.qlm"));
        // The defaults written at the start and the save after: each named once, with why.
        const std::string unsaved = "The settings file " + qlt +
                                    "/config.ine could not be written (no temporary file can be made beside it: Permission "
                                    "denied): the game goes on with the settings it holds.\n";
        int named = 0;
        for (size_t at; (at = said.find(unsaved)) != std::string::npos; ++named) said.erase(at, unsaved.size());
        EXPECT_EQ(named, 2);
        EXPECT_EQ(said.find("could not"), std::string::npos) << said;
        EXPECT_EQ(said.find("cannot"), std::string::npos) << said;
        EndAndResetGame();
        ::chmod(qlt.c_str(), 0755);
    }
}

// The start-up's sweep of temporaries cut short by a crash does not go through a link: behind a
// linked data folder (or a linked picture folder in it) every file is the player's.
TEST_F(StartUpWithOwnData, TheSweepOfTemporariesRemovesNothingThroughALinkedDataFolder) {
    namespace fs = std::filesystem;
    const std::string root = programFolder();
    struct Case { const char* what; const char* linked; std::vector<const char*> folders; } cases[] = {
        {"data linked", "data", {"stk", "qlcg/ef2", "qlcg/ch2", "bcag/cgb"}},
        {"data/qlcg linked", "data/qlcg", {"qlcg/ef2", "qlcg/ch2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string linked = root + "/" + c.linked;
        const std::string elsewhere = root + "-elsewhere";
        fs::rename(linked, elsewhere);
        fs::create_directory_symlink(elsewhere, linked);
        std::vector<std::string> left;
        for (const char* f : c.folders) {
            const std::string path = root + "/data/" + f + "/.player file.tmp-a1b2c3";
            std::ofstream(path) << "the player's";
            ASSERT_TRUE(fs::exists(path)) << path;
            left.push_back(path);
        }
        ASSERT_TRUE(StartGame());
        for (const std::string& path : left) EXPECT_TRUE(fs::exists(path)) << path;
        EndAndResetGame();
        for (const std::string& path : left) fs::remove(path);
        fs::remove(linked);
        fs::rename(elsewhere, linked);
    }
}

TEST_F(StartUp, AFailingStepOfTheStartUpIsShownReleasesWhatWasMadeAndEndsWithStatusOne) {
    // Making the render targets fails, as on a device out of memory: the error no longer escapes
    // the start-up routine.
    plat::FailRenderTargets(true);
    testing::internal::CaptureStderr();
    int exitCode = 0;
    const bool started = FormLoadSetUp(&exitCode);
    const std::string said = testing::internal::GetCapturedStderr();
    plat::FailRenderTargets(false);
    EXPECT_FALSE(started);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("could not start"), std::string::npos) << said;   // the message box
    EXPECT_FALSE(Device);
    EXPECT_FALSE(plat::HasDisplay());
    EXPECT_EQ(Textures[9], 0);   // what was loaded before the failure went again

    // The whole routine says the same with its exit status.
    plat::FailRenderTargets(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Form_Load(), 1);
    testing::internal::GetCapturedStderr();
    plat::FailRenderTargets(false);
}

TEST_F(StartUpWithOwnData, TemporariesLeftByACrashDuringAWriteAreRemoved) {
    const std::string qlt = programFolder() + "/QLT";
    std::filesystem::create_directories(qlt + "/MAP/dat-1");
    for (const std::string name : {"/.config.ine.tmp-Ab12Cd", "/MAP/dat-1/.MP1.qlm.tmp-000xyz"}) {
        std::ofstream(qlt + name) << "cut short";
    }
    // A patch installed when the crash came leaves its temporary in a data folder.
    const std::string stk = programFolder() + "/data/stk";
    std::filesystem::create_directories(stk);
    std::ofstream(stk + "/.abc.qln.tmp-q1w2e3") << "cut short";
    ASSERT_TRUE(StartGame());
    EXPECT_FALSE(std::filesystem::exists(qlt + "/.config.ine.tmp-Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(qlt + "/MAP/dat-1/.MP1.qlm.tmp-000xyz"));
    EXPECT_FALSE(std::filesystem::exists(stk + "/.abc.qln.tmp-q1w2e3"));
    EXPECT_TRUE(std::filesystem::exists(qlt + "/config.ine"));
}

}  // namespace
