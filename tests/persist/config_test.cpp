// The configuration file QLT\config.ine: reading, the fall-back to the defaults, and writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persist/config.h"
#include "platform/files.h"
#include "support/game_fixture.h"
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

// A value outside the range the settings screens give takes that setting's default; the others
// keep what the file holds. The file is named once with what was put back, and written again.
TEST_F(ConfigTest, AValueOutsideItsRangeTakesItsOwnDefault) {
    // The fifteen values of a file that reads, none of them a default.
    const std::vector<std::string> good = {"70", "-3000", "-2000", "#TRUE#", "1", "31", "2", "4",
                                           "6", "0", "1", "2", "#TRUE#", "3", "1"};
    struct Case {
        const char* name;
        size_t item;             // its place among the fifteen values
        std::string value;
        int32_t* setting;
        int32_t settingDefault;
        const char* range;
    } cases[] = {
        {"music volume", 0, "101", &MusicVolume, 60, "0..100"},
        {"music volume", 0, "-1", &MusicVolume, 60, "0..100"},
        {"music volume", 0, "2147483647", &MusicVolume, 60, "0..100"},
        {"effect volume", 1, "1", &EffectVolume, -4000, "-10000..0"},
        {"effect volume", 1, "-10001", &EffectVolume, -4000, "-10000..0"},
        {"voice volume", 2, "-2147483648", &VoiceVolume, -1000, "-10000..0"},
        {"voice volume", 2, "500", &VoiceVolume, -1000, "-10000..0"},
        {"effect level", 4, "3", &EffectLevel, 0, "0..2"},
        {"effect level", 4, "-7", &EffectLevel, 0, "0..2"},
        {"screen mode", 10, "2", &ScreenMode, 0, "0..1"},
        {"difficulty", 11, "4", &Difficulty, 1, "0..3"},
        {"difficulty", 11, "-1", &Difficulty, 1, "0..3"},
        {"awakening kind", 13, "5", &AwakeningKind, 4, "0..4"},
        {"awakening kind", 13, "32767", &AwakeningKind, 4, "0..4"},
        {"instant item use", 14, "7", &InstantItemUse, 0, "0..1"},
        {"instant item use", 14, "-32768", &InstantItemUse, 0, "0..1"},
    };
    auto fileOf = [](std::vector<std::string> items) {
        std::string text;
        for (const std::string& item : items) text += item + ",";
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        std::vector<std::string> items = good;
        items[c.item] = c.value;
        WriteConfig(fileOf(items));
        ScrambleSettings();
        testsupport::StderrWatch watch;
        LoadConfig();
        EXPECT_EQ(watch.Take(), "The settings file " + ConfigPath() + " holds values outside their ranges (" + c.name + " " +
                                    c.value + " is not " + c.range + "): those take their defaults.\n");
        EXPECT_EQ(*c.setting, c.settingDefault);
        // The other settings are the file's.
        items[c.item] = std::to_string(c.settingDefault);
        const std::string expected = fileOf(items);
        WriteConfig(expected);
        const int32_t kept[] = {MusicVolume, EffectVolume, VoiceVolume, EffectLevel, ScreenMode, Difficulty, AwakeningKind,
                                InstantItemUse, JoyButtonAttack, FrameSkip, ConfigToggle9};
        LoadConfig();
        const int32_t read[] = {MusicVolume, EffectVolume, VoiceVolume, EffectLevel, ScreenMode, Difficulty, AwakeningKind,
                                InstantItemUse, JoyButtonAttack, FrameSkip, ConfigToggle9};
        EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(read)));
    }
    // The rewritten file holds what the game uses.
    WriteConfig("70,-3000,-2000,#TRUE#,1,31,2,4,6,0,1,9,#TRUE#,3,1\r\n");
    LoadConfig();
    EXPECT_EQ(ReadConfig(), "70\r\n-3000\r\n-2000\r\n#TRUE#\r\n1\r\n31,2,4,6,0\r\n1\r\n1\r\n#TRUE#\r\n3\r\n1\r\n");
    // Several at once are named in one line; the ends of each range are kept without a word.
    WriteConfig("250,-20000,500,#FALSE#,-7,3,5,0,2,1,9,-1,#FALSE#,32767,-32768\r\n");
    testsupport::StderrWatch several;
    LoadConfig();
    const std::string said = several.Take();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    for (const char* name : {"music volume 250", "effect volume -20000", "voice volume 500", "effect level -7",
                             "screen mode 9", "difficulty -1", "awakening kind 32767", "instant item use -32768"}) {
        EXPECT_NE(said.find(name), std::string::npos) << name << " in " << said;
    }
    ExpectDefaults();
    for (const char* ends : {"100,0,0,#FALSE#,2,3,5,0,2,1,1,3,#FALSE#,4,1", "0,-10000,-10000,#FALSE#,0,3,5,0,2,1,0,0,#FALSE#,0,0"}) {
        SCOPED_TRACE(ends);
        WriteConfig(ends);
        testsupport::StderrWatch watch;
        LoadConfig();
        EXPECT_EQ(watch.Take(), "");
        EXPECT_EQ(ReadConfig(), ends);   // a file that reads whole is left as it is
    }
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
    // A folder in place of the file.
    std::filesystem::remove(ConfigPath());
    std::filesystem::create_directory(ConfigPath());
    testsupport::StderrWatch folder;
    LoadConfig();
    EXPECT_EQ(folder.Take(), "The settings file " + ConfigPath() +
                                 " could not be read (a folder stands in place of the file): every setting takes its default.\n");
    std::filesystem::remove(ConfigPath());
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
