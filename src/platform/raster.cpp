// platform/raster.cpp: sprites drawn into pixel buffers in memory. Each destination row is walked
// once over the pixels whose centres map back inside the sprite; the texel coordinates advance in
// fixed point, and the run of each row follows from the same integers by floor divisions that are
// stepped from row to row with additions only, so the run and the texels fetched always agree and
// no texel outside the rectangle is ever read. Blending works on eight pixels at once with AVX2
// where the processor has it, on four with SSE2 otherwise, and on one pixel's four channels in a
// 64-bit word elsewhere; every path gives every pixel the same value.
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define RASTER_HAS_AVX2_PATH 1
#endif
#if defined(__GNUC__)
#define RASTER_INLINE inline __attribute__((always_inline))
#else
#define RASTER_INLINE inline
#endif

namespace plat::raster {

namespace {

// Texel coordinates carry 24 fraction bits: a texture of 32768 texels and a step of 2^20 texels a
// pixel, over a whole row of pixels, stay far inside 64 bits.
constexpr int kFractionBits = 24;
constexpr int64_t kTexel = int64_t{1} << kFractionBits;
constexpr double kOne = static_cast<double>(kTexel);
// Scales below this (a texel a millionth of a pixel wide) draw nothing.
constexpr double kSmallestScale = 1.0 / (1 << 20);
// Up to this many texels a side, a coordinate inside the rectangle fits an unsigned 32-bit lane.
constexpr int kLaneTexels = 256;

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

// AdditiveFaded: additive with a white colour of partial alpha (fading glows), where each
// channel's weight is just a; the same pixels as AdditiveTinted, with one multiply less.
enum class Mode { Normal, NormalTinted, Additive, AdditiveTinted, AdditiveFaded };

constexpr bool IsTinted(Mode mode) {
    return mode == Mode::NormalTinted || mode == Mode::AdditiveTinted || mode == Mode::AdditiveFaded;
}
constexpr bool IsNormal(Mode mode) { return mode == Mode::Normal || mode == Mode::NormalTinted; }

// How a span finds its texels: texel i of a span is at
//   Contiguous: row + (u >> 24) + i                   (unturned, one texel a pixel)
//   Row:        row + ((u + i*du) >> 24)              (unturned)
//   Turned:     ((v + i*dv) >> 24) rows down, then as Row
enum class Fetch { Contiguous, Row, Turned };

// What a span needs of the draw. `weight` is each colour channel times the colour's alpha, /255:
// what an opaque texel's channel is multiplied by under additive blend.
struct Walk {
    const uint32_t* texels;   // texel (0, 0) of the rectangle
    int pitch;                // texels a texture row
    uint32_t alpha, red, green, blue;
    uint32_t weightRed, weightGreen, weightBlue;
};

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

// floor(a / d) for d > 0.
inline int64_t FloorDiv(int64_t a, int64_t d) {
    const int64_t q = a / d;
    return (a % d != 0 && a < 0) ? q - 1 : q;
}

// floor((a + y*b) / d) for y = 0, 1, 2, ... (d > 0), stepped with additions only.
struct FloorWalk {
    int64_t quotient = 0, remainder = 0, stepQuotient = 0, stepRemainder = 0, divisor = 1;

    void Start(int64_t a, int64_t b, int64_t d) {
        divisor = d;
        quotient = FloorDiv(a, d);
        remainder = a - quotient * d;
        stepQuotient = FloorDiv(b, d);
        stepRemainder = b - stepQuotient * d;
    }
    // Without a branch: the carry comes about half the time, past any guessing.
    RASTER_INLINE void Next() {
        remainder += stepRemainder;
        const int64_t carry = -static_cast<int64_t>(remainder >= divisor);
        quotient += stepQuotient - carry;
        remainder -= divisor & carry;
    }
};

// One texel coordinate along the rows: at pixel i of row y it is a(y) + i*step, a(y) = a0 + y*b,
// and it lies in [0, limit) exactly for first(y) <= i < last(y).
//   step > 0: first = ceil(-a / step),                 last = ceil((limit - a) / step)
//   step < 0: first = floor((a - limit) / -step) + 1,  last = floor(a / -step) + 1
// With step 0 the whole row is inside or outside.
struct Slab {
    int64_t step, limit, value;   // value: a(y)
    int64_t rowStep;
    FloorWalk first, last;

