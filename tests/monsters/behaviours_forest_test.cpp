// The man-eater's bites and calls, the flower, the wood goblin's mixed roll, the green eye, the
// angler's once-per-life counter and the leech slime's creep.
#include <gtest/gtest.h>

#include <string>

#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/behaviours_forest.h"
#include "monsters/follow_ups.h"
#include "monsters/leader_steps.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "shell/game_over.h"
#include "shell/main_loop.h"
#include "rule_fixture.h"

namespace {

using namespace game;
using ruletest::RuleTest;

class Forest : public RuleTest {};

TEST_F(Forest, TheManEaterBitesTheLeaderCloseByOrJumpingOverIt) {
    struct Case {
        float dx;
        float dy;
        float leaderZ;
        bool bites;
    } cases[] = {
        {25, 15, 0, true}, {30, 20, 0, true}, {31, 0, 0, false}, {80, 30, -60, true},
        {80, 30, -10, false}, {88, 40, -51, true}, {89, 0, -80, false}, {80, 30, -50, false},
    };
    Actors[1].hp = 100;
    for (const Case& c : cases) {
        for (int r = 0; r <= 8; ++r) {
            LeaderAt(c.dx, c.dy);
            ActorZ[1] = c.leaderZ;
            Mon(5).facing = 1;
            const bool bit = Think(ManEaterThink, "zeat", r) == "waz2";
            EXPECT_EQ(bit, c.bites && r < 8) << c.dx << "," << c.dy << " z " << c.leaderZ << " roll " << r;
            EXPECT_EQ(Mon(5).facing, 1);   // it never turns
        }
    }
    // A leader with no hit points left: the plain bite one time in three, else the finishing one.
    LeaderAt(10, 0);
    ActorZ[1] = 0;
    Actors[1].hp = 0;
    EXPECT_EQ(Think(ManEaterThink, "zeat", 3, {Pick(0, 3)}), "waz2");
    EXPECT_EQ(Think(ManEaterThink, "zeat", 3, {Pick(1, 3)}), "waz2S");
    EXPECT_EQ(Think(ManEaterThink, "zeat", 3, {Pick(2, 3)}), "waz2S");
    EXPECT_EQ(Mon(5).state, 5);
}

TEST_F(Forest, TheManEaterCallsMoreOnlyInTheDarkHallWithASlotFree) {
    LeaderAt(500, 0);
    AreaName = "闇の間";
    for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 1;
    EXPECT_EQ(Think(ManEaterThink, "zeat", 10, {Pick(0, 3)}), "");
    Actors[8].state = 0;
    EXPECT_EQ(Think(ManEaterThink, "zeat", 10, {Pick(0, 3)}), "wazS");
    EXPECT_EQ(Think(ManEaterThink, "zeat", 10, {Pick(1, 3)}), "");
    AreaName = "闇の間2";
    EXPECT_EQ(Think(ManEaterThink, "zeat", 10, {Pick(0, 3)}), "");
}

TEST_F(Forest, TheFlowerStrikesInsideItsWindowWithoutChoosingATarget) {
    CompanionKind = 2;
    ActorX[4] = ActorX[5] + 10;
    ActorY[4] = ActorY[5];
    LeaderAt(220, 50);
    ActorTarget[5] = 1;
    EXPECT_EQ(Think(ManEaterFlowerThink, "zeab", 10), "waz1");
    EXPECT_EQ(ActorTarget[5], 1);
    LeaderAt(221, 0);
    EXPECT_EQ(Think(ManEaterFlowerThink, "zeab", 10), "");
}

TEST_F(Forest, TheWoodGoblinsRolls) {
    struct Case {
        int roll;
        float dx;
        float dy;
        int knockedDown;
        std::vector<float> more;
        const char* started;
    } cases[] = {
        {10, 150, 0, 0, {}, "aho1"},        {10, 149, 49, 0, {}, ""},          {10, 0, 50, 0, {}, "aho1"},
        {11, 100, 30, -1, {}, "waz3"},       {11, 100, 30, 0, {Pick(0, 3)}, "waz1"},
        {11, 100, 30, 0, {Pick(2, 3)}, "waz2"}, {11, 250, 80, 0, {}, "waz1b"}, {11, 350, 0, 0, {}, ""},
        {5, 151, 0, 0, {}, "reaction 3"},    {5, 150, 60, 0, {}, ""},
    };
    for (const Case& c : cases) {
        LeaderAt(c.dx, c.dy);
        PlayerKnockedDown = c.knockedDown;
        EXPECT_EQ(Think(WoodGoblinThink, "zwog", c.roll, c.more), c.started) << c.roll << " " << c.dx;
    }
    // Roll 11 turns toward its target even when nothing started.
    PlayerKnockedDown = 0;
    CompanionKind = 0;
    LeaderAt(-350, 0);
    Mon(5).facing = 0;
    Think(WoodGoblinThink, "zwog", 11);
    EXPECT_EQ(ActorTarget[5], 1);
    // Roll 12 measures to the companion's spot.
    LeaderAt(900, 0);
    ActorX[4] = ActorX[5] + 150;
    ActorY[4] = ActorY[5] - 40;
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 12), "waz1");
    ActorX[4] = ActorX[5] + 151;
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 12), "");
}

