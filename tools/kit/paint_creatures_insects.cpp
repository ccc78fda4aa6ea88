// kit/paint_creatures_insects.cpp: the insects, each drawn as what its name says: an ant (three
// shiny segments, bent feelers, jaws), a bee (a fuzzy striped body with a sting, hovering on
// clear wings), a mosquito (thin and long-legged, its long beak ahead) and a hopper (a
// grasshopper, long-bodied on great folded hind legs) and a beetle (a round domed shell split down
// its back, a horned head, short legs; a bomb beetle carries a lit fuse on its back).
#include <algorithm>
#include <cmath>

#include "kit/figure_creatures.h"

namespace kit {

namespace {

// A thin leg of two parts from `root` by way of `knee` to `foot`.
void Leg(Canvas& cv, const Point& root, const Point& knee, const Point& foot, double w, const Colour& c) {
    cv.Capsule(root, knee, w, c);
    cv.Capsule(knee, foot, w * 0.8, c);
}

// A clear wing: a pale ellipse from its root at `root`, pointing back and `angle` radians up
// (clockwise on screen from pointing straight back).
void ClearWing(Canvas& cv, const Point& root, double length, double width, double angle, double alpha) {
    const double ux = -std::cos(angle), uy = -std::sin(angle);
    std::vector<Point> pts;
    for (int k = 0; k < 16; ++k) {
        const double t = k * 2 * kPi / 16;
        const double a = (1 + std::cos(t)) * 0.5 * length, b = std::sin(t) * width;
        pts.push_back({root.x + ux * a - uy * b, root.y + uy * a + ux * b});
    }
    cv.Polygon(pts, FromRgb(0xE8F4FF, alpha));
    cv.Capsule(root, {root.x + ux * length, root.y + uy * length}, 0.5, FromRgb(0x8A98A8, 0.7));
}

Point DrawAnt(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.2 - p.down * 0.1) - p.bob * s;
    const Colour dark = Shade(l.body, -0.35), shine = Shade(l.body, 0.45);
    // Three legs a side from the middle segment, the far ones darker, bent at the knee.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            const double swing = ((k + side) % 2 ? 1 : -1) * p.flap * s * 0.07 * (1 - p.down);
            const Point root{f.cx + s * (0.02 + 0.03 * k), y + s * 0.02};
            const Point knee{f.cx + s * (-0.12 + 0.16 * k) + (side ? 0.03 : -0.02) * s, y - s * (0.1 - p.down * 0.08)};
            const Point foot{f.cx + s * (-0.2 + 0.22 * k) + swing, f.ground - s * 0.01};
            Leg(cv, root, knee, foot, s * 0.022, side ? dark : Shade(dark, -0.3));
        }
    }
    // The big hind segment, the narrow waist, the middle segment and the head, in a row.
    const Point gaster{f.cx - s * 0.24, y - s * 0.02};
    cv.Ellipse(gaster.x, gaster.y, s * 0.17 * f.sq, s * 0.13 / f.sq, l.body);
    cv.Ellipse(gaster.x + s * 0.03, gaster.y - s * 0.06, s * 0.06, s * 0.03, WithAlpha(shine, 0.8));
    cv.Capsule({gaster.x + s * 0.12, y - s * 0.01}, {f.cx - s * 0.02, y - s * 0.02}, s * 0.025, dark);
    const Point thorax{f.cx + s * 0.03, y - s * 0.03};
    cv.Ellipse(thorax.x, thorax.y, s * 0.09, s * 0.06, l.body);
    const Point head{f.cx + s * (0.18 + p.lunge * 0.12), y - s * (0.06 - p.down * 0.03)};
    // Elbowed feelers: up from the head, then bent forward.
    for (int k = 0; k < 2; ++k) {
        const Point elbow{head.x + s * (0.02 + 0.03 * k), head.y - s * 0.16};
        cv.Capsule(head, elbow, s * 0.012, dark);
        cv.Capsule(elbow, {elbow.x + s * (0.13 + 0.02 * k), elbow.y + s * (0.02 - p.flap * 0.02)}, s * 0.011, dark);
    }
    cv.Ellipse(head.x, head.y, s * 0.09, s * 0.08, l.body);
    cv.Ellipse(head.x - s * 0.02, head.y - s * 0.04, s * 0.035, s * 0.02, WithAlpha(shine, 0.8));
    // The jaws, open wide when it bites.
    const double gape = p.lunge > 0.2 ? 0.06 : 0.02;
    cv.Taper({head.x + s * 0.06, head.y + s * 0.01}, {head.x + s * 0.15, head.y - s * gape}, s * 0.025, s * 0.008, dark);
    cv.Taper({head.x + s * 0.06, head.y + s * 0.04}, {head.x + s * 0.15, head.y + s * (0.03 + gape)}, s * 0.025, s * 0.008, dark);
    Eye(cv, head.x + s * 0.03, head.y - s * 0.01, s * 0.03, l, p.hurt);
    return {thorax.x, thorax.y - s * 0.04};
}

