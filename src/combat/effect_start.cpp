// combat/effect_start.cpp: the start values of an effect animation instance.
#include "combat/effect_start.h"

#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/effect_images.h"
#include "party/actors.h"

namespace game {

std::vector<EffectStartCall> EffectStartCalls;
std::vector<EffectStepCall> EffectStepCalls;

void RunEffectStep(int actor, int step, std::string_view name, double x, double y) {
    EffectStepCalls.push_back({actor, step, std::string(name), x, y});
}

void StartEffectAnimation(int actor, std::string_view name, double x, double y, int layer, int mode) {
    if (actor < 0 || actor >= kEffectOwnerCount) {
        throw base::GameError("effect owner out of range: " + std::to_string(actor));
    }
    EffectStartCalls.push_back({actor, std::string(name), base::RoundHalfEven(x), base::RoundHalfEven(y), layer, mode});
    int owner = actor;
    if (layer > 3) {
        owner = ActorTarget[static_cast<size_t>(actor)];
        if (owner < 0 || owner >= kEffectOwnerCount) return;
    }
    auto& instances = EffectInstances[static_cast<size_t>(owner)];
    int slot = 0;
    for (int k = kEffectInstanceSlots - 1; k >= 1 && slot == 0; --k) {
        if (instances[static_cast<size_t>(k)].phase == 0) slot = k;
    }
    if (slot == 0) return;
    EffectInstanceRecord& inst = instances[static_cast<size_t>(slot)];
    inst.effect = 0;
    inst.currentFrame = 1;
    inst.frameTicks = 0;
    inst.phase = layer > 3 ? 3 : (layer <= 1 ? 2 : layer);
    inst.x = base::RoundHalfEven(x);
    inst.y = base::RoundHalfEven(y);
    inst.mode = (name == "EFFmizu1" || name == "EFFmizu2") ? 2 : mode;
}

void ResetEffectStartState() {
    EffectStartCalls.clear();
    EffectStepCalls.clear();
}

}  // namespace game
