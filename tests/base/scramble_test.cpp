// The stored form of pictures: the routine is its own inverse and hides the picture signature.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/scramble.h"

using namespace base;

namespace {

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
    return v;
}

}  // namespace

TEST(Scramble, ChangesExactlyTheFourRanges) {
    const auto& p = kScrambleParams;
    const size_t n = 1000;
    const auto plain = Pattern(n);
    auto bytes = plain;
    ToggleScramble(bytes);
    for (size_t i = 0; i < n; ++i) {
        const int pos = static_cast<int>(i);
        int mask = 0;
        if (pos < p.aEnd && pos % 2 == 0) mask = p.abConstant - pos;
        else if (pos >= p.aEnd && pos < p.bEnd) mask = p.abConstant - pos;
        else if (pos >= p.cStart && pos < p.cEnd && pos % 2 == 0) mask = pos - p.cConstant;
        else if (pos >= static_cast<int>(n) - p.dCount) mask = static_cast<int>(n) - pos + p.dConstant;
        EXPECT_EQ(bytes[i], static_cast<uint8_t>(plain[i] ^ mask)) << "offset " << i;
    }
}

TEST(Scramble, RoundTripOnFilesOfEverySize) {
    // From empty through files shorter than range B, C and D, to overlapping and long files.
    for (size_t n : {0u, 1u, 5u, 8u, 15u, 16u, 17u, 23u, 24u, 40u, 97u, 150u, 223u, 224u, 239u, 240u, 4096u}) {
        const auto plain = Pattern(n);
        auto bytes = plain;
        ToggleScramble(bytes);
        if (n > 0) {
            EXPECT_NE(bytes, plain) << n;
        }
        ToggleScramble(bytes);
        EXPECT_EQ(bytes, plain) << n;
    }
}

TEST(Scramble, ShortFileTouchesOnlyExistingBytes) {
    // 10 bytes: shorter than range B's end, range C's start and range D's count. Range D then
    // covers every byte and overlaps A and B; nothing is written past the end (the sanitizer
    // would see it) and the result is the exclusive-or of both masks.
    const auto& p = kScrambleParams;
    std::vector<uint8_t> bytes(10, 0);
    ToggleScramble(bytes);
    for (int pos = 0; pos < 10; ++pos) {
        int mask = (pos % 2 == 0 || pos >= p.aEnd) ? p.abConstant - pos : 0;
        mask ^= (10 - pos) + p.dConstant;
        EXPECT_EQ(bytes[pos], static_cast<uint8_t>(mask)) << pos;
    }

    // A file ending inside range C: C stops at the end, D takes the last bytes.
    const auto plain = Pattern(120);
    auto mid = plain;
    ToggleScramble(mid);
    EXPECT_EQ(mid[100], static_cast<uint8_t>(plain[100] ^ (100 - p.cConstant)));
    EXPECT_EQ(mid[101], plain[101]);
    EXPECT_EQ(mid[119], static_cast<uint8_t>(plain[119] ^ (1 + p.dConstant)));
}

TEST(Scramble, ScrambledPngIsNoLongerAPng) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto bytes = Pattern(600);
    std::copy(std::begin(signature), std::end(signature), bytes.begin());
    const auto plain = bytes;
    ToggleScramble(bytes);
    EXPECT_FALSE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    // The IHDR chunk header right after the signature is hidden as well.
    EXPECT_NE(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 16),
              std::vector<uint8_t>(plain.begin() + 8, plain.begin() + 16));
    ToggleScramble(bytes);
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
}
