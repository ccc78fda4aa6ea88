// kit/paint_spell_objects.cpp: the things the spells bring, each drawn as what its name says, in
// the cells their own motions cut (creature_cells.h): a pillar of ice, a ball of light, a pillar
// of fire, a whirlwind. Each stands (or floats) over its cell's floor; the row says the pose
// (stand, move, attack, hurt, down, pose, jump, guard), the column the moment of its flicker.
#include <algorithm>
#include <cmath>

#include "kit/creature_cells.h"
#include "kit/figure_drawing.h"

namespace kit {

namespace {

constexpr int kDownRow = 4, kHurtRow = 3, kAttackRow = 2;

// How far the thing has collapsed in the cell (the down row melts or dies away over its cells),
// and how much it flares (the attack row).
double Collapse(int row, int column) { return row == kDownRow ? 0.25 * (column + 1) : 0.0; }
double Flare(int row, int column) { return row == kAttackRow ? (column == 1 ? 0.12 : 0.06) : 0.0; }

// A pillar of ice: a tall six-sided crystal with two smaller shards leaning from its foot, pale
// blue with white light down its faces.
void DrawIcePillar(Canvas& cv, const CellBox& cell, int row, int column) {
    const double ground = cell.y + cell.h - std::max(4.0, cell.h * 0.05);
    const double cx = cell.x + cell.w / 2.0;
    const double fall = Collapse(row, column);
    const double tall = cell.h * (0.84 - 0.55 * fall) * (1 + Flare(row, column) * 0.3);
    const double half = std::min(cell.w * 0.2, tall * 0.16);
    const Colour ice = FromRgb(0x9CD8F4), deep = FromRgb(0x4A98D0), light = FromRgb(0xEAF8FF);
    const double lean = (row == kHurtRow ? 0.06 : 0.0) * cell.w;
    // The side shards, behind.
    for (int side = -1; side <= 1; side += 2) {
        const double bx = cx + side * half * 1.1;
        const double h = tall * (side < 0 ? 0.5 : 0.4);
        const double tipX = bx + side * half * 0.9;
        cv.Polygon({{bx - half * 0.55, ground}, {bx - half * 0.5, ground - h * 0.75}, {tipX, ground - h}, {bx + half * 0.5, ground - h * 0.7},
                    {bx + half * 0.55, ground}},
                   deep);
        cv.Capsule({bx, ground - h * 0.1}, {tipX * 0.7 + bx * 0.3, ground - h * 0.85}, half * 0.08, light);
    }
    // The main crystal: a flat foot, straight faces, a pointed top.
    const double top = ground - tall;
    const double x0 = cx + lean;
    cv.Polygon({{cx - half, ground}, {x0 - half, top + half * 1.6}, {x0, top}, {x0 + half, top + half * 1.6}, {cx + half, ground}}, ice);
    cv.Polygon({{cx - half * 0.15, ground}, {x0 - half * 0.15, top + half * 1.2}, {x0, top}, {x0 + half * 0.35, top + half * 1.3},
                {cx + half * 0.35, ground}},
               Shade(ice, 0.35));
    cv.Capsule({cx - half * 0.6, ground - tall * 0.08}, {x0 - half * 0.6, top + half * 1.9}, half * 0.1, light);
    // Frost at its foot and a glint that moves over the cells.
    cv.Ellipse(cx, ground - 1, half * 2.2, std::max(2.0, half * 0.3), light);
    const double glint = top + tall * (0.2 + 0.15 * (column % 4));
    cv.Ellipse(x0 + half * 0.2, glint, half * 0.18, half * 0.35, FromRgb(0xFFFFFF));
}

// A ball of light floating a little over the ground: a white-gold core in a bright halo, rays
// turning from cell to cell.
void DrawLightBall(Canvas& cv, const CellBox& cell, int row, int column) {
    const double size = std::min(cell.w, cell.h);
    const double fade = Collapse(row, column);
    const double r = size * 0.26 * (1 - 0.5 * fade) * (1 + Flare(row, column));
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double bob = (row == 1 || row == 6 ? 0.04 * (column % 2) : 0.0) * size;
    const Point c{cell.x + cell.w / 2.0, ground - size * 0.5 - bob + fade * size * 0.2};
    const double turn = column * kPi / 8;
    for (int k = 0; k < 8; ++k) {
        const double a = turn + k * kPi / 4;
        const double len = r * (k % 2 ? 1.25 : 1.4);
        cv.Taper({c.x + std::cos(a) * r * 0.6, c.y + std::sin(a) * r * 0.6}, {c.x + std::cos(a) * len, c.y + std::sin(a) * len}, r * 0.16,
                 r * 0.03, FromRgb(0xFFE890));
    }
    cv.Ellipse(c.x, c.y, r, r, FromRgb(0xFFE070));
    cv.Ellipse(c.x, c.y, r * 0.78, r * 0.78, FromRgb(0xFFF4B8));
    cv.Ellipse(c.x, c.y, r * 0.5, r * 0.5, FromRgb(0xFFFFFF));
    cv.Ellipse(c.x - r * 0.3, c.y - r * 0.3, r * 0.16, r * 0.16, FromRgb(0xFFFFFF));
}

// A pillar of fire: tongues of flame rising from a burning patch of ground, red at the foot,
// orange, yellow and white at the heart, flickering from cell to cell.
void DrawFirePillar(Canvas& cv, const CellBox& cell, int row, int column) {
    const double ground = cell.y + cell.h - std::max(4.0, cell.h * 0.05);
    const double cx = cell.x + cell.w / 2.0;
    const double fall = Collapse(row, column);
    const double tall = cell.h * (0.84 - 0.55 * fall) * (1 + Flare(row, column) * 0.3);
    const double half = std::min(cell.w * 0.28, tall * 0.22);
    const double phase = column * 1.7 + row * 0.6;
    const Colour layers[] = {FromRgb(0xC8281A), FromRgb(0xF06A18), FromRgb(0xFFB42A), FromRgb(0xFFF0A0)};
    for (int layer = 0; layer < 4; ++layer) {
        const double w = half * (1.0 - layer * 0.2);
        const double h = tall * (1.0 - layer * 0.16);
        std::vector<Point> flame;
        flame.push_back({cx - w, ground});
        const int tongues = 5;
        for (int k = 0; k <= tongues; ++k) {
            const double t = static_cast<double>(k) / tongues;
            const double sway = std::sin(phase + t * 5 + layer) * w * 0.25 * t;
            const double y = ground - h * t;
            const double width = w * (1 - t * 0.85) * (1 + 0.15 * std::sin(phase * 1.3 + k * 2.1));
            flame.push_back({cx - width + sway, y});
        }
        flame.push_back({cx + std::sin(phase + layer) * w * 0.2, ground - h * 1.02});
        for (int k = tongues; k >= 0; --k) {
            const double t = static_cast<double>(k) / tongues;
            const double sway = std::sin(phase + t * 5 + layer) * w * 0.25 * t;
            const double y = ground - h * t;
            const double width = w * (1 - t * 0.85) * (1 + 0.15 * std::cos(phase * 1.1 + k * 1.7));
            flame.push_back({cx + width + sway, y});
        }
        flame.push_back({cx + w, ground});
        cv.Polygon(flame, layers[layer]);
    }
    // Loose tongues beside it.
    for (int side = -1; side <= 1; side += 2) {
        const double bx = cx + side * half * 0.9;
        const double h = tall * (0.3 + 0.08 * std::sin(phase + side));
        cv.Taper({bx, ground - 1}, {bx + side * half * 0.2, ground - h}, half * 0.28, 1.0, layers[1]);
    }
    cv.Ellipse(cx, ground - 1, half * 1.2, std::max(2.0, half * 0.2), FromRgb(0x5A1A10));
}

// A whirlwind: a funnel of wind, narrow at the ground and wide at the top, ringed by streaks of
// air and dust turning round it, leaves caught in it.
void DrawWhirlwind(Canvas& cv, const CellBox& cell, int row, int column) {
    const double ground = cell.y + cell.h - std::max(4.0, cell.h * 0.05);
    const double cx = cell.x + cell.w / 2.0;
    const double fall = Collapse(row, column);
    const double tall = cell.h * (0.8 - 0.52 * fall) * (1 + Flare(row, column) * 0.3);
    const double top = std::min(cell.w * 0.36, tall * 0.36);
    const double foot = top * 0.22;
    const double phase = column * kPi / 4;
    const Colour air = FromRgb(0xC8D8D0), streak = FromRgb(0xF4FAF6), dust = FromRgb(0xA89878);
    // The funnel, swaying a little along its height.
    std::vector<Point> funnel;
    const int steps = 10;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double sway = std::sin(phase + t * 3) * top * 0.15 * t;
        funnel.push_back({cx - (foot + (top - foot) * t * t) + sway, ground - tall * t});
    }
    for (int k = steps; k >= 0; --k) {
        const double t = static_cast<double>(k) / steps;
        const double sway = std::sin(phase + t * 3) * top * 0.15 * t;
        funnel.push_back({cx + (foot + (top - foot) * t * t) + sway, ground - tall * t});
    }
    cv.Polygon(funnel, air);
    // Its open top, a ring of wind seen from the side.
    const double topSway = std::sin(phase + 3) * top * 0.15;
    cv.Ellipse(cx + topSway, ground - tall, top, std::max(2.0, top * 0.2), air);
    cv.Ellipse(cx + topSway, ground - tall, top * 0.8, std::max(1.0, top * 0.12), Shade(air, -0.15));
    // Streaks winding round it.
    for (int k = 0; k < 7; ++k) {
        const double t = (k + 0.5 + 0.5 * std::sin(phase + k)) / 7.5;
        const double y = ground - tall * t;
        const double w = foot + (top - foot) * t * t;
        const double sway = std::sin(phase + t * 3) * top * 0.15 * t;
        const double tilt = tall * 0.05 * (k % 2 ? 1 : -1);
        cv.Capsule({cx - w * 0.9 + sway, y + tilt}, {cx + w * 0.9 + sway, y - tilt}, std::max(1.0, tall * 0.012), streak);
    }
    // Dust whirled up at its foot, a leaf or two in the wind.
    cv.Ellipse(cx, ground - foot * 0.5, foot * 2.4, std::max(2.0, foot * 0.7), dust);
    for (int k = 0; k < 3; ++k) {
        const double a = phase + k * 2.1;
        const double t = 0.3 + 0.25 * k;
        const double w = foot + (top - foot) * t * t;
        cv.Ellipse(cx + std::cos(a) * w * 1.05, ground - tall * t, std::max(1.5, top * 0.08), std::max(1.0, top * 0.045), FromRgb(0x6A9A3A));
    }
}

}  // namespace

void DrawSpellObject(Canvas& cv, const CellBox& cell, SpellObject object, int row, int column) {
    switch (object) {
        case SpellObject::IcePillar: DrawIcePillar(cv, cell, row, column); break;
        case SpellObject::LightBall: DrawLightBall(cv, cell, row, column); break;
        case SpellObject::FirePillar: DrawFirePillar(cv, cell, row, column); break;
        case SpellObject::Whirlwind: DrawWhirlwind(cv, cell, row, column); break;
        case SpellObject::None: break;
    }
    cv.OutlineShapes(cell.x, cell.y, cell.w, cell.h, kInk);
}

}  // namespace kit
