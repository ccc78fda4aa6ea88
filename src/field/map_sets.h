// field/map_sets.h: building map sets and dispatching area events to the area modules.
// Stand-in: the event dispatch records its triggers; the area modules arrive later.
#pragma once
#include <vector>

namespace game {

// Triggers passed to DispatchAreaEvent since the last reset, in order (tests).
extern std::vector<int> DispatchedAreaEvents;

// Runs the current area's event rules for a trigger: 0 screen entry, -2 screen cleared, an actor
// slot 5..10 for a contact with that body.
void DispatchAreaEvent(int trigger);

void ResetMapSetsState();

}  // namespace game
