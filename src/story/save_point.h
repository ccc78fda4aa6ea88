// story/save_point.h: the scene a record book plays before the save screen opens.
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// The leader touched the record book (item 19, 6): the first time a word on what the book does
// (story flag 83 records it), then the save screen. The book lies on its screen again at every
// entry.
void SavePointScene();

std::vector<const SceneTables*> SavePointSceneTables();

}  // namespace game
