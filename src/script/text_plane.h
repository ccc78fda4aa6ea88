// script/text_plane.h: typed glyph-code text rendered once per glyph into the 512 x 512 text plane
// (PanelTargetD), which the dialogue draws as one sprite per window. Window 1 owns rows 0..255,
// window 2 rows 256..511; in the page layout window 1 owns the whole plane.
#pragma once
#include <string_view>

namespace game {

extern int PenX;      // pixels from the plane's left edge; shared by both windows
extern int PenLine;   // 16-pixel line within the window's part

// Acts on one typed code: 0 nothing, 999 new line, 998 clears the window's part, 997 steps the
// script, 996 fast typing, any other value draws its glyph.
void TypeGlyphCode(int window, std::string_view code);
// Renders glyph n into the plane at the pen and moves the pen 13 pixels on.
void DrawGlyphToPlane(int n, int window);
// Mode 2 clears the window's part and resets the pen; mode 3 clears the whole plane. A pending
// choice's options are drawn again afterwards.
void ClearTextPlane(int mode, int window);
// The option labels of ChoiceMode, into the window's part of the plane.
void DrawChoiceOptions(int window);
// Draws the window's part of the plane at (x, y).
void DrawTextPlane(int window, int x, int y);

void ResetTextPlaneState();

}  // namespace game
