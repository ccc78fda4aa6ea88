#include "areas/dungeons.h"

namespace game {

int TowerFloorFlagA = 0;
int TowerFloorFlagB = 0;

void ResetDungeonsState() {
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
}

}  // namespace game
