// persist/game_start.h: from the title into field play: a new game in one of its two variants,
// the continue of a saved game, and the emptying of the working set of map-state files.
#pragma once
#include <string>
#include <vector>

namespace game {

// Calls since the last reset (tests): the mode of each new game, and the number of continues.
extern std::vector<int> NewGameModes;
extern int ContinueGameCalls;

// The character who leads a new game.
inline constexpr int kNewGameLeader = 8;

// Starts a new game from the new-game state with an empty working set: leader 8, no companion,
// in the camp, mode 0 on screen (0, 0), mode 1 on screen (0, 3). Requests game state 1. Errors
// pass to the calling screen. A working set that cannot be emptied starts no game: a message box
// names the file and why, and the title stays (no game state is requested), the files kept.
void StartNewGame(int mode);
// The new-game state StartNewGame begins once the working set is empty, made in memory with the
// working set left as it is (its map states are read where the floors load them, never written):
// a tool tries a place with it before anything is deleted.
void BeginNewGameState(int mode);
// Resumes the game named by SaveSlot (1..6 a slot, -1 the working set). The saved game is read
// and checked before anything is cleared; every error is said in a message box naming the slot
// and the game-state file that failed (the save's folder when the failure is no file's) and
// returns to the title (game state 2) with the working set as it was.
void ContinueGame();
// Deletes every plain file of the working set folder; the folder stays. In a working set reached
// through a link only the game's own files (data.qlm and the map states) go. Every step is
// checked: the listing whole, each name looked at, each file deleted. Empty when the working set
// holds none of those files afterwards (a missing working set holds none); else the file (or
// folder) at fault and why, the first failure's words.
std::string ClearWorkingMapFiles();

void ResetGameStartState();

}  // namespace game
