// base/numbers.h: the three ways a number becomes an integer, and range-kept arithmetic.
#pragma once
#include <cmath>
#include <cstdint>

namespace base {

// Nearest integer, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
int32_t RoundHalfEven(double value);
// Integer part: truncates toward zero (-2.7 -> -2).
int32_t IntegerPart(double value);
// Int(): the largest integer not above the value (-2.3 -> -3).
int32_t Floor(double value);

// Keeps a value inside a 16-bit "Integer" (-32768..32767) instead of overflowing.
int32_t Clamp16(int64_t value);
// Keeps a value inside a 32-bit "Long" instead of overflowing.
int32_t Clamp32(int64_t value);

}  // namespace base
