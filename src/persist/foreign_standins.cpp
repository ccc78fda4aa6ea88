/*
 * Keeps one global flag whose reset restores its starting value, 0.
 */
#include "persist/foreign_standins.h"

namespace game {

int PlayerDownState = 0;

void ResetForeignStandinsState() { PlayerDownState = 0; }

}  // namespace game
