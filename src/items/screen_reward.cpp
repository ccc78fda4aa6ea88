#include "items/screen_reward.h"

#include "shell/call_trace.h"

namespace game {

void DropScreenReward() { TraceCall("DropScreenReward"); }

void ResetScreenRewardState() {}

}  // namespace game
