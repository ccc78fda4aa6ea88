// Scripted movement of the MOVC and MOVB steps: where the target point lies for each mode, the
// random offsets and speed, the speeds of both movement kinds and the stop rule of monsters.
#include <gtest/gtest.h>

#include <cmath>

#include "base/random.h"
#include "monster_fixture.h"
#include "monsters/attack_target.h"
#include "monsters/motion_step.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using montest::MonsterTest;

class AttackTargetTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        ActorX[1] = 200;
        ActorY[1] = 300;
        ActorZ[5] = -10;   // above its floor: no footfall
    }
    // Writes step 7 of monster 5 anew and runs SetAttackTarget on it. The mode is set before the
    // call because the call may put it back to 0, which the tests read afterwards.
    void Move(int mode, int duration, int ox, int oy, int speed) {
        ActionFrameRecord& s = Step(5, 7);
        s = {};
        s.opcode = mode == 1 ? op::kMoveC : op::kMoveB;
        s.duration = duration;
        s.operand3 = ox;
        s.operand4 = oy;
        s.operand2 = speed;
        ActorMoveMode[5] = mode;
        SetAttackTarget(5, 7);
    }
};

TEST_F(AttackTargetTest, TargetPointByMode) {
    // Duration picks the starting point. At -1 it is the leader at (200, 300), with x mirrored by
    // the leader's facing: 200 + 100 = 300 or 200 - 100 = 100. At 0 it is the monster at (400,
    // 300), mirrored by its own facing: 500 or 300.
    struct Case { int duration; int leaderFacing; int ownFacing; float x, y; } cases[] = {
        {-1, 0, 0, 300, 310}, {-1, 1, 0, 100, 310}, {1, 1, 0, 300, 310 + 0 - 10},
        {1, 0, 1, 100, 310 - 10}, {0, 0, 0, 500, 310}, {0, 0, 1, 300, 310},
    };
    for (const Case& c : cases) {
        Actors[1].facing = c.leaderFacing;
        Mon(5).facing = c.ownFacing;
        base::ScriptRandom({0.5f, 0.0f});
        Move(2, c.duration, 100, 10, 10);
        EXPECT_FLOAT_EQ(MoveTargetX[5], c.x) << c.duration;
        EXPECT_FLOAT_EQ(MoveTargetY[5], c.y) << c.duration;
    }
    base::ScriptRandom({0.5f, 0.5f, 0.5f});
    Move(2, 3, 0, 0, 10);
    EXPECT_FLOAT_EQ(MoveTargetX[5], 500);   // 450 + 50
    EXPECT_FLOAT_EQ(MoveTargetY[5], 310);   // 60 + 250
    MoveTargetX[5] = 123;
    Move(2, 2, 0, 0, 10);
    EXPECT_FLOAT_EQ(MoveTargetX[5], 123);   // other modes keep the point
}

TEST_F(AttackTargetTest, RandomOffsetsAndTheRandomSpeedStoredBack) {
    Actors[1].facing = 0;
    base::ScriptRandom({0.5f, 0.0f, 0.0f, 0.9f});
    // An operand of 999 asks for a random value and is not used as a number.
    Move(2, -1, 999, 999, 999);
    EXPECT_FLOAT_EQ(MoveTargetX[5], 200);   // a drawn 0 stays 0
    EXPECT_FLOAT_EQ(MoveTargetY[5], 250);   // 0 - 50
    EXPECT_EQ(Step(5, 7).operand2, 2);
    base::ScriptRandom({0.5f, 0.5f, 0.5f});
    // The stored 2 is read as an argument before Move clears the step. It now counts as an
    // ordinary speed and is not drawn again.
    Move(2, -1, -999, 998, Step(5, 7).operand2);
    EXPECT_FLOAT_EQ(MoveTargetX[5], 100);   // 100 - 200
    EXPECT_FLOAT_EQ(MoveTargetY[5], 300);   // 150 - 150
    EXPECT_EQ(Step(5, 7).operand2, 2);
}

