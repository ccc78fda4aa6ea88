// data.qlm: its lines, a round trip of every value, and files that must be refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/game_error.h"
#include "base/random.h"
#include "base/utf8.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "media/tint.h"
#include "menus/return_point.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/reset.h"
#include "support/game_fixture.h"
#include "support/plain_user.h"

namespace {

using namespace game;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

std::string Cp932(const std::string& utf8) { return *base::Utf8ToCp932(utf8); }

class GameStateFile : public testsupport::GameFixture {
protected:
    GameStateFile() : GameFixture({.createDisplay = false, .initAudio = false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
    std::string ReadFile(const std::string& folder) {
        const auto bytes = plat::ReadGameFile(GameStateFilePath(folder), game::kLargestPlayerFile);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
};

TEST_F(GameStateFile, ANewGameWritesEveryLineInItsPlace) {
    StartNewGame(0);
    WriteGameStateFile("dat3");
    const std::vector<std::string> lines = Lines(ReadFile("dat3"));
    ASSERT_EQ(lines.size(), 1376u);
    EXPECT_EQ(lines[0], "0,0,0");
    EXPECT_EQ(lines[621], "0,0");                                        // 622: money, points
    // 623: area, screen, position; the prologue's first line has already taken the party to (0,4).
    EXPECT_EQ(lines[622], "\"" + Cp932("キャンプ") + "\",0,4,512,5");
    EXPECT_EQ(lines[623], "\"" + Cp932("キャンプ") + "\",2,3,512,280");    // 624: the return point
    EXPECT_EQ(lines[624], "8,0,0");                                      // 625: leader, companion, poison
    EXPECT_EQ(lines[625], "0,1,0");                                      // 626: day phase
    // Item (1,1): entry 0 of each category is stored too, so it is line 3.
    EXPECT_EQ(lines[2], "0,1,0,0,0,0");
    // The block of character 8 (lines 942 + 7*26 ...): level, equipment, hit points, bases.
    const size_t c8 = 941 + 7 * 26;
    EXPECT_EQ(lines[c8], "1,0,5");
    EXPECT_EQ(lines[c8 + 1], "9,29,13,1,14,1");
    EXPECT_EQ(lines[c8 + 2], "80,80,0");
    EXPECT_EQ(lines[c8 + 3], "15,30,25,20,200");
    EXPECT_EQ(lines[c8 + 4], "2,1,2,1,1,1");
    EXPECT_EQ(lines[c8 + 5], "1,1,0,0");    // technique 1: learned, value 1
    // Companion 1 (line 1202): level, weapon, stats, then its five technique states.
    EXPECT_EQ(lines[1201], "1,0,5");
    EXPECT_EQ(lines[1202], "7,1");
    EXPECT_EQ(lines[1203], "30,20,25,0");
    EXPECT_EQ(lines[1204], "1");
    EXPECT_EQ(lines[1205], "2");
    EXPECT_EQ(lines[1365], "\"\",0,0");      // 1366: no digging area
    EXPECT_EQ(lines[1375], "0,0,0");
    // Roster statuses 31 and 33 (lines 892 + 30, + 32).
    EXPECT_EQ(lines[891 + 30], "1");
    EXPECT_EQ(lines[891 + 32], "2");
}

TEST_F(GameStateFile, EveryValueSurvivesARoundTrip) {
    StartNewGame(1);
    // Put a different value into every saved field: the file of a shuffled game, read into a
    // reset one, must give the same file back.
    base::SeedRandom(77);
    const ParsedGameState fresh = ParseGameState(BuildGameStateText());
    ParsedGameState shuffled = fresh;
    size_t index = 0;
    for (auto& value : shuffled.values) {
        if (auto* n = std::get_if<int32_t>(&value)) {
            *n = static_cast<int32_t>(base::RandomDraw(2)) + static_cast<int32_t>(index % 2);
        } else if (auto* f = std::get_if<float>(&value)) {
            *f = 123.25f + static_cast<float>(index % 300);   // a position on the field
        }
        ++index;
    }
    // Values that name table entries stay valid: write through the game, then read back.
    ApplyGameState(shuffled);
    CurrentCharacter = 5;
    CompanionKind = 12;
    TimeOfDay = 3;
    AreaName = "坑道";
    CurrentScreenX = 3;   // screens of the two areas
    CurrentScreenY = 1;
    ReturnArea = "キャンプ";
    ReturnScreenX = 2;
    ReturnScreenY = 3;
    DigArea = "北西の森";
    Money = 2000000000;
    Points = -5;
    Characters[10].exp = 123456789;
    Companions[20].kills = 99999;
    DigFinds[10] = {17, 24, 0, 4};
    const std::string written = BuildGameStateText();
    WriteGameStateFile("dat-1");

    ResetAllGameState();
    BuildItemTable();
    EXPECT_NE(BuildGameStateText(), written);
    ApplyGameState(ReadGameStateOf("dat-1"));
    EXPECT_EQ(BuildGameStateText(), written);
    EXPECT_EQ(AreaName, "坑道");
    EXPECT_EQ(DigFinds[10].category, 17);
    EXPECT_EQ(Characters[10].exp, 123456789);
}

TEST_F(GameStateFile, DamagedFilesAreRefusedAndChangeNothing) {
    StartNewGame(0);
    const std::vector<std::string> good = Lines(BuildGameStateText());
    struct Case { const char* what; size_t line; std::string text; bool cutAfter; } cases[] = {
        {"cut after line 891", 891, "", true},
        {"cut after line 1", 1, "", true},
        {"cut in the last line", 1375, "0,0", false},
        {"a word for a number", 5, "x,0,0,0,0,0", false},
        {"a number too big for 16 bits", 0, "40000,0,0", false},
        {"no such leader", 624, "9,0,0", false},
        {"leader 0", 624, "0,0,0", false},
        {"no such companion", 624, "8,17,0", false},
        {"a screen outside the grid", 622, "\"" + Cp932("キャンプ") + "\",22,0,560,280", false},
        {"a negative return screen", 623, "\"" + Cp932("キャンプ") + "\",-1,3,512,280", false},
        // The return warp puts the leader at the return point: it lies on the ground grid too.
        {"a return point far across", 623, "\"" + Cp932("キャンプ") + "\",2,3,30000,280", false},
        {"a return point past the ground's last cell", 623, "\"" + Cp932("キャンプ") + "\",2,3,1161,280", false},
        {"a return point left of the screen", 623, "\"" + Cp932("キャンプ") + "\",2,3,-1,280", false},
        {"a return point below the ground's last row", 623, "\"" + Cp932("キャンプ") + "\",2,3,512,531", false},
        {"a return point above the screen", 623, "\"" + Cp932("キャンプ") + "\",2,3,512,-40", false},
        {"an unknown area", 622, "\"nowhere\",0,0,560,280", false},
        // Screens of the grid that are not the area's: the leader would stand in a void.
        {"the forest's screen (0, 0)", 622, "\"" + Cp932("北東の森") + "\",0,0,560,280", false},
        {"the forest's screen (0, 5)", 622, "\"" + Cp932("北東の森") + "\",0,5,560,280", false},
        {"the forest's screen (21, 21)", 622, "\"" + Cp932("北東の森") + "\",21,21,560,280", false},
        {"the camp's screen (5, 0)", 622, "\"" + Cp932("キャンプ") + "\",5,0,560,280", false},
        {"a return point on the forest's (21, 21)", 623, "\"" + Cp932("北東の森") + "\",21,21,512,280", false},
        {"a return point on the forest's (0, 3)", 623, "\"" + Cp932("北東の森") + "\",0,3,512,280", false},
        {"a return point on a floor never built", 623, "\"" + Cp932("地神殿4") + "\",1,1,512,280", false},
        {"time of day 5", 625, "0,5,0", false},
        {"roster status 3", 900, "3", false},
        {"a weapon outside the table", 942, "1,31,13,1,14,2", false},
        {"a technique slot outside the list", 945, "2,1,2,21,1,1", false},
        {"a dig find outside the table", 1366, "1,17,40", false},
        {"an area name that is not text", 622, "\"\xFF\xFF\",0,0,560,280", false},
        // A name a save cannot write back as it was read.
        {"a return area holding a double quote", 623, "ab\"c,2,3,512,280", false},
        {"a digging area of one double quote", 1365, "a\",0,0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        if (c.cutAfter) {
            lines.resize(c.line);
        } else {
            lines[c.line] = c.text;
        }
        const std::string before = BuildGameStateText();
        EXPECT_THROW(ParseGameState(Join(lines)), base::GameError);
        EXPECT_EQ(BuildGameStateText(), before);
    }
    EXPECT_THROW(ParseGameState(""), base::GameError);
    EXPECT_THROW(ParseGameState(std::string("\0\x01\x02garbage", 10)), base::GameError);
    // The refusal names the screen and the area.
    {
        std::vector<std::string> lines = good;
        lines[622] = "\"" + Cp932("北東の森") + "\",0,5,560,280";
        try {
            ParseGameState(Join(lines));
            ADD_FAILURE() << "read";
        } catch (const base::GameError& e) {
            EXPECT_NE(std::string(e.what()).find("the screen (0, 5) is not one of the screens of \"北東の森\""),
                      std::string::npos)
                << e.what();
        }
    }
    // The good file itself reads, and so do screens of the areas' own, a return point in an area
    // the game does not know (its warp leads to the camp) and return points on the grid's edges.
    EXPECT_NO_THROW(ParseGameState(Join(good)));
    for (const std::string& line :
         {"\"" + Cp932("北東の森") + "\",1,1,560,280", "\"" + Cp932("北東の森") + "\",10,8,560,280"}) {
        std::vector<std::string> lines = good;
        lines[622] = line;
        lines[623] = line.substr(0, line.rfind(",560,280")) + ",512,280";
        EXPECT_NO_THROW(ParseGameState(Join(lines))) << line;
    }
    {
        std::vector<std::string> lines = good;
        lines[623] = "\"nowhere\",21,21,512,280";
        EXPECT_NO_THROW(ParseGameState(Join(lines)));
    }
    for (const char* point : {"0,0", "1160,530"}) {
        std::vector<std::string> lines = good;
        lines[623] = "\"" + Cp932("キャンプ") + "\",2,3," + point;
        EXPECT_NO_THROW(ParseGameState(Join(lines))) << point;
    }
}

TEST_F(GameStateFile, RefusalsAreSaidInUtf8WithTheWholeName) {
    using std::string_literals::operator""s;
    StartNewGame(0);
    const std::vector<std::string> good = Lines(BuildGameStateText());
    struct Case { const char* what; size_t line; std::string text; std::string said; } cases[] = {
        {"an area name where a number belongs", 5, "\"" + Cp932("北東の森") + "\",0,0,0,0,0",
         "not a number: \"北東の森\""},
        {"a name holding a NUL", 622, "\"ab\0cd"s + Cp932("森") + "\",1,1,560,280", "an unknown area \"ab\\0cd森\""},
        {"bytes that are no text where a number belongs", 5, "\xFF\x81,0,0,0,0,0", "not a number: \"\\xFF\\x81\""},
        {"a screen the area does not have", 622, "\"" + Cp932("北東の森") + "\",21,21,560,280",
         "the screen (21, 21) is not one of the screens of \"北東の森\" (columns 1..10 of rows 1..8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        lines[c.line] = c.text;
        testing::internal::CaptureStderr();
        try {
            ParseGameState(Join(lines));
            ADD_FAILURE() << "read";
        } catch (const base::GameError& e) {
            base::ReportError(e);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // One whole line of UTF-8.
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_EQ(base::PrintableLine(said.substr(0, said.size() - 1)), said.substr(0, said.size() - 1)) << said;
    }
}

TEST_F(GameStateFile, AWriteThatFailsKeepsTheOldFileAndEndsWithAnError) {
    StartNewGame(0);
    WriteGameStateFile("dat-1");
    const std::string old = ReadFile("dat-1");
    Money = 777;
    plat::FailNextAtomicWriteBeforeRename();
    testing::internal::CaptureStderr();
    EXPECT_THROW(WriteGameStateFile("dat-1"), base::GameError);
    // The player is told (headless, the message box goes to stderr).
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
    EXPECT_EQ(ReadFile("dat-1"), old);
    // A folder that is not one of the game's is refused.
    EXPECT_THROW(WriteGameStateFile("..\\x"), base::GameError);
    EXPECT_THROW(WriteGameStateFile("dat7"), base::GameError);
}

// A data.qlm that is there but cannot be read is refused naming it, with the reason the system
// gave, which the failed load's message shows: not only that it cannot be read.
TEST_F(GameStateFile, AFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
    namespace fs = std::filesystem;
    StartNewGame(0);
    const std::string real = programFolder() + "/QLT/MAP/dat2/data.qlm";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool asPlainUser;
        const char* reason;
    } cases[] = {
        {"a folder in its place", [&] { fs::create_directories(real); }, false, "a folder stands in place of the file"},
        {"a link that leads nowhere", [&] { fs::create_symlink(real + "-gone", real); }, false, "a link that leads nowhere"},
        {"a link to itself", [&] { fs::create_symlink("data.qlm", real); }, false, "a loop of links"},
        {"a file the player may not read",
         [&] {
             WriteGameStateFile("dat2");
             fs::permissions(real, fs::perms::none);
         },
         true, "Permission denied"},
    };
    int unheld = 0;   // cases that need permissions that do not hold here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real);
        c.make();
        std::optional<testsupport::AsPlainUser> user;
        if (c.asPlainUser && !user.emplace(programFolder()).works()) {
            ++unheld;
            continue;
        }
        try {
            ReadGameStateOf("dat2");
            ADD_FAILURE() << "read";
        } catch (const GameStateFileError& e) {
            EXPECT_EQ(e.file(), real);
            EXPECT_EQ(std::string(e.what()), "data.qlm in dat2 cannot be read: " + std::string(c.reason));
        }
    }
    if (unheld > 0) GTEST_SKIP() << "file permissions do not hold for this test's user: " << unheld << " case not tried";
}

TEST_F(GameStateFile, AMissingSaveFolderIsMadeBeforeTheWrite) {
    StartNewGame(0);
    plat::RemoveGameFolder("\\QLT\\MAP");
    WriteGameStateFile("dat5");
    EXPECT_EQ(Lines(ReadFile("dat5")).size(), 1376u);
}

}  // namespace
