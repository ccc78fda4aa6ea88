#include "field/movement.h"

#include "base/game_error.h"
#include "base/random.h"
#include "field_fixture.h"
#include "shell/main_loop.h"

using namespace game;
using fieldtest::Body;
using fieldtest::BuildTestScreen;
using fieldtest::Place;

namespace {

class MoveActorTest : public fieldtest::FieldTest {};

// The leader at (515, 305): column 51, row 30. Column 52 is the first one ahead to the right.
Body Leader() { return Body{.x = 515, .y = 305}; }

TEST_F(MoveActorTest, FrozenWorldChangesNothing) {
    BuildTestScreen({});
    Place(1, Leader());
    FreezeFlag = 1;
    float dx = 3, dy = -2;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 3.0f);
    EXPECT_EQ(dy, -2.0f);
    EXPECT_EQ(ActorX[1], 515.0f);
    EXPECT_EQ(LastMoveX[1], 0.0f);
}

TEST_F(MoveActorTest, DeepWaterHalvesTheStep) {
    struct Case { int floor; float dx, dy; } cases[] = {
        {-150, 2, -1.5f},   // 150 - 20 > 110: wading
        {-120, 4, -3},      // only 10 under the surface
        {0, 4, -3},
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{0, 115, 0, 52, c.floor}});
        Screens[0][0].deepLine = -110;
        Place(1, Body{.x = 515, .y = 305, .z = static_cast<float>(-c.floor)});
        float dx = 4, dy = -3;
        MoveActor(1, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.floor;
        EXPECT_EQ(dy, c.dy) << c.floor;
        EXPECT_EQ(ActorX[1], 515 + c.dx);
    }
}

TEST_F(MoveActorTest, StandingStillKeepsTheLastMove) {
    BuildTestScreen({});
    Place(1, Leader());
    LastMoveX[1] = 7;
    SlideX[1] = 7;
    float dx = 0, dy = 0;
    MoveActor(1, dx, dy);
    EXPECT_EQ(LastMoveX[1], 7.0f);
    EXPECT_EQ(SlideX[1], 7.0f);
}

TEST_F(MoveActorTest, StepOf24LiftsOnTheFifthCallAnd25Blocks) {
    BuildTestScreen({{52, 70, 0, 52, 24}});
    Place(1, Leader());
    for (int call = 1; call <= 4; ++call) {
        float dx = 3, dy = 0;
        MoveActor(1, dx, dy);
        EXPECT_EQ(dx, 0.0f) << call;
        EXPECT_EQ(ActorX[1], 515.0f) << call;
        EXPECT_EQ(StepCounter[1], call);
    }
    float dx = 3, dy = 0;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 3.0f);
    EXPECT_EQ(ActorX[1], 518.0f);
    EXPECT_EQ(ActorZ[1], -24.0f);
    EXPECT_EQ(StepCounter[1], 0);

    fieldtest::ResetFieldModules();
    BuildTestScreen({{52, 70, 0, 52, 25}});
    Place(1, Leader());
    for (int call = 1; call <= 12; ++call) {
        float ddx = 3, ddy = 0;
        MoveActor(1, ddx, ddy);
        EXPECT_EQ(ddx, 0.0f) << call;
    }
    EXPECT_EQ(ActorX[1], 515.0f);
    EXPECT_EQ(ActorZ[1], 0.0f);
}

TEST_F(MoveActorTest, StepCounterCarriesOverBetweenSeparatePushes) {
    BuildTestScreen({{52, 70, 0, 52, 10}});
    Place(1, Leader());
    for (int call = 0; call < 3; ++call) {
        float dx = 3, dy = 0;
        MoveActor(1, dx, dy);
    }
    float back = -3, none = 0;
    MoveActor(1, back, none);   // stepping away does not clear the count
    EXPECT_EQ(StepCounter[1], 3);
    ActorX[1] = 515;
    float dx = 3, dy = 0;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    MoveActor(1, dx = 3, dy = 0);
    EXPECT_EQ(dx, 3.0f);
    EXPECT_EQ(ActorZ[1], -10.0f);
}

TEST_F(MoveActorTest, ContactWithAnUnhittableBodyRaisesItsEvent) {
    struct Case { int mover; int maxHp; bool event; } cases[] = {
        {1, 0, true},     // the leader touches a scene character
        {1, 50, false},   // a monster stops the leader without an event
        {4, 0, false},    // the companion never raises events
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({});
        Place(c.mover, Body{.x = 500, .y = 300});
        Place(5, Body{.x = 470, .y = 300, .maxHp = c.maxHp});
        float dx = -3, dy = 0;
        MoveActor(c.mover, dx, dy);
        EXPECT_EQ(dx, 0.0f) << c.mover << "/" << c.maxHp;
        EXPECT_EQ(ActorX[c.mover], 500.0f);
        EXPECT_EQ(DispatchedAreaEvents.size(), c.event ? 1u : 0u) << c.mover << "/" << c.maxHp;
        if (c.event) {
            EXPECT_EQ(DispatchedAreaEvents[0], 5);
        }
    }
}

