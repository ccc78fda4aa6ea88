/*
 * Draws the keeper's window and portrait, and the message and money pieces that go with them.
 * DrawKeeperWindow is the per-frame entry: it paints the backdrop, advances the shared animation
 * phases, steps the portrait and then draws it. The portrait's counters belong to the caller and
 * come in by reference, so each screen keeps its own blink.
 */
#include "shops/keeper_window.h"

#include <cstdint>

#include "base/numbers.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "shell/field_frame.h"
#include "shell/hud.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kWindowPicture = 6;
constexpr int kWindowDecoration = 7;
constexpr int kPanelBackground = 62;
constexpr uint32_t kTranslucent = 0xBBFFFFFFu;

// Where each pose's cell lies in the portrait sheet; pose 4 shows the half-shut eyes of pose 2
// again on the way back.
struct PoseCell { int x, y; };
constexpr PoseCell kPoseCells[] = {{0, 0}, {128, 0}, {0, 128}, {128, 128}, {0, 128}};

}  // namespace

void StepKeeperPortrait(int& tick, int& step, int& pose) {
    ++tick;
    if (tick <= 4) return;
    tick = 0;
    ++step;
    int p = pose;
    // Tested from 4 down to 2 so that one step moves the blink on by one pose; in rising order 2
    // would run through 3 to 4 at once.
    if (p == 4) {
        p = 0;
        step = 0;
    }
    if (p == 3) p = 4;
    if (p == 2) p = 3;
    // After a wrap, step 0 shows pose 1, step 1 pose 0, and so on to step 25; steps 26, 27 and 28
    // show 2, 3 and 4, and the next one wraps to step 0.
    if (step > 25) {
        if (p < 2) p = 2;
    } else {
        p = p == 0 ? 1 : 0;
    }
    pose = p;
}

void DrawKeeperPortrait(int slot, int pose) {
    if (WindowsHidden != 0) return;
    // A pose outside 0..4 falls back to the first cell instead of reading past the table.
    const PoseCell cell = pose >= 0 && pose <= 4 ? kPoseCells[pose] : kPoseCells[0];
    DrawPanelRegion(slot, cell.x, cell.y, cell.x + 128, cell.y + 128, 454, 333, kMenuWhite);
    DrawPanelRegion(kWindowDecoration, 0, 0, 128, 128, 49, 351, kMenuWhite);
    DrawPanelRegion(kWindowDecoration, 128, 0, 256, 128, 483, 311, kMenuWhite);
}

void DrawKeeperWindow(int slot, int& tick, int& step, int& pose) {
    DrawTexture(kWindowPicture, 70, 333, kTranslucent);
    // The phases are shared with other screens, so a second call in one frame would run them at
    // double speed.
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0;
    DrawWindowFrame(70, 333, 256, 128);
    DrawWindowFrame(326, 333, 256, 128);
    // Stepped even while the windows are hidden, so the blink keeps its rhythm.
    StepKeeperPortrait(tick, step, pose);
    DrawKeeperPortrait(slot, pose);
}

void BlitKeeperMessage(plat::TextureHandle panel, int x, int y) {
    if (panel == 0) return;
    // Overwrites the shared TextRect, which also serves as the source rectangle below.
    TextRect = {0, 0, 512, 128};
    plat::SpriteDraw draw;
    draw.texture = panel;
    draw.wholeTexture = false;
    draw.source = {TextRect.left, TextRect.top, TextRect.right, TextRect.bottom};
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = kMenuWhite;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);   // a failed draw shows no message this frame
}

void DrawMoneyPanelTop(std::string_view moneyLabel, std::string_view pointsLabel) {
    DrawTexture(kPanelBackground, 0, -20, kMenuWhite);
    DrawCodedText(moneyLabel, 80, 8, 13, 1);
    DrawCodedText(pointsLabel, 15, 23, 13, 1);
    DrawNumber(Money, 140, 10, 11, 1);
    DrawNumber(Points, 140, 25, 11, 1);
}

// Three digits make one glyph of 13 pixels: 6 digits give 6 / 3 + 2 = 4 glyphs, 52 pixels wide, so
// x is 128 - 26 = 102. With 3 digits the 108.5 rounds to the even 108.
int ListTitleX(int digits) {
    const double glyphs = static_cast<double>(digits) / 3.0 + 2.0;
    return base::RoundHalfEven(128.0 - glyphs / 2.0 * 13.0);
}

}  // namespace game
