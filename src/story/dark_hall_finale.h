// story/dark_hall_finale.h: the scenes of the last fight in the dark hall (13,3): the final
// battle's opening, the boss's second phase and the epilogue that leads to the ending scenes.
// The dark hall's event rules queue them.
#pragma once

namespace game {

void DarkHallSceneFinalBattle();
void DarkHallSceneBossPhase2();
void DarkHallSceneEpilogue();

}  // namespace game
