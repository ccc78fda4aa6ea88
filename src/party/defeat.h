// party/defeat.h: the leader's defeat: whether the leader may still get up, whether it lies
// felled by a finishing step, and the collapse of each playable character (declared with the
// characters' procedures).
#pragma once

#include "party/leader_modules.h"

namespace game {

// Above 0 while the leader may still get up from a knock-down; 1 at a new game; a fatal hit
// sets 0; the game-over continue sets 1.
extern int RevivesLeft;

// The leader's collapse (CollapsePhase, leader_action.h) under the name the monsters' rules and
// the continue use: 1 while the leader lies felled at 0 hit points, as a monster's finishing
// knock-down step leaves it; a new game, a continue and the camp's revival set it back to 0. The
// wood goblin's stamp on a downed leader reads it.
extern int& PlayerDownState;

// The leader stands again (a new game, a continue, the camp's revival): its collapse is
// forgotten, so no monster rule takes a standing leader for a fallen one.
void ClearLeaderFall();

void ResetDefeatState();

}  // namespace game