    Slab(int64_t a0, int64_t b, int64_t k, int64_t l) : step(k), limit(l), value(a0), rowStep(b) {
        if (k > 0) {
            first.Start(k - 1 - a0, -b, k);
            last.Start(l - a0 + k - 1, -b, k);
        } else if (k < 0) {
            first.Start(a0 - l - k, b, -k);
            last.Start(a0 - k, b, -k);
        }
    }
    // Narrows [low, high) to this coordinate's run on the current row.
    RASTER_INLINE void Narrow(int64_t& low, int64_t& high) const {
        if (step == 0) {
            if (value < 0 || value >= limit) {
                high = low;
            }
            return;
        }
        low = std::max(low, first.quotient);
        high = std::min(high, last.quotient);
    }
    RASTER_INLINE void NextRow() {
        value += rowStep;
        if (step != 0) {
            first.Next();
            last.Next();
        }
    }
};

// The rows of one draw: where each row's run starts in the target and its texel coordinates.
struct Rows {
    uint32_t* start;   // the first row's pixel at column 0 of the visited columns
    int stride;        // pixels a target row
    int count;         // columns visited
    int rows;
    int64_t stepU, stepV;
    Slab u, v;

    // The run of the current row: pixels [first, last) of it; false when it is empty. Steps on.
    RASTER_INLINE bool Next(int64_t& first, int64_t& last, int64_t& u0, int64_t& v0, uint32_t*& out) {
        first = 0;
        last = count;
        u.Narrow(first, last);
        v.Narrow(first, last);
        u0 = u.value + stepU * first;
        v0 = v.value + stepV * first;
        out = start + first;
        start += stride;
        u.NextRow();
        v.NextRow();
        return first < last;
    }
};

// The texel times the draw's colour, channel by channel.
inline uint32_t Tint(uint32_t texel, const Walk& walk) {
    return (Div255((texel >> 24) * walk.alpha) << 24) | (Div255(((texel >> 16) & 0xFFu) * walk.red) << 16) |
           (Div255(((texel >> 8) & 0xFFu) * walk.green) << 8) | Div255((texel & 0xFFu) * walk.blue);
}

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

// Additive blend: each colour channel of the texel times that channel of the colour times a (the
// texel's alpha times the colour's alpha), added and held at 255; the destination's alpha kept.
// An opaque texel's a is the colour's alpha, so its weights are the draw's own.
template <bool kTinted>
inline uint32_t BlendAdditive(uint32_t texel, uint32_t destination, const Walk& walk) {
    const uint32_t texelAlpha = texel >> 24;
    if (texelAlpha == 0) {
        return destination;
    }
    uint32_t weightRed = texelAlpha, weightGreen = texelAlpha, weightBlue = texelAlpha;
    if constexpr (kTinted) {
        const uint32_t a = Div255(texelAlpha * walk.alpha);
        weightRed = Div255(walk.red * a);
        weightGreen = Div255(walk.green * a);
        weightBlue = Div255(walk.blue * a);
    }
    const uint32_t added = (Div255(((texel >> 16) & 0xFFu) * weightRed) << 16) |
                           (Div255(((texel >> 8) & 0xFFu) * weightGreen) << 8) | Div255((texel & 0xFFu) * weightBlue);
    uint64_t sum = Expand(destination) + Expand(added);
    // A lane past 255 has bit 8 set: saturate it.
    sum |= ((sum >> 8) & 0x0001000100010001ull) * 0xFFu;
    return Pack(sum & kLaneMask);
}

template <Mode kMode>
inline uint32_t BlendOne(uint32_t texel, uint32_t destination, const Walk& walk) {
    if constexpr (IsNormal(kMode)) {
        if constexpr (IsTinted(kMode)) {
            texel = Tint(texel, walk);
        }
        return BlendNormal(texel, destination);
    } else {
        return BlendAdditive<IsTinted(kMode)>(texel, destination, walk);
    }
}

// Texel i of a span (see Fetch), stepping its coordinates.
template <Fetch kFetch>
struct TexelWalk {
    const uint32_t* row;
    const Walk& walk;
    int64_t u, v, du, dv;

    TexelWalk(const Walk& w, int64_t u0, int64_t v0, int64_t stepU, int64_t stepV)
        : row(w.texels + static_cast<std::ptrdiff_t>(v0 >> kFractionBits) * w.pitch), walk(w), u(u0), v(v0),
          du(stepU), dv(stepV) {}

