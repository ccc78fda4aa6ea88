// The harpy and siren, the goblin and the mantas: think tables, the flights, the goblin's walk,
// and the manta's steered swim and bobbing with its float values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "monsters/behaviours_fliers.h"
#include "party/actors.h"
#include "kind_fixture.h"

namespace {

using namespace game;
using kindtest::KindTest;

// Tests the harpy, goblin and manta from a fixed place, slot 5 at (500, 300), by scripting draws
// and moving the leader around it. Think tests aim a roll and compare the started technique and
// state; the walk and swim tests call a frame function directly, often in a loop that restores the
// state so that the motion goes on. MonWorkA and MonWorkB carry each monster's private values
// between frames: the harpy's flight mode, or the manta's bobbing. Tests set them when the result
// depends on them.
class FlierTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ActorX[5] = 500;
        ActorY[5] = 300;
    }
};

TEST_F(FlierTest, TheHarpysWindowIncludesItsBoundsAndTheSirenHasItsOwnAttacks) {
    struct Case {
        const char* subCode;
        int roll;
        float dx;
        float dy;
        int level;
        const char* started;
    } cases[] = {
        {"zhar", 0, 250, 140, 1, "waz1"},  {"zhar", 1, 251, 10, 1, ""},     {"zharb", 1, 10, 10, 1, "waz3"},
        {"zharb", 2, 10, 10, 26, "waz5"},  {"zharb", 2, 10, 10, 25, ""},    {"zhar", 2, 10, 10, 40, ""},
        {"zhar", 5, 10, 10, 1, ""},        {"zharb", 5, 400, 300, 1, "reaction 3"},
    };
    // The bounds belong to the window: 250, 140 still starts waz1 and 251 does not. waz5 needs a
    // level above 25, and the siren's roll 5 gives reaction 3 even at 400, 300, outside that
    // window.
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        Mon(5).level = c.level;
        EXPECT_EQ(Think(HarpyThink, "zhar", c.subCode, c.roll, {0.5f}), c.started) << c.subCode << c.roll;
    }
    // Roll 2 inside the window chooses a target even when nothing starts (a draw over ten).
    CompanionKind = 2;
    Leader(10, 10);
    Think(HarpyThink, "zhar", "zhar", 2, {0.5f});
    // One draw is the roll and the other chooses between leader and companion, which happens only
    // while a companion is present.
    EXPECT_EQ(base::RandomDrawCount(), 2);
}

TEST_F(FlierTest, FlightModesByDistanceAndTheSirensHoming) {
    Leader(240, 10);
    Think(HarpyThink, "zhar", "zhar", 10);
    EXPECT_EQ(Mon(5).state, 2);
    EXPECT_EQ(MonWorkA[5], kFlightToward);
    // Both offsets are just inside the near limits, so the harpy flies away, where 240 across made
    // it approach. The siren ignores this split and homes in from the same spot.
    Leader(239, 199);
    Think(HarpyThink, "zhar", "zhar", 10);
    EXPECT_EQ(MonWorkA[5], kFlightAway);
    SpawnSpeedX[5] = 3;
    EXPECT_EQ(Think(HarpyThink, "zhar", "zharb", 10), "kam3");
    EXPECT_EQ(MonWorkA[5], kFlightHoming);
    // The homing flight builds up its own speed, so the old value of 3 must be cleared or it would
    // start with a push.
    EXPECT_EQ(SpawnSpeedX[5], 0);
    EXPECT_EQ(Mon(5).state, 2);
}

