/*
 * Checks where the warp operands of an actor's current step put a monster or a companion. The
 * tests build a screen of floor heights, place the target and the warping actor, write the step
 * and run the warp, then read back position, floor height or the number of random draws. Both
 * kinds of warp share the global actor and floor arrays but differ in limits, random codes and
 * accepted heights. A step stays until SetStep writes another, so a repeated warp needs only a new
 * Place.
 */
#include "field/warps.h"

#include "base/random.h"
#include "field_fixture.h"

using namespace game;
using fieldtest::Body;
using fieldtest::BuildTestScreen;
using fieldtest::Place;

namespace {

class Warps : public fieldtest::FieldTest {
protected:
    // Gives actor a a current step with the warp operands.
    static void SetStep(int a, int x, int y, int duration) {
        // The warp finds its operands through the current frame, so this must name the same row,
        // 3, that is filled below.
        Actors[a].frame = 3;
        ActionFrames[a][3].operand3 = x;
        ActionFrames[a][3].operand4 = y;
        ActionFrames[a][3].duration = duration;
    }
};

TEST_F(Warps, MonsterOffsetsFollowTheStepsDuration) {
    BuildTestScreen({{0, 115, 30, 33, 20}});
    Place(1, Body{.x = 300, .y = 200});
    Place(6, Body{.x = 600, .y = 250, .state = 1});
    ActorTarget[6] = 4;    // not acting: the target is the leader anyway
    Place(4, Body{.x = 800, .y = 100});
    // Duration 1 measures from the leader, 300 + 100 = 400, and duration 2 from the monster's own
    // spot, 600 + 100 = 700. Facing 1 mirrors x only: 300 - 100 = 200.
    struct Case { int duration, facing; float x, y; } cases[] = {
        {1, 0, 400, 230}, {1, 1, 200, 230}, {2, 0, 700, 280},
    };
    for (const auto& c : cases) {
        Place(6, Body{.x = 600, .y = 250, .state = 1});
        Actors[6].facing = c.facing;
        SetStep(6, 100, 30, c.duration);
        WarpEnemyByFrame(6);
        EXPECT_EQ(ActorX[6], c.x) << c.duration << " " << c.facing;
        EXPECT_EQ(ActorY[6], c.y) << c.duration << " " << c.facing;
    }
    // Landing on the raised band (rows 30..33, height 20) puts the monster on it.
    Place(6, Body{.x = 600, .y = 100, .state = 1});
    SetStep(6, 0, 200, 2);
    WarpEnemyByFrame(6);
    EXPECT_EQ(ActorY[6], 300.0f);
    EXPECT_EQ(FloorHeight[6], 20);
    EXPECT_EQ(ActorZ[6], -20.0f);
}

TEST_F(Warps, MonsterSpotIsKeptInsideTheField) {
    BuildTestScreen({});
    Place(1, Body{.x = 500, .y = 0});
    // A spot too far out is pulled well inside, not just to the edge: x 500 + 600 = 1100 becomes
    // 1000, yet 1020 is accepted as it is. In the same way y 470 becomes 420 while 450 stays.
    struct Case { int dx, dy; float x, y; } cases[] = {
        {-540, 20, 30, 50}, {600, 470, 1000, 420}, {520, 450, 1020, 450},
    };
    for (const auto& c : cases) {
        Place(6, Body{.state = 1});
        SetStep(6, c.dx, c.dy, 1);
        WarpEnemyByFrame(6);
        EXPECT_EQ(ActorX[6], c.x) << c.dx;
        EXPECT_EQ(ActorY[6], c.y) << c.dy;
    }
}

TEST_F(Warps, MonsterOntoAWallStaysAfter31Attempts) {
    BuildTestScreen({{0, 115, 0, 52, 1000}});
    Place(1, Body{.x = 300, .y = 200});
    Place(6, Body{.x = 600, .y = 250, .state = 5});
    // In state 5 the monster warps by ActorTarget, which state 1 ignores in favour of the leader.
    ActorTarget[6] = 1;
    SetStep(6, 998, 997, 1);
    base::SeedRandom(5);
    WarpEnemyByFrame(6);
    EXPECT_EQ(ActorX[6], 600.0f);
    EXPECT_EQ(ActorY[6], 250.0f);
    // Every rejected attempt costs two draws, one for each coordinate.
    EXPECT_EQ(base::RandomDrawCount(), 2 * kEnemyWarpAttempts);
    // A target outside the slots ends the warp at once.
    ActorTarget[6] = 40;
    WarpEnemyByFrame(6);
    EXPECT_EQ(ActorX[6], 600.0f);
}

TEST_F(Warps, MonsterRandomCodes) {
    BuildTestScreen({});
    Place(1, Body{.x = 300, .y = 200});
    Place(6, Body{.state = 1});
    SetStep(6, 999, 997, 2);   // 998 and above: near the target; 997: anywhere
    base::ScriptRandom({0.5f, 0.5f});
    WarpEnemyByFrame(6);
    EXPECT_EQ(ActorX[6], 300.0f);   // 250 + 300 - 250
    EXPECT_EQ(ActorY[6], 225.0f);   // 125 + 100
}

TEST_F(Warps, CompanionUsesItsOwnWindowAndBand) {
    // The accepted floor heights run from -219 to 249. A refused companion keeps its x, but its
    // floor height still reads the cell, since the whole screen has one height.
    struct Case { int cell; bool moved; } cases[] = {{249, true}, {250, false}, {-219, true}, {-220, false}};
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({{0, 115, 0, 52, c.cell}});
        Place(1, Body{.x = 500, .y = 250});
        Place(4, Body{.x = 100, .y = 100, .state = 5});
        CompanionTarget = 1;
        SetStep(4, 100, 0, 0);
        WarpCompanionToTarget(4);
        EXPECT_EQ(ActorX[4], c.moved ? 600.0f : 100.0f) << c.cell;
        EXPECT_EQ(FloorHeight[4], c.cell) << c.cell;
        if (c.moved) {
            EXPECT_EQ(ActorZ[4], static_cast<float>(-c.cell));
        }
    }
}

