// kit/paint_interface.cpp: the pictures of the interface. Gauges as bars and troughs where the
// heads-up display and the configuration screen cut them out, digit strips and word plates,
// window frames and panels, the cursor arrow, and icons and items as the things they name.
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kit/painters.h"
#include "kit/surface.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;
const Colour kInk = FromRgb(0x1A1420);
const Colour kGold = FromRgb(0xE8C870);
const Colour kWhite = FromRgb(0xFFFFFF);

// A framed trough: a dark rounded slot with a light rim, inner groove from y + 3 to y + h.
void Trough(Canvas& cv, double x, double y, double w, double h) {
    cv.RoundRect(x, y, w, h, 3, FromRgb(0xD8D0B8));
    cv.RoundRect(x + 1, y + 1, w - 2, h - 2, 2.5, FromRgb(0x4A4438));
    cv.RoundRect(x + 2, y + 2, w - 4, h - 3, 2, FromRgb(0x141018));
}

// Text plates: a word in a cell-sized box, left-aligned or centred, white with a dark edge.
void Word(Canvas& cv, const BuildOptions& options, const std::string& text, int x, int y, int w, int h, int size,
          const Colour& colour, bool centred = false) {
    FontPtr font = OpenFont(options, KitFont::Text, size);
    while (size > 8 && TextWidth(font.get(), text) > w) font = OpenFont(options, KitFont::Text, --size);
    const int tw = TextWidth(font.get(), text);
    const int tx = centred ? x + (w - tw) / 2 : x + 1;
    const int ty = y + (h - TTF_FontHeight(font.get())) / 2;
    cv.Clip(x, y, w, h);
    CanvasText(cv, font.get(), text, tx + 1, ty + 1, FromRgb(0x000000, 0.8));
    CanvasText(cv, font.get(), text, tx, ty, colour);
    cv.Unclip();
}

// The ten digits at (x + 10 d, y)-(x + 10 d + 10, y + 16), white, each inside its own cell.
void Digits(Canvas& cv, const BuildOptions& options, int x, int y) {
    FontPtr font = OpenFont(options, KitFont::Text, 15);
    for (int d = 0; d < 10; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        cv.Clip(x + 10 * d, y, 10, 16);
        const int w = TextWidth(font.get(), digit);
        CanvasText(cv, font.get(), digit, x + 10 * d + (10 - w) / 2, y + (16 - TTF_FontHeight(font.get())) / 2, kWhite);
    }
    cv.Unclip();
}

// Small drawn symbols for icon cells.
enum class Thing { Blade, Staff, Potion, Coin, Key, Book, Ore, Shield, Ring, Gem, Herb, Scroll, Armour, Boots, Bow, Bread,
                   Feather, Box, Helmet, Orb };

