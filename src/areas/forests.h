// areas/forests.h: the area modules of the four quarters of the forest: their event rules, monster
// kinds, floor builders and on-entry actors. Stand-in: the event rules fire nothing (unless a test
// asks), the kind tables stay empty, the floors are plain walkable grids and no actors are placed.
#pragma once

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void ForestNWEventCheck(int trigger);   // 北西の森
void ForestNEEventCheck(int trigger);   // 北東の森
void ForestSWEventCheck(int trigger);   // 南西の森
void ForestSEEventCheck(int trigger);   // 南東の森

// Monster kinds of the area's map sets.
void ForestNWMonsterKinds();
void ForestNEMonsterKinds();
void ForestSWMonsterKinds();
void ForestSEMonsterKinds();

// Floor builders, one per map set.
void ForestNWBuildMap();   // map set 2
void ForestNEBuildMap();   // map set 3
void ForestSWBuildMap();   // map set 4
void ForestSEBuildMap();   // map set 5

// On-entry actors of the current screen.
void ForestNWSpawnActors();
void ForestNESpawnActors();
void ForestSWSpawnActors();
void ForestSESpawnActors();

void ResetForestsState();

}  // namespace game
