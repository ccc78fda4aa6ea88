// story/camp_scene_standins.h: stand-ins for the camp's quest-report scenes, which the story's
// second set brings later. Each records its call (TraceCall) and writes one message
// with the narrator's face at line 1 and the end line at line 2.
#pragma once

namespace game {

void CampSceneReport1();
void CampSceneReport2();
void CampSceneReport3();
void CampSceneReport4();

}  // namespace game
