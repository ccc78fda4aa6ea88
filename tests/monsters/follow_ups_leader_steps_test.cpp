// Follow-ups after a hit on the leader, the combo hand-over of the leader characters' doubles,
// and the steps that act on the leader: statuses with their own resistance, the guard drain, the
// knock-down, the hold and its placement, and the throw.
#include <gtest/gtest.h>

#include <string>

#include "base/random.h"
#include "combat/technique_start.h"
#include "monster_fixture.h"
#include "monsters/follow_ups.h"
#include "monsters/leader_steps.h"
#include "monsters/motion_step.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "persist/config.h"
#include "shell/actor_pass.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using montest::MonsterTest;

// The suite calls the follow-up, combo and leader steps directly for the monster in slot 5, with
// the leader in slot 1. State is shared through globals: a step counts as a hit when
// LastHitName[1] equals the monster's current AttackName entry, and results are read back from
// those globals and from CallTrace. Random rolls come from a scripted list, so each expected
// result depends on the order in which a step draws. LeaderStepTest reuses the same setup for the
// steps that change the leader's condition. Globals keep their values between calls within a test,
// so many checks build on the ones before them.
class FollowUpTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        AttackIndex[5] = 1;
        AttackName[5][1] = "ztstwaz1-1";
        Actors[1].hp = 100;
        Actors[1].maxHp = 200;
    }
    // Copying the current attack name, rather than a literal, keeps the two in step. Check
    // restores the same name on each call, so one HitLeader covers a whole series of checks.
    void HitLeader() { LastHitName[1] = AttackName[5][1]; }
    // Runs CHECK with the scripted draws; returns the technique loaded ("" none).
    std::string Check(const std::string& code, std::vector<float> draws = {}) {
        Mon(5).code = code;
        AttackIndex[5] = 1;   // a load (even of a missing file) resets these two
        AttackName[5][1] = "ztstwaz1-1";
        CallTrace.clear();
        // Cleared before the run so that the check below can tie it to this call: it must become
        // -1 exactly when a technique was loaded.
        MotionReplaced = 0;
        base::ScriptRandom(std::move(draws));
        RunCheckStep(5);
        std::string loaded;
        for (const std::string& c : CallTrace) {
            // The prefix is 21 characters long, so substr(21) leaves the bare technique name. A
            // later load overwrites an earlier one, which makes the last load the result.
            if (c.rfind("LoadActorTechnique 5 ", 0) == 0) loaded = c.substr(21);
        }
        EXPECT_EQ(MotionReplaced, loaded.empty() ? 0 : -1) << code;
        return loaded;
    }
};

TEST_F(FollowUpTest, AMissChangesNothingAndAHitChainsBySpecies) {
    // HitLeader has not been called yet, so this "zhip" run is the miss. The same code with no
    // draws loads "zhipwaz2b" in the table below once the hit is recorded.
    EXPECT_EQ(Check("zhip"), "");
    HitLeader();
    // Draws are listed in the order they are consumed. For "zhar", a first draw of 0.9 gives waz2,
    // while 0.0 fails that roll and passes on to a second one, which loads waz4 at level 23. The
    // "zjab" pair pins its level limit between 10 and 11.
    struct Case { const char* code; int level; std::vector<float> draws; const char* loaded; } cases[] = {
        {"zhip", 1, {}, "zhipwaz2b"},
        {"zmum", 1, {0.0f}, "zmumwaz1b"},
        {"zmub", 1, {0.9f}, "zmubwaz1c"},
        {"zval", 1, {0.0f}, "zvalwaz5b"},
        {"zdea", 1, {0.5f}, "zdeawaz1c"},
        {"zeab", 1, {0.5f}, "zeabwaz1b"},
        {"zzok-E", 1, {0.0f}, "zzok-Ewaz2"},
        {"zhar", 19, {0.9f}, "zharwaz2"},
        {"zhar", 19, {0.0f, 0.9f}, ""},          // level 19: no second chance
        {"zhar", 23, {0.0f, 0.9f}, "zharwaz4"},
        {"zjab", 10, {}, ""},
        {"zjab", 11, {}, "zjabwaz4b"},
        {"zwog", 1, {0.0f}, ""},
        {"zwog", 1, {0.5f}, "zwogwaz3b"},
        {"zang", 1, {0.5f, 0.5f}, "zangwaz3"},
        {"zang", 1, {0.5f, 0.8f}, "zangwaz2"},
        {"zdem", 1, {0.0f}, "zdemwaz6"},
        {"zxyz", 99, {}, ""},
    };
    for (const Case& c : cases) {
        Mon(5).level = c.level;
        Mon(5).subCode = "zhar";
        EXPECT_EQ(Check(c.code, c.draws), c.loaded) << c.code << " level " << c.level;
    }
}

