// party/leader_drawing.h: the leader's picture in the field: shadow or water cut, floor
// reflection, body cell, weapon overlay, status tint, impact jitter, weapon light and the
// invulnerability glow; and single afterimage ghosts of the trail.
#pragma once
#include <array>
#include <cstdint>

namespace game {

// Horizontal jitter in pixels added to the leader's body, weapon and shadow while it shakes
// from an impact (the companion drawing sets it from its own countdown too).
extern float ShakeOffset;
// Frames of weapon light per actor 0..10 (the leader uses 1); the drawing counts it down.
extern std::array<int, 11> WeaponLightTimer;

// Draws the leader with the sheet cell (cellX, cellY) of slot 10, sized by the current step
// record ActionFrames(1, PlayerPose). Clamps the leader into x 10..1024, y 30..490.
void DrawLeader(int cellX, int cellY);
// The same for the sheet that faces right (sprite code "oli").
void DrawLeaderOli(int cellX, int cellY);
// One ghost of the afterimage trail at (x, y, height), recorded step `pose`; `colour` carries the
// alpha in its top byte.
void DrawLeaderAfterimage(int cellX, int cellY, uint32_t colour, float x, float y, float height, int pose);
void DrawLeaderAfterimageOli(int cellX, int cellY, uint32_t colour, float x, float y, float height, int pose);

void ResetLeaderDrawingState();

}  // namespace game
