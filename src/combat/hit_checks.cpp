#include "combat/hit_checks.h"

#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

void HitCheckPlayerAttack() {
    TraceCall("HitCheckPlayerAttack");
}

void HitCheckCompanionAttack() {}

void StealByPlayer() { TraceCall("StealByPlayer"); }
void StealByCompanion() {}


}  // namespace game
