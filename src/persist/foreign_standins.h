// persist/foreign_standins.h: a saved value that belongs to a module still being written
// (combat's felled-leader state), under its own name, so the game-state file can carry it now.
// The owning module replaces it.
#pragma once

#include "items/excavation.h"

namespace game {

// 1 while the leader lies felled at 0 hit points by a monster's finishing step.
extern int PlayerDownState;

void ResetForeignStandinsState();

}  // namespace game
