// kit/paint_story_places.cpp: the camp's story screens, each painted as the place its scenes'
// captions and words name. The scenery screen (0, 4) is the army headquarters' entrance: a gate in
// a stone wall under banners, a paved yard in front where the soldiers stand. Screen (0, 5) is the
// castle town: houses round a cobbled square, the castle on its hill behind. Screen (0, 2) is the
// green hills: rolling hills to the skyline, a meadow in front. The three screens of the valley
// strip, (1, 0) to (3, 0), are rooms of ヴァルガス's house: timber and plaster walls with a door at
// the back, a floor of boards where the people stand, and the furniture the screens lay from
// SH-val2 (a table, a chair, a bench, the runner rug from the door). Everything upright stands
// against the walls or is one of the laid pieces; the floors, the yard and the square hold only
// flat things from where the scenes' figures stand down to the picture's bottom.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/painters.h"
#include "kit/place_layouts.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;

// ---- shared pieces ----

void DaySky(Canvas& cv, Rng& rng, int w, int bottom) {
    cv.VGradient(0, 0, w, bottom + 2, FromRgb(0x3C7CC8), FromRgb(0xC8E2F2));
    for (int k = 0; k < 3 + w / 220; ++k) {
        const double cx = rng.Range(0, w), cy = rng.Range(0.12, 0.5) * bottom, r = rng.Range(26, 50);
        for (int j = 0; j < 4; ++j)
            cv.SoftEllipse(cx + (j - 1.5) * r * 0.6, cy + (j % 2) * r * 0.15, r * 0.7, r * 0.28, FromRgb(0xFFFFFF, 0.55));
    }
}

// Courses of dressed stone filling a box, each block lit along its top edge.
void Stonework(Canvas& cv, Rng& rng, double x, double y, double w, double h, const Colour& stone, double course, double block) {
    cv.Rect(x, y, w, h, Shade(stone, -0.4));
    int row = 0;
    for (double by = y; by < y + h; by += course, ++row) {
        const double rowH = std::min(course, y + h - by);
        for (double bx = x - (row % 2) * block * 0.5; bx < x + w; bx += block) {
            const double l = std::max(bx, x), r = std::min(bx + block, x + w);
            if (r - l < 2) continue;
            const Colour c = Shade(stone, rng.Range(-0.1, 0.06));
            cv.Rect(l + 1, by + 1, r - l - 2, rowH - 2, c);
            cv.Rect(l + 1, by + 1, r - l - 2, 1.5, Shade(c, 0.2));
        }
    }
}

// Merlons along a wall's top at `top`, from x0 to x1.
void Battlements(Canvas& cv, double x0, double x1, double top, double merlon, double height, const Colour& stone) {
    for (double x = x0; x < x1 - merlon * 0.5; x += merlon * 2) {
        cv.Rect(x, top - height, std::min(merlon, x1 - x), height + 1, stone);
        cv.Rect(x, top - height, std::min(merlon, x1 - x), 2, Shade(stone, 0.2));
    }
}

// A banner hanging from a pole at its top: the cloth with a swallow-tailed foot, a trim at both
// edges and the army's sign (a sword crossed over a shield) in its upper half.
void Banner(Canvas& cv, double cx, double top, double w, double length, const Colour& cloth, const Colour& trim) {
    const double l = cx - w / 2, r = cx + w / 2, foot = top + length;
    cv.Capsule({l - 6, top}, {r + 6, top}, 2.5, FromRgb(0x5A4A3A));
    cv.Polygon({{l, top}, {r, top}, {r, foot}, {cx, foot - w * 0.45}, {l, foot}}, cloth);
    cv.Polygon({{l + w * 0.55, top}, {r, top}, {r, foot}, {cx + w * 0.05, foot - w * 0.42}}, WithAlpha(Shade(cloth, -0.25), 0.6));
    cv.Rect(l + 3, top + 2, 3, length - w * 0.3, trim);
    cv.Rect(r - 6, top + 2, 3, length - w * 0.3, trim);
    const double sy = top + length * 0.3;
    cv.Polygon({{cx - w * 0.26, sy - w * 0.22}, {cx + w * 0.26, sy - w * 0.22}, {cx + w * 0.26, sy + w * 0.05}, {cx, sy + w * 0.32},
                {cx - w * 0.26, sy + w * 0.05}},
               trim);
    cv.Polygon({{cx - w * 0.18, sy - w * 0.15}, {cx + w * 0.18, sy - w * 0.15}, {cx + w * 0.18, sy + w * 0.03}, {cx, sy + w * 0.22},
                {cx - w * 0.18, sy + w * 0.03}},
               Shade(cloth, 0.15));
    cv.Capsule({cx, sy - w * 0.34}, {cx, sy + w * 0.3}, 1.6, FromRgb(0xE8E8F0));
    cv.Capsule({cx - w * 0.12, sy - w * 0.2}, {cx + w * 0.12, sy - w * 0.2}, 1.4, trim);
}

// A lantern on an iron bracket fixed to a wall at (x, y), burning.
void WallLantern(Canvas& cv, double x, double y, double scale) {
    cv.Glow(x, y + 10 * scale, 46 * scale, FromRgb(0xFFC060, 0.35), 1.6);
    cv.Capsule({x - 10 * scale, y - 6 * scale}, {x, y - 6 * scale}, 1.5 * scale, FromRgb(0x2A2A2A));
    cv.Capsule({x, y - 6 * scale}, {x, y}, 1.2 * scale, FromRgb(0x2A2A2A));
    cv.RoundRect(x - 6 * scale, y, 12 * scale, 16 * scale, 2 * scale, FromRgb(0x2A2A2A));
    cv.RoundRect(x - 4 * scale, y + 2 * scale, 8 * scale, 12 * scale, 2 * scale, FromRgb(0xFFD878));
    cv.Ellipse(x, y + 8 * scale, 2 * scale, 3.5 * scale, FromRgb(0xFFFFFF));
}

