// menus/item_popup.h: the item-received popup drawn over the field, fading out as its timer runs.
//
// Stand-in until the menus arrive: the timer, and the drawing traced.
#pragma once

#include "menus/menu_panels.h"   // BlitItemPopupFading, BlitPanelB

namespace game {

extern int ItemPopupTimer;   // frames left of the popup; the field frame counts it down

// Renders the item-obtained popup of (category, entry) with its label mode. Stand-in: traced.
void RenderItemObtainedPopup(int category, int entry, int labelMode);

// Stand-in: the item popup shown inside the dialogue while ItemInfoTimer counts (traced).
void DrawItemInfoInDialogue();

void ResetItemPopupState();

}  // namespace game
