// menus/menu_standins.h: stand-ins for the status screen and the item category panel, which the
// main menu calls by their own names. Each is replaced whole by its real module.
#pragma once

#include "menus/automap_panel.h"   // RenderAutomapPanel
#include "menus/member_panel.h"    // RenderMemberPanel

namespace game {

extern int StatusMode;   // status screen: 1 the back button, 2 slot selection, 3 a slot's list
extern int StatusSlot;   // the selected slot 1..9

// Stand-in: traced and sets ListTop to 1, as the real panel does.
void RenderItemCategoryPanel();
// Stand-in: opens the status screen's slot selection (StatusSlot 8, StatusMode 2, MenuMode 2).
void OpenStatusScreen();
// Stand-in: keeps the field drawn and goes back to the main menu on a cancel or confirm press.
void RunStatusFrame();
// Stand-in of the item mode's half: swaps the leader's weapon, cell A (13) or cell B (14) for
// the list entry under the cursor, then refreshes the list.
void EquipSelectedItem();

void ResetMenuStandinsState();

}  // namespace game
