// kit/paint_events.cpp: the story scenes' full-screen pictures. content/events.tsv names, for
// each picture, the scenes that show it and its subject; each subject is painted as the place or
// thing those scenes' captions and words name: the dormitory as a room with its bed, desk and
// window, the camp with its tents and fire, the emptied hall, the town under its castle. The
// message windows lie over the top and bottom strips, so what a picture is about stands in the
// middle band.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/painters.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979;

constexpr std::string_view kSubjects[] = {"black",    "desk-night", "dormitory-night", "dormitory-morning",
                                          "camp",     "girls-room", "hall-empty",      "town"};

// ---- pieces of rooms ----

// The room's back wall of planks down to `floorY`, and a floor of boards below it.
void Room(Canvas& cv, Rng& rng, int w, int h, int floorY, const Colour& wall, const Colour& floor) {
    cv.VGradient(0, 0, w, floorY, Shade(wall, -0.25), wall);
    for (int x = 0; x < w; x += 48) {
        const double shade = rng.Range(-0.06, 0.06);
        cv.Rect(x, 0, 47, floorY, WithAlpha(Shade(wall, shade), 0.5));
        cv.Rect(x + 47, 0, 1, floorY, WithAlpha(Shade(wall, -0.45), 0.7));
    }
    cv.Rect(0, floorY - 14, w, 14, Shade(wall, -0.35));   // the skirting board
    cv.VGradient(0, floorY, w, h - floorY, Shade(floor, -0.1), Shade(floor, 0.1));
    for (int k = 1; k < 9; ++k) {   // boards running toward the viewer
        const double t = k / 9.0;
        const double y = floorY + (h - floorY) * t * t;
        cv.Rect(0, y, w, 1, WithAlpha(Shade(floor, -0.4), 0.6));
    }
}

// A window with its frame, the sky through it and the cross of its bars.
void Window(Canvas& cv, Rng& rng, double x, double y, double w, double h, bool night, const Colour& frame) {
    cv.RoundRect(x - 8, y - 8, w + 16, h + 16, 3, Shade(frame, -0.2));
    if (night) {
        cv.VGradient(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), FromRgb(0x0A1028),
                     FromRgb(0x1E2A50));
        for (int k = 0; k < 14; ++k)
            cv.Glow(x + rng.Range(4, w - 4), y + rng.Range(4, h * 0.7), rng.Range(0.8, 1.6), FromRgb(0xE8ECFF, 0.9), 1.5);
        cv.Glow(x + w * 0.7, y + h * 0.28, 26, FromRgb(0xC8D4FF, 0.35), 2.0);
        cv.Ellipse(x + w * 0.7, y + h * 0.28, 11, 11, FromRgb(0xF4F0D8));
        cv.Ellipse(x + w * 0.7 + 5, y + h * 0.28 - 3, 9, 9, FromRgb(0x1A2446));   // a crescent
        cv.Polygon({{x, y + h}, {x + w * 0.3, y + h * 0.72}, {x + w * 0.6, y + h * 0.82}, {x + w, y + h * 0.7}, {x + w, y + h}},
                   FromRgb(0x0C1420));   // roofs and trees against the sky
    } else {
        cv.VGradient(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), FromRgb(0x4A90E0),
                     FromRgb(0xC8E8FA));
        for (int k = 0; k < 3; ++k) {
            const double cx = x + rng.Range(10, w - 10), cy = y + rng.Range(10, h * 0.5);
            cv.Ellipse(cx, cy, 16, 6, FromRgb(0xFFFFFF, 0.85));
            cv.Ellipse(cx + 9, cy - 4, 10, 6, FromRgb(0xFFFFFF, 0.85));
        }
        cv.Polygon({{x, y + h}, {x + w * 0.35, y + h * 0.78}, {x + w * 0.7, y + h * 0.86}, {x + w, y + h * 0.76}, {x + w, y + h}},
                   FromRgb(0x5A9A4A));
    }
    cv.Rect(x + w / 2 - 3, y, 6, h, frame);
    cv.Rect(x, y + h / 2 - 3, w, 6, frame);
    cv.Rect(x - 10, y + h + 6, w + 20, 8, Shade(frame, 0.1));   // the sill
}

