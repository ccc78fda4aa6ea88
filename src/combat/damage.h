// combat/damage.h: the damage of a hit in both directions, and the combo counter: the running
// combo on each monster, the combo the heads-up display shows, the records, and the second
// currency earned by long combos.
#pragma once
#include <cstdint>
#include <string>

namespace game {

extern int ComboShown;               // slot whose running combo is shown
extern int ComboTimer;               // 300 on a hit; the running combo shows while above 0
extern int32_t BestComboHits;        // records of the current character
extern int32_t BestComboDamage;

// The damage of the party member 1 or 4's current attack on the monster in slot 5..10: a whole
// number, 0 or more. Rolls the critical hit (one draw), which starts the hit flash and burst.
float DamagePartyToMonster(int attacker, int target);
// The damage of the monster's current attack on the leader: a whole number, 1 or more. Rolls the
// critical hit (one draw) and shows the leader's damage number.
float DamageMonsterToParty(int attacker);
// Counts a hit of `damage` on the monster: a new combo or the next hit of the running one, the
// display, the records, and from the fifth hit a roll for Points.
void CountComboHit(int target, int damage);

// The attack definition k of an actor, or zeros for an index outside the tables (an actor's
// attack index runs on past its last definition when a technique has more attack steps than
// definitions).
struct AttackRef {
    int boxX1 = 0, boxX2 = 0, boxY1 = 0, boxY2 = 0, boxZ1 = 0, boxZ2 = 0;
    int stun = 0, isMagic = 0, element = 0, guardable = 0, hitSound = 0;
    float factor = 0;
    double knockX = 0, knockY = 0;
    std::string name;
};
AttackRef CurrentAttack(int actor);
// The actor's damage multiplier for an element; 1 for an element outside 0..6.
float ElementFactorOf(int actor, int element);
// The weapon of the leader (actor 1) or the companion (any other actor): its category and entry,
// or false when the cell lies outside the item table.
bool PartyWeaponCell(int actor, int& category, int& entry);

void ResetDamageState();

}  // namespace game
