// menus/roster.h: game states 5 (choose the companion) and 13 (change the leader), the party
// roster. For now the states are entered and a running fade continues each frame.
#pragma once

namespace game {

void StartRosterCompanion(int startOffset);   // entry routine of state 5 (PendingStateArg)
void StartRosterLeader();                     // entry routine of state 13
void RunRosterSelectFrame();                  // per-frame routine of states 5 and 13

void ResetRosterState();

}  // namespace game
