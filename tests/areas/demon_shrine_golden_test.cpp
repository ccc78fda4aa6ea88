// Demon-shrine screens as the field draws them: a room with all four doors open, a corridor with
// its wall pictures, and an element boss room with its boss.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "areas/demon_shrine_map.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class DemonShrineScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the shrine with a seeded generator, stands the leader at (x, y) of screen (sx, sy)
    // and plays a second.
    void Show(int sx, int sy, float x, float y, bool monsters) {
        ASSERT_TRUE(StartGame());
        CurrentCharacter = 1;
        Characters[1].level = 30;
        base::SeedRandom(7);
        BuildMapSet(44);
        if (!monsters) {
            Screens[sx][sy].maxMonsters = 0;
            Screens[sx][sy].initialMonsters = 0;
        }
        Screens[sx][sy].objectCategory = 0;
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
        base::SeedRandom(11);
        Passes(60);
    }
};

TEST_F(DemonShrineScreens, RoomWithAllDoors) {
    Show(8, 12, 500, 300, false);
    const ScreenRecord& s = CurrentScreen();
    EXPECT_EQ(s.exitUp + s.exitLeft + s.exitDown + s.exitRight, 4);
    EXPECT_TRUE(MatchesGolden("shrine_demon_room_8_12"));
}

TEST_F(DemonShrineScreens, Corridor) {
    Show(13, 1, 500, 320, false);
    EXPECT_EQ(CurrentScreen().background1, "ZI-sinM2.jpg");
    EXPECT_TRUE(MatchesGolden("shrine_demon_corridor_13_1"));
}

TEST_F(DemonShrineScreens, ElementBossRoom) {
    Show(2, 8, 300, 300, true);
    EXPECT_EQ(Actors[5].code, MonsterKinds[static_cast<size_t>(CurrentScreen().bossKind)].code);
    EXPECT_NE(CurrentScreen().bossKind, 0);
    EXPECT_TRUE(MatchesGolden("shrine_demon_boss_2_8"));
}

}  // namespace
