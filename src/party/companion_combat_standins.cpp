/*
 * Counts the companion's open attack window down by one per call, never below 0, and traces steal
 * attempts.
 */
#include "party/companion_combat_standins.h"

#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

void HitCheckCompanionAttack() {
    TraceCall("HitCheckCompanionAttack");
    if (AttackWindow[kCompanionSlot] > 0) --AttackWindow[kCompanionSlot];
}

void StealByCompanion() { TraceCall("StealByCompanion"); }

}  // namespace game
