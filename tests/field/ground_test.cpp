#include "field/ground.h"

#include <cmath>
#include <limits>

#include "base/random.h"
#include "field_fixture.h"
#include "shell/main_loop.h"

using namespace game;
using fieldtest::Body;
using fieldtest::BuildTestScreen;
using fieldtest::Place;

namespace {

class Ground : public fieldtest::FieldTest {};

TEST_F(Ground, ProbeClassifiesTheHighestOfNineCells) {
    struct Case { int cell; int expected; } cases[] = {
        {0, 1}, {450, 1}, {500, 1}, {501, 0}, {1000, 0}, {-400, 1}, {-401, 2}, {-1000, 2},
    };
    for (const auto& c : cases) {
        // One cell of the nine holds the value; the rest are floor, so only a higher value shows.
        BuildTestScreen({{52, 52, 21, 21, c.cell}});
        if (c.cell < 0) BuildTestScreen({{50, 52, 20, 22, c.cell}});
        int x = 515, y = 215;
        EXPECT_EQ(ProbeFloorAtPoint(x, y), c.expected) << c.cell;
        EXPECT_EQ(x, 515);
        EXPECT_EQ(y, 215);
    }
}

TEST_F(Ground, ProbeOutsideTheScreenIsHeldInsideAndWrittenBack) {
    BuildTestScreen({{0, 2, 0, 2, 1000}});
    struct Case { int x, y, heldX, heldY, result; } cases[] = {
        {-3, 900, 10, 500, 1},     // left of the screen: x becomes 10, not 0
        {-3, -3, 10, 10, 0},       // the corner is wall, read through the clamp
        {1500, -7, 1000, 10, 1},
        {5, 5, 5, 5, 0},           // column -1 reads column 0
    };
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        EXPECT_EQ(ProbeFloorAtPoint(x, y), c.result) << c.x << "," << c.y;
        EXPECT_EQ(x, c.heldX);
        EXPECT_EQ(y, c.heldY);
    }
}

TEST_F(Ground, FloorHeightAtOffsetNeverReadsBelowMinus500) {
    BuildTestScreen({{0, 115, 0, 52, -1000}});
    Place(5, Body{.x = 300, .y = 200});
    EXPECT_EQ(FloorHeightAtOffset(5, 0, 0), -500);
    EXPECT_EQ(CheckGround(5), 0);   // -500 below a base at 0: in the air
    EXPECT_EQ(FloorHeight[5], -500);
    int x = 300, y = 200;
    EXPECT_EQ(ProbeFloorAtPoint(x, y), 2);
    // Far outside the grid reads the nearest cells instead of running off the table.
    BuildTestScreen({{110, 115, 48, 52, 77}});
    EXPECT_EQ(FloorHeightAtOffset(5, 900, 300), 77);
}

TEST_F(Ground, ProbesAndStepsTakeAnyFloat) {
    // Corner cells of their own: a position far off the grid reads the nearest corner.
    BuildTestScreen({{0, 0, 0, 0, 11}, {115, 115, 52, 52, 77}, {115, 115, 0, 0, 33}, {0, 0, 52, 52, 55}});
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case { float x, y; int height; } cases[] = {
        {3e38f, 3e38f, 77},  {-3e38f, -3e38f, 11}, {kInf, -kInf, 33},      {-kInf, kInf, 55},
        {2.2e10f, 0, 33},    {0, -2.2e10f, 11},    {kNaN, kNaN, 11},       {3e38f, kNaN, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NineCellHeight(c.x, c.y), c.height) << c.x << "," << c.y;
        Place(5, Body{.x = c.x, .y = c.y});
        EXPECT_EQ(FloorHeightAtOffset(5, 3, -3), c.height) << c.x << "," << c.y;
        CheckGround(5);
        float dx = 4, dy = -2;
        MoveActor(5, dx, dy);
    }
}

