/*
 * Appends call texts to a list while switched on; the overload with a number builds its text and
 * goes through the plain one, so both reach the watcher.
 */
#include "shell/call_trace.h"

namespace game {

bool CallTraceOn = false;
std::vector<std::string> CallTrace;
std::function<void(const std::string&)> CallTraceWatcher;

void TraceCall(std::string_view call) {
    if (!CallTraceOn) return;
    CallTrace.emplace_back(call);
    // Runs after the append, so the watcher finds the call already last in CallTrace.
    if (CallTraceWatcher) CallTraceWatcher(CallTrace.back());
}

void TraceCall(std::string_view call, int value) {
    if (!CallTraceOn) return;
    TraceCall(std::string(call) + " " + std::to_string(value));
}

void ResetCallTraceState() {
    CallTraceOn = false;
    CallTrace.clear();
    CallTraceWatcher = nullptr;
}

}  // namespace game
