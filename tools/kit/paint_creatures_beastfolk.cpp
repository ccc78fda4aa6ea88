// kit/paint_creatures_beastfolk.cpp: the beast-headed folk of their own painter: the minotaur (a
// big, broad man of brown hide with a bull's horned head, a loincloth and hooves) and the kobolds
// (small furred folk in tunics with a dog's long muzzle, upright ears and a tail). They stand in
// a person's poses, and their front hand closes on the grip the technique files lay the game's
// weapon on, whatever their size.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/figure_creatures.h"

namespace kit {

namespace {

// The minotaur's loincloth, a dark red against its hide.
const Colour kLoincloth = FromRgb(0x8A2A20);

// The elbow of an arm of `upper` and `fore` from `shoulder` to `hand`, bent down and back (the
// way an arm holding a weapon bends); the two parts are stretched together when the hand lies
// beyond their reach.
Point ElbowFor(const Point& shoulder, const Point& hand, double& upper, double& fore, double facing) {
    const double dx = hand.x - shoulder.x, dy = hand.y - shoulder.y;
    const double d = std::max(0.5, std::hypot(dx, dy));
    if (d > (upper + fore) * 0.98) {
        const double grow = d / ((upper + fore) * 0.98);
        upper *= grow;
        fore *= grow;
    }
    const double along = (upper * upper - fore * fore + d * d) / (2 * d);
    const double off = std::sqrt(std::max(0.0, upper * upper - along * along));
    const double ux = dx / d, uy = dy / d;
    const Point base{shoulder.x + ux * along, shoulder.y + uy * along};
    // Of the two bends, the one whose elbow lies lower, or behind for a level arm.
    const Point a{base.x - uy * off, base.y + ux * off}, b{base.x + uy * off, base.y - ux * off};
    if (std::fabs(a.y - b.y) > 0.5) return a.y > b.y ? a : b;
    return (a.x - b.x) * facing < 0 ? a : b;
}

void BullHead(Canvas& cv, const Point& head, const Frame& f, double unit, const Looks& looks, bool hurt) {
    // A bull's head is a third larger than a person's: big enough to read at the sheet's size.
    constexpr double kBig = 1.3;
    const double r = unit * kBig;
    const Colour hide = Shade(looks.skin, -0.15), horn = FromRgb(0xF0E6CC), hornTip = FromRgb(0x5A4A3A);
    auto at = [&](double forward, double rise) {
        return Along(head, std::atan2(forward, -rise), std::hypot(forward, rise) * kBig, f);
    };
    // Two horns over the head like a lyre: the far one sweeping back and up, the near one forward
    // and up, each pale with a dark tip.
    auto hornOf = [&](double root, double bendForward, double tipForward, const Colour& c) {
        const Point base = at(root, 0.06), bend = at(bendForward, 0.11), tip = at(tipForward, 0.19);
        cv.Taper(base, bend, 4.2 * r, 3 * r, c);
        cv.Taper(bend, tip, 3 * r, 1.4 * r, c);
        cv.Ellipse(tip.x, tip.y, 1.6 * r, 1.6 * r, hornTip);
    };
    hornOf(-0.03, -0.11, -0.08, Shade(horn, -0.25));
    const Point ear = at(-0.09, 0.015);
    cv.Ellipse(ear.x, ear.y, 5.5 * r, 2.8 * r, Shade(hide, -0.3));
    cv.Ellipse(head.x, head.y, 12 * r, 11 * r, hide);
    const Point forelock = at(-0.005, 0.06);
    cv.Ellipse(forelock.x, forelock.y, 7 * r, 3.5 * r, Shade(hide, -0.35));   // the shaggy forelock between the horns
    // The broad pale muzzle ahead and down, its nostrils and the gold ring.
    const Point muzzle = at(0.09, -0.035);
    cv.Ellipse(muzzle.x, muzzle.y, 8 * r, 7 * r, FromRgb(0xC8A080));
    for (int k = 0; k < 2; ++k) {
        const Point nostril = at(0.1 + 0.04 * k, -0.025);
        cv.Ellipse(nostril.x, nostril.y, 1.5 * r, 1.9 * r, kInk);
    }
    const Point ring = at(0.125, -0.07);
    cv.Ring(ring.x, ring.y, 3.2 * r, 1.3 * r, FromRgb(0xE8B838));
    cv.Capsule(at(0.06, -0.075), at(0.12, -0.08), 1 * r, Shade(hide, -0.5));   // the mouth
    hornOf(0.02, 0.08, 0.04, horn);
    const Point eye = at(0.03, 0.02);
    if (hurt) {
        cv.Capsule({eye.x - 2.2 * r, eye.y - 2.2 * r}, {eye.x + 2.2 * r, eye.y + 2.2 * r}, 1.1 * r, kInk);
        cv.Capsule({eye.x - 2.2 * r, eye.y + 2.2 * r}, {eye.x + 2.2 * r, eye.y - 2.2 * r}, 1.1 * r, kInk);
    } else {
        cv.Ellipse(eye.x, eye.y, 3 * r, 2.8 * r, FromRgb(0xF8F0DC));
        cv.Ellipse(eye.x + f.facing * 0.8 * r, eye.y, 1.6 * r, 2 * r, FromRgb(0x901818));
        cv.Capsule(at(-0.01, 0.045), at(0.06, 0.035), 1.2 * r, Shade(hide, -0.6));   // the scowl
    }
}

void DogHead(Canvas& cv, const Point& head, const Frame& f, double unit, const Looks& looks, bool hurt, bool snarl) {
    // A little larger than a person's head, so the muzzle and ears read at the sheet's size.
    constexpr double kBig = 1.15;
    const double r = unit * kBig;
    const Colour fur = looks.skin, dark = Shade(looks.skin, -0.35), pale = Shade(looks.skin, 0.35);
    auto at = [&](double forward, double rise) {
        return Along(head, std::atan2(forward, -rise), std::hypot(forward, rise) * kBig, f);
    };
    // Two upright pointed ears, the far one darker.
    cv.Polygon({at(-0.05, 0.06), at(-0.07, 0.2), at(0.0, 0.08)}, Shade(dark, -0.2));
    cv.Ellipse(head.x, head.y, 10 * r, 9.5 * r, fur);
    // The long muzzle ahead, pale below, the black nose at its tip.
    const Point snoutEnd = at(0.16, -0.02);
    cv.Taper(at(0.03, -0.005), snoutEnd, 6.5 * r, 4 * r, fur);
    cv.Taper(at(0.04, -0.035), at(0.14, -0.045), 4.5 * r, 2.6 * r, pale);
    cv.Ellipse(snoutEnd.x, snoutEnd.y, 3 * r, 2.6 * r, kInk);
    // The mouth line, open with teeth when it snarls.
    if (snarl) {
        cv.Polygon({at(0.05, -0.04), at(0.15, -0.05), at(0.14, -0.09)}, FromRgb(0x702028));
        cv.Polygon({at(0.1, -0.045), at(0.11, -0.065), at(0.12, -0.047)}, FromRgb(0xF8F4E8));
    } else {
        cv.Capsule(at(0.05, -0.04), at(0.14, -0.045), 0.9 * r, kInk);
    }
    cv.Polygon({at(-0.02, 0.07), at(-0.01, 0.22), at(0.05, 0.08)}, dark);   // the near ear
    cv.Polygon({at(-0.005, 0.09), at(0.0, 0.18), at(0.035, 0.09)}, FromRgb(0xD89088));
    const Point eye = at(0.04, 0.025);
    if (hurt) {
        cv.Capsule({eye.x - 2 * r, eye.y - 2 * r}, {eye.x + 2 * r, eye.y + 2 * r}, 1 * r, kInk);
        cv.Capsule({eye.x - 2 * r, eye.y + 2 * r}, {eye.x + 2 * r, eye.y - 2 * r}, 1 * r, kInk);
    } else {
        cv.Ellipse(eye.x, eye.y, 2.6 * r, 2.8 * r, FromRgb(0xF8F0D8));
        cv.Ellipse(eye.x + f.facing * 0.7 * r, eye.y, 1.5 * r, 2 * r, kInk);
        cv.Capsule(at(0.015, 0.055), at(0.07, 0.045), 0.9 * r, Shade(fur, -0.5));   // the brow
    }
}

}  // namespace

DrawnFigure DrawBeastFolk(Canvas& cv, const CellBox& cell, const Pose& posed, const Looks& looks, double height, double bulk,
                          const Point& grip, const Point* backGrip) {
    const Pose& pose = posed;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    Frame f{cell.x + cell.w / 2.0 + looks.facing * 0.5 * height * std::sin(pose.lying * kPi / 2), ground - pose.lift * height, height,
            looks.facing, -pose.lying * kPi / 2};
    const double r = height / 100;   // stroke unit
    const bool bull = looks.beastHead == BeastHead::Bull;
    {
        // Kept whole in the cell: hooves and paws (which reach below the feet) off its floor, and
        // the horns' or ears' tips off its top, the figure moved up or down as it needs.
        const Point hip = f.At(0, 0.47 - pose.crouch * 0.35);
        double lowest = -1e9;
        for (const auto& [hipAngle, knee] : {std::pair{pose.hipFront, pose.kneeFront}, std::pair{pose.hipBack, pose.kneeBack}}) {
            const Point foot = Along(Along(hip, hipAngle, 0.23, f), hipAngle - knee, 0.22, f);
            lowest = std::max(lowest, foot.y + 4.5 * r * bulk);   // the shin's round end
        }
        const Point neck = Along(hip, kPi + pose.lean, 0.28, f);
        const Point crown = Along(Along(neck, kPi + pose.lean + pose.headTilt, bull ? 0.11 : 0.1, f), kPi, 0.26, f);
        const double floor = cell.y + cell.h - 4.0, ceiling = cell.y + 3.0 + 2 * r;
        double shift = 0;
        if (lowest > floor) shift = floor - lowest;
        if (crown.y + shift < ceiling) shift = ceiling - crown.y;
        f.baseY += shift;
    }
    const Point hip = f.At(0, 0.47 - pose.crouch * 0.35);
    const Point neck = Along(hip, kPi + pose.lean, 0.28, f);
    const Point head = Along(neck, kPi + pose.lean + pose.headTilt, bull ? 0.11 : 0.1, f);
    const Point shoulderFront = Along(neck, kPi / 2, 0.045 * bulk, f), shoulderBack = Along(neck, -kPi / 2, 0.045 * bulk, f);
    const Colour hide = looks.skin, cloth = looks.cloth, hoof = looks.boots;

    auto leg = [&](double hipAngle, double knee, bool near) {
        const Point k = Along(hip, hipAngle, 0.23, f);
        const Point foot = Along(k, hipAngle - knee, 0.22, f);
        const Colour skin = near ? hide : Shade(hide, -0.3);
        cv.Taper(hip, k, 6 * r * bulk, 5 * r * bulk, skin);
        // A bull's shins are shaggy dark fur down to the hoof.
        cv.Taper(k, foot, 5 * r * bulk, 4 * r * bulk, bull ? Shade(skin, -0.35) : skin);
        const Colour end = near ? hoof : Shade(hoof, -0.25);
        if (bull) {   // a cloven hoof
            cv.Ellipse(foot.x, foot.y, 4.5 * r * bulk, 3.2 * r, end);
        } else {      // a padded paw
            cv.Capsule(foot, Along(foot, hipAngle - knee + kPi / 2, 0.04, f), 3.4 * r, end);
        }
    };
    auto arm = [&](const Point& shoulder, const Point& hand, const Colour& c) {
        double upper = 0.16 * height, fore = 0.15 * height;
        const Point elbow = ElbowFor(shoulder, hand, upper, fore, f.facing);
        cv.Taper(shoulder, elbow, 5.2 * r * bulk, 4.4 * r * bulk, c);
        cv.Taper(elbow, hand, 4.4 * r * bulk, 3.8 * r * bulk, c);
        // A leather bracer on the forearm.
        const Point band{elbow.x + (hand.x - elbow.x) * 0.6, elbow.y + (hand.y - elbow.y) * 0.6};
        cv.Capsule({elbow.x + (hand.x - elbow.x) * 0.35, elbow.y + (hand.y - elbow.y) * 0.35}, band, 4.2 * r * bulk, FromRgb(0x3A2818));
        cv.Ellipse(hand.x, hand.y, 3.6 * r * bulk, 3.4 * r * bulk, Shade(c, -0.08));   // the fist
    };

    // Behind: a kobold's tail, the far arm and leg.
    if (!bull) {
        const Point tailEnd = Along(hip, -1.1 - pose.lean, 0.2, f);
        cv.Taper(Along(hip, -kPi / 2, 0.04, f), tailEnd, 3.5 * r, 1.5 * r, Shade(hide, -0.15));
    } else {
        const Point tuft = Along(hip, -0.6, 0.2, f);
        cv.Capsule(Along(hip, -kPi / 2, 0.05, f), tuft, 1.2 * r, Shade(hide, -0.2));
        cv.Ellipse(tuft.x, tuft.y, 2.4 * r, 2.4 * r, Shade(hide, -0.5));
    }
    const Point backHand = backGrip != nullptr ? *backGrip
                                               : Along(Along(shoulderBack, pose.shoulderBack, 0.16, f), pose.shoulderBack + pose.elbowBack, 0.15, f);
    arm(shoulderBack, backHand, Shade(hide, -0.3));
    leg(pose.hipBack, pose.kneeBack, false);
    // The body: a great chest for the minotaur, a tunic over a kobold's fur.
    if (bull) {
        cv.Taper(hip, neck, 8 * r * bulk, 11 * r * bulk, hide);
        const Point chest = Along(neck, pose.lean, 0.07, f);
        cv.Ellipse(chest.x, chest.y, 9 * r * bulk, 6 * r * bulk, Shade(hide, 0.12));
        const Point pec = Along(chest, pose.lean + kPi / 2, 0.03, f);
        cv.Capsule(Along(pec, pose.lean, 0.03, f), Along(pec, pose.lean + kPi / 2, 0.03, f), 0.8 * r, Shade(hide, -0.3));
        // A loincloth on a belt.
        const Point low = Along(hip, pose.lean * 0.3, 0.13, f);
        cv.Polygon({Along(hip, kPi / 2, 0.07 * bulk, f), Along(hip, -kPi / 2, 0.07 * bulk, f), Along(low, -kPi / 2, 0.04, f),
                    Along(low, kPi / 2, 0.06, f)},
                   kLoincloth);
        cv.Capsule(Along(hip, kPi / 2 + pose.lean, 0.075 * bulk, f), Along(hip, -kPi / 2 + pose.lean, 0.075 * bulk, f), 2.2 * r, looks.trim);
        // The shaggy mane over the shoulders.
        cv.Ellipse(neck.x, neck.y, 8 * r * bulk, 6 * r, Shade(hide, -0.25));
    } else {
        cv.Taper(hip, neck, 8.5 * r * bulk, 8 * r * bulk, cloth);
        const Point waist = Along(hip, kPi + pose.lean, 0.05, f);
        cv.Capsule(Along(waist, kPi / 2 + pose.lean, 0.07, f), Along(waist, -kPi / 2 + pose.lean, 0.07, f), 2.2 * r, looks.trim);
        cv.Ellipse(neck.x, neck.y, 6 * r, 4 * r, Shade(hide, 0.2));   // the ruff of pale fur at the throat
    }
    leg(pose.hipFront, pose.kneeFront, true);
    if (bull) {
        BullHead(cv, head, f, r, looks, pose.hurt);
    } else {
        DogHead(cv, head, f, r, looks, pose.hurt, pose.streak > 0 || pose.hurt);
    }
    // The front arm, its fist on the grip.
    arm(shoulderFront, grip, Shade(hide, 0.05));
    if (looks.weapon != Weapon::None) {   // a club of its own when the game lays no weapon over it
        const Point tip = Along(grip, pose.weapon, 0.3, f);
        cv.Taper(grip, tip, 2 * r, 3.6 * r, FromRgb(0x7A5030));
    }
    DrawnFigure drawn;
    drawn.hand = grip;
    drawn.shoulder = shoulderFront;
    drawn.weaponTip = Along(grip, pose.weapon, 0.3, f);
    return drawn;
}

}  // namespace kit
