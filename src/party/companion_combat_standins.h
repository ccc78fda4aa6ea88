// party/companion_combat_standins.h: the companion's own attacks on the monsters and its steal.
//
// Stand-ins until the party's attack windows and stealing arrive with the combat code: the calls
// are traced ("HitCheckCompanionAttack", "StealByCompanion"); the stand-in attack test only counts
// the companion's window down, so that an open window closes as it will with the real test.
#pragma once

namespace game {

// While the companion's attack window is open: counts it down by one and tests its attack box
// against the monsters 5..10, applying each hit.
void HitCheckCompanionAttack();
// The companion's steal attempt on the monster it hits.
void StealByCompanion();

}  // namespace game
