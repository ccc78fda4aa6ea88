#include "party/leader_modules.h"

#include <array>
#include <string_view>

#include "party/body_drawing.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

int LeaderMotionLoadsPending = 0;

namespace {

// Face-sheet cell of each playable character 1..8 (the display's face cells).
constexpr std::array<std::array<int, 2>, 9> kFaceCells = {{
    {0, 0}, {160, 0}, {96, 0}, {192, 0}, {128, 0}, {32, 32}, {32, 0}, {0, 96}, {160, 32},
}};

void LeaderInput(std::string_view name) { TraceCall(name); }

void LeaderUpdate(std::string_view name) {
    TraceCall(name);
    if (LeaderMotionLoadsPending > 0) {
        --LeaderMotionLoadsPending;
        MotionReplaced = -1;
        return;
    }
    const auto& cell = kFaceCells[CurrentCharacter >= 1 && CurrentCharacter <= 8 ? static_cast<size_t>(CurrentCharacter) : 0];
    DrawBodyStandIn(kLeaderSlot, cell[0], cell[1]);
}

}  // namespace

void TialInput() { LeaderInput("TialInput"); }
void MoriInput() { LeaderInput("MoriInput"); }
void CrowInput() { LeaderInput("CrowInput"); }
void LiveInput() { LeaderInput("LiveInput"); }
void RillInput() { LeaderInput("RillInput"); }
void RestInput() { LeaderInput("RestInput"); }
void OlivInput() { LeaderInput("OlivInput"); }
void LastInput() { LeaderInput("LastInput"); }

void TialUpdate() { LeaderUpdate("TialUpdate"); }
void MoriUpdate() { LeaderUpdate("MoriUpdate"); }
void CrowUpdate() { LeaderUpdate("CrowUpdate"); }
void LiveUpdate() { LeaderUpdate("LiveUpdate"); }
void RillUpdate() { LeaderUpdate("RillUpdate"); }
void RestUpdate() { LeaderUpdate("RestUpdate"); }
void OlivUpdate() { LeaderUpdate("OlivUpdate"); }
void LastUpdate() { LeaderUpdate("LastUpdate"); }

void TialKnockDown() { TraceCall("TialKnockDown"); }
void MoriKnockDown() { TraceCall("MoriKnockDown"); }
void CrowKnockDown() { TraceCall("CrowKnockDown"); }
void LiveKnockDown() { TraceCall("LiveKnockDown"); }
void RillKnockDown() { TraceCall("RillKnockDown"); }
void RestKnockDown() { TraceCall("RestKnockDown"); }
void OlivKnockDown() { TraceCall("OlivKnockDown"); }
void LastKnockDown() { TraceCall("LastKnockDown"); }

void TialJump() { TraceCall("TialJump"); }
void MoriJump() { TraceCall("MoriJump"); }
void CrowJump() { TraceCall("CrowJump"); }
void LiveJump() { TraceCall("LiveJump"); }
void RillJump() { TraceCall("RillJump"); }
void RestJump() { TraceCall("RestJump"); }
void OlivJump() { TraceCall("OlivJump"); }
void LastJump() { TraceCall("LastJump"); }

void PlayerMotionStep() { TraceCall("PlayerMotionStep"); }

void ResetLeaderModulesState() { LeaderMotionLoadsPending = 0; }

}  // namespace game
