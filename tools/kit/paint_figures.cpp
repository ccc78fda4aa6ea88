// kit/paint_figures.cpp: figures. A character sheet is one distinct figure (its own colours,
// hair and weapon) posed cell by cell: stand, walk, run, jump, attack swings, guard, hurt, down
// and victory, in that order, repeating across the sheet. A monster or companion sheet is the
// creature its names say, drawn by its body plan and posed the same way; a face sheet holds portraits.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "kit/cast.h"
#include "kit/census.h"
#include "kit/figures.h"
#include "kit/leader_defeats.h"
#include "kit/painters.h"
#include "leader_pose_tables.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;
const Colour kInk = FromRgb(0x1A1420);

// ---------------------------------------------------------------------------------------------
// Humanoid figures.

// Angles in radians from straight down; positive swings toward the way the figure faces.
struct Pose {
    double lean = 0;                       // torso
    double hipFront = 0, kneeFront = 0;    // the leg nearer the viewer
    double hipBack = 0, kneeBack = 0;
    double shoulderFront = 0.15, elbowFront = 0.3;
    double reach = 1;                      // the front arm's length, 1 as drawn .. longer stretched to a grip
    double shoulderBack = -0.1, elbowBack = 0.2;
    double weapon = 0.6;                   // blade direction, absolute
    double crouch = 0;                     // 0..1 bends the whole body down
    double lift = 0;                       // height off the ground, in figure heights
    double lying = 0;                      // 0 upright .. 1 flat on the ground
    double headTilt = 0;
    double streak = 0;                     // a swing's motion arc behind the blade, radians
    bool guard = false;
    bool hurt = false;
    double capeFlare = 1.0;                // how far a cape's hem swings out behind
};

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

const std::array<Pose, 26> kPoses = MakePoses();

// The head a small person of the creature painter wears in place of a person's: a bull's (the
// minotaur), a jackal's (the jackal-headed god) or a dog's (the kobolds).
enum class BeastHead { None, Bull, Jackal, Dog };

// A figure's looks, chosen from its name.
struct Looks {
    Colour cloth, trim, skin, hair, boots;
    bool cape = false, skirt = false, longHair = false, staff = false, hat = false;
    Weapon weapon = Weapon::Sword;   // what the hand holds (a staff when `staff`)
    double build = 1.0;   // shoulder width factor
    double facing = 1.0;  // +1 faces right (larger x), -1 faces left
    BeastHead beastHead = BeastHead::None;   // a creature's head on a person's body
};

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

// Maps figure units (u forward, v up from the feet, in figure heights) to cell pixels, with the
// whole figure turned about its feet when it lies down.
struct Frame {
    double baseX, baseY, height, facing, turn;
    Point At(double u, double v) const {
        const double cu = std::cos(turn), su = std::sin(turn);
        const double ru = u * cu + v * su, rv = -u * su + v * cu;
        return {baseX + facing * ru * height, baseY - rv * height};
    }
};

Point Along(Point from, double angle, double length, const Frame& f) {
    // angle from straight down, positive forward; length in figure heights
    const double u = std::sin(angle) * length, v = -std::cos(angle) * length;
    const double cu = std::cos(f.turn), su = std::sin(f.turn);
    const double ru = u * cu + v * su, rv = -u * su + v * cu;
    return {from.x + f.facing * ru * f.height, from.y - rv * f.height};
}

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

// Where a drawn figure's front hand and front shoulder came out.
struct DrawnFigure {
    Point hand, shoulder;
    Point weaponTip;   // a point along the held weapon from the hand
};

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
        cv.Ellipse(eye.x, eye.y, 1.8 * r, 1.8 * r, looks.beastHead == BeastHead::Jackal ? FromRgb(0xE8C040) : FromRgb(0xF0E0C0));
        cv.Ellipse(eye.x, eye.y, 0.9 * r, 1.3 * r, kInk);
    }
}

// A person of `height` pixels standing on the cell's floor (or lying there), centred across it
// (moved `shiftX` pixels across, `raise` pixels up), its front hand reaching for `grip` when one
// is given.
DrawnFigure DrawHumanoidAt(Canvas& cv, const CellBox& cell, const Pose& posed, const Looks& looks, double height,
                           const Point* grip = nullptr, double shiftX = 0, double raise = 0) {
    Pose pose = posed;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    // A figure turning to lie falls backwards about its feet: its feet go toward the way it faces
    // by as much as its head goes back, so the whole of it stays over the cell's middle.
    Frame f{cell.x + cell.w / 2.0 + shiftX + looks.facing * 0.5 * height * std::sin(pose.lying * kPi / 2),
            ground - pose.lift * height - raise, height, looks.facing, -pose.lying * kPi / 2};
    const double r = height / 100;   // stroke unit
    const double hipV = 0.47 - pose.crouch * 0.35;
    const Point hip = f.At(0, hipV);
    const Point neck = Along(hip, kPi + pose.lean, 0.28, f);
    const Point shoulderFront = Along(neck, kPi / 2, 0.035 * looks.build, f);
    if (grip != nullptr) ReachFor(pose, shoulderFront, *grip, f);
    const Point shoulderBack = Along(neck, -kPi / 2, 0.035 * looks.build, f);
    const Point head = Along(neck, kPi + pose.lean + pose.headTilt, 0.1, f);

    auto leg = [&](double hipAngle, double knee, const Colour& c, const Colour& boot) {
        const Point k = Along(hip, hipAngle, 0.23, f);
        const Point foot = Along(k, hipAngle - knee, 0.22, f);
        cv.Taper(hip, k, 5.5 * r, 4.5 * r, c);
        cv.Taper(k, foot, 4.5 * r, 4 * r, boot);
        cv.Capsule(foot, Along(foot, hipAngle - knee + kPi / 2, 0.05, f), 3.2 * r, boot);
    };
    auto arm = [&](Point shoulder, double angle, double elbow, const Colour& c, double length = 1) {
        const Point e = Along(shoulder, angle, 0.16 * length, f);
        const Point hand = Along(e, angle + elbow, 0.15 * length, f);
        cv.Taper(shoulder, e, 4.2 * r, 3.6 * r, c);
        cv.Taper(e, hand, 3.6 * r, 3.2 * r, Shade(looks.skin, c.r == looks.skin.r ? 0 : -0.05));
        return hand;
    };

    const Colour backCloth = Shade(looks.cloth, -0.3);
    // Cape behind everything.
    if (looks.cape) {
        const Point tail = Along(neck, (-0.25 - pose.lean * 0.5 - (pose.hipFront > 0.5 ? 0.4 : 0)) * pose.capeFlare, 0.42, f);
        cv.Polygon({shoulderBack, shoulderFront, tail, Along(tail, -kPi / 2, 0.12 * pose.capeFlare, f)}, Shade(looks.trim, -0.35));
    }
    if (looks.longHair) cv.Capsule(head, Along(head, -0.35, 0.16, f), 8.5 * r, Shade(looks.hair, -0.1));
    arm(shoulderBack, pose.shoulderBack, pose.elbowBack, backCloth);
    leg(pose.hipBack, pose.kneeBack, Shade(looks.cloth, -0.35), Shade(looks.boots, -0.25));
    // Torso and belt.
    cv.Taper(hip, neck, 9 * r, 8.5 * r * looks.build, looks.cloth);
    const Point waist = Along(hip, kPi + pose.lean, 0.06, f);
    cv.Capsule(Along(waist, kPi / 2 + pose.lean, 0.075, f), Along(waist, -kPi / 2 + pose.lean, 0.075, f), 2.4 * r, looks.trim);
    if (looks.skirt) {
        const Point low = Along(hip, pose.lean * 0.3, 0.14, f);
        cv.Polygon({Along(hip, kPi / 2, 0.07, f), Along(hip, -kPi / 2, 0.07, f), Along(low, -kPi / 2, 0.11, f),
                    Along(low, kPi / 2, 0.11, f)},
                   Shade(looks.cloth, -0.1));
    }
    leg(pose.hipFront, pose.kneeFront, Shade(looks.cloth, -0.15), looks.boots);
    // Head: face, hair, eye (or a creature's head).
    if (looks.beastHead != BeastHead::None) {
        DrawBeastHead(cv, head, f, r, looks, pose.hurt);
    } else {
    cv.Ellipse(head.x, head.y, 8 * r, 8.5 * r, looks.skin);
    const Point crown = Along(head, kPi + 0.2, 0.03, f);
    cv.Ellipse(crown.x, crown.y, 8.6 * r, 6.5 * r, looks.hair);
    const Point fringe = Along(head, kPi / 2 + 0.9, 0.05, f);
    cv.Ellipse(fringe.x, fringe.y, 4 * r, 3 * r, looks.hair);
    if (looks.hat) {
        const Point top = Along(head, kPi - 0.3, 0.13, f);
        cv.Polygon({Along(crown, kPi / 2, 0.1, f), Along(crown, -kPi / 2, 0.1, f), top}, Shade(looks.trim, -0.2));
    }
    const Point eye = Along(head, kPi / 2 + 0.15, 0.045, f);
    if (pose.hurt) {
        cv.Capsule({eye.x - 1.5 * r, eye.y - 1.5 * r}, {eye.x + 1.5 * r, eye.y + 1.5 * r}, 0.8 * r, kInk);
    } else {
        cv.Ellipse(eye.x, eye.y, 1.4 * r, 2 * r, kInk);
    }
    }
    // Front arm and weapon.
    const Point hand = arm(shoulderFront, pose.shoulderFront, pose.elbowFront, Shade(looks.cloth, 0.08), pose.reach);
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
    return {hand, shoulderFront, Along(hand, pose.weapon, 0.3, f)};
}

void DrawHumanoid(Canvas& cv, const CellBox& cell, const Pose& pose, const Looks& looks, double sizeShare) {
    DrawHumanoidAt(cv, cell, pose, looks, std::min(cell.h * sizeShare, cell.w * 1.4 * sizeShare));
}

// A soft shadow on the ground under a figure.
void GroundShadow(Canvas& cv, const CellBox& cell, double width) {
    cv.SoftEllipse(cell.x + cell.w / 2.0, cell.y + cell.h - std::max(2.0, cell.h * 0.06), width / 2, width / 8,
                   FromRgb(0x000000, 0.35));
}

// The record of the figures painted while FigureMarksOf paints a sheet (null otherwise).
thread_local std::vector<FigureMark>* gMarks = nullptr;
// The grips of a tall person's cells, row by row, while TallPersonTechniqueGrip paints them.
thread_local std::vector<WeaponGrip>* gTallGrips = nullptr;
// The grips of the armed story fighters' cells while SharedPersonTechniqueGrip paints their sheet.
thread_local std::vector<std::pair<SheetCell, WeaponGrip>>* gPeopleGrips = nullptr;

// Records, while FigureMarksOf paints a sheet, an armed creature's cell and the hand that holds
// the weapon the game lays over it.
void RecordHand(const CellBox& cell, const char* what, const Point& hand) {
    if (gMarks == nullptr) return;
    FigureMark m;
    m.box = {cell.x, cell.y, cell.w, cell.h};
    m.cuts = {m.box};
    m.what = what;
    m.holds = true;
    m.handX = hand.x;
    m.handY = hand.y;
    gMarks->push_back(m);
}

// ---------------------------------------------------------------------------------------------
// Creatures.

struct CreaturePose {
    double bob = 0;      // up and down, in body heights
    double stretch = 0;  // squash (-) and stretch (+)
    double lunge = 0;    // forward reach of the attack
    double flap = 0;     // wings and legs, -1..1
    bool hurt = false;
    double down = 0;     // 0..1 collapsed
};

std::array<CreaturePose, 12> MakeCreaturePoses() {
    std::array<CreaturePose, 12> p{};
    p[1].bob = 0.03;
    p[1].stretch = -0.05;
    for (int k = 0; k < 4; ++k) {
        p[static_cast<size_t>(2 + k)].flap = std::sin(k * kPi / 2 + 0.3);
        p[static_cast<size_t>(2 + k)].bob = k % 2 ? 0.04 : 0.0;
    }
    p[6].stretch = -0.15;
    p[6].lunge = -0.1;
    p[6].flap = 1;
    p[7].lunge = 0.35;
    p[7].stretch = 0.15;
    p[7].flap = -1;
    p[8].lunge = 0.2;
    p[8].flap = 0.5;
    p[9].hurt = true;
    p[9].lunge = -0.15;
    p[10].hurt = true;
    p[10].down = 0.5;
    p[11].hurt = true;
    p[11].down = 1.0;
    return p;
}

const std::array<CreaturePose, 12> kCreaturePoses = MakeCreaturePoses();

struct CreatureLooks {
    Colour body, belly, accent, eye;
    bool companion = false;
    bool spots = false;   // a big cat's rosettes and round ears
    bool ears = false;    // a hound's pointed ears
    double stance = 1.0;  // height of the body over the ground: a big cat stands tall and deep-chested
    bool armed = false;   // the game lays a weapon over it: its hand holds none of its own
    bool fishHead = false;   // a caster with a fish's head and a bishop's mitre
};

void Eye(Canvas& cv, double x, double y, double r, const CreatureLooks& l, bool hurt) {
    if (hurt) {
        cv.Capsule({x - r, y - r}, {x + r, y + r}, r * 0.35, kInk);
        cv.Capsule({x - r, y + r}, {x + r, y - r}, r * 0.35, kInk);
        return;
    }
    cv.Ellipse(x, y, r, r * 1.1, l.eye);
    cv.Ellipse(x + r * 0.3, y, r * 0.5, r * 0.6, kInk);
}

// A skeleton's sword hand and the way its blade points (radians, counter-clockwise on screen
// from upright), for a skeleton of size `s` standing on `ground` centred at `cx`. The game lays
// its weapon picture with the grip on this hand.
// A floater's body hangs over the ground by its pose; an armed one holds its weapon in a tendril
// reaching ahead and down from it.
Point FloaterCentre(double cx, double ground, double s, const CreaturePose& p) {
    const double hover = p.down > 0 ? (1 - p.down) * 0.3 * s : (0.32 + p.bob * 2) * s;
    return {cx, ground - s * 0.22 - hover};
}
Point FloaterHand(const Point& centre, double s, const CreaturePose& p) {
    return {centre.x + s * (0.3 + p.lunge * 0.3), centre.y + s * 0.14};
}

struct SkullArm {
    Point shoulder, hand;
    double blade = 0;
};
SkullArm SkullArmOf(double cx, double ground, double s, const CreaturePose& p) {
    const double hip = -s * (0.4 - p.down * 0.15) - p.bob * s;
    const double neck = hip - s * 0.32;
    SkullArm arm;
    arm.shoulder = {cx + p.lunge * 0.2 * s, ground + neck + s * 0.04};
    arm.hand = {arm.shoulder.x + s * (0.18 + p.lunge * 0.4), arm.shoulder.y + s * (0.2 - p.lunge * 0.5)};
    arm.blade = std::atan2(-0.1, 0.35);   // the blade up and a little ahead: (0.1, -0.35) of its size
    return arm;
}

