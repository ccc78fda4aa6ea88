// menus/main_menu.h: game state 8, the main menu opened from the field: five commands over the
// paused field, the member panel on the left and the automap or the item categories on the
// right; and the owned-item list the item mode, the item list panel and the status screen share.
#pragma once
#include <array>

namespace game {

extern int MenuMode;          // 1 command list, 2 status screen, 3 item mode
extern int MenuCursor;        // the selected command 1..5
extern int MenuRepeatDown;    // key repeat of the down and up keys (shared with item mode)
extern int MenuRepeatUp;
extern int MenuRepeatLeft;    // key repeat of left and right (item mode)
extern int MenuRepeatRight;

// The owned items of one category.
extern int ListCategory;               // 1..18, or -1 when no category holds an owned item
extern std::array<int, 31> ListEntries;  // 1..ListCount: owned entry numbers, ascending
extern int ListCount;
extern int ListCursor;                 // the cursor row, 1-based
extern int ListTop;                    // the entry index shown in the first row
extern int ListRows;                   // rows of the list window (set by the list panel)

// The menu's commands.
inline constexpr int kMenuBackToField = 1;
inline constexpr int kMenuStatus = 2;
inline constexpr int kMenuItems = 3;
inline constexpr int kMenuConfig = 4;
inline constexpr int kMenuGiveUp = 5;

void StartMainMenu();      // entry routine of state 8
void RunMainMenuFrame();   // per-frame routine of state 8 unless MenuMode is 2
void MainMenuInput();      // command-list input
void RunMenuCommand();     // carries out the command under the cursor
void MenuCursorDown();
void MenuCursorUp();
void RenderMenuSidePanel();   // the right-hand panel for the command under the cursor

// Steps ListCategory to the next (previous) category 1..18 holding owned items and lists them;
// each category is tried once, the starting one last; -1 when none holds any.
void NextOwnedCategory();
void PrevOwnedCategory();
// Lists the owned entries of ListCategory (0..20) again.
void BuildOwnedItemList();

// The menu's key groups, shared with item mode.
bool MenuConfirmDown();   // Z, Space, Enter or the joystick's attack button
bool MenuCancelDown();    // X, Shift, Escape or the joystick's menu, charge or jump button

// Plays an interface sound of \data\def\ at the centre with the effect volume.
void PlayMenuSound(int channel, const char* name);

void ResetMainMenuState();

}  // namespace game
