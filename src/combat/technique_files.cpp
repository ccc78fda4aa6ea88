#include "combat/technique_files.h"

namespace game {

std::array<std::array<ActionFrameRecord, kTechniqueSteps>, kTechniqueActors> ActionFrames;
std::array<std::array<SecondaryStepRecord, kSecondaryRecords>, kSecondaryActors> SecondarySteps;
std::array<int, kSecondaryActors> SecondaryStepPos{};
std::array<int, kSecondaryActors> SecondaryStepTicks{};
std::array<int, kSecondaryActors> SecondaryStepMark{};
std::array<int, kTechniqueActors> AttackIndex{};
std::array<std::array<int, kAttackDefinitions>, kTechniqueActors> AttackDuration{};
std::array<std::array<std::string, kAttackDefinitions>, kTechniqueActors> AttackName;

void ResetTechniqueFilesState() {
    for (auto& actor : ActionFrames) actor.fill(ActionFrameRecord{});
    for (auto& actor : SecondarySteps) actor.fill(SecondaryStepRecord{});
    SecondaryStepPos.fill(0);
    SecondaryStepTicks.fill(0);
    SecondaryStepMark.fill(0);
    AttackIndex.fill(0);
    for (auto& actor : AttackDuration) actor.fill(0);
    for (auto& actor : AttackName) actor.fill(std::string());
}

}  // namespace game
