// platform/picture_limits.h: the size a picture file claims, read from its header before it is
// decoded, so that a damaged or hostile file cannot make the decoder allocate gigabytes; and for
// a PNG or a JPEG, whether its data could fill what its header claims (a PNG's chunks whole too).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

// True when the bytes are a JPEG whose frame header is whole and, for a Huffman-coded frame of
// blocks (sequential or progressive), whose bytes hold at least the bits its blocks take at the
// least (every block of every component a bit or two): a frame its data cannot fill would be
// decoded into a picture of filler. Other frames (arithmetic-coded, lossless) are not bounded.
bool JpegDataCanFill(std::span<const uint8_t> bytes);

// The most bytes deflate can make of one compressed byte: a 258-byte copy coded in two bits.
inline constexpr uint64_t kDeflateMostExpansion = 1032;

// True when the bytes are a PNG whose chunks run whole from the image header (the first chunk) to
// the end chunk, every length inside the bytes and every checksum matching its chunk, whose sides
// are 1..kMaxPictureSide, and whose image data, inflated at deflate's most, could fill the filtered
// rows its header claims (every pass of an interlaced picture counted). A file that fails would
// make a decoder read past its end, commit memory that its data cannot fill, or meet damage that
// the PNG library reports on stderr rather than to its caller. When a checksum does not match and
// `damagedChunk` is given, it is set to that chunk's type, its four bytes as they stand.
bool PngChunksSound(std::span<const uint8_t> bytes, std::string* damagedChunk = nullptr);

}  // namespace plat
