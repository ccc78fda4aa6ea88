// areas/wasteland.h: the wasteland ("荒地", map set 29): a 12 x 12 grid of open country between the
// south-east forest and the fire shrine. Its event rules (the dig site (9,11), ミティ on (7,7)), its
// on-entry actors, its monster kinds and its map.
#pragma once

namespace game {

// The event rules for trigger 0 (entry), 1..15 (the leader touched that slot) or -2 (cleared);
// EventNotFired := -1 when none wrote a scene.
void WastelandEventCheck(int trigger);
// The dig site on (9,11) and ミティ on (7,7) until she has been met here.
void WastelandSpawnActors();
// Jellies (1, 2), leech slimes (3, 4), the black jaguar (5), the ant (6), scorpions (7, 8), the
// myrmecoleo (9), kobolds (10..13), the bat (14), ミティ (25), the dig-site crystal (29) and the
// digger (30); kinds 1..30 scaled by the difficulty.
void WastelandMonsterKinds();
// Builds map set 29: saved state, defaults, every screen's exits and spawn table, the decoration,
// the walls and corners, the technique books, the first visit's items, the lowest monster level
// and the save points.
void WastelandBuildMap();

// Moves BuildScreenX one column on, stores that screen's exits (up, left, down, right: 0 closed,
// 1 open, 2 area exit) and writes its spawn table by `pattern`.
void ShapeWastelandScreen(int up, int left, int down, int right, int pattern);
// Enemy counts and spawn table of the screen under construction by pattern 1..6, 10..12 (another
// pattern changes nothing); at night and in the morning (TimeOfDay 3, 4) one entry of patterns
// 1, 4, 5 and 11 is the bat. East of column 6 a screen allows at least 4 monsters at once.
void SetWastelandSpawnTable(int pattern);
// The floor, walls and corner blocks of the screen under construction from its own exits and its
// neighbours': a corner is left open where the four screens around it are joined in a ring.
void ShapeWastelandEdges();

}  // namespace game
