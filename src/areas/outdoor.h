// areas/outdoor.h: the open-air areas (the camp, the coast, the wasteland) for the field's area
// tables, and the reset of what they keep between screens.
#pragma once

#include "areas/camp.h"
#include "areas/coast.h"
#include "areas/wasteland.h"

namespace game {

void ResetOutdoorState();

}  // namespace game
