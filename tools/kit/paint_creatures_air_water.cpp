// kit/paint_creatures_air_water.cpp: body plans of their own in the air (the butterfly, the bat,
// the harpy, the thundercloud, the thrown blade) and in the water (the ray, the seahorse, the
// water leaper, the anglerfish, the jellyfish). The water creatures stand tall in their cells:
// in deep water the game shows only the rows above the water line.
#include <algorithm>
#include <cmath>

#include "kit/figure_creatures.h"

namespace kit {

Point DrawButterfly(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double lift = p.down > 0 ? (1 - p.down) * 0.3 * s : (0.4 + p.bob * 1.5) * s;
    const Point c{f.cx, f.ground - s * 0.2 - lift};
    // Seen from above as it flutters: four wings spread either side of the body, narrowed by the
    // beat (and folded flat when it lies down).
    const double open = p.down > 0.5 ? 0.45 : 0.6 + 0.4 * std::fabs(std::cos(p.flap * 1.4));
    const Colour edge = Shade(l.body, -0.55), spot = FromRgb(0xF8F8FF), ink = FromRgb(0x2A2430);
    for (int side = -1; side <= 1; side += 2) {
        const Colour tone = side < 0 ? Shade(l.body, -0.12) : l.body;
        const Point upper{c.x + side * s * 0.17 * open, c.y - s * 0.1};
        const Point lower{c.x + side * s * 0.12 * open, c.y + s * 0.1};
        cv.Ellipse(lower.x, lower.y, s * 0.12 * open + 1, s * 0.11, edge);
        cv.Ellipse(lower.x, lower.y, s * 0.09 * open + 0.5, s * 0.085, Shade(tone, 0.2));
        cv.Ellipse(upper.x, upper.y, s * 0.18 * open + 1, s * 0.16, edge);
        cv.Ellipse(upper.x, upper.y, s * 0.15 * open + 0.5, s * 0.13, tone);
        cv.Ellipse(upper.x + side * s * 0.05 * open, upper.y - s * 0.04, s * 0.035 * open + 0.5, s * 0.035, spot);
    }
    cv.Capsule({c.x, c.y - s * 0.1}, {c.x, c.y + s * 0.16}, s * 0.04, ink);
    const Point head{c.x, c.y - s * 0.14};
    cv.Ellipse(head.x, head.y, s * 0.05, s * 0.05, ink);
    cv.Capsule(head, {head.x - s * 0.1, head.y - s * 0.16}, s * 0.01, ink);
    cv.Capsule(head, {head.x + s * 0.1, head.y - s * 0.16}, s * 0.01, ink);
    if (p.lunge > 0.2) {   // a puff of magic dust ahead
        for (int k = 0; k < 3; ++k) cv.Glow(c.x + s * (0.3 + 0.06 * k), c.y + s * (0.05 * k), s * 0.05, FromRgb(0xF8F0A0, 0.9), 1.0);
    }
    if (p.hurt) Eye(cv, head.x, head.y, s * 0.025, l, true);
    return {c.x, c.y - s * 0.02};
}

Point DrawBat(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double lift = p.down > 0 ? (1 - p.down) * 0.25 * s : (0.35 + p.bob) * s;
    const Point c{f.cx, f.ground - s * 0.2 - lift};
    const double wing = p.down > 0.5 ? -0.3 : p.flap;
    const Colour skin = Shade(l.body, -0.15);
    auto membrane = [&](double side, const Colour& tone) {
        const double up = s * (0.05 + 0.3 * wing);
        const Point tip{c.x + side * s * 0.48, c.y - up};
        cv.Polygon({{c.x, c.y - s * 0.05}, {c.x + side * s * 0.2, c.y - up * 0.8 - s * 0.06}, tip, {c.x + side * s * 0.38, c.y - up * 0.4 + s * 0.08},
                    {c.x + side * s * 0.26, c.y - up * 0.3 + s * 0.03}, {c.x + side * s * 0.16, c.y + s * 0.1}},
                   tone);
        cv.Capsule({c.x, c.y - s * 0.04}, tip, s * 0.012, Shade(tone, -0.3));
    };
    membrane(-1, Shade(skin, -0.2));
    cv.Ellipse(c.x, c.y, s * 0.12 * f.sq, s * 0.14, l.body);
    cv.Polygon({{c.x - s * 0.06, c.y - s * 0.1}, {c.x - s * 0.03, c.y - s * 0.26}, {c.x + s * 0.01, c.y - s * 0.11}}, l.body);
    cv.Polygon({{c.x + s * 0.02, c.y - s * 0.11}, {c.x + s * 0.07, c.y - s * 0.26}, {c.x + s * 0.09, c.y - s * 0.09}}, l.body);
    membrane(1, skin);
    cv.Polygon({{c.x + s * 0.03, c.y + s * 0.05}, {c.x + s * 0.05, c.y + s * 0.11}, {c.x + s * 0.07, c.y + s * 0.05}}, FromRgb(0xF4F0E0));
    Eye(cv, c.x + s * 0.05, c.y - s * 0.03, s * 0.03, l, p.hurt);
    return {c.x, c.y + s * 0.06};
}

// A harpy or a siren: a woman's head and body, feathered wings for arms, a bird's tail and feet.
Point DrawHarpy(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, const Colour& hair, const Colour& skin) {
    const double s = f.s;
    const double lift = p.down > 0 ? 0 : (0.16 + p.bob) * s;
    const Point hip{f.cx, f.ground - s * (0.3 - p.down * 0.14) - lift};
    const Point neck{hip.x + s * 0.04 + p.lunge * s * 0.08, hip.y - s * 0.26 + p.down * s * 0.08};
    const double wing = p.down > 0.5 ? -0.4 : p.flap;
    auto wingAt = [&](const Colour& tone, double shift) {
        const Point root{neck.x + shift * s, neck.y + s * 0.05};
        const Point tip{root.x - s * 0.38, root.y - s * (0.1 + 0.3 * wing)};
        cv.Polygon({root, tip, {tip.x + s * 0.06, tip.y + s * 0.1}, {root.x - s * 0.28, root.y + s * 0.16}, {root.x - s * 0.1, root.y + s * 0.14}}, tone);
        for (int k = 1; k <= 3; ++k) {
            const Point m{root.x + (tip.x - root.x) * k / 4.0, root.y + (tip.y - root.y) * k / 4.0};
            cv.Capsule(m, {m.x - s * 0.02, m.y + s * 0.1}, s * 0.012, Shade(tone, -0.25));
        }
    };
    wingAt(Shade(l.body, -0.25), -0.04);
    cv.Polygon({{hip.x - s * 0.06, hip.y}, {hip.x - s * 0.28, hip.y + s * 0.08}, {hip.x - s * 0.24, hip.y + s * 0.14}, {hip.x, hip.y + s * 0.08}}, Shade(l.body, -0.1));
    for (int k = 0; k < 2; ++k) {   // bird legs and talons
        const double x = hip.x + s * (k ? 0.04 : -0.03);
        const Point foot{x + (k ? 1 : -1) * p.flap * s * 0.03, std::min(f.ground - s * 0.03, hip.y + s * 0.26)};
        cv.Capsule({x, hip.y + s * 0.04}, foot, s * 0.022, l.accent);
        cv.Capsule(foot, {foot.x + s * 0.05, foot.y + s * 0.01}, s * 0.012, l.accent);
    }
    cv.Ellipse(hip.x, hip.y + s * 0.02, s * 0.1, s * 0.08, l.body);   // feathered hips
    cv.Taper(hip, neck, s * 0.08, s * 0.07, skin);
    cv.Ellipse(neck.x, neck.y + s * 0.08, s * 0.075, s * 0.05, l.belly);
    const Point head{neck.x + s * 0.02, neck.y - s * 0.1};
    cv.Capsule(head, {head.x - s * 0.12, head.y + s * 0.12}, s * 0.07, hair);   // long hair behind
    cv.Ellipse(head.x, head.y, s * 0.085, s * 0.095, skin);
    cv.Ellipse(head.x - s * 0.02, head.y - s * 0.05, s * 0.09, s * 0.06, hair);
    cv.Ellipse(head.x + s * 0.045, head.y - s * 0.005, s * 0.014, s * 0.022, kInk);
    wingAt(l.body, 0.04);
    if (p.hurt) Eye(cv, head.x + s * 0.045, head.y, s * 0.025, l, true);
    return {neck.x, neck.y + s * 0.02};
}

// A thundercloud: a dark cloud over the ground with a lightning bolt striking down from it.
// Holding a seized leader (the game draws her in front of it), the cloud hangs over her head and
// its lightning winds round her where she shows past it: a ring over her head, one round her waist
// standing out at her sides, one under her feet, joined down her sides, and its bolt striking
// down behind her middle to the ground.
Point DrawThunder(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const bool holding = p.holds > 0;
    // The held leader about her middle: the leaders are drawn 128 tall in cells 64 broad.
    constexpr double kHalfTall = 64, kHalfBroad = 32;
    const Point h = holding ? p.hold[0] : Point{f.cx, f.ground};
    // The ring over her head and the cloud over that.
    const double crown = h.y - kHalfTall - 2, crownRy = 9;
    const double top = holding ? crown - crownRy - s * 0.24 : f.ground - s * (0.85 - p.down * 0.3) - p.bob * s;
    const double mid = holding ? h.x : f.cx;
    const Colour cloud = Lerp(FromRgb(0x4A4A60), l.body, 0.2);
    const Colour bolt = FromRgb(0xF8F060), core = FromRgb(0xFFFFF0);
    if (holding) {
        // A jagged ring of lightning about (x, y), rx across and ry deep.
        auto ring = [&](double x, double y, double rx, double ry) {
            constexpr int kTeeth = 16;
            for (int k = 0; k < kTeeth; ++k) {
                const double a0 = k * 2 * kPi / kTeeth, a1 = (k + 1) * 2 * kPi / kTeeth;
                const double r0 = k % 2 ? 0.9 : 1.0, r1 = k % 2 ? 1.0 : 0.9;
                const Point from{x + std::cos(a0) * rx * r0, y + std::sin(a0) * ry * r0};
                const Point to{x + std::cos(a1) * rx * r1, y + std::sin(a1) * ry * r1};
                cv.Capsule(from, to, 1.6, bolt);
                cv.Capsule(from, to, 0.6, core);
            }
        };
        const double feet = h.y + kHalfTall + 4;
        const double waistRx = kHalfBroad + 12;
        ring(h.x, crown, kHalfBroad + 4, crownRy);
        ring(h.x, h.y, waistRx, 12);
        ring(h.x, feet, kHalfBroad + 4, 9);
        // A jagged coil wound twice round her from the ring over her head to the one under her feet.
        constexpr int kSteps = 48;
        constexpr double kTurns = 2;
        for (int k = 0; k < kSteps; ++k) {
            auto at = [&](int i) {
                const double t = static_cast<double>(i) / kSteps, a = kPi / 2 + 2 * kPi * kTurns * t;
                const double r = i % 2 ? 0.88 : 1.0;
                return Point{h.x + std::cos(a) * (waistRx - 2) * r, crown + (feet - crown) * t + std::sin(a) * 10 * r};
            };
            cv.Capsule(at(k), at(k + 1), 1.3, bolt);
            cv.Capsule(at(k), at(k + 1), 0.5, core);
        }
        // The bolt from the cloud through her middle to the ground.
        const Point strike[] = {{mid + s * 0.02, top + s * 0.2},
                                {h.x - s * 0.2, (top + s * 0.2 + h.y) / 2},
                                {h.x, h.y},
                                {h.x + s * 0.15, (h.y + f.ground) / 2},
                                {f.cx - s * 0.08 + p.flap * s * 0.04, f.ground - s * 0.04}};
        for (size_t k = 0; k + 1 < std::size(strike); ++k) cv.Capsule(strike[k], strike[k + 1], s * (0.05 + p.lunge * 0.05), bolt);
        for (size_t k = 0; k + 1 < std::size(strike); ++k) cv.Capsule(strike[k], strike[k + 1], s * 0.02, core);
    } else if (p.down < 0.5) {
        // The bolt's kink halfway down.
        const double kink = top + s * 0.45;
        const Point strike[] = {{mid + s * 0.02, top + s * 0.2}, {f.cx - s * 0.1, kink}, {f.cx + s * 0.04, kink},
                                {f.cx - s * 0.08 + p.flap * s * 0.04, f.ground - s * 0.04}};
        for (int k = 0; k < 3; ++k) cv.Capsule(strike[k], strike[k + 1], s * (0.05 + p.lunge * 0.05), bolt);
        for (int k = 0; k < 3; ++k) cv.Capsule(strike[k], strike[k + 1], s * 0.02, core);
    }
    for (int k = 0; k < 5; ++k) {
        const double x = mid + s * (-0.3 + 0.15 * k), y = top + s * (k % 2 ? 0.05 : 0.12);
        cv.Ellipse(x, y, s * 0.14, s * 0.11, Shade(cloud, k % 2 ? 0.1 : 0.0));
    }
    cv.Ellipse(mid, top + s * 0.16, s * 0.36, s * 0.08, Shade(cloud, -0.2));
    Eye(cv, mid - s * 0.06, top + s * 0.1, s * 0.03, l, p.hurt);
    Eye(cv, mid + s * 0.08, top + s * 0.1, s * 0.03, l, p.hurt);
    return {mid, top + s * 0.2};
}

// A thrown sickle-sword spinning in flight: the pose's column turns it a quarter at a time.
Point DrawBlade(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, int column) {
    const double s = f.s;
    const Point c{f.cx, f.ground - s * 0.45};   // a thrown blade never lies down: it keeps spinning
    const double turn = column * kPi / 2 + p.lunge;
    auto at = [&](double u, double v) {
        return Point{c.x + (u * std::cos(turn) - v * std::sin(turn)) * s, c.y + (u * std::sin(turn) + v * std::cos(turn)) * s};
    };
    const Colour steel = FromRgb(0xD8DCE4), edge = FromRgb(0xF8F8FF);
    for (int k = 1; k <= 3; ++k) {   // the streak of its spin
        const Point a = at(0.4 * std::cos(-k * 0.5), 0.4 * std::sin(-k * 0.5));
        cv.Capsule(c, a, s * 0.02, WithAlpha(edge, 0.35 - 0.1 * k));
    }
    cv.Capsule(at(-0.3, 0.0), at(-0.05, 0.0), s * 0.04, l.accent);           // the grip
    cv.Ellipse(at(-0.05, 0.0).x, at(-0.05, 0.0).y, s * 0.05, s * 0.05, FromRgb(0xE0B040));
    Point prev = at(-0.02, 0.0);
    for (int k = 1; k <= 6; ++k) {   // the curved blade
        const double t = k / 6.0;
        const Point next = at(0.02 + 0.34 * t, -0.22 * std::sin(t * kPi * 0.8));
        cv.Taper(prev, next, s * (0.07 - 0.008 * k), s * (0.07 - 0.008 * (k + 1)), steel);
        prev = next;
    }
    cv.Glow(prev.x, prev.y, s * 0.06, FromRgb(0xFFFFFF, 0.8), 1.2);
    return c;
}

// A manta ray gliding toward the viewer, its wide wings raised in a V so the tips stand over the
// water line: in water the game shows only what lies above it.
Point DrawRay(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.28 - p.down * 0.1) - p.bob * s;
    const double beat = p.down > 0.5 ? 0.2 : p.flap;
    const double tipUp = s * (0.68 + 0.07 * beat) - p.down * s * 0.04;
    const double x = f.cx;
    const Colour top = l.body, under = Shade(l.body, -0.3);
    cv.Taper({x + s * 0.02, y + s * 0.08}, {x - s * 0.22, f.ground - s * 0.04}, s * 0.025, s * 0.006, under);   // the tail behind
    for (int side = -1; side <= 1; side += 2) {
        // The far (left) wing a little lower and darker, as it bends away.
        const double up = side < 0 ? tipUp : tipUp * 0.92;
        const Colour tone = side < 0 ? under : top;
        cv.Polygon({{x + side * s * 0.06, y - s * 0.12}, {x + side * s * 0.24, y - up * 0.72}, {x + side * s * 0.5, y - up},
                    {x + side * s * 0.47, y - up * 0.45}, {x + side * s * 0.34, y - up * 0.08}, {x + side * s * 0.1, y + s * 0.06}},
                   tone);
        cv.Capsule({x + side * s * 0.08, y - s * 0.06}, {x + side * s * 0.44, y - up * 0.9}, s * 0.012, Shade(tone, 0.25));
    }
    cv.Ellipse(x, y - s * 0.02, s * 0.17 * f.sq, s * 0.12, top);
    cv.Ellipse(x, y + s * 0.04, s * 0.12, s * 0.06, l.belly);
    // The two horn-like fins either side of the wide mouth, curling down.
    for (int side = -1; side <= 1; side += 2) {
        cv.Capsule({x + side * s * 0.07, y + s * 0.06}, {x + side * s * 0.09, y + s * 0.15}, s * 0.025, under);
        Eye(cv, x + side * s * 0.1, y - s * 0.02, s * 0.028, l, p.hurt);
    }
    cv.Capsule({x - s * 0.05, y + s * 0.09}, {x + s * 0.05, y + s * 0.09}, s * 0.014, kInk);
    return {x, y + s * 0.08};
}

