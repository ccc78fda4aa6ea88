// media/step_effects.h: the ground's answer to a foot set down: a splash with ripples (and now
// and then a water sound) where the screen's water is deep enough, a puff of dust elsewhere; and
// the leader's footstep sound on screens whose scenery kind is above 20.
#pragma once
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view kWaterStepSound = "\\data\\def\\mizu";
inline constexpr std::string_view kFootstepSoundLight = "\\data\\def\\foot2";   // leaders 1 and 5
inline constexpr std::string_view kFootstepSoundHeavy = "\\data\\def\\foot3";   // the others

// Actors a step effect was made for since the last reset, in order: a trace for tests.
extern std::vector<int> StepEffectCalls;

// A step of the actor (0..15; a GameError outside). In water (the foot below the screen's
// deepLine surface) a splash, one time in four a water sound, and two ripple rings unless the
// effect level is 2; on dry ground dust at the actor's feet, plus dust at the leader while the
// leader lies knocked down. A dry-ground step needs a floor height, which only slots 0..10 have.
void SpawnStepEffect(int actor);
// The leader's footstep on screens of scenery kind above 20; silent elsewhere.
void PlayFootstep();

void ResetStepEffectsState();

}  // namespace game
