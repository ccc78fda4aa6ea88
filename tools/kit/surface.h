// kit/surface.h: drawing on 32-bit ARGB surfaces and encoding them, for the builder's pictures.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct BuildOptions;

// Closes a font, then lets go of the bytes it was made from (the library reads them to its end).
struct FontDeleter {
    std::shared_ptr<const void> bytes;
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

SurfacePtr NewSurface(int width, int height);  // ARGB8888, all transparent
void Fill(SDL_Surface* s, int x, int y, int w, int h, uint32_t argb);
void Outline(SDL_Surface* s, int x, int y, int w, int h, uint32_t argb);
void FillEllipse(SDL_Surface* s, int cx, int cy, int rx, int ry, uint32_t argb);
// A number in a built-in 3 x 5 pixel digit font, scaled, top-left at (x, y).
void DrawSmallNumber(SDL_Surface* s, int x, int y, int value, int scale, uint32_t argb);
// The build's two fonts: the text font (BuildOptions::fontFile) and the glyph sheet's font
// (BuildOptions::glyphFontFile).
enum class KitFont { Text, Glyph };
// One of the fonts read from its name, once, through the checked read within the font bound, and
// checked to make a font; throws KitError naming it (see ReadKitFonts).
std::vector<uint8_t> ReadKitFont(const BuildOptions& options, KitFont which);
// The font at a pixel size, made from the bytes the options hold (read from its name by
// ReadKitFont when they hold none); throws KitError naming the file.
FontPtr OpenFont(const BuildOptions& options, KitFont which, int size);
// UTF-8 text blended over the surface, top-left at (x, y); returns its width.
int DrawText(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, uint32_t argb);
void TextSize(TTF_Font* font, const std::string& text, int& w, int& h);
std::vector<uint8_t> EncodePng(SDL_Surface* s);
std::vector<uint8_t> EncodeJpeg(SDL_Surface* s, int quality);

}  // namespace kit
