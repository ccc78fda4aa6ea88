// monsters/behaviours_statues.h: the statue ("zbib"), the sea bishop ("zbis"), the skull spider
// ("zsks"), the wisp ("zwil") and the dullahan ("zdyu"). The entries are declared with the other
// behaviour entries in behaviour_standins.h.
#pragma once

namespace game {

void SeaBishopThink(int slot);
void SkullSpiderThink(int slot);
void SkullSpiderWalk(int slot);
void WispThink(int slot);
void DullahanThink(int slot);
// Also the cactus's walk: ends at random, when its movement has ended, or near the leader.
void DullahanWalk(int slot);

}  // namespace game
