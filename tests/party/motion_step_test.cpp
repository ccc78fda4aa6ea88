// The leader's technique interpreter on hand-made steps: how long display steps show, what the
// instant steps do within the frame, the loops, the trail, effect placement, status infliction,
// and the bound that keeps a technique without a step to show from hanging the frame.
#include "party/motion_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "field/screen_graphics.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_status.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

constexpr int kSheet = 10;   // the leader's sprite sheet slot

class MotionStep : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Actors[1].state = 1;
        Actors[1].hp = 100;
        Actors[1].maxHp = 100;
        Actors[1].code = "tia";
        ActorX[1] = 500;
        ActorY[1] = 300;
        PlayerState = "ATKN1";
        PlayerPose = 1;
        PlayerFrameTimer = 0;
        SecondaryStepPos[1] = 1;
        // Any sheet of the kit will do for watching which cells are drawn.
        ASSERT_TRUE(LoadScrambledTexture(kSheet, "\\data\\qlcg\\ch2\\face.qas"));
    }

    static ActionFrameRecord& Step(int k) { return ActionFrames[1][static_cast<size_t>(k)]; }
    static void Show(int k, int cellX, int duration, int lift = 0) {
        ActionFrameRecord& s = Step(k);
        s.opcode = 1;
        s.operand3 = cellX;
        s.operand4 = 0;
        s.operand1 = 80;
        s.operand2 = 128;
        s.operand5 = -40;
        s.operand6 = -128;
        s.duration = duration;
        s.operand7 = lift;
    }
    static void Op(int k, int opcode, int duration = 0, std::string text = {}) {
        ActionFrameRecord& s = Step(k);
        s.opcode = opcode;
        s.duration = duration;
        s.text1 = std::move(text);
    }

    // One frame of the interpreter; returns the sheet cells x drawn for the body in it.
    std::vector<int> Frame() {
        recorder().clear();
        LeaderStepCount = 0;
        MotionReplaced = 0;
        PlayerMotionStep();
        std::vector<int> cells;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kSheet && d.src.top == 0 && d.scaleY > 0 && (d.colour >> 24) == 0xFF) cells.push_back(d.src.left);
        }
        return cells;
    }
    // The body cell shown in each of `count` frames (-1 for a frame without a body draw).
    std::vector<int> Cells(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            const std::vector<int> cells = Frame();
            shown.push_back(cells.empty() ? -1 : cells.front());
        }
        return shown;
    }
};

TEST_F(MotionStep, DisplayStepsShowForTheirDurationAndTheEndDrawsNothing) {
    Show(1, 0, 3, -20);
    Show(2, 80, 2);
    Op(3, 3);
    // The first step shows duration - 1 frames, an entered one its whole duration; the frame of
    // the END step draws nothing and the leader already stands.
    EXPECT_EQ(Cells(5), (std::vector<int>{0, 0, 80, 80, -1}));
    EXPECT_EQ(PlayerState, "");
}

TEST_F(MotionStep, ShownStepsSetTheLiftAndTheWeaponTrack) {
    Show(1, 0, 2, -30);
    SecondarySteps[1][1] = {0, 12, -40, 1, 1.5, 1};
    SecondarySteps[1][2] = {0, 20, -50, 3, 2.5, 0};
    Frame();
    EXPECT_EQ(ActorJumpZ[1], -30.0f);
    // The track advanced past its first record of one tick.
    EXPECT_EQ(SecondaryStepPos[1], 2);
    EXPECT_EQ(DrawOffsetX, 20);
    EXPECT_EQ(DrawOffsetY, -50);
    EXPECT_FLOAT_EQ(DrawParam, 2.5f);
    EXPECT_EQ(WeaponInFront, 1);
    Frame();
    Frame();
    Frame();
    // The track rests on its last record.
    EXPECT_EQ(SecondaryStepPos[1], 2);
}

TEST_F(MotionStep, AnAttackStepOpensItsWindowInTheFrameOfTheNextShownStep) {
    Show(1, 0, 1);
    Op(2, 25);
    Show(3, 160, 5);
    AttackDuration[1][1] = 7;
    AttackIndex[1] = 0;
    EXPECT_EQ(Frame(), std::vector<int>{160});
    EXPECT_EQ(AttackIndex[1], 1);
    EXPECT_EQ(AttackWindow[1], 7);
    EXPECT_EQ(LastHitName[1], "ATKN1");
}

TEST_F(MotionStep, RestartLoopsWithoutAGapAndStopHoldsThePreviousStep) {
    Show(1, 0, 2);
    Show(2, 80, 2);
    Op(3, 2);
    EXPECT_EQ(Cells(7), (std::vector<int>{0, 80, 80, 0, 80, 80, 0}));

    for (int k = 1; k <= 3; ++k) ActionFrames[1][static_cast<size_t>(k)] = {};
    Show(1, 240, 5);
    Op(2, 33);
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    const std::vector<int> held = Cells(30);
    EXPECT_EQ(held, std::vector<int>(30, 240));
    EXPECT_EQ(PlayerPose, 1);
}