// Flagstones in courses that widen toward the front, from `top` to the picture's bottom: a yard
// or a square seen from a little above, with a lane of lighter slabs `laneW` wide about `laneX`
// (widening toward the front) leading from a gate or a street.
void Paving(Canvas& cv, Rng& rng, int w, int h, double top, const Colour& near, const Colour& far, double laneX, double laneW) {
    cv.VGradient(0, static_cast<int>(top), w, h - static_cast<int>(top), far, near);
    double y = top;
    int row = 0;
    while (y < h) {
        const double t = std::clamp((y - top) / (h - top), 0.0, 1.0);
        const double rowH = 9 + 34 * t, stoneW = 34 + 70 * t;
        const Colour base = Lerp(far, near, t);
        for (double x = -(row % 2) * stoneW * 0.5 - rng.Range(0, stoneW * 0.3); x < w; x += stoneW * rng.Range(0.85, 1.15)) {
            const bool lane = laneW > 0 && std::abs(x + stoneW / 2 - laneX) < laneW * (0.6 + 0.6 * t);
            const Colour stone = Shade(lane ? Shade(base, 0.12) : base, rng.Range(-0.07, 0.07));
            cv.RoundRect(x + 1, y + 1, stoneW - 2, rowH - 2, 2 + 2 * t, stone);
            cv.Rect(x + 3, y + 1.5, stoneW - 6, 1 + t, Shade(stone, 0.12));
        }
        cv.Rect(0, y, w, 1, Shade(far, -0.35));
        y += rowH;
        ++row;
    }
}

// ---- the army headquarters' entrance (ZI-NY2) ----

