// monsters/behaviours_lancers.h: the armed skeletons (skull lancer "zsll", skull soldier "zssl")
// and the jellies (small jellies "zjfh", big jelly "zjfb"). The entries are declared with the
// other behaviour entries in behaviour_standins.h.
#pragma once

namespace game {

void SkullLancerThink(int slot);
void SkullSoldierThink(int slot);
void JellyThink(int slot);
void BigJellyThink(int slot);

}  // namespace game
