// Drawing in memory: every pixel exactly where the transform puts it at any angle, clipping at
// the edges of the back buffer and of render targets, the alpha a render target keeps, tints under
// each blend, and the same frame drawn by SDL's renderer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

#include "platform/display_fixture.h"
#include "platform/raster.h"

using namespace gfxtest;

namespace {

class MemoryDrawingTest : public HeadlessDisplay {};

// Each pixel whose centre maps back inside the picture shows the texel it maps to.
std::vector<uint32_t> IdealPixels(const plat::SpriteDraw& d, int width, int height) {
    std::vector<uint32_t> out(static_cast<size_t>(plat::kBackBufferWidth) * plat::kBackBufferHeight, kBackground);
    const double c = std::cos(d.rotation), s = std::sin(d.rotation);
    for (int j = 0; j < plat::kBackBufferHeight; ++j) {
        for (int i = 0; i < plat::kBackBufferWidth; ++i) {
            const double px = i + 0.5 - d.x - d.centreX, py = j + 0.5 - d.y - d.centreY;
            // Back through a counter-clockwise turn: R(a)^-1 maps (x, y) to (x c - y s, x s + y c).
            const double u = (px * c - py * s + d.centreX) / d.scaleX;
            const double v = (px * s + py * c + d.centreY) / d.scaleY;
            if (u >= 0 && u < width && v >= 0 && v < height) {
                out[static_cast<size_t>(j) * plat::kBackBufferWidth + static_cast<size_t>(i)] =
                    TexelColour(static_cast<int>(u), static_cast<int>(v));
            }
        }
    }
    return out;
}

plat::SpriteDraw Draw(plat::TextureHandle texture, float sx, float sy, float cx, float cy, float rotation, float x,
                      float y) {
    plat::SpriteDraw d;
    d.texture = texture;
    d.scaleX = sx;
    d.scaleY = sy;
    d.centreX = cx;
    d.centreY = cy;
    d.rotation = rotation;
    d.x = x;
    d.y = y;
    return d;
}

// Turned, mirrored, stretched, off the edges: the drawn pixels are the ideal ones, bar pixel
// centres within rounding of a texel edge (a handful at most).
TEST_F(MemoryDrawingTest, EveryPixelIsWhereTheTransformPutsIt) {
    const plat::TextureHandle texture = MakeTexelTexture(8, 6);
    const plat::SpriteDraw draws[] = {
        Draw(texture, 4, 4, 16, 12, 0.5236f, 300, 200),   Draw(texture, 3.3f, 2.7f, 0, 0, 1.0f, 301.3f, 199.8f),
        Draw(texture, -4, 4, -8, 8, 2.5f, 300, 200),      Draw(texture, 4, -3, 10, -5, -0.8f, 300, 200),
        Draw(texture, 5, 5, 20, 15, 3.0f, 300, 200),      Draw(texture, 0.6f, 0.45f, 0, 0, 0.3f, 100.25f, 50.75f),
        Draw(texture, 7, 7, 0, 0, 0.2f, -20, -15),        Draw(texture, 9, 9, 0, 0, -0.4f, 600, 450),
        Draw(texture, 2.5f, 2.5f, 0, 0, 0, 0.3f, 0.6f),   Draw(texture, 100, 100, 400, 300, 0.1f, 0, 0),
    };
    for (const plat::SpriteDraw& d : draws) {
        const std::string name = "scale " + std::to_string(d.scaleX) + "," + std::to_string(d.scaleY) + " rotation " +
                                 std::to_string(d.rotation) + " at " + std::to_string(d.x) + "," + std::to_string(d.y);
        plat::ClearBackBuffer(kBackground);
        ASSERT_TRUE(plat::DrawSprite(d)) << name;
        const auto drawn = plat::ReadBackBufferPixels();
        const auto ideal = IdealPixels(d, 8, 6);
        int differ = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            differ += drawn[i] != ideal[i] ? 1 : 0;
        }
        EXPECT_LE(differ, 4) << name;
        EXPECT_GT(CountNot(ideal, kBackground), 0) << name << ": the case draws nothing";
    }
}

