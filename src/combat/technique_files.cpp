#include "combat/technique_files.h"

namespace game {

std::array<std::array<ActionFrameRecord, kTechniqueSteps>, kTechniqueActors> ActionFrames;

void ResetTechniqueFilesState() {
    for (auto& actor : ActionFrames) actor.fill(ActionFrameRecord{});
}

}  // namespace game
