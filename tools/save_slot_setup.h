// tools/save_slot_setup.h: a game put at an area and screen with chosen settings, ready for the
// game's own save writer. Shared by tools/saveslot and the tests that play from such a save.
#pragma once
#include <string>
#include <vector>

namespace savetool {

// Applies one setting to the game begun by StartNewGame; throws std::runtime_error naming a bad
// one. Settings:
//   <flag>=<value>              a story flag (2=2 1=1: the founding is done)
//   <category>.<entry>=<count>  an item owned that many times
//   level=<n>                   the leader raised to level n (1..99)
//   companion=<kind>            the companion who walks beside the leader
//   leader=<1..8>               the character who leads (put it before level= and weapon=)
//   weapon=<category>.<entry>   a weapon owned once and held by the leader
void ApplySaveSetting(const std::string& setting);

// Begins a new game and puts its leader on the screen (x, y) of the named area, where a new game
// puts the leader on its first screen, with the settings applied in order. Throws
// std::runtime_error on an unknown area or a bad setting.
void PlaceNewGame(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);

}  // namespace savetool
