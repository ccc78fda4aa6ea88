// The party's attack windows and what a landed hit does to a monster.
#include <gtest/gtest.h>

#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "combat/hit_fixture.h"
#include "combat/monster_hits.h"
#include "media/field_background.h"
#include "monsters/spawning.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "persist/config.h"
#include "shell/field_state.h"

using namespace game;

namespace combattest {
namespace {

// Checks how a blow travels from an attack window to its effects on a monster. The first group of
// tests goes through the hit checks, which count the window down, compare the attack box with the
// monster's body and pass on what they strike. The second group calls the hit functions directly,
// so window and box play no part there. Everything lives in global arrays indexed by actor slot,
// with 1 the leader, 4 the companion and 5 upward the monsters. A landed hit leaves
// invulnerability, a last hit name and a combo behind, so cases that share a slot must set it up
// again, and random draws must be scripted before the blow.
class AttackWindows : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        Actors[1].facing = 0;
        GiveAttack(1, 1, {});
        AttackWindow[1] = 4;
    }
    // One test of the leader's window against a monster put at (x, y) with lift jumpZ: was it hit?
    bool LeaderHits(float x, float y, float jumpZ = 0) {
        PutMonster(5, x, y);
        ActorJumpZ[5] = jumpZ;
        // A hit check uses up one count of the window whether it strikes or not, so without this
        // refill a long table of cases would run out after four.
        AttackWindow[1] = 4;
        HitCheckPlayerAttack();
        // The attack's name in LastHitName is the sign of a hit, so the slot must not still carry
        // it from the case before.
        return LastHitName[5] == "test 1 1";
    }
};

TEST_F(AttackWindows, AHitForTwentyOneOnAMonsterOf336) {
    PutMonster(5, 401, 250);
    base::ScriptRandom({0.5f});
    HitCheckPlayerAttack();
    EXPECT_EQ(AttackWindow[1], 3);
    // The blow takes 21 from 336 hit points, leaving 315.
    EXPECT_EQ(Actors[5].hp, 315);
    EXPECT_EQ(Invulnerable[5], 5);
    EXPECT_EQ(LastHitName[5], "test 1 1");
    EXPECT_TRUE(SoundOnChannel(11, "\\data\\def\\dam-sw1"));
    EXPECT_EQ(ComboHits[5], 1);
    EXPECT_EQ(ComboDamage[5], 21);
    EXPECT_EQ(HitStun[5], 20);
    EXPECT_EQ(Actors[5].state, 41);            // the monster flinches
    EXPECT_EQ(KnockSpeedX[5], 3.0);            // pushed away toward larger x
    EXPECT_EQ(KnockSpeedZ[5], -2.0);
    EXPECT_EQ(MonAirborne[5], 1);
    EXPECT_EQ(DamageNumberOwner[1], 5);
    EXPECT_EQ(DamageNumberValue[1], 21);
    ASSERT_FALSE(EffectStartCalls.empty());
    EXPECT_EQ(EffectStartCalls.back().name, "EFFdam3");
    EXPECT_EQ(EffectStartCalls.back().y, 250 - 50);   // mid-body
    EXPECT_EQ(base::RandomDrawCount(), 1);      // only the critical roll
    // The same attack definition never strikes it again, even once it can be hit.
    Invulnerable[5] = 0;
    // The window still stands at 3 and the invulnerability is gone, so the matching name in
    // LastHitName is what turns this blow away.
    HitCheckPlayerAttack();
    EXPECT_EQ(Actors[5].hp, 315);
}

