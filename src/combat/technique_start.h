// combat/technique_start.h: starting an actor's cached motions. Stand-in: the calls are
// recorded and the actor's run restarts at step 1; the technique caches arrive with the combat
// code.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// Starts the leader's pose motion n (15 = the level-up pose).
void StartPlayerPose(int n);
// Starts the leader's cached combo attack section n (1..5; 6 and 7 the get-ups).
void StartPlayerAttack(int n);
// Starts the leader's cached jump attack section n.
void StartPlayerJumpAttack(int n);
// Starts the companion's motion n (3 = the level-up motion).
void StartCompanionMotion(int n);
// Starts the cached stance of actor 4..10 (scripted movement off, secondary track at 1).
void StartActorStance(int actor);
// Starts the cached reaction motion r (0..5) of actor 4..10; other actors record only.
void StartActorReaction(int actor, int reaction);

// Motions started since the last reset (tests).
extern std::vector<int> StartedPlayerPoses;
extern std::vector<int> StartedPlayerAttacks;
extern std::vector<int> StartedPlayerJumpAttacks;
extern std::vector<int> StartedCompanionMotions;
extern std::vector<int> StartedActorStances;
extern std::vector<std::pair<int, int>> StartedActorReactions;

void ResetTechniqueStartState();

}  // namespace game
