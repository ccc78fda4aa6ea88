// menus/automap_panel.h: the right-hand picture of the main menu: the area's captions and a grid
// of the screens of the current map set the player has seen, cells widened toward open exits,
// the current screen marked, stairs marked, and a mark on one fixed screen of certain areas.
// Two accessories in the leader's cell A reveal every screen with an exit (13/26) or mark the
// screens holding a placed object (13/25).
#pragma once
#include <string_view>

namespace game {

// The area's marked screen; false when the area has none.
bool AutomapAreaMark(std::string_view areaName, int& x, int& y);

// Composes the automap into panel texture B. A map-set bound or current screen outside the grid,
// or a leader without a record, is a GameError for the calling screen.
void RenderAutomapPanel();

}  // namespace game
