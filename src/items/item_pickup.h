// items/item_pickup.h: what touching a field item does.
#pragma once

namespace game {

// Takes the field item in `slot` (5..10): equipment, goods and ordinary books go into stock with
// the item popup, a technique book is bought with Points (free for its owner) and teaches, and
// the items of category 19 act at once. An unaffordable book and category 20 stay lying.
void CollectFieldItem(int& slot);

}  // namespace game
