// menus/menu_panels.h: panels of the menus, the roster, the shop and the workshop are composed
// once, whenever their content changes, in the panel render targets; each frame shows a finished
// panel with a single sprite draw at a fixed place.
#pragma once

#include "platform/texture.h"

namespace game {

// Opens a pass into a panel texture: the drawing primitives draw this frame (FrameSkipPhase 1),
// the back buffer is kept in SavedBackBuffer, the panel becomes the render target and is cleared
// to transparent black. False when the texture does not exist (a device that could not make it):
// then nothing was switched and the caller draws nothing.
bool OpenPanelPass(plat::TextureHandle target);

// Opens a pass into PanelTargetB without clearing it and without touching FrameSkipPhase; the
// caller does both. False when the texture does not exist.
bool BeginPanelRender();
// Closes a pass: the back buffer receives the draws again.
void EndPanelRender();

// The fixed blits, one sprite draw each (a failed draw shows nothing for that panel this frame).
void BlitPanelA();         // PanelTargetA at (50, 70)
void BlitPanelB();         // PanelTargetB at (340, 70)
void BlitStatusPanelA();   // PanelTargetA at (195, 53)
void BlitStatusPanelC();   // PanelTargetC at (195, 310)
void BlitStatusPanelB();   // PanelTargetB at (350, 40)
void BlitRosterPanel();    // PanelTargetB at (360, 100)
void BlitPanelCTop();      // the top 256 x 64 of PanelTargetC at (192, 3)
void BlitItemPopupFading();   // the top-left 200 x 68 of PanelTargetC at (400, 35), faded by ItemPopupTimer

// The popup's alpha for a timer value: opaque from 20 up, fading in steps of 4 frames below.
int ItemPopupAlpha(int timer);

}  // namespace game
