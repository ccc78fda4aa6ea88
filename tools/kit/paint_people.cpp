// kit/paint_people.cpp: people. A person of the cast (or one drawn from a sheet's name) as a
// whole figure: the poses of a sheet, the person's looks (in a leader's costumes too), the figure
// drawn limb by limb with the weapon in hand, and the figure fitted whole into a box of a sheet.
// The camp's shared body sheets and the grips of the armed people the game lays weapons over are
// painted here; the leaders' figure sheets in paint_leaders.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cast.h"
#include "kit/figure_people.h"
#include "kit/kit.h"

namespace kit {

namespace {

// The pose progression of a sheet: cell i shows kPoses[i % size].
std::array<Pose, 26> MakePoses() {
    std::array<Pose, 26> p{};
    // 0, 1 stand (breathing)
    p[1].crouch = 0.04;
    p[1].shoulderFront = 0.1;
    // 2..5 walk
    for (int k = 0; k < 4; ++k) {
        Pose& w = p[static_cast<size_t>(2 + k)];
        const double s = std::sin(k * kPi / 2);
        w.hipFront = 0.45 * s;
        w.hipBack = -0.45 * s;
        w.kneeFront = s < 0 ? 0.5 : 0.15;
        w.kneeBack = s > 0 ? 0.5 : 0.15;
        w.shoulderFront = -0.35 * s;
        w.shoulderBack = 0.35 * s;
        w.crouch = k % 2 == 1 ? 0.03 : 0.0;
    }
    // 6..9 run
    for (int k = 0; k < 4; ++k) {
        Pose& r = p[static_cast<size_t>(6 + k)];
        const double s = std::sin(k * kPi / 2 + 0.4);
        r.lean = 0.35;
        r.hipFront = 0.8 * s;
        r.hipBack = -0.8 * s;
        r.kneeFront = s < 0 ? 1.2 : 0.3;
        r.kneeBack = s > 0 ? 1.2 : 0.3;
        r.shoulderFront = -0.7 * s;
        r.elbowFront = 1.2;
        r.shoulderBack = 0.7 * s;
        r.elbowBack = 1.2;
        r.weapon = -2.2;
        r.crouch = 0.06;
    }
    // 10..12 jump: crouch, rise, fall
    p[10].crouch = 0.3;
    p[10].hipFront = 0.9;
    p[10].kneeFront = 1.6;
    p[10].hipBack = 0.7;
    p[10].kneeBack = 1.5;
    p[10].lean = 0.25;
    p[10].shoulderFront = -0.4;
    p[10].shoulderBack = -0.6;
    p[11].lift = 0.12;
    p[11].hipFront = 0.9;
    p[11].kneeFront = 1.4;
    p[11].hipBack = 0.2;
    p[11].kneeBack = 0.6;
    p[11].shoulderFront = 2.6;
    p[11].shoulderBack = 2.4;
    p[11].weapon = 2.8;
    p[12].lift = 0.06;
    p[12].hipFront = 0.5;
    p[12].kneeFront = 0.7;
    p[12].hipBack = -0.3;
    p[12].kneeBack = 0.5;
    p[12].shoulderFront = 1.4;
    p[12].shoulderBack = 1.7;
    p[12].weapon = 1.6;
    // 13..18 attack swings: wind-up, swing, follow-through, thrust, overhead, slam
    p[13].lean = -0.15;
    p[13].shoulderFront = 2.7;
    p[13].elbowFront = 0.6;
    p[13].weapon = 3.6;
    p[13].hipFront = 0.35;
    p[13].hipBack = -0.3;
    p[14].lean = 0.25;
    p[14].shoulderFront = 1.6;
    p[14].elbowFront = 0.0;
    p[14].weapon = 1.55;
    p[14].hipFront = 0.6;
    p[14].kneeFront = 0.6;
    p[14].hipBack = -0.45;
    p[14].streak = 1.9;
    p[15].lean = 0.35;
    p[15].shoulderFront = 0.5;
    p[15].elbowFront = 0.1;
    p[15].weapon = 0.2;
    p[15].hipFront = 0.7;
    p[15].kneeFront = 0.8;
    p[15].hipBack = -0.5;
    p[15].crouch = 0.08;
    p[15].streak = 1.3;
    p[16].lean = 0.4;
    p[16].shoulderFront = 1.55;
    p[16].elbowFront = 0.0;
    p[16].weapon = 1.57;
    p[16].hipFront = 0.8;
    p[16].kneeFront = 0.7;
    p[16].hipBack = -0.6;
    p[16].crouch = 0.1;
    p[17].lean = -0.2;
    p[17].shoulderFront = 3.0;
    p[17].elbowFront = 0.4;
    p[17].weapon = 3.1;
    p[17].shoulderBack = 2.8;
    p[18].lean = 0.45;
    p[18].shoulderFront = 1.2;
    p[18].elbowFront = 0.1;
    p[18].weapon = 0.9;
    p[18].shoulderBack = 1.0;
    p[18].crouch = 0.2;
    p[18].hipFront = 0.9;
    p[18].kneeFront = 1.2;
    p[18].hipBack = -0.4;
    p[18].streak = 2.2;
    // 19 guard
    p[19].guard = true;
    p[19].lean = -0.1;
    p[19].shoulderFront = 1.2;
    p[19].elbowFront = 1.5;
    p[19].weapon = 2.9;
    p[19].crouch = 0.1;
    p[19].hipFront = 0.4;
    p[19].kneeFront = 0.6;
    p[19].hipBack = -0.3;
    // 20, 21 hurt
    p[20].hurt = true;
    p[20].lean = -0.45;
    p[20].headTilt = -0.4;
    p[20].shoulderFront = -0.8;
    p[20].shoulderBack = -1.0;
    p[20].hipFront = 0.3;
    p[20].hipBack = -0.2;
    p[20].weapon = -0.3;
    p[21] = p[20];
    p[21].lean = -0.6;
    p[21].crouch = 0.12;
    p[21].kneeFront = 0.6;
    // 22, 23 down
    p[22].hurt = true;
    p[22].lying = 0.45;
    p[22].lean = -0.3;
    p[22].shoulderFront = -1.2;
    p[22].shoulderBack = -1.4;
    p[22].weapon = -1.0;
    p[23].hurt = true;
    p[23].lying = 1.0;
    p[23].shoulderFront = -0.2;
    p[23].shoulderBack = 0.2;
    p[23].weapon = 1.2;
    // 24, 25 victory
    p[24].shoulderFront = 3.0;
    p[24].elbowFront = 0.2;
    p[24].weapon = 3.14;
    p[24].shoulderBack = -0.3;
    p[25].shoulderFront = 2.6;
    p[25].elbowFront = 0.7;
    p[25].weapon = 3.5;
    p[25].shoulderBack = 2.5;
    p[25].lift = 0.03;
    return p;
}

}  // namespace

const std::array<Pose, 26> kPoses = MakePoses();

// The one look of a person of the cast.
Looks LooksOf(const Person& p) {
    Looks l;
    l.cloth = FromRgb(p.cloth);
    l.trim = FromRgb(p.trim);
    l.skin = FromRgb(p.skin);
    l.hair = FromRgb(p.hair);
    l.boots = FromRgb(p.boots);
    l.cape = p.cape;
    l.skirt = p.skirt;
    l.longHair = p.longHair;
    l.hat = p.hat;
    l.weapon = p.weapon;
    l.staff = p.weapon == Weapon::Staff;
    l.build = p.build;
    return l;
}

namespace {

// A leader's costume: the letter after the person's code on a figure sheet or status picture
// ("figtiab1", "ststiab"), b, c or d for the costumes and another letter for the person's own
// clothes; 0 for none.
int CostumeOf(std::string_view sheet) {
    if (sheet.size() < 7 || (sheet.rfind("fig", 0) != 0 && sheet.rfind("sts", 0) != 0)) return 0;
    const char letter = sheet[6];
    return letter >= 'b' && letter <= 'd' ? letter - 'a' : 0;
}

// The same person in other clothes: their colours and cut change, face, hair and build stay.
Looks InCostume(Looks l, int costume) {
    struct Clothes {
        uint32_t cloth, trim, boots;
    };
    static const Clothes kClothes[3] = {{0x34508E, 0xE8DCB8, 0x2A2A38}, {0x2E6A48, 0xD8B040, 0x4A3420}, {0xE6E2DA, 0xB03048, 0x6A4A3A}};
    const Clothes& c = kClothes[(costume - 1) % 3];
    l.cloth = FromRgb(c.cloth);
    l.trim = FromRgb(c.trim);
    l.boots = FromRgb(c.boots);
    if (costume == 1) l.cape = !l.cape;
    if (costume == 2) l.hat = !l.hat;
    if (costume == 3) l.skirt = !l.skirt;
    return l;
}

}  // namespace

Looks LooksFor(PaintJob& job) {
    // A sheet of someone of the cast shows that person's one look, in the costume the sheet
    // names.
    if (const Person* person = PersonOfSheet(job.spec.name)) {
        const int costume = CostumeOf(job.spec.name);
        return costume > 0 ? InCostume(LooksOf(*person), costume) : LooksOf(*person);
    }
    static const uint32_t kSkins[] = {0xF2D0B0, 0xE8BE98, 0xD8A67E, 0xF6DCC4};
    static const uint32_t kHairs[] = {0x3A2A20, 0x8A4A20, 0xE0C070, 0x303848, 0xB04030, 0xE8E8F0, 0x406030, 0x6A3A8A};
    static const uint32_t kTrims[] = {0xE0C050, 0xE8E8E8, 0x40A0D0, 0xC04040, 0x50B070, 0x9060C0};
    Looks l;
    l.cloth = job.family;
    l.trim = FromRgb(kTrims[job.rng.Int(0, 5)]);
    l.skin = FromRgb(kSkins[job.rng.Int(0, 3)]);
    l.hair = FromRgb(kHairs[job.rng.Int(0, 7)]);
    l.boots = Shade(Lerp(job.family, FromRgb(0x503828), 0.6), -0.3);
    l.cape = job.rng.Unit() < 0.5;
    l.skirt = job.rng.Unit() < 0.4;
    l.longHair = job.rng.Unit() < 0.5;
    l.staff = job.rng.Unit() < 0.3;
    l.hat = job.rng.Unit() < 0.25;
    l.build = job.rng.Range(0.9, 1.15);
    l.weapon = l.staff ? Weapon::Staff : Weapon::Sword;
    return l;
}

namespace {

// The front arm's angles (shoulder, then elbow) that bring its hand from `shoulder` to `target`,
// or as near as the arm reaches: the upper arm 0.16 and the forearm 0.15 figure heights long.
void ReachFor(Pose& pose, Point shoulder, Point target, const Frame& f) {
    const double dx = target.x - shoulder.x, dy = target.y - shoulder.y, apart = std::hypot(dx, dy);
    // A grip a little past the arm's length: the arm stretches to it, up to 30 % longer.
    pose.reach = std::clamp(apart / (0.31 * f.height * 0.999), 1.0, 1.3);
    const double upper = 0.16 * pose.reach * f.height, fore = 0.15 * pose.reach * f.height;
    // The angle of a sheet-pixel offset in the figure's own frame (turned when it lies): from
    // straight down, forward positive, as Along takes it.
    auto angleOf = [&f](double across, double down) {
        const double ru = across * f.facing / f.height, rv = -down / f.height;
        const double cu = std::cos(f.turn), su = std::sin(f.turn);
        return std::atan2(ru * cu - rv * su, -(ru * su + rv * cu));
    };
    const double d = std::clamp(apart, std::fabs(upper - fore) + 0.5, (upper + fore) * 0.999);
    const double toward = angleOf(dx, dy);
    const double bend = std::acos(std::clamp((upper * upper + d * d - fore * fore) / (2 * upper * d), -1.0, 1.0));
    pose.shoulderFront = toward - bend;
    const Point elbow = Along(shoulder, pose.shoulderFront, 0.16 * pose.reach, f);
    const Point hand{shoulder.x + dx / apart * d, shoulder.y + dy / apart * d};
    pose.elbowFront = angleOf(hand.x - elbow.x, hand.y - elbow.y) - pose.shoulderFront;
}

// A creature's head on a person's body, at `head`, turned the way the figure faces.
void DrawBeastHead(Canvas& cv, const Point& head, const Frame& f, double r, const Looks& looks, bool hurt) {
    const Colour dark = Shade(looks.skin, -0.3);
    Point eye = Along(head, kPi / 2 + 0.7, 0.04, f);
    switch (looks.beastHead) {
        case BeastHead::None: return;
        case BeastHead::Bull: {
            const Colour horn = FromRgb(0xECE2C8);
            const Point backBase = Along(head, kPi + 0.5, 0.06, f), frontBase = Along(head, kPi - 0.4, 0.06, f);
            cv.Taper(backBase, Along(backBase, kPi + 1.1, 0.09, f), 2.6 * r, 0.8 * r, Shade(horn, -0.2));
            cv.Ellipse(head.x, head.y, 9 * r, 8.5 * r, looks.skin);
            const Point snout = Along(head, kPi / 2 - 0.2, 0.075, f);
            cv.Ellipse(snout.x, snout.y, 5.5 * r, 4.5 * r, Shade(looks.skin, 0.25));
            const Point nostril = Along(snout, kPi / 2, 0.025, f);
            cv.Ellipse(nostril.x, nostril.y, 1.2 * r, 1.2 * r, kInk);
            cv.Taper(frontBase, Along(frontBase, kPi - 1.1, 0.1, f), 2.8 * r, 0.8 * r, horn);
            const Point ear = Along(head, kPi * 1.5 - 0.2, 0.085, f);
            cv.Ellipse(ear.x, ear.y, 3.5 * r, 2 * r, dark);
            eye = Along(head, kPi / 2 + 0.9, 0.04, f);
            break;
        }
        case BeastHead::Jackal: {
            const Point earTip = Along(head, kPi + 0.25, 0.17, f);
            cv.Polygon({Along(head, kPi + 0.9, 0.06, f), earTip, Along(head, kPi - 0.1, 0.06, f)}, dark);
            cv.Ellipse(head.x, head.y, 7.5 * r, 7.5 * r, looks.skin);
            cv.Taper(head, Along(head, kPi / 2 - 0.25, 0.12, f), 5 * r, 2.2 * r, looks.skin);
            const Point nose = Along(head, kPi / 2 - 0.25, 0.125, f);
            cv.Ellipse(nose.x, nose.y, 1.5 * r, 1.5 * r, kInk);
            const Point collar = Along(head, 0, 0.09, f);
            cv.Capsule(Along(collar, kPi / 2, 0.05, f), Along(collar, -kPi / 2, 0.05, f), 2.6 * r, looks.trim);
            break;
        }
        case BeastHead::Lion: {
            // A sun disc over the head, the mane all round it, round ears in the mane, a broad
            // muzzle ahead with its dark nose.
            const Point disc = Along(head, kPi - 0.15, 0.16, f);
            cv.Ellipse(disc.x, disc.y, 6 * r, 6 * r, FromRgb(0xE8B830));
            cv.Ellipse(disc.x, disc.y, 4.5 * r, 4.5 * r, FromRgb(0xD83020));
            // The mane: a great dark ruff behind the head, falling down over the shoulders.
            const Point mane = Along(head, -0.9, 0.03, f);
            cv.Ellipse(mane.x, mane.y, 14 * r, 15 * r, looks.hair);
            const Point ruff = Along(head, -0.3, 0.1, f);
            cv.Ellipse(ruff.x, ruff.y, 10 * r, 9 * r, looks.hair);
            cv.Ellipse(mane.x, mane.y, 11 * r, 12 * r, Shade(looks.hair, 0.18));
            for (int k = 0; k < 2; ++k) {
                const Point ear = Along(head, kPi + (k == 0 ? 0.65 : -0.25), 0.085, f);
                cv.Ellipse(ear.x, ear.y, 2.8 * r, 2.8 * r, looks.skin);
                cv.Ellipse(ear.x, ear.y, 1.4 * r, 1.4 * r, dark);
            }
            cv.Ellipse(head.x, head.y, 8 * r, 8 * r, looks.skin);
            const Point muzzle = Along(head, kPi / 2 - 0.45, 0.065, f);
            cv.Ellipse(muzzle.x, muzzle.y, 5 * r, 4.2 * r, Shade(looks.skin, 0.35));
            const Point nose = Along(muzzle, kPi / 2 + 0.4, 0.025, f);
            cv.Ellipse(nose.x, nose.y, 2 * r, 1.6 * r, FromRgb(0x5A2A20));
            eye = Along(head, kPi / 2 + 0.75, 0.035, f);
            break;
        }
        case BeastHead::Dog: {
            cv.Ellipse(head.x, head.y, 8 * r, 8 * r, looks.skin);
            cv.Taper(head, Along(head, kPi / 2 - 0.2, 0.1, f), 5 * r, 3.2 * r, Shade(looks.skin, 0.15));
            const Point nose = Along(head, kPi / 2 - 0.2, 0.1, f);
            cv.Ellipse(nose.x, nose.y, 2 * r, 1.8 * r, kInk);
            const Point ear = Along(head, kPi + 0.6, 0.08, f);
            cv.Polygon({Along(head, kPi + 0.2, 0.06, f), Along(ear, kPi + 0.3, 0.06, f), Along(head, kPi + 1.0, 0.06, f)}, dark);
            break;
        }
    }
    if (hurt) {
        cv.Capsule({eye.x - 1.5 * r, eye.y - 1.5 * r}, {eye.x + 1.5 * r, eye.y + 1.5 * r}, 0.8 * r, kInk);
    } else {
        cv.Ellipse(eye.x, eye.y, 1.8 * r, 1.8 * r, looks.beastHead == BeastHead::Jackal || looks.beastHead == BeastHead::Lion ? FromRgb(0xE8C040) : FromRgb(0xF0E0C0));
        cv.Ellipse(eye.x, eye.y, 0.9 * r, 1.3 * r, kInk);
    }
}

// A person's head at `head`, its up `up` (an angle as Along takes it), `r` pixels a unit: the
// face turned three quarters toward the way the figure faces, two eyes with their light, a
// mouth and cheeks, the hair over the crown and the back of the head with its fringe above the
// eyes (never across them), and the hat the person wears on every sheet.
void DrawPersonHead(Canvas& cv, const Point& head, const Frame& f, double r, double up, const Looks& looks, bool hurt) {
    // A point `fwd` units ahead of the head's middle and `high` units up it.
    auto at = [&](double fwd, double high) { return Along(Along(head, up - kPi / 2, fwd * 0.01, f), up, high * 0.01, f); };
    const Colour hair = looks.hair, lip = Lerp(Shade(looks.skin, -0.5), FromRgb(0x902828), 0.5);
    // The neck, the face in shadow behind and lit ahead, the ear.
    cv.Capsule(head, Along(head, up + kPi, 0.09, f), 2.8 * r, Shade(looks.skin, -0.2));
    cv.Ellipse(head.x, head.y, 8 * r, 8.5 * r, Shade(looks.skin, -0.12));
    const Point lit = at(1.0, 0.5);
    cv.Ellipse(lit.x, lit.y, 7.1 * r, 7.9 * r, looks.skin);
    // The hair: the back of the head down to the nape, the crown, the fringe in points.
    const Point back = at(-5.0, 0.8), crown = at(-1.4, 4.6);
    cv.Ellipse(back.x, back.y, 3.8 * r, 6.6 * r, hair);
    cv.Ellipse(crown.x, crown.y, 9.0 * r, 4.6 * r, hair);
    cv.Polygon({at(0.0, 6.0), at(8.7, 3.2), at(7.0, 2.1), at(5.6, 3.0), at(4.0, 1.9), at(2.6, 3.0), at(1.0, 2.2), at(-0.6, 3.4)}, hair);
    const Point ear = at(-0.8, -1.4);
    cv.Ellipse(ear.x, ear.y, 1.5 * r, 2.1 * r, Shade(looks.skin, -0.08));
    if (r >= 0.6) cv.Capsule(at(-5.5, 6.4), at(-0.5, 7.6), 0.9 * r, Shade(hair, 0.35));   // the shine on the hair
    if (looks.hat) {
        // A pointed hat on a brim, its band of the clothes' colour (as on the person's faces).
        const Colour hat = Shade(looks.trim, -0.2);
        cv.Polygon({at(-7.5, 5.8), at(6.5, 5.8), at(-3.0, 17.5)}, hat);
        cv.Capsule(at(-7.0, 6.6), at(5.8, 6.6), 1.0 * r, Shade(looks.cloth, 0.1));
        const Point brim = at(-0.5, 5.4);
        cv.Ellipse(brim.x, brim.y, 10.5 * r, 1.8 * r, Shade(hat, -0.15));
    }
    // The cheeks, then the eyes (the nearer larger, the farther by the face's edge) and the mouth.
    const Point cheek = at(2.4, -3.6);
    cv.Ellipse(cheek.x, cheek.y, 1.6 * r, 0.9 * r, FromRgb(0xF07070, 0.4));
    const Point near = at(2.4, -1.0), far = at(6.3, -1.0), mouth = at(4.8, -5.0);
    if (hurt) {
        // Squeezed shut, the mouth open.
        for (const Point& e : {near, far}) {
            cv.Capsule({e.x - 1.3 * r, e.y - 1.0 * r}, {e.x + 1.3 * r, e.y + 0.2 * r}, 0.5 * r, kInk);
            cv.Capsule({e.x - 1.3 * r, e.y + 1.2 * r}, {e.x + 1.3 * r, e.y + 0.2 * r}, 0.5 * r, kInk);
        }
        cv.Ellipse(mouth.x, mouth.y, 1.4 * r, 1.2 * r, FromRgb(0x6A2020));
        return;
    }
    cv.Ellipse(near.x, near.y, 1.3 * r, 1.8 * r, kInk);
    cv.Ellipse(far.x, far.y, 1.0 * r, 1.65 * r, kInk);
    for (const Point& e : {near, far}) cv.Ellipse(e.x + looks.facing * 0.35 * r, e.y - 0.6 * r, 0.5 * r, 0.5 * r, FromRgb(0xFFFFFF, 0.95));
    cv.Capsule(at(3.6, -4.8), at(5.9, -5.1), 0.7 * r, lip);
}

}  // namespace

// A person of `height` pixels standing on the cell's floor (or lying there), centred across it
// (moved `shiftX` pixels across, `raise` pixels up), its front hand reaching for `grip` when one
// is given.
DrawnFigure DrawHumanoidAt(Canvas& cv, const CellBox& cell, const Pose& posed, const Looks& looks, double height,
                           const Point* grip, double shiftX, double raise) {
    Pose pose = posed;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    // A figure turning to lie falls backwards about its feet: its feet go toward the way it faces
    // by as much as its head goes back, so the whole of it stays over the cell's middle.
    Frame f{cell.x + cell.w / 2.0 + shiftX + looks.facing * 0.5 * height * std::sin(pose.lying * kPi / 2),
            ground - pose.lift * height - raise, height, looks.facing, -pose.lying * kPi / 2};
    const double r = height / 100;   // stroke unit
    const double hipV = 0.47 - pose.crouch * 0.35;
    if (pose.spin != 0 && pose.lying == 0) {
        // Head over heels: the whole figure turned forward about its hips, which stay where the
        // upright figure has them.
        f.turn = pose.spin;
        f.baseX -= looks.facing * hipV * std::sin(pose.spin) * height;
        f.baseY -= hipV * (1 - std::cos(pose.spin)) * height;
    }
    const Point hip = f.At(0, hipV);
    const Point neck = Along(hip, kPi + pose.lean, 0.28, f);
    const Point shoulderFront = Along(neck, kPi / 2, 0.035 * looks.build, f);
    if (grip != nullptr) ReachFor(pose, shoulderFront, *grip, f);
    const Point shoulderBack = Along(neck, -kPi / 2, 0.035 * looks.build, f);
    const Point head = Along(neck, kPi + pose.lean + pose.headTilt, 0.1, f);

    // A limb or the body in its own colour, the side away from the light (which falls from above
    // and ahead of the figure) a shade darker, so the figure reads round.
    const Point light{looks.facing * 0.6, -0.8};
    auto shaded = [&](Point a, Point b, double ra, double rb, const Colour& c) {
        cv.Taper(a, b, ra, rb, c);
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length < 0.5 || std::min(ra, rb) < 2.0) return;
        Point away{-dy / length, dx / length};
        if (away.x * light.x + away.y * light.y > 0) away = {-away.x, -away.y};
        cv.Taper({a.x + away.x * ra * 0.55, a.y + away.y * ra * 0.55}, {b.x + away.x * rb * 0.55, b.y + away.y * rb * 0.55}, ra * 0.4,
                 rb * 0.4, Shade(c, -0.2));
    };
    auto leg = [&](double hipAngle, double knee, const Colour& c, const Colour& boot) {
        const Point k = Along(hip, hipAngle, 0.23, f);
        const Point foot = Along(k, hipAngle - knee, 0.22, f);
        shaded(hip, k, 5.5 * r, 4.5 * r, c);
        shaded(k, foot, 4.5 * r, 4 * r, boot);
        // The boot's top turned down, a shade lighter than the boot.
        const Point top = Along(k, hipAngle - knee, 0.04, f);
        cv.Capsule(Along(top, hipAngle - knee + kPi / 2, 0.035, f), Along(top, hipAngle - knee - kPi / 2, 0.035, f), 1.3 * r,
                   Shade(boot, 0.22));
        cv.Capsule(foot, Along(foot, hipAngle - knee + kPi / 2, 0.05, f), 3.2 * r, boot);
    };
    // An arm: the sleeve in the clothes' colour to the elbow, a cuff of the trim, the bare forearm.
    auto arm = [&](Point shoulder, double angle, double elbow, const Colour& c, const Colour& skin, double length = 1) {
        const Point e = Along(shoulder, angle, 0.16 * length, f);
        const Point hand = Along(e, angle + elbow, 0.15 * length, f);
        shaded(e, hand, 3.4 * r, 3.0 * r, skin);
        shaded(shoulder, e, 4.2 * r, 3.8 * r, c);
        const Point cuff = Along(e, angle + elbow, 0.012, f);
        cv.Capsule(Along(cuff, angle + elbow + kPi / 2, 0.03, f), Along(cuff, angle + elbow - kPi / 2, 0.03, f), 1.1 * r,
                   Shade(looks.trim, c.r < looks.cloth.r ? -0.3 : 0));
        cv.Ellipse(hand.x, hand.y, 3.0 * r, 3.0 * r, skin);
        return hand;
    };