void DrawThing(Canvas& cv, Thing thing, double x, double y, double s, const Colour& tint) {
    // (x, y) the top-left of an s x s box.
    const double cx = x + s / 2, cy = y + s / 2, u = s / 32;
    switch (thing) {
        case Thing::Blade:
            cv.Taper({x + 8 * u, y + 24 * u}, {x + 27 * u, y + 5 * u}, 2.6 * u, 0.8 * u, FromRgb(0xDDE4EE));
            cv.Capsule({x + 6 * u, y + 18 * u}, {x + 14 * u, y + 26 * u}, 1.6 * u, tint);
            cv.Capsule({x + 4 * u, y + 28 * u}, {x + 9 * u, y + 23 * u}, 1.8 * u, FromRgb(0x6A4024));
            break;
        case Thing::Staff:
            cv.Capsule({x + 7 * u, y + 28 * u}, {x + 23 * u, y + 9 * u}, 1.6 * u, FromRgb(0x8A5A30));
            cv.Glow(x + 24 * u, y + 8 * u, 7 * u, WithAlpha(tint, 0.9), 1.0);
            cv.Ellipse(x + 24 * u, y + 8 * u, 3.5 * u, 3.5 * u, Shade(tint, 0.4));
            break;
        case Thing::Potion:
            cv.Ellipse(cx, y + 21 * u, 9 * u, 8.5 * u, FromRgb(0xD8E8F0, 0.9));
            cv.Ellipse(cx, y + 22 * u, 7.5 * u, 6.5 * u, tint);
            cv.Rect(cx - 3 * u, y + 6 * u, 6 * u, 8 * u, FromRgb(0xD8E8F0, 0.9));
            cv.Rect(cx - 3.5 * u, y + 4 * u, 7 * u, 3 * u, FromRgb(0x8A5A30));
            cv.Ellipse(cx - 3 * u, y + 19 * u, 2 * u, 3 * u, FromRgb(0xFFFFFF, 0.7));
            break;
        case Thing::Coin:
            cv.Ellipse(cx, cy, 11 * u, 11 * u, FromRgb(0xC09020));
            cv.Ellipse(cx, cy, 8.5 * u, 8.5 * u, FromRgb(0xF0C840));
            cv.Rect(cx - 1 * u, cy - 5 * u, 2 * u, 10 * u, FromRgb(0xC09020));
            break;
        case Thing::Key:
            cv.Ring(x + 10 * u, y + 11 * u, 5 * u, 2.5 * u, FromRgb(0xE0B840));
            cv.Capsule({x + 14 * u, y + 15 * u}, {x + 26 * u, y + 27 * u}, 1.6 * u, FromRgb(0xE0B840));
            cv.Capsule({x + 22 * u, y + 23 * u}, {x + 19 * u, y + 26 * u}, 1.4 * u, FromRgb(0xE0B840));
            break;
        case Thing::Book:
            cv.RoundRect(x + 7 * u, y + 5 * u, 18 * u, 23 * u, 2 * u, tint);
            cv.Rect(x + 9 * u, y + 24 * u, 16 * u, 3 * u, FromRgb(0xF4ECD8));
            cv.Rect(x + 7 * u, y + 5 * u, 2.5 * u, 23 * u, Shade(tint, -0.35));
            cv.Ellipse(x + 17 * u, y + 14 * u, 3 * u, 3 * u, kGold);
            break;
        case Thing::Ore:
            cv.Polygon({{x + 5 * u, y + 25 * u}, {x + 9 * u, y + 12 * u}, {x + 18 * u, y + 7 * u}, {x + 27 * u, y + 14 * u}, {x + 26 * u, y + 26 * u}},
                       FromRgb(0x6A6460));
            cv.Polygon({{x + 12 * u, y + 16 * u}, {x + 16 * u, y + 11 * u}, {x + 19 * u, y + 17 * u}}, Shade(tint, 0.3));
            cv.Polygon({{x + 18 * u, y + 22 * u}, {x + 22 * u, y + 16 * u}, {x + 24 * u, y + 22 * u}}, tint);
            break;
        case Thing::Shield:
            cv.Polygon({{x + 6 * u, y + 6 * u}, {x + 26 * u, y + 6 * u}, {x + 25 * u, y + 18 * u}, {cx, y + 29 * u}, {x + 7 * u, y + 18 * u}},
                       Shade(tint, -0.2));
            cv.Polygon({{x + 9 * u, y + 9 * u}, {x + 23 * u, y + 9 * u}, {x + 22 * u, y + 18 * u}, {cx, y + 25 * u}, {x + 10 * u, y + 18 * u}},
                       tint);
            cv.Rect(cx - 1 * u, y + 9 * u, 2 * u, 15 * u, kGold);
            break;
        case Thing::Ring:
            cv.Ring(cx, y + 19 * u, 8 * u, 3 * u, kGold);
            cv.Ellipse(cx, y + 9 * u, 4 * u, 4 * u, tint);
            cv.Ellipse(cx - 1.2 * u, y + 8 * u, 1.4 * u, 1.4 * u, FromRgb(0xFFFFFF, 0.8));
            break;
        case Thing::Gem:
            cv.Polygon({{cx, y + 3 * u}, {x + 26 * u, y + 14 * u}, {cx, y + 29 * u}, {x + 6 * u, y + 14 * u}}, tint);
            cv.Polygon({{cx, y + 3 * u}, {x + 26 * u, y + 14 * u}, {cx, y + 14 * u}}, Shade(tint, 0.35));
            cv.Polygon({{cx, y + 14 * u}, {x + 6 * u, y + 14 * u}, {cx, y + 29 * u}}, Shade(tint, -0.3));
            break;
        case Thing::Herb:
            cv.Capsule({cx, y + 28 * u}, {cx, y + 10 * u}, 1 * u, FromRgb(0x3A7A2A));
            for (int k = 0; k < 3; ++k) {
                cv.Ellipse(cx - 6 * u, y + (12 + 6 * k) * u, 5 * u, 2.5 * u, FromRgb(0x5AAA3A));
                cv.Ellipse(cx + 6 * u, y + (9 + 6 * k) * u, 5 * u, 2.5 * u, FromRgb(0x4A9A32));
            }
            break;
        case Thing::Scroll:
            cv.Rect(x + 8 * u, y + 7 * u, 16 * u, 18 * u, FromRgb(0xF0E4C0));
            cv.Capsule({x + 6 * u, y + 7 * u}, {x + 26 * u, y + 7 * u}, 2.5 * u, FromRgb(0xC8A870));
            cv.Capsule({x + 6 * u, y + 25 * u}, {x + 26 * u, y + 25 * u}, 2.5 * u, FromRgb(0xC8A870));
            for (int k = 0; k < 3; ++k) cv.Rect(x + 11 * u, y + (12 + 4 * k) * u, 10 * u, 1 * u, tint);
            break;
        case Thing::Armour:
            cv.Polygon({{x + 6 * u, y + 8 * u}, {x + 12 * u, y + 5 * u}, {x + 20 * u, y + 5 * u}, {x + 26 * u, y + 8 * u},
                        {x + 24 * u, y + 16 * u}, {x + 23 * u, y + 28 * u}, {x + 9 * u, y + 28 * u}, {x + 8 * u, y + 16 * u}},
                       tint);
            cv.Rect(x + 9 * u, y + 18 * u, 14 * u, 2 * u, Shade(tint, -0.35));
            break;
        case Thing::Boots:
            cv.Polygon({{x + 8 * u, y + 5 * u}, {x + 16 * u, y + 5 * u}, {x + 16 * u, y + 20 * u}, {x + 27 * u, y + 23 * u},
                        {x + 27 * u, y + 28 * u}, {x + 8 * u, y + 28 * u}},
                       tint);
            cv.Rect(x + 8 * u, y + 5 * u, 8 * u, 3 * u, Shade(tint, 0.3));
            break;
        case Thing::Bow:
            for (int k = 0; k < 10; ++k) {
                const double a0 = -1.2 + k * 0.24, a1 = a0 + 0.24;
                cv.Capsule({x + 6 * u + std::cos(a0) * 14 * u, cy + std::sin(a0) * 13 * u},
                           {x + 6 * u + std::cos(a1) * 14 * u, cy + std::sin(a1) * 13 * u}, 1.5 * u, FromRgb(0x8A5A30));
            }
            cv.Capsule({x + 6 * u + std::cos(-1.2) * 14 * u, cy + std::sin(-1.2) * 13 * u},
                       {x + 6 * u + std::cos(1.2) * 14 * u, cy + std::sin(1.2) * 13 * u}, 0.5 * u, FromRgb(0xE8E8E8));
            break;
        case Thing::Feather:
            cv.Polygon({{x + 25 * u, y + 4 * u}, {x + 18 * u, y + 9 * u}, {x + 10 * u, y + 19 * u}, {x + 8 * u, y + 24 * u},
                        {x + 14 * u, y + 22 * u}, {x + 22 * u, y + 14 * u}},
                       tint);
            cv.Capsule({x + 5 * u, y + 28 * u}, {x + 24 * u, y + 6 * u}, 0.9 * u, Shade(tint, -0.45));
            break;
        case Thing::Box:
            cv.Rect(x + 5 * u, y + 13 * u, 22 * u, 15 * u, FromRgb(0x9A6434));
            cv.Polygon({{x + 4 * u, y + 13 * u}, {x + 9 * u, y + 6 * u}, {x + 28 * u, y + 6 * u}, {x + 28 * u, y + 13 * u}},
                       FromRgb(0xC08A4C));
            cv.Rect(x + 5 * u, y + 13 * u, 22 * u, 2 * u, FromRgb(0x5A3A1C));
            cv.Rect(x + 15 * u, y + 15 * u, 2 * u, 13 * u, FromRgb(0x5A3A1C));
            break;
        case Thing::Helmet:
        {
            std::vector<Point> dome;   // the upper half of an ellipse over the brim
            for (int k = 0; k <= 12; ++k) {
                const double a = kPi + k * kPi / 12;
                dome.push_back({cx + std::cos(a) * 11 * u, y + 19 * u + std::sin(a) * 13 * u});
            }
            cv.Polygon(dome, tint);
        }
            cv.Rect(x + 4 * u, y + 19 * u, 24 * u, 4 * u, Shade(tint, -0.3));
            cv.Rect(cx - 1.5 * u, y + 19 * u, 3 * u, 8 * u, Shade(tint, -0.3));
            cv.Ellipse(cx - 4 * u, y + 11 * u, 3 * u, 2 * u, FromRgb(0xFFFFFF, 0.6));
            break;
        case Thing::Orb:
            cv.Ellipse(cx, cy + 1 * u, 10 * u, 10 * u, Shade(tint, -0.35));
            cv.Ellipse(cx, cy + 1 * u, 8.5 * u, 8.5 * u, tint);
            cv.Ellipse(cx - 3 * u, cy - 3 * u, 3 * u, 2.5 * u, FromRgb(0xFFFFFF, 0.8));
            break;
        case Thing::Bread:
            cv.Ellipse(cx, y + 18 * u, 12 * u, 8 * u, FromRgb(0xC88A40));
            cv.Ellipse(cx, y + 16 * u, 10 * u, 5 * u, FromRgb(0xE0A858));
            for (int k = 0; k < 3; ++k) cv.Capsule({x + (10 + 5 * k) * u, y + 13 * u}, {x + (12 + 5 * k) * u, y + 19 * u}, 0.7 * u, FromRgb(0xF4D8A0));
            break;
    }
}

constexpr uint32_t kThingTints[] = {0x4080E0, 0xE04040, 0x40C060, 0xC060E0, 0xE0A030, 0x40C0C0};

// A crystal standing in a tall cell.
void Crystal(Canvas& cv, const CellBox& b, const Colour& tint, double glow) {
    const double cx = b.x + b.w / 2.0, base = b.y + b.h - 6, top = b.y + 8;
    cv.Glow(cx, (base + top) / 2, b.w * 0.55, WithAlpha(tint, 0.35 * glow), 1.5);
    cv.Polygon({{cx, top}, {cx + b.w * 0.3, top + (base - top) * 0.3}, {cx + b.w * 0.2, base}, {cx - b.w * 0.2, base},
                {cx - b.w * 0.3, top + (base - top) * 0.3}},
               Shade(tint, -0.2));
    cv.Polygon({{cx, top}, {cx + b.w * 0.3, top + (base - top) * 0.3}, {cx, base}}, tint);
    cv.Polygon({{cx, top}, {cx - b.w * 0.12, top + (base - top) * 0.3}, {cx, top + (base - top) * 0.7}}, Shade(tint, 0.5));
}

