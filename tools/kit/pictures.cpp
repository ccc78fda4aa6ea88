// kit/pictures.cpp: the stand-in pictures. Each picture of content/pictures.tsv is drawn as a
// grid of outlined, numbered cells in its family colour with its file name written on it (or, for
// the few special pictures, what the game needs to see in them), then encoded (PNG, or JPEG for
// .qlt/.bak) and scrambled into the stored form the game reads.
#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "base/scramble.h"
#include "kit/kit.h"
#include "kit/surface.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kForms[] = {".qas", ".qlt", ".qwn", ".bak", ".bbk"};
constexpr std::string_view kBackgrounds[] = {"key", "clear", "opaque", "dark"};
constexpr std::string_view kSpecials[] = {"", "glyphs", "digits", "shadow", "black", "title"};

uint32_t Mix(uint32_t rgb, uint32_t toward, double t) {
    auto channel = [&](int shift) {
        double a = (rgb >> shift) & 0xFF, b = (toward >> shift) & 0xFF;
        return static_cast<uint32_t>(a + (b - a) * t + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFF); }

template <size_t N>
bool OneOf(const std::string& value, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The numbered cell grid with the family colour.
void DrawCells(SDL_Surface* s, const PictureSpec& spec) {
    const uint32_t family = spec.colour & 0xFFFFFF;
    uint32_t background = 0, outline = 0, inner = 0, number = 0;
    bool innerShape = false;
    if (spec.background == "key") {
        background = kColourKey;
        outline = Opaque(family);
        inner = Opaque(Mix(family, 0xFFFFFF, 0.35));
        number = 0xFFFFFFFF;
        innerShape = true;
    } else if (spec.background == "clear") {
        background = 0;
        outline = 0xC0000000u | family;
        number = 0xFFFFFFFF;
    } else if (spec.background == "opaque") {
        background = Opaque(Mix(family, 0xFFFFFF, 0.6));
        outline = Opaque(Mix(family, 0x000000, 0.4));
        number = Opaque(Mix(family, 0x000000, 0.7));
    } else {  // dark: for pictures drawn additively, so the background adds nothing
        background = 0xFF000000;
        outline = Opaque(Mix(family, 0x000000, 0.3));
        inner = Opaque(Mix(family, 0x000000, 0.6));
        number = Opaque(family);
        innerShape = true;
    }
    Fill(s, 0, 0, spec.width, spec.height, background);
    const int columns = (spec.width + spec.cellWidth - 1) / spec.cellWidth;
    const int rows = (spec.height + spec.cellHeight - 1) / spec.cellHeight;
    const int scale = std::min(spec.cellWidth, spec.cellHeight) >= 48 ? 2 : 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int x = c * spec.cellWidth, y = r * spec.cellHeight;
            int w = std::min(spec.cellWidth, spec.width - x), h = std::min(spec.cellHeight, spec.height - y);
            if (innerShape && w >= 8 && h >= 8) Fill(s, x + w / 4, y + h / 4, w - w / 2, h - h / 2, inner);
            Outline(s, x, y, w, h, outline);
            if (w >= 10 && h >= 9) DrawSmallNumber(s, x + 2, y + 2, r * columns + c, scale, number);
        }
    }
}

// Digit d at (10d, 0)-(10d + 10, 16), white on transparent: the digit strips of the number drawing.
void DrawDigitStrip(SDL_Surface* s, const BuildOptions& options) {
    Fill(s, 0, 0, 100, 16, kColourKey);
    FontPtr font = OpenFont(options.fontFile.string(), 15);
    for (int d = 0; d < 10; ++d) {
        std::string digit(1, static_cast<char>('0' + d));
        int w = 0, h = 0;
        TextSize(font.get(), digit, w, h);
        // Render into a cell-sized surface first so a glyph never spills into its neighbour.
        SurfacePtr cell = NewSurface(10, 16);
        DrawText(cell.get(), font.get(), digit, (10 - w) / 2, (16 - h) / 2, 0xFFFFFFFF);
        SDL_Rect to{10 * d, 0, 10, 16};
        SDL_SetSurfaceBlendMode(cell.get(), SDL_BLENDMODE_NONE);
        SDL_Surface* plain = cell.get();
        // White with the glyph's coverage as alpha; the key colour where it is fully transparent.
        SDL_LockSurface(plain);
        for (int y = 0; y < 16; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(plain->pixels) + y * plain->pitch);
            for (int x = 0; x < 10; ++x) {
                uint32_t a = row[x] >> 24;
                row[x] = a == 0 ? kColourKey : ((a << 24) | 0xFFFFFFu);
            }
        }
        SDL_UnlockSurface(plain);
        SDL_BlitSurface(plain, nullptr, s, &to);
    }
}

