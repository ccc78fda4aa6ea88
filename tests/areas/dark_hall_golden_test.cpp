// The dark hall as the field draws it: the last room with its six wall and dais pieces, and the
// arrival at the entrance with アルフ's and アリーチェ's windows both open.
#include <gtest/gtest.h>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class DarkHallScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the hall, stands the leader at (x, y) of room (sx, sy) and enters it.
    void Show(int sx, int sy, float x, float y) {
        ASSERT_TRUE(StartGame());
        base::SeedRandom(7);
        BuildMapSet(35);
        ScreenRecord& room = Screens[sx][sy];
        room.maxMonsters = 0;
        room.initialMonsters = 0;
        room.bossKind = 0;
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
    }
};

TEST_F(DarkHallScreens, TheLastRoomWithItsSixPieces) {
    StoryFlags[8] = 3;   // between the steps: no scene in the last room
    Show(13, 3, 300, 290);
    Passes(60);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(CurrentScreen().pieceCount1 + CurrentScreen().pieceCount2, 6);
    EXPECT_TRUE(MatchesGolden("dark_hall_13_3"));
}

TEST_F(DarkHallScreens, TheArrivalWithBothWindowsOpen) {
    StoryFlags[8] = 0;
    Show(1, 4, 300, 290);
    ASSERT_EQ(EventRunning, 1);
    // アルフ's message (line 4) types out; the confirm brings アリーチェ's (line 6) beside it.
    Passes(90);
    ASSERT_EQ(ScriptPos, 4);
    for (int i = 0; i < 60 && ScriptPos < 6; ++i) {
        Pass({plat::kVkEnter});
        Pass();
    }
    ASSERT_EQ(ScriptPos, 6);
    Passes(90);
    EXPECT_TRUE(MatchesGolden("dark_hall_arrival_two_windows"));
}

}  // namespace