// The weapons lying in the field, on the item sheet "itm": the field cuts a tall cell per weapon
// kind (32 x 128; 64 x 128 for the ancient weapons) and turns it about (w / 2, 74) while it
// flies, so each cell holds one whole weapon standing upright, its grip near that centre.
struct FieldWeaponCell {
    int x, y, w;
    const char* what;   // the weapon kinds drawn there
};
constexpr FieldWeaponCell kFieldWeaponCells[] = {
    {0, 128, 32, "sword"},  {32, 128, 32, "staff"}, {64, 128, 32, "axe"},  {96, 128, 32, "spear"},
    {128, 128, 32, "katana"}, {160, 128, 32, "bow"}, {192, 0, 32, "claw"}, {224, 0, 32, "rod"},
    {192, 128, 64, "ancient"},
};

void DrawFieldWeapon(Canvas& cv, const FieldWeaponCell& c) {
    const double cx = c.x + c.w / 2.0, y = c.y;
    const Colour steel = FromRgb(0xDDE4EE), steelDark = FromRgb(0x9AA4B4), wood = FromRgb(0x8A5A30);
    const Colour grip = FromRgb(0x5A3420), gem = FromRgb(0x60A0F0);
    const std::string what = c.what;
    if (what == "sword") {
        cv.Taper({cx, y + 80}, {cx, y + 6}, 4.2, 1.0, steel);
        cv.Capsule({cx, y + 78}, {cx, y + 12}, 0.8, steelDark);   // the fuller
        cv.Capsule({cx - 11, y + 82}, {cx + 11, y + 82}, 2.2, kGold);
        cv.Capsule({cx, y + 85}, {cx, y + 106}, 2.4, grip);
        cv.Ellipse(cx, y + 110, 3.8, 3.8, kGold);
    } else if (what == "staff") {
        cv.Capsule({cx, y + 26}, {cx, y + 122}, 2.2, wood);
        cv.Ring(cx, y + 15, 9, 2.4, kGold);
        cv.Glow(cx, y + 15, 9, WithAlpha(FromRgb(0xC070F0), 0.8), 1.2);
        cv.Ellipse(cx, y + 15, 5, 5, FromRgb(0xB060E8));
        cv.Ellipse(cx - 1.5, y + 13.5, 1.6, 1.6, FromRgb(0xFFFFFF, 0.85));
        cv.Capsule({cx - 3, y + 74}, {cx + 3, y + 74}, 1.2, kGold);
    } else if (what == "axe") {
        cv.Capsule({cx, y + 8}, {cx, y + 122}, 2.3, wood);
        cv.Polygon({{cx + 1, y + 14}, {cx + 13, y + 5}, {cx + 15, y + 26}, {cx + 13, y + 46}, {cx + 1, y + 36}}, steel);
        cv.Polygon({{cx + 12, y + 7}, {cx + 15, y + 26}, {cx + 13, y + 44}, {cx + 11, y + 26}}, steelDark);
        cv.Polygon({{cx - 1, y + 18}, {cx - 9, y + 25}, {cx - 1, y + 31}}, steelDark);
        cv.Capsule({cx, y + 100}, {cx, y + 118}, 2.8, grip);
    } else if (what == "spear") {
        cv.Capsule({cx, y + 30}, {cx, y + 124}, 1.8, wood);
        cv.Polygon({{cx, y + 2}, {cx + 5.5, y + 20}, {cx, y + 32}, {cx - 5.5, y + 20}}, steel);
        cv.Capsule({cx, y + 6}, {cx, y + 28}, 0.7, steelDark);
        cv.Ellipse(cx, y + 35, 3.5, 3, FromRgb(0xD03030));
        cv.Capsule({cx, y + 66}, {cx, y + 84}, 2.4, grip);
    } else if (what == "katana") {
        for (int k = 0; k < 12; ++k) {   // a slight curve from the guard to the point
            const double t0 = k / 12.0, t1 = (k + 1) / 12.0;
            auto at = [&](double t) { return Point{cx - 1 + 5 * t * t, y + 80 - 74 * t}; };
            cv.Taper(at(t0), at(t1), 2.8 - 1.6 * t0, 2.8 - 1.6 * t1, steel);
        }
        cv.Ellipse(cx - 1, y + 82, 6, 2.2, kGold);
        cv.Capsule({cx - 1, y + 85}, {cx - 1, y + 114}, 2.4, FromRgb(0x302838));
        for (int k = 0; k < 5; ++k) cv.Ellipse(cx - 1, y + 88 + 6 * k, 1.4, 1.4, FromRgb(0xE8E0F0));
    } else if (what == "bow") {
        auto arc = [&](double t) { return Point{cx - 5 + 10 * (1 - t * t), y + 64 + 56 * t}; };
        for (int k = 0; k < 16; ++k) {
            const double t0 = -1 + k / 8.0, t1 = -1 + (k + 1) / 8.0;
            cv.Capsule(arc(t0), arc(t1), 1.9, wood);
        }
        cv.Capsule(arc(-1), arc(1), 0.5, FromRgb(0xF0F0F0));
        cv.Capsule({cx + 5, y + 68}, {cx + 5, y + 80}, 2.6, grip);
    } else if (what == "claw") {
        cv.Capsule({cx, y + 80}, {cx, y + 112}, 3, grip);
        cv.RoundRect(cx - 10, y + 66, 20, 12, 3, steelDark);
        cv.Taper({cx - 6, y + 68}, {cx - 9, y + 14}, 2.6, 0.6, steel);
        cv.Taper({cx, y + 68}, {cx, y + 6}, 2.6, 0.6, steel);
        cv.Taper({cx + 6, y + 68}, {cx + 9, y + 14}, 2.6, 0.6, steel);
    } else if (what == "rod") {
        cv.Capsule({cx, y + 26}, {cx, y + 118}, 2, FromRgb(0xE0D8C8));
        cv.Polygon({{cx, y + 22}, {cx - 10, y + 12}, {cx - 6, y + 26}}, kGold);
        cv.Polygon({{cx, y + 22}, {cx + 10, y + 12}, {cx + 6, y + 26}}, kGold);
        cv.Glow(cx, y + 14, 8, WithAlpha(gem, 0.8), 1.2);
        cv.Ellipse(cx, y + 14, 5.5, 5.5, gem);
        cv.Ellipse(cx - 1.5, y + 12.5, 1.8, 1.8, FromRgb(0xFFFFFF, 0.85));
        cv.Capsule({cx, y + 70}, {cx, y + 80}, 2.8, kGold);
    } else {   // the ancient weapon: a great two-bladed axe
        cv.Capsule({cx, y + 8}, {cx, y + 124}, 3.2, FromRgb(0x4A4050));
        cv.Polygon({{cx - 2, y + 14}, {cx - 24, y + 6}, {cx - 28, y + 32}, {cx - 24, y + 58}, {cx - 2, y + 50}}, steel);
        cv.Polygon({{cx + 2, y + 14}, {cx + 24, y + 6}, {cx + 28, y + 32}, {cx + 24, y + 58}, {cx + 2, y + 50}}, steel);
        cv.Polygon({{cx - 22, y + 10}, {cx - 27, y + 32}, {cx - 22, y + 54}, {cx - 18, y + 32}}, steelDark);
        cv.Polygon({{cx + 22, y + 10}, {cx + 27, y + 32}, {cx + 22, y + 54}, {cx + 18, y + 32}}, steelDark);
        cv.Ellipse(cx, y + 32, 5, 5, kGold);
        cv.Ellipse(cx, y + 32, 3, 3, FromRgb(0xE04050));
        cv.Capsule({cx, y + 70}, {cx, y + 90}, 3.6, grip);
    }
}