TEST_F(FollowUpTest, ConditionsOnTheLeaderAndTheGame) {
    HitLeader();
    Mon(5).level = 30;
    // Level and draw are the same in both runs, so the difficulty alone decides whether "zwyv"
    // chains.
    Difficulty = 0;
    EXPECT_EQ(Check("zwyv", {0.9f}), "");
    Difficulty = 1;
    EXPECT_EQ(Check("zwyv", {0.9f}), "zwyvwaz3b");

    // Without armour and with the leader standing, nothing follows. The armour then stays at 1, so
    // the last of the three runs shows a knocked-down leader leading to waz2 instead of waz1b.
    Mon(5).armor = 0;
    PlayerKnockedDown = 0;
    EXPECT_EQ(Check("zman", {0.0f}), "");
    Mon(5).armor = 1;
    EXPECT_EQ(Check("zman", {0.9f}), "zmanwaz1b");
    PlayerKnockedDown = -1;
    EXPECT_EQ(Check("zman", {0.0f}), "zmanwaz2");

    PlayerKnockedDown = 0;
    PlayerState = "";
    EXPECT_EQ(Check("zgar", {0.0f}), "zgarwaz2c");
    PlayerState = "SIN";
    // With the state "SIN" the follow-up depends on distance: 80 across is out of reach and 60 is
    // within it, at equal depth.
    ActorX[1] = ActorX[5] + 80;
    ActorY[1] = ActorY[5];
    EXPECT_EQ(Check("zgar", {0.0f}), "");
    ActorX[1] = ActorX[5] + 60;
    EXPECT_EQ(Check("zgar", {0.0f}), "zgarwaz3");

    // A leader with 5 hit points left does not trigger this chain; it needs hit points of 0.
    Actors[1].hp = 5;
    EXPECT_EQ(Check("zzok-W", {0.0f}), "");
    Actors[1].hp = 0;
    EXPECT_EQ(Check("zzok-W", {0.0f}), "zzok-Wwaz2");

    GrabHolder = 0;
    EXPECT_EQ(Check("zsks"), "");
    GrabHolder = 5;
    EXPECT_EQ(Check("zsks"), "zskswaz2c");
}

// SpawnSpeedX[5] serves here as the phase counter, and Check does not reset it, so the runs must
// stay in this order. "zmin" goes from 0 to 1 with MTH, then from 1 to 2 with MT1b. At phase 2 a
// first draw of 0.9 loads nothing, while 0.0 followed by 0.9 loads MT3.
TEST_F(FollowUpTest, TheMinotaurChainsByItsPhase) {
    HitLeader();
    Mon(5).subCode = "zmin";
    SpawnSpeedX[5] = 0;
    EXPECT_EQ(Check("zmin", {0.0f}), "zminwazMTH");
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 1);
    EXPECT_EQ(Check("zmin", {0.0f}), "zminwazMT1b");
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 2);
    EXPECT_EQ(Check("zmin", {0.9f}), "");
    EXPECT_EQ(Check("zmin", {0.0f, 0.9f}), "zminwazMT3");
    // This variant skips the MTH stage: from phase 0 it loads MT1 and lands directly on phase 2.
    Mon(5).subCode = "zminb";
    Mon(5).name = "アヌビス";
    SpawnSpeedX[5] = 0;
    EXPECT_EQ(Check("zmin", {0.0f}), "zminwazMT1");
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 2);
}

TEST_F(FollowUpTest, RenHandsTheComboToTheCharacterOnHalfTheRolls) {
    struct Case { const char* code; float draw; const char* loaded; } cases[] = {
        {"tia", 0.0f, "tiawaz2"}, {"mor", 0.0f, "morwaz1b"},
        {"cro", 0.2f, "crowaz1c"}, {"cro", 0.7f, ""}, {"ztst", 0.0f, ""}};
    for (const Case& c : cases) {
        Mon(5).code = c.code;
        // MonWorkA holds the combo stage. It moves from 1 to 2 only when a technique loads, so a
        // failed roll such as 0.7 for "cro" leaves the stage where it was.
        MonWorkA[5] = 1;
        CallTrace.clear();
        base::ScriptRandom({c.draw});
        RunRenStep(5);
        const std::string loaded = std::string("LoadActorTechnique 5 ") + c.loaded;
        const bool called = !CallTrace.empty() && CallTrace.back() == loaded;
        EXPECT_EQ(called, std::string(c.loaded) != "") << c.code;
        EXPECT_EQ(MonWorkA[5], called ? 2.0f : 1.0f) << c.code;
        // A code without a combo chain must not consume a draw, since an extra one would shift
        // every later roll in a scripted or seeded run.
        EXPECT_EQ(base::RandomDrawCount(), std::string(c.code) == "ztst" ? 0 : 1);
    }
}

