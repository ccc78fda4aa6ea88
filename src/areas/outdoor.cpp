#include "areas/outdoor.h"

#include "areas/area_calls.h"

namespace game {

void ResetOutdoorState() {
    CampTalkPending = 0;
}

}  // namespace game
