// The fort and the tower as the field draws them: the fort's courtyard (3,6) down on the lower
// level between its pillar and crate, and a dark room of the tower's second floor.
#include <gtest/gtest.h>

#include <functional>

#include "areas/dungeons.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class FortTowerScreens : public testsupport::GameLoopFixture {
protected:
    // Builds map set `mapSet`, stands the leader at (x, y) of screen (sx, sy) without monsters and
    // plays a second. A screen of (0, 0) keeps the arrival room the build drew.
    void Show(int mapSet, int sx, int sy, float x, float y, const std::function<void()>& before = [] {}) {
        ASSERT_TRUE(StartGame());
        before();
        BuildMapSet(mapSet);
        if (sx > 0) {
            CurrentScreenX = sx;
            CurrentScreenY = sy;
        }
        CurrentScreen().maxMonsters = 0;
        CurrentScreen().initialMonsters = 0;
        CurrentScreen().bossKind = 0;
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

TEST_F(FortTowerScreens, FortCourtyard) {
    Show(32, 3, 6, 500, 300, [] {
        CurrentScreenX = 3;
        CurrentScreenY = 6;
    });
    EXPECT_EQ(AreaName, "風の砦");
    EXPECT_TRUE(MatchesGolden("fort_courtyard_3_6"));
}

TEST_F(FortTowerScreens, DarkTowerRoom) {
    Show(37, 0, 0, 500, 280, [] { base::SeedRandom(9); });
    EXPECT_EQ(AreaName, "光の塔2");
    EXPECT_EQ(TowerFloorFlagB, -1);
    EXPECT_TRUE(MatchesGolden("tower_dark_room"));
}

}  // namespace
