#include "combat/monster_attack_standins.h"

#include "monsters/motion_standins.h"
#include "shell/call_trace.h"

namespace game {

void HitCheckMonsterAttack(int slot) { NoteStandinCall("HitCheckMonsterAttack", slot); }

void HitCheckMonsterOnCompanion(int slot) { NoteStandinCall("HitCheckMonsterOnCompanion", slot); }

}  // namespace game
