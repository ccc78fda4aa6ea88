// The companion's decisions: technique choice and targets, the follow-up chain, the idle and walk
// decisions, movement aims, and the per-frame update (knock-back, hit-stun, getting up, falling).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "combat/technique_opcodes.h"
#include "companion_fixture.h"
#include "items/item_table.h"
#include "media/particles.h"
#include "party/companion.h"
#include "party/companion_update.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

using CompanionTest = partytest::CompanionFixture;

// ---- technique choice and targets ----

TEST_F(CompanionTest, HealAimsAtALeaderAtASixthOfItsHitPointsButNeverAtAFallenOne) {
    // The heal needs hit points above zero and no more than maxHp / 6, with the limit itself
    // included: for 120 that is 20, so 20 is healed and 21 is not.
    struct Case { int maxHp, hp; bool healed; } cases[] = {
        {120, 20, true},    // exactly a sixth
        {120, 21, false},
        {100, 16, true},    // 16 <= 16.67
        {100, 17, false},
        {120, 1, true},
        {120, 0, false},    // down: not healed
        {120, -5, false},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh setup, since the row before may have left the target at 1
        // and the state at 5.
        PrepareCompanion();
        // The arguments are the technique's number, its file suffix, its kind (0 attack, 1 cure, 2
        // heal) and its window in x and y. An optional sixth sets the range of the draw that
        // decides whether it is picked.
        GiveTechnique(2, "waz4", 2, 200, 100);
        Actors[1].maxHp = c.maxHp;
        Actors[1].hp = c.hp;
        CompanionChooseTechnique(4);
        // Target 1 is the leader's slot and 0 means no target. State 5 is a technique under way,
        // and state 1 is the idle stance the companion stays in when nothing starts.
        EXPECT_EQ(CompanionTarget, c.healed ? 1 : 0) << c.maxHp << " " << c.hp;
        EXPECT_EQ(Actors[4].state, c.healed ? 5 : 1) << c.hp;
    }
}

TEST_F(CompanionTest, CureAndHealNeedTheLeaderStrictlyInsideTheWindow) {
    // Distances are measured from the companion at (440, 300). Either axis alone can refuse the
    // technique, and the last row holds the heal to the same strict limit as the cure.
    struct Case { int kind; float leaderX, leaderY; int status; bool aimed; } cases[] = {
        {1, 500, 300, 1, true},    // poisoned, 60 away in a window of 61
        {1, 500, 300, 0, false},   // nothing to cure
        {1, 501, 300, 1, false},   // 61 away: outside
        {1, 500, 321, 1, false},   // 21 deep in a window of 21
        {2, 501, 300, 0, false},
    };
    for (const Case& c : cases) {
        PrepareCompanion();
        GiveTechnique(1, "waz4", c.kind, 61, 21);
        ActorX[1] = c.leaderX;
        ActorY[1] = c.leaderY;
        PoisonFlag[1] = c.status;
        Actors[1].hp = 10;
        CompanionChooseTechnique(4);
        EXPECT_EQ(CompanionTarget, c.aimed ? 1 : 0) << c.kind << " " << c.leaderX << " " << c.leaderY;
    }
    // Each of the four statuses calls for the cure.
    for (std::array<int, 11>* status : {&StatusA, &PoisonFlag, &StatusB, &StatusD}) {
        PrepareCompanion();
        GiveTechnique(1, "waz4", 1, 200, 100);
        (*status)[1] = 1;
        CompanionChooseTechnique(4);
        EXPECT_EQ(CompanionTarget, 1);
    }
}