TEST_F(AttackTargetTest, SpeedsOfBothKindsAndTheStopWithinFiftyPixels) {
    Actors[1].facing = 0;
    Move(1, -1, 200, 0, 4);   // (400, 300) from (400, 300): already there
    EXPECT_EQ(ActorMoveMode[5], 0);
    Move(1, 0, 100, 0, 4);
    EXPECT_EQ(ActorMoveMode[5], 1);
    EXPECT_NEAR(MoveSpeedX[5], 4, 1e-5);
    EXPECT_NEAR(MoveSpeedY[5], 0, 1e-5);
    EXPECT_NEAR(AimAngle, 0, 1e-9);
    // In mode 2 the speed operand counts frames: 100 / 10 = 10 across and 30 / 10 = 3 down. In
    // mode 1 it is the speed itself, along the angle to the target.
    Move(2, 0, 100, 30, 10);
    EXPECT_FLOAT_EQ(MoveSpeedX[5], 10);
    EXPECT_FLOAT_EQ(MoveSpeedY[5], 3);
    // The limit applies to both distances added: 30 + 15 = 45 stops, 30 + 20 = 50 still moves,
    // though its straight line is only about 36.
    struct Case { int ox, oy; int mode; } stops[] = {{30, 15, 0}, {30, 20, 2}};
    for (const Case& c : stops) {
        Move(2, 0, c.ox, c.oy, 10);
        EXPECT_EQ(ActorMoveMode[5], c.mode) << c.ox << "," << c.oy;
    }
}

TEST_F(AttackTargetTest, TheStopRuleNeverAppliesToTheLeader) {
    ActorX[1] = 200;
    ActionFrames[1][3] = {};
    ActionFrames[1][3].operand3 = 10;
    ActorMoveMode[1] = 2;
    ActionFrames[1][3].operand2 = 5;
    ActionFrames[1][3].duration = 0;
    // A monster 10 pixels from its target would stop; the leader keeps mode 2 and gets 10 / 5 = 2
    // a frame.
    SetAttackTarget(1, 3);
    EXPECT_EQ(ActorMoveMode[1], 2);
    EXPECT_FLOAT_EQ(MoveSpeedX[1], 2);
}

TEST_F(AttackTargetTest, ZeroMovingFramesKeepsTheMonsterStill) {
    // A plain division by zero frames would give infinity across and NaN down (0 / 0). The target
    // is 200 away, so the fifty pixel rule is not what clears the mode.
    Move(2, 0, 200, 0, 0);
    EXPECT_EQ(ActorMoveMode[5], 0);
    EXPECT_FLOAT_EQ(MoveSpeedX[5], 0);
    EXPECT_FALSE(std::isnan(MoveSpeedY[5]));
}

TEST_F(AttackTargetTest, JelliesKeepStillDuringScenes) {
    EventRunning = 1;
    Mon(5).name = "ジェリー";
    Move(2, 0, 200, 0, 10);
    EXPECT_EQ(ActorMoveMode[5], 0);
    // Scene and distance stay the same, so the name alone decides.
    Mon(5).name = "ゴブリン";
    Move(2, 0, 200, 0, 10);
    EXPECT_EQ(ActorMoveMode[5], 2);
}

TEST_F(AttackTargetTest, TheInterpreterMovesTheMonsterOnSpriteFramesUntilMoveEnd) {
    Hy(5, 1, 1);
    Op(5, 2, op::kMoveB);
    Step(5, 2).operand3 = 100;
    Step(5, 2).operand2 = 10;
    Hy(5, 3, 3);
    Op(5, 4, op::kMoveEnd);
    Hy(5, 5, 100);
    const float start = ActorX[5];
    // The first call already gets past frame 1 and runs MOVB, moving 100 / 10 = 10. The sprite
    // frame of length 3 allows three such moves, so MOVEND ends the walk 70 short of its target.
    MonsterMotionStep(5);
    EXPECT_FLOAT_EQ(ActorX[5], start + 10);
    MonsterMotionStep(5);
    MonsterMotionStep(5);
    EXPECT_FLOAT_EQ(ActorX[5], start + 30);
    MonsterMotionStep(5);   // MOVEND: no more movement
    MonsterMotionStep(5);
    EXPECT_FLOAT_EQ(ActorX[5], start + 30);
}

}  // namespace
