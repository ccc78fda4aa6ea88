// kit/paint_creatures_land.cpp: body plans of their own on the ground: beasts on four legs (the
// dog, the cat, the black panther, the sheep, the pig, the deer, the griffin), crawlers (the
// scorpion, the spider, the crab, the snake) and plants (the biting plant, the cactus).
#include <algorithm>
#include <cmath>
#include <functional>

#include "kit/figure_creatures.h"

namespace kit {

namespace {

// A four-legged animal's frame: body size, leg length, where the head sits, in creature sizes.
struct FourLegs {
    double bodyW, bodyH, legLen, legW, headR, neckUp, headAhead;
};
struct FourLegsDrawn {
    Point body, head, tailRoot;
};
// Legs, body and head of a four-legged animal; the caller adds the tail first (behind) and ears,
// snout and markings after.
FourLegsDrawn FourLegsAt(const BodyFrame& f, const CreaturePose& p, const FourLegs& k) {
    FourLegsDrawn d;
    const double s = f.s;
    const double leg = k.legLen * (1 - p.down * 0.75);
    const double by = f.ground - s * (leg + k.bodyH * 0.8) - p.bob * s;
    d.body = {f.cx, by};
    d.tailRoot = {f.cx - s * k.bodyW * 0.9 * f.sq, by - s * k.bodyH * 0.3};
    return d;
}
void FourLegsLegs(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const FourLegs& k, const FourLegsDrawn& d,
                  const Colour& legs, bool front) {
    const double s = f.s;
    for (int k2 = 0; k2 < 2; ++k2) {
        const bool hind = k2 == 0;
        const double lx = d.body.x + (hind ? -0.62 : 0.6) * k.bodyW * s * f.sq + (front ? 0.05 * s : 0);
        const double swing = (front == hind ? 1 : -1) * p.flap * 0.1 * s * (1 - p.down);
        const Point top{lx, d.body.y + k.bodyH * 0.4 * s};
        const Point foot{lx + swing + (p.down > 0.5 ? (hind ? -0.08 : 0.08) * s : 0), f.ground - k.legW * s * 0.5};
        cv.Capsule(top, foot, k.legW * s * 0.5, front ? legs : Shade(legs, -0.25));
    }
}
FourLegsDrawn DrawFourLegs(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const FourLegs& k, const Colour& body,
                           const Colour& legs, const Colour& headColour, const std::function<void(const FourLegsDrawn&)>& behind) {
    FourLegsDrawn d = FourLegsAt(f, p, k);
    const double s = f.s;
    d.head = {d.body.x + s * (k.bodyW * f.sq + k.headAhead + p.lunge * 0.2), d.body.y - s * (k.neckUp - p.down * k.neckUp * 0.5)};
    if (behind) behind(d);
    FourLegsLegs(cv, f, p, k, d, legs, false);
    cv.Taper({d.body.x + s * k.bodyW * 0.6, d.body.y}, d.head, s * k.bodyH * 0.5, s * k.headR * 0.6, body);
    cv.Ellipse(d.body.x, d.body.y, s * k.bodyW * f.sq, s * k.bodyH / f.sq, body);
    FourLegsLegs(cv, f, p, k, d, legs, true);
    cv.Ellipse(d.head.x, d.head.y, s * k.headR, s * k.headR * 0.9, headColour);
    return d;
}

}  // namespace

Point DrawDog(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.3, 0.16, 0.2, 0.09, 0.17, 0.24, 0.1};
    const Colour ear = Shade(l.belly, -0.35);
    const auto d = DrawFourLegs(cv, f, p, k, l.body, l.body, l.body, [&](const FourLegsDrawn& b) {
        // The tail curled up over the back.
        cv.Capsule(b.tailRoot, {b.tailRoot.x - s * 0.08, b.tailRoot.y - s * 0.14}, s * 0.045, l.body);
        cv.Capsule({b.tailRoot.x - s * 0.08, b.tailRoot.y - s * 0.14}, {b.tailRoot.x + s * 0.02, b.tailRoot.y - s * 0.2}, s * 0.04, l.body);
    });
    cv.Ellipse(d.head.x + s * 0.14, d.head.y + s * 0.05, s * 0.1, s * 0.075, l.belly);   // muzzle
    cv.Ellipse(d.head.x + s * 0.23, d.head.y + s * 0.02, s * 0.035, s * 0.03, kInk);      // nose
    if (p.lunge > 0.2) cv.Ellipse(d.head.x + s * 0.16, d.head.y + s * 0.12, s * 0.05, s * 0.03, FromRgb(0xD85060));
    // Floppy ears hanging down beside the head.
    cv.Ellipse(d.head.x - s * 0.08, d.head.y + s * 0.02, s * 0.06, s * 0.12, ear);
    Eye(cv, d.head.x + s * 0.05, d.head.y - s * 0.04, s * 0.035, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2 - s * 0.02};
}

Point DrawCat(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.3, 0.13, 0.22, 0.07, 0.15, 0.22, 0.06};
    const Colour patchA = FromRgb(0xE09040), patchB = FromRgb(0x3A3030);
    const auto d = DrawFourLegs(cv, f, p, k, l.body, l.body, l.body, [&](const FourLegsDrawn& b) {
        // The tail raised high, its tip curled forward.
        const Point mid{b.tailRoot.x - s * 0.12, b.tailRoot.y - s * 0.22};
        cv.Taper(b.tailRoot, mid, s * 0.04, s * 0.035, patchB);
        cv.Taper(mid, {mid.x + s * 0.05, mid.y - s * 0.12 + p.flap * s * 0.02}, s * 0.035, s * 0.025, patchB);
    });
    cv.Ellipse(d.body.x - s * 0.1, d.body.y - s * 0.05, s * 0.11, s * 0.07, patchA);
    cv.Ellipse(d.body.x + s * 0.1, d.body.y - s * 0.07, s * 0.08, s * 0.05, patchB);
    // Pointed ears, one orange, one black.
    cv.Polygon({{d.head.x - s * 0.12, d.head.y - s * 0.05}, {d.head.x - s * 0.1, d.head.y - s * 0.26}, {d.head.x - s * 0.01, d.head.y - s * 0.12}}, patchA);
    cv.Polygon({{d.head.x + s * 0.0, d.head.y - s * 0.12}, {d.head.x + s * 0.08, d.head.y - s * 0.27}, {d.head.x + s * 0.13, d.head.y - s * 0.07}}, patchB);
    cv.Ellipse(d.head.x + s * 0.14, d.head.y + s * 0.05, s * 0.025, s * 0.02, FromRgb(0xE07080));
    for (int w = -1; w <= 1; ++w) {
        cv.Capsule({d.head.x + s * 0.12, d.head.y + s * 0.07}, {d.head.x + s * 0.27, d.head.y + s * (0.05 + 0.04 * w)}, s * 0.006, FromRgb(0x404040));
    }
    if (p.lunge > 0.2) {
        // A paw raised to scratch.
        cv.Capsule({d.body.x + s * 0.2, d.body.y}, {d.head.x + s * 0.12, d.head.y + s * 0.2}, s * 0.04, l.body);
    }
    Eye(cv, d.head.x + s * 0.05, d.head.y - s * 0.03, s * 0.035, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2 - s * 0.02};
}

