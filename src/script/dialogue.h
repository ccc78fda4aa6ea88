// script/dialogue.h: the dialogue frame of a running script: the two message windows with their
// animated faces, typing the current text, the answer keys, choices, waits, the item popup and the
// caption; and the page layout that shows window 1's text on one large page.
#pragma once
#include <array>
#include <string>

#include "script/event_scene.h"

namespace game {

// One message window, 512 x 128 pixels; its face is a 256 x 256 sheet of four 128 x 128 cells.
struct MessageWindowRecord {
    int active = 0;        // 1 shown, 0 closed
    int faceTexture = 0;   // texture slot of the face picture
    int x = 0;             // left edge on screen
    int y = 0;             // top edge on screen
    int faceSide = 0;      // 1 face left, text from x + 140; 2 face at x + 384, text from x + 20; 0 no face
    std::string text;      // glyph codes, three digits each
};

inline constexpr int kMessageWindowCount = 3;   // entries 0..2; 1 and 2 are used

extern std::array<MessageWindowRecord, kMessageWindowCount> MessageWindows;
extern int CurrentWindow;      // 1 or 2: the window whose text is typed and answered
extern int TypePos;            // digits of the current text consumed (a multiple of 3)
extern int TypeTimer;          // frames since the last typed code
extern int FastTyping;         // 1: a code every 2 frames
extern int WaitCounter;        // frames left of a script wait
extern int DialogueSkipFrame;  // -1: the next dialogue frame does nothing
extern int WindowsHidden;      // 1 hides windows, faces, texts and cursors
extern int DialoguePanelOn;    // -1: the dialogue shows the status panel
extern int ItemInfoTimer;      // frames left of the item popup
extern int PictureMode;        // 1: page layout
extern int ChoiceMode;         // 0 none; 1 shop, 2 camp, 3 plain, 4 dig
extern int ChoiceCursor;       // selected row 1..4
extern int ChoiceUpLatch;      // 1 while the input that moved the cursor up is held
extern int ChoiceDownLatch;
// Face animation per window: frames of the current tick, ticks since the last blink, cell shown
// (0 rest, 1 mouth open, 2 half shut, 3 shut, 4 half shut again).
extern std::array<int, kMessageWindowCount> FaceFrameTimer;
extern std::array<int, kMessageWindowCount> FaceTicks;
extern std::array<int, kMessageWindowCount> FaceFrame;

// One frame of the running script while EventRunning is 1.
void UpdateDialogue();
// One dialogue frame in the page layout (PictureMode 1).
void UpdatePageDialogue();
// Reads the skip, answer and cursor keys of the keyboard and the joystick.
void DialogueInput();
// An accepted answer: 0 confirm, 1 cancel.
void DialogueAnswer(int answer);
// Escape: steps the script at once and shows the next stop with an empty plane.
void SkipDialogue();
void ChoiceCursorUp();
void ChoiceCursorDown();

void ResetDialogueState();

}  // namespace game
