// The fast decode of the common PNG form gives exactly the pixels SDL_image's general decode
// gives, for every picture of the built kit and for RGB and RGBA pictures SDL_image encodes; it
// leaves damaged files and other forms to the general decoder, and refuses, as the whole picture
// path does, the damaged files the general decoder refuses or would hang on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/scramble.h"
#include "call_memory.h"
#include "io_helpers.h"
#include "platform/png_fast.h"
#include "platform/png_picture.h"
#include "png_builders.h"
#include "platform/texture.h"
#include "support/stderr_watch.h"

namespace {

namespace fs = std::filesystem;
using namespace pngtest;

std::vector<uint32_t> FastDecode(const std::vector<uint8_t>& bytes, uint32_t key) {
    const std::optional<plat::ArgbPicture> picture = plat::DecodeCommonPng(bytes, key);
    if (!picture) return {};
    return std::vector<uint32_t>(picture->pixels.begin(), picture->pixels.end());
}

std::vector<uint8_t> Encode(SDL_Surface* surface) {
    std::vector<uint8_t> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int rc = IMG_SavePNG_RW(surface, rw, 0);
    buffer.resize(rc == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    return buffer;
}

// A picture of noise and smooth ramps (so the encoder picks every row filter), with the key colour
// scattered in it: 32-bit with alpha, or 24-bit.
std::vector<uint8_t> Picture(bool alpha, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const uint32_t noise = seed >> 8;
            const uint32_t ramp = 0xFF000000u | static_cast<uint32_t>((x * 3) & 0xFF) << 16 |
                                  static_cast<uint32_t>((y * 5) & 0xFF) << 8 | static_cast<uint32_t>((x + y) & 0xFF);
            uint32_t v = (y / 8) % 3 == 0 ? (noise | 0xFF000000u) : (y / 8) % 3 == 1 ? ramp : (noise & 0xFF3F3F3Fu);
            if ((x * 7 + y) % 11 == 0) v = plat::kPictureColourKey;
            row[x] = v;
        }
    }
    SDL_Surface* saved = s;
    if (!alpha) saved = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    std::vector<uint8_t> bytes = Encode(saved);
    if (saved != s) SDL_FreeSurface(saved);
    SDL_FreeSurface(s);
    return bytes;
}

TEST(PngFast, EveryPictureOfTheKitDecodesAsTheGeneralDecoderDecodesIt) {
    int decoded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_KIT_FOLDER) / "data")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        base::ToggleScramble(bytes);
        if (bytes.size() < 8 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') continue;
        SCOPED_TRACE(entry.path().string());
        const std::vector<uint32_t> general = SdlImageDecode(bytes, plat::kPictureColourKey);
        const std::vector<uint32_t> fast = FastDecode(bytes, plat::kPictureColourKey);
        if (fast.empty()) continue;   // another form: the general decoder's
        ASSERT_EQ(fast, general);
        ++decoded;
    }
    EXPECT_GT(decoded, 100) << "the kit's pictures take the common form";
}

TEST(PngFast, RgbAndRgbaPicturesOfEveryRowFilterDecodeAsTheGeneralDecoderDecodesThem) {
    for (const bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "RGBA" : "RGB");
        const std::vector<uint8_t> bytes = Picture(alpha, 203, 96);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes[25], alpha ? 6 : 2) << "colour type";
        const std::vector<uint32_t> fast = FastDecode(bytes, plat::kPictureColourKey);
        ASSERT_FALSE(fast.empty());
        EXPECT_EQ(fast, SdlImageDecode(bytes, plat::kPictureColourKey));
        // The texture made of such a picture holds the same pixels.
        const plat::TextureHandle texture = plat::CreateTextureFromImage(bytes, plat::kPictureColourKey);
        EXPECT_EQ(plat::ReadTexturePixels(texture), fast);
        plat::ReleaseTexture(texture);
    }
}

// Damage of any kind, and the forms it does not take, are left to the general decoder.
TEST(PngFast, DamagedFilesAndOtherFormsAreLeftToTheGeneralDecoder) {
    const std::vector<uint8_t> good = Picture(true, 64, 40);
    ASSERT_TRUE(plat::DecodeCommonPng(good, plat::kPictureColourKey).has_value());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto damaged = [&](const char* what, auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        cases.push_back({what, std::move(b)});
    };
    damaged("a byte of the image data changed", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x40; });
    damaged("cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() * 2 / 3); });
    damaged("no end chunk", [](std::vector<uint8_t>& b) { b.resize(b.size() - 12); });
    damaged("not a PNG", [](std::vector<uint8_t>& b) { b[1] = 'Q'; });
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 8, SDL_PIXELFORMAT_INDEX8);
    cases.push_back({"a palette picture", Encode(paletted)});
    SDL_FreeSurface(paletted);
    for (const Case& c : cases) {
        EXPECT_FALSE(plat::DecodeCommonPng(c.bytes, plat::kPictureColourKey).has_value()) << c.what;
    }
}

