// items/excavation.cpp: the digging state.
#include "items/excavation.h"

#include "shell/call_trace.h"

namespace game {

std::string DigArea;
int DigCount = 0;
int KillCounter = 0;

void StartDigging() { TraceCall("StartDigging"); }   // stand-in

void ResetExcavationState() {
    DigArea.clear();
    DigCount = 0;
    KillCounter = 0;
}

}  // namespace game
