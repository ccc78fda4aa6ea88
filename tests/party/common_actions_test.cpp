// The action layer every character shares: knock-back slide with friction, wall bounce and the
// slam at no hit points; the fall and its landings; the hurt frame; the end of an action; the
// recoveries; the frame tick and the dash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_cache.h"
#include "combat/technique_start.h"
#include "media/field_background.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party_fixture.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

class CommonActionsTest : public partytest::PartyTest {
protected:
    // A wall right beside the leader at x 500, from x 510 on / up to x 500, over the whole depth.
    static void WallOnTheRight() { fieldtest::BuildTestScreen({{51, 115, 0, 52, 1000}}); }
    static void WallOnTheLeft() { fieldtest::BuildTestScreen({{0, 49, 0, 52, 1000}}); }
};

TEST_F(CommonActionsTest, HurtLeaderBouncesOffAWallAndMovesBackInTheSameFrame) {
    WallOnTheRight();
    PlayerState = "DAM";
    KnockSpeedX[1] = 20;
    Actors[1].facing = 0;
    PlayerKnockSlide();
    // Blocked: friction leaves 19.5, the bounce -6.5, and the leftward pass moves by -6.5 and
    // leaves -6.0.
    EXPECT_FLOAT_EQ(ActorX[1], 493.5f);
    EXPECT_DOUBLE_EQ(KnockSpeedX[1], -6.0);
    EXPECT_TRUE(SoundOnChannel(1, "\\data\\def\\dam-sw1"));
    ASSERT_EQ(EffectStartCalls.size(), 1u);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFdam1");
    EXPECT_EQ(EffectStartCalls[0].layer, 3);
    EXPECT_EQ(EffectStartCalls[0].y, 300 - 64);
    EXPECT_EQ(Traced("StartPlayerPose"), (std::vector<std::string>{"StartPlayerPose 4"}));   // its back to the wall
}

TEST_F(CommonActionsTest, BouncePoseTellsFaceFromBackToTheWall) {
    struct Case { bool wallRight; int facing; double speed; int pose; } cases[] = {
        {true, 0, 20, 4}, {true, 1, 20, 1}, {false, 0, -20, 1}, {false, 1, -20, 4},
    };
    for (const Case& c : cases) {
        ResetParty();
        c.wallRight ? WallOnTheRight() : WallOnTheLeft();
        PlayerState = "J-DAM";
        Actors[1].facing = c.facing;
        KnockSpeedX[1] = c.speed;
        PlayerKnockSlide();
        ASSERT_FALSE(Traced("StartPlayerPose").empty()) << c.wallRight << c.facing;
        EXPECT_EQ(Traced("StartPlayerPose")[0], "StartPlayerPose " + std::to_string(c.pose)) << c.wallRight << c.facing;
    }
}

TEST_F(CommonActionsTest, SlowBounceMakesNoSoundAndAWalkingSlideLosesMore) {
    WallOnTheRight();
    PlayerState = "DAM";
    KnockSpeedX[1] = 9;   // 8.5 / 3 is not above 5
    PlayerKnockSlide();
    EXPECT_FALSE(SoundOnChannel(1, "\\data\\def\\dam-sw1"));
    EXPECT_TRUE(Traced("StartPlayerPose").empty());

    fieldtest::BuildTestScreen({});
    ActorX[1] = 500;
    PlayerState = "ID";
    KnockSpeedX[1] = 2;
    PlayerKnockSlide();
    EXPECT_DOUBLE_EQ(KnockSpeedX[1], 1.25);
    KnockSpeedX[1] = 0.3;   // stops at 0, never turns round by friction
    PlayerKnockSlide();
    EXPECT_DOUBLE_EQ(KnockSpeedX[1], 0.0);
}

TEST_F(CommonActionsTest, KnockedDownLeaderWithNoHitPointsSlamsIntoTheWall) {
    WallOnTheRight();
    PlayerState = "DOWN";
    Actors[1].hp = 0;
    KnockSpeedX[1] = 10;
    KnockSpeedZ[1] = -5;
    PlayerKnockedDown = -1;
    CollapsePhase = 2;
    PlayerKnockSlide();
    // 9.5 after friction; no bounce in "DOWN"; -4.75 after the slam rule, which then stops it.
    EXPECT_DOUBLE_EQ(KnockSpeedX[1], 0.0);
    EXPECT_EQ(PlayerState, "DOWN");
    EXPECT_EQ(Traced("StartPlayerPose"), (std::vector<std::string>{"StartPlayerPose 10"}));
    EXPECT_EQ(Invulnerable[1], 12);
    EXPECT_EQ(LeaderShakeFrames, 5);
    EXPECT_EQ(PlayerKnockedDown, 0);
    EXPECT_EQ(CollapsePhase, 0);
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\shogeki"));
}

