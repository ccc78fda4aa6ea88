// media/tint.h: the day phase, the two world tints that field drawing multiplies into its
// sprites, the 30-frame fade that carries the tints from one colour to another, and the black
// alpha ramp of pulsing and fading pictures. Colours are 0xRRGGBB.
#pragma once
#include <array>
#include <cstdint>

namespace game {

inline constexpr int kFadeLength = 30;   // frames of a fade

extern int TimeOfDay;          // 1 day, 2 evening, 3 night, 4 morning
extern int DayCount;           // +1 whenever the phase wraps from 4 to 1
extern int32_t WorldTint;      // the background, layers, front layer and props
extern int32_t WorldTint2;     // the actors and band layers; equals WorldTint during a fade
extern int FadeFrames;         // frames left of the running fade; 0 when none runs
extern int32_t FadeFromColor;  // start and target of the running fade
extern int32_t FadeToColor;
extern int32_t FadeToColor2;   // the second tint restored when the fade ends
extern int32_t FadeRed, FadeGreen, FadeBlue;              // current channels, 0..255
extern int32_t FadeRedStep, FadeGreenStep, FadeBlueStep;  // per-frame change of each channel

// The tint pair of each day phase (index 1..4) under the open sky.
struct DayPhaseTint {
    int32_t worldTint;
    int32_t worldTint2;
};
inline constexpr std::array<DayPhaseTint, 5> kDayPhaseTints = {{
    {0xFFFFFF, 0xFFFFFF},   // (unused)
    {0xFFFFFF, 0xFFFFFF},   // 1 day
    {0xFFBB77, 0xFFDD99},   // 2 evening
    {0x224488, 0xAAAAFF},   // 3 night
    {0xFFDD99, 0xFFEEBB},   // 4 morning
}};
// Daylight in the deep forest is darker.
inline constexpr DayPhaseTint kDeepForestDayTint = {0xCCCCCC, 0xDDDDDD};

// The next day phase; under the open sky the tints fade to its colours at once, elsewhere the new
// phase shows at the next screen entry.
void AdvanceDayPhase();
// Starts a 30-frame fade of the tints from one colour to another, replacing a running fade.
void StartFade(int32_t from, int32_t to);
// One frame of the running fade; screens call it first thing while FadeFrames > 0.
void FadeStep();
// Black with an alpha that grows with the step (0 at 1 or less, 0xFF000000 at 14 or more).
// Callers add a 0xRRGGBB colour to get that colour at the alpha.
uint32_t GetFadeColour(int step);

void ResetTintState();

}  // namespace game
