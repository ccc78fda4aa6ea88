// menus/status_panels.h: the status screen's two pictures: the leader's status (panel texture A:
// weapon picture, stats, hit points, equipment, the open technique slots with their levels, the
// weapon's effective stats) and the companion's (panel texture C).
#pragma once

namespace game {

// Composes the leader's status panel into panel texture A. A record or cell outside its table is
// a GameError for the calling screen.
void RenderLeaderStatusPanel();
// Composes the companion's status panel into panel texture C; without a companion the texture
// is only cleared.
void RenderCompanionStatusPanel();

}  // namespace game