TEST_F(MoveActorTest, OneBodyCanRaiseItsEventOncePerComponent) {
    BuildTestScreen({});
    Place(1, Body{.x = 500, .y = 300});
    Place(7, Body{.x = 475, .y = 285, .hitDepth = 20, .maxHp = 0});
    float dx = -3, dy = -3;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);
    ASSERT_EQ(DispatchedAreaEvents.size(), 2u);
    EXPECT_EQ(DispatchedAreaEvents[0], 7);
    EXPECT_EQ(DispatchedAreaEvents[1], 7);
}

// The body test callers ask without moving: whatever stops a step of the mover stops it in
// MoveActor too, and asking raises no contact event.
TEST_F(MoveActorTest, BodyStopsStepAnswersAsTheMoverMovesAndRaisesNothing) {
    struct Case { float bodyX, bodyY, z; float dx, dy; int slot; } cases[] = {
        {470, 300, 0, -3, 0, 5},     // beside, stepped into
        {470, 300, 0, 3, 0, 5},      // beside, stepped away from
        {530, 300, 0, 3, 0, 9},
        {500, 270, 0, 0, -3, 6},     // behind in depth
        {500, 330, 0, 0, 3, 6},      // in front in depth
        {500, 330, 0, 0, -3, 6},
        {475, 285, 0, -3, -3, 7},    // stops both components
        {470, 300, -150, -3, 0, 5},  // the mover far above it
        {600, 300, 0, -3, 0, 5},     // far off
        {500, 300, 0, 3, 0, 5},      // the mover inside it walks out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bodyX << "," << c.bodyY << " z " << c.z << " step " << c.dx << "," << c.dy);
        fieldtest::ResetFieldModules();
        BuildTestScreen({});
        Place(1, Body{.x = 500, .y = 300, .z = c.z});
        Place(c.slot, Body{.x = c.bodyX, .y = c.bodyY, .hitDepth = 20, .maxHp = 0});
        const bool stops = BodyStopsStep(1, c.slot, c.dx, c.dy);
        EXPECT_TRUE(DispatchedAreaEvents.empty());
        float dx = c.dx, dy = c.dy;
        MoveActor(1, dx, dy);
        EXPECT_EQ(stops, dx != c.dx || dy != c.dy);
    }
    // Only the body slots 5..10 stand in the way.
    BuildTestScreen({});
    Place(1, Body{.x = 500, .y = 300});
    Place(4, Body{.x = 470, .y = 300});
    EXPECT_FALSE(BodyStopsStep(1, 4, -3, 0));
    EXPECT_FALSE(BodyStopsStep(1, 11, -3, 0));
}

TEST_F(MoveActorTest, BodiesAtAnotherHeightDoNotBlock) {
    struct Case { int visualHeight; bool blocked; } cases[] = {{170, false}, {171, true}};
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({});
        Place(1, Body{.x = 500, .y = 300, .z = -150});
        Place(6, Body{.x = 470, .y = 300, .visualHeight = c.visualHeight});
        float dx = -3, dy = 0;
        MoveActor(1, dx, dy);
        EXPECT_EQ(dx, c.blocked ? 0.0f : -3.0f) << c.visualHeight;
    }
}

TEST_F(MoveActorTest, BodyStopsOneComponentAndTheOtherStillMoves) {
    BuildTestScreen({});
    Place(1, Body{.x = 500, .y = 300});
    Place(5, Body{.x = 470, .y = 300});
    float dx = -3, dy = 2;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 2.0f);
    EXPECT_EQ(ActorY[1], 302.0f);
    EXPECT_EQ(SlideY[1], 2.0f);
    EXPECT_EQ(LastMoveX[1], 0.0f);
}

TEST_F(MoveActorTest, WallAheadCancelsTheStepOfTheOtherComponent) {
    // Column 52 rows 29..30 is wall; row 31 ahead in depth is a low step.
    BuildTestScreen({{50, 60, 31, 40, 20}, {52, 52, 29, 30, 401}});
    Place(1, Leader());
    float dx = 3, dy = 3;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 3.0f);        // walked on without the climb hold
    EXPECT_EQ(StepCounter[1], 0);
    EXPECT_EQ(ActorZ[1], 0.0f);

    // Without the wall the same depth step holds the leader.
    fieldtest::ResetFieldModules();
    BuildTestScreen({{50, 60, 31, 40, 20}});
    Place(1, Leader());
    float ddx = 0, ddy = 3;
    MoveActor(1, ddx, ddy);
    EXPECT_EQ(ddy, 0.0f);
    EXPECT_EQ(StepCounter[1], 1);
}

