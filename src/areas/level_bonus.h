// areas/level_bonus.h: a builder operation that makes the monsters of one screen stronger than the
// rest of its area. The spawner reads the bonus of the screen a monster is created on.
#pragma once

namespace game {

// Stores bonus as the level bonus of the screen being built (BuildScreenX, BuildScreenY) and
// writes nothing else; a later call for the same screen replaces it. Coordinates outside the
// screen grid raise a GameError.
void SetScreenLevelBonus(int bonus);

}  // namespace game
