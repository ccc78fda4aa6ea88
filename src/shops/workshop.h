// shops/workshop.h: game state 14, the workshop. A keeper's window at the bottom of the screen
// offers four commands: craft an item from materials, upgrade a weapon's stat, power up one of
// the leader's techniques, and leave. This module owns the screen's state, its entry and frame
// routines, the keys, the cursor moves of every mode and the confirm and cancel dispatch.
#pragma once
#include <array>
#include <string>

#include "items/item_table.h"

namespace game {

// Modes of the workshop (WorkshopMode).
inline constexpr int kWorkshopTopMenu = 1;
inline constexpr int kWorkshopWeaponList = 2;
inline constexpr int kWorkshopStatChoice = 3;
inline constexpr int kWorkshopPowerUpList = 4;
inline constexpr int kWorkshopRecipeList = 7;

// Top-menu rows.
inline constexpr int kWorkshopCraft = 1;
inline constexpr int kWorkshopUpgrade = 2;
inline constexpr int kWorkshopPowerUp = 3;
inline constexpr int kWorkshopLeave = 4;

inline constexpr int kWorkshopPageRows = 14;   // rows of the weapon and recipe lists; the recipe page

extern int WorkshopMode;
// The top-menu row 1..4, the stat option 1..3 in the stat choice, the row of the power-up list.
extern int WorkshopCursor;
extern std::string WorkshopMessage;   // the keeper's message, glyph codes
extern int WorkshopRepeatUp, WorkshopRepeatDown, WorkshopRepeatLeft, WorkshopRepeatRight;
extern int WorkshopListRows;   // visible rows of the weapon and recipe lists
extern int WorkshopListTop;    // list entry in the first row (1-based)

// The owned weapons of ListCategory: entries 1..WeaponCount hold item entries, ascending.
extern std::array<int, 31> WeaponList;
extern int WeaponCount;
extern int WeaponListEmpty;   // 1 when the last category search found no owned weapon
extern int UpgradeCategory;   // the weapon chosen for the upgrade
extern int UpgradeEntry;

// The recipes craftable now: entries 1..CraftableCount hold recipe rows, ascending.
extern std::array<int, 201> CraftableRecipes;
extern int CraftableCount;

extern int WorkshopPortraitSlot;   // texture slot of the keeper's portrait

void StartWorkshop();      // entry routine of state 14
void RunWorkshopFrame();   // per-frame routine of state 14

void ReadWorkshopInput();
void WorkshopConfirm();
void WorkshopCancel();
void WorkshopCursorUp();
void WorkshopCursorDown();
void WorkshopCursorLeft();
void WorkshopCursorRight();
void WorkshopMenuConfirm();   // confirm in the top menu and in the weapon list
void OpenWeaponList();

// The item (category, entry) of the master table; a GameError outside it.
ItemRecord& WorkshopItem(int category, int entry);
// The entry of the weapon list under the list cursor; a GameError when the position lies
// outside the list's array.
int WeaponUnderCursor();

// Plays one of the workshop's sounds (\data\def\<name>) at the centre with the effect volume.
void PlayWorkshopSound(int channel, const char* name);

// Program-start values of the workshop, its recipe table and its keeper's portrait.
void ResetWorkshopState();

}  // namespace game
