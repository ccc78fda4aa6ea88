// The field frame: the order of its steps through the real main loop, the slow-motion finish
// after a boss, events and event pictures, the status timers, the cleared-screen event, the
// companion marker, the boss label and the error handling.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "combat/technique_start.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/tint.h"
#include "menus/item_popup.h"
#include "monsters/spawning.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "field_test_support.h"
#include "shell/actor_pass.h"
#include "shell/field_frame.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using fieldframetest::FieldFrameTest;
using fieldframetest::FrameTrace;
using namespace game;

// A plain screen: no scenery effects, no weather, no monsters left to come.
void PlainScreen() {
    ScreenRecord& screen = CurrentScreen();
    screen.sceneryKind = 0;
    screen.lightMode = 0;
    screen.monstersLeft = 0;
}

void PutActor(int slot, float x, float y, int state = 1, int maxHp = 100) {
    const size_t s = static_cast<size_t>(slot);
    Actors[s].state = state;
    Actors[s].maxHp = maxHp;
    Actors[s].hp = maxHp;
    ActorX[s] = x;
    ActorY[s] = y;
}

class FieldFrameLoop : public testsupport::GameLoopFixture {
protected:
    // Starts the game and puts it into field play on a plain screen with the leader at (500, 300).
    void StartField() {
        fieldframetest::ResetEveryModule();
        ASSERT_TRUE(StartGame());
        Pass();
        GameState = kStateField;
        FieldSubState = 0;
        PlainScreen();
        CurrentCharacter = 1;
        Characters[1].chargeMax = 3;
        PutActor(1, 500, 300, 1, 80);
        Actors[1].guardMax = 100;
    }
};

TEST_F(FieldFrameLoop, OneFrameRunsItsStepsInOrder) {
    StartField();
    Actors[1].hp = 50;
    CompanionKind = 1;
    PutActor(4, 460, 280);
    PutActor(5, 540, 320, 1, 0);   // a scripted figure: the screen counts as cleared
    ParticleDepth = 310;
    SpawnParticleEffect(0, "PRLREGE", 600, 200);
    ASSERT_EQ(EmitterDepth[1], 310);
    PoisonFlag[1] = 1;
    PoisonTicks[1] = 60;   // ticks this frame
    RegenFlag[1] = 1;
    RegenAmount[1] = 1;
    RegenTicks = 15;       // ticks this frame
    CurrentScreen().eventWhenCleared = 1;
    recorder().clear();

    FrameTrace trace(recorder(), [] {
        return " clock=" + std::to_string(PlayFrames) + " hp=" + std::to_string(Actors[1].hp) +
               " emitter=" + std::to_string(EmitterDrawn[1]);
    });
    ASSERT_TRUE(Pass());

    // The stand-ins' calls, with the play clock, the leader's hit points and the emitter as each saw
    // them: the clock runs between the control and the attack test; the emitter at depth 310 runs
    // between the leader (300) and the figure (320); poison and regeneration come after the display.
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{
                                 "TialInput clock=0 hp=50 emitter=0",
                                 "HitCheckPlayerAttack clock=1 hp=50 emitter=0",
                                 "CompanionUpdate 4 clock=1 hp=50 emitter=0",
                                 "TialUpdate clock=1 hp=50 emitter=0",
                                 "MonsterAct 5 clock=1 hp=50 emitter=1",
                                 "MonsterRespawnTick clock=1 hp=50 emitter=1",
                                 "DrawDamagePopups clock=1 hp=51 emitter=1",
                             }));
    // The drawing around them: background first, the front layer after the respawn, then the two
    // letterbox bars, then the display (the gauge sheet), all before the damage numbers.
    const int background = trace.Find("draw 401");
    const int control = trace.Find("TialInput");
    const int respawn = trace.Find("MonsterRespawnTick");
    const int front = trace.Find("draw 403");
    const int bar1 = trace.Find("draw 98");
    const int bar2 = trace.Find("draw 98", bar1 + 1);
    const int hud = trace.Find("draw 16");
    const int popups = trace.Find("DrawDamagePopups");
    EXPECT_GE(background, 0);
    EXPECT_LT(background, control);
    EXPECT_LT(respawn, front);
    EXPECT_LT(front, bar1);
    EXPECT_LT(bar1, bar2);
    EXPECT_LT(bar2, hud);
    EXPECT_LT(hud, popups);
    EXPECT_EQ(trace.Find("draw 401", background + 1), -1);
    EXPECT_EQ(trace.Find("draw 98", bar2 + 1), -1);
    // The display showed the hit points from before the status timers: 50 of 80 is 125 pixels.
    bool hpStrip = false;
    for (const plat::RecordedDraw& d : recorder().draws()) {
        if (d.tag == 16 && d.x == 70 && d.y == 10) hpStrip = d.src.right == 145;
    }
    EXPECT_TRUE(hpStrip);

    // Poison -1 then regeneration +2; the regeneration's particles start at the leader.
    EXPECT_EQ(Actors[1].hp, 51);
    EXPECT_EQ(RegenFlag[1], 0);
    bool regenParticles = false;
    for (int e = 1; e <= kEmitterLimit; ++e) regenParticles |= Emitters[static_cast<size_t>(e)].state != 0 && EmitterDepth[static_cast<size_t>(e)] == 301;
    EXPECT_TRUE(regenParticles);
    // The cleared-screen event ran once, after the damage numbers.
    EXPECT_EQ(DispatchedAreaEvents, (std::vector<int>{-2}));
    EXPECT_EQ(CurrentScreen().eventWhenCleared, 0);
    EXPECT_EQ(AnimPhase, 1.0f);
}

