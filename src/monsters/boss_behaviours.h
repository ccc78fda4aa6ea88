// monsters/boss_behaviours.h: the minotaur ("zmin"), the skull demon ("zdem"), the lich
// ("zlic", one element per sheet), the skull orbiting the monster in slot 5 ("ztou") and the
// short-lived object ("ztob"): entries run once per frame by the life cycle, thinks run while idle.
#pragma once

namespace game {

void MinotaurBehaviour(int slot);
void MinotaurThink(int slot);
void SkullDemonBehaviour(int slot);
void SkullDemonThink(int slot);
void LichBehaviour(int slot);
void LichThink(int slot);
void OrbitSkullBehaviour(int slot);
void OrbitSkullThink(int slot);
void ExpiringObjectBehaviour(int slot);
void ExpiringObjectThink(int slot);

}  // namespace game
