// field/monster_movement.h: the ground mover of monsters, scripted figures, field items and
// summoned objects. It keeps the mover inside the screen's right and bottom limits, tests the
// destination for walls, and never raises contact events.
#pragma once

namespace game {

// Moves actor (4..10 in practice) by whole pixels (dx, dy); they come back as the step applied.
// Never fails: a slot outside 0..10 is left alone.
void MoveEnemy(int actor, int& dx, int& dy);

void ResetMonsterMovementState();

}  // namespace game
