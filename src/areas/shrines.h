// areas/shrines.h: the area modules of the four elemental shrines and the demon shrine: their event
// rules, monster kinds, floor builders and on-entry actors. Stand-in: the event rules fire nothing
// (unless a test asks), the kind tables stay empty, the floors are plain walkable grids and no
// actors are placed.
#pragma once

// The earth and water shrines have modules of their own.
#include "areas/earth_shrine.h"
#include "areas/water_shrine.h"
// So has the demon shrine.
#include "areas/demon_shrine.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void WindShrineEventCheck(int trigger);   // 風神殿 and its floors
void FireShrineEventCheck(int trigger);   // 炎神殿

// Monster kinds of the area's map sets.
void WindShrineMonsterKinds();
void FireShrineMonsterKinds();

// Floor builders, one per map set.
void WindShrineBuildFloor1();   // map set 21
void WindShrineBuildFloor2();   // map set 22
void WindShrineBuildFloor3();   // map set 23
void WindShrineBuildFloor4();   // map set 24
void WindShrineBuildFloor5();   // map set 25
void FireShrineBuildMap();   // map set 28

// On-entry actors of the current screen.
void WindShrineSpawnActors();
void FireShrineSpawnActors();

void ResetShrinesState();

}  // namespace game