void HeadquartersEntrance(Canvas& cv, Rng& rng, int w, int h, double foot) {
    constexpr double kWallTop = 92;
    constexpr double kGateX = 512;
    const Colour stone = FromRgb(0xA89C88), dark = FromRgb(0x6E6456);
    DaySky(cv, rng, w, static_cast<int>(kWallTop));
    // Far roofs and towers of the headquarters behind the wall.
    for (const double x : {150.0, 300.0, 760.0, 900.0}) {
        cv.Rect(x - 40, 52, 80, 60, Shade(stone, -0.15));
        cv.Polygon({{x - 48, 54}, {x, 22}, {x + 48, 54}}, FromRgb(0x4A5A7A));
    }
    // The curtain wall.
    Stonework(cv, rng, 0, kWallTop, w, foot - kWallTop, stone, 14, 34);
    Battlements(cv, 0, w, kWallTop, 18, 12, stone);
    cv.Rect(0, kWallTop, w, 4, Shade(stone, -0.3));
    // The gatehouse: two towers round the arch, higher than the wall.
    for (const double side : {-1.0, 1.0}) {
        const double tx = kGateX + side * 112;
        Stonework(cv, rng, tx - 46, 36, 92, foot - 36, Shade(stone, 0.06), 14, 30);
        Battlements(cv, tx - 46, tx + 46, 36, 14, 12, Shade(stone, 0.06));
        cv.HGradient(static_cast<int>(tx - 46), 36, 10, static_cast<int>(foot - 36), Shade(stone, 0.25), WithAlpha(stone, 0.0));
        cv.HGradient(static_cast<int>(tx + 36), 36, 10, static_cast<int>(foot - 36), WithAlpha(dark, 0.0), WithAlpha(dark, 0.7));
        cv.RoundRect(tx - 5, 70, 10, 26, 5, FromRgb(0x1E1A16));   // arrow slits
        cv.RoundRect(tx - 5, 128, 10, 26, 5, FromRgb(0x1E1A16));
        // Pennants on the towers.
        cv.Capsule({tx, 24}, {tx, -4}, 1.5, FromRgb(0x4A3A2A));
        cv.Polygon({{tx, -2}, {tx + side * 26, 4}, {tx, 10}}, FromRgb(0x2A4AA0));
    }
    Stonework(cv, rng, kGateX - 66, 60, 132, foot - 60, Shade(stone, 0.02), 14, 30);
    Battlements(cv, kGateX - 66, kGateX + 66, 60, 12, 10, stone);
    // The arch: a deep passage, the doors swung open against its sides, the raised portcullis.
    const double archL = kGateX - 48, archR = kGateX + 48, archTop = 120;
    std::vector<Point> arch{{archL - 8, foot}, {archL - 8, archTop + 12}};
    for (int i = 0; i <= 24; ++i) {
        const double a = kPi + kPi * i / 24.0;
        arch.push_back({kGateX + std::cos(a) * 56, archTop + 12 + std::sin(a) * 40});
    }
    arch.push_back({archR + 8, archTop + 12});
    arch.push_back({archR + 8, foot});
    cv.Polygon(arch, Shade(stone, 0.18));   // the voussoirs
    std::vector<Point> opening{{archL, foot}, {archL, archTop + 14}};
    for (int i = 0; i <= 24; ++i) {
        const double a = kPi + kPi * i / 24.0;
        opening.push_back({kGateX + std::cos(a) * 48, archTop + 14 + std::sin(a) * 32});
    }
    opening.push_back({archR, archTop + 14});
    opening.push_back({archR, foot});
    cv.Polygon(opening, FromRgb(0x2A241E));
    // The yard beyond, lit, seen through the passage.
    cv.VGradient(static_cast<int>(archL + 16), static_cast<int>(archTop + 40), 64, static_cast<int>(foot - archTop - 52),
                 FromRgb(0x8AA0B8), FromRgb(0xB8A888));
    cv.Rect(archL + 16, foot - 14, 64, 4, FromRgb(0x8A7E6A));
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? archL : archR;
        cv.Polygon({{edge, archTop + 24}, {edge + side * -18, archTop + 34}, {edge + side * -18, foot - 6}, {edge, foot}},
                   FromRgb(0x6A4426));
        for (int k = 0; k < 4; ++k)
            cv.Ellipse(edge + side * -9, archTop + 44 + k * 16, 1.8, 1.8, FromRgb(0x2A2A2A));
    }
    for (int k = 0; k < 9; ++k) {   // the portcullis' teeth
        const double x = archL + 6 + k * 10.5;
        cv.Rect(x, archTop - 14, 3, 40, FromRgb(0x3A3A40));
        cv.Polygon({{x - 1, archTop + 26}, {x + 4, archTop + 26}, {x + 1.5, archTop + 32}}, FromRgb(0x3A3A40));
    }
    cv.Rect(archL + 2, archTop - 2, archR - archL - 4, 3, FromRgb(0x3A3A40));
    cv.Rect(archL + 2, archTop + 10, archR - archL - 4, 3, FromRgb(0x3A3A40));
    // Steps before the gate.
    cv.Rect(archL - 20, foot - 4, archR - archL + 40, 6, Shade(stone, 0.15));
    cv.Rect(archL - 34, foot + 2, archR - archL + 68, 6, Shade(stone, 0.05));
    // Banners on the wall and over the gate, lanterns beside the arch.
    const Colour cloth = FromRgb(0x2A4AA0), trim = FromRgb(0xE8C050);
    // The army's sign carved over the arch: a shield with a sword upright on it.
    cv.Polygon({{kGateX - 17, 64}, {kGateX + 17, 64}, {kGateX + 17, 76}, {kGateX, 88}, {kGateX - 17, 76}}, FromRgb(0xA83030));
    cv.Polygon({{kGateX - 13, 67}, {kGateX + 13, 67}, {kGateX + 13, 75}, {kGateX, 84}, {kGateX - 13, 75}}, Shade(FromRgb(0xA83030), 0.15));
    cv.Capsule({kGateX, 62}, {kGateX, 86}, 1.5, FromRgb(0xE8E8F0));
    cv.Capsule({kGateX - 7, 69}, {kGateX + 7, 69}, 1.4, trim);
    for (const double x : {300.0, 724.0, 110.0, 914.0}) Banner(cv, x, kWallTop + 6, 44, 96, cloth, trim);
    WallLantern(cv, archL - 20, 140, 1.0);
    WallLantern(cv, archR + 20, 140, 1.0);
    // The yard, and a shadow along the foot of the wall.
    Paving(cv, rng, w, h, foot + 8, FromRgb(0xB4A88E), FromRgb(0x8E8472), kGateX, 60);
    cv.Rect(0, foot, w, 9, Shade(stone, -0.35));
    for (int x = 0; x < w; ++x)
        for (int y = static_cast<int>(foot) + 9; y < foot + 22; ++y) cv.Blend(x, y, FromRgb(0x000000, 0.3 * (1 - (y - foot - 9) / 13.0)));
    // Tufts of grass along the wall's foot, away from the gate.
    for (int k = 0; k < 40; ++k) {
        const double x = rng.Range(0, w);
        if (std::abs(x - kGateX) < 140) continue;
        for (int j = 0; j < 4; ++j)
            cv.Capsule({x + j * 2.0, foot + 10}, {x + j * 2.0 + rng.Range(-3, 3), foot + 2 - rng.Range(2, 7)}, 0.7, FromRgb(0x5A8A3A));
    }
}

// ---- the castle town (ZI-NY1) ----

void TownHouse(Canvas& cv, Rng& rng, double x, double w, double top, double foot, const Colour& roof) {
    const Colour plaster = Shade(FromRgb(0xE4D6B8), rng.Range(-0.1, 0.04)), timber = FromRgb(0x5A3C26);
    const double eaves = top + (foot - top) * 0.3;
    cv.Rect(x, eaves, w, foot - eaves, plaster);
    for (double bx = x; bx <= x + w; bx += w / 3) cv.Rect(std::min(bx, x + w - 4), eaves, 4, foot - eaves, timber);
    cv.Rect(x, eaves + (foot - eaves) * 0.45, w, 4, timber);
    cv.Polygon({{x - 8, eaves + 2}, {x + w / 2, top}, {x + w + 8, eaves + 2}}, roof);
    cv.Polygon({{x + w / 2, top}, {x + w + 8, eaves + 2}, {x + w / 2, eaves + 2}}, WithAlpha(Shade(roof, -0.25), 0.7));
    cv.Rect(x + w * 0.72, top + (eaves - top) * 0.2, 9, (eaves - top) * 0.6, FromRgb(0x6A5A50));   // chimney
    for (int k = 0; k < 2; ++k) {   // windows with their boxes of flowers
        const double wx = x + w * (0.18 + 0.5 * k), wy = eaves + 10;
        cv.Rect(wx, wy, 16, 18, FromRgb(0x3A4A6A));
        cv.Rect(wx + 7, wy, 2, 18, timber);
        cv.Rect(wx - 2, wy + 18, 20, 4, FromRgb(0x6A4A2A));
        for (int f = 0; f < 4; ++f) cv.Ellipse(wx + 1 + f * 5, wy + 17, 2.2, 2.2, FromRgb(f % 2 ? 0xE04A6A : 0xF0D040));
    }
    cv.RoundRect(x + w * 0.38, foot - 34, w * 0.24, 34, 6, FromRgb(0x6A4426));   // the door
    cv.Ellipse(x + w * 0.56, foot - 16, 1.6, 1.6, FromRgb(0xE8C050));
}

