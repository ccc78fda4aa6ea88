/*
 * Shows the choice between full screen and a window, and turns the player's answer into the stored
 * setting. StartScreenModeChoice draws both labels once into a panel texture; each frame then
 * handles input and draws that panel with the cursors beside the chosen row. A confirm saves the
 * configuration and requests the title through PendingState, so the main loop does the switch.
 */
#include "shell/screen_mode.h"

#include <exception>

#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int ScreenModeCursor = 0;
int ScreenModeDownRepeat = 0;
int ScreenModeUpRepeat = 0;

namespace {

// The move itself sets the counter to 20, the next 20 frames count it down to 0, and the frame
// after that moves again.
constexpr int kRepeatFrames = 20;   // a held direction moves again after 21 frames

}  // namespace

void StartScreenModeChoice() {
    GameState = kStateScreenMode;
    RenderScreenModeLabels();
    ScreenModeCursor = ScreenMode == 1 ? 2 : 1;
}

// The render target must go back to the back buffer at the end, or later drawing would land in the
// panel.
void RenderScreenModeLabels() {
    FrameSkipPhase = 1;   // the drawing primitives must not skip any part of the labels
    SavedBackBuffer = 0;  // the back buffer
    // Without its render target there is nothing to compose into: the labels stay unseen.
    if (PanelTargetB == 0) return;
    TargetSurface = PanelTargetB;
    plat::SetRenderTarget(TargetSurface);
    plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
    DrawCodedText(kScreenModeLabelFull, 10, 0, 13, 1);
    DrawCodedText(kScreenModeLabelWindow, 10, 20, 13, 1);
    plat::SetRenderTarget(SavedBackBuffer);
}

void RunScreenModeFrame() {
    try {
        plat::ClearBackBuffer(0xFF000000u);
        ScreenModeInput();
        plat::SpriteDraw panel;
        panel.texture = PanelTargetB;
        panel.x = 212;
        panel.y = 230;
        panel.colour = 0xFFFFFFFFu;
        panel.blend = DestBlend;
        plat::DrawSprite(panel);
        // Rows are 20 apart, like the labels: cursor 1 gives y 240 and cursor 2 gives 260.
        const int y = 220 + 20 * ScreenModeCursor;
        DrawCursorLeft(200, y);
        DrawCursorRight(410, y);
    } catch (const std::exception& e) {
        EndGameOnError(e);   // the frame finishes; the program shuts down after it
    }
}

void ScreenModeInput() {
    if (IsKeyDown(27)) QuitRequest = 1;

    // Handled before the direction keys, so a Down pressed in the same frame cannot change the
    // option being stored.
    if (LatchPress(ScreenConfirmDown(), CancelLatch)) {
        if (ScreenModeCursor == 1) {
            ScreenMode = 0;
            DeviceResetRequest = -1;
        } else if (ScreenModeCursor == 2) {
            ScreenMode = 1;
        }
        SaveConfig();
        PendingState = kStateTitle;
    }

    if (IsKeyDown(40) || JoyDown()) {
        if (ScreenModeDownRepeat >= 1) {
            --ScreenModeDownRepeat;
        } else {
            ++ScreenModeCursor;
            if (ScreenModeCursor == 3) ScreenModeCursor = 1;
            ScreenModeDownRepeat = kRepeatFrames;
        }
    } else {
        // Letting go clears the wait, so a fresh press moves at once.
        ScreenModeDownRepeat = 0;
    }

    if (IsKeyDown(38) || JoyUp()) {
        if (ScreenModeUpRepeat >= 1) {
            --ScreenModeUpRepeat;
        } else {
            --ScreenModeCursor;
            if (ScreenModeCursor == 0) ScreenModeCursor = 2;
            ScreenModeUpRepeat = kRepeatFrames;
        }
    } else {
        ScreenModeUpRepeat = 0;
    }
}

void ResetScreenModeState() {
    ScreenModeCursor = 0;
    ScreenModeDownRepeat = 0;
    ScreenModeUpRepeat = 0;
}

}  // namespace game
