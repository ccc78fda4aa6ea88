// Sprite draws: where each texel lands under scale, mirror, rotation and source rectangles, the
// two SDL drawing paths against each other, colour modulation and the two blend modes.
#include <cmath>
#include <numbers>
#include <string>

#include "platform/display_fixture.h"

using namespace gfxtest;

namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;

struct Expected {
    int texelX, texelY;
    int left, top, width, height;   // back-buffer pixels the texel covers
};

// Checks each texel's pixels and that nothing else was drawn.
void ExpectTexels(const std::vector<uint32_t>& pixels, const std::vector<Expected>& expected, const std::string& name) {
    int area = 0;
    for (const Expected& e : expected) {
        area += e.width * e.height;
        for (int y = e.top; y < e.top + e.height; ++y) {
            for (int x = e.left; x < e.left + e.width; ++x) {
                EXPECT_EQ(At(pixels, x, y), TexelColour(e.texelX, e.texelY))
                    << name << ": texel (" << e.texelX << "," << e.texelY << ") at pixel (" << x << "," << y << ")";
            }
        }
    }
    EXPECT_EQ(CountNot(pixels, kBackground), area) << name << ": pixels drawn outside the expected ones";
}

// Every texel of a 4x4 picture at a pixel given by a function of the texel.
template <typename Place>
std::vector<Expected> AllTexels(Place place) {
    std::vector<Expected> all;
    for (int ty = 0; ty < 4; ++ty) {
        for (int tx = 0; tx < 4; ++tx) {
            all.push_back(place(tx, ty));
        }
    }
    return all;
}

class SpriteDrawTest : public HeadlessDisplay {};

TEST_F(SpriteDrawTest, TexelsLandWhereTheTransformPutsThem) {
    const plat::TextureHandle texture = MakeTexelTexture(4, 4);
    ASSERT_NE(texture, 0);
    struct Case {
        std::string name;
        plat::SpriteDraw draw;
        std::vector<Expected> expected;
    };
    auto draw = [&](float sx, float sy, float cx, float cy, float rotation, float x, float y) {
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
    };
    auto withSource = [](plat::SpriteDraw d, int l, int t, int r, int b) {
        d.wholeTexture = false;
        d.source = {l, t, r, b};
        return d;
    };
    const Case cases[] = {
        {"plain", draw(1, 1, 0, 0, 0, 10, 20), AllTexels([](int tx, int ty) { return Expected{tx, ty, 10 + tx, 20 + ty, 1, 1}; })},
        {"scaled 2x3", draw(2, 3, 0, 0, 0, 10, 20),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 10 + 2 * tx, 20 + 3 * ty, 2, 3}; })},
        // A negative scale x mirrors the picture to the left of x.
        {"mirrored x", draw(-1, 1, 0, 0, 0, 50, 20), AllTexels([](int tx, int ty) { return Expected{tx, ty, 49 - tx, 20 + ty, 1, 1}; })},
        {"mirrored x scaled 2", draw(-2, 1, 0, 0, 0, 50, 20),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 48 - 2 * tx, 20 + ty, 2, 1}; })},
        {"mirrored y", draw(1, -1, 0, 0, 0, 50, 20), AllTexels([](int tx, int ty) { return Expected{tx, ty, 50 + tx, 19 - ty, 1, 1}; })},
        // Positive angles turn counter-clockwise on screen. Centre (2,2): the texel centre
        // (tx+.5, ty+.5) turns to (100.5+ty, 103.5-tx): its top row becomes the left column.
        {"quarter turn about the centre", draw(1, 1, 2, 2, kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 100 + ty, 103 - tx, 1, 1}; })},
        // About the corner: (tx+.5, ty+.5) turns to (ty+.5, -tx-.5), above y.
        {"quarter turn about the corner", draw(1, 1, 0, 0, kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 100 + ty, 99 - tx, 1, 1}; })},
        {"quarter turn back", draw(1, 1, 2, 2, -kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 103 - ty, 100 + tx, 1, 1}; })},
        {"half turn about the centre", draw(1, 1, 2, 2, 2 * kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 103 - tx, 103 - ty, 1, 1}; })},
        {"quarter turn scaled 2", draw(2, 2, 4, 4, kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 100 + 2 * ty, 106 - 2 * tx, 2, 2}; })},
        // S*p = (-p.x, p.y), C = (-2, 2): p lands at (x - 4 + p.y, y + p.x).
        {"mirrored and turned", draw(-1, 1, -2, 2, kQuarter, 100, 100),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 96 + ty, 100 + tx, 1, 1}; })},
        // A half-pixel position: a pixel is covered when its centre lies inside the sprite.
        {"fractional position", draw(1, 1, 0, 0, 0, 10.7f, 20.2f),
         AllTexels([](int tx, int ty) { return Expected{tx, ty, 11 + tx, 20 + ty, 1, 1}; })},
        {"source rectangle", withSource(draw(1, 1, 0, 0, 0, 10, 10), 1, 2, 3, 4),
         {{1, 2, 10, 10, 1, 1}, {2, 2, 11, 10, 1, 1}, {1, 3, 10, 11, 1, 1}, {2, 3, 11, 11, 1, 1}}},
        // A rectangle reaching past the texture draws the texels that exist where they belong.
        {"source past the left edge", withSource(draw(1, 1, 0, 0, 0, 10, 10), -2, 0, 2, 1),
         {{0, 0, 12, 10, 1, 1}, {1, 0, 13, 10, 1, 1}}},
        {"source past the left edge, mirrored", withSource(draw(-1, 1, 0, 0, 0, 50, 10), -2, 0, 2, 1),
         {{0, 0, 47, 10, 1, 1}, {1, 0, 46, 10, 1, 1}}},
        {"source past the right and bottom", withSource(draw(2, 1, 0, 0, 0, 10, 10), 3, 3, 9, 9), {{3, 3, 10, 10, 2, 1}}},
    };
    for (const Case& c : cases) {
        plat::ClearBackBuffer(kBackground);
        EXPECT_TRUE(plat::DrawSprite(c.draw)) << c.name;
        ExpectTexels(plat::ReadBackBufferPixels(), c.expected, c.name);
    }
}

