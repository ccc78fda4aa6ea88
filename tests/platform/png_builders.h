// tests/platform/png_builders.h: PNG files for the picture tests, built chunk by chunk (each
// chunk's length and checksum made on assembly) with image data compressed by libdeflate.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pngtest {

// SDL_image's decode of a PNG, converted to ARGB by SDL with the colour key made transparent:
// the reference the game's decoders are compared with. Empty when it refuses.
inline std::vector<uint32_t> SdlImageDecode(const std::vector<uint8_t>& bytes, uint32_t key) {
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

// A PNG built chunk by chunk: each chunk's length and checksum are made on assembly.
struct Chunk {
    std::string type;
    std::vector<uint8_t> body;
};

inline uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline std::vector<uint8_t> Assemble(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (const Chunk& c : chunks) {
        PutBe32(out, static_cast<uint32_t>(c.body.size()));
        std::vector<uint8_t> typed(c.type.begin(), c.type.end());
        typed.insert(typed.end(), c.body.begin(), c.body.end());
        out.insert(out.end(), typed.begin(), typed.end());
        PutBe32(out, Crc32(typed));
    }
    return out;
}

inline Chunk Header(uint32_t width, uint32_t height, uint8_t colourType) {
    Chunk c{"IHDR", {}};
    PutBe32(c.body, width);
    PutBe32(c.body, height);
    c.body.insert(c.body.end(), {8, colourType, 0, 0, 0});
    return c;
}

inline std::vector<uint8_t> Zlib(const std::vector<uint8_t>& data) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor, data.size()));
    out.resize(libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

// The same zlib stream under a header that declares a 2^windowBits-byte window.
inline std::vector<uint8_t> WithWindow(std::vector<uint8_t> stream, int windowBits) {
    stream[0] = static_cast<uint8_t>(((windowBits - 8) << 4) | 8);
    stream[1] &= 0xE0;   // the compression level kept, the check bits made again
    stream[1] = static_cast<uint8_t>(stream[1] + (31 - (stream[0] * 256 + stream[1]) % 31) % 31);
    return stream;
}

// An 8 x 8 RGB picture, interlaced (a form the fast decoder leaves to the general one), with
// `chunks` chunks of compressed text before its image data, zTXt and iTXt in turn, each text
// `textBytes` bytes of one letter, which deflate shrinks a thousandfold.
inline std::vector<uint8_t> InterlacedWithTexts(size_t chunks, size_t textBytes) {
    Chunk header = Header(8, 8, 2);
    header.body[12] = 1;   // Adam7
    // The seven passes' rows, each a filter byte (none) and its pixels: 1 x 1, 1 x 1, 2 x 1,
    // 2 x 2, 4 x 2, 4 x 4 and 8 x 4 pixels.
    std::vector<uint8_t> rows;
    struct Pass { int width, height; } passes[] = {{1, 1}, {1, 1}, {2, 1}, {2, 2}, {4, 2}, {4, 4}, {8, 4}};
    int n = 0;
    for (const Pass& p : passes) {
        for (int y = 0; y < p.height; ++y) {
            rows.push_back(0);
            for (int x = 0; x < p.width * 3; ++x) rows.push_back(static_cast<uint8_t>(n++ * 37));
        }
    }
    std::vector<Chunk> all = {header};
    const std::vector<uint8_t> text = Zlib(std::vector<uint8_t>(textBytes, 'a'));
    for (size_t i = 0; i < chunks; ++i) {
        Chunk c{i % 2 == 0 ? "zTXt" : "iTXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0}};
        // zTXt: the method (0, deflate); iTXt: compressed (1), the method, no language and no
        // translated keyword.
        if (i % 2 == 0) c.body.push_back(0);
        else for (int b : {1, 0, 0, 0}) c.body.push_back(static_cast<uint8_t>(b));
        c.body.insert(c.body.end(), text.begin(), text.end());
        all.push_back(std::move(c));
    }
    all.push_back({"IDAT", Zlib(rows)});
    all.push_back({"IEND", {}});
    return Assemble(all);
}

}  // namespace pngtest
