// areas/fire_shrine.h: the fire shrine "炎神殿" (map set 28, one floor of 18 x 11 screens): its
// monster kinds, the shapers of its pool rooms, pit halls and side-pit rooms with their spawn
// tables, the map builder, the event rules, the on-entry actors and the scenes. Quest flag 10; 17
// the piggyback scene played; 25 the notice at (8,5) shown; 29 the key item taken; 35 the boss
// introduction played.
#pragma once

namespace game {

// The fire shrine's kind table; kinds 14, 20, 23, 32 and 33 are left as the build reset them.
// Ends with the difficulty pass over 1..35.
void FireShrineMonsterKinds();

// A room with sunken fire pools. Pool pattern 0 draws a pattern 0..49 and stat 0 becomes 1 on a
// screen whose column and row are both even; both are written back.
void ShapeFireShrineScreen(int up, int left, int down, int right, int& poolPattern, int& statue, int spawnCode);
// A hall whose floor is a deep pit: openings of the top wall and of the bottom corners, and one
// of four bridges (0 none).
void ShapeFireShrinePitScreen(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                              int bottomRight, int bridge, int spawnCode);
// A room with a pit along its left and right side (0 none, 1 pit, 2 pit with a ledge).
void ShapeFireShrineSidePitScreen(int up, int left, int down, int right, int leftPit, int rightPit, int spawnCode);
// One fire pool of kind 0 or 1 centred near cell (column, row); the first pool of a screen lays
// the floor again.
void AddFireShrinePool(int kind, int column, int row);
// Enemy counts and spawn table of a preset (10, 13, 14 and unknown codes write nothing), four
// monsters at least in the east and south, and the one-in-a-hundred rare monster.
void SetFireShrineSpawnTable(int spawnCode);

void FireShrineBuildMap();

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared.
void FireShrineEventCheck(int trigger);
// The dig site of (8,2) and the key-item pedestal of (13,5).
void FireShrineSpawnActors();

// The scenes: each places its actors at once, writes its lines from line 1 and the end line.
void FireShrineSceneQuestStart();      // sets flag 10 to 1
void FireShrineSceneQuestRefused();
void FireShrineSceneBossIntro();
void FireShrineScenePiggyback();

void ResetFireShrineState();

}  // namespace game
