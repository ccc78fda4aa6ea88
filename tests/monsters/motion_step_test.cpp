// The monster interpreter: how long steps hold, what each step does in a monster slot, the end of
// a motion and of a life, the trail, and the limits that keep a bad technique from hurting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/sound.h"
#include "monster_fixture.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "monsters/motion_step.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using montest::MonsterTest;

// Each test writes a short technique into slot 5 with Hy (a sprite step and its duration) and Op
// (a step with another opcode), calls MonsterMotionStep once per simulated frame, then reads the
// actor record, the per-slot arrays, the recorded draws or the call trace. State carries over from
// call to call, so a test that replays its steps puts frame and frameTicks back first, and one
// that counts draws clears the recorder just before the call it measures.
class MotionStepTest : public MonsterTest {};

TEST_F(MotionStepTest, SpriteStepsHoldForTheirDurationCountingTheFrameTheyAreReached) {
    Hy(5, 1, 0);
    Hy(5, 2, 3);
    Hy(5, 3, 1);
    Op(5, 4, op::kRet);
    std::vector<int> shown;
    // Nine calls cover two full rounds of 3 + 1 frames and the first frame of a third.
    for (int f = 0; f < 9; ++f) {
        MonsterMotionStep(5);
        shown.push_back(Mon(5).frame);
    }
    // Step 1 (duration 0) passes at once; step 2 shows three frames, step 3 one; RET goes back to
    // step 1, which passes in the same frame.
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 2, 2, 2, 3, 2}));
}

TEST_F(MotionStepTest, NonSpriteStepsPassWithinTheFrameTheirDurationCountsPasses) {
    // The cursor starts on this step instead of reaching it during a call, so a duration of 1 is
    // used up by the first call, which goes on to step 2 in the same frame. Many tests below open
    // this way to get their step under test run by a single call.
    Hy(5, 1, 1);
    Op(5, 2, op::kTab, 30);   // acts once when reached, then waits 30 passes
    Hy(5, 3, 5);
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).frame, 3);
    // One heal takes 100 to 180. The 30 waiting passes run inside the same call and must not heal
    // again.
    EXPECT_EQ(Mon(5).hp, 180);
}

TEST_F(MotionStepTest, AfterStep300TheCursorWrapsToOneWithoutLettingItAct) {
    Hy(5, 1, 0, 128, 64);
    // Hy has already stored the cell at 128, 64; changing just the opcode keeps that cell, so the
    // draw can still be traced to step 1.
    Step(5, 1).opcode = op::kTab;   // would heal if it acted
    Hy(5, 300, 0, 64, 0);
    Mon(5).frame = 300;
    recorder().clear();
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).frame, 1);
    EXPECT_EQ(Mon(5).hp, 100);
    const auto draws = SheetDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].src.left, 128);   // drawn with step 1's cell
}

TEST_F(MotionStepTest, FreezeHoldsTheSpriteStepAndAPausedFieldOnlyDraws) {
    Hy(5, 1, 2);
    Hy(5, 2, 2);
    FreezeFlag = 1;
    for (int f = 0; f < 5; ++f) MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).frame, 1);
    FreezeFlag = 0;
    FieldSubState = 1;
    // With duration 0 this step would heal and move on in a single call, so an unchanged frame and
    // hp show that the paused call did no stepping.
    Step(5, 1).opcode = op::kTab;
    Step(5, 1).duration = 0;
    recorder().clear();
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).frame, 1);
    // The count is still 0 after five frozen calls and a paused one, so held time is not charged
    // to the step later.
    EXPECT_EQ(Mon(5).frameTicks, 0);
    EXPECT_EQ(Mon(5).hp, 100);
    EXPECT_FALSE(SheetDraws().empty());
}

TEST_F(MotionStepTest, TheDeathRewardIsBookedAtTheEndStepAndFreesTheSlot) {
    CurrentCharacter = 1;
    CompanionKind = 3;
    // With nextExp far above the gain of 7, the exp differences below are the reward alone.
    Characters[1].nextExp = 100000;
    Companions[3].nextExp = 100000;
    const int32_t leaderExp = Characters[1].exp;
    const int32_t companionExp = Companions[3].exp;
    Points = 10;
    Mon(5).state = -1;
    Mon(5).expValue = 7;
    Mon(5).pointsValue = 5;
    LastAttacker[5] = 1;
    ComboShown = 5;
    ComboHits[5] = 12;
    ComboDamage[5] = 345;
    Hy(5, 1, 1);
    Op(5, 2, op::kEnd);
    recorder().clear();
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).state, 0);
    EXPECT_EQ(Characters[1].exp - leaderExp, 7);
    // The companion gets 3 where the leader gets 7, which fits a half cut down from 3.5; rounding
    // halves to even would give 4.
    EXPECT_EQ(Companions[3].exp - companionExp, 3);
    EXPECT_EQ(Points, 15);
    EXPECT_EQ(BestComboHits, 12);
    EXPECT_EQ(BestComboDamage, 345);
    EXPECT_TRUE(SheetDraws().empty());
}

