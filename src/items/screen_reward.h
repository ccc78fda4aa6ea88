// items/screen_reward.h: the reward a cleared screen gives: its placed item falls into the field.
//
// Stand-in until the item code arrives: the call is traced.
#pragma once

namespace game {

// Puts the current screen's placed item as a falling field item into the first free slot 5..10.
void DropScreenReward();

void ResetScreenRewardState();

}  // namespace game
