// script/dialogue.cpp: the dialogue frame of a running script.
#include "script/dialogue.h"

#include "shell/call_trace.h"

namespace game {

std::array<MessageWindowRecord, kMessageWindowCount> MessageWindows;
int CurrentWindow = 1;
int TypePos = 0;
int TypeTimer = 0;
int FastTyping = 0;
int WaitCounter = 0;
int DialogueSkipFrame = 0;
int WindowsHidden = 0;
int DialoguePanelOn = 0;
int ItemInfoTimer = 0;
int PictureMode = 0;
int ChoiceMode = 0;
int ChoiceCursor = 0;
int ChoiceUpLatch = 0;
int ChoiceDownLatch = 0;
std::array<int, kMessageWindowCount> FaceFrameTimer{};
std::array<int, kMessageWindowCount> FaceTicks{};
std::array<int, kMessageWindowCount> FaceFrame{};

void UpdateDialogue() { TraceCall("UpdateDialogue"); }
void UpdatePageDialogue() {}
void DialogueInput() {}
void DialogueAnswer(int) {}
void SkipDialogue() {}
void ChoiceCursorUp() {}
void ChoiceCursorDown() {}

void ResetDialogueState() {
    MessageWindows.fill(MessageWindowRecord{});
    CurrentWindow = 1;
    TypePos = 0;
    TypeTimer = 0;
    FastTyping = 0;
    WaitCounter = 0;
    DialogueSkipFrame = 0;
    WindowsHidden = 0;
    DialoguePanelOn = 0;
    ItemInfoTimer = 0;
    PictureMode = 0;
    ChoiceMode = 0;
    ChoiceCursor = 0;
    ChoiceUpLatch = 0;
    ChoiceDownLatch = 0;
    FaceFrameTimer.fill(0);
    FaceTicks.fill(0);
    FaceFrame.fill(0);
}

}  // namespace game