// The distance decides first and the slot number only breaks a tie, so the scan must replace its
// candidate on a strictly smaller distance and not on an equal one.
TEST_F(CompanionTest, AnAttackStartsOnTheNearestMonsterInItsWindowWithTiesToTheLowerSlot) {
    GiveTechnique(1, "waz4", 0, 150, 60);
    PutMonster(8, 540, 300);   // 100 away
    PutMonster(6, 340, 300);   // 100 away on the other side: the lower slot wins the tie
    PutMonster(5, 600, 300);   // 160: outside the window
    // The fourth argument is the monster's hit points. With 0, slot 7 is passed over even though
    // it is only 10 pixels away and would otherwise be the nearest.
    PutMonster(7, 450, 300, 0);   // near, but cannot be hit
    base::ScriptRandom({0.0f});
    CompanionChooseTechnique(4);
    EXPECT_EQ(CompanionTarget, 6);
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(Actors[4].facing, 1);   // slot 6 lies toward smaller x
    EXPECT_EQ(Actors[4].frame, 1);
    // A search with rfind from position 0 can only match at the very start, so a result of 0 means
    // the stored name begins with this text, whatever follows it.
    EXPECT_EQ(AttackName[4][1].rfind("zinuwaz4", 0), 0u);   // the file "zinu" + "waz4" was loaded
    // A nearer monster in a later slot takes over.
    PrepareCompanion();
    GiveTechnique(1, "waz4", 0, 150, 60);
    PutMonster(6, 340, 300);
    // Slot 9 is 40 pixels away in x against 100 for slot 6, so the later slot wins on distance. It
    // lies toward larger x, hence facing 0 below.
    PutMonster(9, 480, 310);
    CompanionChooseTechnique(4);
    EXPECT_EQ(CompanionTarget, 9);
    EXPECT_EQ(Actors[4].facing, 0);
}

// The techniques are gone through in number order, each taking one draw from its own range, and
// the last one to draw 0 is kept. The target is looked for according to the kind of that final
// choice.
TEST_F(CompanionTest, ALaterTechniqueThatDrawsZeroOverridesAnEarlierOne) {
    GiveTechnique(1, "waz4", 2, 200, 100, 3);   // a heal
    GiveTechnique(2, "waz5", 0, 200, 100, 4);   // an attack
    GiveTechnique(4, "waz1", 2, 200, 100, 2);   // a heal again
    PutMonster(5, 500, 300);
    Actors[1].hp = 100;                         // the leader needs no heal
    // Draws: technique 1 -> 0, 2 -> 0, 4 -> 1: technique 2, the attack.
    base::ScriptRandom({DrawOf(0, 3), DrawOf(0, 4), DrawOf(1, 2)});
    CompanionChooseTechnique(4);
    EXPECT_EQ(base::RandomDrawCount(), 3);
    EXPECT_EQ(CompanionTarget, 5);
    EXPECT_EQ(AttackName[4][1].rfind("zinuwaz5", 0), 0u);
    // Technique 4 draws 0 as well: the heal wins, and a healthy leader is no target.
    PrepareCompanion();
    GiveTechnique(2, "waz5", 0, 200, 100, 4);
    GiveTechnique(4, "waz1", 2, 200, 100, 2);
    PutMonster(5, 500, 300);
    Actors[1].hp = 100;
    base::ScriptRandom({DrawOf(0, 4), DrawOf(0, 2)});
    CompanionChooseTechnique(4);
    // There is no falling back to the attack: once the heal has won the draws, the monster 60
    // pixels away is not considered and the companion stays idle.
    EXPECT_EQ(CompanionTarget, 0);
    EXPECT_EQ(Actors[4].state, 1);
}

// ---- the follow-up chain ----

class CompanionFollowUp : public CompanionTest {
protected:
    // Puts the companion in the middle of an attack on slot 7, which stands 80 pixels away and so
    // well inside the window of 150. Level 10 and critical 20 give the chain its first limit of
    // 30.
    void Ready() {
        PrepareCompanion();
        Rec().level = 10;
        Actors[4].critical = 20;
        GiveTechnique(3, "waz4", 0, 150, 60);
        PutMonster(7, 520, 300);
        CompanionTarget = 7;
        Actors[4].state = 5;
        // Switched on beforehand so that a follow-up can be seen to switch it off, while a broken
        // chain leaves it at 1.
        AfterimageOn[4] = 1;
    }
};

