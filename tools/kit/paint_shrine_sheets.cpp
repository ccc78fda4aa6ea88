// kit/paint_shrine_sheets.cpp: the sheets the wind and fire shrines cut their stairs, pits, fire
// pools and bridges from. The generic backdrop and layer painters give a name a random area look
// (a landscape with sky, bushes), which in these rooms hid the very things a player must see: the
// stairs looked like a hillside, the wind pit and the fire pools like shrubs, the pit halls'
// bridges like strips of forest. Each sheet here is drawn for the rectangles the shrine shapers
// cut from it, over dressed stone.
#include <algorithm>
#include <string_view>

#include "kit/painters.h"

namespace kit {

namespace {

// Dressed stone over a rectangle: courses of blocks lit from above.
void Stone(Canvas& cv, Rng& rng, const Colour& base, int x0, int y0, int w, int h) {
    constexpr int kBlockW = 64, kBlockH = 32;
    cv.Rect(x0, y0, w, h, Shade(base, -0.45));
    for (int y = y0; y < y0 + h; y += kBlockH) {
        const int offset = (((y - y0) / kBlockH) % 2) * (kBlockW / 2);
        for (int x = x0 - offset; x < x0 + w; x += kBlockW) {
            const Colour block = Shade(base, rng.Range(-0.14, 0.08));
            const int bx = std::max(x + 2, x0), bw = std::min(x + kBlockW - 2, x0 + w) - bx;
            const int bh = std::min(kBlockH - 4, y0 + h - (y + 2));
            if (bw <= 0 || bh <= 0) continue;
            cv.Rect(bx, y + 2, bw, bh, block);
            cv.Rect(bx, y + 2, bw, std::min(3, bh), Shade(block, 0.22));
        }
    }
}

// A room's back wall above its floor band, as the shrine rooms' own backdrop shows it: the floor
// from `floorTop` down, a lit foot along the wall's base.
constexpr int kFloorTop = 185;
constexpr int kFloorBottom = 440;
// The fire shrine's rooms let figures stand from 110 down (the side-pit rooms, a lip raising some
// to 115; 130 the pool rooms: their back wall's cells end there): their floor begins at the
// wall's foot, so a monster walking along the back row stands on it.
constexpr int kPoolRoomFloorTop = 110;

Colour FloorShade(const Colour& base, int y, int floorTop) {
    const double t = std::clamp(static_cast<double>(y - floorTop) / (kFloorBottom - floorTop), 0.0, 1.0);
    return Shade(base, -0.25 - 0.25 * t);
}

void RoomPlate(Canvas& cv, Rng& rng, const Colour& base, int x0, int w, int height, int floorTop = kFloorTop) {
    Stone(cv, rng, base, x0, 0, w, floorTop);
    cv.VGradient(x0, floorTop, w, kFloorBottom - floorTop, FloorShade(base, floorTop, floorTop),
                 FloorShade(base, kFloorBottom, floorTop));
    cv.Rect(x0, floorTop - 3, w, 3, Shade(base, 0.1));
    cv.Rect(x0, kFloorBottom, w, height - kFloorBottom, Shade(base, -0.6));
}

// The fire shrine rooms' way up (their cells 35..65 across stay floor up to the screen's top when
// the room has an exit there): the floor runs on up between dark edges. A closed way up lays its
// own wall piece over it.
void WayUp(Canvas& cv, const Colour& base, int floorTop) {
    constexpr int kLeft = 340, kRight = 670;
    cv.VGradient(kLeft, 0, kRight - kLeft, floorTop, Shade(base, -0.32), FloorShade(base, floorTop, floorTop));
    cv.Rect(kLeft - 4, 0, 4, floorTop, Shade(base, -0.55));
    cv.Rect(kRight, 0, 4, floorTop, Shade(base, -0.55));
}

// A staircase at one end of the sheet. `climbRight`: the steps rise toward the right edge. The
// rising end climbs out of the room through a dark archway; the other end goes down into a dark
// stairwell, each step lower and darker.
void Stairs(Canvas& cv, Rng& rng, const Colour& base, int height, bool climbRight) {
    RoomPlate(cv, rng, base, 0, 1024, height);
    constexpr int kEnd = 250, kSteps = 4, kStepW = 60, kRise = 30;
    const Colour lit = Shade(base, 0.35), riser = Shade(base, -0.15);
    // The rising end: an archway, then four steps, the highest against the sheet's edge.
    const int upStart = climbRight ? 1024 - kEnd : 0;
    cv.VGradient(upStart, 10, kEnd, kFloorTop + 40, FromRgb(0x06080C), Shade(base, -0.7));
    for (int i = 0; i < kSteps; ++i) {
        const int x = climbRight ? upStart + 10 + i * kStepW : kEnd - 10 - (i + 1) * kStepW;
        const int top = kFloorTop + 60 - (i + 1) * kRise;
        cv.Rect(x, top, kStepW, kFloorBottom - top, riser);
        cv.Rect(x, top, kStepW, 12, lit);
        cv.Rect(x, top + 12, kStepW, 3, Shade(base, -0.55));
    }
    // The falling end: a stairwell whose steps drop away from the room.
    const int downStart = climbRight ? 0 : 1024 - kEnd;
    cv.VGradient(downStart, kFloorTop, kEnd, kFloorBottom - kFloorTop, Shade(base, -0.55), FromRgb(0x020304));
    for (int i = 0; i < kSteps; ++i) {
        const int x = climbRight ? kEnd - (i + 1) * kStepW : downStart + i * kStepW;
        const int top = kFloorTop + 20 + i * kRise;
        const Colour step = Shade(base, -0.2 - 0.15 * i);
        cv.Rect(x, top, kStepW, 10, Shade(step, 0.2));
        cv.Rect(x, top + 10, kStepW, kFloorBottom - top - 10, step);
    }
}

// A pit: a black hole with a lit stone rim, cut from x, y, w, h.
void Pit(Canvas& cv, const Colour& base, int x, int y, int w, int h) {
    cv.Rect(x, y, w, h, Shade(base, 0.3));
    cv.VGradient(x + 6, y + 6, w - 12, h - 12, Shade(base, -0.75), FromRgb(0x000000));
}

// Molten fire in an ellipse: dark crust at the edge, a glowing core.
void FirePool(Canvas& cv, double cx, double cy, double rx, double ry) {
    cv.Ellipse(cx, cy, rx, ry, FromRgb(0x401008));
    cv.Ellipse(cx, cy, rx - 6, ry - 5, FromRgb(0xC03010));
    cv.Ellipse(cx, cy, rx * 0.7, ry * 0.65, FromRgb(0xF07020));
    cv.Ellipse(cx, cy, rx * 0.4, ry * 0.35, FromRgb(0xFFC040));
}

// A fire pit seen from above the bridges: dark rock lit from below by molten patches.
void FirePit(Canvas& cv, Rng& rng, int x, int y, int w, int h) {
    cv.VGradient(x, y, w, h, FromRgb(0x1A0604), FromRgb(0x5A1408));
    for (int k = 0; k < w * h / 9000 + 2; ++k) {
        const double cx = x + rng.Range(0.05, 0.95) * w, cy = y + rng.Range(0.3, 0.95) * h;
        cv.Glow(cx, cy, rng.Range(30, 70), FromRgb(0xF06018, 0.8), 1.6);
        cv.Ellipse(cx, cy, rng.Range(8, 22), rng.Range(4, 9), FromRgb(0xFFB030));
    }
}

// A bridge deck band: stone slabs with a lit top edge.
void Deck(Canvas& cv, Rng& rng, const Colour& base, int x, int y, int w, int h) {
    Stone(cv, rng, Shade(base, 0.1), x, y, w, h);
    cv.Rect(x, y, w, 4, Shade(base, 0.45));
}

}  // namespace

bool PaintShrineCutSheet(PaintJob& job) {
    const std::string_view name = job.spec.name;
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    const Colour base = job.family;
    if (w < 1024 || h < 512) return false;   // the shapers cut these sheets at 1024 x 512
    if (name == "ZI-sinK2" || name == "ZI-sinK3") {
        // K2: the steps rise to the right (stairs up on a room's right side, down on its left).
        Stairs(cv, job.rng, base, h, name == "ZI-sinK2");
        return true;
    }
    if (name == "SH-sinK1") {
        // Side walls, the top wall and the front rails are cut anywhere from the stone; the pit
        // is cut from 800,140-930,370.
        Stone(cv, job.rng, base, 0, 0, w, h);
        Pit(cv, base, 800, 140, 130, 230);
        return true;
    }
    if (name == "ZI-sinH1") {
        RoomPlate(cv, job.rng, base, 0, w, h, kPoolRoomFloorTop);
        WayUp(cv, base, kPoolRoomFloorTop);
        return true;
    }
    if (name == "SH-sinH1") {
        // The pool room's walls and statue from stone; pool A from 120,125-300,215 and pool B
        // from 120,215-300,315, clear around the fire so the floor shows.
        // Each pool's fire covers the cells its terrain sinks: A 90 x 60 about 215,180, B 100 x 80
        // about 220,275.
        Stone(cv, job.rng, base, 0, 0, w, h);
        // The closed way up (120,0-445,120, laid at y 30) is wall down to the floor's top: its
        // last rows are the floor the room's back row stands on, shaded as the backdrop's.
        constexpr int kClosedTop = 30, kClosedBottom = 120;
        const int floorRow = kPoolRoomFloorTop - kClosedTop;
        cv.VGradient(120, floorRow, 325, kClosedBottom - floorRow, FloorShade(base, kPoolRoomFloorTop, kPoolRoomFloorTop),
                     FloorShade(base, kClosedBottom + kClosedTop, kPoolRoomFloorTop));
        cv.Rect(120, floorRow - 3, 325, 3, Shade(base, 0.1));
        cv.Replace(120, 125, 180, 190, 0);
        FirePool(cv, 215, 180, 48, 32);
        FirePool(cv, 220, 275, 53, 38);
        return true;
    }
    if (name == "ZI-sinH2") {
        // The pit hall: the top wall, the fire pit below it.
        Stone(cv, job.rng, base, 0, 0, w, 100);
        FirePit(cv, job.rng, 0, 100, w, h - 100);
        return true;
    }
    if (name == "SH-sinH2") {
        // The bridges' props: whole decks in rows 0..160, decks broken by the pit at x 480..700
        // in rows 160..320, lips in rows 330..380 and, broken again, in rows 410..460.
        Deck(cv, job.rng, base, 0, 0, w, 160);
        Deck(cv, job.rng, base, 0, 160, 480, 160);
        Deck(cv, job.rng, base, 700, 160, w - 700, 160);
        Deck(cv, job.rng, base, 0, 330, w, 50);
        Deck(cv, job.rng, base, 0, 410, 520, 50);
        Deck(cv, job.rng, base, 700, 410, w - 700, 50);
        return true;
    }
    if (name == "SH-sinH3") {
        // Side-pit rooms. The left pit piece (256,30-512,450, laid at x 0) holds the pit over its
        // first 160 columns and the lip after it; the right one (512,30-768,450, laid at x 768)
        // the lip from 574 and the pit from 604; floor shows through the rest. Stone ledges from
        // 0,150-220,400 and 820,150-1024,400.
        Stone(cv, job.rng, base, 0, 0, w, h);
        cv.Replace(256, 30, 512, 420, 0);
        FirePit(cv, job.rng, 256, 30, 160, 420);
        Deck(cv, job.rng, base, 416, 30, 30, 420);
        Deck(cv, job.rng, base, 574, 30, 30, 420);
        FirePit(cv, job.rng, 604, 30, 164, 420);
        Deck(cv, job.rng, base, 0, 150, 220, 250);
        Deck(cv, job.rng, base, 820, 150, w - 820, 250);
        return true;
    }
    if (name == "SH-sinH4") {
        // The pit halls' walls and front pieces from stone; 120,180-640,399 is the crater glow
        // the halls add onto the scene, so it is clear but for soft fire light.
        Stone(cv, job.rng, base, 0, 0, w, h);
        cv.Replace(120, 180, 520, 219, 0);
        cv.Clip(120, 180, 520, 219);
        for (int k = 0; k < 6; ++k) {
            cv.Glow(120 + 45 + k * 86 + job.rng.Range(-15, 15), 300 + job.rng.Range(-30, 40), job.rng.Range(55, 85),
                    FromRgb(0xC04010, 0.55), 1.8);
        }
        cv.Unclip();
        return true;
    }
    return false;
}

}  // namespace kit
