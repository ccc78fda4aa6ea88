// party/companion_update.h: one frame of the companion (actor slot 4): its effect animations,
// knock-back, hit-stun and getting up, hovering or falling, its own attack window against the
// monsters, and its state's decision; every path steps its motion, and so draws it, once.
#pragma once

namespace game {

// The actor pass calls this for slot 4 while a companion is present.
void CompanionUpdate(int slot);

void ResetCompanionUpdateState();

}  // namespace game
