// platform/picture_decode.h: a picture file's bytes made pixels, through one entry that knows the
// file by its signature and gives it to its decoder: a PNG to the fast decoder when it is of the
// common form (png_fast.h), else to libpng (png_picture.h); a JPEG to libjpeg (jpeg_picture.h);
// any other bytes to SDL_image's TGA reader (tga_picture.h). Each decoder applies its own bounds
// (picture_limits.h) before it takes memory for the picture. Textures are made of the pixels
// elsewhere (texture.h).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pixel_memory.h"

namespace plat {

// The picture's pixels as ARGB, row by row, with every pixel equal to colourKey (alpha included)
// made 0x00000000. Nothing, and `why` saying why, when the bytes are not a picture or not one
// whole: a picture is refused, before memory is taken for it where its header and size tell, when
// its bytes cannot hold what its header claims (a PNG's data, a JPEG's blocks, a TGA's pixels or
// runs), and during or after its decode when its decoder reports it damaged or read past the end
// of the bytes.
std::optional<ArgbPicture> DecodePicture(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why);

// The pixels DecodePicture gives, for a PNG of the common form (platform/png_fast.h) on the fast
// decoder; nothing for any other picture, which DecodePicture decodes. Safe to call from any
// thread, so pictures can be decoded side by side; the texture is made on the main thread
// (CreateTextureFromArgb). `*damaged` (when given) is set when the picture is of the common form
// but its data ends before its rows do: DecodePicture refuses it too, so there is nothing left to
// decode; it is false for every other outcome.
std::optional<ArgbPicture> DecodePictureOffThread(std::span<const uint8_t> bytes, uint32_t colourKey,
                                                  bool* damaged = nullptr);

}  // namespace plat