    const Colour backCloth = Shade(looks.cloth, -0.3);
    // Cape behind everything.
    if (looks.cape) {
        const Point tail = Along(neck, (-0.25 - pose.lean * 0.5 - (pose.hipFront > 0.5 ? 0.4 : 0)) * pose.capeFlare, 0.42, f);
        cv.Polygon({shoulderBack, shoulderFront, tail, Along(tail, -kPi / 2, 0.12 * pose.capeFlare, f)}, Shade(looks.trim, -0.35));
    }
    if (looks.longHair) cv.Capsule(head, Along(head, -0.35, 0.16, f), 8.5 * r, Shade(looks.hair, -0.1));
    arm(shoulderBack, pose.shoulderBack, pose.elbowBack, backCloth, Shade(looks.skin, -0.25));
    leg(pose.hipBack, pose.kneeBack, Shade(looks.cloth, -0.35), Shade(looks.boots, -0.25));
    // Torso: the clothes lit from ahead, a collar of the trim at the neck, the belt.
    shaded(hip, neck, 9 * r, 8.5 * r * looks.build, looks.cloth);
    if (r >= 0.6) {
        const Point lit = Along(Along(hip, kPi + pose.lean, 0.1, f), kPi / 2 + pose.lean, 0.035, f);
        cv.Taper(lit, Along(lit, kPi + pose.lean, 0.12, f), 1.2 * r, 1.0 * r, Shade(looks.cloth, 0.16));
    }
    cv.Capsule(Along(neck, -kPi / 2 + pose.lean, 0.03, f), Along(neck, kPi / 2 + pose.lean, 0.03, f), 2.6 * r, looks.trim);
    const Point waist = Along(hip, kPi + pose.lean, 0.06, f);
    cv.Capsule(Along(waist, kPi / 2 + pose.lean, 0.075, f), Along(waist, -kPi / 2 + pose.lean, 0.075, f), 2.4 * r, looks.trim);
    if (looks.skirt) {
        const Point low = Along(hip, pose.lean * 0.3, 0.14, f);
        cv.Polygon({Along(hip, kPi / 2, 0.07, f), Along(hip, -kPi / 2, 0.07, f), Along(low, -kPi / 2, 0.11, f),
                    Along(low, kPi / 2, 0.11, f)},
                   looks.cloth);
        cv.Capsule(Along(low, -kPi / 2, 0.1, f), Along(low, kPi / 2, 0.1, f), 1.2 * r, Shade(looks.trim, -0.1));
    }
    leg(pose.hipFront, pose.kneeFront, Shade(looks.cloth, -0.15), looks.boots);
    // Head: a face, hair, eyes and a mouth (or a creature's head).
    if (looks.beastHead != BeastHead::None) {
        DrawBeastHead(cv, head, f, r, looks, pose.hurt);
    } else {
        DrawPersonHead(cv, head, f, r, kPi + pose.lean + pose.headTilt, looks, pose.hurt);
    }
    // Front arm and weapon.
    const Point hand = arm(shoulderFront, pose.shoulderFront, pose.elbowFront, Shade(looks.cloth, 0.08), looks.skin, pose.reach);
    if (pose.streak > 0 && looks.weapon != Weapon::None) {
        // The swing's arc: a soft pale crescent behind the blade.
        for (int k = 1; k <= 8; ++k) {
            const double a = pose.weapon + pose.streak * k / 8.0;
            const Point tip = Along(hand, a, 0.42, f);
            cv.Capsule(Along(hand, a, 0.2, f), tip, 2.2 * r, WithAlpha(FromRgb(0xF8F8FF), 0.5 * (1 - k / 9.0)));
        }
    }
    switch (looks.weapon) {
        case Weapon::None: break;
        case Weapon::Staff: {
            const Point top = Along(hand, pose.weapon, 0.38, f);
            cv.Capsule(Along(hand, pose.weapon + kPi, 0.12, f), top, 1.8 * r, FromRgb(0x8A5A30));
            cv.Glow(top.x, top.y, 9 * r, WithAlpha(looks.trim, 0.9), 1.2);
            cv.Ellipse(top.x, top.y, 3.2 * r, 3.2 * r, Shade(looks.trim, 0.4));
            break;
        }
        case Weapon::Spear: {
            const Point tip = Along(hand, pose.weapon, 0.4, f);
            cv.Capsule(Along(hand, pose.weapon + kPi, 0.16, f), tip, 1.5 * r, FromRgb(0x7A5A34));
            cv.Taper(tip, Along(tip, pose.weapon, 0.09, f), 3 * r, 0.6 * r, FromRgb(0xDDE4EE));
            break;
        }
        case Weapon::Axe: {
            const Point top = Along(hand, pose.weapon, 0.3, f);
            cv.Capsule(Along(hand, pose.weapon + kPi, 0.05, f), top, 1.8 * r, FromRgb(0x7A5A34));
            const Point blade = Along(top, pose.weapon + kPi / 2, 0.05, f);
            cv.Ellipse(blade.x, blade.y, 6 * r, 6 * r, FromRgb(0xC8D0DC));
            break;
        }
        case Weapon::Bow: {
            const Point a = Along(hand, pose.weapon, 0.17, f), b = Along(hand, pose.weapon + kPi, 0.17, f);
            const Point bend = Along(hand, pose.weapon + kPi / 2, 0.06, f);
            cv.Taper(a, bend, 1.2 * r, 1.8 * r, FromRgb(0x8A5A30));
            cv.Taper(bend, b, 1.8 * r, 1.2 * r, FromRgb(0x8A5A30));
            cv.Capsule(a, b, 0.4 * r, FromRgb(0xF0F0E8));
            break;
        }
        case Weapon::Sword: {
            const Point tip = Along(hand, pose.weapon, 0.42, f);
            cv.Taper(Along(hand, pose.weapon, 0.05, f), tip, 2.6 * r, 0.8 * r, FromRgb(0xDDE4EE));
            cv.Capsule(Along(hand, pose.weapon + kPi / 2, 0.04, f), Along(hand, pose.weapon - kPi / 2, 0.04, f), 1.6 * r,
                       looks.trim);
            break;
        }
    }
    cv.Ellipse(hand.x, hand.y, 3.3 * r, 3.3 * r, looks.skin);
    if (pose.guard) {
        const Point shield = Along(shoulderFront, 1.3, 0.12, f);
        cv.Ellipse(shield.x, shield.y, 8 * r, 14 * r, Shade(looks.trim, -0.2));
        cv.Ellipse(shield.x, shield.y, 5.5 * r, 11 * r, Shade(looks.trim, 0.25));
    }
    if (pose.hurt && pose.lying < 0.5) {
        // A few white stars of pain by the head.
        for (int k = 0; k < 3; ++k) {
            const Point s = Along(head, kPi - 0.9 + k * 0.9, 0.14, f);
            cv.Glow(s.x, s.y, 4 * r, FromRgb(0xFFF4C0), 1.0);
        }
    }
    const double headTop = std::min(head.y - 9 * r, looks.hat ? Along(Along(head, kPi + pose.lean + pose.headTilt, 0.17, f), kPi + pose.lean + pose.headTilt - kPi / 2, -0.03, f).y : head.y);
    return {hand, shoulderFront, Along(hand, pose.weapon, 0.3, f), headTop};
}

