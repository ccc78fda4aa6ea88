// field/map_sets.h: building a map set (an area floor: its screen grid and its monster kinds) by
// number through the area modules, and dispatching a trigger on the current screen to the event
// rules of the current area, which may write a scene that then starts.
#pragma once
#include <vector>

namespace game {

// Triggers passed to DispatchAreaEvent since the last reset, in order.
extern std::vector<int> DispatchedAreaEvents;

// Builds map set `id` (1..44): resets the screens and the monster kinds, runs the area's
// monster-kind procedure and floor builder, then raises the enemy counts for the difficulty. An
// id without a builder only resets; the grid keeps the other records it held. It enters no
// screen and leaves CurrentScreenX/Y and the leader where the caller put them.
void BuildMapSet(int id);

// Runs the current area's event rules for a trigger (0 screen entry, 1..15 contact with that
// slot, -2 screen cleared, -10 defeat in the camp) and starts the script they wrote, unless
// nothing fired or a script is already running.
void DispatchAreaEvent(int trigger);

void ResetMapSetsState();

}  // namespace game
