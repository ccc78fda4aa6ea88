// media/scenery_layers.h: the scenery a screen shows between its background picture and the
// actors, chosen by the screen's scenery kind: a parallax backdrop (3), a wide pulsing band (6),
// a pulsing overlay (9), the wind-shrine backdrop (21), lamp glows (24), the eruption of the
// volcano (25) and lava embers (26). The background pass runs one of them per drawn frame, so
// their timers count drawn frames.
#pragma once
#include <array>

#include "platform/texture.h"

namespace game {

inline constexpr int kLampGlowEntries = 11;   // indexes 0..10 each way; 1..5 x 1..2 are used

// The ten small lamp glows of kind 24: area x, screen y and age in frames. They start at (0, 0)
// and age 0 and keep their values across screens.
extern std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowX;
extern std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowY;
extern std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowAge;

// The current screen's picture of layer entry k (0..4), or 0 when the screen names no picture for
// it or its picture could not be loaded: the layer then stays empty on this screen instead of
// showing what an earlier screen left in the entry.
plat::TextureHandle ScreenLayerPicture(int k);

void DrawParallaxBackdrop();     // kind 3, drawn before the main background
void StepWidePulseLayer();       // kind 6: advances the pulse, then DrawWidePulseLayer
void DrawWidePulseLayer();
void DrawPulseOverlay();         // kind 9
void DrawWindShrineBackdrop();   // kind 21
void DrawLampGlows();            // kind 24
void RunEruptionEffects();       // kind 25
void RunLavaEmbers();            // kind 26

void ResetSceneryLayersState();

}  // namespace game