// A black panther: a long, low body with deep, heavy shoulders, a tucked belly and a rounded
// rump on short legs with broad paws; a small broad head carried low and forward on a thick
// neck, with small round ears; a long, thick tail falling low behind the hind legs and curling up
// at its tip. The coat is black with a cold sheen along the back and brow and faint darker
// rosettes. It springs with its fore-body stretched low, a forepaw raised and its jaws open;
// lying, its head sinks over its forepaws.
Point DrawPanther(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    // The unit it is drawn in: standing, its ears' tips are 0.86 of it over the ground.
    const double h = f.s * 0.7;
    const Colour coat = l.body, sheen = l.belly, rosette = l.accent, far = Shade(coat, -0.35);
    const double down = p.down, pounce = std::max(0.0, p.lunge), shrink = std::max(0.0, -p.lunge);
    const bool springs = pounce >= 0.2;
    // The frame carries a lunge forward; the spring stays inside the panther's own outline (the
    // hind legs gather under it as the fore-body reaches), so it is taken back out here.
    const double x0 = f.cx + h * 0.07 - p.lunge * f.s * 0.15 - pounce * h * 0.1;
    // A small bob stretches the legs; a leap lifts the whole panther off the ground, its forelegs
    // reaching ahead and its hind legs trailing.
    const double ground = f.ground, lift = p.bob * h * 1.15, air = std::max(0.0, lift - h * 0.06);
    const double leap = std::clamp(air / (h * 0.15), 0.0, 1.0);
    const double belly = ground - h * 0.28 * (1 - 0.8 * down) - lift;   // the underline
    const double along = std::clamp(f.sq, 0.94, 1.04);   // squash and stretch along the back, a little
    const Point haunch{x0 - h * 0.3 * along + pounce * h * 0.08, belly - h * 0.22};
    const Point chest{x0 + h * 0.17 * along, belly - h * 0.27 + pounce * h * 0.1};
    const Point head{x0 + h * (0.39 + 0.1 * pounce - 0.08 * shrink), belly - h * (0.44 - 0.28 * down) + pounce * h * 0.18};
    // The tail, behind everything: from the top of the rump it falls back and down in a long
    // curve clear of the hind legs nearly to the ground, and its tip curls up (higher as the
    // panther springs, lying on the ground as it lies).
    {
        const Point root{haunch.x - h * 0.1, haunch.y - h * 0.12};
        const double low = std::min(ground - h * 0.08 - air, root.y + h * 0.5);
        const double curl = h * (0.2 + 0.2 * pounce + 0.04 * p.flap) * (1 - 0.7 * down);
        const Point c1{root.x - h * 0.22, root.y - h * 0.02}, c2{root.x - h * 0.17, low + h * 0.1};
        const Point tip{root.x - h * 0.26, low - curl};
        Point last = root;
        constexpr int kSteps = 16;
        for (int k = 1; k <= kSteps; ++k) {
            const double t = static_cast<double>(k) / kSteps, u = 1 - t, t0 = t - 1.0 / kSteps;
            const Point at{u * u * u * root.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * tip.x,
                           u * u * u * root.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * tip.y};
            cv.Taper(last, at, h * (0.055 - 0.02 * t0), h * (0.055 - 0.02 * t), coat);
            last = at;
        }
        cv.Ellipse(tip.x, tip.y, h * 0.036, h * 0.036, coat);
    }
    // A leg from its top to its paw: tapering, a broad paw on the ground.
    const double pawY = ground - h * 0.04 - air;
    const auto legTo = [&](const Point& top, const Point& paw, double r, const Colour& c) {
        cv.Taper(top, paw, r, r * 0.65, c);
        cv.Ellipse(paw.x + r * 0.35, paw.y, r * 1.0, r * 0.6, c);
    };
    const double stride = p.flap * h * 0.09 * (1 - down);
    // The hind legs: a muscled thigh from the haunch down and back to the hock, the shank forward
    // and down to the paw; the far legs darker, behind the body.
    const auto hindLeg = [&](double dx, double swing, const Colour& c) {
        const Point hip{haunch.x + dx, haunch.y + h * 0.02};
        const Point paw{hip.x + h * 0.04 + swing + down * h * 0.12 + pounce * h * 0.06 - leap * h * 0.1, pawY - leap * h * 0.04};
        const Point hock{paw.x - h * 0.09, paw.y - h * 0.15 * (1 - 0.6 * down)};
        cv.Taper(hip, hock, h * 0.12, h * 0.045, c);
        legTo(hock, paw, h * 0.045, c);
    };
    const auto foreLeg = [&](double dx, double swing, const Colour& c) {
        const Point top{chest.x + dx, chest.y + h * 0.06};
        legTo(top, {top.x + swing + down * h * 0.16 + leap * h * 0.12, pawY - leap * h * 0.06}, h * 0.07, c);
    };
    hindLeg(h * 0.06, -stride, far);
    if (!springs) foreLeg(h * 0.05, stride, far);
    // The body: a long barrel from rump to chest, slung low, the shoulders deep.
    cv.Taper({haunch.x, haunch.y - h * 0.03}, {chest.x, chest.y - h * 0.03}, h * 0.13, h * 0.16, coat);
    cv.Ellipse(haunch.x, haunch.y, h * 0.14, h * 0.18, coat);
    cv.Ellipse(chest.x, chest.y, h * 0.15, h * 0.25, coat);
    // The neck, thick, reaching forward and down into the head.
    cv.Taper({chest.x + h * 0.04, chest.y - h * 0.1}, head, h * 0.13, h * 0.09, coat);
    // The sheen along the back up over the shoulder, and faint rosettes on the flank.
    cv.Taper({haunch.x - h * 0.06, haunch.y - h * 0.15}, {chest.x - h * 0.02, chest.y - h * 0.22}, h * 0.02, h * 0.03, sheen);
    // Each rosette a broken ring of small spots, on the flank between the legs.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3 - r; ++c) {
            const double t = 0.3 + 0.2 * c + 0.1 * r;
            const Point at{haunch.x + (chest.x - haunch.x) * t, haunch.y + (chest.y - haunch.y) * t - h * (0.06 - 0.1 * r)};
            for (int k = 0; k < 5; ++k) {
                const double a = kPi * (0.25 + 0.4 * k);
                cv.Ellipse(at.x + std::cos(a) * h * 0.036, at.y + std::sin(a) * h * 0.032, h * 0.014, h * 0.012, Lerp(coat, rosette, 0.7));
            }
        }
    }
    hindLeg(-h * 0.02, stride, coat);
    // The far forepaw planted under the chest as the panther springs, the near one raised in
    // front of it (drawn over the head, below).
    if (springs) {
        foreLeg(h * 0.02, -h * 0.04, far);
    } else {
        foreLeg(-h * 0.03, -stride, coat);
    }
    // The head: a round crown, a short broad muzzle, small round ears set on the back of it.
    cv.Ellipse(head.x - h * 0.09, head.y - h * 0.09, h * 0.045, h * 0.042, far);     // the far ear
    cv.Ellipse(head.x - h * 0.03, head.y - h * 0.1, h * 0.045, h * 0.042, coat);     // the near ear
    cv.Ellipse(head.x, head.y, h * 0.11, h * 0.095, coat);
    cv.Ellipse(head.x + h * 0.09, head.y + h * 0.03, h * 0.065, h * 0.052, coat);   // the muzzle
    cv.Capsule({head.x - h * 0.07, head.y - h * 0.07}, {head.x + h * 0.04, head.y - h * 0.075}, h * 0.014, sheen);   // the brow
    cv.Ellipse(head.x + h * 0.145, head.y + h * 0.01, h * 0.022, h * 0.018, FromRgb(0x4A4450));   // the nose
    if (springs) {
        // The jaws open: a red mouth behind white fangs.
        cv.Polygon({{head.x + h * 0.04, head.y + h * 0.05}, {head.x + h * 0.16, head.y + h * 0.045}, {head.x + h * 0.11, head.y + h * 0.14}},
                   FromRgb(0x7A1E28));
        for (int k = 0; k < 2; ++k) {
            const double tx = head.x + h * (0.085 + 0.05 * k);
            cv.Polygon({{tx - h * 0.014, head.y + h * 0.045}, {tx + h * 0.014, head.y + h * 0.045}, {tx, head.y + h * 0.09}}, FromRgb(0xF4F0E4));
        }
    }
    if (springs) {
        // The near forepaw raised to strike under the open jaws, claws out, the sheen along it.
        const Point shoulder{chest.x + h * 0.04, chest.y - h * 0.02}, paw{head.x + h * 0.06, head.y + h * 0.2};
        cv.Taper(shoulder, paw, h * 0.075, h * 0.05, coat);
        cv.Capsule({shoulder.x + h * 0.02, shoulder.y - h * 0.05}, {paw.x - h * 0.01, paw.y - h * 0.045}, h * 0.012, sheen);
        cv.Ellipse(paw.x + h * 0.02, paw.y, h * 0.06, h * 0.045, coat);
        for (int k = -1; k <= 1; ++k) {
            cv.Capsule({paw.x + h * 0.05, paw.y + k * h * 0.026}, {paw.x + h * 0.09, paw.y + k * h * 0.03 + h * 0.02}, h * 0.01,
                       FromRgb(0xE8E4DA));
        }
    }
    for (int w = -1; w <= 1; w += 2) {
        cv.Capsule({head.x + h * 0.12, head.y + h * 0.05}, {head.x + h * 0.18, head.y + h * (0.045 + 0.025 * w)}, h * 0.005, FromRgb(0x8A8894));
    }
    Eye(cv, head.x + h * 0.05, head.y - h * 0.02, h * 0.028, l, p.hurt);
    return {(chest.x + head.x) / 2, (chest.y + head.y) / 2 - h * 0.05};
}

