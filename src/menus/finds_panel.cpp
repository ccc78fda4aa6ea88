// menus/finds_panel.cpp: stand-in of the dig finds panel.
#include "menus/finds_panel.h"

#include "shell/call_trace.h"

namespace game {

void RenderFindsPanel() { TraceCall("RenderFindsPanel"); }   // stand-in

}  // namespace game
