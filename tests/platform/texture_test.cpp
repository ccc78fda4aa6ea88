// Textures: decoding pictures (PNG, TGA, JPEG) with the colour key, refusing bytes that are not a
// picture, the stream the decoders read, handles, and render targets drawn into and read back.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <string>

#include "platform/display_fixture.h"
#include "platform/graphics_internal.h"

using namespace gfxtest;

namespace {

// Encodes ARGB pixels with SDL_image (PNG or JPEG) into bytes in memory.
std::vector<uint8_t> Encode(int width, int height, std::vector<uint32_t> argb, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    std::vector<uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int rc = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 95) : IMG_SavePNG_RW(surface, rw, 0);
    buffer.resize(rc == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

// An uncompressed 32-bit TGA, top row first.
std::vector<uint8_t> Tga(int width, int height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                                  static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8), 32, 0x28};
    for (uint32_t pixel : argb) {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                                   static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 24)});
    }
    return bytes;
}

class TextureTest : public HeadlessDisplay {};

// Only the exact key colour, fully opaque, becomes transparent; its neighbours stay.
TEST_F(TextureTest, ColourKeyBecomesTransparentInPngAndTga) {
    const std::vector<uint32_t> picture = {plat::kPictureColourKey, 0xFF010011u, 0xFE010010u, 0xFF000010u,
                                           0xFF123456u,             plat::kPictureColourKey, 0x80FFFFFFu, 0xFF010010u};
    const std::vector<uint32_t> expected = {0,           0xFF010011u, 0xFE010010u, 0xFF000010u,
                                            0xFF123456u, 0,           0x80FFFFFFu, 0};
    for (const bool tga : {false, true}) {
        const auto bytes = tga ? Tga(4, 2, picture) : Encode(4, 2, picture, false);
        ASSERT_FALSE(bytes.empty());
        const plat::TextureHandle texture = plat::CreateTextureFromImage(bytes, plat::kPictureColourKey);
        ASSERT_NE(texture, 0) << (tga ? "TGA" : "PNG");
        int width = 0, height = 0;
        ASSERT_TRUE(plat::GetTextureSize(texture, width, height));
        EXPECT_EQ(width, 4);
        EXPECT_EQ(height, 2);
        EXPECT_EQ(plat::ReadTexturePixels(texture), expected) << (tga ? "TGA" : "PNG");

        // Drawn over red, the keyed pixel shows the red.
        plat::ClearBackBuffer(0xFFFF0000u);
        plat::SpriteDraw d;
        d.texture = texture;
        ASSERT_TRUE(plat::DrawSprite(d));
        const auto pixels = plat::ReadBackBufferPixels();
        EXPECT_EQ(At(pixels, 0, 0), 0xFFFF0000u);
        EXPECT_EQ(At(pixels, 1, 0), 0xFF010011u);
        EXPECT_EQ(At(pixels, 1, 1), 0xFFFF0000u);
    }
}

TEST_F(TextureTest, JpegDecodesAtItsOwnSize) {
    const auto bytes = Encode(24, 8, std::vector<uint32_t>(24 * 8, 0xFF808080u), true);
    ASSERT_FALSE(bytes.empty());
    const plat::TextureHandle texture = plat::CreateTextureFromImage(bytes, plat::kPictureColourKey);
    ASSERT_NE(texture, 0);
    int width = 0, height = 0;
    ASSERT_TRUE(plat::GetTextureSize(texture, width, height));
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 8);
    EXPECT_NEAR(Channel(plat::ReadTexturePixels(texture)[0], 16), 0x80, 3);
}

TEST_F(TextureTest, BytesThatAreNotAPictureGiveNoTexture) {
    const auto png = Encode(8, 8, std::vector<uint32_t>(64, 0xFF112233u), false);
    auto tga = Tga(2, 2, std::vector<uint32_t>(4, 0xFF112233u));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::string text = "this is not a picture at all, only words";
    std::vector<Case> cases = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"PNG cut in half", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"PNG signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"TGA without its pixels", std::vector<uint8_t>(tga.begin(), tga.begin() + 18)},
        {"JPEG signature and noise", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3}},
    };
    tga[2] = 77;   // not an image type
    cases.push_back({"TGA of an unknown type", tga});
    for (const Case& c : cases) {
        EXPECT_EQ(plat::CreateTextureFromImage(c.bytes, plat::kPictureColourKey), 0) << c.name;
    }
}

