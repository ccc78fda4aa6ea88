// areas/camp_map.h: map set 1, the camp ("キャンプ"): its monster kinds, its 6 x 6 grid of forest,
// valley and scenery screens, and its spawn tables. A new game begins here.
#pragma once

namespace game {

// Fills the monster kinds of the camp: the forest's jellies, insects, ants, bees and jaguars
// (1..11), the cactus (12), the training dummy (35), the boss jaguar (34) and the people of the
// camp's scenes (15..33), then scales kinds 1..33 by the difficulty.
void CampMonsterKinds();
// Builds the camp's screens: the saved state of "MP1", the defaults, one shaper per screen, the
// spawn tables, the story's variants (the warp crystal, the opening's boss jaguar), the training
// ground, the entry events, the technique books and, on the first build, the lowest monster level
// and the two reward items.
void CampBuildMap();
// The enemy fields of the screen under construction by spawn-table variant 0..2; another variant
// writes nothing.
void CampSetSpawns(int variant);

}  // namespace game