// A seahorse standing upright: its crowned head at the top of the cell, so it shows above the
// water line; the curled tail on the ground.
Point DrawSeahorse(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double tilt = p.down * 0.3 + p.lunge * 0.25;   // leaning forward (+) as it strikes or falls
    const Point base{f.cx - s * 0.02, f.ground - s * 0.12};
    auto at = [&](double u, double v) {   // u forward, v up from the base, leaning by the tilt
        return Point{base.x + u * s * std::cos(tilt) + v * s * std::sin(tilt), base.y - v * s * std::cos(tilt) + u * s * std::sin(tilt) - p.bob * s};
    };
    const Colour dark = Shade(l.body, -0.3);
    cv.Ring(at(0.06, 0.0).x, at(0.06, 0.0).y, s * 0.08, s * 0.05, dark);   // the curled tail tip
    cv.Taper(at(-0.06, 0.38), at(0.02, 0.05), s * 0.12, s * 0.05, l.body);
    cv.Ellipse(at(-0.02, 0.48).x, at(-0.02, 0.48).y, s * 0.16, s * 0.2, l.body);    // the belly
    cv.Ellipse(at(0.04, 0.46).x, at(0.04, 0.46).y, s * 0.08, s * 0.15, l.belly);
    for (int k = 0; k < 4; ++k) {   // rings down the front
        const Point r = at(0.1, 0.36 + 0.07 * k);
        cv.Capsule({r.x - s * 0.04, r.y}, {r.x + s * 0.03, r.y}, s * 0.008, Shade(l.belly, -0.25));
    }
    cv.Polygon({at(-0.16, 0.42), at(-0.3, 0.5 + p.flap * 0.04), at(-0.16, 0.58)}, WithAlpha(l.accent, 0.9));   // the back fin
    cv.Taper(at(-0.02, 0.62), at(0.02, 0.76), s * 0.09, s * 0.08, l.body);            // the neck
    const Point head = at(0.04, 0.8);
    cv.Ellipse(head.x, head.y, s * 0.1, s * 0.09, l.body);
    cv.Taper(head, at(0.3 + p.lunge * 0.1, 0.76), s * 0.045, s * 0.03, l.body);       // the snout
    cv.Polygon({at(-0.06, 0.86), at(-0.02, 0.97), at(0.03, 0.88), at(0.06, 0.96), at(0.08, 0.86)}, dark);   // the crown
    Eye(cv, head.x + s * 0.03, head.y - s * 0.01, s * 0.03, l, p.hurt);
    return at(0.0, 0.68);
}

