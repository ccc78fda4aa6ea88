// platform/raster.cpp: sprites drawn into pixel buffers in memory. Each destination row is walked
// once over the pixels whose centres map back inside the sprite; the texel coordinates advance in
// fixed point and the run of each row is settled with integers, so the span test and the texel
// fetched always agree and no texel outside the rectangle is ever read. Blending works on four
// pixels at once with SSE2 (on one pixel's four channels in a 64-bit word elsewhere).
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

enum class Mode { Normal, NormalTinted, Additive, AdditiveTinted };

constexpr bool IsTinted(Mode mode) { return mode == Mode::NormalTinted || mode == Mode::AdditiveTinted; }
constexpr bool IsNormal(Mode mode) { return mode == Mode::Normal || mode == Mode::NormalTinted; }

struct Walk {
    const uint32_t* texels;   // texel (0, 0) of the rectangle
    int pitch;                // texels a texture row
    uint32_t alpha, red, green, blue;
};

// Normal blend with the source's alpha lane set to 255 before the multiply: the colour lanes get
// s*a + d*(1 - a) and the alpha lane a + d.alpha*(1 - a) in the same step.
inline uint32_t BlendNormal(uint32_t source, uint32_t destination) {
    const uint32_t alpha = source >> 24;
    if (alpha == 255) {
        return source;
    }
    if (alpha == 0) {
        return destination;
    }
    return Pack(Div255Lanes((Expand(source) | kAlphaLane) * alpha + Expand(destination) * (255 - alpha)));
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

template <Mode kMode>
inline uint32_t BlendOne(uint32_t source, uint32_t destination, const Walk& walk) {
    if constexpr (IsTinted(kMode)) {
        source = Tint(source, walk.alpha, walk.red, walk.green, walk.blue);
    }
    if constexpr (IsNormal(kMode)) {
        return BlendNormal(source, destination);
    } else {
        return BlendAdditive(source, destination);
    }
}

#if defined(__SSE2__)
// x / 255 rounded on eight 16-bit lanes, as Div255 does.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels at once, the same arithmetic as BlendOne lane for lane.
template <Mode kMode>
inline __m128i BlendFour(__m128i source, __m128i destination, __m128i colour) {
    const __m128i zero = _mm_setzero_si128();
    __m128i low = _mm_unpacklo_epi8(source, zero), high = _mm_unpackhi_epi8(source, zero);
    if constexpr (IsTinted(kMode)) {
        low = Div255x8(_mm_mullo_epi16(low, colour));
        high = Div255x8(_mm_mullo_epi16(high, colour));
    }
    const __m128i alphaLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(low, 0xFF), 0xFF);
    const __m128i alphaHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(high, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    if constexpr (IsNormal(kMode)) {
        const __m128i full = _mm_set1_epi16(255);
        const __m128i dLow = _mm_unpacklo_epi8(destination, zero), dHigh = _mm_unpackhi_epi8(destination, zero);
        low = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(low, alphaLane), alphaLow),
                                     _mm_mullo_epi16(dLow, _mm_sub_epi16(full, alphaLow))));
        high = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(high, alphaLane), alphaHigh),
                                      _mm_mullo_epi16(dHigh, _mm_sub_epi16(full, alphaHigh))));
        return _mm_packus_epi16(low, high);
    } else {
        low = Div255x8(_mm_mullo_epi16(_mm_andnot_si128(alphaLane, low), alphaLow));
        high = Div255x8(_mm_mullo_epi16(_mm_andnot_si128(alphaLane, high), alphaHigh));
        return _mm_adds_epu8(destination, _mm_packus_epi16(low, high));
    }
}
#endif

