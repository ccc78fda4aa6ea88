// monsters/behaviours_small.h: the cactus ball, the kobold, the spell objects that drift, the skull
// snake and the bats. The entries (CactusBallAct, KoboldAct, DriftingSpellAct, SkullSnakeAct,
// BatAct) are declared with the dispatch in monsters/behaviour_standins.h; the walks of the
// near-stop family in monsters/think_rules.h.
#pragma once

namespace game {

void KoboldThink(int slot);
void SkullSnakeThink(int slot);
void BatThink(int slot);
// A bat's flight: steers toward the leader by whole-pixel steps, ends near it or at random.
void BatWalk(int slot);

}  // namespace game