Point DrawSheep(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.32, 0.2, 0.16, 0.07, 0.12, 0.14, 0.08};
    const Colour face = FromRgb(0x3A3438), wool = l.body;
    const auto d = DrawFourLegs(cv, f, p, k, wool, face, face, nullptr);
    // The fleece: round puffs all over the body.
    for (int k2 = 0; k2 < 9; ++k2) {
        const double a = k2 * 2 * kPi / 9;
        cv.Ellipse(d.body.x + std::cos(a) * s * 0.28 * f.sq, d.body.y + std::sin(a) * s * 0.16, s * 0.1, s * 0.09, Shade(wool, k2 % 2 ? -0.06 : 0.0));
    }
    cv.Ellipse(d.body.x, d.body.y, s * 0.3 * f.sq, s * 0.18, wool);
    cv.Ellipse(d.head.x - s * 0.05, d.head.y - s * 0.09, s * 0.09, s * 0.07, wool);   // a tuft on the head
    cv.Ellipse(d.head.x - s * 0.1, d.head.y + s * 0.01, s * 0.08, s * 0.035, Shade(face, 0.1));   // an ear sideways
    Eye(cv, d.head.x + s * 0.04, d.head.y - s * 0.02, s * 0.03, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2 - s * 0.02};
}

Point DrawPig(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.34, 0.2, 0.12, 0.08, 0.16, 0.08, 0.02};
    const auto d = DrawFourLegs(cv, f, p, k, l.body, Shade(l.body, -0.1), l.body, [&](const FourLegsDrawn& b) {
        // The curly tail.
        cv.Ring(b.tailRoot.x - s * 0.04, b.tailRoot.y - s * 0.03, s * 0.04, s * 0.025, Shade(l.body, -0.15));
    });
    cv.Ellipse(d.body.x, d.body.y + s * 0.08, s * 0.25, s * 0.08, l.belly);
    cv.Ellipse(d.head.x + s * 0.15, d.head.y + s * 0.03, s * 0.06, s * 0.07, Shade(l.body, -0.12));   // the snout
    cv.Ellipse(d.head.x + s * 0.17, d.head.y + s * 0.01, s * 0.012, s * 0.02, Shade(l.body, -0.55));
    cv.Ellipse(d.head.x + s * 0.17, d.head.y + s * 0.06, s * 0.012, s * 0.02, Shade(l.body, -0.55));
    cv.Polygon({{d.head.x - s * 0.08, d.head.y - s * 0.08}, {d.head.x + s * 0.02, d.head.y - s * 0.24}, {d.head.x + s * 0.06, d.head.y - s * 0.1}},
               Shade(l.body, -0.1));   // an ear tipped forward
    Eye(cv, d.head.x + s * 0.05, d.head.y - s * 0.04, s * 0.03, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2 - s * 0.02};
}

