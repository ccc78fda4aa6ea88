// monsters/behaviours_lancers.h: the armed skeletons (skull lancer "zsll", skull soldier "zssl")
// and the jellies (small jellies "zjfh", big jelly "zjfb").
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void SkullLancerAct(int slot);
void SkullSoldierAct(int slot);
void JellyAct(int slot);
void BigJellyAct(int slot);

void SkullLancerThink(int slot);
void SkullSoldierThink(int slot);
void JellyThink(int slot);
void BigJellyThink(int slot);

}  // namespace game
