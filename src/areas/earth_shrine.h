// areas/earth_shrine.h: the earth shrine's event rules, on-entry actors and scenes (all three
// floors, "地神殿" .. "地神殿3"). Quest flag 13; 18 the quest begun; 28 the notice at (1,9); 32 the
// key item taken; 33 the sealed door opened; 38 the boss introduction played.
#pragma once

#include "areas/earth_shrine_map.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared.
void EarthShrineEventCheck(int trigger);
// The dig site of floor 1 (6,1), the sealed door of floor 1 (4,5) until it is opened, and the
// pedestal crystal of floor 3 (1,3).
void EarthShrineSpawnActors();

// The scenes: the quest start and the refusal at floor 1 (1,5), the boss introduction at floor 3
// (2,3). Each writes its lines from line 1 and the end line after them.
void EarthShrineSceneQuestStart();
void EarthShrineSceneQuestRefused();
void EarthShrineSceneBossIntro();
// Opens the sealed door of floor 1 for good: the script that follows ends at once, the door goes,
// its sound plays, the floor is saved and rebuilt with the passage open, the screen's pictures and
// heights are reloaded and one key (18, 11) is used up.
void EarthShrineOpenDoor(int x, int y);
// Saves the map state of the floor the party is on ("MP17" .. "MP19"); nothing elsewhere.
void EarthShrineSaveFloorState();

}  // namespace game
