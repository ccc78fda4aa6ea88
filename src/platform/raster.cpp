// platform/raster.cpp: sprites drawn into pixel buffers in memory. Each destination row is walked
// once over the pixels whose centres map back inside the sprite; the texel coordinates advance in
// fixed point, so the span test and the texel fetched always agree and no texel outside the
// rectangle is ever read. Blending works on the four channels at once in one 64-bit word.
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace plat::raster {

namespace {

// Texel coordinates carry 24 fraction bits: a texture of 32768 texels and a step of 2^20 texels a
// pixel, over a whole row of pixels, stay far inside 64 bits.
constexpr int kFractionBits = 24;
constexpr double kOne = static_cast<double>(int64_t{1} << kFractionBits);
// Scales below this (a texel a millionth of a pixel wide) draw nothing.
constexpr double kSmallestScale = 1.0 / (1 << 20);

// The four channels spread into 16-bit lanes: blue, red, green, alpha from the low lane up.
constexpr uint64_t kLaneMask = 0x00FF00FF00FF00FFull;
constexpr uint64_t kAlphaLane = 0x00FF000000000000ull;

inline uint64_t Expand(uint32_t argb) {
    return (argb & 0x00FF00FFull) | (static_cast<uint64_t>(argb & 0xFF00FF00u) << 24);
}

inline uint32_t Pack(uint64_t lanes) {
    return static_cast<uint32_t>(lanes & 0x00FF00FFu) | static_cast<uint32_t>((lanes >> 24) & 0xFF00FF00u);
}

// x / 255 rounded, on each lane (every lane below 65536 - 383).
inline uint64_t Div255Lanes(uint64_t x) {
    x += 0x0080008000800080ull;
    return ((x + ((x >> 8) & kLaneMask)) >> 8) & kLaneMask;
}

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The texel times the draw's colour, channel by channel.
inline uint32_t Tint(uint32_t texel, uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return (Div255((texel >> 24) * alpha) << 24) | (Div255(((texel >> 16) & 0xFFu) * red) << 16) |
           (Div255(((texel >> 8) & 0xFFu) * green) << 8) | Div255((texel & 0xFFu) * blue);
}

inline uint32_t BlendNormal(uint32_t source, uint32_t destination) {
    const uint32_t alpha = source >> 24;
    if (alpha == 255) {
        return source;
    }
    if (alpha == 0) {
        return destination;
    }
    const uint64_t d = Expand(destination);
    uint64_t mixed = Div255Lanes(Expand(source) * alpha + d * (255 - alpha));
    // The alpha lane is a + d.alpha * (1 - a), not a * a + ...
    const uint64_t outAlpha = alpha + Div255(static_cast<uint32_t>(d >> 48) * (255 - alpha));
    mixed = (mixed & ~kAlphaLane) | (outAlpha << 48);
    return Pack(mixed);
}

inline uint32_t BlendAdditive(uint32_t source, uint32_t destination) {
    const uint32_t alpha = source >> 24;
    if (alpha == 0) {
        return destination;
    }
    const uint64_t added = Div255Lanes((Expand(source) & ~kAlphaLane) * alpha);
    uint64_t sum = Expand(destination) + added;
    // A lane past 255 has bit 8 set: saturate it.
    sum |= ((sum >> 8) & 0x0001000100010001ull) * 0xFFu;
    return Pack(sum & kLaneMask);
}

enum class Mode { Normal, NormalTinted, Additive, AdditiveTinted };

struct Walk {
    const uint32_t* texels;   // texel (0, 0) of the rectangle
    int pitch;                // texels a texture row
    uint32_t alpha, red, green, blue;
};

// Draws one row span: pixels [0, count) of `out`, texel coordinates u + i*du, v + i*dv.
template <Mode kMode, bool kTurned>
void DrawSpan(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Walk& walk) {
    const uint32_t* row = walk.texels + static_cast<std::ptrdiff_t>(v >> kFractionBits) * walk.pitch;
    for (int i = 0; i < count; ++i, u += du) {
        const uint32_t* texel = kTurned
            ? walk.texels + static_cast<std::ptrdiff_t>(v >> kFractionBits) * walk.pitch + (u >> kFractionBits)
            : row + (u >> kFractionBits);
        if constexpr (kTurned) {
            v += dv;
        }
        uint32_t source = *texel;
        if constexpr (kMode == Mode::NormalTinted || kMode == Mode::AdditiveTinted) {
            source = Tint(source, walk.alpha, walk.red, walk.green, walk.blue);
        }
        if constexpr (kMode == Mode::Normal || kMode == Mode::NormalTinted) {
            out[i] = BlendNormal(source, out[i]);
        } else {
            out[i] = BlendAdditive(source, out[i]);
        }
    }
}

using SpanFunction = void (*)(uint32_t*, int, int64_t, int64_t, int64_t, int64_t, const Walk&);

template <bool kTurned>
SpanFunction PickSpan(Mode mode) {
    switch (mode) {
        case Mode::Normal: return &DrawSpan<Mode::Normal, kTurned>;
        case Mode::NormalTinted: return &DrawSpan<Mode::NormalTinted, kTurned>;
        case Mode::Additive: return &DrawSpan<Mode::Additive, kTurned>;
        case Mode::AdditiveTinted: return &DrawSpan<Mode::AdditiveTinted, kTurned>;
    }
    return nullptr;
}

// Exact sine and cosine for whole quarter turns, so turned pixel centres land on texel centres.
void SineCosine(double angle, double& sine, double& cosine) {
    const double quarters = angle / (std::numbers::pi / 2.0);
    const double whole = std::nearbyint(quarters);
    if (std::fabs(quarters - whole) < 1e-9 && std::fabs(whole) < 1e9) {
        static constexpr double kSine[4] = {0.0, 1.0, 0.0, -1.0};
        const long turn = (static_cast<long>(whole) % 4 + 4) % 4;
        sine = kSine[turn];
        cosine = kSine[(turn + 1) % 4];
        return;
    }
    sine = std::sin(angle);
    cosine = std::cos(angle);
}

// The pixels [low, high) of a row of `count` whose centres map inside the rectangle: estimated in
// doubles, then settled with the same integer test the texel fetch relies on (the pixels inside
// form one run, the sprite being convex).
template <typename Inside>
void SettleSpan(int count, double estimateLow, double estimateHigh, Inside inside, int& low, int& high) {
    low = static_cast<int>(std::clamp(std::ceil(estimateLow), 0.0, static_cast<double>(count)));
    high = static_cast<int>(std::clamp(std::ceil(estimateHigh), 0.0, static_cast<double>(count)));
    if (high < low) {
        high = low;
    }
    while (low < high && !inside(low)) {
        ++low;
    }
    while (high > low && !inside(high - 1)) {
        --high;
    }
    if (low == high) {
        // The estimate missed a span of a pixel or two by rounding: look beside it.
        if (low > 0 && inside(low - 1)) {
            high = low--;
        } else if (low < count && inside(low)) {
            high = low + 1;
        } else {
            return;
        }
    }
    while (low > 0 && inside(low - 1)) {
        --low;
    }
    while (high < count && inside(high)) {
        ++high;
    }
}

// Where i may lie so that a + i*k is in [0, limit), as real numbers: [low, high).
void SlabRange(double a, double k, double limit, double& low, double& high) {
    if (k == 0.0) {
        if (a >= 0.0 && a < limit) {
            return;
        }
        low = 1.0;
        high = 0.0;
        return;
    }
    const double first = (0.0 - a) / k, last = (limit - a) / k;
    low = std::max(low, std::min(first, last));
    high = std::min(high, std::max(first, last));
}

}  // namespace

void DrawSprite(Pixels target, ConstPixels texture, const Sprite& sprite) {
    if (target.data == nullptr || texture.data == nullptr || sprite.width <= 0 || sprite.height <= 0 ||
        std::fabs(sprite.scaleX) < kSmallestScale || std::fabs(sprite.scaleY) < kSmallestScale ||
        !std::isfinite(sprite.scaleX) || !std::isfinite(sprite.scaleY) || !std::isfinite(sprite.x) ||
        !std::isfinite(sprite.y) || !std::isfinite(sprite.rotation)) {
        return;
    }
    if (sprite.left < 0 || sprite.top < 0 || sprite.left + sprite.width > texture.width ||
        sprite.top + sprite.height > texture.height) {
        return;
    }
    const uint32_t alpha = sprite.colour >> 24;
    if (alpha == 0) {
        return;   // adds nothing, covers nothing
    }
    double sine = 0.0, cosine = 1.0;
    SineCosine(sprite.rotation, sine, cosine);

    // The four corners on screen bound the rows and columns to visit.
    const double originX = sprite.x + sprite.centreX, originY = sprite.y + sprite.centreY;
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (int corner = 0; corner < 4; ++corner) {
        const double px = sprite.scaleX * ((corner & 1) != 0 ? sprite.width : 0) - sprite.centreX;
        const double py = sprite.scaleY * ((corner & 2) != 0 ? sprite.height : 0) - sprite.centreY;
        const double qx = originX + cosine * px - sine * py;
        const double qy = originY + sine * px + cosine * py;
        minX = std::min(minX, qx);
        maxX = std::max(maxX, qx);
        minY = std::min(minY, qy);
        maxY = std::max(maxY, qy);
    }
    const int left = static_cast<int>(std::clamp(std::floor(minX) - 1.0, 0.0, static_cast<double>(target.width)));
    const int right = static_cast<int>(std::clamp(std::ceil(maxX) + 1.0, 0.0, static_cast<double>(target.width)));
    const int top = static_cast<int>(std::clamp(std::floor(minY) - 1.0, 0.0, static_cast<double>(target.height)));
    const int bottom = static_cast<int>(std::clamp(std::ceil(maxY) + 1.0, 0.0, static_cast<double>(target.height)));
    if (left >= right || top >= bottom) {
        return;
    }

    // The texel coordinates of a pixel centre q: u = (R^-1 (q - T - C) + C) / S.
    const double duX = cosine / sprite.scaleX, dvX = -sine / sprite.scaleY;
    auto textureU = [&](double qx, double qy) {
        return ((qx - originX) * cosine + (qy - originY) * sine + sprite.centreX) / sprite.scaleX;
    };
    auto textureV = [&](double qx, double qy) {
        return (-(qx - originX) * sine + (qy - originY) * cosine + sprite.centreY) / sprite.scaleY;
    };
    const int64_t stepU = std::llround(duX * kOne), stepV = std::llround(dvX * kOne);
    const int64_t limitU = static_cast<int64_t>(sprite.width) << kFractionBits;
    const int64_t limitV = static_cast<int64_t>(sprite.height) << kFractionBits;
    const bool turned = stepV != 0;

    const bool tinted = sprite.colour != 0xFFFFFFFFu;
    const Mode mode = sprite.additive ? (tinted ? Mode::AdditiveTinted : Mode::Additive)
                                      : (tinted ? Mode::NormalTinted : Mode::Normal);
    const SpanFunction span = turned ? PickSpan<true>(mode) : PickSpan<false>(mode);
    const Walk walk{texture.data + static_cast<std::ptrdiff_t>(sprite.top) * texture.width + sprite.left, texture.width,
                    alpha, (sprite.colour >> 16) & 0xFFu, (sprite.colour >> 8) & 0xFFu, sprite.colour & 0xFFu};

    const int count = right - left;
    for (int y = top; y < bottom; ++y) {
        const double rowU = textureU(left + 0.5, y + 0.5), rowV = textureV(left + 0.5, y + 0.5);
        if (std::fabs(rowU) > 1e9 || std::fabs(rowV) > 1e9) {
            continue;   // a texel so small the row cannot reach the sprite
        }
        const int64_t u0 = std::llround(rowU * kOne), v0 = std::llround(rowV * kOne);
        auto inside = [&](int i) {
            const int64_t u = u0 + stepU * i, v = v0 + stepV * i;
            return u >= 0 && u < limitU && v >= 0 && v < limitV;
        };
        double low = 0.0, high = count;
        SlabRange(rowU, duX, sprite.width, low, high);
        SlabRange(rowV, dvX, sprite.height, low, high);
        int first = 0, last = 0;
        SettleSpan(count, low, high, inside, first, last);
        if (first >= last) {
            continue;
        }
        uint32_t* out = target.data + static_cast<std::ptrdiff_t>(y) * target.width + left + first;
        span(out, last - first, u0 + stepU * first, v0 + stepV * first, stepU, stepV, walk);
    }
}

void Fill(Pixels target, int left, int top, int width, int height, uint32_t argb) {
    if (target.data == nullptr) {
        return;
    }
    const int64_t x0 = std::max<int64_t>(left, 0), y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(left) + width, target.width);
    const int64_t y1 = std::min<int64_t>(static_cast<int64_t>(top) + height, target.height);
    for (int64_t y = y0; y < y1; ++y) {
        uint32_t* row = target.data + y * target.width;
        std::fill(row + x0, row + x1, argb);
    }
}

}  // namespace plat::raster
