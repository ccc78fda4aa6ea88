// base/numbers.cpp: rounding and range-kept integer conversions.
#include "base/numbers.h"

#include <limits>

namespace base {

namespace {

constexpr double kInt32Min = static_cast<double>(std::numeric_limits<int32_t>::min());
constexpr double kInt32Max = static_cast<double>(std::numeric_limits<int32_t>::max());

// An already integral double, kept inside the 32-bit range; NaN becomes 0.
int32_t ClampIntegral(double value) {
    if (std::isnan(value)) return 0;
    if (value <= kInt32Min) return std::numeric_limits<int32_t>::min();
    if (value >= kInt32Max) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the game never changes it from
    // round-to-nearest-even, so halves go to the even neighbour.
    return ClampIntegral(std::nearbyint(value));
}

int32_t IntegerPart(double value) { return ClampIntegral(std::trunc(value)); }

int32_t Floor(double value) { return ClampIntegral(std::floor(value)); }

int32_t Clamp16(int64_t value) {
    if (value < -32768) return -32768;
    if (value > 32767) return 32767;
    return static_cast<int32_t>(value);
}

int32_t Clamp32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace base
