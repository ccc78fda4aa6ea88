// areas/magic_forest.h: the magic forest (map set 30, "魔法の森"): an 8 x 8 square of forest
// screens whose walls are drawn anew, as a connected maze, on every build. It is entered and left
// only by the warp crystals of its four corners.
#pragma once

namespace game {

// Fills the forest's monster kinds: lost bodies, skull creatures, bats, horses, the shadow lich,
// the man-eater and its flower, the scorpion, the myrmecoleo, the wyverns, the scenery kinds and
// the dig site's crystal and digger; then scales kinds 1..30 by the difficulty.
void MagicForestMonsterKinds();
// Builds the maze: the saved state of "MP30", the defaults, a new random layout connected from
// (1, 1), one shape and one encounter pattern per screen, the fixed screens (corner crystals,
// dig site, save point, books, the item of (4, 4)) and the lowest monster level.
void MagicForestBuildMap();
// The walls, pieces and floor of the screen under construction by its final exits.
void MagicForestShapeScreen();
// The enemy fields of the screen under construction by encounter pattern 1..6 or 10..12; another
// pattern writes nothing.
void MagicForestSetSpawns(int pattern);
// The corner notices (the one at (8, 8) also records that the forest was reached) and the dig
// site of (4, 7).
void MagicForestEventCheck(int trigger);
// The dig site's crystal or digger on (4, 7).
void MagicForestSpawnActors();

}  // namespace game