void DrawHumanoid(Canvas& cv, const CellBox& cell, const Pose& pose, const Looks& looks, double sizeShare) {
    DrawHumanoidAt(cv, cell, pose, looks, std::min(cell.h * sizeShare, cell.w * 1.4 * sizeShare));
}

// A walk cycle of `frames` steps, step k.
Pose WalkStep(int k, int frames) {
    Pose w;
    const double s = std::sin(k * 2 * kPi / frames);
    w.hipFront = 0.45 * s;
    w.hipBack = -0.45 * s;
    w.kneeFront = s < 0 ? 0.5 : 0.15;
    w.kneeBack = s > 0 ? 0.5 : 0.15;
    w.shoulderFront = -0.35 * s;
    w.shoulderBack = 0.35 * s;
    w.crouch = 0.03 * std::fabs(std::cos(k * 2 * kPi / frames));
    return w;
}

Pose IdleStep(int k, int frames) {
    const double t = 2 * kPi * k / std::max(1, frames);
    Pose p;
    p.crouch = 0.045 * (0.5 - 0.5 * std::cos(t));   // breathing out: the body sinks a little
    p.lean = 0.07 * std::sin(t);
    p.headTilt = 0.14 * std::sin(t + 1.0);
    p.hipFront = 0.07 * std::sin(t);                 // the weight from one foot to the other
    p.hipBack = -0.07 * std::sin(t);
    p.kneeFront = 0.08 + 0.08 * std::max(0.0, std::sin(t));
    p.kneeBack = 0.08 + 0.08 * std::max(0.0, -std::sin(t));
    p.shoulderFront = 0.15 + 0.1 * std::cos(t);
    p.elbowFront = 0.3 + 0.1 * std::sin(t);
    p.shoulderBack = -0.1 + 0.14 * std::sin(t);
    p.elbowBack = 0.2 + 0.12 * std::cos(t);
    p.weapon = 0.6 + 0.12 * std::sin(t);
    p.capeFlare = 1.0 + 0.18 * std::sin(t);
    return p;
}

