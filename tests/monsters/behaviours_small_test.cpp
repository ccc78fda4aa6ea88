// The cactus ball's flight and bounce, the kobold's and skull snake's tables, the near-stop walks,
// the spell objects that drift for one motion, and the bats' steering flight.
#include <gtest/gtest.h>

#include <string>

#include "field/screen_graphics.h"
#include "monsters/behaviours_small.h"
#include "monsters/think_rules.h"
#include "shell/main_loop.h"
#include "rule_fixture.h"

namespace {

using namespace game;
using ruletest::RuleTest;

class SmallMonsters : public RuleTest {
protected:
    // A thrown ball of this level at (x, y, z) with speeds (sx, sy, sz).
    static void Ball(int level, float x, float y, float z, float sx, float sy, float sz) {
        Mon(5).code = "zsac";
        Mon(5).state = 5;
        Mon(5).level = level;
        ActorX[5] = x;
        ActorY[5] = y;
        ActorZ[5] = z;
        SpawnSpeedX[5] = sx;
        SpawnSpeedY[5] = sy;
        SpawnSpeedZ[5] = sz;
        FloorHeight[5] = 0;
    }
};

TEST_F(SmallMonsters, TheCactusBallFallsAndBouncesFromLevelTen) {
    Ball(10, 300, 300, -20, 4, 0, -4);
    int bounces = 0;
    for (int f = 0; f < 400 && Mon(5).state != 0; ++f) {
        const float fall = SpawnSpeedZ[5];
        CactusBallAct(5);
        if (SpawnSpeedZ[5] == -3.0f) ++bounces;
        if (f == 0) {
            EXPECT_EQ(ActorX[5], 304.0f);
            EXPECT_EQ(ActorZ[5], -24.0f);
            EXPECT_EQ(SpawnSpeedZ[5], fall + 0.5f);
        }
    }
    EXPECT_GE(bounces, 5);   // it never leaves by the floor; it flies on until the field's edge
    EXPECT_EQ(Mon(5).state, 0);
    EXPECT_GT(ActorX[5], 1024.0f);

    Ball(9, 300, 300, -1, 0, 0, 0.5f);
    CactusBallAct(5);
    EXPECT_EQ(Mon(5).state, 5);   // exactly on the floor is not below it
    CactusBallAct(5);
    EXPECT_EQ(Mon(5).state, 0);   // below level 10 it is gone at the first touch
}

TEST_F(SmallMonsters, TheCactusBallLeavesAtTheFieldsEdgesAndAtWalls) {
    struct Case {
        float x;
        float y;
        int state;
    } cases[] = {
        {1024, 300, 5}, {1024.5f, 300, 0}, {500, 500, 5}, {500, 29.9f, 0}, {500, 30, 5}, {-0.5f, 300, 0},
    };
    for (const Case& c : cases) {
        Ball(1, c.x, c.y, -50, 0, 0, -0.5f);
        CactusBallAct(5);
        EXPECT_EQ(Mon(5).state, c.state) << c.x << " " << c.y;
    }
    // A wall under its path frees it and closes its hit window.
    for (int col = 40; col <= 45; ++col) {
        for (int row = 25; row <= 35; ++row) HeightGrid[col][row] = 1000;
    }
    Ball(1, 420, 300, -50, 4, 0, -0.5f);
    AttackWindow[5] = 6;
    CactusBallAct(5);
    EXPECT_EQ(Mon(5).state, 0);
    EXPECT_EQ(AttackWindow[5], 0);
    EXPECT_EQ(ActorX[5], 424.0f);   // the probe's clamping does not move it
}

TEST_F(SmallMonsters, AnIdleBallStartsItsFlightMotionAgainAtOnce) {
    Ball(1, 300, 300, -50, 0, 0, -0.5f);
    Mon(5).state = 1;
    CallTrace.clear();
    CactusBallAct(5);
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(TraceCount("LoadActorTechnique 5 zsacsta1"), 1u);
}

TEST_F(SmallMonsters, TheKoboldsTable) {
    struct Case {
        const char* code;
        int level;
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {
        {"zkoc", 1, 5, 201, 0, "reaction 3"},  {"zkoc", 1, 5, 200, 100, ""},   {"zkoc", 1, 6, 0, 61, "reaction 4"},
        {"zkoc", 1, 10, 150, 60, "waz1"},       {"zkoc", 1, 10, 151, 0, ""},    {"zkoc", 15, 11, 100, 100, ""},
        {"zkoc", 16, 11, 220, 120, "waz2"},     {"zkoc", 40, 12, 300, 50, ""},  {"zkob", 25, 12, 300, 50, ""},
        {"zkob", 26, 12, 350, 60, "waz3"},      {"zkob", 26, 12, 351, 60, ""},
    };
    for (const Case& c : cases) {
        Mon(5).level = c.level;
        LeaderAt(c.dx, c.dy);
        EXPECT_EQ(Think(KoboldThink, c.code, c.roll), c.started) << c.code << " " << c.level << " " << c.roll;
    }
}

TEST_F(SmallMonsters, TheSkullSnakeNeverRollsEnragedButStopsWalkingSooner) {
    Mon(5).armor = 120;
    LeaderAt(100, 10);
    EXPECT_EQ(Think(SkullSnakeThink, "zsne", 10), "waz1");   // one draw over actionRange
    EXPECT_EQ(base::RandomDrawCount(), 1);
    Mon(5).level = 16;
    LeaderAt(140, 60);
    EXPECT_EQ(Think(SkullSnakeThink, "zsne", 11), "waz2");
    // Walking far from the leader: a draw of 1 ends the walk; enraged the draw is over 30.
    LeaderAt(600, 0);
    ActorMoveMode[5] = 1;
    Mon(5).armor = 0;
    Run(SkullSnakeWalk, "zsne", 2, {Pick(1, 200)});
    EXPECT_EQ(Mon(5).state, 1);
    ActorMoveMode[5] = 1;
    Run(SkullSnakeWalk, "zsne", 2, {Pick(0, 200)});
    EXPECT_EQ(Mon(5).state, 2);
    Mon(5).armor = 121;
    Run(SkullSnakeWalk, "zsne", 2, {Pick(1, 30)});
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(SmallMonsters, EachNearStopWalkStopsInsideItsWindow) {
    struct Case {
        void (*walk)(int);
        int n;
        float a;
        float b;
    } cases[] = {
        {KoboldWalk, 200, 140, 55},    {SkullSnakeWalk, 200, 140, 55}, {WoodGoblinWalk, 200, 120, 50},
        {GreenEyeWalk, 200, 200, 50},  {LeechSlimeWalk, 200, 60, 30},  {NecromancerWalk, 50, 90, 30},
    };
    for (const Case& c : cases) {
        const float keepWalking = Pick(c.n - 1, c.n);
        struct Spot {
            float dx;
            float dy;
            int moveMode;
            float draw;
            int state;
        } spots[] = {
            {c.a - 0.5f, c.b - 0.5f, 1, keepWalking, 1},   // near: stops
            {c.a, c.b - 0.5f, 1, keepWalking, 2},          // on the bound: walks on
            {c.a - 0.5f, c.b, 1, keepWalking, 2},
            {c.a + 100, 0, 0, keepWalking, 1},             // its movement ended
            {c.a + 100, 0, 1, Pick(1, c.n), 1},            // the random end
            {c.a + 100, 0, 1, Pick(0, c.n), 2},
        };
        for (const Spot& s : spots) {
            LeaderAt(s.dx, s.dy);
            ActorMoveMode[5] = s.moveMode;
            Run(c.walk, "zkob", 2, {s.draw});
            EXPECT_EQ(Mon(5).state, s.state) << c.n << " " << c.a << " at " << s.dx << "," << s.dy;
        }
    }
}

TEST_F(SmallMonsters, ASpellOfElementFiveAcceleratesAndOthersDrift) {
    struct Case {
        int element;
        float x3;   // x after three frames from 100, speed 2, work value -1
    } cases[] = {{5, 103}, {1, 106}, {0, 106}};
    for (const Case& c : cases) {
        Mon(5).code = "zzok-L";
        Mon(5).state = 5;
        Mon(5).element = c.element;
        ActorX[5] = 100;
        ActorY[5] = 300;
        ActorZ[5] = -40;
        SpawnSpeedX[5] = 2;
        SpawnSpeedY[5] = 0;
        MonWorkA[5] = -1;
        MonWorkB[5] = 0;
        for (int f = 0; f < 3; ++f) DriftingSpellAct(5);
        EXPECT_EQ(ActorX[5], c.x3) << c.element;
        EXPECT_EQ(ActorZ[5], -40.0f);
    }
    // Its speed passes zero and it keeps accelerating.
    EXPECT_EQ(SpawnSpeedX[5], 2.0f);
    Mon(5).element = 5;
    for (int f = 0; f < 3; ++f) DriftingSpellAct(5);
    EXPECT_EQ(SpawnSpeedX[5], -1.0f);
    // Paused: no drift.
    FieldSubState = 1;
    const float x = ActorX[5];
    DriftingSpellAct(5);
    EXPECT_EQ(ActorX[5], x);
}

TEST_F(SmallMonsters, ASpellLivesForOneMotion) {
    Mon(5).code = "zwrt";
    Mon(5).state = 1;
    Actors[5].frame = 1;
    Actors[5].frameTicks = 0;
    DriftingSpellAct(5);
    EXPECT_EQ(Mon(5).state, 0);
    EXPECT_EQ(Mon(5).frameTicks, 1);   // it still took this frame's step
}

TEST_F(SmallMonsters, TheBatsThinks) {
    struct Case {
        const char* code;
        const char* sheet;
        int roll;
        float dx;
        float dy;
        const char* started;
        int state;
    } cases[] = {
        {"zkom", "zkomb", 10, 180, 80, "waz1", 5},  {"zkom", "zkomb", 10, 180.5f, 80, "", 1},
        {"zkom", "zkom", 10, 100, 20, "", 1},       {"zkom", "zkomb", 2, 101, 0, "", 2},
        {"zkom", "zkom", 0, 0, 61, "", 2},          {"zkom", "zkomb", 2, 100, 60, "", 1},
        {"zkom", "zkomb", 3, 500, 0, "", 1},
    };
    for (const Case& c : cases) {
        Mon(5).subCode = c.sheet;
        SpawnSpeedX[5] = 3;
        LeaderAt(c.dx, c.dy);
        EXPECT_EQ(Think(BatThink, c.code, c.roll), c.started) << c.sheet << " " << c.roll << " " << c.dx;
        EXPECT_EQ(Mon(5).state, c.state) << c.sheet << " " << c.roll << " " << c.dx;
        if (c.state == 2) {
            EXPECT_EQ(SpawnSpeedX[5], 0.0f);
        }
    }
    // The bomb beetle never rolls.
    LeaderAt(500, 0);
    Run(BatThink, "zkomb", 1, {Pick(0, 100)});
    EXPECT_EQ(Mon(5).state, 1);
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(SmallMonsters, ABombBatSteersFromRestByHundredthsAndMovesOnlyAfterFiftyFrames) {
    struct Case {
        const char* sheet;
        int firstMove;   // the frame of its first pixel step
    } cases[] = {{"zkomb", 7}, {"zkom", 52}};
    for (const Case& c : cases) {
        Mon(5).code = "zkom";
        Mon(5).subCode = c.sheet;
        ActorX[5] = 300;
        ActorY[5] = 300;
        ActorZ[5] = -60;
        SpawnSpeedX[5] = 0;
        SpawnSpeedY[5] = 0;
        ActorX[1] = 800;
        ActorY[1] = 300;
        int moved = 0;
        for (int f = 1; f <= 60 && moved == 0; ++f) {
            Run(BatWalk, "zkom", 2, {Pick(100, 200)});
            if (ActorX[5] != 300) moved = f;
        }
        // A speed of 0.5 or less rounds to no step at all (halves to even).
        EXPECT_EQ(moved, c.firstMove) << c.sheet;
        EXPECT_EQ(Mon(5).state, 2);
    }
    // A speed grown without bound becomes a saturated 16-bit step, not an overflow.
    ActorX[5] = 300;
    SpawnSpeedX[5] = 1.0e9f;
    SpawnSpeedY[5] = -1.0e9f;
    ActorX[1] = 900;
    Run(BatWalk, "zkom", 2, {Pick(100, 200)});
    EXPECT_LE(ActorX[5], 1024.0f);
    EXPECT_GE(ActorY[5], 0.0f);
    // Near the leader the flight ends.
    LeaderAt(79, 24);
    Run(BatWalk, "zkom", 2, {Pick(100, 200)});
    EXPECT_EQ(Mon(5).state, 1);
}

}  // namespace
