// party/companion_update.h: one frame of the companion (actor slot 4): its update, thinking,
// motion step with its own attack test, and drawing.
//
// Stand-in until the companion's behaviour arrives with the party code: the call is traced and
// the companion drawn as a plain body; a test can make it load a new motion instead of drawing.
#pragma once

namespace game {

void CompanionUpdate(int slot);

// Stand-in: the number of coming updates that load a new motion instead of drawing.
extern int CompanionMotionLoadsPending;

void ResetCompanionUpdateState();

}  // namespace game
