// persist/game_start.h: from the title into field play: a new game in one of its two variants,
// the continue of a saved game, and the emptying of the working set of map-state files.
//
// Stand-in: the new game builds the camp and enters its first screen with what the field has
// today (leader 8, no companion, one revive, working set cleared); the new-game state of the
// inventory, flags and party, and the game-state load of the continue, arrive with the saves.
#pragma once
#include <vector>

namespace game {

// Calls since the last reset (tests): the mode of each new game, and the number of continues.
extern std::vector<int> NewGameModes;
extern int ContinueGameCalls;

// Starts a new game: mode 0 on screen (0, 0) of the camp, mode 1 on screen (0, 3). Requests
// game state 1. Errors pass to the calling screen.
void StartNewGame(int mode);
// Resumes the game named by SaveSlot (1..6 a slot, -1 the working set). Every error returns to
// the title (game state 2). Stand-in: the game-state file cannot be read yet, so every continue
// takes that path after clearing the working set when ContinueFlag is 0.
void ContinueGame();
// Deletes every plain file of the working set folder; the folder stays; errors are ignored.
void ClearWorkingMapFiles();

void ResetGameStartState();

}  // namespace game
