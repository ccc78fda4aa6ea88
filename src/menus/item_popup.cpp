#include "menus/item_popup.h"

#include <string>

#include "shell/call_trace.h"

namespace game {

int ItemPopupTimer = 0;

// Stand-in: the popup is drawn by the menus.
void RenderItemObtainedPopup(int category, int entry, int labelMode) {
    TraceCall("RenderItemObtainedPopup " + std::to_string(category) + " " + std::to_string(entry) + " " +
              std::to_string(labelMode));
}

void DrawItemInfoInDialogue() { TraceCall("DrawItemInfoInDialogue"); }

void ResetItemPopupState() { ItemPopupTimer = 0; }

}  // namespace game
