// platform/png_picture.h: decoding a PNG of any form through libpng into ARGB pixels, with what the
// library reports taken as the reason for a refusal and never written to stderr. The pixels are
// those SDL_image gives for the same file through SDL's conversion to ARGB (samples of 16 bits cut
// to their high byte, grey of fewer bits stretched, no gamma applied, a transparency chunk as a
// colour key or as alpha), but for grey with a transparency colour, which SDL_image misreads as
// 16-bit RGB: here it is grey, the pixels of that grey transparent. Every chunk but the image
// header, palette, transparency, image data and end is passed over unread (text, colour profiles
// and the like change no pixel here), its checksum alone checked.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pixel_memory.h"

namespace plat {

// The picture's pixels as ARGB, with every pixel equal to colourKey made 0x00000000. Nothing, and
// `why` saying why, for bytes that are not a PNG, a picture larger than the game takes, chunks
// that are not whole or whose checksum does not match and image data that cannot fill the rows
// (PngChunksSound: refused before the library sees the file), data that ends early, and anything
// the library reports as an error or as damage (a warning about surplus image data after the last
// row, or about an ancillary chunk it drops, does not refuse: the picture is whole). Safe to call
// from any thread.
std::optional<ArgbPicture> DecodePng(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why);

}  // namespace plat