Point DrawBee(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double lift = p.down > 0 ? (1 - p.down) * 0.3 * s : (0.36 + p.bob * 1.5) * s;
    const Point c{f.cx - s * 0.02, f.ground - s * 0.18 - lift};
    const Colour black = FromRgb(0x201818), fur = Shade(l.accent, 0.1);
    const double beat = p.down > 0.5 ? -0.2 : p.flap;
    // The far wing behind the body.
    if (p.down < 0.9) ClearWing(cv, {c.x + s * 0.02, c.y - s * 0.1}, s * 0.3, s * 0.09, 1.05 + beat * 0.35, 0.5);
    // Legs hanging under it as it flies (tucked when it lies).
    for (int k = 0; k < 3; ++k) {
        const Point root{c.x + s * (-0.02 + 0.06 * k), c.y + s * 0.06};
        const double hang = p.down > 0.5 ? 0.04 : 0.12;
        Leg(cv, root, {root.x - s * 0.03, root.y + s * hang * 0.6}, {root.x + s * 0.01, root.y + s * hang}, s * 0.016, black);
    }
    // The striped abdomen tipped down behind, with its sting.
    const Point abdomen{c.x - s * 0.2, c.y + s * 0.04};
    const Point sting{abdomen.x - s * (0.2 + p.lunge * 0.06), abdomen.y + s * (0.1 + p.lunge * 0.05)};
    cv.Polygon({{abdomen.x - s * 0.12, abdomen.y + s * 0.02}, sting, {abdomen.x - s * 0.1, abdomen.y + s * 0.1}}, black);
    cv.Ellipse(abdomen.x, abdomen.y, s * 0.16 * f.sq, s * 0.12 / f.sq, l.body);
    for (int k = 0; k < 3; ++k) {
        const double x = abdomen.x - s * (0.1 - 0.07 * k);
        cv.Capsule({x + s * 0.02, abdomen.y - s * 0.1}, {x - s * 0.02, abdomen.y + s * 0.1}, s * 0.022, black);
    }
    cv.Ellipse(abdomen.x + s * 0.03, abdomen.y - s * 0.07, s * 0.05, s * 0.025, FromRgb(0xFFF8D0, 0.7));
    // The fuzzy thorax and the round head with a big dark eye.
    const Point thorax{c.x + s * 0.02, c.y};
    cv.Ellipse(thorax.x, thorax.y, s * 0.11, s * 0.1, fur);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        cv.Ellipse(thorax.x + std::cos(a) * s * 0.08, thorax.y + std::sin(a) * s * 0.08, s * 0.03, s * 0.03, Shade(fur, k % 2 ? 0.15 : -0.1));
    }
    const Point head{c.x + s * (0.16 + p.lunge * 0.08), c.y + s * 0.02};
    cv.Ellipse(head.x, head.y, s * 0.08, s * 0.085, black);
    cv.Capsule({head.x + s * 0.02, head.y - s * 0.06}, {head.x + s * 0.06, head.y - s * 0.18}, s * 0.011, black);
    cv.Capsule({head.x + s * 0.06, head.y - s * 0.18}, {head.x + s * 0.12, head.y - s * 0.2}, s * 0.011, black);
    if (p.hurt) {
        Eye(cv, head.x + s * 0.02, head.y - s * 0.01, s * 0.03, l, true);
    } else {
        cv.Ellipse(head.x + s * 0.02, head.y - s * 0.01, s * 0.04, s * 0.055, FromRgb(0x403040));
        cv.Ellipse(head.x + s * 0.035, head.y - s * 0.03, s * 0.015, s * 0.015, FromRgb(0xFFFFFF, 0.8));
    }
    // The near wing over the body.
    if (p.down < 0.9) ClearWing(cv, {c.x, c.y - s * 0.08}, s * 0.34, s * 0.1, 0.8 + beat * 0.4, 0.6);
    return {thorax.x, thorax.y - s * 0.06};
}

