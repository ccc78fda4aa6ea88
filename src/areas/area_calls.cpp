/*
 * Holds the shared call log and empties it on reset.
 */
#include "areas/area_calls.h"

namespace game {

std::vector<std::string> AreaCalls;

void ResetAreaCallsState() { AreaCalls.clear(); }

}  // namespace game
