// platform/text.cpp: strings drawn with the bundled serif font, line by line, clipped to a
// rectangle and tinted by an ARGB colour.
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/recorder.h"

namespace plat {

namespace {

// 32 points on a screen of 96 dots per inch, as the game's font is sized: an em of 43 pixels.
constexpr int kFontPoints = 32;
constexpr unsigned kScreenDpi = 96;
// Rendered lines kept as textures; the game draws the same few strings frame after frame.
constexpr size_t kMaxCachedLines = 64;

// A rendered line: its pixels (white, coverage in alpha) when drawing in memory, else a texture.
struct CachedLine {
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// The ARGB pixels of a surface, row by row; empty when it cannot be converted.
std::vector<uint32_t> SurfacePixels(SDL_Surface* surface) {
    std::vector<uint32_t> pixels;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return pixels;
    }
    pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* source = static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(row) * argb->pitch;
        std::memcpy(&pixels[static_cast<size_t>(row) * static_cast<size_t>(argb->w)], source,
                    static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return pixels;
}

TTF_Font* g_font = nullptr;
// The whole font file, which the open font reads its glyphs from for as long as it is open.
std::vector<uint8_t> g_fontBytes;
std::unordered_map<std::string, CachedLine> g_lines;

const CachedLine* LineTexture(const std::string& line) {
    if (auto found = g_lines.find(line); found != g_lines.end()) {
        return &found->second;
    }
    SDL_Renderer* renderer = internal::Renderer();
    if (renderer == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(g_font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return nullptr;
    }
    CachedLine cached;
    cached.width = surface->w;
    cached.height = surface->h;
    if (gfx::DrawsInMemory()) {
        cached.pixels = SurfacePixels(surface);
        SDL_FreeSurface(surface);
        if (cached.pixels.empty()) {
            return nullptr;
        }
    } else {
        cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (cached.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    if (g_lines.size() >= kMaxCachedLines) {
        gfx::DropTextCache();
    }
    return &g_lines.emplace(line, cached).first->second;
}

}  // namespace

namespace gfx {
void DropTextCache() {
    for (auto& [text, cached] : g_lines) {
        if (cached.texture != nullptr) {
            SDL_DestroyTexture(cached.texture);
        }
    }
    g_lines.clear();
}
}  // namespace gfx

bool OpenTextFont(std::vector<uint8_t> fontBytes, std::string* why) {
    CloseTextFont();
    auto fail = [why](std::string fault) {
        if (why != nullptr) *why = std::move(fault);
        return false;
    };
    // Memory is handed to the library with its length as an int, of at least one byte.
    if (fontBytes.empty()) {
        return fail("the file is empty");
    }
    if (fontBytes.size() > static_cast<size_t>(INT_MAX)) {
        return fail("it holds " + std::to_string(fontBytes.size()) + " bytes, more than the font library reads");
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return fail(TTF_GetError());
    }
    g_fontBytes = std::move(fontBytes);
    SDL_RWops* source = SDL_RWFromConstMem(g_fontBytes.data(), static_cast<int>(g_fontBytes.size()));
    if (source != nullptr) {
        // The source is closed with the font, or at once when the library refuses it.
        g_font = TTF_OpenFontDPIRW(source, 1, kFontPoints, kScreenDpi, kScreenDpi);
    }
    if (g_font == nullptr) {
        std::vector<uint8_t>().swap(g_fontBytes);
        return fail(TTF_GetError());
    }
    TTF_SetFontStyle(g_font, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    return true;
}

void CloseTextFont() {
    gfx::DropTextCache();
    if (g_font != nullptr) {
        TTF_CloseFont(g_font);
        g_font = nullptr;
    }
    std::vector<uint8_t>().swap(g_fontBytes);   // after the font, which reads from them to its end
}

bool HasTextFont() { return g_font != nullptr; }

bool DrawTextClipped(std::string_view utf8, int left, int top, int right, int bottom, uint32_t argb) {
    if (IsRecording()) {
        RecordCall("Text " + std::to_string(left) + " " + std::to_string(top) + " " + std::string(utf8));
    }
    if (!BackBufferDrawing() && GetRenderTarget() == 0) {
        return true;   // a frame that is not drawn
    }
    SDL_Renderer* renderer = internal::Renderer();
    if (g_font == nullptr || renderer == nullptr || right <= left || bottom <= top) {
        return false;
    }
    const int lineSkip = TTF_FontLineSkip(g_font);
    bool drewAny = false;
    int lineTop = top;
    size_t start = 0;
    while (start <= utf8.size() && lineTop < bottom) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) {
            end = utf8.size();
        }
        const std::string line(utf8.substr(start, end - start));
        start = end + 1;
        const CachedLine* cached = line.empty() ? nullptr : LineTexture(line);
        if (cached != nullptr) {
            // The part of the line inside the rectangle, at its place.
            const int visibleWidth = std::min(cached->width, right - left);
            const int visibleHeight = std::min(cached->height, bottom - lineTop);
            if (visibleWidth > 0 && visibleHeight > 0 && cached->texture == nullptr) {
                raster::Sprite sprite;
                sprite.width = visibleWidth;
                sprite.height = visibleHeight;
                sprite.x = left;
                sprite.y = lineTop;
                sprite.colour = argb;
                raster::DrawSprite(gfx::CurrentCanvas(),
                                   raster::ConstPixels{cached->pixels.data(), cached->width, cached->height}, sprite);
                drewAny = true;
            } else if (visibleWidth > 0 && visibleHeight > 0) {
                const SDL_Rect src{0, 0, visibleWidth, visibleHeight};
                const SDL_Rect dst{left, lineTop, visibleWidth, visibleHeight};
                SDL_SetTextureColorMod(cached->texture, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                                       static_cast<Uint8>(argb));
                SDL_SetTextureAlphaMod(cached->texture, static_cast<Uint8>(argb >> 24));
                drewAny = SDL_RenderCopy(renderer, cached->texture, &src, &dst) == 0 || drewAny;
            }
        }
        lineTop += lineSkip;
    }
    return drewAny;
}

}  // namespace plat
