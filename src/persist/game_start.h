// persist/game_start.h: from the title into field play: a new game in one of its two variants,
// the continue of a saved game, and the emptying of the working set of map-state files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Calls since the last reset (tests): the mode of each new game, and the number of continues.
extern std::vector<int> NewGameModes;
extern int ContinueGameCalls;

// The character who leads a new game.
inline constexpr int kNewGameLeader = 8;

// Starts a new game from the new-game state with an empty working set: leader 8, no companion,
// in the camp, mode 0 on screen (0, 0), mode 1 on screen (0, 3). Requests game state 1. Errors
// pass to the calling screen. A working set that cannot be emptied (ClearWorkingMapFiles) starts
// no game: false, a message box says why and what the emptying did (EmptyingWords), and the
// title stays (no game state is requested).
bool StartNewGame(int mode);
// The new-game state StartNewGame begins once the working set is empty, made in memory with the
// working set left as it is (its map states are read where the floors load them, never written):
// a tool tries a place with it before anything is deleted.
void BeginNewGameState(int mode);
// Resumes the game named by SaveSlot (1..6 a slot, -1 the working set). The saved game is read
// and checked before anything is cleared; every error is said in a message box naming the slot
// and the game-state file that failed (the save's folder when the failure is no file's) and
// returns to the title (game state 2) with the working set as it was.
void ContinueGame();
// What an emptying of the working set did.
struct WorkingSetEmptying {
    std::string fault;                  // the entry (or folder) at fault and why; empty once emptied
    std::vector<std::string> deleted;   // the names deleted before it stopped, in that order
    std::vector<std::string> left;      // the names it was to delete that it stopped before
    bool Emptied() const { return fault.empty(); }
};
// Empties the working set of the game's files: data.qlm and the map states MP1..MP45.qlm, matched
// ignoring ASCII case, and every other plain file of the folder; the folder and its sub-folders
// stay. In a working set reached through a link only the game's own names go, spelled exactly so.
// The whole folder is listed and every entry under a game's name looked at first: a listing that
// fails or is cut short, a name that cannot be looked at, or a folder under a game's name refuses
// the emptying with nothing deleted. Then data.qlm goes first, so that a working set whose
// emptying stops part way holds no saved game to continue; a link, a pipe or a socket under a
// game's name goes as a file does (the link itself, never what it leads to). The deletions stop at
// the first that fails. A missing working set holds nothing to delete.
//
// The emptying this replaces deleted what it could and let the rest be: a working set half
// emptied and then continued played the old game with some areas started afresh, and a link under
// a map state's name survived it, for the new game to read the old state through.
WorkingSetEmptying ClearWorkingMapFiles();
// The words of an emptying that failed, its parts joined by `joint` (a line break for a message
// box): what failed and why, then that nothing was deleted, or the files deleted and those left
// and, where no data.qlm is left, that the working set holds no saved game to continue.
std::string EmptyingWords(const WorkingSetEmptying& emptying, std::string_view joint);

void ResetGameStartState();

}  // namespace game
