// Picture sizes read from the headers of PNG, JPEG and TGA files before anything is decoded, and
// the refusal of pictures larger than the game can use.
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

class PictureRefusal : public iotest::HeadlessFolder {};

TEST_F(PictureRefusal, AHugeRunLengthTgaMakesNoTextureAndAllocatesNothingLarge) {
    // Decoding would first allocate 65535 x 65535 x 4 bytes (17 GB); it is refused before.
    EXPECT_EQ(plat::CreateTextureFromImage(TgaHeader(65535, 65535), 0), 0);
    EXPECT_EQ(plat::CreateTextureFromImage(PngHeader(100000, 100000), 0), 0);
}

}  // namespace
