// party/companion_drawing.h: the companion's picture in the field: floor reflection, shadow, the
// translucent copy and water cut while it wades, body cell and weapon overlay, hit-shake and
// hit-flash; and single afterimage ghosts of its trail.
#pragma once
#include <cstdint>

#include "combat/monster_attacks.h"   // ShakeFrames: the hit-shake the drawing counts down
#include "combat/technique_files.h"

namespace game {

// Draws the companion (slot 4) with the sheet cell (cellX, cellY) of slot 12, sized by its
// current step; the weapon overlay (companions of type 1) behind the body when weaponInFront is
// 0, in front of it otherwise, from the weapon cell of the secondary record.
void DrawCompanion(int slot, int cellX, int cellY, int weaponInFront, const SecondaryStepRecord& track);
// One ghost of the trail at (x, y, height), sized by the recorded step; `colour` carries the alpha
// in its top byte.
void DrawCompanionAfterimage(int slot, int cellX, int cellY, uint32_t colour, float x, float y, float height, int step,
                             int trackPos);

}  // namespace game
