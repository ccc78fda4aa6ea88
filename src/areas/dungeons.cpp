/*
 * Forwards the entry points of the tower of light and the fort to the shared StandIn functions,
 * passing each one's own name as text. Event checks also hand on their trigger, and floor builders
 * pass their map set number, 36 to 42 for the tower and 32 for the fort. The two tower flags are
 * the state kept here, and the reset puts both back to their starting 0.
 */
#include "areas/dungeons.h"

#include "areas/area_calls.h"

namespace game {

int TowerFloorFlagA = 0;
int TowerFloorFlagB = 0;

void TowerOfLightEventCheck(int trigger) { StandInEventCheck("TowerOfLightEventCheck", trigger); }
void FortEventCheck(int trigger) { StandInEventCheck("FortEventCheck", trigger); }

void TowerOfLightMonsterKinds() { StandInCall("TowerOfLightMonsterKinds"); }
void FortMonsterKinds() { StandInCall("FortMonsterKinds"); }

void TowerOfLightBuildFloor1() { StandInBuildFloor("TowerOfLightBuildFloor1", 36); }
void TowerOfLightBuildFloor2() { StandInBuildFloor("TowerOfLightBuildFloor2", 37); }
void TowerOfLightBuildFloor3() { StandInBuildFloor("TowerOfLightBuildFloor3", 38); }
void TowerOfLightBuildFloor4() { StandInBuildFloor("TowerOfLightBuildFloor4", 39); }
void TowerOfLightBuildFloor5() { StandInBuildFloor("TowerOfLightBuildFloor5", 40); }
void TowerOfLightBuildFloor6() { StandInBuildFloor("TowerOfLightBuildFloor6", 41); }
void TowerOfLightBuildFloor7() { StandInBuildFloor("TowerOfLightBuildFloor7", 42); }
void FortBuildMap() { StandInBuildFloor("FortBuildMap", 32); }

void TowerOfLightSpawnActors() { StandInCall("TowerOfLightSpawnActors"); }
void FortSpawnActors() { StandInCall("FortSpawnActors"); }

void ResetDungeonsState() {
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
}

}  // namespace game
