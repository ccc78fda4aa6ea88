// The damage of a hit in both directions and the combo counter.
#include <gtest/gtest.h>

#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/hit_fixture.h"
#include "media/particles.h"
#include "persist/game_state_file.h"
#include "party/leader_action.h"

using namespace game;

namespace combattest {
namespace {

// Feeds hand-made actors, weapons and attack definitions to the damage and combo functions and
// compares the results with sums worked out by hand. A test puts a monster into a slot, writes an
// attack or a combo state, scripts the random draws where they matter and makes the call. Results
// come back as return values and through global tables such as the combo counters, the damage
// numbers and EffectStartCalls. Those tables outlive a call, so the loops over cases set up again
// what they check, while the combo tests also build on what the call before left behind.
class Damage : public HitTest {};

// The physical base is weapon attack 10 (from the fixture) + attack 20 - defence 9 = 21, raised to
// 1 when lower, then multiplied by the factors and cut to a whole number: 21 x 0.5 = 10.5 deals
// 10. A blow reduced to 0 by its element still deals 1, while magic deals 0.
TEST_F(Damage, PartyDamageFollowsThePhysicalAndMagicFormulas) {
    struct Case {
        const char* what;
        int isMagic, attackElement, ownElement;
        float factor, elementFactor;   // the monster's multiplier for the element used
        int attack, defense, weaponMagic, magic, monsterMagic;
        // Slot 2 leads through techniqueSlot[2] to technique 7, whose level 2 turns 21 into 21 x
        // 1.5 = 31.5, dealt as 31.
        int slotInUse, level;
        float expected;
    } cases[] = {
        {"weapon 10 + attack 20 - defence 9", 0, 0, 0, 1.0f, 1.0f, 20, 9, 0, 0, 0, 0, 0, 21},
        {"a negative base counts as 1", 0, 0, 0, 2.5f, 1.0f, 20, 100, 0, 0, 0, 0, 0, 2},
        {"physical with element factor 0 deals 1", 0, 3, 0, 1.0f, 0.0f, 20, 9, 0, 0, 0, 0, 0, 1},
        {"magic with element factor 0 deals 0", 1, 3, 0, 1.0f, 0.0f, 0, 0, 6, 20, 9, 0, 0, 0},
        {"magic: 6 + 20 - 9 x 0.5, times 2", 1, 0, 0, 2.0f, 1.0f, 0, 0, 6, 20, 9, 0, 0, 43},
        {"the attack's element picks the factor", 0, 3, 2, 1.0f, 2.0f, 20, 9, 0, 0, 0, 0, 0, 42},
        {"element 0 takes the attacker's own", 0, 0, 3, 1.0f, 0.5f, 20, 9, 0, 0, 0, 0, 0, 10},
        {"technique level 2 adds half", 0, 0, 0, 1.0f, 1.0f, 20, 9, 0, 0, 0, 2, 2, 31},
        {"an element outside 0..6 multiplies by 1", 0, 99, 0, 1.0f, 0.0f, 20, 9, 0, 0, 0, 0, 0, 21},
    };
    for (const Case& c : cases) {
        PutMonster(5, 401, 250);
        Actors[5].defense = c.defense;
        Actors[5].magic = c.monsterMagic;
        Actors[5].elementFactor.fill(1.0f);
        // The same choice the damage call has to make: the attack's element, or the attacker's own
        // when that is 0. The row's multiplier goes into this one cell and the others stay 1, so a
        // wrong choice shows. With attack element 3 and own element 2, cell 3 holds 2.0 and gives
        // 42; cell 2 would give 21.
        const int e = c.attackElement != 0 ? c.attackElement : c.ownElement;
        // Element 99 has no cell in the array, so nothing is written and the row's factor 0.0 must
        // have no effect on the 21.
        if (e >= 0 && e <= 6) Actors[5].elementFactor[static_cast<size_t>(e)] = c.elementFactor;
        Actors[1].attack = c.attack;
        Actors[1].magic = c.magic;
        Actors[1].element = c.ownElement;
        // With critical 0 even the lowest possible draw, the 0.0 scripted below, must not turn the
        // hit into a critical one.
        Actors[1].critical = 0;
        Items[1][1].effMagic = c.weaponMagic;
        TechniqueSlotInUse = c.slotInUse;
        Characters[1].techniqueSlot[2] = 7;
        Characters[1].techniqueLevel[7] = c.level;
        GiveAttack(1, 1, {.isMagic = c.isMagic, .element = c.attackElement, .factor = c.factor});
        // Scripting also starts the draw count again, which is why the count below is 1 in every
        // row and does not grow.
        base::ScriptRandom({0.0f});
        EXPECT_EQ(DamagePartyToMonster(1, 5), c.expected) << c.what;
        EXPECT_EQ(base::RandomDrawCount(), 1) << c.what;   // the critical roll, always made
    }
}

TEST_F(Damage, TheCompanionStrikesWithItsOwnWeapon) {
    // The companion is actor 4. Its kind selects Companions[3], and the category and entry there
    // lead to the claw in Items[6][2].
    CompanionKind = 3;
    Companions[3].weaponCategory = 6;
    Companions[3].weaponEntry = 2;
    Items[6][2].name = "claw";
    Items[6][2].effAttack = 30;
    Actors[4].attack = 5;
    PutMonster(5, 401, 250);
    GiveAttack(4, 1, {.factor = 1.0f});
    EXPECT_EQ(DamagePartyToMonster(4, 5), 26);   // 30 + 5 - 9; the leader's sword plays no part
    // A weapon cell outside the item table counts as no weapon.
    Companions[3].weaponCategory = 40;
    // Without a weapon the base is 0 + 5 - 9 = -4, which counts as 1.
    EXPECT_EQ(DamagePartyToMonster(4, 5), 1);
}

TEST_F(Damage, AnAttackIndexPastTheTablesIsAnAttackOfZeros) {
    PutMonster(5, 401, 250);
    for (int k : {11, 400, -3}) {
        // Set directly, because GiveAttack would use such an index to write into the attack tables
        // themselves.
        AttackIndex[1] = k;
        EXPECT_EQ(DamagePartyToMonster(1, 5), 1) << k;   // factor 0, floored to 1 for a blow
        AttackIndex[6] = k;
        // A strong monster, so that the result 1 has to come from the factor 0 and not from a
        // small difference.
        Actors[6].attack = 50;
        EXPECT_EQ(DamageMonsterToParty(6), 1) << k;
    }
}

TEST_F(Damage, ACriticalHitMultipliesAndFlashesAtTheTarget) {
    // The draw is measured against critical in 1500 for a blow and in 2000 for magic. With
    // critical 15, 14/1500 is a critical hit and 15/1500 is not.
    struct Case { int isMagic; float draw; bool critical; float expected; } cases[] = {
        {0, 14.0f / 1500, true, 31},     // 21 x 1.5 = 31.5
        {0, 15.0f / 1500, false, 21},    // critical 15 is 15 chances in 1500
        {1, 14.9f / 2000, true, 32},     // 6 + 20 - 4.5 = 21.5, x 1.5 = 32.25
        {1, 15.0f / 2000, false, 21},
    };
    for (const Case& c : cases) {
        PutMonster(5, 401, 250);
        // Height and jump height differ and neither is 0, so the expected y of 250 - 10 - 20 - 64
        // = 156 shows that both are added.
        ActorZ[5] = -10;
        ActorJumpZ[5] = -20;
        Actors[1].critical = 15;
        Actors[1].magic = 20;
        Actors[5].magic = 9;
        Items[1][1].effMagic = 6;
        GiveAttack(1, 1, {.isMagic = c.isMagic});
        // The list grows with every recorded start, so without this the size check would count the
        // flashes of earlier rows.
        EffectStartCalls.clear();
        ParticleDepth = 0;
        base::ScriptRandom({c.draw});
        const float d = DamagePartyToMonster(1, 5);
        EXPECT_EQ(d, c.expected);
        if (c.critical) {
            ASSERT_EQ(EffectStartCalls.size(), 1u);
            EXPECT_EQ(EffectStartCalls[0].actor, 5);
            EXPECT_EQ(EffectStartCalls[0].name, "EFFLITdam1");
            EXPECT_EQ(EffectStartCalls[0].x, 401);
            EXPECT_EQ(EffectStartCalls[0].y, 250 - 10 - 20 - 64);
            EXPECT_EQ(ParticleDepth, 251);   // the burst is drawn just in front of the target
        } else {
            EXPECT_TRUE(EffectStartCalls.empty());
        }
    }
}

TEST_F(Damage, MonsterDamageOnTheLeader) {
    struct Case {
        const char* what;
        int isMagic, attackElement, monsterElement;
        int attack, defense, magic, leaderMagic, weaponMagic;
        float factor;
        // A blow with attack element 0 takes the monster's own element, so factor 2 in cell 3
        // gives 20 x 2 = 40. Magic stays with cell 0: (40 - 15 / 1.5) x 0.5 = 15. The two cells
        // hold different values in those rows to tell the choices apart.
        float leaderFactor0, leaderFactor3;
        float draw;
        float expected;
        // The number on screen is rounded while the damage is cut: 9 x 1.5 = 13.5 shows 14 and
        // deals 13. In the last row 32767 + 32768 is held at 32767 and doubled to 65534, and the
        // shown number stops at 32767.
        int shown;
    } cases[] = {
        {"30 - 10, times 1.35", 0, 0, 0, 30, 10, 0, 0, 0, 1.35f, 1, 1, 0.9f, 27, 27},
        {"13.5 shows 14 and deals 13", 0, 0, 0, 19, 10, 0, 0, 0, 1.5f, 1, 1, 0.9f, 13, 14},
        {"below 1 after the factor is 1", 0, 0, 0, 5, 50, 0, 0, 0, 1.0f, 1, 1, 0.9f, 1, 1},
        {"element factor 0 still deals 1", 0, 0, 3, 30, 10, 0, 0, 0, 1.0f, 1, 0, 0.9f, 1, 1},
        {"the monster's element, physical", 0, 0, 3, 30, 10, 0, 0, 0, 1.0f, 1, 2, 0.9f, 40, 40},
        {"magic element 0 uses factor 0", 1, 0, 3, 0, 0, 40, 15, 0, 1.0f, 0.5f, 2, 0.9f, 15, 15},
        {"magic less the weapon's and own magic / 1.5", 1, 0, 0, 0, 0, 40, 15, 15, 1.0f, 1, 1, 0.9f, 20, 20},
        {"critical x 1.3", 0, 0, 0, 30, 10, 0, 0, 0, 1.0f, 1, 1, 0.0f, 26, 26},
        {"a difference beyond 16 bits is kept at 32767", 0, 0, 0, 32767, -32768, 0, 0, 0, 2.0f, 1, 1, 0.9f,
         65534, 32767},
    };
    for (const Case& c : cases) {
        PutMonster(6, 500, 260);
        Actors[6].attack = c.attack;
        Actors[6].magic = c.magic;
        Actors[6].element = c.monsterElement;
        Actors[6].critical = 10;
        Actors[1].defense = c.defense;
        Actors[1].magic = c.leaderMagic;
        Actors[1].elementFactor.fill(1.0f);
        Actors[1].elementFactor[0] = c.leaderFactor0;
        Actors[1].elementFactor[3] = c.leaderFactor3;
        Items[1][1].effMagic = c.weaponMagic;
        GiveAttack(6, 1, {.isMagic = c.isMagic, .element = c.attackElement, .factor = c.factor});
        // Frees the number slots, so that this row's number lands in slot 1 again.
        ClearDamagePopups();
        base::ScriptRandom({c.draw});
        EXPECT_EQ(DamageMonsterToParty(6), c.expected) << c.what;
        EXPECT_EQ(DamageNumberActive[1], 1) << c.what;
        EXPECT_EQ(DamageNumberOwner[1], 0) << c.what;
        EXPECT_EQ(DamageNumberValue[1], c.shown) << c.what;
    }
}

TEST_F(Damage, ComboStartsAndContinuesByTheMonstersState) {
    PutMonster(5, 401, 250);
    CountComboHit(5, 21);
    EXPECT_EQ(ComboHits[5], 1);
    EXPECT_EQ(ComboDamage[5], 21);
    EXPECT_EQ(ComboShown, 5);
    EXPECT_EQ(ComboTimer, 300);

    // Stunned, hurt or in a knock-back flight: the combo runs on.
    struct Case { int stun, state; double knock; bool continues; } cases[] = {
        {3, 1, 0, true}, {0, 41, 0, true}, {0, 1, 1.0, true}, {0, 40, 0, false}, {-2, 1, 0, false},
    };
    // Stun above 0, state 41 or a knock state other than 0 carries the combo on: 3 + 1 = 4 hits
    // and 30 + 7 = 37 damage. State 40 or a negative stun starts again at 1 hit and 7 damage.
    for (const Case& c : cases) {
        ComboHits[5] = 3;
        ComboDamage[5] = 30;
        HitStun[5] = c.stun;
        Actors[5].state = c.state;
        KnockState[5] = c.knock;
        CountComboHit(5, 7);
        EXPECT_EQ(ComboHits[5], c.continues ? 4 : 1);
        EXPECT_EQ(ComboDamage[5], c.continues ? 37 : 7);
    }
    EXPECT_EQ(base::RandomDrawCount(), 0);   // no Points roll before the fifth hit
}

TEST_F(Damage, TheDisplayFollowsTheLongestComboAndKeepsTheRecords) {
    PutMonster(5, 401, 250);
    PutMonster(6, 600, 250);
    ComboShown = 6;
    ComboHits[6] = 3;
    ComboDamage[6] = 90;
    ComboTimer = 150;
    CountComboHit(5, 10);          // a new combo does not take a display whose timer is 150
    EXPECT_EQ(ComboShown, 6);
    ComboTimer = 149;
    // Monster 5 has 1 hit against 3, yet it takes the display, because a timer below 150 gives the
    // display up.
    CountComboHit(5, 10);
    EXPECT_EQ(ComboShown, 5);

    ComboShown = 6;
    // Stun makes the next hits add to monster 5's combo of 1 hit and 10 damage, so it reaches 2
    // hits with 20 damage and then 3 with 120.
    HitStun[5] = 5;
    ComboTimer = 200;
    CountComboHit(5, 10);          // 2 hits against 3: the display stays
    EXPECT_EQ(ComboShown, 6);
    EXPECT_EQ(BestComboHits, 3);
    EXPECT_EQ(BestComboDamage, 90);
    CountComboHit(5, 100);         // 3 against 3: a tie goes to the monster just hit
    EXPECT_EQ(ComboShown, 5);
    EXPECT_EQ(ComboTimer, 300);
    EXPECT_EQ(BestComboDamage, 120);

    // A running total at the top of its range stays there.
    ComboDamage[5] = 2147483600;
    // Only 47 is left up to the largest 32-bit value, so adding 100 has to stop there and not wrap
    // to a negative total.
    CountComboHit(5, 100);
    EXPECT_EQ(ComboDamage[5], 2147483647);
}

TEST_F(Damage, LongCombosRollForPoints) {
    PutMonster(5, 401, 250);
    HitStun[5] = 10;
    ComboHits[5] = 3;
    Points = 100;
    CountComboHit(5, 1);           // the fourth hit: no roll
    EXPECT_EQ(base::RandomDrawCount(), 0);

    // The roll wins when the draw times the divisor, cut to a whole number, is 0, and it pays half
    // the hit count, cut as well: 2 for hit 5, and 5 for both hit 10 and hit 11. In the last row
    // 0.24 x 4 = 0.96 wins, where a divisor of 5 would give 1.2 and lose.
    struct Case { int divisor; float draw; int hitsBefore; int gained; } cases[] = {
        {5, 0.19f, 4, 2},    // the fifth hit: Int(0.95) = 0, Fix(5 / 2)
        {5, 0.2f, 4, 0},     // Int(1.0) = 1: no luck
        {5, 0.0f, 9, 5},     // the tenth hit
        {5, 0.0f, 10, 5},    // the eleventh
        {4, 0.24f, 4, 2},    // character 5 rolls one in four
    };
    for (const Case& c : cases) {
        PointRollDivisor = c.divisor;
        ComboHits[5] = c.hitsBefore;
        Points = 100;
        // SoundOnChannel looks for a cached name, so the sound of an earlier winning row would
        // still be found in a losing one.
        SoundNames[11].fill("");
        base::ScriptRandom({c.draw});
        ParticleDepth = 0;
        CountComboHit(5, 1);
        if (c.gained == 0) {
            EXPECT_EQ(base::RandomDrawCount(), 1);   // (the burst draws its own)
        }
        EXPECT_EQ(Points, 100 + c.gained);
        EXPECT_EQ(SoundOnChannel(11, "\\data\\def\\chari08"), c.gained > 0);
        EXPECT_EQ(ParticleDepth, c.gained > 0 ? 251 : 0);
    }
}

}  // namespace
}  // namespace combattest
