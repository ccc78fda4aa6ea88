// platform/picture_limits.cpp: reading a picture's size from its header, walking a PNG's chunks
// and a JPEG's segments, and bounding a TGA's pixels by its bytes.
#include "platform/picture_limits.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

uint32_t Be16(const uint8_t* p) { return (static_cast<uint32_t>(p[0]) << 8) | p[1]; }
uint32_t Be32(const uint8_t* p) { return (Be16(p) << 16) | Be16(p + 2); }
uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::span<const uint8_t> b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }
// A start-of-image marker and the first byte of the next marker.
bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// The most pixels one packet of a run-length TGA gives: a run of 128 pixels, coded in a count
// byte and one pixel.
constexpr size_t kTgaLongestRun = 128;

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

// A JPEG segment that carries a length: its marker, where the marker stands and the length.
struct JpegSegment {
    uint8_t marker;
    size_t at;
    size_t length;
};

// The next segment with a length from `pos` on, fill bytes and markers without a length passed
// over; `pos` is moved past it. Empty at the end of the picture (D9), where bytes stand in place
// of a marker, or where a length is cut or too short.
std::optional<JpegSegment> NextJpegSegment(std::span<const uint8_t> b, size_t& pos) {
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
        if (marker == 0xD9 || pos + 4 > b.size()) return std::nullopt;
        const size_t length = Be16(b.data() + pos + 2);
        if (length < 2) return std::nullopt;
        const JpegSegment segment{marker, pos, length};
        pos += 2 + length;
        return segment;
    }
    return std::nullopt;
}

// Walks the segments up to the first start-of-frame marker (C0..CF but C4, C8 and CC), whose
// body is precision, height, width, the number of components and each one's id, sampling factors
// and table: where that marker is, when the frame header's size fields are inside the bytes.
// `hierarchical` (when given) is set when a define-hierarchical-progression segment comes first.
std::optional<size_t> JpegFrameAt(std::span<const uint8_t> b, bool* hierarchical = nullptr) {
    size_t pos = 2;
    while (const std::optional<JpegSegment> s = NextJpegSegment(b, pos)) {
        if (s->marker == 0xDA) return std::nullopt;   // a scan before any frame
        const bool frame = s->marker >= 0xC0 && s->marker <= 0xCF && s->marker != 0xC4 && s->marker != 0xC8 &&
                           s->marker != 0xCC;
        if (frame) {
            if (s->length < 7 || s->at + 9 > b.size()) return std::nullopt;
            return s->at;
        }
        if (s->marker == 0xDE && hierarchical != nullptr) *hierarchical = true;
    }
    return std::nullopt;
}

std::optional<PictureSize> JpegSize(std::span<const uint8_t> b) {
    const std::optional<size_t> frame = JpegFrameAt(b);
    if (!frame) return std::nullopt;
    return ClampedSize(Be16(b.data() + *frame + 7), Be16(b.data() + *frame + 5));
}

// The 18-byte TGA header holds width and height at 12 and 14 (little-endian).
std::optional<PictureSize> TgaSize(std::span<const uint8_t> b) {
    if (b.size() < 18) return std::nullopt;
    return ClampedSize(Le16(b.data() + 12), Le16(b.data() + 14));
}

// Samples per pixel of each PNG colour type: grey, -, RGB, palette, grey with alpha, -, RGBA.
int PngChannels(int colourType) {
    switch (colourType) {
        case 0: return 1;
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        case 6: return 4;
        default: return 0;
    }
}

// The bytes of filtered rows (each row a filter byte and its pixels' bits rounded up to bytes)
// that inflating a picture's data must give. An interlaced picture has seven passes, each a
// smaller picture of every so many pixels; an empty pass has no rows.
uint64_t PngFilteredBytes(uint64_t width, uint64_t height, uint64_t bitsPerPixel, bool interlaced) {
    auto rows = [&](uint64_t w, uint64_t h) { return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8); };
    if (!interlaced) return rows(width, height);
    struct Pass { uint64_t x0, y0, dx, dy; };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const Pass& p : kPasses) {
        const uint64_t w = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
        const uint64_t h = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
        total += rows(w, h);
    }
    return total;
}

}  // namespace

