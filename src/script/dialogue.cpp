// script/dialogue.cpp: the dialogue frame of a running script: windows, faces, typing, answers,
// choices, waits, the item popup and the caption.
#include "script/dialogue.h"

#include "media/cursors.h"
#include "media/sound.h"
#include "media/textures.h"
#include "menus/item_popup.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/call_trace.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

// Indexed by window number: the drawing loop and Current() use entries 1 and 2. A window is drawn
// while its active is above 0, and the cursor appears only when it is exactly 1.
std::array<MessageWindowRecord, kMessageWindowCount> MessageWindows;
int CurrentWindow = 1;
// Offset in characters into the current window's text. It moves by 3, the length of one glyph
// code.
int TypePos = 0;
int TypeTimer = 0;
int FastTyping = 0;
// Frames left to wait. While it is above 0, typing, text and dialogue keys are held back, and
// CountWait runs the next script step when it ends.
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

namespace {

constexpr int kWindowSlot = 6;
constexpr int kOrnamentSlot = 7;
constexpr int kKeyEnter = 13, kKeyShift = 16, kKeyEscape = 27, kKeySpace = 32, kKeyUp = 38, kKeyDown = 40;
constexpr int kKeyX = 88, kKeyZ = 90;

// The window of CurrentWindow, or null when it is not 1 or 2.
MessageWindowRecord* Current() {
    if (CurrentWindow != 1 && CurrentWindow != 2) return nullptr;
    return &MessageWindows[static_cast<size_t>(CurrentWindow)];
}

// Acts on every fifth call. Frames 0 and 1 alternate until FaceTicks passes 25, then 2, 3 and 4
// play once and the count restarts at frame 1. That makes a cycle of 29 changes, or 145 calls.
void StepFace(int i) {
    const size_t k = static_cast<size_t>(i);
    FaceFrameTimer[k] += 1;
    if (FaceFrameTimer[k] <= 4) return;
    FaceFrameTimer[k] = 0;
    FaceTicks[k] += 1;
    if (FaceFrame[k] == 2) {
        FaceFrame[k] = 3;
    } else if (FaceFrame[k] == 3) {
        FaceFrame[k] = 4;
    } else if (FaceFrame[k] == 4) {
        FaceFrame[k] = 0;
        FaceTicks[k] = 0;
    }
    if (FaceTicks[k] > 25) {
        if (FaceFrame[k] < 2) FaceFrame[k] = 2;
    } else {
        FaceFrame[k] = FaceFrame[k] == 0 ? 1 : 0;
    }
}

// Types one glyph code when TypeTimer passes 3: every 4th call normally, every 2nd with FastTyping
// at 1, because the timer then restarts from 2. Nothing is typed once ConfirmLatch is set.
void TypingStep(int window) {
    TypeTimer += 1;
    // Keeps the timer from growing without end while the latch holds typing back; 10000 is still
    // past the threshold of 3.
    if (TypeTimer > 20000) TypeTimer = 10000;
    if (TypeTimer <= 3 || ConfirmLatch != 0) return;
    TypeTimer = FastTyping == 1 ? 2 : 0;
    const std::string text = MessageWindows[static_cast<size_t>(window)].text;
    const int length = static_cast<int>(text.size());
    // The end is noticed one step late. With 6 characters, codes are typed at 0 and 3, an empty
    // one at 6, and then TypePos 9 ends the message and is set back to 6.
    if (TypePos > length) {
        ConfirmLatch = 1;
        TypePos = length;
        // A key still held from speeding up the text must be let go, or be held for 20 more input
        // frames, before it can answer.
        CancelLatch = 20;
    }
    if (ConfirmLatch == 0) {
        const std::string code = TypePos < length ? text.substr(static_cast<size_t>(TypePos), 3) : std::string();
        TypeGlyphCode(window, code);
        TypePos = TypePos + 3;
    }
}

void CountWait() {
    if (WaitCounter == 1) {
        // Cleared before the step so that the step can start a new wait. Such a wait loses its
        // first frame right below: 30 becomes 29.
        WaitCounter = 0;
        ScriptStep();
    }
    if (WaitCounter > 0) WaitCounter -= 1;
}

bool JoyDown(int button) { return JoyButtonDown(button); }

}  // namespace

