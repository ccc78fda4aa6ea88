// script/script_steps.cpp: the start of a script from a menu and the line stepping (stand-ins).
#include "script/script_steps.h"

#include "party/leader_action.h"
#include "script/event_script.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int StaffRollAuto = 0;
int ScriptStartFromMenuCalls = 0;
int ScriptStepCalls = 0;

void ScriptStartFromMenu() {
    ++ScriptStartFromMenuCalls;
    PendingState = kStateField;
    PlayerDefeatStage = 0;
    CancelLatch = 1;
    ConfirmLatch = 0;
    ScriptLinePointer = 0;
    ScriptStep();
}

void ScriptStep() { ++ScriptStepCalls; }

void ResetScriptStepsState() {
    StaffRollAuto = 0;
    ScriptStartFromMenuCalls = 0;
    ScriptStepCalls = 0;
}

}  // namespace game
