// items/excavation.h: the digging state. Stand-in: the values the title resets; the dig sites,
// their weighted tables and the dig hint arrive with the items code.
#pragma once
#include <string>

namespace game {

extern std::string DigArea;   // area whose dig table is built; "" none
extern int DigCount;          // digs made in it
extern int KillCounter;       // defeats counted toward the next dig hint

// One dig find in the current dig area. Stand-in until the dig tables arrive: traced.
void DigTick();

void ResetExcavationState();

}  // namespace game