namespace {

// The same pose gone down on one knee, for a box lower than the person standing: the arms keep
// what they do, the body a little lower than three quarters of its height.
Pose Kneeling(Pose p) {
    p.crouch = std::max(p.crouch, 0.62);
    p.lift = 0;
    p.lean = std::clamp(p.lean, 0.15, 0.3);
    p.hipFront = 1.45;   // the front thigh ahead, its shin down to the foot
    p.kneeFront = 1.91;
    p.hipBack = -0.5;    // the back knee on the ground, its shin flat behind
    p.kneeBack = 1.25;
    return p;
}

// The same pose tucked up in the air, for a jump in a box lower than the person standing: knees
// drawn up, arms in, a weapon held ahead.
Pose Tucked(Pose p) {
    p.crouch = std::max(p.crouch, 0.62);
    p.lean = 0.35;
    p.hipFront = 1.5;
    p.kneeFront = 2.3;
    p.hipBack = 1.0;
    p.kneeBack = 2.2;
    p.shoulderFront = std::min(p.shoulderFront, 1.2);
    p.shoulderBack = std::min(p.shoulderBack, 1.0);
    p.weapon = 1.3;
    p.lift = std::min(p.lift, 0.03);
    return p;
}

// Where the drawn pixels of a canvas reach: left, top, right, bottom (exclusive); right < left
// when nothing is drawn.
struct Reach {
    int left, top, right, bottom;
};
Reach DrawnReach(const Canvas& cv) {
    Reach r{cv.width(), cv.height(), 0, 0};
    for (int y = 0; y < cv.height(); ++y) {
        for (int x = 0; x < cv.width(); ++x) {
            if ((cv.At(x, y) >> 24) == 0) continue;
            r.left = std::min(r.left, x);
            r.right = std::max(r.right, x + 1);
            r.top = std::min(r.top, y);
            r.bottom = std::max(r.bottom, y + 1);
        }
    }
    return r;
}

}  // namespace