    uint32_t Next() {
        uint32_t texel = 0;
        if constexpr (kFetch == Fetch::Turned) {
            texel = walk.texels[static_cast<std::ptrdiff_t>(v >> kFractionBits) * walk.pitch + (u >> kFractionBits)];
            v += dv;
        } else {
            texel = row[u >> kFractionBits];
        }
        u += du;
        return texel;
    }
};

#if defined(__SSE2__)
// x / 255 rounded on eight 16-bit lanes, as Div255 does.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// The alpha lane of each pixel copied into its other three lanes.
inline __m128i SpreadAlpha(__m128i lanes) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xFF), 0xFF); }

// Four pixels at once, the same arithmetic as BlendOne lane for lane; `colour` holds the draw's
// channels.
template <Mode kMode>
inline __m128i BlendFour(__m128i source, __m128i destination, __m128i colour) {
    const __m128i zero = _mm_setzero_si128();
    __m128i low = _mm_unpacklo_epi8(source, zero), high = _mm_unpackhi_epi8(source, zero);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    if constexpr (IsNormal(kMode)) {
        if constexpr (IsTinted(kMode)) {
            low = Div255x8(_mm_mullo_epi16(low, colour));
            high = Div255x8(_mm_mullo_epi16(high, colour));
        }
        const __m128i alphaLow = SpreadAlpha(low), alphaHigh = SpreadAlpha(high);
        const __m128i full = _mm_set1_epi16(255);
        const __m128i dLow = _mm_unpacklo_epi8(destination, zero), dHigh = _mm_unpackhi_epi8(destination, zero);
        low = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(low, alphaLane), alphaLow),
                                     _mm_mullo_epi16(dLow, _mm_sub_epi16(full, alphaLow))));
        high = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(high, alphaLane), alphaHigh),
                                      _mm_mullo_epi16(dHigh, _mm_sub_epi16(full, alphaHigh))));
        return _mm_packus_epi16(low, high);
    } else {
        __m128i weightLow = SpreadAlpha(low), weightHigh = SpreadAlpha(high);
        if constexpr (IsTinted(kMode)) {
            const __m128i colourAlpha = SpreadAlpha(colour);
            weightLow = Div255x8(_mm_mullo_epi16(Div255x8(_mm_mullo_epi16(weightLow, colourAlpha)), colour));
            weightHigh = Div255x8(_mm_mullo_epi16(Div255x8(_mm_mullo_epi16(weightHigh, colourAlpha)), colour));
        }
        low = Div255x8(_mm_mullo_epi16(_mm_andnot_si128(alphaLane, low), weightLow));
        high = Div255x8(_mm_mullo_epi16(_mm_andnot_si128(alphaLane, high), weightHigh));
        return _mm_adds_epu8(destination, _mm_packus_epi16(low, high));
    }
}

// Four opaque texels under additive blend: one multiply by the draw's weights.
inline __m128i AddOpaqueFour(__m128i source, __m128i destination, __m128i weights) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(source, zero), weights));
    const __m128i high = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(source, zero), weights));
    return _mm_adds_epu8(destination, _mm_packus_epi16(low, high));
}
#endif