// A render target keeps the alpha a draw leaves: normal blend over transparent black gives the
// texel's alpha, additive keeps the target's own (as SDL's blend modes do); nothing reaches past the target's edges.
TEST_F(MemoryDrawingTest, RenderTargetsKeepAlphaAndClip) {
    const plat::TextureHandle target = plat::CreateRenderTarget(8, 8);
    const plat::TextureHandle half = MakeSolidTexture(4, 4, 0x80FF0000u);
    ASSERT_TRUE(plat::SetRenderTarget(target));
    plat::SpriteDraw d;
    d.texture = half;
    d.x = 6;   // half of it past the right edge
    d.y = -2;  // half of it past the top
    ASSERT_TRUE(plat::DrawSprite(d));
    d.blend = plat::Blend::Additive;
    d.x = 0;
    d.y = 4;
    ASSERT_TRUE(plat::DrawSprite(d));
    const auto pixels = plat::ReadTexturePixels(target);
    ASSERT_EQ(pixels.size(), 64u);
    // Colour times alpha plus the (black) destination times 1 - alpha; alpha a + 0 * (1 - a).
    EXPECT_EQ(At(pixels, 7, 0, 8), 0x80800000u) << "normal over transparent black";
    EXPECT_EQ(At(pixels, 7, 1, 8), 0x80800000u);
    EXPECT_EQ(At(pixels, 7, 2, 8), 0u);
    EXPECT_EQ(At(pixels, 5, 0, 8), 0u);
    EXPECT_EQ(At(pixels, 0, 4, 8), 0x00800000u) << "additive: red added at half, the target's alpha kept";
    EXPECT_EQ(CountNot(pixels, 0u), 4 + 16);
    EXPECT_EQ(CountNot(plat::ReadBackBufferPixels(), kBackground), 0) << "the back buffer was not drawn on";
}

// The colour multiplies the texel before blending, and the destination keeps the weight
// 1 - texel alpha x colour alpha on every channel, whatever the colour's own channels.
TEST_F(MemoryDrawingTest, TintsWeighTheDestinationByAlphaOnly) {
    struct Case {
        const char* name;
        uint32_t texel, colour, background;
        plat::Blend blend;
        uint32_t expected;
    };
    const Case cases[] = {
        // 1 - 128/255 of white stays on every channel; the black tint adds nothing.
        {"black tint, half texel", 0x80FFFFFFu, 0xFF000000u, 0xFFFFFFFFu, plat::Blend::Normal, 0xFF7F7F7Fu},
        // a = 128 * 128 / 255 = 64: 0x40 of red, 191/255 of the background.
        {"red tint, half alpha twice", 0x80FFFFFFu, 0x80FF0000u, 0xFF0080FFu, plat::Blend::Normal, 0xFF405FBFu},
        {"green tint additive", 0xFFFFFFFFu, 0xFF00FF00u, 0xFF102030u, plat::Blend::Additive, 0xFF10FF30u},
        {"opaque untinted", 0xFF123456u, 0xFFFFFFFFu, 0xFF000000u, plat::Blend::Normal, 0xFF123456u},
    };
    for (const Case& c : cases) {
        const plat::TextureHandle texture = MakeSolidTexture(2, 2, c.texel);
        plat::ClearBackBuffer(c.background);
        plat::SpriteDraw d;
        d.texture = texture;
        d.colour = c.colour;
        d.blend = c.blend;
        ASSERT_TRUE(plat::DrawSprite(d));
        const uint32_t got = At(plat::ReadBackBufferPixels(), 1, 1);
        for (int shift : {0, 8, 16, 24}) {
            EXPECT_NEAR(Channel(got, shift), Channel(c.expected, shift), 1) << c.name << " channel " << shift;
        }
        plat::ReleaseTexture(texture);
    }
}

