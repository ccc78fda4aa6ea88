// Picture sizes read from the headers of PNG, JPEG and TGA files before anything is decoded, the
// refusal of pictures larger than the game can use, of PNG files whose chunks are not whole or
// whose image data could not fill the rows their header claims, of TGA files whose bytes cannot
// hold their pixels, and of pictures whose reader runs past the end of their bytes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "call_memory.h"
#include "io_helpers.h"
#include "jpeg_builders.h"
#include "platform/picture_limits.h"
#include "platform/texture.h"
#include "sdl_allocations.h"

namespace {

using Bytes = std::vector<uint8_t>;
using jpegtest::JpegForm;
using jpegtest::LibjpegEncode;
using jpegtest::WithComment;
using jpegtest::WithFrameSize;
using jpegtest::WithoutScanData;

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

// Appends a chunk: its length, type, data and checksum.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBe(out, static_cast<uint32_t>(data.size()), 4);
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBe(out, static_cast<uint32_t>(libdeflate_crc32(0, out.data() + typeAt, data.size() + 4)), 4);
}

// A PNG of the given header whose image data is chunks of the given sizes (their bytes zero: only
// the chunks' frame is looked at), then an end chunk unless told; every checksum right.
Bytes PngOfChunks(uint32_t width, uint32_t height, uint8_t colourType, uint8_t interlace, std::vector<uint32_t> data,
                  bool end = true) {
    Bytes b = PngHeader(width, height);
    b[25] = colourType;
    b[28] = interlace;
    b.resize(29);   // the header's checksum made again
    PutBe(b, static_cast<uint32_t>(libdeflate_crc32(0, b.data() + 12, 17)), 4);
    for (uint32_t size : data) PutChunk(b, "IDAT", Bytes(size, 0));
    if (end) PutChunk(b, "IEND", {});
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

    Bytes chunk;   // a chunk before the image header
    PutChunk(chunk, "tIME", {});
    Bytes headerSecond = whole;
    headerSecond.insert(headerSecond.begin() + 8, chunk.begin(), chunk.end());
    EXPECT_FALSE(plat::PngChunksSound(headerSecond));
}

Bytes Flipped(Bytes b, size_t at, uint8_t bits) {
    b[at] ^= bits;
    return b;
}

