#include "combat/technique_start.h"

namespace game {

std::vector<int> StartedPlayerPoses;
std::vector<int> StartedCompanionMotions;

void StartPlayerPose(int n) { StartedPlayerPoses.push_back(n); }
void StartCompanionMotion(int n) { StartedCompanionMotions.push_back(n); }

void ResetTechniqueStartState() {
    StartedPlayerPoses.clear();
    StartedCompanionMotions.clear();
}

}  // namespace game