// A bed seen from the side: the frame, the mattress, a blanket and the pillow at its head.
void Bed(Canvas& cv, double x, double y, double w, const Colour& wood, const Colour& blanket, bool slept) {
    cv.Rect(x, y - 70, 14, 110, Shade(wood, -0.15));        // the head board
    cv.Rect(x + w - 12, y - 40, 12, 80, Shade(wood, -0.15));   // the foot board
    cv.Rect(x, y + 10, w, 18, wood);
    cv.RoundRect(x + 10, y - 14, w - 20, 26, 6, FromRgb(0xECE4D4));
    cv.Ellipse(x + 44, y - 18, 30, 12, FromRgb(0xF8F4EC));
    if (slept) {
        cv.Polygon({{x + 60, y - 18}, {x + w - 14, y - 10}, {x + w - 10, y + 16}, {x + 50, y + 16}}, blanket);
        cv.Polygon({{x + 90, y - 16}, {x + 130, y - 30}, {x + 170, y - 14}}, Shade(blanket, 0.15));   // thrown back
    } else {
        cv.RoundRect(x + 70, y - 16, w - 82, 32, 4, blanket);
        for (int k = 0; k < 4; ++k) cv.Rect(x + 80 + k * (w - 100) / 4.0, y - 16, 2, 32, Shade(blanket, -0.25));
    }
    cv.Rect(x + 4, y + 28, 10, 14, Shade(wood, -0.3));
    cv.Rect(x + w - 14, y + 28, 10, 14, Shade(wood, -0.3));
}

// A desk: its top at y, legs to the floor at floorY.
void Desk(Canvas& cv, double x, double y, double w, double floorY, const Colour& wood) {
    cv.Rect(x, y, w, 12, wood);
    cv.Rect(x, y + 12, w, 3, Shade(wood, -0.4));
    cv.Rect(x + 8, y + 15, 10, floorY - y - 15, Shade(wood, -0.25));
    cv.Rect(x + w - 18, y + 15, 10, floorY - y - 15, Shade(wood, -0.25));
    cv.Rect(x + w * 0.45, y + 15, w * 0.4, 34, Shade(wood, -0.1));   // a drawer
    cv.Ellipse(x + w * 0.65, y + 32, 3, 3, Shade(wood, 0.4));
}

// A candle in its dish, burning, with the warm light it throws around it.
void Candle(Canvas& cv, double x, double base, double scale, double light) {
    cv.Glow(x, base - 34 * scale, 170 * scale * light, FromRgb(0xFFC060, 0.35), 1.6);
    cv.Ellipse(x, base, 14 * scale, 4 * scale, FromRgb(0xB0A070));
    cv.Rect(x - 5 * scale, base - 26 * scale, 10 * scale, 26 * scale, FromRgb(0xF4ECD8));
    cv.Capsule({x, base - 26 * scale}, {x, base - 29 * scale}, 0.8 * scale, FromRgb(0x302018));
    cv.Glow(x, base - 36 * scale, 12 * scale, FromRgb(0xFFD070, 0.8), 1.5);
    cv.Ellipse(x, base - 35 * scale, 3.2 * scale, 7 * scale, FromRgb(0xFFE8A0));
    cv.Ellipse(x, base - 33 * scale, 1.6 * scale, 3.5 * scale, FromRgb(0xFFFFFF));
}

// An open book lying on a table, its two pages with lines of writing.
void OpenBook(Canvas& cv, double cx, double y, double w, double h, bool written) {
    cv.Polygon({{cx - w / 2 - 4, y + h + 4}, {cx - w / 2 + 6, y - 4}, {cx + w / 2 - 6, y - 4}, {cx + w / 2 + 4, y + h + 4}},
               FromRgb(0x6A3A24));
    cv.Polygon({{cx - w / 2, y + h}, {cx - w / 2 + 8, y}, {cx, y + 4}, {cx, y + h + 2}}, FromRgb(0xF4EEDC));
    cv.Polygon({{cx, y + 4}, {cx + w / 2 - 8, y}, {cx + w / 2, y + h}, {cx, y + h + 2}}, FromRgb(0xF8F2E4));
    cv.Rect(cx - 1, y + 4, 2, h - 2, FromRgb(0xC8BCA0));
    const int lines = static_cast<int>(h / 9);
    for (int k = 1; k < lines; ++k) {
        const double ly = y + k * 9;
        cv.Rect(cx - w / 2 + 12, ly, w / 2 - 18, 1, FromRgb(0xB8C8D8));
        cv.Rect(cx + 6, ly, w / 2 - 18, 1, FromRgb(0xB8C8D8));
        if (written && k < lines - 2) cv.Rect(cx - w / 2 + 14, ly - 3, (w / 2 - 26) * (0.6 + 0.4 * ((k * 7) % 5) / 4.0), 1.5, FromRgb(0x303850, 0.8));
    }
}