Point DrawDeer(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.28, 0.13, 0.3, 0.05, 0.11, 0.3, 0.06};
    const auto d = DrawFourLegs(cv, f, p, k, l.body, Shade(l.body, -0.1), l.body, [&](const FourLegsDrawn& b) {
        cv.Ellipse(b.tailRoot.x + s * 0.02, b.tailRoot.y, s * 0.05, s * 0.04, FromRgb(0xF4F0E8));   // the white tail
    });
    cv.Ellipse(d.body.x - s * 0.05, d.body.y - s * 0.04, s * 0.16, s * 0.05, Shade(l.body, 0.15));
    cv.Ellipse(d.head.x + s * 0.09, d.head.y + s * 0.04, s * 0.07, s * 0.05, l.body);   // the long face
    cv.Ellipse(d.head.x + s * 0.15, d.head.y + s * 0.05, s * 0.025, s * 0.02, kInk);
    cv.Ellipse(d.head.x - s * 0.07, d.head.y - s * 0.06, s * 0.06, s * 0.03, Shade(l.body, -0.15));   // an ear
    // Antlers: a beam up and back with tines.
    const Colour horn = FromRgb(0xE8DCC0);
    constexpr double size = 1.0;
    for (int side = 0; side < 2; ++side) {
        const double back = side ? 0.05 : -0.03;
        const Point root{d.head.x + s * back, d.head.y - s * 0.08};
        const Point top{root.x - s * 0.1 * size, root.y - s * 0.26 * size};
        cv.Capsule(root, top, s * 0.018, side ? horn : Shade(horn, -0.2));
        for (int t = 1; t <= 2; ++t) {
            const Point at{root.x + (top.x - root.x) * t / 3.0, root.y + (top.y - root.y) * t / 3.0};
            cv.Capsule(at, {at.x + s * 0.08 * size, at.y - s * 0.06 * size}, s * 0.014, side ? horn : Shade(horn, -0.2));
        }
    }
    Eye(cv, d.head.x + s * 0.03, d.head.y - s * 0.02, s * 0.03, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2 - s * 0.02};
}

// A griffin (or a hippogriff): a four-legged beast's body with an eagle's white head and hooked
// beak, wings raised over its back.
Point DrawGriffin(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.28, 0.14, 0.22, 0.07, 0.12, 0.26, 0.06};
    const Colour feathers = FromRgb(0xF0ECE0), wing = Shade(l.body, -0.2);
    const double beat = p.down > 0.5 ? -0.3 : p.flap;
    const auto d = DrawFourLegs(cv, f, p, k, l.body, Shade(l.body, -0.1), feathers, [&](const FourLegsDrawn& b) {
        cv.Taper(b.tailRoot, {b.tailRoot.x - s * 0.14, b.tailRoot.y + s * 0.06}, s * 0.03, s * 0.015, l.body);   // a lion's tail
        cv.Ellipse(b.tailRoot.x - s * 0.16, b.tailRoot.y + s * 0.07, s * 0.04, s * 0.035, Shade(l.body, -0.35));
        // The far wing, spread up and back behind the near one.
        const Point root{b.body.x - s * 0.04, b.body.y - s * 0.08};
        cv.Polygon({root, {root.x - s * 0.16, root.y - s * (0.5 + 0.14 * beat)}, {root.x - s * 0.36, root.y - s * (0.4 + 0.12 * beat)},
                    {root.x - s * 0.3, root.y - s * (0.14 + 0.08 * beat)}, {root.x - s * 0.18, root.y + s * 0.02}},
                   Shade(wing, -0.2));
    });
    // The near wing: an eagle's great wing spread high over the lion's back, its flight feathers
    // fanned out.
    const Point root{d.body.x + s * 0.02, d.body.y - s * 0.08};
    const Point tip{root.x - s * 0.06, root.y - s * (0.54 + 0.16 * beat)};
    cv.Polygon({root, tip, {root.x - s * 0.3, root.y - s * (0.44 + 0.14 * beat)}, {root.x - s * 0.28, root.y - s * (0.16 + 0.08 * beat)},
                {root.x - s * 0.12, root.y + s * 0.02}},
               wing);
    for (int k2 = 1; k2 <= 3; ++k2) {
        const Point m{root.x - s * 0.07 * k2, root.y - s * (0.14 + 0.04 * beat) * k2};
        cv.Capsule(m, {m.x - s * 0.03, m.y + s * 0.12}, s * 0.01, Shade(wing, -0.3));
    }
    cv.Polygon({{d.head.x + s * 0.08, d.head.y - s * 0.04}, {d.head.x + s * 0.2, d.head.y + s * 0.02}, {d.head.x + s * 0.12, d.head.y + s * 0.08},
                {d.head.x + s * 0.07, d.head.y + s * 0.04}},
               FromRgb(0xE8B030));   // the hooked beak
    Eye(cv, d.head.x + s * 0.04, d.head.y - s * 0.03, s * 0.03, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2};
}

// A hippogriff: an eagle's front (the white feathered head and breast, the hooked beak, great
// wings folded along the back, raised as they beat) on a horse's dark body, standing tall on
// slim legs with hooves, a long hair tail hanging behind.
Point DrawHippogriff(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const FourLegs k{0.3, 0.13, 0.34, 0.06, 0.11, 0.36, 0.02};
    const Colour feathers = l.belly, hair = l.accent, wing = Lerp(l.belly, l.body, 0.35);
    const double lift = p.down > 0.5 ? 0.0 : std::max(0.0, p.flap);
    const auto d = DrawFourLegs(cv, f, p, k, l.body, l.body, feathers, [&](const FourLegsDrawn& b) {
        // The horse's tail: long hair falling from the croup nearly to the hocks, swaying.
        const Point mid{b.tailRoot.x - s * 0.1, b.tailRoot.y + s * 0.08};
        const Point end{b.tailRoot.x - s * (0.14 + 0.03 * p.flap), b.tailRoot.y + s * 0.3 * (1 - p.down * 0.5)};
        cv.Taper(b.tailRoot, mid, s * 0.035, s * 0.05, hair);
        cv.Taper(mid, end, s * 0.05, s * 0.02, hair);
        // The far wing, behind the body: folded along the back at rest, raised as it beats.
        const Point root{b.body.x + s * 0.06, b.body.y - s * 0.1};
        cv.Polygon({root, {root.x - s * (0.3 - 0.08 * lift), root.y - s * (0.06 + 0.4 * lift)}, {root.x - s * 0.3, root.y + s * 0.02 - s * 0.16 * lift},
                    {root.x - s * 0.12, root.y + s * 0.05}},
                   Shade(wing, -0.25));
    });
    // Hooves under the four legs, dark, where the legs meet the ground.
    for (int k2 = 0; k2 < 2; ++k2) {
        for (const bool front : {false, true}) {
            const bool hind = k2 == 0;
            const double lx = d.body.x + (hind ? -0.62 : 0.6) * k.bodyW * s * f.sq + (front ? 0.05 * s : 0);
            const double swing = (front == hind ? 1 : -1) * p.flap * 0.1 * s * (1 - p.down);
            const double fx = lx + swing + (p.down > 0.5 ? (hind ? -0.08 : 0.08) * s : 0);
            cv.Ellipse(fx + s * 0.01, f.ground - s * 0.03, s * 0.04, s * 0.03, Shade(hair, front ? 0.1 : -0.1));
        }
    }
    // The feathered breast over the front of the horse's body and up the neck.
    cv.Ellipse(d.body.x + s * 0.2 * f.sq, d.body.y - s * 0.02, s * 0.13, s * 0.12, feathers);
    cv.Taper({d.body.x + s * 0.22, d.body.y - s * 0.02}, d.head, s * 0.09, s * 0.08, feathers);
    // The near wing: folded along the horse's back at rest, its long flight feathers laid
    // towards the tail; raised high over the back as it beats.
    const Point root{d.body.x + s * 0.1, d.body.y - s * 0.1};
    const Point tip{root.x - s * (0.38 - 0.12 * lift), root.y - s * (0.04 + 0.46 * lift)};
    cv.Polygon({root, tip, {root.x - s * 0.36, root.y + s * 0.04 - s * 0.2 * lift}, {root.x - s * 0.14, root.y + s * 0.07}}, wing);
    for (int k2 = 1; k2 <= 3; ++k2) {
        const Point m{root.x + (tip.x - root.x) * k2 / 4.0, root.y + (tip.y - root.y) * k2 / 4.0};
        cv.Capsule(m, {m.x - s * 0.03, m.y + s * 0.06}, s * 0.008, Shade(wing, -0.3));
    }
    // A feathered crest at the back of the head and the eagle's hooked golden beak.
    cv.Polygon({{d.head.x - s * 0.04, d.head.y - s * 0.06}, {d.head.x - s * 0.16, d.head.y - s * 0.1}, {d.head.x - s * 0.08, d.head.y + s * 0.02}},
               feathers);
    cv.Polygon({{d.head.x + s * 0.06, d.head.y - s * 0.04}, {d.head.x + s * 0.19, d.head.y + s * 0.01}, {d.head.x + s * 0.13, d.head.y + s * 0.09},
                {d.head.x + s * 0.07, d.head.y + s * 0.04}},
               FromRgb(0xE8B030));
    Eye(cv, d.head.x + s * 0.03, d.head.y - s * 0.03, s * 0.028, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2};
}

