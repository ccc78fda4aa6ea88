// areas/camp_menu.h: the two answers of the camp choice that the camp carries out itself.
// Stand-in: each records its call; the healing motion and the closing pose arrive with the camp.
#pragma once

namespace game {

// Answer 1 of the camp choice: the leader is healed to full hit points.
void CampMenuHeal();
// Answer 4, or cancel, of the camp choice: the healer takes a closing pose.
void CampMenuClose();

}  // namespace game
