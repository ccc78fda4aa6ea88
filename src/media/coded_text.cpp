// media/coded_text.cpp: glyph-code texts and digit strips.
#include "media/coded_text.h"

#include <cstdlib>
#include <string>

#include "base/numbers.h"
#include "media/textures.h"

namespace game {

namespace {

// Turns digit strings and integers into runs of textured cells, one DrawTextureEx call per glyph
// or digit. Coded text is parsed group by group as it is drawn, so everything before a bad group
// still appears. The number functions share one digit conversion and one colour table, and differ
// in sheet, advance and scaling. Nothing is kept between calls; the popping number's counter
// belongs to the caller.
constexpr int kGlyphSheetSlot = 9;
constexpr int kNarrowDigitSlot = 64;
constexpr int kWideDigitSlot = 60;
constexpr int kGlyphSize = 16;
constexpr int kLineBreakCode = 999;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPaleYellow = 0xFFFFFF66u;
constexpr uint32_t kGrey = 0xFF888888u;
constexpr uint32_t kInvisible = 0;

uint32_t TextColour(int mode) {
    if (mode == 2) return kPaleYellow;
    if (mode == 3) return kGrey;
    if (mode >= 4) return kInvisible;
    return kWhite;
}

// Differs from TextColour outside modes 1 and 2: mode 0 is white for text but invisible here, and
// mode 3 is grey there but invisible here.
uint32_t NumberColour(int mode) {
    if (mode == 1) return kWhite;
    if (mode == 2) return kPaleYellow;
    return kInvisible;
}

// The code of glyph group i: the (up to) three characters from 3i on; a group at or beyond the
// end of the text reads 0. -1 when the group holds anything but digits.
int GroupCode(std::string_view text, size_t i) {
    const size_t start = 3 * i;
    // This 0 is what ends the endless loop in DrawCodedText when the text has no terminating
    // group.
    if (start >= text.size()) return 0;
    // substr shortens the last group when fewer than three characters remain, so a trailing "12"
    // reads as code 12.
    const std::string_view group = text.substr(start, 3);
    int code = 0;
    for (const char c : group) {
        if (c < '0' || c > '9') return -1;
        code = code * 10 + (c - '0');
    }
    return code;
}

// The decimal digits of |value|, at least one.
std::string DigitString(int64_t value) {
    // Negating in unsigned arithmetic keeps the most negative int64_t defined; negating it as
    // signed would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(magnitude);
}

void DrawDigits(int64_t value, int x, int y, int digits, int colourMode, int slot, int advance) {
    const std::string s = DigitString(value);
    const int n = static_cast<int>(s.size());
    const uint32_t colour = NumberColour(colourMode);
    for (int i = 1; i <= n; ++i) {
        const int d = s[static_cast<size_t>(i - 1)] - '0';
        // With i counted from 1, value 57 in a field of 4 at advance 8 lands at x + 24 and x + 32.
        DrawTextureEx(slot, 10 * d, 0, 10 * d + 10, 16, 1.0f, 1.0f, 0, 0, 0.0f,
                      x + advance * (digits - n) + advance * i, y, colour);
    }
}

}  // namespace

void DrawCodedText(std::string_view text, int x, int y, int pitch, int colourMode) {
    const uint32_t colour = TextColour(colourMode);
    int line = 0;
    int column = 0;
    for (size_t i = 0;; ++i) {
        const int code = GroupCode(text, i);
        if (code <= 0) return;   // the end, or a group that is not a number
        if (code == kLineBreakCode) {
            ++line;
            column = 0;
            continue;
        }
        int row = code / 30;
        int col = code % 30;
        // Columns count from 1 here, so a multiple of 30 closes the previous row: code 60 gives
        // row 1, column 30.
        if (col == 0) {
            col = 30;
            row -= 1;
        }
        // Replaces the row and column just computed: code 965 becomes row 4, column 31.
        if (code > 960 && code < 995) {
            col = 31;
            row = code - 961;
        }
        DrawTextureEx(kGlyphSheetSlot, kGlyphSize * (col - 1), kGlyphSize * row, kGlyphSize * col,
                      kGlyphSize * row + kGlyphSize, 1.0f, 1.0f, 0, 0, 0.0f, x + pitch * column, y + kGlyphSize * line,
                      colour);
        ++column;
    }
}

void DrawNumber(int64_t value, int x, int y, int digits, int colourMode) {
    DrawDigits(value, x, y, digits, colourMode, kNarrowDigitSlot, 8);
}

void DrawNumberWide(int64_t value, int x, int y, int digits, int colourMode) {
    DrawDigits(value, x, y, digits, colourMode, kWideDigitSlot, 10);
}

void DrawNumberPop(int64_t value, int x, int y, int digits, int colourMode, int& pop) {
    // Pass in at least 1: a pop of 1 becomes 0 and draws at normal size, while 0 would become -1
    // and make the scale 0.
    pop = base::Clamp16(int64_t{pop} - 1);
    const int p = pop;
    const std::string s = DigitString(value);
    const int n = static_cast<int>(s.size());
    const uint32_t colour = NumberColour(colourMode);
    const float scale = 1.0f + static_cast<float>(p);
    for (int i = 1; i <= n; ++i) {
        const int d = s[static_cast<size_t>(i - 1)] - '0';
        // A digit grows by 10p by 16p pixels, so moving it back half of that keeps its centre in
        // place.
        const int dx = base::RoundHalfEven(static_cast<double>(x + 10 * (digits - n) + 10 * i) - 5.0 * p);
        const int dy = base::RoundHalfEven(static_cast<double>(y) - 8.0 * p);
        DrawTextureEx(kWideDigitSlot, 10 * d, 0, 10 * d + 10, 16, scale, scale, 0, 0, 0.0f, dx, dy, colour);
    }
}

}  // namespace game