// With the leader at x 350 the box spans 350 to 430 for facing 0 and 270 to 350 for facing 1. A
// body reaches 20 to either side of its x, so at 449 its left edge 429 lies inside, while at 450
// the edges are equal and that does not count. In depth a body runs from y - 10 to y + 20.
TEST_F(AttackWindows, TheBoxReachesOnlyAcrossStrictOverlapsOnEachAxis) {
    struct Case { const char* what; int facing; float x, y, jumpZ; bool hit; } cases[] = {
        {"front edge touches", 0, 450, 250, 0, false},       // left body edge 430 = 350 + 80
        {"front edge overlaps", 0, 449, 250, 0, true},
        {"behind the back edge", 0, 250, 250, 0, false},
        {"mirrored: edge touches", 1, 250, 250, 0, false},   // right body edge 270 = 350 - 80
        {"mirrored: overlaps", 1, 251, 250, 0, true},
        {"mirrored: not ahead", 1, 449, 250, 0, false},
        {"a facing of 2 never reaches", 2, 400, 250, 0, false},
        {"depth far side touches", 0, 400, 191, 0, false},   // 250 - 30 x 1.3 = 211 = 191 + 20
        {"depth far side overlaps", 0, 400, 192, 0, true},
        {"depth near side touches", 0, 400, 299, 0, false},  // 250 + 39 = 289 = 299 - 20 + 10
        {"depth near side overlaps", 0, 400, 298, 0, true},
        {"lifted to the box top", 0, 400, 250, -120, false},
        {"lifted just below it", 0, 400, 250, -119, true},
    };
    for (const Case& c : cases) {
        Actors[1].facing = c.facing;
        EXPECT_EQ(LeaderHits(c.x, c.y, c.jumpZ), c.hit) << c.what;
    }
}

// Height grows toward negative z. A monster lifted to -120 just clears the box of a leader on the
// floor; raising the leader's ActorZ by 50 carries the box up to it, while the same value in
// ActorJumpZ changes nothing.
TEST_F(AttackWindows, OnlyTheAttackersBaseHeightMovesTheBox) {
    ActorJumpZ[1] = -50;                       // the lift of its motion step takes no part
    EXPECT_FALSE(LeaderHits(400, 250, -120));
    ActorZ[1] = -50;
    EXPECT_TRUE(LeaderHits(400, 250, -120));
}

TEST_F(AttackWindows, TheCompanionReachesLessFarInDepth) {
    ActorX[4] = 350;
    ActorY[4] = 250;
    Actors[4].facing = 0;
    AttackScale[4] = 1.0f;
    CompanionKind = 1;
    // A name of its own lets LastHitName tell the companion's hit from the leader's.
    GiveAttack(4, 1, {.name = "c 4 1"});
    // Depth is 30 for the companion and 30 x 1.3 = 39 for the leader, measured back from y 250. A
    // monster at 195 ends at 215, past 211 but short of 220; at 200 it ends exactly on 220, which
    // is no overlap; at 201 both reach it.
    struct Case { float y; bool leader, companion; } cases[] = {
        {195, true, false},   // the leader's 1.3 reaches 211, the companion's 220
        {200, true, false},
        {201, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeaderHits(400, c.y), c.leader) << c.y;
        // The monster is put afresh because the leader's hit may just have made it invulnerable,
        // which would hide the companion's result.
        PutMonster(5, 400, c.y);
        AttackWindow[4] = 2;
        HitCheckCompanionAttack();
        EXPECT_EQ(LastHitName[5] == "c 4 1", c.companion) << c.y;
        EXPECT_EQ(AttackWindow[4], 1);
    }
}

// A box without any width can still hit, as long as its point lies strictly inside the body: 350
// is between 349 and 389, but not between 350 and 390.
TEST_F(AttackWindows, AScaleOfZeroShrinksTheBoxToTheAttackersPoint) {
    AttackScale[1] = 0.0f;
    EXPECT_TRUE(LeaderHits(369, 250));    // body 349..389 holds x 350
    EXPECT_FALSE(LeaderHits(370, 250));   // body 350..390: the point only touches
    EXPECT_FALSE(LeaderHits(369, 230));   // depth span 220..250: y 250 only touches its far side
    EXPECT_TRUE(LeaderHits(369, 231));
    EXPECT_FALSE(LeaderHits(369, 260));   // 250..280: touches the near side
}