class LeaderStepTest : public FollowUpTest {
protected:
    // For status steps the record's duration field carries the chance in percent, not a time; the
    // length of the status travels in operand5.
    ActionFrameRecord StatusStep(int opcode, int chance, int frames) {
        ActionFrameRecord s;
        s.opcode = opcode;
        s.duration = chance;
        s.operand5 = frames;
        return s;
    }
};

TEST_F(LeaderStepTest, EachStatusReadsItsOwnResistance) {
    HitLeader();
    // Resistances 1 poison 10, 2 paralysis 20, 3 faint 30, 4 darkness 40, 5 unused 99.
    Actors[1].statusResist = {0, 10, 20, 30, 40, 99};
    // The first draw is tested against the resistance and must exceed it: with poison resistance
    // 10, a draw of 0.11 takes hold and 0.10 is refused. The pairs sit on either side of each
    // limit, so reading another status's entry would fail a case.
    struct Case { int opcode; float first; bool takes; } cases[] = {
        {op::kPoison, 0.11f, true},   {op::kPoison, 0.10f, false},  {op::kParalyse, 0.21f, true},
        {op::kParalyse, 0.20f, false}, {op::kFaint, 0.31f, true},    {op::kFaint, 0.30f, false},
        {op::kDarken, 0.41f, true},   {op::kDarken, 0.40f, false},
    };
    for (const Case& c : cases) {
        PoisonFlag[1] = StatusA[1] = StatusB[1] = StatusD[1] = 0;
        // The hit is recorded again for each case because a status that takes hold can clear
        // LastHitName, as paralysis does; the next case would then count as a miss.
        LastHitName[1] = AttackName[5][1];
        base::ScriptRandom({c.first, 0.0f});
        LeaderStatusStep(5, StatusStep(c.opcode, 100, 77));
        const int flag = c.opcode == op::kPoison ? PoisonFlag[1]
                         : c.opcode == op::kParalyse ? StatusA[1]
                         : c.opcode == op::kFaint   ? StatusB[1]
                                                    : StatusD[1];
        EXPECT_EQ(flag, c.takes ? 1 : 0) << c.opcode << " " << c.first;
    }
    // Only the flags are reset between cases, so the 77 frames set by the successful darkness case
    // must still stand after the refused one.
    EXPECT_EQ(StatusDTimer[1], 77);
}

