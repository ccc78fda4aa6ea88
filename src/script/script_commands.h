// script/script_commands.h: the two executors of script lines. ScriptExecuteLow performs the
// codes -2..50 (messages, waits, music and sounds, fades, actor poses, choices, story flags),
// ScriptExecuteHigh the codes 51 and up (warps, story scenes, spawns, items, captions, lighting,
// side rooms). Both read their operands from the line at ScriptPos and leave ScriptContinue at 1
// when the next line runs in the same frame.
//
// A number on a line that indexes a table (a flag, an actor slot, an item, a screen, a scene) is
// checked first: out of range the command is skipped with one line on stderr, and the script goes
// on as that command would have let it.
#pragma once
#include <array>

namespace game {

inline constexpr int kProgressValueCount = 21;   // progress values 0..20

// Progress values written by command 16; kept with the save data.
extern std::array<int, kProgressValueCount> ProgressValues;

// The item recorded for the popup by the item commands (59, 64, 65).
extern int ItemShownCategory;
extern int ItemShownEntry;
extern int ItemShownLabel;   // 2 in the dark hall, else 1

// Lines skipped because an operand was out of range (tests).
extern int ScriptLinesSkipped;

// Performs the line at ScriptPos, whose command is 50 or lower.
void ScriptExecuteLow(int command);
// Performs the line at ScriptPos, whose command is 51 or higher.
void ScriptExecuteHigh(int command);

// Messages in window 1 and 2: open the window with the line's face, place, face side and text,
// reset the typing state, stop the loop.
void ScriptCmdMessage1();
void ScriptCmdMessage2();
// End of the script: EventRunning 0, field play, both keys count as held, whole plane cleared.
void ScriptCmdEnd();

// The action of an answer given while a choice is pending (answer 0 confirm, 1 cancel), for
// ChoiceMode and ChoiceCursor as they stand: the shop, workshop, shop talk, camp, roster or dig
// action of the mode's row. Leaves the choice closed (ChoiceCursor 1, ChoiceMode 0).
void ScriptChoiceAnswer(int answer);

// Item routines of the item commands; each reads the line at ScriptPos.
void ScriptGiveItem();
void ScriptGiveRandomItem();
void ScriptShowItemPopup();

void ResetScriptCommandsState();

}  // namespace game
