// The memory drawing loop against pixman (SIMD affine compositing) on the same draws into a
// 640x480 buffer, no SDL involved: the 200-sprite frame (mixed size, scale, rotation, blend, some
// tinted) and 2,250 particle-like draws (32x32, turned, additive, alpha-faded). Prints the best of
// several runs of each and how many pixels the two disagree on.
//
// pixman blends premultiplied colours and multiplies by a mask channel by channel, so a tinted
// draw under normal blend must be two composites: the texels times the colour into a scratch
// picture, then that over the destination with the colour's alpha (a single composite with a
// component-alpha mask would weigh the destination by each channel of the colour instead).
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/raster.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 640, kHeight = 480;

// The image is a view over the heap buffer of `pixels` and owns none of it. Moving a Texture keeps
// that buffer, so the view stays good in a returned value or a growing vector. A copy's image
// would still point at the first one's texels, and resizing `pixels` would leave it dangling.
struct Texture {
    int size = 0;
    std::vector<uint32_t> pixels;   // opaque or wholly transparent: straight and premultiplied alike
    pixman_image_t* image = nullptr;
};

// Borrows its texture: the Texture must stay at its address while the draw list is in use, so a
// vector of textures has to be filled before draws are built from it.
struct Draw {
    const Texture* texture;
    plat::raster::Sprite sprite;
};

Texture MakeTexture(int size, bool glow) {
    Texture t;
    t.size = size;
    t.pixels.resize(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint32_t p = 0;
            if (glow) {
                // Distance from the texel's centre to the picture's centre, as a fraction of half
                // the size: at size 32 the disc reaches 0.8 * 16 = 12.8 texels.
                const double r = std::hypot(x - size / 2.0 + 0.5, y - size / 2.0 + 0.5) / (size / 2.0);
                p = r < 0.8 ? 0xFFFFE0A0u : 0u;
            } else {
                // Cuts diagonal bands of transparent 4x4 blocks: texel (8, 12) gives 2 + 3 = 5 and
                // is a hole. In the colour, x * 2 and y * 2 stay within a byte only up to size 128
                // (127 * 2 = 254).
                const bool hole = (x / 4 + y / 4) % 5 == 0;
                p = hole ? 0u : 0xFF000000u | static_cast<uint32_t>(x * 2 << 16 | y * 2 << 8 | 0x60);
            }
            t.pixels[static_cast<size_t>(y * size + x)] = p;
        }
    }
    t.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, size, size, t.pixels.data(), size * 4);
    pixman_image_set_filter(t.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(t.image, PIXMAN_REPEAT_NONE);
    return t;
}

std::vector<Draw> SpriteFrame(const std::vector<Texture>& textures) {
    std::vector<Draw> draws;
    for (int i = 0; i < 200; ++i) {
        const Texture& t = textures[static_cast<size_t>(i % 4)];
        plat::raster::Sprite s;
        // Every third sprite takes only the left half of its texture, which sends DrawPixman
        // through its sub-image path. The turning centre still comes from the full size.
        s.width = i % 3 != 0 ? t.size : t.size / 2;
        s.height = t.size;
        const double scales[] = {1.0, 2.0, -1.0, 1.5, -2.0};
        s.scaleX = scales[i % 5];
        s.scaleY = i % 7 == 0 ? 2.0 : 1.0;
        s.centreX = t.size / 2;
        s.centreY = t.size / 2;
        // The index alone picks each property, so both loops get the same list on every run.
        // Multiples of 6 turn by up to 3 radians, indexes ending in 1 by a quarter turn, and the
        // rest stay upright.
        s.rotation = i % 6 == 0 ? 0.1 * (i % 31) : (i % 10 == 1 ? M_PI / 2 : 0.0);
        s.x = (i * 37) % 600;
        s.y = (i * 53) % 440;
        s.colour = i % 5 == 0 ? 0x80FFC080u : 0xFFFFFFFFu;
        s.additive = i % 8 == 0;
        draws.push_back({&t, s});
    }
    return draws;
}

