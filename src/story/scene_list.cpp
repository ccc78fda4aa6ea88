// story/scene_list.cpp: every scene held as tables, for the checks that walk them all.
#include "story/camp_story_scenes.h"
#include "story/prologue_scenes.h"
#include "story/report_scenes.h"
#include "story/scene_rows.h"

namespace game {

std::vector<const SceneTables*> AllSceneTables() {
    std::vector<const SceneTables*> tables = PrologueSceneTables();
    for (const SceneTables* t : CampStorySceneTables()) tables.push_back(t);
    for (const SceneTables* t : ReportSceneTables()) tables.push_back(t);
    return tables;
}

}  // namespace game
