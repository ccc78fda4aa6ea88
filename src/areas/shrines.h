// areas/shrines.h: the area modules of the four elemental shrines and the demon shrine: their event
// rules, monster kinds, floor builders and on-entry actors, each in a module of its own.
#pragma once

#include "areas/demon_shrine.h"
#include "areas/earth_shrine.h"
#include "areas/fire_shrine.h"
#include "areas/water_shrine.h"
#include "areas/wind_shrine.h"

namespace game {

void ResetShrinesState();

}  // namespace game
