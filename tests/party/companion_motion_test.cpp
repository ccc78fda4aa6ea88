// The companion's technique interpreter: the pass over instant steps, display steps, holds and
// chains, effects placed by facing, attack windows, statuses and cures, the weapon track and the
// afterimage trail, and what it does while the field pauses or the world is frozen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "companion_fixture.h"
#include "field/screen_graphics.h"
#include "media/field_background.h"
#include "party/character_setup.h"
#include "party/companion_motion.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

class CompanionMotion : public partytest::CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        Ready();
    }
    // A fresh companion with its pictures, running an empty technique from step 1.
    void Ready() {
        PrepareCompanion();
        LoadCompanionPictures();
        Actors[4].state = 5;
        for (size_t k = 0; k < kTechniqueSteps; ++k) ActionFrames[4][k] = ActionFrameRecord{};
        Actors[4].frame = 1;
        Actors[4].frameTicks = 0;
        EffectStartCalls.clear();
        recorder().clear();
    }
    // Writes step k of the running technique.
    static ActionFrameRecord& Put(int k, int opcode, int duration = 0) {
        ActionFrameRecord& s = ActionFrames[4][static_cast<size_t>(k)];
        s = ActionFrameRecord{};
        s.opcode = opcode;
        s.duration = duration;
        return s;
    }
    // A display step of sheet cell (cx, cy), 64 x 64 anchored at the feet.
    static ActionFrameRecord& Show(int k, int duration, int cx = 0, int cy = 0) {
        ActionFrameRecord& s = Put(k, kOpHY, duration);
        s.operand1 = 64;
        s.operand2 = 64;
        s.operand3 = cx;
        s.operand4 = cy;
        s.operand5 = -32;
        s.operand6 = -64;
        return s;
    }
    // Sheet draws (slot 12) of the frame.
    std::vector<plat::RecordedDraw> SheetDraws() {
        std::vector<plat::RecordedDraw> found;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kCompanionSheetSlot) found.push_back(d);
        }
        return found;
    }
};

TEST_F(CompanionMotion, InstantStepsRunInOneFrameUpToTheNextDisplayStep) {
    Show(1, 2);
    Put(2, kOpDAM);
    Put(3, kOpMUKI);
    Show(4, 3, 128, 0);
    Put(5, kOpEND);
    AttackDuration[4][1] = 7;
    CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 1);
    CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 4);
    EXPECT_EQ(AttackIndex[4], 1);
    EXPECT_EQ(AttackWindow[4], 7);
    EXPECT_EQ(Actors[4].facing, 1);
    // The shown cell is the new display step's; the draw happens once per call.
    const auto draws = SheetDraws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().src.left, 128);
    // At the end the companion is idle again in its stance.
    for (int i = 0; i < 3; ++i) CompanionMotionStep();
    EXPECT_EQ(Actors[4].state, 1);
    EXPECT_EQ(Traced("StartActorStance"), std::vector<std::string>{"StartActorStance 4"});
}

TEST_F(CompanionMotion, AnEndWithAStateBelowOneGoesOnPastIt) {
    Show(1, 1);
    Put(2, kOpEND);
    Show(3, 5, 64, 0);
    Actors[4].state = 0;
    ActorJumpZ[4] = -6;
    ActorZ[4] = -4;
    CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 3);
    EXPECT_FLOAT_EQ(ActorZ[4], -10);   // the lift was merged into the height
    EXPECT_TRUE(Traced("StartActorStance").empty());
}

TEST_F(CompanionMotion, AStopHoldsTheStepBeforeIt) {
    Show(1, 2, 64, 0);
    Put(2, kOpSTOP);
    Show(3, 2, 128, 0);
    for (int i = 0; i < 12; ++i) CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 1);
    EXPECT_EQ(SheetDraws().back().src.left, 64);
}

