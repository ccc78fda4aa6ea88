// shell/hud.h: the heads-up display over the field: the leader's face and status icons, money and
// points, the record and running combos, the area and floor labels with the sliding screen-title
// banner, the gauge panel with the hit-point, charge, guard and awakening bars, the boss's bar and
// icon; and the charge sounds as the technique charge passes its thresholds.
#pragma once

namespace game {

extern int ChargeFlashTimer;   // frames left of the charge bar's blink

// Scratch rectangle of the banner text (the last one drawn).
struct TextRectangle {
    int left = 0, top = 0, right = 0, bottom = 0;
};
extern TextRectangle TextRect;

// Draws the display in screen pixels of the 640 x 480 view and plays the charge sounds.
void DrawHud();

void ResetHudState();

}  // namespace game
