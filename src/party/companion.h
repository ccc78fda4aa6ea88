// party/companion.h: the companion's behaviour. Stand-in: only its target so far.
#pragma once

namespace game {

extern int CompanionTarget;   // 1 the leader, 5..10 a monster slot, 0 none

void ResetCompanionState();

}  // namespace game
