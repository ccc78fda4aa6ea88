// shell/call_trace.h: a trace of the calls made into the routines that still stand in for other
// subsystems (the leader's and the companion's procedures, the monsters, combat, the script
// engine, the menus). Off unless switched on, so a normal game keeps nothing; a test switches it
// on to see which stand-ins one frame called and in which order, and may watch each call as it
// is made (for example to note what had been drawn by then).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

extern bool CallTraceOn;                  // record calls while true
extern std::vector<std::string> CallTrace;   // the recorded calls, oldest first
// Called with each recorded call, right when it is made (while CallTraceOn).
extern std::function<void(const std::string&)> CallTraceWatcher;

// Records one call ("MonsterAct 5") while the trace is on.
void TraceCall(std::string_view call);
// The same with a number appended after a blank ("MonsterAct" and 5 give "MonsterAct 5").
void TraceCall(std::string_view call, int value);

void ResetCallTraceState();

}  // namespace game
