/*
 * Each function records its name and slot in the call trace and leaves the slot untouched.
 */
#include "monsters/combo_follow_ups.h"

#include "shell/call_trace.h"

namespace game {

void ComboFollowUpTia(int slot) { TraceCall("ComboFollowUpTia", slot); }
void ComboFollowUpMor(int slot) { TraceCall("ComboFollowUpMor", slot); }
void ComboFollowUpCro(int slot) { TraceCall("ComboFollowUpCro", slot); }

}  // namespace game
