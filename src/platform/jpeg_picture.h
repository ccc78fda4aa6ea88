// platform/jpeg_picture.h: decoding a JPEG through libjpeg into ARGB pixels, refusing a file whose
// data cannot fill its frame. Before the decoder takes memory for the picture, its coding must be
// one whose data can be bounded (Huffman-coded baseline, extended sequential or progressive) and
// its scans' coded bytes must hold the bits its blocks take at the least (picture_limits.h); while
// it decodes, any report of damaged data from the decoder (data ending before the picture is
// filled, a marker inside a scan, a bad code, a broken progression) stops it and refuses the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pixel_memory.h"

namespace plat {

// The most scans a progressive JPEG may have: each scan passes over the whole picture, and an
// encoder writes about ten.
inline constexpr int kMostJpegScans = 256;

// The most memory the decoder may take, its coefficient buffers for a progressive frame counted
// with everything it took before them: the coefficients of the largest picture the game takes
// (4096 square) in four full-size components, two bytes each, and 8 MB for the rest. No frame of
// a size and a component count the game takes needs more (more than four components are not
// converted); one that would is refused rather than decoded.
inline constexpr size_t kMostJpegDecoderMemory = size_t{4096} * 4096 * 4 * 2 + (size_t{8} << 20);

// The picture's pixels as ARGB (opaque: the colours libjpeg gives as RGB, its default slow
// integer transform and smooth colour upsampling; a four-component picture's bytes taken as
// blue, green, red and alpha), with every pixel equal to colourKey made 0x00000000. Nothing, and
// `why` saying why, for bytes that are not a JPEG, a frame larger than the game takes, a coding
// that cannot be bounded, data that cannot fill the frame, or anything the decoder reports as
// damaged. Safe to call from any thread.
std::optional<ArgbPicture> DecodeJpeg(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why);

}  // namespace plat
