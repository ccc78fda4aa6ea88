// shell/reset.h: puts every module's state back to its start-of-program defaults (tests call it
// before each case).
#pragma once

namespace game {

void ResetAllGameState();

}  // namespace game