TEST_F(FieldFrameLoop, DuringAScriptTheDialogueTakesThePlaceOfTheDisplay) {
    StartField();
    PutActor(5, 540, 320);
    PoisonFlag[1] = 1;
    PoisonTicks[1] = 60;
    EventRunning = 1;
    PlayFrames = 7;
    recorder().clear();
    FrameTrace trace(recorder());
    ASSERT_TRUE(Pass());
    // No control, no play clock, no display and no status timers while the script runs; the attack
    // test and the actors go on.
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"HitCheckPlayerAttack", "TialUpdate", "MonsterAct 5",
                                                       "MonsterRespawnTick", "UpdateDialogue", "DrawDamagePopups"}));
    EXPECT_GT(trace.Find("UpdateDialogue"), trace.Find("draw 98", trace.Find("draw 98") + 1));
    EXPECT_EQ(trace.Find("draw 16"), -1);
    EXPECT_EQ(PlayFrames, 7);
    EXPECT_EQ(Actors[1].hp, 80);
    EXPECT_EQ(PoisonTicks[1], 60);
}

TEST_F(FieldFrameLoop, AnErrorInTheFieldEndsTheGameThroughTheNormalShutDown) {
    StartField();
    PlayMusic("title");
    ComboTimer = 5;
    ComboShown = 40;   // no such combo slot: an index error in the display
    recorder().clear();
    EXPECT_FALSE(Pass());
    EXPECT_EQ(QuitRequest, 1);
    FinishGame();
    EXPECT_FALSE(recorder().callsStartingWith("MusicEnd").empty());
}

class FieldFrame : public FieldFrameTest {
protected:
    void SetUp() override {
        FieldFrameTest::SetUp();
        PlainScreen();
        PutActor(1, 500, 300, 1, 80);
        Actors[1].guardMax = 100;
        GameState = kStateField;
    }
};

TEST_F(FieldFrame, AnEventPictureRunsOnlyThePhasesAndTheSlowMotion) {
    EventPictureMode = 1;
    SlowMotion = 1;
    AnimPhase = 255;
    AnimPhaseHalf = 255.5f;
    PutActor(5, 500, 320);   // the boss still stands
    FrameTrace trace(recorder());
    StepFieldFrame();
    // The event scene runs the dialogue over the picture.
    EXPECT_EQ(trace.Events(), (std::vector<std::string>{"DrawEventScene", "UpdateDialogue"}));
    EXPECT_EQ(AnimPhase, 0.0f);
    EXPECT_EQ(AnimPhaseHalf, 0.0f);
    EXPECT_EQ(FreezeFlag, 1);
    StepFieldFrame();
    EXPECT_EQ(AnimPhase, 1.0f);
    EXPECT_EQ(AnimPhaseHalf, 0.5f);
    EXPECT_EQ(FreezeFlag, 0);
    EXPECT_EQ(SlowMotionTicks, 1);
}