// The creatures' size in their 64 x 64 cells, and the pose each cell of a row shows (the
// techniques cut one kind of pose per row: stand, move, attack, hurt, down, pose, jump, guard).
constexpr double kCreatureShare = 0.56;
// The armed skeletons and goblins stand taller in their cells, grown to the weapons the game lays
// over them (a leader's, drawn for figures about 100 pixels tall).
constexpr double kArmedCreatureShare = 0.8;
constexpr double kGoblinShare = 0.62;
constexpr int kCreatureRows[8][4] = {{0, 1, 0, 1}, {2, 3, 4, 5}, {6, 7, 8, 7}, {9, 9, 9, 9},
                                     {10, 11, 11, 11}, {6, 1, 6, 0}, {1, 1, 0, 0}, {6, 6, 6, 6}};
CreaturePose CreaturePoseAt(int row, int column) {
    CreaturePose pose = kCreaturePoses[static_cast<size_t>(kCreatureRows[row % 8][column % 4])];
    if (row % 8 == 6) pose.bob = 0.12 + 0.04 * (column % 4);
    return pose;
}

void DrawCreature(Canvas& cv, const CellBox& cell, CreatureFamily family, const CreaturePose& p, const CreatureLooks& l,
                  double sizeShare) {
    const double s = std::min(cell.w, cell.h) * sizeShare;   // the creature's size
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = cell.x + cell.w / 2.0 + p.lunge * s * 0.15;
    const double sq = 1 + p.stretch;
    auto rot = [&](double dx, double dy) { return Point{cx + dx, ground + dy}; };
    switch (family) {
        case CreatureFamily::Beast: {
            const double by = -s * (0.42 * l.stance - p.down * 0.22) - p.bob * s;
            for (int k = 0; k < 4; ++k) {
                const double lx = (k < 2 ? -0.28 : 0.24) * s + (k % 2) * 0.06 * s;
                const double swing = (k % 2 ? 1 : -1) * p.flap * 0.12 * s * (1 - p.down);
                const Colour c = k % 2 ? l.body : Shade(l.body, -0.25);
                cv.Capsule(rot(lx, by + 0.1 * s), rot(lx + swing, -0.02 * s - (1 - p.down) * 0), s * 0.06, c);
            }
            cv.Taper(rot(-0.4 * s, by - 0.05 * s), rot(-0.62 * s, by - 0.25 * s + p.flap * 0.05 * s), s * 0.06, s * 0.03,
                     Shade(l.body, -0.1));
            const Point body = rot(0, by);
            cv.Ellipse(body.x, body.y, s * 0.42 * sq, s * 0.2 * (1 + (l.stance - 1) * 1.2) / sq, l.body);
            cv.Ellipse(body.x, body.y + s * 0.08, s * 0.3, s * 0.09, l.belly);
            if (l.spots) {
                for (int k = 0; k < 7; ++k) {
                    const double sx = body.x + s * (-0.3 + 0.1 * k) * sq, sy = body.y - s * (k % 2 ? 0.08 : 0.01);
                    cv.Ring(sx, sy, s * 0.035, s * 0.018, Shade(l.body, -0.65));
                }
            }
            const Point head = rot(0.4 * s + p.lunge * 0.2 * s, by - 0.16 * s + p.down * 0.15 * s);
            if (l.spots) {
                cv.Ellipse(head.x - s * 0.08, head.y - s * 0.12, s * 0.05, s * 0.05, Shade(l.body, -0.2));
                cv.Ellipse(head.x + s * 0.06, head.y - s * 0.13, s * 0.05, s * 0.05, Shade(l.body, -0.2));
            }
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
            const double by = -s * (0.3 - p.down * 0.12) - p.bob * s;
            for (int k = 0; k < 3; ++k) {
                for (int side = 0; side < 2; ++side) {
                    const double lx = (-0.15 + 0.15 * k) * s;
                    const double swing = ((k + side) % 2 ? 1 : -1) * p.flap * 0.08 * s;
                    const Colour c = side ? l.accent : Shade(l.accent, -0.3);
                    const Point knee = rot(lx + (side ? 0.08 : -0.04) * s, by - 0.12 * s);
                    cv.Capsule(rot(lx, by), knee, s * 0.025, c);
                    cv.Capsule(knee, rot(lx + swing + (side ? 0.12 : 0) * s, 0), s * 0.02, c);
                }
            }
            if (p.down < 0.5) {
                const double w = 0.3 + 0.15 * p.flap;
                cv.Ellipse(cx - s * 0.05, ground + by - s * (0.2 + w * 0.3), s * 0.22, s * w * 0.7, FromRgb(0xE8F4FF, 0.45));
            }
            const Point abdomen = rot(-0.3 * s, by);
            cv.Ellipse(abdomen.x, abdomen.y, s * 0.24 * sq, s * 0.17, l.body);
            for (int k = 0; k < 3; ++k) cv.Capsule({abdomen.x - s * (0.12 - 0.09 * k), abdomen.y - s * 0.15}, {abdomen.x - s * (0.12 - 0.09 * k), abdomen.y + s * 0.15}, s * 0.015, Shade(l.body, -0.3));
            const Point thorax = rot(0, by - 0.02 * s);
            cv.Ellipse(thorax.x, thorax.y, s * 0.12, s * 0.11, Shade(l.body, -0.15));
            const Point head = rot(0.2 * s + p.lunge * 0.2 * s, by - 0.05 * s);
            cv.Ellipse(head.x, head.y, s * 0.11, s * 0.1, l.body);
            cv.Capsule(head, {head.x + s * 0.12, head.y - s * 0.25}, s * 0.012, l.accent);
            cv.Capsule(head, {head.x + s * 0.2, head.y - s * 0.18}, s * 0.012, l.accent);
            Eye(cv, head.x + s * 0.04, head.y - s * 0.02, s * 0.045, l, p.hurt);
            break;
        }
        case CreatureFamily::Skull: {
            if (p.down > 0.7) {   // a heap of bones
                for (int k = 0; k < 6; ++k) {
                    const double x0 = cx + (k - 3) * s * 0.1;
                    cv.Capsule({x0, ground - s * 0.04}, {x0 + s * 0.12, ground - s * (0.02 + 0.03 * (k % 2))}, s * 0.025, l.body);
                }
                cv.Ellipse(cx + s * 0.05, ground - s * 0.12, s * 0.12, s * 0.11, l.body);
                cv.Ellipse(cx + s * 0.09, ground - s * 0.12, s * 0.03, s * 0.035, kInk);
                break;
            }
            const double hip = -s * (0.4 - p.down * 0.15) - p.bob * s;
            const double sway = p.flap * 0.1 * s;
            cv.Capsule({cx, ground + hip}, {cx - 0.06 * s + sway, ground - s * 0.02}, s * 0.025, Shade(l.body, -0.2));
            cv.Capsule({cx, ground + hip}, {cx + 0.08 * s - sway, ground - s * 0.02}, s * 0.025, l.body);
            const double neck = hip - s * 0.32;
            cv.Capsule({cx, ground + hip}, {cx + p.lunge * 0.2 * s, ground + neck}, s * 0.025, l.body);
            for (int k = 0; k < 3; ++k) {
                const double y = ground + neck + s * (0.07 + 0.07 * k);
                cv.Capsule({cx - s * (0.1 - 0.015 * k), y}, {cx + s * (0.1 - 0.015 * k) + p.lunge * 0.1 * s, y}, s * 0.018, l.body);
            }
            const SkullArm arm = SkullArmOf(cx, ground, s, p);
            const Point shoulder = arm.shoulder, hand = arm.hand;
            cv.Capsule(shoulder, hand, s * 0.022, l.body);
            RecordHand(cell, "skeleton", hand);
            if (!l.armed) cv.Capsule(hand, {hand.x + s * 0.1, hand.y - s * 0.35}, s * 0.02, FromRgb(0x9AA0A8));   // a rusty blade
            const Point head{shoulder.x + s * 0.02, ground + neck - s * 0.1};
            cv.Ellipse(head.x, head.y, s * 0.12, s * 0.12, l.body);
            cv.Ellipse(head.x + s * 0.04, head.y + s * 0.1, s * 0.07, s * 0.05, l.body);
            cv.Ellipse(head.x + s * 0.05, head.y - s * 0.01, s * 0.035, s * 0.04, kInk);
            cv.Ellipse(head.x - s * 0.04, head.y - s * 0.01, s * 0.03, s * 0.035, kInk);
            if (!p.hurt) cv.Glow(head.x + s * 0.05, head.y - s * 0.01, s * 0.03, l.eye, 1.0);
            break;
        }
        case CreatureFamily::Jelly: {
            const double h = s * 0.45 * (sq - p.down * 0.5), w = s * 0.36 / (sq - p.down * 0.3);
            const double y0 = ground - p.bob * s * 2;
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
            const double by = -s * (0.38 - p.down * 0.2) - p.bob * s;
            const Point body = rot(-0.05 * s, by);
            cv.Taper(body, rot(-0.55 * s, -0.08 * s + p.flap * 0.04 * s), s * 0.14, s * 0.02, Shade(l.body, -0.15));
            if (p.down < 0.7) {
                cv.Polygon({{body.x - s * 0.05, body.y - s * 0.1}, {body.x - s * 0.35, body.y - s * (0.45 + 0.15 * p.flap)},
                            {body.x - s * 0.05, body.y - s * (0.35 + 0.1 * p.flap)}, {body.x + s * 0.1, body.y - s * 0.1}},
                           WithAlpha(Shade(l.accent, -0.1), 0.95));
            }
            // The legs end a little above the ground line, so their round feet stay inside the cell.
            cv.Capsule(rot(-0.15 * s, by + 0.1 * s), rot(-0.2 * s, -0.05 * s), s * 0.07, Shade(l.body, -0.3));
            cv.Capsule(rot(0.12 * s, by + 0.1 * s), rot(0.15 * s + p.flap * 0.03 * s, -0.05 * s), s * 0.07, Shade(l.body, -0.3));
            cv.Ellipse(body.x, body.y, s * 0.3 * sq, s * 0.2, l.body);
            cv.Ellipse(body.x + s * 0.05, body.y + s * 0.08, s * 0.2, s * 0.09, l.belly);
            const Point neckTop = rot(0.28 * s + p.lunge * 0.25 * s, by - 0.3 * s + p.down * 0.25 * s);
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
                    const double r = std::min(s * (0.04 + 0.02 * k), far - x);
                    cv.Glow(x, neckTop.y + s * 0.04, r, FromRgb(0xFFA040, 0.9), 1.2);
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
                RecordHand(cell, "floater", hand);
            }
            for (int k = 0; k < 4; ++k) {
                const double x0 = c.x + (k - 1.5) * s * 0.09;
                cv.Taper({x0, c.y + s * 0.1}, {x0 + std::sin(k + p.flap * 2) * s * 0.06, c.y + s * (0.38 - p.down * 0.2)}, s * 0.035,
                         s * 0.008, WithAlpha(l.accent, 0.85));
            }
            cv.Ellipse(c.x, c.y, s * 0.24 * sq, s * 0.22 / sq, WithAlpha(l.body, 0.9));
            cv.Ellipse(c.x + s * 0.04, c.y - s * 0.01, s * 0.12, s * 0.12, FromRgb(0xF4F4F0));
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
            const double drop = p.down * s * 0.3;
            const double top = ground - s * 0.85 + drop - p.bob * s * 0.5;
            const Colour stone = l.body, dark = Shade(l.body, -0.3);
            cv.RoundRect(cx - s * 0.2, ground - s * 0.3 + drop * 0.3, s * 0.14, s * 0.3 - drop * 0.3, s * 0.03, dark);
            cv.RoundRect(cx + s * 0.06, ground - s * 0.3 + drop * 0.3, s * 0.14, s * 0.3 - drop * 0.3, s * 0.03, dark);
            cv.RoundRect(cx - s * 0.28, top + s * 0.2, s * 0.56, s * 0.38, s * 0.05, stone);
            cv.RoundRect(cx - s * 0.42 + p.lunge * 0.1 * s, top + s * 0.22, s * 0.14, s * 0.36, s * 0.04, dark);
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
            const double drop = p.down * s * 0.35;
            const double top = ground - s * 0.8 + drop - p.bob * s;
            const double hem = ground - p.bob * s;
            cv.Polygon({{cx - s * 0.08, top + s * 0.15}, {cx + s * 0.08, top + s * 0.15}, {cx + s * 0.22, hem}, {cx - s * 0.24, hem}}, l.body);
            cv.Polygon({{cx - s * 0.05, top + s * 0.2}, {cx + s * 0.05, top + s * 0.2}, {cx + s * 0.08, hem}, {cx - s * 0.08, hem}}, l.accent);
            const Point hand{cx + s * (0.18 + p.lunge * 0.3), top + s * (0.35 - p.lunge * 0.2)};
            cv.Capsule({cx + s * 0.05, top + s * 0.25}, hand, s * 0.045, Shade(l.body, -0.15));
            const Point staffTop{hand.x + s * 0.04, hand.y - s * 0.3};
            cv.Capsule({hand.x - s * 0.03, std::min(hand.y + s * 0.35, ground - s * 0.04)}, staffTop, s * 0.018, FromRgb(0x7A5030));
            cv.Glow(staffTop.x, staffTop.y, s * (0.09 + p.lunge * 0.15), WithAlpha(l.eye, 0.95), 1.1);
            if (l.fishHead) {
                // A sea bishop: a fish's head with a round eye and a wide mouth, under a tall mitre.
                const Colour scales = FromRgb(0x4A9A9A);
                cv.Ellipse(cx + s * 0.04, top + s * 0.12, s * 0.12, s * 0.09, scales);
                cv.Polygon({{cx - s * 0.06, top + s * 0.1}, {cx - s * 0.16, top + s * 0.02}, {cx - s * 0.14, top + s * 0.2}}, Shade(scales, -0.2));
                cv.Capsule({cx + s * 0.08, top + s * 0.17}, {cx + s * 0.16, top + s * 0.16}, s * 0.015, kInk);
                cv.Polygon({{cx - s * 0.07, top + s * 0.05}, {cx + s * 0.09, top + s * 0.05}, {cx + s * 0.01, top - s * 0.2}}, FromRgb(0xF0ECE0));
                cv.Capsule({cx + s * 0.01, top - s * 0.16}, {cx + s * 0.01, top + s * 0.03}, s * 0.015, FromRgb(0xE0B040));
                Eye(cv, cx + s * 0.08, top + s * 0.1, s * 0.035, l, p.hurt);
                break;
            }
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
    if (l.companion && p.down < 0.5) {
        // A companion wears a small bright scarf ribbon, so it reads as a friend.
        const double y = ground - s * 0.55;
        cv.Capsule({cx - s * 0.04, y}, {cx + s * 0.06, y + s * 0.02}, s * 0.03, FromRgb(0xF04060));
        cv.Taper({cx - s * 0.04, y}, {cx - s * 0.16, y + s * 0.08}, s * 0.025, s * 0.01, FromRgb(0xF04060));
    }
    if (p.hurt && p.down < 0.5) cv.Glow(cx, ground - s * 0.45, s * 0.2, FromRgb(0xFFFFFF, 0.35), 1.5);
}

CreatureLooks CreatureLooksFor(PaintJob& job, CreatureFamily family, bool companion) {
    static const uint32_t kEyes[] = {0xF0E040, 0xF04040, 0x60F0F0, 0xF0A0F0};
    CreatureLooks l;
    Colour base = job.family;
    switch (family) {
        case CreatureFamily::Skull: base = Lerp(FromRgb(0xE8E0C8), base, 0.15); break;
        case CreatureFamily::Statue: base = Lerp(FromRgb(0x8A8A84), base, 0.25); break;
        case CreatureFamily::Jelly: base = Lerp(base, FromRgb(0x60C0F0), 0.3); break;
        default: break;
    }
    l.body = base;
    l.belly = Shade(base, 0.45);
    l.accent = Shade(Lerp(base, FromRgb(0x806040), 0.5), -0.1);
    l.eye = FromRgb(kEyes[job.rng.Int(0, 3)]);
    l.companion = companion;
    return l;
}

}  // namespace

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

