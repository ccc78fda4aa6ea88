#include "party/companion_update.h"

#include "party/body_drawing.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

int CompanionMotionLoadsPending = 0;

void CompanionUpdate(int slot) {
    TraceCall("CompanionUpdate", slot);
    if (CompanionMotionLoadsPending > 0) {
        --CompanionMotionLoadsPending;
        MotionReplaced = -1;
        return;
    }
    DrawBodyStandIn(slot, 64, 64);
}

void ResetCompanionUpdateState() { CompanionMotionLoadsPending = 0; }

}  // namespace game
