// platform/picture_limits.h: the size a picture file claims, read from its header before it is
// decoded, so that a damaged or hostile file cannot make the decoder allocate gigabytes.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace plat {

// The largest side of a picture the game accepts. Its own pictures are at most 1024 wide.
inline constexpr int kMaxPictureSide = 4096;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Width and height from the header of a PNG (IHDR), a JPEG (the first start-of-frame segment) or,
// for bytes that are neither, a TGA (the header's size fields). Empty when the header is too short
// or, for a JPEG, holds no frame before its scan.
std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes);

// True when the header can be read and both sides are 1..kMaxPictureSide.
bool PictureSizeAcceptable(std::span<const uint8_t> bytes);

}  // namespace plat
