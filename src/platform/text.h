// platform/text.h: drawing a string with the bundled Japanese serif font (32 pt bold italic).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Opens the font file (a real path). False when it cannot be opened, with `why` set to what was
// wrong (the system's words for a file that cannot be opened, a folder in its place, not a font
// the renderer reads); text then draws nothing.
bool OpenTextFont(const char* fontPath, std::string* why = nullptr);
void CloseTextFont();
bool HasTextFont();

// Draws UTF-8 text with its top-left at (left, top), clipped to the rectangle, in an ARGB colour.
// Lines break only at '\n'. False when nothing could be drawn.
bool DrawTextClipped(std::string_view utf8, int left, int top, int right, int bottom, uint32_t argb);

}  // namespace plat
