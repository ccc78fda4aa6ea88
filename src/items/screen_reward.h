// items/screen_reward.h: the reward a cleared screen gives: its placed item falls into the field.
#pragma once

namespace game {

// Puts the current screen's placed item as a falling field item into the first free slot 5..10;
// nothing when none is free. The reward flag stays as it is until the item is collected.
void DropScreenReward();

void ResetScreenRewardState();

}  // namespace game
