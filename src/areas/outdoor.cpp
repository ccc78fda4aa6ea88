#include "areas/outdoor.h"

#include "areas/area_calls.h"

namespace game {

void MagicForestEventCheck(int trigger) { StandInEventCheck("MagicForestEventCheck", trigger); }

void MagicForestMonsterKinds() { StandInCall("MagicForestMonsterKinds"); }

void MagicForestBuildMap() { StandInBuildFloor("MagicForestBuildMap", 30); }

void MagicForestSpawnActors() { StandInCall("MagicForestSpawnActors"); }

void ResetOutdoorState() {
    CampTalkPending = 0;
}

}  // namespace game