TEST_F(MotionStepTest, AVanishedMonsterWithHitPointsLeftGivesNothingAtItsEnd) {
    CurrentCharacter = 1;
    Characters[1].nextExp = 100000;
    const int32_t leaderExp = Characters[1].exp;
    Points = 0;
    Mon(5).expValue = 7;
    Mon(5).pointsValue = 5;
    LastAttacker[5] = 1;
    Hy(5, 1, 1);
    Op(5, 2, op::kVanish);
    Hy(5, 3, 2);
    Op(5, 4, op::kEnd);
    MonsterMotionStep(5);
    // The vanish step itself sets state -1 and fade mode 2. The reward test above sets the state
    // directly and leaves hp as the fixture gives it, as this one does, so state -1 alone does not
    // earn the reward.
    EXPECT_EQ(Mon(5).state, -1);
    EXPECT_EQ(MonsterFadeMode[5], 2);
    // Step 3 was reached in the first call and holds two frames: this call is its second, and the
    // next one runs the end step.
    MonsterMotionStep(5);
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).state, 0);
    EXPECT_EQ(Characters[1].exp, leaderExp);
    EXPECT_EQ(Points, 0);
}

TEST_F(MotionStepTest, TheEndOfAKnockDownStartsTheStanceClearsTheHitAndStops) {
    Mon(5).state = 41;
    LastHitName[5] = "Tialwaz1";
    ActorJumpZ[5] = -20;
    ActorZ[5] = -5;
    Hy(5, 1, 1);
    Op(5, 2, op::kEnd);
    Op(5, 3, op::kTab);
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).state, 1);
    EXPECT_EQ(LastHitName[5], "");
    // The lift is folded into the height when the motion ends: -5 + -20 = -25.
    EXPECT_FLOAT_EQ(ActorZ[5], -25);
    EXPECT_EQ(TraceCount("StartActorStance 5"), 2u);   // the end starts it twice, to the same effect
    EXPECT_EQ(Mon(5).hp, 100);                         // nothing after the end acted
}

TEST_F(MotionStepTest, TheElementSwapTogglesTintDefenceAndMagic) {
    Mon(5).defense = 100;
    Mon(5).magic = 100;
    // The swap moves 50 points between the two values and does not scale them: 100/100 becomes
    // 50/150, then adding and taking 50 restores 100/100. Halving and multiplying by 1.5 would not
    // come back to the start.
    struct Expect { int32_t tint; int defense, magic; } expected[] = {
        {0xBBBBFF, 50, 150}, {0xFF8888, 100, 100}, {0xBBBBFF, 50, 150}};
    // Only the cursor and its count are put back; tint, defence and magic carry over, so each row
    // starts from the result of the one before.
    for (const Expect& e : expected) {
        Mon(5).frame = 1;
        Mon(5).frameTicks = 0;
        Hy(5, 1, 1);
        Op(5, 2, op::kElementSwap);
        Hy(5, 3, 9);
        MonsterMotionStep(5);
        EXPECT_EQ(Mon(5).tint, e.tint);
        EXPECT_EQ(Mon(5).defense, e.defense);
        EXPECT_EQ(Mon(5).magic, e.magic);
    }
}

TEST_F(MotionStepTest, SixteenBitValuesSaturate) {
    Mon(5).defense = 32760;
    Mon(5).magic = -32760;
    Invulnerable[5] = 32000;
    Hy(5, 1, 1);
    Op(5, 2, op::kElementSwap);
    Op(5, 3, op::kMuteki, 0);
    Step(5, 3).duration = 5000;
    Hy(5, 4, 9);
    // This tint selects the direction that adds to defence and takes from magic, pushing both past
    // their limits: 32760 + 50 = 32810 stops at 32767, and -32760 - 50 = -32810 stops at -32768.
    // Invulnerability would reach 32000 + 5000 = 37000 and stops at 32767 too.
    Mon(5).tint = 0xBBBBFF;
    MonsterMotionStep(5);
    EXPECT_EQ(Mon(5).defense, 32767);
    EXPECT_EQ(Mon(5).magic, -32768);
    EXPECT_EQ(Invulnerable[5], 32767);
}