// A letter: the folded sheet out of its envelope.
void Letter(Canvas& cv, double x, double y, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto at = [&](double u, double v) { return Point{x + u * c - v * s, y + u * s + v * c}; };
    cv.Polygon({at(0, 0), at(74, 0), at(74, 46), at(0, 46)}, FromRgb(0xE8DCC0));
    cv.Polygon({at(0, 0), at(37, 24), at(74, 0)}, FromRgb(0xD8C8A4));
    cv.Polygon({at(14, -30), at(80, -22), at(74, 20), at(8, 12)}, FromRgb(0xFAF6EA));
    for (int k = 0; k < 4; ++k) {
        const double v = -20 + k * 8;
        cv.Capsule(at(20, v + 2), at(64, v + 7), 0.7, FromRgb(0x404860, 0.8));
    }
}

// A sword leant against something, its tip on the floor.
void LeaningSword(Canvas& cv, double tipX, double tipY, double length) {
    const Point tip{tipX, tipY}, guard{tipX - length * 0.18, tipY - length * 0.78};
    const Point pommel{tipX - length * 0.23, tipY - length};
    cv.Taper(tip, guard, 1.5, 4.5, FromRgb(0xC8D0DC));
    cv.Capsule({guard.x - 12, guard.y + 3}, {guard.x + 12, guard.y - 3}, 3, FromRgb(0x8A6A30));
    cv.Capsule(guard, pommel, 3.2, FromRgb(0x5A3A22));
    cv.Ellipse(pommel.x, pommel.y, 5, 5, FromRgb(0xB08A40));
}

// A packed travelling bag on the floor, tied at the top.
void Bag(Canvas& cv, double cx, double base, const Colour& cloth) {
    cv.Ellipse(cx, base - 30, 40, 32, cloth);
    cv.Ellipse(cx - 10, base - 38, 18, 12, Shade(cloth, 0.15));
    cv.Polygon({{cx - 12, base - 58}, {cx + 12, base - 58}, {cx + 6, base - 76}, {cx - 6, base - 76}}, Shade(cloth, -0.1));
    cv.Capsule({cx - 14, base - 58}, {cx + 14, base - 58}, 3, FromRgb(0x6A4A2A));
    cv.Capsule({cx + 30, base - 48}, {cx + 46, base - 8}, 3, FromRgb(0x6A4A2A));   // the strap
    cv.Ellipse(cx, base - 1, 40, 5, FromRgb(0x000000, 0.25));
}

// A stone glowing on a table.
void GlowingStone(Canvas& cv, double cx, double base) {
    cv.Glow(cx, base - 10, 60, FromRgb(0x80E0FF, 0.45), 1.8);
    cv.Polygon({{cx - 10, base}, {cx - 8, base - 14}, {cx + 1, base - 22}, {cx + 10, base - 12}, {cx + 9, base}}, FromRgb(0x70C8F0));
    cv.Polygon({{cx - 6, base - 4}, {cx - 4, base - 14}, {cx + 1, base - 18}, {cx, base - 6}}, FromRgb(0xE0F8FF));
}

// The light of a window falling into the room as a slanting shaft.
void SunShaft(Canvas& cv, double x, double y, double w, double h, double floorY) {
    for (int k = 0; k < 10; ++k) {
        const double t = k / 10.0;
        cv.Polygon({{x + w * t, y + h}, {x + w * (t + 0.1), y + h}, {x + w * (t + 0.1) + 160, floorY + 60}, {x + w * t + 160, floorY + 60}},
                   FromRgb(0xFFF4C8, 0.05));
    }
    cv.Polygon({{x + 150, floorY + 10}, {x + w + 170, floorY + 10}, {x + w + 200, floorY + 60}, {x + 170, floorY + 60}}, FromRgb(0xFFF0C0, 0.25));
}

// ---- pieces of places outside ----

}  // namespace

