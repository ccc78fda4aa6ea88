// Wind and fire shrine screens as the field draws them, without monsters: a wind room with its
// stairs, the corridor 渡り廊下, the wind pedestal room with its light shafts, a fire pool room
// and a pit hall crossed by its broken bridge.
#include <gtest/gtest.h>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class WindFireScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the map set with a fixed draw of its random pools, stands the leader at (x, y) of
    // screen (sx, sy) and plays `passes`.
    void Show(int set, int sx, int sy, float x, float y, int passes) {
        ASSERT_TRUE(StartGame());
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        StoryFlags[4] = 1;
        CurrentCharacter = 3;
        Characters[3].hp = Characters[3].maxHp = 120;
        SetupActiveCharacter();
        base::SeedRandom(7);
        BuildMapSet(set);
        ScreenRecord& s = Screens[sx][sy];
        s.maxMonsters = 0;
        s.initialMonsters = 0;
        s.bossKind = 0;
        s.bossFight = 0;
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
        Passes(passes);
    }
};

TEST_F(WindFireScreens, WindRoomWithStairs) {
    Show(21, 5, 3, 500, 300, 60);
    EXPECT_EQ(CurrentScreen().layers[2], "ZI-sinK3.jpg");
    EXPECT_TRUE(MatchesGolden("wind_room_stairs"));
}

TEST_F(WindFireScreens, WindCorridor) {
    Show(22, 9, 4, 500, 300, 60);
    EXPECT_EQ(CurrentScreen().title, "渡り廊下");
    EXPECT_TRUE(MatchesGolden("wind_corridor"));
}

TEST_F(WindFireScreens, WindPedestalRoomWithLightShafts) {
    Show(25, 10, 4, 300, 330, 60);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(CurrentScreen().lightMode, 2);
    EXPECT_NE(Actors[8].state, 0);
    EXPECT_TRUE(MatchesGolden("wind_pedestal_room"));
}

TEST_F(WindFireScreens, FirePoolRoom) {
    Show(28, 2, 5, 500, 300, 60);
    EXPECT_GT(CurrentScreen().pieceCount1, 0);   // pools
    EXPECT_TRUE(MatchesGolden("fire_pool_room"));
}

TEST_F(WindFireScreens, FirePitHallWithItsBrokenBridge) {
    Show(28, 12, 3, 250, 260, 60);
    EXPECT_EQ(CurrentScreen().propSheet[2], 1);
    EXPECT_EQ(AreaName, "炎神殿");
    EXPECT_TRUE(MatchesGolden("fire_pit_hall_bridge2"));
}

}  // namespace
