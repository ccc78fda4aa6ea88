// Picture sizes read from the headers of PNG, JPEG and TGA files before anything is decoded, the
// refusal of pictures larger than the game can use, and of PNG files whose chunks are not whole or
// whose image data could not fill the rows their header claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "io_helpers.h"
#include "platform/picture_limits.h"
#include "platform/texture.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutBe(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
// Byte by byte: GCC 12 at -O3 warns of a false overrun in a vector's insert of a brace list.
void PutBytes(Bytes& out, std::initializer_list<uint8_t> bytes) {
    for (uint8_t byte : bytes) out.push_back(byte);
}

// A PNG signature and image header chunk; nothing after it.
Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    PutBe(b, width, 4);
    PutBe(b, height, 4);
    PutBytes(b, {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A JPEG with an application segment (and a restart-free fill byte) before its frame header.
Bytes JpegHeader(uint32_t width, uint32_t height, uint8_t frameMarker = 0xC0) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    PutBytes(b, {0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00});   // a table segment, not a frame
    PutBytes(b, {0xFF, 0xFF, frameMarker, 0x00, 0x11, 0x08});
    PutBe(b, height, 2);
    PutBe(b, width, 2);
    PutBytes(b, {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    return b;
}

// An 18-byte TGA header (run-length true colour) and a few bytes of data: 55 bytes in all.
Bytes TgaHeader(uint32_t width, uint32_t height) {
    Bytes b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    b.push_back(static_cast<uint8_t>(width));
    b.push_back(static_cast<uint8_t>(width >> 8));
    b.push_back(static_cast<uint8_t>(height));
    b.push_back(static_cast<uint8_t>(height >> 8));
    PutBytes(b, {32, 8});
    b.resize(55, 0xFF);
    return b;
}

Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

TEST(PictureLimits, SizesAreReadFromEachHeader) {
    struct Case { const char* what; Bytes bytes; int width, height; } cases[] = {
        {"png", PngHeader(640, 480), 640, 480},
        {"jpeg baseline", JpegHeader(1024, 512), 1024, 512},
        {"jpeg progressive", JpegHeader(300, 200, 0xC2), 300, 200},
        {"tga", TgaHeader(256, 128), 256, 128},
        {"tga claiming 65535 square", TgaHeader(65535, 65535), 4097, 4097},
        {"png claiming 2^31", PngHeader(0x80000000u, 16), 4097, 16},
    };
    for (const auto& c : cases) {
        const auto size = plat::ReadPictureSize(c.bytes);
        ASSERT_TRUE(size.has_value()) << c.what;
        EXPECT_EQ(size->width, c.width) << c.what;
        EXPECT_EQ(size->height, c.height) << c.what;
    }
}

TEST(PictureLimits, OnlyReadableSizesUpToTheLimitAreAccepted) {
    struct Case { const char* what; Bytes bytes; bool ok; } cases[] = {
        {"4096 square png", PngHeader(4096, 4096), true},
        {"4097 wide png", PngHeader(4097, 1), false},
        {"4097 high jpeg", JpegHeader(16, 4097), false},
        {"65535 square tga", TgaHeader(65535, 65535), false},
        {"zero-wide tga", TgaHeader(0, 16), false},
        {"png cut inside its header", Cut(PngHeader(16, 16), 20), false},
        {"jpeg with a scan before any frame", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, false},
        {"jpeg segment running past the end", Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 1, 2}, false},
        {"a few bytes", Bytes{1, 2, 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::PictureSizeAcceptable(c.bytes), c.ok) << c.what;
}

// A PNG of the given header whose image data is chunks of the given sizes (their bytes and every
// checksum zero: only the chunks' frame is looked at), then an end chunk unless told.
Bytes PngOfChunks(uint32_t width, uint32_t height, uint8_t colourType, uint8_t interlace, std::vector<uint32_t> data,
                  bool end = true) {
    Bytes b = PngHeader(width, height);
    b[25] = colourType;
    b[28] = interlace;
    for (uint32_t size : data) {
        PutBe(b, size, 4);
        b.insert(b.end(), {'I', 'D', 'A', 'T'});
        b.resize(b.size() + size + 4, 0);
    }
    if (end) b.insert(b.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    return b;
}

Bytes Appended(Bytes b, const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
    return b;
}

// Deflate makes at most 1032 bytes of one. A 4096 x 4096 RGBA picture's rows are 4096 x (1 + 16384)
// = 67,112,960 bytes: 65,032 bytes of data (67,113,024 at most) can fill them, 65,031 (67,111,992)
// cannot. Interlaced, its seven passes' rows are 67,116,544 bytes (passes of 512 x 512, 512 x 512,
// 1024 x 512, 1024 x 1024, 2048 x 1024, 2048 x 2048 and 4096 x 2048 pixels, each row with its filter
// byte): 65,036 bytes are needed.
TEST(PictureLimits, PngChunksMustBeWholeAndTheirDataAbleToFillTheRows) {
    const Bytes whole = PngOfChunks(4096, 4096, 6, 0, {65032});
    struct Case { const char* what; Bytes bytes; bool sound; } cases[] = {
        {"data that can just fill the rows", whole, true},
        {"one byte less", PngOfChunks(4096, 4096, 6, 0, {65031}), false},
        {"the data in two chunks", PngOfChunks(4096, 4096, 6, 0, {30000, 35032}), true},
        {"interlaced, as much data", PngOfChunks(4096, 4096, 6, 1, {65035}), false},
        {"interlaced, enough for its passes", PngOfChunks(4096, 4096, 6, 1, {65036}), true},
        {"1 x 1 RGB (4 bytes of rows) from one byte", PngOfChunks(1, 1, 2, 0, {1}), true},
        {"no image data", PngOfChunks(1, 1, 2, 0, {}), false},
        {"bytes after the end chunk", Appended(whole, {1, 2, 3}), true},
        {"no end chunk", PngOfChunks(4096, 4096, 6, 0, {65032}, false), false},
        {"the end chunk's checksum cut", Cut(whole, whole.size() - 1), false},
        {"a chunk length running past the end", Cut(whole, whole.size() - 13), false},
        {"the header only", PngHeader(16, 16), false},
        {"4097 wide", PngOfChunks(4097, 1, 6, 0, {100}), false},
        {"an unknown colour type", PngOfChunks(16, 16, 5, 0, {100}), false},
        {"not a PNG", TgaHeader(16, 16), false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::PngChunksSound(c.bytes), c.sound) << c.what;

    Bytes headerSecond = whole;   // a chunk before the image header
    headerSecond.insert(headerSecond.begin() + 8, {0, 0, 0, 0, 't', 'I', 'M', 'E', 0, 0, 0, 0});
    EXPECT_FALSE(plat::PngChunksSound(headerSecond));
}

class PictureRefusal : public iotest::HeadlessFolder {};

TEST_F(PictureRefusal, AHugeRunLengthTgaMakesNoTextureAndAllocatesNothingLarge) {
    // Decoding would first allocate 65535 x 65535 x 4 bytes (17 GB); it is refused before.
    EXPECT_EQ(plat::CreateTextureFromImage(TgaHeader(65535, 65535), 0), 0);
    EXPECT_EQ(plat::CreateTextureFromImage(PngHeader(100000, 100000), 0), 0);
}

}  // namespace
