// persist/game_state_file.h: the game-state file data.qlm of the working set and of the save
// slots: play time, items with stock and upgrades, money, position, the return point, leader and
// companion, the day phase, story progress, the roster, the party and companion records, the
// item requests and the digging state. Also the saved values that no other module owns yet (the
// two currencies, the play clock and the request list's flags).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/game_error.h"

namespace game {

extern int32_t Money;    // main money
extern int32_t Points;   // the second currency
extern int PlayFrames, PlaySeconds, PlayMinutes, PlayHours;
// The item-request list, entries 1..4: delivered once, and two values kept with each request.
extern std::array<int, 5> ItemRequestDone;
extern std::array<int, 5> ItemRequestExtraA;
extern std::array<int, 5> ItemRequestExtraB;

inline constexpr int kGameStateLines = 1376;

// Game path of the game-state file of a folder ("dat-1" or "dat1".."dat6").
std::string GameStateFilePath(std::string_view folder);

// The text of the file for the current game state (strings in code page 932, CRLF lines).
std::string BuildGameStateText();
// Writes the game state into \QLT\MAP\<folder>\data.qlm atomically, making a slot folder (and
// QLT\MAP) first when it is missing. A folder other than "dat-1" and "dat1".."dat6" is a GameError; a file that
// cannot be written tells the player and is a GameError (the old file stays whole).
void WriteGameStateFile(std::string_view folder);

// Every value of a file, read and checked, not yet put into the game.
struct ParsedGameState {
    std::vector<std::variant<int32_t, float, std::string>> values;
    std::string text;   // the file's text they were read from, so that a copy of it is what was checked
};
// Reads the values of a file in order and checks each value that names a table entry (leader,
// companion, screens, areas, items, time of day, roster status, technique slots). A short,
// garbled or out-of-range file is a GameError naming the line; nothing in the game changes.
ParsedGameState ParseGameState(std::string_view text);
// A game-state file that is missing, cannot be read, or holds no game the checks let in (or a
// save's map-state file that cannot be read). `file` is its real path, so a message can name the
// file and not only its folder.
class GameStateFileError : public base::GameError {
public:
    GameStateFileError(std::string file, const std::string& what) : base::GameError(what), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};
// Reads and checks the file of a folder ("dat-1", "dat1".."dat6"). A missing, unreadable, short,
// garbled or out-of-range file, or one larger than any file of the player's (kLargestPlayerFile,
// refused unread), is a GameStateFileError naming it.
ParsedGameState ReadGameStateOf(std::string_view folder);
// Puts checked values into the globals and records.
void ApplyGameState(const ParsedGameState& state);

// The whole load of slot 1..6 (or of the working set, -1): CheckSaveToLoad, CopySlotToWorkingSet,
// then ApplyGameState. The working set is replaced only once every file the load reads has passed
// its check, and the values are put into the game only when the whole file is good and the copy
// went through.
void ReadGameStateFile(int slot);

void ResetGameStateFileState();

}  // namespace game
