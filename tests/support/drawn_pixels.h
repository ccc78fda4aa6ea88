// tests/support/drawn_pixels.h: where the pixels of a recorded draw land. A kit picture is read
// from the built game folder, and each of its seen pixels inside a draw's source rectangle is
// carried by the draw's transform (source point p lands at T + C + R(S p - C), positive angles
// counter-clockwise on screen) to the screen pixel it covers. Tests use it to check that what one draw
// shows (an arrow, a border) does not fall on what another shows (a word's glyphs).
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/scramble.h"
#include "platform/recorder.h"

namespace testsupport {

struct Landed {
    double x, y;
};

// Where source point (px, py) of the draw (relative to its source rectangle) lands.
inline Landed LandsAt(const plat::RecordedDraw& d, double px, double py) {
    const double vx = d.scaleX * px - d.centreX, vy = d.scaleY * py - d.centreY;
    const double c = std::cos(d.rotation), s = std::sin(d.rotation);
    return {d.x + d.centreX + c * vx + s * vy, d.y + d.centreY - s * vx + c * vy};
}

// A kit picture's pixels as ARGB, read from the built game folder by its game path
// ("data\qlcg\ic2\cur.qas"); empty when the file is missing or does not decode.
struct KitPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // Drawn: not transparent and not the colour key, and at least `minAlpha` opaque.
    bool Seen(int x, int y, uint32_t minAlpha = 1) const {
        const uint32_t p = At(x, y);
        return (p >> 24) >= minAlpha && p != 0xFF010010u;
    }
};

inline KitPicture ReadKitPicture(const std::string& gamePath) {
    std::string path = std::string(GAME_KIT_FOLDER) + "/";
    for (char ch : gamePath) path += ch == '\\' ? '/' : ch;
    KitPicture picture;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return picture;
    const Sint64 size = SDL_RWsize(file);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    const size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    if (read != bytes.size() || bytes.empty()) return picture;
    base::ToggleScramble(bytes);
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (raw == nullptr) return picture;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (argb == nullptr) return picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + static_cast<size_t>(x)] = row[x];
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return picture;
}

// The screen pixels that the draw's seen source pixels cover, moved by (dx, dy) (the place of the
// render target the draw went into); `seen(x, y)` picks the source pixels that count.
template <typename Seen>
std::set<std::pair<int, int>> Footprint(const plat::RecordedDraw& d, Seen&& seen, int dx = 0, int dy = 0) {
    std::set<std::pair<int, int>> out;
    for (int y = d.src.top; y < d.src.bottom; ++y) {
        for (int x = d.src.left; x < d.src.right; ++x) {
            if (!seen(x, y)) continue;
            const Landed at = LandsAt(d, x - d.src.left + 0.5, y - d.src.top + 0.5);
            out.insert({static_cast<int>(std::floor(at.x)) + dx, static_cast<int>(std::floor(at.y)) + dy});
        }
    }
    return out;
}

// The screen pixels of the draws of slot `tag` into the render target `panel` (their seen source
// pixels), as the panel's unscaled, unturned blits onto the back buffer among `draws` show them.
template <typename Seen>
std::set<std::pair<int, int>> PanelFootprint(const std::vector<plat::RecordedDraw>& draws, int tag,
                                             plat::TextureHandle panel, Seen&& seen) {
    std::set<std::pair<int, int>> out;
    for (const plat::RecordedDraw& blit : draws) {
        if (blit.texture != panel || blit.target != 0) continue;
        const int left = blit.wholeTexture ? 0 : blit.src.left, top = blit.wholeTexture ? 0 : blit.src.top;
        for (const plat::RecordedDraw& d : draws) {
            if (d.tag != tag || d.target != panel) continue;
            for (const auto& [x, y] : Footprint(d, seen)) {
                if (!blit.wholeTexture && (x < blit.src.left || x >= blit.src.right || y < blit.src.top || y >= blit.src.bottom)) {
                    continue;
                }
                out.insert({x - left + static_cast<int>(blit.x), y - top + static_cast<int>(blit.y)});
            }
        }
    }
    return out;
}

// Glyph pixels over a panel backdrop's frame. For every draw of the backdrop (slot `backdropTag`,
// unscaled and unturned) into a render target, the seen pixels of the glyph draws (slot 9) into
// the same target that land on it are looked up in the backdrop's picture; a backdrop pixel is
// frame where a channel differs by more than `tolerance` from the picture's middle pixel (its
// ground). `onBackdrop` counts the glyph pixels that landed on a backdrop at all.
struct GlyphsOverBackdrop {
    int onBackdrop = 0, onFrame = 0;
};
inline GlyphsOverBackdrop GlyphPixelsOnBackdropFrame(const std::vector<plat::RecordedDraw>& draws, const KitPicture& glyphs,
                                                    const KitPicture& backdrop, int backdropTag = 62, int tolerance = 20) {
    GlyphsOverBackdrop out;
    const uint32_t ground = backdrop.At(backdrop.width / 2, backdrop.height / 2);
    auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); };
    auto isFrame = [&](int x, int y) {
        const uint32_t p = backdrop.At(x, y);
        for (int shift : {0, 8, 16}) {
            if (std::abs(channel(p, shift) - channel(ground, shift)) > tolerance) return true;
        }
        return false;
    };
    for (const plat::RecordedDraw& b : draws) {
        if (b.tag != backdropTag || b.scaleX != 1 || b.scaleY != 1 || b.rotation != 0) continue;
        const int left = b.wholeTexture ? 0 : b.src.left, top = b.wholeTexture ? 0 : b.src.top;
        const int right = b.wholeTexture ? backdrop.width : b.src.right, bottom = b.wholeTexture ? backdrop.height : b.src.bottom;
        for (const plat::RecordedDraw& g : draws) {
            if (g.tag != 9 || g.target != b.target) continue;
            for (const auto& [x, y] : Footprint(g, [&](int gx, int gy) { return glyphs.Seen(gx, gy, 96); })) {
                const int sx = x - static_cast<int>(b.x) + left, sy = y - static_cast<int>(b.y) + top;
                if (sx < left || sy < top || sx >= right || sy >= bottom) continue;
                ++out.onBackdrop;
                out.onFrame += isFrame(sx, sy) ? 1 : 0;
            }
        }
    }
    return out;
}

inline int Overlap(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
    int n = 0;
    for (const auto& p : a) n += b.count(p) > 0 ? 1 : 0;
    return n;
}

}  // namespace testsupport
