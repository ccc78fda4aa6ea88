// items/field_items.h: items lying in the field. A field item is an actor in one of the slots
// 5..10 with state -176 and itemCategory, itemEntry naming it; it falls onto the floor, sparkles,
// is drawn by its category and is collected when the leader touches it.
#pragma once
#include <array>

namespace game {

// Actor state of an item lying in the field (slots 5..10).
inline constexpr int kFieldItemState = -176;

// Per body slot 0..10: rotation of a spinning item (radians), sideways speed in the air and
// vertical speed (negative rises; 0 on the ground), in pixels per frame.
extern std::array<float, 11> ItemSpin;
extern std::array<float, 11> ItemDriftX;
extern std::array<float, 11> ItemFallSpeed;

// Cell of the item sheet (left and top into hitWidth, hitHeight) of an item of categories 1..12;
// other categories keep theirs.
void SetFieldItemCell(int slot);
// Turns the free item slot, whose itemCategory and itemEntry are set, into a field item flung
// from the defeated monster's position by the leader's attack in use.
void PlaceDroppedItem(int& itemSlot, int& monsterSlot);
// One frame of a field item: motion, drawing and contact with the leader.
void UpdateFieldItem(int& slot);
// Drawing of categories 19 and 20.
void DrawFieldKeyItem(int& slot);

void ResetFieldItemsState();

}  // namespace game
