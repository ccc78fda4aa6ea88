// script/script_steps.cpp: the step loop and the start of a script from a menu-like screen.
#include "script/script_steps.h"

#include <cstdio>

#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "script/text_plane.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int StaffRollAuto = 0;
int ScriptStartFromMenuCalls = 0;
int ScriptStepCalls = 0;

void ScriptStartFromMenu() {
    ++ScriptStartFromMenuCalls;
    PendingState = kStateField;
    CollapsePhase = 0;
    CancelLatch = 1;
    ConfirmLatch = 0;
    ChoiceMode = 0;
    ChoiceCursor = 0;
    ClearTextPlane(3, 0);
    ScriptStep();
}

void ScriptStep() {
    ++ScriptStepCalls;
    CancelLatch = 20;
    TypePos = 0;
    TypeTimer = 0;
    ConfirmLatch = 0;
    FastTyping = 0;
    for (int lines = 0;; ++lines) {
        if (lines >= kMaxLinesPerStep) {
            // A script that jumps back on itself would never let the frame end.
            std::fprintf(stderr, "script: step cut off after %d lines at line %d\n", kMaxLinesPerStep, ScriptPos);
            return;
        }
        ScriptContinue = 0;
        ScriptPos = ScriptPos + 1;
        if (ScriptPos < 1 || ScriptPos >= kScriptLineCount) {
            // Past the last line of the buffer: the script ends as if it had an end line there.
            ScriptPos = kScriptLineCount - 1;
            ScriptCmdEnd();
            return;
        }
        const int command = ScriptLines[static_cast<size_t>(ScriptPos)].command;
        if (command <= 50) {
            ScriptExecuteLow(command);
        } else {
            ScriptExecuteHigh(command);
        }
        if (ScriptContinue != 1) return;
    }
}

void ResetScriptStepsState() {
    StaffRollAuto = 0;
    ScriptStartFromMenuCalls = 0;
    ScriptStepCalls = 0;
}

}  // namespace game