TEST_F(MotionStep, InstantStepsWaitOutTheirDurationWithinTheFrame) {
    Show(1, 0, 1);
    Op(2, 13, 5);   // a step without an effect for the leader, duration 5
    Show(3, 80, 4);
    EXPECT_EQ(Frame(), std::vector<int>{80});
    EXPECT_EQ(PlayerPose, 3);
}

TEST_F(MotionStep, ATechniqueWithNothingToShowEndsTheFrameAtTheBound) {
    struct Case {
        const char* what;
        int fieldSubState;
        int pose;
    } cases[] = {
        {"instant steps that restart forever", 0, 1},
        {"a waiting step while the field is paused", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 1; k <= 4; ++k) ActionFrames[1][static_cast<size_t>(k)] = {};
        if (c.fieldSubState == 0) {
            Op(1, 10, 0, "beep1");
            Op(2, 2);
        } else {
            Show(1, 0, 1);
            Op(2, 13, 5);
            Show(3, 80, 1);
        }
        FieldSubState = c.fieldSubState;
        PlayerPose = c.pose;
        PlayerFrameTimer = 0;
        MotionPassesCut = 0;
        EXPECT_TRUE(Frame().empty());
        EXPECT_EQ(MotionPassesCut, 1);
    }
    FieldSubState = 0;
}

TEST_F(MotionStep, TheTrailDrawsEveryFifthEntryFadingOut) {
    Op(1, 19);
    Step(1).operand3 = 3;
    Show(1, 0, 1);   // step 1 is never entered: the trail is switched on by step 2
    Op(2, 19);
    Step(2).operand3 = 3;
    Show(3, 80, 50);
    for (int i = 0; i < 30; ++i) Frame();
    std::vector<uint32_t> alphas;
    for (const plat::RecordedDraw& d : recorder().draws()) {
        if (d.tag == kSheet && (d.colour >> 24) != 0xFF && d.scaleY > 0) alphas.push_back(d.colour >> 24);
    }
    EXPECT_EQ(alphas, (std::vector<uint32_t>{0xBB, 0x88, 0x66, 0x33}));

    // A trail longer than the history holds is cut to the longest that fits.
    for (int k = 1; k <= 3; ++k) ActionFrames[1][static_cast<size_t>(k)] = {};
    Show(1, 0, 1);
    Op(2, 19);
    Step(2).operand3 = 500;
    Show(3, 80, 50);
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    Frame();
    EXPECT_EQ(AfterimageLength[1], kMaxAfterimageLength);
    for (int i = 0; i < 60; ++i) Frame();
}

TEST_F(MotionStep, StatusStepsReachOnlyMonstersTheAttackHitAndReadTheirOwnResistance) {
    Show(1, 0, 1);
    Op(2, 210, 100);   // poison, chance 100
    Op(3, 213, 100);   // darkness, chance 100
    Step(3).operand5 = 90;
    Show(4, 80, 5);
    AttackIndex[1] = 1;
    AttackName[1][1] = "tiaN1 1 7";
    for (int s : {5, 6, 7}) {
        Actors[static_cast<size_t>(s)].state = 1;
        LastHitName[static_cast<size_t>(s)] = "tiaN1 1 7";
    }
    LastHitName[7] = "another";
    Actors[6].statusResist[1] = 99;   // poison resisted
    Actors[5].statusResist[4] = 99;   // darkness resisted
    base::ScriptRandom(std::vector<float>(24, 0.5f));
    Frame();
    EXPECT_EQ(PoisonFlag[5], 1);
    EXPECT_EQ(PoisonFlag[6], 0);
    EXPECT_EQ(PoisonFlag[7], 0);
    EXPECT_EQ(StatusD[5], 0);
    EXPECT_EQ(StatusD[6], 1);
    EXPECT_EQ(StatusDTimer[6], 90);
    EXPECT_EQ(StatusD[7], 0);
}

TEST_F(MotionStep, EffectsArePlacedAheadByFacingAndAboveTheGroundOnRequest) {
    Show(1, 0, 1);
    Op(2, 11, 0, "EFFmizu1");
    Step(2).operand5 = 30;
    Step(2).operand6 = -1020;
    Show(3, 80, 5);
    Actors[1].facing = 1;
    ActorZ[1] = -100;
    HeightGrid[47][30] = -50;
    CallTraceOn = true;
    Frame();
    ASSERT_EQ(EffectStartCalls.size(), 1u);
    EXPECT_EQ(EffectStartCalls[0].x, 470);              // facing 1: to the left
    EXPECT_EQ(EffectStartCalls[0].y, 50 - 20 + 300);    // 20 above the ground under it

    // The same step for the leader whose sheet faces the other way.
    Actors[1].code = "oli";
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    Frame();
    ASSERT_EQ(EffectStartCalls.size(), 2u);
    EXPECT_EQ(EffectStartCalls[1].x, 530);
}

TEST_F(MotionStep, ATechniqueWithoutStepsEndsAtOnce) {
    PlayerState = "ATKLV";
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(EmptyTechniquesEnded, 1);
}

TEST_F(MotionStep, InvulnerableFramesStayWithinSixteenBits) {
    Show(1, 0, 1);
    Op(2, 209, 30000);
    Show(3, 80, 5);
    Invulnerable[1] = 30000;
    Frame();
    EXPECT_EQ(Invulnerable[1], 32767);
}

}  // namespace