TEST_F(Forest, ALeaderFelledBeforeAContinueStandsForTheGoblinAfterIt) {
    BuildItemTable();
    StartNewGame(0);
    SaveToSlot(2);
    auto placeGoblin = [this] {
        PlaceMonster(5, 400, 300);
        Mon(5).actionRange = 100;
        Hy(5, 1, 1000);
        LeaderAt(100, 30);
    };
    // A finishing step fells the leader at 0 hit points: the goblin stamps on it.
    placeGoblin();
    Actors[1].hp = 0;
    PlayerState = "DAM";
    LastPlayerAttacker = 5;
    LeaderKnockDownStep(5);
    EXPECT_EQ(PlayerDownState, 1);
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11), "waz3");

    // Game over, then the saved game is continued: the leader stands, and the same roll takes
    // the standing leader's branch.
    SaveSlot = 2;
    ContinueFlag = 0;
    ContinueGame();
    ASSERT_EQ(PendingState, kStateField);
    EXPECT_EQ(PlayerDownState, 0);
    placeGoblin();
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11, {Pick(0, 3)}), "waz1");
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11, {Pick(1, 3)}), "waz2");
    // Nor does a leech slime whose blow lands take the standing leader for a lying one.
    Mon(5).code = "zhir";
    AttackIndex[5] = 1;
    AttackName[5][1] = "zhirwaz1-1";
    LastHitName[1] = AttackName[5][1];
    CallTrace.clear();
    base::ScriptRandom({0.0f});
    RunCheckStep(5);
    EXPECT_EQ(CallTrace.back(), "LoadActorTechnique 5 zhirwaz1b");

    // Felled again, then the game-over screen's continue in place (no revive left, the money
    // penalty): the leader stands there, and the goblin takes it for a standing one.
    placeGoblin();
    Actors[1].hp = 0;
    PlayerState = "DAM";
    LastPlayerAttacker = 5;
    LeaderKnockDownStep(5);
    ASSERT_EQ(PlayerDownState, 1);
    RevivesLeft = 0;
    ApplyContinuePenalty();
    EXPECT_EQ(PlayerDownState, 0);
    EXPECT_EQ(CollapseKind, 0);
    placeGoblin();
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11, {Pick(0, 3)}), "waz1");

    // A leader thrown off its feet by a dying blow lies where the blow threw it, as one felled
    // by a finishing step does: the goblin stamps on it too. A new game stands it up again.
    placeGoblin();
    PlayerKnockedDown = 0;
    CollapseKind = 1;
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11), "waz3");
    StartNewGame(0);
    EXPECT_EQ(PlayerDownState, 0);
    placeGoblin();
    EXPECT_EQ(Think(WoodGoblinThink, "zwog", 11, {Pick(0, 3)}), "waz1");
}

TEST_F(Forest, TheGreenEyeAimsAtTheLeaderOnItsWalkRoll) {
    LeaderAt(400, 50);
    EXPECT_EQ(Think(GreenEyeThink, "zgre", 12), "waz1");
    EXPECT_EQ(Think(GreenEyeThink, "zgre", 13), "waz2");
    LeaderAt(100, 10);
    ActorTarget[5] = 4;
    EXPECT_EQ(Think(GreenEyeThink, "zgre", 5), "");
    EXPECT_EQ(ActorTarget[5], 1);
    LeaderAt(181, 0);
    EXPECT_EQ(Think(GreenEyeThink, "zgre", 5), "reaction 3");
}

TEST_F(Forest, TheAnglersFirstCloseAttackIsItsCounter) {
    LeaderAt(90, 40);
    SpawnSpeedX[5] = 0;
    EXPECT_EQ(Think(AnglerThink, "zang", 12), "cou2");
    EXPECT_EQ(SpawnSpeedX[5], 1.0f);
    EXPECT_EQ(Think(AnglerThink, "zang", 12), "waz1");
    EXPECT_EQ(Think(AnglerThink, "zang", 13), "waz2");
    LeaderAt(91, 0);
    EXPECT_EQ(Think(AnglerThink, "zang", 12), "");
    // The antenna only plays its motion: no draws, no turning.
    Mon(5).facing = 1;
    LeaderAt(200, 0);
    Run(AnglerAntennaAct, "zangs", 1, {});
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_EQ(Mon(5).facing, 1);
}

TEST_F(Forest, TheLeechSlimeCreepsTowardAnyLeaderFurtherThanFifty) {
    struct Case {
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {
        {6, 400, 0, "reaction 4"}, {5, 400, 0, "reaction 3"}, {6, 51, 0, "reaction 4"}, {6, 40, 31, "reaction 4"},
        {6, 40, 30, ""},           {6, 40, 120, ""},          {10, 100, 40, "waz1"},     {5, 300, 120, ""},
    };
    for (const Case& c : cases) {
        LeaderAt(c.dx, c.dy);
        EXPECT_EQ(Think(LeechSlimeThink, "zhir", c.roll), c.started) << c.roll << " " << c.dx << "," << c.dy;
    }
}

}  // namespace