Point DrawMosquito(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double lift = p.down > 0 ? (1 - p.down) * 0.25 * s : (0.3 + p.bob * 1.5) * s;
    const Point c{f.cx, f.ground - s * 0.3 - lift};
    const Colour leg = Shade(l.body, -0.25), band = FromRgb(0xF0ECE4);
    const double beat = p.down > 0.5 ? -0.1 : p.flap;
    if (p.down < 0.9) ClearWing(cv, {c.x, c.y - s * 0.04}, s * 0.32, s * 0.05, 0.45 + beat * 0.3, 0.45);
    // Six long thin legs reaching down to the ground (or to the air under it as it flies), banded.
    for (int k = 0; k < 6; ++k) {
        const double fore = (k % 3 - 1);   // behind, under, ahead
        const Point root{c.x + s * 0.02 * fore, c.y + s * 0.03};
        const Point knee{c.x + s * (0.16 * fore + (k < 3 ? 0.02 : -0.02)), c.y - s * (0.06 + 0.04 * (k % 2))};
        const double reach = std::min(f.ground - s * 0.01, c.y + s * 0.5);
        const Point foot{c.x + s * (0.3 * fore + 0.03 * (k < 3 ? 1 : -1)) + beat * s * 0.03, reach};
        const Colour tone = k < 3 ? leg : Shade(leg, -0.3);
        Leg(cv, root, knee, foot, s * 0.012, tone);
        cv.Ellipse((knee.x + foot.x) / 2, (knee.y + foot.y) / 2, s * 0.014, s * 0.014, band);
    }
    // The thin abdomen tilted up behind, banded pale and dark.
    const Point tail{c.x - s * 0.36, c.y - s * (0.12 + p.lunge * 0.05)};
    cv.Taper({c.x - s * 0.06, c.y}, tail, s * 0.055, s * 0.025, l.body);
    for (int k = 1; k <= 3; ++k) {
        const Point at{c.x - s * 0.06 + (tail.x - c.x + s * 0.06) * k / 4.5, c.y + (tail.y - c.y) * k / 4.5};
        cv.Capsule({at.x + s * 0.01, at.y - s * 0.035}, {at.x - s * 0.01, at.y + s * 0.035}, s * 0.009, band);
    }
    cv.Ellipse(c.x, c.y - s * 0.01, s * 0.07, s * 0.06, Shade(l.body, 0.1));
    // The small head, feathery feelers and the long beak ahead (thrust forward as it bites).
    const Point head{c.x + s * 0.1, c.y + s * 0.01};
    for (int k = 0; k < 2; ++k) {
        const Point tip{head.x + s * (0.06 + 0.04 * k), head.y - s * (0.16 - 0.03 * k)};
        cv.Capsule(head, tip, s * 0.01, leg);
        for (int j = 1; j <= 3; ++j) {
            const Point at{head.x + (tip.x - head.x) * j / 4, head.y + (tip.y - head.y) * j / 4};
            cv.Capsule({at.x - s * 0.03, at.y}, {at.x + s * 0.03, at.y}, s * 0.006, WithAlpha(leg, 0.8));
        }
    }
    cv.Ellipse(head.x, head.y, s * 0.05, s * 0.045, l.body);
    const double jab = std::max(0.0, p.lunge) * 0.15;
    cv.Capsule({head.x + s * 0.03, head.y + s * 0.02}, {head.x + s * (0.32 + jab), head.y + s * (0.12 - jab * 0.5)}, s * 0.012, Shade(leg, -0.2));
    Eye(cv, head.x + s * 0.015, head.y - s * 0.01, s * 0.028, l, p.hurt);
    if (p.down < 0.9) ClearWing(cv, {c.x, c.y - s * 0.05}, s * 0.36, s * 0.06, 0.25 + beat * 0.3, 0.55);
    return {c.x, c.y - s * 0.04};
}

