/*
 * Checks how MoveEnemy cuts a monster's step down to what the field allows. The step goes in
 * through dx and dy by reference, comes back as the part that was allowed, and is added to the
 * actor's position, so the tests read both. Each test lays out a height grid, places bodies on it
 * and then moves slot 6. Step, stuck and knock values live in globals that outlast a call, so
 * loops that depend on them reset the field modules before building the screen. Several cases mark
 * where the rules differ from MoveActor's.
 */
#include "field/monster_movement.h"

#include "base/random.h"
#include "field_fixture.h"
#include "shell/main_loop.h"

using namespace game;
using fieldtest::Body;
using fieldtest::BuildTestScreen;
using fieldtest::Place;

namespace {

class MoveEnemyTest : public fieldtest::FieldTest {};

// Stands in column 51, row 30, with cells 10 pixels wide. A step of 3 ends at 518, still in column
// 51, so a block in column 52 is met by looking ahead.
Body Monster() { return Body{.x = 515, .y = 305, .state = 1}; }

TEST_F(MoveEnemyTest, RightAndBottomLimitsPullTheMoverBack) {
    BuildTestScreen({});
    struct Case { int dx; } cases[] = {{3}, {-3}};
    for (const auto& c : cases) {
        // 5 past the right limit of 1000. The mover is set on the limit and dx is cleared
        // whichever way it was heading, even for the step back inside.
        Place(6, Body{.x = 1005, .y = 300});
        int dx = c.dx, dy = 0;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(ActorX[6], 1000.0f) << c.dx;
        EXPECT_EQ(dx, 0) << c.dx;
    }
    // The depth limit is 440. The step of -4 would only reach 448, so the 440 comes from the pull.
    // The sideways step is unaffected and still gives 502.
    Place(6, Body{.x = 500, .y = 452});
    int dx = 2, dy = -4;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(ActorY[6], 440.0f);
    EXPECT_EQ(ActorX[6], 502.0f);
}

TEST_F(MoveEnemyTest, DeepWaterHalvesToTheNearestEvenInteger) {
    // Halves that end in .5 go to the even neighbour: 5 gives 2.5 and then 2, 3 gives 1.5 and then
    // 2, and 1 gives 0.5 and then 0. A step of 1 therefore stands still in deep water. MoveActor
    // keeps the fraction, as its steps are floats.
    struct Case { int in, out; } cases[] = {{5, 2}, {-1, 0}, {1, 0}, {3, 2}, {-3, -2}, {4, 2}, {-6, -3}};
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{0, 115, 0, 52, -150}});
        Screens[0][0].deepLine = -110;
        // Cell heights count upwards and z counts downwards, so z 150 stands on the floor of -150,
        // which is 40 below the deep line.
        Place(6, Body{.x = 515, .y = 305, .z = 150});
        int dx = c.in, dy = c.in;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(dx, c.out) << c.in;
        EXPECT_EQ(dy, c.out) << c.in;
        EXPECT_EQ(ActorX[6], 515.0f + static_cast<float>(c.out)) << c.in;
    }
}

TEST_F(MoveEnemyTest, BodiesBlockWhateverTheirHeightButNotADownedLeader) {
    struct Case { int blocker; float blockerZ; int knockedDown; int defeat; double knock; bool blocked; } cases[] = {
        {7, -300, 0, 0, 0, true},    // a monster hovering 300 higher still blocks
        {1, 0, 0, 0, 0, true},       // the leader blocks
        {1, 0, -1, 0, 0, false},     // ... unless it lies knocked down
        {1, 0, 0, 1, 0, false},      // ... or its defeat runs
        {7, 0, 0, 0, 1.0, false},    // a knocked mover passes through everything
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({});
        Place(6, Body{.x = 500, .y = 300});
        Place(c.blocker, Body{.x = 470, .y = 300, .z = c.blockerZ});
        PlayerKnockedDown = c.knockedDown;
        PlayerDefeatStage = c.defeat;
        KnockState[6] = c.knock;
        int dx = -3, dy = 0;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(dx, c.blocked ? 0 : -3) << c.blocker << " " << c.knockedDown << " " << c.defeat;
        // Touching a body here raises no area event, unlike the leader's contacts in MoveActor.
        EXPECT_TRUE(DispatchedAreaEvents.empty());
    }
}

TEST_F(MoveEnemyTest, UpAndDownBranchesUseTheDepthBands) {
    // A body whose depth band overlaps the near half of the mover's band blocks an upward step
    // of MoveEnemy; MoveActor's base-line rule lets the leader pass the same body.
    BuildTestScreen({});
    Place(6, Body{.x = 500, .y = 300});
    Place(7, Body{.x = 500, .y = 292});
    int dx = 0, dy = -3;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(dy, 0);

    // Slot 6 is put in state 0 before the leader takes its place, which leaves slot 7 as the body
    // under test for both movers.
    Actors[6].state = 0;
    Place(1, Body{.x = 500, .y = 300});
    float fdx = 0, fdy = -3;
    MoveActor(1, fdx, fdy);
    EXPECT_EQ(fdy, -3.0f);
}

