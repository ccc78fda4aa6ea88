/*
 * Holds the roster table, which a reset refills with default-constructed records.
 */
#include "menus/cast.h"

namespace game {

std::array<CastRecord, kCastEntries> Cast;

void ResetCastState() { Cast.fill(CastRecord{}); }

}  // namespace game