TEST_F(LeaderStepTest, ParalysisTakesTheLeaderDownAndForgetsTheHit) {
    HitLeader();
    ActorMoveMode[1] = 2;
    // 0.9 gets past the resistance, and 0.0 then falls under the 50 percent chance.
    base::ScriptRandom({0.9f, 0.0f});
    LeaderStatusStep(5, StatusStep(op::kParalyse, 50, 120));
    EXPECT_EQ(StatusA[1], 1);
    EXPECT_EQ(StatusATimer[1], 120);
    EXPECT_EQ(PlayerState, "DOWN");
    EXPECT_EQ(LastHitName[1], "");
    EXPECT_EQ(ActorMoveMode[1], 0);
    EXPECT_EQ(TraceCount("StartPlayerPose 7"), 1u);
    // A chance of 0 never takes hold; a fallen leader or a miss is never touched.
    HitLeader();
    base::ScriptRandom({0.9f, 0.0f});
    // The second draw is 0.0, the lowest possible roll, and still fails against a chance of 0, so
    // the comparison has to be strict.
    LeaderStatusStep(5, StatusStep(op::kPoison, 0, 0));
    EXPECT_EQ(PoisonFlag[1], 0);
    Actors[1].hp = 0;
    base::ScriptRandom({0.9f, 0.0f});
    LeaderStatusStep(5, StatusStep(op::kPoison, 100, 0));
    EXPECT_EQ(PoisonFlag[1], 0);
    // No draw was consumed, which shows that the check for a fallen leader comes before the rolls.
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(LeaderStepTest, GuardDrainHealAndTurn) {
    HitLeader();
    // The drain starts although the chance field is 0 and no draws are scripted, unlike poison
    // above, which is refused at chance 0.
    LeaderStatusStep(5, StatusStep(op::kStamina, 0, 90));
    EXPECT_EQ(StaminaDrainFlag, 1);
    EXPECT_EQ(StaminaDrainFrames, 90);
    PoisonFlag[1] = 1;
    StatusD[1] = 1;
    LeaderHealStep();
    // Healing fills up to maxHp: the leader starts at 100 of 200.
    EXPECT_EQ(Actors[1].hp, 200);
    EXPECT_EQ(PoisonFlag[1] + StatusD[1], 0);
    base::ScriptRandom({0.7f});
    LeaderTurnStep();
    EXPECT_EQ(Actors[1].facing, 1);
}

TEST_F(LeaderStepTest, KnockDownOnlyByTheLastAttacker) {
    PlayerState = "DAM";
    LastPlayerAttacker = 6;
    LeaderKnockDownStep(5);
    EXPECT_EQ(PlayerKnockedDown, 0);
    LastPlayerAttacker = 5;
    LeaderKnockDownStep(5);
    EXPECT_EQ(PlayerKnockedDown, -1);
    EXPECT_EQ(TraceCount("PlayDamageVoice"), 1u);
    Actors[1].hp = 0;
    // Reset so that the last check can tell the cases apart: with no hit points left the step sets
    // CollapseKind to 1 and must leave the knock-down flag alone.
    PlayerKnockedDown = 0;
    LeaderKnockDownStep(5);
    EXPECT_EQ(CollapseKind, 1);
    EXPECT_EQ(PlayerKnockedDown, 0);
}

TEST_F(LeaderStepTest, TheHoldPlacesTheLeaderAndTheThrowEndsIt) {
    ActionFrameRecord lock;
    lock.opcode = op::kLock;
    lock.operand5 = 40;
    lock.operand6 = 5;
    lock.operand3 = -30;
    PlayerState = "DAM";
    LastPlayerAttacker = 5;
    Mon(5).facing = 1;
    Mon(5).state = 5;
    FloorHeight[1] = 0;
    // The attacker and the "DAM" state already allow a hold, so only the existing holder can
    // refuse this call; in the next call only the armour can.
    GrabHolder = 6;   // another monster holds the leader
    LeaderHoldStep(5, lock, false);
    EXPECT_EQ(GrabHolder, 6);
    GrabHolder = 0;
    Actors[1].armor = 3;   // super-armour
    LeaderHoldStep(5, lock, false);
    EXPECT_EQ(GrabHolder, 0);
    Actors[1].armor = 0;
    LeaderHoldStep(5, lock, false);
    EXPECT_EQ(GrabHolder, 5);
    EXPECT_EQ(GrabPoseKind, 1);
    // With the holder at (400, 300) and facing 1, operand5 is subtracted across, 400 - 40 = 360,
    // and operand6 is added in depth, 300 + 5 = 305. Operand3 gives the height, where negative
    // values are above the floor.
    EXPECT_FLOAT_EQ(ActorX[1], 360);
    EXPECT_FLOAT_EQ(ActorY[1], 305);
    EXPECT_FLOAT_EQ(ActorZ[1], -30);
    EXPECT_EQ(TraceCount("StartPlayerPose 5"), 1u);
    LeaderHoldStep(5, lock, false);   // same hold: no new pose
    EXPECT_EQ(TraceCount("StartPlayerPose 5"), 1u);
    lock.operand3 = 50;               // below the leader's floor: kept on it
    LeaderHoldStep(5, lock, true);
    EXPECT_FLOAT_EQ(ActorZ[1], 0);
    // Passing true as the last argument selects pose 16 instead of 5, and the change of pose
    // starts it even though the holder is the same.
    EXPECT_EQ(TraceCount("StartPlayerPose 16"), 1u);
    lock.operand3 = -700;             // too high: the holder's own spot
    LeaderHoldStep(5, lock, true);
    EXPECT_FLOAT_EQ(ActorX[1], 400);
    EXPECT_FLOAT_EQ(ActorZ[1], 0);

    // A release from a monster that is not the holder is ignored. The holder's own release clears
    // the hold, the pose kind and the last attacker, and throws the leader down.
    LeaderReleaseStep(6);
    EXPECT_EQ(GrabHolder, 5);
    LeaderReleaseStep(5);
    EXPECT_EQ(GrabHolder, 0);
    EXPECT_EQ(GrabPoseKind, 0);
    EXPECT_EQ(LastPlayerAttacker, 0);
    EXPECT_EQ(TraceCount("PlayerThrowDown 5"), 1u);
}

TEST_F(LeaderStepTest, AHoldThatTakesTheLastHitPointsEndsTheGame) {
    ActionFrameRecord lock;
    lock.opcode = op::kLock2;
    PlayerState = "DAM";
    LastPlayerAttacker = 5;
    Actors[1].hp = 0;
    Mon(5).state = 5;
    // With hit points at 0 the hold still starts its pose, but also sets the state to "SIN" and
    // CollapseKind to 2, where the knock-down step gives 1.
    LeaderHoldStep(5, lock, true);
    EXPECT_EQ(PendingState, 10);
    EXPECT_EQ(CollapseKind, 2);
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_EQ(TraceCount("StartPlayerPose 16"), 1u);
}

}  // namespace
