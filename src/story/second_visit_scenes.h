// story/second_visit_scenes.h: the second visit to the dark hall, one event of three scenes:
// DarkHallSceneSecondVisit on the hall's last room (13,3), then the numbered scenes 20 on the
// camp's black screen (0,1) and camp screen (0,0), and 21 on (0,0), which ends on camp screen
// (0,3) and opens the final battle (story flag 7 := 1). Scenes 20 and 21 are declared in
// story/story_scenes.h.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct SceneTables;

void DarkHallSceneSecondVisit();

// Writes a scene whose script names placeholders where values known only when it is queued go:
// each (placeholder, value) replaces the first occurrence of the placeholder. A placeholder the
// script lacks is a GameError.
void WriteSceneWithValues(const SceneTables& scene, const std::vector<std::pair<std::string_view, std::string>>& values);

// The three scenes' tables, in the order they play.
std::vector<const SceneTables*> SecondVisitSceneTables();

}  // namespace game