std::vector<Draw> Particles(const Texture& glow) {
    std::vector<Draw> draws;
    for (int i = 0; i < 2250; ++i) {
        plat::raster::Sprite s;
        s.width = s.height = glow.size;
        s.centreX = s.centreY = glow.size / 2;
        // Scales run from 0.8 to 1.196; the alpha below runs from 64 to 255. The colour stays
        // white, so these draws take pixman's single-composite path.
        s.scaleX = s.scaleY = 0.8 + 0.004 * (i % 100);
        s.rotation = 0.37 * i;
        s.x = (i * 97) % 620 - 16;
        s.y = (i * 61) % 460 - 16;
        s.colour = (static_cast<uint32_t>(64 + i % 192) << 24) | 0x00FFFFFFu;
        s.additive = true;
        draws.push_back({&glow, s});
    }
    return draws;
}

// Draws in list order, which matters because sprites overlap and the normal blend depends on what
// is already there.
void DrawRaster(std::vector<uint32_t>& target, const std::vector<Draw>& draws) {
    for (const Draw& d : draws) {
        plat::raster::DrawSprite({target.data(), kWidth, kHeight},
                                 {d.texture->pixels.data(), d.texture->size, d.texture->size}, d.sprite);
    }
}

// The destination-to-source transform of a draw, in pixman's fixed point.
pixman_transform_t InverseOf(const plat::raster::Sprite& s) {
    const double c = std::cos(s.rotation), n = std::sin(s.rotation);
    const double ox = s.x + s.centreX, oy = s.y + s.centreY;
    // u = ((qx - ox) c + (qy - oy) n + cx) / sx ; v = (-(qx - ox) n + (qy - oy) c + cy) / sy
    const double a = c / s.scaleX, b = n / s.scaleX, e = (-ox * c - oy * n + s.centreX) / s.scaleX;
    const double d = -n / s.scaleY, f = c / s.scaleY, g = (ox * n - oy * c + s.centreY) / s.scaleY;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(a);
    t.matrix[0][1] = pixman_double_to_fixed(b);
    t.matrix[0][2] = pixman_double_to_fixed(e);
    t.matrix[1][0] = pixman_double_to_fixed(d);
    t.matrix[1][1] = pixman_double_to_fixed(f);
    t.matrix[1][2] = pixman_double_to_fixed(g);
    return t;
}

void DrawPixman(pixman_image_t* target, pixman_image_t* scratch, const std::vector<Draw>& draws) {
    for (const Draw& d : draws) {
        const plat::raster::Sprite& s = d.sprite;
        // Only the sprite's own texels: a sub-image of the rectangle drawn.
        const Texture& t = *d.texture;
        // The sub-image shares the texture's memory and keeps its full row stride. Comparing
        // widths is enough because every draw uses the full height. The cast is needed for
        // pixman's signature; the image is only read as a source.
        pixman_image_t* source = s.width == t.size ? t.image
                                                   : pixman_image_create_bits(PIXMAN_a8r8g8b8, s.width, s.height,
                                                                              const_cast<uint32_t*>(t.pixels.data()),
                                                                              t.size * 4);
        if (source != t.image) {
            pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        }
        const pixman_transform_t transform = InverseOf(s);
        pixman_image_set_transform(source, &transform);
        // The bounding box on screen.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        // The bits of k choose the corner. A negative scale mirrors to the left of s.x: sprite 2
        // (x 74, width 64, scale -1) covers 10 to 74.
        for (int k = 0; k < 4; ++k) {
            const double px = s.scaleX * ((k & 1) ? s.width : 0) - s.centreX;
            const double py = s.scaleY * ((k & 2) ? s.height : 0) - s.centreY;
            const double qx = s.x + s.centreX + std::cos(s.rotation) * px - std::sin(s.rotation) * py;
            const double qy = s.y + s.centreY + std::sin(s.rotation) * px + std::cos(s.rotation) * py;
            x0 = std::min(x0, qx), x1 = std::max(x1, qx), y0 = std::min(y0, qy), y1 = std::max(y1, qy);
        }
        const int left = std::max(0, static_cast<int>(std::floor(x0))), top = std::max(0, static_cast<int>(std::floor(y0)));
        const int right = std::min(kWidth, static_cast<int>(std::ceil(x1))), bottom = std::min(kHeight, static_cast<int>(std::ceil(y1)));
        if (left < right && top < bottom) {
            const pixman_op_t op = s.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
            const uint32_t alpha = s.colour >> 24;
            // Multiplying by 257 widens 8 bits to 16 exactly: 0x80 becomes 0x8080 and 255 becomes
            // 65535.
            const pixman_color_t alphaOnly{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
            if ((s.colour & 0x00FFFFFFu) == 0x00FFFFFFu) {
                pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&alphaOnly);
                // The source origin equals the destination origin because the transform already
                // takes screen coordinates to texels.
                pixman_image_composite32(op, source, mask, target, left, top, 0, 0, left, top, right - left, bottom - top);
                if (mask != nullptr) pixman_image_unref(mask);
            } else {
                // Texels times the colour (alpha 1) into the scratch, then over with the colour's alpha.
                const pixman_color_t tint{static_cast<uint16_t>(((s.colour >> 16) & 0xFF) * 257),
                                          static_cast<uint16_t>(((s.colour >> 8) & 0xFF) * 257),
                                          static_cast<uint16_t>((s.colour & 0xFF) * 257), 0xFFFF};
                pixman_image_t* tintMask = pixman_image_create_solid_fill(&tint);
                pixman_image_set_component_alpha(tintMask, 1);
                // SRC overwrites the whole box, transparent surroundings included, so nothing of
                // an earlier draw is left in the scratch and it needs no clearing. With colour
                // 0x80FFC080 a blue of 96 becomes 48 here, and 24 once laid over black at alpha
                // 128.
                pixman_image_composite32(PIXMAN_OP_SRC, source, tintMask, scratch, left, top, 0, 0, left, top,
                                         right - left, bottom - top);
                pixman_image_unref(tintMask);
                pixman_image_t* mask = pixman_image_create_solid_fill(&alphaOnly);
                pixman_image_composite32(op, scratch, mask, target, left, top, 0, 0, left, top, right - left,
                                         bottom - top);
                pixman_image_unref(mask);
            }
        }
        // The texture's image is shared by many draws, so it is handed back without this draw's
        // transform; only a sub-image made above is released.
        pixman_image_set_transform(source, nullptr);
        if (source != t.image) pixman_image_unref(source);
    }
}

