// media/step_effects.h: footfalls: a splash in water, dust on dry ground. Stand-in: records the
// calls; the particles and ripples arrive with the particle effects.
#pragma once
#include <vector>

namespace game {

// Actors a step effect was asked for since the last reset, in order (tests).
extern std::vector<int> StepEffectCalls;

void SpawnStepEffect(int actor);

void ResetStepEffectsState();

}  // namespace game
