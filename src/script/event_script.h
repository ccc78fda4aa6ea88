// script/event_script.h: the event script buffer that scenes fill, the step loop's read position
// and continue flag, the story flags, and the start of a script after an area event.
#pragma once
#include <array>
#include <string>

namespace game {

inline constexpr int kScriptLineCount = 161;   // lines 0..160; line 0 is never run
inline constexpr int kStoryFlagCount = 201;    // flags 0..200

// One line of the event script: its command and operands.
struct ScriptLineRecord {
    int command = 0;     // 0 ends the script
    std::string name;    // face, technique, sound, picture, caption, music or effect name
    int a = 0;           // first number operand
    int b = 0;           // second number operand
    int c = 0;           // third number operand (often an actor slot, a state or a mode)
    std::string text;    // message text as glyph codes, three digits each
};

extern std::array<ScriptLineRecord, kScriptLineCount> ScriptLines;
// The line run last: a step adds 1 and then reads that line; a start sets it to 0.
extern int ScriptPos;
// Continue flag of the step loop: cleared before each line; 1 lets the next line run in the same
// step, 2 ends the script, anything else stops the loop after the line.
extern int ScriptContinue;
// Lines stored through ScriptSetLine since the program started; an area event compares it
// before and after its rules to know whether a rule wrote a fresh script.
extern int ScriptLinesWritten;
extern int ScriptStartCount;       // scripts started from area events since the last reset (tests)
// Set to 0 before an area's event rules run; a rule set that fired nothing sets it to -1.
extern int EventNotFired;
// 0 none; 1 the event picture of slot 1 is shown (fading in over slot 2 while a fade runs);
// 2 the picture of slot 2 is shown and slot 1 fades out over it.
extern int EventPictureMode;
extern std::array<int, kStoryFlagCount> StoryFlags;

// Stores one script line and nothing else; a line outside 0..160 is a GameError.
void ScriptSetLine(int line, int command, int c, const std::string& name, int a, int b, const std::string& text);
// Starts the script in the buffer from line 1: the windows close, the leader, the monsters and the
// companion calm down, the text plane is cleared and the first step runs.
void ScriptStartFromArea();

void ResetEventScriptState();

}  // namespace game
