// field/ambient_sprites.h: two small ambient effects of the field drawn by the foreground pass:
// five sprites that enter at the right edge of the area and drift left and upward, now and then
// flapping (screens of scenery kind 8), and a flickering shaft of light added over the screen
// (screens whose light mode is 2).
#pragma once
#include <array>

namespace game {

inline constexpr int kDriftEntries = 21;   // entries 0..20; sprites 1..5 are used
inline constexpr int kDriftSprites = 5;

// The drifting sprites; they keep their state across frames and screens.
extern std::array<int, kDriftEntries> DriftActive;     // 1 on screen, 0 free
extern std::array<double, kDriftEntries> DriftX;       // area pixels
extern std::array<double, kDriftEntries> DriftY;       // screen pixels
extern std::array<int, kDriftEntries> DriftSpeed;      // 10..16: moves DriftSpeed + 1 pixels left a frame
extern std::array<int, kDriftEntries> DriftFlap;       // 0 gliding; 1..5 step of the flap
extern std::array<double, kDriftEntries> DriftTicks;   // frames spent on the current flap step

// Moves, starts and draws the drifting sprites; nothing at EffectLevel 2 or at night.
void DrawDriftingSprites();
// One additive light shaft whose brightness flickers from frame to frame.
void DrawLightShafts();

void ResetAmbientSpritesState();

}  // namespace game