// Draws one row span: pixels [0, count) of `out`, texel coordinates u + i*du, v + i*dv.
template <Mode kMode, Fetch kFetch>
void DrawSpan(uint32_t* out, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Walk& walk) {
    TexelWalk<kFetch> texels(walk, u, v, du, dv);
    int i = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_setr_epi16(static_cast<short>(walk.blue), static_cast<short>(walk.green),
                                          static_cast<short>(walk.red), static_cast<short>(walk.alpha),
                                          static_cast<short>(walk.blue), static_cast<short>(walk.green),
                                          static_cast<short>(walk.red), static_cast<short>(walk.alpha));
    const __m128i weights = _mm_setr_epi16(static_cast<short>(walk.weightBlue), static_cast<short>(walk.weightGreen),
                                           static_cast<short>(walk.weightRed), 0,
                                           static_cast<short>(walk.weightBlue), static_cast<short>(walk.weightGreen),
                                           static_cast<short>(walk.weightRed), 0);
    for (; i + 4 <= count; i += 4) {
        const uint32_t t0 = texels.Next(), t1 = texels.Next(), t2 = texels.Next(), t3 = texels.Next();
        if (((t0 | t1 | t2 | t3) >> 24) == 0) {
            continue;   // four clear texels change nothing under either blend
        }
        const bool opaque = ((t0 & t1 & t2 & t3) >> 24) == 0xFF;
        if constexpr (kMode == Mode::Normal) {
            if (opaque) {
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
            if (opaque) {
                _mm_storeu_si128(place, AddOpaqueFour(source, _mm_loadu_si128(place), weights));
                continue;
            }
        }
        _mm_storeu_si128(place, BlendFour<kMode>(source, _mm_loadu_si128(place), colour));
    }
#endif
    for (; i < count; ++i) {
        out[i] = BlendOne<kMode>(texels.Next(), out[i], walk);
    }
}

// Draws every row of a draw.
template <Mode kMode, Fetch kFetch>
void DrawRows(Rows rows, const Walk& walk) {
    for (int y = 0; y < rows.rows; ++y) {
        int64_t first = 0, last = 0, u = 0, v = 0;
        uint32_t* out = nullptr;
        if (rows.Next(first, last, u, v, out)) {
            DrawSpan<kMode, kFetch>(out, static_cast<int>(last - first), u, v, rows.stepU, rows.stepV, walk);
        }
    }
}

using RowsFunction = void (*)(Rows, const Walk&);

template <template <Mode, Fetch> class Pick>
RowsFunction PickRows(Mode mode, Fetch fetch) {
    const auto forMode = [fetch](auto modeTag) -> RowsFunction {
        constexpr Mode kMode = decltype(modeTag)::value;
        switch (fetch) {
            case Fetch::Contiguous: return Pick<kMode, Fetch::Contiguous>::function;
            case Fetch::Row: return Pick<kMode, Fetch::Row>::function;
            case Fetch::Turned: return Pick<kMode, Fetch::Turned>::function;
        }
        return nullptr;
    };
    switch (mode) {
        case Mode::Normal: return forMode(std::integral_constant<Mode, Mode::Normal>{});
        case Mode::NormalTinted: return forMode(std::integral_constant<Mode, Mode::NormalTinted>{});
        case Mode::Additive: return forMode(std::integral_constant<Mode, Mode::Additive>{});
        case Mode::AdditiveTinted: return forMode(std::integral_constant<Mode, Mode::AdditiveTinted>{});
        case Mode::AdditiveFaded: return forMode(std::integral_constant<Mode, Mode::AdditiveFaded>{});
    }
    return nullptr;
}

template <Mode kMode, Fetch kFetch>
struct FourPixelRows {
    static constexpr RowsFunction function = &DrawRows<kMode, kFetch>;
};

#if defined(RASTER_HAS_AVX2_PATH)
#pragma GCC push_options
#pragma GCC target("avx2")

// x / 255 rounded on sixteen 16-bit lanes: (x + 128) * 257 >> 16 is the same value as Div255's.
inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

inline __m256i SpreadAlpha16(__m256i lanes) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lanes, 0xFF), 0xFF);
}

// Eight pixels at once, the same arithmetic as BlendOne lane for lane.
template <Mode kMode>
inline __m256i BlendEight(__m256i source, __m256i destination, __m256i colour) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaLane = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    __m256i low = _mm256_unpacklo_epi8(source, zero), high = _mm256_unpackhi_epi8(source, zero);
    if constexpr (IsNormal(kMode)) {
        if constexpr (IsTinted(kMode)) {
            low = Div255x16(_mm256_mullo_epi16(low, colour));
            high = Div255x16(_mm256_mullo_epi16(high, colour));
        }
        const __m256i alphaLow = SpreadAlpha16(low), alphaHigh = SpreadAlpha16(high);
        const __m256i full = _mm256_set1_epi16(255);
        const __m256i dLow = _mm256_unpacklo_epi8(destination, zero), dHigh = _mm256_unpackhi_epi8(destination, zero);
        low = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(low, alphaLane), alphaLow),
                                         _mm256_mullo_epi16(dLow, _mm256_sub_epi16(full, alphaLow))));
        high = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(high, alphaLane), alphaHigh),
                                          _mm256_mullo_epi16(dHigh, _mm256_sub_epi16(full, alphaHigh))));
        return _mm256_packus_epi16(low, high);
    } else {
        __m256i weightLow = SpreadAlpha16(low), weightHigh = SpreadAlpha16(high);
        if constexpr (kMode == Mode::AdditiveFaded) {
            // Div255(255 * a) is a: the colour's channels need no multiply.
            const __m256i colourAlpha = SpreadAlpha16(colour);
            weightLow = Div255x16(_mm256_mullo_epi16(weightLow, colourAlpha));
            weightHigh = Div255x16(_mm256_mullo_epi16(weightHigh, colourAlpha));
        } else if constexpr (IsTinted(kMode)) {
            const __m256i colourAlpha = SpreadAlpha16(colour);
            weightLow = Div255x16(_mm256_mullo_epi16(Div255x16(_mm256_mullo_epi16(weightLow, colourAlpha)), colour));
            weightHigh =
                Div255x16(_mm256_mullo_epi16(Div255x16(_mm256_mullo_epi16(weightHigh, colourAlpha)), colour));
        }
        low = _mm256_andnot_si256(alphaLane, low);
        high = _mm256_andnot_si256(alphaLane, high);
        low = Div255x16(_mm256_mullo_epi16(low, weightLow));
        high = Div255x16(_mm256_mullo_epi16(high, weightHigh));
        return _mm256_adds_epu8(destination, _mm256_packus_epi16(low, high));
    }
}

