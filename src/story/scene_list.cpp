// story/scene_list.cpp: every scene held as tables, for the checks that walk them all.
#include "story/prologue_scenes.h"
#include "story/scene_rows.h"

namespace game {

std::vector<const SceneTables*> AllSceneTables() { return PrologueSceneTables(); }

}  // namespace game