// Paints one person into a box: standing on its floor (or lying there), as tall as the sheet's
// figure size and the box allow, the front hand on `grip` (sheet pixels) when one is given. The
// figure is drawn on a canvas of its own first and made smaller or moved across until every
// drawn pixel of it (its outline and shadow too) lies inside the box; nothing is cut off.
void PaintPersonInBox(Canvas& cv, const SheetCell& box, const Pose& posed, const Looks& looks, double figureHeight,
                      const Point* grip, FigureMark* mark, double headTop, bool groundShadow) {
    Pose pose = posed;
    const bool lying = pose.lying > 0.5;
    // An upright pose in a box too low for the person standing goes down on one knee.
    const double standingReach = 0.47 - pose.crouch * 0.35 + 0.47 + pose.lift;
    if (!lying && pose.lying == 0 && box.h * 0.97 < figureHeight * standingReach && box.h >= figureHeight * 0.55) {
        pose = pose.lift > 0 || pose.crouch >= 0.3 ? Tucked(pose) : Kneeling(pose);
    }
    // A box narrower than a person standing with its arms at its sides: arms and feet close in.
    if (!lying && box.w < figureHeight * 0.45) {
        pose.shoulderFront = std::clamp(pose.shoulderFront, -0.05, 0.05);
        pose.shoulderBack = std::clamp(pose.shoulderBack, -0.05, 0.05);
        pose.elbowFront = std::min(pose.elbowFront, 0.1);
        pose.elbowBack = std::min(pose.elbowBack, 0.1);
        pose.hipFront *= 0.3;
        pose.hipBack *= 0.3;
        pose.lean *= 0.3;
        pose.capeFlare = 0.25;
        pose.weapon = 0.05;   // a weapon of its own held point down at its side
    }
    // Lying, as long as the box is wide; curled up (the knees drawn in), shorter than that.
    const bool curled = lying && pose.hipFront > 0.5 && pose.kneeFront > 1.0;
    double height = lying ? std::min(figureHeight, box.w / (curled ? 0.9 : 1.3)) : figureHeight;
    double shift = 0;
    double shadow = 0.5;   // the shadow's width, in figure heights
    double raise = 0;      // a lying figure's back and arms lie on the floor, not under it
    int turns = 0, rises = 0;
    bool lowered = false;
    constexpr int kPad = 96;
    Canvas scratch(box.w + 2 * kPad, box.h + 2 * kPad);
    const CellBox local{0, kPad, kPad, box.w, box.h};
    const Point localGrip = grip != nullptr ? Point{grip->x - box.x + kPad, grip->y - box.y + kPad} : Point{};
    DrawnFigure drawn{};
    Reach reach{};
    bool fits = false;
    for (int attempt = 0; attempt < 24; ++attempt) {
        scratch = Canvas(box.w + 2 * kPad, box.h + 2 * kPad);
        const CellBox floor{0, local.x, local.y - static_cast<int>(std::lround(raise)), local.w, local.h};
        if (pose.lift == 0 && groundShadow) GroundShadow(scratch, floor, std::min(box.w * 0.8, height * shadow));
        drawn = DrawHumanoidAt(scratch, local, pose, looks, height, grip != nullptr ? &localGrip : nullptr, shift, raise);
        scratch.OutlineShapes(0, 0, scratch.width(), scratch.height(), WithAlpha(kInk, 1.0));
        reach = DrawnReach(scratch);
        const int l = reach.left - kPad, t = reach.top - kPad, r = reach.right - kPad, b = reach.bottom - kPad;
        fits = l >= 0 && t >= 0 && r <= box.w && b <= box.h;
        const double missX = grip != nullptr ? localGrip.x - drawn.hand.x : 0.0;
        const double missY = grip != nullptr ? localGrip.y - drawn.hand.y : 0.0;
        const bool holds = grip == nullptr || std::hypot(missX, missY) <= 1.5;
        // In the air, its head below the water line the game cuts the box at: higher.
        const double headRow = drawn.headTop - kPad;
        const bool headLow = headTop >= 0 && !lying && pose.lift > 0 && headRow > headTop + 0.5 && t > 0 && rises < 6;
        if (fits && headLow) {
            // A weapon of its own over the head, in the way at the box's top: held down along the
            // body, the arm lowered to it.
            if (t < headRow - headTop && grip == nullptr && looks.weapon != Weapon::None && !lowered) {
                lowered = true;
                pose.weapon = 0.35;
                pose.shoulderFront = std::min(pose.shoulderFront, 0.9);
                turns = 99;   // and kept so, however wide
                continue;
            }
            pose.lift += std::min(headRow - headTop, static_cast<double>(t)) / height;
            ++rises;
            continue;
        }
        if (fits && holds) break;
        // Turned head over heels: smaller when the box is too low for it, and as far from the
        // box's top as from its bottom.
        if (pose.spin != 0 && !lying) {
            const double tallBy = static_cast<double>(b - t) / std::max(1, box.h);
            if (tallBy > 1.0) {
                height *= std::max(0.8, 0.995 / tallBy);
                continue;
            }
            if (t < 0 || b > box.h) {
                pose.lift += (t + b - box.h) / 2.0 / height;
                continue;
            }
        }
        if (b > box.h && pose.lying > 0 && raise < box.h) {
            raise += b - box.h;
            continue;
        }
        // A shadow reaching below the box: a smaller shadow.
        if (b > box.h && shadow > 0.2) {
            shadow *= 0.8;
            continue;
        }
        // Too wide for the box: first the feet closer together, then smaller, about the feet.
        const double wide = static_cast<double>(r - l) / std::max(1, box.w);
        if (wide > 1.0 && std::fabs(pose.hipFront - pose.hipBack) > 0.5 && !lying && pose.crouch < 0.5) {
            pose.hipFront *= 0.75;
            pose.hipBack *= 0.75;
            pose.lean *= 0.8;
            continue;
        }
        // A weapon of the figure's own held out ahead: turned up, the arm nearer the body.
        if (wide > 1.0 && looks.weapon != Weapon::None && !lying && turns < 4 && grip == nullptr) {
            pose.weapon += (kPi - pose.weapon) * 0.35;
            pose.shoulderFront *= 0.85;
            pose.streak *= 0.6;
            ++turns;
            continue;
        }
        const double ground = box.h - std::max(2.0, box.h * 0.06);
        const double tall = t < 0 ? (ground - t) / std::max(1.0, ground) : 1.0;
        // A weapon of the figure's own raised over its head in a box too low for it: tilted ahead.
        if (tall > 1.0 && wide < 0.95 && looks.weapon != Weapon::None && pose.weapon > 2.3 && !lying && turns < 6) {
            pose.weapon -= 0.3;
            ++turns;
            continue;
        }
        const double over = std::max(wide, tall);
        if (over > 1.0) {
            height *= std::max(0.8, 0.995 / over);
            continue;
        }
        // Off the ground, short of a grip above or below the hand: the figure higher or lower,
        // as far as the box lets it.
        if (fits && !holds && pose.lift > 0 && std::fabs(missY) > 1) {
            const double below = headTop >= 0 && pose.lift > 0 ? std::max(0.0, headTop - (drawn.headTop - kPad)) : static_cast<double>(box.h - b);
            const double down = std::clamp(missY * 0.9, static_cast<double>(-t), std::min(below, static_cast<double>(box.h - b)));
            const double lift = std::max(0.0, pose.lift - down / height);
            if (std::fabs(lift - pose.lift) * height > 0.25) {
                pose.lift = lift;
                continue;
            }
        }
        // Off to one side: across, toward the box and toward the grip the hand cannot reach.
        double move = 0;
        if (l < 0) move = -l;
        else if (r > box.w) move = box.w - r;
        else if (!holds) move = std::clamp(missX * 0.9, static_cast<double>(-l), static_cast<double>(box.w - r));
        if (std::fabs(move) < 0.25) {
            if (!fits) {
                height *= 0.97;
                continue;
            }
            break;   // it fits, and the hand reaches as near as the box allows
        }
        shift += move;
    }
    // The figure onto the sheet, only inside its box.
    bool cutOff = false;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            const uint32_t p = scratch.At(x, y);
            if ((p >> 24) == 0) continue;
            const int sx = box.x + x - kPad, sy = box.y + y - kPad;
            if (sx < box.x || sy < box.y || sx >= box.x + box.w || sy >= box.y + box.h) {
                cutOff = true;
                continue;
            }
            cv.Blend(sx, sy, Colour{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, (p >> 24) / 255.0});
        }
    }
    if (mark != nullptr) {
        mark->box = box;
        mark->left = box.x + reach.left - kPad;
        mark->top = box.y + reach.top - kPad;
        mark->right = box.x + reach.right - kPad;
        mark->bottom = box.y + reach.bottom - kPad;
        mark->cutOff = cutOff;
        mark->height = height;
        mark->upright = pose.lying == 0 && pose.lift == 0 && pose.crouch < 0.25;
        mark->footY = box.y + box.h - std::max(2.0, box.h * 0.06);
        mark->holds = grip != nullptr;
        mark->handX = box.x + drawn.hand.x - kPad;
        mark->handY = box.y + drawn.hand.y - kPad;
        mark->weaponAngle = std::atan2(-(drawn.weaponTip.x - drawn.hand.x), -(drawn.weaponTip.y - drawn.hand.y));
    }
}

