/*
 * Holds the current weather kind and resets it to clear.
 */
#include "media/weather.h"

namespace game {

int WeatherKind = 0;

void ResetWeatherState() { WeatherKind = 0; }

}  // namespace game
