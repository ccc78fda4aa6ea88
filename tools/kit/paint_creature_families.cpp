// kit/paint_creature_families.cpp: the creatures drawn by family (beasts, insects, skeletons,
// jellies, dragons, floaters, statues, casters): one painter per family, the kinds of a family
// apart by their colours. The armed skeletons' and the armed floater's grips follow the hand
// drawn here.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "kit/figure_creatures.h"

namespace kit {

// DrawCreature and FloaterTechniqueGrip both place the floater through this, so the weapon stays
// on the drawn tendril. Standing, the centre hangs 0.54 s above the ground plus twice the bob. Any
// fall drops the bob, and at down = 1 the hover is gone and the centre is 0.22 s up, the body's
// own half height, so it rests on the ground.
Point FloaterCentre(double cx, double ground, double s, const CreaturePose& p) {
    const double hover = p.down > 0 ? (1 - p.down) * 0.3 * s : (0.32 + p.bob * 2) * s;
    return {cx, ground - s * 0.22 - hover};
}
// At rest the hand is 0.3 s ahead of the centre and a little below it; a lunge of 1 stretches that
// to 0.6 s.
Point FloaterHand(const Point& centre, double s, const CreaturePose& p) {
    return {centre.x + s * (0.3 + p.lunge * 0.3), centre.y + s * 0.14};
}

// The one source of the skeleton's hand, used by the painter and by SkeletonTechniqueGrip. Upright
// and at rest, the hip is 0.4 s up, the neck 0.72 s, the shoulder 0.68 s, and the hand 0.18 s
// ahead at 0.48 s. A lunge of 1 carries the shoulder 0.2 s ahead and throws the hand to 0.78 s
// ahead and 0.98 s up.
SkullArm SkullArmOf(double cx, double ground, double s, const CreaturePose& p) {
    const double hip = -s * (0.4 - p.down * 0.15) - p.bob * s;
    const double neck = hip - s * 0.32;
    SkullArm arm;
    arm.shoulder = {cx + p.lunge * 0.2 * s, ground + neck + s * 0.04};
    arm.hand = {arm.shoulder.x + s * (0.18 + p.lunge * 0.4), arm.shoulder.y + s * (0.2 - p.lunge * 0.5)};
    // The angle is 0 for straight up and negative for leaning ahead, so this is about -0.28
    // radians.
    arm.blade = std::atan2(-0.1, 0.35);   // the blade up and a little ahead: (0.1, -0.35) of its size
    return arm;
}

// Paints one creature in one pose, facing right, into its cell. Lengths are shares of s, so a
// creature keeps its proportions at any cell size. Shapes are laid from back to front and later
// ones hide the roots of earlier ones, so moving a call changes which limb seems nearer. Each
// family ends with a break and not a return, so the hurt flash at the end reaches them all.
void DrawCreature(Canvas& cv, const CellBox& cell, CreatureFamily family, const CreaturePose& p, const CreatureLooks& l,
                  double sizeShare) {
    const double s = std::min(cell.w, cell.h) * sizeShare;   // the creature's size
    // The feet stand 6% of the cell's height above its bottom, at least 2 pixels, leaving room for
    // outlines and round feet. A 64-pixel cell puts the ground at 60.16. The two grip functions
    // repeat this sum and the shift of cx below, and must change with them.
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = cell.x + cell.w / 2.0 + p.lunge * s * 0.15;
    // A pose's stretch widens bodies by this factor; several shapes divide their height by it, so
    // they flatten as they widen.
    const double sq = 1 + p.stretch;
    // Turns offsets from the foot point into canvas positions; it shifts and does not turn. Since
    // y grows downward, parts above the ground have a negative dy.
    auto rot = [&](double dx, double dy) { return Point{cx + dx, ground + dy}; };
    switch (family) {
        case CreatureFamily::Beast: {
            // Height of the body's centre, from which legs, head and tail are hung. With a stance
            // of 1 it is 0.42 s up, and a full fall leaves 0.2 s, the body's half height, so the
            // belly meets the ground.
            const double by = -s * (0.42 * l.stance - p.down * 0.22) - p.bob * s;
            // This kind shares just the body height and the head's lunge and sinking with the
            // other beasts; it is drawn whole here and leaves by its own break.
            if (l.antLion) {
                // The ant-lion: behind a narrow waist an ant's great dark hind body on three pairs
                // of jointed legs, before it a lion's chest on two thick forelegs and a maned head
                // with an ant's feelers.
                const Colour shell = l.accent, shellDark = Shade(l.accent, -0.3);
                const Point gaster = rot(-0.42 * s, by - 0.02 * s);
                for (int k = 0; k < 3; ++k) {
                    for (int side = 0; side < 2; ++side) {
                        const double lx = (-0.5 + 0.13 * k) * s;
                        // The sign alternates along the body and between the sides, so
                        // neighbouring legs step in opposite directions. The last factor stills
                        // the legs as the creature falls.
                        const double swing = ((k + side) % 2 ? 1 : -1) * p.flap * 0.08 * s * (1 - p.down);
                        // The knee sits above the body's centre, which gives the leg its insect's
                        // arch.
                        const Point knee = rot(lx + (side ? 0.06 : -0.06) * s, by - 0.2 * s);
                        cv.Capsule(rot(lx, by + 0.02 * s), knee, s * 0.022, side ? shell : shellDark);
                        cv.Capsule(knee, rot(lx + swing + (side ? 0.08 : -0.04) * s, -0.02 * s), s * 0.018, side ? shell : shellDark);
                    }
                }
                // Drawn after its legs so that it covers their upper ends.
                cv.Ellipse(gaster.x, gaster.y, s * 0.3 * sq, s * 0.22, shell);
                // Bands across the hind body at -0.16 s, -0.06 s and 0.04 s from its centre.
                for (int k = 0; k < 3; ++k)
                    cv.Capsule({gaster.x - s * (0.16 - 0.1 * k), gaster.y - s * 0.2}, {gaster.x - s * (0.16 - 0.1 * k), gaster.y + s * 0.2}, s * 0.014, shellDark);
                cv.Capsule(rot(-0.14 * s, by), rot(0.0, by), s * 0.07, shellDark);   // the waist
                // The forelegs go on before the chest, whose ellipse then covers their tops. The
                // first is darkened to read as the far one.
                for (int k = 0; k < 2; ++k) {
                    const double lx = (0.12 + 0.1 * k) * s;
                    const double swing = (k ? 1 : -1) * p.flap * 0.12 * s * (1 - p.down);
                    cv.Capsule(rot(lx, by + 0.08 * s), rot(lx + swing, -0.03 * s), s * 0.075, k ? l.body : Shade(l.body, -0.25));
                }
                const Point chest = rot(0.12 * s, by);
                cv.Ellipse(chest.x, chest.y, s * 0.2 * sq, s * 0.19, l.body);
                // The face, mane and feelers are all placed from this point, so a lunge or a fall
                // moves them as one.
                const Point head = rot(0.34 * s + p.lunge * 0.2 * s, by - 0.2 * s + p.down * 0.15 * s);
                for (int k = 0; k < 2; ++k)
                    cv.Capsule({head.x - s * 0.04, head.y - s * 0.2}, {head.x + s * (0.04 + 0.12 * k), head.y - s * (0.46 - 0.04 * k)}, s * 0.014, shellDark);
                // Ten tufts, 36 degrees apart, give the mane a scalloped rim; the disc after them
                // fills the middle, and the smaller face goes on top.
                for (int k = 0; k < 10; ++k) {
                    const double a = k * kPi / 5;
                    cv.Ellipse(head.x - s * 0.03 + std::cos(a) * s * 0.17, head.y + std::sin(a) * s * 0.17, s * 0.1, s * 0.1, Shade(shell, 0.15));
                }
                cv.Ellipse(head.x - s * 0.03, head.y, s * 0.2, s * 0.2, Shade(shell, 0.15));
                cv.Ellipse(head.x + s * 0.04, head.y, s * 0.13, s * 0.12, l.body);
                cv.Ellipse(head.x + s * 0.14, head.y + s * 0.05, s * 0.07, s * 0.06, l.belly);
                cv.Ellipse(head.x + s * 0.2, head.y + s * 0.03, s * 0.022, s * 0.022, kInk);
                // A fang shows below the muzzle once the lunge passes 0.2, so the bite frames
                // differ from the walk.
                if (p.lunge > 0.2) cv.Polygon({{head.x + s * 0.08, head.y + s * 0.08}, {head.x + s * 0.13, head.y + s * 0.16}, {head.x + s * 0.18, head.y + s * 0.08}}, FromRgb(0xF4F0E0));
                Eye(cv, head.x + s * 0.08, head.y - s * 0.03, s * 0.03, l, p.hurt);
                break;
            }
            // Legs 0 and 1 are the hind pair, 2 and 3 the front pair. The even ones are darkened
            // as the far side and swing against the odd ones.
            for (int k = 0; k < 4; ++k) {
                const double lx = (k < 2 ? -0.28 : 0.24) * s + (k % 2) * 0.06 * s;
                const double swing = (k % 2 ? 1 : -1) * p.flap * 0.12 * s * (1 - p.down);
                const Colour c = k % 2 ? l.body : Shade(l.body, -0.25);
                cv.Capsule(rot(lx, by + 0.1 * s), rot(lx + swing, -0.02 * s - (1 - p.down) * 0), s * 0.06, c);
            }
            // The tail's root lies inside the body, drawn next, so no seam shows; its tip moves
            // with the flap.
            cv.Taper(rot(-0.4 * s, by - 0.05 * s), rot(-0.62 * s, by - 0.25 * s + p.flap * 0.05 * s), s * 0.06, s * 0.03,
                     Shade(l.body, -0.1));
            const Point body = rot(0, by);
            // A tall stance deepens the body as well as raising it: a stance of 1.5 multiplies the
            // height by 1.6. The stretch widens it and thins it in turn.
            cv.Ellipse(body.x, body.y, s * 0.42 * sq, s * 0.2 * (1 + (l.stance - 1) * 1.2) / sq, l.body);
            cv.Ellipse(body.x, body.y + s * 0.08, s * 0.3, s * 0.09, l.belly);
            if (l.spots) {
                // Seven rosettes in two alternating rows. Their spacing follows the stretch, so
                // they stay on the body as it lengthens.
                for (int k = 0; k < 7; ++k) {
                    const double sx = body.x + s * (-0.3 + 0.1 * k) * sq, sy = body.y - s * (k % 2 ? 0.08 : 0.01);
                    cv.Ring(sx, sy, s * 0.035, s * 0.018, Shade(l.body, -0.65));
                }
            }
            // The fall lowers the head by 0.15 s beyond the body's own sinking, so it droops.
            const Point head = rot(0.4 * s + p.lunge * 0.2 * s, by - 0.16 * s + p.down * 0.15 * s);
            if (l.spots) {
                cv.Ellipse(head.x - s * 0.08, head.y - s * 0.12, s * 0.05, s * 0.05, Shade(l.body, -0.2));
                cv.Ellipse(head.x + s * 0.06, head.y - s * 0.13, s * 0.05, s * 0.05, Shade(l.body, -0.2));
            }
            // The second ear is optional; both ears come before the head so that the skull covers
            // their bases.
            if (l.ears) {
                cv.Polygon({{head.x + s * 0.02, head.y - s * 0.08}, {head.x + s * 0.1, head.y - s * 0.3}, {head.x + s * 0.12, head.y - s * 0.06}},
                           Shade(l.body, -0.3));
            }
            cv.Polygon({{head.x - s * 0.1, head.y - s * 0.1}, {head.x - s * 0.02, head.y - s * 0.28}, {head.x + s * 0.04, head.y - s * 0.08}},
                       Shade(l.body, -0.15));
            cv.Ellipse(head.x, head.y, s * 0.17, s * 0.14, l.body);
            cv.Ellipse(head.x + s * 0.14, head.y + s * 0.04, s * 0.09, s * 0.07, l.belly);
            cv.Ellipse(head.x + s * 0.22, head.y + s * 0.02, s * 0.025, s * 0.025, kInk);
            if (p.lunge > 0.2) cv.Polygon({{head.x + s * 0.1, head.y + s * 0.08}, {head.x + s * 0.16, head.y + s * 0.16}, {head.x + s * 0.2, head.y + s * 0.08}}, FromRgb(0xF4F0E0));
            Eye(cv, head.x + s * 0.05, head.y - s * 0.03, s * 0.035, l, p.hurt);
            break;
        }
        case CreatureFamily::Insect: {
            // A low body: 0.3 s up when standing, 0.18 s after a full fall.
            const double by = -s * (0.3 - p.down * 0.12) - p.bob * s;
            for (int k = 0; k < 3; ++k) {
                for (int side = 0; side < 2; ++side) {
                    const double lx = (-0.15 + 0.15 * k) * s;
                    // Signs alternate by leg and by side, so legs step in two sets of three, as
                    // insects walk.
                    const double swing = ((k + side) % 2 ? 1 : -1) * p.flap * 0.08 * s;
                    const Colour c = side ? l.accent : Shade(l.accent, -0.3);
                    const Point knee = rot(lx + (side ? 0.08 : -0.04) * s, by - 0.12 * s);
                    cv.Capsule(rot(lx, by), knee, s * 0.025, c);
                    cv.Capsule(knee, rot(lx + swing + (side ? 0.12 : 0) * s, 0), s * 0.02, c);
                }
            }
            // The wings go on before the body parts, so they sit behind them, and vanish once the
            // creature is half down. The flap changes both their height and their centre: at 1 the
            // half height is 0.315 s, at -1 it is 0.105 s.
            if (p.down < 0.5) {
                const double w = 0.3 + 0.15 * p.flap;
                cv.Ellipse(cx - s * 0.05, ground + by - s * (0.2 + w * 0.3), s * 0.22, s * w * 0.7, FromRgb(0xE8F4FF, 0.45));
            }
            const Point abdomen = rot(-0.3 * s, by);
            cv.Ellipse(abdomen.x, abdomen.y, s * 0.24 * sq, s * 0.17, l.body);
            // Bands at -0.12 s, -0.03 s and 0.06 s from the abdomen's centre.
            for (int k = 0; k < 3; ++k) cv.Capsule({abdomen.x - s * (0.12 - 0.09 * k), abdomen.y - s * 0.15}, {abdomen.x - s * (0.12 - 0.09 * k), abdomen.y + s * 0.15}, s * 0.015, Shade(l.body, -0.3));
            const Point thorax = rot(0, by - 0.02 * s);
            cv.Ellipse(thorax.x, thorax.y, s * 0.12, s * 0.11, Shade(l.body, -0.15));
            const Point head = rot(0.2 * s + p.lunge * 0.2 * s, by - 0.05 * s);
            cv.Ellipse(head.x, head.y, s * 0.11, s * 0.1, l.body);
            // Both feelers start at the head's centre and pass over it, so they move with the
            // lunge.
            cv.Capsule(head, {head.x + s * 0.12, head.y - s * 0.25}, s * 0.012, l.accent);
            cv.Capsule(head, {head.x + s * 0.2, head.y - s * 0.18}, s * 0.012, l.accent);
            Eye(cv, head.x + s * 0.04, head.y - s * 0.02, s * 0.045, l, p.hurt);
            break;
        }
        case CreatureFamily::Skull: {
            // Past 0.7 the figure is replaced by a heap, and no hand is recorded.
            // SkeletonTechniqueGrip switches at the same 0.7 to a sword on the ground; if the two
            // limits differed, a sword would hang in the air over the bones.
            if (p.down > 0.7) {   // a heap of bones
                for (int k = 0; k < 6; ++k) {
                    const double x0 = cx + (k - 3) * s * 0.1;
                    cv.Capsule({x0, ground - s * 0.04}, {x0 + s * 0.12, ground - s * (0.02 + 0.03 * (k % 2))}, s * 0.025, l.body);
                }
                cv.Ellipse(cx + s * 0.05, ground - s * 0.12, s * 0.12, s * 0.11, l.body);
                cv.Ellipse(cx + s * 0.09, ground - s * 0.12, s * 0.03, s * 0.035, kInk);
                break;
            }
            // The hip and neck sums here repeat those in SkullArmOf; changed in one place alone,
            // the arm would come off the spine.
            const double hip = -s * (0.4 - p.down * 0.15) - p.bob * s;
            // The feet slide in opposite directions by this amount, so the flap opens and closes
            // the stride.
            const double sway = p.flap * 0.1 * s;
            cv.Capsule({cx, ground + hip}, {cx - 0.06 * s + sway, ground - s * 0.02}, s * 0.025, Shade(l.body, -0.2));
            cv.Capsule({cx, ground + hip}, {cx + 0.08 * s - sway, ground - s * 0.02}, s * 0.025, l.body);
            const double neck = hip - s * 0.32;
            // The spine's top leans by the same 0.2 s share of the lunge as the shoulder, which
            // keeps the arm attached.
            cv.Capsule({cx, ground + hip}, {cx + p.lunge * 0.2 * s, ground + neck}, s * 0.025, l.body);
            // Three ribs narrowing downward, with half widths of 0.1 s, 0.085 s and 0.07 s; their
            // front ends stretch ahead with the lunge.
            for (int k = 0; k < 3; ++k) {
                const double y = ground + neck + s * (0.07 + 0.07 * k);
                cv.Capsule({cx - s * (0.1 - 0.015 * k), y}, {cx + s * (0.1 - 0.015 * k) + p.lunge * 0.1 * s, y}, s * 0.018, l.body);
            }
            const SkullArm arm = SkullArmOf(cx, ground, s, p);
            const Point shoulder = arm.shoulder, hand = arm.hand;
            cv.Capsule(shoulder, hand, s * 0.022, l.body);
            // Notes the hand as drawn, armed or not.
            RecordHand(cell, "skeleton", hand);
            // An armed skeleton gets no painted blade, because the weapon is laid over its hand
            // and two would show. The offset of 0.1 and -0.35 is the direction SkullArmOf returns
            // as its blade angle.
            if (!l.armed) cv.Capsule(hand, {hand.x + s * 0.1, hand.y - s * 0.35}, s * 0.02, FromRgb(0x9AA0A8));   // a rusty blade
            const Point head{shoulder.x + s * 0.02, ground + neck - s * 0.1};
            cv.Ellipse(head.x, head.y, s * 0.12, s * 0.12, l.body);
            cv.Ellipse(head.x + s * 0.04, head.y + s * 0.1, s * 0.07, s * 0.05, l.body);
            cv.Ellipse(head.x + s * 0.05, head.y - s * 0.01, s * 0.035, s * 0.04, kInk);
            cv.Ellipse(head.x - s * 0.04, head.y - s * 0.01, s * 0.03, s * 0.035, kInk);
            // The front socket glows over its black ellipse; a hurt skeleton's sockets stay dark.
            if (!p.hurt) cv.Glow(head.x + s * 0.05, head.y - s * 0.01, s * 0.03, l.eye, 1.0);
            break;
        }
        case CreatureFamily::Jelly: {
            // Height and width trade off so the jelly seems to keep its bulk: at rest 0.45 s high
            // with a half width of 0.36 s, at a stretch of 0.2 it is 0.54 s high and 0.3 s wide. A
            // full fall spreads it to 0.225 s and about 0.51 s.
            const double h = s * 0.45 * (sq - p.down * 0.5), w = s * 0.36 / (sq - p.down * 0.3);
            // The bob counts double and lifts the base itself, so the jelly leaves the ground
            // where others just rise on their legs.
            const double y0 = ground - p.bob * s * 2;
            // The outline runs from the left foot over the dome to the right foot and closes along
            // the base. Its alpha lets a little of the ground show through.
            cv.Polygon({{cx - w, y0}, {cx - w * 0.95, y0 - h * 0.45}, {cx - w * 0.6, y0 - h * 0.9}, {cx, y0 - h},
                        {cx + w * 0.6, y0 - h * 0.9}, {cx + w * 0.95, y0 - h * 0.45}, {cx + w, y0}},
                       WithAlpha(l.body, 0.92));
            cv.Ellipse(cx, y0 - h * 0.35, w * 0.9, h * 0.4, WithAlpha(l.belly, 0.5));
            cv.Ellipse(cx - w * 0.45, y0 - h * 0.7, w * 0.18, h * 0.12, FromRgb(0xFFFFFF, 0.75));
            Eye(cv, cx + w * 0.15, y0 - h * 0.5, s * 0.045, l, p.hurt);
            Eye(cv, cx + w * 0.5, y0 - h * 0.5, s * 0.04, l, p.hurt);
            break;
        }
        case CreatureFamily::Dragon: {
            // The body's centre sinks from 0.38 s to 0.18 s in a full fall; the tail's tip is tied
            // to the ground instead, so the tail levels out.
            const double by = -s * (0.38 - p.down * 0.2) - p.bob * s;
            const Point body = rot(-0.05 * s, by);
            cv.Taper(body, rot(-0.55 * s, -0.08 * s + p.flap * 0.04 * s), s * 0.14, s * 0.02, Shade(l.body, -0.15));
            // The raised wing is left out once the dragon is nearly down. Its points rise with the
            // flap while its root stays on the back.
            if (p.down < 0.7) {
                cv.Polygon({{body.x - s * 0.05, body.y - s * 0.1}, {body.x - s * 0.35, body.y - s * (0.45 + 0.15 * p.flap)},
                            {body.x - s * 0.05, body.y - s * (0.35 + 0.1 * p.flap)}, {body.x + s * 0.1, body.y - s * 0.1}},
                           WithAlpha(Shade(l.accent, -0.1), 0.95));
            }
            // The legs end a little above the ground line, so their round feet stay inside the cell.
            cv.Capsule(rot(-0.15 * s, by + 0.1 * s), rot(-0.2 * s, -0.05 * s), s * 0.07, Shade(l.body, -0.3));
            cv.Capsule(rot(0.12 * s, by + 0.1 * s), rot(0.15 * s + p.flap * 0.03 * s, -0.05 * s), s * 0.07, Shade(l.body, -0.3));
            // Worked out before the neck is painted because the flames run up to it. A fall lowers
            // it 0.25 s beyond the body's sinking, bringing the head to the ground.
            const Point neckTop = rot(0.28 * s + p.lunge * 0.25 * s, by - 0.3 * s + p.down * 0.25 * s);
            if (l.fiery) {
                // A salamander's flames: tongues of fire along its back and neck and at its tail's end.
                const Colour flame = FromRgb(0xF05A20), core = FromRgb(0xFFC040);
                const Point tailEnd = rot(-0.55 * s, -0.08 * s + p.flap * 0.04 * s);
                for (int k = 0; k < 6; ++k) {
                    // t runs from the back at 0 to the neck's top at 1, so the row of flames
                    // follows the neck through lunges and falls.
                    const double t = k / 5.0;
                    const Point at{body.x - s * 0.2 + (neckTop.x - body.x + s * 0.2) * t, body.y - s * 0.16 + (neckTop.y - body.y + s * 0.02) * t};
                    // Tall and short tongues alternate, 0.24 s and 0.17 s, and the flap decides
                    // which are tall: at 0 the odd ones, at 0.5 the even ones, so the fire
                    // flickers between frames. Adding 2 keeps the sum from going negative for a
                    // flap down to -1.
                    const double h = s * (0.17 + 0.07 * ((k + static_cast<int>(p.flap * 2 + 2)) % 2));
                    cv.Polygon({{at.x - s * 0.06, at.y + s * 0.03}, {at.x - s * 0.05, at.y - h}, {at.x + s * 0.05, at.y + s * 0.03}}, flame);
                    cv.Polygon({{at.x - s * 0.025, at.y + s * 0.02}, {at.x - s * 0.02, at.y - h * 0.55}, {at.x + s * 0.02, at.y + s * 0.02}}, core);
                }
                // Sits on the point where the tail's stroke ends; tailEnd repeats that sum, so the
                // two move together.
                cv.Glow(tailEnd.x, tailEnd.y - s * 0.04, s * 0.08, WithAlpha(flame, 0.95), 1.1);
                cv.Ellipse(tailEnd.x, tailEnd.y - s * 0.03, s * 0.03, s * 0.045, core);
            }
            // Body and neck come after wing, legs and flames, and cover their roots.
            cv.Ellipse(body.x, body.y, s * 0.3 * sq, s * 0.2, l.body);
            cv.Ellipse(body.x + s * 0.05, body.y + s * 0.08, s * 0.2, s * 0.09, l.belly);
            if (l.fiery) {   // the scales' rows
                for (int k = 0; k < 3; ++k) cv.Ring(body.x - s * (0.14 - 0.1 * k), body.y - s * 0.06, s * 0.04, s * 0.012, Shade(l.body, -0.25));
            }
            cv.Taper(body, neckTop, s * 0.1, s * 0.07, l.body);
            cv.Ellipse(neckTop.x, neckTop.y, s * 0.11, s * 0.09, l.body);
            cv.Ellipse(neckTop.x + s * 0.12, neckTop.y + s * 0.03, s * 0.09, s * 0.055, l.body);
            cv.Polygon({{neckTop.x - s * 0.06, neckTop.y - s * 0.06}, {neckTop.x - s * 0.16, neckTop.y - s * 0.18}, {neckTop.x - s * 0.01, neckTop.y - s * 0.08}},
                       l.belly);
            Eye(cv, neckTop.x + s * 0.03, neckTop.y - s * 0.03, s * 0.03, l, p.hurt);
            if (p.lunge > 0.25) {
                // The breath: puffs growing from the snout to the cell's far side, none past it.
                const double mouth = neckTop.x + s * 0.2, far = cell.x + cell.w - 2.0;
                for (int k = 1; k <= 4; ++k) {
                    const double x = mouth + (far - mouth) * (k / 5.0);
                    // Each puff would be larger than the last, but none may reach past the far
                    // limit: the fourth is held to a fifth of the distance from mouth to limit. If
                    // the mouth is already beyond the limit the radius turns negative and Glow
                    // draws nothing.
                    const double r = std::min(s * (0.04 + 0.02 * k), far - x);
                    // A salamander breathes white-hot fire with a golden rim (a frost's blast
                    // where the game tints the sheet blue).
                    if (l.fiery) {
                        cv.Glow(x, neckTop.y + s * 0.04, r, FromRgb(0xFFE080, 0.9), 1.2);
                        cv.Glow(x, neckTop.y + s * 0.04, r * 0.6, FromRgb(0xFFFFF8, 0.95), 1.4);
                    } else {
                        cv.Glow(x, neckTop.y + s * 0.04, r, FromRgb(0xFFA040, 0.9), 1.2);
                    }
                }
            }
            break;
        }
        case CreatureFamily::Floater: {
            const Point c = FloaterCentre(cx, ground, s, p);
            if (l.armed) {
                // A tendril reaching ahead holds the weapon the game lays over it.
                const Point hand = FloaterHand(c, s, p);
                cv.Taper({c.x + s * 0.12, c.y + s * 0.08}, hand, s * 0.04, s * 0.02, WithAlpha(l.accent, 0.95));
                cv.Ellipse(hand.x, hand.y, s * 0.035, s * 0.035, l.accent);
                // The point recorded comes from the same functions FloaterTechniqueGrip uses.
                RecordHand(cell, "floater", hand);
            }
            for (int k = 0; k < 4; ++k) {
                const double x0 = c.x + (k - 1.5) * s * 0.09;
                // Adding k to the sine's angle puts the four tendrils out of step, so they wave
                // and do not swing as one. A full fall shortens their reach below the centre from
                // 0.38 s to 0.18 s.
                cv.Taper({x0, c.y + s * 0.1}, {x0 + std::sin(k + p.flap * 2) * s * 0.06, c.y + s * (0.38 - p.down * 0.2)}, s * 0.035,
                         s * 0.008, WithAlpha(l.accent, 0.85));
            }
            cv.Ellipse(c.x, c.y, s * 0.24 * sq, s * 0.22 / sq, WithAlpha(l.body, 0.9));
            cv.Ellipse(c.x + s * 0.04, c.y - s * 0.01, s * 0.12, s * 0.12, FromRgb(0xF4F4F0));
            // Unhurt, the iris and pupil slide ahead with the lunge, so the eye looks at what it
            // strikes; hurt, the shared eye is drawn in its hurt form.
            if (p.hurt) {
                Eye(cv, c.x + s * 0.05, c.y, s * 0.06, l, true);
            } else {
                cv.Ellipse(c.x + s * 0.07 + p.lunge * 0.05 * s, c.y, s * 0.06, s * 0.07, l.eye);
                cv.Ellipse(c.x + s * 0.08 + p.lunge * 0.05 * s, c.y, s * 0.025, s * 0.045, kInk);
            }
            cv.Ellipse(c.x - s * 0.1, c.y - s * 0.12, s * 0.05, s * 0.03, FromRgb(0xFFFFFF, 0.6));
            break;
        }
        case CreatureFamily::Statue: {
            // A fall lowers head, arms and trunk by up to 0.3 s.
            const double drop = p.down * s * 0.3;
            const double top = ground - s * 0.85 + drop - p.bob * s * 0.5;
            const Colour stone = l.body, dark = Shade(l.body, -0.3);
            // The legs' tops sink by 0.3 of the drop and their height shrinks by the same amount,
            // so their feet stay on the ground line.
            cv.RoundRect(cx - s * 0.2, ground - s * 0.3 + drop * 0.3, s * 0.14, s * 0.3 - drop * 0.3, s * 0.03, dark);
            cv.RoundRect(cx + s * 0.06, ground - s * 0.3 + drop * 0.3, s * 0.14, s * 0.3 - drop * 0.3, s * 0.03, dark);
            cv.RoundRect(cx - s * 0.28, top + s * 0.2, s * 0.56, s * 0.38, s * 0.05, stone);
            cv.RoundRect(cx - s * 0.42 + p.lunge * 0.1 * s, top + s * 0.22, s * 0.14, s * 0.36, s * 0.04, dark);
            // The striking arm moves three times as far as the rear one and also rises; it is
            // drawn after the trunk, and so passes in front of it.
            cv.RoundRect(cx + s * 0.28 + p.lunge * 0.3 * s, top + s * (0.22 - p.lunge * 0.2), s * 0.16, s * 0.36, s * 0.04, Shade(stone, 0.1));
            cv.RoundRect(cx - s * 0.13, top, s * 0.26, s * 0.22, s * 0.04, Shade(stone, 0.1));
            cv.Capsule({cx - s * 0.2, top + s * 0.35}, {cx + s * 0.05, top + s * 0.42}, s * 0.01, Shade(stone, -0.45));   // a crack
            if (!p.hurt) {
                cv.Glow(cx + s * 0.05, top + s * 0.1, s * 0.06, l.eye, 1.0);
            } else {
                cv.Capsule({cx, top + s * 0.1}, {cx + s * 0.08, top + s * 0.1}, s * 0.015, kInk);
            }
            break;
        }
        case CreatureFamily::Caster: {
            // A statue stands on a plinth, its figure's ground the plinth's top.
            const double plinth = l.stone ? s * 0.18 : 0;
            if (l.stone) {
                cv.Polygon({{cx - s * 0.3, ground}, {cx + s * 0.3, ground}, {cx + s * 0.26, ground - plinth}, {cx - s * 0.26, ground - plinth}},
                           l.accent);
                cv.Capsule({cx - s * 0.3, ground - plinth}, {cx + s * 0.3, ground - plinth}, s * 0.025, l.belly);
                cv.Capsule({cx - s * 0.2, ground - plinth * 0.45}, {cx + s * 0.2, ground - plinth * 0.45}, s * 0.01, Shade(l.accent, -0.3));
            }
            const double base = ground - plinth;
            // The fall lowers the top but not the hem, so the robe crumples in place: from 0.8 s
            // high to 0.45 s at down = 1.
            const double drop = p.down * s * 0.35;
            const double bob = l.stone ? 0.0 : p.bob;   // a statue stays on its plinth
            const double top = base - s * 0.8 + drop - bob * s;
            const double hem = base - bob * s;
            if (l.shadow) {
                // The shadow lich's cloak spreads from its shoulders like wings to a ragged hem.
                const double spread = 0.46 + p.flap * 0.04 + std::max(0.0, p.lunge) * 0.1;
                // The points run from the neck to the right shoulder, along the hem from right to
                // left, and up to the left shoulder. That round trip matters: out of order, the
                // outline would cross itself and leave holes.
                std::vector<Point> cloak{{cx - s * 0.06, top + s * 0.12}, {cx + s * 0.06, top + s * 0.12}, {cx + s * spread, top + s * 0.02}};
                for (int k = 0; k <= 6; ++k) {
                    const double t = k / 6.0;
                    const double x = cx + s * (spread - t * 2 * spread);
                    // Odd points are raised 0.16 s to make the rags, and the last term arches the
                    // hem by up to 0.114 s in the middle, so the centre point is 0.274 s up. The
                    // two end points are set apart, at 0.2 s.
                    const double y = hem - s * (k % 2 ? 0.16 : 0.0) - s * 0.38 * (1 - std::abs(2 * t - 1)) * (1 - std::abs(2 * t - 1)) * 0.3;
                    cloak.push_back({x, k == 0 || k == 6 ? hem - s * 0.2 : y});
                }
                cloak.push_back({cx - s * spread, top + s * 0.02});
                cv.Polygon(cloak, l.accent);
            }
            cv.Polygon({{cx - s * 0.08, top + s * 0.15}, {cx + s * 0.08, top + s * 0.15}, {cx + s * 0.22, hem}, {cx - s * 0.24, hem}}, l.body);
            cv.Polygon({{cx - s * 0.05, top + s * 0.2}, {cx + s * 0.05, top + s * 0.2}, {cx + s * 0.08, hem}, {cx - s * 0.08, hem}}, l.accent);
            // This kind takes the robe above and then its own orb, crown and face, leaving before
            // the staff and hood of the others.
            if (l.shadow) {
                // No staff: both clawed hands hold a violet orb of shadow before it.
                const Point orb{cx + s * (0.2 + p.lunge * 0.25), top + s * (0.38 - p.lunge * 0.15)};
                // Both arms aim near the orb's centre and are painted first, so the orb covers the
                // hands; its glow goes over the dark disc.
                cv.Capsule({cx + s * 0.04, top + s * 0.24}, {orb.x - s * 0.05, orb.y + s * 0.04}, s * 0.035, Shade(l.body, -0.15));
                cv.Capsule({cx - s * 0.02, top + s * 0.3}, {orb.x - s * 0.02, orb.y + s * 0.07}, s * 0.035, Shade(l.body, 0.1));
                cv.Ellipse(orb.x, orb.y, s * (0.07 + p.lunge * 0.05), s * (0.07 + p.lunge * 0.05), FromRgb(0x301040));
                cv.Glow(orb.x, orb.y, s * (0.08 + p.lunge * 0.12), WithAlpha(l.eye, 0.9), 1.1);
                // A hood under a crown of five spikes.
                cv.Polygon({{cx - s * 0.15, top + s * 0.2}, {cx + s * 0.15, top + s * 0.2}, {cx + s * 0.03, top - s * 0.04}}, Shade(l.body, -0.2));
                for (int k = 0; k < 5; ++k) {
                    const double x = cx - s * 0.12 + k * s * 0.06;
                    // The middle spike is tallest at 0.2 s, its neighbours 0.14 s and the outer
                    // two 0.1 s. The band painted afterwards covers their bases.
                    const double tall = k == 2 ? 0.2 : (k % 2 ? 0.14 : 0.1);
                    cv.Polygon({{x - s * 0.025, top + s * 0.04}, {x + s * 0.025, top + s * 0.04}, {x + s * 0.005, top - s * tall}}, FromRgb(0x9A8AB0));
                }
                cv.Capsule({cx - s * 0.13, top + s * 0.05}, {cx + s * 0.13, top + s * 0.05}, s * 0.022, FromRgb(0x9A8AB0));
                cv.Ellipse(cx + s * 0.02, top + s * 0.13, s * 0.08, s * 0.07, FromRgb(0x0A0610));
                if (!p.hurt) {
                    cv.Glow(cx + s * 0.01, top + s * 0.13, s * 0.022, l.eye, 0.8);
                    cv.Glow(cx + s * 0.07, top + s * 0.13, s * 0.022, l.eye, 0.8);
                } else {
                    Eye(cv, cx + s * 0.04, top + s * 0.13, s * 0.025, l, true);
                }
                break;
            }
            // A sea bishop holds its crosier further ahead, clear of its long fish's head.
            const Point hand{cx + s * (0.18 + (l.fishHead ? 0.14 : 0) + p.lunge * 0.3), top + s * (0.35 - p.lunge * 0.2)};
            cv.Capsule({cx + s * 0.05, top + s * 0.25}, hand, s * 0.045, Shade(l.body, -0.15));
            const Point staffTop{hand.x + s * 0.04, hand.y - s * 0.3};
            // The staff's foot is held a little above the base, so it does not sink into the
            // ground or plinth when the caster crouches or falls.
            cv.Capsule({hand.x - s * 0.03, std::min(hand.y + s * 0.35, base - s * 0.04)}, staffTop, s * 0.018, l.stone ? l.accent : FromRgb(0x7A5030));
            if (l.stone) {
                // A stone crosier's crook, no glow.
                cv.Ring(staffTop.x + s * 0.03, staffTop.y, s * 0.04, s * 0.015, l.accent);
            } else {
                // The glow swells from 0.09 s to 0.24 s at a lunge of 1, which marks the casting
                // frames.
                cv.Glow(staffTop.x, staffTop.y, s * (0.09 + p.lunge * 0.15), WithAlpha(l.eye, 0.95), 1.1);
            }
            if (l.fishHead) {
                // A sea bishop: a big fish's head in profile (a blunt snout, a wide down-turned
                // mouth, a round staring eye, a gill slit and a red spiny fin behind) under a mitre.
                // Its statue: the same in grey stone.
                const Colour scales = l.stone ? l.body : FromRgb(0x3E8C8C), cheek = l.stone ? l.belly : FromRgb(0xC8E4D4),
                             fin = l.stone ? l.accent : FromRgb(0xE05A3A);
                const Colour mitre = l.stone ? l.belly : FromRgb(0xF4F0E4), gold = l.stone ? l.accent : FromRgb(0xE0B040);
                // The head's features and the mitre are placed from this point, so the whole head
                // shifts by changing it alone.
                const Point h{cx + s * 0.06, top + s * 0.06};
                // The fin is painted before the head, which hides its root.
                cv.Polygon({{h.x - s * 0.12, h.y - s * 0.04}, {h.x - s * 0.3, h.y - s * 0.16}, {h.x - s * 0.26, h.y - s * 0.02},
                            {h.x - s * 0.3, h.y + s * 0.08}, {h.x - s * 0.12, h.y + s * 0.06}},
                           fin);
                cv.Ellipse(h.x, h.y, s * 0.19, s * 0.14, scales);
                cv.Polygon({{h.x + s * 0.08, h.y - s * 0.1}, {h.x + s * 0.27, h.y + s * 0.02}, {h.x + s * 0.22, h.y + s * 0.1}, {h.x + s * 0.06, h.y + s * 0.12}},
                           scales);
                cv.Ellipse(h.x + s * 0.04, h.y + s * 0.07, s * 0.14, s * 0.06, cheek);
                // A lunge past 0.2 opens the mouth: at the snout it widens from 0.06 s to 0.12 s.
                const double gape = p.lunge > 0.2 ? 0.05 : 0.02;
                cv.Polygon({{h.x + s * 0.1, h.y + s * 0.08}, {h.x + s * 0.26, h.y + s * (0.06 - gape)}, {h.x + s * 0.26, h.y + s * (0.08 + gape)}},
                           l.stone ? Shade(l.accent, -0.4) : FromRgb(0x3A1820));
                cv.Capsule({h.x - s * 0.06, h.y - s * 0.08}, {h.x - s * 0.08, h.y + s * 0.08}, s * 0.012, Shade(scales, -0.45));   // the gill
                // The mitre, tipped back on the crown, white with a gold band.
                cv.Polygon({{h.x - s * 0.12, h.y - s * 0.09}, {h.x + s * 0.06, h.y - s * 0.12}, {h.x - s * 0.06, h.y - s * 0.38}}, mitre);
                cv.Capsule({h.x - s * 0.11, h.y - s * 0.11}, {h.x + s * 0.05, h.y - s * 0.135}, s * 0.02, gold);
                cv.Capsule({h.x - s * 0.03, h.y - s * 0.13}, {h.x - s * 0.055, h.y - s * 0.33}, s * 0.014, gold);
                if (l.stone) {
                    // A carved eye, blank; a crack down the robe.
                    cv.Ring(h.x + s * 0.1, h.y - s * 0.02, s * 0.045, s * 0.012, Shade(l.body, -0.4));
                    cv.Capsule({cx - s * 0.06, top + s * 0.4}, {cx + s * 0.02, top + s * 0.6}, s * 0.01, Shade(l.body, -0.45));
                } else if (p.hurt) {
                    Eye(cv, h.x + s * 0.1, h.y - s * 0.02, s * 0.05, l, true);
                } else {
                    cv.Ellipse(h.x + s * 0.1, h.y - s * 0.02, s * 0.06, s * 0.06, FromRgb(0xF8F4D8));
                    cv.Ellipse(h.x + s * 0.115, h.y - s * 0.02, s * 0.03, s * 0.035, kInk);
                }
                break;
            }
            // The hood goes on over the robe, and the dark face over the hood, so the eye glows
            // out of shadow.
            cv.Polygon({{cx - s * 0.14, top + s * 0.2}, {cx + s * 0.14, top + s * 0.2}, {cx + s * 0.02, top - s * 0.08}}, Shade(l.body, -0.2));
            cv.Ellipse(cx + s * 0.02, top + s * 0.13, s * 0.08, s * 0.07, FromRgb(0x181020));
            if (!p.hurt) {
                cv.Glow(cx + s * 0.05, top + s * 0.13, s * 0.03, l.eye, 0.8);
            } else {
                Eye(cv, cx + s * 0.04, top + s * 0.13, s * 0.025, l, true);
            }
            break;
        }
    }
    // A pale flash over the middle of a struck creature, painted last so that it lies on top. It
    // is left out once the creature is half down, where it would hang above the body.
    if (p.hurt && p.down < 0.5) cv.Glow(cx, ground - s * 0.45, s * 0.2, FromRgb(0xFFFFFF, 0.35), 1.5);
}

// Matches whole codes exactly; a longer code that starts the same way, or one in capitals, does
// not count.
bool IsArmedSkeleton(std::string_view code) { return code == "zskl" || code == "zsll" || code == "zssl" || code == "zdyu"; }

bool IsArmedFloater(std::string_view code) { return code == "zvge"; }

// Repeats DrawCreature's placing for a 64 by 64 cell at the origin, giving the grip in the cell's
// own pixels: ground at 60.16 and the middle at 32, shifted by the lunge. The size share, ground
// and shift must match those used for painting, or the weapon drifts off the tendril.
WeaponGrip FloaterTechniqueGrip(int row, int column) {
    const CreaturePose pose = CreaturePoseAt(row, column);
    const double s = 64 * kArmedCreatureShare, ground = 64 - std::max(2.0, 64 * 0.06);
    const Point hand = FloaterHand(FloaterCentre(32 + pose.lunge * s * 0.15, ground, s, pose), s, pose);
    return {hand.x, hand.y, -0.25};   // upright, leaning a little ahead
}

// Placed like the floater's grip, but the blade's angle comes from SkullArmOf along with the hand,
// so pose and weapon change together.
WeaponGrip SkeletonTechniqueGrip(int row, int column) {
    const CreaturePose pose = CreaturePoseAt(row, column);
    const double s = 64 * kArmedCreatureShare, ground = 64 - std::max(2.0, 64 * 0.06);
    const double cx = 32 + pose.lunge * s * 0.15;
    // The same limit at which the painter swaps the skeleton for its heap, where SkullArmOf's hand
    // no longer matches anything drawn.
    if (pose.down > 0.7) {
        // A heap of bones: the sword lies on the ground before it, pointing ahead.
        return {cx - s * 0.3, ground - s * 0.03, -kPi / 2};
    }
    const SkullArm arm = SkullArmOf(cx, ground, s, pose);
    return {arm.hand.x, arm.hand.y, arm.blade};
}

}  // namespace kit