TEST_F(FieldFrame, SlowMotionMovesTheWorldEveryOtherFrameWithBurstsOnTheBoss) {
    SlowMotion = 1;
    BossPhase = 3;
    PutActor(5, 600, 320);
    Actors[5].visualHeight = 60;
    ActorZ[5] = -10;
    FloorHeight[5] = 10;
    Actors[5].hoverHeight = -1;   // the boss keeps its place: the bursts are measured from it
    FrameTrace trace(recorder());
    std::vector<int> freeze, ticks;
    for (int frame = 0; frame < 6; ++frame) {
        StepFieldFrame();
        freeze.push_back(FreezeFlag);
        ticks.push_back(SlowMotionTicks);
    }
    EXPECT_EQ(freeze, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    // No control during the finish; the thunder burst starts on both frames of tick 2.
    for (const std::string& call : trace.Calls()) EXPECT_NE(call, "TialInput");
    EXPECT_EQ(QuakeFrames > 0, true);
    int thunder = 0;
    for (int e = 1; e <= kEmitterLimit; ++e) {
        const EmitterRecord& em = Emitters[static_cast<size_t>(e)];
        if (em.state != 0 && EmitterDepth[static_cast<size_t>(e)] == 321) {
            ++thunder;
            EXPECT_EQ(em.originX, 600);
            EXPECT_EQ(em.originY, 320 - 10 - 10 - 30);   // y + z - floor - height / 2
        }
    }
    EXPECT_EQ(thunder, 2);

    // Tick 10: the guard flash effect on the boss, twice.
    while (SlowMotionTicks < 11) StepFieldFrame();
    ASSERT_EQ(EffectStartCalls.size(), 2u);
    EXPECT_EQ(EffectStartCalls[0].actor, 5);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFGuard");
    EXPECT_EQ(EffectStartCalls[0].x, 600);
    EXPECT_EQ(EffectStartCalls[0].y, 320 - 10 - 30 - 10);
    EXPECT_EQ(EffectStartCalls[0].layer, 3);
    EXPECT_EQ(EffectStartCalls[0].mode, 1);
}

TEST_F(FieldFrame, TheEmptiedBossSlotEndsTheFinishWithTheVictoryPose) {
    SlowMotion = 1;
    BossPhase = 3;
    Actors[1].code = "tia";
    PutActor(6, 700, 330);   // another monster still stands: it does not matter
    CompanionKind = 1;
    PutActor(4, 450, 290);
    // The companion's victory motion, as its motion file gives it: one cell held a while.
    CachedCompanionFrames[5][1].opcode = kOpHY;
    CachedCompanionFrames[5][1].duration = 100;
    FloorHeight[1] = 20;
    ActorJumpZ[1] = -15;
    PlayerAirborne = 1;
    StatusA[1] = 1;
    GrabHolder = 6;
    FrameTrace trace(recorder());
    StepFieldFrame();
    EXPECT_EQ(trace.Calls().front(), "LoadActorTechnique 1 tiawin1");
    EXPECT_EQ(PlayerState, "ATKWIN");
    EXPECT_EQ(SlowMotion, 0);
    EXPECT_EQ(FreezeFlag, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(ActorZ[1], static_cast<float>(-FloorHeight[1]));   // on its floor
    EXPECT_EQ(ActorJumpZ[1], 0);
    EXPECT_EQ(PlayerAirborne, 0);
    EXPECT_EQ(StatusA[1], 0);
    EXPECT_EQ(GrabHolder, 0);
    EXPECT_EQ(Actors[4].state, 5);
    const std::vector<std::string> calls = trace.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "StartCompanionMotion 5"), calls.end());
}

TEST_F(FieldFrame, ALeaderDownWithoutHitPointsGetsNoPoseAndTheFinishTimesOut) {
    SlowMotion = 1;
    PlayerState = "DOWN";
    Actors[1].hp = 0;
    // Its down motion holds its last cell.
    ActionFrames[1][1].opcode = kOpHY;
    ActionFrames[1][1].duration = 5;
    ActionFrames[1][2].opcode = kOpSTOP;
    FrameTrace trace(recorder());
    int frames = 0;
    while (SlowMotion != 0 && frames < 1000) {
        StepFieldFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 602);   // ticks pass 300 on the 602nd frame
    EXPECT_EQ(SlowMotionTicks, 0);
    EXPECT_EQ(PlayerState, "DOWN");
    for (const std::string& call : trace.Calls()) EXPECT_EQ(call.rfind("StartCompanionMotion", 0), std::string::npos);
    EXPECT_TRUE(EffectStartCalls.empty());
}

