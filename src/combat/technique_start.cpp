#include "combat/technique_start.h"

#include <string>

#include "base/game_error.h"
#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

std::vector<int> StartedPlayerPoses;
std::vector<int> StartedCompanionMotions;

void StartPlayerPose(int n) { StartedPlayerPoses.push_back(n); }
void StartCompanionMotion(int n) { StartedCompanionMotions.push_back(n); }

namespace {
void RestartRun(int actor) {
    if (!IsBodySlot(actor)) throw base::GameError("technique actor out of range: " + std::to_string(actor));
    Actors[static_cast<size_t>(actor)].frame = 1;
    Actors[static_cast<size_t>(actor)].frameTicks = 0;
}
}  // namespace

void StartActorStance(int actor) {
    TraceCall("StartActorStance", actor);
    RestartRun(actor);
}

void StartActorReaction(int actor, int n) {
    TraceCall("StartActorReaction " + std::to_string(actor), n);
    RestartRun(actor);
}

void ResetTechniqueStartState() {
    StartedPlayerPoses.clear();
    StartedCompanionMotions.clear();
}

}  // namespace game
