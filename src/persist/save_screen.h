// persist/save_screen.h: game state 11, the save and load screen. For now the state is entered
// and a running fade continues each frame.
#pragma once

namespace game {

void StartSaveScreen();      // entry routine of state 11
void RunSaveScreenFrame();   // per-frame routine of state 11

void ResetSaveScreenState();

}  // namespace game
