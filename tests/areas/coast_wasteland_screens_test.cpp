// Screens of the coast and the wasteland as the field draws them: the beach's west end (1,1), the
// big jelly's screen (14,2) and the wasteland's way into the fire shrine (12,7).
#include <gtest/gtest.h>

#include <string>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class OutdoorScreens : public testsupport::GameLoopFixture {
protected:
    // Builds map set `set`, stands the leader at (x, y) of screen (sx, sy) and plays a second of
    // it; `monsters` false empties the screen, else only the screen's boss is about.
    void Show(int set, int sx, int sy, float x, float y, bool monsters) {
        ASSERT_TRUE(StartGame());
        TimeOfDay = 1;
        InitCharacters();
        CurrentCharacter = 1;
        SetupActiveCharacter();
        Actors[1].state = 1;
        BuildMapSet(set);
        ScreenRecord& s = Screens[sx][sy];
        s.maxMonsters = monsters ? 1 : 0;
        s.initialMonsters = monsters ? 1 : 0;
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

TEST_F(OutdoorScreens, TheBeachAtTheCoastsWestEnd) {
    Show(10, 1, 1, 600, 330, false);
    EXPECT_EQ(AreaName, "海岸");
    EXPECT_EQ(EventRunning, 0);
    EXPECT_TRUE(MatchesGolden("coast_screen_1_1"));
}

TEST_F(OutdoorScreens, TheBigJellysScreen) {
    Show(10, 14, 2, 200, 300, true);
    EXPECT_EQ(Actors[5].code, MonsterKinds[5].code);   // the big jelly, a fighting monster
    EXPECT_GT(Actors[5].maxHp, 0);
    EXPECT_TRUE(MatchesGolden("coast_screen_14_2_big_jelly"));
}

TEST_F(OutdoorScreens, TheWastelandsWayIntoTheFireShrine) {
    Show(29, 12, 7, 700, 330, false);
    EXPECT_EQ(AreaName, "荒地");
    EXPECT_TRUE(MatchesGolden("wasteland_screen_12_7"));
}

}  // namespace
