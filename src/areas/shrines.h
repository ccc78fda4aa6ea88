// areas/shrines.h: the area modules of the four elemental shrines and the demon shrine: their event
// rules, monster kinds, floor builders and on-entry actors. The elemental shrines have modules of
// their own. Stand-in for the demon shrine: the event rules fire nothing (unless a test asks), the
// kind table stays empty, the floor is a plain walkable grid and no actors are placed.
#pragma once

#include "areas/earth_shrine.h"
#include "areas/water_shrine.h"
#include "areas/wind_shrine.h"
#include "areas/fire_shrine.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void DemonShrineEventCheck(int trigger);   // 魔神殿

// Monster kinds of the area's map sets.
void DemonShrineMonsterKinds();

// Floor builders, one per map set.
void DemonShrineBuildMap();   // map set 44

// On-entry actors of the current screen.
void DemonShrineSpawnActors();

// Puts the demon shrine's chests and rewards back after the drop in from 地神殿3.
void DemonShrineRestock();

// The side rooms of the shrines. Stand-ins: they record their call; saving the area, the move
// into the room and the way back arrive with the shrine areas.
void EnterSideRoom(int room);
void LeaveSideRoom();

void ResetShrinesState();

}  // namespace game