TEST_F(FlierTest, FlightStepsAndEnds) {
    // Away from a leader at the same x: toward decreasing x; toward it: increasing x.
    Mon(5).state = 2;
    Leader(0, 50);
    MonWorkA[5] = kFlightAway;
    base::ScriptRandom({0.5f});
    HarpyWalk(5);
    // With the leader at equal x and 50 deeper, fleeing moves 2 pixels across and 1 in depth, from
    // (500, 300) to (498, 299).
    EXPECT_EQ(ActorX[5], 498);
    EXPECT_EQ(ActorY[5], 299);
    Leader(0, 50);
    MonWorkA[5] = kFlightToward;
    base::ScriptRandom({0.5f});
    HarpyWalk(5);
    EXPECT_EQ(ActorX[5], 500);
    EXPECT_EQ(Mon(5).state, 2);
    base::ScriptRandom({0.025f});   // e = 2 ends a flight of modes 1 and 2
    HarpyWalk(5);
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(FlierTest, TheSirenAcceleratesWithoutLimitAndOvershoots) {
    Mon(5).subCode = "zharb";
    MonWorkA[5] = kFlightHoming;
    SpawnSpeedX[5] = 0;
    SpawnSpeedY[5] = 0;
    Leader(100, 0);
    float lastSpeed = 0;
    bool passed = false;
    for (int f = 0; f < 200; ++f) {
        Mon(5).state = 2;
        base::ScriptRandom({0.9f});
        HarpyWalk(5);
        if (ActorX[5] > ActorX[1]) passed = true;
        // The speed is expected to grow only up to the leader; once past, the pull points the
        // other way and may reduce it.
        if (!passed) {
            EXPECT_GE(SpawnSpeedX[5], lastSpeed);
        }
        lastSpeed = SpawnSpeedX[5];
    }
    EXPECT_TRUE(passed) << "the siren flies past the leader";
    // A velocity far beyond any screen becomes a whole step kept inside 16 bits.
    SpawnSpeedX[5] = 1e9f;
    Mon(5).state = 2;
    base::ScriptRandom({0.9f});
    HarpyWalk(5);
    EXPECT_TRUE(std::isfinite(ActorX[5]));
}

TEST_F(FlierTest, TheGoblinsRules) {
    struct Case {
        int roll;
        float dx;
        float dy;
        int level;
        const char* started;
        int state;
    } cases[] = {
        {0, 100, 10, 1, "", 1},          {0, 201, 10, 1, "aho1", 5},  {5, 151, 0, 1, "stance", 2},
        {6, 150, 60, 1, "", 1},          {10, 150, 60, 1, "waz1", 5}, {11, 150, 61, 1, "", 1},
        {12, 250, 180, 1, "waz3", 5},    {13, 120, 60, 30, "", 1},    {13, 120, 60, 31, "waz4", 5},
    };
    // With a companion present, choosing a target costs a draw. That gives the count of 1 at the
    // end its meaning: the taunt used its roll and nothing more.
    CompanionKind = 2;
    // Limits are inclusive: waz1 starts at 150, 60, but a depth of 61 misses. Roll 5 walks from
    // 151 across, while roll 6 at 150 does nothing. waz4 needs a level above 30.
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        Mon(5).level = c.level;
        EXPECT_EQ(Think(GoblinThink, "zgob", "zgob", c.roll, {0.5f}), c.started) << c.roll;
        EXPECT_EQ(Mon(5).state, c.state) << c.roll;
    }
    Leader(300, 10);
    Think(GoblinThink, "zgob", "zgob", 0, {0.5f});
    EXPECT_EQ(base::RandomDrawCount(), 1) << "the taunt chooses no target";
}

TEST_F(FlierTest, TheGoblinsWalkEndsNearTheLeaderOrOnOneDrawIn200) {
    struct Case {
        float dx;
        float dy;
        float draw;
        int moving;
        int state;
    } cases[] = {{119, 49, 0.9f, 1, 1}, {120, 49, 0.9f, 1, 2}, {300, 0, 1.5f / 200, 1, 1}, {300, 0, 0.5f / 200, 1, 2},
                 {300, 0, 0.9f, 0, 1}};
    // The leader has to be within both limits, below 120 across and below 50 in depth. The random
    // end is the value 1 out of 200, not 0, so 1.5 / 200 stops the walk and 0.5 / 200 does not.
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        Mon(5).state = 2;
        ActorMoveMode[5] = c.moving;
        base::ScriptRandom({c.draw});
        GoblinWalk(5);
        EXPECT_EQ(Mon(5).state, c.state) << c.dx << " " << c.draw;
    }
}

TEST_F(FlierTest, TheMantasAttackWindowsRestartItsBobbing) {
    Leader(140, 10);
    MonWorkA[5] = 0;
    MonWorkB[5] = 2.5f;
    EXPECT_EQ(Think(MantaThink, "zman", "zman", 10, {0.1f}), "");
    // The window starts above 140, but the bob restarts; then this frame's bob step runs.
    EXPECT_EQ(MonWorkA[5], 1);
    // The old 2.5 is dropped to 0 before the step of -0.2; without the restart the value would be
    // 2.3 or 2.7.
    EXPECT_FLOAT_EQ(MonWorkB[5], -0.2f);
    Leader(141, 60);
    EXPECT_EQ(Think(MantaThink, "zman", "zman", 10, {0.1f}), "waz1");
    EXPECT_EQ(Mon(5).state, 5);
    Leader(141, 60);
    // The second draw decides: 0.1 stings and 0.5 does not, from the same place and roll.
    EXPECT_EQ(Think(MantaThink, "zman", "zman", 10, {0.5f}), "");
    Leader(240, 60);
    EXPECT_EQ(Think(MantaThink, "zman", "zmab", 11, {0.1f}), "waz3");
    EXPECT_EQ(Think(MantaThink, "zman", "zmab", 10, {0.1f}), "") << "roll 10 is the big manta's";
}

