// shell/title.h: game state 2, the title screen. For now it is a plain black screen that
// continues a running fade and lets the player quit with Escape (closing the window quits too).
#pragma once

namespace game {

void StartTitle();       // entry routine of state 2
void RunTitleFrame();    // per-frame routine of state 2

void ResetTitleState();

}  // namespace game
