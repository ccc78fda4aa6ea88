// items/field_items.h: items lying in the field (actor state -176). Stand-in: the motion values
// a placed item starts with; the fall, bounce and pick-up arrive with the item code.
#pragma once
#include <array>

namespace game {

// Per body slot 0..10: animation phase, sideways motion, and the vertical speed added to the
// height each frame.
extern std::array<float, 11> FieldItemSpin;
extern std::array<float, 11> FieldItemDrift;
extern std::array<float, 11> FieldItemFallSpeed;

// One frame of the item lying in slot 5..10 (state -176). Stand-in until the item code lands:
// drawn as a plain figure.
void UpdateFieldItem(int slot);

void ResetFieldItemsState();

}  // namespace game
