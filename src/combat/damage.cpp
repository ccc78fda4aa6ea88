/*
 * Turns an attack into a damage figure and keeps the combo score. Both damage functions read the
 * attacker's current attack, subtract the defender's resistance, scale by attack factor and
 * element, draw one random number for a critical hit and return a whole number; applying it to the
 * target is left to the caller. CountComboHit then takes such a figure and updates the target's
 * running combo, the displayed combo, the records and sometimes Points. It judges a running combo
 * by the target's stun, state and knock values, so it has to run before the new hit changes them.
 */
#include "combat/damage.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "items/item_table.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"

namespace game {

int ComboShown = 0;
int ComboTimer = 0;
int32_t BestComboHits = 0;
int32_t BestComboDamage = 0;

namespace {

constexpr int kComboDisplayFrames = 300;
// A first hit on a monster may claim the display just when the timer is below this, so a combo
// shown a moment ago is not pushed out by a stray single hit.
constexpr int kComboTakeOverBelow = 150;

// Null means the actor has no valid weapon cell; the damage formulas then count the weapon's
// attack or magic as 0.
const ItemRecord* WeaponOf(int actor) {
    int category = 0, entry = 0;
    if (!PartyWeaponCell(actor, category, entry)) return nullptr;
    return &Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

// The technique-level bonus of the leader's running technique: 1 + 0.25 x its workshop level.
double TechniqueLevelFactor() {
    if (TechniqueSlotInUse <= 0 || TechniqueSlotInUse >= kTechniqueSlots) return 1.0;
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return 1.0;
    const CharacterRecord& c = Characters[static_cast<size_t>(CurrentCharacter)];
    const int t = c.techniqueSlot[static_cast<size_t>(TechniqueSlotInUse)];
    if (t < 0 || t >= kTechniques) return 1.0;
    // Level 0 leaves damage unchanged, level 2 gives 1.5. The earlier checks return 1.0 for any
    // index that would fall outside the records.
    return 1.0 + 0.25 * c.techniqueLevel[static_cast<size_t>(t)];
}

// The flash and burst of a critical hit on `target`, the burst owned by `attacker`; the burst
// rises `burstLift` above the target's feet.
void ShowCritical(int attacker, int target, double burstLift) {
    const size_t t = static_cast<size_t>(target);
    const double feet = static_cast<double>(ActorZ[t]) + ActorY[t] + ActorJumpZ[t];
    StartEffectAnimation(target, "EFFLITdam1", ActorX[t], feet - 64, 3, 1);
    ParticleDepth = base::RoundHalfEven(static_cast<double>(ActorY[t]) + 1);
    SpawnParticleEffect(attacker, "PRSDM2", ActorX[t], feet - burstLift);
}

}  // namespace

// The cell may be written even when the result is false, since the item index is tested last.
// Callers must check the result before using category and entry.
bool PartyWeaponCell(int actor, int& category, int& entry) {
    if (actor == kLeaderSlot) {
        if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return false;
        const CharacterRecord& c = Characters[static_cast<size_t>(CurrentCharacter)];
        category = c.weaponCategory;
        entry = c.weaponEntry;
    } else {
        if (CompanionKind < 0 || CompanionKind >= kCompanionRecords) return false;
        const CompanionRecord& c = Companions[static_cast<size_t>(CompanionKind)];
        category = c.weaponCategory;
        entry = c.weaponEntry;
    }
    return IsItemIndex(category, entry);
}

AttackRef CurrentAttack(int actor) {
    AttackRef r;
    if (actor < 0 || actor >= kTechniqueActors) return r;
    const size_t a = static_cast<size_t>(actor);
    // An index outside the table returns the zeroed record. Its factor of 0 and isMagic of 0 make
    // it a physical attack, which the damage functions then raise to their minimum of 1.
    const int k = AttackIndex[a];
    if (k < 0 || k >= kAttackSlots) return r;
    const size_t i = static_cast<size_t>(k);
    r.boxX1 = AttackBoxX1[a][i];
    r.boxX2 = AttackBoxX2[a][i];
    r.boxY1 = AttackBoxY1[a][i];
    r.boxY2 = AttackBoxY2[a][i];
    r.boxZ1 = AttackBoxZ1[a][i];
    r.boxZ2 = AttackBoxZ2[a][i];
    r.stun = AttackStun[a][i];
    r.isMagic = AttackIsMagic[a][i];
    r.element = AttackElement[a][i];
    r.guardable = AttackGuardable[a][i];
    r.hitSound = AttackHitSound[a][i];
    r.factor = AttackFactor[a][i];
    r.knockX = AttackKnockX[a][i];
    r.knockY = AttackKnockY[a][i];
    r.name = AttackName[a][i];
    return r;
}

float ElementFactorOf(int actor, int element) {
    if (!IsActorSlot(actor) || element < 0 || element > 6) return 1.0f;
    return Actors[static_cast<size_t>(actor)].elementFactor[static_cast<size_t>(element)];
}

// Worked example: weapon 40, attack 30 and defense 20 give base 50; factor 1.5 makes 75, a level 2
// technique 112.5, an element factor of 2 makes 225, and a critical hit 337.5, returned as 337.
float DamagePartyToMonster(int attacker, int target) {
    if (!IsBodySlot(attacker) || !IsBodySlot(target)) return 0;
    const ActorRecord& a = Actors[static_cast<size_t>(attacker)];
    const ActorRecord& t = Actors[static_cast<size_t>(target)];
    const AttackRef atk = CurrentAttack(attacker);
    const ItemRecord* weapon = WeaponOf(attacker);
    const bool magic = atk.isMagic != 0;

    float base;
    if (!magic) {
        // Summed in 64 bits so that large attack and defense values cannot overflow before the
        // conversion to float.
        const int64_t sum = static_cast<int64_t>(weapon ? weapon->effAttack : 0) + a.attack - t.defense;
        base = static_cast<float>(sum);
    } else {
        base = static_cast<float>((weapon ? weapon->effMagic : 0) + a.magic - t.magic * 0.5);
    }
    // Raised before the multipliers, so a defender stronger than the attacker cannot turn the
    // product negative through the base.
    if (base < 1) base = 1;
    float d = base * atk.factor;
    if (attacker == kLeaderSlot && TechniqueSlotInUse > 0) d = static_cast<float>(d * TechniqueLevelFactor());
    // Element 0 on the attack means it has none of its own, and the attacker's element is used.
    const int e = atk.element != 0 ? atk.element : a.element;
    d = d * ElementFactorOf(target, e);
    // Only physical hits get this minimum. An element factor of 0 lets a magic hit do nothing,
    // while a physical hit still does 1.
    if (!magic && d < 1) d = 1;

    // The draw runs from 0 to one below its bound, so a critical value of 150 succeeds in 10% of
    // physical hits and 7.5% of magic ones.
    const int r = base::RandomDraw(magic ? 2000 : 1500);
    if (r < a.critical) {
        d = d * 1.5f;
        ShowCritical(attacker, target, t.visualHeight / 2.0);
    }
    return static_cast<float>(base::IntegerPart(d));
}

float DamageMonsterToParty(int attacker) {
    if (!IsBodySlot(attacker)) return 1;
    const ActorRecord& a = Actors[static_cast<size_t>(attacker)];
    const ActorRecord& leader = Actors[kLeaderSlot];
    const AttackRef atk = CurrentAttack(attacker);
    const bool magic = atk.isMagic != 0;

    float d;
    if (!magic) {
        // A 16-bit difference in the original; kept at its ends rather than overflowing.
        const int diff = base::Clamp16(static_cast<int64_t>(a.attack) - leader.defense);
        d = static_cast<float>(diff) * atk.factor;
    } else {
        const ItemRecord* weapon = WeaponOf(kLeaderSlot);
        // Two thirds of the weapon's and the leader's magic resist the spell: 30 and 60 give 20 +
        // 40 = 60, so a monster with magic 100 has 40 left before the attack factor.
        const double guard = (weapon ? weapon->effMagic : 0) / 1.5 + leader.magic / 1.5;
        d = static_cast<float>((a.magic - guard) * atk.factor);
    }
    if (d < 1) d = 1;
    // Unlike a physical hit, a magic one keeps element 0 and does not fall back to the monster's
    // element.
    const int e = magic ? atk.element : (atk.element != 0 ? atk.element : a.element);
    d = d * ElementFactorOf(kLeaderSlot, e);
    // Applied again after the element, for magic as well: a factor of 0.5 on a damage of 1 would
    // otherwise leave 0.5, which the final cut turns into 0.
    if (d < 1) d = 1;

    const int r = base::RandomDraw(magic ? 2000 : 1500);
    if (r < a.critical) {
        d = static_cast<float>(d * 1.3);
        ShowCritical(attacker, kLeaderSlot, 64);
    }
    // The popup gets the rounded value within 16 bits, while the return value drops the fraction.
    const int shown = base::Clamp16(base::RoundHalfEven(d));
    SpawnPlayerDamageNumber(shown);
    return static_cast<float>(base::IntegerPart(d));
}

void CountComboHit(int target, int damage) {
    if (!IsBodySlot(target) || target == 0) return;
    const size_t t = static_cast<size_t>(target);
    // Any one of these marks the target as still reeling from an earlier hit. If none holds, the
    // counters restart at 1 hit and this damage.
    const bool continuing = HitStun[t] > 0 || Actors[t].state == 41 || KnockState[t] != 0;
    if (!continuing) {
        ComboHits[t] = 1;
        ComboDamage[t] = damage;
        if (ComboTimer < kComboTakeOverBelow) {
            ComboTimer = kComboDisplayFrames;
            ComboShown = target;
        }
        return;
    }
    ComboHits[t] = base::Clamp32(static_cast<int64_t>(ComboHits[t]) + 1);
    ComboDamage[t] = base::Clamp32(static_cast<int64_t>(ComboDamage[t]) + damage);
    // The longer combo holds the display, and a tie goes to the monster hit last. With 4 hits
    // shown, another monster takes over on its fourth hit.
    if (!IsBodySlot(ComboShown) || ComboHits[t] >= ComboHits[static_cast<size_t>(ComboShown)]) {
        ComboTimer = kComboDisplayFrames;
        ComboShown = target;
    }
    // ComboShown is a valid slot here, because the branch above replaces an invalid one with the
    // target. The records follow the displayed combo and are reached only from its second hit on;
    // the two maxima may come from different combos.
    const size_t shown = static_cast<size_t>(ComboShown);
    BestComboHits = std::max(BestComboHits, ComboHits[shown]);
    BestComboDamage = std::max(BestComboDamage, ComboDamage[shown]);
    // The hit count is tested first, so shorter combos use up no random draw.
    if (ComboHits[t] >= 5 && base::RandomDraw(PointRollDivisor) == 0) {
        ParticleDepth = base::RoundHalfEven(static_cast<double>(ActorY[t]) + 1);
        SpawnParticleEffect(target, "PRLBP", ActorX[t], static_cast<double>(ActorY[t]) - 84 + ActorZ[t]);
        // Integer half of the hit count: 5 hits earn 2 Points, 8 earn 4.
        Points = base::Clamp32(static_cast<int64_t>(ComboHits[t] / 2) + Points);
        PlaySoundEffect(11, "\\data\\def\\chari08", 500, 1);
    }
}

// Clears the display and the records but not the per-monster ComboHits and ComboDamage, which
// restart at the next hit that continues nothing.
void ResetDamageState() {
    ComboShown = 0;
    ComboTimer = 0;
    BestComboHits = 0;
    BestComboDamage = 0;
}

}  // namespace game
