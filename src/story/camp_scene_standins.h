// story/camp_scene_standins.h: stand-ins for the story scenes that the camp's event rules run
// and that the story sets bring later. Each records its call (TraceCall) and writes one message
// with the narrator's face at line 1 and the end line at line 2.
#pragma once

namespace game {

void CampSceneFirstFight();
void CampSceneFirstDefeat();
void CampSceneMiti();
void CampSceneHallReport();
void CampSceneReport1();
void CampSceneReport2();
void CampSceneReport3();
void CampSceneReport4();

}  // namespace game
