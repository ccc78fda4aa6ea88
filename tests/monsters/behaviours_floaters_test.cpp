// The floater's bob and its closed and open defence, the sekhmet's windows, facing and depth
// floor, its thrown weapon's growing speed and exit, and the cactus that walks only when grown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/effect_start.h"
#include "monsters/behaviours_floaters.h"
#include "shell/main_loop.h"
#include "rule_fixture.h"

namespace {

using namespace game;
using ruletest::RuleTest;

class Floaters : public RuleTest {};

TEST_F(Floaters, TheFloaterBobsOneCycleIn182FramesAndWrapsAfterTwo) {
    Mon(5).code = "zbea";
    Mon(5).state = 5;   // busy: only the bob and the motion step
    SpawnSpeedX[5] = 0;
    ActorZ[5] = -100;   // well up in the air, away from the leader
    LeaderAt(0, 120);
    float highest = -100;
    float lowest = -100;
    float furthest = 400;
    for (int f = 1; f <= 182; ++f) {
        FloaterAct(5);
        if (f == 1) {
            EXPECT_FLOAT_EQ(SpawnSpeedX[5], 3.14159f / 182);
        }
        highest = std::min(highest, ActorZ[5]);
        lowest = std::max(lowest, ActorZ[5]);
        furthest = std::max(furthest, ActorX[5]);
    }
    // One step of +1 while the sine is above 0.5 (a third of the cycle), -1 below -0.5: out and
    // back to the start; the height rises and sinks by the cosine around where it began.
    EXPECT_EQ(ActorX[5], 400.0f);
    EXPECT_NEAR(furthest - 400, 61, 1);
    EXPECT_NEAR(ActorZ[5], -100, 0.1);
    EXPECT_NEAR(lowest - highest, 182 / 3.14159, 2);
    for (int f = 183; f <= 364; ++f) FloaterAct(5);
    EXPECT_LT(SpawnSpeedX[5], 0.02f);   // wrapped to 0 and stepped on

    // A paused field does not bob.
    FieldSubState = 2;
    const float x = ActorX[5];
    const float z = ActorZ[5];
    const float phase = SpawnSpeedX[5];
    FloaterAct(5);
    EXPECT_EQ(ActorX[5], x);
    EXPECT_EQ(ActorZ[5], z);
    EXPECT_EQ(SpawnSpeedX[5], phase);
}

TEST_F(Floaters, TheFloaterIsHardWhileClosedAndSoftWhileOpen) {
    struct Case {
        void (*proc)(int);
        int state;
        std::vector<float> draws;
        const char* started;
        int stateAfter;
        int defense;
    } cases[] = {
        {FloaterThink, 1, {Pick(5, 100)}, "", 1, kFloaterClosedDefense},
        {FloaterThink, 1, {Pick(1, 100)}, "com1", 2, kFloaterClosedDefense},
        {FloaterWalk, 2, {Pick(3, 100)}, "", 2, kFloaterOpenDefense},
        {FloaterWalk, 2, {Pick(1, 100), Pick(0, 10)}, "com2", 1, kFloaterOpenDefense},
        {FloaterWalk, 2, {Pick(1, 100), Pick(4, 10)}, "", 2, kFloaterOpenDefense},
        {FloaterWalk, 2, {Pick(10, 100)}, "waz1", 5, kFloaterOpenDefense},
    };
    for (const Case& c : cases) {
        Mon(5).defense = 75;
        EXPECT_EQ(Run(c.proc, "zbea", c.state, c.draws), c.started) << c.started;
        EXPECT_EQ(Mon(5).state, c.stateAfter) << c.started;
        EXPECT_EQ(Mon(5).defense, c.defense) << c.started;
    }
    // An evading floater opens and walks in the same frame.
    Mon(5).defense = 75;
    Run(FloaterAct, "zbea", 43, {Pick(50, 100)});
    EXPECT_EQ(Mon(5).state, 2);
    EXPECT_EQ(Mon(5).defense, kFloaterOpenDefense);
}

TEST_F(Floaters, TheSekhmetStrikesInsideItsStrictWindows) {
    struct Case {
        int roll;
        float dx;
        float dy;
        std::vector<float> more;
        const char* started;
    } cases[] = {
        {10, 349, 69, {}, "waz1"},   {10, 350, 0, {}, ""},      {10, 0, 70, {}, ""},
        {11, 279, 119, {}, "waz2"},  {11, -279, 0, {}, "waz2"}, {11, 280, 0, {}, ""},
        {0, 900, 0, {Pick(0, 2)}, "reaction 3"},                 {0, 900, 0, {Pick(1, 2)}, ""},
        {5, 0, 0, {}, ""},
    };
    for (const Case& c : cases) {
        LeaderAt(c.dx, c.dy);
        EXPECT_EQ(Think(SekhmetThink, "zsek", c.roll, c.more), c.started) << c.roll << " " << c.dx;
    }
    // Enraged, the second draw (over 30) decides.
    LeaderAt(100, 10);
    Mon(5).armor = 120;
    EXPECT_EQ(Run(SekhmetThink, "zsek", 1, {Pick(99, 100), Pick(10, 30)}), "waz1");
    EXPECT_EQ(Mon(5).state, 5);
}

TEST_F(Floaters, TheSekhmetTurnsOnlyWhenFreeAndNeverSinksBelowThirty) {
    Mon(5).actionRange = 1000;
    ActorX[1] = 400;   // level with it: faces 1
    Mon(5).facing = 0;
    Run(SekhmetAct, "zsek", 1, {Pick(500, 1000)});
    EXPECT_EQ(Mon(5).facing, 1);
    ActorX[1] = 401;
    Run(SekhmetAct, "zsek", 1, {Pick(500, 1000)});
    EXPECT_EQ(Mon(5).facing, 0);
    ActorX[1] = 100;
    Run(SekhmetAct, "zsek", 5, {});
    EXPECT_EQ(Mon(5).facing, 0);   // busy: no turn

    ActorZ[5] = 45;
    ActorJumpZ[5] = -10;
    Run(SekhmetAct, "zsek", 5, {});
    EXPECT_EQ(ActorZ[5], 30.0f);
    EXPECT_EQ(ActorJumpZ[5], 0.0f);
    ActorZ[5] = 45;   // a dying sekhmet may sink
    Run(SekhmetAct, "zsek", -1, {});
    EXPECT_EQ(ActorZ[5], 45.0f);
}

TEST_F(Floaters, TheWeaponSpeedsUpThreePercentAFrameAndLeavesTheField) {
    Mon(5).code = "zseb";
    Mon(5).state = 1;
    ActorX[5] = 500;
    ActorY[5] = 300;
    SpawnSpeedX[5] = 4;
    SpawnSpeedY[5] = 1;
    EffectStartCalls.clear();
    SekhmetWeaponAct(5);
    EXPECT_EQ(Mon(5).state, 5);   // thrown, never idle
    EXPECT_FLOAT_EQ(ActorX[5], 504);
    SekhmetWeaponAct(5);
    EXPECT_FLOAT_EQ(ActorX[5], 508.12f);
    EXPECT_FLOAT_EQ(ActorY[5], 302.03f);
    EXPECT_NEAR(SpawnSpeedX[5] / SpawnSpeedY[5], 4.0f, 1e-4);
    ASSERT_EQ(EffectStartCalls.size(), 2u);
    EXPECT_EQ(EffectStartCalls[1].name, "EFFseku1");
    EXPECT_EQ(EffectStartCalls[1].y, 302 - 120);

    struct Case {
        float x;
        float y;
        int state;
    } cases[] = {
        {1024, 300, 5}, {1024.5f, 300, 0}, {500, 500, 5}, {500, 500.5f, 0},
        {500, 30, 5},   {500, 29.9f, 0},   {0, 300, 5},   {-0.5f, 300, 0},
    };
    for (const Case& c : cases) {
        ActorX[5] = c.x;
        ActorY[5] = c.y;
        SpawnSpeedX[5] = 0;
        SpawnSpeedY[5] = 0;
        Mon(5).state = 5;
        EffectStartCalls.clear();
        SekhmetWeaponAct(5);
        EXPECT_EQ(Mon(5).state, c.state) << c.x << " " << c.y;
        EXPECT_EQ(EffectStartCalls.size(), 1u);   // the trail also on the frame it leaves
    }
}

TEST_F(Floaters, TheCactusWalksOnlyAboveLevelSevenAndStrikesFromAnywhere) {
    struct Case {
        int level;
        int roll;
        float dx;
        const char* started;
        int state;
    } cases[] = {
        {7, 0, 600, "", 1},    {8, 0, 600, "ido1", 2}, {8, 0, 100, "", 1},
        {1, 10, 900, "waz1", 5}, {1, 11, 900, "waz2", 5}, {30, 5, 900, "", 1},
    };
    for (const Case& c : cases) {
        Mon(5).level = c.level;
        LeaderAt(c.dx, 0);
        Mon(5).facing = 1;
        EXPECT_EQ(Think(CactusThink, "zsab", c.roll), c.started) << c.level << " " << c.roll;
        EXPECT_EQ(Mon(5).state, c.state) << c.level << " " << c.roll;
        if (c.state != 5) {
            EXPECT_EQ(Mon(5).facing, 1);   // its think never turns it
        }
    }
    // Its walk faces the leader and stops within 150 by 70.
    struct Walk {
        float dx;
        int moveMode;
        float draw;
        int state;
    } walks[] = {
        {300, 1, Pick(50, 100), 2}, {149, 1, Pick(50, 100), 1}, {300, 0, Pick(50, 100), 1}, {300, 1, Pick(0, 100), 1},
    };
    for (const Walk& w : walks) {
        LeaderAt(w.dx, 0);
        Mon(5).facing = 1;
        ActorMoveMode[5] = w.moveMode;
        Run(CactusAct, "zsab", 2, {w.draw});
        EXPECT_EQ(Mon(5).state, w.state) << w.dx << " " << w.moveMode;
        EXPECT_EQ(Mon(5).facing, 0);
    }
}

TEST_F(Floaters, AnAttackWhoseFileIsMissingLeavesTheMonsterInItsStance) {
    LeaderAt(100, 10);
    EXPECT_EQ(Think(SekhmetThink, "zsekmissing", 10), "waz1");   // asked for, not found
    EXPECT_EQ(Mon(5).state, 1);
    EXPECT_EQ(Mon(5).frame, 1);
}

}  // namespace