TEST_F(MotionStepTest, EffectsStartOnlyOverTheHeightGridColumns) {
    // The position plus operand5 decides: 1049 and -9 still start the effect, while 1050, -10 and
    // -95 do not. The lower bound therefore lies a little below zero, not at zero.
    struct Case { float x; int offset; bool starts; } cases[] = {
        {1000, 49, true}, {1000, 50, false}, {5, -14, true}, {5, -15, false}, {5, -100, false}};
    for (const Case& c : cases) {
        EffectStartCalls.clear();
        ActorX[5] = c.x;
        Mon(5).frame = 1;
        Mon(5).frameTicks = 0;
        Hy(5, 1, 1);
        Op(5, 2, op::kEffect);
        Step(5, 2).operand5 = c.offset;
        Step(5, 2).operand6 = -30;
        Step(5, 2).text1 = "EFFtest";
        Hy(5, 3, 9);
        MonsterMotionStep(5);
        ASSERT_EQ(EffectStartCalls.size(), c.starts ? 1u : 0u) << c.x << " " << c.offset;
        if (c.starts) {
            EXPECT_EQ(EffectStartCalls[0].name, "EFFtest");
            EXPECT_EQ(EffectStartCalls[0].y, 270);
        }
    }
}

TEST_F(MotionStepTest, AnEleventhAttackOpensNoWindowAndIsTestedAgainstNothing) {
    AttackDuration[5][10] = 7;
    AttackName[5][10] = "ztstwaz1-10";
    // Each kDam advances the index before using it, so the first one opens attack 10 with its
    // duration of 7 and the second moves on to 11.
    AttackIndex[5] = 9;
    Hy(5, 1, 1);
    Op(5, 2, op::kDam);
    Hy(5, 3, 1);
    Op(5, 4, op::kDam);
    Op(5, 5, op::kPoison, 100);
    Hy(5, 6, 9);
    MonsterMotionStep(5);
    EXPECT_EQ(AttackWindow[5], 7);
    // Cleared by hand so that a window opened by the second kDam would show.
    AttackWindow[5] = 0;
    LastHitName[1] = "";
    Actors[1].hp = 50;
    base::ScriptRandom({0.99f, 0.0f});
    MonsterMotionStep(5);
    EXPECT_EQ(AttackIndex[5], 11);
    EXPECT_EQ(AttackWindow[5], 0);
    EXPECT_EQ(PoisonFlag[1], 0);   // the empty name of a missing definition matches nothing
}

TEST_F(MotionStepTest, RegenerationInAMonsterSlotDoesNothing) {
    RegenFlag = {0, 0};
    RegenAmount = {0, 0};
    Hy(5, 1, 1);
    Op(5, 2, op::kRegen);
    Step(5, 2).operand5 = 40;
    Op(5, 3, op::kTab);
    Hy(5, 4, 9);
    // One call runs it all: step 1 is used up, the regeneration step passes without its operand of
    // 40 reaching either entry, and kTab heals before the cursor rests on step 4.
    MonsterMotionStep(5);
    EXPECT_EQ(RegenFlag[0] + RegenFlag[1], 0);
    EXPECT_EQ(RegenAmount[0] + RegenAmount[1], 0);
    EXPECT_EQ(Mon(5).hp, 180);   // and the stepping went on past it
}

TEST_F(MotionStepTest, ATechniqueThatNeverRestsIsCutAfterABoundedNumberOfPasses) {
    Op(5, 1, 0);
    // The jump back to step 1 closes a loop with no sprite step to rest on, so only the limit on
    // passes lets the call return. The limit applies to each call anew, hence one more cut per
    // call.
    Op(5, 2, op::kRet);
    MonsterMotionStep(5);
    EXPECT_EQ(MonsterPassesCut, 1);
    MonsterMotionStep(5);
    EXPECT_EQ(MonsterPassesCut, 2);
}

TEST_F(MotionStepTest, AChainReturnsWithoutDrawingSoThePassRunsTheSlotAgain) {
    Hy(5, 1, 1);
    Op(5, 2, op::kChain);
    Step(5, 2).text1 = "ztstwaz2";
    recorder().clear();
    MonsterMotionStep(5);
    // This is the mark left for the caller. Nothing was drawn, so the monster would be missing
    // from the frame if the slot were not run again.
    EXPECT_EQ(MotionReplaced, -1);
    EXPECT_EQ(TraceCount("LoadActorTechnique 5 ztstwaz2"), 1u);
    EXPECT_TRUE(SheetDraws().empty());
}

TEST_F(MotionStepTest, TheLiftOfTheRestingStepAndTheSecondTrackFeedTheDrawing) {
    Hy(5, 1, 1);
    Hy(5, 2, 9);
    Step(5, 2).operand7 = -40;
    SecondarySteps[5][1] = {0, 3, 4, 1, 0.5, 1};
    SecondarySteps[5][2] = {0, 7, 8, 0, 0.25, 0};   // duration 0: the track stays on record 1
    MonsterMotionStep(5);
    EXPECT_FLOAT_EQ(ActorJumpZ[5], -40);
    EXPECT_EQ(SecondaryStepPos[5], 1);
    // The 3 comes from record 1; a 7 here would mean the track had moved on to record 2.
    EXPECT_EQ(DrawOffsetX, 3);
    EXPECT_EQ(WeaponInFront, 0);
}

