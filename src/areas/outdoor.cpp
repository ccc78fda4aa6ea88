#include "areas/outdoor.h"

#include "areas/area_calls.h"

namespace game {

void CoastEventCheck(int trigger) { StandInEventCheck("CoastEventCheck", trigger); }
void WastelandEventCheck(int trigger) { StandInEventCheck("WastelandEventCheck", trigger); }
void MagicForestEventCheck(int trigger) { StandInEventCheck("MagicForestEventCheck", trigger); }

void CoastMonsterKinds() { StandInCall("CoastMonsterKinds"); }
void WastelandMonsterKinds() { StandInCall("WastelandMonsterKinds"); }
void MagicForestMonsterKinds() { StandInCall("MagicForestMonsterKinds"); }

void CoastBuildMap() { StandInBuildFloor("CoastBuildMap", 10); }
void WastelandBuildMap() { StandInBuildFloor("WastelandBuildMap", 29); }
void MagicForestBuildMap() { StandInBuildFloor("MagicForestBuildMap", 30); }

void CoastSpawnActors() { StandInCall("CoastSpawnActors"); }
void WastelandSpawnActors() { StandInCall("WastelandSpawnActors"); }
void MagicForestSpawnActors() { StandInCall("MagicForestSpawnActors"); }

void ResetOutdoorState() {
    CampTalkPending = 0;
}

}  // namespace game
