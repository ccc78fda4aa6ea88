// shell/game_over.h: game state 10 (and field sub-state 1), the game-over screen, and the timed
// pauses of the field (sub-states 2 and 3). For now they enter the state and continue a running
// fade each frame.
#pragma once

namespace game {

void StartGameOver();        // entry routine of state 10
void RunGameOverFrame();     // per-frame routine of state 10 and of field sub-state 1
void RunFieldPauseFrame();   // after the field frame while FieldSubState is 2 or more

void ResetGameOverState();

}  // namespace game