TEST_F(FieldFrame, PoisonNeverDefeatsTheLeaderAndFlashesEverySixtyOneFrames) {
    PoisonFlag[1] = 1;
    Actors[1].hp = 2;
    PoisonFlag[6] = 1;
    PutActor(6, 600, 320, 1, 10);
    Actors[6].hp = 1;
    PoisonFlag[7] = 1;
    PutActor(7, 640, 330, 1, 10);
    std::vector<int> flashes;
    for (int frame = 1; frame <= 200; ++frame) {
        FlashCountdown = 0;
        StepFieldFrame();
        if (FlashCountdown == 5) flashes.push_back(frame);
    }
    EXPECT_EQ(flashes, (std::vector<int>{61, 122, 183}));
    EXPECT_EQ(Actors[1].hp, 1);
    EXPECT_EQ(Actors[6].hp, 1);   // monsters are not defeated by poison either
    EXPECT_EQ(Actors[7].hp, 7);

    // Not in a field pause.
    FieldSubState = 2;
    for (int frame = 0; frame < 70; ++frame) StepFieldFrame();
    EXPECT_EQ(Actors[7].hp, 7);
}

TEST_F(FieldFrame, RegenerationGivesItsTicksSixteenFramesApart) {
    RegenFlag[1] = 1;
    RegenAmount[1] = 3;
    Actors[1].hp = 70;
    std::vector<int> ticks;
    for (int frame = 1; frame <= 80; ++frame) {
        const int before = Actors[1].hp;
        StepFieldFrame();
        if (Actors[1].hp != before) ticks.push_back(frame);
    }
    EXPECT_EQ(ticks, (std::vector<int>{16, 32, 48}));
    EXPECT_EQ(Actors[1].hp, 76);
    EXPECT_EQ(RegenFlag[1], 0);

    // Never above the maximum.
    RegenFlag[1] = 1;
    RegenAmount[1] = 1;
    Actors[1].hp = 79;
    for (int frame = 0; frame < 16; ++frame) StepFieldFrame();
    EXPECT_EQ(Actors[1].hp, 80);
}

TEST_F(FieldFrame, GuardDrainAwakeningArmourAndTheHundredPointCap) {
    // The leader guards (the guard itself costs 1 a frame) while a drain takes 2 more.
    GuardGauge[1] = 10;
    GuardDrain = 1;
    GuardDrainTimer = 10;
    PlayerState = "DEF";
    plat::SetScriptedKey('C', true);
    StepFieldFrame();
    StepFieldFrame();
    EXPECT_EQ(GuardGauge[1], 4);
    StepFieldFrame();
    EXPECT_EQ(GuardGauge[1], 1);
    StepFieldFrame();
    EXPECT_EQ(GuardGauge[1], 0);   // not below 0
    EXPECT_EQ(PlayerState, "DEF");
    StepFieldFrame();
    EXPECT_EQ(PlayerState, "");    // the empty gauge broke the guard
    EXPECT_EQ(GuardDrain, 0);      // standing idle ends the drain
    plat::SetScriptedKey('C', false);

    AwakeActive = 1;
    AwakeGauge = 1;
    AwakeningKind = 2;
    Characters[1].baseGuardMax = 250;
    StepFieldFrame();
    EXPECT_EQ(AwakeActive, 1);
    EXPECT_EQ(GuardGauge[1], 250);
    StepFieldFrame();
    EXPECT_EQ(AwakeActive, 0);

    Actors[1].armor = 2;
    Characters[1].equipBEntry = 10;
    Actors[1].maxHp = 300;
    Actors[1].hp = 250;
    StepFieldFrame();
    EXPECT_EQ(Actors[1].armor, 1);
    EXPECT_EQ(Actors[1].hp, 100);
}

TEST_F(FieldFrame, AScreenWithoutMonstersFiresItsClearedEventOnceAfterTheEntryFrame) {
    CurrentScreen().eventWhenCleared = 1;
    ScreenEntryFrame = 1;
    StepFieldFrame();
    EXPECT_TRUE(DispatchedAreaEvents.empty());
    EXPECT_EQ(ScreenEntryFrame, 0);
    StepFieldFrame();
    StepFieldFrame();
    EXPECT_EQ(DispatchedAreaEvents, (std::vector<int>{-2}));
}