// A scorpion's two pincers reaching ahead from the front of its body (`at`: its centre x, its
// back's y), the far one dark and the near one in the body's colour, thrust out with the lunge.
// `size` scales arms and claws (the tank's are heavier); a `gleam` lights a metal one's near claw.
void DrawPincers(Canvas& cv, Point at, double size, const CreaturePose& p, Colour body, Colour dark, const Colour* gleam) {
    const double s = size;
    for (int k = 0; k < 2; ++k) {
        const Colour c = k ? body : dark;
        const Point elbow{at.x + s * (0.22 + 0.02 * k), at.y - s * (0.04 + 0.02 * k)};
        const Point claw{elbow.x + s * (0.12 + p.lunge * 0.1), elbow.y - s * 0.03 * k};
        cv.Capsule({at.x + s * 0.16, at.y}, elbow, s * 0.025, c);
        cv.Ellipse(claw.x, claw.y, s * 0.07, s * 0.04, c);
        cv.Polygon({{claw.x + s * 0.02, claw.y - s * 0.02}, {claw.x + s * 0.12, claw.y - s * 0.03}, {claw.x + s * 0.04, claw.y + s * 0.01}}, c);
        if (gleam && k == 1) cv.Capsule({claw.x - s * 0.04, claw.y - s * 0.02}, {claw.x + s * 0.03, claw.y - s * 0.025}, s * 0.01, *gleam);
    }
}

Point DrawScorpion(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.14 - p.down * 0.05) - p.bob * s;
    const Colour dark = Shade(l.body, -0.3);
    for (int k = 0; k < 4; ++k) {   // legs
        const double x = f.cx + s * (-0.2 + 0.1 * k);
        const double swing = (k % 2 ? 1 : -1) * p.flap * s * 0.04;
        const Point knee{x - s * 0.02, y - s * 0.06};
        cv.Capsule({x, y}, knee, s * 0.018, dark);
        cv.Capsule(knee, {x - s * 0.06 + swing, f.ground - s * 0.01}, s * 0.015, dark);
    }
    cv.Ellipse(f.cx - s * 0.02, y, s * 0.26 * f.sq, s * 0.09, l.body);
    for (int k = 0; k < 3; ++k) cv.Capsule({f.cx - s * (0.18 - 0.1 * k), y - s * 0.08}, {f.cx - s * (0.18 - 0.1 * k), y + s * 0.08}, s * 0.01, dark);
    if (l.tank) {
        // The tank: a high domed shell of riveted plates over its back, a short thick tail
        // ending in a cannon's muzzle that points ahead over the dome, and great pincers.
        const Point dome{f.cx - s * 0.04, y - s * 0.08};
        const double muzzle = std::max(0.0, p.lunge) * 0.08;
        cv.Capsule({f.cx - s * 0.28, y - s * 0.04}, {f.cx - s * 0.34, y - s * 0.3}, s * 0.07, dark);
        cv.Capsule({f.cx - s * 0.34, y - s * 0.3}, {f.cx + s * (0.1 + muzzle), y - s * 0.4}, s * 0.055, l.body);
        cv.Ellipse(f.cx + s * (0.12 + muzzle), y - s * 0.4, s * 0.03, s * 0.06, kInk);
        cv.Ellipse(dome.x, dome.y, s * 0.3 * f.sq, s * 0.2, l.body);
        cv.Ellipse(dome.x, dome.y + s * 0.07, s * 0.3 * f.sq, s * 0.06, dark);
        for (int k = 0; k < 5; ++k) {
            const double a = kPi * (0.15 + 0.175 * k);
            cv.Capsule({dome.x, dome.y + s * 0.05}, {dome.x + std::cos(a) * s * 0.28, dome.y - std::sin(a) * s * 0.18}, s * 0.008, dark);
            cv.Ellipse(dome.x + std::cos(a) * s * 0.2, dome.y - std::sin(a) * s * 0.12, s * 0.012, s * 0.012, l.belly);
        }
        DrawPincers(cv, {f.cx - s * 0.04, y}, s * 1.2, p, l.body, dark, nullptr);
        Eye(cv, f.cx + s * 0.2, y - s * 0.06, s * 0.025, l, p.hurt);
        return {f.cx + s * 0.1, y - s * 0.05};
    }
    // A metal scorpion's plates shine: a bright streak along the back, a rivet on each plate.
    const Colour gleam = FromRgb(0xFFFFFF, 0.9);
    if (l.metal) {
        cv.Capsule({f.cx - s * 0.2, y - s * 0.05}, {f.cx + s * 0.12, y - s * 0.055}, s * 0.014, gleam);
        for (int k = 0; k < 4; ++k) cv.Ellipse(f.cx - s * (0.23 - 0.1 * k), y + s * 0.03, s * 0.012, s * 0.012, Shade(l.body, -0.55));
    }
    // The tail: segments rising from the back and curling over toward the front, the sting at its end.
    const double strike = std::max(0.0, p.lunge) * 1.6;
    Point at{f.cx - s * 0.24, y - s * 0.02};
    for (int k = 0; k < 5; ++k) {
        const double a = kPi * (0.75 - 0.2 * k) - strike * 0.15 * k;   // from up-and-back round to ahead
        const Point next{at.x + std::cos(a) * s * 0.12, at.y - std::sin(a) * s * 0.12};
        cv.Capsule(at, next, s * (0.05 - 0.006 * k), k % 2 ? l.body : Shade(l.body, -0.1));
        if (l.metal) cv.Ellipse((at.x + next.x) / 2 - s * 0.01, (at.y + next.y) / 2 - s * 0.015, s * 0.018, s * 0.012, gleam);
        at = next;
    }
    cv.Polygon({{at.x - s * 0.03, at.y - s * 0.02}, {at.x + s * 0.08, at.y + s * 0.06}, {at.x + s * 0.02, at.y + s * 0.04}}, FromRgb(0xE8E0C0));
    // The pincers reaching ahead.
    DrawPincers(cv, {f.cx, y}, s, p, l.body, dark, l.metal ? &gleam : nullptr);
    Eye(cv, f.cx + s * 0.18, y - s * 0.06, s * 0.025, l, p.hurt);
    return {f.cx + s * 0.1, y - s * 0.05};
}

