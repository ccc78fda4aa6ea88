// The save-slot tool's set-up: a game put at an area and screen, and the places it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>
#include <string>

#include "field/screens.h"
#include "party/party_records.h"
#include "save_slot_setup.h"
#include "support/game_loop.h"

namespace {

class SaveSlotSetup : public testsupport::GameLoopFixture {};

TEST_F(SaveSlotSetup, AScreenThatIsNotOneOfTheAreasIsRefusedWithAMessage) {
    ASSERT_TRUE(StartGame());
    // The camp's screens: columns 0..3 of row 0 and 0..5 of rows 1..5. The north-east forest's
    // start at column 1 and row 1.
    struct Case { const char* area; int x, y; bool placed; const char* span; } cases[] = {
        {"キャンプ", 0, 0, true, ""},
        {"キャンプ", 5, 5, true, ""},
        {"キャンプ", 2, 3, true, ""},
        {"キャンプ", 5, 0, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 6, 0, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 0, 6, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", -1, 2, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 19, 19, false, "columns 0..5 of rows 0..5"},
        {"北東の森", 1, 1, true, ""},
        {"北東の森", 10, 8, true, ""},
        {"北東の森", 0, 0, false, "columns 1..10 of rows 1..8"},
        {"北東の森", 0, 5, false, "columns 1..10 of rows 1..8"},
        {"北東の森", 21, 21, false, "columns 1..10 of rows 1..8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " (" << c.x << ", " << c.y << ")");
        if (c.placed) {
            EXPECT_NO_THROW(savetool::PlaceNewGame(c.area, c.x, c.y, {}));
            EXPECT_EQ(game::AreaName, c.area);
            EXPECT_EQ(game::CurrentScreenX, c.x);
            EXPECT_EQ(game::CurrentScreenY, c.y);
            continue;
        }
        try {
            savetool::PlaceNewGame(c.area, c.x, c.y, {});
            ADD_FAILURE() << "placed";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
                << message;
            EXPECT_NE(message.find(std::string(c.area) + " (" + c.span + ")"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(savetool::PlaceNewGame("nowhere", 0, 0, {}), std::runtime_error);
}

TEST_F(SaveSlotSetup, EveryCompanionKindCanComeAlongAndNoOther) {
    ASSERT_TRUE(StartGame());
    struct Case { int kind; bool placed; } cases[] = {
        {0, true}, {1, true}, {game::kCompanionKinds, true}, {game::kCompanionKinds + 1, false}, {-1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string setting = "companion=" + std::to_string(c.kind);
        if (c.placed) {
            EXPECT_NO_THROW(savetool::PlaceNewGame("キャンプ", 2, 3, {setting}));
            EXPECT_EQ(game::CompanionKind, c.kind);
        } else {
            EXPECT_THROW(savetool::PlaceNewGame("キャンプ", 2, 3, {setting}), std::runtime_error);
        }
    }
}

TEST_F(SaveSlotSetup, ExperienceShortOfTheNextLevelBringsTheLevelUpOnTheNextKill) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("キャンプ", 0, 3, {"leader=2", "level=10", "exp=next-3"});
    const game::CharacterRecord& leader = game::LeaderRecord();
    EXPECT_EQ(leader.level, 10);
    EXPECT_EQ(leader.exp, leader.nextExp - 3);
    for (const char* bad : {"exp=next-0", "exp=next--2", "exp=next-99999999", "exp=3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(savetool::ApplySaveSetting(bad), std::runtime_error);
    }
}

// A refused place or setting is refused before the new game begins: the working set (emptied by a
// new game) keeps the files of the game being played.
TEST_F(SaveSlotSetup, ARefusedPlaceOrSettingLeavesTheWorkingSetAsItWas) {
    ASSERT_TRUE(StartGame());
    const std::string working = programFolder() + "/QLT/MAP/dat-1";
    std::ofstream(working + "/data.qlm") << "the game being played";
    std::ofstream(working + "/MP7.qlm") << "its forest";
    struct Case { const char* what; const char* area; int x, y; std::vector<std::string> settings; } cases[] = {
        {"a screen the camp has not", "キャンプ", 6, 0, {}},
        {"no such area", "nowhere", 0, 0, {}},
        {"a setting of no known form", "キャンプ", 2, 3, {"2=2", "nonsense"}},
        {"a level out of range", "キャンプ", 2, 3, {"level=100"}},
        {"an entry that names no weapon", "キャンプ", 2, 3, {"weapon=1.31"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(savetool::CheckPlaceArguments(c.area, c.x, c.y, c.settings), std::runtime_error);
        EXPECT_THROW(savetool::PlaceNewGame(c.area, c.x, c.y, c.settings), std::runtime_error);
        EXPECT_TRUE(std::filesystem::exists(working + "/data.qlm"));
        EXPECT_TRUE(std::filesystem::exists(working + "/MP7.qlm"));
    }
    EXPECT_NO_THROW(savetool::CheckPlaceArguments("キャンプ", 2, 3, {"2=2", "level=10", "weapon=1.2", "exp=next-3"}));
    EXPECT_TRUE(std::filesystem::exists(working + "/data.qlm"));
}

TEST_F(SaveSlotSetup, NumbersAreWholeDecimalNumbersInTheirRange) {
    struct Case { const char* text; int lowest, highest; std::optional<int> read; } cases[] = {
        {"3", 1, 6, 3},
        {"1", 1, 6, 1},
        {"6", 1, 6, 6},
        {"0", 1, 6, std::nullopt},
        {"7", 1, 6, std::nullopt},
        {"abc", 1, 6, std::nullopt},
        {"3x", 1, 6, std::nullopt},
        {" 3", 1, 6, std::nullopt},
        {"", 1, 6, std::nullopt},
        {"-", -9, 9, std::nullopt},
        {"4294967297", 1, 6, std::nullopt},   // would wrap to 1 in a 32-bit reading
        {"-1", -99999, 99999, -1},
        {"21", -99999, 99999, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(savetool::ReadWholeNumber(c.text, c.lowest, c.highest), c.read);
    }
}

}  // namespace