TEST_F(AttackWindows, TheWindowCountsDownAndSkipsWhatItMayNotStrike) {
    AttackWindow[1] = 0;
    PutMonster(5, 400, 250);
    HitCheckPlayerAttack();
    EXPECT_EQ(AttackWindow[1], 0);
    EXPECT_EQ(Actors[5].hp, 336);

    // The last count of a window still strikes: it falls from 1 to 0 in the same call that lands
    // the blow.
    AttackWindow[1] = 1;
    HitCheckPlayerAttack();
    EXPECT_EQ(AttackWindow[1], 0);
    EXPECT_EQ(Actors[5].hp, 315);

    // Free and dying slots are never struck; an invulnerable monster is struck once it is free.
    PutMonster(6, 400, 250);
    Actors[6].state = 0;
    PutMonster(7, 400, 250);
    Actors[7].state = -1;
    PutMonster(8, 400, 250);
    Invulnerable[8] = 2;
    // Slot 5 already carries the name "test 1 1", so only a definition with another name can
    // strike it again.
    GiveAttack(1, 2, {.name = "test 1 2"});
    AttackWindow[1] = 3;
    Invulnerable[5] = 0;
    HitCheckPlayerAttack();
    EXPECT_EQ(Actors[6].hp, 336);
    EXPECT_EQ(Actors[7].hp, 336);
    EXPECT_EQ(Actors[8].hp, 336);
    EXPECT_EQ(Actors[5].hp, 294);   // a later attack definition strikes again
    Invulnerable[8] = 0;
    // A blow refused for invulnerability leaves no name behind, so the same definition lands on
    // slot 8 now, while slot 5, already struck by it, is not part of this check.
    HitCheckPlayerAttack();
    EXPECT_EQ(Actors[8].hp, 315);
}

TEST_F(AttackWindows, AnAttackIndexPastTheDefinitionsStrikesNothing) {
    PutMonster(5, 350, 250);   // the leader stands inside its body
    // A non-empty name here keeps the refusal from resting on a match between two empty names.
    LastHitName[5] = "an earlier attack";
    // The indexes lie just past the definitions, far past them and below zero. In each case the
    // window must still count down from 2 to 1, so a bad index cannot hold it open.
    for (int k : {11, 12, 400, -1}) {
        AttackIndex[1] = k;
        AttackWindow[1] = 2;
        HitCheckPlayerAttack();
        EXPECT_EQ(AttackWindow[1], 1) << k;
        EXPECT_EQ(Actors[5].hp, 336) << k;
    }
}

TEST_F(AttackWindows, TwoMonstersInTheBoxAreBothHitSlotFiveFirst) {
    // Slot 6 is put down first on purpose: the damage numbers are handed out in the order of the
    // hits, so they show that slot order decides and not the order of placing.
    PutMonster(6, 410, 250);
    PutMonster(5, 400, 250);
    HitCheckPlayerAttack();
    EXPECT_EQ(Actors[5].hp, 315);
    EXPECT_EQ(Actors[6].hp, 315);
    EXPECT_EQ(DamageNumberOwner[1], 5);
    EXPECT_EQ(DamageNumberOwner[2], 6);
}

// The monster at 401 stands to the right of the leader at 350, so a plain hit pushes it toward
// larger x.
class MonsterHits : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        PutMonster(5, 401, 250);
        GiveAttack(1, 1, {});
    }
};

TEST_F(MonsterHits, AnActorThatCannotBeHitIsLeftAlone) {
    // A maximum of 0 marks an actor that cannot be hit, even with 336 hit points left. The call
    // must leave before it records a name or grants invulnerability.
    Actors[5].maxHp = 0;
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(LastHitName[5], "");
    EXPECT_EQ(Invulnerable[5], 0);
    EXPECT_EQ(Actors[5].hp, 336);
}

