/*
 * Drives the camp menu through ScriptChoiceAnswer, with the event and the pending choice set up by
 * hand instead of by a running script. The same answer takes different paths by leader: leader 8
 * is healed within the call, while another leader's healing is left to a motion of the actor in
 * slot 6. Results are read from the globals that the menu shares with the field (EventRunning,
 * PlayerState, PendingState and the latches) and from the call trace, which shows the techniques
 * loaded. Answers 1 to 4 and the cancel key are covered.
 */
#include "areas/camp_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/effect_start.h"
#include "media/particles.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/script_commands.h"
#include "shell/call_trace.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

constexpr int kHealer = 6;

// The camp menu as the script engine answers it: an event is running, the menu's choice is
// pending, the leader is hurt and the healer stands in slot 6.
class CampMenuAnswers : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EventRunning = 1;
        FieldSubState = 0;
        // Both latches start at 0, so a 1 found after an answer was set by that answer.
        ConfirmLatch = 0;
        JumpKeyLatch = 0;
        PlayerState = "WALK";
        Actors[1].state = 1;
        Actors[1].code = "tia";
        Actors[1].hp = 40;
        Actors[1].maxHp = 250;
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorZ[1] = -10;
        Actors[kHealer].state = 1;
        Actors[kHealer].code = "plas";
        // Cleared before tracing starts, so that no call from an earlier test can satisfy
        // Loaded().
        CallTrace.clear();
        CallTraceOn = true;
    }
    void TearDown() override {
        // The switch is global and would keep tracing in the tests that follow if it stayed on.
        CallTraceOn = false;
        GameFixture::TearDown();
    }
    void Answer(int row, int cancel = 0) {
        // Has to be set before each answer, since an answer can put it back to 0, as the leader 8
        // test checks.
        ChoiceMode = 2;
        ChoiceCursor = row;
        ScriptChoiceAnswer(cancel);
    }
    // Compares the whole trace entry, so the slot number and the technique name must both match.
    static bool Loaded(const std::string& call) {
        return std::find(CallTrace.begin(), CallTrace.end(), call) != CallTrace.end();
    }
};

TEST_F(CampMenuAnswers, TheHealerLeadingIsHealedAtOnceAndTheEventEnds) {
    CurrentCharacter = 8;
    Actors[1].code = "las";
    // Drops what was recorded during set-up, so the single SoundPan expected below belongs to the
    // healing.
    recorder().clear();
    Answer(1);
    EXPECT_EQ(Actors[1].hp, 250);
    // An assert, not an expect, because the lines below index the first entry.
    ASSERT_EQ(EffectStartCalls.size(), 1u);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFheal1");
    EXPECT_EQ(EffectStartCalls[0].actor, 1);
    EXPECT_EQ(EffectStartCalls[0].x, 500);
    EXPECT_EQ(EffectStartCalls[0].y, 226);   // 300 - 64 - 10
    const std::vector<std::string> pans = recorder().callsStartingWith("SoundPan");
    ASSERT_EQ(pans.size(), 1u);
    EXPECT_NE(pans[0].find(" -228"), std::string::npos) << pans[0];
    EXPECT_EQ(ParticleDepth, 301);
    EXPECT_TRUE(std::any_of(Emitters.begin(), Emitters.end(), [](const EmitterRecord& e) { return e.state != 0; }));
    // Slot 6 is left alone.
    EXPECT_EQ(Actors[kHealer].state, 1);
    EXPECT_FALSE(Loaded("LoadActorTechnique 6 plaswazH1"));
    // Over as the end line ends it: no lingering answers, no jump from the confirming press.
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(FieldSubState, 0);
    EXPECT_EQ(ConfirmLatch, 1);
    EXPECT_EQ(JumpKeyLatch, 1);
    EXPECT_EQ(ChoiceMode, 0);
    EXPECT_EQ(ChoiceCursor, 1);
}

// The event is over as soon as the answer is given, yet the leader still has 40 hit points: the
// answer loads a waiting technique for slot 1 and the healing one for slot 6, whose state becomes
// 5.
TEST_F(CampMenuAnswers, AnyOtherLeaderWaitsWhileTheHealerPerformsTheHealing) {
    CurrentCharacter = 1;
    Answer(1);
    EXPECT_EQ(Actors[1].hp, 40);   // the healer's motion heals, not the answer
    EXPECT_TRUE(Loaded("LoadActorTechnique 1 tiawait1"));
    EXPECT_EQ(PlayerState, "ATKPOSE");
    EXPECT_TRUE(Loaded("LoadActorTechnique 6 plaswazH1"));
    EXPECT_EQ(Actors[kHealer].state, 5);
    EXPECT_TRUE(EffectStartCalls.empty());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(JumpKeyLatch, 1);
}

// Row 4 and a cancel on any tested row end alike. With leader 8 the actor in slot 6 gets no
// closing pose and stays in state 1.
TEST_F(CampMenuAnswers, CancelIsTheFourthAnswerAndTheScriptGoesOn) {
    struct Case { int leader, row, cancel; bool healerPose; } cases[] = {
        {1, 4, 0, true}, {1, 1, 1, true}, {5, 3, 1, true}, {8, 4, 0, false}, {8, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leader) + " row " + std::to_string(c.row) + " cancel " + std::to_string(c.cancel));
        CallTrace.clear();
        CurrentCharacter = c.leader;
        // Starts from a pose so that the empty state expected below is seen to be written by the
        // answer.
        PlayerState = "ATKPOSE";
        // Set back for each case, because a case with the healer's pose leaves the slot at 5.
        Actors[kHealer].state = 1;
        Answer(c.row, c.cancel);
        EXPECT_EQ(PlayerState, "");
        EXPECT_EQ(Loaded("LoadActorTechnique 6 plascomE2"), c.healerPose);
        EXPECT_EQ(Actors[kHealer].state, c.healerPose ? 5 : 1);
        EXPECT_EQ(Actors[1].hp, 40);
        EXPECT_EQ(EventRunning, 1);
    }
}

// Answers 3 and 2 just request another game state, 5 with argument 1 and 13. The event keeps
// running behind them, which is why the second answer can follow without a new set-up.
TEST_F(CampMenuAnswers, TheRostersAreLeftToTheirStates) {
    CurrentCharacter = 1;
    Answer(3);
    EXPECT_EQ(PendingState, 5);
    EXPECT_EQ(PendingStateArg, 1);
    EXPECT_EQ(Actors[kHealer].state, 1);
    EXPECT_EQ(EventRunning, 1);
    Answer(2);
    EXPECT_EQ(PendingState, 13);
}

}  // namespace