TEST_F(SpriteDrawTest, NothingIsDrawnForMissingTexturesOrEmptyRectangles) {
    const plat::TextureHandle texture = MakeTexelTexture(4, 4);
    plat::SpriteDraw draw;
    draw.x = 10;
    draw.y = 10;
    draw.texture = 0;
    EXPECT_FALSE(plat::DrawSprite(draw));
    draw.texture = texture + 12345;
    EXPECT_FALSE(plat::DrawSprite(draw));
    plat::ReleaseTexture(texture);
    draw.texture = texture;
    EXPECT_FALSE(plat::DrawSprite(draw)) << "a released handle";

    const plat::TextureHandle live = MakeTexelTexture(4, 4);
    draw.texture = live;
    draw.wholeTexture = false;
    draw.source = {3, 0, 1, 4};   // right of left
    EXPECT_FALSE(plat::DrawSprite(draw));
    draw.source = {10, 10, 20, 20};   // wholly outside the texture
    EXPECT_TRUE(plat::DrawSprite(draw));
    draw.wholeTexture = true;
    draw.scaleX = 0;
    EXPECT_TRUE(plat::DrawSprite(draw));
    EXPECT_EQ(CountNot(plat::ReadBackBufferPixels(), kBackground), 0);
}

// The pixels an ideal renderer covers: each pixel whose centre maps back inside the picture shows
// the texel it maps to.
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

// Centre of the pixels showing a colour, or within `steps` of it on every colour channel (SDL's
// triangles shade their texels a step or two off); false when none does.
bool CentreOf(const std::vector<uint32_t>& pixels, uint32_t colour, double& x, double& y, int steps = 0) {
    int count = 0;
    x = y = 0;
    for (int j = 0; j < plat::kBackBufferHeight; ++j) {
        for (int i = 0; i < plat::kBackBufferWidth; ++i) {
            const uint32_t pixel = At(pixels, i, j);
            bool near = true;
            for (int shift : {0, 8, 16}) near = near && std::abs(Channel(pixel, shift) - Channel(colour, shift)) <= steps;
            if (near) {
                x += i;
                y += j;
                ++count;
            }
        }
    }
    if (count > 0) {
        x /= count;
        y /= count;
    }
    return count > 0;
}

plat::SpriteDraw TexelDraw(plat::TextureHandle texture, float sx, float sy, float cx, float cy, float rotation) {
    plat::SpriteDraw d;
    d.texture = texture;
    d.scaleX = sx;
    d.scaleY = sy;
    d.centreX = cx;
    d.centreY = cy;
    d.rotation = rotation;
    d.x = 300;
    d.y = 200;
    return d;
}

std::vector<uint32_t> Render(plat::SpritePath path, const plat::SpriteDraw& d) {
    plat::SetSpritePath(path);
    plat::ClearBackBuffer(kBackground);
    EXPECT_TRUE(plat::DrawSprite(d));
    return plat::ReadBackBufferPixels();
}

