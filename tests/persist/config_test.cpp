// The configuration file QLT\config.ine: reading, the fall-back to the defaults, and writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persist/config.h"
#include "platform/files.h"
#include "support/game_fixture.h"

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

TEST_F(ConfigTest, ValuesThatFitTheirTypeAreKeptOutsideTheScreensRanges) {
    WriteConfig("250\r\n-20000\r\n500\r\n#FALSE#\r\n-7\r\n3,5,0,2,1\r\n9\r\n-1\r\n#FALSE#\r\n32767\r\n-32768\r\n");
    LoadConfig();
    EXPECT_EQ(MusicVolume, 250);
    EXPECT_EQ(EffectVolume, -20000);
    EXPECT_EQ(VoiceVolume, 500);
    EXPECT_EQ(EffectLevel, -7);
    EXPECT_EQ(ScreenMode, 9);
    EXPECT_EQ(Difficulty, -1);
    EXPECT_EQ(AwakeningKind, 32767);
    EXPECT_EQ(InstantItemUse, -32768);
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
