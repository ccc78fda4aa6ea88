// media/coded_text.h: glyph-code texts and numbers drawn cell by cell from picture sheets.
//
// A glyph-code text is a string of decimal digits read three at a time; each group is a code:
// 0 ends the text, 999 breaks the line, 961..994 are the extra column (30) of the glyph sheet at
// row code - 961, every other code c is the cell at row c / 30, column c % 30 - 1 (column 29 of
// the row before when c % 30 is 0). The glyph sheet (slot 9) has 16 x 16 cells.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// Draws the text with its first glyph's top-left at (x, y), advancing `pitch` pixels per glyph
// and 16 per line. Colour mode: 2 pale yellow, 3 grey, 4 or more invisible, otherwise white.
// A group that is not a number ends the text there.
void DrawCodedText(std::string_view text, int x, int y, int pitch, int colourMode);

// Draws the absolute value right-aligned in a field of `digits` cells whose last digit lands at
// x + 8 * digits (narrow digits of slot 64, 8-pixel advance). No sign is drawn; a value with more
// digits than the field extends to the left. Colour mode: 1 white, 2 pale yellow, else invisible.
void DrawNumber(int64_t value, int x, int y, int digits, int colourMode);
// The same with the wide digits of slot 60 and a 10-pixel advance.
void DrawNumberWide(int64_t value, int x, int y, int digits, int colourMode);
// As DrawNumberWide, popping in: pop is first decreased by 1 (written back), then the digits are
// drawn at scale 1 + pop, shifted up-left by (5 pop, 8 pop); pop 0 is the normal size and place.
void DrawNumberPop(int64_t value, int x, int y, int digits, int colourMode, int& pop);

}  // namespace game