void UpdateDialogue() {
    TraceCall("UpdateDialogue");
    // Tested before the skip frame, because UpdatePageDialogue uses up DialogueSkipFrame itself.
    if (PictureMode == 1) {
        UpdatePageDialogue();
        return;
    }
    if (DialogueSkipFrame == -1) {
        DialogueSkipFrame = 0;
        return;
    }
    if (FieldSubState <= 1 && WaitCounter <= 0 && StaffRollAuto == 0) DialogueInput();
    if (DialoguePanelOn == -1) BlitPanelB();
    int faceOffset = 0;
    int textOffset = 0;
    for (int i = 1; i <= 2; ++i) {
        MessageWindowRecord& w = MessageWindows[static_cast<size_t>(i)];
        if (w.active <= 0) continue;
        if (WindowsHidden == 0) {
            DrawTexture(kWindowSlot, w.x, w.y, 0xEEFFFFFFu);
            DrawWindowFrame(w.x, w.y, 256, 128);
            DrawWindowFrame(w.x + 256, w.y, 256, 128);
        }
        if (w.faceSide == 1) faceOffset = 0;
        if (w.faceSide == 2) faceOffset = 384;
        // Runs even while the windows are hidden, so the face animation does not stop.
        StepFace(i);
        if (WindowsHidden == 0) {
            const int f = FaceFrame[static_cast<size_t>(i)];
            // The face picture holds 2 x 2 cells of 128 pixels. Frame 4 shows the same cell as
            // frame 2, at (0, 128), so the sequence 2, 3, 4 goes out and back.
            const int cellX = (f == 1 || f == 3) ? 128 : 0;
            const int cellY = f >= 2 ? 128 : 0;
            // A face without a picture (a missing file) leaves its slot empty: nothing is drawn.
            if (w.faceTexture >= 0 && w.faceTexture < kTextureSlotCount) {
                DrawTextureEx(w.faceTexture, cellX, cellY, cellX + 128, cellY + 128, 1.0f, 1.0f, 0, 0, 0.0f,
                              w.x + faceOffset, w.y, 0xFFFFFFFFu);
            }
            DrawTextureEx(kOrnamentSlot, 0, 0, 128, 128, 1.0f, 1.0f, 0, 0, 0.0f, w.x - 21, w.y + 18, 0xFFFFFFFFu);
            DrawTextureEx(kOrnamentSlot, 128, 0, 256, 128, 1.0f, 1.0f, 0, 0, 0.0f, w.x + 413, w.y - 22, 0xFFFFFFFFu);
        }
        // During a wait the window and face are still drawn, but its text, typing and cursor are
        // not.
        if (WaitCounter != 0) continue;
        if (i == CurrentWindow && FieldSubState == 0) TypingStep(i);
        if (w.faceSide == 1) textOffset = 140;
        if (w.faceSide == 0 || w.faceSide == 2) textOffset = 20;
        if (WindowsHidden == 0) DrawTextPlane(i, w.x + textOffset, w.y + 5);
        const MessageWindowRecord* cur = Current();
        if (cur != nullptr && cur->active == 1 && WindowsHidden == 0) {
            if (ChoiceMode == 0) {
                DrawCursorMarker(cur->x + 245, cur->y + 110);
            } else {
                const int s = w.faceSide == 1 ? 140 : 20;
                DrawCursorLeft(cur->x + 15 + s, cur->y + 46 + 16 * ChoiceCursor);
            }
        }
    }
    if (ItemInfoTimer > 0) {
        ItemInfoTimer -= 1;
        DrawItemInfoInDialogue();
    }
    // Comes after the windows are drawn, so a script step that ends the wait cannot change them
    // halfway through the frame.
    CountWait();
    if (CaptionTimer > 0) DrawCaption();
}

void UpdatePageDialogue() {
    if (DialogueSkipFrame == -1) {
        DialogueSkipFrame = 0;
        return;
    }
    DrawTextureEx(kWindowSlot, 0, 0, 512, 128, 1.0f, 3.0f, 0, 0, 0.0f, 64, 48, 0xFFFFFFFFu);
    DrawTextureEx(kOrnamentSlot, 0, 0, 128, 128, 1.0f, 1.0f, 0, 0, 0.0f, 48, 315, 0xFFFFFFFFu);
    DrawTextureEx(kOrnamentSlot, 128, 0, 256, 128, 1.0f, 1.0f, 0, 0, 0.0f, 471, 30, 0xFFFFFFFFu);
    if (WaitCounter == 0 && CurrentWindow == 1 && FieldSubState == 0) TypingStep(1);
    if (WindowsHidden == 0) DrawTextPlane(1, 100, 60);
    const MessageWindowRecord* cur = Current();
    if (cur != nullptr && cur->active == 1 && WindowsHidden == 0) DrawCursorMarker(320, 410);
    CountWait();
    // Read last here, so a key affects typing from the next frame, and keys already count in the
    // frame in which a wait ends.
    if (FieldSubState <= 1 && WaitCounter <= 0) DialogueInput();
}

