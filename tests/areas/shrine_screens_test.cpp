// Shrine screens as the field draws them: the earth shrine's entrance with the quest's start
// scene, its altar room with the pedestal crystal, and a flooded and an icy room of the water
// shrine, without monsters.
#include <gtest/gtest.h>

#include <functional>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class ShrineScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the map set, stands the leader at (x, y) of screen (sx, sy) and plays `passes`.
    void Show(int set, int sx, int sy, float x, float y, int passes, const std::function<void()>& story = [] {}) {
        ASSERT_TRUE(StartGame());
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        StoryFlags[4] = 1;
        CurrentCharacter = 3;
        Characters[3].hp = Characters[3].maxHp = 120;
        SetupActiveCharacter();
        story();
        BuildMapSet(set);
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
        Passes(passes);
    }
};

TEST_F(ShrineScreens, EarthShrineEntranceWithTheQuestsStartScene) {
    Show(17, 1, 5, 300, 300, 60);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[13], 1);
    EXPECT_NE(Actors[5].state, 0);
    EXPECT_TRUE(MatchesGolden("shrine_earth_start_scene"));
}

TEST_F(ShrineScreens, EarthShrineAltarRoomWithItsCrystal) {
    Show(19, 1, 3, 300, 330, 60);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_NE(Actors[8].state, 0);
    EXPECT_TRUE(MatchesGolden("shrine_earth_altar_room"));
}

TEST_F(ShrineScreens, WaterShrineFloodedRoom) {
    Show(15, 4, 2, 500, 300, 60);
    EXPECT_EQ(CurrentScreen().deepLine, 10);
    EXPECT_TRUE(MatchesGolden("shrine_water_flooded"));
}

TEST_F(ShrineScreens, WaterShrineIcyRoom) {
    Show(15, 2, 4, 500, 300, 60);
    EXPECT_EQ(CurrentScreen().slideFloor, -1);
    EXPECT_TRUE(MatchesGolden("shrine_water_icy"));
}

}  // namespace