// The item sheet's cells that the field cuts off the 32-pixel grid: the weapons (above), the
// materials and equipment (32 x 48 at (128, 80)) and the recovery potion (32 x 32 at (92, 0)).
// Each holds one whole thing, so no icon of the grid shows cut or halved.
void PaintFieldCells(PaintJob& job) {
    Canvas& cv = job.canvas;
    // One cell of the sheet cleared, then drawn and outlined inside the w x h part of it.
    auto cell = [&](int x, int y, int clearWidth, int w, int h, auto draw) {
        cv.Unclip();
        cv.Replace(x, y, clearWidth, h, 0);
        cv.Clip(x, y, w, h);
        draw();
        cv.OutlineShapes(x, y, w, h, kInk);
        cv.Unclip();
    };
    for (const FieldWeaponCell& c : kFieldWeaponCells) cell(c.x, c.y, c.w, c.w, 128, [&] { DrawFieldWeapon(cv, c); });
    cell(128, 80, 32, 32, 48, [&] {
        cv.Glow(144, 110, 14, WithAlpha(FromRgb(0x60C8F0), 0.6), 1.4);
        DrawThing(cv, Thing::Gem, 130, 92, 28, FromRgb(0x60C8F0));
    });
    cell(96, 0, 32, 28, 32, [&] { DrawThing(cv, Thing::Potion, 96, 3, 26, FromRgb(0xE04040)); });
    // The record book lying on its screen, where a touch opens the save screen: a bound tome
    // in a soft gold light, so that it is seen as the thing to walk up to.
    cell(64, 96, 32, 32, 32, [&] {
        cv.Glow(80, 114, 15, WithAlpha(FromRgb(0xFFD870), 0.55), 1.5);
        DrawThing(cv, Thing::Book, 65, 98, 30, FromRgb(0xA83A2A));
    });
}

// The item icons of the 16 x 16 icon sheet, each cell as the thing its items are: the shoes,
// the warp feathers and crystals, the helmets, the recovery and cure potions, the robes and
// armour, the bracelets and rings, the materials, orbs and crystals, the stones, the herb, the
// feathers that carry the party, the books and charms of the key items, and the empty box.
struct ItemIcon {
    int x, y;
    Thing thing;
    uint32_t tint;
};
constexpr ItemIcon kItemIcons[] = {
    {160, 0, Thing::Boots, 0x9A6A3C},   {128, 16, Thing::Feather, 0xE8F0FF}, {192, 16, Thing::Boots, 0x4080D0},
    {208, 16, Thing::Boots, 0xE8D060},  {240, 16, Thing::Helmet, 0x6A4A90},  {144, 32, Thing::Potion, 0xE04040},
    {192, 32, Thing::Helmet, 0xA8B0BC}, {208, 32, Thing::Helmet, 0xF0E070},  {224, 32, Thing::Helmet, 0x9050B0},
    {240, 32, Thing::Feather, 0xF8F8F0}, {0, 48, Thing::Armour, 0x6080C0},   {16, 48, Thing::Ring, 0x50B0E0},
    {48, 48, Thing::Ore, 0xB0A080},     {64, 48, Thing::Orb, 0xE05050},      {80, 48, Thing::Gem, 0x60C8F0},
    {96, 48, Thing::Ore, 0xE07040},     {112, 48, Thing::Herb, 0x5AAA3A},    {128, 48, Thing::Potion, 0x40C060},
    {144, 48, Thing::Potion, 0xE8D040}, {176, 48, Thing::Feather, 0x90E0B0}, {192, 48, Thing::Potion, 0x4070E0},
    {208, 48, Thing::Potion, 0xF070B0}, {224, 48, Thing::Book, 0x8040A0},    {240, 48, Thing::Box, 0x9A6434},
};

void PaintItemIcons(Canvas& cv) {
    for (const ItemIcon& icon : kItemIcons) {
        cv.Unclip();
        cv.Replace(icon.x, icon.y, 16, 16, 0);
        cv.Clip(icon.x, icon.y, 16, 16);
        DrawThing(cv, icon.thing, icon.x, icon.y, 16, FromRgb(icon.tint));
        cv.OutlineShapes(icon.x, icon.y, 16, 16, kInk);
    }
    cv.Unclip();
}

// The weapon icons of the 16 x 16 icon sheet, which the menus and the item popup show beside a
// weapon's name: each weapon kind's cell (categories 1..8 along row 32 from x 0, the rods at
// (32, 48), the ancient weapons at (176, 32)) holds that weapon, laid from the lower left (its grip)
// to the upper right.
struct WeaponIcon {
    int x, y;
    const char* what;
};
constexpr WeaponIcon kWeaponIcons[] = {
    {0, 32, "sword"},   {16, 32, "staff"}, {32, 32, "axe"},  {48, 32, "spear"}, {64, 32, "katana"},
    {80, 32, "bow"},    {96, 32, "claw"},  {112, 32, "ring"}, {32, 48, "rod"},  {176, 32, "ancient"},
};

void DrawWeaponIcon(Canvas& cv, const WeaponIcon& icon) {
    const double x = icon.x, y = icon.y;
    const Colour steel = FromRgb(0xDDE4EE), wood = FromRgb(0x8A5A30), grip = FromRgb(0x5A3420);
    const std::string what = icon.what;
    if (what == "sword") {
        cv.Taper({x + 6, y + 10}, {x + 14.5, y + 1.5}, 1.7, 0.5, steel);
        cv.Capsule({x + 3, y + 8}, {x + 8, y + 13}, 0.9, kGold);
        cv.Capsule({x + 2, y + 14}, {x + 4.5, y + 11.5}, 1.1, grip);
    } else if (what == "staff") {
        cv.Capsule({x + 2.5, y + 14}, {x + 10, y + 6}, 0.9, wood);
        cv.Ellipse(x + 11.5, y + 4.5, 3, 3, FromRgb(0xB060E8));
        cv.Ellipse(x + 10.8, y + 3.8, 1, 1, FromRgb(0xFFFFFF, 0.85));
    } else if (what == "axe") {
        cv.Capsule({x + 2.5, y + 14}, {x + 10.5, y + 3}, 0.9, wood);
        cv.Polygon({{x + 8.5, y + 3.5}, {x + 14.5, y + 1.5}, {x + 15, y + 8.5}, {x + 10.5, y + 8}}, steel);
    } else if (what == "spear") {
        cv.Capsule({x + 1.5, y + 14.5}, {x + 11, y + 5}, 0.7, wood);
        cv.Polygon({{x + 15, y + 1}, {x + 13.5, y + 6.5}, {x + 11, y + 6.5}, {x + 9.5, y + 4.5}, {x + 9.5, y + 2.5}}, steel);
        cv.Ellipse(x + 9.5, y + 6.5, 1.3, 1.3, FromRgb(0xD03030));
    } else if (what == "katana") {
        cv.Taper({x + 5.5, y + 10.5}, {x + 10, y + 4.5}, 1.2, 1.0, steel);
        cv.Taper({x + 10, y + 4.5}, {x + 15, y + 1.5}, 1.0, 0.4, steel);
        cv.Ellipse(x + 5, y + 11, 1.8, 1.8, kGold);
        cv.Capsule({x + 1.5, y + 14.5}, {x + 4.2, y + 11.8}, 1.1, FromRgb(0x302838));
    } else if (what == "bow") {
        for (int k = 0; k < 8; ++k) {
            const double a0 = -1.2 + k * 0.3, a1 = a0 + 0.3;
            cv.Capsule({x + 3 + std::cos(a0) * 8, y + 8 + std::sin(a0) * 7}, {x + 3 + std::cos(a1) * 8, y + 8 + std::sin(a1) * 7},
                       0.9, wood);
        }
        cv.Capsule({x + 3 + std::cos(-1.2) * 8, y + 8 + std::sin(-1.2) * 7}, {x + 3 + std::cos(1.2) * 8, y + 8 + std::sin(1.2) * 7},
                   0.3, FromRgb(0xF0F0F0));
    } else if (what == "claw") {
        cv.Capsule({x + 8, y + 15}, {x + 8, y + 11}, 1.4, grip);
        cv.Rect(x + 4, y + 9.5, 8, 2, FromRgb(0x9AA4B4));
        cv.Taper({x + 5, y + 10}, {x + 3, y + 1.5}, 1.1, 0.3, steel);
        cv.Taper({x + 8, y + 10}, {x + 8, y + 1}, 1.1, 0.3, steel);
        cv.Taper({x + 11, y + 10}, {x + 13, y + 1.5}, 1.1, 0.3, steel);
    } else if (what == "ring") {
        cv.Ring(x + 8, y + 8, 5.5, 1.8, steel);
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2 + kPi / 4;
            cv.Taper({x + 8 + std::cos(a) * 6, y + 8 + std::sin(a) * 6}, {x + 8 + std::cos(a) * 8, y + 8 + std::sin(a) * 8}, 1.0,
                     0.3, steel);
        }
    } else if (what == "rod") {
        cv.Capsule({x + 2.5, y + 14}, {x + 10, y + 6.5}, 0.8, FromRgb(0xE0D8C8));
        cv.Polygon({{x + 10, y + 6.5}, {x + 7.5, y + 3.5}, {x + 9.5, y + 7.5}}, kGold);
        cv.Polygon({{x + 10, y + 6.5}, {x + 13, y + 9}, {x + 9, y + 8.5}}, kGold);
        cv.Ellipse(x + 12, y + 4, 2.6, 2.6, FromRgb(0x60A0F0));
    } else {   // the ancient weapon: a great two-bladed axe
        cv.Capsule({x + 2, y + 14.5}, {x + 10.5, y + 4}, 1.1, FromRgb(0x4A4050));
        cv.Polygon({{x + 9, y + 1}, {x + 15, y + 1}, {x + 12, y + 5}}, steel);
        cv.Polygon({{x + 7, y + 4}, {x + 7, y + 9.5}, {x + 11, y + 6.5}}, steel);
        cv.Polygon({{x + 12, y + 5}, {x + 15.5, y + 9}, {x + 15.5, y + 2.5}}, steel);
    }
}

