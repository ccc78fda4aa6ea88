// script/script_commands.cpp: stand-in executors until the full command set arrives. They carry
// the commands the dialogue cannot do without (messages, closing windows, the end); every other
// code is traced and stops the loop, as a code without an action does.
#include "script/script_commands.h"

#include "media/cursors.h"
#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/text_plane.h"
#include "shell/call_trace.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

namespace {

const ScriptLineRecord& CurrentLine() { return ScriptLines[static_cast<size_t>(ScriptPos)]; }

void OpenMessage(int w) {
    const ScriptLineRecord& line = CurrentLine();
    CurrentWindow = w;
    MessageWindowRecord& win = MessageWindows[static_cast<size_t>(w)];
    win.active = 1;
    win.faceTexture = LoadFaceTexture(line.name);
    win.faceSide = line.c;
    win.x = line.a;
    win.y = line.b;
    win.text = line.text;
    CancelLatch = 20;
    TypePos = 0;
    TypeTimer = 0;
    ConfirmLatch = 0;
}

void CloseWindow(int w) {
    MessageWindows[static_cast<size_t>(w)].active = 0;
    ClearTextPlane(2, w);
    ScriptContinue = 1;
}

}  // namespace

void ScriptCmdMessage1() { OpenMessage(1); }
void ScriptCmdMessage2() { OpenMessage(2); }

void ScriptCmdEnd() {
    EventRunning = 0;
    FieldSubState = 0;
    ConfirmLatch = 1;
    JumpKeyLatch = 1;
    ClearTextPlane(3, 0);
    ScriptContinue = 2;
}

void ScriptExecuteLow(int command) {
    switch (command) {
        case -2: CloseWindow(2); return;
        case -1: CloseWindow(1); return;
        case 0: ScriptCmdEnd(); return;
        case 1: ScriptCmdMessage1(); return;
        case 2: ScriptCmdMessage2(); return;
        default: TraceCall("ScriptExecuteLow", command); return;
    }
}

void ScriptExecuteHigh(int command) { TraceCall("ScriptExecuteHigh", command); }

void ScriptChoiceAnswer(int answer) { TraceCall("ScriptChoiceAnswer", answer); }

}  // namespace game