TEST_F(MonsterHits, EvasionAndGuardBlockTheHit) {
    // A roll succeeds when the draw times 100 is below the rate: 0.49 evades at 50 and 0.5 does
    // not. A monster already in its guard, state 5, has a quarter of its rate, so 60 becomes 15
    // and 0.14 holds where 0.15 fails. A rate of 0 costs no draw, and a blow that lands makes one
    // more for the critical roll; drawsMade therefore shows which rolls were skipped.
    struct Case {
        const char* what;
        int attacker, evade, guard, state, guardable, statusA;
        double knock;
        std::vector<float> draws;
        bool blocked;
        int stateAfter, invulnerable, drawsMade;
    } cases[] = {
        {"evaded", 1, 50, 0, 1, 1, 0, 0, {0.49f}, true, 43, 20, 1},
        {"evade roll fails", 1, 50, 0, 1, 1, 0, 0, {0.5f, 0.9f}, false, 41, 5, 2},
        {"guarded", 1, 0, 60, 1, 1, 0, 0, {0.59f}, true, 5, 5, 1},
        {"guarding again: a quarter", 1, 0, 60, 5, 1, 0, 0, {0.15f, 0.9f}, false, 41, 5, 2},
        {"guarding again: held", 1, 0, 60, 5, 1, 0, 0, {0.14f}, true, 5, 5, 1},
        {"a guarding monster does not evade", 1, 100, 0, 5, 1, 0, 0, {0.9f}, false, 41, 5, 1},
        {"the companion is never guarded", 4, 0, 100, 1, 1, 0, 0, {0.0f}, false, 41, 5, 1},
        {"paralysed: neither", 1, 100, 100, 1, 1, 1, 0, {0.9f}, false, 1, 5, 1},
        {"knocked: neither", 1, 100, 100, 1, 1, 0, 1.0, {0.9f}, false, 41, 5, 1},
        {"not guardable", 1, 100, 100, 1, 0, 0, 0, {0.9f}, false, 41, 5, 1},
        {"hurt already", 1, 100, 100, 41, 1, 0, 0, {0.9f}, false, 41, 5, 1},
    };
    for (const Case& c : cases) {
        PutMonster(5, 401, 250);
        Actors[5].evadeRate = c.evade;
        Actors[5].guardRate = c.guard;
        Actors[5].state = c.state;
        StatusA[5] = c.statusA;
        KnockState[5] = c.knock;
        Invulnerable[5] = 0;
        LastHitName[5] = "";
        ActorX[4] = 350;
        ActorY[4] = 250;
        CompanionKind = 1;
        Actors[4].attack = 30;   // the companion's empty weapon cell: 30 - 9 = 21 as well
        GiveAttack(c.attacker, 1, {.guardable = c.guardable});
        // Scripting the draws also restarts the draw count, which is why drawsMade can be given
        // per case.
        base::ScriptRandom(c.draws);
        ApplyHitToMonster(5, c.attacker);
        EXPECT_EQ(Actors[5].hp, c.blocked ? 336 : 315) << c.what;
        EXPECT_EQ(Actors[5].state, c.stateAfter) << c.what;
        EXPECT_EQ(Invulnerable[5], c.invulnerable) << c.what;
        EXPECT_EQ(base::RandomDrawCount(), c.drawsMade) << c.what;
        EXPECT_EQ(ComboHits[5], c.blocked ? 0 : 1) << c.what;
        // A landed blow leaves the combo at 1, which would spoil the 0 expected of a later blocked
        // one.
        ComboHits[5] = 0;
        StatusA[5] = 0;
    }
}

TEST_F(MonsterHits, AGuardStartsTheGuardTechniqueAndAFirstGuardianStanceItsArmour) {
    Actors[5].guardRate = 100;
    base::ScriptRandom({0.0f});
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(ActorTarget[5], 1);
    // The name is built from the guard technique, the monster's slot and the load counter, so the
    // counter is read after the hit has loaded it.
    EXPECT_EQ(AttackName[5][1], "zgobcou1 5 " + std::to_string(LoadCounter));

    PutMonster(6, 401, 250);
    Actors[6].code = "zang";
    Actors[6].guardRate = 100;
    base::ScriptRandom({0.0f});
    ApplyHitToMonster(6, 1);
    EXPECT_EQ(AttackName[6][1], "zangcou2 6 " + std::to_string(LoadCounter));
    EXPECT_EQ(SpawnSpeedX[6], 1.0f);
    EXPECT_EQ(Actors[6].armor, 2);

    // A guard value at -10 or below lets the hit through.
    PutMonster(7, 401, 250);
    Actors[7].guardRate = 100;
    GuardStateValue[7] = -10;
    // A draw of 0.0 would pass the guard roll at a rate of 100, so the guard value alone is what
    // lets this hit land.
    base::ScriptRandom({0.0f, 0.9f});
    ApplyHitToMonster(7, 1);
    EXPECT_EQ(Actors[7].hp, 315);
}

