#include "field/map_sets.h"

namespace game {

std::vector<int> DispatchedAreaEvents;

void DispatchAreaEvent(int trigger) { DispatchedAreaEvents.push_back(trigger); }

void ResetMapSetsState() { DispatchedAreaEvents.clear(); }

}  // namespace game