// The same unturned frame drawn by SDL's renderer and in memory: the same pixels, blends within
// a step of rounding.
TEST_F(MemoryDrawingTest, SdlRendererDrawsTheSameFrame) {
    auto drawFrame = [] {
        const plat::TextureHandle texture = MakeTexelTexture(4, 4);
        const plat::TextureHandle glow = MakeSolidTexture(8, 8, 0x80C08040u);
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF203040u);
        for (int i = 0; i < 12; ++i) {
            plat::SpriteDraw d = Draw(texture, static_cast<float>(1 + i % 3), (i % 2 == 0) ? 1.0f : -2.0f, 0, 0, 0,
                                      static_cast<float>(20 + i * 30), 40);
            d.colour = i % 4 == 0 ? 0xC0FFA040u : 0xFFFFFFFFu;
            EXPECT_TRUE(plat::DrawSprite(d));
            plat::SpriteDraw g = Draw(glow, 2, 2, 0, 0, 0, static_cast<float>(10 + i * 30), 60);
            g.blend = i % 2 == 0 ? plat::Blend::Additive : plat::Blend::Normal;
            EXPECT_TRUE(plat::DrawSprite(g));
        }
        return plat::ReadBackBufferPixels();
    };
    const auto inMemory = drawFrame();
    plat::ShutdownPlatform();
    plat::SetDrawingPath(plat::DrawingPath::Renderer);
    ASSERT_TRUE(plat::InitPlatform(plat::Backend::Headless));
    ASSERT_TRUE(plat::CreateDisplay());
    plat::SetDrawingPath(plat::DrawingPath::Memory);
    ASSERT_EQ(plat::GetDrawingPath(), plat::DrawingPath::Renderer);
    const auto bySdl = drawFrame();
    ASSERT_EQ(inMemory.size(), bySdl.size());
    int differ = 0;
    for (size_t i = 0; i < inMemory.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            differ += std::abs(Channel(inMemory[i], shift) - Channel(bySdl[i], shift)) > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(CountNot(inMemory, 0xFF203040u), CountNot(bySdl, 0xFF203040u));
}

// Draws the transform cannot place draw nothing and harm nothing.
TEST_F(MemoryDrawingTest, UnplaceableDrawsDrawNothing) {
    const plat::TextureHandle texture = MakeTexelTexture(4, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const plat::SpriteDraw draws[] = {
        Draw(texture, nan, 1, 0, 0, 0, 10, 10), Draw(texture, 1, 1, 0, 0, nan, 10, 10),
        Draw(texture, 1, 1, 0, 0, 0, inf, 10),  Draw(texture, 1e-9f, 1, 0, 0, 0, 10, 10),
        Draw(texture, 1, 1, 0, 0, 0, -1e30f, 1e30f),
    };
    for (const plat::SpriteDraw& d : draws) {
        plat::DrawSprite(d);
    }
    EXPECT_EQ(CountNot(plat::ReadBackBufferPixels(), kBackground), 0);
}

// ---- the raster loops on their own ----

namespace raster = plat::raster;

// A picture whose texels run through every alpha, clear and opaque ones in runs among them.
std::vector<uint32_t> MixedTexels(int width, int height) {
    std::vector<uint32_t> texels;
    uint32_t seed = 12345;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t colour = (seed >> 8) & 0x00FFFFFFu;
        const int kind = (i / 5) % 4;
        const uint32_t alpha = kind == 0 ? 0u : kind == 1 ? 255u : (seed >> 3) & 0xFFu;
        texels.push_back(alpha << 24 | colour);
    }
    return texels;
}

std::vector<uint32_t> NoisyBackground(int width, int height) {
    std::vector<uint32_t> pixels;
    uint32_t seed = 777;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        pixels.push_back(seed);
    }
    return pixels;
}

// The blend of one texel over one pixel in real numbers, rounded: what every loop must give
// within one step.
uint32_t IdealBlend(uint32_t texel, uint32_t destination, uint32_t colour, bool additive) {
    const double a = ((texel >> 24) / 255.0) * ((colour >> 24) / 255.0);
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const double s = ((texel >> shift) & 0xFF) * (((colour >> shift) & 0xFF) / 255.0);
        const double d = (destination >> shift) & 0xFF;
        const double v = additive ? std::min(255.0, d + s * a) : s * a + d * (1.0 - a);
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    const double da = destination >> 24;
    const double outAlpha = additive ? da : a * 255.0 + da * (1.0 - a);
    return out | static_cast<uint32_t>(std::lround(outAlpha)) << 24;
}

