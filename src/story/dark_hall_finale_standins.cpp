// story/dark_hall_finale_standins.cpp: stand-ins for the finale's scenes until the ending is
// written. Each records its call (TraceCall) and writes one message at line 1 and the end line
// at line 2, so the dark hall's rules can queue them and the dialogue ends cleanly.
#include "story/dark_hall_finale.h"

#include <string>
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

void DarkHallSceneFinalBattle() { StandInScene("DarkHallSceneFinalBattle"); }
void DarkHallSceneBossPhase2() { StandInScene("DarkHallSceneBossPhase2"); }
void DarkHallSceneEpilogue() { StandInScene("DarkHallSceneEpilogue"); }

}  // namespace game