void PaintWeaponIcons(Canvas& cv) {
    for (const WeaponIcon& icon : kWeaponIcons) {
        cv.Unclip();
        cv.Replace(icon.x, icon.y, 16, 16, 0);
        cv.Clip(icon.x, icon.y, 16, 16);
        DrawWeaponIcon(cv, icon);
        cv.OutlineShapes(icon.x, icon.y, 16, 16, kInk);
    }
    cv.Unclip();
}

}  // namespace

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TextSize(font, text, w, h);
    return w;
}

int CanvasText(Canvas& canvas, TTF_Font* font, const std::string& text, int x, int y, const Colour& colour) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<uint8_t>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? c : c & (0x7Fu >> length);
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        if (TTF_GlyphIsProvided32(font, code) == 0) {
            throw KitError("the text font has no glyph for U+" + std::to_string(code) + " of '" + text + "'");
        }
        i += static_cast<size_t>(length);
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) throw KitError("cannot render the text '" + text + "': " + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) throw KitError("cannot convert the text '" + text + "'");
    SDL_LockSurface(argb);
    for (int yy = 0; yy < argb->h; ++yy) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + yy * argb->pitch);
        for (int xx = 0; xx < argb->w; ++xx) {
            const uint32_t a = row[xx] >> 24;
            if (a > 0) canvas.Blend(x + xx, y + yy, colour, a / 255.0);
        }
    }
    SDL_UnlockSurface(argb);
    const int w = argb->w;
    SDL_FreeSurface(argb);
    return w;
}

void CanvasTextCentred(Canvas& canvas, TTF_Font* font, const std::string& text, int centreX, int centreY,
                       const Colour& colour) {
    int w = 0, h = 0;
    TextSize(font, text, w, h);
    CanvasText(canvas, font, text, centreX - w / 2, centreY - h / 2, colour);
}

// The gauge sheet. The heads-up display shows (0, 4)-(250, 80) at (47, 0) as its frame and cuts
// the bars out of the fill strip (20, 100)-(220, 116), whose bright rows are 100..111 so that a
// bar drawn 4 pixels below a trough's top lies in its groove; the charge and guard bars use rows
// 101..104. Troughs: hit points (20, 10)-(226, 26) (also the configuration screen's volume frame
// and the boss bar), charge (19, 29)-(223, 37) in steps of 40 from x 20, guard (19, 43)-(223, 51),
// awakening (72, 57)-(176, 73).
void PaintGauges(PaintJob& job) {
    Canvas& cv = job.canvas;
    // The frame: a plate behind the troughs, fading out to the right.
    cv.RoundRect(2, 6, 236, 70, 8, FromRgb(0x101828, 0.55));
    Trough(cv, 20, 10, 206, 16);
    Trough(cv, 19, 29, 204, 8);
    for (int k = 1; k < 5; ++k) cv.Rect(20 + 40 * k, 31, 1, 5, FromRgb(0x6A6458));
    Trough(cv, 19, 43, 204, 8);
    Trough(cv, 72, 57, 104, 16);
    FontPtr font = OpenFont(job.options, KitFont::Text, 10);
    CanvasText(cv, font.get(), "HP", 4, 12, kGold);
    CanvasText(cv, font.get(), "TP", 4, 28, kGold);
    CanvasText(cv, font.get(), "GD", 4, 42, kGold);
    CanvasText(cv, font.get(), "覚醒", 30, 58, kGold);
    // The fill strip: white to light grey so the game's tint gives each bar its colour.
    for (int y = 0; y < 12; ++y) {
        const double t = y / 11.0;
        const Colour c = Lerp(FromRgb(0xFFFFFF), FromRgb(0xA8A8A8), t < 0.3 ? 0 : (t - 0.3) / 0.7);
        cv.Rect(20, 100 + y, 200, 1, c);
    }
    cv.Rect(20, 101, 200, 1, FromRgb(0xFFFFFF));
    // Small gauges elsewhere on the sheet: short bars in the family colour.
    for (int k = 0; k < 3; ++k) {
        const int y = 180 + 16 * k;
        if (y + 12 > job.spec.height) break;
        Trough(cv, 20, y, 120, 12);
        cv.HGradient(22, y + 3, 40 + 30 * k, 7, Shade(job.family, 0.3), job.family);
    }
}