// The eight texels of pixels i .. i+7 of a span (lanes at or past the span's end read nothing).
// Lane coordinates are unsigned 32-bit: inside a rectangle of at most kLaneTexels a side every
// coordinate of the span fits, and wrapping arithmetic gives its exact low bits.
template <Fetch kFetch>
struct LaneTexels {
    const uint32_t* row;
    __m256i u, v;

    // Texels of the span starting at (u0, v0); `laneU`/`laneV` hold lane * step.
    LaneTexels(const Walk& walk, int64_t u0, int64_t v0, __m256i laneU, __m256i laneV) {
        if constexpr (kFetch == Fetch::Turned) {
            row = walk.texels;
        } else {
            row = walk.texels + static_cast<std::ptrdiff_t>(v0 >> kFractionBits) * walk.pitch;
        }
        if constexpr (kFetch == Fetch::Contiguous) {
            row += u0 >> kFractionBits;
            u = v = _mm256_setzero_si256();
        } else {
            u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(u0))), laneU);
            v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(v0))), laneV);
        }
    }

    __m256i Indices(__m256i pitch) const {
        __m256i index = _mm256_srli_epi32(u, kFractionBits);
        if constexpr (kFetch == Fetch::Turned) {
            index = _mm256_add_epi32(index, _mm256_mullo_epi32(_mm256_srli_epi32(v, kFractionBits), pitch));
        }
        return index;
    }

    // Eight texels from pixel i on; the coordinates step on to pixel i + 8.
    __m256i Full(int i, __m256i pitch, __m256i stepU8, __m256i stepV8) {
        if constexpr (kFetch == Fetch::Contiguous) {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        } else {
            const __m256i texels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), Indices(pitch), 4);
            u = _mm256_add_epi32(u, stepU8);
            if constexpr (kFetch == Fetch::Turned) {
                v = _mm256_add_epi32(v, stepV8);
            }
            return texels;
        }
    }

    __m256i Masked(int i, __m256i mask, __m256i pitch) const {
        if constexpr (kFetch == Fetch::Contiguous) {
            return _mm256_maskload_epi32(reinterpret_cast<const int*>(row + i), mask);
        } else {
            return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(row),
                                               Indices(pitch), mask, 4);
        }
    }
};

inline __m256i Lanes16(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
    const auto s = [](uint32_t x) { return static_cast<short>(x); };
    return _mm256_setr_epi16(s(b), s(g), s(r), s(a), s(b), s(g), s(r), s(a), s(b), s(g), s(r), s(a), s(b), s(g),
                             s(r), s(a));
}

inline int Low32(int64_t x) { return static_cast<int>(static_cast<uint32_t>(x)); }

