/*
 * Notes calls as text lines in one shared list, with an optional number after a space; while
 * tracing is off, nothing is added.
 */
#include "monsters/motion_standins.h"

#include "shell/call_trace.h"

namespace game {

std::vector<std::string> MonsterStandinCalls;

void NoteStandinCall(std::string_view call, int value) {
    if (CallTraceOn) MonsterStandinCalls.push_back(std::string(call) + " " + std::to_string(value));
}

void NoteStandinCall(std::string_view call) {
    if (CallTraceOn) MonsterStandinCalls.emplace_back(call);
}

void ResetMotionStandinsState() {
    MonsterStandinCalls.clear();
}

}  // namespace game
