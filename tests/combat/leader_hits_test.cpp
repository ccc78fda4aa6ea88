// A monster's blow landing on the leader: the companion's cover, the damage and the dying blow's
// collapse, the awakening gauge, the second equipment cell, the stagger, the knock-down and the
// push, the hold, and the blows on a leader that is already collapsing.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/leader_hits.h"
#include "combat/leader_reactions.h"
#include "monster_hit_fixture.h"
#include "party/common_actions.h"
#include "party/defeat.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using hittest::kMon;
using hittest::MonsterHitTest;

// The bomb kinds deal their attack value as it stands, so these tests know the damage.
class LeaderHit : public MonsterHitTest {
protected:
    // The base set-up runs first so that these values stand over its own. An attack of 10 takes
    // the leader from 100 to 90, and the one revival is there for the dying blow to remove.
    void SetUp() override {
        MonsterHitTest::SetUp();
        Actors[kMon].subCode = "zkom";
        Actors[kMon].attack = 10;
        RevivesLeft = 1;
        AwakeningKind = 4;
    }
    // This only writes the push of attack definition 1; nothing is struck until PlayerTakeHit is
    // called.
    void Knock(double kx, double ky) {
        AttackKnockX[kMon][1] = kx;
        AttackKnockY[kMon][1] = ky;
    }
    // Undoes what one blow leaves behind so that the next table row starts clean. PlayerTakeHit
    // adds to Invulnerable, so a leftover 12 would spoil the next expected value. Gauge, facing,
    // status flags, holder and stun are not restored; a test that depends on them sets them
    // itself.
    void Fresh() {
        Actors[1].hp = 100;
        Actors[1].armor = 0;
        Invulnerable[1] = 0;
        LastHitName[1].clear();
        PlayerState = "";
        PlayerKnockedDown = 0;
        KnockSpeedZ[1] = 0;
        ActorZ[1] = 0;
        CallTrace.clear();
        ResetSoundState();
    }
    // The companion lives in slot 4. Kind 0 or state 0 means it is absent, state 1 that it is free
    // to act. With a cover rate of 0 only the lowest roll covers, so the tests can steer the
    // outcome with one draw.
    void PlaceCompanion(int kind, int state, float x, float y) {
        CompanionKind = kind;
        Companions[1].coverRate = 0;
        Actors[4].state = state;
        Actors[4].code = "zinu";
        ActorX[4] = x;
        ActorY[4] = y;
    }
};