TEST_F(CompanionMotion, LoopsWithoutADisplayStepAndAFrozenTimedStepAreCutOff) {
    Put(1, kOpTOK);
    Put(2, kOpRET);
    CompanionMotionStep();
    EXPECT_EQ(CompanionPassesCut, 1);
    Ready();
    FreezeFlag = 1;
    Show(1, 1);
    Put(2, kOpEmpty, 5);   // passed over once its time has run out, which never comes
    Actors[4].frame = 2;
    CompanionMotionStep();
    EXPECT_EQ(CompanionPassesCut, 1);
    // Frozen on a display step, the frame holds without cost.
    Actors[4].frame = 1;
    for (int i = 0; i < 5; ++i) CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 1);
    EXPECT_EQ(CompanionPassesCut, 1);
    FreezeFlag = 0;
}

TEST_F(CompanionMotion, PastStepThreeHundredTheTechniqueStartsAgain) {
    Put(1, kOpEmpty);
    Actors[4].frame = 299;
    CompanionMotionStep();
    EXPECT_EQ(Actors[4].frame, 1);
}

TEST_F(CompanionMotion, AnEffectStandsAheadByFacingAndNotOutsideTheHeightGrid) {
    struct Case { int facing, x, offset, height; bool starts; int ex, ey; } cases[] = {
        {1, 50, 59, -30, true, -9, 270},      // x -9: column 0
        {1, 50, 60, -30, false, 0, 0},        // x -10: column -1
        {0, 1000, 49, -30, true, 1049, 270},
        {0, 1000, 50, -30, false, 0, 0},      // x 1050: column 105
        {0, 500, 20, -1020, true, 520, 295},  // over the ground under it: 15 - 20 (grid -15 there)
        {0, 500, 30, -1020, true, 530, 280},  // 20 above a level floor
    };
    for (const Case& c : cases) {
        Ready();
        HeightGrid[52][30] = -15;
        Actors[4].facing = c.facing;
        ActorX[4] = static_cast<float>(c.x);
        Show(1, 1);
        ActionFrameRecord& e = Put(2, kOpEFF);
        e.text1 = "EFFGuard";
        e.operand5 = c.offset;
        e.operand6 = c.height;
        Show(3, 5);
        CompanionMotionStep();
        ASSERT_EQ(EffectStartCalls.size(), c.starts ? 1u : 0u) << c.x << " " << c.offset;
        if (c.starts) {
            EXPECT_EQ(EffectStartCalls[0].x, c.ex) << c.offset;
            EXPECT_EQ(EffectStartCalls[0].y, c.ey) << c.offset;
        }
        HeightGrid[52][30] = 0;
    }
}

TEST_F(CompanionMotion, AFollowUpAtARenStepGoesOnInTheNewTechniqueInTheSameFrame) {
    Rec().level = 10;
    Actors[4].critical = 20;
    GiveTechnique(1, "waz4", 0, 150, 60);
    PutMonster(6, 500, 300);
    CompanionTarget = 6;
    Show(1, 1);
    Put(2, kOpREN);
    Show(3, 9, 192, 0);
    base::ScriptRandom({0.0f, 0.0f});
    CompanionMotionStep();
    EXPECT_EQ(Traced("LoadActorTechnique"), std::vector<std::string>{"LoadActorTechnique 4 zinuwaz4"});
    EXPECT_EQ(Actors[4].frame, 1);
    EXPECT_EQ(SheetDraws().back().src.top, 170);   // the attack's first cell (third 85-pixel row), not step 3's
    EXPECT_EQ(CompanionComboCount, 1);
}

