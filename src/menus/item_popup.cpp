#include "menus/item_popup.h"

#include "shell/call_trace.h"

namespace game {

int ItemPopupTimer = 0;

void BlitItemPopupFading() { TraceCall("BlitItemPopupFading"); }

void BlitPanelB() { TraceCall("BlitPanelB"); }
void DrawItemInfoInDialogue() { TraceCall("DrawItemInfoInDialogue"); }

void ResetItemPopupState() { ItemPopupTimer = 0; }

}  // namespace game