TEST_F(CompanionFollowUp, TheChainGoesOnWhileDrawFiftyStaysBelowThirtyThenFifteenThenTen) {
    // The limit is 30 divided by the count plus one, and the roll must be strictly below it. The 7
    // that passes at count 3 shows that the quotient keeps its fraction: cut down to 7, it would
    // refuse that roll.
    struct Case { int count, roll; bool goesOn; } cases[] = {
        {0, 29, true}, {0, 30, false},
        {1, 14, true}, {1, 15, false},
        {2, 9, true},  {2, 10, false},
        {3, 7, true},  {3, 8, false},   // 30 / 4 = 7.5
    };
    for (const Case& c : cases) {
        Ready();
        CompanionComboCount = c.count;
        // The first number is the chain's roll over 50 and the second is the attack's own draw. A
        // failed roll ends the matter before the second is taken, which is why the draw count is
        // checked as 1 or 2.
        base::ScriptRandom({DrawOf(c.roll, 50), 0.0f});
        CompanionComboFollowUp(4);
        EXPECT_EQ(CompanionComboCount, c.goesOn ? c.count + 1 : 0) << c.count << " " << c.roll;
        EXPECT_EQ(base::RandomDrawCount(), c.goesOn ? 2 : 1) << c.count << " " << c.roll;
        EXPECT_EQ(Traced("LoadActorTechnique 4 zinuwaz4").size(), c.goesOn ? 1u : 0u) << c.count << " " << c.roll;
        EXPECT_EQ(AttackName[4][1].rfind("zinuwaz4", 0) == 0, c.goesOn) << c.count << " " << c.roll;
        EXPECT_EQ(SoundOnChannel(4, "\\data\\def\\REN1"), c.goesOn) << c.count;
        EXPECT_EQ(AfterimageOn[4], c.goesOn ? 0 : 1) << c.count;
        // Emptied so that a file name loaded in this row cannot be mistaken for a load in the
        // next, where the chain may be expected to stop.
        AttackName[4][1].clear();
    }
}

TEST_F(CompanionFollowUp, AFollowUpStartsWithItsSparkAndFacesTheTarget) {
    Ready();
    // Turned away from the target at x 520 on purpose, so that facing 0 afterwards can only come
    // from the follow-up turning the companion round.
    Actors[4].facing = 1;
    ActorZ[4] = -10;
    base::ScriptRandom({0.0f, 0.0f});
    CompanionComboFollowUp(4);
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(Actors[4].facing, 0);
    // One more than the companion's y of 300. The height of -10 given above does not enter into
    // the depth.
    EXPECT_EQ(ParticleDepth, 301);
    bool spark = false;
    // Looks through the emitter records for a live one at the expected place, so the test does not
    // depend on which record the spark happened to take.
    for (const EmitterRecord& e : Emitters) spark = spark || (e.state != 0 && e.originX == 440 && e.originY == 220);
    EXPECT_TRUE(spark);
}

TEST_F(CompanionFollowUp, AGoneTargetOrNoAttackInReachBreaksTheChain) {
    Ready();
    CompanionComboCount = 2;
    // State 0 marks the slot as empty, so the target still named by CompanionTarget is no longer
    // there to be struck.
    Actors[7].state = 0;
    base::ScriptRandom({0.0f, 0.0f});
    CompanionComboFollowUp(4);
    EXPECT_EQ(CompanionComboCount, 0);
    EXPECT_EQ(base::RandomDrawCount(), 1);   // the roll is taken all the same
    // In reach of no attack: the count is raised, then dropped again.
    Ready();
    CompanionComboCount = 1;
    // Now 260 pixels away, outside the attack's window of 150. At count 1 the limit is 15, so the
    // scripted roll of 0 passes and it is the reach that ends the chain.
    ActorX[7] = 700;
    base::ScriptRandom({0.0f, 0.0f});
    CompanionComboFollowUp(4);
    EXPECT_EQ(CompanionComboCount, 0);
    // State 5 is what Ready set, so the attack under way is left as it was. The missing sound
    // below is what shows that no new one began.
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_FALSE(SoundOnChannel(4, "\\data\\def\\REN1"));
}

TEST_F(CompanionFollowUp, TheFirstEligibleAttackIsTakenUnlessALaterOneDrawsZero) {
    // The two rolls belong to techniques 3 and 4, in that order. Unlike the first choice of a
    // technique, a follow-up needs no 0 at all: the first eligible attack stands in until a later
    // one draws 0.
    struct Case { float roll2, roll4; const char* file; } cases[] = {
        {DrawOf(1, 3), DrawOf(1, 3), "zinuwaz4"},   // nobody draws 0: the first
        {DrawOf(1, 3), DrawOf(0, 3), "zinuwaz5"},   // technique 4 draws 0
        {DrawOf(0, 3), DrawOf(2, 3), "zinuwaz4"},
    };
    for (const Case& c : cases) {
        Ready();
        GiveTechnique(3, "waz4", 0, 150, 60, 3);
        GiveTechnique(4, "waz5", 0, 150, 60, 3);
        GiveTechnique(5, "waz1", 1, 150, 60, 3);   // a cure is never a follow-up
        base::ScriptRandom({0.0f, c.roll2, c.roll4});
        CompanionComboFollowUp(4);
        // One draw for the chain's roll and one for each of the two attacks. The cure is skipped
        // before it draws, so it does not shift the numbers that follow.
        EXPECT_EQ(base::RandomDrawCount(), 3);
        EXPECT_EQ(AttackName[4][1].rfind(c.file, 0), 0u) << c.file;
    }
}

