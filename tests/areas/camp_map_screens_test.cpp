// Two camp screens as the field draws them: the stepped slope of (3,4) and the quiet valley of
// (2,0), without monsters, the leader standing in the open.
#include <gtest/gtest.h>

#include <string>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class CampScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the camp, stands the leader at (x, y) of screen (sx, sy) and plays a second of it.
    void Show(int sx, int sy, float x, float y) {
        ASSERT_TRUE(StartGame());
        BuildMapSet(1);
        Screens[sx][sy].maxMonsters = 0;
        Screens[sx][sy].initialMonsters = 0;
        CurrentScreenX = sx;
        CurrentScreenY = sy;
        ActorX[1] = x;
        ActorY[1] = y;
        ActorZ[1] = 0;
        PlayerState = "";
        EnterScreen(0);
        PendingState = kStateField;
        ASSERT_TRUE(Pass());
        ASSERT_EQ(GameState, kStateField);
        Passes(60);
    }
};

TEST_F(CampScreens, SteppedSlopeScreen) {
    Show(3, 4, 700, 300);
    EXPECT_EQ(CurrentScreenX, 3);
    EXPECT_EQ(CurrentScreenY, 4);
    EXPECT_TRUE(MatchesGolden("camp_screen_3_4"));
}

TEST_F(CampScreens, QuietValleyScreen) {
    Show(2, 0, 300, 330);
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_TRUE(MatchesGolden("camp_screen_2_0"));
}

}  // namespace
