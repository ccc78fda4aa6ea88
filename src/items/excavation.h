// items/excavation.h: the digging state. Stand-in: the values the title resets; the dig sites,
// their weighted tables and the dig hint arrive with the items code.
#pragma once
#include <string>

namespace game {

extern std::string DigArea;   // area whose dig table is built; "" none
extern int DigCount;          // digs made in it
extern int KillCounter;       // defeats counted toward the next dig hint

// Answer 1 of the dig choice: writes the digger's lines into the running script after ScriptPos.
// Stand-in: records its call; the dig sites arrive with the items code.
void StartDigging();
// One dig find in the current dig area. Stand-in until the dig tables arrive: traced.
void DigTick();

void ResetExcavationState();

}  // namespace game