void PaintTent(Canvas& cv, double cx, double base, double w, double h, const Colour& cloth) {
    cv.Ellipse(cx, base, w * 0.55, h * 0.08, FromRgb(0x000000, 0.25));
    cv.Polygon({{cx - w / 2, base}, {cx, base - h}, {cx + w / 2, base}}, cloth);
    cv.Polygon({{cx, base - h}, {cx + w / 2, base}, {cx + w * 0.62, base - 4}, {cx + w * 0.1, base - h - 2}}, Shade(cloth, -0.3));
    cv.Polygon({{cx - w * 0.16, base}, {cx, base - h * 0.62}, {cx + w * 0.16, base}}, FromRgb(0x2A1A10));   // the door
    cv.Polygon({{cx - w * 0.16, base}, {cx, base - h * 0.62}, {cx - w * 0.2, base - 2}}, Shade(cloth, 0.2));   // the flap
    cv.Capsule({cx, base - h}, {cx, base - h - 14}, 2, FromRgb(0x5A3A20));
    cv.Capsule({cx - w / 2, base}, {cx - w * 0.7, base + 4}, 1, FromRgb(0x3A2A18));
    cv.Capsule({cx + w * 0.62, base - 4}, {cx + w * 0.8, base + 4}, 1, FromRgb(0x3A2A18));
}

void PaintCampFire(Canvas& cv, double cx, double base, double scale, bool pot) {
    cv.Glow(cx, base - 20 * scale, 150 * scale, FromRgb(0xFF9A40, 0.35), 1.6);
    for (int k = 0; k < 9; ++k) {
        const double a = kPi * k / 8.0;
        cv.Ellipse(cx - std::cos(a) * 30 * scale, base + std::sin(a) * 6 * scale, 7 * scale, 5 * scale, FromRgb(0x7A7470));
    }
    cv.Capsule({cx - 22 * scale, base + 2 * scale}, {cx + 18 * scale, base - 8 * scale}, 4.5 * scale, FromRgb(0x5A3A22));
    cv.Capsule({cx - 18 * scale, base - 8 * scale}, {cx + 22 * scale, base + 2 * scale}, 4.5 * scale, FromRgb(0x4A2E1A));
    cv.Polygon({{cx - 16 * scale, base - 4 * scale}, {cx - 8 * scale, base - 34 * scale}, {cx - 2 * scale, base - 18 * scale},
                {cx + 4 * scale, base - 46 * scale}, {cx + 10 * scale, base - 20 * scale}, {cx + 15 * scale, base - 30 * scale},
                {cx + 17 * scale, base - 4 * scale}},
               FromRgb(0xF07020));
    cv.Polygon({{cx - 9 * scale, base - 4 * scale}, {cx - 3 * scale, base - 24 * scale}, {cx + 3 * scale, base - 32 * scale},
                {cx + 8 * scale, base - 16 * scale}, {cx + 10 * scale, base - 4 * scale}},
               FromRgb(0xFFC040));
    cv.Ellipse(cx + 1 * scale, base - 9 * scale, 5 * scale, 6 * scale, FromRgb(0xFFF0B0));
    if (pot) {
        cv.Capsule({cx - 34 * scale, base + 2 * scale}, {cx - 30 * scale, base - 60 * scale}, 2.2 * scale, FromRgb(0x4A3020));
        cv.Capsule({cx + 34 * scale, base + 2 * scale}, {cx + 30 * scale, base - 60 * scale}, 2.2 * scale, FromRgb(0x4A3020));
        cv.Capsule({cx - 34 * scale, base - 58 * scale}, {cx + 34 * scale, base - 58 * scale}, 1.8 * scale, FromRgb(0x4A3020));
        cv.Capsule({cx, base - 58 * scale}, {cx, base - 48 * scale}, 1 * scale, FromRgb(0x303030));
        cv.Ellipse(cx, base - 38 * scale, 14 * scale, 11 * scale, FromRgb(0x2A2A2E));
        cv.Ellipse(cx, base - 47 * scale, 12 * scale, 3 * scale, FromRgb(0x4A4A50));
    }
}

