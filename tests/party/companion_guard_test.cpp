// The companion's block: covering the leader with its guard technique, or blocking for itself
// with its miss reaction.
#include <gtest/gtest.h>

#include <string>

#include "combat/companion_guard.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "party_fixture.h"

namespace {

using namespace game;

class CompanionGuardTest : public partytest::PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        Prepare();
    }
    // The first companion kind standing beside the leader, both with a few frames of
    // invulnerability left.
    void Prepare() {
        ResetParty();
        InitCompanions();
        CompanionKind = 1;
        SetupCompanion();
        Actors[4].state = 1;
        Actors[4].visualHeight = 90;
        ActorX[4] = 420;
        ActorY[4] = 310;
        ActorZ[4] = -20;
        ActorJumpZ[4] = -4;
        Invulnerable[1] = 7;
        Invulnerable[4] = 5;
        EffectStartCalls.clear();
        CallTrace.clear();
    }
};

TEST_F(CompanionGuardTest, CoverGuardsBothAndPlaysTheGuardTechnique) {
    CompanionGuardEffect(kCompanionCovers);
    EXPECT_EQ(Invulnerable[1], 37);
    EXPECT_EQ(Invulnerable[4], 35);
    EXPECT_EQ(Actors[4].armor, 60);
    EXPECT_EQ(Actors[4].state, 5);
    // The spark at the mid-body: 310 - 20 - 4 - 45.
    ASSERT_EQ(EffectStartCalls.size(), 1u);
    EXPECT_EQ(EffectStartCalls[0].actor, 4);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFGuard");
    EXPECT_EQ(EffectStartCalls[0].x, 420);
    EXPECT_EQ(EffectStartCalls[0].y, 241);
    EXPECT_EQ(EffectStartCalls[0].layer, 3);
    EXPECT_EQ(EffectStartCalls[0].mode, 1);
    EXPECT_TRUE(SoundOnChannel(2, "\\data\\def\\REN1"));
    // The kit's guard technique of the companion's code is now its running technique.
    EXPECT_EQ(Actors[4].frame, 1);
    EXPECT_EQ(ActionFrames[4][1].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[4][1].operand4, 595);   // the guarding row of the sheet (the eighth 85-pixel row)
    EXPECT_TRUE(Traced("StartActorReaction").empty());
}

TEST_F(CompanionGuardTest, OwnBlockPlaysTheMissReactionAndLeavesTheLeaderAlone) {
    for (int mode : {kCompanionBlocks, 0, 3}) {
        Prepare();
        CompanionGuardEffect(mode);
        EXPECT_EQ(Traced("StartActorReaction"), std::vector<std::string>{"StartActorReaction 4 5"}) << mode;
        EXPECT_EQ(Invulnerable[4], 35) << mode;
        EXPECT_EQ(Invulnerable[1], 7) << mode;
        EXPECT_EQ(Actors[4].armor, 60) << mode;
        EXPECT_EQ(Actors[4].state, 1) << mode;
        EXPECT_TRUE(EffectStartCalls.empty()) << mode;
        EXPECT_FALSE(SoundOnChannel(2, "\\data\\def\\REN1")) << mode;
    }
}

TEST_F(CompanionGuardTest, InvulnerabilityStopsAtTheLargestSixteenBitValue) {
    Invulnerable[1] = 32750;
    Invulnerable[4] = 32767;
    CompanionGuardEffect(kCompanionCovers);
    EXPECT_EQ(Invulnerable[1], 32767);
    EXPECT_EQ(Invulnerable[4], 32767);
}

}  // namespace
