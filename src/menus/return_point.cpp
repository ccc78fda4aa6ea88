/*
 * Holds the warp-return point and resets it to no area and zero coordinates.
 */
#include "menus/return_point.h"

namespace game {

std::string ReturnArea;
int ReturnScreenX = 0, ReturnScreenY = 0;
int ReturnX = 0, ReturnY = 0;

void ResetReturnPointState() {
    ReturnArea.clear();
    ReturnScreenX = ReturnScreenY = 0;
    ReturnX = ReturnY = 0;
}

}  // namespace game
