#include "combat/leader_reactions.h"

#include "shell/call_trace.h"

namespace game {

void PlayerThrowDown(int holder) { TraceCall("PlayerThrowDown", holder); }

void PlayDamageVoice() { TraceCall("PlayDamageVoice"); }

}  // namespace game
