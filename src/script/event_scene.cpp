// script/event_scene.cpp: the window backdrop, the event pictures that replace the field during a
// scene, and the caption.
#include "script/event_scene.h"

#include <cmath>

#include "base/numbers.h"
#include "media/device.h"
#include "media/field_foreground.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media/weather.h"
#include "persist/config.h"
#include "platform/text.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/field_frame.h"

namespace game {

// Draws what surrounds the dialogue during a scene: the drifting window backdrop, the two
// full-screen pictures and the sliding caption. DrawEventScene advances the cross-fade first, then
// draws pictures, weather and bars, and calls UpdateDialogue last so that the windows lie on top.
// Script commands share the fade counters and the caption values: they set or clear them, and the
// drawing here counts them on frame by frame.
int PictureFadeStep = 0;
int PictureFadeTimer = 0;
std::string CaptionText;
int CaptionTimer = 0;

namespace {

constexpr int kBackdropSlot = 8;
constexpr int kTile = 256;
constexpr uint32_t kBackdropColour = 0x28FFFFFFu;

void Piece(int left, int top, int right, int bottom, int x, int y) {
    if (right - left <= 0 || bottom - top <= 0) return;   // covers nothing
    DrawTextureEx(kBackdropSlot, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0.0f, x, y, kBackdropColour);
}

}  // namespace

// The drifting tile wraps, so the rectangle is cut where the source runs past 256. With px 200 and
// w 256 the first piece takes columns 200..256 at x and the second columns 0..200 at x + 56; rows
// split the same way. Needs w and h of at most 256, or the wrapped pieces would read beyond the
// tile.
void DrawWindowFrame(int x, int y, int w, int h) {
    if (EffectLevel == 2) return;
    // The phases become whole pixels the way every conversion does: to nearest, halves to even
    // (a phase of 255.5 gives 256, which tiles exactly as 0 does).
    const int px = base::RoundHalfEven(AnimPhase);
    const int py = base::RoundHalfEven(AnimPhaseHalf);
    const int right = std::min(px + w, kTile);
    const int bottom = std::min(py + h, kTile);
    SetAdditiveBlend(true);
    Piece(px, py, right, bottom, x, y);
    Piece(0, py, px + w - kTile, bottom, x + kTile - px, y);
    Piece(px, 0, right, py + h - kTile, x, y + kTile - py);
    Piece(0, 0, px + w - kTile, py + h - kTile, x + kTile - px, y + kTile - py);
    SetAdditiveBlend(false);
}

void DrawEventScene() {
    TraceCall("DrawEventScene");
    if (FadeFrames > 0) FadeStep();
    uint32_t fade = 0xFF000000u;
    bool fading = false;
    if (PictureFadeStep > 0) {
        fading = true;
        PictureFadeTimer += 1;
        // A step lasts four frames, so a fade begun at step 1 with timer 0 ends on its 56th frame.
        if (PictureFadeTimer > 3) {
            PictureFadeTimer = 0;
            PictureFadeStep += 1;
        }
        if (EventPictureMode == 1) fade = GetFadeColour(PictureFadeStep);
        // Mirrors the other direction: step 1 asks for colour 14, step 14 for colour 1. Only the
        // alpha byte is used below.
        if (EventPictureMode == 2) fade = GetFadeColour(15 - PictureFadeStep);
        if (PictureFadeStep >= 15) {
            PictureFadeStep = 0;
            PictureFadeTimer = 0;
            fading = false;
        }
    }
    const uint32_t tint = static_cast<uint32_t>(WorldTint2) & 0x00FFFFFFu;
    if (EventPictureMode == 2 || fading) {
        DrawTextureEx(2, 0, 0, 640, 480, 1.0f, 1.0f, 0, 0, 0.0f, 0, 0, tint | 0xFF000000u);
    }
    if (EventPictureMode == 1 || fading) {
        DrawTextureEx(1, 0, 0, 640, 480, 1.0f, 1.0f, 0, 0, 0.0f, 0, 0, (fade & 0xFF000000u) | tint);
    }
    if (WeatherKind > 0) {
        DrawWeather();
        DrawTexture(98, 0, 0, 0xFFFFFFFFu);
        DrawTexture(98, 0, 450, 0xFFFFFFFFu);
    }
    UpdateDialogue();
}

void DrawCaption() {
    DrawTextureEx(60, 0, 109, 200, 112, 1.0f, 1.0f, 0, 0, 0.0f, 0, 470, 0xFFFFFFFFu);
    CaptionTimer -= 1;
    uint32_t alpha = 0xBB;
    // Later tests override earlier ones, so the order must run downwards: at 10 the alpha ends as
    // 0x55.
    if (CaptionTimer < 20) alpha = 0x99;
    if (CaptionTimer < 16) alpha = 0x77;
    if (CaptionTimer < 12) alpha = 0x55;
    if (CaptionTimer < 8) alpha = 0x44;
    if (CaptionTimer < 4) alpha = 0x33;
    if (!TextFont) return;   // without the font the caption's text shows nothing
    const std::string line = "\u3000\u3000" + CaptionText + "\u3000\u3000";
    // The black shadow goes first, under the text. It slides slower: from 44 to -35 while the text
    // goes from 74 to -45, the two meeting at -15 when the timer is 60.
    plat::DrawTextClipped(line, CaptionTimer / 3 - 35, 434, 540, 480, alpha << 24);
    plat::DrawTextClipped(line, CaptionTimer / 2 - 45, 430, 540, 480, (alpha << 24) | 0xFFFFFFu);
}

void ResetEventSceneState() {
    PictureFadeStep = 0;
    PictureFadeTimer = 0;
    CaptionText.clear();
    CaptionTimer = 0;
}

}  // namespace game
