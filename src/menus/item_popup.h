// menus/item_popup.h: the item-received popup drawn over the field, fading out as its timer runs.
//
// Stand-in until the menus arrive: the timer, and the drawing traced.
#pragma once

namespace game {

extern int ItemPopupTimer;   // frames left of the popup; the field frame counts it down

// Renders the item-obtained popup of (category, entry) with its label mode. Stand-in: traced.
void RenderItemObtainedPopup(int category, int entry, int labelMode);

// Draws the popup faded by ItemPopupTimer.
void BlitItemPopupFading();

// Stand-ins: draws render-target panel B beside the dialogue, and the item popup shown inside
// the dialogue while ItemInfoTimer counts (both traced).
void BlitPanelB();
void DrawItemInfoInDialogue();

void ResetItemPopupState();

}  // namespace game
