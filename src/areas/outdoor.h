// areas/outdoor.h: the area modules of the coast, the wasteland, the camp and the magic forest:
// their event rules, monster kinds, floor builders and on-entry actors. Stand-in: the event rules
// fire nothing (unless a test asks), the kind tables stay empty, the floors are plain walkable
// grids and no actors are placed.
#pragma once

#include "areas/camp.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void CoastEventCheck(int trigger);   // 海岸
void WastelandEventCheck(int trigger);   // 荒地

// Monster kinds of the area's map sets.
void CoastMonsterKinds();
void WastelandMonsterKinds();

// Floor builders, one per map set.
void CoastBuildMap();   // map set 10
void WastelandBuildMap();   // map set 29

// On-entry actors of the current screen.
void CoastSpawnActors();
void WastelandSpawnActors();

void ResetOutdoorState();

}  // namespace game
