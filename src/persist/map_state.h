// persist/map_state.h: the map-state file of a map set (MP<n>.qlm in the working set), which keeps
// what the player changed in an area: visited screens, monsters still owed, respawn countdowns
// and each screen's placed object.
#pragma once
#include <string>
#include <string_view>

#include "persist/game_state_file.h"

namespace game {

// The working set of the running game.
inline constexpr std::string_view kWorkingSetFolder = "\\QLT\\MAP\\dat-1";

// Game path of a map-state file of the working set: "\QLT\MAP\dat-1\<name>.qlm".
std::string MapStateFilePath(std::string_view name);

// A map-state file the system failed to read (an error of the disk, no permission, no descriptor
// or memory left): its area is not started afresh, as the file may hold what the player changed
// there. `file()` is its real path.
class MapStateUnreadable : public GameStateFileError {
public:
    using GameStateFileError::GameStateFileError;
};

// Called first by every floor builder with "MP" and its map-set number. Puts the placed-object
// defaults on every screen of columns and rows 0..20, then reads the file when there is a usable
// one, then lets the respawn countdowns of the map set run on by its visit age and clears that
// age. A missing or unusable file (one larger than any file of the player's among them, refused
// unread; a short or garbled one keeps the values read before the break) leaves the defaults. A
// file the system fails to read stops the entry: a message box names it and why (unless a
// MapStateFailuresSaidByCaller of Reads lives), and MapStateUnreadable is thrown, which ends the
// game as a failed write does; until an area's state is read again no map state is written (the
// screens hold only the defaults).
void LoadAreaMapState(std::string_view name);
// A map-state file that could not be written while a MapStateFailuresSaidByCaller of Writes lives:
// `file()` is its real path, what() the system's reason. The old file, if any, is still whole.
class MapStateUnwritable : public GameStateFileError {
public:
    using GameStateFileError::GameStateFileError;
};
// The map-state failures a caller may say in its own message box.
enum class MapStateFailures {
    Reads,    // a read the system fails (a load says it): MapStateUnreadable, no message box
    Writes,   // a write that fails (a save refuses, its slot untouched): MapStateUnwritable, no box
};
// While one lives, the failures of its kind are said by the caller rather than by LoadAreaMapState
// or SaveAreaMapState, which throw without a message box.
class MapStateFailuresSaidByCaller {
public:
    explicit MapStateFailuresSaidByCaller(MapStateFailures kind);
    ~MapStateFailuresSaidByCaller();
    MapStateFailuresSaidByCaller(const MapStateFailuresSaidByCaller&) = delete;
    MapStateFailuresSaidByCaller& operator=(const MapStateFailuresSaidByCaller&) = delete;

private:
    MapStateFailures kind_;
};
// Writes the current map set's saved screen fields under that name, atomically, each value kept
// in the 16-bit range the reader takes. A file that cannot be written shows a message box naming
// it and why and is a GameError (the frame's handler ends the game cleanly), unless a
// MapStateFailuresSaidByCaller of Writes lives (MapStateUnwritable, no message box). While the
// screens hold no area's state (the last read failed, see LoadAreaMapState) nothing is written: a
// GameError, no message box (the failed read has said so).
void SaveAreaMapState(std::string_view name);

// While one lives, the map states stay in memory and the working set is left as it is: a save
// keeps its text in memory, and a load reads only what was kept there (a map set not saved
// meanwhile reads as missing, as from the working set a new game empties). For trying out a new
// game's place without writing a file of the player's. One at a time.
class MapStatesHeldInMemory {
public:
    MapStatesHeldInMemory();
    ~MapStatesHeldInMemory();
    MapStatesHeldInMemory(const MapStatesHeldInMemory&) = delete;
    MapStatesHeldInMemory& operator=(const MapStatesHeldInMemory&) = delete;
};

// A file of the player's data could not be written: says so in a message box naming the file
// (the old file, if any, is still whole) and, when given, why (the system's reason the failed
// step gave, plat::LastFileFault), then throws the GameError that ends the game. `why` is its own
// copy: naming the file resolves its path, a file call that may fail and replace the last fault.
[[noreturn]] void FailPlayerDataWrite(std::string_view gamePath, std::string why = {});

void ResetMapStateState();

}  // namespace game
