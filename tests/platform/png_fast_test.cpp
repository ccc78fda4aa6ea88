// The fast decode of the common PNG form gives exactly the pixels SDL_image's general decode
// gives, for every picture of the built kit and for RGB and RGBA pictures SDL_image encodes; it
// leaves damaged files and other forms to the general decoder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/scramble.h"
#include "platform/png_fast.h"
#include "platform/texture.h"

namespace {

namespace fs = std::filesystem;

// SDL_image's decode as ARGB with the colour key made transparent; empty when it refuses.
std::vector<uint32_t> GeneralDecode(const std::vector<uint8_t>& bytes, uint32_t key) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (decoded == nullptr) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) pixels.push_back(row[x] == key ? 0u : row[x]);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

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
        const std::vector<uint32_t> general = GeneralDecode(bytes, plat::kPictureColourKey);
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
        EXPECT_EQ(fast, GeneralDecode(bytes, plat::kPictureColourKey));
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

}  // namespace