// Every blend, at every span length up to past two groups of eight and at every start column,
// gives each pixel the same value from the eight-pixel loops, the four-pixel loops and the ideal
// blend (within a step of rounding): no lane takes a neighbour's texel, no tail is dropped.
TEST(RasterLoops, EveryLoopWidthBlendsEveryPixelAlike) {
    constexpr int kWidth = 40, kHeight = 24;
    const std::vector<uint32_t> texels = MixedTexels(kWidth, kHeight);
    const std::vector<uint32_t> background = NoisyBackground(64, 64);
    const uint32_t colours[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0xC0FF8040u, 0xFF20C0FFu};
    for (const bool additive : {false, true}) {
        for (const uint32_t colour : colours) {
            int changed = 0;
            for (int length = 1; length <= 19; ++length) {
                raster::Sprite sprite;
                sprite.left = length % 7;
                sprite.top = length % 5;
                sprite.width = length;
                sprite.height = 3;
                sprite.x = length % 9;
                sprite.y = length % 4;
                sprite.colour = colour;
                sprite.additive = additive;
                std::vector<uint32_t> wide = background, narrow = background;
                raster::AllowEightPixelLoops(true);
                raster::DrawSprite({wide.data(), 64, 64}, {texels.data(), kWidth, kHeight}, sprite);
                raster::AllowEightPixelLoops(false);
                raster::DrawSprite({narrow.data(), 64, 64}, {texels.data(), kWidth, kHeight}, sprite);
                raster::AllowEightPixelLoops(true);
                const std::string name = std::string(additive ? "additive" : "normal") + " colour " +
                                         std::to_string(colour) + " length " + std::to_string(length);
                ASSERT_EQ(wide, narrow) << name;
                for (int y = 0; y < 64; ++y) {
                    for (int x = 0; x < 64; ++x) {
                        const size_t at = static_cast<size_t>(y * 64 + x);
                        const int tx = x - static_cast<int>(sprite.x), ty = y - static_cast<int>(sprite.y);
                        uint32_t expected = background[at];
                        if (tx >= 0 && tx < length && ty >= 0 && ty < 3) {
                            const uint32_t texel = texels[static_cast<size_t>((sprite.top + ty) * kWidth + sprite.left + tx)];
                            expected = IdealBlend(texel, background[at], colour, additive);
                        }
                        changed += wide[at] != background[at] ? 1 : 0;
                        for (int shift : {0, 8, 16, 24}) {
                            ASSERT_NEAR(Channel(wide[at], shift), Channel(expected, shift), 1)
                                << name << " at " << x << "," << y << " channel " << shift;
                        }
                    }
                }
            }
            EXPECT_GT(changed, 100) << (additive ? "additive" : "normal") << " colour " << colour;
        }
    }
}

// Turned, mirrored and stretched draws of part of a picture at all sorts of angles, sizes and
// places, edges of the target included: the two loop widths agree pixel for pixel, and no pixel
// ever shows a texel from outside the part drawn (the picture around it is a colour drawn
// nowhere else; every blend finds its texels the same way).
TEST(RasterLoops, NoTexelOutsideThePartIsEverDrawn) {
    constexpr uint32_t kOutside = 0xFFFF00FFu;
    constexpr int kPicture = 48;
    std::vector<uint32_t> texels(static_cast<size_t>(kPicture * kPicture), kOutside);
    for (int y = 8; y < 40; ++y) {
        for (int x = 6; x < 30; ++x) {
            texels[static_cast<size_t>(y * kPicture + x)] = TexelColour(x % 16, y % 16);
        }
    }
    constexpr int kTarget = 96;
    const double scales[] = {1.0, -1.0, 0.7, 1.9, -2.6, 0.31};
    int drawn = 0;
    for (int i = 0; i < 240; ++i) {
        raster::Sprite sprite;
        sprite.left = 6;
        sprite.top = 8;
        sprite.width = 24;
        sprite.height = 32;
        sprite.scaleX = scales[i % 6];
        sprite.scaleY = scales[(i / 6) % 6];
        sprite.centreX = (i % 3) * 7.5;
        sprite.centreY = (i % 4) * 5.25;
        sprite.rotation = i * 0.2618 + (i % 5) * 0.013;
        sprite.x = (i * 37) % 110 - 30 + 0.37 * (i % 3);
        sprite.y = (i * 53) % 110 - 30 + 0.61 * (i % 2);
        std::vector<uint32_t> wide(kTarget * kTarget, kBackground), narrow = wide;
        raster::AllowEightPixelLoops(true);
        raster::DrawSprite({wide.data(), kTarget, kTarget}, {texels.data(), kPicture, kPicture}, sprite);
        raster::AllowEightPixelLoops(false);
        raster::DrawSprite({narrow.data(), kTarget, kTarget}, {texels.data(), kPicture, kPicture}, sprite);
        raster::AllowEightPixelLoops(true);
        ASSERT_EQ(wide, narrow) << "draw " << i;
        EXPECT_EQ(std::count(wide.begin(), wide.end(), kOutside), 0) << "draw " << i;
        drawn += CountNot(wide, kBackground) > 0 ? 1 : 0;
    }
    EXPECT_GT(drawn, 150);
}

}  // namespace
