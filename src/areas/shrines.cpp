/*
 * Resets the shrines' shared state by resetting the fire shrine's.
 */
#include "areas/shrines.h"

namespace game {

void ResetShrinesState() { ResetFireShrineState(); }

}  // namespace game