TEST_F(Ground, LeaderJustAboveTheFloorSnapsOnlyWhileWalking) {
    BuildTestScreen({{40, 60, 20, 40, 30}});
    Place(1, Body{.x = 500, .y = 300, .z = -50});   // 20 pixels above the ledge at height 30
    PlayerAirborne = 0;
    EXPECT_EQ(CheckGround(1), 1);
    EXPECT_EQ(ActorZ[1], -30.0f);
    EXPECT_EQ(FloorHeight[1], 30);

    ActorZ[1] = -50;
    PlayerAirborne = 1;
    EXPECT_EQ(CheckGround(1), 0);
    EXPECT_EQ(ActorZ[1], -50.0f);

    // A deeper drop than 22 leaves the walking leader in the air.
    ActorZ[1] = -53;
    PlayerAirborne = 0;
    EXPECT_EQ(CheckGround(1), 0);
    EXPECT_EQ(ActorZ[1], -53.0f);
}

TEST_F(Ground, OtherActorsSnapWithin25UnlessHurt) {
    BuildTestScreen({});
    struct Case { float z, jumpZ; int state; int result; float zAfter; } cases[] = {
        {-24, 0, 1, 1, 0},       // snapped onto the floor
        {-25, 0, 1, 0, -25},     // too high: in the air
        {-10, 0, 41, 0, -10},    // hurt: not snapped
        {-4, -6, 2, 1, 0},       // the base goes to the floor; the action height is kept
        {0, 0, 1, 1, 0},         // exactly on the floor
        {7, 0, 1, 2, 7},         // below the floor surface
    };
    for (const auto& c : cases) {
        Place(6, Body{.x = 400, .y = 250, .z = c.z, .state = c.state});
        ActorJumpZ[6] = c.jumpZ;
        EXPECT_EQ(CheckGround(6), c.result) << c.z << " state " << c.state;
        EXPECT_EQ(ActorZ[6], c.zAfter) << c.z;
        EXPECT_EQ(ActorJumpZ[6], c.jumpZ);
    }
}

TEST_F(Ground, RisingLeaderAndPropSlotsAreLeftAlone) {
    BuildTestScreen({});
    Place(1, Body{.z = 5});
    KnockSpeedZ[1] = -3;
    EXPECT_EQ(CheckGround(1), 0);
    EXPECT_EQ(ActorZ[1], 5.0f);

    ActorX[11] = 500;
    ActorY[11] = 300;
    FloorHeight[10] = 123;
    EXPECT_EQ(CheckGround(11), 0);
    EXPECT_EQ(FloorHeight[10], 123);
}

TEST_F(Ground, FireShrinePitReadsAsAShallowStepWithTheFloatAccessory) {
    BuildTestScreen({{0, 115, 0, 52, -600}});
    Place(1, Body{.x = 500, .y = 300, .z = 0});
    CheckGround(1);
    EXPECT_EQ(FloorHeight[1], -500);
    AreaName = "炎神殿";
    FloatEquipped = -1;
    CheckGround(1);
    EXPECT_EQ(FloorHeight[1], -35);
    FloatEquipped = 0;
    CheckGround(1);
    EXPECT_EQ(FloorHeight[1], -500);
}

// A cell a body can stand on has no wall (above 400) and no pit a walker keeps out of (below
// -300 while the leader wears no float; the marked pit -139 always) among the nine cells around.
TEST_F(Ground, AWalkableCellHasNoWallAndNoPitAroundIt) {
    struct Case { int cell; int floatEquipped; bool walkable; } cases[] = {
        {0, 0, true},      {400, 0, true},   {401, 0, false},  {1000, 0, false}, {-300, 0, true},
        {-301, 0, false},  {-301, -1, true}, {-500, -1, true}, {-139, 0, false}, {-139, -1, false},
        {-138, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " float " << c.floatEquipped);
        BuildTestScreen({{52, 52, 21, 21, c.cell}});
        FloatEquipped = c.floatEquipped;
        EXPECT_EQ(IsWalkableCell(52, 21), c.walkable);
        EXPECT_EQ(IsWalkableCell(51, 20), c.walkable);   // the cell is one of its nine
        EXPECT_TRUE(IsWalkableCell(50, 21));             // two columns off
        EXPECT_TRUE(IsWalkableCell(52, 23));
    }
    FloatEquipped = 0;
    // Past the grid the edge cells are read.
    BuildTestScreen({{0, 0, 0, 52, 1000}});
    EXPECT_FALSE(IsWalkableCell(-5, 10));
    EXPECT_TRUE(IsWalkableCell(2, 10));
}

