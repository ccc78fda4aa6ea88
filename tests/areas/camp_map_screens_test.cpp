// Camp screens as the field draws them: the stepped slope of (3,4) and the quiet valley of (2,0),
// without monsters, the leader standing in the open; the camp fire of (0,3) with its people once
// the party is founded; and the first fight's screen (2,3) with the jaguar.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class CampScreens : public testsupport::GameLoopFixture {
protected:
    // Builds the camp, stands the leader at (x, y) of screen (sx, sy) and plays a second of it.
    void Show(int sx, int sy, float x, float y, bool monsters = false, const std::function<void()>& story = [] {}) {
        ASSERT_TRUE(StartGame());
        story();
        BuildMapSet(1);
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
    // The event an entry started ends at once, its windows closed, and the field plays on.
    void EndEntryEvent() {
        if (EventRunning == 1) ScriptCmdEnd();
        for (auto& window : MessageWindows) window.active = 0;
        Passes(30);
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

TEST_F(CampScreens, CampFireWithItsPeopleOnceThePartyIsFounded) {
    Show(0, 3, 450, 350, false, [] {
        CurrentCharacter = 2;
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        StoryFlags[4] = 1;
        SetupActiveCharacter();
    });
    EndEntryEvent();
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_NE(Actors[5].state, 0);   // the shopkeeper
    EXPECT_NE(Actors[6].state, 0);   // the healer
    EXPECT_TRUE(MatchesGolden("camp_screen_0_3_people"));
}

TEST_F(CampScreens, FirstFightScreenWithTheJaguar) {
    Show(2, 3, 200, 300, true, [] {
        StoryFlags[1] = 1;
        StoryFlags[4] = 1;
    });
    EndEntryEvent();
    EXPECT_EQ(Screens[2][3].bossKind, 34);
    EXPECT_NE(Actors[5].state, 0);
    EXPECT_TRUE(MatchesGolden("camp_screen_2_3_jaguar"));
}

}  // namespace
