// Forest screens as the field draws them: a terrace of the south-west, the north-east's walled
// passage to the mine, the south-east's man-eater clearing, and a screen of a seeded magic forest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class ForestScreens : public testsupport::GameLoopFixture {
protected:
    // Builds map set `mapSet`, stands the leader at (x, y) of screen (sx, sy) and plays a second.
    void Show(int mapSet, int sx, int sy, float x, float y, bool monsters, const std::function<void()>& before = [] {}) {
        ASSERT_TRUE(StartGame());
        before();
        BuildMapSet(mapSet);
        if (!monsters) {
            Screens[sx][sy].maxMonsters = 0;
            Screens[sx][sy].initialMonsters = 0;
        }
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

TEST_F(ForestScreens, SouthWestTerrace) {
    Show(4, 3, 7, 500, 300, false);
    EXPECT_EQ(CurrentScreen().sceneryKind, 4);
    EXPECT_TRUE(MatchesGolden("forest_sw_3_7"));
}

TEST_F(ForestScreens, NorthEastPassageToTheMine) {
    Show(3, 10, 1, 500, 250, false);
    EXPECT_EQ(CurrentScreen().exitRight, 2);
    EXPECT_TRUE(MatchesGolden("forest_ne_10_1"));
}

TEST_F(ForestScreens, SouthEastManEaterClearing) {
    Show(5, 6, 2, 200, 330, true);
    EXPECT_EQ(Actors[5].code, "zeat");
    EXPECT_TRUE(MatchesGolden("forest_se_6_2"));
}

TEST_F(ForestScreens, SeededMagicForestScreen) {
    Show(30, 2, 2, 500, 300, false, [] { base::SeedRandom(5); });
    EXPECT_EQ(AreaName, "魔法の森");
    EXPECT_TRUE(MatchesGolden("forest_magic_2_2"));
}

}  // namespace
