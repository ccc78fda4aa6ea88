// platform/text.h: drawing a string with the bundled Japanese serif font (32 pt bold italic).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Opens the font from the whole of its file, as the caller read and checked it: the font keeps
// the bytes and reads its glyphs from them until it is closed, so no file is opened here, then or
// later. False when they make no font, with `why` set in the font library's words ("the file is
// empty" for no bytes at all); text then draws nothing.
bool OpenTextFont(std::vector<uint8_t> fontBytes, std::string* why = nullptr);
void CloseTextFont();
bool HasTextFont();

// Draws UTF-8 text with its top-left at (left, top), clipped to the rectangle, in an ARGB colour.
// Lines break only at '\n'. False when nothing could be drawn.
bool DrawTextClipped(std::string_view utf8, int left, int top, int right, int bottom, uint32_t argb);

}  // namespace plat
