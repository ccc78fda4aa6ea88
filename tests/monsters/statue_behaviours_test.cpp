// The statue, sea bishop, skull spider, wisp and dullahan: entries (slide, facing, handled
// states), think tables, the spider's evasion and the walks.
#include <gtest/gtest.h>

#include <string>

#include "monsters/behaviours_statues.h"
#include "party/actors.h"
#include "kind_fixture.h"

namespace {

using namespace game;
using kindtest::KindTest;

// Drives the think, act and walk functions of slot 5 directly, with the leader placed at chosen
// offsets and the random draws scripted, and checks which technique or reaction starts. Results
// are read back from shared globals such as Mon(5), the actor arrays and CallTrace. Those globals
// keep their values between calls inside one test, so several checks depend on the order of the
// runs before them.
class StatueTest : public KindTest {};

// The leader stands on the right, which is facing 0, so starting at facing 1 with a knock speed of
// 3 would expose either a turn or a slide.
TEST_F(StatueTest, AStatueNeitherSlidesNorTurns) {
    Mon(5).code = "zbib";
    Mon(5).state = 40;
    Mon(5).facing = 1;
    KnockSpeedX[5] = 3;
    Leader(100, 0);
    const float x = ActorX[5];
    StatueAct(5);
    EXPECT_EQ(ActorX[5], x);
    EXPECT_EQ(Mon(5).facing, 1);
    EXPECT_EQ(Mon(5).frameTicks, 1) << "its motion steps whatever the state";
}

// The pairs bracket the limits: roll 4 starts waz2 at dx 189 but not at 190, and roll 5 starts
// waz3 at dy 49 but not at 50. Roll 3 accepts a small dx or a small dy, so (400, 60) and (179,
// 300) both pass while (180, 100) fails.
TEST_F(StatueTest, TheSeaBishopsRules) {
    struct Case {
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {
        {3, 400, 60, "waz1"},  {3, 179, 300, "waz1"}, {3, 180, 100, ""},   {4, 189, 69, "waz2"}, {4, 190, 10, ""},
        {5, 149, 49, "waz3"}, {5, 149, 50, ""},       {0, 10, 10, "reaction 3"}, {1, 900, 400, "reaction 3"},
        {2, 10, 10, ""},
    };
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        EXPECT_EQ(Think(SeaBishopThink, "zbis", "zbis", c.roll, {0.5f}), c.started) << c.roll << " " << c.dx;
    }
    // Roll 4 aims at the leader even with the companion nearer.
    CompanionKind = 2;
    ActorX[4] = ActorX[5];
    ActorY[4] = ActorY[5];
    // Starting from the companion's slot proves that the run itself writes the 1 checked below.
    ActorTarget[5] = 4;
    Leader(100, 10);
    EXPECT_EQ(Think(SeaBishopThink, "zbis", "zbis", 4), "waz2");
    EXPECT_EQ(ActorTarget[5], 1);
}

TEST_F(StatueTest, TheSeaBishopFacesTheLeaderBeforeItsSlideEveryFrame) {
    Mon(5).code = "zbis";
    Mon(5).state = 5;
    Mon(5).facing = 1;
    ActorTarget[5] = 4;
    Leader(0, 0);
    KnockSpeedX[5] = 30;   // the slide carries it past the leader after it turned
    SeaBishopAct(5);
    // With equal x the leader counts as not left, giving 0. Sliding first would put the leader on
    // the left and keep facing at 1.
    EXPECT_EQ(Mon(5).facing, 0);
    EXPECT_GT(ActorX[5], ActorX[1]);
}

TEST_F(StatueTest, TheSkullSpidersEvasionFollowsWhatItDoes) {
    Leader(100, 30);
    Mon(5).actionRange = 60;
    Mon(5).evadeRate = 0;
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 30), "");
    EXPECT_EQ(Mon(5).evadeRate, 93) << "idle after acting";
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 10), "waz1");
    EXPECT_EQ(Mon(5).evadeRate, 0) << "open while it attacks";
    // The attack above left 0 here, so a nonzero value is needed to see ido2 clear it.
    Mon(5).evadeRate = 80;
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 3), "ido2");
    EXPECT_EQ(Mon(5).evadeRate, 0);
    Mon(5).evadeRate = 80;
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 2), "ido1");
    EXPECT_EQ(Mon(5).state, 2);
    EXPECT_EQ(Mon(5).evadeRate, 80) << "walking keeps it";
    // Roll 11 needs a second draw to pass: 0.5 starts nothing, 0.1 starts waz2.
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 11, {0.5f}), "");
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 11, {0.1f}), "waz2");
    Leader(210, 30);
    EXPECT_EQ(Think(SkullSpiderThink, "zsks", "zsks", 10), "");
    // Its walk ends on two draws in 64 or when its movement ended, with evasion 80.
    struct Walk {
        // Scaled by 64, 1.5 truncates to 1 and ends the walk, while 2.5 truncates to 2 and lets it
        // go on.
        float draw;
        int moving;
        int state;
    } walks[] = {{1.5f / 64, 1, 1}, {2.5f / 64, 1, 2}, {0.9f, 0, 1}};
    for (const Walk& w : walks) {
        Mon(5).state = 2;
        Mon(5).evadeRate = 0;
        ActorMoveMode[5] = w.moving;
        base::ScriptRandom({w.draw});
        SkullSpiderWalk(5);
        EXPECT_EQ(Mon(5).state, w.state) << w.draw;
        EXPECT_EQ(Mon(5).evadeRate, w.state == 1 ? 80 : 0) << w.draw;
    }
}

