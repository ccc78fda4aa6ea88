// script/script_steps.h: starting a script from outside the field (a menu, the game-over
// screen), running its lines, and the staff roll's no-skip switch that the ending script sets.
//
// Stand-in: the start does its bookkeeping and the step counts its calls; executing the lines
// arrives with the script engine.
#pragma once

namespace game {

// -1 while the staff roll must not be skipped (set by the ending script); the roll clears it
// when its last page starts.
extern int StaffRollAuto;

// Calls since the last reset (tests).
extern int ScriptStartFromMenuCalls;
extern int ScriptStepCalls;

// Starts the script just written into the buffer from outside the field: field play is
// requested, the defeat stage and the confirm latch are cleared, the cancel latch primed, and
// the first step runs.
void ScriptStartFromMenu();
// Runs script lines from the next one on while they continue.
void ScriptStep();

void ResetScriptStepsState();

}  // namespace game
