// combat/hit_sounds.h: the sound of a landed hit (by the attack's hit-sound kind, or the sound of
// a special weapon or of the leader's armour), and the status effects of the party's weapons.
#pragma once

namespace game {

// Plays the sound of a hit by `attacker` (an actor slot) with hit-sound kind `kind` on channel 11.
// Special weapons of the leader (character 2) and the companion, and some of the leader's armour
// when a monster strikes, replace it; several special sounds can play at once.
void PlayHitSound(int attacker, int kind);
// Rolls each status chance of the attacker's (1 or 4) weapon against the monster's resistance:
// two draws per status whose chance is above 0, in the order poison, paralysis, faint, darkness.
void InflictWeaponStatus(int target, int attacker);

}  // namespace game