TEST_F(StatueTest, TheWispOnlyMovesOnRollZeroEnragedOrNot) {
    EXPECT_EQ(Think(WispThink, "zwil", "zwil", 0), "reaction 3");
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(Think(WispThink, "zwil", "zwil", 1), "");
    Mon(5).armor = 120;
    Mon(5).code = "zwil";
    Mon(5).state = 1;
    CallTrace.clear();
    // This draw truncates to 0 for any range below 200, and the count of 1 shows that armor 120
    // costs no second draw.
    base::ScriptRandom({0.5f / 100});
    WispThink(5);
    EXPECT_EQ(Started("zwil"), "reaction 3");
    EXPECT_EQ(base::RandomDrawCount(), 1);
}

TEST_F(StatueTest, TheDullahanWalksOnlyWhenFarAndStopsNearTheLeader) {
    struct Case {
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {{0, 150, 70, ""}, {0, 151, 0, "reaction 3"}, {10, 159, 69, "waz1"}, {11, 199, 49, "waz2"},
                 {11, 199, 50, ""}};
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        EXPECT_EQ(Think(DullahanThink, "zdyu", "zdyu", c.roll), c.started) << c.roll << " " << c.dx;
    }
    struct Walk {
        float dx;
        float draw;
        int moving;
        int state;
    } walks[] = {{149, 0.5f, 1, 1}, {150, 0.5f, 1, 2}, {300, 0.5f / 100, 1, 1}, {300, 0.5f, 0, 1}};
    // The first two rows differ only in dx, so 149 against 150 isolates the stopping distance. The
    // last two stop far away, by a draw truncating to 0 of 100 and by ended movement.
    for (const Walk& w : walks) {
        Leader(w.dx, 69);
        Mon(5).state = 2;
        ActorMoveMode[5] = w.moving;
        base::ScriptRandom({w.draw});
        DullahanWalk(5);
        EXPECT_EQ(Mon(5).state, w.state) << w.dx << " " << w.draw;
    }
}

TEST_F(StatueTest, HurtSpidersWispsAndDullahansWaitWithoutStepping) {
    for (void (*act)(int) : {SkullSpiderAct, WispAct, DullahanAct}) {
        Mon(5).state = 41;
        Mon(5).frameTicks = 0;
        act(5);
        EXPECT_EQ(Mon(5).frameTicks, 0);
    }
    Mon(5).code = "zbis";
    Mon(5).state = 41;
    SeaBishopAct(5);
    // The loop left frameTicks at 0, so 1 means a single step in the same state 41.
    EXPECT_EQ(Mon(5).frameTicks, 1) << "the sea bishop's catch-all step";
}

}  // namespace
