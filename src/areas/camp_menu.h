// areas/camp_menu.h: the two answers of the camp menu that the camp carries out itself. The
// script engine's choice handling calls them; the healer (playable character 8) stands in actor
// slot 6 while the menu is open.
#pragma once

namespace game {

// Answer 1: with character 8 leading, the leader is healed to full hit points at once (glow,
// sound, sparkles); otherwise the leader waits and the healer in slot 6 performs the healing
// motion. Either way the event ends here, as the end line of a script ends it.
void CampMenuHeal();
// Answer 4, or cancel: the healer in slot 6 takes its closing pose (unless character 8 leads and
// there is no healer) and the leader returns to its neutral state; the script goes on.
void CampMenuClose();

}  // namespace game
