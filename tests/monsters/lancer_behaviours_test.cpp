// The armed skeletons and the jellies: their think tables (windows, levels, sub-codes, targets),
// the entries' handled states and facing, and a missing technique file.
#include <gtest/gtest.h>

#include <string>

#include "field/screens.h"
#include "monsters/behaviours_lancers.h"
#include "party/actors.h"
#include "kind_fixture.h"

namespace {

using namespace game;
using kindtest::KindTest;

class LancerTest : public KindTest {};

struct Case {
    int roll;
    float dx;
    float dy;
    int level;
    const char* started;
    int state;
};

TEST_F(LancerTest, TheLancersRules) {
    const Case cases[] = {
        {5, 500, 300, 1, "kam2", 1},        // a second stance: still idle
        {0, 201, 0, 1, "reaction 3", 5},    // walks (as busy) when far
        {1, 200, 60, 1, "reaction 4", 5},   // the other walk when not
        {10, 99, 24, 1, "waz1b", 5},        // the close thrust
        {10, 100, 10, 1, "waz1", 5},        // the close window is strict
        {11, 400, 300, 1, "waz1", 5},       // and the normal one reaches anywhere
        {20, 101, 51, 1, "waz2", 5},        // only when away in both directions
        {21, 300, 50, 1, "", 1},
        {15, 199, 89, 21, "waz3", 5},
        {15, 199, 89, 20, "", 1},
        {7, 10, 10, 50, "", 1},             // a roll no rule names
    };
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        Mon(5).level = c.level;
        EXPECT_EQ(Think(SkullLancerThink, "zsll", "zsll", c.roll), c.started) << c.roll << " " << c.dx;
        EXPECT_EQ(Mon(5).state, c.state) << c.roll << " " << c.dx;
    }
}

TEST_F(LancerTest, TheSoldiersWindowsIncludeTheirBounds) {
    const Case cases[] = {
        {10, 160, 55, 1, "waz1", 5}, {10, 160, 56, 1, "", 1},  {11, 160, 65, 10, "", 1},
        {11, 160, 65, 11, "waz2", 5}, {12, 450, 70, 35, "", 1}, {12, 450, 70, 36, "waz3", 5},
        {2, 201, 0, 1, "reaction 3", 5},
    };
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        Mon(5).level = c.level;
        EXPECT_EQ(Think(SkullSoldierThink, "zssl", "zssl", c.roll, {0.2f}), c.started) << c.roll << " " << c.dy;
        EXPECT_EQ(Mon(5).state, c.state) << c.roll;
    }
    // The one draw of roll 10 picks the second thrust.
    Leader(100, 10);
    EXPECT_EQ(Think(SkullSoldierThink, "zssl", "zssl", 10, {0.7f}), "waz1b");
}

TEST_F(LancerTest, ANearSoldierOnlyTurnsBackToTheLeader) {
    CompanionKind = 2;
    Leader(100, 10);
    ActorTarget[5] = 4;
    EXPECT_EQ(Think(SkullSoldierThink, "zssl", "zssl", 1), "");
    EXPECT_EQ(ActorTarget[5], 1);
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(LancerTest, TheSubCodeChoosesTheJellysTechnique) {
    struct Jelly {
        const char* subCode;
        const char* started;
    } jellies[] = {{"zjfh", "waz2"}, {"zjfj", "waz3"}, {"zjfi", "waz1"}, {"zjfk", "waz1"}, {"zjer", "waz1"}};
    CompanionKind = 2;
    ActorX[4] = ActorX[5];
    ActorY[4] = ActorY[5];
    Leader(79, 49);
    for (const Jelly& j : jellies) {
        ActorTarget[5] = 4;
        EXPECT_EQ(Think(JellyThink, "zjfh", j.subCode, 10), j.started) << j.subCode;
        EXPECT_EQ(ActorTarget[5], 1) << "the jelly aims at the leader itself";
        EXPECT_EQ(base::RandomDrawCount(), 1) << "no target choice is drawn";
    }
    Leader(80, 10);
    EXPECT_EQ(Think(JellyThink, "zjfh", "zjfi", 10), "");
    // Enraged, it rolls over 30 whatever its range.
    Mon(5).armor = 120;
    Mon(5).actionRange = 5;
    Leader(10, 10);
    EXPECT_EQ(Think(JellyThink, "zjfh", "zjfi", 10), "waz1");
}

TEST_F(LancerTest, TheBigJellyStrikesTheLeaderFirstAndTheCompanionOnlyWhenOneIsThere) {
    // Both inside 70 by 35: the leader only.
    CompanionKind = 3;
    Leader(30, 10);
    ActorX[4] = ActorX[5] - 20;
    ActorY[4] = ActorY[5];
    Mon(5).level = 1;
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.9f, 0.9f}), "waz1");
    EXPECT_EQ(ActorTarget[5], 1);
    // Only the companion's position inside: the companion, when there is one.
    Leader(300, 10);
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfc", 1, {0.9f}), "waz2");
    EXPECT_EQ(ActorTarget[5], 4);
    CompanionKind = 0;
    ActorTarget[5] = 1;
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfc", 1, {0.9f}), "");
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(LancerTest, TheBigJellysStrongerAttacksByLevel) {
    Leader(30, 10);
    Mon(5).level = 36;
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.1f, 0.9f}), "waz4");
    // Both draws succeed: the fifth, loaded last, runs.
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.1f, 0.1f}), "waz5");
    Mon(5).level = 21;
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.1f, 0.1f}), "waz5");
    Mon(5).level = 20;
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.1f, 0.1f}), "waz1");
    // The fifth is never used on the companion.
    CompanionKind = 1;
    Mon(5).level = 30;
    Leader(300, 10);
    ActorX[4] = ActorX[5];
    ActorY[4] = ActorY[5];
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 0, {0.1f, 0.1f}), "waz1");
    EXPECT_EQ(base::RandomDrawCount(), 2) << "the roll and the fourth attack's draw only";
}

