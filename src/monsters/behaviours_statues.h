// monsters/behaviours_statues.h: the statue ("zbib"), the sea bishop ("zbis"), the skull spider
// ("zsks"), the wisp ("zwil") and the dullahan ("zdyu").
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void StatueAct(int slot);
void SeaBishopAct(int slot);
void SkullSpiderAct(int slot);
void WispAct(int slot);
void DullahanAct(int slot);

void SeaBishopThink(int slot);
void SkullSpiderThink(int slot);
void SkullSpiderWalk(int slot);
void WispThink(int slot);
void DullahanThink(int slot);
// Also the cactus's walk: ends at random, when its movement has ended, or near the leader.
void DullahanWalk(int slot);

}  // namespace game
