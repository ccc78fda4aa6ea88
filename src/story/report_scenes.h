// story/report_scenes.h: the camp scenes of the four quest reports, which the camp's report rule
// starts on camp screen (0, 3), and the tables of the whole report chains. The numbered scenes
// of the chains (8, 9, 15 to 19) are declared in story/story_scenes.h.
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// Report 1 (then scenes 8 and 9), report 2 (scene 16), report 3 (scenes 17, 18 and 19) and
// report 4 (scene 15); report 4 first keeps the time of day in story flag 51.
void CampSceneReport1();
void CampSceneReport2();
void CampSceneReport3();
void CampSceneReport4();

// The tables of the report chains, in the order they play.
std::vector<const SceneTables*> ReportSceneTables();

}  // namespace game