TEST_F(MonsterHits, ArmourDecidesTheFlinchAndStunFallsWithTheCombo) {
    // Armour 1 holds only while guarding. Armour 2 gives way on the 5th and 15th hits but not on
    // the 4th or 6th, and armour 3 holds on the 5th as well. The stun loses half the hit count,
    // rounded with halves going to the even number: 2.5 becomes 2 and 7.5 becomes 8.
    struct Case { const char* what; int armor, state; std::string code; int hitsBefore; bool flinch; int stun; } cases[] = {
        {"armour 0", 0, 1, "zgob", 0, true, 20},
        {"armour 2, 4th hit", 2, 1, "zgob", 3, false, 18},   // 20 - CInt(2)
        {"armour 2, 5th hit", 2, 1, "zgob", 4, true, 18},    // 20 - CInt(2.5) = 18
        {"armour 2, 6th hit", 2, 1, "zgob", 5, false, 17},   // 20 - CInt(3)
        {"armour 2, 15th hit", 2, 1, "zgob", 14, true, 12},  // 20 - CInt(7.5) = 12
        {"armour 3", 3, 1, "zgob", 4, false, 18},
        {"armour 1 guarding", 1, 5, "zgob", 0, false, 20},
        {"armour 1 free", 1, 1, "zgob", 0, true, 20},
        {"a guardian that never guarded", 0, 1, "zang", 0, false, 20},
        {"a wyvern's 5th hit", 2, 1, "zwyv", 4, false, 18},
    };
    // The wyvern has to stay the last case, because the ActionFrames checks after the loop read
    // slot 5 as that case left it.
    for (const Case& c : cases) {
        PutMonster(5, 401, 250);
        Actors[5].armor = c.armor;
        Actors[5].state = c.state;
        Actors[5].code = c.code;
        // A running attack of the monster's own shows whether the hit breaks it off: a flinch sets
        // this to 0, and armour that holds leaves it at 7.
        AttackWindow[5] = 7;
        ComboHits[5] = c.hitsBefore;
        // Earlier hits come with some stun left, so that the blow continues their combo.
        HitStun[5] = c.hitsBefore > 0 ? 3 : 0;
        KnockState[5] = 0;
        ApplyHitToMonster(5, 1);
        EXPECT_EQ(AttackWindow[5] == 0, c.flinch) << c.what;
        EXPECT_EQ(Actors[5].state == 41, c.flinch) << c.what;
        EXPECT_EQ(KnockState[5] == 1.0, c.flinch) << c.what;
        EXPECT_EQ(HitStun[5], c.stun) << c.what;
    }
    // The wyvern's own hurt motion runs instead (its cells are on the hurt row, the fourth of
    // its sheet's 196-pixel rows: y 588).
    EXPECT_EQ(ActionFrames[5][1].operand4, 588);
    EXPECT_EQ(ActionFrames[5][2].operand4, 588);
}

// Paralysis keeps the state at 1 but does not save the monster's attack, whose window is still
// closed. A monster with StatusB set loses that status and flinches as usual.
TEST_F(MonsterHits, AParalysedMonsterFlinchesInPlaceAndAFaintEnds) {
    StatusA[5] = 1;
    AttackWindow[5] = 7;
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(AttackWindow[5], 0);

    PutMonster(6, 401, 250);
    StatusB[6] = 1;
    ApplyHitToMonster(6, 1);
    EXPECT_EQ(StatusB[6], 0);
    EXPECT_EQ(Actors[6].state, 41);
}

