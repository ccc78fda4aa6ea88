// monsters/behaviours_forest.h: the man-eater and its flower, the wood goblin, the green eye, the
// angler with its antenna and the leech slime. The walks of the near-stop family are in
// monsters/think_rules.h.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void ManEaterAct(int slot);
void ManEaterFlowerAct(int slot);
void WoodGoblinAct(int slot);
void GreenEyeAct(int slot);
void AnglerAntennaAct(int slot);
void AnglerAct(int slot);
void LeechSlimeAct(int slot);

void ManEaterThink(int slot);
void ManEaterFlowerThink(int slot);
void WoodGoblinThink(int slot);
void GreenEyeThink(int slot);
void AnglerThink(int slot);
void LeechSlimeThink(int slot);

}  // namespace game
