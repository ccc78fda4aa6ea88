// monsters/behaviours_dragons.h: the hellhounds ("zhel") and the dragon family ("zwyv").
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void HellhoundAct(int slot);
void WyvernAct(int slot);

void HellhoundThink(int slot);
void HellhoundWalk(int slot);
void WyvernThink(int slot);
void WyvernWalk(int slot);

}  // namespace game
