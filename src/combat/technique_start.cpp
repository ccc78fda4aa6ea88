#include "combat/technique_start.h"

#include "party/actors.h"
#include "party/leader_action.h"

namespace game {

std::vector<int> StartedPlayerPoses;
std::vector<int> StartedPlayerAttacks;
std::vector<int> StartedPlayerJumpAttacks;
std::vector<int> StartedCompanionMotions;
std::vector<int> StartedActorStances;
std::vector<std::pair<int, int>> StartedActorReactions;

namespace {
void RestartLeaderRun() {
    PlayerPose = 1;
    PlayerFrameTimer = 0;
}
void RestartActorRun(int actor) {
    if (!IsBodySlot(actor)) return;
    Actors[static_cast<size_t>(actor)].frame = 1;
    Actors[static_cast<size_t>(actor)].frameTicks = 0;
}
}  // namespace

void StartPlayerPose(int n) {
    StartedPlayerPoses.push_back(n);
    RestartLeaderRun();
}
void StartPlayerAttack(int n) {
    StartedPlayerAttacks.push_back(n);
    RestartLeaderRun();
}
void StartPlayerJumpAttack(int n) {
    StartedPlayerJumpAttacks.push_back(n);
    RestartLeaderRun();
}
void StartCompanionMotion(int n) { StartedCompanionMotions.push_back(n); }
void StartActorStance(int actor) {
    StartedActorStances.push_back(actor);
    RestartActorRun(actor);
    if (IsActorSlot(actor)) ActorMoveMode[static_cast<size_t>(actor)] = 0;
}
void StartActorReaction(int actor, int reaction) {
    StartedActorReactions.emplace_back(actor, reaction);
    RestartActorRun(actor);
}

void ResetTechniqueStartState() {
    StartedPlayerPoses.clear();
    StartedPlayerAttacks.clear();
    StartedPlayerJumpAttacks.clear();
    StartedCompanionMotions.clear();
    StartedActorStances.clear();
    StartedActorReactions.clear();
}

}  // namespace game