Point DrawSpider(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.26 - p.down * 0.14) - p.bob * s;
    const Colour leg = Shade(l.body, -0.35);
    for (int k = 0; k < 8; ++k) {
        const bool near = k % 2 == 1;
        const double spread = (k / 2 - 1.5) * 0.13;
        const Point root{f.cx + s * (0.05 + spread * 0.4), y};
        const Point knee{f.cx + s * (0.05 + spread * 1.6), y - s * (0.2 - p.down * 0.1)};
        const double swing = (k % 4 < 2 ? 1 : -1) * p.flap * s * 0.04;
        if (p.holds > 0 && k / 2 == 3) {
            // Holding a seized leader: the front legs rise and clasp it where it hangs.
            const Point tip = near ? p.hold[0] : Point{p.hold[0].x - s * 0.03, p.hold[0].y - s * 0.06};
            const Point raised{(root.x + tip.x) / 2 - s * 0.02, std::min(root.y, tip.y) - s * 0.1};
            cv.Capsule(root, raised, s * 0.02, near ? leg : Shade(leg, -0.2));
            cv.Capsule(raised, tip, s * 0.016, near ? leg : Shade(leg, -0.2));
            continue;
        }
        cv.Capsule(root, knee, s * 0.02, near ? leg : Shade(leg, -0.2));
        cv.Capsule(knee, {knee.x + s * spread * 0.8 + swing, f.ground - s * 0.01}, s * 0.016, near ? leg : Shade(leg, -0.2));
    }
    const Point abdomen{f.cx - s * 0.17, y - s * 0.06};
    cv.Ellipse(abdomen.x, abdomen.y, s * 0.24 * f.sq, s * 0.2, l.body);
    cv.Ellipse(f.cx + s * 0.14, y, s * 0.12, s * 0.1, Shade(l.body, -0.1));
    {   // a bone-white skull on the back
        const Colour bone = FromRgb(0xECE4CC);
        cv.Ellipse(abdomen.x, abdomen.y - s * 0.03, s * 0.12, s * 0.1, bone);
        cv.Ellipse(abdomen.x + s * 0.01, abdomen.y + s * 0.07, s * 0.07, s * 0.04, bone);
        cv.Ellipse(abdomen.x - s * 0.045, abdomen.y - s * 0.03, s * 0.03, s * 0.035, kInk);
        cv.Ellipse(abdomen.x + s * 0.045, abdomen.y - s * 0.03, s * 0.03, s * 0.035, kInk);
    }
    cv.Capsule({f.cx + s * 0.22, y + s * 0.03}, {f.cx + s * 0.28, y + s * 0.1}, s * 0.015, FromRgb(0xE8E0C0));   // fangs
    if (p.holds > 0) {
        // Its web bound round the held leader: a strand from the fangs, and silk across it.
        const Colour silk = FromRgb(0xF0F0F4, 0.85);
        const Point h = p.hold[0];
        cv.Capsule({f.cx + s * 0.26, y + s * 0.08}, h, s * 0.008, silk);
        for (int k = -1; k <= 1; ++k) cv.Capsule({h.x - s * 0.06, h.y + k * s * 0.05 - s * 0.02}, {h.x + s * 0.06, h.y + k * s * 0.05 + s * 0.02}, s * 0.007, silk);
    }
    Eye(cv, f.cx + s * 0.18, y - s * 0.04, s * 0.025, l, p.hurt);
    Eye(cv, f.cx + s * 0.12, y - s * 0.05, s * 0.02, l, p.hurt);
    return {f.cx + s * 0.06, y - s * 0.04};
}

Point DrawCrab(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double y = f.ground - s * (0.24 - p.down * 0.1) - p.bob * s;
    const Colour dark = Shade(l.body, -0.3);
    for (int k = 0; k < 6; ++k) {
        const double side = k < 3 ? -1 : 1;
        const double x = f.cx + side * s * (0.14 + 0.05 * (k % 3));
        const Point knee{x + side * s * 0.1, y - s * 0.02};
        cv.Capsule({x, y + s * 0.02}, knee, s * 0.022, dark);
        cv.Capsule(knee, {knee.x + side * s * 0.04 + (k % 2 ? 1 : -1) * p.flap * s * 0.03, f.ground - s * 0.01}, s * 0.018, dark);
    }
    cv.Ellipse(f.cx, y, s * 0.3, s * 0.16 / f.sq, l.body);
    cv.Ellipse(f.cx, y - s * 0.05, s * 0.22, s * 0.06, Shade(l.body, 0.15));
    {   // a demon's horns
        cv.Polygon({{f.cx - s * 0.14, y - s * 0.12}, {f.cx - s * 0.22, y - s * 0.3}, {f.cx - s * 0.06, y - s * 0.14}}, FromRgb(0x2A2024));
        cv.Polygon({{f.cx + s * 0.06, y - s * 0.14}, {f.cx + s * 0.22, y - s * 0.3}, {f.cx + s * 0.14, y - s * 0.12}}, FromRgb(0x2A2024));
    }
    for (int k = 0; k < 2; ++k) {   // eyes on stalks
        const double x = f.cx + s * (k ? 0.08 : -0.04);
        cv.Capsule({x, y - s * 0.12}, {x, y - s * 0.24}, s * 0.015, dark);
        Eye(cv, x, y - s * 0.25, s * 0.03, l, p.hurt);
    }
    // Two great claws, raised; the front one snaps ahead in the attack.
    for (int k = 0; k < 2; ++k) {
        const double side = k ? 1 : -1;
        const Point elbow{f.cx + side * s * 0.32, y - s * 0.12};
        const Point claw{elbow.x + side * s * 0.04 + (k ? p.lunge * s * 0.25 : 0), elbow.y - s * (0.16 - (k ? p.lunge * 0.2 : 0))};
        cv.Capsule({f.cx + side * s * 0.2, y}, elbow, s * 0.035, dark);
        cv.Capsule(elbow, claw, s * 0.035, l.body);
        cv.Ellipse(claw.x, claw.y, s * 0.09, s * 0.07, l.body);
        cv.Polygon({{claw.x - s * 0.02, claw.y - s * 0.04}, {claw.x + side * s * 0.06, claw.y - s * 0.16}, {claw.x + side * s * 0.08, claw.y - s * 0.04}}, l.body);
    }
    return {f.cx, y - s * 0.1};
}