// Draws one row span: pixels [0, count) of `out`, texel coordinates u + i*du, v + i*dv.
template <Mode kMode, bool kTurned>
void DrawSpan(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Walk& walk) {
    const uint32_t* row = walk.texels + static_cast<std::ptrdiff_t>(v >> kFractionBits) * walk.pitch;
    auto fetch = [&]() {
        const uint32_t* texel = kTurned
            ? walk.texels + static_cast<std::ptrdiff_t>(v >> kFractionBits) * walk.pitch + (u >> kFractionBits)
            : row + (u >> kFractionBits);
        u += du;
        if constexpr (kTurned) {
            v += dv;
        }
        return *texel;
    };
    int i = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_setr_epi16(static_cast<short>(walk.blue), static_cast<short>(walk.green),
                                          static_cast<short>(walk.red), static_cast<short>(walk.alpha),
                                          static_cast<short>(walk.blue), static_cast<short>(walk.green),
                                          static_cast<short>(walk.red), static_cast<short>(walk.alpha));
    // Opaque texels under additive blend add texel x colour x colour alpha: one multiply.
    const auto weigh = [&](uint32_t channel) { return static_cast<short>(Div255(channel * walk.alpha)); };
    const __m128i opaqueWeight = _mm_setr_epi16(weigh(walk.blue), weigh(walk.green), weigh(walk.red), 0,
                                                weigh(walk.blue), weigh(walk.green), weigh(walk.red), 0);
    for (; i + 4 <= count; i += 4) {
        const uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
        if (((t0 | t1 | t2 | t3) >> 24) == 0) {
            continue;   // four clear texels change nothing under either blend
        }
        if constexpr (kMode == Mode::Normal) {
            if (((t0 & t1 & t2 & t3) >> 24) == 0xFF) {
                out[i] = t0;
                out[i + 1] = t1;
                out[i + 2] = t2;
                out[i + 3] = t3;
                continue;
            }
        }
        const __m128i source = _mm_setr_epi32(static_cast<int>(t0), static_cast<int>(t1), static_cast<int>(t2),
                                              static_cast<int>(t3));
        auto* place = reinterpret_cast<__m128i*>(out + i);
        if constexpr (!IsNormal(kMode)) {
            if (((t0 & t1 & t2 & t3) >> 24) == 0xFF) {
                const __m128i zero = _mm_setzero_si128();
                const __m128i low = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(source, zero), opaqueWeight));
                const __m128i high = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(source, zero), opaqueWeight));
                _mm_storeu_si128(place, _mm_adds_epu8(_mm_loadu_si128(place), _mm_packus_epi16(low, high)));
                continue;
            }
        }
        _mm_storeu_si128(place, BlendFour<kMode>(source, _mm_loadu_si128(place), colour));
    }
