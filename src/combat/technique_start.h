// combat/technique_start.h: starting an actor's cached motions. Stand-in: the calls are
// recorded; the technique caches arrive with the combat code.
#pragma once
#include <vector>

namespace game {

// Starts the leader's pose motion n (15 = the level-up pose).
void StartPlayerPose(int n);
// Starts the companion's motion n (3 = the level-up motion).
void StartCompanionMotion(int n);

// Motions started since the last reset (tests).
extern std::vector<int> StartedPlayerPoses;
extern std::vector<int> StartedCompanionMotions;

void ResetTechniqueStartState();

}  // namespace game