// The floor an actor standing at a point has is the one the ground test records there.
TEST_F(Ground, StandingFloorIsTheFloorTheGroundTestRecords) {
    struct Case { int cell; const char* area; int floatEquipped; int floor; } cases[] = {
        {-600, "炎神殿", -1, -35}, {-600, "炎神殿", 0, -500}, {-600, "水神殿", -1, -500},
        {-499, "炎神殿", -1, -499}, {40, "炎神殿", -1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " " << c.area << " float " << c.floatEquipped);
        BuildTestScreen({{0, 115, 0, 52, c.cell}});
        AreaName = c.area;
        FloatEquipped = c.floatEquipped;
        EXPECT_EQ(StandingFloorAt(500, 300), c.floor);
        Place(1, Body{.x = 500, .y = 300, .z = 0});
        CheckGround(1);
        EXPECT_EQ(FloorHeight[1], c.floor);
    }
}

TEST_F(Ground, ActorInsideAWallIsPushedOutToOpenGround) {
    BuildTestScreen({{40, 60, 20, 35, 1000}});
    base::SeedRandom(7);
    Place(6, Body{.x = 500, .y = 270});
    CheckGround(6);
    EXPECT_LE(FloorHeight[6], 450);
    EXPECT_LE(NineCellHeight(ActorX[6], ActorY[6]), 450);
    EXPECT_GE(ActorX[6], 50.0f);
    EXPECT_LE(ActorX[6], 970.0f);
    EXPECT_GE(ActorY[6], 50.0f);
    EXPECT_LE(ActorY[6], 420.0f);
    EXPECT_GT(base::RandomDrawCount(), 0);
}

TEST_F(Ground, WallEscapeIsSkippedForHoverersDuringScriptsAndForSlotZero) {
    BuildTestScreen({{40, 60, 20, 35, 1000}});
    Place(6, Body{.x = 500, .y = 270, .hoverHeight = -1});
    CheckGround(6);
    EXPECT_EQ(ActorX[6], 500.0f);
    EXPECT_EQ(FloorHeight[6], 1000);

    Place(6, Body{.x = 500, .y = 270});
    EventRunning = 1;
    CheckGround(6);
    EXPECT_EQ(ActorX[6], 500.0f);
    EXPECT_EQ(ActorY[6], 270.0f);
    EventRunning = 0;

    Place(0, Body{.x = 500, .y = 270});
    CheckGround(0);
    EXPECT_EQ(ActorX[0], 500.0f);
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(Ground, WallEverywhereEndsTheEscapeAfterItsBound) {
    BuildTestScreen({{0, 115, 0, 52, 1000}});
    base::SeedRandom(3);
    Place(6, Body{.x = 500, .y = 270});
    CheckGround(6);   // must return: the old escape would search forever
    EXPECT_EQ(base::RandomDrawCount(), 2 * kWallEscapeLimit);
    EXPECT_EQ(FloorHeight[6], 1000);
    EXPECT_GE(ActorX[6], 50.0f);
    EXPECT_LE(ActorX[6], 970.0f);
}

TEST_F(Ground, ActorWhoseProbeLeavesTheGridCountsAsStandingAndKeepsItsFloor) {
    BuildTestScreen({});
    struct Case { float x, y; } cases[] = {{1150, 300}, {5000, 300}, {500, 520}, {500, 9000}};
    for (const auto& c : cases) {
        Place(5, Body{.x = c.x, .y = c.y, .z = -80});
        FloorHeight[5] = 42;
        EXPECT_EQ(CheckGround(5), 1) << c.x << "," << c.y;
        EXPECT_EQ(FloorHeight[5], 42);
        EXPECT_EQ(ActorZ[5], -80.0f);
    }
    // 1149 still probes normally.
    Place(5, Body{.x = 1149, .y = 300, .z = -80});
    EXPECT_EQ(CheckGround(5), 0);
    EXPECT_EQ(FloorHeight[5], 0);
}

}  // namespace
