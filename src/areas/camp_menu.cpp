// areas/camp_menu.cpp: stand-ins of the camp choice's answers (they record their calls).
#include "areas/camp_menu.h"

#include "shell/call_trace.h"

namespace game {

void CampMenuHeal() { TraceCall("CampMenuHeal"); }
void CampMenuClose() { TraceCall("CampMenuClose"); }

}  // namespace game
