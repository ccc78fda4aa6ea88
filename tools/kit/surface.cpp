// kit/surface.cpp: drawing primitives and in-memory PNG/JPEG encoding for the builder.
#include "kit/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/kit.h"

namespace kit {

SurfacePtr NewSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) throw KitError(std::string("cannot create a picture surface: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_FillRect(s, nullptr, 0);
    return SurfacePtr(s);
}

void Fill(SDL_Surface* s, int x, int y, int w, int h, uint32_t argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, argb);  // the surface is ARGB8888, so the value is the pixel
}

void Outline(SDL_Surface* s, int x, int y, int w, int h, uint32_t argb) {
    Fill(s, x, y, w, 1, argb);
    Fill(s, x, y + h - 1, w, 1, argb);
    Fill(s, x, y, 1, h, argb);
    Fill(s, x + w - 1, y, 1, h, argb);
}

void FillEllipse(SDL_Surface* s, int cx, int cy, int rx, int ry, uint32_t argb) {
    for (int dy = -ry; dy <= ry; ++dy) {
        double t = 1.0 - static_cast<double>(dy * dy) / (static_cast<double>(ry) * ry);
        int half = static_cast<int>(rx * std::sqrt(std::max(0.0, t)));
        Fill(s, cx - half, cy + dy, 2 * half + 1, 1, argb);
    }
}

namespace {

// 3 x 5 digits, one row of three bits per line, top line first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigitRows{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

}  // namespace

void DrawSmallNumber(SDL_Surface* s, int x, int y, int value, int scale, uint32_t argb) {
    std::string digits = std::to_string(std::max(0, value));
    for (char c : digits) {
        const auto& rows = kDigitRows[static_cast<size_t>(c - '0')];
        for (int r = 0; r < 5; ++r) {
            for (int b = 0; b < 3; ++b) {
                if (rows[static_cast<size_t>(r)] & (4 >> b)) Fill(s, x + b * scale, y + r * scale, scale, scale, argb);
            }
        }
        x += 4 * scale;
    }
}

FontPtr OpenFont(const std::string& file, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw KitError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (f == nullptr) throw KitError("cannot open the font " + file + ": " + TTF_GetError());
    return FontPtr(f);
}

void TextSize(TTF_Font* font, const std::string& text, int& w, int& h) {
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = h = 0;
}

int DrawText(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, uint32_t argb) {
    SDL_Color colour{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (rendered == nullptr) throw KitError("cannot render the text '" + text + "': " + TTF_GetError());
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
    SDL_Rect to{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, s, &to);
    int w = rendered->w;
    SDL_FreeSurface(rendered);
    return w;
}

namespace {

// An SDL_RWops that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) throw KitError("out of memory");
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto size = static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        if (whence == RW_SEEK_CUR && offset == 0) return size;
        if (whence == RW_SEEK_END && offset == 0) return size;
        return SDL_SetError("seeking is not supported");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::vector<uint8_t> EncodePng(SDL_Surface* s) {
    std::vector<uint8_t> out;
    if (IMG_SavePNG_RW(s, VectorWriter(out), 1) != 0) throw KitError(std::string("PNG encoding failed: ") + IMG_GetError());
    return out;
}

std::vector<uint8_t> EncodeJpeg(SDL_Surface* s, int quality) {
    std::vector<uint8_t> out;
    if (IMG_SaveJPG_RW(s, VectorWriter(out), 1, quality) != 0) throw KitError(std::string("JPEG encoding failed: ") + IMG_GetError());
    return out;
}

}  // namespace kit
