// combat/effect_start.h: starting an effect animation on an actor. Stand-in until the effect
// animation files load: the start fills the instance with its start values (no definition is
// read, so the instance shows nothing and ends at its first step) and is recorded.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Starts the effect `name` in the highest free instance 10..1 of the actor (of the actor's
// target when the layer is above 3); nothing when all ten are busy. The layer becomes the phase
// (above 3 gives 3, 1 or below gives 2); "EFFmizu1" and "EFFmizu2" always drift (mode 2).
void StartEffectAnimation(int actor, std::string_view name, double x, double y, int layer, int mode);

// Stand-in until the effect animation files load: the effect step `step` of the actor's running
// technique starts the effect or particle effect `name` at (x, y). Recorded in EffectStepCalls.
void RunEffectStep(int actor, int step, std::string_view name, double x, double y);
struct EffectStepCall {
    int actor;
    int step;
    std::string name;
    double x, y;
};
extern std::vector<EffectStepCall> EffectStepCalls;

// One recorded start (tests).
struct EffectStartCall {
    int actor;
    std::string name;
    int x, y, layer, mode;
};
extern std::vector<EffectStartCall> EffectStartCalls;

void ResetEffectStartState();

}  // namespace game
