// kit/surface.cpp: drawing primitives and in-memory PNG/JPEG encoding for the builder.
#include "kit/surface.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>

#include "kit/kit.h"
#include "media/device.h"
#include "platform/files.h"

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

namespace {

// How a font is named in the builder's messages, and what puts it in place when it is missing.
struct FontNames {
    std::string what;
    const char* package;
    const char* option;
};

FontNames NamesOf(KitFont which) {
    if (which == KitFont::Text) return {"the text font", "fonts-ipafont-mincho", "--font"};
    return {"the glyph sheet's font", "fonts-ipafont-gothic", "--glyph-font"};
}

const std::filesystem::path& FileOf(const BuildOptions& options, KitFont which) {
    return which == KitFont::Text ? options.fontFile : options.glyphFontFile;
}

// A font at a pixel size made from bytes in memory, which must outlive it; null with why.
TTF_Font* FontFromBytes(const std::vector<uint8_t>& bytes, int size, std::string& why) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw KitError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // The library takes the length as an int, of at least one byte.
    if (bytes.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes, more than the font library reads";
        return nullptr;
    }
    // The source is closed with the font, or at once when the library refuses it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, size) : nullptr;
    if (font == nullptr) why = TTF_GetError();
    return font;
}

// The size a font is made at to see that its bytes make one.
constexpr int kCheckSize = 16;

}  // namespace

std::vector<uint8_t> ReadKitFont(const BuildOptions& options, KitFont which) {
    const FontNames names = NamesOf(which);
    const std::string file = FileOf(options, which).string();
    std::optional<std::vector<uint8_t>> bytes = plat::ReadFileByRealPath(file, game::kLargestFontFile);
    if (!bytes) {
        // The package is named only when nothing at all stands under the name: whatever stands
        // there (a link that leads nowhere among them) was put there, and is said as the read
        // found it.
        const std::string why = plat::LastFileFault();
        struct stat st;
        if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT) {
            throw KitError(names.what + " " + file + " is missing: install the Debian package " + names.package +
                           " or pass " + names.option);
        }
        throw KitError(names.what + " " + file + " cannot be read: " + why);
    }
    std::string why;
    TTF_Font* font = FontFromBytes(*bytes, kCheckSize, why);
    if (font == nullptr) throw KitError(names.what + " " + file + " makes no font: " + why);
    TTF_CloseFont(font);
    return std::move(*bytes);
}

FontPtr OpenFont(const BuildOptions& options, KitFont which, int size) {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    if (options.fonts != nullptr) {
        // Shares the ownership of the options' fonts, so the bytes live as long as the font.
        bytes = std::shared_ptr<const std::vector<uint8_t>>(
            options.fonts, which == KitFont::Text ? &options.fonts->text : &options.fonts->glyph);
    } else {
        bytes = std::make_shared<const std::vector<uint8_t>>(ReadKitFont(options, which));
    }
    std::string why;
    TTF_Font* font = FontFromBytes(*bytes, size, why);
    if (font == nullptr) throw KitError("cannot open the font " + FileOf(options, which).string() + ": " + why);
    return FontPtr(font, FontDeleter{std::move(bytes)});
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