namespace {

// The shop's stall: a counter under a striped awning, goods on it.
void Stall(Canvas& cv, double x, double base, double w) {
    cv.Rect(x + 6, base - 110, 6, 110, FromRgb(0x5A3A22));
    cv.Rect(x + w - 12, base - 110, 6, 110, FromRgb(0x5A3A22));
    for (int k = 0; k < 6; ++k)
        cv.Polygon({{x - 8 + k * (w + 16) / 6.0, base - 112}, {x - 8 + (k + 1) * (w + 16) / 6.0, base - 112},
                    {x - 4 + (k + 1) * (w + 8) / 6.0, base - 90}, {x - 4 + k * (w + 8) / 6.0, base - 90}},
                   FromRgb(k % 2 ? 0xF4ECD8 : 0xC04030));
    cv.Rect(x, base - 44, w, 44, FromRgb(0x8A5A32));
    cv.Rect(x, base - 48, w, 6, FromRgb(0xA87040));
    const uint32_t goods[] = {0xE04040, 0x40A0E0, 0xE0C040, 0x60B050, 0xB060C0};
    for (int k = 0; k < 5; ++k) {
        const double gx = x + 16 + k * (w - 32) / 4.0;
        cv.RoundRect(gx - 6, base - 62, 12, 14, 3, FromRgb(goods[k]));
        cv.Ellipse(gx, base - 64, 3, 2, FromRgb(0x8A6A40));
    }
}

void Pine(Canvas& cv, double x, double base, double h, const Colour& leaves) {
    cv.Rect(x - 4, base - h * 0.25, 8, h * 0.25, FromRgb(0x4A3020));
    for (int k = 0; k < 4; ++k) {
        const double top = base - h + k * h * 0.18, bottom = base - h * 0.15 - (3 - k) * h * 0.1;
        const double half = h * (0.16 + 0.07 * k);
        cv.Polygon({{x - half, bottom}, {x, top}, {x + half, bottom}}, Shade(leaves, -0.08 * k));
    }
}

// ---- the subjects ----

void DeskNight(Canvas& cv, Rng& rng) {
    // The narration's window covers the lower third: the desk's things lie above it.
    const Colour wall = FromRgb(0x4A3426), wood = FromRgb(0x7A4E2C);
    cv.VGradient(0, 0, 640, 180, Shade(wall, -0.4), wall);
    Window(cv, rng, 230, 20, 220, 118, true, FromRgb(0x3A2616));
    cv.Rect(0, 172, 640, 308, Shade(wood, -0.05));   // the desk top seen from above it
    cv.Rect(0, 168, 640, 6, Shade(wood, 0.25));
    for (int k = 0; k < 9; ++k) cv.Rect(0, 190 + k * 34, 640, 1, WithAlpha(Shade(wood, -0.4), 0.5));
    OpenBook(cv, 320, 196, 230, 104, true);
    Letter(cv, 100, 232, -0.15);
    cv.Taper({470, 290}, {540, 214}, 1.2, 3.2, FromRgb(0x2A2A3A));   // the pen
    cv.Ellipse(560, 210, 14, 8, FromRgb(0x1A1A28));                   // its ink pot
    Candle(cv, 545, 186, 1.4, 1.0);
    // The room beyond the candle's light stays dark.
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const double d = std::hypot(x - 470.0, y - 190.0) / 520.0;
            if (d > 0.45) cv.Rect(x, y, 2, 2, FromRgb(0x000000, std::min(0.55, (d - 0.45) * 1.4)));
        }
}

void Dormitory(Canvas& cv, Rng& rng, bool morning) {
    // The narration's window covers the lower third: the room's things stand above it.
    const Colour wall = FromRgb(morning ? 0xB89A72 : 0x5A4432), floor = FromRgb(morning ? 0x9A7048 : 0x4E3424);
    const Colour wood = FromRgb(morning ? 0x8A5A32 : 0x5E3E24);
    constexpr int kFloorY = 262;
    Room(cv, rng, 640, 480, kFloorY, wall, floor);
    Window(cv, rng, 250, 30, 150, 120, !morning, FromRgb(morning ? 0x6A4428 : 0x3A2616));
    // A shelf of books on the wall at the left.
    cv.Rect(40, 70, 150, 8, Shade(wood, 0.1));
    for (int k = 0; k < 9; ++k) {
        const uint32_t colours[] = {0x8A3030, 0x305A8A, 0x4A7A3A, 0x8A6A2A, 0x5A3A6A};
        cv.Rect(48 + k * 15, 70 - 34 + (k % 3) * 3, 12, 34 - (k % 3) * 3, FromRgb(colours[k % 5]));
    }
    Desk(cv, 40, 186, 170, kFloorY + 40, wood);
    Bed(cv, 430, 262, 190, wood, FromRgb(morning ? 0x4A70B0 : 0x34508A), morning);
    if (morning) {
        SunShaft(cv, 250, 30, 150, 120, kFloorY);
        GlowingStone(cv, 130, 186);
        OpenBook(cv, 80, 168, 60, 18, false);
    } else {
        OpenBook(cv, 150, 168, 70, 18, true);
        Bag(cv, 320, 312, FromRgb(0x8A7A52));
        LeaningSword(cv, 418, 300, 120);
        Candle(cv, 70, 186, 1.0, 1.2);
        for (int y = 0; y < 480; y += 2)
            for (int x = 0; x < 640; x += 2) {
                const double d = std::hypot(x - 120.0, y - 170.0) / 640.0;
                if (d > 0.35) cv.Rect(x, y, 2, 2, FromRgb(0x000010, std::min(0.5, (d - 0.35) * 1.2)));
            }
    }
}

