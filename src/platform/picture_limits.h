// platform/picture_limits.h: the size a picture file claims, read from its header before it is
// decoded, so that a damaged or hostile file cannot make the decoder allocate gigabytes; and for
// a PNG, a JPEG or a TGA, whether its data could fill what its header claims (a PNG's chunks
// whole too, a JPEG's coding one whose data can be bounded). Every bound a picture meets before
// its decoder takes memory for it is here.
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

// What a picture file is: a PNG or a JPEG by its signature, a TGA (which has none) otherwise.
enum class PictureFormat { Png, Jpeg, Tga };
PictureFormat PictureFormatOf(std::span<const uint8_t> bytes);

// A size as the refusals name it: "4096 x 4096".
std::string SizeText(int width, int height);

// Width and height from the header of a PNG (IHDR), a JPEG (the first start-of-frame segment) or,
// for bytes that are neither, a TGA (the header's size fields). Empty when the header is too short
// or, for a JPEG, holds no frame before its scan.
std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes);

// True when the header can be read and both sides are 1..kMaxPictureSide.
bool PictureSizeAcceptable(std::span<const uint8_t> bytes);

// Why the header's size is refused (none can be read, a side is empty, or it is beyond what the
// game takes); empty when PictureSizeAcceptable.
std::string PictureSizeFault(std::span<const uint8_t> bytes);

// The marker of a JPEG's frame: its first start-of-frame marker (0xC0..0xCF but 0xC4, 0xC8 and
// 0xCC), or 0xDE when a define-hierarchical-progression segment comes before it. Empty for bytes
// that are not a JPEG or hold no frame header before their first scan.
std::optional<uint8_t> JpegFrameMarker(std::span<const uint8_t> bytes);

// True for the frames whose data can be bounded, and so the frames the game takes: Huffman-coded
// frames of blocks, baseline (0xC0), extended sequential (0xC1) and progressive (0xC2). An
// arithmetic-coded frame (0xC9..0xCF) has no floor of bits per block, and a lossless (0xC3) or
// hierarchical (0xC5..0xC7, 0xDE) one does not count in blocks.
bool JpegCodingBounded(uint8_t frameMarker);

// The entropy-coded bytes of a JPEG's scans: what follows each scan header up to the next marker
// but a restart marker, a stuffed 0xFF 0x00 counted once. Comments, tables and every other
// segment are not counted.
uint64_t JpegScanDataBytes(std::span<const uint8_t> bytes);

// True when the bytes are a JPEG whose frame is one JpegCodingBounded takes, whose frame header is
// whole and whose scans' coded data (JpegScanDataBytes) holds at least the bits its blocks take at
// the least (every block of every component a bit in a progressive frame, two in a sequential
// one): a frame its data cannot fill would be decoded into a picture of filler.
bool JpegDataCanFill(std::span<const uint8_t> bytes);

// True when the bytes cannot be a TGA picture of the size its header claims: the header is cut,
// the colour map runs past the end, or the pixel data is shorter than the pixels (uncompressed)
// or than one packet of a count byte and a pixel for every 128 pixels (run-length coded, the most
// a packet gives). False for a picture type the TGA reader does not take: it refuses those itself.
bool TgaCannotFill(std::span<const uint8_t> bytes);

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
