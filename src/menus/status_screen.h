// menus/status_screen.h: the status screen of the main menu (game state 8 with MenuMode 2): the
// leader's and the companion's status panels over the running field, nine slots (five technique
// slots, the leader's cells A and B and weapon, the companion's weapon), and beside them the list
// of what fits the chosen slot. Also EquipSelectedItem, the one routine that equips, shared with
// the main menu's item mode.
#pragma once

namespace game {

extern int StatusSlot;          // the selected slot 1..9 (1..5 technique slots, 6 cell A, 7 cell B,
                                // 8 the leader's weapon, 9 the companion's weapon)
extern int StatusMode;          // 1 the back button, 2 slot selection, 3 the slot's list is open
extern int StatusUpRepeat;      // frames until a held direction acts again (0: at once)
extern int StatusDownRepeat;
extern int StatusLeftRepeat;
extern int StatusRightRepeat;

// The main menu's status command: slot 8 in slot selection, MenuMode 2, both status panels
// composed.
void OpenStatusScreen();
// One frame of the screen while state 8 runs with MenuMode 2.
void RunStatusFrame();
// Equips the list entry under the cursor: by the list's category in the item mode (MenuMode 3),
// by the slot on the status screen (StatusMode 3); then rebuilds and redraws the list. A take-off
// that would lift the old item's count past 32767 is refused with a beep.
void EquipSelectedItem();

// The screen's steps, one frame's worth each.
void StatusSlotInput();
void ConfirmStatusSlot();
void StatusSlotLeft();
void StatusSlotRight();
void StatusSlotUp();
void StatusSlotDown();
void OpenSlotList();
void StatusListInput();
void CloseStatusList();
void ConfirmStatusListEntry();
void StatusListLeft();
void StatusListRight();
void StatusListDown();
void StatusListUp();
void AssignTechnique();

void ResetStatusScreenState();

}  // namespace game