PictureFormat PictureFormatOf(std::span<const uint8_t> bytes) {
    if (IsPng(bytes)) return PictureFormat::Png;
    if (IsJpeg(bytes)) return PictureFormat::Jpeg;
    return PictureFormat::Tga;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes) {
    switch (PictureFormatOf(bytes)) {
        case PictureFormat::Png: return PngSize(bytes);
        case PictureFormat::Jpeg: return JpegSize(bytes);
        case PictureFormat::Tga: return TgaSize(bytes);
    }
    return std::nullopt;
}

bool PictureSizeAcceptable(std::span<const uint8_t> bytes) {
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    return size && size->width >= 1 && size->height >= 1 && size->width <= kMaxPictureSide &&
           size->height <= kMaxPictureSide;
}

std::optional<uint8_t> JpegFrameMarker(std::span<const uint8_t> bytes) {
    if (!IsJpeg(bytes)) return std::nullopt;
    bool hierarchical = false;
    const std::optional<size_t> frame = JpegFrameAt(bytes, &hierarchical);
    if (!frame) return std::nullopt;
    return hierarchical ? uint8_t{0xDE} : bytes[*frame + 1];
}

bool JpegCodingBounded(uint8_t frameMarker) { return frameMarker == 0xC0 || frameMarker == 0xC1 || frameMarker == 0xC2; }

uint64_t JpegScanDataBytes(std::span<const uint8_t> bytes) {
    if (!IsJpeg(bytes)) return 0;
    uint64_t total = 0;
    size_t pos = 2;
    while (const std::optional<JpegSegment> s = NextJpegSegment(bytes, pos)) {
        if (s->marker != 0xDA) continue;
        // The scan's coded data runs to the next marker but a restart marker; a 0xFF data byte
        // is coded as 0xFF 0x00, and fill bytes 0xFF may come before a marker.
        while (pos < bytes.size()) {
            if (bytes[pos] != 0xFF) {
                ++total;
                ++pos;
            } else if (pos + 1 < bytes.size() && bytes[pos + 1] == 0x00) {
                ++total;
                pos += 2;
            } else if (pos + 1 < bytes.size() && bytes[pos + 1] >= 0xD0 && bytes[pos + 1] <= 0xD7) {
                pos += 2;
            } else if (pos + 1 < bytes.size() && bytes[pos + 1] == 0xFF) {
                ++pos;
            } else {
                break;
            }
        }
    }
    return total;
}

std::string PictureSizeFault(std::span<const uint8_t> bytes) {
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    if (!size) return "no picture size can be read from its header";
    if (size->width < 1 || size->height < 1) return "it claims " + SizeText(size->width, size->height) + " pixels";
    if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
        return "it claims more than the " + SizeText(kMaxPictureSide, kMaxPictureSide) + " pixels the game takes";
    }
    return "";
}

bool JpegDataCanFill(std::span<const uint8_t> bytes) {
    const std::optional<uint8_t> marker = JpegFrameMarker(bytes);
    if (!marker || !JpegCodingBounded(*marker)) return false;
    const size_t frame = *JpegFrameAt(bytes);
    // Bits each block takes at the least, Huffman-coded: a sequential scan codes its DC
    // difference and at least an end of block (or a first AC coefficient), a progressive one at
    // least its DC difference in its first scan, each code one bit or more.
    const uint64_t bitsPerBlock = *marker == 0xC2 ? 1 : 2;
    const uint8_t* body = bytes.data() + frame + 4;   // precision, height, width, components
    const size_t length = Be16(bytes.data() + frame + 2);
    if (frame + 10 > bytes.size()) return false;
    const uint64_t height = Be16(body + 1), width = Be16(body + 3), components = body[5];
    if (components == 0 || length < 8 + 3 * components || frame + 2 + length > bytes.size()) return false;
    uint64_t widest = 1, tallest = 1;
    for (uint64_t c = 0; c < components; ++c) {
        const uint8_t sampling = body[6 + 3 * c + 1];
        widest = std::max<uint64_t>(widest, sampling >> 4);
        tallest = std::max<uint64_t>(tallest, sampling & 0x0F);
    }
    // Each component's blocks: its own size (the picture's, scaled by its sampling factors against
    // the largest) in blocks of 8 x 8, without the padding of interleaved scans.
    uint64_t blocks = 0;
    for (uint64_t c = 0; c < components; ++c) {
        const uint8_t sampling = body[6 + 3 * c + 1];
        const uint64_t w = (width * (sampling >> 4) + widest - 1) / widest;
        const uint64_t h = (height * (sampling & 0x0F) + tallest - 1) / tallest;
        blocks += (w + 7) / 8 * ((h + 7) / 8);
    }
    return JpegScanDataBytes(bytes) * 8 >= blocks * bitsPerBlock;
}

