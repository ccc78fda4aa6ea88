// combat/companion_guard.h: the companion's block. The companion either covers the leader,
// taking a blow meant for the leader with its guard technique, a guard spark and a sound, or
// blocks a blow aimed at itself with its miss reaction. Either way it flashes for 60 frames and
// cannot be hit again for 30.
#pragma once

namespace game {

// The mode of a block: the companion covers the leader, or blocks an attack on itself.
inline constexpr int kCompanionCovers = 2;
inline constexpr int kCompanionBlocks = 1;

inline constexpr int kCompanionGuardFrames = 30;   // invulnerability gained by a block
inline constexpr int kCompanionGuardFlash = 60;    // frames of the hit flash (the companion's armor)

// Plays the companion's block; mode 2 covers the leader, any other mode blocks for itself.
void CompanionGuardEffect(int mode);

}  // namespace game
