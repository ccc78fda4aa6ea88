// monsters/behaviours_dragons.h: the hellhounds ("zhel") and the dragon family ("zwyv"). The
// entries are declared with the other behaviour entries in behaviour_standins.h.
#pragma once

namespace game {

void HellhoundThink(int slot);
void HellhoundWalk(int slot);
void WyvernThink(int slot);
void WyvernWalk(int slot);

}  // namespace game
