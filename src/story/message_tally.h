// story/message_tally.h: how many message lines a set of scene tables shows in each window
// placement (window, position, face side; page lines apart). The story's scenes use a handful of
// placements, and a scene written with a wrong window or side shows up as a changed count.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "story/scene_rows.h"

namespace game {

// Counts the message rows of every path of the tables (any story table, the ending's included)
// and of `writtenRows` (the rows of a scene written in code, ShopTalkRows) by placement, keyed
// "M1 page" or "M<window> (<x>, <y>) side <side>". Alternatives of one line that differ only in
// their text count as one line; alternatives with another face, window or side count apart.
std::map<std::string, int> TallyMessagePlacements(const std::vector<const SceneTables*>& tables,
                                                  const std::vector<SceneRow>& writtenRows = {});

}  // namespace game
