// areas/camp_lines.cpp: the line writer of the camp scenes.
#include "areas/camp_lines.h"

#include <cstdio>

#include "base/game_error.h"
#include "base/scene_text.h"
#include "script/event_script.h"

namespace game {

// An empty key gives the bare prefix, while a key without text throws, so a misspelt key stops the
// scene.
std::string CampMessageText(std::string_view key) {
    if (key.empty()) return "998";
    auto text = base::FindSceneText(key);
    if (!text) throw base::GameError("no camp text under the key " + std::string(key));
    return "998" + *text;
}

// The counter rises before use: with message_ at 3, the key is the prefix plus "04". SayKey leaves
// the counter alone, so a line with its own key does not shift the numbering.
void CampLines::Say(int window, std::string_view face, int x, int y, int side) {
    char number[12];   // room for any int: "-2147483648"
    std::snprintf(number, sizeof number, "%02d", ++message_);
    SayKey(window, face, x, y, side, prefix_ + number);
}

void CampLines::SayKey(int window, std::string_view face, int x, int y, int side, std::string_view key) {
    Line(window == 2 ? campcmd::kMessage2 : campcmd::kMessage1, face, x, y, side, CampMessageText(key));
}

void CampLines::Close(int window) {
    Line(window == 2 ? campcmd::kCloseWindow2 : campcmd::kCloseWindow1, "", 0, 0, 0);
}

// The end command goes one past the last written line without advancing line_, so a line added
// later would overwrite it.
void CampLines::End() {
    const int last = line_ + 1;
    if (last >= kScriptLineCount) throw base::GameError("camp scene longer than the script buffer");
    ScriptLines[static_cast<size_t>(last)].command = campcmd::kEnd;
}

void CampLines::Line(int command, std::string_view name, int a, int b, int c, const std::string& text) {
    // Note the order: c is passed ahead of the name, a and b.
    ScriptSetLine(++line_, command, c, std::string(name), a, b, text);
}

}  // namespace game
