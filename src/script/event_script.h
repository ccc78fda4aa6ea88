// script/event_script.h: the event script buffer that scenes fill and the start of a script from
// an area event. Stand-in: the buffer, the story flags and the start bookkeeping; executing the
// lines (message windows, waits, choices) arrives with the script engine.
#pragma once
#include <array>
#include <string>

namespace game {

inline constexpr int kScriptLineCount = 161;   // lines 0..160
inline constexpr int kStoryFlagCount = 201;    // flags 0..200

// One line of the event script: its command and operands.
struct ScriptLineRecord {
    int command = 0;     // 0 ends the script
    std::string name;
    int a = 0, b = 0, c = 0;
    std::string text;
};

extern std::array<ScriptLineRecord, kScriptLineCount> ScriptLines;
extern int ScriptLinePointer;      // next line to run
// Lines stored through ScriptSetLine since the program started; an area event compares it
// before and after its rules to know whether a rule wrote a fresh script.
extern int ScriptLinesWritten;
extern int ScriptStartCount;       // scripts started from area events (stand-in bookkeeping)
// Set to 0 before an area's event rules run; a rule set that fired nothing sets it to -1.
extern int EventNotFired;
extern int EventPictureMode;       // not 0 while a full-screen event picture is shown
extern std::array<int, kStoryFlagCount> StoryFlags;

// Stores one script line; a line outside 0..160 is a GameError.
void ScriptSetLine(int line, int command, int c, const std::string& name, int a, int b, const std::string& text);
// Starts the script that an area event just wrote: EventRunning 1, from line 0.
void ScriptStartFromArea();

void ResetEventScriptState();

}  // namespace game
