// base/scramble.h: the stored form of the game's pictures. A few byte ranges of an ordinary
// picture file are exclusive-or'ed with bytes computed from their position, so the file is not
// recognised as a picture. The same routine turns a plain file into its stored form and back.
// The picture tool and the game's loader share these parameters.
#pragma once
#include <cstdint>
#include <span>

namespace base {

struct ScrambleParams {
    // Range A: offsets [0, aEnd), even offsets only, byte ^= (abConstant - p).
    int aEnd;
    // Range B: offsets [aEnd, bEnd), every offset, byte ^= (abConstant - p).
    int bEnd;
    // Range C: offsets [cStart, cEnd), even offsets only, byte ^= (p - cConstant).
    int cStart, cEnd;
    // Range D: offsets length - i for i = 1..dCount, byte ^= (i + dConstant).
    int dCount;
    int abConstant, cConstant, dConstant;
};

inline constexpr ScrambleParams kScrambleParams{
    .aEnd = 8, .bEnd = 24, .cStart = 96, .cEnd = 224, .dCount = 16,
    .abConstant = 0xB7, .cConstant = 0x5A, .dConstant = 0x3C,
};

// Scrambles or restores in place. Offsets beyond the end of a short file are skipped.
void ToggleScramble(std::span<uint8_t> bytes, const ScrambleParams& params = kScrambleParams);

}  // namespace base
