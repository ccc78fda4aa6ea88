// kit/glyph_render.cpp: the glyph sheet picture. Every character of content/glyphs.txt is drawn
// white on transparent into its 16 x 16 cell with the glyph face, a sans face of one stroke weight.
// It is hinted as for one-bit output, which snaps its stems to whole pixels both ways, and drawn
// smooth: straight strokes, the long vowel mark's bar among them, come out one solid pixel wide,
// only curves and slants keep soft edges.
#include <string>

#include "kit/glyph_sheet.h"
#include "kit/kit.h"
#include "kit/surface.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// The face's size in pixels: the em square fills 14 of the cell's 16 pixels (rows 0..13 with the
// baseline at 13), so at the 13-pixel pitch of the message texts the ink of a wide kanji, 13
// pixels or less, seldom runs into its neighbour's.
constexpr int kGlyphFontSize = 14;
constexpr int kBaselineInCell = 13;

}  // namespace

std::vector<uint8_t> RenderGlyphSheetPng(const BuildOptions& options) {
    fs::path tablePath = options.contentFolder / "glyphs.txt";
    auto bytes = ReadWholeFile(tablePath, kLargestKitSource);
    GlyphSheet sheet;
    if (auto error = ParseGlyphSheet(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), sheet)) {
        throw KitError(tablePath.string() + ": " + *error);
    }
    FontPtr font = OpenFont(options, KitFont::Glyph, kGlyphFontSize);
    TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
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
            SDL_Rect to{cellX + (kGlyphCellSize - glyph->w) / 2, cellY + kBaselineInCell - ascent, glyph->w, glyph->h};
            SDL_Rect clip{cellX, cellY, kGlyphCellSize, kGlyphCellSize};
            SDL_SetClipRect(s, &clip);
            SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyph, nullptr, s, &to);
            SDL_FreeSurface(glyph);
        }
    }
    SDL_SetClipRect(s, nullptr);
    return EncodePng(s);
}

}  // namespace kit
