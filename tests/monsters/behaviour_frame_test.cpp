// The shared behaviour frame, with the jaguar as its worked example: the rule windows and the
// re-aim, the action and enraged rolls, the handled flag, the catch-all step, the facing, and a
// technique file that cannot be read.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "think_fixture.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviours_beasts.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

using BehaviourFrame = thinktest::ThinkTest;

TEST_F(BehaviourFrame, TheJaguarsRulesWindowsAndReaim) {
    struct Case {
        int roll;
        float dx, dy;
        const char* started;
        int state;
    } cases[] = {
        {1, 300, 0, "reaction 3", 2},   {2, 0, 61, "reaction 3", 2},    {3, 201, 0, "reaction 4", 2},
        // Windows are strict: at 200 by 50 the walk fails, the re-aim to 10 starts "waz1".
        {1, 200, 50, "waz1", 5},        {4, 200, 50, "waz1", 5},
        // At 200 by 60 neither walk nor attack; at 150 by 58 the re-aim fails |dy| < 56.
        {1, 200, 60, "", 1},            {1, 150, 58, "", 1},
        {10, 319, 55, "waz1", 5},       {12, 319, 55, "waz1", 5},       {11, 320, 0, "", 1},
        {15, 249, 39, "waz2", 5},       {15, 250, 0, "", 1},            {17, 0, 39, "waz4", 5},
        {17, 0, 40, "", 1},
        // Rolls no rule names start nothing.
        {0, 0, 0, "", 1},               {5, 0, 0, "", 1},               {13, 0, 0, "", 1},
        {16, 0, 0, "", 1},              {29, 0, 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " at " << c.dx << " by " << c.dy);
        Leader(c.dx, c.dy);
        EXPECT_EQ(Run(JaguarThink, c.roll), c.started);
        EXPECT_EQ(Mon(5).state, c.state);
    }
}