// A changed byte anywhere in a chunk, its checksum or its type included, makes its checksum fail,
// an ancillary chunk's too; the chunk is named as its type stands. A length changed moves the walk
// into another chunk's bytes, whose "checksum" fails in turn. Other faults name no chunk.
TEST(PictureLimits, PngChunksMustMatchTheirChecksums) {
    // The image header at 8, its checksum at 29; the image data's chunk at 33 (its byte at 41, its
    // checksum at 42); the end chunk at 46 (its checksum at 54).
    const Bytes sound = PngOfChunks(1, 1, 2, 0, {1});
    Bytes text;
    PutChunk(text, "tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'});
    Bytes withText = sound;
    withText.insert(withText.begin() + 33, text.begin(), text.end());
    // Whether the file is sound, and the chunk named damaged.
    struct Case { const char* what; Bytes bytes; bool sound; std::string damaged; } cases[] = {
        {"sound", sound, true, ""},
        {"sound, with a text chunk", withText, true, ""},
        {"a bit of the image data", Flipped(sound, 41, 0x01), false, "IDAT"},
        {"a bit of the image data's checksum", Flipped(sound, 43, 0x80), false, "IDAT"},
        {"the image data's type made IDA4", Flipped(sound, 40, 0x60), false, "IDA4"},
        {"a bit of the width", Flipped(sound, 19, 0x02), false, "IHDR"},
        {"a bit of the header's checksum", Flipped(sound, 32, 0x04), false, "IHDR"},
        {"a bit of the end chunk's checksum", Flipped(sound, 55, 0x10), false, "IEND"},
        {"a bit of the text", Flipped(withText, 33 + 8 + 8, 0x20), false, "tEXt"},
        {"the image data's length made 3", Flipped(sound, 36, 0x02), false, "IDAT"},
        {"no end chunk", Cut(sound, 46), false, ""},
    };
    for (const auto& c : cases) {
        std::string damaged;
        EXPECT_EQ(plat::PngChunksSound(c.bytes, &damaged), c.sound) << c.what;
        EXPECT_EQ(damaged, c.damaged) << c.what;
    }
}

class PictureRefusal : public iotest::HeadlessFolder {};

// A TGA of 32-bit pixels (bytes blue, green, red, alpha) with its rows from the top: the header,
// then `data` (runs and pixels, or the plain pixels).
Bytes Tga(bool runLength, int width, int height, const Bytes& data) {
    Bytes b = {0, 0, static_cast<uint8_t>(runLength ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutBytes(b, {static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(height),
                 static_cast<uint8_t>(height >> 8), 32, 0x28});   // 8 alpha bits, the top row first
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes Repeated(const Bytes& part, size_t times) {
    Bytes b;
    for (size_t i = 0; i < times; ++i) b.insert(b.end(), part.begin(), part.end());
    return b;
}

// A 1 MB block is far more than any of these pictures' own memory and far less than what a
// 4096 x 4096 picture takes (64 MB).
constexpr size_t kLargeBlock = size_t{1} << 20;

// A header that claims far more pixels than the game takes is refused from the header alone: a
// decode would first take memory for all of them (65535 x 65535 x 4 bytes, 17 GB, for the TGA;
// 100000 x 100000 x 4, 40 GB, for the PNG). No texture is made, and the refusal takes no memory
// for the picture: the call is measured in a child of its own, whatever allocates there (the
// decoders, their libraries, std::vector), both the address space it maps and the memory it
// touches, against what a refused picture may take (the sanitizers' books alone touch a couple of
// megabytes there); and SDL, which a decoded picture's surface comes from, is asked for no large
// block in the test's own process.
TEST_F(PictureRefusal, AHugeRunLengthTgaMakesNoTextureAndAllocatesNothingLarge) {
    const std::string refused = "refused: it claims more than the 4096 x 4096 pixels the game takes";
    struct Case { const char* what; Bytes bytes; } cases[] = {
        {"run-length TGA claiming 65535 x 65535", TgaHeader(65535, 65535)},
        {"PNG claiming 100000 x 100000", PngHeader(100000, 100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const iotest::CallMemory memory = iotest::MemoryOfCall([&] {
            const plat::TextureHandle texture = plat::CreateTextureFromImage(c.bytes, 0);
            return texture == 0 ? "refused: " + plat::LastPictureFault() : std::string("a texture was made");
        });
        ASSERT_TRUE(memory.measured) << memory.failure;
        EXPECT_EQ(memory.note, refused);
        EXPECT_LT(memory.addressSpace, iotest::kRefusedPictureMemory);
        EXPECT_LT(memory.resident, iotest::kRefusedPictureMemory);

        const iotest::LargestSdlAllocation allocated;
        EXPECT_EQ(plat::CreateTextureFromImage(c.bytes, 0), 0);
        EXPECT_LT(allocated.bytes(), kLargeBlock);
    }
}

// A run-length packet gives 128 pixels at most from its count byte and one pixel: a TGA whose
// bytes cannot give the pixels it claims is refused before the reader takes memory for them (a
// 99-byte file claiming 4096 x 4096 took 64 MB and gave a picture of made-up pixels). A file that
// passes that bound but whose packets run past its end is refused after its decode. Sound files
// decode, pixel for pixel.
TEST_F(PictureRefusal, ATgaIsBoundedByItsBytesAndARunPastItsEndIsRefused) {
    const Bytes red = {0x00, 0x00, 0xFF, 0xFF};   // blue, green, red, alpha
    const Bytes blue = {0xFF, 0x00, 0x00, 0xFF};
    const Bytes runOfFourRed = Appended({0x83}, red);
    const Bytes fourRawBlue = Appended({0x03}, Repeated(blue, 4));
    const Bytes longestRun = Appended({0xFF}, red);   // 128 pixels
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<uint32_t> pixels;   // empty: refused
        const char* why;
    } cases[] = {
        {"runs and raw pixels for 4 x 2", Tga(true, 4, 2, Appended(runOfFourRed, fourRawBlue)),
         {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu}, ""},
        {"128 x 1 from one run: the most one packet gives", Tga(true, 128, 1, longestRun),
         std::vector<uint32_t>(128, 0xFFFF0000u), ""},
        {"129 x 1 from one run", Tga(true, 129, 1, longestRun), {}, "its 23 bytes cannot hold the 129 x 1 pixels"},
        {"99 bytes claiming 4096 x 4096", Tga(true, 4096, 4096, Appended(Repeated(Appended({0xFF}, red), 16), {0x00})), {},
         "its 99 bytes cannot hold the 4096 x 4096 pixels"},
        {"a raw packet of 128 pixels with 5 of them in the file", Tga(true, 16, 16, Appended({0x7F}, Repeated(red, 5))),
         {}, "its data ends before the 16 x 16 pixels"},
        {"a run whose pixel is cut", Tga(true, 8, 2, Appended(Appended({0x87}, red), {0x87, 0x00, 0x00})), {},
         "its data ends before the 8 x 2 pixels"},
        {"uncompressed, its last pixel cut", Tga(false, 2, 2, Cut(Repeated(red, 4), 15)), {},
         "its 33 bytes cannot hold the 2 x 2 pixels"},
        {"uncompressed, whole", Tga(false, 2, 1, Appended(red, blue)), {0xFFFF0000u, 0xFF0000FFu}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const iotest::LargestSdlAllocation allocated;
        const plat::TextureHandle texture = plat::CreateTextureFromImage(c.bytes, 0);
        if (c.pixels.empty()) {
            EXPECT_EQ(texture, 0);
            EXPECT_NE(plat::LastPictureFault().find(c.why), std::string::npos) << plat::LastPictureFault();
            EXPECT_LT(allocated.bytes(), kLargeBlock);
            continue;
        }
        ASSERT_NE(texture, 0) << plat::LastPictureFault();
        EXPECT_EQ(plat::ReadTexturePixels(texture), c.pixels);
        plat::ReleaseTexture(texture);
    }
}

// A JPEG SDL_image writes of a 64 x 48 picture.
Bytes SmallJpeg() {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 48; ++y) {
        auto* row = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int i = 0; i < 64 * 3; ++i) row[i] = static_cast<uint8_t>(i * 5 + y * 3);
    }
    Bytes buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int rc = IMG_SaveJPG_RW(picture, rw, 0, 90);
    buffer.resize(rc == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(picture);
    return buffer;
}

// Where a JPEG's scan (its coded pixels) begins: after its start-of-scan marker.
size_t ScanStart(const Bytes& jpeg) {
    for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2;
    }
    ADD_FAILURE() << "no scan";
    return jpeg.size();
}

// The ARGB pixels SDL_image gives for a picture (converted, as the game converts every picture it
// reads), or nothing.
std::vector<uint32_t> SdlImagePixels(const Bytes& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (decoded == nullptr) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb == nullptr) return {};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        pixels.insert(pixels.end(), line, line + argb->w);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

// The pictures libjpeg gives, in every coding the game takes, are the pixels SDL_image gives of
// them (RGB, the slow integer transform, smooth colour upsampling), at their own size.
TEST_F(PictureRefusal, JpegCodingsTheGameTakesDecodeAsSdlImageDecodesThem) {
    struct Case { const char* what; JpegForm form; uint8_t frame; } cases[] = {
        {"baseline 4:2:0", {}, 0xC0},
        {"baseline 4:4:4", {.fullColour = true}, 0xC0},
        {"baseline grey", {.grey = true}, 0xC0},
        {"progressive", {.progressive = true}, 0xC2},
        {"progressive grey", {.progressive = true, .grey = true}, 0xC2},
        {"extended sequential (two-byte tables)", {.quality = 3, .byteTables = false}, 0xC1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes jpeg = LibjpegEncode(61, 37, c.form);
        ASSERT_EQ(plat::JpegFrameMarker(jpeg), c.frame);
        const std::vector<uint32_t> expected = SdlImagePixels(jpeg);
        ASSERT_EQ(expected.size(), 61u * 37u);
        const plat::TextureHandle texture = plat::CreateTextureFromImage(jpeg, 0);
        ASSERT_NE(texture, 0) << plat::LastPictureFault();
        int width = 0, height = 0;
        ASSERT_TRUE(plat::GetTextureSize(texture, width, height));
        EXPECT_EQ(width, 61);
        EXPECT_EQ(height, 37);
        EXPECT_EQ(plat::ReadTexturePixels(texture), expected);
        plat::ReleaseTexture(texture);
    }
}

// A JPEG's frame can claim more than its data holds, and a decoder would fill the rest with
// made-up pixels. A Huffman-coded frame takes a bit or two a block at the least: a frame its
// scans' coded bytes cannot hold is refused before the decoder takes memory for it (neither the
// picture's pixels nor the decoder's buffers are mapped), whatever comments or tables pad the file. Arithmetic-coded, lossless and
// hierarchical frames have no such bound and are refused. A frame its data cannot fill but which
// passes the bound is refused on the decoder's report that the data ended, and so is a file cut
// short.
TEST_F(PictureRefusal, AJpegWhoseDataCannotFillItsFrameIsRefused) {
    const Bytes jpeg = SmallJpeg();
    ASSERT_GT(jpeg.size(), 200u);
    ASSERT_LT(jpeg.size(), 6144u) << "a 1024 x 1024 frame takes 6,144 bytes at the least";
    const plat::TextureHandle whole = plat::CreateTextureFromImage(jpeg, 0);
    ASSERT_NE(whole, 0) << plat::LastPictureFault();
    int width = 0, height = 0;
    ASSERT_TRUE(plat::GetTextureSize(whole, width, height));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    plat::ReleaseTexture(whole);
    const Bytes arithmetic = LibjpegEncode(64, 48, {.arithmetic = true});
    const Bytes progressive = LibjpegEncode(64, 48, {.progressive = true});
    // 4096 x 4096 grey takes 512 x 512 blocks, a bit each at the least in a progressive frame:
    // 32,768 bytes. Padded by a comment, the file is as long; its scans hold nothing.
    const Bytes greyProgressive = LibjpegEncode(64, 48, {.progressive = true, .grey = true});
    const Bytes emptyScans = WithFrameSize(WithComment(WithoutScanData(greyProgressive), 32768), 4096, 4096);
    // 1024 x 1040 grey, 16,640 blocks: 2,080 bytes; the file padded beyond, its coded data fewer.
    const Bytes paddedGrey = WithFrameSize(WithComment(greyProgressive, 2100), 1024, 1040);
    Bytes hierarchical = JpegHeader(16, 16);
    hierarchical.insert(hierarchical.begin() + 2, {0xFF, 0xDE, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00});
    struct Case { const char* what; Bytes bytes; std::string why; } cases[] = {
        // 4:2:0, as the encoder samples colour: 512 x 512 blocks of brightness and 256 x 256 of
        // each colour, two bits each at the least (98,304 bytes).
        {"a frame of 4096 x 4096", WithFrameSize(jpeg, 4096, 4096), "bytes of coded data cannot hold the 4096 x 4096 pixels"},
        {"a frame of 1024 x 1024", WithFrameSize(jpeg, 1024, 1024), "bytes of coded data cannot hold the 1024 x 1024 pixels"},
        {"empty progressive scans after a 32,768-byte comment, claiming 4096 x 4096", emptyScans,
         "its 0 bytes of coded data cannot hold the 4096 x 4096 pixels"},
        {"grey progressive padded by a comment, claiming 1024 x 1040", paddedGrey,
         "bytes of coded data cannot hold the 1024 x 1040 pixels"},
        {"a frame twice its height", WithFrameSize(jpeg, 64, 96), "its data ends before the 64 x 96 pixels"},
        {"a progressive frame twice its height", WithFrameSize(progressive, 64, 96), "its data ends before the 64 x 96 pixels"},
        {"cut halfway through its scan", Cut(jpeg, (ScanStart(jpeg) + jpeg.size()) / 2), "its data ends before the 64 x 48 pixels"},
        {"arithmetic-coded", arithmetic, "its frame is arithmetic-coded"},
        {"arithmetic-coded, claiming 4096 x 4096", WithFrameSize(arithmetic, 4096, 4096), "its frame is arithmetic-coded"},
        {"lossless", JpegHeader(16, 16, 0xC3), "its frame is lossless"},
        {"hierarchical", hierarchical, "its frame is hierarchical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Measured in a child: neither the picture's pixels nor the decoder's coefficients are
        // mapped for a file refused before its decode, nor for one whose data ends at once.
        const iotest::CallMemory memory = iotest::MemoryOfCall([&] { plat::CreateTextureFromImage(c.bytes, 0); });
        ASSERT_TRUE(memory.measured) << memory.failure;
        EXPECT_LT(memory.addressSpace, iotest::kRefusedPictureMemory);
        EXPECT_LT(memory.resident, iotest::kRefusedPictureMemory);
        EXPECT_EQ(plat::CreateTextureFromImage(c.bytes, 0), 0);
        EXPECT_NE(plat::LastPictureFault().find(c.why), std::string::npos) << plat::LastPictureFault();
    }
    // The bound: the blocks' bits at the least, against the scans' coded bytes.
    EXPECT_TRUE(plat::JpegDataCanFill(jpeg));
    EXPECT_TRUE(plat::JpegDataCanFill(progressive));
    EXPECT_FALSE(plat::JpegDataCanFill(WithFrameSize(jpeg, 1024, 1024)));
    EXPECT_FALSE(plat::JpegDataCanFill(arithmetic));
    EXPECT_FALSE(plat::JpegDataCanFill(TgaHeader(16, 16)));
}

// The coded bytes of a scan run from its header to the next marker but a restart marker; a
// stuffed 0xFF 0x00 is one byte, fill bytes before a marker are none, and no other segment counts.
TEST(PictureLimits, JpegScanDataIsTheScansCodedBytesAlone) {
    const Bytes scanHeader = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
    Bytes file = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x66};   // a comment of 100 bytes
    file.resize(file.size() + 100, 0x41);
    file = Appended(file, scanHeader);
    PutBytes(file, {0x12, 0x34, 0xFF, 0x00, 0x56, 0xFF, 0xD3, 0x78, 0xFF, 0xFF, 0xC4, 0x00, 0x03, 0x00});   // 5, a table
    file = Appended(file, scanHeader);
    PutBytes(file, {0x01, 0x02, 0x03, 0xFF, 0xD9});   // 3, the end
    struct Case { const char* what; Bytes bytes; uint64_t coded; } cases[] = {
        {"two scans", file, 8},
        {"bytes after the end are not read", Appended(file, {1, 2, 3, 4}), 8},
        {"the second scan cut, a lone 0xFF last", Cut(file, file.size() - 1), 8},
        {"the second scan's data cut", Cut(file, file.size() - 3), 7},
        {"no scan", Cut(file, 106), 0},
        {"not a JPEG", TgaHeader(16, 16), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::JpegScanDataBytes(c.bytes), c.coded) << c.what;
}

// Huffman-coded frames of blocks are bounded; arithmetic-coded, lossless and hierarchical ones
// are not, and a hierarchical progression segment before the frame makes it hierarchical.
TEST(PictureLimits, OnlyHuffmanCodedFramesOfBlocksAreBounded) {
    struct Case { uint8_t marker; bool bounded; } cases[] = {
        {0xC0, true},  {0xC1, true},  {0xC2, true},  {0xC3, false}, {0xC5, false}, {0xC6, false}, {0xC7, false},
        {0xC9, false}, {0xCA, false}, {0xCB, false}, {0xCD, false}, {0xCE, false}, {0xCF, false},
    };
    for (const Case& c : cases) {
        const Bytes header = JpegHeader(16, 16, c.marker);
        EXPECT_EQ(plat::JpegFrameMarker(header), c.marker);
        EXPECT_EQ(plat::JpegCodingBounded(c.marker), c.bounded) << std::hex << int{c.marker};
    }
    Bytes hierarchical = JpegHeader(16, 16);
    hierarchical.insert(hierarchical.begin() + 2, {0xFF, 0xDE, 0x00, 0x04, 0x00, 0x00});
    EXPECT_EQ(plat::JpegFrameMarker(hierarchical), uint8_t{0xDE});
    EXPECT_FALSE(plat::JpegCodingBounded(0xDE));
    EXPECT_EQ(plat::JpegFrameMarker(TgaHeader(16, 16)), std::nullopt);
    EXPECT_EQ(plat::JpegFrameMarker(Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}), std::nullopt);
}

// Uncompressed, a TGA holds every pixel; run-length coded, each packet of a count byte and a
// pixel gives 128 pixels at most. The pixels start after the header, its identification field
// and its colour map.
TEST(PictureLimits, ATgaCannotFillWhatItsBytesCannotHold) {
    const Bytes red = {0x00, 0x00, 0xFF, 0xFF};
    Bytes mapped = Tga(false, 2, 1, Repeated({0x00}, 2));   // 8-bit colour-mapped, 3 entries of 24 bits
    mapped[1] = 1;
    mapped[2] = 1;
    mapped[5] = 3;
    mapped[7] = 24;
    mapped[16] = 8;
    mapped.insert(mapped.begin() + 18, 9, 0x7F);
    Bytes identified = Tga(false, 2, 1, Repeated(red, 2));
    identified[0] = 5;
    struct Case { const char* what; Bytes bytes; bool cannot; } cases[] = {
        {"uncompressed, every pixel", Tga(false, 4, 2, Repeated(red, 8)), false},
        {"uncompressed, a byte short", Cut(Tga(false, 4, 2, Repeated(red, 8)), 18 + 31), true},
        {"run-length, 128 pixels from one packet", Tga(true, 128, 1, Appended({0xFF}, red)), false},
        {"run-length, 129 pixels from one packet", Tga(true, 129, 1, Appended({0xFF}, red)), true},
        {"run-length, 256 pixels from two packets", Tga(true, 16, 16, Repeated(Appended({0xFF}, red), 2)), false},
        {"colour-mapped, the map and every pixel", mapped, false},
        {"colour-mapped, the map cut", Cut(mapped, 18 + 8), true},
        {"an identification field counted before the pixels", identified, true},
        {"the header cut", Cut(Tga(false, 1, 1, red), 17), true},
        {"a type the reader does not take", Appended({0, 0, 7}, Bytes(15, 0)), false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::TgaCannotFill(c.bytes), c.cannot) << c.what;
}

}  // namespace