// ---- idle and walk decisions ----

TEST_F(CompanionTest, IdleRollZeroSendsAStrayCompanionBackToTheLeader) {
    Rec().followRangeX = 45;
    Rec().followRangeY = 20;
    // These places fit a leader at (500, 300). A distance of 60 in x is beyond the range of 45 and
    // 21 in y is beyond 20, while exactly 45 or 20 still counts as near. Being too far on one axis
    // is enough.
    struct Case { float x, y; bool goes; } cases[] = {{440, 300, true}, {455, 300, false}, {460, 321, true}, {455, 320, false}};
    for (const Case& c : cases) {
        PrepareCompanion();
        Rec().followRangeX = 45;
        Rec().followRangeY = 20;
        ActorX[4] = c.x;
        ActorY[4] = c.y;
        Actors[4].facing = 1;
        base::ScriptRandom({0.0f});
        CompanionIdleThink(4);
        EXPECT_EQ(Actors[4].state, c.goes ? 2 : 1) << c.x << " " << c.y;
        EXPECT_EQ(CompanionTarget, c.goes ? 1 : 0) << c.x;
        EXPECT_EQ(Traced("StartCompanionMotion"), c.goes ? std::vector<std::string>{"StartCompanionMotion 4"}
                                                          : std::vector<std::string>{}) << c.x;
        // The companion was turned to 1 beforehand, so 0 shows that it turned toward the leader as
        // it set off. A companion that stays keeps its old facing.
        EXPECT_EQ(Actors[4].facing, c.goes ? 0 : 1) << c.x;
        EXPECT_EQ(base::RandomDrawCount(), 1) << c.x;
    }
}

TEST_F(CompanionTest, SomeKindsPlayTheirMoveToItsEndAndZariRollsHowItGoes) {
    // The first draw is the idle roll of 0. For zari a draw over 2 follows, where 1 gives the
    // ordinary walk in state 2. On 0 a draw over 3 picks the long move from its file when it is 0,
    // and motion 4 otherwise.
    struct Case { const char* code; std::vector<float> draws; int state; const char* start; int drawsTaken; } cases[] = {
        {"zvge", {0.0f}, 5, "StartCompanionMotion 4", 1},
        {"zlic", {0.0f}, 5, "StartCompanionMotion 4", 1},
        {"zari", {0.0f, DrawOf(0, 2), DrawOf(1, 3)}, 5, "StartCompanionMotion 4", 3},
        // The long move from its file, whose movement step draws its two random offsets at once.
        {"zari", {0.0f, DrawOf(0, 2), DrawOf(0, 3)}, 5, "LoadActorTechnique 4 zariido5m", 5},
        {"zari", {0.0f, DrawOf(1, 2)}, 2, "StartActorReaction 4 3", 2},
    };
    for (const Case& c : cases) {
        PrepareCompanion();
        Actors[4].code = c.code;
        ActorX[4] = 200;
        base::ScriptRandom(c.draws);
        CompanionIdleThink(4);
        EXPECT_EQ(base::RandomDrawCount(), c.drawsTaken) << c.code;
        EXPECT_EQ(Actors[4].state, c.state) << c.code;
        // The three ways of starting a move are gathered into one list, so the comparison also
        // fails if a second start happens beside the expected one.
        std::vector<std::string> starts = Traced("StartCompanionMotion");
        for (const std::string& r : Traced("StartActorReaction")) starts.push_back(r);
        for (const std::string& r : Traced("LoadActorTechnique")) starts.push_back(r);
        EXPECT_EQ(starts, std::vector<std::string>{c.start}) << c.code;
    }
}

