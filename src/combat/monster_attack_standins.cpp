/*
 * Both functions hand their name and slot to TraceCall and test no box.
 */
#include "combat/monster_attack_standins.h"

#include "shell/call_trace.h"

namespace game {

void HitCheckMonsterAttack(int slot) { TraceCall("HitCheckMonsterAttack", slot); }

void HitCheckMonsterOnCompanion(int slot) { TraceCall("HitCheckMonsterOnCompanion", slot); }

}  // namespace game
