// The game-over screen and the field's timed pauses, through the real main loop.
#include <gtest/gtest.h>

#include <vector>

#include "field/map_sets.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/field_state.h"
#include "shell/game_over.h"
#include "shell/title.h"
#include "shell/call_trace.h"
#include "front_end_fixture.h"

namespace {

using namespace game;
using namespace frontend;

class GameOver : public FrontEnd {
protected:
    // A new game from the title, then the leader defeated with this many revives left and story
    // flag 2 at `storyFlag`; the game-over screen starts at the end of the next pass.
    void DefeatLeader(int revives, int storyFlag, int32_t money = 100) {
        StartAtTitle();
        Pass({kVkEnter});   // new game
        ASSERT_EQ(GameState, kStateField);
        testsupport::SkipNewGameOpening();
        Passes(40);   // the screen's fade in is over
        ASSERT_EQ(FadeFrames, 0);
        Money = money;
        RevivesLeft = revives;
        StoryFlags[2] = storyFlag;
        Actors[1].hp = 0;
        PendingState = kStateGameOver;
        CallTraceOn = true;
        CallTrace.clear();
        Pass();
        ASSERT_EQ(GameState, kStateGameOver);
    }
    // Collapses run since the trace was last cleared.
    static std::vector<std::string> Collapses() {
        std::vector<std::string> collapses;
        for (const std::string& call : CallTrace) {
            if (call.ends_with("Collapse")) collapses.push_back(call);
        }
        return collapses;
    }
    std::vector<plat::RecordedDraw> LetterDraws() { return DrawsOf(60); }
};

TEST_F(GameOver, WithoutRevivesTheCountdownRunsFourHundredEightyFramesThenFadesToTheTitle) {
    DefeatLeader(0, 2);
    EXPECT_EQ(GameOverCountdown, 480);
    EXPECT_EQ(GameOverChoice, kGameOverTitle);
    EXPECT_EQ(Collapses(), std::vector<std::string>{"LastCollapse"});   // the new game's leader collapses
    recorder().clear();
    Passes(479);
    EXPECT_EQ(GameOverCountdown, 1);
    EXPECT_EQ(FadeFrames, 0);
    EXPECT_EQ(GameState, kStateGameOver);
    // No choice is offered: no arrow; the defeat caption instead.
    EXPECT_TRUE(CursorDraws().empty());
    int captions = 0;
    for (const auto& d : LetterDraws()) {
        if (d.src.top == 80 && d.src.bottom == 105) {
            ++captions;
            EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(230.0f, 280.0f));
        }
    }
    EXPECT_EQ(captions, 479);
    recorder().clear();
    Pass();
    EXPECT_EQ(GameOverCountdown, 0);
    EXPECT_EQ(SoundPlays(), 2);   // the confirm sounds
    EXPECT_EQ(FadeFrames, 30);
    Passes(28);
    EXPECT_EQ(GameState, kStateGameOver);
    Pass();
    EXPECT_EQ(GameState, kStateTitle);
}

TEST_F(GameOver, ContinueChoices) {
    struct Case {
        int revives;
        int32_t money;
        bool chooseContinue, waitForCountdown;
        int32_t moneyAfter;
        int revivesAfter, stateAfter;
    } cases[] = {
        // The continue with the penalty: a third of the money, one revive.
        {0, 100, true, false, 33, 1, kStateField},
        {0, 2, true, false, 0, 1, kStateField},
        {0, 100, true, true, 33, 1, kStateField},   // the countdown ends on the continue
        // With a revive left the continue costs nothing.
        {1, 100, true, false, 100, 1, kStateField},
        {1, 100, false, false, 100, 1, kStateTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.revives << " " << c.money << " " << c.chooseContinue << " "
                                        << c.waitForCountdown);
        DefeatLeader(c.revives, 2, c.money);
        // The leader lies felled by a monster's finishing step.
        PlayerDownState = 1;
        CollapseKind = 2;
        Pass();   // the entry primed the confirm latch
        if (c.chooseContinue) {
            if (c.revives > 0) {
                Tap(kVkUp);
            } else {
                GameOverChoice = kGameOverContinue;   // left over from before the last revive went
            }
            EXPECT_EQ(GameOverChoice, kGameOverContinue);
        }
        if (c.waitForCountdown) {
            Passes(478);
            EXPECT_EQ(GameState, kStateGameOver);
            Pass();
        } else {
            Pass({kVkEnter});
            Passes(30);
        }
        EXPECT_EQ(Money, c.moneyAfter);
        EXPECT_EQ(RevivesLeft, c.revivesAfter);
        EXPECT_EQ(GameState, c.stateAfter);
        if (c.stateAfter == kStateField) {
            EXPECT_EQ(FieldSubState, 0);
        }
        if (c.revives == 0) {
            // Continued in place with the penalty: the leader stands again, as after a load.
            EXPECT_EQ(PlayerDownState, 0);
            EXPECT_EQ(CollapseKind, 0);
        }
        EndAndResetGame();
    }
}