// The goblins' and kobolds' cells: a small person of the cell's share, the pose each cell of a
// row shows (-1: a step of the walk).
constexpr int kGoblinRows[8][4] = {{0, 1, 0, 1}, {-1, -1, -1, -1}, {13, 14, 15, 14}, {20, 21, 20, 21},
                                   {21, 22, 22, 22}, {24, 25, 24, 25}, {11, 12, 11, 12}, {19, 19, 19, 19}};
Pose GoblinPoseAt(int row, int column) {
    const int k = kGoblinRows[row % 8][column % 4];
    return k < 0 ? WalkStep(column % 4, 4) : kPoses[static_cast<size_t>(k)];
}
// A goblin's height in its cell: as tall as its lying and staggering poses let it stay whole.
double GoblinHeight(const CellBox& cell) { return std::min(cell.h * kGoblinShare, cell.w * 1.4 * kGoblinShare); }
constexpr double kGoblinBuild = 1.1;

namespace {

// A figure sheet's cuts that show one thing: rectangles cut at (nearly) the same place by several
// users, painted once where they all meet, clear of every other cut of the sheet.
struct SheetCut {
    SheetCell rect;
    std::string what;   // the pose it was seen showing
    int tag = -1;       // a leader technique's cell: pose row * 4 + column; -1 for a census cut
    bool gripped = false;   // a cell of the leader's pose table with a weapon laid over it
    Point grip{};           // that weapon's grip, in sheet pixels
};

struct CutGroup {
    SheetCell box;                 // where the figure is painted
    std::vector<SheetCell> rects;  // the cuts it stands in
    std::string what;              // the poses the cuts were seen showing, comma-separated
    int tag = -1;                  // the first technique cell among its cuts
    bool gripped = false;          // the first pose-table cell among its cuts lays a weapon over it
    Point grip{};                  // at this grip
    bool shared = false;           // no room left clear of other cuts: nothing painted
};

int Area(const SheetCell& c) { return std::max(0, c.w) * std::max(0, c.h); }

SheetCell Intersect(const SheetCell& a, const SheetCell& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Says(const std::string& what, std::string_view word) {
    size_t at = 0;
    while ((at = what.find(word, at)) != std::string::npos) {
        const size_t end = at + word.size();
        const bool startOk = at == 0 || what[at - 1] == ',';
        const bool endOk = end == what.size() || what[end] == ',';
        if (startOk && endOk) return true;
        at = end;
    }
    return false;
}

// Groups the cuts and finds each group's box: the meet of its cuts, shrunk away from every cut
// of the other groups, a pixel of margin inside. A figure stands on the lower edge of its cuts,
// where the game puts its shadow: when another group's cut covers the lower part of a box (a
// guard cut over a block cut a half-cell lower), the box keeps those shared rows, on its own
// foot line, and the lower cut's figure keeps the rows below them.
std::vector<CutGroup> GroupCuts(const std::vector<SheetCut>& cuts, int minW, int minH) {
    std::vector<CutGroup> groups;
    for (const SheetCut& cut : cuts) {
        CutGroup* home = nullptr;
        for (CutGroup& g : groups) {
            const SheetCell meet = Intersect(g.box, cut.rect);
            if (Area(meet) * 10 >= 6 * std::min(Area(g.box), Area(cut.rect))) {
                home = &g;
                break;
            }
        }
        if (home == nullptr) {
            groups.push_back({cut.rect, {cut.rect}, cut.what, cut.tag, cut.gripped, cut.grip});
            continue;
        }
        home->box = Intersect(home->box, cut.rect);
        home->rects.push_back(cut.rect);
        if (home->tag < 0) home->tag = cut.tag;
        if (!home->gripped && cut.gripped) {
            home->gripped = true;
            home->grip = cut.grip;
        }
        if (home->what.find(cut.what) != std::string::npos) continue;
        // Standing leads a group of the census's own cuts: the game shows such a cut standing far
        // longer than in the jump that shares it.
        const bool lead = home->tag < 0 && cut.what == "stand";
        home->what = lead ? cut.what + "," + home->what : home->what + "," + cut.what;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        SheetCell box = groups[i].box;
        for (size_t j = 0; j < groups.size(); ++j) {
            if (i == j) continue;
            for (const SheetCell& other : groups[j].rects) {
                if (Area(Intersect(box, other)) == 0) continue;
                const bool below = other.y > box.y && other.y + other.h >= box.y + box.h && other.x <= box.x &&
                                   other.x + other.w >= box.x + box.w;
                if (below) {
                    box = {box.x, other.y, box.w, box.y + box.h - other.y};
                    continue;
                }
                // The four ways out of the other cut; the one that keeps the most.
                const SheetCell ways[4] = {
                    {other.x + other.w, box.y, box.x + box.w - (other.x + other.w), box.h},
                    {box.x, box.y, other.x - box.x, box.h},
                    {box.x, other.y + other.h, box.w, box.y + box.h - (other.y + other.h)},
                    {box.x, box.y, box.w, other.y - box.y},
                };
                SheetCell best{box.x, box.y, 0, 0};
                for (const SheetCell& way : ways)
                    if (way.w > 0 && way.h > 0 && Area(way) > Area(best)) best = way;
                box = best;
            }
        }
        box = {box.x + 1, box.y + 1, box.w - 2, box.h - 2};
        groups[i].box = box;
        groups[i].shared = box.w < minW || box.h < minH;
    }
    return groups;
}

// The same jump with the legs the other way, for the second cell of a jump's alternation: bent
// legs stretched out, straight ones tucked up.
Pose OtherLegs(Pose p) {
    if (p.kneeFront > 1.0) {
        p.hipFront = 0.35;
        p.kneeFront = 0.25;
        p.hipBack = -0.35;
        p.kneeBack = 0.3;
    } else {
        p.hipFront = 1.3;
        p.kneeFront = 2.0;
        p.hipBack = 0.9;
        p.kneeBack = 1.9;
    }
    return p;
}

// The leaders' defeat figures (kit/leader_defeats.h), by their names; and the first collapse
// pose the game draws after a leader has sunk or been knocked back, lying curled up as the
// defeat figures end.
Pose LyingCurledPose() {
    Pose p;
    p.hurt = true;
    p.lying = 1.0;
    p.lean = 0.2;
    p.headTilt = 0.3;
    p.hipFront = 0.7;
    p.kneeFront = 1.3;
    p.hipBack = 0.35;
    p.kneeBack = 1.0;
    p.shoulderFront = -0.3;
    p.elbowFront = 0.4;
    p.shoulderBack = 0.3;
    p.weapon = 3.0;   // a weapon of its own along the body
    return p;
}

Pose Kneeling(Pose p);

Pose DefeatPose(const std::string& what) {
    Pose p;
    p.hurt = true;
    if (what == "defeat sag") {
        p.crouch = 0.25;
        p.lean = 0.3;
        p.headTilt = 0.5;
        p.shoulderFront = 0.1;
        p.elbowFront = 0.2;
        p.shoulderBack = -0.1;
        p.hipFront = 0.5;
        p.kneeFront = 0.9;
        p.hipBack = 0.2;
        p.kneeBack = 0.8;
        p.weapon = 2.7;
    } else if (what == "defeat kneel") {
        p = Kneeling(p);
        p.lean = 0.6;
        p.headTilt = 0.6;
        p.shoulderFront = 0.3;
        p.shoulderBack = 0.2;
        p.weapon = 2.1;
    } else if (what == "defeat recoil") {
        p.crouch = 0.1;
        p.lean = -0.25;
        p.headTilt = -0.6;
        p.shoulderFront = 0.35;
        p.elbowFront = 0.3;
        p.shoulderBack = 0.5;
        p.hipFront = 0.3;
        p.kneeFront = 0.3;
        p.hipBack = -0.3;
        p.kneeBack = 0.5;
        p.weapon = 0.1;
    } else if (what == "defeat topple") {
        p.lying = 0.45;
        p.lean = -0.4;
        p.headTilt = -0.4;
        p.shoulderFront = 1.6;
        p.shoulderBack = 1.9;
        p.hipFront = 0.9;
        p.kneeFront = 0.8;
        p.hipBack = 0.3;
        p.kneeBack = 0.6;
        p.weapon = 1.2;
    } else if (what == "defeat thrown") {
        p.lying = 1.0;
        p.lift = 0.12;
        p.headTilt = -0.3;
        p.shoulderFront = 1.0;
        p.shoulderBack = 1.4;
        p.hipFront = 0.4;
        p.kneeFront = 0.6;
        p.hipBack = -0.2;
        p.kneeBack = 0.4;
        p.weapon = 1.9;
    } else if (what == "defeat tumble") {
        p.lying = 1.0;
        p.lift = 0.05;
        p.headTilt = 0.4;
        p.hipFront = 0.9;
        p.kneeFront = 1.4;
        p.hipBack = 0.6;
        p.kneeBack = 1.2;
        p.shoulderFront = 0.6;
        p.shoulderBack = 0.4;
        p.weapon = 3.0;   // a weapon of its own along the body
    } else if (what == "defeat lying back") {
        p.lying = 1.0;
        p.shoulderFront = -0.2;
        p.elbowFront = 0.3;
        p.shoulderBack = 0.5;
        p.hipFront = 0.25;
        p.kneeFront = 0.4;
        p.hipBack = -0.1;
        p.kneeBack = 0.2;
        p.weapon = 3.0;   // a weapon of its own along the body
    } else {
        p = LyingCurledPose();
    }
    return p;
}

// The pose a group's cuts show; `index` of `count` groups of that pose in a row, left to right.
Pose PoseOfCut(const std::string& whatAll, int index, int count, const SheetCell& box) {
    const size_t n = static_cast<size_t>(std::max(0, index));
    // The group's first label leads (the kit's own cells' pose, or the sweep's exact one).
    const std::string what = whatAll.substr(0, whatAll.find(','));
    if (what.rfind("defeat ", 0) == 0) return DefeatPose(what);
    if (Says(what, "collapse")) {
        // Propped on the ground a little, the hand off it towards where the game lays the weapon.
        Pose p = LyingCurledPose();
        p.lying = 0.8;
        p.shoulderFront = 0.9;
        p.elbowFront = 0.2;
        return p;
    }
    if (Says(what, "lying")) return box.w > box.h ? kPoses[23] : kPoses[22];
    if (Says(what, "down")) return box.w > box.h ? kPoses[23] : kPoses[21];
    if (Says(what, "fall")) return box.h <= 70 ? kPoses[23] : kPoses[22];
    if (Says(what, "hurt")) return kPoses[20 + n % 2];
    if (Says(what, "blocked hit")) {
        // A blow taken on the guard (a pose table's recoil cells): pushed back, the knees giving,
        // the head turned away.
        Pose p = kPoses[19];
        p.lean = -0.3;
        p.crouch = 0.2;
        p.headTilt = -0.2;
        p.hipBack = -0.45;
        return p;
    }
    if (Says(what, "guard") || Says(what, "block")) return kPoses[19];
    if (Says(what, "jump attack")) {
        Pose p = kPoses[14 + n % 5];
        p.lift = 0.08;
        return p;
    }
    if (Says(what, "somersault")) {
        Pose p = kPoses[10];
        p.lift = 0.05;
        return p;
    }
    if (Says(what, "jump forward second")) return OtherLegs(kPoses[11]);
    if (Says(what, "jump back second")) return OtherLegs(kPoses[12]);
    if (Says(what, "jump second")) return OtherLegs(kPoses[12]);
    if (Says(what, "jump back")) return kPoses[12];
    if (Says(what, "jump forward")) return kPoses[11];
    if (Says(what, "jump")) return kPoses[n % 2 == 0 ? 11 : 12];
    if (Says(what, "attack") || Says(what, "act")) return kPoses[13 + n % 6];
    if (Says(what, "walk") || Says(what, "move")) return WalkStep(index, std::max(2, count));
    if (Says(what, "pose") || Says(what, "item use") || Says(what, "gesture")) return kPoses[24 + n % 2];
    if (Says(what, "get up")) return kPoses[n % 2 == 0 ? 22 : 10];
    return kPoses[n % 2];
}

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


// Paints one person into a box: standing on its floor (or lying there), as tall as the sheet's
// figure size and the box allow, the front hand on `grip` (sheet pixels) when one is given. The
// figure is drawn on a canvas of its own first and made smaller or moved across until every
// drawn pixel of it (its outline and shadow too) lies inside the box; nothing is cut off.
void PaintPersonInBox(Canvas& cv, const SheetCell& box, const Pose& posed, const Looks& looks, double figureHeight,
                      const Point* grip = nullptr, FigureMark* mark = nullptr) {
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
    int turns = 0;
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
        if (pose.lift == 0) GroundShadow(scratch, floor, std::min(box.w * 0.8, height * shadow));
        drawn = DrawHumanoidAt(scratch, local, pose, looks, height, grip != nullptr ? &localGrip : nullptr, shift, raise);
        scratch.OutlineShapes(0, 0, scratch.width(), scratch.height(), WithAlpha(kInk, 1.0));
        reach = DrawnReach(scratch);
        const int l = reach.left - kPad, t = reach.top - kPad, r = reach.right - kPad, b = reach.bottom - kPad;
        fits = l >= 0 && t >= 0 && r <= box.w && b <= box.h;
        const double missX = grip != nullptr ? localGrip.x - drawn.hand.x : 0.0;
        const double missY = grip != nullptr ? localGrip.y - drawn.hand.y : 0.0;
        const bool holds = grip == nullptr || std::hypot(missX, missY) <= 1.5;
        if (fits && holds) break;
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
            const double down = std::clamp(missY * 0.9, static_cast<double>(-t), static_cast<double>(box.h - b));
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

// The first leader's hand-set poses: the cells the game cuts for her by itself and where it lays
// the weapon over each (its grip, in the cell's pixels: the game's offset plus 64 across and 128
// down, and the turn), restated from the game's written rows, for the figure's hand to hold it,
// or to reach as near it as the cell lets. The other leaders' cells and places are the game's
// own pose tables (leader_pose_tables.h), read below as they stand.
struct HandSetLeader {
    std::string_view code;
    int idleWidth, idleCells, guardWidth;
};
constexpr HandSetLeader kHandSetLeaders[] = {
    {"tia", 80, 6, 64},
};
struct Placement {
    int x, y;
    double angle;
};
constexpr Placement kIdlePlacements[6] = {{9, -53, 2.29}, {9, -53, 2.26}, {8, -56, 2.23}, {7, -59, 2.16}, {6, -61, 2.13}, {6, -62, 2.1}};
constexpr Placement kWalkPlacements[9] = {{11, -52, 1.5}, {8, -61, 1.66}, {4, -61, 1.74}, {0, -60, 1.74}, {2, -60, 1.71},
                                          {7, -56, 1.71}, {9, -60, 1.68}, {14, -57, 1.6}, {12, -53, 1.46}};
// The jump's upright bands (cells x 448, 512, .. 768 at y 640) and the landing's (832), the jump
// back's (x 240, 320, 400 at y 128), the jump forward's (480, 0), and the falls' (x 400, 500, 640
// and 768 at y 768; the low fall's cell also shows the lying figure). Many of these places lie
// past their cells: the high bands' x 63 and 71 in 64, the jump
// forward's (97, 40) in 80, the fast and rising falls' (108, 65) and (119, 69) in 100, the fall
// down's and the lying figure's (160, 55) in 128. There the hand reaches to the cell's edge
// nearest the place. The collapse's (81, 111) lies past its 80-wide cells too; those cells are
// the jump back's and the hurt figure's as well, whose places the hand keeps.
constexpr Placement kJumpPlacements[7] = {{-9, -68, 0.74}, {-9, -80, 0.81}, {-1, -92, 1.0}, {7, -113, 1.42},
                                          {7, -117, 1.42}, {7, -120, 1.49}, {-1, -108, 2.02}};
constexpr Placement kJumpBackPlacement = {9, -107, 1.49};
constexpr Placement kJumpForwardPlacement = {33, -88, 2.0};
constexpr Placement kLowFallPlacement = {49, -91, 1.57};
constexpr Placement kRisingFallPlacement = {55, -59, 1.83};
constexpr Placement kFastFallPlacement = {44, -63, 1.9};
constexpr Placement kFallDownPlacement = {96, -73, 1.67};
constexpr Placement kGuardPlacements[9] = {{-47, -79, 5.9},  {-49, -53, 0.1},  {-48, -49, 6.19}, {-43, -46, 6.15}, {-43, -46, 6.14},
                                           {-43, -46, 6.14}, {-43, -46, 6.14}, {-43, -46, 6.14}, {-43, -46, 6.14}};

// The game's table of the hand-set cells of the leader `code` ("mor" .. "las"); null for "tia",
// whose places are restated above, and for anyone else.
const game::LeaderPoseTable* PoseTableOf(std::string_view code) {
    static constexpr std::string_view kCodes[7] = {"mor", "cro", "liv", "ril", "res", "oli", "las"};
    for (size_t i = 0; i < 7; ++i)
        if (kCodes[i] == code) return &game::kLeaderPoseTables[i];
    return nullptr;
}

// One distinct cell of a leader's pose table, the pose it shows and where the game lays the
// weapon's grip over it (sheet pixels).
struct TableCut {
    SheetCell rect;
    std::string what;
    Point grip;
    double angle;
};

// Every distinct cell of the table, the first pose that names it leading.
std::vector<TableCut> TableCutsOf(const game::LeaderPoseTable& t) {
    std::vector<TableCut> cuts;
    auto add = [&](const game::PoseCut& c, const char* what) {
        if (c.w <= 0 || c.h <= 0) return;   // a pose the character does not have
        for (const TableCut& o : cuts)
            if (o.rect.x == c.x && o.rect.y == c.y && o.rect.w == c.w && o.rect.h == c.h) return;
        cuts.push_back({{c.x, c.y, c.w, c.h}, what, {c.x + c.weaponX + 64.0, c.y + c.weaponY + 128.0}, c.angle});
    };
    for (const game::PoseCut& c : t.idle) add(c, "stand");
    for (const game::PoseCut& c : t.walk) add(c, "walk");
    for (const game::PoseCut& c : t.guard) add(c, "guard");
    for (const game::PoseCut& c : t.block) add(c, "blocked hit");
    // The jump kinds' cells; the second cell of an alternation shows the legs otherwise.
    const game::LeaderJumpRow& jump = game::kLeaderJumpRows[static_cast<size_t>(&t - game::kLeaderPoseTables.data())];
    auto addKind = [&](const auto& cells, int kind, const std::string& what) {
        const game::JumpKindRule& rule = jump.kinds[static_cast<size_t>(kind)];
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool second = rule.alternate != game::JumpAlternation::None && i == static_cast<size_t>(rule.cells);
            add(cells[i], (what + (second ? " second" : "")).c_str());
        }
    };
    addKind(t.jumpForward, 0, "jump forward");
    addKind(t.jumpUp, 1, "jump");
    add(t.jumpUpLanding, "jump");
    addKind(t.jumpBack, 2, "jump back");
    add(t.jumpBackLanding, "jump back");
    for (const game::PoseCut& c : t.somersault) add(c, "somersault");
    for (const game::PoseCut* c : {&t.fallLow, &t.fallRising, &t.fallFast, &t.fallDown}) add(*c, "fall");
    for (const game::PoseCut& c : t.lying) add(c, "lying");
    for (const game::PoseCut& c : t.lyingPast) add(c, "lying");
    for (const game::PoseCut& c : t.collapse) add(c, "collapse");
    return cuts;
}

// The game's grip for a census cut of a hand-set pose, in sheet pixels; false where it has none.
bool HandSetGrip(std::string_view code, const SheetCell& cut, const std::string& what, Point& grip) {
    if (const game::LeaderPoseTable* table = PoseTableOf(code)) {
        // A cut at a table cell's corner and width (cut at a water line or not) is that cell.
        if (code == "mor" || code == "las") return false;
        for (const TableCut& t : TableCutsOf(*table)) {
            if (t.rect.x == cut.x && t.rect.y == cut.y && t.rect.w == cut.w && cut.h <= t.rect.h) {
                grip = t.grip;
                return true;
            }
        }
        return false;
    }
    const HandSetLeader* leader = nullptr;
    for (const HandSetLeader& l : kHandSetLeaders)
        if (l.code == code) leader = &l;
    if (leader == nullptr) return false;
    const std::string first = what.substr(0, what.find(','));
    const Placement* at = nullptr;
    if (first == "stand" && cut.y == 0 && cut.w == leader->idleWidth) {
        const int cell = cut.x / leader->idleWidth;
        if (cell < leader->idleCells) at = &kIdlePlacements[cell % 6];
    } else if (first == "walk" && cut.y == 896 && cut.w == 100) {
        at = &kWalkPlacements[(cut.x / 100) % 9];
    } else if (first == "guard" && cut.y == 384) {
        const int frame = code == "tia" ? (cut.x - 576) / 64 + 1 : cut.x / leader->guardWidth;
        at = &kGuardPlacements[std::clamp(frame, 0, 8)];
    } else if (first == "guard" && code == "tia" && cut.x == 800 && cut.y == 128) {
        at = &kGuardPlacements[0];
    } else if (first == "block" && cut.y == 448) {
        at = &kGuardPlacements[8];
    } else if (first == "jump" && cut.y == 640 && cut.w == 64 && cut.x >= 448) {
        at = &kJumpPlacements[std::min(6, (cut.x - 448) / 64)];
    } else if (first == "jump forward" && cut.x == 480 && cut.y == 0) {
        at = &kJumpForwardPlacement;
    } else if (first == "jump back" && cut.y == 128) {
        at = &kJumpBackPlacement;
    } else if (first == "fall" && cut.y == 768 && !LeaderFacesRight(code)) {
        // (A figure facing right falls with its feet toward these places, out of its hand's reach.)
        if (cut.x == 640) at = &kLowFallPlacement;
        if (cut.x == 500) at = &kRisingFallPlacement;
        if (cut.x == 400) at = &kFastFallPlacement;
        if (cut.x == 768) at = &kFallDownPlacement;
    }
    if (at == nullptr) return false;
    const WeaponGrip g = GripOfPlacement({static_cast<double>(at->x), static_cast<double>(at->y), at->angle});
    grip = {cut.x + g.x, cut.y + g.y};
    return true;
}

}  // namespace

bool LeaderHandSetGrip(std::string_view code, const SheetCell& cut, const std::string& what, double& x, double& y) {
    Point grip{};
    if (!HandSetGrip(code, cut, what, grip)) return false;
    x = grip.x;
    y = grip.y;
    return true;
}

WeaponGrip WeaponPlacement(const WeaponGrip& grip) { return {grip.x - 64, grip.y - 128, grip.angle}; }

WeaponGrip GripOfPlacement(const WeaponGrip& placement) { return {placement.x + 64, placement.y + 128, placement.angle}; }

bool LeaderFacesRight(std::string_view personCode) { return personCode == "oli"; }

WeaponGrip LeaderTechniqueGrip(int row, int column, bool facesRight) {
    // For a figure facing left (smaller x) in a 64 x 128 cell whose feet stand near y 120: the
    // grip in the cell and the weapon's turn (0 upright, pi/2 pointing ahead, pi straight down).
    static const WeaponGrip kGrips[8][4] = {
        {{24, 74, 0.5}, {24, 75, 0.45}, {24, 74, 0.5}, {24, 75, 0.45}},        // stand
        {{26, 72, 0.7}, {24, 70, 0.6}, {26, 72, 0.7}, {28, 72, 0.8}},          // move
        {{40, 34, -0.7}, {10, 52, 1.57}, {16, 70, 2.3}, {22, 64, 1.0}},        // attack: wind-up, strike, follow-through, recover
        {{40, 68, -0.4}, {42, 70, -0.5}, {40, 68, -0.4}, {42, 70, -0.5}},      // hurt
        {{26, 86, 1.9}, {26, 86, 1.9}, {26, 86, 1.9}, {26, 86, 1.9}},          // down
        {{30, 24, 0.15}, {30, 22, 0.1}, {30, 24, 0.15}, {30, 22, 0.1}},        // pose
        {{40, 26, -0.7}, {10, 44, 1.57}, {16, 62, 2.3}, {22, 56, 1.0}},        // jump attack
        {{20, 56, 0.15}, {20, 56, 0.15}, {20, 56, 0.15}, {20, 56, 0.15}},      // guard
    };
    WeaponGrip g = kGrips[std::clamp(row, 0, 7)][column & 3];
    if (facesRight) {
        g.x = 64 - g.x;
        g.angle = -g.angle;
    }
    return g;
}

namespace {
}  // namespace

void PaintCharacterSheet(PaintJob& job, bool walker) {
    Looks looks = LooksFor(job);
    const Person* person = PersonOfSheet(job.spec.name);
    // The leaders' figure sheets are laid out by the game's cuts: the census's rectangles of this
    // sheet (a costume variant the game never showed takes its character's first sheet's), and the
    // cells the kit's own technique files cut from it.
    const bool figureSheet = !walker && job.spec.name.rfind("fig", 0) == 0 && person != nullptr;
    if (figureSheet) {
        // The sheets face left, as the game draws them for a leader looking left; one leader's
        // sheet faces right (the game mirrors it the other way).
        const bool facesRight = LeaderFacesRight(person->code);
        looks.facing = facesRight ? 1.0 : -1.0;
        // The weapon a leader holds is drawn over the figure by the game (the weapon sheet), except
        // for the two whose poses show none: their figures hold their own.
        const bool overlay = person->code != "mor" && person->code != "las";
        if (overlay) looks.weapon = Weapon::None;
        // The cells the kit's own technique files cut come first, so that their pose leads the
        // group they share with the census's records of them: every column of the motions' rows,
        // the first two of the hurt row and the first of the guard row.
        std::vector<SheetCut> cuts;
        static const char* const kRowWhat[8] = {"stand", "walk", "attack", "hurt", "down", "pose", "jump attack", "guard"};
        static const int kRowColumns[8] = {4, 4, 4, 2, 4, 4, 4, 1};
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < kRowColumns[row]; ++column)
                cuts.push_back({LeaderTechniqueCell(row, column), kRowWhat[row], row * 4 + column});
        }
        // The defeat motions' own figures, with their grips.
        for (int f = 0; f < kDefeatFigures; ++f) {
            const DefeatFigure figure = static_cast<DefeatFigure>(f);
            const SheetCell cell = LeaderDefeatCell(figure);
            const WeaponGrip g = LeaderDefeatGrip(figure, facesRight);
            cuts.push_back({cell, LeaderDefeatWhat(figure), -1, overlay, {cell.x + g.x, cell.y + g.y}});
        }
        // Then the cells of the game's pose table for this leader (characters 2..8): every
        // hand-set pose, laid where no technique cell lies, with the weapon's grip the game uses.
        const game::LeaderPoseTable* table = PoseTableOf(person->code);
        if (table != nullptr) {
            for (const TableCut& t : TableCutsOf(*table)) cuts.push_back({t.rect, t.what, -1, overlay, t.grip});
        }
        const size_t own = cuts.size();
        auto addCensus = [&](const std::string& file) {
            const std::vector<CensusCut>& census = CensusCutsOf(job.options, file);
            for (const CensusCut& c : census) {
                // A leader wading in deep water is cut at the water line: the upper part of a
                // taller cut at the same corner, laid out with that one.
                const bool wading = std::any_of(census.begin(), census.end(), [&](const CensusCut& o) {
                    return o.rect.x == c.rect.x && o.rect.y == c.rect.y && o.rect.w == c.rect.w && o.rect.h > c.rect.h;
                });
                if (wading) continue;
                if (c.rect.x + c.rect.w <= job.spec.width && c.rect.y + c.rect.h <= job.spec.height) cuts.push_back({c.rect, c.what});
            }
        };
        addCensus(job.spec.name + job.spec.form);
        if (cuts.size() == own) addCensus("fig" + job.spec.name.substr(3, 3) + job.spec.name.substr(6, 1) + "l1.qas");
        if (cuts.size() == own) {
            for (const std::string& file : CensusFiles(job.options)) {
                if (file.rfind("fig", 0) == 0 && PersonOfSheet(file) == person) addCensus(file);
            }
        }
        const std::vector<CutGroup> groups = GroupCuts(cuts, 24, 40);
        for (const CutGroup& g : groups) {
            if (g.shared) continue;
            // The place of this group among the groups of the same pose in its band, for cycles.
            int index = 0, count = 0;
            const std::string first = g.what.substr(0, g.what.find(','));
            for (const CutGroup& o : groups) {
                if (o.shared || o.rects.front().y != g.rects.front().y || o.what.substr(0, o.what.find(',')) != first) continue;
                if (o.box.x < g.box.x) ++index;
                ++count;
            }
            // The hand holds the weapon where the game lays it: a technique cell's grip, or a
            // hand-set pose's where the cell reaches it.
            Point grip{};
            bool gripped = false;
            if (overlay && g.tag >= 0) {
                const WeaponGrip w = LeaderTechniqueGrip(g.tag / 4, g.tag % 4, facesRight);
                const SheetCell cell = LeaderTechniqueCell(g.tag / 4, g.tag % 4);
                grip = {cell.x + w.x, cell.y + w.y};
                gripped = true;
            } else if (overlay && g.gripped) {
                grip = g.grip;
                gripped = true;
            } else if (overlay && std::any_of(g.rects.begin(), g.rects.end(), [&](const SheetCell& cut) {
                           return HandSetGrip(person->code, cut, g.what, grip);
                       })) {
                // A place past the cell's edge: the hand reaches as near it as the cell lets it.
                grip.x = std::clamp(grip.x, g.box.x + 4.0, g.box.x + g.box.w - 4.0);
                grip.y = std::clamp(grip.y, g.box.y + 4.0, g.box.y + g.box.h - 4.0);
                gripped = true;
            }
            FigureMark mark;
            PaintPersonInBox(job.canvas, g.box, PoseOfCut(g.what, index, count, g.box), looks, 104, gripped ? &grip : nullptr,
                             gMarks != nullptr ? &mark : nullptr);
            if (gMarks != nullptr) {
                mark.cuts = g.rects;
                mark.what = g.what;
                gMarks->push_back(mark);
            }
        }
        return;
    }
    // Another sheet of a person of the cast (the companion アリーチェ's zari1) is drawn under the
    // weapon the game lays over a kind that carries one (cast.h, HoldsOwnWeapon).
    if (person != nullptr && !walker && !HoldsOwnWeapon(job.spec.name)) looks.weapon = Weapon::None;
    // The companion アリーチェ: a whole figure as tall as the leaders' in each of her motions' cells.
    static const int kRows[8][4] = {{0, 1, 0, 1}, {-1, -1, -1, -1}, {13, 14, 15, 14}, {20, 21, 20, 21},
                                    {22, 23, 23, 23}, {24, 25, 24, 25}, {11, 12, 11, 12}, {19, 19, 19, 19}};
    if (IsTallPersonSheet(job.spec.name)) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 4; ++column) {
                const SheetCell c = TallPersonCell(row, column);
                const int k = kRows[row][column];
                const Pose pose = k < 0 ? WalkStep(column, 4) : kPoses[static_cast<size_t>(k)];
                FigureMark mark;
                PaintPersonInBox(job.canvas, SheetCell{c.x + 1, c.y + 1, c.w - 2, c.h - 2}, pose, looks, 100, nullptr,
                                 gMarks != nullptr || gTallGrips != nullptr ? &mark : nullptr);
                // The hand holds the weapon the game lays over a companion who carries one.
                mark.holds = !HoldsOwnWeapon(job.spec.name);
                mark.cuts = {c};
                mark.what = "companion";
                if (gMarks != nullptr) gMarks->push_back(mark);
                if (gTallGrips != nullptr) gTallGrips->push_back({mark.handX - c.x, mark.handY - c.y, mark.weaponAngle});
            }
        }
        return;
    }
    // A walker sheet: a ten-step walk in its first ten cells (the first two rows), then standing,
    // cheering and guarding poses.
    static const int kWalkerPoses[] = {0, 24, 1, 25, 19, 20};
    ForEachCell(job, [&](const CellBox& cell) {
        const int columns = job.Columns();
        Pose walk;
        const Pose* chosen = &kPoses[static_cast<size_t>(cell.index) % kPoses.size()];
        if (!walker) {
            // One kind of pose per row of 64 x 64 cells, as the technique files cut them.
            const int row = (cell.y / std::max(1, job.spec.cellHeight)) % 8, column = (cell.x / std::max(1, job.spec.cellWidth)) % 4;
            const int k = kRows[row][column];
            walk = k < 0 ? WalkStep(column, 4) : kPoses[static_cast<size_t>(k)];
            chosen = &walk;
        } else {
            const int row = cell.index / columns, column = cell.index % columns;
            if (row < 2 && cell.index < 10) {
                walk = WalkStep(cell.index, 10);
                chosen = &walk;
            } else {
                const int k = (row - 2) * columns + column;
                chosen = &kPoses[static_cast<size_t>(kWalkerPoses[std::max(0, k) % 6])];
            }
        }
        const Pose& pose = *chosen;
        if (pose.lift == 0) GroundShadow(job.canvas, cell, cell.w * 0.45);
        DrawHumanoid(job.canvas, cell, pose, looks, walker ? 0.78 : 0.56);
        job.canvas.OutlineShapes(cell.x, cell.y, cell.w, cell.h, WithAlpha(kInk, 1.0));
    });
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

