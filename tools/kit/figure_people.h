// kit/figure_people.h: the people the figure painters draw (paint_people.cpp): a person's poses,
// looks and the drawing of the whole figure, shared by the leaders' sheets, the creatures drawn
// as small people and the portraits.
#pragma once
#include <array>

#include "kit/cast.h"
#include "kit/figure_drawing.h"

namespace kit {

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
    double spin = 0;                       // turned forward head over heels about the hips, radians
};

// The pose progression of a sheet: cell i shows kPoses[i % size]. 0, 1 stand; 2..5 walk; 6..9
// run; 10..12 jump; 13..18 attack swings; 19 guard; 20, 21 hurt; 22, 23 down; 24, 25 victory.
extern const std::array<Pose, 26> kPoses;

// A walk cycle of `frames` steps, step k.
Pose WalkStep(int k, int frames);
// A standing loop of `frames` steps, step k: the chest rising and falling with the breath, the
// weight shifting from foot to foot, the head and the free arm swaying with it, so that every
// step of the loop is a picture of its own and the loop comes round to its first step.
Pose IdleStep(int k, int frames);

// The head a small person of the creature painter wears in place of a person's: a bull's (the
// minotaur), a jackal's (the jackal-headed god), a dog's (the kobolds) or a maned lioness's
// (the lion-headed goddess).
enum class BeastHead { None, Bull, Jackal, Dog, Lion };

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
Looks LooksOf(const Person& p);
// The look of the person a sheet shows: the cast's (in the costume the sheet names), else one
// drawn from the job's random stream.
Looks LooksFor(PaintJob& job);

// Where a drawn figure's front hand and front shoulder came out.
struct DrawnFigure {
    Point hand, shoulder;
    Point weaponTip;   // a point along the held weapon from the hand
    double headTop = 0;   // the row the head (and its hat) reaches up to
};

// A person of `height` pixels standing on the cell's floor (or lying there), centred across it
// (moved `shiftX` pixels across, `raise` pixels up), its front hand reaching for `grip` when one
// is given.
DrawnFigure DrawHumanoidAt(Canvas& cv, const CellBox& cell, const Pose& posed, const Looks& looks, double height,
                           const Point* grip = nullptr, double shiftX = 0, double raise = 0);
// A person as tall as `sizeShare` of the cell allows.
void DrawHumanoid(Canvas& cv, const CellBox& cell, const Pose& pose, const Looks& looks, double sizeShare);

// Paints one person into a box: standing on its floor (or lying there), as tall as the sheet's
// figure size and the box allow, the front hand on `grip` (sheet pixels) when one is given, and
// records where it went in `mark` when one is given. Nothing of it is cut off. A figure in the air
// whose box the game also cuts at a water line `headTop` rows below the box's top (-1: none) rises
// as far as the box lets it until its head reaches above that line. `groundShadow` false: no
// shadow painted under its feet (a figure the game also draws up in the air, where the game draws
// its ground shadow on its own).
void PaintPersonInBox(Canvas& cv, const SheetCell& box, const Pose& posed, const Looks& looks, double figureHeight,
                      const Point* grip = nullptr, FigureMark* mark = nullptr, double headTop = -1, bool groundShadow = true);

}  // namespace kit
