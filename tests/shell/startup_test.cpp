// Start-up and shut-down of the whole program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "media/device.h"
#include "media/textures.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/recorder.h"
#include "platform/system.h"
#include "platform/texture.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/startup.h"
#include "support/game_loop.h"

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

TEST_F(StartUp, AFolderTheGameCannotWriteIsSaidAndEndsWithStatusOne) {
    // The lock file cannot be made (a folder in its place stands in for a read-only game folder,
    // which the superuser running the tests could still write): not another instance.
    std::filesystem::create_directories(programFolder() + "/" + std::string(kInstanceLockName));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Form_Load(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be written: " + programFolder()), std::string::npos) << said;
    EXPECT_FALSE(ClosingWindowShown);
    EXPECT_TRUE(recorder().draws().empty());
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
        SaveSlot = 3;
        ContinueFlag = 0;
        PendingState = 0;
        ContinueGame();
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