// Damaged files that the general decoder refuses (or, for the first, read past its end for ever):
// the fast decoder refuses each, and the whole picture path gives no texture for it, at once. Where
// a sound file differs from the damaged one only in the damage, the sound one decodes, the same on
// both decoders: what is refused is the damage.
TEST(PngFast, DamagedFilesTheGeneralDecoderRefusesAreRefusedOnEveryPath) {
    // 100 x 24 RGB; every row unfiltered and the same 300 bytes of noise, so the compressed stream
    // copies each row from the one before, 301 bytes back.
    std::vector<uint8_t> row = {0};
    uint32_t seed = 99;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        row.push_back(static_cast<uint8_t>(seed >> 16));
    }
    std::vector<uint8_t> rows;
    for (int y = 0; y < 24; ++y) rows.insert(rows.end(), row.begin(), row.end());
    const std::vector<uint8_t> stream = Zlib(rows);
    ASSERT_EQ(stream[0], 0x78) << "a 32 kB window";
    auto picture = [&](std::vector<Chunk> before, const std::vector<uint8_t>& data, bool end = true) {
        std::vector<Chunk> chunks = {Header(100, 24, 2)};
        chunks.insert(chunks.end(), before.begin(), before.end());
        chunks.push_back({"IDAT", data});
        if (end) chunks.push_back({"IEND", {}});
        return Assemble(chunks);
    };
    const Chunk palette{"PLTE", {0, 0, 0, 255, 255, 255}};
    std::vector<uint8_t> runningPast = picture({}, stream);
    runningPast[33] = 0x40;   // the image data chunk's length (after the signature and header): 1 GB

    struct Case {
        const char* what;
        std::vector<uint8_t> damaged;
        std::optional<std::vector<uint8_t>> sound;
    };
    const std::vector<Case> cases = {
        {"a stream cut, an empty IDAT and the end of the file",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
          0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
          0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x03, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xaa,
          0x67, 0x82, 0xbe, 0x00, 0x00, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54, 0x35, 0xaf, 0x06, 0x1e},
         std::nullopt},
        {"no end chunk", picture({}, stream, false), picture({}, stream)},
        {"a chunk length running past the end", runningPast, std::nullopt},
        {"a chunk type with a digit", picture({{"li7e", {1, 2}}}, stream), picture({{"liTe", {1, 2}}}, stream)},
        {"a second palette", picture({palette, palette}, stream), picture({palette}, stream)},
        {"a 256-byte window under copies from 301 bytes back", picture({}, WithWindow(stream, 8)),
         picture({}, WithWindow(stream, 15))},
        {"a 4096 x 4096 header over 11 bytes of image data",
         Assemble({Header(4096, 4096, 2), {"IDAT", Zlib(std::vector<uint8_t>(2, 0))}, {"IEND", {}}}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(plat::DecodeCommonPng(c.damaged, plat::kPictureColourKey).has_value());
        EXPECT_EQ(plat::CreateTextureFromImage(c.damaged, plat::kPictureColourKey), 0);
        if (!c.sound) continue;
        const std::vector<uint32_t> fast = FastDecode(*c.sound, plat::kPictureColourKey);
        ASSERT_EQ(fast.size(), 100u * 24u);
        EXPECT_EQ(fast, SdlImageDecode(*c.sound, plat::kPictureColourKey));
        EXPECT_EQ(fast[0], 0xFF000000u | uint32_t{row[1]} << 16 | uint32_t{row[2]} << 8 | row[3]);
    }
}

