// kit/glyph_render.cpp: the glyph sheet picture. Every character of content/glyphs.txt is drawn
// white on transparent into its 16 x 16 cell with the text font.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/glyph_sheet.h"
#include "kit/kit.h"
#include "kit/surface.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

constexpr char32_t kLongVowelMark = U'\u30FC';   // ー

// The long vowel mark, the most frequent mark of the texts, as a solid bar across the cell at the
// height where the font draws its own: the font's hairline comes out a faint short dash at this
// size. The bar spans the 13-pixel pitch the texts are drawn at, two pixels thick.
void DrawLongVowelBar(SDL_Surface* s, int cellX, int cellY) {
    SDL_LockSurface(s);
    auto pixel = [&](int x, int y) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (cellY + y) * s->pitch)[cellX + x];
    };
    double inkRows = 0, ink = 0;
    for (int y = 0; y < kGlyphCellSize; ++y) {
        for (int x = 0; x < kGlyphCellSize; ++x) {
            const double a = (pixel(x, y) >> 24) / 255.0;
            inkRows += a * y;
            ink += a;
        }
    }
    const double centre = ink > 0 ? inkRows / ink : kGlyphCellSize / 2.0;
    const int top = std::clamp(static_cast<int>(std::lround(centre - 0.5)), 0, kGlyphCellSize - 2);
    for (int y = 0; y < kGlyphCellSize; ++y)
        for (int x = 0; x < kGlyphCellSize; ++x) pixel(x, y) = 0;
    for (int y = top; y < top + 2; ++y)
        for (int x = 1; x < 15; ++x) pixel(x, y) = 0xFFFFFFFFu;
    SDL_UnlockSurface(s);
}

}  // namespace

std::vector<uint8_t> RenderGlyphSheetPng(const BuildOptions& options) {
    fs::path tablePath = options.contentFolder / "glyphs.txt";
    auto bytes = ReadWholeFile(tablePath);
    GlyphSheet sheet;
    if (auto error = ParseGlyphSheet(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), sheet)) {
        throw KitError(tablePath.string() + ": " + *error);
    }
    FontPtr font = OpenFont(options.fontFile.string(), 15);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
    const int ascent = TTF_FontAscent(font.get());
    SurfacePtr surface = NewSurface(kGlyphSheetWidth, kGlyphSheetHeight);
    SDL_Surface* s = surface.get();
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int column = 0; column < kGlyphColumns; ++column) {
            char32_t cp = sheet.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (cp == 0 || cp == kBlankGlyph) continue;
            if (!TTF_GlyphIsProvided32(font.get(), cp)) {
                throw KitError(tablePath.string() + ": the font has no glyph for '" + EncodeUtf8(cp) + "'");
            }
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            TTF_GlyphMetrics32(font.get(), cp, &minX, &maxX, &minY, &maxY, &advance);
            SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font.get(), cp, SDL_Color{255, 255, 255, 255});
            if (glyph == nullptr) throw KitError("cannot render '" + EncodeUtf8(cp) + "': " + TTF_GetError());
            const int cellX = column * kGlyphCellSize, cellY = row * kGlyphCellSize;
            // Centre the advance box across the cell; put the em box (baseline at 13 of 16) in it.
            SDL_Rect to{cellX + (kGlyphCellSize - glyph->w) / 2, cellY + 13 - ascent, glyph->w, glyph->h};
            SDL_Rect clip{cellX, cellY, kGlyphCellSize, kGlyphCellSize};
            SDL_SetClipRect(s, &clip);
            SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyph, nullptr, s, &to);
            SDL_FreeSurface(glyph);
            if (cp == kLongVowelMark) DrawLongVowelBar(s, cellX, cellY);
        }
    }
    SDL_SetClipRect(s, nullptr);
    return EncodePng(s);
}

}  // namespace kit