// The icon sheet's small marks beside its digits, in white so that the game's colour tints them:
// plus (100, 0) and minus (110, 0) signs, the level mark (120, 0), the percent (180, 0) and the
// slash (190, 0) of a pair of numbers, the arrows of a sideways choice (208, 0) and (216, 0), the
// scroll marks up (224, 0) and down (240, 0); and on row 1 the six element marks at
// (16 (e - 1), 16), each a coloured badge with its element's character.
void IconSheetMarks(Canvas& cv, const BuildOptions& o) {
    const Colour shade = FromRgb(0x000000, 0.6);
    auto bar = [&](double x, double y, double w, double h) {
        cv.Rect(x + 1, y + 1, w, h, shade);
        cv.Rect(x, y, w, h, kWhite);
    };
    bar(101.5, 7, 7, 2);   // plus
    bar(104, 4.5, 2, 7);
    bar(111.5, 7, 7, 2);   // minus
    // The level mark: a small four-pointed star.
    auto star = [&](double cx, double cy, const Colour& c) {
        cv.Polygon({{cx, cy - 6}, {cx + 1.8, cy - 1.8}, {cx + 5, cy}, {cx + 1.8, cy + 1.8}, {cx, cy + 6},
                    {cx - 1.8, cy + 1.8}, {cx - 5, cy}, {cx - 1.8, cy - 1.8}}, c);
    };
    star(125.5, 8.5, shade);
    star(125, 8, kWhite);
    FontPtr font = OpenFont(o, KitFont::Text, 13);
    for (const auto& [x, text] : {std::pair<int, const char*>{180, "%"}, {190, "/"}}) {
        cv.Clip(x, 0, 10, 16);
        const int w = TextWidth(font.get(), text);
        const int y = (16 - TTF_FontHeight(font.get())) / 2;
        CanvasText(cv, font.get(), text, x + (10 - w) / 2 + 1, y + 1, shade);
        CanvasText(cv, font.get(), text, x + (10 - w) / 2, y, kWhite);
        cv.Unclip();
    }
    auto triangle = [&](std::vector<Point> points) {
        std::vector<Point> shadow = points;
        for (Point& p : shadow) p = {p.x + 1, p.y + 1};
        cv.Polygon(shadow, shade);
        cv.Polygon(points, kWhite);
    };
    // The separator between the hours, minutes and seconds of a play time (200, 0)-(206, 16).
    for (const double y : {5.5, 10.5}) {
        cv.Rect(203, y + 1, 2, 2, shade);
        cv.Rect(202, y, 2, 2, kWhite);
    }
    triangle({{214, 3}, {214, 13}, {209, 8}});     // left
    triangle({{218, 3}, {218, 13}, {223, 8}});     // right
    triangle({{226, 11}, {238, 11}, {232, 4}});    // up
    triangle({{242, 5}, {254, 5}, {248, 12}});     // down
    struct Element { uint32_t colour; const char* glyph; };
    static const Element kElements[] = {{0xE05030, "火"}, {0x3080E0, "水"}, {0x40B060, "風"},
                                        {0xA07040, "土"}, {0xE8D040, "光"}, {0x704090, "闇"}};
    FontPtr small = OpenFont(o, KitFont::Text, 11);
    for (int e = 0; e < 6; ++e) {
        const double x = 16.0 * e;
        cv.Ellipse(x + 8, 24, 7.5, 7.5, Shade(FromRgb(kElements[e].colour), -0.45));
        cv.Ellipse(x + 8, 24, 6.5, 6.5, FromRgb(kElements[e].colour));
        CanvasTextCentred(cv, small.get(), kElements[e].glyph, static_cast<int>(x) + 8, 24, kWhite);
    }
}

// The automap's pieces on the wide-digit sheet, white where the map tints them: its heading at
// (0, 48)-(32, 64); a screen's cell (161, 18)-(169, 26), which the map widens by one pixel
// towards each open exit, so each edge pixel row and column holds a doorway in its middle that
// meets the neighbour's; the current-screen marker (101, 18)-(110, 30), drawn over the cell's
// top-left corner, a red dot on the cell's middle that leaves the cell's rim showing; and over a
// cell drawn one pixel left and two up, the stairs of exit word 5 (180, 16)-(190, 32) and of exit
// word 4 (190, 16)-(200, 32), and the mark of a chosen screen or an object (200, 16)-(210, 32).
void AutomapPieces(Canvas& cv, const BuildOptions& o) {
    Word(cv, o, "地図", 0, 48, 32, 16, 13, kWhite, true);
    // The cell: a bevelled square, with a doorway stub on each side.
    cv.Rect(161, 18, 8, 8, FromRgb(0xB8B8B8));
    cv.Rect(162, 19, 6, 6, kWhite);
    cv.Rect(162, 19, 6, 1, FromRgb(0xFFFFFF));
    cv.Rect(163, 17, 4, 1, kWhite);   // up
    cv.Rect(163, 26, 4, 1, kWhite);   // down
    cv.Rect(160, 20, 1, 4, kWhite);   // left
    cv.Rect(169, 20, 1, 4, kWhite);   // right
    // The marker: the leader's place, a dot in the cell's middle (cell pixels 1..7).
    cv.Ellipse(105, 22, 2.7, 2.7, FromRgb(0x201010));
    cv.Ellipse(105, 22, 2.0, 2.0, FromRgb(0xFF3020));
    cv.Ellipse(104.5, 21.5, 0.8, 0.8, FromRgb(0xFFD0C0));
    // Stairs: three steps over the cell (the cell's own pixels are 181..189 and 190..198 across,
    // 18..26 down), outlined dark so they read on a light cell; word 5 climbs to the right, word 4
    // to the left.
    auto stairs = [&](int x0, bool right) {
        for (int k = 0; k < 3; ++k) {
            const int x = right ? x0 + 3 * k : x0 + 6 - 3 * k, top = 26 - 3 * (k + 1), h = 3 * (k + 1);
            cv.Rect(x, top, 3, h, FromRgb(0x201810));
            cv.Rect(right ? x + 1 : x, top + 1, 2, h - 1, kWhite);
        }
    };
    stairs(181, true);
    stairs(190, false);
    // The mark: a star in the cell's middle, outlined dark.
    auto star = [&](double cx, double cy, double r, const Colour& c) {
        std::vector<Point> points;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
            points.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        cv.Polygon(points, c);
    };
    star(205, 22.5, 5.2, FromRgb(0x181020));
    star(205, 22.5, 3.9, kWhite);
}

// The place plates the areas name by their label cells, and the floor plates. Wind floor 4 cuts
// its floor plate at x 92 and the tower's fourth floor at 96, so the 4階 plate keeps to 96..122,
// inside both cuts, and the 3階 plate ends at 91.
constexpr LabelPlate kLabelPlates[] = {
    {0, 144, 79, "炎の神殿"},   {80, 144, 79, "水の神殿"}, {160, 144, 79, "風の神殿"},
    {0, 160, 79, "地の神殿"},   {80, 160, 79, "光の塔"},   {160, 160, 79, "闇の間"},
    {0, 176, 79, "キャンプ"},   {80, 176, 79, "渡り廊下"}, {160, 176, 79, "魔の神殿"},
    {0, 192, 79, "魔法の森"},   {80, 192, 79, "風の砦"},   {160, 192, 79, "海辺の洞窟"},
    {0, 208, 39, "海岸"},       {40, 208, 39, "街道"},     {80, 208, 39, "荒野"},
    {120, 208, 39, "草原"},     {160, 208, 39, "坑道"},    {200, 208, 39, "森"},
    {0, 224, 31, "1階"},        {32, 224, 31, "2階"},      {64, 224, 28, "3階"},
    {96, 224, 27, "4階"},       {128, 224, 31, "5階"},     {160, 224, 31, "6階"},
    {192, 224, 31, "7階"},      {224, 224, 31, "8階"},
    {0, 240, 63, "地下1階"},    {64, 240, 63, "地下2階"},  {128, 240, 63, "地下3階"},
    {192, 240, 63, "地下4階"},
};

std::span<const LabelPlate> LabelSheetPlates() { return kLabelPlates; }