TEST_F(MotionStepTest, TrailsAreClampedAndShowEveryFifthEntryWithFadingAlphas) {
    Hy(5, 1, 1);
    Op(5, 2, op::kTrail);
    Step(5, 2).operand3 = 500;
    Hy(5, 3, 1000);
    MonsterMotionStep(5);
    EXPECT_EQ(AfterimageLength[5], kMaxAfterimageLength);
    for (int f = 0; f < 60; ++f) MonsterMotionStep(5);
    recorder().clear();
    // The count below is ten copies, from entries 5, 10 and so on to 50, plus the monster itself.
    MonsterMotionStep(5);
    // Entries 5..50 hold sprite steps; 55..100 keep what the trail step filled in (not a sprite
    // step, so not drawn), and the history never reads past its end.
    EXPECT_EQ(SheetDraws().size(), 11u);

    AfterimageLength[5] = 3;
    recorder().clear();
    MonsterMotionStep(5);
    std::vector<uint32_t> alphas;
    for (const plat::RecordedDraw& d : SheetDraws()) alphas.push_back(d.colour >> 24);
    // The top byte of each colour is its alpha: four copies fade from 0xBB to 0x33, and the opaque
    // monster is drawn last, over them.
    EXPECT_EQ(alphas, (std::vector<uint32_t>{0xBB, 0x88, 0x66, 0x33, 0xFF}));
}

TEST_F(MotionStepTest, VoicesUseTheSlotChannelAndSoundsChannelEleven) {
    Hy(5, 1, 1);
    Op(5, 2, op::kVoice);
    Step(5, 2).text1 = "can1";
    Op(5, 3, op::kSound);
    Step(5, 3).text1 = "crash1";
    Hy(5, 4, 9);
    MonsterMotionStep(5);
    EXPECT_EQ(SoundNames[5][10], "\\data\\def\\can1");
    // Monster slots end at 10, so channel 11 cannot collide with the voice channel of a monster
    // slot.
    EXPECT_EQ(SoundNames[11][10], "\\data\\def\\crash1");
}

TEST_F(MotionStepTest, AQuakeStepShakesTheBackgroundAndTurnFlipsTheFacing) {
    Hy(5, 1, 1);
    Op(5, 2, op::kQuake);
    Step(5, 2).operand5 = 25;
    Op(5, 3, op::kTurn);
    Hy(5, 4, 9);
    MonsterMotionStep(5);
    EXPECT_EQ(QuakeFrames, 25);
    EXPECT_EQ(Mon(5).facing, 1);
}

TEST_F(MotionStepTest, ASlotAboveTenIsIgnored) {
    // What a step of any slot could change, for every actor slot.
    auto snapshot = [] {
        // Everything is widened to double so that whole numbers and float positions fit in one row
        // and compare exactly.
        std::vector<std::vector<double>> rows;
        for (size_t s = 0; s < Actors.size(); ++s) {
            const ActorRecord& a = Actors[s];
            rows.push_back({static_cast<double>(a.frame), static_cast<double>(a.frameTicks),
                            static_cast<double>(a.state), static_cast<double>(a.facing), static_cast<double>(a.hp),
                            ActorX[s], ActorY[s], ActorZ[s], ActorJumpZ[s], static_cast<double>(ActorMoveMode[s]),
                            static_cast<double>(AttackWindow[s])});
        }
        return rows;
    };
    // Props stand in slots 11..15 and the monster in slot 5 is on a step that one pass would end.
    for (int s = 11; s <= 15; ++s) {
        Mon(s).state = 1;
        Mon(s).frame = 1;
        ActorX[static_cast<size_t>(s)] = 60.0f * static_cast<float>(s);
    }
    // A duration of 0 makes any pass over slot 5 visible, so a bad slot number that ended up
    // stepping the real monster would change the snapshot.
    Hy(5, 1, 0);
    Hy(5, 2, 1);
    const auto before = snapshot();
    recorder().clear();
    CallTrace.clear();
    // These two are running totals, so they are compared with their values before the calls
    // instead of with zero.
    const int draws = base::RandomDrawCount();
    const int cut = MonsterPassesCut;
    // Slots 11 and 15 hold props in state 1, so the slot number and not the state must turn them
    // away. The check has to come before any array access, since -1 used as an index would reach
    // outside the arrays.
    for (int slot : {11, 15, 16, 400, -1}) MonsterMotionStep(slot);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(MonsterPassesCut, cut);   // no step loop ran, not even one cut short
    EXPECT_TRUE(recorder().draws().empty());
    EXPECT_TRUE(CallTrace.empty());
    EXPECT_EQ(base::RandomDrawCount(), draws);
}

}  // namespace
