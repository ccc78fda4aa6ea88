#include "menus/roster.h"

#include "media/tint.h"
#include "shell/main_loop.h"

namespace game {

void StartRosterCompanion(int /*startOffset*/) { GameState = kStateRosterCompanion; }

void StartRosterLeader() { GameState = kStateRosterLeader; }

void RunRosterSelectFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetRosterState() {}

}  // namespace game
