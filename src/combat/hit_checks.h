// combat/hit_checks.h: the party's attack windows against the monsters (the leader's tested by
// the field frame, the companion's by its own update), the damage-number popups, the combo values
// the heads-up display shows, and the steal steps.
#pragma once
#include "combat/damage.h"
#include "combat/damage_popups.h"

namespace game {

// While the leader's attack window is open: counts it down and tests the attack against
// monsters 5..10, applying each hit.
void HitCheckPlayerAttack();
// The same for the companion's window (actor 4).
void HitCheckCompanionAttack();
// Draws and ages the damage-number popups.
void DrawDamagePopups();

// The leader's steal attempt of a STEAL step, and the companion's of a STEALG step.
void StealByPlayer();
void StealByCompanion();

}  // namespace game