TEST_F(BehaviourFrame, TheEnragedRollReplacesTheActionRoll) {
    Leader(100, 10);
    Mon(5).actionRange = 1000;
    struct Case {
        int armor;
        std::vector<float> draws;
        const char* started;
        int draws_taken;
    } cases[] = {
        // Calm: one draw over actionRange; 15 of 1000 is the waz2 roll.
        {0, {Draw(15, 1000)}, "waz2", 1},
        {2, {Draw(15, 1000)}, "waz2", 1},
        // Enraged: a second draw over 30 replaces the first, whatever actionRange holds.
        {120, {Draw(15, 1000), Draw(17, 30)}, "waz4", 2},
        {121, {Draw(500, 1000), Draw(10, 30)}, "waz1", 2},
        {3, {Draw(10, 1000), Draw(0, 30)}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        Mon(5).armor = c.armor;
        Mon(5).state = 1;
        // Idle again in the held stance step, not in the attack the case before loaded.
        ActionFrames[5].fill({});
        Hy(5, 1, 1000);
        Mon(5).frame = 1;
        Mon(5).frameTicks = 0;
        CallTrace.clear();
        base::ScriptRandom(c.draws);
        JaguarThink(5);
        EXPECT_EQ(Started(), c.started);
        EXPECT_EQ(base::RandomDrawCount(), c.draws_taken);
    }
    // The hopper's think has no enraged roll: an enraged hopper still rolls over actionRange.
    Mon(5).code = "zhop";
    Mon(5).armor = 120;
    Mon(5).actionRange = 12;
    EXPECT_EQ(Run(HopperThink, 11), "waz3");
    EXPECT_EQ(base::RandomDrawCount(), 1);
}

TEST_F(BehaviourFrame, AnActionRangeOfOneAlwaysRollsZero) {
    Mon(5).actionRange = 1;
    Leader(0, 0);
    for (int k = 0; k < 5; ++k) {
        base::ScriptRandom({0.1f + 0.2f * static_cast<float>(k)});
        Mon(5).state = 1;
        JaguarThink(5);
        EXPECT_EQ(Mon(5).state, 1);   // the jaguar names no rule for 0
    }
    Mon(5).code = "zant";
    EXPECT_EQ(Run(AntThink, 0), "reaction 3");   // the ant walks on 0 even next to the leader
    EXPECT_EQ(Mon(5).state, 2);
}

TEST_F(BehaviourFrame, APausedFieldDrawsNoRollButStepsTheMotion) {
    FieldSubState = 1;
    Leader(0, 0);
    base::SeedRandom(3);
    Mon(5).state = 1;
    JaguarAct(5);
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_EQ(Mon(5).state, 1);
    FieldSubState = 0;
}

// Exactly one handler runs per frame: a think that starts a technique steps the new motion once,
// and the handler of state 5 does not run again in the same frame.
TEST_F(BehaviourFrame, OneHandlerPerFrameAndTheCatchAll) {
    Leader(100, 10);
    base::ScriptRandom({Draw(10, 30)});
    Mon(5).state = 1;
    JaguarAct(5);
    ASSERT_EQ(Mon(5).state, 5);
    const int ticksAfterStart = Mon(5).frameTicks;
    const int frameAfterStart = Mon(5).frame;
    // The same technique stepped by the busy handler alone, from a fresh load.
    StartTechnique(5, "waz1", 5, false);
    JaguarAct(5);
    EXPECT_EQ(Mon(5).frameTicks, ticksAfterStart);
    EXPECT_EQ(Mon(5).frame, frameAfterStart);

    // A hurt jaguar (a state it does not list) still steps through its catch-all; an ant only slides.
    struct Case {
        const char* code;
        BehaviourProc act;
        bool steps;
    } cases[] = {{"zjab", JaguarAct, true}, {"zant", AntAct, false}, {"zhop", HopperAct, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Mon(5).code = c.code;
        Hy(5, 1, 1000);
        Mon(5).frame = 1;
        Mon(5).frameTicks = 0;
        Mon(5).state = 40;
        KnockSpeedX[5] = 2;
        c.act(5);
        EXPECT_EQ(KnockSpeedX[5], 1.5);
        EXPECT_EQ(Mon(5).frameTicks, c.steps ? 1 : 0);
        EXPECT_EQ(Mon(5).state, 40);
        KnockSpeedX[5] = 0;
    }
}

TEST_F(BehaviourFrame, FacingFollowsTheLeaderAndTiesFaceForward) {
    // Equal x faces 0.
    ActorX[1] = ActorX[5];
    Mon(5).facing = 1;
    Mon(5).state = 5;
    JaguarAct(5);
    EXPECT_EQ(Mon(5).facing, 0);
    ActorX[1] = ActorX[5] - 1;
    JaguarAct(5);
    EXPECT_EQ(Mon(5).facing, 1);
    // The target choice may turn it toward a nearer companion; from the next frame, busy or not,
    // the jaguar faces the leader again.
    CompanionKind = 2;
    ActorX[1] = ActorX[5] - 100;
    ActorY[1] = ActorY[5];
    ActorX[4] = ActorX[5] + 20;
    ActorY[4] = ActorY[5];
    base::ScriptRandom({Draw(10, 30), Draw(9, 10)});
    Mon(5).state = 1;
    JaguarAct(5);
    EXPECT_EQ(ActorTarget[5], 4);
    EXPECT_EQ(Mon(5).facing, 0);
    JaguarAct(5);
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(Mon(5).facing, 1);
    EXPECT_EQ(ActorTarget[5], 4);   // the target stays until the next technique start
}

TEST_F(BehaviourFrame, AnUnreadableTechniqueLeavesTheMonsterInItsStance) {
    // A kind whose technique files are missing: the roll that would attack leaves it idle on
    // the motion it had, and its next idle frame may roll again.
    Mon(5).code = "zqqq";
    Leader(100, 10);
    Hy(5, 1, 1000);
    EXPECT_EQ(Run(JaguarThink, 10), "waz1");   // tried...
    EXPECT_EQ(Mon(5).state, 1);                // ...but stays idle
    EXPECT_EQ(Step(5, 1).duration, 1000);      // on the steps it had
    // A walk that ends by loading a missing technique lands in the stance instead.
    Mon(5).state = 2;
    ActorMoveMode[5] = 0;
    base::ScriptRandom({0.5f});
    MosquitoWalk(5);
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(BehaviourFrame, WindowsAndWalkTablesOfTheFrame) {
    Leader(100, 50);
    struct Case {
        Window w;
        bool in;
    } cases[] = {
        {Near(101, 51), true},      {Near(100, 51), false},     {Inclusive(Near(100, 50)), true},
        {NearEither(10, 51), true}, {NearEither(10, 50), false}, {Far(99, 60), true},
        {Far(100, 50), false},      {Inclusive(Far(100, 60)), true}, {FarBoth(99, 49), true},
        {FarBoth(99, 50), false},   {Near(101), true},          {Window{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.w.kind) << " " << c.w.wx << " " << c.w.wy);
        EXPECT_EQ(InWindow(5, c.w), c.in);
    }
    // A walk ends on the end roll 0 or when its movement has ended; otherwise it goes on.
    struct WalkCase {
        int move;
        int w;
        MoveTest test;
        int state;
    } walks[] = {
        {1, 5, MoveTest::Zero, 2},   {0, 5, MoveTest::Zero, 1},     {1, 0, MoveTest::Zero, 1},
        {-1, 5, MoveTest::Zero, 2},  {-1, 5, MoveTest::BelowOne, 1}, {2, 5, MoveTest::BelowOne, 2},
    };
    for (const WalkCase& c : walks) {
        SCOPED_TRACE(testing::Message() << c.move << " " << c.w);
        Mon(5).state = 2;
        ActorMoveMode[5] = c.move;
        base::ScriptRandom({Draw(c.w, 100)});
        RunWalk(5, WalkTable{.endRoll = 100, .moveTest = c.test});
        EXPECT_EQ(Mon(5).state, c.state);
    }
}

// Entry variants other kinds use: a handler that passes on to the handler of the state it set,
// facing before the slide, and ties broken away from the leader.
int g_passOnRuns = 0;
void SwitchToBusy(int slot) {
    ++g_passOnRuns;
    Actors[static_cast<size_t>(slot)].state = 5;
}

TEST_F(BehaviourFrame, PassOnHandlersAndFacingVariants) {
    constexpr BehaviourEntry passOn{
        .facing = {.when = FaceWhen::Always, .beforeSlide = true, .tieFacesAway = true},
        .states = {StateHandler{1, SwitchToBusy, true}, StateHandler{5, nullptr, false}},
    };
    Mon(5).state = 1;
    Hy(5, 1, 1000);
    Mon(5).frame = 1;
    Mon(5).frameTicks = 0;
    g_passOnRuns = 0;
    EXPECT_EQ(RunBehaviourEntry(5, passOn), 2);   // the switch and the busy step, in one frame
    EXPECT_EQ(g_passOnRuns, 1);
    EXPECT_EQ(Mon(5).frameTicks, 1);
    // On equal x the tie faces away (1); the facing is taken before the slide moves the monster
    // to the leader's left (facing after it would give 0).
    ActorX[1] = ActorX[5];
    Mon(5).facing = 0;
    KnockSpeedX[5] = -4;
    RunBehaviourEntry(5, passOn);
    EXPECT_LT(ActorX[5], ActorX[1]);
    EXPECT_EQ(Mon(5).facing, 1);
    KnockSpeedX[5] = 0;
    RunBehaviourEntry(5, passOn);
    EXPECT_EQ(Mon(5).facing, 0);
    ActorX[1] = ActorX[5];
    RunBehaviourEntry(5, passOn);
    EXPECT_EQ(Mon(5).facing, 1);
    ActorX[1] = ActorX[5] + 1;
    RunBehaviourEntry(5, passOn);
    EXPECT_EQ(Mon(5).facing, 0);
    KnockSpeedX[5] = 0;
}

// Float velocities of the kinds that move themselves become MoveEnemy's whole steps: nearest with
// halves to even, and kept inside 16 bits however far a velocity without bound has grown.
TEST(MoveEnemyBy, SpeedsBecomeSixteenBitStepsHalvesToEven) {
    struct Case {
        float speed;
        int step;
    } cases[] = {
        {0.5f, 0},       {1.5f, 2},       {2.5f, 2},          {-0.5f, 0},       {-1.5f, -2},     {0.6f, 1},
        {1e9f, 32767},   {-1e9f, -32768}, {32767.4f, 32767},  {-32768.6f, -32768},
        {std::numeric_limits<float>::infinity(), 32767},      {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(game::StepFromSpeed(c.speed), c.step) << c.speed;
}

}  // namespace