TEST_F(CompanionTest, IdleRollTenWithoutATechniqueApproachesTheNearestMonsterLowerSlotOnATie) {
    PutMonster(9, 540, 300);
    PutMonster(6, 340, 300);
    PutMonster(5, 2500, 300);
    Actors[5].maxHp = 0;   // a figure still counts for the approach
    // The idle roll is a draw over 80, and 10 is the value that leads to a technique or an
    // approach. No technique was given here, so only the approach is left.
    base::ScriptRandom({DrawOf(10, 80)});
    CompanionIdleThink(4);
    EXPECT_EQ(CompanionTarget, 6);
    EXPECT_EQ(Actors[4].state, 2);
    // Nothing within 2000: the companion stays.
    PrepareCompanion();
    // 2441 - 440 = 2001, just past the reach of the approach.
    PutMonster(5, 2441, 300);
    base::ScriptRandom({DrawOf(10, 80)});
    CompanionIdleThink(4);
    EXPECT_EQ(CompanionTarget, 0);
    EXPECT_EQ(Actors[4].state, 1);
}

TEST_F(CompanionTest, AWalkEndsByChanceOrNearItsTargetWhenNoTechniqueStarts) {
    // The stop roll is a draw over actionRate and ends the walk on 0, so a rate of 1 has no other
    // outcome. When the walk goes on past the roll, the distance decides: 530 is 90 away, inside
    // the attack range of 100, and 700 is 260 away.
    struct Case { int actionRate; float draw; float targetX; int state; bool stance; } cases[] = {
        {5, DrawOf(0, 5), 700, 1, true},   // stop roll
        {0, 0.9f, 700, 1, true},           // a rate of 0 stops every walk
        {1, 0.9f, 700, 1, true},
        {5, DrawOf(3, 5), 700, 2, false},  // far: walks on
        {5, DrawOf(3, 5), 530, 1, true},   // within the attack range, nothing drawn
    };
    for (const Case& c : cases) {
        PrepareCompanion();
        Rec().actionRate = c.actionRate;
        Rec().attackRangeX = 100;
        Rec().attackRangeY = 30;
        Actors[4].state = 2;
        // Set to a moving mode so the check can tell a walk that ended, which clears it to 0, from
        // one that goes on and keeps the 1.
        ActorMoveMode[4] = 1;
        PutMonster(6, c.targetX, 300);
        CompanionTarget = 6;
        base::ScriptRandom({c.draw});
        CompanionWalkThink(4);
        EXPECT_EQ(Actors[4].state, c.state) << c.actionRate << " " << c.targetX;
        EXPECT_EQ(Traced("StartActorStance").size(), c.stance ? 1u : 0u) << c.actionRate << " " << c.targetX;
        EXPECT_EQ(ActorMoveMode[4], c.stance ? 0 : 1) << c.actionRate;
    }
}

// ---- movement aims ----