// At any angle every texel lands where the transform puts it: the centre of its pixels within a
// pixel of the ideal one, however SDL resamples the turned picture.
TEST_F(SpriteDrawTest, TurnedSpritesFollowTheTransformAtAnyAngle) {
    const plat::TextureHandle texture = MakeTexelTexture(4, 4);
    const plat::SpriteDraw draws[] = {
        TexelDraw(texture, 4, 4, 8, 8, 0.5236f),   TexelDraw(texture, 4, 4, 0, 0, 1.0f),
        TexelDraw(texture, -4, 4, -8, 8, 2.5f),    TexelDraw(texture, 4, 3, 10, -5, -0.8f),
        TexelDraw(texture, 4, 4, 8, 8, kQuarter),  TexelDraw(texture, -4, 4, 0, 0, 3 * kQuarter),
        TexelDraw(texture, 3, -5, 2, 2, -2.0f),    TexelDraw(texture, 4, 4, 30, 0, 4.0f),
    };
    for (const plat::SpriteDraw& d : draws) {
        const std::string name = "scale " + std::to_string(d.scaleX) + "," + std::to_string(d.scaleY) + " centre " +
                                 std::to_string(d.centreX) + "," + std::to_string(d.centreY) + " rotation " +
                                 std::to_string(d.rotation);
        const auto drawn = Render(plat::SpritePath::Auto, d);
        const auto ideal = IdealPixels(d, 4, 4);
        EXPECT_NEAR(CountNot(drawn, kBackground), CountNot(ideal, kBackground), CountNot(ideal, kBackground) / 8)
            << name;
        for (int ty = 0; ty < 4; ++ty) {
            for (int tx = 0; tx < 4; ++tx) {
                double ix = 0, iy = 0, dx = 0, dy = 0;
                ASSERT_TRUE(CentreOf(ideal, TexelColour(tx, ty), ix, iy)) << name;
                ASSERT_TRUE(CentreOf(drawn, TexelColour(tx, ty), dx, dy)) << name << " lost texel " << tx << "," << ty;
                EXPECT_LT(std::hypot(dx - ix, dy - iy), 1.25) << name << " texel " << tx << "," << ty;
            }
        }
    }
}

// Unturned, mirrored and half-turned sprites are drawn pixel for pixel alike by the copy and by
// the two triangles. (Turned by other angles, SDL's software triangles misplace texels, which is
// why every draw takes the copy.)
TEST_F(SpriteDrawTest, CopyAndTrianglesDrawTheSamePixelsWhereBothAreExact) {
    const plat::TextureHandle texture = MakeTexelTexture(4, 4);
    const plat::SpriteDraw draws[] = {
        TexelDraw(texture, 1, 1, 0, 0, 0),           TexelDraw(texture, 3, 2, 0, 0, 0),
        TexelDraw(texture, -2, -2, 0, 0, 0),         TexelDraw(texture, 2, 2, 4, 4, 2 * kQuarter),
        TexelDraw(texture, 1, 1, 7, -3, 2 * kQuarter),
    };
    for (const plat::SpriteDraw& d : draws) {
        EXPECT_EQ(Render(plat::SpritePath::Copy, d), Render(plat::SpritePath::Geometry, d))
            << "scale " << d.scaleX << "," << d.scaleY << " rotation " << d.rotation;
    }
}