// A monster sheet's body: what the monsters the game names on it are ("ボスジャガー" on zjag1: a
// big cat), from the census's names of who drew the sheet. A creature's own name decides over a
// thing it summons or carries that the game cuts from its sheet ("火柱" from the necromancer's).
// The three sheets the census never saw drawn go by the kind their code names; any other sheet
// whose names say nothing the body table knows is refused, never drawn as some other creature.
Body BodyOfSheet(PaintJob& job) {
    bool found = false, foundPart = false;
    Body body{}, partBody{};
    std::string names;
    for (const CensusCut& c : CensusCutsOf(job.options, job.spec.name + job.spec.form)) {
        size_t from = 0;
        while (from <= c.who.size() && !found) {
            const size_t comma = std::min(c.who.find(',', from), c.who.size());
            const std::string_view who = std::string_view(c.who).substr(from, comma - from);
            Body named{};
            bool part = false;
            if (BodyOfMonsterName(who, named, &part)) {
                if (!part) {
                    body = named;
                    found = true;
                } else if (!foundPart) {
                    partBody = named;
                    foundPart = true;
                }
            }
            from = comma + 1;
        }
        if (found) return body;
        names += c.who + ";";
    }
    if (foundPart) return partBody;
    struct Unseen {
        std::string_view code;
        Body body;
    };
    // The companion lich's own sheet (a lich), the angler's lure sheet and the shell that floats,
    // opens and closes (no kind of the areas carries it: one great eye).
    // The boss bar also keys an icon by "zmib", beside the minotaur's cell, which no kind of the
    // areas carries: a minotaur.
    static constexpr Unseen kUnseen[] = {
        {"zlib", Body::Caster}, {"zangs", Body::Angler}, {"zbea", Body::Floater}, {"zmib", Body::Minotaur}};
    for (const Unseen& u : kUnseen)
        if (job.spec.name.rfind(u.code, 0) == 0) return u.body;
    throw KitError(job.spec.row + ": no body plan for " + job.spec.name + " (drawn by " + (names.empty() ? "nobody" : names) + ")");
}

