// A monster's open attack against the leader: the three-axis box test, the attacks already taken
// and the invulnerable leader, the block and its guard drain, the bomb's blast on the other
// monsters, and the window a block closes before the companion is tested.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/leader_guard.h"
#include "combat/monster_attacks.h"
#include "monster_hit_fixture.h"
#include "monsters/monster_life.h"
#include "party/party_records.h"

namespace {

using namespace game;
using hittest::kMon;
using hittest::MonsterHitTest;

class MonsterAttackWindow : public MonsterHitTest {
protected:
    void SetUp() override {
        MonsterHitTest::SetUp();
        PlayerState = "DEF";
        GuardGauge[1] = 80;
    }
};

TEST_F(MonsterAttackWindow, TheBoxMeetsTheLeaderOnAllThreeAxesStrictly) {
    struct Case {
        const char* what;
        float monsterX;
        int facing;
        float leaderY, leaderJumpZ, monsterJumpZ;
        bool reaches;
    } cases[] = {
        // Box 40..140 behind a monster at 400 facing 1: 260..360 against the leader's 250..350.
        {"facing the leader", 400, 1, 300, 0, 0, true},
        {"facing away", 400, 0, 300, 0, 0, false},        // 440..540
        {"no valid facing", 400, 2, 300, 0, 0, false},
        {"box just reaches", 489.9f, 1, 300, 0, 0, true},  // 349.9..449.9
        {"box ends at the body", 490, 1, 300, 0, 0, false},   // 350..450: not beyond 350
        {"too close: box behind", 200, 0, 300, 0, 0, true},   // 240..340
        // Depth: box 295..305 (Y1 -5, Y2 5) against the body Y - 10 .. Y + 20.
        {"near edge of depth", 400, 1, 314.9f, 0, 0, true},
        {"past the near edge", 400, 1, 315, 0, 0, false},
        {"far edge of depth", 400, 1, 275.1f, 0, 0, true},
        {"past the far edge", 400, 1, 275, 0, 0, false},
        // Height: box -100..0 against the body -90..0 raised by the leader's jump only.
        {"leader jumped clear", 400, 1, 300, -100, 0, false},
        {"leader jumped a little", 400, 1, 300, -99, 0, true},
        {"attacker's jump ignored", 400, 1, 300, 0, -500, true},
    };
    SetAttack(40, 140, -5, 5, -100, 0);
    for (const Case& c : cases) {
        ActorX[kMon] = c.monsterX;
        Actors[kMon].facing = c.facing;
        ActorY[1] = c.leaderY;
        ActorJumpZ[1] = c.leaderJumpZ;
        ActorJumpZ[kMon] = c.monsterJumpZ;
        EXPECT_EQ(MonsterAttackReaches(5, 1, 50), c.reaches) << c.what;
        // The leader's own width never matters.
        Actors[1].hitWidth = 1000;
        EXPECT_EQ(MonsterAttackReaches(5, 1, 50), c.reaches) << c.what;
        Actors[1].hitWidth = 30;
    }
}

TEST_F(MonsterAttackWindow, AGuardingLeaderFacingTheMonsterBlocksAndPaysWithItsGauge) {
    // The block: "cro" with gauge 75.5 against factor 10 and push -8.
    GuardGauge[1] = 75.5;
    base::ScriptRandom({});
    HitCheckMonsterAttack(5);
    EXPECT_EQ(TraceCount("PlayerGuardHit 5"), 1u);
    EXPECT_EQ(GuardGauge[1], 65);
    EXPECT_EQ(KnockSpeedX[1], -4);
    EXPECT_EQ(Invulnerable[1], 40);
    EXPECT_FLOAT_EQ(AttackFactor[kMon][1], 5.0f);
    EXPECT_EQ(AttackWindow[kMon], 0);
    EXPECT_EQ(LastHitName[1], "");   // the closed window ends the attack
    EXPECT_EQ(Actors[1].hp, 100);
    // No lower bound here: 5 - 12 gives -7, which the leader's next update turns into a broken guard.
    Invulnerable[1] = 0;
    GuardGauge[1] = 5;
    AttackFactor[kMon][1] = 12;
    HitCheckMonsterAttack(5);
    EXPECT_EQ(GuardGauge[1], -7);
}

TEST_F(MonsterAttackWindow, RepeatedBlocksDrainByAHalvingFactor) {
    GuardGauge[1] = 100;
    const double after[] = {90, 85, 82};   // 10, then 5, then 2.5 (truncated towards zero)
    for (double gauge : after) {
        Invulnerable[1] = 0;
        HitCheckMonsterAttack(5);
        EXPECT_EQ(GuardGauge[1], gauge);
    }
    EXPECT_FLOAT_EQ(AttackFactor[kMon][1], 1.25f);
}

TEST_F(MonsterAttackWindow, OnlyAFacingGuardAgainstAGuardableAttackBlocks) {
    struct Case { const char* what; const char* name; int leaderFacing; const char* state; int guardable; } cases[] = {
        {"the shadow is never blocked", "シャドウ", 1, "DEF", 1},
        {"guarding with its back turned", "ゴブリン", 0, "DEF", 1},
        {"not guarding", "ゴブリン", 1, "", 1},
        {"an unguardable attack", "ゴブリン", 1, "DEF", 0},
    };
    for (const Case& c : cases) {
        Actors[kMon].name = c.name;
        Actors[1].facing = c.leaderFacing;
        PlayerState = c.state;
        AttackGuardable[kMon][1] = c.guardable;
        Invulnerable[1] = 0;
        LastHitName[1].clear();
        Actors[1].hp = 100;
        CallTrace.clear();
        HitCheckMonsterAttack(5);
        EXPECT_EQ(TraceCount("PlayerGuardHit 5"), 0u) << c.what;
        EXPECT_EQ(TraceCount("PlayerTakeHit 5"), 1u) << c.what;
        EXPECT_EQ(GuardGauge[1], 80) << c.what;
        EXPECT_EQ(LastHitName[1], AttackName[kMon][1]) << c.what;
    }
}

TEST_F(MonsterAttackWindow, ATakenAttackOrAnInvulnerableLeaderIsLeftAlone) {
    PlayerState = "";
    LastHitName[1] = AttackName[kMon][1];
    HitCheckMonsterAttack(5);
    Invulnerable[1] = 3;
    LastHitName[1] = "another";
    HitCheckMonsterAttack(5);
    EXPECT_EQ(TraceCount("PlayerTakeHit 5"), 0u);
    EXPECT_EQ(Actors[1].hp, 100);
    // An attack index past the ten definitions opens no attack at all.
    Invulnerable[1] = 0;
    AttackIndex[kMon] = 11;
    HitCheckMonsterAttack(5);
    EXPECT_EQ(TraceCount("PlayerTakeHit 5"), 0u);
}

TEST_F(MonsterAttackWindow, ABombStrikesTheOtherMonstersWithItsUnmirroredBox) {
    Actors[kMon].subCode = "zkom";
    Actors[kMon].facing = 1;   // the blast still runs 40..140 ahead in x: 440..540
    Invulnerable[1] = 5;       // the leader is not tested, the monsters are
    struct Body { int slot; float x; int state, invulnerable; bool sameName; bool struck; } bodies[] = {
        {6, 470, 1, 0, false, true},
        {7, 560, 5, 0, false, true},    // 530..590 against 440..540
        {8, 480, 1, 2, false, false},   // invulnerable
        {9, 480, 0, 0, false, false},   // free slot
        {10, 480, 1, 0, true, false},   // already struck by this blast
    };
    for (const Body& b : bodies) {
        const size_t i = static_cast<size_t>(b.slot);
        Actors[i].state = b.state;
        Actors[i].hp = Actors[i].maxHp = 500;
        Actors[i].hitWidth = 60;
        Actors[i].hitHeight = 80;
        Actors[i].hitDepth = 20;
        ActorX[i] = b.x;
        ActorY[i] = 300;
        Invulnerable[i] = b.invulnerable;
        LastHitName[i] = b.sameName ? AttackName[kMon][1] : "";
    }
    HitCheckMonsterAttack(5);
    for (const Body& b : bodies) {
        const size_t i = static_cast<size_t>(b.slot);
        EXPECT_EQ(Actors[i].hp < 500, b.struck) << b.slot;
    }
    EXPECT_EQ(LastHitName[6], AttackName[kMon][1]);
    EXPECT_EQ(Actors[kMon].hp, 100);   // never itself
    EXPECT_EQ(Actors[1].hp, 100);
}

TEST_F(MonsterAttackWindow, ABlockClosesTheWindowBeforeTheCompanionIsTested) {
    CompanionKind = 1;
    Companions[1].hp = 100;
    Actors[4].state = 1;
    ActorX[4] = 320;
    ActorY[4] = 300;
    Actors[4].hitHeight = 80;
    Actors[4].hitDepth = 20;
    AttackWindow[kMon] = 3;
    CallTrace.clear();
    MonsterAct(5);
    EXPECT_EQ(TraceCount("HitCheckMonsterAttack 5"), 1u);
    EXPECT_EQ(TraceCount("PlayerGuardHit 5"), 1u);
    EXPECT_EQ(TraceCount("HitCheckMonsterOnCompanion 5"), 0u);
    EXPECT_EQ(Companions[1].hp, 100);
}

}  // namespace
