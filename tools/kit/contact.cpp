// kit/contact.cpp: contact sheets for reviewing the kit. One PNG per picture kind: every picture
// of the kind scaled to fit a tile (never more than twice its size), on a chequered ground where
// it is transparent or keyed, with its file name under it.
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "kit/kit.h"
#include "kit/paint.h"
#include "kit/painters.h"
#include "kit/surface.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

constexpr int kTile = 300, kLabel = 22, kGap = 10, kColumns = 4;

struct Decoded {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
};

// Unpacks an encoded picture into ARGB rows with no padding between them, so that PlaceThumb can
// index by y * w + x. The 1 passed to IMG_Load_RW closes the SDL_RWops wrapper; the bytes stay the
// caller's.
Decoded Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (raw == nullptr) throw KitError("cannot decode " + name + " for the contact sheet: " + IMG_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) throw KitError("cannot convert " + name + " for the contact sheet");
    Decoded d{s->w, s->h, std::vector<uint32_t>(static_cast<size_t>(s->w) * s->h)};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface's row may be longer than its
        // pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, d.argb.begin() + static_cast<size_t>(y) * s->w);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return d;
}

// The picture into the tile at (x, y): box-averaged when shrunk, nearest when grown.
void PlaceThumb(Canvas& sheet, const Decoded& d, int x, int y) {
    // The tightest of three limits wins: a 64 x 128 picture gets 2 and becomes 128 x 256, while a
    // 1024 x 512 one gets 300 / 1024 and becomes 300 x 150, centred with 75 free above and below.
    const double scale = std::min({2.0, static_cast<double>(kTile) / d.w, static_cast<double>(kTile) / d.h});
    // At least one pixel each way, or a very long, thin picture would round down to nothing.
    const int tw = std::max(1, static_cast<int>(d.w * scale)), th = std::max(1, static_cast<int>(d.h * scale));
    const int ox = x + (kTile - tw) / 2, oy = y + (kTile - th) / 2;
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            // The chequer shows where the picture is see-through.
            const bool light = ((tx / 8) + (ty / 8)) % 2 == 0;
            sheet.Blend(ox + tx, oy + ty, FromRgb(light ? 0x9A9A9A : 0x6A6A6A));
            // The source columns this thumb pixel covers, x1 excluded. Shrunk by 300 / 1024, tx 10
            // averages columns 34 to 36; at scale 2, tx 4 and 5 both take column 2 alone, since x0
            // + 1 keeps the span from being empty.
            const int x0 = static_cast<int>(tx / scale), x1 = std::max(x0 + 1, static_cast<int>((tx + 1) / scale));
            const int y0 = static_cast<int>(ty / scale), y1 = std::max(y0 + 1, static_cast<int>((ty + 1) / scale));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = y0; sy < std::min(y1, d.h); ++sy) {
                for (int sx = x0; sx < std::min(x1, d.w); ++sx) {
                    uint32_t p = d.argb[static_cast<size_t>(sy) * d.w + sx];
                    // A keyed pixel becomes fully transparent but still counts in n, so it thins
                    // the average without tinting it.
                    if (p == kColourKey) p = 0;
                    const double pa = (p >> 24) / 255.0;
                    // Colours are weighted by their alpha and divided by the summed alpha below:
                    // one opaque red pixel beside one keyed pixel gives pure red at half alpha,
                    // not a darker red.
                    r += ((p >> 16) & 0xFF) / 255.0 * pa;
                    g += ((p >> 8) & 0xFF) / 255.0 * pa;
                    b += (p & 0xFF) / 255.0 * pa;
                    a += pa;
                    ++n;
                }
            }
            // With no alpha in the box the chequer stays as drawn, and the division by a is
            // avoided.
            if (n == 0 || a <= 0) continue;
            sheet.Blend(ox + tx, oy + ty, {r / a, g / a, b / a, a / n});
        }
    }
}

}  // namespace

// The two lists run in parallel: encoded[i] must hold the file bytes of pictures[i]. The paths
// come back in the alphabetical order of the kinds, one for each kind present.
std::vector<fs::path> WriteContactSheets(const std::vector<PictureSpec>& pictures, const std::vector<std::vector<uint8_t>>& encoded,
                                         const BuildOptions& options) {
    std::error_code ec;
    fs::create_directories(options.contactFolder, ec);
    if (ec) throw KitError("cannot make the folder " + options.contactFolder.string() + ": " + ec.message());
    std::map<std::string, std::vector<size_t>> byKind;
    // Indices are grouped rather than pictures, so each spec can still find its bytes; within a
    // kind the input order is kept.
    for (size_t i = 0; i < pictures.size(); ++i) byKind[pictures[i].kind].push_back(i);
    FontPtr font = OpenFont(options, KitFont::Text, 14);
    FontPtr heading = OpenFont(options, KitFont::Text, 20);
    std::vector<fs::path> written;
    for (const auto& [kind, members] : byKind) {
        const int columns = std::min<int>(kColumns, static_cast<int>(members.size()));
        // Rounded up to whole rows: nine pictures take 4 columns and 3 rows, a sheet of 1250 x
        // 1036. A kind is in the map only once it has a member, so columns is at least 1.
        const int rows = (static_cast<int>(members.size()) + columns - 1) / columns;
        const int width = kGap + columns * (kTile + kGap), height = 40 + rows * (kTile + kLabel + kGap);
        Canvas sheet(width, height);
        sheet.Replace(0, 0, width, height, 0xFF202428);
        CanvasText(sheet, heading.get(), kind + (options.labelled ? " (labelled)" : ""), kGap, 8, FromRgb(0xF0F0F0));
        for (size_t k = 0; k < members.size(); ++k) {
            const PictureSpec& p = pictures[members[k]];
            const int x = kGap + static_cast<int>(k % kColumns) * (kTile + kGap);
            const int y = 40 + static_cast<int>(k / kColumns) * (kTile + kLabel + kGap);
            PlaceThumb(sheet, Decode(encoded[members[k]], p.name + p.form), x, y);
            const std::string label = p.name + p.form + "  " + std::to_string(p.width) + "x" + std::to_string(p.height);
            // The label is confined to its own strip, so a long name cannot run into the next
            // tile; the clip must be lifted before the next thumb is placed.
            sheet.Clip(x, y + kTile, kTile, kLabel);
            CanvasText(sheet, font.get(), label, x + 2, y + kTile + 3, FromRgb(0xE8E8E8));
            sheet.Unclip();
        }
        SurfacePtr surface = NewSurface(width, height);
        SDL_LockSurface(surface.get());
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] = sheet.At(x, y);
        }
        SDL_UnlockSurface(surface.get());
        const fs::path file = options.contactFolder / ("contact-" + kind + ".png");
        // The write's statistics go into a throwaway object, so the caller gets no counts for
        // contact sheets.
        BuildStats ignored;
        WriteIfChanged(file, EncodePng(surface.get()), ignored);
        written.push_back(file);
    }
    return written;
}

}  // namespace kit
