#include "items/field_items.h"

#include "party/body_drawing.h"

namespace game {

std::array<float, 11> FieldItemSpin{};
std::array<float, 11> FieldItemDrift{};
std::array<float, 11> FieldItemFallSpeed{};

void UpdateFieldItem(int slot) {
    DrawBodyStandIn(slot, 224, 224);
}

void ResetFieldItemsState() {
    FieldItemSpin.fill(0.0f);
    FieldItemDrift.fill(0.0f);
    FieldItemFallSpeed.fill(0.0f);
}

}  // namespace game
