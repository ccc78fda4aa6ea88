#include "monsters/motion_standins.h"

#include "party/body_drawing.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

std::array<int, 11> MonsterMotionLoadsPending{};
std::vector<std::string> MonsterStandinCalls;

void NoteStandinCall(std::string_view call, int value) {
    if (CallTraceOn) MonsterStandinCalls.push_back(std::string(call) + " " + std::to_string(value));
}

void NoteStandinCall(std::string_view call) {
    if (CallTraceOn) MonsterStandinCalls.emplace_back(call);
}

void MonsterMotionStep(int slot) {
    if (slot < 0 || slot > 10) return;
    NoteStandinCall("MonsterMotionStep", slot);
    const size_t s = static_cast<size_t>(slot);
    if (MonsterMotionLoadsPending[s] > 0) {
        --MonsterMotionLoadsPending[s];
        MotionReplaced = -1;
        return;
    }
    if (slot >= 5) DrawBodyStandIn(slot, 32 * (slot - 5), 128);
}

void RecordBestCombo(int slot) { NoteStandinCall("RecordBestCombo", slot); }

void ResetMotionStandinsState() {
    MonsterMotionLoadsPending.fill(0);
    MonsterStandinCalls.clear();
}

}  // namespace game
