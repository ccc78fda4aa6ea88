// combat/leader_hits.h: a monster's unblocked attack landing on the leader: the companion's
// cover, the hit sound and spark, the damage, the dying blow and its collapse, the awakening
// gauge, the effects of the second equipment cell, and the stagger, knock-down and push.
#pragma once

namespace game {

// Equipment cell B entries with an effect on a hit: a one-in-three chance of super-armour that
// also breaks a hold, and a one-in-four chance of regeneration.
inline constexpr int kArmourCharmEntry = 25;
inline constexpr int kRegenCharmEntry = 22;
// Frames of invulnerability every hit that leaves hit points gives.
inline constexpr int kHitInvulnerableFrames = 12;

// True when a companion is with the leader: a companion kind is set and slot 4 stands in the
// field.
bool CompanionPresent();

// The current attack of the monster in slot 5..10 lands on the leader.
void PlayerTakeHit(int slot);

}  // namespace game
