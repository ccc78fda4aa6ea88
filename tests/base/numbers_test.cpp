// Rounding and range-kept conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/numbers.h"

using namespace base;

// The columns differ at halves and below zero: -2.5 rounds to the even -2, loses its fraction to
// -2, and has a floor of -3. Just under a half, 0.49999 still rounds to 0.
TEST(Numbers, ThreeWaysToAnInteger) {
    struct Case { double value; int32_t rounded, integerPart, floor; } cases[] = {
        {0.5, 0, 0, 0},     {1.5, 2, 1, 1},     {2.5, 2, 2, 2},    {3.5, 4, 3, 3},
        {-0.5, 0, 0, -1},   {-1.5, -2, -1, -2}, {-2.5, -2, -2, -3}, {0.49999, 0, 0, 0},
        {2.7, 3, 2, 2},     {-2.7, -3, -2, -3}, {-2.3, -2, -2, -3}, {-3.0, -3, -3, -3},
        {0.0, 0, 0, 0},     {1e-9, 0, 0, 0},    {-1e-9, 0, 0, -1},  {32767.5, 32768, 32767, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(IntegerPart(c.value), c.integerPart) << c.value;
        EXPECT_EQ(Floor(c.value), c.floor) << c.value;
    }
}

// Casting such a double straight to an integer is undefined in C++, so the limits have to be
// applied first. NaN has no nearest limit and gives 0.
TEST(Numbers, OutOfRangeValuesClampInsteadOfOverflowing) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const double huge = 1e300;
    EXPECT_EQ(RoundHalfEven(huge), kMax);
    EXPECT_EQ(RoundHalfEven(-huge), kMin);
    EXPECT_EQ(IntegerPart(3e9), kMax);
    EXPECT_EQ(Floor(-3e9), kMin);
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()), kMax);
    EXPECT_EQ(Floor(-std::numeric_limits<double>::infinity()), kMin);
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(IntegerPart(2147483647.9), kMax);
    EXPECT_EQ(Floor(-2147483648.5), kMin);

    // The two widths part just past the 16-bit limits: 32768 becomes 32767 in c16 but stays in
    // c32. Two to the power 40 exceeds both and gives each its own maximum.
    struct Case { int64_t value; int32_t c16, c32; } cases[] = {
        {0, 0, 0}, {32767, 32767, 32767}, {32768, 32767, 32768}, {-32768, -32768, -32768},
        {-32769, -32768, -32769}, {int64_t{1} << 40, 32767, kMax}, {-(int64_t{1} << 40), -32768, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clamp16(c.value), c.c16) << c.value;
        EXPECT_EQ(Clamp32(c.value), c.c32) << c.value;
    }
}