TEST_F(CommonActionsTest, HurtLeaderWithNoHitPointsMeetsBothWallRules) {
    WallOnTheRight();
    PlayerState = "DAM";
    Actors[1].hp = 0;
    KnockSpeedX[1] = 30;
    KnockSpeedZ[1] = 8;   // too fast a fall for the slam
    PlayerKnockSlide();
    // 29.5 after friction, divided by -3 by the bounce and by -2 by the slam rule: 29.5 / 6, still
    // heading into the wall, so the leftward pass does not run.
    EXPECT_NEAR(KnockSpeedX[1], 29.5 / 6, 1e-9);
    EXPECT_FLOAT_EQ(ActorX[1], 500.0f);
    EXPECT_EQ(PlayerState, "DAM");
}

TEST_F(CommonActionsTest, FrozenWorldSlidesNothing) {
    FreezeFlag = 1;
    KnockSpeedX[1] = 5;
    PlayerKnockSlide();
    EXPECT_DOUBLE_EQ(KnockSpeedX[1], 5.0);
    EXPECT_FLOAT_EQ(ActorX[1], 500.0f);
}

TEST_F(CommonActionsTest, FallNeverStallsAndLandsOnTheFloor) {
    ActorZ[1] = -100;
    KnockSpeedZ[1] = -0.5;
    PlayerState = "J-DAM";
    HitStun[1] = 10;
    PlayerKnockFall();
    EXPECT_DOUBLE_EQ(KnockSpeedZ[1], 0.1);
    for (int i = 0; i < 40 && KnockSpeedZ[1] != 0; ++i) PlayerKnockFall();
    EXPECT_FLOAT_EQ(ActorZ[1], 0.0f);
    EXPECT_DOUBLE_EQ(KnockSpeedZ[1], 0.0);
    EXPECT_EQ(PlayerState, "DAM");   // landing while still hurt
}

TEST_F(CommonActionsTest, LandingsByHurtAndKnockDown) {
    struct Case { std::string state; int stun; int knocked; std::string after; int pose; int knockedAfter; } cases[] = {
        {"J-DAM", 0, 0, "", -1, 0},
        {"J-DAM", 0, -1, "ATKREC", 6, 0},    // gets up with the roll
        {"J-DAM", 5, -1, "DAM", -1, -1},     // hurt left: the knock-down starts again
        {"ATKN1", 5, -1, "", -1, -1},
        {"DOWN", 0, 0, "DOWN", -1, 0},
    };
    for (const Case& c : cases) {
        ResetParty();
        ActorZ[1] = -1;
        KnockSpeedZ[1] = 2;
        PlayerState = c.state;
        HitStun[1] = c.stun;
        PlayerKnockedDown = c.knocked;
        PlayerPose = 7;
        LastHitName[1] = "hit";
        PlayerKnockFall();
        EXPECT_EQ(PlayerState, c.after) << c.state << c.stun << c.knocked;
        EXPECT_EQ(PlayerKnockedDown, c.knockedAfter) << c.state << c.stun << c.knocked;
        if (c.pose > 0) {
            EXPECT_EQ(Traced("StartPlayerPose"), std::vector<std::string>{"StartPlayerPose " + std::to_string(c.pose)});
        }
        if (c.after == "DAM") {
            EXPECT_EQ(PlayerPose, 0);
        }
    }
}

TEST_F(CommonActionsTest, MissingGetUpMotionLeavesTheLeaderStanding) {
    ClearCacheSection(6, kCacheLeaderPoses, 0);
    ActorZ[1] = -1;
    KnockSpeedZ[1] = 2;
    PlayerState = "J-DAM";
    PlayerKnockedDown = -1;
    PlayerKnockFall();
    EXPECT_EQ(PlayerState, "");   // not an empty "ATKREC" that would never end

    ClearCacheSection(7, kCacheLeaderAttacks, 0);
    PlayerState = "DAM";
    HitStun[1] = 1;
    PlayerKnockedDown = -1;
    PlayerHurtStep();
    EXPECT_EQ(PlayerState, "");
}

TEST_F(CommonActionsTest, HurtStepEndsTheHurtAndRunsTheMotionOrTheKnockDownPose) {
    CallTraceOn = true;
    // The get-up attack comes from the character's attack file.
    int row = 1, kind = 1, subRow = 0;
    LoadTechniqueCache(row, "waz10tia", kind, subRow);
    PlayerState = "DAM";
    HitStun[1] = 1;
    PlayerKnockedDown = -1;
    PlayerHurtStep();
    EXPECT_EQ(PlayerState, "ATKHUK");
    EXPECT_EQ(Traced("StartPlayerAttack"), (std::vector<std::string>{"StartPlayerAttack 7"}));
    EXPECT_EQ(Invulnerable[1], 40);
    EXPECT_EQ(LeaderDrawCount, 1);   // the get-up's first step was shown

    PlayerState = "DAM";
    HitStun[1] = 1;
    KnockSpeedZ[1] = -3;
    PlayerHurtStep();
    EXPECT_EQ(PlayerState, "J-DAM");

    KnockSpeedZ[1] = 0;
    PlayerState = "DAM";
    HitStun[1] = 1;
    Actors[1].hp = 0;
    PlayerHurtStep();
    EXPECT_EQ(PlayerState, "DOWN");

    CurrentCharacter = 4;
    PlayerKnockedDown = -1;
    HitStun[1] = 10;
    FieldSubState = 0;
    GrabHolder = 6;   // held: no countdown, but the pose still runs
    PlayerHurtStep();
    EXPECT_EQ(HitStun[1], 10);
    EXPECT_EQ(CallTrace.back(), "LiveKnockDown");

    GrabHolder = 0;
    FieldSubState = 1;   // paused: nothing at all
    CallTrace.clear();
    PlayerHurtStep();
    EXPECT_EQ(HitStun[1], 10);
    EXPECT_TRUE(CallTrace.empty());
}