// Digit strips and word plates. A sheet with the digits special keeps the ten digits at
// (10 d, 0)-(10 d + 10, 16). The wide-digit sheet (the one with 32 x 16 cells) also holds the
// words the game cuts out of it; the narrow one holds the status marks of the heads-up display.
void PaintNumbers(PaintJob& job) {
    Canvas& cv = job.canvas;
    const BuildOptions& o = job.options;
    if (job.spec.special == "digits") Digits(cv, o, 0, 0);
    if (job.spec.cellWidth == 16) {
        // Status marks on row 1 and small symbols in the other cells.
        struct Mark {
            int x;
            uint32_t colour;
            const char* glyph;
        } marks[] = {{112, 0x60A0F0, "眠"}, {160, 0xB060E0, "毒"}, {176, 0xF0D040, "痺"}};
        FontPtr font = OpenFont(o, KitFont::Text, 12);
        for (const Mark& m : marks) {
            cv.RoundRect(m.x + 0.5, 16.5, 15, 15, 3, FromRgb(m.colour));
            CanvasTextCentred(cv, font.get(), m.glyph, m.x + 8, 24, kWhite);
        }
        // (224, 16) is cut both as the regeneration mark of the heads-up display and as the icon
        // of the earth helmet (土の兜): a green badge like the other status marks, holding an
        // earthen helmet with a green sprout on its crown, reads as either.
        cv.RoundRect(224.5, 16.5, 15, 15, 3, FromRgb(0x50B060));
        cv.RoundRect(225.5, 17.5, 13, 6, 3, FromRgb(0x80D890, 0.6));
        DrawThing(cv, Thing::Helmet, 225, 18.5, 14, FromRgb(0xB07A44));
        cv.Rect(231.6, 18.2, 0.9, 2.6, FromRgb(0x206020));
        cv.Ellipse(230.4, 18.6, 1.8, 1.0, FromRgb(0xC8FF90));
        cv.Ellipse(233.7, 18.1, 1.8, 1.0, FromRgb(0xC8FF90));
        cv.OutlineShapes(224, 16, 16, 16, kInk);
        IconSheetMarks(cv, o);
        static const Thing kSmall[] = {Thing::Coin, Thing::Potion, Thing::Gem, Thing::Herb, Thing::Key, Thing::Ring};
        ForEachCell(job, [&](const CellBox& cell) {
            if (cell.y < 32) return;
            DrawThing(cv, kSmall[cell.index % 6], cell.x, cell.y, 16, FromRgb(kThingTints[cell.index % 6]));
        });
        if (job.spec.name == "icon") {
            PaintItemIcons(cv);
            PaintWeaponIcons(cv);
        }
        return;
    }
    if (job.spec.width < 256 || job.spec.height < 256) return;
    const Colour label = FromRgb(0xF4E8C0);
    Word(cv, o, "ヒット", 128, 0, 70, 16, 13, label);
    Word(cv, o, "ダメージ", 200, 0, 50, 16, 12, label);
    Word(cv, o, "おかね", 0, 16, 40, 16, 12, label);
    Word(cv, o, "ポイント", 128, 32, 82, 16, 13, label);
    Word(cv, o, "つづける", 128, 64, 64, 16, 13, kWhite, true);
    Word(cv, o, "タイトル", 202, 64, 48, 16, 12, kWhite, true);
    // The main menu's other commands; the item command's first 32 pixels head the item list.
    // Set within 54 of the 55 pixels the menu cuts, so the last kana keeps its shadow.
    Word(cv, o, "ステータス", 0, 64, 54, 16, 11, kWhite, true);
    Word(cv, o, "もどる", 60, 64, 40, 16, 12, kWhite, true);   // the status screen's back button
    Word(cv, o, "決定", 50, 16, 30, 16, 12, kWhite, true);       // the roster's choose label
    Word(cv, o, "どうぐ", 0, 32, 32, 16, 11, kWhite, true);
    // The banner that rises over a leader who gains a level (drawn twice its size).
    Word(cv, o, "レベルアップ", 60, 32, 68, 16, 12, FromRgb(0xFFE070), true);
    Word(cv, o, "せってい", 128, 48, 72, 16, 13, kWhite, true);
    Word(cv, o, "ちからつきた……", 0, 80, 256, 25, 20, FromRgb(0xF0D0C0), true);
    cv.HGradient(0, 109, 200, 3, FromRgb(0xE8C870, 0.9), FromRgb(0xE8C870, 0.0));
    // The banner a boss fight slides across the screen, tinted red: (0, 113)-(256, 144).
    Word(cv, o, "強敵出現", 0, 113, 256, 31, 24, kWhite, true);
    AutomapPieces(cv, o);
    // Place and floor plates, in the rows below the banner.
    for (const LabelPlate& p : LabelSheetPlates()) {
        const bool floor = p.y >= 224;
        Word(cv, o, std::string(p.text), p.x, p.y, p.width, 16, p.width < 40 ? 12 : 13, label, floor);
    }
}

// The status label sheet. The status panels cut out: level and experience (0, 0)-(40, 30), hit
// points (0, 30)-(40, 45); the five stats attack, magic, critical, defense and guard as rows of
// 15 in the column 50..100; the technique slots 1..5 as rows of 15 in the column 0..50 from y 48.
// A number follows each label 40 pixels to its right, so the words stay in the left part of their
// plate. Light colours, because the panels tint the sheet white or yellow.
void PaintStatusLabels(PaintJob& job) {
    Canvas& cv = job.canvas;
    const BuildOptions& o = job.options;
    const Colour plate = WithAlpha(Lerp(job.family, FromRgb(0x203048), 0.5), 0.55);
    const Colour word = FromRgb(0xF4E8C0);
    auto label = [&](const std::string& text, int x, int y, int w) {
        cv.RoundRect(x + 0.5, y + 1.5, w - 1, 13, 3, plate);
        cv.HGradient(x + 2, y + 2, w - 4, 1, FromRgb(0xFFFFFF, 0.35), FromRgb(0xFFFFFF, 0.0));
        Word(cv, o, text, x + 2, y, w - 4, 15, 12, word);
    };
    label("Lv", 0, 0, 36);
    label("EXP", 0, 15, 36);
    label("HP", 0, 30, 36);
    static const char* const kStats[] = {"攻撃", "魔力", "会心", "防御", "ガード"};
    for (int k = 0; k < 5; ++k) label(kStats[k], 50, 15 * k, 38);
    for (int s = 1; s <= 5; ++s) label("わざ" + std::to_string(s), 0, 48 + 15 * (s - 1), 46);
}

void PaintWindows(PaintJob& job, bool firstCellOnly) {
    Canvas& cv = job.canvas;
    const bool opaque = job.spec.background == "opaque";
    ForEachCell(job, [&](const CellBox& b) {
        if (firstCellOnly && b.index > 0) return;
        const double r = std::min(b.w, b.h) * 0.1;
        const Colour fill = Lerp(FromRgb(0x142040), job.family, 0.25);
        if (opaque) cv.Rect(b.x, b.y, b.w, b.h, Shade(fill, -0.5));
        // The message window is also stretched three times in height behind the status screen,
        // whose first row of text stands 5 pixels below the window's top and whose last ends 6
        // above its bottom: its top and bottom rims are kept to the cell's first and last two
        // rows, so that no text runs over them.
        const double lift = firstCellOnly ? 1.5 : 0;
        cv.RoundRect(b.x + 1, b.y + 1 - lift * 0.67, b.w - 2, b.h - 2 + 2 * lift * 0.67, r, Shade(kGold, -0.35));
        cv.RoundRect(b.x + 2, b.y + 2 - lift, b.w - 4, b.h - 4 + 2 * lift, r - 1, kGold);
        cv.RoundRect(b.x + 4, b.y + 4 - 2 * lift, b.w - 8, b.h - 8 + 4 * lift, r - 2, Shade(fill, -0.2));
        const int groundInset = firstCellOnly ? 1 : 5;   // rows of rim above and below the ground
        cv.VGradient(b.x + 5, b.y + groundInset, b.w - 10, b.h - 2 * groundInset, WithAlpha(Shade(fill, 0.15), 0.95),
                     WithAlpha(Shade(fill, -0.25), 0.95));
        // Corner studs.
        for (int k = 0; k < 4; ++k) {
            const double x = k % 2 ? b.x + b.w - 5 : b.x + 5, y = k < 2 ? b.y + 5 : b.y + b.h - 5;
            cv.Ellipse(x, y, 2.2, 2.2, Shade(kGold, 0.4));
        }
    });
}

