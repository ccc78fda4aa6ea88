// kit/paint_creatures_undead.cpp: body plans of their own for the dead and the demons: the
// demon (horned or skull-headed), the ghost, the skull wraith, the will-o'-the-wisp, the flying skull, the mummy,
// the headless knight and the necromancer who raises them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/figure_creatures.h"

namespace kit {

namespace {

// A skull's face, front view: a round crown, a jaw, dark eye holes.
void SkullFace(Canvas& cv, const Point& c, double r, const Colour& bone, const CreatureLooks& l, bool hurt) {
    cv.Ellipse(c.x, c.y, r, r * 0.95, bone);
    cv.RoundRect(c.x - r * 0.5, c.y + r * 0.5, r, r * 0.55, r * 0.2, bone);
    cv.Ellipse(c.x - r * 0.38, c.y + r * 0.05, r * 0.26, r * 0.3, kInk);
    cv.Ellipse(c.x + r * 0.38, c.y + r * 0.05, r * 0.26, r * 0.3, kInk);
    cv.Polygon({{c.x - r * 0.1, c.y + r * 0.5}, {c.x, c.y + r * 0.32}, {c.x + r * 0.1, c.y + r * 0.5}}, kInk);
    for (int k = -1; k <= 1; ++k) cv.Capsule({c.x + k * r * 0.2, c.y + r * 0.7}, {c.x + k * r * 0.2, c.y + r * 0.95}, r * 0.04, Shade(bone, -0.4));
    if (!hurt) {
        cv.Glow(c.x - r * 0.38, c.y + r * 0.05, r * 0.2, l.eye, 1.0);
        cv.Glow(c.x + r * 0.38, c.y + r * 0.05, r * 0.2, l.eye, 1.0);
    }
}

}  // namespace

// A demon standing on bent legs, horned, bat-winged, claws ready; `skull` gives it a bare skull.
Point DrawDemon(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, bool skull) {
    const double s = f.s;
    const double hip = f.ground - s * (0.36 - p.down * 0.16) - p.bob * s;
    const double neck = hip - s * 0.3;
    const double x = f.cx + p.lunge * s * 0.1;
    const Colour dark = Shade(l.body, -0.3), wing = Shade(l.accent, -0.25);
    // Wings behind.
    for (int k = 0; k < 2; ++k) {
        const double side = k ? 0.1 : -0.12;
        const Point root{x + side * s, neck + s * 0.06};
        const Point tip{root.x - s * 0.32, root.y - s * (0.26 + 0.08 * p.flap)};
        cv.Polygon({root, tip, {tip.x + s * 0.02, tip.y + s * 0.2}, {root.x - s * 0.18, root.y + s * 0.18}, {root.x - s * 0.06, root.y + s * 0.14}},
                   k ? wing : Shade(wing, -0.2));
    }
    cv.Taper({x - s * 0.06, hip}, {x - s * 0.34, f.ground - s * 0.08 + p.flap * s * 0.03}, s * 0.03, s * 0.01, dark);   // tail
    // Legs: thigh forward, shin back, a hoof.
    for (int k = 0; k < 2; ++k) {
        const double off = (k ? 0.06 : -0.06) * s + (k ? 1 : -1) * p.flap * s * 0.04;
        const Point knee{x + off + s * 0.08, hip + s * 0.16};
        const Point foot{x + off - s * 0.02, f.ground - s * 0.03};
        cv.Taper({x + off * 0.5, hip}, knee, s * 0.07, s * 0.05, k ? l.body : dark);
        cv.Taper(knee, foot, s * 0.05, s * 0.035, k ? l.body : dark);
    }
    cv.Taper({x, hip}, {x + s * 0.02, neck}, s * 0.1, s * 0.14, l.body);   // a broad chest
    cv.Ellipse(x + s * 0.03, neck + s * 0.12, s * 0.08, s * 0.06, Shade(l.body, 0.12));
    // Arms: the near one reaching ahead with claws. Holding a seized leader, both reach out to
    // it, elbows bent, the claws closing round it.
    const Point hand = p.holds > 0 ? p.hold[0] : Point{x + s * (0.22 + p.lunge * 0.4), neck + s * (0.18 - p.lunge * 0.3)};
    const Colour claw = FromRgb(0xF4F0E0);
    if (p.holds > 0) {
        const Point farShoulder{x - s * 0.06, neck + s * 0.04}, nearShoulder{x + s * 0.08, neck + s * 0.04};
        const Point farHand{hand.x - s * 0.02, hand.y - s * 0.07};
        const Point farElbow{(farShoulder.x + farHand.x) / 2, std::max(farShoulder.y, farHand.y) + s * 0.08};
        const Point nearElbow{(nearShoulder.x + hand.x) / 2, std::max(nearShoulder.y, hand.y) + s * 0.08};
        cv.Capsule(farShoulder, farElbow, s * 0.04, dark);
        cv.Capsule(farElbow, farHand, s * 0.036, dark);
        for (int k = -1; k <= 1; ++k) cv.Capsule(farHand, {farHand.x + s * 0.06, farHand.y + s * (0.03 + k * 0.03)}, s * 0.012, claw);
        cv.Capsule(nearShoulder, nearElbow, s * 0.045, l.body);
        cv.Capsule(nearElbow, hand, s * 0.04, l.body);
        for (int k = -1; k <= 1; ++k) cv.Capsule(hand, {hand.x + s * 0.06, hand.y + s * (k * 0.04 - 0.02)}, s * 0.012, claw);
    } else {
        cv.Capsule({x - s * 0.08, neck + s * 0.04}, {x - s * 0.14, neck + s * 0.24}, s * 0.04, dark);
        cv.Capsule({x + s * 0.08, neck + s * 0.04}, hand, s * 0.045, l.body);
        for (int k = -1; k <= 1; ++k) cv.Capsule(hand, {hand.x + s * 0.07, hand.y + k * s * 0.04}, s * 0.012, claw);
    }
    const Point head{x + s * 0.04, neck - s * 0.08};
    const Colour horn = FromRgb(0xE8DCC0);
    cv.Polygon({{head.x - s * 0.07, head.y - s * 0.05}, {head.x - s * 0.16, head.y - s * 0.22}, {head.x - s * 0.02, head.y - s * 0.09}}, horn);
    cv.Polygon({{head.x + s * 0.03, head.y - s * 0.09}, {head.x + s * 0.12, head.y - s * 0.24}, {head.x + s * 0.08, head.y - s * 0.04}}, horn);
    if (skull) {
        SkullFace(cv, head, s * 0.1, FromRgb(0xECE4CC), l, p.hurt);
    } else {
        cv.Ellipse(head.x, head.y, s * 0.1, s * 0.1, l.body);
        cv.Polygon({{head.x + s * 0.02, head.y + s * 0.05}, {head.x + s * 0.08, head.y + s * 0.05}, {head.x + s * 0.05, head.y + s * 0.1}}, FromRgb(0xF4F0E0));
        if (!p.hurt) {
            cv.Glow(head.x + s * 0.04, head.y - s * 0.02, s * 0.035, l.eye, 1.0);
        } else {
            Eye(cv, head.x + s * 0.04, head.y - s * 0.02, s * 0.03, l, true);
        }
    }
    return {head.x, head.y + s * 0.12};
}

// A ghost: a hooded shape trailing away to a wisp, a pale skull-like face, claws reaching.
Point DrawGhost(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double hover = p.down > 0 ? (1 - p.down) * 0.2 * s : (0.2 + p.bob * 1.5) * s;
    const Point head{f.cx + s * 0.04, f.ground - s * 0.72 - hover + p.down * s * 0.25};
    const Colour robe = WithAlpha(l.body, 0.88);
    const double trail = p.flap * s * 0.06;
    cv.Polygon({{head.x - s * 0.16, head.y - s * 0.02}, {head.x + s * 0.16, head.y}, {head.x + s * 0.2, head.y + s * 0.34},
                {head.x + s * 0.02 + trail, std::min(head.y + s * 0.52, f.ground - s * 0.06)},
                {head.x - s * 0.12 + trail, std::min(head.y + s * 0.6 + hover * 0.3, f.ground - s * 0.04)}, {head.x - s * 0.18, head.y + s * 0.36}},
               robe);
    const Point hand{head.x + s * (0.28 + p.lunge * 0.3), head.y + s * (0.22 - p.lunge * 0.2)};
    cv.Taper({head.x + s * 0.12, head.y + s * 0.16}, hand, s * 0.06, s * 0.03, Shade(robe, -0.1));
    for (int k = -1; k <= 1; ++k) cv.Capsule(hand, {hand.x + s * 0.06, hand.y + k * s * 0.03}, s * 0.01, FromRgb(0xE8E0D0));
    cv.Ellipse(head.x, head.y, s * 0.17, s * 0.16, Shade(l.body, -0.3));   // the hood
    cv.Ellipse(head.x + s * 0.04, head.y + s * 0.02, s * 0.1, s * 0.11, FromRgb(0xDCD8CC));   // the face
    cv.Ellipse(head.x + s * 0.01, head.y, s * 0.03, s * 0.04, kInk);
    cv.Ellipse(head.x + s * 0.08, head.y, s * 0.03, s * 0.04, kInk);
    cv.Ellipse(head.x + s * 0.05, head.y + s * 0.08, s * 0.03, s * (p.lunge > 0.2 ? 0.03 : 0.015), kInk);
    if (!p.hurt) cv.Glow(head.x + s * 0.08, head.y, s * 0.025, l.eye, 1.0);
    return {head.x, head.y + s * 0.17};
}

// A skull wraith: taller than a ghost and dark, a bare skull looking out of a tall black hood,
// the cloak falling to a jagged tattered hem that floats over the ground, two bony arms reaching
// out with long claws.
Point DrawWraith(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double hover = p.down > 0 ? (1 - p.down) * 0.16 * s : (0.12 + p.bob * 1.5) * s;
    const Point head{f.cx + s * 0.02, f.ground - s * 0.86 - hover + p.down * s * 0.3};
    const Colour cloak = l.body, inner = l.accent, bone = l.belly;
    const double sway = p.flap * s * 0.05;
    // The cloak: from the shoulders, widening down to a hem of five ragged points.
    const double hem = std::min(head.y + s * 0.78, f.ground - s * 0.03);
    std::vector<Point> robe{{head.x - s * 0.14, head.y - s * 0.06}, {head.x + s * 0.15, head.y - s * 0.04}, {head.x + s * 0.24, head.y + s * 0.4}};
    for (int k = 0; k <= 8; ++k) {
        const double x = head.x + s * (0.26 - 0.065 * k) + sway * (k / 8.0);
        const double y = k % 2 == 0 ? hem - s * 0.02 * (k % 4) : hem - s * 0.12;
        robe.push_back({x, y});
    }
    robe.push_back({head.x - s * 0.26, head.y + s * 0.38});
    // The far arm reaching back and down behind the cloak, bones and claws.
    const Point far{head.x - s * 0.3, head.y + s * 0.36};
    cv.Capsule({head.x - s * 0.08, head.y + s * 0.16}, far, s * 0.022, Shade(bone, -0.3));
    for (int k = -1; k <= 1; ++k) cv.Capsule(far, {far.x - s * 0.05, far.y + s * (0.05 + 0.02 * k)}, s * 0.01, Shade(bone, -0.3));
    cv.Polygon(robe, cloak);
    // The hood, tall and pointed, and the dark within it.
    cv.Polygon({{head.x - s * 0.17, head.y + s * 0.12}, {head.x - s * 0.1, head.y - s * 0.2}, {head.x - s * 0.02, head.y - s * 0.27},
                {head.x + s * 0.16, head.y - s * 0.04}, {head.x + s * 0.16, head.y + s * 0.14}},
               Shade(cloak, 0.12));
    cv.Ellipse(head.x + s * 0.03, head.y, s * 0.12, s * 0.13, inner);
    // The skull: the cranium, the eye holes with their cold lights, the nose hole, the teeth.
    cv.Ellipse(head.x + s * 0.04, head.y - s * 0.01, s * 0.09, s * 0.09, bone);
    cv.RoundRect(head.x - s * 0.01, head.y + s * 0.04, s * 0.1, s * 0.06, s * 0.02, bone);
    cv.Ellipse(head.x + s * 0.01, head.y - s * 0.01, s * 0.028, s * 0.03, kInk);
    cv.Ellipse(head.x + s * 0.08, head.y - s * 0.01, s * 0.028, s * 0.03, kInk);
    cv.Polygon({{head.x + s * 0.045, head.y + s * 0.02}, {head.x + s * 0.03, head.y + s * 0.045}, {head.x + s * 0.06, head.y + s * 0.045}}, kInk);
    for (int k = 0; k < 3; ++k) cv.Capsule({head.x + s * (0.01 + 0.03 * k), head.y + s * 0.07}, {head.x + s * (0.01 + 0.03 * k), head.y + s * 0.095}, s * 0.004, kInk);
    if (!p.hurt) {
        cv.Glow(head.x + s * 0.01, head.y - s * 0.01, s * 0.02, l.eye, 1.0);
        cv.Glow(head.x + s * 0.08, head.y - s * 0.01, s * 0.02, l.eye, 1.0);
    }
    // The near arm reaching ahead, further in the attack: a bony forearm out of a ragged sleeve,
    // four long claws.
    const Point elbow{head.x + s * (0.18 + p.lunge * 0.15), head.y + s * 0.26};
    const Point hand{elbow.x + s * (0.12 + p.lunge * 0.2), elbow.y - s * (0.04 + p.lunge * 0.1)};
    cv.Taper({head.x + s * 0.08, head.y + s * 0.16}, elbow, s * 0.07, s * 0.05, Shade(cloak, 0.06));
    cv.Capsule(elbow, hand, s * 0.022, bone);
    for (int k = -1; k <= 2; ++k) cv.Capsule(hand, {hand.x + s * 0.08, hand.y + k * s * 0.03}, s * 0.01, bone);
    return {head.x, head.y + s * 0.15};
}

// A will-o'-the-wisp: a flame floating over the ground with a small face.
Point DrawWisp(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double hover = p.down > 0 ? (1 - p.down) * 0.2 * s : (0.3 + p.bob * 1.5) * s;
    const Point c{f.cx, f.ground - s * 0.28 - hover};
    const double lick = p.flap * s * 0.06;
    cv.Glow(c.x, c.y, s * 0.32, WithAlpha(l.body, 0.6), 1.5);
    cv.Polygon({{c.x - s * 0.2, c.y}, {c.x - s * 0.1, c.y - s * 0.25}, {c.x - s * 0.06 + lick, c.y - s * 0.48}, {c.x + s * 0.04, c.y - s * 0.28},
                {c.x + s * 0.12 - lick, c.y - s * 0.4}, {c.x + s * 0.2, c.y - s * 0.05}, {c.x + s * 0.14, c.y + s * 0.14}, {c.x - s * 0.14, c.y + s * 0.14}},
               l.body);
    cv.Ellipse(c.x, c.y + s * 0.02, s * 0.14, s * 0.12, Shade(l.body, 0.5));
    if (p.hurt) {
        Eye(cv, c.x + s * 0.04, c.y, s * 0.025, l, true);
    } else {
        cv.Ellipse(c.x - s * 0.02, c.y, s * 0.02, s * 0.035, kInk);
        cv.Ellipse(c.x + s * 0.07, c.y, s * 0.02, s * 0.035, kInk);
    }
    return {c.x, c.y + s * 0.1};
}

// A skull floating in the air, jaw hanging.
Point DrawFlyingSkull(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double hover = p.down > 0 ? (1 - p.down) * 0.3 * s : (0.32 + p.bob * 1.5) * s;
    const Point c{f.cx, f.ground - s * 0.3 - hover};
    cv.Glow(c.x, c.y, s * 0.3, WithAlpha(l.eye, 0.35), 1.6);
    SkullFace(cv, c, s * 0.2 * (1 + p.stretch * 0.3), l.body, l, p.hurt);
    return {c.x, c.y + s * 0.22};
}

// A mummy: a person wrapped in bandages, arms held out ahead.
Point DrawMummy(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double fall = p.down;
    const double hip = f.ground - s * (0.42 - fall * 0.2) - p.bob * s;
    const double neck = hip - s * (0.34 - fall * 0.1);
    const double lean = fall * 0.2 * s + p.lunge * 0.1 * s;
    const Colour wrap = l.body, dark = Shade(l.body, -0.3);
    auto wrapped = [&](Point a, Point b, double r, const Colour& c) {
        cv.Capsule(a, b, r, c);
        for (int k = 1; k < 4; ++k) {
            const Point m{a.x + (b.x - a.x) * k / 4.0, a.y + (b.y - a.y) * k / 4.0};
            cv.Capsule({m.x - r * 0.8, m.y - r * 0.3}, {m.x + r * 0.8, m.y + r * 0.3}, r * 0.2, Shade(c, -0.25));
        }
    };
    const double step = p.flap * s * 0.06;
    wrapped({f.cx, hip}, {f.cx - s * 0.05 - step, f.ground - s * 0.04}, s * 0.05, dark);
    const Point farHand = p.holds > 0 ? Point{p.hold[0].x - s * 0.04, p.hold[0].y + s * 0.08} : Point{f.cx + s * 0.22 + lean, neck + s * 0.08};
    wrapped({f.cx - s * 0.1 + lean, neck + s * 0.05}, farHand, s * 0.04, dark);
    wrapped({f.cx, hip}, {f.cx + lean, neck}, s * 0.1, wrap);
    wrapped({f.cx, hip}, {f.cx + s * 0.06 + step, f.ground - s * 0.04}, s * 0.05, wrap);
    if (p.holds > 0) {
        // Holding a seized leader: both wrapped arms reach up to it, the loose ends of their
        // bandages winding round it.
        const Point hand = p.hold[0];
        wrapped({f.cx + s * 0.06 + lean, neck + s * 0.06}, hand, s * 0.045, wrap);
        const Point far{hand.x - s * 0.04, hand.y + s * 0.08};
        for (int k = 0; k < 3; ++k) {
            const double a = -kPi / 2 + k * kPi / 3;
            cv.Capsule(hand, {hand.x + std::cos(a) * s * 0.12, hand.y + std::sin(a) * s * 0.08}, s * 0.018, Shade(wrap, -0.1));
        }
        cv.Capsule(far, {far.x + s * 0.1, far.y + s * 0.02}, s * 0.018, Shade(wrap, -0.1));
    } else {
        wrapped({f.cx + s * 0.06 + lean, neck + s * 0.06}, {f.cx + s * (0.3 + p.lunge * 0.2) + lean, neck + s * 0.04}, s * 0.045, wrap);
    }
    const Point head{f.cx + s * 0.03 + lean, neck - s * 0.1};
    cv.Ellipse(head.x, head.y, s * 0.1, s * 0.11, wrap);
    cv.Capsule({head.x - s * 0.09, head.y - s * 0.04}, {head.x + s * 0.09, head.y - s * 0.02}, s * 0.015, dark);
    cv.Capsule({head.x - s * 0.09, head.y + s * 0.05}, {head.x + s * 0.09, head.y + s * 0.07}, s * 0.015, dark);
    if (!p.hurt) {
        cv.Glow(head.x + s * 0.05, head.y + s * 0.01, s * 0.03, l.eye, 1.0);
    } else {
        Eye(cv, head.x + s * 0.05, head.y + s * 0.01, s * 0.025, l, true);
    }
    return {head.x, head.y + s * 0.12};
}

// A headless knight in dark armour: the sword hand where a skeleton fighter's is (the game lays
// its sword there), its helmed head carried under the other arm.
Point DrawHeadlessKnight(Canvas& cv, const CellBox& cell, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    if (p.down > 0.7) {   // fallen: armour pieces on the ground
        cv.RoundRect(f.cx - s * 0.3, f.ground - s * 0.12, s * 0.4, s * 0.1, s * 0.03, l.body);
        cv.Ellipse(f.cx + s * 0.2, f.ground - s * 0.08, s * 0.08, s * 0.07, Shade(l.body, 0.15));
        cv.Capsule({f.cx - s * 0.35, f.ground - s * 0.03}, {f.cx - s * 0.05, f.ground - s * 0.03}, s * 0.03, Shade(l.body, -0.2));
        return {f.cx, f.ground - s * 0.12};   // its sword lies on the ground by it, held by no hand
    }
    const double cx = cell.x + cell.w / 2.0 + p.lunge * s * 0.15;
    const double hip = -s * (0.4 - p.down * 0.15) - p.bob * s;
    const double neck = hip - s * 0.32;
    const double sway = p.flap * 0.1 * s;
    const Colour plate = l.body, dark = Shade(l.body, -0.35), shine = Shade(l.body, 0.3);
    cv.Taper({cx, f.ground + hip}, {cx - 0.06 * s + sway, f.ground - s * 0.03}, s * 0.05, s * 0.04, dark);
    const SkullArm arm = SkullArmOf(cx, f.ground, s, p);
    const double topX = cx + p.lunge * 0.2 * s, topY = f.ground + neck;
    // A breastplate with square shoulders and no head above them.
    cv.Polygon({{cx - s * 0.08, f.ground + hip}, {cx + s * 0.08, f.ground + hip}, {topX + s * 0.13, topY + s * 0.02}, {topX + s * 0.1, topY - s * 0.02},
                {topX - s * 0.1, topY - s * 0.02}, {topX - s * 0.13, topY + s * 0.02}},
               plate);
    cv.Capsule({cx - s * 0.05, f.ground + hip}, {cx + s * 0.05, f.ground + hip}, s * 0.03, Shade(l.accent, 0.1));   // a belt
    cv.Taper({cx, f.ground + hip}, {cx + 0.08 * s - sway, f.ground - s * 0.03}, s * 0.05, s * 0.04, plate);
    // The far arm carries the helmed head at the hip: a steel helm with a dark visor slit.
    const Point heldHead{cx - s * 0.12, f.ground + hip - s * 0.06};
    cv.Capsule({topX - s * 0.1, topY + s * 0.04}, heldHead, s * 0.04, dark);
    cv.Ellipse(heldHead.x, heldHead.y, s * 0.085, s * 0.09, FromRgb(0xA8B0C0));
    cv.Capsule({heldHead.x - s * 0.02, heldHead.y}, {heldHead.x + s * 0.08, heldHead.y}, s * 0.018, kInk);
    cv.Ellipse(arm.shoulder.x, arm.shoulder.y, s * 0.07, s * 0.05, shine);   // a pauldron
    cv.Capsule(arm.shoulder, arm.hand, s * 0.035, plate);
    cv.Ellipse(arm.hand.x, arm.hand.y, s * 0.03, s * 0.03, dark);
    RecordHand(cell, "skeleton", arm.hand);
    if (!l.armed) cv.Capsule(arm.hand, {arm.hand.x + s * 0.1, arm.hand.y - s * 0.35}, s * 0.02, FromRgb(0x9AA0A8));
    // No head: the open neck of the armour, a faint wisp rising from it.
    const Point stump{topX, topY - s * 0.01};
    cv.Ellipse(stump.x, stump.y, s * 0.05, s * 0.02, kInk);
    cv.Capsule({stump.x, stump.y - s * 0.02}, {stump.x - s * 0.02, stump.y - s * 0.08}, s * 0.012, FromRgb(0x9A80D0, 0.7));
    return {stump.x, stump.y + s * 0.04};
}

// A necromancer: a summoner of the dead, as tall as a lich but nothing like its plain hooded
// robe. A bare skull looks out of a hood with two hooked horns rising from it; a tall collar of
// bone spikes stands up behind the head; its far hand, raised behind it with a green ghost-fire
// in it, holds out a cape lined blood red that spreads from there down to a scalloped hem on the
// ground; a necklace of small skulls and ribs of bone lie on its narrow robe; its near hand holds
// high a staff crowned with a horned skull whose eyes burn green, the fire growing as it casts.
Point DrawNecromancer(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double x = f.cx;
    const double drop = p.down * s * 0.35;
    const double top = f.ground - s * 0.8 + drop - p.bob * s;
    const double hem = f.ground - p.bob * s;
    const Colour robe = l.body, dark = Shade(l.body, -0.35), lining = l.accent, bone = l.belly, horn = Shade(l.belly, -0.2);
    const double cast = std::max(0.0, p.lunge);

    // The cape: its edge held up and out behind by the raised far hand, spread wide from there
    // down to a hem of scallops along the ground, wider as it strides and casts; dark outside,
    // its red lining showing within in folds. A green ghost-fire burns in the raised hand.
    const double spread = 0.47 + p.flap * 0.03 + cast * 0.04;
    const double capeTop = top + s * 0.16;
    const Point raised{x - s * (0.3 + cast * 0.04), top + s * (0.14 - cast * 0.06 + p.flap * 0.015)};
    std::vector<Point> cape{{x + s * 0.04, capeTop}, {x - s * 0.08, capeTop - s * 0.01}, raised, {x - s * spread, hem - s * 0.06}};
    constexpr int kScallops = 5;
    for (int k = 1; k <= 2 * kScallops; ++k) {
        const double t = static_cast<double>(k) / (2 * kScallops);
        cape.push_back({x - s * spread + (s * spread - s * 0.04) * t, k % 2 ? hem - s * 0.005 : hem - s * 0.055});
    }
    cv.Polygon(cape, dark);
    cv.Polygon({{x - s * 0.05, capeTop + s * 0.05}, {raised.x + s * 0.05, raised.y + s * 0.07}, {x - s * (spread - 0.05), hem - s * 0.08},
                {x - s * 0.07, hem - s * 0.07}},
               lining);
    for (int k = 0; k < 3; ++k) {
        const Point from{raised.x + s * (0.07 + 0.04 * k), raised.y + s * (0.1 + 0.02 * k)};
        cv.Capsule(from, {x - s * (spread - 0.1 - 0.11 * k) + p.flap * s * 0.01, hem - s * 0.09}, s * 0.009, Shade(lining, -0.3));
    }
    cv.Taper({x - s * 0.06, top + s * 0.22}, raised, s * 0.045, s * 0.03, Shade(robe, -0.15));   // the far arm
    if (!p.hurt) cv.Glow(raised.x, raised.y - s * 0.02, s * (0.05 + cast * 0.05), WithAlpha(l.eye, 0.8), 1.3);
    cv.Ellipse(raised.x, raised.y, s * 0.025, s * 0.024, bone);

    // The collar: a fan of bone spikes standing up behind the head, on a dark band.
    const Point collar{x - s * 0.06, top + s * 0.18};
    const double spikes[][3] = {{-0.2, -0.02, 0.05}, {-0.14, -0.13, 0.045}, {-0.05, -0.16, 0.04}, {0.03, -0.06, 0.035}};
    for (const auto& sp : spikes) {
        const Point tip{x + s * sp[0], top + s * sp[1]};
        cv.Polygon({{collar.x - s * sp[2] + (tip.x - collar.x) * 0.15, collar.y}, tip, {collar.x + s * sp[2] + (tip.x - collar.x) * 0.15, collar.y}}, bone);
    }
    cv.Ellipse(collar.x, collar.y, s * 0.14, s * 0.06, dark);

    // The robe, narrow and dark, falling straight to the ground.
    cv.Polygon({{x - s * 0.09, top + s * 0.16}, {x + s * 0.09, top + s * 0.16}, {x + s * 0.17, hem}, {x - s * 0.18, hem}}, robe);
    cv.Polygon({{x + s * 0.02, top + s * 0.2}, {x + s * 0.08, top + s * 0.2}, {x + s * 0.13, hem}, {x + s * 0.04, hem}}, Shade(robe, 0.12));
    // Ribs of bone over the chest and a belt of bone with a skull for a buckle.
    for (int k = 0; k < 3; ++k) {
        const double y = top + s * (0.27 + 0.055 * k);
        cv.Capsule({x - s * (0.05 - 0.01 * k), y}, {x + s * (0.07 - 0.01 * k), y + s * 0.012}, s * 0.011, bone);
    }
    cv.Capsule({x + s * 0.01, top + s * 0.25}, {x + s * 0.01, top + s * 0.39}, s * 0.01, bone);
    const double belt = top + s * 0.46;
    cv.Capsule({x - s * 0.11, belt}, {x + s * 0.12, belt + s * 0.01}, s * 0.018, Shade(lining, -0.2));
    cv.Ellipse(x + s * 0.05, belt, s * 0.03, s * 0.028, bone);
    cv.Ellipse(x + s * 0.04, belt - s * 0.004, s * 0.008, s * 0.009, kInk);
    cv.Ellipse(x + s * 0.062, belt - s * 0.004, s * 0.008, s * 0.009, kInk);

    // The head: a bare skull in a dark hood, two dark horns rising from its crown, bending back
    // and hooking forward at their tips.
    const Point head{x + s * 0.03, top + s * 0.1};
    const Colour hornDark = FromRgb(0x4A3A2E);
    for (int k = 0; k < 2; ++k) {
        const double off = k ? 0.03 : -0.03;
        const Point root{head.x + s * off, head.y - s * 0.07};
        const Point bend{root.x - s * 0.06, root.y - s * 0.1};
        const Point tip{bend.x + s * 0.05, bend.y - s * 0.07};
        const Colour c = k ? hornDark : Shade(hornDark, -0.35);
        cv.Taper(root, bend, s * 0.026, s * 0.018, c);
        cv.Taper(bend, tip, s * 0.018, s * 0.004, c);
    }
    cv.Ellipse(head.x - s * 0.01, head.y, s * 0.1, s * 0.105, dark);   // the hood
    cv.Ellipse(head.x + s * 0.03, head.y + s * 0.005, s * 0.06, s * 0.065, bone);
    cv.RoundRect(head.x + s * 0.0, head.y + s * 0.04, s * 0.065, s * 0.04, s * 0.012, bone);   // the jaw
    for (int k = 0; k < 3; ++k) cv.Capsule({head.x + s * (0.012 + 0.02 * k), head.y + s * 0.055}, {head.x + s * (0.012 + 0.02 * k), head.y + s * 0.075}, s * 0.004, kInk);
    if (p.hurt) {
        Eye(cv, head.x + s * 0.045, head.y - s * 0.005, s * 0.02, l, true);
    } else {
        cv.Ellipse(head.x + s * 0.015, head.y - s * 0.005, s * 0.016, s * 0.018, kInk);
        cv.Ellipse(head.x + s * 0.06, head.y - s * 0.005, s * 0.016, s * 0.018, kInk);
        cv.Glow(head.x + s * 0.015, head.y - s * 0.005, s * 0.014, l.eye, 1.0);
        cv.Glow(head.x + s * 0.06, head.y - s * 0.005, s * 0.014, l.eye, 1.0);
    }
    // A necklace of three small skulls under the chin.
    for (int k = 0; k < 3; ++k) {
        const Point at{x - s * 0.04 + k * s * 0.05, top + s * (0.21 + (k == 1 ? 0.015 : 0.0))};
        cv.Ellipse(at.x, at.y, s * 0.02, s * 0.02, bone);
        cv.Ellipse(at.x + s * 0.006, at.y - s * 0.002, s * 0.005, s * 0.006, kInk);
    }

    // The near arm holding the staff high; casting, it thrusts the staff ahead and up.
    const Point shoulder{x + s * 0.05, top + s * 0.22};
    const Point hand{x + s * (0.2 + cast * 0.25), top + s * (0.34 - cast * 0.16)};
    cv.Taper(shoulder, hand, s * 0.05, s * 0.035, Shade(robe, 0.06));
    const Point staffTop{hand.x + s * 0.03, hand.y - s * 0.3};
    cv.Capsule({hand.x - s * 0.025, std::min(hand.y + s * 0.38, hem - s * 0.04)}, staffTop, s * 0.016, FromRgb(0x4A3A2A));
    cv.Ellipse(hand.x, hand.y, s * 0.028, s * 0.026, bone);
    // The staff's horned skull, its eyes burning green, the fire gathering round it as it casts.
    const Point skull{staffTop.x, staffTop.y - s * 0.05};
    if (!p.hurt) cv.Glow(skull.x, skull.y, s * (0.06 + cast * 0.1), WithAlpha(l.eye, 0.7), 1.4);
    for (int side = -1; side <= 1; side += 2) {
        cv.Taper({skull.x + side * s * 0.03, skull.y - s * 0.02}, {skull.x + side * s * 0.075, skull.y - s * 0.065}, s * 0.014, s * 0.004, horn);
    }
    cv.Ellipse(skull.x, skull.y, s * 0.045, s * 0.042, bone);
    cv.RoundRect(skull.x - s * 0.025, skull.y + s * 0.02, s * 0.05, s * 0.03, s * 0.01, bone);
    cv.Ellipse(skull.x - s * 0.016, skull.y, s * 0.012, s * 0.014, kInk);
    cv.Ellipse(skull.x + s * 0.016, skull.y, s * 0.012, s * 0.014, kInk);
    if (!p.hurt) {
        cv.Glow(skull.x - s * 0.016, skull.y, s * 0.012, l.eye, 1.0);
        cv.Glow(skull.x + s * 0.016, skull.y, s * 0.012, l.eye, 1.0);
    }
    return {head.x, head.y + s * 0.12};
}

}  // namespace kit
