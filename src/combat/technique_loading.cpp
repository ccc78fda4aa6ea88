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

std::vector<std::string> TechniqueCacheLoads;

void LoadTechniqueCache(int row, std::string_view name, int kind, int subRow) {
    TechniqueCacheLoads.push_back(std::to_string(row) + " " + std::string(name) + " " + std::to_string(kind) + " " +
                                  std::to_string(subRow));
}

void ResetTechniqueLoadingState() { TechniqueCacheLoads.clear(); }

}  // namespace game