// Each run is averaged over its frames and the lowest average wins, which drops runs slowed by
// other work on the machine.
double Best(int runs, int frames, const std::function<void()>& frame) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        for (int f = 0; f < frames; ++f) frame();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames);
    }
    return best;
}

void Compare(const char* name, const std::vector<Draw>& draws) {
    std::vector<uint32_t> ours(kWidth * kHeight), theirs(kWidth * kHeight), scratchPixels(kWidth * kHeight);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, theirs.data(), kWidth * 4);
    pixman_image_t* scratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, scratchPixels.data(), kWidth * 4);
    // The clear is timed on both sides alike. It also makes every frame start from the same black,
    // so the buffers compared below hold one complete frame each.
    const double raster = Best(7, 50, [&] {
        std::fill(ours.begin(), ours.end(), 0xFF000000u);
        DrawRaster(ours, draws);
    });
    const double pixman = Best(7, 50, [&] {
        std::fill(theirs.begin(), theirs.end(), 0xFF000000u);
        DrawPixman(target, scratch, draws);
    });
    int differ = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        // A pixel counts once, when any colour channel differs by more than 2 of 255; smaller gaps
        // pass as rounding. Alpha is not compared.
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((ours[i] >> shift) & 0xFF) - static_cast<int>((theirs[i] >> shift) & 0xFF)) > 2) {
                ++differ;
                break;
            }
        }
    }
    // The ratio is pixman's time over the own loop's, so above 1 the own loop is faster.
    std::printf("%-26s %10.3f %10.3f %7.2fx %10d\n", name, raster, pixman, pixman / raster, differ);
    pixman_image_unref(target);
    pixman_image_unref(scratch);
}

}  // namespace

int main() {
    std::vector<Texture> textures;
    for (int size : {16, 32, 64, 128}) textures.push_back(MakeTexture(size, false));
    const Texture glow = MakeTexture(32, true);
    std::printf("best of 7 runs, ms per frame into 640x480\n%-26s %10s %10s %8s %10s\n", "load", "own loop", "pixman",
                "pixman/own", "px differ");
    Compare("200-sprite frame", SpriteFrame(textures));
    Compare("2,250 particle draws", Particles(glow));
    // Releases only pixman's views; the texels go with their vectors afterwards.
    for (Texture& t : textures) pixman_image_unref(t.image);
    pixman_image_unref(glow.image);
    return 0;
}
