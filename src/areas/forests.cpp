#include "areas/forests.h"

#include "areas/area_calls.h"

namespace game {

void ForestNWEventCheck(int trigger) { StandInEventCheck("ForestNWEventCheck", trigger); }
void ForestNEEventCheck(int trigger) { StandInEventCheck("ForestNEEventCheck", trigger); }
void ForestSWEventCheck(int trigger) { StandInEventCheck("ForestSWEventCheck", trigger); }
void ForestSEEventCheck(int trigger) { StandInEventCheck("ForestSEEventCheck", trigger); }

void ForestNWMonsterKinds() { StandInCall("ForestNWMonsterKinds"); }
void ForestNEMonsterKinds() { StandInCall("ForestNEMonsterKinds"); }
void ForestSWMonsterKinds() { StandInCall("ForestSWMonsterKinds"); }
void ForestSEMonsterKinds() { StandInCall("ForestSEMonsterKinds"); }

void ForestNWBuildMap() { StandInBuildFloor("ForestNWBuildMap", 2); }
void ForestNEBuildMap() { StandInBuildFloor("ForestNEBuildMap", 3); }
void ForestSWBuildMap() { StandInBuildFloor("ForestSWBuildMap", 4); }
void ForestSEBuildMap() { StandInBuildFloor("ForestSEBuildMap", 5); }

void ForestNWSpawnActors() { StandInCall("ForestNWSpawnActors"); }
void ForestNESpawnActors() { StandInCall("ForestNESpawnActors"); }
void ForestSWSpawnActors() { StandInCall("ForestSWSpawnActors"); }
void ForestSESpawnActors() { StandInCall("ForestSESpawnActors"); }

void ResetForestsState() {}

}  // namespace game
