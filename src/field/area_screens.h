// field/area_screens.h: which screens of the grid each area's map set has (the screens its floor
// builder lays a floor on, where the leader can stand), known without building the map set: a
// saved game's screens are checked against it before anything of the game changes.
#pragma once
#include <string>
#include <string_view>

namespace game {

// True when (x, y) is one of the screens of the named area's map set. An unknown area, or one
// whose map set is never built, has none. A floor of the tower of light, whose side is drawn at
// each build, has every screen of its largest side.
bool IsScreenOfArea(std::string_view area, int x, int y);
// Where the area's screens lie, for messages: "columns 1..10 of rows 1..8", or "no screens".
std::string AreaScreensSpan(std::string_view area);

}  // namespace game
