// The camp's rules in the running game: a new game starts the prologue on (0,0) or the last
// prologue scene at the camp fire; walking into (2,3) on a new game meets the first fight, and
// losing it plays the defeat scene instead of the game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "areas/camp.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/game_start.h"
#include "platform/input.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

class CampInTheGame : public frontend::FrontEnd {
protected:
    bool Traced(const std::string& call) {
        return std::find(CallTrace.begin(), CallTrace.end(), call) != CallTrace.end();
    }
    // Passes with a key held until the screen changes, at most `limit`.
    int WalkUntilScreenChanges(int key, int limit) {
        const int sx = CurrentScreenX, sy = CurrentScreenY;
        for (int i = 1; i <= limit; ++i) {
            if (!Pass({key})) return -1;
            if (CurrentScreenX != sx || CurrentScreenY != sy) return i;
        }
        return 0;
    }
    // Confirms messages until the event is over, at most `limit` passes.
    void PlayEventToItsEnd(int limit) {
        for (int i = 0; i < limit && EventRunning == 1; ++i) {
            Pass({frontend::kVkEnter});
            Pass();
        }
    }
};

TEST_F(CampInTheGame, ANewGameOfTheFirstKindStartsThePrologueOnScreenZeroZero) {
    StartAtTitle();
    CallTraceOn = true;
    StartNewGame(0);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(AreaName, "キャンプ");
    // The prologue's first line takes the party from (0,0) to the closed screen (0,4).
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 4);
    EXPECT_EQ(StoryFlags[4], 1);
    EXPECT_TRUE(Traced("CampScenePrologue"));
    EXPECT_EQ(EventRunning, 1);
}

TEST_F(CampInTheGame, ANewGameOfTheSecondKindEndsThePrologueAtTheCampFire) {
    StartAtTitle();
    CallTraceOn = true;
    StartNewGame(1);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(StoryFlags[1], 1);
    // Scene 14 is playing: its lines fill the buffer up to the end marker in line 57.
    EXPECT_EQ(EventRunning, 1);
    EXPECT_NE(ScriptLines[56].command, 0);
    EXPECT_EQ(ScriptLines[57].command, 0);
}

TEST_F(CampInTheGame, WalkingIntoTheFightScreenMeetsTheJaguarAndLosingPlaysTheDefeat) {
    StartAtTitle();
    CallTraceOn = true;
    StartNewGame(1);
    ASSERT_TRUE(Pass());
    PlayEventToItsEnd(2000);
    ASSERT_EQ(EventRunning, 0);
    ASSERT_EQ(StoryFlags[2], 0);
    // Along the camp fire's row to the right: (0,3) -> (1,3) -> (2,3).
    ActorY[1] = 300.0f;
    EXPECT_GT(WalkUntilScreenChanges(frontend::kVkRight, 400), 0);
    EXPECT_EQ(CurrentScreenX, 1);
    PlayEventToItsEnd(50);
    ActorY[1] = 300.0f;
    EXPECT_GT(WalkUntilScreenChanges(frontend::kVkRight, 400), 0);
    ASSERT_EQ(CurrentScreenX, 2);
    ASSERT_EQ(CurrentScreenY, 3);
    const ScreenRecord& fight = Screens[2][3];
    EXPECT_EQ(fight.initialMonsters, 1);
    EXPECT_EQ(fight.maxMonsters, 1);
    EXPECT_EQ(fight.bossKind, 34);
    EXPECT_NE(Actors[5].state, 0);
    EXPECT_GT(Actors[5].maxHp, 0);   // a fighting monster, not a scripted figure
    EXPECT_TRUE(Traced("CampSceneFirstFight"));
    PlayEventToItsEnd(50);

    // Beaten: the game-over screen hands over to the camp's defeat scene.
    CallTrace.clear();
    Actors[1].hp = 0;
    PlayerState = "DOWN";
    PendingState = kStateGameOver;
    for (int i = 0; i < 300 && !Traced("CampSceneFirstDefeat"); ++i) Pass();
    EXPECT_TRUE(Traced("CampSceneFirstDefeat"));
    // The defeat scene's message is open and the game goes back to the field, not to the title.
    EXPECT_EQ(MessageWindows[1].active, 1);
    Pass();
    EXPECT_EQ(GameState, kStateField);
}

}  // namespace
