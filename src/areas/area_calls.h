// areas/area_calls.h: what the area modules share while they are stand-ins: a log of the calls
// the field engine makes into them, plain walkable floors for every map set, and event rules
// that fire only when a test asks them to.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Every stand-in area procedure appends its name ("CampBuildMap"); event checks add the
// trigger ("CampEventCheck 0").
extern std::vector<std::string> AreaCalls;
// How the stand-in event checks answer: 0 no rule fires and they set EventNotFired := -1 (as
// every area's rules do); 1 a rule fires and writes a two-line script (a message and the end
// line); 2 they neither write nor report, as a rule set without a case for the trigger may do.
extern int AreaEventsFire;

// The stand-in rule set of one area for one trigger.
void StandInEventCheck(std::string_view procedure, int trigger);
// The stand-in floor of a map set: loads its saved state ("MP<n>"), sets its grid bounds, name
// and lowest monster level, and writes every screen of the grid as level ground titled with the
// area name, open towards its neighbours inside the grid, without monsters.
void StandInBuildFloor(std::string_view procedure, int mapSet);
// A stand-in procedure with nothing to do but be seen.
void StandInCall(std::string_view procedure);

void ResetAreaCallsState();

}  // namespace game
