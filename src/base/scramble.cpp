// base/scramble.cpp: scrambling and restoring the stored form of pictures.
//
// Every change is an exclusive-or with a byte that depends only on the position, never on the
// content, so applying the routine twice gives back the original bytes even where ranges overlap
// on a tiny file.
#include "base/scramble.h"

#include <algorithm>

namespace base {

void ToggleScramble(std::span<uint8_t> bytes, const ScrambleParams& params) {
    const int64_t length = static_cast<int64_t>(bytes.size());
    auto flip = [&](int64_t p, int value) { bytes[static_cast<size_t>(p)] ^= static_cast<uint8_t>(value & 0xFF); };

    // Range A: the even offsets at the start.
    for (int64_t p = 0; p < std::min<int64_t>(params.aEnd, length); p += 2) flip(p, params.abConstant - static_cast<int>(p));
    // Range B: every offset right after range A.
    for (int64_t p = std::max(params.aEnd, 0); p < std::min<int64_t>(params.bEnd, length); ++p)
        flip(p, params.abConstant - static_cast<int>(p));
    // Range C: the even offsets of a later run.
    const int64_t cFirst = std::max(params.cStart, 0) + (std::max(params.cStart, 0) & 1);
    for (int64_t p = cFirst; p < std::min<int64_t>(params.cEnd, length); p += 2)
        flip(p, static_cast<int>(p) - params.cConstant);
    // Range D: the last bytes, counted back from the end; those before the start do not exist.
    for (int64_t i = 1; i <= params.dCount && i <= length; ++i) flip(length - i, static_cast<int>(i) + params.dConstant);
}

}  // namespace base
