// menus/item_popup.h: the two displays that tell the player an item was received: the popup the
// field fades out while ItemPopupTimer runs (composed once into panel texture C), and the item
// shown over a dialogue while the script's item countdown runs (drawn straight to the screen).
#pragma once
#include <string_view>

#include "menus/menu_panels.h"   // BlitItemPopupFading and BlitPanelB, which the field and dialogue use

namespace game {

extern int ItemPopupTimer;   // frames left of the popup; the field frame counts it down

// The two labels of the popup; label mode 2 picks the second.
std::string_view ItemPopupLabel(int labelMode);

// Composes the item-obtained popup of (category, entry) into panel texture C: background, the
// item's large picture (categories below 13), label, name and icon. The callers set
// ItemPopupTimer to 300. A category or entry outside the item table leaves out what needs it.
void RenderItemObtainedPopup(int category, int entry, int labelMode);

// The item the script just gave (ItemShownCategory, ItemShownEntry, ItemShownLabel), drawn at
// (400, 35) with a background and icon that fade as ItemInfoTimer runs out.
void DrawItemInfoInDialogue();

void ResetItemPopupState();

}  // namespace game