bool TgaCannotFill(std::span<const uint8_t> bytes) {
    if (bytes.size() < 18) {
        return true;
    }
    const int type = bytes[2];
    const bool runLength = type == 9 || type == 10 || type == 11;
    if (!runLength && type != 1 && type != 2 && type != 3) {
        return false;   // no picture type the reader takes: it refuses the file itself
    }
    const size_t mapEntries = bytes[1] != 0 ? Le16(bytes.data() + 5) : 0;
    const size_t mapEntryBytes = (static_cast<size_t>(bytes[7]) + 7) / 8;
    const size_t width = Le16(bytes.data() + 12);
    const size_t height = Le16(bytes.data() + 14);
    const size_t pixelBytes = (static_cast<size_t>(bytes[16]) + 7) / 8;
    const size_t pixelsAt = 18 + bytes[0] + mapEntries * mapEntryBytes;
    if (bytes.size() < pixelsAt) {
        return true;
    }
    const size_t data = bytes.size() - pixelsAt;
    if (!runLength) {
        return data < width * height * pixelBytes;
    }
    return data / (1 + pixelBytes) * kTgaLongestRun < width * height;
}

bool PngChunksSound(std::span<const uint8_t> bytes, std::string* damagedChunk) {
    if (!IsPng(bytes)) return false;
    uint64_t width = 0, height = 0, bitsPerPixel = 0, imageData = 0;
    bool interlaced = false;
    for (size_t at = 8;;) {
        if (bytes.size() - at < 12) return false;   // no room for a chunk's length, type and checksum
        const uint32_t length = Be32(bytes.data() + at);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return false;
        const uint8_t* type = bytes.data() + at + 4;
        const uint8_t* body = type + 4;
        // The checksum covers the type and the data; every chunk's must match, an ancillary
        // one's too. One that does not may come of a flipped bit in the length before it, which
        // it does not cover: the walk has then read it, and would read every chunk after, from
        // the wrong place. And the ancillary chunk a decoder would drop for its damage may be the
        // transparency chunk, whose loss changes the pixels (no other ancillary chunk does: no
        // gamma, colour profile or background is applied).
        if (libdeflate_crc32(0, type, size_t{length} + 4) != Be32(body + length)) {
            if (damagedChunk != nullptr) damagedChunk->assign(reinterpret_cast<const char*>(type), 4);
            return false;
        }
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (header != (at == 8)) return false;   // the image header first, and only there
        if (header) {
            if (length != 13) return false;
            width = Be32(body);
            height = Be32(body + 4);
            bitsPerPixel = uint64_t{body[8]} * static_cast<uint64_t>(PngChannels(body[9]));
            interlaced = body[12] != 0;
            if (width < 1 || height < 1 || width > static_cast<uint64_t>(kMaxPictureSide) ||
                height > static_cast<uint64_t>(kMaxPictureSide) || bitsPerPixel == 0) {
                return false;
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            imageData += length;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += size_t{length} + 12;
    }
    return imageData * kDeflateMostExpansion >= PngFilteredBytes(width, height, bitsPerPixel, interlaced);
}

}  // namespace plat
