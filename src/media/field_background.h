// media/field_background.h: the camera over the field and the world's frozen frames.
//
// Stand-in until the field background and the field frame exist: only the values the media
// layer reads so far.
#pragma once

namespace game {

// Horizontal scroll of the 640-pixel view over the 1024-pixel screen (0..384); every field
// drawing subtracts it from area x positions.
extern double CameraX;
// 1 on the frozen frames of a slow-motion finish: actors' animations and timers skip the frame.
extern int FreezeFlag;

void ResetFieldBackgroundState();

}  // namespace game