TEST_F(Warps, CompanionTreats999AsAnOffsetAndClampsToTheBounds) {
    BuildTestScreen({});
    Place(1, Body{.x = 100, .y = 250});
    Place(4, Body{.x = 50, .y = 50, .state = 5});
    CompanionTarget = 1;
    // For a monster 999 asks for a random spot; here it is added as it stands, 100 + 999 = 1099.
    SetStep(4, 999, 0, 0);
    WarpCompanionToTarget(4);
    EXPECT_EQ(ActorX[4], 1024.0f);   // 1099 held to BoundsRight
    BoundsRight = 900;
    Place(4, Body{.x = 50, .y = 50, .state = 5});
    WarpCompanionToTarget(4);
    EXPECT_EQ(ActorX[4], 900.0f);
    CompanionTarget = 16;
    Place(4, Body{.x = 50, .y = 50, .state = 5});
    WarpCompanionToTarget(4);
    EXPECT_EQ(ActorX[4], 50.0f);
}

TEST_F(Warps, CompanionGivesUpAfterSixRejectedSpots) {
    BuildTestScreen({{0, 115, 0, 52, -600}});
    Place(1, Body{.x = 500, .y = 250});
    Place(4, Body{.x = 100, .y = 100, .state = 5});
    CompanionTarget = 1;
    SetStep(4, 998, 998, 0);
    base::SeedRandom(9);
    WarpCompanionToTarget(4);
    EXPECT_EQ(ActorX[4], 100.0f);
    // The recorded floor height stops at -500 although the cells hold -600.
    EXPECT_EQ(FloorHeight[4], -500);
    EXPECT_EQ(base::RandomDrawCount(), 2 * kCompanionWarpAttempts);
}

}  // namespace