TEST_F(CompanionMotion, StatusStepsReadTheResistanceOfTheirOwnStatus) {
    struct Case { int opcode; int resistEntry; int roll; bool caught; } cases[] = {
        {kOpDOKU, 1, 41, true},   {kOpDOKU, 1, 40, false},
        {kOpMAHI, 2, 41, true},   {kOpMAHI, 2, 40, false},
        {kOpKIZETU, 3, 41, true}, {kOpKIZETU, 3, 40, false},
        {kOpDARK, 4, 41, true},   {kOpDARK, 4, 40, false},
    };
    for (const Case& c : cases) {
        Ready();
        PutMonster(5, 500, 300);
        Actors[5].statusResist.fill(100);   // every other entry would resist
        Actors[5].statusResist[static_cast<size_t>(c.resistEntry)] = 40;
        AttackIndex[4] = 2;
        AttackName[4][2] = "zinuwaz4 4 7";
        LastHitName[5] = "zinuwaz4 4 7";
        LastHitName[6] = "something else";
        PutMonster(6, 520, 300);
        Show(1, 1);
        ActionFrameRecord& s = Put(2, c.opcode, 30);
        s.operand5 = 90;
        Show(3, 5);
        // Slot 5: chance 29 < 30, then the roll against its resistance; slots 6..10: chance only.
        base::ScriptRandom({DrawOf(29, 100), DrawOf(c.roll, 100), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        CompanionMotionStep();
        EXPECT_EQ(base::RandomDrawCount(), 7) << c.opcode;
        const int caught = c.opcode == kOpDOKU ? PoisonFlag[5] : c.opcode == kOpMAHI ? StatusA[5]
                         : c.opcode == kOpKIZETU ? StatusB[5] : StatusD[5];
        EXPECT_EQ(caught, c.caught ? 1 : 0) << c.opcode << " " << c.roll;
        EXPECT_EQ(PoisonFlag[6] + StatusA[6] + StatusB[6] + StatusD[6], 0) << c.opcode;
        if (c.caught && c.opcode == kOpDARK) {
            EXPECT_EQ(StatusDTimer[5], 90);
        }
    }
    // STM and ARMOR take their chance draws and nothing else.
    for (int opcode : {kOpSTM, kOpARMOR}) {
        Ready();
        PutMonster(5, 500, 300);
        AttackName[4][0] = "";
        Show(1, 1);
        Put(2, opcode, 100);
        Show(3, 5);
        base::ScriptRandom({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        CompanionMotionStep();
        EXPECT_EQ(base::RandomDrawCount(), 6) << opcode;
        EXPECT_EQ(PoisonFlag[5] + StatusA[5] + StatusB[5] + StatusD[5], 0) << opcode;
    }
}

TEST_F(CompanionMotion, ACureClearsTheLeadersStatusesAndGetsItUpOncePerStatus) {
    struct Case { int a, b; float leaderZ; std::string state; size_t getUps; } cases[] = {
        {1, 1, 0, "ATKREV", 2},
        {1, 0, 0, "ATKREV", 1},
        {0, 0, 0, "", 0},
        {0, 1, -200, "JUMP", 0},
    };
    for (const Case& c : cases) {
        Ready();
        PlayerState = "";
        PoisonFlag[1] = 1;
        StatusD[1] = 1;
        StatusA[1] = c.a;
        StatusB[1] = c.b;
        ActorZ[1] = c.leaderZ;
        Show(1, 1);
        Put(2, kOpCURE);
        Show(3, 5);
        CompanionMotionStep();
        EXPECT_EQ(PoisonFlag[1] + StatusD[1] + StatusA[1] + StatusB[1], 0);
        EXPECT_EQ(PlayerState, c.state) << c.a << c.b;
        EXPECT_EQ(Traced("StartPlayerAttack 6").size(), c.getUps) << c.a << c.b;
    }
}

TEST_F(CompanionMotion, LeaderStepsAndTheRestoringStep) {
    Show(1, 1);
    Put(2, kOpREGE, 12);
    Put(3, kOpMUTEKI, 30);
    Put(4, 221, 40);
    Put(5, kOpTAB);
    Put(6, kOpSINI);
    ActionFrameRecord& quake = Put(7, kOpZISIN);
    quake.operand5 = 25;
    Show(8, 5);
    Invulnerable[1] = 32700;
    Actors[3].state = 1;
    CompanionMotionStep();
    EXPECT_EQ(RegenFlag[1], 1);
    EXPECT_EQ(RegenAmount[1], 12);
    EXPECT_EQ(Invulnerable[1], 32767);
    EXPECT_EQ(Actors[3].state, 0);
    EXPECT_EQ(Actors[4].hp, 180);
    EXPECT_EQ(CountsForRoom[4], 2);
    EXPECT_EQ(QuakeFrames, 25);
}

TEST_F(CompanionMotion, TheTrailShowsOneGhostFiveFramesBehindUntilItsEnd) {
    Show(1, 1, 0, 0);
    Put(2, kOpZAN);
    Show(3, 100, 64, 0);
    ActorX[4] = 400;
    CompanionMotionStep();
    CompanionMotionStep();   // ZAN: the trail starts filled with the current place
    EXPECT_EQ(AfterimageOn[4], 1);
    for (int i = 0; i < 6; ++i) {
        ActorX[4] += 10;
        recorder().clear();
        CompanionMotionStep();
    }
    std::vector<plat::RecordedDraw> ghosts;
    for (const plat::RecordedDraw& d : SheetDraws()) {
        if ((d.colour >> 24) == 0xBB) ghosts.push_back(d);
    }
    ASSERT_EQ(ghosts.size(), 1u);
    // Entry 5 was recorded four moves before the newest (entry 1 at 460): 420.
    EXPECT_FLOAT_EQ(ghosts[0].x, static_cast<float>(420 - 32 - CameraX));
    // After ZANEND no ghost.
    Put(4, kOpZANEND);
    Show(5, 100, 64, 0);
    ActionFrames[4][3].duration = 1;
    CompanionMotionStep();
    recorder().clear();
    CompanionMotionStep();
    EXPECT_EQ(AfterimageOn[4], 0);
    EXPECT_EQ(SheetDraws().size(), 1u);
}

TEST_F(CompanionMotion, WhileTheFieldPausesItIsOnlyDrawn) {
    Show(1, 1, 64, 0);
    Put(2, kOpMUKI);
    Show(3, 5, 128, 0);
    AfterimageOn[4] = 1;
    ActorX[4] = 20;   // outside the field, left as it is
    FieldSubState = 2;
    for (int i = 0; i < 4; ++i) CompanionMotionStep();
    FieldSubState = 0;
    EXPECT_EQ(Actors[4].frame, 1);
    EXPECT_EQ(Actors[4].facing, 0);
    EXPECT_FLOAT_EQ(ActorX[4], 20);
    EXPECT_EQ(AfterimageX[4][1], 0);
    EXPECT_EQ(SheetDraws().size(), 4u);
    // Playing again, the companion is kept inside the field.
    CompanionMotionStep();
    EXPECT_FLOAT_EQ(ActorX[4], 50);
}

TEST_F(CompanionMotion, TheWeaponTrackMovesOnAndRestsOnItsLastRecord) {
    Show(1, 50);
    SecondaryStepRecord& a = SecondarySteps[4][1];
    a = SecondaryStepRecord{};
    a.duration = 2;
    a.offsetX = 3;
    SecondaryStepRecord& b = SecondarySteps[4][2];
    b = SecondaryStepRecord{};
    b.duration = 1;
    b.offsetX = 9;
    b.drawFlag = 1;
    SecondarySteps[4][3] = SecondaryStepRecord{};
    SecondaryStepPos[4] = 1;
    SecondaryStepTicks[4] = 0;
    std::vector<int> positions;
    for (int i = 0; i < 5; ++i) {
        CompanionMotionStep();
        positions.push_back(SecondaryStepPos[4]);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(DrawOffsetX, 9);
    EXPECT_EQ(WeaponInFront, 0);
}

}  // namespace