// A picture with a damaged chunk (a bit flipped in its bytes, its checksum left as written) is
// refused, on every path, with the chunk named, and nothing reaches stderr: the PNG library, which
// names such damage there in its own words and no file, is never given the file. That holds for
// an ancillary chunk too, whose damage the library would only warn of before showing the picture.
TEST(PngFast, APictureWithADamagedChunkIsRefusedNamingItAndNothingReachesStderr) {
    const std::vector<uint8_t> sound = Picture(true, 64, 40);
    ASSERT_GT(sound.size(), 2000u);
    ASSERT_EQ(std::string(sound.begin() + 37, sound.begin() + 41), "IDAT") << "the image data follows the header";
    // The same picture with a text chunk after its header.
    std::vector<uint8_t> withText(sound.begin(), sound.begin() + 33);
    const std::vector<uint8_t> text = Assemble({{"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'}}});
    withText.insert(withText.end(), text.begin() + 8, text.end());
    withText.insert(withText.end(), sound.begin() + 33, sound.end());
    const std::vector<uint32_t> pixels = FastDecode(sound, plat::kPictureColourKey);
    ASSERT_EQ(FastDecode(withText, plat::kPictureColourKey), pixels);

    auto flipped = [](std::vector<uint8_t> b, size_t at, uint8_t bits) {
        b[at] ^= bits;
        return b;
    };
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* why; } cases[] = {
        {"a bit of the image data", flipped(sound, sound.size() / 2, 0x08), "its IDAT chunk is damaged"},
        {"a bit of the text", flipped(withText, 33 + 8 + 9, 0x01), "its tEXt chunk is damaged"},
        {"the image data's type made IDA4", flipped(sound, 40, 0x60), "a chunk is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::StderrWatch watch;
        EXPECT_FALSE(plat::DecodeCommonPng(c.bytes, plat::kPictureColourKey).has_value());
        EXPECT_EQ(plat::CreateTextureFromImage(c.bytes, plat::kPictureColourKey), 0);
        EXPECT_EQ(plat::LastPictureFault(), std::string(c.why) + ": its checksum does not match");
        EXPECT_EQ(watch.Take(), "");
    }
}

// Noise of `size` bytes, which deflate cannot shrink.
std::vector<uint8_t> Noise(size_t size) {
    std::vector<uint8_t> bytes(size);
    uint32_t seed = 4321;
    for (uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

class PngRefusal : public iotest::HeadlessFolder {};

// A PNG of the common form, whole and with every checksum right, whose image data is enough to
// pass the bound on its rows but inflates to fewer bytes than they take, is damaged beyond any
// decoder: the general decoder (libpng) refuses it too, but only after zeroing a buffer for all
// its rows (64 MB for 4096 x 4096). The fast path maps the rows' memory, touches only the pages it
// inflates into, refuses the file itself and never hands it on: measured in a child process, the
// call touches a few megabytes at the most. Inflated data longer than the rows is left to the
// general decoder, which reads past the surplus.
TEST_F(PngRefusal, ImageDataThatEndsBeforeTheRowsIsRefusedWithoutTheGeneralDecoder) {
    // 100,000 bytes of rows inflated, of the 4096 x (1 + 4 x 4096) = 67,112,960 claimed: six rows
    // of noise, each unfiltered, and part of a seventh. The stream is longer than the 65,032 bytes
    // the bound asks for.
    constexpr size_t kRow = 1 + 4 * 4096;
    std::vector<uint8_t> rows = Noise(100000);
    for (size_t at = 0; at < rows.size(); at += kRow) rows[at] = 0;
    const std::vector<uint8_t> stream = Zlib(rows);
    ASSERT_GT(stream.size(), 65032u);
    const std::vector<uint8_t> shortRows = Assemble({Header(4096, 4096, 6), {"IDAT", stream}, {"IEND", {}}});
    bool damaged = false;
    EXPECT_FALSE(plat::DecodeCommonPng(shortRows, plat::kPictureColourKey, &damaged).has_value());
    EXPECT_TRUE(damaged);
    std::string generalWhy;
    EXPECT_FALSE(plat::DecodePng(shortRows, plat::kPictureColourKey, generalWhy).has_value())
        << "the general decoder refuses it too";
    EXPECT_TRUE(SdlImageDecode(shortRows, plat::kPictureColourKey).empty()) << "and so does SDL_image";
    const iotest::CallMemory memory =
        iotest::MemoryOfCall([&] { plat::CreateTextureFromImage(shortRows, plat::kPictureColourKey); });
    ASSERT_TRUE(memory.measured) << memory.failure;
    EXPECT_LT(memory.resident, iotest::kRefusedPictureMemory);
    EXPECT_EQ(plat::CreateTextureFromImage(shortRows, plat::kPictureColourKey), 0);
    EXPECT_NE(plat::LastPictureFault().find("its image data ends before the 4096 x 4096 pixels"), std::string::npos)
        << plat::LastPictureFault();

    // 2 x 2 RGB: rows of 1 + 6 bytes, and 10 bytes more than they take.
    std::vector<uint8_t> small = {0, 10, 20, 30, 40, 50, 60, 0, 70, 80, 90, 100, 110, 120};
    small.resize(small.size() + 10, 0);
    const std::vector<uint8_t> longRows = Assemble({Header(2, 2, 2), {"IDAT", Zlib(small)}, {"IEND", {}}});
    EXPECT_FALSE(plat::DecodeCommonPng(longRows, plat::kPictureColourKey, &damaged).has_value());
    EXPECT_FALSE(damaged);
    const std::vector<uint32_t> general = SdlImageDecode(longRows, plat::kPictureColourKey);
    ASSERT_EQ(general.size(), 4u);
    const plat::TextureHandle texture = plat::CreateTextureFromImage(longRows, plat::kPictureColourKey);
    ASSERT_NE(texture, 0) << plat::LastPictureFault();
    EXPECT_EQ(plat::ReadTexturePixels(texture), general);
    EXPECT_EQ(general[0], 0xFF0A141Eu);
}

}  // namespace
