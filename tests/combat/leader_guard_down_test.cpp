// The leader's block of a monster attack (voices, pose, sparks, push-back, invulnerability, the
// halved factor), its collapse on a damaging floor, the throw that ends a hold, and its pained
// voices.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/leader_guard.h"
#include "combat/leader_reactions.h"
#include "media/particles.h"
#include "monster_hit_fixture.h"
#include "party/defeat.h"
#include "party/leader_input.h"

namespace {

using namespace game;
using hittest::kMon;
using hittest::MonsterHitTest;

// The tests put the leader in slot 1 and the attacking monster in slot 5, script the random draws,
// call one reaction directly and then read the globals it changed. HitCheckMonsterAttack, which
// decides whether a blow is blocked at all, is not run here, so each test relies on the fixture or
// on its own lines for facing, factor and invulnerability. The state is global and survives from
// one table row to the next, which is why the loops reset what they measure.
class LeaderGuard : public MonsterHitTest {};

TEST_F(LeaderGuard, EachCharacterBlocksWithItsOwnVoicePosePushAndSpark) {
    // Attack push -8, move factor 1, roll 0 (the first voice of a pair).
    struct Case {
        const char* code;
        const char* voice;   // "" = silent
        const char* impact;
        int pose, timer;
        bool spark;
        // The attack's push of -8 goes through a divisor per character: 1 for "tia" and "ril", 2
        // for "cro", "liv" and "res" (-8 / 2 = -4), 1.5 for "las" and "oli". The 10 of "mor" is
        // fixed and does not come from the attack.
        double pushFacing1;   // the push of a leader facing 1; facing 0 pushes the other way
    } cases[] = {
        {"tia", "\\data\\def\\tiamis1", "\\data\\def\\ref1", 3, 0, true, -8},
        {"mor", "\\data\\def\\mormis1", "\\data\\def\\yoke1", 100, 0, false, -10},
        {"cro", "\\data\\def\\cromis1", "\\data\\def\\ref1", 2, 0, true, -4},
        {"ril", "\\data\\def\\rilmis01", "\\data\\def\\yoke1", 3, 100, false, -8},
        {"liv", "\\data\\def\\livwazWA1", "\\data\\def\\ref1", 4, 100, true, -4},
        {"res", "\\data\\def\\resmis2", "\\data\\def\\yoke1", 3, 100, true, -4},
        {"las", "\\data\\def\\laswaz5", "\\data\\def\\yoke1", 100, 100, true, -8 / 1.5},
        {"oli", "\\data\\def\\olimis1", "\\data\\def\\ref1", 4, 100, true, -8 / 1.5},
    };
    for (const Case& c : cases) {
        for (int facing : {1, 0}) {
            ResetSoundState();
            ResetParticlesState();
            // The spark check below looks at the last recorded effect, so without this clear a
            // character that makes no spark, such as "mor", would be credited with the one left by
            // the row before.
            EffectStartCalls.clear();
            Actors[1].code = c.code;
            Actors[1].facing = facing;
            // A block adds 40 to both counters, so they must start from zero for the expected 40
            // to hold on each pass.
            Invulnerable[1] = 0;
            InvulnerableB[1] = 0;
            // Each block halves the stored factor in place; without going back to 10, the second
            // pass would end at 2.5 instead of 5.
            AttackFactor[kMon][1] = 10;
            base::ScriptRandom({0.0f});
            PlayerGuardHit(5);
            // The attacking monster's slot is the channel of both sounds.
            EXPECT_TRUE(Played(5, c.voice)) << c.code;
            EXPECT_TRUE(Played(5, c.impact)) << c.code;
            EXPECT_EQ(PlayerPose, c.pose) << c.code;
            EXPECT_EQ(PlayerFrameTimer, c.timer) << c.code;
            // The sign follows the leader's own facing, unlike an unblocked blow, whose push
            // follows the attacker's facing.
            EXPECT_DOUBLE_EQ(KnockSpeedX[1], facing == 1 ? c.pushFacing1 : -c.pushFacing1) << c.code;
            const bool spark = !EffectStartCalls.empty() && EffectStartCalls.back().name == "EFFHibana1";
            EXPECT_EQ(spark, c.spark) << c.code;
            if (spark) {
                EXPECT_EQ(EffectStartCalls.back().x, 300);
                EXPECT_EQ(EffectStartCalls.back().y, 220);   // ActorZ + ActorY - 80
            }
            // The spark particle at the chest, drawn just in front of the leader.
            EXPECT_EQ(ParticleDepth, 301) << c.code;
            EXPECT_EQ(Emitters[1].state, 2) << c.code;
            EXPECT_DOUBLE_EQ(Emitters[1].originY, 216) << c.code;   // ActorY - 84 + ActorZ
            EXPECT_EQ(Invulnerable[1], 40);
            EXPECT_EQ(InvulnerableB[1], 40);
            EXPECT_FLOAT_EQ(AttackFactor[kMon][1], 5.0f);
        }
    }
}

// A roll of 0.7 picks the other half of the pair: a second voice for "ril", "liv" and "res",
// nothing for "mor" and "las". The roll is made even when its outcome is silence.
TEST_F(LeaderGuard, TheSecondVoiceOrSilenceOnTheOtherRoll) {
    struct Case { const char* code; const char* voice; } cases[] = {
        {"ril", "\\data\\def\\rilmis02"}, {"liv", "\\data\\def\\livwazYo1"}, {"res", "\\data\\def\\resmis1"},
        {"mor", nullptr}, {"las", nullptr},
    };
    for (const Case& c : cases) {
        ResetSoundState();
        Actors[1].code = c.code;
        base::ScriptRandom({0.7f});
        PlayerGuardHit(5);
        EXPECT_EQ(base::RandomDrawCount(), 1) << c.code;
        // The impact sound does not depend on the roll, so a silent outcome still leaves one sound
        // and a voiced one leaves two.
        EXPECT_EQ(AllPlayed().size(), c.voice ? 2u : 1u) << c.code;
        if (c.voice) {
            EXPECT_TRUE(Played(5, c.voice)) << c.code;
        }
    }
}

TEST_F(LeaderGuard, AStrangerIsSilentButStillGuardedAndTheFactorHalves) {
    Actors[1].code = "xyz";
    // The starting values 3 and 2 are nonzero on purpose: 43 afterwards shows that 40 is added
    // rather than assigned, and a push still at 2 shows that an unknown code leaves the speed
    // alone instead of clearing it.
    Invulnerable[1] = 3;
    KnockSpeedX[1] = 2;
    PlayerGuardHit(5);
    EXPECT_TRUE(AllPlayed().empty());
    EXPECT_TRUE(EffectStartCalls.empty());
    EXPECT_EQ(Emitters[1].state, 0);
    EXPECT_EQ(KnockSpeedX[1], 2);
    EXPECT_EQ(Invulnerable[1], 43);
    EXPECT_EQ(InvulnerableB[1], 40);
    EXPECT_FLOAT_EQ(AttackFactor[kMon][1], 5.0f);
}

// A horizontal push of 999 is a marker, not a distance: the block draws a whole number from 1 to
// 15 in its place and then applies the character's divisor.
TEST_F(LeaderGuard, ARandomPushAttackPushesLikeAnyBlowNotByItsMarker) {
    AttackKnockX[kMon][1] = 999.0;
    Actors[1].moveFactor = 1.0f;
    for (float draw : {0.0f, 0.5f, 0.999f}) {
        Actors[1].facing = 1;
        base::ScriptRandom({draw});
        PlayerGuardHit(5);   // "cro": no voice roll, one draw for the push, divisor 2
        // Draw 0.0 gives 0 + 1 = 1, 0.5 gives 7 + 1 = 8 and 0.999 gives 14 + 1 = 15, so "cro" is
        // pushed by 0.5, 4 and 7.5.
        const double v = -(static_cast<int>(draw * 15) + 1);
        EXPECT_DOUBLE_EQ(KnockSpeedX[1], v / 2) << draw;
        Actors[1].facing = 0;
        base::ScriptRandom({draw});
        PlayerGuardHit(5);
        EXPECT_DOUBLE_EQ(KnockSpeedX[1], -v / 2) << draw;
    }
    // The fixed push of "mor" draws nothing for it.
    Actors[1].code = "mor";
    base::ScriptRandom({0.5f});
    PlayerGuardHit(5);
    // The loop left the leader facing 0, so the fixed push comes out as +10 here, where facing 1
    // would give -10.
    EXPECT_EQ(KnockSpeedX[1], 10);
    EXPECT_EQ(base::RandomDrawCount(), 1);   // its voice roll only
}

// 32760 + 40 would be 32800, beyond a signed 16-bit value, so the counter stops at 32767; 32000 +
// 40 fits and is kept as 32040.
TEST_F(LeaderGuard, InvulnerabilityStaysWithinSixteenBitsAndABadIndexDoesNothing) {
    Invulnerable[1] = 32760;
    InvulnerableB[1] = 32000;
    PlayerGuardHit(5);
    EXPECT_EQ(Invulnerable[1], 32767);
    EXPECT_EQ(InvulnerableB[1], 32040);
    // An attack index past the ten definitions (more DAM steps than lines) strikes nobody.
    AttackIndex[kMon] = 11;
    ResetSoundState();
    PlayerGuardHit(5);
    EXPECT_TRUE(AllPlayed().empty());
    EXPECT_EQ(Invulnerable[1], 32767);
}

// Three ways of going down or crying are called directly: PlayerForceDown collapses the leader
// whatever its hit points, PlayerThrowDown decides by hit points and status, and PlayDamageVoice
// only picks a sound.
class LeaderDown : public MonsterHitTest {};

TEST_F(LeaderDown, AFloorCollapseLaysTheLeaderDownWithoutRevival) {
    struct Case { int character; const char* code; const char* motion; } cases[] = {
        {1, "tia", "LoadActorTechnique 1 tiadowOTO"},
        {3, "cro", "StartPlayerPose 11"},
        {8, "las", "StartPlayerPose 11"},
    };
    for (const Case& c : cases) {
        SetLeader(c.character, c.code);
        CallTrace.clear();
        PlayerAirborne = 1;
        FloorHeight[1] = 40;
        // Heights are negative upwards, so -120 is 80 above a floor of 40. The collapse sets the
        // leader on that floor at -40 and stops its jump speed, rather than letting it fall.
        ActorZ[1] = -120;
        ActorJumpZ[1] = -15;
        StatusA[1] = 1;
        StatusB[1] = 1;
        RevivesLeft = 1;
        CollapseKind = 1;
        PlayerKnockedDown = -1;
        PlayerForceDown();
        EXPECT_EQ(PlayerState, "DOWN");
        EXPECT_EQ(PlayerAirborne, 0);
        EXPECT_EQ(ActorZ[1], -40);
        EXPECT_EQ(ActorJumpZ[1], 0);
        // All five were nonzero before the call. The collapse clears both status flags, the
        // remaining revival, the collapse kind and the knocked-down marker.
        EXPECT_EQ(StatusA[1] + StatusB[1] + RevivesLeft + CollapseKind + PlayerKnockedDown, 0);
        EXPECT_EQ(TraceCount(c.motion), 1u) << c.code;
    }
}

// With hit points left, being thrown only chooses a state: paralysis or a faint gives DOWN,
// otherwise DAM. The holder's push is not applied, so the speed of 3 and the stun of 7 survive.
TEST_F(LeaderDown, ReleasedWithHitPointsLeftTheLeaderIsOnlyHurtOrDown) {
    struct Case { int paralysed, fainted; const char* state; } cases[] = {
        {0, 0, "DAM"}, {1, 0, "DOWN"}, {0, 1, "DOWN"},
    };
    for (const Case& c : cases) {
        StatusA[1] = c.paralysed;
        StatusB[1] = c.fainted;
        KnockSpeedX[1] = 3;
        HitStun[1] = 7;
        CallTrace.clear();
        PlayerThrowDown(5);
        EXPECT_EQ(PlayerState, c.state);
        EXPECT_EQ(KnockSpeedX[1], 3);
        EXPECT_EQ(HitStun[1], 7);
        EXPECT_EQ(TraceCount("StartPlayerPose 11"), 0u);
    }
    // A collapse already under way is left alone.
    Actors[1].hp = 0;
    // No hit points but already in "SIN": the call returns without restarting the collapse or
    // touching the push.
    PlayerState = "SIN";
    PlayerThrowDown(5);
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_EQ(KnockSpeedX[1], 3);
}

TEST_F(LeaderDown, KilledWhileHeldTheLeaderIsThrownWithTheHoldersPush) {
    Actors[1].hp = 0;
    AttackKnockX[kMon][1] = 999.0;
    AttackKnockY[kMon][1] = -10;
    Actors[1].moveFactor = 1.2f;
    struct Case { int facing; float draw; double push; } cases[] = {
        {0, 0.0f, 1.2}, {0, 0.999f, 18}, {1, 0.0f, -1.2}, {1, 0.999f, -18},
    };
    for (const Case& c : cases) {
        // The previous pass ends in DOWN, so the state is put back to one from which the throw
        // starts.
        PlayerState = "DAM";
        KnockState[1] = 1;
        HitStun[1] = 9;
        PlayerKnockedDown = -1;
        CollapseKind = 2;
        // The direction comes from the holder's facing, not the leader's: facing 0 throws towards
        // positive x, facing 1 towards negative x.
        Actors[kMon].facing = c.facing;
        CallTrace.clear();
        base::ScriptRandom({c.draw});
        PlayerThrowDown(5);
        EXPECT_EQ(PlayerState, "DOWN");
        EXPECT_EQ(TraceCount("StartPlayerPose 11"), 1u);
        // The random push of 1 to 15 is scaled by the move factor: 1 * 1.2 = 1.2 and 15 * 1.2 =
        // 18, and the vertical -10 becomes -12. The tolerance is there because 1.2f is not exactly
        // 1.2.
        EXPECT_NEAR(KnockSpeedX[1], c.push, 1e-5) << c.facing << " " << c.draw;
        EXPECT_NEAR(KnockSpeedZ[1], -12, 1e-5);
        EXPECT_EQ(KnockState[1] + HitStun[1] + PlayerKnockedDown + CollapseKind, 0);
    }
    // A holder whose attack index ran past its definitions throws without a push.
    PlayerState = "DAM";
    AttackIndex[kMon] = 12;
    PlayerThrowDown(5);
    // The last pass left -18 and -12 in the speeds, so zero here means they are cleared, not
    // merely left unset.
    EXPECT_EQ(KnockSpeedX[1], 0);
    EXPECT_EQ(KnockSpeedZ[1], 0);
}

TEST_F(LeaderDown, EachCharacterCriesItsOwnDamageVoices) {
    struct Case { int character; float draw; int holder; const char* voice; } cases[] = {
        {1, 0.0f, 0, "\\data\\def\\tiadam1"},   {1, 0.5f, 6, "\\data\\def\\tiadam2"},
        {1, 0.9f, 0, "\\data\\def\\tiadam3"},   {1, 0.9f, 6, "\\data\\def\\tiadamK2"},
        {2, 0.9f, 6, "\\data\\def\\mordam4"},   {3, 0.9f, 0, "\\data\\def\\crodamKDA1"},
        {4, 0.0f, 0, "\\data\\def\\livdam2"},   {5, 0.0f, 0, "\\data\\def\\rildam02"},
        {6, 0.9f, 0, "\\data\\def\\resdam8"},   {7, 0.5f, 0, "\\data\\def\\olidam4"},
        {8, 0.5f, 0, "\\data\\def\\lasdam4"},
    };
    for (const Case& c : cases) {
        ResetSoundState();
        CurrentCharacter = c.character;
        // A nonzero holder can change the choice: the same draw of 0.9 gives "tia" tiadam3 when
        // free and tiadamK2 when held.
        GrabHolder = c.holder;
        base::ScriptRandom({c.draw});
        PlayDamageVoice();
        EXPECT_EQ(AllPlayed(), std::vector<std::string>{c.voice}) << c.character << " " << c.draw;
        EXPECT_TRUE(Played(2, c.voice));
    }
    // Outside the eight characters: silence and no draw.
    for (int character : {0, 9}) {
        ResetSoundState();
        CurrentCharacter = character;
        base::ScriptRandom({0.5f});
        PlayDamageVoice();
        EXPECT_TRUE(AllPlayed().empty());
        EXPECT_EQ(base::RandomDrawCount(), 0);
    }
}

}  // namespace
