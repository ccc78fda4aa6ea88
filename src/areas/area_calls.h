// areas/area_calls.h: the log of the calls the field engine makes into the area modules, which
// tests read ("CampBuildMap", "CampEventCheck 0").
#pragma once
#include <string>
#include <vector>

namespace game {

// Area procedures append their name; event checks add the trigger ("CampEventCheck 0").
extern std::vector<std::string> AreaCalls;

void ResetAreaCallsState();

}  // namespace game
