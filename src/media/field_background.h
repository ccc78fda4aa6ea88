// media/field_background.h: the camera over the field, the screen shake, the world's frozen
// frames, and everything drawn behind the actors on a field frame: the screen's composed
// background, the two scrolling band layers, the screen's scenery layer, and the start of a
// pending level-up.
#pragma once
#include <array>
#include <cstdint>

namespace game {

inline constexpr int kFieldViewWidth = 640;
inline constexpr int kCameraMaxX = 384;            // 1024-pixel screen minus the 640-pixel view
inline constexpr int kBackgroundWorkEntries = 21;  // work arrays 0..20
inline constexpr int kDarknessTint = 0x111111;     // the field in the leader's darkness state

// Horizontal scroll of the 640-pixel view over the 1024-pixel screen (0..384); every field
// drawing subtracts it from area x positions.
extern double CameraX;
// Vertical scroll: 0 on every drawn field frame (the view never scrolls vertically).
extern double CameraY;
// CameraX rounded to the nearest integer (halves to even): the background, the front layer and
// the pulsing overlay are placed with it.
extern float CameraPixelX;
// 1 on the frozen frames of a slow-motion finish: actors' animations and timers skip the frame,
// and a running screen shake holds.
extern int FreezeFlag;
// Screen shake: frames left (set by scripts, techniques, hits, monsters and the eruption; only
// the background pass counts it down), and this frame's offsets (-15..14, -10..9; 0 when still).
extern int QuakeFrames;
extern int QuakeOffsetX;
extern int QuakeOffsetY;

// The two scrolling band layers of scenery kinds 4 and 5: scroll position (0 down to -255) and
// frames since it last moved. They run for the whole program, across screens.
extern float BandScrollA;
extern int BandTickA;
extern float BandScrollB;
extern int BandTickB;

// Work arrays shared by the effects of the field's background and foreground: entries 1..3 are
// the drift objects of clouds and haze, 2..10 the weather drops, and entries 1..4 of EffectPosX,
// EffectPosY and EffectTimer the pulse levels and timers of the scenery layers. Never reset by a
// change of screen.
extern std::array<int, kBackgroundWorkEntries> EffectActive;
extern std::array<int, kBackgroundWorkEntries> EffectHalf;
extern std::array<double, kBackgroundWorkEntries> EffectPosX;
extern std::array<double, kBackgroundWorkEntries> EffectPosY;
extern std::array<int, kBackgroundWorkEntries> EffectTimer;

// True on the frames half-rate drawing skips: nothing of the field's scenery is drawn and none of
// its timers advance.
bool IsSceneryFrameSkipped();

// Once per drawn frame before the actors: camera, shake, background, band layers, the screen's
// scenery layer, then a pending level-up of an idle leader or companion.
void DrawAreaBackground();
// Draws the whole composed back layer of the screen at (x, y) in the colour; a failing draw
// leaves the background out for this frame.
void DrawMainBackground(int x, int y, uint32_t colour);

void ResetFieldBackgroundState();

}  // namespace game