TEST_F(LancerTest, TheBigJellysShrineAttackAndItsUnragedRoll) {
    Leader(100, 50);
    AreaName = "森";
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 3), "");
    AreaName = "魔神殿";
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 3), "waz3");
    Leader(170, 50);
    EXPECT_EQ(Think(BigJellyThink, "zjfb", "zjfb", 3), "");
    // Enraged it still rolls once over its range.
    Mon(5).armor = 121;
    Leader(100, 50);
    Mon(5).code = "zjfb";
    Mon(5).state = 1;
    base::ScriptRandom({DrawOf(3, 100)});
    CallTrace.clear();
    BigJellyThink(5);
    EXPECT_EQ(Started("zjfb"), "waz3");
}

TEST_F(LancerTest, EntriesRunOnlyTheStatesTheyList) {
    // A skeleton left walking turns to the leader but its motion does not step.
    Mon(5).code = "zsll";
    Mon(5).state = 2;
    Mon(5).facing = 1;
    Leader(50, 0);
    const int ticks = Mon(5).frameTicks;
    SkullLancerAct(5);
    EXPECT_EQ(Mon(5).facing, 0);
    EXPECT_EQ(Mon(5).frameTicks, ticks);
    // Busy, it keeps its facing; the motion steps.
    Mon(5).state = 5;
    Leader(-50, 0);
    SkullLancerAct(5);
    EXPECT_EQ(Mon(5).facing, 0);
    EXPECT_EQ(Mon(5).frameTicks, ticks + 1);
    // A jelly evading gets no handler; it turns every frame, a tie facing 0.
    Mon(5).code = "zjfh";
    Mon(5).state = 43;
    Mon(5).facing = 1;
    Leader(0, 0);
    JellyAct(5);
    EXPECT_EQ(Mon(5).facing, 0);
    EXPECT_EQ(Mon(5).frameTicks, ticks + 1);
}

TEST_F(LancerTest, AMissingTechniqueFileLeavesTheMonsterInItsStance) {
    Leader(10, 10);
    CompanionKind = 2;
    ActorTarget[5] = 1;
    ActorX[4] = ActorX[5];
    // "zxyz" has no technique files in the kit.
    EXPECT_EQ(Think(SkullLancerThink, "zxyz", "zxyz", 10), "waz1b");
    EXPECT_EQ(Mon(5).state, 1);
    EXPECT_EQ(ActorTarget[5], 1);
    EXPECT_EQ(base::RandomDrawCount(), 1) << "no target is chosen for a technique that did not start";
    // The stance still steps, and the next frames keep thinking.
    const int ticks = Mon(5).frameTicks;
    SkullLancerAct(5);
    EXPECT_EQ(Mon(5).state, 1);
    EXPECT_GT(Mon(5).frameTicks + Mon(5).frame, ticks);
}

}  // namespace
