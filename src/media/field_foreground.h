// media/field_foreground.h: what a field frame draws in front of the actors: the screen's front
// decoration layer, the boss notice, drifting clouds or haze, drifting ambient sprites, rain or
// sun glare, light shafts and the rising level-up banners; and the screen's prop sprites, which
// the actor pass draws one by one in depth order so that they sort with the characters.
#pragma once

namespace game {

inline constexpr int kFirstPropSlot = 10;   // DrawAreaObject takes actor slots 10..15
inline constexpr int kLastPropSlot = 15;
inline constexpr int kLevelUpBannerTop = -300;   // a banner risen above this ends
inline constexpr int kLevelUpBannerRise = 4;     // pixels a drawn frame

// Once per drawn field frame, right after the actor pass.
void DrawAreaForeground();
// Rain streaks of WeatherKind (1 rain, 2 heavy slanted rain) in view coordinates; the drops fall
// only while the field runs (FieldSubState 0).
void DrawWeather();
// Draws the prop in actor slot 10..15 from its layer picture (another slot is a GameError, as is
// a sheet outside 0..4).
void DrawAreaObject(int slot);

// Drift objects crossing the view from right to left: slow haze (scenery kind 2 and above 26)
// and fast clouds (kind 7); nothing at EffectLevel 2.
void DrawDriftingClouds();
void DrawDriftingHaze();
// The sun and its lens flare on open-sky screens without weather, except at night.
void DrawSunGlare();

}  // namespace game