void CastleTown(Canvas& cv, Rng& rng, int w, int h, double foot) {
    DaySky(cv, rng, w, 140);
    // The castle on its hill behind the town, low enough that its towers show under the scenes'
    // dark band along the screen's top.
    constexpr double y0 = 34;
    cv.Polygon({{250, 150}, {380, 84 + y0 * 0.5}, {650, 84 + y0 * 0.5}, {790, 150}}, FromRgb(0x6A8A5A));
    const Colour wall = FromRgb(0xC8C4D0);
    cv.Rect(400, 40 + y0, 224, 56, wall);
    Battlements(cv, 400, 624, 40 + y0, 10, 8, wall);
    for (const double x : {410.0, 512.0, 614.0}) {
        const double top = (x == 512 ? 0 : 14) + y0;
        cv.Rect(x - 16, top + 10, 32, 86 + y0 - top, Shade(wall, 0.08));
        cv.Polygon({{x - 22, top + 12}, {x, top - 16}, {x + 22, top + 12}}, FromRgb(0x3A4E8A));
        cv.RoundRect(x - 4, top + 30, 8, 14, 4, FromRgb(0x3A3A50));
        cv.Capsule({x, top - 16}, {x, top - 30}, 1.2, FromRgb(0x4A4A4A));
        cv.Polygon({{x, top - 30}, {x + 14, top - 26}, {x, top - 22}}, FromRgb(0x2A4AA0));
    }
    cv.RoundRect(500, 66 + y0, 24, 30, 10, FromRgb(0x3A3040));
    // Far roofs of the town below the castle.
    for (int k = 0; k < 22; ++k) {
        const double x = k * 48 + rng.Range(-8, 8), top = rng.Range(112, 128);
        cv.Rect(x, top + 8, 40, 40, Shade(FromRgb(0xC8B898), -0.15));
        cv.Polygon({{x - 4, top + 10}, {x + 20, top - 4}, {x + 44, top + 10}}, Shade(FromRgb(k % 2 ? 0xA04A3A : 0x8A5A3A), -0.15));
    }
    // The houses round the square, a street leading off between them toward the castle.
    const uint32_t roofs[] = {0xA84A3A, 0x7A5A9A, 0xB06A40, 0x4A6A9A, 0x8A4A3A};
    int k = 0;
    for (double x = -20; x < w; ++k) {
        const double hw = rng.Range(96, 128);
        if (x < 560 && x + hw > 470) {   // the street's mouth
            x = 560;
            continue;
        }
        TownHouse(cv, rng, x, hw, rng.Range(86, 104), foot, FromRgb(roofs[k % 5]));
        x += hw + rng.Range(6, 14);
    }
    cv.Polygon({{470, foot}, {498, 150}, {532, 150}, {560, foot}}, FromRgb(0xA8987E));   // the street
    for (const double x : {200.0, 840.0}) WallLantern(cv, x, 150, 1.0);
    Paving(cv, rng, w, h, foot + 6, FromRgb(0xB8A88A), FromRgb(0x958A76), 515, 46);
    for (int x = 0; x < w; ++x)
        for (int y = static_cast<int>(foot); y < foot + 14; ++y) cv.Blend(x, y, FromRgb(0x000000, 0.3 * (1 - (y - foot) / 14.0)));
}

// ---- the green hills (ZI-GH1) ----

// A ridge of hills across the picture, its crest at most `amp` above `base`, filled down to the
// picture's bottom (nearer things are laid over it).
void Hills(Canvas& cv, Rng& rng, int w, double base, double amp, double bumps, const Colour& c) {
    const double p0 = rng.Range(0, 2 * kPi), p1 = rng.Range(0, 2 * kPi);
    const double bottom = cv.height();
    std::vector<Point> points{{0, bottom}};
    for (int i = 0; i <= 128; ++i) {
        const double t = i / 128.0;
        const double v = 0.5 + 0.35 * std::sin(t * bumps * kPi + p0) + 0.15 * std::sin(t * bumps * 2.3 * kPi + p1);
        points.push_back({t * w, base - amp * v});
    }
    points.push_back({static_cast<double>(w), bottom});
    cv.Polygon(points, c);
}

// A meadow from `top` down: grass blades and flowers, finer far away.
void Meadow(Canvas& cv, Rng& rng, int w, int h, double top, const Colour& far, const Colour& near) {
    cv.VGradient(0, static_cast<int>(top), w, h - static_cast<int>(top), far, near);
    for (int k = 0; k < w * (h - top) / 80; ++k) {
        const double x = rng.Range(0, w), y = rng.Range(top, h), n = (y - top) / (h - top);
        cv.Capsule({x, y}, {x + rng.Range(-2, 2), y - 2 - 6 * n}, 0.5 + 0.6 * n, Shade(Lerp(far, near, n), rng.Range(-0.3, 0.2)));
    }
    for (int k = 0; k < w * (h - top) / 2500; ++k) {
        const double x = rng.Range(0, w), y = rng.Range(top + 4, h), n = (y - top) / (h - top);
        const uint32_t petal = (rng.Next() % 3 == 0) ? 0xF0E070 : (rng.Next() % 2 ? 0xF0F0F0 : 0xE890B0);
        cv.Ellipse(x, y, 1.4 + n, 1.4 + n, FromRgb(petal));
    }
}

