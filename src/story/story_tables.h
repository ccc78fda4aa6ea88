// story/story_tables.h: the story's scenes as rows, for the checks that walk them all (texts and
// their windows, message placements, the files the lines name). Most scenes are tables in the
// notation of story/scene_rows.h; the finale's and the ending's tables add the rows and
// conditions of story/ending_rows.h; the shopkeeper's talk is written line by line in code and
// lists its message rows in the same form.
#pragma once
#include <vector>

#include "story/scene_rows.h"

namespace game {

// Parses any story table: the shared notation, with the ending's extra rows understood (a table
// without them parses exactly as ParseSceneScript parses it).
std::vector<SceneRow> ParseStoryRows(const SceneTables& table);

// Every message row the shopkeeper's talk writes, once per row of its procedure, as a table row
// would be: `line` numbers the rows of the procedure in their order; a row that says one of
// several texts (a quest's lines in the loop over the quests, the remark by the share collected)
// lists each text on the same line, like the alternatives of a table.
std::vector<SceneRow> ShopTalkRows();

}  // namespace game
