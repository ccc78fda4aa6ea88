// shops/workshop.h: game state 14, the workshop. For now the state is entered and a running
// fade continues each frame.
#pragma once

namespace game {

void StartWorkshop();      // entry routine of state 14
void RunWorkshopFrame();   // per-frame routine of state 14

void ResetWorkshopState();

}  // namespace game
