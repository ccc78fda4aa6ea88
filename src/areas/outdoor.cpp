#include "areas/outdoor.h"

#include "areas/area_calls.h"

namespace game {

void CoastEventCheck(int trigger) { StandInEventCheck("CoastEventCheck", trigger); }
void WastelandEventCheck(int trigger) { StandInEventCheck("WastelandEventCheck", trigger); }

void CoastMonsterKinds() { StandInCall("CoastMonsterKinds"); }
void WastelandMonsterKinds() { StandInCall("WastelandMonsterKinds"); }

void CoastBuildMap() { StandInBuildFloor("CoastBuildMap", 10); }
void WastelandBuildMap() { StandInBuildFloor("WastelandBuildMap", 29); }

void CoastSpawnActors() { StandInCall("CoastSpawnActors"); }
void WastelandSpawnActors() { StandInCall("WastelandSpawnActors"); }

void ResetOutdoorState() {
    CampTalkPending = 0;
}

}  // namespace game
