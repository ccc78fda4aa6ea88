// persist/game_state_file.h: the game-state file data.qlm of the working set and of the save
// slots, and the saved values that no other module owns yet (the two currencies and the play
// clock).
//
// Stand-in: the full layout of the file arrives with the saves; for now it holds the values the
// field has (play clock, currencies, area and position, day phase, visit ages), written
// atomically so that a crash while writing keeps the previous file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

extern int32_t Money;    // main money
extern int32_t Points;   // the second currency
extern int PlayFrames, PlaySeconds, PlayMinutes, PlayHours;

// Game path of the game-state file of a folder ("dat-1" or "dat1".."dat6").
std::string GameStateFilePath(std::string_view folder);
// Writes the game state into \QLT\MAP\<folder>\data.qlm. A folder other than "dat-1" and
// "dat1".."dat6", or a file that cannot be written, is a GameError.
void WriteGameStateFile(std::string_view folder);

void ResetGameStateFileState();

}  // namespace game
