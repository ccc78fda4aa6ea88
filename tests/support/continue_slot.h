// tests/support/continue_slot.h: the title's "continue" of a saved slot, as a test asks for it.
#pragma once

namespace testsupport {

// Picks `slot` as the title's continue does (no pending state, no earlier continue flag) and runs
// the load. PendingState says how it went: the field when the slot was loaded, the title when it
// was refused.
void ContinueFromSlot(int slot);

}  // namespace testsupport
