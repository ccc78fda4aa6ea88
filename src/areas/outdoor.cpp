/*
 * Clears the camp's pending-talk mark, the one value reset here.
 */
#include "areas/outdoor.h"

namespace game {

void ResetOutdoorState() {
    CampTalkPending = 0;
}

}  // namespace game
