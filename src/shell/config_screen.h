// shell/config_screen.h: game state 3, the configuration screen. For now it only enters the
// state and continues a running fade each frame.
#pragma once

namespace game {

void StartConfig();      // entry routine of state 3
void RunConfigFrame();   // per-frame routine of state 3

void ResetConfigScreenState();

}  // namespace game
