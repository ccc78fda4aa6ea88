// script/script_commands.h: the two command executors the step loop dispatches each line to, and
// the commands the dialogue itself relies on.
#pragma once

namespace game {

// Runs one line whose command code is 50 or lower (the line at ScriptPos supplies the operands).
void ScriptExecuteLow(int command);
// Runs one line whose command code is 51 or higher.
void ScriptExecuteHigh(int command);

// Messages in window 1 and 2: open the window with the line's face, place, face side and text,
// reset the typing state, stop the loop.
void ScriptCmdMessage1();
void ScriptCmdMessage2();
// End of the script: EventRunning 0, field play, both keys count as held, whole plane cleared.
void ScriptCmdEnd();

// The action of an answer given while a choice is pending (answer 0 confirm, 1 cancel), for
// ChoiceMode and ChoiceCursor as they stand.
void ScriptChoiceAnswer(int answer);

}  // namespace game
