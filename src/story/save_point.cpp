#include "story/save_point.h"

#include "shell/call_trace.h"

namespace game {

// Stand-in: the save-point scene is built with the story scenes.
void SavePointScene() { TraceCall("SavePointScene"); }

}  // namespace game
