// areas/water_shrine.h: the water shrine's event rules, on-entry actors and scenes ("水神殿").
// Quest flag 11; 15 set with the quest start; 30 the key item taken; 36 the boss introduction
// played.
#pragma once

#include "areas/water_shrine_map.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared.
void WaterShrineEventCheck(int trigger);
// The dig site at (8,7) and the pedestal crystal of the key item room (15,1).
void WaterShrineSpawnActors();

// The quest start and the refusal at (2,10), the boss introduction at (14,1). Each writes its
// lines from line 1 and the end line after them.
void WaterShrineSceneQuestStart();
void WaterShrineSceneQuestRefused();
void WaterShrineSceneBossIntro();

}  // namespace game
