// tools/save_slot_setup.h: a game put at an area and screen with chosen settings, ready for the
// game's own save writer. Shared by tools/saveslot and the tests that play from such a save.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace savetool {

// Applies one setting to the game begun by StartNewGame; throws std::runtime_error naming a bad
// one. Settings:
//   <flag>=<value>              a story flag (2=2 1=1: the founding is done)
//   <category>.<entry>=<count>  an item owned that many times
//   level=<n>                   the leader raised to level n (1..99)
//   money=<n>                   the party's money
//   companion=<kind>            the companion who walks beside the leader
//   leader=<1..8>               the character who leads (put it before level= and weapon=)
//   weapon=<category>.<entry>   a weapon owned once and held by the leader
void ApplySaveSetting(const std::string& setting);
// Checks one setting as ApplySaveSetting reads it (its form, the ranges of its numbers, the items
// it names; the item table must be built) without changing anything; throws as it does. How far
// the next level is (exp=next-<n>) is checked only when applied.
void CheckSaveSetting(const std::string& setting);

// A whole number written in decimal digits (an optional minus sign) within lowest..highest;
// nothing for any other text ("abc", "3x", "4294967297").
std::optional<int> ReadWholeNumber(const std::string& text, int lowest, int highest);

// Checks an area, one of its screens and the settings before anything is written: throws
// std::runtime_error naming an unknown area, a screen that is not one of the area's or a bad
// setting. Needs the item table built; touches no file.
void CheckPlaceArguments(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);

// Begins a new game and puts its leader on the screen (x, y) of the named area, where a new game
// puts the leader on its first screen, with the settings applied in order. Throws
// std::runtime_error on an unknown area, a screen that is not one of the area's or a bad setting,
// all of them checked before the new game begins (which empties the working set).
void PlaceNewGame(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);

// Where a played stretch of the game left the party: what a save that carries the game on keeps.
struct StoryPoint {
    std::vector<std::pair<int, int>> flags;   // story flag, value
    int32_t money = 0;
    int leader = 0;
    int companion = 0;
    int level = 1;
};

// The settings of a save that carries the game on from `point`: the leader and the companion, the
// story flags and the money as the point has them, then the rest of `settings` in their order (a
// raised level, a weapon, items). A level below the point's leader's is raised to it. Throws
// std::runtime_error naming the first of `settings` that disagrees with the point about a story
// flag, the leader or the companion (a written-down save command that the story has left behind).
std::vector<std::string> ContinuedSettings(const StoryPoint& point, const std::vector<std::string>& settings);

}  // namespace savetool
