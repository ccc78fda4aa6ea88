// party/defeat.h: the leader's defeat as the game-over screen sees it: whether the leader may
// still get up, and the collapse of each playable character (declared with the characters'
// procedures).
#pragma once

#include "party/leader_modules.h"

namespace game {

// Above 0 while the leader may still get up from a knock-down; 1 at a new game; a fatal hit
// sets 0; the game-over continue sets 1.
extern int RevivesLeft;

void ResetDefeatState();

}  // namespace game
