// story/hall_report_scenes.h: the report of the dark hall at the camp, one event of five scenes:
// CampSceneHallReport (declared in story/camp_story_scenes.h) on camp screen (0, 3), then the
// numbered scenes 6 on (1, 0), 7 on (0, 0), 3 on (1, 0) and 2 back on (0, 3), which moves the
// main chapter on (story flags 9 := 5 and 3 := 2). Scenes 2, 3, 6 and 7 are declared in
// story/story_scenes.h.
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// The report chain's tables, in the order they play.
std::vector<const SceneTables*> HallReportSceneTables();

}  // namespace game
