// shell/staff_roll.h: game state 7, the ending staff roll. For now it enters the state and
// continues a running fade each frame.
#pragma once

namespace game {

void StartStaffRoll();      // entry routine of state 7
void RunStaffRollFrame();   // per-frame routine of state 7

void ResetStaffRollState();

}  // namespace game
