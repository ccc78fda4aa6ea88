// menus/main_menu.h: game state 8, the main menu and the status screen opened from the field.
// For now the state is entered and a running fade continues each frame.
#pragma once

namespace game {

extern int MenuMode;   // 1 command list, 2 status screen, 3 item list

void StartMainMenu();      // entry routine of state 8
void RunMainMenuFrame();   // per-frame routine of state 8 unless MenuMode is 2
void RunStatusFrame();     // per-frame routine of state 8 while MenuMode is 2

void ResetMainMenuState();

}  // namespace game