// Rolling green hills to the skyline, hedges and trees on their slopes, and the meadow in front
// where the figures stand.
void GreenHills(Canvas& cv, Rng& rng, int w, int h, double meadow) {
    DaySky(cv, rng, w, 100);
    Hills(cv, rng, w, 96, 50, 2.2, FromRgb(0x7AA0A8));
    Hills(cv, rng, w, 128, 56, 3.1, FromRgb(0x6AA050));
    for (int k = 0; k < 9; ++k) {   // trees on the middle slopes
        const double x = rng.Range(0, w), y = rng.Range(108, 126);
        cv.Capsule({x, y}, {x, y - 8}, 1.4, FromRgb(0x5A4030));
        cv.Ellipse(x, y - 12, 7, 6, FromRgb(0x3E7A34));
    }
    Hills(cv, rng, w, meadow + 4, 44, 1.7, FromRgb(0x5E9A3E));
    for (int k = 0; k < 5; ++k) {   // hedges along the near slope
        const double x = rng.Range(0, w), y = rng.Range(meadow - 20, meadow - 6);
        for (int j = 0; j < 6; ++j) cv.Ellipse(x + j * 9, y - std::sin(j * 0.5) * 3, 7, 5, FromRgb(0x3E7A30));
    }
    Meadow(cv, rng, w, h, meadow, FromRgb(0x6AAA44), FromRgb(0x4E8A30));
}

// ---- ヴァルガス's house (ZI-val2, ZI-val3) ----

constexpr double kDoorX = 626;          // the door at the back, where the runner rug begins
const Colour kTimber = FromRgb(0x5A3A22);

void RoomShell(Canvas& cv, Rng& rng, int w, int h, double floor) {
    const Colour plaster = FromRgb(0xD8C8A4), boards = FromRgb(0x8A5E38);
    cv.VGradient(0, 0, w, static_cast<int>(floor), Shade(plaster, -0.3), plaster);
    for (int k = 0; k < w * 3; ++k) {   // the plaster's grain
        const double x = rng.Range(0, w), y = rng.Range(30, floor);
        cv.Ellipse(x, y, rng.Range(1, 3), rng.Range(0.6, 1.4), WithAlpha(Shade(plaster, rng.Range(-0.2, 0.1)), 0.4));
    }
    // The timber frame: posts, the beam under the ceiling and the rafters' ends above it.
    cv.Rect(0, 0, w, 26, Shade(kTimber, -0.3));
    for (double x = 8; x < w; x += 40) cv.RoundRect(x, 4, 22, 18, 3, Shade(kTimber, -0.05));
    cv.Rect(0, 26, w, 12, kTimber);
    cv.Rect(0, 26, w, 2, Shade(kTimber, 0.25));
    for (double x = 0; x < w + 1; x += 256) {
        cv.Rect(x - 8, 26, 16, floor - 26, kTimber);
        cv.Rect(x - 8, 26, 3, floor - 26, Shade(kTimber, 0.2));
    }
    // The floor of boards, their joints closer far away, and the skirting along the wall.
    cv.VGradient(0, static_cast<int>(floor), w, h - static_cast<int>(floor), Shade(boards, -0.15), Shade(boards, 0.08));
    double y = floor;
    int row = 0;
    while (y < h) {
        const double t = (y - floor) / (h - floor), rowH = 8 + 30 * t;
        const Colour board = Shade(boards, rng.Range(-0.08, 0.08) - 0.12 * (1 - t));
        cv.Rect(0, y + 1, w, rowH - 1, WithAlpha(board, 0.6));
        cv.Rect(0, y, w, 1, Shade(boards, -0.45));
        for (double x = rng.Range(0, 200) - 200 * (row % 2); x < w; x += rng.Range(180, 300)) cv.Rect(x, y, 1.5, rowH, Shade(boards, -0.4));
        for (int n = 0; n < 3; ++n) cv.Ellipse(rng.Range(0, w), y + rowH * 0.5, 3 + 4 * t, 1 + t, WithAlpha(Shade(boards, -0.3), 0.5));
        y += rowH;
        ++row;
    }
    cv.Rect(0, floor - 10, w, 10, Shade(kTimber, -0.1));
    for (int x = 0; x < w; ++x)
        for (int yy = static_cast<int>(floor); yy < floor + 12; ++yy)
            cv.Blend(x, yy, FromRgb(0x000000, 0.3 * (1 - (yy - floor) / 12.0)));
}

// The back door: planks in a frame, a latch; the runner rug laid from the screens begins at it.
void BackDoor(Canvas& cv, double floor) {
    const double l = kDoorX - 32, r = kDoorX + 32, top = 78;
    cv.Rect(l - 8, top - 8, r - l + 16, floor - top + 8, Shade(kTimber, -0.15));
    cv.Rect(l, top, r - l, floor - top - 8, FromRgb(0x7A5230));
    for (double x = l + 12; x < r; x += 12) cv.Rect(x, top, 1.5, floor - top - 8, FromRgb(0x4A301C));
    for (const double y : {top + 20, floor - 36}) cv.Rect(l + 2, y, r - l - 4, 6, FromRgb(0x5A3A22));
    cv.Ellipse(r - 12, top + 66, 3, 3, FromRgb(0x2A2A2A));
    cv.Capsule({r - 12, top + 66}, {r - 22, top + 66}, 1.5, FromRgb(0x2A2A2A));
}

