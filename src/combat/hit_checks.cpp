#include "combat/hit_checks.h"

#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

int ComboShown = 0;
int ComboTimer = 0;
int32_t BestComboHits = 0;
int32_t BestComboDamage = 0;

void HitCheckPlayerAttack() { TraceCall("HitCheckPlayerAttack"); }

void DrawDamagePopups() { TraceCall("DrawDamagePopups"); }

void StealByPlayer() { TraceCall("StealByPlayer"); }

void ResetHitChecksState() {
    ComboShown = 0;
    ComboTimer = 0;
    BestComboHits = 0;
    BestComboDamage = 0;
}

}  // namespace game
