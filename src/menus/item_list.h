// menus/item_list.h: the item list panel: the owned items of ListCategory as a window of rows
// and, below it, the selected item's details; composed in PanelTargetB after every change. For
// the key items with a usability rule it also records whether the selected one can be used now.
#pragma once
#include <string_view>

namespace game {

// The second description line of a key item that cannot be used now; UseKeyItem refuses it.
std::string_view UnusableMarker();

// Composes the panel for the current list; nothing at all while ListCategory is below 0.
void RenderItemListPanel();
// 1 when no actor of slots 5..10 is active (state above 0), else 0.
int NoActiveMonsters();
// True while a fighting monster (state and maximum hit points above 0) is in slots 5..10.
bool FightingMonsterPresent();
// True on a boss-fight screen while its boss is there.
bool BossFightOn();

}  // namespace game
