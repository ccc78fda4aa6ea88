// The save-slot tool's set-up: a game put at an area and screen, and the places it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "field/screens.h"
#include "party/party_records.h"
#include "save_slot_setup.h"
#include "support/game_loop.h"

namespace {

class SaveSlotSetup : public testsupport::GameLoopFixture {};

TEST_F(SaveSlotSetup, AScreenOutsideTheAreasMapSetIsRefusedWithAMessage) {
    ASSERT_TRUE(StartGame());
    // The camp's map set holds screens 0..5 both ways.
    struct Case { int x, y; bool placed; } cases[] = {
        {0, 0, true}, {5, 5, true}, {2, 3, true},
        {6, 0, false}, {0, 6, false}, {-1, 2, false}, {2, -1, false}, {19, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        if (c.placed) {
            EXPECT_NO_THROW(savetool::PlaceNewGame("キャンプ", c.x, c.y, {}));
            EXPECT_EQ(game::AreaName, "キャンプ");
            EXPECT_EQ(game::CurrentScreenX, c.x);
            EXPECT_EQ(game::CurrentScreenY, c.y);
            continue;
        }
        try {
            savetool::PlaceNewGame("キャンプ", c.x, c.y, {});
            ADD_FAILURE() << "placed";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
                << message;
            EXPECT_NE(message.find("キャンプ (screens 0..5 across, 0..5 down)"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(savetool::PlaceNewGame("nowhere", 0, 0, {}), std::runtime_error);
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

}  // namespace