TEST_F(MonsterHits, DefeatStartsTheDyingMotionAndStillKnocksBack) {
    Actors[5].hp = 10;
    // The lift of the motion step must move into the base height on defeat: ActorZ takes the -30
    // and ActorJumpZ returns to 0, so the body starts its fall where it was.
    ActorJumpZ[5] = -30;
    ApplyHitToMonster(5, 1);
    // Hit points are not stopped at zero: 10 - 21 gives -11.
    EXPECT_EQ(Actors[5].hp, -11);
    EXPECT_EQ(Actors[5].state, -1);
    EXPECT_EQ(LastAttacker[5], 1);
    EXPECT_EQ(ActorZ[5], -30.0f);
    EXPECT_EQ(ActorJumpZ[5], 0.0f);
    EXPECT_EQ(MonAirborne[5], 1);
    EXPECT_EQ(KnockSpeedX[5], 3.0);
    EXPECT_EQ(ActionFrames[5][1].opcode != 0, true);   // "zgobsin2" is running

    // A bomb dies by its own motion and loses its armour and hover; a nameless actor keeps its
    // state.
    PutMonster(6, 401, 250, 5);
    Actors[6].subCode = "zkom";
    Actors[6].code = "zkom";
    Actors[6].armor = 3;
    Actors[6].hoverHeight = 40;
    Actors[6].moveFactor = 0.5f;
    ApplyHitToMonster(6, 1);
    EXPECT_EQ(Actors[6].armor, 0);
    EXPECT_EQ(Actors[6].hoverHeight, 0);
    EXPECT_EQ(Actors[6].moveFactor, 1.0f);
    PutMonster(7, 401, 250, 5);
    // Without a name the actor never enters the dying path, so neither its state nor LastAttacker
    // changes.
    Actors[7].name = "";
    ApplyHitToMonster(7, 1);
    EXPECT_EQ(Actors[7].state, 1);
    EXPECT_EQ(LastAttacker[7], 0);
}

TEST_F(MonsterHits, TheBossesFallEndsTheFight) {
    BossPhase = 2;
    Actors[5].hp = 5;
    for (int s = 6; s <= 9; ++s) PutMonster(s, 600, 250);
    // A free slot among the others shows that the boss's fall kills only monsters in play; setting
    // this one to -1 would bring an empty slot into the dying state.
    Actors[9].state = 0;
    // A stance and a held key are set up so that the checks can see both cleared when the fight
    // ends.
    PlayerState = "DEF";
    KeyLeftHeld = 1;
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(BossPhase, 3);
    EXPECT_EQ(SlowMotion, 1);
    EXPECT_EQ(QuakeFrames, 10);
    EXPECT_EQ(Invulnerable[1], 300);
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(KeyLeftHeld, 0);
    for (int s = 6; s <= 8; ++s) EXPECT_EQ(Actors[static_cast<size_t>(s)].state, -1) << s;
    EXPECT_EQ(Actors[9].state, 0);

    // Struck down by another monster: the same end, without the leader's invulnerability.
    PutMonster(5, 401, 250, 5);
    PutMonster(6, 600, 250);
    // The phase must go back to 2, since the first fall left it at 3 and the check below would
    // pass by itself. The leader's invulnerability is cleared for the same reason.
    BossPhase = 2;
    Invulnerable[1] = 0;
    Actors[10].attack = 50;
    ActorX[10] = 300;
    GiveAttack(10, 1, {});
    ApplyMonsterHitToMonster(5, 10);
    EXPECT_EQ(BossPhase, 3);
    EXPECT_EQ(Actors[6].state, -1);
    EXPECT_EQ(Invulnerable[1], 0);
    EXPECT_EQ(LastAttacker[5], 0);
}

TEST_F(MonsterHits, KnockBackWeakensAlongTheComboAndTakesFactorsAsTheyStand) {
    // The push is scaled by the move factor and by 1 - hits before / 150, which reaches zero at
    // 150 on both axes. At x 300 with factor 0.5, 3 and -2 become -1.5 and -1; the sign of the x
    // part comes from the side the monster stands on.
    struct Case { float x; float moveFactor; int hitsBefore; double knockX, knockY; double speedX, speedZ; } cases[] = {
        {401, 1.0f, 0, 3, -2, 3, -2},
        {350, 1.0f, 0, 3, -2, -3, -2},      // equal x: toward smaller x
        {300, 0.5f, 0, 3, -2, -1.5, -1},
        {401, 1.0f, 150, 3, -2, 0, 0},      // the 151st hit
        {401, 1.0f, 0, 999, 0, 999, 0},     // no random push for monsters
    };
    for (const Case& c : cases) {
        PutMonster(5, c.x, 250);
        Actors[5].moveFactor = c.moveFactor;
        ComboHits[5] = c.hitsBefore;
        HitStun[5] = c.hitsBefore > 0 ? 1 : 0;
        GiveAttack(1, 1, {.knockX = c.knockX, .knockY = c.knockY});
        ApplyHitToMonster(5, 1);
        EXPECT_NEAR(KnockSpeedX[5], c.speedX, 1e-9) << c.x << " " << c.hitsBefore;
        EXPECT_NEAR(KnockSpeedZ[5], c.speedZ, 1e-9) << c.x << " " << c.hitsBefore;
        // The fall speed is the same vertical push, narrowed to a float.
        EXPECT_EQ(MonFallSpeed[5], static_cast<float>(KnockSpeedZ[5]));
    }
}

