// tests/support/continue_slot.cpp
#include "support/continue_slot.h"

#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "shell/main_loop.h"

namespace testsupport {

void ContinueFromSlot(int slot) {
    game::SaveSlot = slot;
    game::ContinueFlag = 0;
    // Cleared before the load, so a state left by an earlier load cannot pass for this one's
    // result.
    game::PendingState = 0;
    game::ContinueGame();
}

}  // namespace testsupport
