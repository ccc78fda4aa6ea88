#include "script/event_script.h"

#include "base/game_error.h"
#include "shell/main_loop.h"

namespace game {

std::array<ScriptLineRecord, kScriptLineCount> ScriptLines;
int ScriptLinePointer = 0;
int ScriptLinesWritten = 0;
int ScriptStartCount = 0;
int EventNotFired = 0;
int EventPictureMode = 0;
std::array<int, kStoryFlagCount> StoryFlags{};

void ScriptSetLine(int line, int command, int c, const std::string& name, int a, int b, const std::string& text) {
    if (line < 0 || line >= kScriptLineCount) {
        throw base::GameError("script line out of range: " + std::to_string(line));
    }
    ScriptLineRecord& r = ScriptLines[static_cast<size_t>(line)];
    r.command = command;
    r.c = c;
    r.name = name;
    r.a = a;
    r.b = b;
    r.text = text;
    ++ScriptLinesWritten;
}

void ScriptStartFromArea() {
    EventRunning = 1;
    ScriptLinePointer = 0;
    ++ScriptStartCount;
}

void ResetEventScriptState() {
    ScriptLines.fill(ScriptLineRecord{});
    ScriptLinePointer = 0;
    ScriptLinesWritten = 0;
    ScriptStartCount = 0;
    EventNotFired = 0;
    EventPictureMode = 0;
    StoryFlags.fill(0);
}

}  // namespace game