void DrawNameLabel(SDL_Surface* s, const PictureSpec& spec, const BuildOptions& options) {
    std::string label = spec.name + spec.form;
    int size = spec.height >= 256 && spec.width >= 256 ? 20 : spec.height >= 64 && spec.width >= 160 ? 14 : 10;
    FontPtr font = OpenFont(options.fontFile.string(), size);
    int w = 0, h = 0;
    TextSize(font.get(), label, w, h);
    int x = std::max(0, (spec.width - w) / 2), y = std::max(0, (spec.height - h) / 2);
    Fill(s, x - 2, y, w + 4, h, 0xFF202020);
    DrawText(s, font.get(), label, x, y, 0xFFFFFFFF);
}

// The title screen's picture. The game draws only two arrows over it, so the menu captions are
// part of the picture: row r sits between the arrows drawn at x 230 and 380, y 291 + 25 r. The
// arrow cells leave x 278..364 free; the caption is centred there, 3 pixels below the row's y,
// where the two arrows' middles are.
constexpr int kTitleWidth = 640, kTitleHeight = 480;
constexpr const char* kTitleName = "クェリスⅢ";
constexpr const char* kTitleRowCaptions[] = {"つづきから", "はじめから", "はじめから２", "せってい", "おわる"};
constexpr int kTitleCaptionCentreX = 321, kTitleCaptionWidth = 82;
constexpr int kTitleRowY = 291, kTitleRowStep = 25, kTitleCaptionDrop = 3;

// Every character of the text exists in the font, so nothing is drawn as an empty box.
void RequireGlyphs(TTF_Font* font, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<uint8_t>(text[i]);
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? c : c & (0x7Fu >> length);
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k) {
            code = (code << 6) | (static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        }
        if (TTF_GlyphIsProvided32(font, code) == 0) {
            throw KitError("the text font has no glyph for U+" + std::to_string(code) + " of '" + text + "'");
        }
        i += static_cast<size_t>(length);
    }
}

// The largest font size up to `size` at which every one of the texts is at most `maxWidth` wide.
int FittingSize(const BuildOptions& options, std::span<const char* const> texts, int size, int maxWidth) {
    for (; size > 8; --size) {
        FontPtr font = OpenFont(options.fontFile.string(), size);
        bool fits = true;
        for (const char* text : texts) {
            int w = 0, h = 0;
            TextSize(font.get(), text, w, h);
            fits = fits && w <= maxWidth;
        }
        if (fits) break;
    }
    return size;
}

void DrawCentred(SDL_Surface* s, TTF_Font* font, const std::string& text, int centreX, int centreY, uint32_t argb) {
    RequireGlyphs(font, text);
    int w = 0, h = 0;
    TextSize(font, text, w, h);
    DrawText(s, font, text, centreX - w / 2, centreY - h / 2, argb);
}

void DrawTitle(SDL_Surface* s, const PictureSpec& spec, const BuildOptions& options) {
    const uint32_t family = spec.colour & 0xFFFFFF;
    Fill(s, 0, 0, spec.width, spec.height, Opaque(Mix(family, 0x000000, 0.8)));
    // The title, with a thin rule under it.
    FontPtr big = OpenFont(options.fontFile.string(), 72);
    DrawCentred(s, big.get(), kTitleName, spec.width / 2, 120, 0xFFF0E0B0);
    Fill(s, spec.width / 2 - 170, 172, 340, 1, Opaque(Mix(family, 0xF0E0B0, 0.5)));
    // One size for every caption: the largest at which the widest fits between the arrows.
    FontPtr small = OpenFont(options.fontFile.string(), FittingSize(options, kTitleRowCaptions, 18, kTitleCaptionWidth));
    for (int r = 0; r < static_cast<int>(std::size(kTitleRowCaptions)); ++r) {
        DrawCentred(s, small.get(), kTitleRowCaptions[r], kTitleCaptionCentreX,
                    kTitleRowY + kTitleRowStep * r + kTitleCaptionDrop, 0xFFE8E8F0);
    }
}

}  // namespace

