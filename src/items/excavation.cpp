// items/excavation.cpp: the digging state.
#include "items/excavation.h"

#include "shell/call_trace.h"

namespace game {

std::string DigArea;
int DigCount = 0;
int KillCounter = 0;

void StartDigging() { TraceCall("StartDigging"); }   // stand-in
// Stand-in: the dig tables and finds are not built yet.
void DigTick() { TraceCall("DigTick"); }

void ResetExcavationState() {
    DigArea.clear();
    DigCount = 0;
    KillCounter = 0;
}

}  // namespace game