void DialogueInput() {
    // A pending choice cannot be skipped. There is no latch, so holding the key skips again on
    // each frame that reads input.
    if ((IsKeyDown(kKeyEscape) || JoyDown(JoyButtonMenu)) && ChoiceMode == 0) {
        SkipDialogue();
        return;
    }
    const bool confirmKey = IsKeyDown(kKeySpace) || IsKeyDown(kKeyZ) || IsKeyDown(kKeyEnter) ||
                            JoyDown(JoyButtonAttack) || JoyDown(JoyButtonGuard) || JoyDown(JoyButtonCharge);
    const bool cancelKey =
        IsKeyDown(kKeyShift) || IsKeyDown(kKeyX) || JoyDown(JoyButtonCharge) || JoyDown(JoyButtonJump);
    if (confirmKey || cancelKey) {
        // Cancel wins when both are down, as with JoyButtonCharge, which is in both lists. The
        // value matters only for a choice.
        const int answer = cancelKey ? 1 : 0;
        // Past the threshold of 3, so a held key types one glyph code per frame.
        if (ConfirmLatch == 0) TypeTimer = 7;
        if (ConfirmLatch == 1) {
            if (CancelLatch > 0) {
                CancelLatch -= 1;
            } else {
                PlaySoundEffect(10, "\\data\\def\\CUR-idou2", 500, 1);
                DialogueAnswer(answer);
            }
        }
    } else {
        CancelLatch = 0;
    }
    // The stick rests between 2500 and 7500; only there, with the arrow key up as well, is a latch
    // released, so each push moves the cursor once.
    if (IsKeyDown(kKeyUp) || JoyState.y <= 2500) {
        ChoiceCursorUp();
    } else {
        ChoiceUpLatch = 0;
    }
    if (JoyState.y >= 7500 || IsKeyDown(kKeyDown)) {
        ChoiceCursorDown();
    } else {
        ChoiceDownLatch = 0;
    }
}

void DialogueAnswer(int answer) {
    if (ChoiceMode == 0) {
        ChoiceMode = 0;
        // Set before the step, so a choice armed by it starts on the first row.
        ChoiceCursor = 1;
        ScriptStep();
        AttackKeyLatch = 1;
        ChargeLevel = 0;
        JumpKeyLatch = 1;
        // The step may have armed the choice of the next question (a choice command after this
        // message); it must stay pending, so the choice state is not cleared again here.
        return;
    }
    // Runs before the two resets below, so the chosen row and mode are still in place for it.
    ScriptChoiceAnswer(answer);
    ChoiceCursor = 1;
    ChoiceMode = 0;
}

void SkipDialogue() {
    ScriptStep();
    // Set after the step, whatever the step left in it, so TypingStep adds nothing until the latch
    // is cleared again.
    ConfirmLatch = 1;
    ClearTextPlane(3, 0);
}

void ChoiceCursorUp() {
    if (ChoiceUpLatch != 0 || ChoiceMode <= 0) return;
    ChoiceUpLatch = 1;
    PlaySoundEffect(0, "\\data\\def\\comm1", 500, 1);
    ChoiceCursor -= 1;
    // Mode 4 has two rows and the other modes four, so going up from row 1 lands on row 2 or row
    // 4.
    if (ChoiceCursor < 1) ChoiceCursor = ChoiceMode == 4 ? 2 : 4;
}

void ChoiceCursorDown() {
    if (ChoiceDownLatch != 0 || ChoiceMode <= 0) return;
    ChoiceDownLatch = 1;
    PlaySoundEffect(0, "\\data\\def\\comm1", 500, 1);
    ChoiceCursor += 1;
    if (ChoiceCursor > 4) ChoiceCursor = 1;
    // In mode 4, going down from row 2 gives 3, which wraps to 1 here.
    if (ChoiceMode == 4 && ChoiceCursor > 2) ChoiceCursor = 1;
}

// ConfirmLatch, CancelLatch and CaptionTimer also steer the dialogue but are not touched here.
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
