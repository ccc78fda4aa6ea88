// The camp's first fight, played by the real main loop headless: the boss jaguar reaches a leader
// who only stands and waits, wherever on camp screen (2, 3) that is, so the fight that is lost on
// purpose is always lost.
#include <gtest/gtest.h>

#include <string>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using namespace frontend;

class CampBossFight : public FrontEnd {
protected:
    // A new game past its opening, walked from (1, 3) into (2, 3), the fight's event confirmed.
    void IntoTheFight() {
        StartPastOpening();
        if (HasFatalFailure()) return;
        CurrentScreenX = 1;
        CurrentScreenY = 3;
        EnterScreen(0);
        Passes(2);
        ActorX[1] = 990.0f;
        ActorY[1] = 300.0f;
        for (int i = 0; i < 200 && CurrentScreenX == 1; ++i) Pass({kVkRight});
        ASSERT_EQ(CurrentScreenX, 2);
        for (int i = 0; i < 400 && EventRunning == 1; ++i) {
            Pass({kVkEnter});
            Pass();
        }
        ASSERT_EQ(EventRunning, 0);
        ASSERT_EQ(Actors[5].code, "zjab");
        ASSERT_EQ(Screens[2][3].bossFight, 1);
        CallTraceOn = true;
        CallTrace.clear();
    }
    bool Traced(const std::string& call) {
        for (const std::string& c : CallTrace) {
            if (c == call) return true;
        }
        return false;
    }
};

// The leader is held where it stands; the jaguar must come to it and strike until it falls.
TEST_F(CampBossFight, ALeaderWhoStandsStillIsBeatenWhereverItStands) {
    struct Case {
        float x, y;
        const char* where;
    };
    const Case cases[] = {
        {10, 280, "the left edge, where the fight's scene leaves the leader"},
        {10, 330, "the left edge, lower"},
        {600, 300, "the middle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (&c != &cases[0]) {   // each case from a fresh start of the program
            TearDown();
            SetUp();
        }
        IntoTheFight();
        const int fullHp = Actors[1].hp;
        int firstHit = -1;
        for (int i = 0; i < 8000 && !Traced("CampSceneFirstDefeat"); ++i) {
            if (EventRunning == 0 && Actors[1].hp > 0) {
                ActorX[1] = c.x;
                ActorY[1] = c.y;
            }
            Pass();
            if (firstHit < 0 && Actors[1].hp < fullHp) firstHit = i;
        }
        EXPECT_GE(firstHit, 0) << "never struck; jaguar at (" << ActorX[5] << ", " << ActorY[5] << ") in state "
                               << Actors[5].state;
        EXPECT_TRUE(Traced("CampSceneFirstDefeat"));
    }
}

}  // namespace
