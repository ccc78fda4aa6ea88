#include "combat/technique_loading.h"

#include <string>

#include "base/game_error.h"
#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

void LoadActorTechnique(int actor, std::string_view name) {
    if (!IsBodySlot(actor)) throw base::GameError("technique actor out of range: " + std::to_string(actor));
    TraceCall("LoadActorTechnique " + std::to_string(actor) + " " + std::string(name));
    Actors[static_cast<size_t>(actor)].frame = 1;
    Actors[static_cast<size_t>(actor)].frameTicks = 0;
}

void ResetTechniqueLoadingState() {}

}  // namespace game