template <Mode kMode, Fetch kFetch>
void DrawRowsAvx2(Rows rows, const Walk& walk) {
    const __m256i colour = Lanes16(walk.blue, walk.green, walk.red, walk.alpha);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneU = _mm256_mullo_epi32(lane, _mm256_set1_epi32(Low32(rows.stepU)));
    const __m256i laneV = _mm256_mullo_epi32(lane, _mm256_set1_epi32(Low32(rows.stepV)));
    const __m256i stepU8 = _mm256_set1_epi32(Low32(rows.stepU * 8));
    const __m256i stepV8 = _mm256_set1_epi32(Low32(rows.stepV * 8));
    const __m256i pitch = _mm256_set1_epi32(walk.pitch);
    for (int y = 0; y < rows.rows; ++y) {
        int64_t first = 0, last = 0, u0 = 0, v0 = 0;
        uint32_t* out = nullptr;
        if (!rows.Next(first, last, u0, v0, out)) {
            continue;
        }
        const int count = static_cast<int>(last - first);
        LaneTexels<kFetch> texels(walk, u0, v0, laneU, laneV);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const __m256i source = texels.Full(i, pitch, stepU8, stepV8);
            auto* place = reinterpret_cast<__m256i*>(out + i);
            if constexpr (IsNormal(kMode)) {
                // Long runs of clear or opaque texels (pictures, backgrounds) are common enough
                // to test for; under additive blend (small glowing sprites) the tests would
                // mostly guess wrong and cost more than the blend itself.
                if (_mm256_testz_si256(source, alphaMask)) {
                    continue;   // eight clear texels change nothing
                }
                if constexpr (kMode == Mode::Normal) {
                    if (_mm256_testc_si256(source, alphaMask)) {
                        _mm256_storeu_si256(place, source);
                        continue;
                    }
                }
            }
            _mm256_storeu_si256(place, BlendEight<kMode>(source, _mm256_loadu_si256(place), colour));
        }
        if (i < count) {
            const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lane);
            const __m256i source = texels.Masked(i, mask, pitch);
            if (!_mm256_testz_si256(source, alphaMask)) {
                int* place = reinterpret_cast<int*>(out + i);
                const __m256i destination = _mm256_maskload_epi32(place, mask);
                _mm256_maskstore_epi32(place, mask, BlendEight<kMode>(source, destination, colour));
            }
        }
    }
}

template <Mode kMode, Fetch kFetch>
struct EightPixelRows {
    static constexpr RowsFunction function = &DrawRowsAvx2<kMode, kFetch>;
};

#pragma GCC pop_options

bool g_wideAllowed = true;

bool UseAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has && g_wideAllowed;
}
#endif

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

    const bool tinted = sprite.colour != 0xFFFFFFFFu;
    const bool white = (sprite.colour & 0x00FFFFFFu) == 0x00FFFFFFu;
    const Mode mode = sprite.additive ? (tinted ? (white ? Mode::AdditiveFaded : Mode::AdditiveTinted) : Mode::Additive)
                                      : (tinted ? Mode::NormalTinted : Mode::Normal);
    const Fetch fetch = stepV != 0 ? Fetch::Turned : (stepU == kTexel ? Fetch::Contiguous : Fetch::Row);
    RowsFunction draw = PickRows<FourPixelRows>(mode, fetch);
#if defined(RASTER_HAS_AVX2_PATH)
    // Lanes hold 32-bit coordinates; gathered texel indices stay far inside 31 bits.
    const bool fitsLanes = fetch == Fetch::Contiguous ||
                           (sprite.width <= kLaneTexels && sprite.height <= kLaneTexels && texture.width <= 32768);
    if (fitsLanes && UseAvx2()) {
        draw = PickRows<EightPixelRows>(mode, fetch);
    }
#endif
    const uint32_t red = (sprite.colour >> 16) & 0xFFu, green = (sprite.colour >> 8) & 0xFFu, blue = sprite.colour & 0xFFu;
    const Walk walk{texture.data + static_cast<std::ptrdiff_t>(sprite.top) * texture.width + sprite.left,
                    texture.width,
                    alpha,
                    red,
                    green,
                    blue,
                    Div255(red * alpha),
                    Div255(green * alpha),
                    Div255(blue * alpha)};

    // Each row: the texel coordinates of its first pixel advance by a fixed step a row.
    const int64_t rowU = std::llround(firstU * kOne), rowV = std::llround(firstV * kOne);
    draw(Rows{target.data + static_cast<std::ptrdiff_t>(top) * target.width + left, target.width, right - left,
              bottom - top, stepU, stepV, Slab(rowU, rowStepU, stepU, limitU), Slab(rowV, rowStepV, stepV, limitV)},
         walk);
}

void AllowEightPixelLoops(bool allowed) {
#if defined(RASTER_HAS_AVX2_PATH)
    g_wideAllowed = allowed;
#else
    (void)allowed;
#endif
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
