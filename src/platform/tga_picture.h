// platform/tga_picture.h: decoding a TGA through SDL_image's TGA reader into ARGB pixels. A TGA
// has no signature: the reader checks the header and refuses what is not a TGA picture.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pixel_memory.h"

namespace plat {

// The picture's pixels as ARGB, with every pixel equal to colourKey (alpha included) made
// 0x00000000. Nothing, and `why` saying why, for empty bytes, a size outside 1..kMaxPictureSide,
// bytes that cannot hold the pixels the header claims (refused before the reader takes memory
// for them), whatever the reader refuses, and a picture the reader made by reading past the end
// of the bytes (its missing data would be made up).
std::optional<ArgbPicture> DecodeTga(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why);

}  // namespace plat
