// menus/member_panel.h: the left-hand picture of the main menu: the leader's face, level,
// experience, hit points, stats with the bonus the equipment adds and the three equipment cells,
// and the travelling companion's picture, level, experience, stats and weapon.
#pragma once

namespace game {

// Composes the member panel into panel texture A from the records as they stand. A record or
// equipment cell outside its table is a GameError for the calling screen.
void RenderMemberPanel();

}  // namespace game