void Camp(Canvas& cv, Rng& rng) {
    // The talk's window covers the lower third: the tents and the fire stand above it.
    constexpr int kGroundY = 190;
    cv.VGradient(0, 0, 640, kGroundY, FromRgb(0x4A80C0), FromRgb(0xC8E0F0));
    cv.VGradient(0, kGroundY - 80, 640, 86, FromRgb(0x2E5A32), FromRgb(0x1E3A22));   // the wood behind the trees
    for (int k = 0; k < 22; ++k) {
        const double x = k * 32 + rng.Range(-8, 8);
        Pine(cv, x, kGroundY + 6, rng.Range(110, 170), FromRgb(0x2E5A32));
    }
    cv.VGradient(0, kGroundY, 640, 480 - kGroundY, FromRgb(0x8A7A50), FromRgb(0x6A5A38));
    for (int k = 0; k < 300; ++k) {
        const double x = rng.Range(0, 640), y = rng.Range(kGroundY + 4, 480);
        cv.Capsule({x, y}, {x + rng.Range(-2, 2), y - rng.Range(3, 7)}, 0.8, FromRgb(0x5A7A3A, 0.7));
    }
    PaintTent(cv, 120, 250, 180, 140, FromRgb(0xD8C8A0));
    PaintTent(cv, 540, 232, 140, 108, FromRgb(0xB89868));
    Stall(cv, 380, 236, 110);
    // The bedroll by the fire, where the rescued one lay.
    cv.RoundRect(150, 282, 150, 28, 10, FromRgb(0x6A7A9A));
    cv.Ellipse(165, 290, 18, 9, FromRgb(0xF0EAD8));
    PaintCampFire(cv, 340, 292, 1.1, true);
    cv.Capsule({400, 312}, {480, 300}, 8, FromRgb(0x5E4026));   // a log to sit on
}

void GirlsRoom(Canvas& cv, Rng& rng) {
    // The narration's window covers the lower third: the room's things stand above it.
    const Colour wall = FromRgb(0xE0C8B0), floor = FromRgb(0xA87A50), wood = FromRgb(0xA06A3A);
    constexpr int kFloorY = 250;
    Room(cv, rng, 640, 480, kFloorY, wall, floor);
    // Little flowers printed on the wallpaper.
    for (int y = 30; y < kFloorY - 20; y += 40)
        for (int x = 20 + (y / 40 % 2) * 20; x < 640; x += 40) cv.Ellipse(x, y, 3, 3, FromRgb(0xD08A90, 0.5));
    Window(cv, rng, 380, 30, 160, 120, false, FromRgb(0xF4F0E8));
    SunShaft(cv, 380, 30, 160, 120, kFloorY);
    // Flowers in a pot on the sill, and a small bird outside.
    cv.RoundRect(400, 140, 26, 18, 3, FromRgb(0xC0603A));
    for (int k = 0; k < 3; ++k) {
        cv.Capsule({413, 142}, {404.0 + k * 9, 120}, 1.2, FromRgb(0x4A8A3A));
        cv.Ellipse(404 + k * 9, 118, 6, 6, FromRgb(k == 1 ? 0xF0D040 : 0xE05070));
    }
    cv.Ellipse(500, 75, 9, 7, FromRgb(0x6A4A3A));
    cv.Ellipse(507, 70, 5, 5, FromRgb(0x6A4A3A));
    cv.Polygon({{511, 70}, {517, 72}, {511, 73}}, FromRgb(0xE0A030));
    cv.Polygon({{491, 76}, {480, 71}, {483, 80}}, FromRgb(0x5A3A2A));
    Bed(cv, 30, 262, 200, wood, FromRgb(0xD06A7A), true);
    for (int k = 0; k < 5; ++k) cv.Rect(100 + k * 24, 248, 12, 30, FromRgb(0xF0E0C0, 0.35));   // the quilt's squares
    // A round table with bread and the diary.
    cv.Ellipse(330, 250, 80, 16, Shade(wood, 0.1));
    cv.Rect(322, 260, 16, 60, Shade(wood, -0.2));
    cv.Ellipse(330, 320, 34, 7, Shade(wood, -0.3));
    cv.Ellipse(300, 238, 30, 8, FromRgb(0xC8A060));   // the basket
    for (int k = 0; k < 3; ++k) cv.Ellipse(288 + k * 12, 232, 9, 6, FromRgb(0xD89040));
    cv.RoundRect(340, 234, 44, 10, 2, FromRgb(0x7A3A5A));   // the diary, shut
    cv.Rect(342, 234, 40, 3, FromRgb(0xF0E8D8));
}

