// platform/picture_limits.cpp: reading a picture's size from its header.
#include "platform/picture_limits.h"

#include <cstring>

namespace plat {

namespace {

uint32_t Be16(const uint8_t* p) { return (static_cast<uint32_t>(p[0]) << 8) | p[1]; }
uint32_t Be32(const uint8_t* p) { return (Be16(p) << 16) | Be16(p + 2); }
uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::span<const uint8_t> b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }
bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

std::optional<PictureSize> ClampedSize(uint32_t width, uint32_t height) {
    // Anything wider than an int is as unacceptable as a side of 4097.
    constexpr uint32_t kBeyond = static_cast<uint32_t>(kMaxPictureSide) + 1;
    return PictureSize{static_cast<int>(width > kBeyond ? kBeyond : width),
                       static_cast<int>(height > kBeyond ? kBeyond : height)};
}

// The image header chunk follows the signature: length, "IHDR", width, height (big-endian).
std::optional<PictureSize> PngSize(std::span<const uint8_t> b) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return ClampedSize(Be32(b.data() + 16), Be32(b.data() + 20));
}

// Walks the segments up to the first start-of-frame marker (C0..CF but C4, C8 and CC), whose
// body is precision, height, width.
std::optional<PictureSize> JpegSize(std::span<const uint8_t> b) {
    size_t pos = 2;
    while (pos + 1 < b.size()) {
        if (b[pos] != 0xFF) return std::nullopt;
        const uint8_t marker = b[pos + 1];
        if (marker == 0xFF) {   // fill byte
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {   // no length
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;   // end or scan before any frame
        if (pos + 4 > b.size()) return std::nullopt;
        const size_t length = Be16(b.data() + pos + 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || pos + 9 > b.size()) return std::nullopt;
            return ClampedSize(Be16(b.data() + pos + 7), Be16(b.data() + pos + 5));
        }
        pos += 2 + length;
    }
    return std::nullopt;
}

// The 18-byte TGA header holds width and height at 12 and 14 (little-endian).
std::optional<PictureSize> TgaSize(std::span<const uint8_t> b) {
    if (b.size() < 18) return std::nullopt;
    return ClampedSize(Le16(b.data() + 12), Le16(b.data() + 14));
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    if (IsJpeg(bytes)) return JpegSize(bytes);
    return TgaSize(bytes);
}

bool PictureSizeAcceptable(std::span<const uint8_t> bytes) {
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    return size && size->width >= 1 && size->height >= 1 && size->width <= kMaxPictureSide &&
           size->height <= kMaxPictureSide;
}

}  // namespace plat
