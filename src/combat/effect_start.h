// combat/effect_start.h: starting effect animations on actors, and the effect steps (EFF, EFP)
// of techniques, which start either an effect animation or a particle effect.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Starts the effect `name` in the highest free instance 10..1 of the actor (of the actor's
// target when the layer is above 3); nothing when all ten are busy or the effect cannot be
// loaded. The layer becomes the phase: above 3 gives 3, 1 or below gives 2. x, y and the mode
// are rounded; "EFFmizu1" and "EFFmizu2" always drift (mode 2). Returns the layer as the start
// leaves it (clamped when an instance was started). An actor outside 0..15 is a GameError.
int StartEffectAnimation(int actor, std::string_view name, double x, double y, int layer, double mode);

// The effect step `step` of the actor's running technique, at (x, y) worked out by the
// interpreter: a step whose value is 3.0 starts the particle effect `name` (duration 0 mirrored by
// the actor's facing, 1 as it is, 3 at every live opponent offset by operand5, operand6);
// otherwise the effect animation with layer duration + 1 and mode value.
void RunEffectStep(int actor, int step, std::string_view name, double x, double y);

// One recorded start, kept while the call trace is on (tests).
struct EffectStartCall {
    int actor;
    std::string name;
    int x, y, layer, mode;
};
extern std::vector<EffectStartCall> EffectStartCalls;

void ResetEffectStartState();

}  // namespace game