// The window ornaments: two cells laid over opposite corners of a message window. Cell 0 sits
// over the window's lower-left corner, which falls near (20, 112) of the cell; cell 1 over the
// upper-right corner, near (100, 20). Each holds a gem on the corner with gold sprigs running
// along the two edges; the rest of the cell is clear, so the face and the text stay visible.
void PaintOrnaments(PaintJob& job) {
    Canvas& cv = job.canvas;
    ForEachCell(job, [&](const CellBox& b) {
        const double u = std::min(b.w, b.h) / 128.0;
        const bool lowerLeft = b.index % 2 == 0;
        const Point corner = lowerLeft ? Point{b.x + 20 * u, b.y + 112 * u} : Point{b.x + b.w - 28 * u, b.y + 20 * u};
        const double sx = lowerLeft ? 1.0 : -1.0;   // along the horizontal edge, into the window
        const double sy = lowerLeft ? -1.0 : 1.0;   // along the vertical edge, into the window
        for (int edge = 0; edge < 2; ++edge) {
            Point at = corner;
            const double length = (edge == 0 ? 78.0 : 70.0) * u;
            const int steps = 12;
            for (int k = 1; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                const double wave = std::sin(t * 3 * kPi) * 4 * u * (1 - t);
                const Point next = edge == 0 ? Point{corner.x + sx * length * t, corner.y + wave}
                                             : Point{corner.x + wave, corner.y + sy * length * t};
                cv.Capsule(at, next, (2.4 - 1.6 * t) * u, Shade(kGold, -0.1 * t));
                if (k % 3 == 0) {   // a leaf on alternate sides
                    const double side = (k / 3) % 2 ? 1.0 : -1.0;
                    const Point leaf = edge == 0 ? Point{next.x, next.y + side * 5 * u} : Point{next.x + side * 5 * u, next.y};
                    cv.Ellipse(leaf.x, leaf.y, 3.2 * u, 2.0 * u, Lerp(kGold, job.family, 0.35));
                }
                at = next;
            }
        }
        cv.Ellipse(corner.x, corner.y, 9 * u, 9 * u, Shade(kGold, -0.35));
        cv.Ellipse(corner.x, corner.y, 7 * u, 7 * u, job.family);
        cv.Ellipse(corner.x - 2 * u, corner.y - 2.5 * u, 2.5 * u, 2 * u, FromRgb(0xFFFFFF, 0.8));
        cv.OutlineShapes(b.x, b.y, b.w, b.h, Shade(kGold, -0.6));
    });
}

// The panel backdrop that every list, the save slots and the roster draw whole (or a full-width
// band of it) under their rows: one panel over the whole picture, its frame kept to the outer
// three pixels and an even ground inside, so that no line runs under a row of words. The rows of
// a list fill the panel from a few pixels inside its left edge to three above its bottom.
void PaintPanels(PaintJob& job) {
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    const Colour ground = Lerp(job.family, FromRgb(0x203048), 0.4);
    cv.Rect(0, 0, w, h, Shade(ground, -0.6));
    cv.RoundRect(1, 1, w - 2, h - 2, 3, Shade(ground, 0.4));
    cv.RoundRect(2, 2, w - 4, h - 4, 2, Shade(ground, -0.3));
    cv.Rect(3, 3, w - 6, h - 6, ground);
    // A faint sheen, too soft to read as a line: at most a few levels lighter toward the top.
    cv.VGradient(3, 3, w - 6, h - 6, FromRgb(0xFFFFFF, 0.035), FromRgb(0xFFFFFF, 0.0));
}

// The cursor sheet: one arrow per cell, the frames of a slow shimmer. Every cursor of the game is
// drawn from the same cell: as a marker unturned, standing under what it marks and pointing up at
// it; turned a quarter clockwise (left of a row) or counter-clockwise (right of a row) about the
// middle of the cell's top edge, it lies beside the row and points at it. So the arrow points up
// the cell, its point at (16, 17) and its base on row 28: the upper part of the cell, which lands
// on the row or on what the marker marks, stays clear, and so do the last rows, which land on the
// first cells of a list that begins a few pixels left of its arrow's place.
void PaintCursors(PaintJob& job) {
    Canvas& cv = job.canvas;
    ForEachCell(job, [&](const CellBox& b) {
        const double phase = std::sin(b.index * 2 * kPi / std::max(1, job.Columns() * job.Rows()));
        const double u = std::min(b.w, b.h) / 32.0;
        const double cx = b.x + 16 * u, tip = b.y + 17 * u, base = b.y + 28 * u;
        const Colour fill = Shade(job.family, 0.15 + 0.2 * phase);
        cv.Glow(cx, base - 4.5 * u, 6 * u, WithAlpha(job.family, 0.35 + 0.15 * phase), 1.5);
        cv.Polygon({{cx - 7 * u, base}, {cx + 7 * u, base}, {cx, tip}}, Shade(job.family, -0.45));
        cv.Polygon({{cx - 5.5 * u, base - 1 * u}, {cx + 5.5 * u, base - 1 * u}, {cx, tip + 2 * u}}, fill);
        cv.Polygon({{cx - 4 * u, base - 1.5 * u}, {cx, base - 1.5 * u}, {cx, tip + 4 * u}}, Shade(fill, 0.5));
    });
}

void PaintItems(PaintJob& job) {
    Canvas& cv = job.canvas;
    const bool crystals = job.spec.name.find("cry") != std::string::npos;
    const bool plates = job.spec.cellHeight < 20 && job.spec.cellWidth > 2 * job.spec.cellHeight;
    const int start = static_cast<int>(NameHash(job.spec.name) % 16);
    ForEachCell(job, [&](const CellBox& b) {
        const Colour tint = Lerp(FromRgb(kThingTints[(b.index + start) % 6]), job.family, 0.25);
        if (crystals) {
            Crystal(cv, b, tint, 1.0);
            return;
        }
        if (plates) {   // status plates: a coloured tab with a mark
            cv.RoundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 3, Shade(tint, -0.2));
            cv.HGradient(b.x + 2, b.y + 2, b.w - 4, b.h / 2, FromRgb(0xFFFFFF, 0.3), FromRgb(0xFFFFFF, 0.0));
            DrawThing(cv, static_cast<Thing>((b.index + start) % 16), b.x + 2, b.y + 1, b.h - 2, Shade(tint, 0.3));
            return;
        }
        const double s = std::min(b.w, b.h);
        if (job.spec.background == "dark") {
            // Animated icons on black, drawn added: a gem that glows brighter and dimmer by frame.
            const double pulse = 0.5 + 0.5 * std::sin(b.index * 0.8);
            cv.Glow(b.x + b.w / 2.0, b.y + b.h / 2.0, s * 0.45, WithAlpha(tint, 0.4 + 0.4 * pulse), 1.6);
        }
        DrawThing(cv, static_cast<Thing>((b.index + start) % 16), b.x + (b.w - s) / 2, b.y + (b.h - s) / 2, s, tint);
        if (s >= 16) cv.OutlineShapes(b.x, b.y, b.w, b.h, kInk);
    });
    if (job.spec.name == "itm") PaintFieldCells(job);
}

}  // namespace kit