// The camp's shared body sheets (pam1, las1): each person of the sheet in the cells its techniques
// cut and, for the eight leaders, where the save screen cuts their portraits (cast.h).
void PaintPeopleSheet(PaintJob& job) {
    std::vector<SheetCell> done;
    for (const SharedSheetPerson& sp : SharedSheetPeople()) {
        if (sp.sheet != job.spec.name) continue;
        const Person* person = PersonOfCode(sp.person);
        if (person == nullptr) throw KitError(job.spec.row + ": no cast entry " + std::string(sp.person));
        // At home in the camp nobody carries a weapon; of the story's fighters, those the game
        // draws unarmed hold their own, and the game draws the others' weapons over them.
        Looks looks = LooksOf(*person);
        if (!sp.ownWeapon) looks.weapon = Weapon::None;
        const std::pair<SheetCell, Pose> cells[5] = {
            {sp.stand, sp.lying ? kPoses[23] : kPoses[0]},
            {sp.walkA, WalkStep(1, 4)},
            {sp.walkB, WalkStep(3, 4)},
            {sp.gesture, kPoses[24]},
            {sp.hurt, kPoses[20]},
        };
        for (const auto& [cell, pose] : cells) {
            if (cell.w <= 0 || cell.h <= 0) continue;
            bool seen = false;
            for (const SheetCell& d : done) seen = seen || (d.x == cell.x && d.y == cell.y);
            if (seen) continue;
            done.push_back(cell);
            const SheetCell box{cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2};
            FigureMark mark;
            PaintPersonInBox(job.canvas, box, pose, looks, 100, nullptr, &mark);
            // The hand of a fighter the game draws armed holds the weapon it lays over the figure.
            mark.holds = CarriesGameWeapon(sp);
            mark.cuts = {cell};
            mark.what = std::string(sp.code);
            if (gMarks != nullptr) gMarks->push_back(mark);
            if (gPeopleGrips != nullptr && mark.holds) {
                gPeopleGrips->push_back({cell, {mark.handX - cell.x, mark.handY - cell.y, mark.weaponAngle}});
            }
        }
    }
}

