// kit/paint_weapons.cpp: the weapon sheets. The leader's and the companion's hands, the armed
// monsters and the menus all cut the weapon picture's top-left 128 x 128 square and turn it about
// the middle of its lower edge, where the hand holds it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "kit/painters.h"

namespace kit {

namespace {

const Colour kInk = FromRgb(0x1A1420);

}  // namespace

void PaintWeaponSheet(PaintJob& job) {
    // Whoever draws a weapon sheet (the leader's hand, an armed monster, the item menus) cuts its
    // top-left 128 x 128 square and turns it about the middle of the square's lower edge, where
    // the hand holds it: one weapon standing upright with its grip there. The rest of the sheet
    // stays key. The kind of weapon comes from the picture's code (WS sword, WK katana, WG and WY
    // staffs, WA axe, WR spear, WH bow, WF claws, WC ring; monsters' sheets are swords).
    Canvas& cv = job.canvas;
    const int w = std::min(128, job.spec.width), h = std::min(128, job.spec.height);
    cv.Clip(0, 0, w, h);
    const std::string& name = job.spec.name;
    const char kind = name.size() >= 2 ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[1]))) : 'S';
    // The stand-in figures stand about 70 pixels tall in their 128-pixel cells: the weapons are
    // drawn to that size, their coordinates below given for a full 128-pixel weapon.
    const double s = std::min(w, h) / 128.0 * 0.62;
    const double x = w / 2.0, bottom = h - 2;
    auto pt = [&](double dx, double y) { return Point{x + dx * s, h - (128 - y) * s}; };
    const Colour wood = FromRgb(0x8A5A30), grip = FromRgb(0x5A3A20), steel = FromRgb(0xDDE4EE);
    const Colour trim = job.family;
    auto at = [&](double y) { return pt(0, y); };
    switch (kind) {
    case 'G':
    case 'Y':   // a staff or rod with a glowing stone at its head
        cv.Capsule({x, bottom}, at(40), 3.5 * s, wood);
        cv.Ellipse(x, at(34).y, 8 * s, 8 * s, trim);
        cv.Glow(x, at(34).y, 16 * s, WithAlpha(Lerp(trim, FromRgb(0xFFFFFF), 0.5), 0.9), 1.2);
        break;
    case 'A':   // an axe: a shaft and a broad head near its top
        cv.Capsule({x, bottom}, at(40), 3.5 * s, wood);
        cv.Polygon({at(44), pt(26, 34), pt(30, 56), pt(26, 78), at(68)}, steel);
        cv.Capsule(pt(27, 36), pt(27, 76), 2 * s, trim);
        break;
    case 'R':   // a spear: a long shaft and a leaf-shaped point
        cv.Capsule({x, bottom}, at(44), 3 * s, wood);
        cv.Polygon({at(12), pt(7, 32), at(48), pt(-7, 32)}, steel);
        cv.Capsule(pt(-6, 48), pt(6, 48), 2.5 * s, trim);
        break;
    case 'H':   // a bow: a curved stave and its string
        for (int k = 0; k < 12; ++k) {
            const double a0 = -1.2 + k * 0.2, a1 = a0 + 0.2;
            cv.Capsule(pt(-20 + std::cos(a0) * 34, 80 + std::sin(a0) * 44), pt(-20 + std::cos(a1) * 34, 80 + std::sin(a1) * 44),
                       3 * s, trim);
        }
        cv.Capsule(pt(-20 + std::cos(-1.2) * 34, 80 + std::sin(-1.2) * 44), pt(-20 + std::cos(1.2) * 34, 80 + std::sin(1.2) * 44),
                   0.8 * s, FromRgb(0xF0F0F0));
        cv.Capsule({x, bottom}, at(104), 3 * s, grip);
        break;
    case 'F':   // claws: three short blades over the fist
        cv.Capsule({x, bottom}, at(106), 5 * s, grip);
        for (int k = -1; k <= 1; ++k) cv.Taper(pt(k * 7, 104), pt(k * 10, 66), 3 * s, 0.6 * s, steel);
        break;
    case 'C':   // a ring blade held by its grip
        cv.Ring(x, at(84).y, 22 * s, 7 * s, steel);
        cv.Ring(x, at(84).y, 22 * s, 2.5 * s, trim);
        cv.Capsule({x, bottom}, at(106), 3.5 * s, grip);
        break;
    default: {   // a sword (a katana is slimmer with a round guard)
        const bool katana = kind == 'K';
        cv.Taper(at(98), at(30), (katana ? 3.5 : 5.5) * s, 0.8 * s, steel);
        if (katana) {
            cv.Ellipse(x, at(99).y, 7 * s, 3 * s, trim);
        } else {
            cv.Capsule(pt(-13, 99), pt(13, 99), 3 * s, trim);
        }
        cv.Capsule({x, bottom}, at(100), 3 * s, grip);
        break;
    }
    }
    cv.OutlineShapes(0, 0, w, h, kInk);
    cv.Unclip();
}

}  // namespace kit
