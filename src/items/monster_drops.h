// items/monster_drops.h: what a defeated monster leaves behind.
#pragma once

namespace game {

// Counts the defeat toward the next dig find and, when a slot 5..10 is free, drops the item of
// the highest drop column that hits, or else coins, a strawberry or a lemon by small chances.
// Called while the defeated monster still holds its slot.
void DropItemFromEnemy(int& monsterSlot);

}  // namespace game