namespace {

// Paints the picture `sheet` of the manifest while `recorder` points at `into`, so that the
// painter records what it drew there.
template <typename Record>
void PaintRecording(const BuildOptions& options, std::string_view sheet, Record*& recorder, Record& into) {
    for (const PictureSpec& p : ReadPictureManifest(options.contentFolder / "pictures.tsv")) {
        if (p.name != sheet) continue;
        struct Reset {
            Record*& r;
            ~Reset() { r = nullptr; }
        } reset{recorder};
        recorder = &into;
        (void)EncodePicture(p, options);
    }
}

}  // namespace

WeaponGrip TallPersonTechniqueGrip(const BuildOptions& options, int row, int column) {
    // The companion's sheet painted once, its cells' hands and weapons recorded.
    static std::vector<WeaponGrip> grips;
    if (grips.empty()) PaintRecording(options, "zari1", gTallGrips, grips);
    const size_t at = static_cast<size_t>((row % 8) * 4 + column % 4);
    return at < grips.size() ? grips[at] : WeaponGrip{32, 64, 0};
}

WeaponGrip SharedPersonTechniqueGrip(const BuildOptions& options, const SharedSheetPerson& person, const SheetCell& cell) {
    // The fighters' sheet painted once, the armed fighters' hands and weapons recorded.
    static std::vector<std::pair<SheetCell, WeaponGrip>> grips;
    static bool painted = false;
    if (!painted) {
        painted = true;
        PaintRecording(options, person.sheet, gPeopleGrips, grips);
    }
    for (const auto& [c, g] : grips)
        if (c.x == cell.x && c.y == cell.y) return g;
    return {cell.w / 2.0, cell.h / 2.0, 0};
}

}  // namespace kit