namespace {

// A plant creature: a thick stem in the ground, leaves and a head that opens to bite.
void DrawPlant(Canvas& cv, const CellBox& cell, const CreaturePose& p, const CreatureLooks& l, double sizeShare) {
    const double s = std::min(cell.w, cell.h) * sizeShare;
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = cell.x + cell.w / 2.0;
    const double sway = p.flap * s * 0.05 + p.lunge * s * 0.25;
    const double tall = s * (0.75 - p.down * 0.45) * (1 + p.stretch * 0.5);
    const Point head{cx + sway, ground - tall};
    cv.Taper({cx, ground - s * 0.08}, head, s * 0.09, s * 0.06, Shade(l.body, -0.2));
    cv.Ellipse(cx - s * 0.16, ground - s * 0.2, s * 0.16, s * 0.06, l.accent);
    cv.Ellipse(cx + s * 0.16, ground - s * 0.28, s * 0.16, s * 0.06, l.accent);
    cv.Ellipse(head.x, head.y, s * 0.2, s * 0.17, l.body);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        cv.Ellipse(head.x + std::cos(a) * s * 0.2, head.y + std::sin(a) * s * 0.17, s * 0.07, s * 0.07, l.belly);
    }
    cv.Ellipse(head.x + s * 0.08, head.y + s * 0.03, s * 0.08, s * (p.lunge > 0.1 ? 0.07 : 0.025), FromRgb(0x401018));
    Eye(cv, head.x - s * 0.02, head.y - s * 0.07, s * 0.035, l, p.hurt);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// Body plans of their own: each creature drawn as what its name says, facing right (+x), standing
// on the cell's floor, posed by the same creature poses as the families above.

struct BodyFrame {
    double s, ground, cx, sq;
};
BodyFrame FrameOf(const CellBox& cell, const CreaturePose& p, double sizeShare) {
    BodyFrame f;
    f.s = std::min(cell.w, cell.h) * sizeShare;
    f.ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    f.cx = cell.x + cell.w / 2.0 + p.lunge * f.s * 0.15;
    f.sq = 1 + p.stretch;
    return f;
}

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
    // The tail: segments rising from the back and curling over toward the front, the sting at its end.
    const double strike = std::max(0.0, p.lunge) * 1.6;
    Point at{f.cx - s * 0.24, y - s * 0.02};
    for (int k = 0; k < 5; ++k) {
        const double a = kPi * (0.75 - 0.2 * k) - strike * 0.15 * k;   // from up-and-back round to ahead
        const Point next{at.x + std::cos(a) * s * 0.12, at.y - std::sin(a) * s * 0.12};
        cv.Capsule(at, next, s * (0.05 - 0.006 * k), k % 2 ? l.body : Shade(l.body, -0.1));
        at = next;
    }
    cv.Polygon({{at.x - s * 0.03, at.y - s * 0.02}, {at.x + s * 0.08, at.y + s * 0.06}, {at.x + s * 0.02, at.y + s * 0.04}}, FromRgb(0xE8E0C0));
    // The pincers reaching ahead.
    for (int k = 0; k < 2; ++k) {
        const Point elbow{f.cx + s * (0.22 + 0.02 * k), y - s * (0.04 + 0.02 * k)};
        const Point claw{elbow.x + s * (0.12 + p.lunge * 0.1), elbow.y - s * 0.03 * k};
        cv.Capsule({f.cx + s * 0.16, y}, elbow, s * 0.025, k ? l.body : dark);
        cv.Ellipse(claw.x, claw.y, s * 0.07, s * 0.04, k ? l.body : dark);
        cv.Polygon({{claw.x + s * 0.02, claw.y - s * 0.02}, {claw.x + s * 0.12, claw.y - s * 0.03}, {claw.x + s * 0.04, claw.y + s * 0.01}}, k ? l.body : dark);
    }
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
    // Arms: the near one reaching ahead with claws.
    const Point hand{x + s * (0.22 + p.lunge * 0.4), neck + s * (0.18 - p.lunge * 0.3)};
    cv.Capsule({x - s * 0.08, neck + s * 0.04}, {x - s * 0.14, neck + s * 0.24}, s * 0.04, dark);
    cv.Capsule({x + s * 0.08, neck + s * 0.04}, hand, s * 0.045, l.body);
    for (int k = -1; k <= 1; ++k) cv.Capsule(hand, {hand.x + s * 0.07, hand.y + k * s * 0.04}, s * 0.012, FromRgb(0xF4F0E0));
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
    wrapped({f.cx - s * 0.1 + lean, neck + s * 0.05}, {f.cx + s * 0.22 + lean, neck + s * 0.08}, s * 0.04, dark);
    wrapped({f.cx, hip}, {f.cx + lean, neck}, s * 0.1, wrap);
    wrapped({f.cx, hip}, {f.cx + s * 0.06 + step, f.ground - s * 0.04}, s * 0.05, wrap);
    wrapped({f.cx + s * 0.06 + lean, neck + s * 0.06}, {f.cx + s * (0.3 + p.lunge * 0.2) + lean, neck + s * 0.04}, s * 0.045, wrap);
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

// A cactus on root feet: a ribbed column, two arms, spines and a flower on top.
Point DrawCactus(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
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

// A thundercloud: a dark cloud over the ground with a lightning bolt striking down from it.
Point DrawThunder(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l) {
    const double s = f.s;
    const double top = f.ground - s * (0.85 - p.down * 0.3) - p.bob * s;
    const Colour cloud = Lerp(FromRgb(0x4A4A60), l.body, 0.2);
    const Point bolt[] = {{f.cx + s * 0.02, top + s * 0.2}, {f.cx - s * 0.1, top + s * 0.45}, {f.cx + s * 0.04, top + s * 0.45},
                          {f.cx - s * 0.08 + p.flap * s * 0.04, f.ground - s * 0.04}};
    if (p.down < 0.5) {
        for (int k = 0; k < 3; ++k) cv.Capsule(bolt[k], bolt[k + 1], s * (0.05 + p.lunge * 0.05), FromRgb(0xF8F060));
        for (int k = 0; k < 3; ++k) cv.Capsule(bolt[k], bolt[k + 1], s * 0.02, FromRgb(0xFFFFF0));
    }
    for (int k = 0; k < 5; ++k) {
        const double x = f.cx + s * (-0.3 + 0.15 * k), y = top + s * (k % 2 ? 0.05 : 0.12);
        cv.Ellipse(x, y, s * 0.14, s * 0.11, Shade(cloud, k % 2 ? 0.1 : 0.0));
    }
    cv.Ellipse(f.cx, top + s * 0.16, s * 0.36, s * 0.08, Shade(cloud, -0.2));
    Eye(cv, f.cx - s * 0.06, top + s * 0.1, s * 0.03, l, p.hurt);
    Eye(cv, f.cx + s * 0.08, top + s * 0.1, s * 0.03, l, p.hurt);
    return {f.cx, top + s * 0.2};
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
        const Point root{b.body.x - s * 0.04, b.body.y - s * 0.08};
        cv.Polygon({root, {root.x - s * 0.3, root.y - s * (0.28 + 0.14 * beat)}, {root.x - s * 0.26, root.y - s * (0.1 + 0.08 * beat)},
                    {root.x - s * 0.18, root.y + s * 0.02}},
                   Shade(wing, -0.2));
    });
    const Point root{d.body.x + s * 0.02, d.body.y - s * 0.08};
    cv.Polygon({root, {root.x - s * 0.24, root.y - s * (0.34 + 0.16 * beat)}, {root.x - s * 0.2, root.y - s * (0.14 + 0.08 * beat)},
                {root.x - s * 0.12, root.y + s * 0.02}},
               wing);
    for (int k2 = 1; k2 <= 2; ++k2) {
        const Point m{root.x - s * 0.08 * k2, root.y - s * (0.12 + 0.06 * beat) * k2};
        cv.Capsule(m, {m.x - s * 0.02, m.y + s * 0.1}, s * 0.01, Shade(wing, -0.3));
    }
    cv.Polygon({{d.head.x + s * 0.08, d.head.y - s * 0.04}, {d.head.x + s * 0.2, d.head.y + s * 0.02}, {d.head.x + s * 0.12, d.head.y + s * 0.08},
                {d.head.x + s * 0.07, d.head.y + s * 0.04}},
               FromRgb(0xE8B030));   // the hooked beak
    Eye(cv, d.head.x + s * 0.04, d.head.y - s * 0.03, s * 0.03, l, p.hurt);
    return {(d.body.x + d.head.x) / 2, (d.body.y + d.head.y) / 2};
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

}  // namespace

