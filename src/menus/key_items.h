// menus/key_items.h: using the items of categories 15 and 16 from the item mode: heals and cures
// (at once or through the leader's item-use pose), protection, regeneration, stat raises, the
// companion's leave, the monsters' return and level, the roster and save items, and the warps.
#pragma once

namespace game {

void UseKeyItem();

void WarpToCamp();           // to the camp, recording the return point
void WarpToReturnPoint();    // back to the recorded return point
void WarpToDemonShrine();
void WarpToTowerOfLight();

}  // namespace game
