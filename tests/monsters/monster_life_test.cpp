// One frame of a monster slot: falling, bouncing, hovering, statuses, rage, hurt recovery,
// knock-back slides, attack windows, pit deaths and the behaviour by code.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/effect_images.h"
#include "combat/effect_start.h"
#include "media/field_background.h"
#include "spawn_fixture.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/behaviours_casters.h"
#include "monsters/behaviours_forest.h"
#include "monsters/behaviours_small.h"
#include "monsters/behaviours_statues.h"
#include "monsters/boss_behaviours.h"
#include "monsters/monster_life.h"
#include "shell/main_loop.h"

using namespace game;

namespace {

class MonsterLife : public spawntest::MonsterTest {
protected:
    // A walker of code "zscc" standing on the level floor at (500, 300).
    static ActorRecord& Walker(int slot = 5, const char* code = "zscc") {
        const size_t s = static_cast<size_t>(slot);
        ActorRecord& a = Actors[s];
        a.state = 1;
        a.code = code;
        a.subCode = code;
        a.moveFactor = 1.0f;
        a.moveWidth = 20;
        a.hitDepth = 10;
        a.hp = a.maxHp = 100;
        ActorX[s] = 500;
        ActorY[s] = 300;
        ActorZ[s] = 0;
        return a;
    }
};

TEST_F(MonsterLife, EachCodeRunsItsOwnBehaviour) {
    struct Case { const char* code; BehaviourRoutine routine; } cases[] = {
        {"zinu", DogDeerBehaviour}, {"zsik", DogDeerBehaviour}, {"zlic", LichBehaviour}, {"zmin", MinotaurBehaviour},
        {"ztou", OrbitSkullBehaviour}, {"pefe", StepOnlyBehaviour}, {"pab", StepOnlyBehaviour}, {"zkoc", KoboldAct},
        {"zkob", KoboldAct}, {"zzok-T", DriftingSpellAct}, {"zwrt", DriftingSpellAct}, {"zzok", ShrineSpiritAct},
        {"zval", VargasAct}, {"zbib", StatueAct}, {"zangs", AnglerAntennaAct}, {"zang", AnglerAct},
        {"pgrb", nullptr}, {"zzzz", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(BehaviourForCode(c.code), c.routine) << c.code;

    // A species behaviour slides and steps the monster.
    Walker(5, "zkoc");
    KnockSpeedX[5] = 2;
    MonsterAct(5);
    EXPECT_EQ(KnockSpeedX[5], 1.5);
    // An unknown code with an ordinary sheet neither moves nor steps its motion.
    Walker(5, "zzzz");
    KnockSpeedX[5] = 2;
    MonsterAct(5);
    EXPECT_EQ(KnockSpeedX[5], 2.0);
    // "non" is not updated at all, not even its effects.
    Walker(5, "non");
    EffectInstances[5][3].phase = 2;
    EffectInstances[5][3].frame = 1;
    CallTrace.clear();
    MonsterAct(5);
    EXPECT_TRUE(CallTrace.empty());
    EXPECT_EQ(EffectInstances[5][3].frame, 1);
}

TEST_F(MonsterLife, AWalkerOffALedgeFallsFasterEachFrameAndLands) {
    // A body without a behaviour of its own, so only the fall and the landing change its state.
    ActorRecord& a = Walker(5, "zzzz");
    ActorZ[5] = -100;   // well above the floor
    std::vector<float> speeds;
    for (int f = 0; f < 3; ++f) {
        MonsterAct(5);
        speeds.push_back(MonFallSpeed[5]);
    }
    EXPECT_EQ(speeds, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(ActorZ[5], -97.0f);
    EXPECT_TRUE(Traced("StartActorStance 5"));
    for (int f = 0; f < 40 && MonAirborne[5] == 1; ++f) MonsterAct(5);
    EXPECT_EQ(MonAirborne[5], 0);
    EXPECT_EQ(ActorZ[5], 0.0f);
    EXPECT_EQ(a.state, 1);
    // A light body (moveFactor 0.5) falls twice as fast.
    Walker(5, "zzzz").moveFactor = 0.5f;
    ActorZ[5] = -100;
    MonsterAct(5);
    EXPECT_EQ(MonFallSpeed[5], 1.0f);
}

TEST_F(MonsterLife, AKnockedUpMonsterBouncesOnlyOffAHardLanding) {
    struct Case { float speedBefore; int stun; float after; bool quake; } cases[] = {
        {13.5f, 30, -7.0f, true},    // lands at 14: bounces at -7 with dust and a quake
        {11.5f, 30, 0.0f, false},    // lands at 12: -6 is soft, it stops
        {13.5f, 20, 0.0f, false},    // stun 20 or less: no bounce
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedBefore);
        Walker().state = 41;
        MonAirborne[5] = 1;
        MonFallSpeed[5] = c.speedBefore;
        ActorZ[5] = -5;
        HitStun[5] = c.stun;
        QuakeFrames = 0;
        EffectStartCalls.clear();
        MonsterAct(5);
        EXPECT_EQ(MonFallSpeed[5], c.after);
        EXPECT_EQ(ActorZ[5], 0.0f);
        EXPECT_EQ(QuakeFrames, c.quake ? 8 : 0);
        EXPECT_EQ(EffectStartCalls.size(), c.quake ? 1u : 0u);
        if (c.quake) {
            EXPECT_EQ(EffectStartCalls[0].name, "effsin1");
        }
        EXPECT_EQ(MonAirborne[5], 1);   // still in the air state until it recovers
    }
}

TEST_F(MonsterLife, RageRunsDownTwoAFrameBackToItsArmourLevel) {
    struct Case { int armour, frames, after; } cases[] = {{121, 58, 1}, {120, 58, 0}, {121, 57, 7}, {7, 1, 1}, {6, 1, 0}, {2, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armour);
        Walker().armor = c.armour;
        for (int f = 0; f < c.frames; ++f) MonsterAct(5);
        EXPECT_EQ(Actors[5].armor, c.after);
    }
    // Paused play holds the countdowns.
    Walker().armor = 121;
    FieldSubState = 2;
    MonsterAct(5);
    EXPECT_EQ(Actors[5].armor, 121);
}

TEST_F(MonsterLife, AHoverersRisesToItsLevelAndSinksFromHighUp) {
    struct Case { float z; float after; } cases[] = {{0, -4}, {-29, -33}, {-30, -30}, {-131, -127}, {-130, -130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Walker().hoverHeight = 30;
        ActorZ[5] = c.z;
        MonsterAct(5);
        EXPECT_EQ(ActorZ[5], c.after);
        EXPECT_EQ(MonAirborne[5], 0);
    }
}

TEST_F(MonsterLife, AKnockIntoAWallReboundsAtHalfSpeed) {
    fieldtest::BuildTestScreen({{52, 115, 0, 52, 1000}}, 1, 1);   // a wall from x 520
    Walker();
    ActorX[5] = 505;
    KnockSpeedX[5] = 5;
    MonsterKnockSlide(5);
    EXPECT_EQ(KnockSpeedX[5], -1.75);   // blocked: 4.5 * -0.5 = -2.25, moved -2, eased by 0.5
    EXPECT_EQ(ActorX[5], 503.0f);
    std::vector<float> xs;
    while (KnockSpeedX[5] != 0) {
        MonsterKnockSlide(5);
        xs.push_back(ActorX[5]);
    }
    // -1.75, -1.25, -0.75 and -0.25 move -2, -1, -1 and 0.
    EXPECT_EQ(xs, (std::vector<float>{501, 500, 499, 499}));
}

TEST_F(MonsterLife, AnOpenAttackMeetsTheLeaderOnEveryFrameAndTheCompanionOnAllButItsLast) {
    Walker();
    AttackWindow[5] = 2;
    CallTrace.clear();
    MonsterAct(5);
    MonsterAct(5);
    MonsterAct(5);
    EXPECT_EQ(std::count(CallTrace.begin(), CallTrace.end(), "HitCheckMonsterAttack 5"), 2);
    EXPECT_EQ(std::count(CallTrace.begin(), CallTrace.end(), "HitCheckMonsterOnCompanion 5"), 1);
    EXPECT_EQ(AttackWindow[5], 0);
}

TEST_F(MonsterLife, EventsAndStatusesLeaveOnlyTheSlideAndTheMotion) {
    Walker();
    EventRunning = 1;
    AttackWindow[5] = 3;
    HitStun[5] = 1;
    KnockSpeedX[5] = 2;
    MonsterAct(5);   // no behaviour: only the slide and the motion
    EXPECT_EQ(KnockSpeedX[5], 1.5);
    EXPECT_EQ(AttackWindow[5], 3);
    EXPECT_EQ(HitStun[5], 1);
    EventRunning = 0;
    StatusB[5] = 1;
    StatusBTimer[5] = 2;
    MonsterAct(5);
    EXPECT_EQ(StatusB[5], 1);
    MonsterAct(5);   // the timer runs out: the monster gets up
    EXPECT_EQ(StatusB[5], 0);
    EXPECT_EQ(Actors[5].state, 5);
    EXPECT_TRUE(Traced("StartActorReaction 5 2"));
}

TEST_F(MonsterLife, RecoveryFromAHitMayEnrageByDifficulty) {
    Difficulty = 3;   // one in two
    struct Case { int armour; float roll; int after; int invulnerable; } cases[] = {
        {0, 0.1f, 120, 25}, {1, 0.1f, 121, 25}, {0, 0.6f, 0, 0}, {2, 0.1f, 2, 60}, {2, 0.6f, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armour);
        Walker().armor = c.armour;
        HitStun[5] = 1;
        Invulnerable[5] = 0;
        LastHitName[5] = "tiawaz1";
        KnockState[5] = 1.0;
        base::ScriptRandom({c.roll});
        MonsterHurtRecovery(5);
        EXPECT_EQ(Actors[5].armor, c.after);
        EXPECT_EQ(Invulnerable[5], c.invulnerable);
        EXPECT_EQ(LastHitName[5], "");
        EXPECT_EQ(KnockState[5], 0.0);
        EXPECT_EQ(Actors[5].state, 1);
    }
    // Still in the air: five more frames of stun.
    Walker();
    ActorZ[5] = -40;
    MonAirborne[5] = 1;
    HitStun[5] = 1;
    MonsterHurtRecovery(5);
    EXPECT_EQ(HitStun[5], 5);
}

TEST_F(MonsterLife, AFallIntoAFireShrinePitKillsWithoutRewards) {
    AreaName = "炎神殿";
    ActorRecord& a = Walker();
    a.expValue = 9;
    a.pointsValue = 4;
    ActorZ[5] = 201;
    CallTrace.clear();
    MonsterAct(5);
    EXPECT_EQ(a.hp, 75);
    EXPECT_EQ(a.state, -1);
    EXPECT_EQ(a.expValue, 0);
    EXPECT_EQ(a.pointsValue, 0);
    EXPECT_NE(std::find(CallTrace.begin(), CallTrace.end(), "LoadActorTechnique 5 zsccsin2"), CallTrace.end());
    // A hoverer there is safe unless it is being knocked.
    ActorRecord& b = Walker(6);
    b.hoverHeight = 30;
    ActorZ[6] = 201;
    MonsterPitDeath(6);
    EXPECT_EQ(b.state, 1);
    KnockState[6] = 1.0;
    MonsterPitDeath(6);
    EXPECT_EQ(b.state, -1);
}

}  // namespace
