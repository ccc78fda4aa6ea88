// media/tint.cpp: day phases, world tints and fades.
#include "media/tint.h"

#include <algorithm>

#include "field/screens.h"

namespace game {

int TimeOfDay = 0;
int DayCount = 0;
int32_t WorldTint = 0;
int32_t WorldTint2 = 0;
int FadeFrames = 0;
int32_t FadeFromColor = 0;
int32_t FadeToColor = 0;
int32_t FadeToColor2 = 0;
int32_t FadeRed = 0, FadeGreen = 0, FadeBlue = 0;
int32_t FadeRedStep = 0, FadeGreenStep = 0, FadeBlueStep = 0;

namespace {

// The alpha ramp skips 0x33 and 0xBB.
constexpr std::array<uint32_t, 15> kFadeColours = {
    0x00000000, 0x00000000, 0x11000000, 0x11000000, 0x22000000, 0x44000000, 0x55000000, 0x66000000,
    0x88000000, 0x99000000, 0xAA000000, 0xCC000000, 0xDD000000, 0xEE000000, 0xFF000000,
};

}  // namespace

void AdvanceDayPhase() {
    TimeOfDay += 1;
    if (TimeOfDay > 4) {
        TimeOfDay = 1;
        DayCount = std::min(DayCount + 1, 32767);   // a 16-bit count: kept in range
    }
    // Indoors the new phase waits for the next screen entry.
    const ScreenRecord& screen = CurrentScreen();
    if (screen.lightMode != 1 && screen.lightMode != 3) return;
    FadeFromColor = WorldTint;
    // A phase outside 1..4 (only from a damaged save) keeps the current pair.
    DayPhaseTint pair = {WorldTint, WorldTint2};
    if (TimeOfDay >= 1 && TimeOfDay <= 4) pair = kDayPhaseTints[static_cast<size_t>(TimeOfDay)];
    if (TimeOfDay == 1 && screen.title == "深緑の森") pair = kDeepForestDayTint;
    WorldTint = pair.worldTint;
    WorldTint2 = pair.worldTint2;
    FadeToColor = WorldTint;
    FadeToColor2 = WorldTint2;
    StartFade(FadeFromColor, FadeToColor);
}

void StartFade(int32_t from, int32_t to) {
    FadeToColor2 = WorldTint2;
    FadeFromColor = from;
    FadeToColor = to;
    FadeRed = from / 65536;
    FadeGreen = (from - FadeRed * 65536) / 256;
    FadeBlue = from % 256;
    const int32_t toRed = to / 65536;
    const int32_t toGreen = (to - toRed * 65536) / 256;
    const int32_t toBlue = to % 256;
    // Integer division truncates toward zero: 255 / 30 steps 8, -255 / 30 steps -8.
    FadeRedStep = (toRed - FadeRed) / kFadeLength;
    FadeGreenStep = (toGreen - FadeGreen) / kFadeLength;
    FadeBlueStep = (toBlue - FadeBlue) / kFadeLength;
    FadeFrames = kFadeLength;
}

void FadeStep() {
    if (FadeFrames <= 0) return;
    FadeFrames -= 1;
    FadeRed = std::clamp(FadeRed + FadeRedStep, 0, 255);
    FadeGreen = std::clamp(FadeGreen + FadeGreenStep, 0, 255);
    FadeBlue = std::clamp(FadeBlue + FadeBlueStep, 0, 255);
    WorldTint = FadeRed * 65536 + FadeGreen * 256 + FadeBlue;
    WorldTint2 = WorldTint;
    if (FadeFrames == 0) {
        // The last frame lands exactly on the target. After a fade to black the second tint
        // keeps its last stepped colour.
        WorldTint = FadeToColor;
        if (FadeToColor > 0) WorldTint2 = FadeToColor2;
    }
}

uint32_t GetFadeColour(int step) {
    return kFadeColours[static_cast<size_t>(std::clamp(step, 0, 14))];
}

void ResetTintState() {
    TimeOfDay = 0;
    DayCount = 0;
    WorldTint = 0;
    WorldTint2 = 0;
    FadeFrames = 0;
    FadeFromColor = FadeToColor = FadeToColor2 = 0;
    FadeRed = FadeGreen = FadeBlue = 0;
    FadeRedStep = FadeGreenStep = FadeBlueStep = 0;
}

}  // namespace game
