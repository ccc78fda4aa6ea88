#include "script/dialogue.h"

#include "media/tint.h"
#include "shell/call_trace.h"

namespace game {

void DrawEventScene() {
    TraceCall("DrawEventScene");
    if (FadeFrames > 0) FadeStep();
}

void UpdateDialogue() { TraceCall("UpdateDialogue"); }

void ResetDialogueState() {}

}  // namespace game
