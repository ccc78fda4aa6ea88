// menus/status_panels.h: the status screen's two pictures: the leader's status (panel texture A:
// weapon picture, stats, hit points, equipment, the open technique slots with their levels, the
// weapon's effective stats) and the companion's (panel texture C); and the main menu's overview
// of one item category (panel texture B).
#pragma once
#include <string_view>

namespace game {

// Composes the leader's status panel into panel texture A. A record or cell outside its table is
// a GameError for the calling screen.
void RenderLeaderStatusPanel();
// Composes the companion's status panel into panel texture C; without a companion the texture
// is only cleared.
void RenderCompanionStatusPanel();

// Composes the owned items of ListCategory (the list in ListEntries / ListCount) into panel
// texture B: heading, then up to 14 rows of icon, name and count; sets ListRows to the rows shown
// and ListTop to 1. Nothing at all while ListCategory is below 0.
void RenderItemCategoryPanel();

// The x of a glyph-code heading of pitch 13 centred on a 256-wide panel (three characters per
// glyph; halves go to the even neighbour).
int CentredHeadingX(std::string_view text);

}  // namespace game
