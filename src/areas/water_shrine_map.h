// areas/water_shrine_map.h: the water shrine (map set 15, "水神殿"): its monster kinds, its one
// floor of 18 x 10 pool rooms and the shaper of a pool room with its spawn tables.
#pragma once

namespace game {

// Fills the kinds of the water shrine (skeletons, liches, jellies, leech slimes, sirens, the ice
// dragons, the angler, the sea bishop, the statue, the necromancer, the icicle, the travellers,
// the crystals, the digger) and scales kinds 1..35 by the difficulty.
void WaterShrineMonsterKinds();

// Builds the floor: saved state "MP15", the defaults, one shaped pool room per screen, the key
// item room, the event and fight screens, save points and technique books, the lowest monster
// level and the first visit's items, and the boss introduction screen while it is still to come.
void WaterShrineBuildMap();

// The pool room of the screen being built (BuildScreenX, BuildScreenY): exits (0 closed, 1 open,
// 2 on the left an area exit), the monster level bonus and the style (0 plain, 1 icy floor, 2 and
// 3 flooded with a water line at 10 or 30); then the spawn table of the code.
void ShapeWaterShrineScreen(int up, int left, int down, int right, int spawnCode, int levelBonus, int style);
// The enemy counts and spawn table of spawn code 0..13 or 15..19 (others write nothing); then
// four monsters at least right of column 10, and the one-in-a-hundred rare monster on a screen
// without a boss kind.
void SetWaterShrineSpawnTable(int spawnCode);

}  // namespace game