TEST_F(CompanionTest, MovementStepsAimBesideTheTargetOrAtRandomSpots) {
    // The companion is at (440, 300) and the target at (520, 300). Mode -1 gives 520 + 40 and 300
    // + 10. Mode 1 draws 15, so y is 310 + 15 - 10 = 315. Mode 3 uses neither place: its draws of
    // 100 and 20 become 150 and 270. In the -999 row the draws give offsets of -150 and +10 from
    // the companion.
    struct Case {
        int opcode, mode, op3, op4, speed;
        std::vector<float> draws;
        float targetX, targetY;
    } cases[] = {
        {kOpMOVB, -1, 40, 10, 10, {}, 560, 310},                  // beside the target as it faces (0)
        {kOpMOVB, 1, 40, 10, 10, {DrawOf(15, 20)}, 560, 315},      // as the companion faces, +draw(20)-10
        {kOpMOVB, 0, 40, 10, 10, {}, 480, 310},                   // from its own place
        {kOpMOVB, 3, 0, 0, 10, {DrawOf(100, 900), DrawOf(20, 120)}, 150, 270},
        {kOpMOVB, -1, 999, 998, 10, {DrawOf(0, 250), DrawOf(150, 300)}, 520, 300},   // a drawn 0 stays 0
        {kOpMOVB, 0, -999, 999, 10, {DrawOf(50, 200), DrawOf(60, 100)}, 290, 310},
        {kOpMOVB, 7, 40, 10, 10, {}, 11, 12},                     // unknown mode: destination kept
    };
    for (const Case& c : cases) {
        PrepareCompanion();
        PutMonster(6, 520, 300);
        Actors[6].facing = 0;
        CompanionTarget = 6;
        // Recognisable leftovers: the row with an unknown mode must find exactly these values
        // still in place.
        MoveTargetX[4] = 11;
        MoveTargetY[4] = 12;
        ActionFrameRecord& step = ActionFrames[4][3];
        step = ActionFrameRecord{};
        step.opcode = c.opcode;
        // For this opcode the duration field carries the aiming mode, and operand2 carries the
        // number of frames the move takes.
        step.duration = c.mode;
        step.operand3 = c.op3;
        step.operand4 = c.op4;
        step.operand2 = c.speed;
        ActorMoveMode[4] = 2;
        base::ScriptRandom(c.draws);
        CompanionSetMoveTarget(4, 3);
        EXPECT_EQ(base::RandomDrawCount(), static_cast<int64_t>(c.draws.size())) << c.mode << " " << c.op3;
        EXPECT_FLOAT_EQ(MoveTargetX[4], c.targetX) << c.mode << " " << c.op3;
        EXPECT_FLOAT_EQ(MoveTargetY[4], c.targetY) << c.mode << " " << c.op3;
        // The speed is the distance spread over the frames, for example (560 - 440) / 10 = 12. It
        // is worked out for the unknown mode too, from the kept destination: (11 - 440) / 10 =
        // -42.9.
        EXPECT_FLOAT_EQ(MoveSpeedX[4], (c.targetX - 440) / c.speed) << c.mode;
    }
}

TEST_F(CompanionTest, AMoveOfZeroFramesEndsTheMovementAndAFixedSpeedMoveHeadsForItsPoint) {
    PutMonster(6, 520, 300);
    CompanionTarget = 6;
    ActionFrameRecord& step = ActionFrames[4][2];
    step.opcode = kOpMOVB;
    step.duration = 0;
    step.operand3 = 30;
    // The frame count is the divisor of the speed, so a count of 0 cannot be turned into one. The
    // move mode drops to 0 instead.
    step.operand2 = 0;
    ActorMoveMode[4] = 2;
    CompanionSetMoveTarget(4, 2);
    EXPECT_EQ(ActorMoveMode[4], 0);
    // MOVC: 5 pixels a frame toward (440, 340).
    step.opcode = kOpMOVC;
    step.operand3 = 0;
    step.operand4 = 40;
    // For this opcode operand2 is a speed and not a frame count. The duration is still 0, so the
    // aim is taken from the companion's own place and the whole way of 40 pixels lies along y.
    step.operand2 = 5;
    ActorMoveMode[4] = 1;
    CompanionSetMoveTarget(4, 2);
    EXPECT_NEAR(MoveSpeedX[4], 0.0, 1e-4);
    EXPECT_NEAR(MoveSpeedY[4], 5.0, 1e-4);
}

// ---- the per-frame update ----

class CompanionFrame : public CompanionTest {
protected:
    // One update inside an actor pass of its own.
    static void Update() {
        // Cleared by hand because CompanionUpdate is called directly here, and a flag left by one
        // update must not carry over into the next.
        MotionReplaced = 0;
        CompanionUpdate(4);
    }
};

TEST_F(CompanionFrame, HitStunEndsInTheStanceTheFlyersGetUpOrARevival) {
    // What follows the stun depends on the companion's record: with hit points left it takes its
    // stance, or motion 7 if it hovers, and with none it gets up through reaction 2 and its hit
    // points are set to reviveHp.
    struct Case { int recordHp, hover; int state; const char* start; int hpAfter; } cases[] = {
        {40, 0, 1, "StartActorStance 4", 40},
        {40, 30, 5, "StartCompanionMotion 7", 40},
        {0, 0, 5, "StartActorReaction 4 2", 77},
    };
    for (const Case& c : cases) {
        PrepareCompanion();
        Rec().hp = c.recordHp;
        Rec().reviveHp = 77;
        Rec().hoverHeight = c.hover;
        Actors[4].state = 40;
        HitStun[4] = 2;
        Update();
        EXPECT_EQ(HitStun[4], 1);
        EXPECT_EQ(Actors[4].state, 40);
        // The first update only counts the stun from 2 to 1. Emptying the trace here leaves just
        // the calls of the update that ends it.
        CallTrace.clear();
        Update();
        EXPECT_EQ(HitStun[4], 0);
        EXPECT_EQ(Actors[4].state, c.state) << c.start;
        EXPECT_EQ(Rec().hp, c.hpAfter) << c.start;
        // Takes the function's name, up to the first space, to pick its calls out of the trace.
        // The whole text with its arguments is then compared.
        const std::string prefix = std::string(c.start).substr(0, std::string(c.start).find(' '));
        EXPECT_EQ(Traced(prefix).front(), c.start);
    }
}

