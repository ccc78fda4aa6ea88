// story/save_point.h: the scene a record book plays before the save screen opens.
#pragma once

namespace game {

// Stand-in until the story scenes arrive: the call is traced.
void SavePointScene();

}  // namespace game
