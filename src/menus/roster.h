// menus/roster.h: game states 5 (choose the companion) and 13 (change the leader), the party
// roster: a portrait of the selected person on a white board, the roster panel beside it with
// the action (choose, or hire for Points) and leave. Left and right step through the people of
// the state's range, up and down move between the two options.
#pragma once
#include <array>

namespace game {

extern int RosterEntry;    // the selected Cast entry
extern int RosterOption;   // 1 the action, 2 leave
extern int RosterLeftRepeat, RosterRightRepeat, RosterUpRepeat, RosterDownRepeat;
extern std::array<int, 4> RosterBoardRect;   // left, top, right, bottom of the white board

void StartRosterCompanion(int startOffset);   // entry routine of state 5 (PendingStateArg)
void StartRosterLeader();                     // entry routine of state 13
void RunRosterSelectFrame();                  // per-frame routine of states 5 and 13
void RosterSelectInput();

// Move RosterEntry to the next or previous entry of the state's range (companions 30..49 in
// state 5, characters 1..29 otherwise) that is joined or for hire. When one whole circuit finds
// none, RosterEntry is left on the first entry of the range.
void SelectNextRosterEntry();
void SelectPreviousRosterEntry();

// The action on the selected entry: hire a person for hire, else take the person as the
// companion (state 5) or the leader (state 13) and return to the field.
void ChangeCompanion();
void ChangeLeader();
// Pays the price of the selected person from Points and marks them joined; a beep when the
// Points do not reach the price.
void HireRosterEntry();

// Composes the roster panel of the selected entry into panel texture B and loads its portrait
// into slot 66.
void RenderRosterPanel();

void ResetRosterState();

}  // namespace game