Point DrawSnake(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const Colour bone = l.body;
    // The body: a wave of vertebrae along the ground rising to the neck.
    const double rise = (0.46 - p.down * 0.3) * s + p.bob * s;
    Point prev{f.cx - s * 0.5, f.ground - s * 0.05};
    for (int k = 1; k <= 12; ++k) {
        const double t = k / 12.0;
        const double x = f.cx - s * 0.5 + t * s * (0.7 + p.lunge * 0.3);
        const double wave = std::sin(t * kPi * 2 + p.flap) * s * 0.05 * (1 - t);
        const double up = t > 0.6 ? (t - 0.6) / 0.4 * rise : 0;
        const Point at{x, f.ground - s * 0.06 - wave - up};
        cv.Capsule(prev, at, s * (0.05 - 0.015 * t), Shade(bone, -0.15));
        cv.Capsule({at.x, at.y - s * 0.05}, {at.x, at.y + s * 0.05}, s * 0.014, bone);   // a rib
        prev = at;
    }
    const Point head{prev.x + s * 0.06, prev.y - s * 0.06};
    cv.Ellipse(head.x, head.y, s * 0.12, s * 0.09, bone);
    cv.Ellipse(head.x + s * 0.12, head.y + s * 0.02, s * 0.08, s * 0.05, bone);
    cv.Ellipse(head.x + s * 0.02, head.y - s * 0.01, s * 0.035, s * 0.04, kInk);
    const double gape = p.lunge > 0.2 ? 0.08 : 0.02;
    cv.Polygon({{head.x + s * 0.1, head.y + s * 0.06}, {head.x + s * 0.12, head.y + s * (0.1 + gape)}, {head.x + s * 0.14, head.y + s * 0.06}}, FromRgb(0xF8F4E8));
    if (!p.hurt) cv.Glow(head.x + s * 0.02, head.y - s * 0.01, s * 0.03, l.eye, 1.0);
    return {head.x - s * 0.1, head.y + s * 0.08};
}

namespace {

// A vine from `root` arching out to `tip`, wound three times round what it holds there.
void HoldingVine(Canvas& cv, const Point& root, const Point& tip, double s, const Colour& vine) {
    const Point arch{(root.x + tip.x) / 2, std::min(root.y, tip.y) - s * 0.12};
    Point from = root;
    constexpr int kSteps = 8;
    for (int k = 1; k <= kSteps; ++k) {
        const double t = static_cast<double>(k) / kSteps, u = 1 - t;
        const Point to{u * u * root.x + 2 * u * t * arch.x + t * t * tip.x, u * u * root.y + 2 * u * t * arch.y + t * t * tip.y};
        cv.Capsule(from, to, s * 0.022, vine);
        if (k % 3 == 1) cv.Ellipse(to.x, to.y - s * 0.03, s * 0.035, s * 0.018, Shade(vine, 0.15));
        from = to;
    }
    for (int turn = -1; turn <= 1; ++turn) {
        const double y = tip.y + turn * s * 0.09;
        for (int k = 0; k < 12; ++k) {
            const double a0 = k * kPi / 6, a1 = (k + 1) * kPi / 6;
            cv.Capsule({tip.x + std::cos(a0) * s * 0.08, y + std::sin(a0) * s * 0.025 + k * s * 0.0015},
                       {tip.x + std::cos(a1) * s * 0.08, y + std::sin(a1) * s * 0.025 + (k + 1) * s * 0.0015}, s * 0.013, Shade(vine, -0.1));
        }
    }
}

// The man-eater's flower: a bloom of eight petals round a small biting mouth, on a short stem
// between two broad leaves; it seizes with a vine from its foot.
void DrawFlower(Canvas& cv, const CellBox& cell, const CreaturePose& p, const CreatureLooks& l, double sizeShare) {
    const double s = std::min(cell.w, cell.h) * sizeShare;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = cell.x + cell.w / 2.0;
    const double sway = p.flap * s * 0.04 + p.lunge * s * 0.12;
    const double tall = s * (0.5 - p.down * 0.3) * (1 + p.stretch * 0.4);
    const Point head{cx + sway, ground - tall};
    const Colour stem = l.accent;
    cv.Taper({cx, ground}, head, s * 0.035, s * 0.025, Shade(stem, -0.15));
    // Two broad leaves spread low on either side.
    cv.Polygon({{cx, ground - s * 0.04}, {cx - s * 0.2, ground - s * 0.16}, {cx - s * 0.3, ground - s * 0.08}}, stem);
    cv.Polygon({{cx, ground - s * 0.06}, {cx + s * 0.22, ground - s * 0.2}, {cx + s * 0.3, ground - s * 0.1}}, Shade(stem, 0.1));
    if (p.holds > 0) HoldingVine(cv, {cx + s * 0.04, ground - s * 0.08}, p.hold[0], s, stem);
    const double open = p.lunge > 0.1 || p.holds > 0 ? 1.15 : 1.0;
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4 + p.flap * 0.1;
        cv.Ellipse(head.x + std::cos(a) * s * 0.13 * open, head.y + std::sin(a) * s * 0.13 * open, s * 0.075, s * 0.075, l.body);
    }
    cv.Ellipse(head.x, head.y, s * 0.11, s * 0.11, l.belly);
    cv.Ellipse(head.x + s * 0.03, head.y + s * 0.035, s * 0.05, s * (p.lunge > 0.1 || p.holds > 0 ? 0.04 : 0.015), FromRgb(0x401018));
    Eye(cv, head.x - s * 0.03, head.y - s * 0.03, s * 0.022, l, p.hurt);
    Eye(cv, head.x + s * 0.04, head.y - s * 0.03, s * 0.022, l, p.hurt);
}

}  // namespace

// How far above its feet a plant's head may reach before its stem bows over: the man-eater stands
// 270 down the screen, and the status panel reaches 75 down; its head, jaws and eye stay below it.
constexpr double kPlantHeadRoom = 185;

