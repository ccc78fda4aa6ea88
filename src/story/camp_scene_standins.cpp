// story/camp_scene_standins.cpp: the stand-in camp story scenes.
#include "story/camp_scene_standins.h"

#include <string_view>

#include "base/scene_text.h"
#include "script/event_script.h"
#include "shell/call_trace.h"

namespace game {

namespace {

void StandInScene(std::string_view name) {
    TraceCall(name);
    ScriptSetLine(1, 1, 2, "damF1", 70, 320, "998" + std::string(base::SceneText<"camp.standin">()));
    ScriptLines[2].command = 0;
}

}  // namespace

void CampSceneReport1() { StandInScene("CampSceneReport1"); }
void CampSceneReport2() { StandInScene("CampSceneReport2"); }
void CampSceneReport3() { StandInScene("CampSceneReport3"); }
void CampSceneReport4() { StandInScene("CampSceneReport4"); }

}  // namespace game
