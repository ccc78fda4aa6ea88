// field/warps.h: the MOVA step of a monster or of the companion: vanish and reappear on an
// accepted floor spot chosen from the step's operands (an offset, or the random codes 998 near
// the target and 997 anywhere), with a bounded number of tries.
#pragma once

namespace game {

inline constexpr int kEnemyWarpAttempts = 31;
inline constexpr int kCompanionWarpAttempts = 6;

void WarpEnemyByFrame(int actor);
void WarpCompanionToTarget(int actor);

void ResetWarpsState();

}  // namespace game
