// areas/forests.h: the area modules of the forests: the four quarters around the camp (map sets
// 2..5) and, from areas/magic_forest.h, the magic forest (map set 30). Each quarter offers its
// event rules, monster kinds, map builder and on-entry actors; the builders lay their screens out
// with the shared shapers (areas/screen_shapers.h) and give them spawn tables by variant.
#pragma once

#include "areas/magic_forest.h"

namespace game {

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared. The dig sites
// answer the crystal (trigger 5) and the digger (trigger 6); nothing else fires.
void ForestNWEventCheck(int trigger);   // 北西の森, dig site (7,1)
void ForestNEEventCheck(int trigger);   // 北東の森, dig site (10,4)
void ForestSWEventCheck(int trigger);   // 南西の森, dig site (5,5)
void ForestSEEventCheck(int trigger);   // 南東の森, dig site (5,1)

// Monster kinds of the quarters' map sets, scaled by the difficulty over kinds 1..30.
void ForestNWMonsterKinds();
void ForestNEMonsterKinds();
void ForestSWMonsterKinds();
void ForestSEMonsterKinds();

// Map builders: the saved state "MP2".."MP5", the defaults, one shaper and spawn variant per
// screen, the story's crystals, the save point and books, and on the first build the lowest
// monster level (the leader's level + 8), the first-visit items and the rewards.
void ForestNWBuildMap();   // map set 2, 7 x 7
void ForestNEBuildMap();   // map set 3, 10 x 8
void ForestSWBuildMap();   // map set 4, 12 x 7
void ForestSEBuildMap();   // map set 5, 10 x 7

// Spawn presets of the screen under construction; a variant out of range writes nothing (the
// north-east's column rule still applies).
void ForestNWSetSpawns(int variant);   // 0..2
void ForestNESetSpawns(int variant);   // 0..4
void ForestSWSetSpawns(int variant);   // 0..3
void ForestSESetSpawns(int variant);   // 0..2
// The south-east's default spawn table of screen (x, y).
void ForestSESetDefaultSpawns(int x, int y);

// On-entry actors of the current screen: the dig site, and a leader that arrived inside a wall
// strip is moved to the nearest walkable point.
void ForestNWSpawnActors();
void ForestNESpawnActors();
void ForestSWSpawnActors();
void ForestSESpawnActors();

void ResetForestsState();

}  // namespace game