TEST_F(MonsterHits, TheFourthAwakeningStrengthensEveryPartyHit) {
    AwakeActive = 1;
    AwakeningKind = 4;
    ApplyHitToMonster(5, 1);
    // 21 x 1.3 is 27.3, and the fraction is dropped before it is taken from the hit points.
    EXPECT_EQ(Actors[5].hp, 336 - 27);   // Fix(21 x 1.3)
}

TEST_F(MonsterHits, AHitOnTheHolderDropsTheLeader) {
    // The leader starts out held by slot 5. Striking the holder must undo the whole hold,
    // including StatusB and its timer, or the leader would stay bound to a monster that no longer
    // holds it.
    GrabHolder = 5;
    GrabPoseKind = 1;
    StatusB[1] = 1;
    StatusBTimer[1] = 40;
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(Traced("PlayerThrowDown"), (std::vector<std::string>{"PlayerThrowDown 5"}));
    EXPECT_EQ(GrabHolder, 0);
    EXPECT_EQ(GrabPoseKind, 0);
    EXPECT_EQ(StatusB[1], 0);
    EXPECT_EQ(StatusBTimer[1], 0);
    EXPECT_EQ(PlayerState, "DAM");
    EXPECT_EQ(PlayerAirborne, 0);
}

TEST_F(MonsterHits, HugeValuesStayInTheirRanges) {
    GiveAttack(1, 1, {.stun = -32768});
    // Three hits before make this the fourth, so 2 is taken from a stun already at the lowest
    // 16-bit value; the result stays there and does not wrap round to a positive one.
    ComboHits[5] = 3;
    HitStun[5] = 1;
    ApplyHitToMonster(5, 1);
    EXPECT_EQ(HitStun[5], -32768);                 // -32768 - CInt(2): kept at the bottom

    PutMonster(6, 401, 250);
    GiveAttack(1, 1, {.factor = 1.0e9f});
    EXPECT_NO_THROW(ApplyHitToMonster(6, 1));
    // One blow is held to two limits: the combo and the damage number stop at 32767, while the hit
    // points lose the full 2147483647. Starting from 336, that still fits in 32 bits.
    EXPECT_EQ(ComboDamage[6], 32767);              // the combo counts a 16-bit damage
    EXPECT_EQ(DamageNumberValue[2], 32767);
    EXPECT_EQ(Actors[6].hp, 336 - 2147483647);     // the damage kept within a Long
    EXPECT_EQ(Actors[6].state, -1);
}

TEST_F(MonsterHits, AMonstersBlowOnAnotherUsesItsAttackValue) {
    Actors[10].attack = 50;
    ActorX[10] = 300;
    // An evade rate of 100 would dodge any blow that rolled for it, so the damage below shows that
    // blows between monsters skip that roll.
    Actors[5].evadeRate = 100;
    Actors[5].armor = 2;
    ComboHits[5] = 4;
    HitStun[5] = 2;
    GiveAttack(10, 1, {.hitSound = 3});
    base::ScriptRandom({0.9f});
    ApplyMonsterHitToMonster(5, 10);
    // The damage is the attacker's attack value as it stands: 336 - 50 = 286.
    EXPECT_EQ(Actors[5].hp, 286);
    EXPECT_EQ(base::RandomDrawCount(), 1);   // only the combo's Points roll: no evasion, critical or status
    EXPECT_NE(Actors[5].state, 41);          // armour 2 holds even on the fifth hit
    EXPECT_EQ(HitStun[5], 18);
    // Four hits before weaken the push to 146/150 of 3, which is 2.92.
    EXPECT_NEAR(KnockSpeedX[5], 3.0 * (1 - 4 / 150.0), 1e-9);
    EXPECT_TRUE(SoundOnChannel(11, "\\data\\def\\dam-ax1"));
}

}  // namespace
}  // namespace combattest
