// combat/monster_attack_standins.h: a monster's open attack window tested against the leader and
// then against the companion.
//
// Stand-ins until the monster attack windows land: the calls are traced and nothing is hit.
#pragma once

namespace game {

// The open attack of the monster in slot 5..10 against the leader.
void HitCheckMonsterAttack(int slot);
// The same attack against the companion.
void HitCheckMonsterOnCompanion(int slot);

}  // namespace game