namespace {

// A creature's one look: its body, the family it is drawn with (for the bodies the families
// draw), its colours, and, for the bodies drawn as small people (goblins, kobolds, the minotaur,
// the jackal-headed god), the person it is drawn as. Every picture of the creature is painted
// from it.
struct CreatureLook {
    Body body = Body::Bones;
    CreatureFamily family = CreatureFamily::Beast;
    CreatureLooks looks;
    Looks person;
    Colour hair, skin;   // a harpy's
};

// True for the field sheet of a companion ("<subCode>1" of a companion's face cell).
bool IsCompanionSheet(std::string_view sheet) {
    for (const FaceSheetCell& f : FaceSheetCells())
        if (!f.boss && sheet.size() == f.subCode.size() + 1 && sheet.substr(0, f.subCode.size()) == f.subCode && sheet.back() == '1') return true;
    return false;
}

bool DrawnAsPerson(Body body) {
    return body == Body::Goblin || body == Body::Kobold || body == Body::Minotaur || body == Body::Jackal;
}

CreatureFamily FamilyOfBody(Body body) {
    switch (body) {
        case Body::BigCat: case Body::Hound: return CreatureFamily::Beast;
        case Body::Bones: return CreatureFamily::Skull;
        case Body::Jelly: return CreatureFamily::Jelly;
        case Body::Dragon: return CreatureFamily::Dragon;
        case Body::Floater: return CreatureFamily::Floater;
        case Body::Statue: return CreatureFamily::Statue;
        case Body::Caster: case Body::SeaBishop: return CreatureFamily::Caster;
        case Body::Insect: return CreatureFamily::Insect;
        default: return CreatureFamily::Beast;   // a body of its own painter
    }
}

CreatureLook CreatureLookFor(PaintJob& job, bool companion) {
    CreatureLook c;
    c.body = BodyOfSheet(job);
    const Body body = c.body;
    c.family = FamilyOfBody(body);
    c.looks = CreatureLooksFor(job, c.family, companion);
    CreatureLooks& looks = c.looks;
    // A body's own colours, tinted a little by the sheet's colour so that kinds of one body differ.
    auto tone = [&](uint32_t rgb, double tint, uint32_t belly) {
        looks.body = Lerp(FromRgb(rgb), job.family, tint);
        looks.belly = FromRgb(belly);
        looks.accent = Shade(looks.body, -0.2);
    };
    switch (body) {
        case Body::BigCat:
            looks.body = Lerp(FromRgb(0xD8A838), job.family, 0.2);
            looks.belly = FromRgb(0xF4E4C0);
            // The jaguar who joins the party (a companion's sheet, whatever else the sheet's row
            // says) is the big black beast its roster words tell of.
            if (companion || IsCompanionSheet(job.spec.name)) {
                looks.body = FromRgb(0x2A2830);
                looks.belly = FromRgb(0x4A4650);
            }
            looks.spots = true;
            looks.stance = 1.2;
            break;
        case Body::Hound:
            looks.body = Lerp(FromRgb(0x6A5A50), job.family, 0.3);
            looks.ears = true;
            break;
        case Body::Bat: tone(0x3A3048, 0.3, 0x6A5A70); break;
        case Body::Plant:
            looks.body = Lerp(FromRgb(0xD04870), job.family, 0.2);
            looks.accent = FromRgb(0x4A9A3C);
            break;
        case Body::Dog: tone(0xF4F0E8, 0.0, 0xFFFCF4); looks.belly = FromRgb(0xFFFCF4); break;
        case Body::Cat: tone(0xF6F2EA, 0.0, 0xFFFFFF); break;
        case Body::Butterfly: tone(0x3A7CE8, 0.1, 0xC8E0FF); break;
        case Body::Sheep: tone(0xF4F2EA, 0.0, 0xFFFFFF); break;
        case Body::Pig: tone(0xF2A8B4, 0.05, 0xF8D0D8); break;
        case Body::Deer: tone(0xA8703A, 0.2, 0xF0E0C8); break;
        case Body::Ray: tone(0x34506E, 0.25, 0xE8ECF0); break;
        case Body::Seahorse: tone(0xE0A040, 0.35, 0xF8E0A0); looks.accent = Shade(looks.body, 0.3); break;
        case Body::Leaper: tone(0x5A7A48, 0.3, 0xD8D8A8); looks.accent = FromRgb(0x3A3048); break;
        case Body::Angler: tone(0x5A4A6A, 0.3, 0xA898B0); break;
        case Body::Scorpion: tone(0x8A5A30, 0.45, 0xC0A080); break;
        case Body::Spider: tone(0x3A3040, 0.3, 0x6A6070); break;
        case Body::Crab: tone(0xC04830, 0.3, 0xF0C0A0); break;
        case Body::Snake: case Body::Skull: tone(0xE8E0C8, 0.1, 0xF8F4E8); break;
        case Body::Demon: tone(0xA03030, 0.3, 0xD07060); looks.accent = FromRgb(0x402838); break;
        case Body::SkullDemon: tone(0x5A3A6A, 0.2, 0x8A6A9A); looks.accent = FromRgb(0x2A1A30); break;
        case Body::Ghost: tone(0x8A90B8, 0.3, 0xC8D0E8); break;
        case Body::Wisp: tone(0x80C8FF, 0.3, 0xFFFFFF); break;
        case Body::Mummy: tone(0xD8CCA8, 0.1, 0xF0E8D0); break;
        case Body::Knight: tone(0x3A3E4A, 0.15, 0x6A7080); looks.accent = FromRgb(0x5A6070); break;
        case Body::Harpy: tone(0x8A6A48, 0.45, 0xE8D8C0); looks.accent = FromRgb(0xE0B040); break;
        case Body::Cactus: tone(0x4A9A48, 0.1, 0x8AC878); break;
        case Body::Thunder: tone(0x4A4A60, 0.2, 0x8A8AA0); break;
        case Body::Blade: tone(0x6A4A2A, 0.2, 0xE0B040); looks.accent = FromRgb(0x6A3A20); break;
        case Body::Griffin: tone(0xC8A060, 0.3, 0xF0E0C0); break;
        case Body::SeaBishop: looks.fishHead = true; break;
        case Body::Jellyfish:
            // The slime jellies' sea-blue cast over the kind's own colour (poison, blood, ice ...).
            looks.body = Lerp(job.family, FromRgb(0x60C0F0), 0.3);
            looks.belly = Shade(looks.body, 0.45);
            looks.accent = Shade(looks.body, -0.25);
            break;
        default: break;
    }
    c.hair = Shade(job.family, -0.35);
    c.skin = FromRgb(0xF2D0B0);
    // The bodies drawn as small people. A goblin is green-skinned with a club and pointed ears;
    // a kobold has a dog's head, the minotaur a bull's, the jackal-headed god a black jackal's
    // over white and gold.
    Looks& person = c.person;
    person.cloth = Lerp(FromRgb(0x6A5030), job.family, 0.3);
    person.trim = FromRgb(0xA08050);
    person.skin = FromRgb(0x7AA848);
    person.hair = FromRgb(0x3A4A20);
    person.boots = FromRgb(0x3A2A18);
    person.weapon = Weapon::Axe;
    person.build = kGoblinBuild;
    switch (body) {
        case Body::Kobold:
            person.skin = Lerp(FromRgb(0x9A7A58), job.family, 0.2);
            person.beastHead = BeastHead::Dog;
            break;
        case Body::Minotaur:
            person.skin = FromRgb(0x7A4A30);
            person.cloth = FromRgb(0x4A3020);
            person.beastHead = BeastHead::Bull;
            break;
        case Body::Jackal:
            person.skin = FromRgb(0x2A2A30);
            person.cloth = FromRgb(0xF0ECE0);
            person.trim = FromRgb(0xE0B040);
            person.boots = FromRgb(0xC09030);
            person.weapon = Weapon::Spear;
            person.beastHead = BeastHead::Jackal;
            break;
        default: break;
    }
    return c;
}

// The share of its cell a body is drawn at. The water creatures are drawn tall in their cells:
// in deep water the game draws only the rows above the water line, so their tops (the ray's
// raised wings, the seahorse's crowned head, the leaper's wings, the jellyfish's bell) stand high.
double ShareOfBody(const CreatureLook& c) {
    switch (c.body) {
        case Body::Ray: case Body::Seahorse: case Body::Jellyfish: return 0.8;
        case Body::Leaper: return 0.75;
        default: return c.looks.armed ? kArmedCreatureShare : kCreatureShare;
    }
}

// A companion's bright ribbon, tied where its neck is, so it reads as a friend.
void CompanionRibbon(Canvas& cv, const Point& at, double s) {
    cv.Capsule({at.x - s * 0.04, at.y}, {at.x + s * 0.06, at.y + s * 0.02}, s * 0.03, FromRgb(0xF04060));
    cv.Taper({at.x - s * 0.04, at.y}, {at.x - s * 0.16, at.y + s * 0.08}, s * 0.025, s * 0.01, FromRgb(0xF04060));
}

// Draws the creature of `c` in `cell` in the pose `p`, at `share` of the cell.
void DrawBody(Canvas& cv, const CellBox& cell, const CreatureLook& c, const CreaturePose& p, double share, int column = 0) {
    const CreatureLooks& l = c.looks;
    if (c.body == Body::Plant) {
        DrawPlant(cv, cell, p, l, share);
        return;
    }
    if (FamilyOfBody(c.body) != CreatureFamily::Beast || c.body == Body::BigCat || c.body == Body::Hound) {
        DrawCreature(cv, cell, c.family, p, l, share);
        return;
    }
    const BodyFrame f = FrameOf(cell, p, share);
    Point neck{};
    switch (c.body) {
        case Body::Dog: neck = DrawDog(cv, f, p, l); break;
        case Body::Cat: neck = DrawCat(cv, f, p, l); break;
        case Body::Butterfly: neck = DrawButterfly(cv, f, p, l); break;
        case Body::Sheep: neck = DrawSheep(cv, f, p, l); break;
        case Body::Pig: neck = DrawPig(cv, f, p, l); break;
        case Body::Deer: neck = DrawDeer(cv, f, p, l); break;
        case Body::Bat: neck = DrawBat(cv, f, p, l); break;
        case Body::Ray: neck = DrawRay(cv, f, p, l); break;
        case Body::Seahorse: neck = DrawSeahorse(cv, f, p, l); break;
        case Body::Leaper: neck = DrawLeaper(cv, f, p, l); break;
        case Body::Angler: neck = DrawAngler(cv, f, p, l); break;
        case Body::Scorpion: neck = DrawScorpion(cv, f, p, l); break;
        case Body::Spider: neck = DrawSpider(cv, f, p, l); break;
        case Body::Crab: neck = DrawCrab(cv, f, p, l); break;
        case Body::Snake: neck = DrawSnake(cv, f, p, l); break;
        case Body::Demon: neck = DrawDemon(cv, f, p, l, false); break;
        case Body::SkullDemon: neck = DrawDemon(cv, f, p, l, true); break;
        case Body::Ghost: neck = DrawGhost(cv, f, p, l); break;
        case Body::Wisp: neck = DrawWisp(cv, f, p, l); break;
        case Body::Skull: neck = DrawFlyingSkull(cv, f, p, l); break;
        case Body::Mummy: neck = DrawMummy(cv, f, p, l); break;
        case Body::Knight: neck = DrawHeadlessKnight(cv, cell, f, p, l); break;
        case Body::Harpy: neck = DrawHarpy(cv, f, p, l, c.hair, c.skin); break;
        case Body::Cactus: neck = DrawCactus(cv, f, p, l); break;
        case Body::Thunder: neck = DrawThunder(cv, f, p, l); break;
        case Body::Blade: neck = DrawBlade(cv, f, p, l, column); break;
        case Body::Griffin: neck = DrawGriffin(cv, f, p, l); break;
        case Body::Jellyfish: neck = DrawJellyfish(cv, f, p, l); break;
        default: throw KitError(std::string("no painter for the body ") + BodyName(c.body));
    }
    if (l.companion && p.down < 0.5) CompanionRibbon(cv, neck, f.s);
    if (p.hurt && p.down < 0.5) cv.Glow(neck.x, neck.y, f.s * 0.2, FromRgb(0xFFFFFF, 0.35), 1.5);
}

}  // namespace

void PaintCreatureSheet(PaintJob& job, bool companion) {
    CreatureLook c = CreatureLookFor(job, companion);
    // An armed kind's figure holds the weapon the game lays over it, and none of its own.
    const std::string code = job.spec.name.substr(0, 4);
    c.looks.armed = IsArmedSkeleton(code) || IsArmedFloater(code);
    if (IsArmedGoblin(code)) c.person.weapon = Weapon::None;
    const Body body = c.body;
    // The techniques cut one kind of pose per row of cells (content/techniques.tsv): stand, move,
    // attack, hurt, down, pose, jump, guard, four cells each in the order they play.
    ForEachCell(job, [&](const CellBox& cell) {
        const int row = (cell.y / std::max(1, job.spec.cellHeight)) % 8, column = (cell.x / std::max(1, job.spec.cellWidth)) % 4;
        CreaturePose pose = CreaturePoseAt(row, column);
        if (DrawnAsPerson(body)) {
            GroundShadow(job.canvas, cell, cell.w * 0.45);
            const DrawnFigure drawn = DrawHumanoidAt(job.canvas, cell, GoblinPoseAt(row, column), c.person, GoblinHeight(cell));
            RecordHand(cell, "goblin", drawn.hand);
            job.canvas.OutlineShapes(cell.x, cell.y, cell.w, cell.h, kInk);
            return;
        }
        GroundShadow(job.canvas, cell, cell.w * 0.5);
        if (body == Body::Plant) {
            DrawBody(job.canvas, cell, c, pose, 0.6);
        } else if (body == Body::BigCat) {
            // A big cat (the first fight's jaguar: its techniques cut 64 x 64 cells, drawn at their
            // own size) fills its cell, nose to tail across and ears near the top, standing on long
            // legs; other creatures keep a margin for their wings, tails and breath.
            // Its lunge reaches forward within the cell (the game carries the cat itself).
            // The lunge reaches a fifth of the cat's size further, so a lunging cat is drawn
            // that much smaller and set back to keep nose and tail inside the cell.
            const double share = 0.72 / (1 + 0.23 * std::max(0.0, pose.lunge));
            CellBox box = cell;
            box.x = cell.x - static_cast<int>(std::lround(pose.lunge * std::min(cell.w, cell.h) * share * 0.25));
            DrawBody(job.canvas, box, c, pose, share);
        } else {
            DrawBody(job.canvas, cell, c, pose, ShareOfBody(c), column);
        }
        job.canvas.OutlineShapes(cell.x, cell.y, cell.w, cell.h, kInk);
    });
}

// The cells of a dialogue face sheet (two by two): the face at rest, the mouth open, the eyes
// half shut and the eyes shut. The message window talks by switching between the first two and
// blinks through the others, so all four show the same person in the same place.
enum class Expression { Rest, Talking, EyesHalfShut, EyesShut };

// The mood a face shows, by the digit after the "F" of its face key ("morF3" angry). Every
// person's sheets use the same digits, so a scene's choice of key reads the same for everyone.
enum class Mood { Calm, Smile, Angry, Surprised, Laughing, Sad, Crying, Worried, Determined };

Mood MoodOfFaceKey(std::string_view name) {
    const size_t f = name.find('F');
    if (f != 3 || name.size() < 5) return Mood::Calm;
    switch (name[4]) {
        case '2': return Mood::Smile;
        case '3': return Mood::Angry;
        case '4': return Mood::Surprised;
        case '5': return Mood::Laughing;
        case '6': return Mood::Sad;
        case '7': return Mood::Crying;
        case '8': return Mood::Worried;
        case '9': return Mood::Determined;
        default: return Mood::Calm;
    }
}