// A plant creature: a thick stem in the ground, leaves and a head that opens to bite. A plant
// taller than the head room keeps its height in its stem, which rises and arches over, the head
// hanging from it in front.
void DrawPlant(Canvas& cv, const CellBox& cell, const CreaturePose& p, const CreatureLooks& l, double sizeShare) {
    if (l.flower) {
        DrawFlower(cv, cell, p, l, sizeShare);
        return;
    }
    const double s = std::min(cell.w, cell.h) * sizeShare;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = cell.x + cell.w / 2.0;
    const double sway = p.flap * s * 0.05 + p.lunge * s * 0.25;
    const double tall = s * (0.75 - p.down * 0.45) * (1 + p.stretch * 0.5);
    const Point base{cx, ground - s * 0.08};
    // Holding a seized leader, the stem bows over and brings the head down to it, the leader in
    // its open jaws.
    const bool holding = p.holds > 0;
    const double feet = cell.y + cell.h;
    const double headTop = s * 0.24;   // the petals round the head reach this far above its middle
    const bool bows = !holding && feet - (ground - tall - headTop) > kPlantHeadRoom;
    Point head = holding ? Point{p.hold[0].x - s * 0.08, p.hold[0].y - s * 0.03} : Point{cx + sway, ground - tall};
    if (bows) head = Point{cx + sway, feet - kPlantHeadRoom + headTop};
    const Colour stem = Shade(l.body, -0.2);
    // A stem from the base up to the head, tapering as it goes, along a curve drawn toward `bow`.
    const auto bentStem = [&](Point bow) {
        Point from = base;
        constexpr int kSteps = 10;
        for (int k = 1; k <= kSteps; ++k) {
            const double t = static_cast<double>(k) / kSteps, u = 1 - t;
            const Point to{u * u * base.x + 2 * u * t * bow.x + t * t * head.x, u * u * base.y + 2 * u * t * bow.y + t * t * head.y};
            cv.Taper(from, to, s * (0.09 - 0.03 * (t - 1.0 / kSteps)), s * (0.09 - 0.03 * t), stem);
            from = to;
        }
    };
    if (bows) {
        // Up to the height the straight stem would have, then over and down to the head.
        const double top = ground - tall - headTop;
        bentStem({cx - s * 0.1, 2 * top - 0.5 * (base.y + head.y)});
    } else if (holding) {
        // The neck arches up and back behind the head, then down to it.
        bentStem({cx - s * 0.32, std::min(head.y, ground - s * 0.45) - s * 0.6});
    } else {
        cv.Taper(base, head, s * 0.09, s * 0.06, stem);
    }
    cv.Ellipse(cx - s * 0.16, ground - s * 0.2, s * 0.16, s * 0.06, l.accent);
    cv.Ellipse(cx + s * 0.16, ground - s * 0.28, s * 0.16, s * 0.06, l.accent);
    cv.Ellipse(head.x, head.y, s * 0.2, s * 0.17, l.body);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        cv.Ellipse(head.x + std::cos(a) * s * 0.2, head.y + std::sin(a) * s * 0.17, s * 0.07, s * 0.07, l.belly);
    }
    cv.Ellipse(head.x + s * 0.08, head.y + s * 0.03, s * 0.08, s * (p.lunge > 0.1 || holding ? 0.07 : 0.025), FromRgb(0x401018));
    Eye(cv, head.x - s * 0.02, head.y - s * 0.07, s * 0.035, l, p.hurt);
}

// A cactus on root feet: a ribbed column, two arms, spines and a flower on top. The ball it
// throws: a round ribbed ball bristling with spines, rolling.
Point DrawCactus(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    if (l.ball) {
        const double r = s * 0.3 * (1 - p.down * 0.15);
        const Point c{f.cx + p.lunge * s * 0.1, f.ground - r - p.bob * s * 0.5};
        const Colour spine = FromRgb(0xF4F0D8);
        for (int k = 0; k < 16; ++k) {
            const double a = k * kPi / 8 + p.flap * 0.2;
            cv.Capsule({c.x + std::cos(a) * r * 0.9, c.y + std::sin(a) * r * 0.9}, {c.x + std::cos(a) * r * 1.22, c.y + std::sin(a) * r * 1.22},
                       s * 0.008, spine);
        }
        cv.Ellipse(c.x, c.y, r, r, l.body);
        // Ribs curving over it, turned as it rolls.
        for (int k = -1; k <= 1; ++k) {
            const double w = r * (0.35 + 0.25 * (1 - std::abs(k))) ;
            cv.Ring(c.x + k * r * 0.45 + p.flap * r * 0.1, c.y, w * 0.25, s * 0.008, Shade(l.body, -0.3));
        }
        cv.Capsule({c.x - r * 0.7, c.y}, {c.x + r * 0.7, c.y}, s * 0.008, Shade(l.body, -0.3));
        Eye(cv, c.x + r * 0.25, c.y - r * 0.2, s * 0.035, l, p.hurt);
        Eye(cv, c.x + r * 0.6, c.y - r * 0.2, s * 0.03, l, p.hurt);
        return {c.x, c.y};
    }
    const double tall = s * (0.72 - p.down * 0.3) * f.sq;
    const double base = f.ground - s * 0.06 - p.bob * s;
    const double x = f.cx + p.lunge * s * 0.1;
    const Colour green = l.body, dark = Shade(l.body, -0.3), spine = FromRgb(0xF4F0D8);
    for (int k = 0; k < 2; ++k) {
        cv.Capsule({x + s * (k ? 0.06 : -0.06), base}, {x + s * (k ? 0.1 : -0.1) + (k ? 1 : -1) * p.flap * s * 0.04, f.ground - s * 0.02}, s * 0.04, FromRgb(0x8A6A40));
    }
    cv.Capsule({x - s * 0.12, base - tall * 0.45}, {x - s * 0.26, base - tall * 0.5}, s * 0.06, dark);
    cv.Capsule({x - s * 0.26, base - tall * 0.5}, {x - s * 0.26, base - tall * 0.8}, s * 0.06, dark);
    const double armUp = p.lunge > 0.2 ? 0.2 : 0.0;
    cv.Capsule({x + s * 0.12, base - tall * 0.35}, {x + s * (0.26 + armUp), base - tall * 0.4}, s * 0.06, green);
    cv.Capsule({x + s * (0.26 + armUp), base - tall * 0.4}, {x + s * (0.26 + armUp * 1.2), base - tall * (0.7 - armUp)}, s * 0.06, green);
    cv.Capsule({x, base - s * 0.08}, {x, base - tall}, s * 0.15, green);
    for (int k = -1; k <= 1; ++k) cv.Capsule({x + k * s * 0.07, base - s * 0.08}, {x + k * s * 0.07, base - tall}, s * 0.012, dark);
    for (int k = 0; k < 6; ++k) {
        const double yy = base - tall * (0.2 + 0.13 * k), xx = x + (k % 2 ? 0.15 : -0.15) * s;
        cv.Capsule({xx, yy}, {xx + (k % 2 ? 0.05 : -0.05) * s, yy - s * 0.02}, s * 0.008, spine);
    }
    cv.Ellipse(x, base - tall - s * 0.12, s * 0.07, s * 0.05, FromRgb(0xF05080));
    cv.Ellipse(x, base - tall - s * 0.12, s * 0.025, s * 0.025, FromRgb(0xF8E060));
    Eye(cv, x + s * 0.04, base - tall * 0.75, s * 0.03, l, p.hurt);
    Eye(cv, x + s * 0.1, base - tall * 0.75, s * 0.025, l, p.hurt);
    cv.Capsule({x + s * 0.03, base - tall * 0.6}, {x + s * 0.1, base - tall * 0.6}, s * 0.012, kInk);
    return {x, base - tall * 0.55};
}

}  // namespace kit