TEST_F(CompanionFrame, AKnockedOutCompanionStaysDownWhileTheLeaderIsDown) {
    Rec().hp = 0;
    Actors[4].state = 41;
    // One step from the end, so any update that counted down would wake the companion at once.
    // Five updates without a change show that the count is held.
    HitStun[4] = 1;
    Actors[1].hp = 0;
    for (int i = 0; i < 5; ++i) Update();
    EXPECT_EQ(HitStun[4], 1);
    EXPECT_EQ(Actors[4].state, 41);
    Actors[1].hp = 5;
    Update();
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(Rec().hp, 100);
    // A companion still standing counts its stun down while the leader is down.
    PrepareCompanion();
    Actors[1].hp = 0;
    Actors[4].state = 40;
    HitStun[4] = 3;
    Update();
    EXPECT_EQ(HitStun[4], 2);
}

TEST_F(CompanionFrame, KnockBackRunsOutByHalfTheSpeedFactor) {
    Actors[4].moveFactor = 1.0f;
    Actors[4].state = 40;
    // Long enough to outlast every update in this test, so that the end of the stun does not
    // interfere with the push.
    HitStun[4] = 50;
    KnockSpeedX[4] = 1.2;
    Update();
    // A speed factor of 1.0 takes 0.5 off each update, giving 1.2, 0.7, 0.2 and then 0, not -0.3.
    // The position moves by the speed before the reduction, hence 440 + 1.2.
    EXPECT_DOUBLE_EQ(KnockSpeedX[4], 0.7);
    EXPECT_NEAR(ActorX[4], 441.2, 1e-3);
    Update();
    EXPECT_DOUBLE_EQ(KnockSpeedX[4], 0.2);
    Update();
    EXPECT_DOUBLE_EQ(KnockSpeedX[4], 0.0);
    // A push the other way shrinks toward zero in the same steps and also stops there without
    // changing sign.
    KnockSpeedX[4] = -0.7;
    Update();
    EXPECT_DOUBLE_EQ(KnockSpeedX[4], -0.2);
    Update();
    EXPECT_DOUBLE_EQ(KnockSpeedX[4], 0.0);
}

TEST_F(CompanionFrame, TurnsTowardItsTargetOnlyOnceAMonsterHasRunThisPass) {
    PutMonster(6, 300, 300);
    CompanionTarget = 6;
    Actors[4].facing = 0;
    Actors[4].state = 5;
    // The monster stands to the left while the companion faces right, so a turn is due. With the
    // count at 0 it is held back, and the same update with a count of 1 makes it.
    LiveMonsterCount = 0;
    Update();
    EXPECT_EQ(Actors[4].facing, 0);
    LiveMonsterCount = 1;
    Update();
    EXPECT_EQ(Actors[4].facing, 1);
}

TEST_F(CompanionFrame, DuringAScriptTheCompanionNeitherDecidesNorFalls) {
    fieldtest::BuildTestScreen({});
    ActorZ[4] = -100;   // in the air
    EventRunning = 1;
    base::ScriptRandom({0.0f, 0.0f, 0.0f});
    Update();
    // No draw at all means that not even the idle roll was made, although the state would allow
    // it.
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_FLOAT_EQ(ActorZ[4], -100);
    EXPECT_EQ(MonAirborne[4], 0);
    EventRunning = 0;
    Update();
    // The companion hangs at the same height as before, so the fall starting now shows that it was
    // the running event that held it up.
    EXPECT_EQ(MonAirborne[4], 1);
}