Point DrawHopper(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.26 - p.down * 0.12) - p.bob * s * 1.5;
    const Colour dark = Shade(l.body, -0.3), light = Shade(l.body, 0.3);
    // The far legs first, darker.
    const double kick = std::max(0.0, p.lunge) + std::max(0.0, p.bob * 4);   // the hind legs straighten as it springs
    auto hindLeg = [&](double shift, const Colour& tone) {
        const Point hip{f.cx - s * 0.08 + shift, y};
        const Point knee{f.cx - s * (0.02 - kick * 0.2) + shift, y - s * (0.2 - kick * 0.12)};
        const Point foot{f.cx - s * (0.4 + kick * 0.1) + shift, std::min(f.ground - s * 0.01, y + s * (0.26 + kick * 0.1))};
        cv.Taper(hip, knee, s * 0.06, s * 0.03, tone);
        cv.Capsule(knee, foot, s * 0.016, Shade(tone, -0.15));
        for (int k = 1; k <= 3; ++k) {   // the spines on the shin
            const Point at{knee.x + (foot.x - knee.x) * k / 4, knee.y + (foot.y - knee.y) * k / 4};
            cv.Capsule(at, {at.x + s * 0.015, at.y - s * 0.03}, s * 0.006, Shade(tone, -0.3));
        }
    };
    hindLeg(s * 0.03, Shade(dark, -0.15));
    for (int k = 0; k < 2; ++k) {   // the far front legs
        const double x = f.cx + s * (0.08 + 0.1 * k);
        Leg(cv, {x, y + s * 0.02}, {x + s * 0.04, y + s * 0.1}, {x + s * 0.02 + p.flap * s * 0.03, f.ground - s * 0.01}, s * 0.014, Shade(dark, -0.2));
    }
    // The long body: the abdomen behind, the saddle and the wing covers along the back.
    cv.Taper({f.cx - s * 0.36, y + s * 0.02}, {f.cx + s * 0.1, y}, s * 0.05, s * 0.08, l.body);
    for (int k = 1; k <= 4; ++k) cv.Capsule({f.cx - s * (0.34 - 0.07 * k), y - s * 0.02}, {f.cx - s * (0.34 - 0.07 * k), y + s * 0.06}, s * 0.006, dark);
    cv.Polygon({{f.cx + s * 0.08, y - s * 0.06}, {f.cx - s * 0.44, y - s * 0.05}, {f.cx - s * 0.4, y + s * 0.01}, {f.cx + s * 0.06, y}}, Shade(l.body, -0.12));
    cv.Capsule({f.cx + s * 0.06, y - s * 0.05}, {f.cx - s * 0.4, y - s * 0.045}, s * 0.006, light);
    hindLeg(0, l.body);
    // The head: a long face tipped down, a big eye, feelers swept back over the body.
    const Point head{f.cx + s * (0.18 + p.lunge * 0.1), y - s * 0.02};
    cv.Capsule(head, {head.x - s * 0.2, head.y - s * 0.28}, s * 0.009, dark);
    cv.Capsule(head, {head.x - s * 0.12, head.y - s * 0.3}, s * 0.009, dark);
    cv.Ellipse(head.x, head.y, s * 0.09, s * 0.08, l.body);
    cv.Ellipse(head.x + s * 0.04, head.y + s * 0.05, s * 0.05, s * 0.04, light);
    const double gape = p.lunge > 0.2 ? 0.03 : 0.0;
    cv.Capsule({head.x + s * 0.06, head.y + s * (0.06 + gape)}, {head.x + s * 0.09, head.y + s * (0.06 + gape)}, s * 0.01, dark);
    Eye(cv, head.x + s * 0.02, head.y - s * 0.02, s * 0.035, l, p.hurt);
    // The near front legs.
    for (int k = 0; k < 2; ++k) {
        const double x = f.cx + s * (0.06 + 0.1 * k);
        Leg(cv, {x, y + s * 0.03}, {x + s * 0.05, y + s * 0.12}, {x + s * 0.03 - p.flap * s * 0.03, f.ground - s * 0.01}, s * 0.015, dark);
    }
    return {f.cx + s * 0.08, y - s * 0.04};
}

