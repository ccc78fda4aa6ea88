// Cave and tunnel screens as the field draws them: a flooded room of the cave's first floor with
// the leader wading, and the tunnel's stairs room down to the earth shrine, without monsters.
#include <gtest/gtest.h>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class CaveScreens : public testsupport::GameLoopFixture {
protected:
    // Builds map set `id`, stands the leader at (x, y) of screen (sx, sy) and plays a second of it.
    void Show(int id, int sx, int sy, float x, float y) {
        ASSERT_TRUE(StartGame());
        StoryFlags[15] = 1;
        StoryFlags[18] = 1;
        CurrentScreenX = sx;
        CurrentScreenY = sy;
        BuildMapSet(id);
        Screens[sx][sy].maxMonsters = 0;
        Screens[sx][sy].initialMonsters = 0;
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

TEST_F(CaveScreens, FloodedRoomOfTheFirstFloor) {
    Show(11, 2, 2, 500, 300);
    EXPECT_EQ(AreaName, "洞窟1");
    EXPECT_EQ(CurrentScreen().deepLine, 15);
    EXPECT_TRUE(MatchesGolden("cave_flooded_2_2"));
}

TEST_F(CaveScreens, TunnelStairsDownToTheEarthShrine) {
    Show(8, 14, 4, 300, 280);
    EXPECT_EQ(AreaName, "坑道");
    EXPECT_EQ(CurrentScreenX, 14);
    EXPECT_TRUE(MatchesGolden("tunnel_stairs_14_4"));
}

}  // namespace
