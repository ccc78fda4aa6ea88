// The configuration file QLT\config.ine: reading, the fall-back to the defaults, and writing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "shell/config_screen.h"
#include "support/game_fixture.h"
#include "support/pipe_watch.h"
#include "support/plain_user.h"
#include "support/sparse_file.h"
#include "support/stderr_watch.h"

namespace {

using namespace game;

constexpr const char* kDefaultFile =
    "60\r\n-4000\r\n-1000\r\n#FALSE#\r\n0\r\n3,5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n";

class ConfigTest : public testsupport::GameFixture {
protected:
    ConfigTest() : GameFixture({.createDisplay = false, .initAudio = false}) {}

    std::string ConfigPath() const { return programFolder() + "/QLT/config.ine"; }
    void WriteConfig(const std::string& text) const { std::ofstream(ConfigPath(), std::ios::binary) << text; }
    std::string ReadConfig() const {
        std::ifstream in(ConfigPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Settings far from the defaults, so that a fall-back shows in every one of them.
    static void ScrambleSettings() {
        MusicVolume = 11;
        EffectVolume = -22;
        VoiceVolume = -33;
        FrameSkip = -1;
        EffectLevel = 2;
        JoyButtonAttack = JoyButtonCharge = JoyButtonGuard = JoyButtonJump = JoyButtonMenu = 9;
        ScreenMode = 1;
        Difficulty = 3;
        ConfigToggle9 = -1;
        AwakeningKind = 0;
        InstantItemUse = 1;
    }
    static void ExpectDefaults() {
        EXPECT_EQ(MusicVolume, 60);
        EXPECT_EQ(EffectVolume, -4000);
        EXPECT_EQ(VoiceVolume, -1000);
        EXPECT_EQ(FrameSkip, 0);
        EXPECT_EQ(EffectLevel, 0);
        EXPECT_EQ(JoyButtonAttack, 3);
        EXPECT_EQ(JoyButtonCharge, 5);
        EXPECT_EQ(JoyButtonGuard, 0);
        EXPECT_EQ(JoyButtonJump, 2);
        EXPECT_EQ(JoyButtonMenu, 1);
        EXPECT_EQ(ScreenMode, 0);
        EXPECT_EQ(Difficulty, 1);
        EXPECT_EQ(ConfigToggle9, 0);
        EXPECT_EQ(AwakeningKind, 4);
        EXPECT_EQ(InstantItemUse, 0);
    }
};

TEST_F(ConfigTest, NoFileGivesTheDefaultsAndWritesTheElevenDefaultLines) {
    ScrambleSettings();
    LoadConfig();
    ExpectDefaults();
    EXPECT_EQ(ReadConfig(), kDefaultFile);
}

TEST_F(ConfigTest, AnUnreadableFileGivesTheDefaultsAndIsWrittenAfresh) {
    struct Case { const char* what; std::string text; } cases[] = {
        {"empty", ""},
        {"ten lines", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n"},
        {"cut inside a value", "70\r\n-30"},
        {"four buttons", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,3,4\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n"},
        {"40000 does not fit line 5", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n40000\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n"},
        {"button 32", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,32,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n"},
        {"button -1", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n-1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n"},
        {"garbage", "not a configuration file\r\n"},
        {"binary", std::string("\x00\xff\x13\x37\x00\x01", 6)},
        {"a word for a boolean", "70\r\n-3000\r\n-2000\r\nmaybe\r\n1\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfig(c.text);
        ScrambleSettings();
        LoadConfig();
        ExpectDefaults();
        EXPECT_EQ(ReadConfig(), kDefaultFile);
    }
}

TEST_F(ConfigTest, ValuesAreReadInOrderHoweverTheyAreSpreadOverLines) {
    const std::string elevenLines =
        "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n31,2,4,6,0\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n";
    const std::string oneLine = "70,-3000,-2000,#TRUE#,1,31,2,4,6,0,1,2,#TRUE#,3,1\r\n";
    const std::string unixLines = "70\n-3000\n-2000\n#TRUE#\n1\n31,2,4,6,0\n1\n2\n#TRUE#\n3\n1";
    for (const std::string& text : {elevenLines, oneLine, unixLines}) {
        SCOPED_TRACE(text);
        WriteConfig(text);
        ResetConfigState();
        LoadConfig();
        EXPECT_EQ(MusicVolume, 70);
        EXPECT_EQ(EffectVolume, -3000);
        EXPECT_EQ(VoiceVolume, -2000);
        EXPECT_EQ(FrameSkip, -1);
        EXPECT_EQ(EffectLevel, 1);
        EXPECT_EQ(JoyButtonAttack, 31);
        EXPECT_EQ(JoyButtonCharge, 2);
        EXPECT_EQ(JoyButtonGuard, 4);
        EXPECT_EQ(JoyButtonJump, 6);
        EXPECT_EQ(JoyButtonMenu, 0);
        EXPECT_EQ(ScreenMode, 1);
        EXPECT_EQ(Difficulty, 2);
        EXPECT_EQ(ConfigToggle9, -1);
        EXPECT_EQ(AwakeningKind, 3);
        EXPECT_EQ(InstantItemUse, 1);
        // A file that reads is left as it is.
        EXPECT_EQ(ReadConfig(), text);
    }
}

// There is no range test: a value that fits its type is the setting as it stands, also one the
// settings screens never give, and the file that holds it is left byte for byte as it is. Only a
// button number must index one of the joystick's 32 buttons (tested with the unreadable files).
TEST_F(ConfigTest, ValuesThatFitTheirTypeAreKeptOutsideTheScreensRanges) {
    struct Case {
        const char* what;
        std::string text;
        int32_t music, effect, voice, effectLevel, screenMode, difficulty, awakening, instant;
        std::string written = "";   // what a save writes, a record a line; empty: the text as read
    } cases[] = {
        {"music 250 and difficulty 9", "250\r\n-4000\r\n-1000\r\n#FALSE#\r\n0\r\n3,5,0,2,1\r\n0\r\n9\r\n#FALSE#\r\n4\r\n0\r\n",
         250, -4000, -1000, 0, 0, 9, 4, 0},
        {"every setting past its range", "250\r\n-20000\r\n500\r\n#FALSE#\r\n-7\r\n3,5,0,2,1\r\n9\r\n-1\r\n#FALSE#\r\n5\r\n7\r\n",
         250, -20000, 500, -7, 9, -1, 5, 7},
        {"the ends of each type", "2147483647,-2147483648,2147483647,#TRUE#,32767,0,31,0,31,0,-32768,32767,#TRUE#,-32768,32767",
         2147483647, -2147483647 - 1, 2147483647, 32767, -32768, 32767, -32768, 32767,
         "2147483647\r\n-2147483648\r\n2147483647\r\n#TRUE#\r\n32767\r\n0,31,0,31,0\r\n-32768\r\n32767\r\n#TRUE#\r\n"
         "-32768\r\n32767\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfig(c.text);
        ScrambleSettings();
        testsupport::StderrWatch watch;
        LoadConfig();
        EXPECT_EQ(watch.Take(), "");
        EXPECT_EQ(MusicVolume, c.music);
        EXPECT_EQ(EffectVolume, c.effect);
        EXPECT_EQ(VoiceVolume, c.voice);
        EXPECT_EQ(EffectLevel, c.effectLevel);
        EXPECT_EQ(ScreenMode, c.screenMode);
        EXPECT_EQ(Difficulty, c.difficulty);
        EXPECT_EQ(AwakeningKind, c.awakening);
        EXPECT_EQ(InstantItemUse, c.instant);
        EXPECT_EQ(ReadConfig(), c.text);   // byte for byte: nothing was written
        EXPECT_TRUE(recorder().callsStartingWith("FileWrite").empty());
        // The next save writes the values as they are.
        ResetConfigState();
        WriteConfig(c.text);
        LoadConfig();
        SaveConfig();
        EXPECT_EQ(ReadConfig(), c.written.empty() ? c.text : c.written);   // every setting, byte for byte
        ResetConfigState();
        LoadConfig();
        EXPECT_EQ(MusicVolume, c.music);
        EXPECT_EQ(Difficulty, c.difficulty);
        EXPECT_EQ(AwakeningKind, c.awakening);
        recorder().clear();
    }
}

// A file the system fails to read (a failing disk, no permission), whether or not the look at it
// fails too, is no damaged file: the game plays with the defaults, says so, and leaves the file as
// it is, also when the screen-mode choice writes the settings; only settings the player chose on
// the settings screen go over it. The next start that can read it has the player's settings.
TEST_F(ConfigTest, AFileTheSystemFailsToReadIsLeftAsItIs) {
    const std::string kPlayers = "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n";
    for (const plat::ReadFault& fault : {plat::ReadFault{.openError = EIO, .onlyName = "QLT/config.ine"},
                                         plat::ReadFault{.openError = EIO, .statError = EIO, .onlyName = "QLT/config.ine"},
                                         plat::ReadFault{.openError = EACCES, .onlyName = "QLT/config.ine"}}) {
        const std::string reason = std::strerror(fault.openError);
        SCOPED_TRACE(reason + (fault.statError != 0 ? ", the look too" : ""));
        WriteConfig(kPlayers);
        ScrambleSettings();
        plat::SetReadFault(fault);
        testsupport::StderrWatch watch;
        LoadConfig();
        plat::SetReadFault({});
        EXPECT_EQ(watch.Take(), "The settings file " + ConfigPath() + " could not be read (" + reason +
                                    "): every setting takes its default, and the file is left as it is.\n");
        ExpectDefaults();
        EXPECT_EQ(ReadConfig(), kPlayers);
        // The screen-mode choice at the start writes the settings: not over this file.
        ScreenMode = 1;
        SaveConfig();
        EXPECT_EQ(ReadConfig(), kPlayers);
        // The settings screen left: the player chose these.
        LeaveConfig();
        EXPECT_EQ(ReadConfig(), ConfigFileText());
        EXPECT_NE(ReadConfig(), kPlayers);
    }
    // Read again by a start whose disk answers, the player's settings are back.
    WriteConfig(kPlayers);
    LoadConfig();
    EXPECT_EQ(MusicVolume, 70);
    EXPECT_EQ(ReadConfig(), kPlayers);
}

// A file that cannot be read is named once, with why, before the defaults are used; a missing one
// is the first start's and is made without a word.
TEST_F(ConfigTest, AnUnreadableFileIsNamedAndAMissingOneIsNot) {
    struct Case {
        const char* what;
        std::string text;
        std::string why;
    } cases[] = {
        {"empty", "", "(line 1: read past the end of the file)"},
        {"ten lines", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n",
         "read past the end of the file)"},
        {"40000 on line 5", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n40000\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n",
         "(line 5: number does not fit a 16-bit integer)"},
        {"button 32", "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n1,2,32,4,5\r\n1\r\n2\r\n#TRUE#\r\n3\r\n1\r\n",
         "(line 6: joystick button 32 is not 0..31)"},
        {"a word for a boolean", "70\r\n-3000\r\n-2000\r\nmaybe\r\n1\r\n", "(line 4: not a boolean: \"maybe\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfig(c.text);
        testsupport::StderrWatch watch;
        LoadConfig();
        const std::string said = watch.Take();
        EXPECT_EQ(said.rfind("The settings file " + ConfigPath() + " could not be read (", 0), 0u) << said;
        EXPECT_NE(said.find(c.why + ": every setting takes its default.\n"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        ExpectDefaults();
        // The fresh file reads without a word.
        testsupport::StderrWatch again;
        LoadConfig();
        EXPECT_EQ(again.Take(), "");
    }
    // What stands in place of the file is named, and a file far larger than the game ever writes
    // is refused unread: each is replaced by the defaults.
    const std::string huge = ConfigPath() + "-huge";
    struct Standing {
        const char* what;
        std::function<void()> make;
        std::string why;
        bool pipe = false;
    } standing[] = {
        {"a folder", [&] { std::filesystem::create_directory(ConfigPath()); }, "a folder stands in place of the file"},
        {"a pipe", [] {}, "neither a plain file nor a folder stands under the name", true},
        {"one byte over the bound",
         [&] { WriteConfig(std::string(kDefaultFile) + std::string((1 << 20) + 1 - std::string(kDefaultFile).size(), ' ')); },
         "it holds 1048577 bytes, more than such a file ever holds (at most 1048576)"},
        {"a link to a sparse 8 GB file",
         [&] {
             testsupport::MakeSparseFile(huge, testsupport::kEightGigabytes);
             std::filesystem::create_symlink(huge, ConfigPath());
         },
         "it holds 8589934592 bytes, more than such a file ever holds (at most 1048576)"},
    };
    for (const Standing& c : standing) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(ConfigPath());
        std::optional<testsupport::PipeWatch> pipe;
        if (c.pipe) {
            ASSERT_TRUE(pipe.emplace(ConfigPath()).made());
        }
        c.make();
        ScrambleSettings();
        testsupport::StderrWatch watch;
        LoadConfig();
        // The fresh file replaces anything but a folder, whose failed write is named too.
        const std::string folderStays = std::filesystem::is_directory(ConfigPath())
                                            ? "The settings file " + ConfigPath() + " could not be written (" + c.why +
                                                  "): the game goes on with the settings it holds.\n"
                                            : "";
        EXPECT_EQ(watch.Take(), "The settings file " + ConfigPath() + " could not be read (" + c.why +
                                    "): every setting takes its default.\n" + folderStays);
        ExpectDefaults();
        if (folderStays.empty()) {
            EXPECT_EQ(ReadConfig(), kDefaultFile);
        }
        if (pipe) {
            EXPECT_FALSE(pipe->waitedOn()) << "the settings were read waiting on the pipe";
        }
        pipe.reset();
        std::filesystem::remove_all(ConfigPath());
        std::filesystem::remove(huge);
    }
    // No file at all.
    testsupport::StderrWatch missing;
    ScrambleSettings();
    LoadConfig();
    EXPECT_EQ(missing.Take(), "");
    ExpectDefaults();
    EXPECT_EQ(ReadConfig(), kDefaultFile);
}

TEST_F(ConfigTest, SavingWritesTheSettingsInFileOrder) {
    MusicVolume = 100;
    EffectVolume = -10000;
    VoiceVolume = 0;
    FrameSkip = -1;
    EffectLevel = 2;
    JoyButtonAttack = 10;
    JoyButtonCharge = 11;
    JoyButtonGuard = 12;
    JoyButtonJump = 13;
    JoyButtonMenu = 14;
    ScreenMode = 1;
    Difficulty = 3;
    ConfigToggle9 = -1;
    AwakeningKind = 2;
    InstantItemUse = 1;
    SaveConfig();
    EXPECT_EQ(ReadConfig(), "100\r\n-10000\r\n0\r\n#TRUE#\r\n2\r\n10,11,12,13,14\r\n1\r\n3\r\n#TRUE#\r\n2\r\n1\r\n");
    EXPECT_EQ(recorder().callsStartingWith("FileWrite"), std::vector<std::string>{"FileWrite \\QLT\\config.ine"});

    // And it reads back to the same settings.
    ResetConfigState();
    LoadConfig();
    EXPECT_EQ(FrameSkip, -1);
    EXPECT_EQ(JoyButtonMenu, 14);
    EXPECT_EQ(ReadConfig(), "100\r\n-10000\r\n0\r\n#TRUE#\r\n2\r\n10,11,12,13,14\r\n1\r\n3\r\n#TRUE#\r\n2\r\n1\r\n");
}

TEST_F(ConfigTest, AWriteThatBreaksOffLeavesTheOldFileWhole) {
    WriteConfig(kDefaultFile);
    MusicVolume = 10;
    plat::FailNextAtomicWriteBeforeRename();
    SaveConfig();
    EXPECT_EQ(ReadConfig(), kDefaultFile);
}

// A file that cannot be written (the settings screen's save, the screen-mode choice's, or the
// defaults written at start-up) is named once on stderr with the system's reason; the file stays
// as it was and the game goes on with the settings it holds.
TEST_F(ConfigTest, AFileThatCannotBeWrittenIsNamedOnceAndTheSettingsStay) {
    struct Reset {
        ~Reset() { plat::SetWriteFault({}); }
    } reset;
    const std::string cannot = "The settings file " + ConfigPath() + " could not be written (";
    const std::string goesOn = "): the game goes on with the settings it holds.\n";
    // A save of changed settings onto a full disk.
    WriteConfig(kDefaultFile);
    ScrambleSettings();
    plat::SetWriteFault({plat::WriteStep::Write, ENOSPC});
    testsupport::StderrWatch full;
    SaveConfig();
    const std::string said = full.Take();
    EXPECT_EQ(said.rfind(cannot, 0), 0u) << said;
    EXPECT_NE(said.find("cannot be written: No space left on device" + goesOn), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(ReadConfig(), kDefaultFile);
    EXPECT_EQ(MusicVolume, 11);   // the scrambled settings, still in play
    EXPECT_EQ(JoyButtonMenu, 9);
    // The defaults at start-up, for a missing file and for a damaged one: the damaged file is
    // named for its reading and again for the failed write, each once, and stays as it was.
    for (const std::string& before : {std::string(), std::string("70\r\n-30")}) {
        SCOPED_TRACE(before.empty() ? "no file" : "a damaged file");
        std::filesystem::remove(ConfigPath());
        if (!before.empty()) WriteConfig(before);
        ScrambleSettings();
        testsupport::StderrWatch watch;
        LoadConfig();
        const std::string start = watch.Take();
        EXPECT_EQ(std::count(start.begin(), start.end(), '\n'), before.empty() ? 1 : 2) << start;
        EXPECT_NE(start.find(cannot), std::string::npos) << start;
        EXPECT_NE(start.find("No space left on device" + goesOn), std::string::npos) << start;
        EXPECT_EQ(std::filesystem::exists(ConfigPath()), !before.empty());
        if (!before.empty()) {
            EXPECT_EQ(ReadConfig(), before);
        }
        ExpectDefaults();
    }
    plat::SetWriteFault({});
    // Once it can be written again, the settings held are saved without a word.
    ScrambleSettings();
    testsupport::StderrWatch again;
    SaveConfig();
    EXPECT_EQ(again.Take(), "");
    ResetConfigState();
    LoadConfig();
    EXPECT_EQ(MusicVolume, 11);
    // A QLT folder the system fails to look at is no missing one: the settings chosen on the
    // settings screen are not written, and that is said as any failed write.
    WriteConfig(kDefaultFile);
    plat::ReadFault unseen;
    unseen.statError = EIO;
    unseen.onlyName = "QLT";
    plat::SetReadFault(unseen);
    ScrambleSettings();
    testsupport::StderrWatch unseenWatch;
    SaveConfig(true);
    plat::SetReadFault({});
    const std::string saidUnseen = unseenWatch.Take();
    EXPECT_EQ(saidUnseen.rfind("The settings file ", 0), 0u) << saidUnseen;
    EXPECT_NE(saidUnseen.find(" could not be written ("), std::string::npos) << saidUnseen;
    EXPECT_NE(saidUnseen.find("Input/output error" + goesOn), std::string::npos) << saidUnseen;
    EXPECT_EQ(ReadConfig(), kDefaultFile);
    EXPECT_EQ(MusicVolume, 11);
    // A QLT folder the player may not write.
    const std::string qlt = programFolder() + "/QLT";
    WriteConfig(kDefaultFile);
    std::optional<testsupport::AsPlainUser> user;
    user.emplace(programFolder());
    std::filesystem::permissions(qlt, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Run as the superuser, the folder refuses only a plain user; run as a plain user, it
    // refuses anyway.
    if (!user->works() && ::access(qlt.c_str(), W_OK) == 0) {
        std::filesystem::permissions(qlt, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "folder permissions do not hold for this test's user: the read-only folder is not tried";
    }
    ScrambleSettings();
    testsupport::StderrWatch readOnly;
    SaveConfig();
    EXPECT_EQ(readOnly.Take(), cannot + "no temporary file can be made beside it: Permission denied" + goesOn);
    EXPECT_EQ(MusicVolume, 11);
    std::filesystem::permissions(qlt, std::filesystem::perms::owner_all);
    user.reset();
    EXPECT_EQ(ReadConfig(), kDefaultFile);
}

TEST_F(ConfigTest, WithoutTheQltFolderNothingIsWrittenAndTheSettingsStay) {
    std::filesystem::remove_all(programFolder() + "/QLT");
    MusicVolume = 30;
    SaveConfig();
    EXPECT_FALSE(std::filesystem::exists(programFolder() + "/QLT"));

    ScrambleSettings();
    LoadConfig();
    ExpectDefaults();
    EXPECT_FALSE(std::filesystem::exists(programFolder() + "/QLT"));
}

}  // namespace
