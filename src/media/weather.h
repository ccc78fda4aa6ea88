// media/weather.h: the field's weather. Stand-in: the kind only; drawing rain and snow arrives
// with the foreground.
#pragma once

namespace game {

extern int WeatherKind;   // 0 clear; above 0 a kind of weather

void ResetWeatherState();

}  // namespace game
