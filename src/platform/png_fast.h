// platform/png_fast.h: the PNG form the game's pictures take (8 bits per sample, RGB or RGBA, not
// interlaced) decoded in one go: libdeflate inflates the whole image data at once and the rows
// are unfiltered straight into ARGB words. The general decoder (libpng, png_picture.h, which
// inflates through zlib at a tenth of the speed) is left every other form and every file this one
// does not take whole.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pixel_memory.h"

namespace plat {

// The picture's pixels as the general decoder gives them (RGB opaque), with every pixel equal to
// colourKey (alpha included) made 0x00000000. Nothing for any other form (palette, grey, 16-bit,
// interlaced, a transparency chunk), for a side outside 1..kMaxPictureSide, for any damage (a
// checksum that does not match, image data short or long, chunks out of order or cut, a chunk
// type that is not four letters, a second palette), for a zlib window shorter than the rows under
// the 32 kB one, and for image data too short to fill the rows: the general decoder then decides,
// as it always did. Memory for the rows is taken only once the data could fill them. Safe to call
// from any thread.
// A file of the common form, whole and with every checksum right, whose image data ends before it
// has filled the rows its header claims is damaged beyond any decoder: nothing, and `*damaged`
// (when given) is set, so that it is refused without the general decoder, which takes memory for
// all its rows before it finds the data short. `*damaged` is false for every other nothing.
std::optional<ArgbPicture> DecodeCommonPng(std::span<const uint8_t> bytes, uint32_t colourKey, bool* damaged = nullptr);

}  // namespace plat