void DayWindow(Canvas& cv, Rng& rng, double x, double y, double w, double h) {
    cv.Rect(x - 8, y - 8, w + 16, h + 16, Shade(kTimber, -0.1));
    cv.VGradient(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), FromRgb(0x5A9AE0), FromRgb(0xC8E8F8));
    for (int k = 0; k < 3; ++k) {   // the forest outside
        const double tx = x + rng.Range(6, w - 6);
        cv.Ellipse(tx, y + h * 0.7, rng.Range(12, 20), h * 0.3, FromRgb(0x3A7A3A));
    }
    cv.Rect(x, y + h * 0.82, w, h * 0.18, FromRgb(0x4A8A3A));
    cv.Rect(x + w / 2 - 2.5, y, 5, h, kTimber);
    cv.Rect(x, y + h / 2 - 2.5, w, 5, kTimber);
    cv.Rect(x - 12, y + h + 6, w + 24, 7, Shade(kTimber, 0.15));
    cv.Glow(x + w / 2, y + h / 2, w, FromRgb(0xFFF4D0, 0.18), 2.0);
}

// The hearth against the wall: a stone chimney breast, the fire and a pot over it.
void Hearth(Canvas& cv, Rng& rng, double cx, double floor) {
    const Colour stone = FromRgb(0x8A8278);
    Stonework(cv, rng, cx - 70, 30, 140, floor - 30, stone, 16, 28);
    cv.Rect(cx - 82, 104, 164, 10, Shade(kTimber, 0.1));   // the mantel
    cv.Rect(cx - 50, 126, 100, floor - 126, FromRgb(0x1E1612));
    PaintCampFire(cv, cx, floor - 8, 0.75, true);
    for (int k = 0; k < 3; ++k) cv.RoundRect(cx - 60 + k * 44, 88, 14, 16, 3, FromRgb(k == 1 ? 0x6A7A9A : 0xA86A40));   // jars on the mantel
}

// Shelves on the wall with pots, jugs and books.
void Shelves(Canvas& cv, Rng& rng, double x, double y, double w) {
    const uint32_t things[] = {0xA86A40, 0x6A7A9A, 0xC8B890, 0x8A4A3A, 0x5A7A4A};
    for (int s = 0; s < 2; ++s) {
        const double sy = y + s * 46;
        cv.Rect(x, sy, w, 6, Shade(kTimber, 0.1));
        cv.Rect(x + 6, sy + 6, 4, 8, kTimber);
        cv.Rect(x + w - 10, sy + 6, 4, 8, kTimber);
        for (double px = x + 8; px < x + w - 14;) {
            const double pw = rng.Range(10, 18), ph = rng.Range(14, 30);
            const Colour c = FromRgb(things[rng.Int(0, 4)]);
            if (rng.Unit() < 0.5) cv.RoundRect(px, sy - ph, pw, ph, pw * 0.4, c);
            else for (int b = 0; b < 3; ++b) cv.Rect(px + b * 5, sy - ph, 4, ph, Shade(c, -0.1 * b));
            px += pw + rng.Range(3, 8);
        }
    }
}

// Bunches of herbs hung from the beam.
void Herbs(Canvas& cv, Rng& rng, double x0, double x1) {
    for (double x = x0; x < x1; x += rng.Range(26, 40)) {
        const double len = rng.Range(24, 40);
        cv.Capsule({x, 38}, {x, 38 + len * 0.4}, 0.8, FromRgb(0x8A7A5A));
        for (int k = 0; k < 6; ++k)
            cv.Taper({x, 38 + len * 0.4}, {x + rng.Range(-7, 7), 38 + len}, 2.4, 0.6, Shade(FromRgb(0x6A8A3A), rng.Range(-0.2, 0.15)));
    }
}

// A sword and a round shield on the wall: the old soldier's.
void ArmsOnWall(Canvas& cv, double cx, double cy) {
    cv.Ellipse(cx, cy, 30, 30, FromRgb(0x5A3A22));
    cv.Ellipse(cx, cy, 26, 26, FromRgb(0x7A4A2A));
    cv.Ring(cx, cy, 20, 2, FromRgb(0xC8A060));
    cv.Ellipse(cx, cy, 6, 6, FromRgb(0xC8C8D0));
    cv.Capsule({cx - 44, cy + 40}, {cx + 44, cy - 40}, 2.4, FromRgb(0xD8DCE4));
    cv.Capsule({cx - 44, cy + 40}, {cx - 34, cy + 30}, 2.8, FromRgb(0x4A3020));
    cv.Capsule({cx - 38, cy + 24}, {cx - 28, cy + 36}, 2, FromRgb(0xC8A060));
}

// A map of the forest pinned to the wall: the woods, the river and the old shrines marked.
void ForestMap(Canvas& cv, Rng& rng, double x, double y, double w, double h) {
    cv.Rect(x + 3, y + 3, w, h, FromRgb(0x000000, 0.25));
    cv.Rect(x, y, w, h, FromRgb(0xE8DCB8));
    for (int k = 0; k < 26; ++k)
        cv.Ellipse(x + rng.Range(10, w - 10), y + rng.Range(10, h - 10), rng.Range(5, 10), rng.Range(4, 7), FromRgb(0x6A9A5A, 0.7));
    Point prev{x + 6, y + h * 0.3};
    for (int k = 1; k <= 8; ++k) {
        const Point p{x + 6 + (w - 12) * k / 8.0, y + h * (0.3 + 0.25 * std::sin(k * 0.9))};
        cv.Capsule(prev, p, 1.5, FromRgb(0x4A7AB0));
        prev = p;
    }
    for (const auto& [fx, fy] : {std::pair{0.2, 0.75}, {0.45, 0.2}, {0.7, 0.7}, {0.85, 0.3}}) {
        cv.Capsule({x + w * fx - 4, y + h * fy - 4}, {x + w * fx + 4, y + h * fy + 4}, 1.2, FromRgb(0xB03030));
        cv.Capsule({x + w * fx - 4, y + h * fy + 4}, {x + w * fx + 4, y + h * fy - 4}, 1.2, FromRgb(0xB03030));
    }
    for (const double px : {x + 4, x + w - 4}) cv.Ellipse(px, y + 4, 2.5, 2.5, FromRgb(0xA03030));
}

