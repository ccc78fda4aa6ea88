// story/scene_list.cpp: every scene held as tables, for the checks that walk them all.
#include "areas/dark_hall.h"
#include "story/camp_story_scenes.h"
#include "story/ending_rows.h"
#include "story/ending_scenes.h"
#include "story/prologue_scenes.h"
#include "story/report_scenes.h"
#include "story/scene_rows.h"
#include "story/second_visit_scenes.h"
#include "story/story_tables.h"

namespace game {

// Gathers table pointers, not copies, so each table must outlive the list. The order is prologue,
// camp, reports, dark hall, second visit, finale, endings. Nothing is filtered, so a table named
// by two groups would come up twice.
std::vector<const SceneTables*> AllSceneTables() {
    std::vector<const SceneTables*> tables = PrologueSceneTables();
    for (const SceneTables* t : CampStorySceneTables()) tables.push_back(t);
    for (const SceneTables* t : ReportSceneTables()) tables.push_back(t);
    for (const SceneTables* t : DarkHallSceneTables()) tables.push_back(t);
    for (const SceneTables* t : SecondVisitSceneTables()) tables.push_back(t);
    for (const SceneTables* t : FinaleSceneTables()) tables.push_back(t);
    for (const SceneTables* t : EndingSceneTables()) tables.push_back(t);
    return tables;
}

// Chooses no parser by scene: a table from any group goes to ParseEndingRows.
std::vector<SceneRow> ParseStoryRows(const SceneTables& table) { return ParseEndingRows(table); }

}  // namespace game
