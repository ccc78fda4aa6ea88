// items/screen_reward.cpp: a cleared screen's placed item dropping in from above.
#include "items/screen_reward.h"

#include "combat/effect_images.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "party/actors.h"

namespace game {

namespace {
}  // namespace

void DropScreenReward() {
    int slot = 5;
    while (slot <= 10 && Actors[static_cast<size_t>(slot)].state != 0) ++slot;
    if (slot > 10) return;
    const size_t s = static_cast<size_t>(slot);
    for (size_t k = 1; k < kEffectInstanceSlots; ++k) EffectInstances[s][k].phase = 0;
    const ScreenRecord& screen = CurrentScreen();
    ActorRecord& item = Actors[s];
    item.itemCategory = screen.objectCategory;
    item.itemEntry = screen.objectEntry;
    item.state = kFieldItemState;
    // Bob and crystal animation start from rest rather than from the slot's previous occupant.
    item.maxHp = 0;
    item.moveFactor = 0.0f;
    ActorZ[s] = -500.0f;
    ActorJumpZ[s] = -20.0f;
    ActorX[s] = static_cast<float>(screen.objectX);
    ActorY[s] = static_cast<float>(screen.objectY);
    ItemDriftX[s] = 0.0f;
    ItemFallSpeed[s] = -5.0f;
    SetFieldItemCell(slot);
}

void ResetScreenRewardState() {}

}  // namespace game