// A water leaper: a frog's wide body without legs, a fish's long tail, bat wings held up.
Point DrawLeaper(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.2 - p.down * 0.06) - p.bob * s;
    const double beat = p.down > 0.5 ? 0.3 : p.flap;
    const Colour wing = Shade(l.accent, -0.1);
    cv.Taper({f.cx - s * 0.2, y}, {f.cx - s * 0.5, y - s * 0.12 + beat * s * 0.04}, s * 0.09, s * 0.02, Shade(l.body, -0.15));
    cv.Polygon({{f.cx - s * 0.46, y - s * 0.06}, {f.cx - s * 0.56, y - s * 0.22}, {f.cx - s * 0.52, y - s * 0.08}}, wing);   // tail fin
    auto batWing = [&](double shift, const Colour& tone) {
        const Point root{f.cx + shift * s, y - s * 0.12};
        const Point tip{root.x - s * 0.12, root.y - s * (0.5 + 0.08 * beat)};
        cv.Polygon({root, tip, {root.x - s * 0.2, root.y - s * 0.28}, {root.x - s * 0.24, root.y - s * 0.1}}, tone);
        cv.Capsule(root, tip, s * 0.02, Shade(tone, -0.3));
    };
    batWing(-0.02, Shade(wing, -0.25));
    cv.Ellipse(f.cx, y, s * 0.26 * f.sq, s * 0.16 / f.sq, l.body);
    cv.Ellipse(f.cx + s * 0.04, y + s * 0.07, s * 0.2, s * 0.07, l.belly);
    batWing(0.1, wing);
    const Point mouth{f.cx + s * 0.24, y + s * 0.02};
    cv.Capsule({mouth.x - s * 0.1, mouth.y}, mouth, s * 0.015, kInk);
    if (p.lunge > 0.2) cv.Ellipse(mouth.x - s * 0.04, mouth.y + s * 0.03, s * 0.06, s * 0.03, FromRgb(0x601820));
    cv.Ellipse(f.cx + s * 0.14, y - s * 0.13, s * 0.06, s * 0.06, l.body);   // the eye bump
    Eye(cv, f.cx + s * 0.15, y - s * 0.13, s * 0.035, l, p.hurt);
    return {f.cx + s * 0.1, y - s * 0.04};
}