// A spear rack against the wall.
void SpearRack(Canvas& cv, double x, double w, double floor) {
    cv.Rect(x, 120, w, 8, kTimber);
    cv.Rect(x, floor - 22, w, 8, kTimber);
    for (double sx = x + 12; sx < x + w - 6; sx += 22) {
        cv.Capsule({sx, floor - 12}, {sx, 70}, 1.8, FromRgb(0x8A6A40));
        cv.Polygon({{sx - 4, 72}, {sx, 52}, {sx + 4, 72}}, FromRgb(0xC8CCD4));
    }
}

void HouseMainRoom(Canvas& cv, Rng& rng, int w, int h, double floor) {
    RoomShell(cv, rng, w, h, floor);
    Hearth(cv, rng, 150, floor);
    DayWindow(cv, rng, 300, 66, 96, 74);
    Herbs(cv, rng, 250, 450);
    BackDoor(cv, floor);
    Shelves(cv, rng, 720, 104, 120);
    ArmsOnWall(cv, 930, 112);
    WallLantern(cv, 860, 70, 1.2);
}

void HouseFrontRoom(Canvas& cv, Rng& rng, int w, int h, double floor) {
    RoomShell(cv, rng, w, h, floor);
    ForestMap(cv, rng, 230, 62, 150, 100);
    DayWindow(cv, rng, 100, 70, 80, 70);
    BackDoor(cv, floor);
    SpearRack(cv, 740, 120, floor);
    Shelves(cv, rng, 900, 110, 110);
    Herbs(cv, rng, 420, 560);
    WallLantern(cv, 700, 70, 1.2);
}

// The painter of each story place's picture (the place and its floor line in place_layouts.cpp).
struct StoryPainter {
    std::string_view picture;
    void (*paint)(Canvas&, Rng&, int w, int h, double floor);
};
constexpr StoryPainter kStoryPainters[] = {
    {"ZI-NY2", HeadquartersEntrance},
    {"ZI-NY1", CastleTown},
    {"ZI-GH1", GreenHills},
    {"ZI-val2", HouseMainRoom},
    {"ZI-val3", HouseFrontRoom},
};

// ---- the house's furniture (SH-val2) ----

enum class Furniture { Table, Chair, Bench, RunnerRug };

// The rectangles the house's screens cut from SH-val2 and what each holds. The table and the
// chair are laid as props whose base lines cross them (272 and 340 on the screen): the figure
// behind the table stands with its legs hidden by it; the bench stands low at the front.
struct FurnitureCut {
    int left, top, right, bottom;
    Furniture thing;
};
constexpr FurnitureCut kFurniture[] = {
    {0, 0, 220, 170, Furniture::Table},
    {0, 170, 210, 350, Furniture::Bench},
    {0, 350, 75, 462, Furniture::RunnerRug},
    {80, 350, 145, 462, Furniture::RunnerRug},
    {200, 350, 260, 450, Furniture::Chair},
};

const Colour kWood = FromRgb(0x8A5A34);

// The table: its top seen from a little above, the apron and four legs, things on it.
void PaintTable(Canvas& cv, double l, double t, double r, double b) {
    const double w = r - l, topY = t + 44, depth = 40, legFoot = b - 44;
    cv.SoftEllipse(l + w / 2, legFoot - 4, w * 0.46, 10, FromRgb(0x000000, 0.35));
    for (const double x : {l + 18, r - 28}) cv.Rect(x, topY + depth, 10, legFoot - topY - depth, Shade(kWood, -0.35));   // back legs
    cv.Polygon({{l + 16, topY}, {r - 16, topY}, {r - 4, topY + depth}, {l + 4, topY + depth}}, Shade(kWood, 0.12));
    for (int k = 1; k < 4; ++k) cv.Rect(l + 10, topY + depth * k / 4.0, w - 20, 1, Shade(kWood, -0.15));
    cv.Rect(l + 4, topY + depth, w - 8, 14, Shade(kWood, -0.2));
    for (const double x : {l + 8, r - 20}) cv.Rect(x, topY + depth + 14, 12, legFoot - topY - depth - 14 + 8, Shade(kWood, -0.25));
    // A jug, two bowls, a candle and an open book.
    cv.RoundRect(l + 40, topY - 18, 18, 28, 7, FromRgb(0xB87A4A));
    cv.Ellipse(l + 49, topY - 18, 7, 2.5, FromRgb(0x6A4028));
    for (const double x : {l + 86, r - 70}) {
        cv.Ellipse(x, topY + 14, 14, 5, FromRgb(0xD8D0C0));
        cv.Ellipse(x, topY + 12, 11, 3, FromRgb(0xA89A80));
    }
    cv.Rect(l + 120, topY + 4, 36, 20, FromRgb(0xF4ECD8));
    cv.Rect(l + 137, topY + 4, 2, 20, FromRgb(0xB8A888));
    cv.Rect(r - 40, topY - 10, 8, 20, FromRgb(0xF4ECD8));
    cv.Ellipse(r - 36, topY - 14, 2.5, 5, FromRgb(0xFFD070));
}

