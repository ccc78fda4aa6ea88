// monsters/behaviours_small.h: the cactus ball, the kobold, the spell objects that drift, the skull
// snake and the bats. The walks of the near-stop family are in monsters/think_rules.h.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void CactusBallAct(int slot);
void KoboldAct(int slot);
void DriftingSpellAct(int slot);
void SkullSnakeAct(int slot);
void BatAct(int slot);

void KoboldThink(int slot);
void SkullSnakeThink(int slot);
void BatThink(int slot);
// A bat's flight: steers toward the leader by whole-pixel steps, ends near it or at random.
void BatWalk(int slot);

}  // namespace game
