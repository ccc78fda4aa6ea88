// areas/shrines.h: the area modules of the four elemental shrines and the demon shrine: their event
// rules, monster kinds, floor builders and on-entry actors. Stand-in: the event rules fire nothing
// (unless a test asks), the kind tables stay empty, the floors are plain walkable grids and no
// actors are placed.
#pragma once

// The earth and water shrines have modules of their own.
#include "areas/earth_shrine.h"
#include "areas/water_shrine.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void WindShrineEventCheck(int trigger);   // 風神殿 and its floors
void FireShrineEventCheck(int trigger);   // 炎神殿
void DemonShrineEventCheck(int trigger);   // 魔神殿

// Monster kinds of the area's map sets.
void WindShrineMonsterKinds();
void FireShrineMonsterKinds();
void DemonShrineMonsterKinds();

// Floor builders, one per map set.
void WindShrineBuildFloor1();   // map set 21
void WindShrineBuildFloor2();   // map set 22
void WindShrineBuildFloor3();   // map set 23
void WindShrineBuildFloor4();   // map set 24
void WindShrineBuildFloor5();   // map set 25
void FireShrineBuildMap();   // map set 28
void DemonShrineBuildMap();   // map set 44

// On-entry actors of the current screen.
void WindShrineSpawnActors();
void FireShrineSpawnActors();
void DemonShrineSpawnActors();

// Puts the demon shrine's chests and rewards back after the drop in from 地神殿3.
void DemonShrineRestock();

// The side rooms of the shrines. Stand-ins: they record their call; saving the area, the move
// into the room and the way back arrive with the shrine areas.
void EnterSideRoom(int room);
void LeaveSideRoom();

void ResetShrinesState();

}  // namespace game
