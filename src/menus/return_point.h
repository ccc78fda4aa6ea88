// menus/return_point.h: the warp-return point, the place the camp warp items send the party to.
// A new game puts it in the camp; the saved game keeps it.
#pragma once
#include <string>

namespace game {

extern std::string ReturnArea;
extern int ReturnScreenX, ReturnScreenY;
extern int ReturnX, ReturnY;

void ResetReturnPointState();

}  // namespace game