TEST_F(LeaderHit, TheCompanionCoversOnlyWhenPresentCloseFreeAndLucky) {
    struct Case {
        const char* what;
        int kind, state;
        // The leader stands at 300, 300. Cover needs less than 60 across and less than 40 in
        // depth: 359.9 and 339.9 are just inside, 360 and 340 are just outside.
        float x, y;
        int guardable;
        float draw;
        bool rolls, covers;
    } cases[] = {
        {"close and free: a cover rate of 0 still covers on 0", 1, 1, 359.9f, 339.9f, 1, 0.0f, true, true},
        {"the roll fails", 1, 1, 330, 300, 1, 0.01f, true, false},
        {"an unguardable attack", 1, 1, 330, 300, 0, 0.0f, true, false},
        {"a busy companion", 1, 5, 330, 300, 1, 0.0f, true, false},
        {"too far across", 1, 1, 360, 300, 1, 0.0f, false, false},
        {"too far in depth", 1, 1, 330, 340, 1, 0.0f, false, false},
        {"no companion kind", 0, 1, 330, 300, 1, 0.0f, false, false},
        {"no companion in the field", 1, 0, 330, 300, 1, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        Fresh();
        PlaceCompanion(c.kind, c.state, c.x, c.y);
        // A successful cover leaves 60 here and Fresh does not touch slot 4, so it is zeroed for
        // each row.
        Actors[4].armor = 0;
        AttackGuardable[kMon][1] = c.guardable;
        base::ScriptRandom({c.draw});
        PlayerTakeHit(5);
        // The attack is marked as taken whether or not the companion covers, so the same attack
        // does not strike the leader again once its invulnerability has run out.
        EXPECT_EQ(LastHitName[1], AttackName[kMon][1]) << c.what;
        EXPECT_EQ(Actors[1].hp, c.covers ? 100 : 90) << c.what;
        EXPECT_EQ(Actors[4].armor, c.covers ? 60 : 0) << c.what;
        EXPECT_EQ(Invulnerable[1], c.covers ? 30 : 12) << c.what;
        EXPECT_EQ(PlayerState, c.covers ? "" : "DAM") << c.what;
        // This hit draws nothing else, so a count of zero shows that the presence and distance
        // checks come before the roll.
        if (!c.rolls) {
            EXPECT_EQ(base::RandomDrawCount(), 0) << c.what;
        }
    }
}

// The push and the height choose the collapse. The same push of 4 gives pose 10 at height 99, but
// pose 12 with CollapseKind 1 at height 100 or with a rise of -8.
TEST_F(LeaderHit, TheDyingBlowChoosesTheCollapseAndEndsTheGame) {
    struct Case { double kx, ky; float height; int pose, collapse, slow; } cases[] = {
        {10, 0, 0, 11, 0, 0},
        {4, 0, 0, 10, 0, 1},
        {4, -8, 0, 12, 1, 1},
        {-15, 0, 0, 12, 1, 1},
        {6.5, -7, 0, 12, 1, 1},
        {4, 0, -100, 12, 1, 1},   // at least 100 above its floor
        {4, 0, -99, 10, 0, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        SlowMotion = 0;
        Knock(c.kx, c.ky);
        ActorZ[1] = c.height;
        Actors[1].hp = 8;
        GrabHolder = 0;
        AwakeGauge = 50;
        StatusA[1] = 1;
        Actors[1].facing = 0;
        PlayerTakeHit(5);
        // 8 - 10 stays at -2: hit points are not clamped at zero.
        EXPECT_EQ(Actors[1].hp, -2);
        EXPECT_EQ(PlayerState, "DOWN");
        EXPECT_EQ(TraceCount("StartPlayerPose " + std::to_string(c.pose)), 1u) << c.kx << " " << c.ky;
        EXPECT_EQ(CollapseKind, c.collapse) << c.kx << " " << c.ky;
        EXPECT_EQ(SlowMotion, c.slow) << c.kx << " " << c.ky;
        // Dying removes the revival, empties the gauge and ends the paralysis. It grants no
        // invulnerability either, where a survived blow would leave 12.
        EXPECT_EQ(RevivesLeft + AwakeGauge + StatusA[1] + Invulnerable[1], 0);
        EXPECT_EQ(KnockSpeedZ[1], c.ky);
        EXPECT_EQ(KnockSpeedX[1], c.kx);   // attacker facing 1
        EXPECT_EQ(FlashCountdown, 5);
    }
    // A further blow only juggles the body.
    CallTrace.clear();
    Invulnerable[1] = 0;
    LastHitName[1].clear();
    // With no hit points left, the call hands over to PlayPlayerHitReaction and takes no further
    // damage, so the total stays at -2.
    PlayerTakeHit(5);
    EXPECT_EQ(TraceCount("PlayPlayerHitReaction 5"), 1u);
    EXPECT_EQ(Actors[1].hp, -2);
}

TEST_F(LeaderHit, TheAwakeningGaugeFillsAndWakes) {
    // A hit adds 2 plus a fifth of the damage, with the fraction dropped: -1 + 2 + 2 = 3, and 95 +
    // 2 + 3 = 100, which is full. A full gauge jumps to 1000 and starts the mode, or falls to 0
    // when the leader has no mode.
    struct Case { int kind, gauge, active, damage; int gaugeAfter, activeAfter; bool wakes; } cases[] = {
        {4, 10, 0, 7, 13, 0, false},    // 10 + 2 + 1.4
        {4, 95, 0, 15, 1000, 1, true},  // the hit on "tia"
        {0, 95, 0, 15, 0, 0, false},    // no awakened mode: the gauge empties
        {4, -1, 0, 10, 3, 0, false},    // after a mode ran out
        {4, 500, 1, 15, 500, 1, false}, // while the mode runs the gauge is left alone
    };
    SetLeader(1, "tia");
    Knock(2, 0);
    for (const Case& c : cases) {
        Fresh();
        AwakeningKind = c.kind;
        AwakeGauge = c.gauge;
        AwakeActive = c.active;
        Actors[kMon].attack = c.damage;
        PlayerTakeHit(5);
        EXPECT_EQ(AwakeGauge, c.gaugeAfter) << c.gauge;
        EXPECT_EQ(AwakeActive, c.activeAfter) << c.gauge;
        EXPECT_EQ(Played(5, "\\data\\def\\wakeup"), c.wakes) << c.gauge;
        EXPECT_EQ(PlayerState, "DAM");
    }
    // The armoured awakening keeps the leader on its feet at once.
    Fresh();
    AwakeningKind = 3;
    // 99 + 2 + 2 passes 100, so this hit wakes the leader. The armour of 1000 is given before the
    // stagger is decided, and the same blow therefore leaves the state empty.
    AwakeGauge = 99;
    AwakeActive = 0;
    PlayerTakeHit(5);
    EXPECT_EQ(Actors[1].armor, 1000);
    EXPECT_EQ(PlayerState, "");
}

TEST_F(LeaderHit, StaggerOrKnockDownByTheAttacksOwnPush) {
    // From the front, 14 across and 10 down still only stagger, while 14.5 or 10.5 knocks the
    // leader off its feet; the sign of the sideways push does not matter, as -20 shows. From
    // behind, 5 with -7 is light, and 8 either across or upwards is strong.
    struct Case { double kx, ky; int leaderFacing; bool knockedOff; int pose; } cases[] = {
        {14, 10, 1, false, 1},     // from the front (equal facing values)
        {14.5, 0, 1, true, 0},
        {0, 10.5, 1, true, 0},
        {-20, 0, 1, true, 0},
        {5, -7, 0, false, 2},      // from behind, light
        {8, 0, 0, false, 3},       // from behind, strong
        {2, -8, 0, false, 3},
    };
    for (const Case& c : cases) {
        Fresh();
        Knock(c.kx, c.ky);
        Actors[1].facing = c.leaderFacing;
        ChargeLevel = 3;
        PlayerTakeHit(5);
        EXPECT_EQ(PlayerState, "DAM");
        EXPECT_EQ(PlayerKnockedDown, c.knockedOff ? -1 : 0) << c.kx << " " << c.ky;
        // Being knocked off its feet lifts the leader by 30 at once, and negative is up. It also
        // brings the cry, which a plain stagger does not.
        EXPECT_EQ(ActorZ[1], c.knockedOff ? -30 : 0);
        EXPECT_EQ(TraceCount("PlayDamageVoice"), c.knockedOff ? 1u : 0u);
        if (c.pose != 0) {
            EXPECT_EQ(TraceCount("StartPlayerPose " + std::to_string(c.pose)), 1u) << c.kx;
        }
        EXPECT_EQ(HitStun[1], 20);
        EXPECT_EQ(KnockState[1], 1.0);
        EXPECT_EQ(KnockSpeedZ[1], c.ky);
        EXPECT_EQ(KnockSpeedX[1], c.kx);
        EXPECT_EQ(ChargeLevel, 0);
        EXPECT_EQ(Invulnerable[1], 12);
    }
}

TEST_F(LeaderHit, TheShadowsBlowIsJudgedByTheReversedFacing) {
    Actors[kMon].name = "シャドウ";
    Knock(30, 0);   // never knocks the leader off its feet
    // The attacker faces 1. For any other monster equal facings mean a blow from the front; here
    // they give pose 3, the strong blow from behind, and opposite facings give the front pose 1.
    struct Case { int leaderFacing; int pose; } cases[] = {{0, 1}, {1, 3}};
    for (const Case& c : cases) {
        Fresh();
        Actors[1].facing = c.leaderFacing;
        PlayerTakeHit(5);
        EXPECT_EQ(TraceCount("StartPlayerPose " + std::to_string(c.pose)), 1u);
        EXPECT_EQ(PlayerKnockedDown, 0);
        EXPECT_EQ(PlayerState, "DAM");
    }
}

// Armour lets the damage, the gauge gain and the invulnerability through but stops everything that
// would interrupt the leader: state, charge, push, stun and the waking from a faint.
TEST_F(LeaderHit, SuperArmourTakesTheDamageButNotTheBlow) {
    Actors[1].armor = 5;
    PlayerState = "ATKN1";
    ChargeLevel = 2;
    KnockSpeedX[1] = 0;
    HitStun[1] = 0;
    StatusB[1] = 1;
    Invulnerable[1] = 32760;
    LastHitName[1].clear();
    PlayerTakeHit(5);
    EXPECT_EQ(Actors[1].hp, 90);
    EXPECT_EQ(PlayerState, "ATKN1");
    EXPECT_EQ(ChargeLevel, 2);
    EXPECT_EQ(KnockSpeedX[1], 0);
    EXPECT_EQ(HitStun[1], 0);
    EXPECT_EQ(StatusB[1], 1);   // only a hit without armour wakes a fainted leader
    // 2 for the hit plus 10 / 5 for the damage.
    EXPECT_EQ(AwakeGauge, 4);
    // 32760 + 12 would pass the 16-bit limit, so the sum stops at 32767.
    EXPECT_EQ(Invulnerable[1], 32767);
}

TEST_F(LeaderHit, AParalysedLeaderGoesDownAndCriesUnlessTheMinotaurStrikes) {
    StatusA[1] = 1;
    PlayerTakeHit(5);
    EXPECT_EQ(PlayerState, "DOWN");
    EXPECT_EQ(TraceCount("PlayDamageVoice"), 1u);
    // Fresh does not touch StatusA, so the second blow still meets a paralysed leader and differs
    // only in the attacker's code.
    Fresh();
    Actors[kMon].code = "zmin";
    PlayerTakeHit(5);
    EXPECT_EQ(PlayerState, "DOWN");
    EXPECT_EQ(TraceCount("PlayDamageVoice"), 0u);
}

TEST_F(LeaderHit, AHeldLeaderIsShakenNotPushed) {
    // Struck by another monster than its holder: the attack is not marked as taken.
    GrabHolder = 6;
    HitStun[1] = 4;
    PlayerTakeHit(5);
    EXPECT_EQ(LastHitName[1], "");
    // The stun of 4 set above is kept when another monster strikes a held leader; the holder's own
    // blow in the loop below sets it to 20.
    EXPECT_EQ(HitStun[1], 4);
    EXPECT_EQ(PlayerState, "DOWN");
    EXPECT_EQ(KnockSpeedX[1], 0);
    EXPECT_EQ(KnockSpeedZ[1], 0);
    EXPECT_EQ(LeaderShakeFrames, 10);
    EXPECT_EQ(Invulnerable[1], 12);
    // The holder's own blow; the minotaur shakes the leader in its own hold pose.
    struct Case { const char* code; int character, poseKind; float spawnSpeedX; int pose, shake; } cases[] = {
        {"zmin", 3, 1, 2.0f, 9, 3}, {"zmin", 3, 1, 1.5f, 5, 3},
        {"zgob", 5, 1, 0, 8, 3}, {"zgob", 7, 1, 0, 8, 3}, {"zeab", 5, 1, 0, 0, 10}, {"zgob", 5, 2, 0, 0, 10},
        {"zgob", 3, 1, 0, 0, 10},
    };
    for (const Case& c : cases) {
        Fresh();
        GrabHolder = 5;
        CurrentCharacter = c.character;
        GrabPoseKind = c.poseKind;
        Actors[kMon].code = c.code;
        // For the minotaur this speed picks the hold pose: 2.0 gives pose 9 and 1.5 gives pose 5.
        // The rows that restart a hold pose shake for 3, the rows without one for 10.
        SpawnSpeedX[kMon] = c.spawnSpeedX;
        PlayerTakeHit(5);
        EXPECT_EQ(LastHitName[1], AttackName[kMon][1]);
        EXPECT_EQ(HitStun[1], 20);
        EXPECT_EQ(LeaderShakeFrames, c.shake) << c.code << " " << c.character;
        if (c.pose != 0) {
            EXPECT_EQ(TraceCount("StartPlayerPose " + std::to_string(c.pose)), 1u) << c.code;
        }
    }
}

TEST_F(LeaderHit, TheSecondEquipmentCellCanArmourOrRegenerate) {
    // Entry 25 can answer a hit with armour: a draw that lands on 0 out of 0..2 gives 30. This
    // happens before the hold and the stagger are handled, so the same blow frees the leader and
    // does not stagger it.
    Characters[3].equipBEntry = 25;
    base::ScriptRandom({0.0f});
    GrabHolder = 5;
    PlayerTakeHit(5);
    EXPECT_EQ(Actors[1].armor, 30);
    EXPECT_EQ(GrabHolder, 0);          // broke free
    EXPECT_EQ(TraceCount("StartPlayerPose 14"), 1u);   // the forced recovery ...
    EXPECT_EQ(TraceCount("StartPlayerPose 1"), 0u);    // ... and no stagger
    // This also removes the 30 armour just gained; otherwise the next blow would not stagger the
    // leader.
    Fresh();
    base::ScriptRandom({0.34f});       // 1 of 0..2: no armour
    PlayerTakeHit(5);
    EXPECT_EQ(Actors[1].armor, 0);
    EXPECT_EQ(PlayerState, "DAM");

    Characters[3].equipBEntry = 22;
    Fresh();
    RegenAmount[1] = 5;
    // Entry 22 starts regeneration instead of giving armour, and the leader's amount goes from 5
    // to 17 on this draw.
    base::ScriptRandom({0.2f});
    PlayerTakeHit(5);
    EXPECT_EQ(RegenFlag[1], 1);
    EXPECT_EQ(RegenAmount[1], 17);
}

// The leader is already dead and in "SIN", and PlayPlayerHitReaction is called directly, without
// the cover, damage and gauge steps of PlayerTakeHit.
class LeaderHitReaction : public MonsterHitTest {
protected:
    void SetUp() override {
        MonsterHitTest::SetUp();
        Actors[1].hp = 0;
        PlayerState = "SIN";
        FloorHeight[1] = 0;
    }
    // Trace and sounds are cleared just before the call so that the counts belong to this blow
    // alone. State, speeds, height and invulnerability carry over from earlier blows.
    void Blow(double kx, double ky) {
        AttackKnockX[kMon][1] = kx;
        AttackKnockY[kMon][1] = ky;
        CallTrace.clear();
        ResetSoundState();
        PlayPlayerHitReaction(5);
    }
};

TEST_F(LeaderHitReaction, ALightBlowDrawsACryAndPushesUnscaled) {
    SetLeader(8, "las");
    // The leader's hit points are set to zero again after SetLeader, because the reaction is meant
    // for a leader that has none.
    Actors[1].hp = 0;
    Actors[1].moveFactor = 2.0f;
    Invulnerable[1] = 3;
    PlayerPose = 7;
    base::ScriptRandom({0.7f});
    Blow(3, 2);
    EXPECT_TRUE(Played(2, "\\data\\def\\lasdam6"));
    EXPECT_EQ(TraceCount("StartPlayerPose 12"), 0u);
    EXPECT_EQ(PlayerPose, 1);
    EXPECT_EQ(Invulnerable[1], 15);
    // The move factor of 2 is ignored: the push stays 3 and would be 6 if scaled. The small
    // vertical 2 is dropped altogether.
    EXPECT_EQ(KnockSpeedX[1], 3);
    EXPECT_EQ(KnockSpeedZ[1], 0);
    Actors[kMon].facing = 0;
    Blow(3, 2);
    EXPECT_EQ(KnockSpeedX[1], -3);
}

TEST_F(LeaderHitReaction, AHeavyBlowThrowsTheBodyDown) {
    // Pose and push are judged separately. A blow of 5 and 7 throws both characters into pose 12,
    // but sets CollapseKind only for "tia". A rise of -9 moves the body up by 9 at once; a
    // downward 7 leaves the height alone.
    struct Case { int character; const char* code; double kx, ky; int collapse; float z; } cases[] = {
        {2, "mor", 12, -9, 1, -9},
        {1, "tia", 12, -9, 1, -9},
        {2, "mor", 5, 7, 0, 0},   // heavy for the pose, small for the push
        {1, "tia", 5, 7, 1, 0},
    };
    for (const Case& c : cases) {
        SetLeader(c.character, c.code);
        Actors[1].hp = 0;
        PlayerState = "SIN";
        CollapseKind = 0;
        ActorZ[1] = 0;
        // A negative speed left by the row before would count as still rising, and the pose would
        // then be skipped.
        KnockSpeedZ[1] = 0;
        Blow(c.kx, c.ky);
        EXPECT_EQ(TraceCount("StartPlayerPose 12"), 1u) << c.code;
        EXPECT_EQ(PlayerState, "DOWN");
        EXPECT_TRUE(AllPlayed().size() <= 1u);   // at most the hit sound, no cry
        EXPECT_FALSE(Played(2, "\\data\\def\\mordam5"));
        EXPECT_EQ(CollapseKind, c.collapse) << c.code << " " << c.kx;
        EXPECT_EQ(ActorZ[1], c.z);
        EXPECT_EQ(KnockSpeedZ[1], c.z == 0 ? 0 : c.ky);
    }
    // Still rising from an earlier blow: no pose and no cry, but the blow moves it.
    PlayerState = "SIN";
    KnockSpeedZ[1] = -3;
    ActorZ[1] = -40;
    Blow(12, -9);
    EXPECT_EQ(TraceCount("StartPlayerPose 12"), 0u);
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_EQ(KnockSpeedZ[1], -9);
    // The rise is added to the current height: -40 - 9 = -49.
    EXPECT_EQ(ActorZ[1], -49);
}

TEST_F(LeaderHitReaction, WhileHeldOnlyTwoCharactersCryAndTheBodyStays) {
    struct Case { int character; const char* code; bool cries; } cases[] = {
        {4, "liv", true}, {6, "res", true}, {1, "tia", false}, {2, "mor", false},
    };
    for (const Case& c : cases) {
        SetLeader(c.character, c.code);
        Actors[1].hp = 0;
        GrabHolder = 6;
        KnockSpeedX[1] = 0;
        base::ScriptRandom({0.0f});
        Blow(20, -12);   // heavy, but counts as light while held
        EXPECT_EQ(TraceCount("StartPlayerPose 12"), 0u);
        EXPECT_EQ(Played(2, c.code == std::string("liv") ? "\\data\\def\\livdam1" : "\\data\\def\\resdam5"), c.cries)
            << c.code;
        EXPECT_EQ(KnockSpeedX[1], 0);
        // The loop does not reset this counter, yet each pass reads 15: the reaction assigns the
        // value, where PlayerTakeHit adds its 12.
        EXPECT_EQ(Invulnerable[1], 15);
    }
}

TEST_F(LeaderHitReaction, ARandomPushIsOneToFifteen) {
    SetLeader(3, "cro");
    Actors[1].hp = 0;
    CollapseKind = 1;   // already blown off its feet: it cries
    // The cry takes the first draw and the push the second: 0.999 gives 14 + 1 = 15. A random push
    // runs against the sign of a fixed one, so an attacker facing 1 gives -15 here but +3 for a
    // fixed push of 3.
    base::ScriptRandom({0.0f, 0.999f});
    Blow(999.0, 0);
    EXPECT_EQ(KnockSpeedX[1], -15);
    EXPECT_EQ(CollapseKind, 1);
}

}  // namespace