#endif
    for (; i < count; ++i) {
        out[i] = BlendOne<kMode>(fetch(), out[i], walk);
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

// One coordinate of a row: texel coordinate a + i*k at pixel i must lie in [0, limit).
struct Slab {
    int64_t step, limit;
    double inverseStep;   // 1 / step, 0 when the step is 0
};

// Narrows the real range [low, high) of i to where a + i*k lies in [0, limit): an estimate,
// which the integer test settles afterwards.
inline void EstimateSlab(int64_t a, const Slab& slab, double& low, double& high) {
    if (slab.step == 0) {
        if (a < 0 || a >= slab.limit) {
            high = low;
        }
        return;
    }
    const double first = static_cast<double>(-a) * slab.inverseStep;
    const double last = static_cast<double>(slab.limit - a) * slab.inverseStep;
    low = std::max(low, std::min(first, last));
    high = std::min(high, std::max(first, last));
}

// The smallest integer at or above x, for x already within [-1, count + 1].
inline int64_t CeilSmall(double x) {
    const auto whole = static_cast<int64_t>(x);
    return whole + (static_cast<double>(whole) < x ? 1 : 0);
}

// The run [first, last) of a row of `count` pixels whose centres map inside the rectangle: the
// estimate in doubles, settled with the exact integer test the texel fetch relies on (the pixels
// inside form one run, the sprite being convex), so no texel outside the rectangle is ever read.
inline void RowRun(int64_t u, int64_t v, const Slab& slabU, const Slab& slabV, int count, int& first, int& last) {
    double low = 0.0, high = count;
    EstimateSlab(u, slabU, low, high);
    EstimateSlab(v, slabV, low, high);
    auto inside = [&](int i) {
        const int64_t tu = u + slabU.step * i, tv = v + slabV.step * i;
        return tu >= 0 && tu < slabU.limit && tv >= 0 && tv < slabV.limit;
    };
    first = static_cast<int>(CeilSmall(std::clamp(low, -1.0, count + 1.0)));
    last = static_cast<int>(CeilSmall(std::clamp(high, -1.0, count + 1.0)));
    first = std::clamp(first, 0, count);
    last = std::clamp(last, first, count);
    while (first < last && !inside(first)) {
        ++first;
    }
    while (last > first && !inside(last - 1)) {
        --last;
    }
    if (first == last) {
        // The estimate may miss a run of a pixel or two by rounding: look beside it.
        if (first > 0 && inside(first - 1)) {
            last = first--;
        } else if (first < count && inside(first)) {
            last = first + 1;
        } else {
            return;
        }
    }
    while (first > 0 && inside(first - 1)) {
        --first;
    }
    while (last < count && inside(last)) {
        ++last;
    }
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
    const double firstX = left + 0.5 - originX, firstY = top + 0.5 - originY;
    const double firstU = (firstX * cosine + firstY * sine + sprite.centreX) / sprite.scaleX;
    const double firstV = (-firstX * sine + firstY * cosine + sprite.centreY) / sprite.scaleY;
    if (std::fabs(firstU) > 1e9 || std::fabs(firstV) > 1e9) {
        return;   // texels too small for the rows to reach the sprite
    }
    const int64_t stepU = std::llround(duX * kOne), stepV = std::llround(dvX * kOne);
    const int64_t rowStepU = std::llround(sine / sprite.scaleX * kOne), rowStepV = std::llround(cosine / sprite.scaleY * kOne);
    const int64_t limitU = static_cast<int64_t>(sprite.width) << kFractionBits;
    const int64_t limitV = static_cast<int64_t>(sprite.height) << kFractionBits;
    const bool turned = stepV != 0;

    const bool tinted = sprite.colour != 0xFFFFFFFFu;
    const Mode mode = sprite.additive ? (tinted ? Mode::AdditiveTinted : Mode::Additive)
                                      : (tinted ? Mode::NormalTinted : Mode::Normal);
    const SpanFunction span = turned ? PickSpan<true>(mode) : PickSpan<false>(mode);
    const Walk walk{texture.data + static_cast<std::ptrdiff_t>(sprite.top) * texture.width + sprite.left, texture.width,
                    alpha, (sprite.colour >> 16) & 0xFFu, (sprite.colour >> 8) & 0xFFu, sprite.colour & 0xFFu};

    // Each row: the texel coordinates of its first pixel advance by a fixed step a row.
    const int count = right - left;
    const Slab slabU{stepU, limitU, stepU != 0 ? 1.0 / static_cast<double>(stepU) : 0.0};
    const Slab slabV{stepV, limitV, stepV != 0 ? 1.0 / static_cast<double>(stepV) : 0.0};
    int64_t rowU = std::llround(firstU * kOne), rowV = std::llround(firstV * kOne);
    for (int y = top; y < bottom; ++y, rowU += rowStepU, rowV += rowStepV) {
        int first = 0, last = 0;
        RowRun(rowU, rowV, slabU, slabV, count, first, last);
        if (first >= last) {
            continue;
        }
        uint32_t* out = target.data + static_cast<std::ptrdiff_t>(y) * target.width + left + first;
        span(out, last - first, rowU + stepU * first, rowV + stepV * first, stepU, stepV, walk);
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