TEST_F(FlierTest, TheMantaSwimsToItsSideOfTheLeaderWithinItsLimits) {
    struct Case {
        const char* subCode;
        float maxX;
        float maxY;
    } cases[] = {{"zman", 6, 4}, {"zmab", 3, 2}};
    for (const Case& c : cases) {
        ActorX[5] = 500;
        ActorY[5] = 200;
        ActorZ[5] = 0;
        // The second manta would otherwise begin with the speeds of the first, which may lie above
        // its lower limits.
        SpawnSpeedX[5] = SpawnSpeedY[5] = 0;
        MonWorkA[5] = 1;
        MonWorkB[5] = 0;
        ActorX[1] = 200;
        ActorY[1] = 350;
        Mon(5).code = "zman";
        Mon(5).subCode = c.subCode;
        base::SeedRandom(3);
        float maxSpeedX = 0, maxSpeedY = 0, maxRise = 0;
        double side = 0, depth = 0;
        for (int f = 0; f < 1000; ++f) {
            Mon(5).state = 1;
            // Rolls 10 and 11 (the stings, which carry the manta in) all but never come: the swim
            // is what is measured.
            Mon(5).actionRange = 30000;
            MantaThink(5);
            maxSpeedX = std::max(maxSpeedX, std::fabs(SpawnSpeedX[5]));
            maxSpeedY = std::max(maxSpeedY, std::fabs(SpawnSpeedY[5]));
            maxRise = std::max(maxRise, std::fabs(MonWorkB[5]));
            // The first 200 frames are the approach and are left out. Dividing each of the
            // remaining 800 offsets by 800 makes the two sums averages.
            if (f >= 200) {
                side += (ActorX[5] - ActorX[1]) / 800.0;
                depth += (ActorY[5] - ActorY[1]) / 800.0;
            }
        }
        EXPECT_LE(maxSpeedX, c.maxX) << c.subCode;
        EXPECT_LE(maxSpeedY, c.maxY) << c.subCode;
        // The bob must reach its limit, not just stay under it, and that limit equals the depth
        // speed's: 4 for zman, 2 for zmab.
        EXPECT_FLOAT_EQ(maxRise, c.maxY) << c.subCode;
        // It swings about the point 200 pixels beside the leader on its side, at the leader's depth.
        EXPECT_NEAR(side, 200, 40) << c.subCode;
        EXPECT_NEAR(depth, 0, 20) << c.subCode;
    }
}

TEST_F(FlierTest, TheMantaSteersOnItsSideWithTheBoundsAsWritten) {
    struct Case {
        float offset;   // the manta's x minus the leader's
        float speed;    // SpawnSpeedX after one frame from rest
    } cases[] = {{200, -0.1f}, {199, 0.1f}, {-200, 0.1f}, {-199, -0.1f}};
    // The manta aims for 200 pixels from the leader on the side it is on. At exactly 200 it
    // already turns inward, on either side, and at 199 it is pushed outward.
    for (const Case& c : cases) {
        ActorX[1] = 500;
        ActorX[5] = 500 + c.offset;
        SpawnSpeedX[5] = 0;
        Mon(5).code = "zman";
        Mon(5).subCode = "zman";
        base::ScriptRandom({0.99f});
        MantaThink(5);
        EXPECT_FLOAT_EQ(SpawnSpeedX[5], c.speed) << c.offset;
    }
    // Depth: a speed moving away from the leader's depth turns by 0.5.
    ActorY[1] = 400;
    ActorY[5] = 300;
    // The leader is deeper, at 400 against 300, so -1 leads away from him. One frame gives -0.5, a
    // stronger correction than the 0.1 used across.
    SpawnSpeedY[5] = -1;
    base::ScriptRandom({0.99f});
    MantaThink(5);
    EXPECT_FLOAT_EQ(SpawnSpeedY[5], -0.5f);
}

TEST_F(FlierTest, EntriesFaceStrictlyAndTheHarpyFacesItsTargetWhileBusy) {
    Mon(5).code = "zhar";
    Mon(5).subCode = "zhar";
    Mon(5).state = 2;
    MonWorkA[5] = 0;   // a flight mode that moves nothing
    Leader(0, 0);
    Mon(5).facing = 0;
    HarpyAct(5);
    EXPECT_EQ(Mon(5).facing, 1) << "a tie faces 1";
    Mon(5).state = 43;
    // The leader is now on the side that calls for facing 0, so the unchanged 1 shows that state
    // 43 skips the turn.
    Leader(30, 0);
    HarpyAct(5);
    EXPECT_EQ(Mon(5).facing, 1) << "evading, it does not turn";
    Mon(5).state = 5;
    ActorTarget[5] = 4;
    ActorX[4] = ActorX[5] + 30;
    HarpyAct(5);
    EXPECT_EQ(Mon(5).facing, 0) << "busy, toward its target";
    Mon(5).code = "zgob";
    Mon(5).state = 5;
    // The leader is on the side that would turn the goblin to 1, so a facing still at 0 means that
    // state 5 left it alone.
    Leader(-30, 0);
    Mon(5).facing = 0;
    GoblinAct(5);
    EXPECT_EQ(Mon(5).facing, 0) << "the goblin keeps its facing while busy";
}

}  // namespace