// An anglerfish walking on its fins: a fat body, a wide toothed mouth, the lure on its stalk.
Point DrawAngler(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.3 - p.down * 0.1) - p.bob * s;
    const Colour fin = Shade(l.accent, -0.1);
    cv.Polygon({{f.cx - s * 0.25, y}, {f.cx - s * 0.5, y - s * 0.16}, {f.cx - s * 0.46, y + s * 0.14}}, fin);   // tail
    for (int k = 0; k < 2; ++k) {   // fins as feet
        const double x = f.cx + s * (k ? 0.08 : -0.12) + (k ? 1 : -1) * p.flap * s * 0.05;
        cv.Polygon({{x - s * 0.06, y + s * 0.1}, {x + s * 0.1, f.ground - s * 0.02}, {x - s * 0.1, f.ground - s * 0.02}}, k ? fin : Shade(fin, -0.25));
    }
    cv.Ellipse(f.cx, y, s * 0.3 * f.sq, s * 0.24 / f.sq, l.body);
    cv.Ellipse(f.cx + s * 0.04, y + s * 0.1, s * 0.22, s * 0.1, l.belly);
    const double gape = p.lunge > 0.2 ? 0.1 : 0.04;
    cv.Ellipse(f.cx + s * 0.2, y + s * 0.04, s * 0.12, s * gape, FromRgb(0x401018));
    for (int k = 0; k < 4; ++k) {
        const double x = f.cx + s * (0.12 + 0.05 * k);
        cv.Polygon({{x, y + s * (0.04 - gape)}, {x + s * 0.02, y + s * 0.04}, {x + s * 0.04, y + s * (0.04 - gape)}}, FromRgb(0xF4F0E0));
    }
    // The stalk arching up and ahead to the glowing lure.
    const Point root{f.cx + s * 0.1, y - s * 0.2}, top{f.cx + s * 0.22, y - s * 0.5}, lure{f.cx + s * 0.36 + p.flap * s * 0.02, y - s * 0.4};
    cv.Capsule(root, top, s * 0.02, Shade(l.body, -0.2));
    cv.Capsule(top, lure, s * 0.02, Shade(l.body, -0.2));
    cv.Glow(lure.x, lure.y, s * 0.09, FromRgb(0xF8F080, 0.95), 1.2);
    cv.Ellipse(lure.x, lure.y, s * 0.035, s * 0.035, FromRgb(0xFFFFD0));
    Eye(cv, f.cx + s * 0.12, y - s * 0.08, s * 0.035, l, p.hurt);
    return {f.cx + s * 0.05, y - s * 0.1};
}

