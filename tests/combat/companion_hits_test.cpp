// A monster's attack on the companion: only a companion that is there and not invulnerable, the
// guard roll of a free companion, the flinch, the hit shrugged off while busy, the knock-out and
// the blow on a fallen companion, with their pushes, stuns and voices.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/monster_attacks.h"
#include "monster_hit_fixture.h"
#include "party/party_records.h"

namespace {

using namespace game;
using hittest::kMon;
using hittest::MonsterHitTest;

class CompanionHit : public MonsterHitTest {
protected:
    void SetUp() override {
        MonsterHitTest::SetUp();
        CompanionKind = 6;
        Companions[6].hp = 100;
        Companions[6].guardRate = 15;
        Actors[4].code = "har";
        Actors[4].state = 1;
        Actors[4].moveFactor = 1.0f;
        Actors[4].hitWidth = 40;
        Actors[4].hitHeight = 80;
        Actors[4].hitDepth = 20;
        ActorX[4] = 320;
        ActorY[4] = 300;
        Actors[kMon].attack = 37;
        Invulnerable[1] = 50;   // keeps the leader out of MonsterAct's tests
    }
    int Hp() const { return Companions[6].hp; }
};

TEST_F(CompanionHit, NoCompanionOrAnInvulnerableOneIsNotTouched) {
    CompanionKind = 0;
    HitCheckMonsterOnCompanion(5);
    CompanionKind = 6;
    Invulnerable[4] = 1;
    HitCheckMonsterOnCompanion(5);
    Invulnerable[4] = 0;
    ActorX[4] = 100;   // out of reach
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(Hp(), 100);
    EXPECT_EQ(ShakeFrames, 0);
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(CompanionHit, AFreeCompanionBlocksOnItsGuardRoll) {
    struct Case { float draw; int guardable; bool blocks; } cases[] = {
        {0.15f, 1, true}, {0.159f, 1, true}, {0.16f, 1, false}, {0.0f, 0, false},
    };
    for (const Case& c : cases) {
        Companions[6].hp = 100;
        Actors[4].state = 1;
        Actors[4].armor = 0;
        Actors[4].facing = 0;
        Invulnerable[4] = 0;
        HitStun[4] = 5;
        AttackGuardable[kMon][1] = c.guardable;
        base::ScriptRandom({c.draw});
        HitCheckMonsterOnCompanion(5);
        if (c.blocks) {
            EXPECT_EQ(Hp(), 100) << c.draw;
            EXPECT_EQ(HitStun[4], 0);
            EXPECT_EQ(Invulnerable[4], 30);
            EXPECT_EQ(Actors[4].armor, 60);
            EXPECT_EQ(KnockSpeedX[4], 0);
        } else {
            EXPECT_EQ(Hp(), 93) << c.draw;   // attack 37: a fifth is 7.4
            EXPECT_EQ(Actors[4].state, 40);
            EXPECT_EQ(HitStun[4], 30);
            EXPECT_EQ(Actors[4].armor, 30);
            EXPECT_EQ(Invulnerable[4], 15);
            EXPECT_EQ(ShakeFrames, 20);
        }
    }
}

TEST_F(CompanionHit, TheDamageIsAFifthOfTheAttackRounded) {
    struct Case { int attack, hp; } cases[] = {{37, 93}, {38, 92}, {2, 100}, {3, 99}, {0, 100}};
    for (const Case& c : cases) {
        Companions[6].hp = 100;
        Actors[4].state = 5;   // busy: no roll, shrugs the hit off
        Invulnerable[4] = 0;
        Actors[kMon].attack = c.attack;
        HitCheckMonsterOnCompanion(5);
        EXPECT_EQ(Hp(), c.hp) << c.attack;
    }
}

TEST_F(CompanionHit, TheFlinchTakesTheHeavyMotionFromAPushOfTen) {
    AttackKnockX[kMon][1] = 999.0;
    Actors[kMon].facing = 0;   // looking towards larger x: the companion stands there
    ActorX[4] = 480;
    // Guard roll 0.5 fails; the push draw gives 6 + Int(draw * 10), to the right for facing 0.
    struct Case { float draw; double push; const char* start; } cases[] = {
        {0.0f, 6, "StartActorReaction 4 0"},
        {0.35f, 9, "StartActorReaction 4 0"},
        {0.4f, 10, "StartCompanionMotion 1"},
        {0.99f, 15, "StartCompanionMotion 1"},
    };
    for (const Case& c : cases) {
        Actors[4].state = 1;
        Invulnerable[4] = 0;
        ActorMoveMode[4] = 1;
        AfterimageOn[4] = 1;
        CallTrace.clear();
        base::ScriptRandom({0.5f, c.draw});
        HitCheckMonsterOnCompanion(5);
        EXPECT_EQ(KnockSpeedX[4], c.push) << c.draw;
        EXPECT_EQ(TraceCount(c.start), 1u) << c.draw;
        EXPECT_EQ(ActorMoveMode[4] + AfterimageOn[4], 0);
    }
    // Facing 1 pushes the other way; the move factor scales it.
    Actors[kMon].facing = 1;
    ActorX[4] = 320;
    Actors[4].moveFactor = 0.5f;
    Actors[4].state = 1;
    Invulnerable[4] = 0;
    base::ScriptRandom({0.5f, 0.99f});
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(KnockSpeedX[4], -7.5);
}

TEST_F(CompanionHit, ABusyCompanionShrugsTheHitOffUnlessItFalls) {
    Actors[4].state = 5;
    Actors[4].armor = 4;
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(Hp(), 93);
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(Actors[4].armor, 34);
    EXPECT_EQ(HitStun[4], 0);
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_EQ(TraceCount("StartActorReaction 4 0"), 0u);
    // A hurt companion flinches again.
    Actors[4].state = 40;
    Invulnerable[4] = 0;
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(HitStun[4], 30);
    EXPECT_EQ(TraceCount("StartActorReaction 4 0"), 1u);
}

TEST_F(CompanionHit, AKnockOutLastsTheStunPlusThreeSecondsAndFacesTheAttacker) {
    Companions[6].hp = 5;
    Actors[4].state = 5;
    Actors[4].facing = 0;
    AttackStun[kMon][1] = 30;
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(Hp(), -2);
    EXPECT_EQ(Actors[4].state, 41);
    EXPECT_EQ(HitStun[4], 210);
    EXPECT_EQ(Invulnerable[4], 30);
    EXPECT_EQ(Actors[4].facing, 0);   // the attacker stands at larger x
    EXPECT_EQ(TraceCount("StartActorReaction 4 1"), 1u);
    // Struck again while down by a light push: two thirds of the count, and its cry.
    Invulnerable[4] = 0;
    AttackKnockX[kMon][1] = -2;
    base::ScriptRandom({0.5f});
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(HitStun[4], 140);
    EXPECT_EQ(Invulnerable[4], 20);
    EXPECT_EQ(Actors[4].state, 41);
    EXPECT_TRUE(Played(5, "\\data\\def\\wendow2"));
    // A push of 8 or more gives the heavy fall instead of the cry.
    Invulnerable[4] = 0;
    AttackKnockX[kMon][1] = -8;
    ResetSoundState();
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(TraceCount("StartCompanionMotion 2"), 1u);
    EXPECT_FALSE(Played(5, "\\data\\def\\wendow2"));
}

TEST_F(CompanionHit, OnlyThreeCompanionsCryWhenStruckDown) {
    struct Case { const char* code; float draw; const char* voice; } cases[] = {
        {"har", 0.0f, "\\data\\def\\wenoiuti1"}, {"harb", 0.5f, "\\data\\def\\sisdam3"},
        {"zari", 0.9f, "\\data\\def\\arioiuti7"}, {"zinu", 0.5f, nullptr},
    };
    AttackKnockX[kMon][1] = -2;
    for (const Case& c : cases) {
        ResetSoundState();
        Actors[4].code = c.code;
        Actors[4].state = 41;
        Companions[6].hp = 0;
        Invulnerable[4] = 0;
        base::ScriptRandom({c.draw});
        HitCheckMonsterOnCompanion(5);
        if (c.voice) {
            EXPECT_TRUE(Played(5, c.voice)) << c.code;
        } else {
            EXPECT_EQ(base::RandomDrawCount(), 0);
        }
        EXPECT_EQ(HitStun[4], 133);   // (20 + 180) / 1.5 = 133.3
    }
}

TEST_F(CompanionHit, AHugeStunSaturatesAndTheWindowStrikesAgainAfterInvulnerability) {
    Companions[6].hp = 1;
    Actors[4].state = 5;
    AttackStun[kMon][1] = 32700;
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(HitStun[4], 32767);
    // No attack name is kept for the companion.
    Companions[6].hp = 100;
    Actors[4].state = 5;
    Invulnerable[4] = 0;
    HitCheckMonsterOnCompanion(5);
    EXPECT_EQ(Hp(), 93);
}

}  // namespace