TEST_F(CompanionFrame, AWalkerFallsOffALedgeAndLandsInTheIdleState) {
    ActorZ[4] = -60;
    Actors[4].state = 5;
    int frames = 0;
    Update();
    EXPECT_EQ(MonAirborne[4], 1);
    EXPECT_EQ(Actors[4].state, 1);   // the stance started at the ledge
    while (MonAirborne[4] == 1 && frames < 100) {
        // Put back into state 5 before each update, so that state 1 after the loop must come from
        // the landing itself. The bound of 100 keeps a fall that never ends from hanging the test.
        Actors[4].state = 5;
        Update();
        ++frames;
    }
    EXPECT_EQ(MonAirborne[4], 0);
    EXPECT_FLOAT_EQ(ActorZ[4], 0);
    EXPECT_EQ(Actors[4].state, 1);
    // The way down takes several updates, so the companion sinks to the ground and is not simply
    // set on it.
    EXPECT_GT(frames, 5);
}

TEST_F(CompanionFrame, ItsAttackWindowHitsTheMonsterInReachOnce) {
    PutMonster(6, 480, 300, 500);
    Actors[6].hitWidth = 40;
    Actors[6].hitHeight = 80;
    Actors[6].hitDepth = 20;
    Actors[6].visualHeight = 80;
    Actors[6].moveFactor = 1.0f;
    Actors[4].attack = 30;
    AttackScale[4] = 1.0f;   // the reach of its weapon
    Actors[4].state = 5;
    Actors[4].facing = 0;
    CompanionTarget = 6;   // aimed at the monster, as the companion's choice aims a blow
    // The attack is loaded directly, without going through the choice, so no random draw decides
    // whether the blow is struck.
    LoadActorTechnique(4, "zinuwaz4");
    int openFrames = 0;
    for (int i = 0; i < 30; ++i) {
        Update();
        // Counts the updates with an open window. Without this, the check for 0 after the loop
        // would also hold for an attack whose window had not opened.
        openFrames += AttackWindow[4] > 0 ? 1 : 0;
    }
    EXPECT_GT(openFrames, 0);
    EXPECT_EQ(AttackWindow[4], 0);   // counted down to its end
    EXPECT_LT(Actors[6].hp, 500);
    EXPECT_EQ(LastHitName[6], AttackName[4][1]);
}

TEST_F(CompanionFrame, LeftToItselfItFightsTheMonsterBesideTheLeader) {
    // The first kind with its kit motions and weapon, a monster that only stands, and the
    // game's own generator: over a minute of play the companion hurts the monster by itself.
    InitCompanions();
    BuildItemTable();   // the weapon's reach scales its blows
    Rec().hp = 100;
    SetupCompanion();
    LoadCompanionWeaponSprite();
    StartActorStance(4);
    Actors[4].state = 1;
    // Far more hit points than the other test gives, and the loop ends at the first loss, so the
    // monster serves as a steady target for the whole run.
    PutMonster(6, 490, 300, 5000);
    Actors[6].hitWidth = 40;
    Actors[6].hitHeight = 80;
    Actors[6].hitDepth = 20;
    Actors[6].moveFactor = 1.0f;
    // A fixed seed makes the run repeatable. Since the outcome hangs on the sequence of draws, a
    // change that adds or drops a draw gives a different fight.
    base::SeedRandom(16);
    for (int frame = 0; frame < 4000 && Actors[6].hp == 5000; ++frame) {
        // No monster's own update runs in this loop, so the count is set by hand. At 0 the
        // companion would not turn toward its target.
        LiveMonsterCount = 1;
        Update();
    }
    EXPECT_LT(Actors[6].hp, 5000);
    EXPECT_EQ(CompanionTarget, 6);
}

TEST_F(CompanionFrame, AKindOutsideTheRecordsRunsNothing) {
    // Values past the end of the records and below their start, so both bounds of the check are
    // covered.
    for (int kind : {31, 1000, -3}) {
        CompanionKind = kind;
        // Emptied for each kind, so that a drawing call found afterwards belongs to this update.
        recorder().clear();
        EXPECT_NO_THROW(Update()) << kind;
        EXPECT_TRUE(recorder().draws().empty()) << kind;
    }
    // The kind is a global that outlives the test, so it is put back to a valid one.
    CompanionKind = 1;
}

}  // namespace