// A jellyfish: a see-through bell high in its cell with two eyes and a frilled rim, two frilly
// mouth arms and thin tentacles trailing down to the ground line. In deep water the game shows
// only the rows above the water line, so the bell stays near the top in every pose: bobbing lifts
// it a little, a hurt or falling jellyfish sinks only a little and goes limp, its tentacles heaped.
Point DrawJellyfish(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double lean = p.lunge * 0.5 + p.down * 0.35;        // the bell tips forward as it strikes or sinks
    const double w = s * (0.34 + p.down * 0.04) / std::sqrt(f.sq);   // half the bell's width
    const double h = s * (0.3 - p.down * 0.08) * f.sq;        // the bell's height
    const double top = f.ground - s * (0.93 - p.down * 0.08) - p.bob * s * 0.3;
    const Point crown{f.cx, top};
    // Points of the bell, (u across from the middle -1..1, v down from the top 0..1), tipped by the lean.
    auto at = [&](double u, double v) {
        const double x = u * w, y = v * h;
        return Point{crown.x + x * std::cos(lean) - (y - h) * std::sin(lean) * 0.6, crown.y + y + x * std::sin(lean) * 0.6};
    };
    const Colour tentacle = WithAlpha(Shade(l.body, 0.25), 0.85);
    const Colour arm = WithAlpha(Lerp(l.body, l.accent, 0.35), 0.9);
    // The tentacles, behind everything: from the rim down to the ground, waving with the pose and
    // streaming back as the bell darts forward.
    const double tip = f.ground - s * 0.02;
    for (int k = 0; k < 5; ++k) {
        const Point root = at(-0.72 + 0.36 * k, 0.95);
        Point prev = root;
        constexpr int kSteps = 6;
        for (int step = 1; step <= kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            const double wave = std::sin(t * kPi * 1.6 + k * 1.3 + p.flap * 1.5) * s * (0.04 + 0.04 * p.down) * t;
            const double trail = -p.lunge * s * 0.35 * t * t;
            const double spread = p.down * t * t * s * (k - 2) * 0.08;   // a limp jellyfish's tentacles fan out on the ground
            const Point next{root.x + wave + trail + spread, root.y + (tip - root.y) * t};
            cv.Taper(prev, next, s * (0.024 - 0.012 * (t - 1.0 / kSteps)), s * (0.024 - 0.012 * t), tentacle);
            prev = next;
        }
    }
    // The two frilly mouth arms hanging from the middle, half as long.
    for (int side = -1; side <= 1; side += 2) {
        Point prev = at(side * 0.18, 0.9);
        for (int step = 1; step <= 4; ++step) {
            const double t = step / 4.0;
            const Point next{prev.x + side * s * 0.02 * std::sin(step * 1.9 + p.flap) - p.lunge * s * 0.05 * t + p.down * side * s * 0.04,
                             prev.y + s * 0.1 * (1 - p.down * 0.3)};
            cv.Taper(prev, next, s * 0.05 * (1.15 - 0.2 * t), s * 0.05 * (1 - 0.2 * t), arm);
            cv.Ellipse(next.x + side * s * 0.03, next.y, s * 0.025, s * 0.02, WithAlpha(Shade(arm, 0.2), 0.9));
            prev = next;
        }
    }
    // The bell: a dome with a scalloped, frilled rim, its inner dome lighter, a shine at the top.
    std::vector<Point> bell;
    constexpr int kArc = 12;
    for (int k = 0; k <= kArc; ++k) {
        const double a = kPi * k / kArc;   // from the left rim over the top to the right rim
        bell.push_back(at(-std::cos(a), 1.0 - std::pow(std::sin(a), 0.7)));   // round shoulders
    }
    cv.Polygon(bell, WithAlpha(l.body, 0.8));
    for (int k = 0; k < 7; ++k) {   // the frills along the rim
        const Point frill = at(-0.9 + 0.3 * k, 1.0 + 0.04 * (k % 2));
        cv.Ellipse(frill.x, frill.y, w * 0.17, h * 0.16, WithAlpha(Shade(l.body, -0.3), 0.9));
    }
    const Point inner = at(0.0, 0.55);
    cv.Ellipse(inner.x, inner.y, w * 0.68, h * 0.34, WithAlpha(l.belly, 0.5));
    const Point shine = at(-0.45, 0.3);
    cv.Ellipse(shine.x, shine.y, w * 0.16, h * 0.12, FromRgb(0xFFFFFF, 0.75));
    const Point eyeNear = at(0.5, 0.5), eyeFar = at(0.12, 0.5);
    Eye(cv, eyeFar.x, eyeFar.y, s * 0.045, l, p.hurt);
    Eye(cv, eyeNear.x, eyeNear.y, s * 0.05, l, p.hurt);
    return at(0.0, 1.0);
}

}  // namespace kit