bool IsJpegForm(std::string_view form) { return form == ".qlt" || form == ".bak"; }

std::vector<PictureSpec> ReadPictureManifest(const fs::path& path) {
    Table table = ReadTable(path);
    std::vector<PictureSpec> out;
    for (const auto& row : table.rows) {
        PictureSpec p;
        p.folder = table.Cell(row, "folder");
        p.name = table.Cell(row, "name");
        p.form = table.Cell(row, "form");
        p.width = table.IntCell(row, "width");
        p.height = table.IntCell(row, "height");
        p.cellWidth = table.IntCell(row, "cell_w");
        p.cellHeight = table.IntCell(row, "cell_h");
        p.colour = table.HexCell(row, "colour");
        p.background = table.Cell(row, "background");
        p.special = table.Cell(row, "special", false);
        if (!OneOf(p.form, kForms)) table.Fail(row, "unknown form '" + p.form + "' (.qas .qlt .qwn .bak .bbk)");
        if (!OneOf(p.background, kBackgrounds)) table.Fail(row, "unknown background '" + p.background + "'");
        if (!OneOf(p.special, kSpecials)) table.Fail(row, "unknown special '" + p.special + "'");
        if (p.width < 1 || p.height < 1 || p.width > 4096 || p.height > 4096) table.Fail(row, "size out of range");
        if (p.cellWidth < 1 || p.cellHeight < 1) table.Fail(row, "cell size out of range");
        if (IsJpegForm(p.form) && (p.background == "key" || p.background == "clear")) {
            table.Fail(row, "a JPEG picture has no transparency: use background 'opaque' or 'dark'");
        }
        if (p.special == "digits" && (p.width < 100 || p.height < 16)) table.Fail(row, "a digit strip needs 100 x 16");
        if (p.special == "glyphs" && p.form != ".qas") table.Fail(row, "the glyph sheet is a .qas picture");
        if (p.special == "title" && (p.width != kTitleWidth || p.height != kTitleHeight)) {
            table.Fail(row, "the title picture is 640 x 480: its captions stand where the title screen's arrows point");
        }
        for (const auto& other : out) {
            if (other.folder == p.folder && other.name == p.name && other.form == p.form) table.Fail(row, "listed twice");
        }
        out.push_back(p);
    }
    return out;
}

std::vector<uint8_t> MakePicture(const PictureSpec& spec, const BuildOptions& options) {
    std::vector<uint8_t> bytes;
    if (spec.special == "glyphs") {
        bytes = RenderGlyphSheetPng(options);
    } else {
        SurfacePtr surface = NewSurface(spec.width, spec.height);
        SDL_Surface* s = surface.get();
        if (spec.special == "black") {
            Fill(s, 0, 0, spec.width, spec.height, 0xFF000000);
        } else if (spec.special == "title") {
            DrawTitle(s, spec, options);
        } else if (spec.special == "shadow") {
            FillEllipse(s, spec.width / 2, spec.height * 7 / 8 - 4, spec.width * 3 / 8, spec.height / 10, 0x90000000);
        } else {
            DrawCells(s, spec);
            if (spec.special == "digits") DrawDigitStrip(s, options);
            DrawNameLabel(s, spec, options);
        }
        bytes = IsJpegForm(spec.form) ? EncodeJpeg(s, 85) : EncodePng(s);
    }
    base::ToggleScramble(std::span<uint8_t>(bytes));
    return bytes;
}

void BuildPictures(const BuildOptions& options, BuildStats& stats) {
    for (const auto& spec : ReadPictureManifest(options.contentFolder / "pictures.tsv")) {
        fs::path file = GamePath(options.gameFolder, spec.folder) / (spec.name + spec.form);
        WriteIfChanged(file, MakePicture(spec, options), stats);
    }
}

}  // namespace kit