// A chair with its back toward the viewer, pulled up to the table.
void PaintChair(Canvas& cv, double l, double t, double r, double b) {
    const double w = r - l, seatY = t + 58, foot = b - 8;
    cv.SoftEllipse(l + w / 2, foot, w * 0.42, 5, FromRgb(0x000000, 0.3));
    for (const double x : {l + 8, r - 16}) cv.Rect(x, t + 6, 8, foot - t - 6, Shade(kWood, -0.2));   // the back's posts and legs
    for (const double y : {t + 14, t + 30}) cv.RoundRect(l + 6, y, w - 12, 8, 3, kWood);
    cv.Rect(l + 4, seatY, w - 8, 8, Shade(kWood, 0.1));
    cv.Rect(l + 12, seatY + 8, 4, foot - seatY - 8, Shade(kWood, -0.35));
    cv.Rect(r - 16, seatY + 8, 4, foot - seatY - 8, Shade(kWood, -0.35));
}

// A low bench at the front of the room, a basket of firewood on it.
void PaintBench(Canvas& cv, double l, double r, double b) {
    const double foot = b - 22, seat = foot - 34;
    cv.SoftEllipse((l + r) / 2, foot, (r - l) * 0.46, 6, FromRgb(0x000000, 0.3));
    for (const double x : {l + 18, r - 30}) cv.Rect(x, seat + 10, 12, foot - seat - 10, Shade(kWood, -0.3));
    cv.RoundRect(l + 6, seat, r - l - 12, 12, 4, Shade(kWood, 0.05));
    cv.Rect(l + 6, seat, r - l - 12, 2, Shade(kWood, 0.3));
    const double bx = l + 40;
    cv.RoundRect(bx, seat - 22, 50, 24, 6, FromRgb(0xA8844A));
    for (int k = 0; k < 4; ++k) cv.Rect(bx + 4, seat - 18 + k * 5, 42, 1.5, FromRgb(0x7A5A2A));
    for (int k = 0; k < 3; ++k) cv.Capsule({bx + 8 + k * 14, seat - 22}, {bx + 14 + k * 12, seat - 34}, 4, FromRgb(0x6A4A2A));
}

// The runner rug from the back door toward the room, narrower far away: flat, figures walk on it.
void PaintRunnerRug(Canvas& cv, double l, double t, double r, double b) {
    const double w = r - l, cx = l + w / 2, top = t + 6, foot = b - 6;
    const double farHalf = w * 0.3, nearHalf = w * 0.44;
    const Colour red = FromRgb(0x9A3A30), trim = FromRgb(0xD8B060);
    cv.Polygon({{cx - farHalf, top}, {cx + farHalf, top}, {cx + nearHalf, foot}, {cx - nearHalf, foot}}, red);
    cv.Polygon({{cx - farHalf + 4, top + 4}, {cx + farHalf - 4, top + 4}, {cx + nearHalf - 6, foot - 5}, {cx - nearHalf + 6, foot - 5}},
               Shade(red, 0.1));
    for (int k = 1; k < 5; ++k) {
        const double y = top + (foot - top) * k / 5.0, half = farHalf + (nearHalf - farHalf) * k / 5.0 - 8;
        cv.Rect(cx - half, y - 1, half * 2, 2, trim);
    }
    cv.Capsule({cx - farHalf + 4, top + 4}, {cx - nearHalf + 6, foot - 5}, 1.0, trim);
    cv.Capsule({cx + farHalf - 4, top + 4}, {cx + nearHalf - 6, foot - 5}, 1.0, trim);
}

}  // namespace

bool PaintStoryBackdrop(PaintJob& job) {
    const StoryPlace* place = StoryPlaceOf(job.spec.name);
    if (place == nullptr) return false;
    for (const StoryPainter& row : kStoryPainters) {
        if (row.picture != place->picture) continue;
        row.paint(job.canvas, job.rng, job.spec.width, job.spec.height, place->floor);
        return true;
    }
    throw KitError(std::string(job.spec.name) + ": a story place without its painter");
}

bool PaintStorySheet(PaintJob& job) {
    if (job.spec.name != "SH-val2") return false;
    for (const PlaceCut& cut : PlaceCuts()) {
        if (cut.sheet != job.spec.name) continue;
        const FurnitureCut* row = nullptr;
        for (const FurnitureCut& f : kFurniture)
            if (f.left == cut.left && f.top == cut.top && f.right == cut.right && f.bottom == cut.bottom) row = &f;
        if (row == nullptr)
            throw KitError(std::string(job.spec.name) + ": a rectangle the house's screens cut (" + std::to_string(cut.left) + "," +
                           std::to_string(cut.top) + ") holds no furniture");
    }
    Canvas& cv = job.canvas;
    for (const FurnitureCut& f : kFurniture) {
        cv.Clip(f.left, f.top, f.right - f.left, f.bottom - f.top);
        const double l = f.left, t = f.top, r = f.right, b = f.bottom;
        switch (f.thing) {
            case Furniture::Table: PaintTable(cv, l, t, r, b); break;
            case Furniture::Chair: PaintChair(cv, l, t, r, b); break;
            case Furniture::Bench: PaintBench(cv, l, r, b); break;
            case Furniture::RunnerRug: PaintRunnerRug(cv, l, t, r, b); break;
        }
        cv.Unclip();
    }
    return true;
}

}  // namespace kit
