// platform/png_fast.cpp: the common PNG form on libdeflate, unfiltered four lanes at a time.
#include "platform/png_fast.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/picture_limits.h"
#include "platform/pixel_memory.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// One decompressor per thread, made on its first use.
libdeflate_decompressor* ThreadDecompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    return decompressor.get();
}

// The Paeth predictor of one sample: the neighbour (left a, above b, above-left c) nearest to
// a + b - c, on ties a before b before c.
inline uint8_t Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes one row's filter in place; `prior` is the row above, unfiltered (zeros for the first).
// bpp is 3 or 4 bytes per pixel.
template <size_t Bpp>
bool UnfilterRow(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t length) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = Bpp; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - Bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < Bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + (prior[i] >> 1));
            for (size_t i = Bpp; i < length; ++i) {
                row[i] = static_cast<uint8_t>(row[i] + ((row[i - Bpp] + prior[i]) >> 1));
            }
            return true;
        case 4: {
            for (size_t i = 0; i < Bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + prior[i]);
            size_t i = Bpp;
#if defined(__SSE2__)
            if constexpr (Bpp == 4) {
                // The four samples of a pixel side by side in 16-bit lanes; each pixel's result is
                // the next pixel's left neighbour.
                const __m128i zero = _mm_setzero_si128();
                auto load = [&](const uint8_t* p) {
                    int v = 0;
                    std::memcpy(&v, p, 4);
                    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
                };
                auto absolute = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
                __m128i a = load(row);
                __m128i c = load(prior);
                for (; i + 4 <= length; i += 4) {
                    const __m128i b = load(prior + i);
                    const __m128i x = load(row + i);
                    const __m128i p = _mm_sub_epi16(b, c);   // pa = |b - c|
                    const __m128i q = _mm_sub_epi16(a, c);   // pb = |a - c|
                    const __m128i pa = absolute(p);
                    const __m128i pb = absolute(q);
                    const __m128i pc = absolute(_mm_add_epi16(p, q));   // |a + b - 2c|
                    const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
                    // c where pc is smallest, b where pb is, a where pa is: later choices win.
                    const __m128i useB = _mm_cmpeq_epi16(pb, smallest);
                    const __m128i useA = _mm_cmpeq_epi16(pa, smallest);
                    __m128i nearest = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, c));
                    nearest = _mm_or_si128(_mm_and_si128(useA, a), _mm_andnot_si128(useA, nearest));
                    a = _mm_and_si128(_mm_add_epi16(x, nearest), _mm_set1_epi16(0xFF));
                    const int out = _mm_cvtsi128_si32(_mm_packus_epi16(a, zero));
                    std::memcpy(row + i, &out, 4);
                    c = b;
                }
            }
#endif
            for (; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - Bpp], prior[i], prior[i - Bpp]));
            return true;
        }
        default:
            return false;
    }
}

template <size_t Bpp>
bool UnfilterToArgb(uint8_t* data, size_t width, size_t height, uint32_t colourKey, uint32_t* out) {
    const size_t length = width * Bpp;
    std::vector<uint8_t> zeros(length, 0);
    const uint8_t* prior = zeros.data();
    for (size_t y = 0; y < height; ++y) {
        uint8_t* line = data + y * (length + 1);
        uint8_t* row = line + 1;
        if (!UnfilterRow<Bpp>(line[0], row, prior, length)) return false;
        uint32_t* target = out + y * width;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* s = row + x * Bpp;
            const uint32_t alpha = Bpp == 4 ? s[3] : 0xFFu;
            const uint32_t argb = (alpha << 24) | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
            target[x] = argb == colourKey ? 0u : argb;
        }
        prior = row;
    }
    return true;
}

}  // namespace