void PaintFace(Canvas& cv, const CellBox& cell, const Looks& looks, Expression expression, Mood mood = Mood::Calm) {
    const double u = std::min(cell.w, cell.h) / 32.0;
    const double cx = cell.x + cell.w / 2.0, top = cell.y;
    const Colour lip = Shade(looks.skin, -0.4), mouthInside = FromRgb(0x6A2020), tongue = FromRgb(0xD86060);
    const Colour tear = FromRgb(0x90D0FF, 0.9), brow = Shade(looks.hair, -0.35);
    const bool talking = expression == Expression::Talking;
    // Shoulders, neck, face, hair.
    cv.Ellipse(cx, top + 33 * u, 12 * u, 7 * u, looks.cloth);
    cv.Capsule({cx, top + 20 * u}, {cx, top + 26 * u}, 3 * u, Shade(looks.skin, -0.1));
    if (looks.longHair) cv.RoundRect(cx - 9.5 * u, top + 7 * u, 19 * u, 19 * u, 6 * u, Shade(looks.hair, -0.15));
    cv.Ellipse(cx, top + 15 * u, 8 * u, 9.5 * u, looks.skin);
    cv.Ellipse(cx, top + 9.5 * u, 9.2 * u, 6 * u, looks.hair);
    cv.Ellipse(cx - 7.6 * u, top + 14 * u, 2.2 * u, 5.5 * u, looks.hair);
    cv.Ellipse(cx + 7.6 * u, top + 14 * u, 2.2 * u, 5.5 * u, looks.hair);
    cv.Ellipse(cx - 3.5 * u, top + 11.5 * u, 4.2 * u, 2.4 * u, looks.hair);
    cv.Ellipse(cx + 2.5 * u, top + 10.5 * u, 3 * u, 1.4 * u, Shade(looks.hair, 0.08));
    // A hat, as the person wears it in the field: a pointed crown on a brim over the hair.
    if (looks.hat) {
        const Colour hat = Shade(looks.trim, -0.2);
        cv.Polygon({{cx - 8.2 * u, top + 8.6 * u}, {cx + 8.2 * u, top + 8.6 * u}, {cx + 2.5 * u, top + 2.2 * u}}, hat);
        cv.Ellipse(cx, top + 8.8 * u, 10.5 * u, 1.5 * u, Shade(hat, -0.15));
        cv.Capsule({cx - 7.4 * u, top + 7.4 * u}, {cx + 7.4 * u, top + 7.4 * u}, 0.5 * u, Shade(looks.cloth, 0.1));
    }
    // Brows: the mood's slant, the inner ends (toward the middle) raised or lowered.
    double browInner = 13.6, browOuter = 13.6;
    switch (mood) {
        case Mood::Smile: case Mood::Laughing: browInner = 13.0; browOuter = 13.2; break;
        case Mood::Angry: browInner = 14.7; browOuter = 12.7; break;
        case Mood::Surprised: browInner = 12.4; browOuter = 12.6; break;
        case Mood::Sad: case Mood::Crying: case Mood::Worried: browInner = 12.6; browOuter = 14.2; break;
        case Mood::Determined: browInner = 14.2; browOuter = 13.1; break;
        case Mood::Calm: break;
    }
    const double browWidth = mood == Mood::Angry || mood == Mood::Determined ? 0.55 : 0.4;
    for (int side = -1; side <= 1; side += 2) {
        cv.Capsule({cx + side * 1.6 * u, top + browInner * u}, {cx + side * 5.0 * u, top + browOuter * u}, browWidth * u, brow);
    }
    // Eyes: a mood with its eyes shut (laughing, crying) keeps them so through the blink.
    const bool eyesClosedByMood = mood == Mood::Laughing || mood == Mood::Crying;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 3.2 * u, ey = top + 16 * u;
        if (eyesClosedByMood) {
            if (mood == Mood::Laughing) {   // happy arcs
                cv.Capsule({ex - 1.5 * u, ey + 0.6 * u}, {ex, ey - 0.6 * u}, 0.32 * u, kInk);
                cv.Capsule({ex, ey - 0.6 * u}, {ex + 1.5 * u, ey + 0.6 * u}, 0.32 * u, kInk);
            } else {   // squeezed shut, the tears running down
                cv.Capsule({ex - 1.5 * u, ey - 0.2 * u}, {ex, ey + 0.6 * u}, 0.32 * u, kInk);
                cv.Capsule({ex, ey + 0.6 * u}, {ex + 1.5 * u, ey - 0.2 * u}, 0.32 * u, kInk);
                cv.Capsule({ex + side * 0.6 * u, ey + 1.4 * u}, {ex + side * 0.9 * u, ey + 5.2 * u}, 0.55 * u, tear);
            }
        } else {
            switch (expression) {
                case Expression::Rest:
                case Expression::Talking:
                    if (mood == Mood::Surprised) {   // wide open: the white all round
                        cv.Ellipse(ex, ey, 1.9 * u, 2.3 * u, FromRgb(0xFFFFFF));
                        cv.Ellipse(ex, ey, 1.0 * u, 1.3 * u, kInk);
                    } else {
                        const double open = mood == Mood::Angry || mood == Mood::Determined ? 1.2 : 1.7;
                        cv.Ellipse(ex, ey, 1.3 * u, open * u, kInk);
                        cv.Ellipse(ex + 0.4 * u, ey - 0.4 * u, 0.45 * u, 0.45 * u, FromRgb(0xFFFFFF, 0.9));
                        if (mood == Mood::Angry || mood == Mood::Determined) {   // lids pressed down toward the middle
                            cv.Capsule({ex - side * 1.7 * u, ey - 1.5 * u}, {ex + side * 1.7 * u, ey - 0.9 * u}, 0.3 * u, kInk);
                        }
                        if (mood == Mood::Sad || mood == Mood::Worried) {   // lids sloping down outward
                            cv.Capsule({ex - side * 1.7 * u, ey - 1.9 * u}, {ex + side * 1.7 * u, ey - 1.3 * u}, 0.3 * u, kInk);
                        }
                    }
                    break;
                case Expression::EyesHalfShut:
                    cv.Ellipse(ex, ey + 0.5 * u, 1.3 * u, 0.9 * u, kInk);
                    cv.Capsule({ex - 1.6 * u, ey - 0.3 * u}, {ex + 1.6 * u, ey - 0.3 * u}, 0.35 * u, Shade(looks.skin, -0.35));
                    break;
                case Expression::EyesShut:
                    cv.Capsule({ex - 1.5 * u, ey + 0.4 * u}, {ex + 1.5 * u, ey + 0.4 * u}, 0.3 * u, kInk);
                    break;
            }
        }
        const double blush = mood == Mood::Smile || mood == Mood::Laughing || mood == Mood::Crying ? 0.6 : 0.35;
        cv.Ellipse(cx + side * 5 * u, top + 19 * u, 1.6 * u, 0.9 * u, FromRgb(0xF07070, blush));
    }
    if (mood == Mood::Worried) {   // a bead of sweat on the temple
        cv.Polygon({{cx + 6.6 * u, top + 11.2 * u}, {cx + 5.8 * u, top + 13.4 * u}, {cx + 7.4 * u, top + 13.4 * u}}, tear);
        cv.Ellipse(cx + 6.6 * u, top + 13.6 * u, 0.85 * u, 0.85 * u, tear);
    }
    if (mood == Mood::Angry) {   // a vein mark on the brow
        const double vx = cx + 5.2 * u, vy = top + 11.6 * u;
        cv.Capsule({vx - 0.9 * u, vy}, {vx + 0.9 * u, vy}, 0.25 * u, FromRgb(0xD03030));
        cv.Capsule({vx, vy - 0.9 * u}, {vx, vy + 0.9 * u}, 0.25 * u, FromRgb(0xD03030));
    }
    // The mouth: the mood's shape, open while talking.
    const double my = top + 22 * u;
    switch (mood) {
        case Mood::Calm:
            if (talking) {
                cv.Ellipse(cx, my + 0.2 * u, 1.5 * u, 1.1 * u, mouthInside);
            } else {
                cv.Taper({cx - 1.5 * u, my - 0.6 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
                cv.Taper({cx + 1.5 * u, my - 0.6 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
            }
            break;
        case Mood::Smile:
            if (talking) {
                cv.Polygon({{cx - 2.4 * u, my - 0.8 * u}, {cx + 2.4 * u, my - 0.8 * u}, {cx + 1.2 * u, my + 1.2 * u}, {cx - 1.2 * u, my + 1.2 * u}},
                           mouthInside);
                cv.Ellipse(cx, my + 0.7 * u, 1.0 * u, 0.5 * u, tongue);
            } else {
                cv.Taper({cx - 2.4 * u, my - 1.0 * u}, {cx, my + 0.2 * u}, 0.3 * u, 0.4 * u, lip);
                cv.Taper({cx + 2.4 * u, my - 1.0 * u}, {cx, my + 0.2 * u}, 0.3 * u, 0.4 * u, lip);
            }
            break;
        case Mood::Laughing:
            cv.Polygon({{cx - 2.6 * u, my - 1.0 * u}, {cx + 2.6 * u, my - 1.0 * u}, {cx + 1.4 * u, my + (talking ? 2.0 : 1.2) * u},
                        {cx - 1.4 * u, my + (talking ? 2.0 : 1.2) * u}},
                       mouthInside);
            cv.Ellipse(cx, my + (talking ? 1.3 : 0.7) * u, 1.2 * u, 0.6 * u, tongue);
            break;
        case Mood::Angry:
            if (talking) {   // shouting: wide, the teeth showing
                cv.RoundRect(cx - 2.3 * u, my - 1.0 * u, 4.6 * u, 2.4 * u, 0.8 * u, mouthInside);
                cv.Rect(cx - 1.9 * u, my - 0.9 * u, 3.8 * u, 0.6 * u, FromRgb(0xF8F8F0));
            } else {   // a frown
                cv.Taper({cx - 2.0 * u, my + 0.6 * u}, {cx, my - 0.2 * u}, 0.3 * u, 0.4 * u, lip);
                cv.Taper({cx + 2.0 * u, my + 0.6 * u}, {cx, my - 0.2 * u}, 0.3 * u, 0.4 * u, lip);
            }
            break;
        case Mood::Surprised:
            cv.Ellipse(cx, my + 0.3 * u, (talking ? 1.5 : 1.0) * u, (talking ? 1.9 : 1.3) * u, mouthInside);
            break;
        case Mood::Sad:
        case Mood::Crying:
            if (talking) {
                cv.Ellipse(cx, my + 0.4 * u, 1.4 * u, 0.9 * u, mouthInside);
            } else {
                cv.Taper({cx - 1.7 * u, my + 0.7 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
                cv.Taper({cx + 1.7 * u, my + 0.7 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
            }
            break;
        case Mood::Worried:   // a wavering line, parted while talking
            for (int k = 0; k < 4; ++k) {
                const double x0 = cx - 2.0 * u + k * 1.0 * u;
                cv.Capsule({x0, my + (k % 2 ? -0.35 : 0.35) * u}, {x0 + 1.0 * u, my + (k % 2 ? 0.35 : -0.35) * u}, 0.28 * u, lip);
            }
            if (talking) cv.Ellipse(cx, my + 0.8 * u, 0.9 * u, 0.6 * u, mouthInside);
            break;
        case Mood::Determined:
            if (talking) {
                cv.RoundRect(cx - 1.6 * u, my - 0.5 * u, 3.2 * u, 1.3 * u, 0.5 * u, mouthInside);
            } else {
                cv.Capsule({cx - 1.8 * u, my}, {cx + 1.8 * u, my}, 0.35 * u, lip);
            }
            break;
    }
    cv.Capsule({cx - 4 * u, top + 27.5 * u}, {cx + 4 * u, top + 27.5 * u}, 0.7 * u, looks.trim);
    cv.OutlineShapes(cell.x, cell.y, cell.w, cell.h, kInk);
}

namespace {

// Who a sheet of the manifest shows ("zjag1", "zari1"), with the look its own painter gives it: a
// person of the cast, or a creature. Its status portrait and its face-sheet cell are painted
// from this, so they show the one the field shows.
struct SheetLook {
    const Person* person = nullptr;
    CreatureLook creature;
};

SheetLook LookOfSheet(const BuildOptions& options, const std::string& sheet) {
    SheetLook look;
    look.person = PersonOfSheet(sheet);
    if (look.person != nullptr) return look;
    static std::mutex lock;
    static std::map<std::string, std::vector<PictureSpec>> manifests;
    PictureSpec spec;
    {
        const std::lock_guard<std::mutex> hold(lock);
        const std::filesystem::path path = options.contentFolder / "pictures.tsv";
        auto [it, fresh] = manifests.try_emplace(path.string());
        if (fresh && std::filesystem::is_regular_file(path)) it->second = ReadPictureManifest(path);
        const auto row = std::find_if(it->second.begin(), it->second.end(), [&](const PictureSpec& p) { return p.name == sheet; });
        if (row != it->second.end()) {
            spec = *row;
        } else {   // a sheet the manifest lacks: a creature of its code in a colour of its name
            spec.folder = "data\\qlcg\\ch2";
            spec.name = sheet;
            spec.form = ".qas";
            spec.colour = NameHash(sheet) & 0xFFFFFF;
            spec.kind = "monster";
        }
    }
    // The same job the sheet's painter gets (pictures.cpp), so the same colours come out.
    Canvas none(1, 1);
    PaintJob job{spec, none, Rng(NameHash(spec.folder + "\\" + spec.name + spec.form)), FromRgb(spec.colour), options};
    look.creature = CreatureLookFor(job, spec.kind == "companion");
    return look;
}

// Where a creature's face is, in creature sizes from the middle of its feet (u forward, v up),
// and how far around it a head-and-shoulders view reaches.
struct Focus {
    double u, v, reach;
};
Focus HeadOf(Body body) {
    switch (body) {
        case Body::BigCat: return {0.4, 0.62, 0.26};
        case Body::Hound: return {0.42, 0.66, 0.28};
        case Body::Insect: return {0.18, 0.42, 0.26};
        case Body::Bones: return {0.04, 0.8, 0.2};
        case Body::Jelly: return {0.05, 0.24, 0.38};
        case Body::Dragon: return {0.32, 0.7, 0.26};
        case Body::Floater: return {0.0, 0.52, 0.32};
        case Body::Statue: return {0.0, 0.72, 0.22};
        case Body::Caster: return {0.03, 0.7, 0.24};
        case Body::Plant: return {0.0, 0.74, 0.28};
        case Body::Dog: return {0.4, 0.57, 0.25};
        case Body::Cat: return {0.36, 0.56, 0.26};
        case Body::Butterfly: return {0.04, 0.58, 0.4};
        case Body::Sheep: return {0.38, 0.46, 0.24};
        case Body::Pig: return {0.38, 0.38, 0.26};
        case Body::Deer: return {0.34, 0.76, 0.3};
        case Body::Bat: return {0.04, 0.58, 0.34};
        case Body::Ray: return {0.12, 0.38, 0.4};
        case Body::Seahorse: return {0.08, 0.9, 0.24};
        case Body::Leaper: return {0.1, 0.32, 0.36};
        case Body::Angler: return {0.12, 0.4, 0.38};
        case Body::Scorpion: return {0.12, 0.24, 0.38};
        case Body::Spider: return {0.0, 0.3, 0.38};
        case Body::Crab: return {0.0, 0.32, 0.42};
        case Body::Snake: return {0.3, 0.58, 0.24};
        case Body::Demon: case Body::SkullDemon: return {0.06, 0.74, 0.26};
        case Body::Ghost: return {0.06, 0.9, 0.26};
        case Body::Wisp: return {0.0, 0.54, 0.36};
        case Body::Skull: return {0.0, 0.62, 0.3};
        case Body::Mummy: return {0.04, 0.86, 0.2};
        case Body::Knight: return {-0.05, 0.56, 0.3};   // the open neck and the helm under its arm
        case Body::Harpy: return {0.06, 0.82, 0.17};
        case Body::Cactus: return {0.06, 0.6, 0.3};
        case Body::Thunder: return {0.0, 0.74, 0.42};
        case Body::Blade: return {0.0, 0.45, 0.42};
        case Body::Griffin: return {0.36, 0.62, 0.26};
        case Body::SeaBishop: return {0.05, 0.72, 0.26};
        case Body::Jellyfish: return {0.08, 0.78, 0.32};
        case Body::Goblin: case Body::Kobold: case Body::Minotaur: case Body::Jackal:
            return {0.0, 0.0, 0.0};   // drawn as a person's head
    }
    return {0.0, 0.5, 0.4};
}

// The creature standing, drawn so that its size is `size` and the point (u, v) of its body falls
// on (atX, atY) of the canvas.
void DrawCreatureAt(Canvas& cv, const CreatureLook& c, double size, double u, double v, double atX, double atY) {
    constexpr double kShare = 0.56;
    const double side = size / kShare;
    const double ground = atY + v * size;
    const CellBox virtualCell{0, static_cast<int>(std::lround(atX - u * size - side / 2)),
                              static_cast<int>(std::lround(ground - side + std::max(2.0, side * 0.06))),
                              static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
    DrawBody(cv, virtualCell, c, kCreaturePoses[0], kShare);
}

// A creature drawn as a small person, standing, its head's middle on (atX, atY), the head
// `headRadius` pixels across the middle.
void DrawPersonHeadAt(Canvas& cv, const Looks& looks, double headRadius, double atX, double atY) {
    const double height = headRadius / 0.085;
    const double ground = atY + height * 0.86;
    const double side = height * 1.2;
    const CellBox virtualCell{0, static_cast<int>(std::lround(atX - side / 2)),
                              static_cast<int>(std::lround(ground - side + std::max(2.0, side * 0.06))),
                              static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
    DrawHumanoidAt(cv, virtualCell, kPoses[0], looks, height);
}

uint32_t RingColour(bool boss) { return boss ? 0xB83A30 : 0xD8B860; }

// Where a face-sheet cell's frame lies, from the cell's top-left corner: a boss's icon is a round
// frame filling the cell (the boss bar shows it alone). A companion's face is an upright oval in
// the cell's left part: the member panel lays its level and experience label plates over the
// cell from 23 pixels across and 2 down, so the portrait stays left of them.
struct FaceFrame {
    double cx, cy, rx, ry;   // the frame's middle and its inner radii (the ring lies outside them)
};
constexpr int kCompanionFaceWidth = 23;   // the columns of a companion's cell the label plates leave
FaceFrame FaceFrameOf(const CellBox& cell, bool boss) {
    if (boss) {
        const double r = std::min(cell.w, cell.h) / 2.0 - 3.5;
        return {cell.w / 2.0, cell.h / 2.0, r, r};
    }
    // The ring's outer edge a pixel clear of the cell's edges and of the plates.
    return {kCompanionFaceWidth / 2.0 + 0.25, cell.h / 2.0, kCompanionFaceWidth / 2.0 - 3.0, cell.h / 2.0 - 2.5};
}

// A face-sheet cell of a creature or a person: the head in its frame (a boss's red, a
// companion's gold).
void PaintCreatureFace(Canvas& cv, const CellBox& cell, const SheetLook& look, bool boss) {
    const FaceFrame frame = FaceFrameOf(cell, boss);
    const double cx = cell.x + frame.cx, cy = cell.y + frame.cy;
    const double small = std::min(frame.rx, frame.ry);
    // The head drawn on a canvas of its own, then laid inside the frame.
    Canvas head(cell.w, cell.h);
    Colour ground = FromRgb(0x303448);
    if (look.person != nullptr) {
        const double side = small * 2.6;
        const CellBox bust{0, static_cast<int>(std::lround(frame.cx - side / 2)), static_cast<int>(std::lround(frame.cy - side * 0.47)),
                           static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
        PaintFace(head, bust, LooksOf(*look.person), Expression::Rest);
    } else if (DrawnAsPerson(look.creature.body)) {
        DrawPersonHeadAt(head, look.creature.person, small * 0.75, frame.cx, frame.cy + small * 0.1);
    } else {
        const Focus f = HeadOf(look.creature.body);
        DrawCreatureAt(head, look.creature, small / f.reach, f.u, f.v, frame.cx, frame.cy);
        // A dark creature (the black jaguar, the headless knight) on a pale ground, others on a dark one.
        const Colour body = look.creature.looks.body;
        const bool dark = 0.3 * body.r + 0.59 * body.g + 0.11 * body.b < 0.3;
        ground = dark ? FromRgb(0xA8B0C0) : Lerp(FromRgb(0x202030), look.creature.looks.belly, 0.25);
    }
    cv.Ellipse(cx, cy, frame.rx + 1.5, frame.ry + 1.5, FromRgb(RingColour(boss)));
    cv.Ellipse(cx, cy, frame.rx, frame.ry, ground);
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const uint32_t p = head.At(x, y);
            if ((p >> 24) == 0) continue;
            // How far inside the oval the pixel lies, in pixels along the smaller radius.
            const double d = std::hypot((x + 0.5 - frame.cx) / frame.rx, (y + 0.5 - frame.cy) / frame.ry);
            const double inside = std::clamp((1 - d) * small + 0.5, 0.0, 1.0);
            if (inside <= 0) continue;
            cv.Blend(cell.x + x, cell.y + y,
                     Colour{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, (p >> 24) / 255.0}, inside);
        }
    }
    // The ring: the band between the outer and the inner oval, darkened.
    Canvas ring(cell.w, cell.h);
    ring.Ellipse(frame.cx, frame.cy, frame.rx + 1.5, frame.ry + 1.5, Shade(FromRgb(RingColour(boss)), -0.35));
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const uint32_t p = ring.At(x, y);
            if ((p >> 24) == 0) continue;
            const double d = std::hypot((x + 0.5 - frame.cx) / frame.rx, (y + 0.5 - frame.cy) / frame.ry);
            if (d < 1.0) continue;
            cv.Blend(cell.x + x, cell.y + y,
                     Colour{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, (p >> 24) / 255.0}, 1.0);
        }
    }
}

// A companion's status portrait: a person as a head-and-shoulders portrait like the leaders', a
// creature standing whole, large, in the part of the picture the status and party screens show.
void PaintCompanionPortrait(PaintJob& job, const SheetLook& look) {
    Canvas& cv = job.canvas;
    // The status screen draws the picture at 0.8 from (303, 80), right of the leader's panel
    // words (to x 445 down to y 303) and the companion's (to x 392 below), above the letterbox
    // bar at y 450; the roster at 0.8 from (-30, 5) on its board from y 30. The companion stands
    // in the part both leave free, (184, 40)-(420, 460).
    const CellBox box{0, 184, 40, 236, 420};
    cv.Clip(0, 0, job.spec.width, job.spec.height);
    if (look.person != nullptr) {
        const CellBox bust{0, 184, 150, 236, 236};
        cv.Clip(bust.x, bust.y, bust.w, bust.h);
        PaintFace(cv, bust, LooksOf(*look.person), Expression::Rest);
    } else if (DrawnAsPerson(look.creature.body)) {
        GroundShadow(cv, box, box.w * 0.5);
        DrawHumanoid(cv, box, kPoses[0], look.creature.person, 0.8);
        cv.OutlineShapes(0, 0, job.spec.width, job.spec.height, kInk, 3);
    } else {
        GroundShadow(cv, box, box.w * 0.7);
        const double size = box.w * 0.7;
        DrawCreatureAt(cv, look.creature, size, 0.0, 0.0, box.x + box.w / 2.0, box.y + box.h - std::max(2.0, box.h * 0.06));
        cv.OutlineShapes(0, 0, job.spec.width, job.spec.height, kInk, 3);
    }
    cv.Unclip();
}

}  // namespace

Body CreatureBodyOfSheet(const BuildOptions& options, const std::string& sheet) {
    return LookOfSheet(options, sheet).creature.body;
}

void PaintFaces(PaintJob& job) {
    // A companion's status portrait (stsz<code>): the companion its field sheet <code>1 shows.
    if (job.spec.name.rfind("stsz", 0) == 0) {
        PaintCompanionPortrait(job, LookOfSheet(job.options, job.spec.name.substr(3) + "1"));
        return;
    }
    // A leader's status portrait (one cell smaller than the picture): a bust. The status screen
    // draws the whole picture at 0.8 from (-75, -67), beside panel words that begin at x 195 and
    // under the letterbox bar to y 30; the roster draws it at 0.8 from (-30, 5) on its board
    // (15, 30)-(335, 450). Both show the picture's part (94, 121)-(337, 512): the bust lies
    // inside it, its chest cut flat, and the rest stays clear.
    const bool oneWholeCell = 2 * job.spec.cellWidth > job.spec.width && 2 * job.spec.cellHeight > job.spec.height;
    if (oneWholeCell && (job.spec.cellWidth < job.spec.width || job.spec.cellHeight < job.spec.height)) {
        Rng rng(NameHash(job.spec.name));
        PaintJob personJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        constexpr int kBustSize = 304, kBustCentreX = 216, kBustTop = 150;   // shoulders 24/32 of the size wide
        const CellBox cell{0, kBustCentreX - kBustSize / 2, kBustTop, kBustSize, kBustSize};
        job.canvas.Clip(cell.x, cell.y, cell.w, cell.h);
        PaintFace(job.canvas, cell, LooksFor(personJob), Expression::Rest);
        job.canvas.Unclip();
        return;
    }
    const bool dialogueSheet = job.Columns() == 2 && job.Rows() == 2;
    if (dialogueSheet) {
        // One person (the cast's look of the sheet's person, else one seeded by the sheet's name)
        // with the mood of the key's digit, in the four cells the message window cycles.
        Rng rng(NameHash(job.spec.name));
        PaintJob personJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        const Looks looks = LooksFor(personJob);
        const Mood mood = MoodOfFaceKey(job.spec.name);
        constexpr Expression kCells[] = {Expression::Rest, Expression::Talking, Expression::EyesHalfShut,
                                         Expression::EyesShut};
        ForEachCell(job, [&](const CellBox& cell) { PaintFace(job.canvas, cell, looks, kCells[cell.index], mood); });
        return;
    }
    // A sheet of small portraits: a different person in every cell, seeded by the cell's place.
    // The heads-up display's face sheet grew from eight columns to eleven to hold the boss icons;
    // its first eight columns keep the people of the eight-column sheet.
    const int seedColumns = job.spec.name == "face" ? 8 : job.Columns();
    ForEachCell(job, [&](const CellBox& cell) {
        const int column = cell.x / job.spec.cellWidth, row = cell.y / job.spec.cellHeight;
        const int seed = column < seedColumns ? row * seedColumns + column : 100000 + row * 64 + column;
        Rng rng(NameHash(job.spec.name) ^ (static_cast<uint32_t>(seed) * 2654435761u));
        PaintJob cellJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        // The heads-up display cuts each leader's face from its own cell of this sheet, the party
        // screens each companion's, the boss bar each boss's icon.
        if (job.spec.name == "face") {
            for (const FaceSheetCell& f : FaceSheetCells()) {
                if (f.x == cell.x && f.y == cell.y) {
                    PaintCreatureFace(job.canvas, cell, LookOfSheet(job.options, std::string(f.subCode) + "1"), f.boss);
                    return;
                }
            }
            static const int kLeaderFaceCells[8][2] = {{160, 0}, {96, 0}, {192, 0}, {128, 0}, {32, 32}, {32, 0}, {0, 96}, {160, 32}};
            for (int character = 1; character <= 8; ++character) {
                const int* at = kLeaderFaceCells[character - 1];
                if (at[0] == cell.x && at[1] == cell.y) {
                    PaintFace(job.canvas, cell, LooksOf(*LeaderPerson(character)), Expression::Rest);
                    return;
                }
            }
        }
        PaintFace(job.canvas, cell, LooksFor(cellJob), Expression::Rest);
    });
}

bool IsArmedSkeleton(std::string_view code) { return code == "zskl" || code == "zsll" || code == "zssl" || code == "zdyu"; }

bool IsArmedFloater(std::string_view code) { return code == "zvge"; }

WeaponGrip FloaterTechniqueGrip(int row, int column) {
    const CreaturePose pose = CreaturePoseAt(row, column);
    const double s = 64 * kArmedCreatureShare, ground = 64 - std::max(2.0, 64 * 0.06);
    const Point hand = FloaterHand(FloaterCentre(32 + pose.lunge * s * 0.15, ground, s, pose), s, pose);
    return {hand.x, hand.y, -0.25};   // upright, leaning a little ahead
}

WeaponGrip SkeletonTechniqueGrip(int row, int column) {
    const CreaturePose pose = CreaturePoseAt(row, column);
    const double s = 64 * kArmedCreatureShare, ground = 64 - std::max(2.0, 64 * 0.06);
    const double cx = 32 + pose.lunge * s * 0.15;
    if (pose.down > 0.7) {
        // A heap of bones: the sword lies on the ground before it, pointing ahead.
        return {cx - s * 0.3, ground - s * 0.03, -kPi / 2};
    }
    const SkullArm arm = SkullArmOf(cx, ground, s, pose);
    return {arm.hand.x, arm.hand.y, arm.blade};
}

bool IsArmedGoblin(std::string_view code) {
    return code == "zgob" || code == "zgoc" || code == "zwog" || code == "zkob" || code == "zkoc" || code == "zmin";
}

WeaponGrip GoblinTechniqueGrip(int row, int column) {
    // The figure drawn on a scratch cell as the sheet draws it, its hand and weapon read back.
    Canvas scratch(64, 64);
    Looks looks;
    looks.weapon = Weapon::None;   // the armed goblins hold the game's weapon, none of their own
    looks.build = kGoblinBuild;
    const CellBox cell{0, 0, 0, 64, 64};
    const DrawnFigure drawn = DrawHumanoidAt(scratch, cell, GoblinPoseAt(row, column), looks, GoblinHeight(cell));
    const double dx = drawn.weaponTip.x - drawn.hand.x, dy = drawn.weaponTip.y - drawn.hand.y;
    return {drawn.hand.x, drawn.hand.y, std::atan2(-dx, -dy)};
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

std::vector<FigureMark> FigureMarksOf(const PictureSpec& spec, const BuildOptions& options) {
    std::vector<FigureMark> marks;
    gMarks = &marks;
    try {
        (void)EncodePicture(spec, options);
    } catch (...) {
        gMarks = nullptr;
        throw;
    }
    gMarks = nullptr;
    return marks;
}

}  // namespace kit
