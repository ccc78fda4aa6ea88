// media/weather.h: the field's weather kind, set by screen entry and scripts; the foreground
// (DrawWeather in media/field_foreground.h) draws it.
#pragma once

namespace game {

extern int WeatherKind;   // 0 clear; above 0 a kind of weather

void ResetWeatherState();

}  // namespace game