Point DrawBeetle(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.2 - p.down * 0.08) - p.bob * s;
    const Colour dark = Shade(l.body, -0.45), shine = Shade(l.body, 0.5);
    // Short legs, three a side, bent under the shell.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            const double swing = ((k + side) % 2 ? 1 : -1) * p.flap * s * 0.05 * (1 - p.down);
            const Point root{f.cx + s * (-0.12 + 0.12 * k), y + s * 0.06};
            const Point knee{root.x + s * (side ? 0.05 : -0.03), y + s * 0.1};
            const Point foot{f.cx + s * (-0.22 + 0.2 * k) + swing, f.ground - s * 0.01};
            Leg(cv, root, knee, foot, s * 0.022, side ? dark : Shade(dark, -0.3));
        }
    }
    // A bomb beetle's fuse rising from the back of its shell, a spark at its end.
    if (l.bomb) {
        const Point base{f.cx - s * 0.2, y - s * 0.12};
        const Point bend{base.x - s * 0.06, base.y - s * 0.1};
        const Point end{bend.x + s * 0.02 + p.flap * s * 0.02, bend.y - s * 0.08};
        cv.Capsule(base, bend, s * 0.018, FromRgb(0xC8B080));
        cv.Capsule(bend, end, s * 0.016, FromRgb(0xC8B080));
        if (p.down < 0.5) {
            cv.Glow(end.x, end.y, s * 0.1, FromRgb(0xFFC040, 0.9), 1.5);
            cv.Ellipse(end.x, end.y, s * 0.025, s * 0.025, FromRgb(0xFFF4C0));
        }
    }
    // The domed shell: a round back, split by its seam, with a highlight.
    const Point shell{f.cx - s * 0.04, y - s * 0.02};
    cv.Ellipse(shell.x, shell.y, s * 0.26 * f.sq, s * 0.18 / f.sq, l.body);
    cv.Capsule({shell.x - s * 0.24, shell.y + s * 0.02}, {shell.x + s * 0.2, shell.y - s * 0.1}, s * 0.008, dark);
    cv.Ellipse(shell.x - s * 0.06, shell.y - s * 0.1, s * 0.1, s * 0.035, WithAlpha(shine, 0.8));
    if (l.bomb) {
        // The bomb's mark: a band of warning spots along the shell.
        for (int k = 0; k < 3; ++k) cv.Ellipse(shell.x - s * (0.14 - 0.1 * k), shell.y + s * 0.04, s * 0.03, s * 0.03, l.accent);
    }
    // The head ahead of the shell, a curved horn and short feelers.
    const Point head{f.cx + s * (0.24 + p.lunge * 0.1), y + s * (0.02 + p.down * 0.03)};
    cv.Ellipse(head.x, head.y, s * 0.08, s * 0.07, dark);
    cv.Taper({head.x + s * 0.04, head.y - s * 0.02}, {head.x + s * 0.14, head.y - s * 0.12}, s * 0.025, s * 0.008, dark);
    cv.Capsule({head.x + s * 0.02, head.y - s * 0.05}, {head.x + s * 0.08, head.y - s * 0.16}, s * 0.008, dark);
    Eye(cv, head.x + s * 0.03, head.y, s * 0.02, l, p.hurt);
    return {head.x - s * 0.04, head.y - s * 0.04};
}

}  // namespace

Point DrawInsectOfKind(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    switch (l.insect) {
        case InsectKind::Ant: return DrawAnt(cv, f, p, l);
        case InsectKind::Bee: return DrawBee(cv, f, p, l);
        case InsectKind::Mosquito: return DrawMosquito(cv, f, p, l);
        case InsectKind::Hopper: return DrawHopper(cv, f, p, l);
        case InsectKind::Beetle: return DrawBeetle(cv, f, p, l);
    }
    return DrawBeetle(cv, f, p, l);
}

}  // namespace kit
