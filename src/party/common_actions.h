// party/common_actions.h: the action layer every playable character shares. Stand-in: ending the
// leader's action as far as the landing needs it; the full layer arrives with the party code.
#pragma once

namespace game {

// Calls made since the last reset (tests).
extern int PlayerEndActionCalls;

// Ends the leader's current action: scripted movement off, the action height folded into the
// base height, then standing ("") on the floor or falling ("JUMB") in the air.
void PlayerEndAction();

void ResetCommonActionsState();

}  // namespace game
