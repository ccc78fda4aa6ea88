// areas/wind_shrine.h: the wind shrine, five floors "風神殿" .. "風神殿5" (map sets 21..25): its
// monster kinds, the room and corridor shapers with their spawn tables, the floor builders, the
// event rules, the on-entry actors and the scenes. Quest flag 12; 16 the second-floor meeting
// seen; 19 set with the quest start (the fort's boss scene then stays away); 27 the third-floor
// notice screen entered; 31 the key item taken; 37 the top-floor boss scene seen.
#pragma once

namespace game {

// The kind table the five floors share: skeletons and liches in two colours, harpies, griffons,
// the iron jelly, the bat, the wyverns, mummies, crab demons, the travellers, the pedestal and
// dig-site actors, the necromancer and the whirlwind; then the difficulty pass over 1..35.
void WindShrineMonsterKinds();

// A shrine room of the screen being built (BuildScreenX, BuildScreenY). Exits in the order up,
// left, down, right (0 wall, 1 open, 2 area exit, 4 stairs up, 5 stairs down); variant 1 adds
// the pit; then the spawn table of the code.
void ShapeWindShrineScreen(int up, int left, int down, int right, int variant, int spawnCode);
// The corridor 渡り廊下 (open left and right, a boss-fight screen on "風神殿4"); the first five
// arguments are not read.
void ShapeWindShrineCorridor(int a, int b, int c, int d, int e, int spawnCode);
// Enemy counts and spawn table of a code (any code not in the table gives the skeleton
// mixture), the floors' raised minimums, and the one-in-a-hundred rare monster on a screen
// without a fixed kind.
void SetWindShrineSpawnTable(int spawnCode);

// The floor builders of map sets 21..25.
void WindShrineBuildFloor1();
void WindShrineBuildFloor2();
void WindShrineBuildFloor3();
void WindShrineBuildFloor4();
void WindShrineBuildFloor5();

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared.
void WindShrineEventCheck(int trigger);
// The pedestal crystal of "風神殿5" (10,4) and the dig site of "風神殿2" (15,2).
void WindShrineSpawnActors();

// The scenes: each places its actors at once, writes its lines from line 1 and the end line.
void WindShrineSceneQuestStart();      // sets flags 12 and 19 to 1
void WindShrineSceneQuestRefused();
void WindShrineSceneSecondFloor();     // sets flag 16 to 1
void WindShrineSceneTopFloor();

}  // namespace game