void HallEmpty(Canvas& cv, Rng& rng) {
    cv.VGradient(0, 0, 640, 480, FromRgb(0x0E0A16), FromRgb(0x2A2036));
    // The floor of flagstones running back to the throne.
    cv.Polygon({{0, 480}, {250, 250}, {390, 250}, {640, 480}}, FromRgb(0x2E2838));
    for (int k = 1; k < 8; ++k) {
        const double t = k / 8.0, y = 250 + 230 * t * t;
        const double half = 70 + 250 * t * t;
        cv.Rect(320 - half, y, half * 2, 1, FromRgb(0x4A4058, 0.7));
    }
    for (int k = -4; k <= 4; ++k) cv.Capsule({320 + k * 18.0, 250}, {320 + k * 80.0, 480}, 0.6, FromRgb(0x4A4058, 0.7));
    // Columns in two rows, smaller as they stand further back.
    for (int k = 0; k < 5; ++k) {
        const double t = 1.0 - k / 5.0;
        const double half = 8 + 22 * t * t, base = 250 + 230 * t * t, top = 40 - 40 * t;
        const double offset = 90 + 240 * t * t;
        for (int side = -1; side <= 1; side += 2) {
            const double x = 320 + side * offset;
            cv.Rect(x - half, top, half * 2, base - top, FromRgb(0x3A3048));
            cv.Rect(x - half, top, half * 0.6, base - top, FromRgb(0x4E4260));
            cv.Rect(x - half - 4, base - 10, half * 2 + 8, 10, FromRgb(0x2A2234));
        }
    }
    // The empty throne in a pale shaft of light.
    cv.Polygon({{290, 0}, {350, 0}, {390, 262}, {250, 262}}, FromRgb(0xC8C0E8, 0.12));
    cv.Rect(302, 196, 36, 54, FromRgb(0x5A3A6A));
    cv.Rect(296, 228, 48, 10, FromRgb(0x7A5A8A));
    cv.Polygon({{302, 196}, {320, 176}, {338, 196}}, FromRgb(0x7A5A8A));
    cv.Rect(286, 248, 68, 8, FromRgb(0x4A3A56));
    for (int k = 0; k < 70; ++k)   // dust in the light
        cv.Glow(rng.Range(260, 380), rng.Range(20, 260), rng.Range(0.6, 1.4), FromRgb(0xE8E0FF, 0.5), 1.5);
}

