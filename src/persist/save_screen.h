// persist/save_screen.h: game state 11, the save and load screen. For now the state is entered
// and a running fade continues each frame.
#pragma once

namespace game {

// 1 load, 2 save: the mode the screen opens in. The title sets 1 before it may open the screen.
extern int SaveScreenMode;

void StartSaveScreen();      // entry routine of state 11
void RunSaveScreenFrame();   // per-frame routine of state 11

void ResetSaveScreenState();

}  // namespace game