// A read reaching the end counts only whole objects and gives zeros for what is missing; the PNG
// reader, which ignores the count, then meets a chunk type of zeros and stops, where it used to
// read the last chunk header again for ever.
TEST_F(TextureTest, ThePictureStreamReadsZerosPastItsEndSoThePngReaderStops) {
    const std::vector<uint8_t> five = {1, 2, 3, 4, 5};
    SDL_RWops* rw = plat::gfx::OpenPictureStream(five);
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(SDL_RWsize(rw), 5);
    std::array<uint8_t, 4> got{};
    EXPECT_EQ(SDL_RWread(rw, got.data(), 4, 1), 1u);
    EXPECT_EQ(got, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    got.fill(0xEE);
    EXPECT_EQ(SDL_RWread(rw, got.data(), 4, 1), 0u) << "one byte is left, not a whole object";
    EXPECT_EQ(got, (std::array<uint8_t, 4>{5, 0, 0, 0}));
    got.fill(0xEE);
    EXPECT_EQ(SDL_RWread(rw, got.data(), 1, 4), 0u);
    EXPECT_EQ(got, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(SDL_RWseek(rw, -2, RW_SEEK_END), 3);
    EXPECT_EQ(SDL_RWread(rw, got.data(), 1, 4), 2u) << "bytes are counted one by one";
    EXPECT_EQ(got, (std::array<uint8_t, 4>{4, 5, 0, 0}));
    EXPECT_EQ(SDL_RWseek(rw, 10, RW_SEEK_SET), 5) << "kept inside the bytes";
    EXPECT_EQ(SDL_RWseek(rw, -10, RW_SEEK_CUR), 0);
    EXPECT_EQ(SDL_RWwrite(rw, five.data(), 1, 1), 0u);
    SDL_RWclose(rw);

    // A 1 x 1 picture whose compressed data is cut and followed by an empty IDAT and the end of
    // the file, handed to the PNG reader as it is.
    const std::vector<uint8_t> cut = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
        0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x03, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xaa,
        0x67, 0x82, 0xbe, 0x00, 0x00, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54, 0x35, 0xaf, 0x06, 0x1e};
    rw = plat::gfx::OpenPictureStream(cut);
    ASSERT_NE(rw, nullptr);
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    EXPECT_EQ(surface, nullptr);
    SDL_FreeSurface(surface);
    SDL_RWclose(rw);
}

TEST_F(TextureTest, HandlesTagsAndRelease) {
    const plat::TextureHandle first = MakeTexelTexture(2, 2);
    ASSERT_NE(first, 0);
    plat::SetTextureTag(first, 9);
    EXPECT_EQ(plat::GetTextureTag(first), 9);
    plat::ReleaseTexture(first);
    EXPECT_FALSE(plat::TextureExists(first));
    plat::ReleaseTexture(first);   // twice, and unknown handles, are ignored
    plat::ReleaseTexture(0);
    plat::ReleaseTexture(-5);
    // A new texture may reuse the table entry but never the old handle.
    const plat::TextureHandle second = MakeTexelTexture(2, 2);
    EXPECT_NE(second, first);
    EXPECT_FALSE(plat::TextureExists(first));
    EXPECT_EQ(plat::GetTextureTag(second), 0);
    int width = 0, height = 0;
    EXPECT_FALSE(plat::GetTextureSize(first, width, height));

    EXPECT_EQ(plat::CreateTextureFromPixels(2, 2, std::vector<uint32_t>(3, 0)), 0) << "too few pixels";
    EXPECT_EQ(plat::CreateTextureFromPixels(0, 2, {}), 0);
    EXPECT_EQ(plat::CreateRenderTarget(0, 16), 0);
}

TEST_F(TextureTest, RenderTargetIsDrawnIntoAndReadBack) {
    const plat::TextureHandle target = plat::CreateRenderTarget(32, 16);
    ASSERT_NE(target, 0);
    EXPECT_EQ(plat::ReadTexturePixels(target), std::vector<uint32_t>(32 * 16, 0u)) << "starts transparent";

    const plat::TextureHandle picture = MakeTexelTexture(4, 4);
    EXPECT_FALSE(plat::SetRenderTarget(picture)) << "a picture is not a render target";
    ASSERT_TRUE(plat::SetRenderTarget(target));
    EXPECT_EQ(plat::GetRenderTarget(), target);
    plat::SpriteDraw d;
    d.texture = picture;
    d.x = 5;
    d.y = 3;
    ASSERT_TRUE(plat::DrawSprite(d));
    // Replacing, not blending: a half-transparent fill stays half transparent.
    plat::ClearRenderTarget(20, 0, 4, 2, 0x80112233u);

    const auto pixels = plat::ReadTexturePixels(target);
    ASSERT_EQ(pixels.size(), 32u * 16u);
    EXPECT_EQ(At(pixels, 5, 3, 32), TexelColour(0, 0));
    EXPECT_EQ(At(pixels, 8, 6, 32), TexelColour(3, 3));
    EXPECT_EQ(At(pixels, 4, 3, 32), 0u);
    EXPECT_EQ(At(pixels, 21, 1, 32), 0x80112233u);
    EXPECT_EQ(At(pixels, 21, 2, 32), 0u);
    EXPECT_EQ(CountNot(plat::ReadBackBufferPixels(), kBackground), 0) << "the back buffer was not drawn";

    // The target is a texture like any other for the back buffer.
    ASSERT_TRUE(plat::SetRenderTarget(0));
    d.texture = target;
    d.x = 100;
    d.y = 50;
    ASSERT_TRUE(plat::DrawSprite(d));
    const auto screen = plat::ReadBackBufferPixels();
    EXPECT_EQ(At(screen, 105, 53), TexelColour(0, 0));
    EXPECT_EQ(At(screen, 104, 53), kBackground);

    // A whole clear, and releasing the current target sends draws to the back buffer again.
    ASSERT_TRUE(plat::SetRenderTarget(target));
    plat::ClearRenderTarget(0, 0, 0, 0, 0xFF0000FFu);
    EXPECT_EQ(plat::ReadTexturePixels(target), std::vector<uint32_t>(32 * 16, 0xFF0000FFu));
    plat::ReleaseTexture(target);
    EXPECT_EQ(plat::GetRenderTarget(), 0);
    d.texture = picture;
    d.x = 0;
    d.y = 0;
    ASSERT_TRUE(plat::DrawSprite(d));
    EXPECT_EQ(At(plat::ReadBackBufferPixels(), 0, 0), TexelColour(0, 0));
}

}  // namespace