TEST_F(FieldFrame, TheClearedRewardWaitsForEveryMonsterSlotToBeEmpty) {
    struct Case { int state7, maxHp7, monstersLeft; bool dropped; } cases[] = {
        {0, 0, 0, true},        // nothing in slots 5..10: the reward drops into slot 5
        {-176, 0, 0, false},    // an item already lies there
        {1, 100, 0, false},     // a monster stands
        {0, 0, 2, false},       // monsters are still to come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state7 << " " << c.monstersLeft);
        CurrentScreen().rewardOnClear = 1;
        CurrentScreen().monstersLeft = c.monstersLeft;
        CurrentScreen().objectCategory = 15;
        CurrentScreen().objectEntry = 2;
        Actors[5].state = 0;
        PutActor(7, 600, 320, c.state7, c.maxHp7);
        for (int i = 0; i < 3; ++i) StepFieldFrame();
        EXPECT_EQ(Actors[5].state == -176 && Actors[5].itemEntry == 2, c.dropped);
    }
}

TEST_F(FieldFrame, TheCompanionMarkerShowsTwentyNineOfEveryHundredFiftyOneFrames) {
    CompanionKind = 1;
    PutActor(4, 430.5f, 280);
    FloorHeight[4] = 5;
    PutActor(5, 600, 320);   // a monster about
    std::vector<int> shown;
    for (int frame = 1; frame <= 302; ++frame) {
        recorder().clear();
        StepFieldFrame();
        // The marker stands over the companion wherever its own decisions took it this frame.
        const float x = static_cast<float>(base::RoundHalfEven(ActorX[4] - CameraX - 10));
        const float y = static_cast<float>(base::RoundHalfEven(static_cast<double>(ActorY[4]) - 15 - FloorHeight[4]));
        const std::vector<plat::RecordedDraw> markers = DrawsAt(18, x, y);
        if (!markers.empty()) shown.push_back(frame);
    }
    ASSERT_EQ(shown.size(), 58u);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown[28], 29);
    EXPECT_EQ(shown[29], 152);

    // Not without monsters on the screen.
    Actors[5].state = 0;
    recorder().clear();
    StepFieldFrame();
    EXPECT_EQ(DrawsOf(18), 0);
}

TEST_F(FieldFrame, TheBossLabelPulsesWhileTheBossFightRuns) {
    CurrentScreen().bossFight = 1;
    PutActor(5, 600, 320);
    std::vector<int> pulse;
    for (int frame = 0; frame < 42; ++frame) {
        recorder().clear();
        StepFieldFrame();
        pulse.push_back(BossLabelPulse);
        const plat::RecordedDraw label = OneDrawAt(60, 15, 415);
        EXPECT_TRUE(fieldframetest::SourceIs(label, 0, 112, 256, 144));
        EXPECT_EQ(label.colour, GetFadeColour(BossLabelPulse) + 0xFF0000u);
    }
    std::vector<int> expected;
    for (int v = 1; v <= 19; ++v) expected.push_back(v);
    for (int v = 19; v >= -1; --v) expected.push_back(v);
    expected.push_back(0);
    expected.push_back(1);
    EXPECT_EQ(pulse, expected);
}

TEST_F(FieldFrame, TheItemPopupRunsDownAndIsDrawnOnlyWhenEnabled) {
    struct Case { int enabled, drawn; } cases[] = {{1, 3}, {0, 0}};
    for (const Case& c : cases) {
        ItemPopupTimer = 3;
        ItemPopupEnabled = c.enabled;
        recorder().clear();
        for (int i = 0; i < 5; ++i) StepFieldFrame();
        EXPECT_EQ(static_cast<int>(DrawsAt(kPanelTargetCTag, 400, 35).size()), c.drawn);
        EXPECT_EQ(ItemPopupTimer, 0);
    }
}

TEST_F(FieldFrame, ThePlayClockCarriesSecondsMinutesAndHours) {
    PlayFrames = 59;
    PlaySeconds = 59;
    PlayMinutes = 59;
    PlayHours = 2;
    StepFieldFrame();
    EXPECT_EQ(PlayFrames, 0);
    EXPECT_EQ(PlaySeconds, 0);
    EXPECT_EQ(PlayMinutes, 0);
    EXPECT_EQ(PlayHours, 3);
}

}  // namespace
