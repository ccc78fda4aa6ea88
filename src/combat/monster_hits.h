// combat/monster_hits.h: what a landed hit does to a monster: evasion and guard, damage, sound,
// flash and combo, the release of a held leader, defeat (dying motion, drop, the end of a boss
// fight) or survival (weapon statuses, flinch by armour, stun), and knock-back.
#pragma once

namespace game {

// A hit of the party member 1 or 4's current attack on the monster in slot 5..10.
void ApplyHitToMonster(int target, int attacker);
// A hit of one monster's attack on another (the bomb kinds): no evasion or guard, no weapon
// statuses, and the damage is the attacker's attack value.
void ApplyMonsterHitToMonster(int target, int attacker);
// The end of a boss fight: every live actor of slots 6..10 starts dying, with no drop.
void KillBossMinions();

}  // namespace game
