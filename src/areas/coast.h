// areas/coast.h: the coast ("海岸", map set 10): a strip of beach along the water (row 1) above
// walled paths (rows 2..9), 132 screens of a 20 x 9 grid. Its event rules (the dig site (3,8),
// ミティ on (6,6), the notice of (18,9)), its on-entry actors, its monster kinds and its map.
#pragma once

namespace game {

// The event rules for trigger 0 (entry), 1..15 (the leader touched that slot) or -2 (cleared);
// EventNotFired := -1 when none wrote a scene.
void CoastEventCheck(int trigger);
// The dig site on (3,8) and ミティ on (6,6) until she has been met here.
void CoastSpawnActors();
// Jellies (1..3), the horse (4), the big jelly (5), tame animals (7..11), leech slimes (12, 13),
// goblins (14..17), ミティ (25), the dig-site crystal (29) and the digger (30); kinds 1..30 scaled
// by the difficulty.
void CoastMonsterKinds();
// Builds map set 10: saved state, defaults, every screen's rocks, edges and spawn table, the level
// bonus of the east, the marked screens, the items and the lowest monster level.
void CoastBuildMap();

// One screen of the coast: sets BuildScreenX := x, lays the floor, stores the exits (up, left,
// down, right: 0 closed, 1 open, 2 area exit), places the rocks of the layout that the position
// picks ((2x + y) mod 22 + 1) and writes the spawn table of `variant`.
void ShapeCoastScreen(int x, int up, int left, int down, int right, int variant);
// The frame of the screen under construction from its exits and a style per edge (0 a narrow
// opening, 2 a wide one, 1 no border at that edge, 3 only the lower corner rock of a side); row 1
// adds the pieces along the water, the beach slope and the pictures of the beach ends.
void ShapeCoastEdges(int up, int left, int down, int right);
// Enemy counts and spawn table of the screen under construction by variant 1..16 (12 and values
// outside write nothing); 16 also makes the big jelly the screen's boss.
void SetCoastSpawnTable(int variant);

}  // namespace game
