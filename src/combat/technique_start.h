// combat/technique_start.h: starting an actor's cached motions. Stand-in: the calls are
// recorded; the technique caches arrive with the combat code.
#pragma once
#include <vector>

namespace game {

// Starts the leader's pose motion n (15 = the level-up pose).
void StartPlayerPose(int n);
// Starts the companion's motion n (3 = the level-up motion).
void StartCompanionMotion(int n);

// Stand-ins until the technique caches arrive: the actor's stance, and its reaction motion n
// (3 and 4 are the movement reactions). Traced ("StartActorStance 5", "StartActorReaction 5 3");
// the actor's run restarts from step 1.
void StartActorStance(int actor);
void StartActorReaction(int actor, int n);

// Motions started since the last reset (tests).
extern std::vector<int> StartedPlayerPoses;
extern std::vector<int> StartedCompanionMotions;

void ResetTechniqueStartState();

}  // namespace game