TEST_F(CommonActionsTest, EndActionStandsOnTheFloorOrFallsWithTheJumpPose) {
    CallTraceOn = true;
    PlayerState = "ATKN3";
    QueuedState = "ATKN4";
    CharacterFlags[2] = 1;
    KeyLeftHeld = 1;
    ActorMoveMode[1] = 2;
    ActorZ[1] = 0;
    ActorJumpZ[1] = -40;   // folded into the height: in the air
    CurrentCharacter = 2;
    PlayerEndAction();
    EXPECT_EQ(PlayerState, "JUMB");
    EXPECT_EQ(PlayerAirborne, 1);
    // The fall ran its first frame at once: the arc moved the leader and the jump pose advanced.
    EXPECT_FLOAT_EQ(ActorZ[1], -39.5f);
    EXPECT_EQ(ActorJumpZ[1], 0.0f);
    EXPECT_EQ(PlayerFrameTimer, 0);
    EXPECT_EQ(CallTrace.back(), "MoriJump");
    EXPECT_EQ(QueuedState, "ATKN4");   // kept in the air
    EXPECT_EQ(CharacterFlags[2] + KeyLeftHeld + ActorMoveMode[1], 0);

    ActorZ[1] = 0;
    PlayerEndAction();
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(QueuedState, "");
    EXPECT_EQ(PlayerPose, 1);
}

TEST_F(CommonActionsTest, BreakFreeReleasesTheHolderAndForceRecoverOnlyLetsGo) {
    GrabHolder = 6;
    GrabPoseKind = 1;
    LastPlayerAttacker = 6;
    Actors[6].state = 5;
    ActorZ[6] = -10;
    ActorJumpZ[6] = -30;
    PlayerState = "DAM";
    HitStun[1] = 20;
    PlayerBreakFree();
    EXPECT_EQ(PlayerState, "ATKREC");
    EXPECT_EQ(Traced("StartPlayerPose"), (std::vector<std::string>{"StartPlayerPose 14"}));
    EXPECT_EQ(PlayerPose, 1);
    EXPECT_EQ(PlayerFrameTimer, 20);
    EXPECT_EQ(Invulnerable[1], 30);
    EXPECT_EQ(InvulnerableB[1], 30);
    EXPECT_EQ(Traced("StartActorStance"), (std::vector<std::string>{"StartActorStance 6"}));
    EXPECT_EQ(Actors[6].state, 1);
    EXPECT_FLOAT_EQ(ActorZ[6], -40.0f);
    EXPECT_FLOAT_EQ(ActorJumpZ[6], -30.0f);   // kept
    EXPECT_EQ(GrabHolder + GrabPoseKind + LastPlayerAttacker + HitStun[1], 0);
    EXPECT_TRUE(SoundOnChannel(1, "\\data\\def\\REN1"));

    GrabHolder = 7;
    Actors[7].state = 5;
    ActorZ[1] = -50;   // in the air
    PlayerForceRecover();
    EXPECT_EQ(PlayerState, "JUMP");
    EXPECT_EQ(PlayerAirborne, 1);
    EXPECT_EQ(Actors[7].state, 5);   // only released
    EXPECT_EQ(GrabHolder, 0);
}

TEST_F(CommonActionsTest, FrameTickStopsAtTheSixteenBitLimitAndWaitsWhileFrozen) {
    PlayerFrameTimer = 32766;
    PlayerFrameTick();
    PlayerFrameTick();
    EXPECT_EQ(PlayerFrameTimer, 32767);
    FreezeFlag = 1;
    PlayerFrameTimer = 3;
    PlayerFrameTick();
    EXPECT_EQ(PlayerFrameTimer, 3);
}

TEST_F(CommonActionsTest, HitStunCountdownStaysInRange) {
    PlayerState = "DAM";
    HitStun[1] = -32768;   // a value from outside that would underflow
    EXPECT_NO_THROW(PlayerHurtStep());
    EXPECT_EQ(HitStun[1], 0);
}

TEST_F(CommonActionsTest, DashOnlyOutsideAttacks) {
    PlayerState = "ATKN2";
    PlayerStartDash();
    EXPECT_EQ(DashActive, 0);
    PlayerState = "";
    PlayerStartDash();
    EXPECT_EQ(DashActive, -1);
}

}  // namespace