TEST_F(GameOver, TheChoiceMovesWithSparklesAndWrapsBothWays) {
    DefeatLeader(1, 2, 1234);
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{265, 370}}));
    EXPECT_EQ(GameOverCountdown, 480);   // a leader who may get up has no countdown
    StopAllParticleEffects();
    Pass({kVkUp});
    EXPECT_EQ(GameOverChoice, 1);
    int sparkles = 0;
    for (int s = 1; s <= kEmitterLimit; ++s) {
        const auto& e = Emitters[static_cast<size_t>(s)];
        if (e.state != 0) {
            ++sparkles;
            EXPECT_EQ(e.originX, CameraX + 270);
            EXPECT_EQ(e.originY, 350);
        }
    }
    EXPECT_EQ(sparkles, 1);
    Pass();
    Tap(kVkUp);
    EXPECT_EQ(GameOverChoice, 2);   // 0 wraps to 2
    Tap(kVkDown);
    EXPECT_EQ(GameOverChoice, 1);   // 3 wraps to 1
    Passes(12);
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{265, 345}}));
    EXPECT_TRUE(MatchesGolden("game_over_choice"));
}

TEST_F(GameOver, EarlyInTheStoryADefeatFadesStraightToTheTitleOrToTheCampRecovery) {
    struct Case { const char* area; int sx, sy; int storyFlag; bool recovery; } cases[] = {
        {"キャンプ", 2, 3, 0, true},
        {"キャンプ", 2, 3, 1, false},   // every condition is needed
        {"キャンプ", 2, 2, 0, false},
        {"海岸", 2, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " (" << c.sx << "," << c.sy << ") flag " << c.storyFlag);
        DefeatLeader(0, c.storyFlag);
        AreaName = c.area;
        CurrentScreenX = c.sx;
        CurrentScreenY = c.sy;
        EXPECT_EQ(FadeFrames, 30);   // the world fades out at once
        // Input is not read while the fade runs.
        Pass();
        Pass({kVkEnter});
        EXPECT_EQ(FadeFrames, 28);
        Passes(26);
        EXPECT_EQ(GameState, kStateGameOver);
        Pass();
        if (c.recovery) {
            EXPECT_EQ(DispatchedAreaEvents.back(), kCampRecoveryTrigger);
            EXPECT_EQ(ScriptStartFromMenuCalls, 1);
            EXPECT_EQ(GameState, kStateField);
        } else {
            EXPECT_EQ(ScriptStartFromMenuCalls, 0);
            EXPECT_EQ(GameState, kStateTitle);
        }
        EndAndResetGame();
    }
}

TEST_F(GameOver, EnteringTwiceKeepsTheCountdownAndChoice) {
    DefeatLeader(1, 2);
    Pass();
    Tap(kVkUp);
    ASSERT_EQ(GameOverChoice, 1);
    RevivesLeft = 0;
    Passes(5);
    const int32_t countdown = GameOverCountdown;
    CallTrace.clear();
    LeaderStepCount = 0;
    PlayerState = "DOWN";
    StartGameOver();
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_EQ(Collapses(), std::vector<std::string>{"LastCollapse"});   // the collapse may run again
    EXPECT_EQ(GameOverCountdown, countdown);
    EXPECT_EQ(GameOverChoice, 1);
    // Not while the leader's step interpreter already ran in this frame.
    LeaderStepCount = 1;
    StartGameOver();
    EXPECT_EQ(Collapses(), std::vector<std::string>{"LastCollapse"});
}

TEST_F(GameOver, TheFieldPausesLastThirtyFramesThenTheScriptGoesOn) {
    StartAtTitle();
    Pass({kVkEnter});
    ASSERT_EQ(GameState, kStateField);
    testsupport::SkipNewGameOpening();
    struct Case { int subState; int startFrames; int passes; } cases[] = {
        {2, 0, 30},
        {3, 30, 30},
        {3, 4, 4},
        {2, 45, 1},   // already past 30: the pause ends at once instead of holding the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subState << " from " << c.startFrames);
        FieldSubState = c.subState;
        TransitionFrames = c.startFrames;
        const int steps = ScriptStepCalls;
        if (c.passes > 1) Passes(c.passes - 1);
        EXPECT_EQ(FieldSubState, c.subState);
        EXPECT_EQ(ScriptStepCalls, steps);
        Pass();
        EXPECT_EQ(FieldSubState, 0);
        EXPECT_EQ(ScriptStepCalls, steps + 1);
    }
}

}  // namespace
