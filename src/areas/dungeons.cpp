#include "areas/dungeons.h"

#include "areas/area_calls.h"

namespace game {

int TowerFloorFlagA = 0;
int TowerFloorFlagB = 0;

void DarkHallEventCheck(int trigger) { StandInEventCheck("DarkHallEventCheck", trigger); }

void DarkHallMonsterKinds() { StandInCall("DarkHallMonsterKinds"); }

void DarkHallBuildMap() { StandInBuildFloor("DarkHallBuildMap", 35); }

void DarkHallSpawnActors() { StandInCall("DarkHallSpawnActors"); }

void ResetDungeonsState() {
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
}

}  // namespace game
