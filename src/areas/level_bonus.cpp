/*
 * Raises the monster level of one screen under construction, through checked access.
 */
#include "areas/level_bonus.h"

#include "field/screens.h"

namespace game {

void SetScreenLevelBonus(int bonus) {
    ScreenAt(BuildScreenX, BuildScreenY).levelBonus = bonus;
}

}  // namespace game
