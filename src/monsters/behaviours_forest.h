// monsters/behaviours_forest.h: the man-eater and its flower, the wood goblin, the green eye, the
// angler with its antenna and the leech slime. The entries are declared with the dispatch in
// monsters/behaviour_standins.h; the walks of the near-stop family in monsters/think_rules.h.
#pragma once

namespace game {

void ManEaterThink(int slot);
void ManEaterFlowerThink(int slot);
void WoodGoblinThink(int slot);
void GreenEyeThink(int slot);
void AnglerThink(int slot);
void LeechSlimeThink(int slot);

}  // namespace game
