// script/script_steps.h: the step loop that runs script lines, the start of a script from outside
// the field (a menu, the game-over screen), and the staff roll's no-skip switch.
#pragma once

namespace game {

// A step runs at most this many lines; a script that loops back on itself within one step is cut
// off there, so a frame always ends.
inline constexpr int kMaxLinesPerStep = 1000;

// -1 while the staff roll must not be skipped (set by the ending script); the roll clears it
// when its last page starts.
extern int StaffRollAuto;

// Calls since the last reset (tests).
extern int ScriptStartFromMenuCalls;
extern int ScriptStepCalls;

// Returns from a menu-like screen to the field and continues the script with the line after the
// one that opened that screen.
void ScriptStartFromMenu();
// Runs lines from the one after ScriptPos on while they let the loop continue. Stepping past the
// last line of the buffer reads as the end command.
void ScriptStep();

void ResetScriptStepsState();

}  // namespace game