TEST_F(SpriteDrawTest, NormalAndAdditiveBlendWithColourModulation) {
    struct Case {
        const char* name;
        uint32_t texel, colour;
        plat::Blend blend;
        int red, green, blue;   // expected over the background 0xFF204060
    };
    const Case cases[] = {
        // src * a + dst * (1 - a), a = 128/255
        {"normal half alpha", 0x80FF0000u, 0xFFFFFFFFu, plat::Blend::Normal, 128 + 16, 32, 48},
        // src * a + dst
        {"additive half alpha", 0x80FF0000u, 0xFFFFFFFFu, plat::Blend::Additive, 0x20 + 128, 0x40, 0x60},
        {"additive saturates", 0xFFFFFF00u, 0xFFFFFFFFu, plat::Blend::Additive, 255, 255, 0x60},
        {"normal opaque", 0xFF10E030u, 0xFFFFFFFFu, plat::Blend::Normal, 0x10, 0xE0, 0x30},
        // The colour multiplies every channel, alpha too.
        {"colour modulates", 0xFFFFFFFFu, 0xFF8040C0u, plat::Blend::Normal, 0x80, 0x40, 0xC0},
        {"colour alpha modulates", 0xFFFFFFFFu, 0x80FFFFFFu, plat::Blend::Normal, 128 + 16, 128 + 32, 128 + 48},
        {"additive with colour", 0xFFFFFFFFu, 0x80400000u, plat::Blend::Additive, 0x20 + 32, 0x40, 0x60},
        {"transparent texel", 0x00FFFFFFu, 0xFFFFFFFFu, plat::Blend::Additive, 0x20, 0x40, 0x60},
    };
    for (const Case& c : cases) {
        for (plat::SpritePath path : {plat::SpritePath::Copy, plat::SpritePath::Geometry}) {
            plat::SetSpritePath(path);
            const plat::TextureHandle texture = MakeSolidTexture(4, 4, c.texel);
            plat::ClearBackBuffer(0xFF204060u);
            plat::SpriteDraw d;
            d.texture = texture;
            d.x = 8;
            d.y = 8;
            d.colour = c.colour;
            d.blend = c.blend;
            ASSERT_TRUE(plat::DrawSprite(d));
            const auto pixels = plat::ReadBackBufferPixels();
            const uint32_t pixel = At(pixels, 9, 9);
            const std::string name = std::string(c.name) + (path == plat::SpritePath::Copy ? " (copy)" : " (triangles)");
            EXPECT_NEAR(Channel(pixel, 16), c.red, 2) << name;
            EXPECT_NEAR(Channel(pixel, 8), c.green, 2) << name;
            EXPECT_NEAR(Channel(pixel, 0), c.blue, 2) << name;
            EXPECT_EQ(At(pixels, 7, 7), 0xFF204060u) << name;
            plat::ReleaseTexture(texture);
        }
    }
}

// The blend mode and colour belong to each draw, not to the texture: a draw after another keeps
// nothing of it.
TEST_F(SpriteDrawTest, EachDrawCarriesItsOwnBlendAndColour) {
    const plat::TextureHandle texture = MakeSolidTexture(2, 2, 0xFF808080u);
    plat::ClearBackBuffer(0xFF404040u);
    plat::SpriteDraw d;
    d.texture = texture;
    d.blend = plat::Blend::Additive;
    d.colour = 0xFF00FF00u;
    d.x = 0;
    ASSERT_TRUE(plat::DrawSprite(d));
    d.blend = plat::Blend::Normal;
    d.colour = 0xFFFFFFFFu;
    d.x = 4;
    ASSERT_TRUE(plat::DrawSprite(d));
    const auto pixels = plat::ReadBackBufferPixels();
    EXPECT_EQ(At(pixels, 0, 0), 0xFF40C040u);
    EXPECT_EQ(At(pixels, 4, 0), 0xFF808080u);
}

}  // namespace