TEST_F(MoveActorTest, CellOf400BlocksAsHighGroundNotAsWall) {
    BuildTestScreen({{52, 52, 0, 52, 400}});
    Place(1, Leader());
    float dx = 3, dy = 0;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    // Standing at height 390, the same cell is a low step of 10.
    ActorZ[1] = -390;
    for (int call = 0; call < 5; ++call) MoveActor(1, dx = 3, dy = 0);
    EXPECT_EQ(dx, 3.0f);
    EXPECT_EQ(ActorZ[1], -400.0f);
}

TEST_F(MoveActorTest, WallAroundTheDestinationStopsBothComponents) {
    // The wall is behind the leader: the scans ahead see nothing, the nine cells around the
    // destination do.
    BuildTestScreen({{50, 50, 28, 32, 1000}});
    Place(1, Leader());
    float dx = 3, dy = 1;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);
    EXPECT_EQ(ActorX[1], 515.0f);
    // An actor raised 500 or more above the base floor skips that test.
    ActorZ[1] = -500;
    MoveActor(1, dx = 3, dy = 1);
    EXPECT_EQ(dx, 3.0f);
}

TEST_F(MoveActorTest, CompanionStopsAtPitsTheLeaderWalksInto) {
    struct Case { int mover; int cell; int floatEquipped; bool blocked; } cases[] = {
        {4, -301, 0, true}, {4, -301, -1, false}, {4, -139, -1, true}, {4, -300, 0, false},
        {1, -301, 0, false}, {1, -139, 0, false},
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{52, 70, 0, 52, c.cell}});
        Place(c.mover, Leader());
        FloatEquipped = c.floatEquipped;
        float dx = 3, dy = 0;
        MoveActor(c.mover, dx, dy);
        EXPECT_EQ(dx, c.blocked ? 0.0f : 3.0f) << c.mover << " " << c.cell << " " << c.floatEquipped;
    }
}

TEST_F(MoveActorTest, HoveringActorRisesOverABlockThenClimbsIt) {
    BuildTestScreen({{52, 70, 0, 52, 120}});
    Place(4, Body{.x = 515, .y = 305, .hoverHeight = 10});
    int firstMove = 0;
    for (int call = 1; call <= 100 && firstMove == 0; ++call) {
        float dx = 3, dy = 0;
        MoveActor(4, dx, dy);
        if (dx != 0) firstMove = call;
    }
    // 48 calls rise 2 pixels each (to 96 above the base floor), four more are held on the step.
    EXPECT_EQ(firstMove, 53);
    EXPECT_EQ(ActorZ[4], -120.0f);
    EXPECT_EQ(ActorX[4], 518.0f);
}

TEST_F(MoveActorTest, OutsidePlayTheStepIsRecordedButNotApplied) {
    BuildTestScreen({});
    Place(1, Leader());
    FieldSubState = 1;
    float dx = 3, dy = -2;
    MoveActor(1, dx, dy);
    EXPECT_EQ(ActorX[1], 515.0f);
    EXPECT_EQ(ActorY[1], 305.0f);
    EXPECT_EQ(LastMoveX[1], 3.0f);
    EXPECT_EQ(LastMoveY[1], -2.0f);
    EXPECT_EQ(SlideX[1], 3.0f);
    EXPECT_EQ(SlideY[1], -2.0f);
}

TEST_F(MoveActorTest, StuckWalkingCompanionIsNudgedOnThe31stCall) {
    BuildTestScreen({{52, 70, 0, 52, 1000}});
    Place(4, Body{.x = 515, .y = 305, .state = 2});
    MoveSpeedY[4] = 1;
    for (int call = 1; call <= 30; ++call) {
        float dx = 3, dy = 0;
        MoveActor(4, dx, dy);
    }
    EXPECT_EQ(StuckCounter[4], 30);
    EXPECT_EQ(MoveSpeedY[4], 1.0f);
    base::ScriptRandom({0.95f});   // draw(20) = 19: a change of +9
    float dx = 3, dy = 0;
    MoveActor(4, dx, dy);
    EXPECT_EQ(MoveSpeedY[4], 10.0f);
    EXPECT_EQ(StuckCounter[4], 0);

    // The leader is never nudged, and a moving companion restarts its count.
    Place(1, Leader());
    Actors[1].state = 2;
    for (int call = 0; call < 40; ++call) MoveActor(1, dx = 3, dy = 0);
    EXPECT_EQ(StuckCounter[1], 0);
}

TEST_F(MoveActorTest, EdgesOfTheGridAreReadClamped) {
    BuildTestScreen({{110, 115, 45, 52, 5}});
    struct Case { float x, y, dx, dy; } cases[] = {
        {1140, 515, 30, 30}, {3, 3, -30, -30}, {1020, 470, 8, 40}, {-40, 600, -5, 5},
    };
    for (const auto& c : cases) {
        Place(1, Body{.x = c.x, .y = c.y});
        float dx = c.dx, dy = c.dy;
        MoveActor(1, dx, dy);   // no read outside the height grid (the sanitizer checks)
    }
    float dx = 1, dy = 1;
    EXPECT_THROW(MoveActor(11, dx, dy), base::GameError);
}

}  // namespace
