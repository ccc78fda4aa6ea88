#include "media/step_effects.h"

namespace game {

std::vector<int> StepEffectCalls;

void SpawnStepEffect(int actor) { StepEffectCalls.push_back(actor); }

void ResetStepEffectsState() { StepEffectCalls.clear(); }

}  // namespace game