TEST_F(MoveEnemyTest, DestinationWallStopsBothAndLowerBlocksAreLeftToTheScans) {
    struct Case { int cell; float z; int dx, dy, stepCount; } cases[] = {
        {501, 0, 0, 0, 0},      // wall around the destination: both components stop
        {450, 0, 0, 0, 0},      // passes the probe, blocked by the scan
        {450, -430, 0, 0, 1},   // 20 above the base: a step, held on the first call
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{52, 70, 0, 52, c.cell}});
        Place(6, Body{.x = 515, .y = 305, .z = c.z});
        int dx = 3, dy = 0;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.cell << " " << c.z;
        // dx is 0 in all three cases, so only the counter tells a step being held from a plain
        // block.
        EXPECT_EQ(StepCounter[6], c.stepCount) << c.cell << " " << c.z;
    }
    // The destination probe sees a wall behind the mover, like MoveActor's; here it also stops a
    // depth step that no scan would block.
    fieldtest::ResetFieldModules();
    // The wall covers column 50, rows 28 to 30. The destination (515, 308) is still in column 51,
    // row 30, so the wall touches the cells around it, while row 31 ahead is free.
    BuildTestScreen({{50, 50, 28, 30, 501}});
    Place(6, Body{.x = 515, .y = 305});
    int dx = 0, dy = 3;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(ActorY[6], 305.0f);
}

// Three calls are held with dx 0, and the fourth lifts the mover and lets it go. MoveActor holds
// one call longer.
TEST_F(MoveEnemyTest, StepOf20LiftsOnTheFourthCall) {
    BuildTestScreen({{52, 70, 0, 52, 20}});
    Place(6, Monster());
    for (int call = 1; call <= 3; ++call) {
        int dx = 3, dy = 0;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(dx, 0) << call;
        EXPECT_EQ(ActorX[6], 515.0f);
    }
    int dx = 3, dy = 0;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(ActorX[6], 518.0f);
    EXPECT_EQ(ActorZ[6], -20.0f);

    // 25 blocks for good.
    fieldtest::ResetFieldModules();
    BuildTestScreen({{52, 70, 0, 52, 25}});
    Place(6, Monster());
    // The assignments refill both variables for each call, since a blocked call leaves dx at 0.
    // Ten calls are well past the four that a step needs, so 25 is a block and not a longer hold.
    for (int call = 0; call < 10; ++call) MoveEnemy(6, dx = 3, dy = 0);
    EXPECT_EQ(ActorX[6], 515.0f);
}

TEST_F(MoveEnemyTest, PitsStopWalkersButNotHurtOrHoveringMovers) {
    // -301 is a pit and -300 is not. FloatEquipped at -1 opens the deep pit but not the -139 cell,
    // so that value has a rule of its own.
    struct Case { int state; int hover; int cell; int floatEquipped; bool blocked; } cases[] = {
        {1, 0, -301, 0, true}, {1, 0, -301, -1, false}, {1, 0, -139, -1, true},
        {41, 0, -301, 0, false}, {1, 5, -301, 0, false}, {1, 0, -300, 0, false},
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{52, 70, 0, 52, c.cell}});
        Place(6, Body{.x = 515, .y = 305, .state = c.state, .hoverHeight = c.hover});
        FloatEquipped = c.floatEquipped;
        int dx = 3, dy = 0;
        MoveEnemy(6, dx, dy);
        EXPECT_EQ(dx, c.blocked ? 0 : 3) << c.state << " " << c.hover << " " << c.cell;
    }
}

TEST_F(MoveEnemyTest, CellsOutsideTheGridBlockWalkersAndAreIgnoredForHoverers) {
    BuildTestScreen({});
    Place(6, Body{.x = 5, .y = 305});
    int dx = -10, dy = 0;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(ActorX[6], 5.0f);

    Place(6, Body{.x = 5, .y = 305, .hoverHeight = 5});
    // The target of -5 lies left of column 0. A hoverer gets there, so x can become negative.
    MoveEnemy(6, dx = -10, dy = 0);
    EXPECT_EQ(dx, -10);
    EXPECT_EQ(ActorX[6], -5.0f);
}

TEST_F(MoveEnemyTest, StuckWalkerIsNudgedAndAStillCallStillCounts) {
    BuildTestScreen({});
    Place(6, Body{.x = 500, .y = 300, .state = 2});
    // Seeded to show that a call with no step overwrites the last move with 0, where MoveActor
    // would keep it.
    LastMoveX[6] = 4;
    LastMoveY[6] = 4;
    for (int call = 1; call <= 30; ++call) {
        int dx = 0, dy = 0;
        MoveEnemy(6, dx, dy);
    }
    EXPECT_EQ(LastMoveX[6], 0.0f);
    EXPECT_EQ(LastMoveY[6], 0.0f);
    EXPECT_EQ(StuckCounter[6], 30);
    // The count of 30 does not nudge yet; the next call does. It takes this draw, adds 0 - 10 to
    // the speed of 0 and restarts the count.
    base::ScriptRandom({0.0f});   // draw(20) = 0: a change of -10
    int dx = 0, dy = 0;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(MoveSpeedY[6], -10.0f);
    EXPECT_EQ(StuckCounter[6], 0);
}

TEST_F(MoveEnemyTest, FrozenOrOutOfRangeMoversAreLeftAlone) {
    BuildTestScreen({});
    // Past the right limit on purpose: the freeze test must come before the limits, or x would be
    // pulled to 1000.
    Place(6, Body{.x = 1005, .y = 300});
    FreezeFlag = 1;
    int dx = 3, dy = 3;
    MoveEnemy(6, dx, dy);
    EXPECT_EQ(ActorX[6], 1005.0f);
    EXPECT_EQ(dx, 3);
    FreezeFlag = 0;
    // Slot numbers outside the actor range are ignored quietly, while MoveActor throws GameError
    // for 11.
    MoveEnemy(11, dx, dy);
    MoveEnemy(-1, dx, dy);
    EXPECT_EQ(dx, 3);
}

}  // namespace