void Town(Canvas& cv, Rng& rng) {
    cv.VGradient(0, 0, 640, 300, FromRgb(0x3A4A8A), FromRgb(0xF0B070));
    cv.Glow(470, 210, 90, FromRgb(0xFFD090, 0.5), 2.0);
    // The castle on its hill.
    cv.Polygon({{120, 240}, {250, 150}, {420, 150}, {560, 240}}, FromRgb(0x4A4A5E));
    cv.Rect(250, 80, 170, 80, FromRgb(0x6A6A80));
    for (int k = 0; k < 3; ++k) {
        const double x = 250 + k * 70;
        cv.Rect(x, 40, 30, 70, FromRgb(0x7A7A92));
        cv.Polygon({{x - 6, 42}, {x + 15, 8}, {x + 36, 42}}, FromRgb(0x3A4A7A));
    }
    for (int k = 0; k < 8; ++k) cv.Rect(262 + k * 20, 72, 10, 10, FromRgb(0x6A6A80));   // battlements
    cv.Rect(325, 120, 20, 40, FromRgb(0x2A2A38));
    // Roofs of the town in rows, nearer ones larger.
    const uint32_t roofs[] = {0xA04A3A, 0x8A5A3A, 0x6A5A8A, 0xB06A40};
    for (int row = 0; row < 3; ++row) {
        const double base = 250 + row * 60, scale = 0.7 + row * 0.35;
        int house = row;
        for (double x = -20 + row * 17; x < 660; x += 70 * scale, ++house) {
            const double w = 60 * scale * rng.Range(0.85, 1.1), hh = 36 * scale;
            cv.Rect(x, base - hh, w, hh + 40, Shade(FromRgb(0xD8C8A8), -0.1 * row));
            cv.Polygon({{x - 6, base - hh}, {x + w / 2, base - hh - 26 * scale}, {x + w + 6, base - hh}}, FromRgb(roofs[house % 4]));
            cv.Rect(x + w * 0.2, base - hh + 10 * scale, 10 * scale, 12 * scale, FromRgb(0xFFD890));   // a lit window
            cv.Rect(x + w * 0.7, base - hh - 20 * scale, 7 * scale, 16 * scale, FromRgb(0x5A4A40));    // a chimney
        }
    }
    // The square in front of the nearest houses and the street into it, with its lamps.
    cv.VGradient(0, 408, 640, 72, FromRgb(0x6A5E50), FromRgb(0x8A7A66));
    for (int k = 0; k < 120; ++k)
        cv.Ellipse(rng.Range(0, 640), rng.Range(412, 480), rng.Range(4, 8), 2, FromRgb(0x5A4E42, 0.5));
    cv.Polygon({{240, 480}, {300, 408}, {340, 408}, {400, 480}}, FromRgb(0x9A8A72));
    for (int side = -1; side <= 1; side += 2) {
        const double x = 320 + side * 110;
        cv.Rect(x - 2, 390, 4, 80, FromRgb(0x2A2A30));
        cv.Glow(x, 386, 26, FromRgb(0xFFD070, 0.6), 1.6);
        cv.Ellipse(x, 386, 6, 8, FromRgb(0xFFE8A0));
    }
}

const EventPicture* EventRow(const std::vector<EventPicture>& rows, std::string_view picture) {
    for (const EventPicture& row : rows)
        if (row.picture == picture) return &row;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> EventSubjects() { return kSubjects; }

std::vector<EventPicture> ReadEventTable(const fs::path& path) {
    const Table table = ReadTable(path);
    std::vector<EventPicture> rows;
    for (const Table::Row& row : table.rows) {
        EventPicture e{table.Cell(row, "picture"), table.Cell(row, "scenes"), table.Cell(row, "subject")};
        if (std::find(std::begin(kSubjects), std::end(kSubjects), e.subject) == std::end(kSubjects))
            table.Fail(row, "no painter for the subject '" + e.subject + "'");
        for (const EventPicture& other : rows)
            if (other.picture == e.picture) table.Fail(row, "a second row for " + e.picture);
        rows.push_back(std::move(e));
    }
    return rows;
}

void PaintEventPicture(PaintJob& job) {
    const std::vector<EventPicture> rows = ReadEventTable(job.options.contentFolder / "events.tsv");
    const EventPicture* row = EventRow(rows, job.spec.name);
    if (row == nullptr) throw KitError(job.spec.row + ": content/events.tsv has no row for this event picture");
    Canvas& cv = job.canvas;
    Rng& rng = job.rng;
    const std::string& s = row->subject;
    if (s == "black") cv.Rect(0, 0, job.spec.width, job.spec.height, FromRgb(0x000000));
    else if (s == "desk-night") DeskNight(cv, rng);
    else if (s == "dormitory-night") Dormitory(cv, rng, false);
    else if (s == "dormitory-morning") Dormitory(cv, rng, true);
    else if (s == "camp") Camp(cv, rng);
    else if (s == "girls-room") GirlsRoom(cv, rng);
    else if (s == "hall-empty") HallEmpty(cv, rng);
    else if (s == "town") Town(cv, rng);
}

}  // namespace kit
