// script/event_script.cpp: the script buffer and the start of a script after an area event.
#include "script/event_script.h"

#include "base/game_error.h"
#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/main_loop.h"

namespace game {

// Holds the script buffer with its read position and flags, and starts a script once an area event
// has filled the buffer. Rules store lines through ScriptSetLine; ScriptStartFromArea then clears
// input, choices and windows, calms the actors and runs the first step. The lines must therefore
// be in place before the start.
std::array<ScriptLineRecord, kScriptLineCount> ScriptLines;
int ScriptPos = 0;
int ScriptContinue = 0;
int ScriptLinesWritten = 0;
int ScriptStartCount = 0;
int EventNotFired = 0;
int EventPictureMode = 0;
std::array<int, kStoryFlagCount> StoryFlags{};

void ScriptSetLine(int line, int command, int c, const std::string& name, int a, int b, const std::string& text) {
    // The check comes before any change, so a rejected line leaves both the buffer and
    // ScriptLinesWritten as they were.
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
    ++ScriptStartCount;
    ItemInfoTimer = 0;
    EventRunning = 1;
    ScriptPos = 0;
    MessageWindows[1].active = 0;
    MessageWindows[2].active = 0;
    // The leader's queued action is dropped and the leader calms down.
    QueuedState.clear();
    NextMotion.clear();
    ChoiceMode = 0;
    ChoiceCursor = 0;
    DialogueSkipFrame = -1;
    Actors[1].armor = 0;
    AttackKeyLatch = 0;
    ChargeLevel = 0;
    AfterimageOn[1] = 0;
    ActorMoveMode[1] = 0;
    KeyRightHeld = 0;
    KeyLeftHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    // Real monsters (with hit points) stand idle; field items and scripted figures keep their state.
    for (int s = 5; s <= 10; ++s) {
        ActorRecord& m = Actors[static_cast<size_t>(s)];
        // State 0 is left alone, so an empty slot is not brought to life here.
        if (m.state > 0 && m.maxHp > 0) {
            m.state = 1;
            ActorMoveMode[static_cast<size_t>(s)] = 0;
            AfterimageOn[static_cast<size_t>(s)] = 0;
        }
    }
    if (CompanionKind > 0) {
        ActorMoveMode[4] = 0;
        // The old state is tested before it is overwritten below; swapped, the stance would never
        // start.
        if (Actors[4].state >= 2) StartActorStance(4);
        Actors[4].state = 1;
        AfterimageOn[4] = 0;
    }
    ClearTextPlane(3, 0);
    // Comes last because the first line may already open a window or a choice, which the resets
    // above would otherwise wipe out.
    ScriptStep();
}

void ResetEventScriptState() {
    ScriptLines.fill(ScriptLineRecord{});
    ScriptPos = 0;
    ScriptContinue = 0;
    ScriptLinesWritten = 0;
    ScriptStartCount = 0;
    EventNotFired = 0;
    EventPictureMode = 0;
    StoryFlags.fill(0);
}

}  // namespace game