namespace {

class TurnSenseTest : public ::testing::Test {
protected:
    void TearDown() override {
        plat::SetSpritePath(plat::SpritePath::Auto);
        plat::ShutdownPlatform();
        plat::SetDrawingPath(plat::DrawingPath::Memory);
    }
};

// Positive angles turn counter-clockwise on screen, on every way a sprite reaches pixels: drawn
// in memory, by SDL's textured copy, by SDL's triangles, and into a render target. An 8 x 4
// picture scaled by 4 and turned about its bottom middle (16, 16) at x 300, y 200: each corner
// texel lands
// at T + C + R(p - C) with R(a)(x, y) = (x cos a + y sin a, -x sin a + y cos a). At 1.57 the top
// row points left, at -1.57 right, at 3.14 down, and 4.71 turns it as -1.57 does.
TEST_F(TurnSenseTest, PositiveAnglesTurnCounterClockwiseOnEveryDrawingPath) {
    struct Way {
        const char* name;
        plat::DrawingPath drawing;
        plat::SpritePath sprite;
        bool target;
    };
    const Way ways[] = {
        {"in memory", plat::DrawingPath::Memory, plat::SpritePath::Auto, false},
        {"in memory, into a render target", plat::DrawingPath::Memory, plat::SpritePath::Auto, true},
        {"SDL copy", plat::DrawingPath::Renderer, plat::SpritePath::Copy, false},
        {"SDL triangles", plat::DrawingPath::Renderer, plat::SpritePath::Geometry, false},
        {"SDL copy, into a render target", plat::DrawingPath::Renderer, plat::SpritePath::Copy, true},
    };
    struct Corner {
        int tx, ty;
    };
    const Corner corners[] = {{0, 0}, {7, 0}, {0, 3}, {7, 3}};
    for (const Way& way : ways) {
        plat::SetDrawingPath(way.drawing);
        ASSERT_TRUE(plat::InitPlatform(plat::Backend::Headless)) << way.name;
        ASSERT_TRUE(plat::CreateDisplay()) << way.name;
        ASSERT_EQ(plat::GetDrawingPath(), way.drawing) << way.name;
        plat::SetSpritePath(way.sprite);
        const plat::TextureHandle texture = MakeTexelTexture(8, 4);
        const plat::TextureHandle target = way.target ? plat::CreateRenderTarget(640, 480) : 0;
        if (way.target) {
            ASSERT_NE(target, 0) << way.name;
        }
        for (const float angle : {0.0f, 1.57f, -1.57f, 3.14f, 4.71f}) {
            const std::string name = std::string(way.name) + " at " + std::to_string(angle);
            plat::BeginFrame();
            plat::ClearBackBuffer(kBackground);
            if (way.target) {
                ASSERT_TRUE(plat::SetRenderTarget(target));
                plat::ClearRenderTarget(0, 0, 0, 0, kBackground);
            }
            plat::SpriteDraw d;
            d.texture = texture;
            d.scaleX = 4;
            d.scaleY = 4;
            d.centreX = 16;
            d.centreY = 16;
            d.rotation = angle;
            d.x = 300;
            d.y = 200;
            ASSERT_TRUE(plat::DrawSprite(d)) << name;
            std::vector<uint32_t> pixels;
            if (way.target) {
                plat::SetRenderTarget(0);
                pixels = plat::ReadTexturePixels(target);
            } else {
                pixels = plat::ReadBackBufferPixels();
            }
            ASSERT_EQ(pixels.size(), static_cast<size_t>(640 * 480)) << name;
            const double c = std::cos(angle), s = std::sin(angle);
            // The picture's halves: from its left half to its right half is R(a)(1, 0) = (c, -s),
            // from its top half to its bottom half R(a)(0, 1) = (s, c). Red grows with a texel's
            // column, green with its row.
            double sum[4][3] = {};   // left, right, top, bottom: x, y, count
            for (int j = 0; j < plat::kBackBufferHeight; ++j) {
                for (int i = 0; i < plat::kBackBufferWidth; ++i) {
                    const uint32_t pixel = At(pixels, i, j);
                    if (pixel == kBackground) continue;
                    for (const int half : {Channel(pixel, 16) < 0x40 ? 0 : 1, Channel(pixel, 8) < 0x20 ? 2 : 3}) {
                        sum[half][0] += i;
                        sum[half][1] += j;
                        sum[half][2] += 1;
                    }
                }
            }
            for (auto& h : sum) ASSERT_GT(h[2], 0) << name;
            const double acrossX = sum[1][0] / sum[1][2] - sum[0][0] / sum[0][2];
            const double acrossY = sum[1][1] / sum[1][2] - sum[0][1] / sum[0][2];
            const double downX = sum[3][0] / sum[3][2] - sum[2][0] / sum[2][2];
            const double downY = sum[3][1] / sum[3][2] - sum[2][1] / sum[2][2];
            EXPECT_GT((acrossX * c - acrossY * s) / std::hypot(acrossX, acrossY), 0.95) << name << ": left to right";
            EXPECT_GT((downX * s + downY * c) / std::hypot(downX, downY), 0.95) << name << ": top to bottom";
            // SDL's software triangles put texels of a turned picture a texel off and can drop an
            // edge column (which is why no draw takes them): only the halves are checked there.
            if (way.sprite == plat::SpritePath::Geometry) continue;
            for (const Corner& k : corners) {
                const double vx = 4 * (k.tx + 0.5) - 16, vy = 4 * (k.ty + 0.5) - 16;
                const double wantX = 316 + c * vx + s * vy, wantY = 216 - s * vx + c * vy;
                double x = 0, y = 0;
                ASSERT_TRUE(CentreOf(pixels, TexelColour(k.tx, k.ty), x, y, 3)) << name << " lost texel " << k.tx << "," << k.ty;
                EXPECT_LT(std::hypot(x + 0.5 - wantX, y + 0.5 - wantY), 1.5)
                    << name << ": texel (" << k.tx << "," << k.ty << ") at (" << x << "," << y << "), want ("
                    << wantX - 0.5 << "," << wantY - 0.5 << ")";
            }
        }
        plat::SetSpritePath(plat::SpritePath::Auto);
        plat::ShutdownPlatform();
    }
}

}  // namespace