std::optional<ArgbPicture> DecodeCommonPng(std::span<const uint8_t> bytes, uint32_t colourKey, bool* damaged) {
    if (damaged != nullptr) *damaged = false;
    if (bytes.size() < 8 + 25 || PictureFormatOf(bytes) != PictureFormat::Png) return std::nullopt;
    // The chunks: IHDR first, the image data in one run, IEND last; each checksum must match.
    // What the general decoder refuses is refused here too: a chunk length beyond 2^31 - 1, a
    // chunk type that is not four letters, a second palette.
    size_t at = 8;
    std::vector<std::span<const uint8_t>> dataChunks;
    uint32_t width = 0, height = 0;
    int colourType = -1;
    bool dataEnded = false, paletteSeen = false, ended = false;
    while (!ended) {
        if (bytes.size() - at < 12) return std::nullopt;
        const uint32_t length = BigEndian32(&bytes[at]);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return std::nullopt;
        const uint8_t* type = &bytes[at + 4];
        const uint8_t* body = &bytes[at + 8];
        for (int i = 0; i < 4; ++i) {
            if (!IsLetter(type[i])) return std::nullopt;
        }
        const uint32_t crc = static_cast<uint32_t>(libdeflate_crc32(0, type, size_t{length} + 4));
        if (crc != BigEndian32(body + length)) return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        const bool first = at == 8;
        if (first != (name == "IHDR")) return std::nullopt;
        if (name == "IHDR") {
            if (length != 13) return std::nullopt;
            width = BigEndian32(body);
            height = BigEndian32(body + 4);
            const int depth = body[8];
            colourType = body[9];
            // compression 0, filter method 0, no interlacing
            if (depth != 8 || (colourType != 2 && colourType != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0) {
                return std::nullopt;
            }
            if (width < 1 || height < 1 || width > static_cast<uint32_t>(kMaxPictureSide) ||
                height > static_cast<uint32_t>(kMaxPictureSide)) {
                return std::nullopt;
            }
        } else if (name == "IDAT") {
            if (dataEnded) return std::nullopt;
            dataChunks.emplace_back(body, length);
        } else if (name == "IEND") {
            ended = true;
        } else {
            if (!dataChunks.empty()) dataEnded = true;
            if (name == "PLTE") {
                if (paletteSeen) return std::nullopt;
                paletteSeen = true;
            }
            // A transparent colour, or any critical chunk but a suggested palette, is the general
            // decoder's to read.
            if (name == "tRNS" || ((type[0] & 0x20) == 0 && name != "PLTE")) return std::nullopt;
        }
        at += size_t{length} + 12;
    }
    if (dataChunks.empty()) return std::nullopt;

    const size_t bpp = colourType == 6 ? 4 : 3;
    const size_t rowBytes = size_t{width} * bpp + 1;
    const size_t filteredBytes = rowBytes * height;
    // The image data in one piece (the chunks' own bytes when there is one chunk).
    size_t compressedBytes = 0;
    for (std::span<const uint8_t> chunk : dataChunks) compressedBytes += chunk.size();
    std::vector<uint8_t> joined;
    std::span<const uint8_t> compressed = dataChunks.front();
    if (dataChunks.size() > 1) {
        joined.reserve(compressedBytes);
        for (std::span<const uint8_t> chunk : dataChunks) joined.insert(joined.end(), chunk.begin(), chunk.end());
        compressed = joined;
    }
    // Data too short to fill the rows even at deflate's most is refused before their memory is
    // taken. The zlib header declares the window the stream's copies reach back within: 32 kB
    // holds every distance deflate can code, but a smaller window, shorter than the rows, leaves
    // room for copies from farther back than it allows, which the general decoder refuses and
    // libdeflate does not look for; such a file is left to the general decoder.
    if (compressed.size() < 2 || compressed.size() * kDeflateMostExpansion < filteredBytes) return std::nullopt;
    const int windowBits = (compressed[0] >> 4) + 8;
    if (windowBits < 15 && (size_t{1} << windowBits) < filteredBytes) return std::nullopt;

    // Neither buffer is set before it is written: inflating fills every byte of the rows (a
    // shorter output is refused), and unfiltering writes every pixel before any is read. Big rows
    // are mapped memory (pixel_memory.h): pages the inflating never reaches are never taken.
    std::vector<uint8_t, PixelAllocator<uint8_t>> filtered(filteredBytes);
    size_t produced = 0;
    libdeflate_decompressor* decompressor = ThreadDecompressor();
    if (decompressor == nullptr) return std::nullopt;
    const libdeflate_result inflated = libdeflate_zlib_decompress(decompressor, compressed.data(), compressed.size(),
                                                                  filtered.data(), filtered.size(), &produced);
    if (inflated == LIBDEFLATE_SUCCESS && produced < filtered.size()) {
        // A stream that ends whole before the rows are filled: the general decoder finds the
        // same and refuses the file. (Damage it may read past, a stream broken after the rows or
        // too long for them, is left to it.)
        if (damaged != nullptr) *damaged = true;
        return std::nullopt;
    }
    if (inflated != LIBDEFLATE_SUCCESS) return std::nullopt;
    ArgbPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(size_t{width} * height);
    const bool ok = bpp == 4 ? UnfilterToArgb<4>(filtered.data(), width, height, colourKey, picture.pixels.data())
                             : UnfilterToArgb<3>(filtered.data(), width, height, colourKey, picture.pixels.data());
    if (!ok) return std::nullopt;
    return picture;
}

}  // namespace plat
