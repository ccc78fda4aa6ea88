// kit/leader_defeats.h: the figures of the leaders' defeat motions: "Msin1" sinks where it
// stands, "Msin3" is knocked back, "MsinFD" is blown off its feet, and each ends on the ground
// (the first leader's collapse on a damaging floor, "tiadowOTO", sinks as "Msin1" does). Every
// leader's sheet holds these figures in the same places, which no other cut of any leader's
// sheet takes; the technique files cut them and lay the weapon on each figure's grip.
#pragma once
#include <vector>

#include "kit/cast.h"
#include "kit/figures.h"

namespace kit {

enum class DefeatFigure {
    Sag,           // the knees giving, the head dropping
    Kneel,         // on its knees, slumping forward
    Recoil,        // thrown back by the blow, arched, the arms flung ahead
    Topple,        // falling over backwards
    Thrown,        // off its feet, flat in the air, the limbs trailing
    Tumble,        // turning over in the air, head low
    LyingBack,     // lying on its back
    LyingCurled,   // lying on its side, curled up
};
inline constexpr int kDefeatFigures = 8;

// The figure's cell on every leader's sheet (64 x 128 upright, 128 x 64 lying or in the air).
SheetCell LeaderDefeatCell(DefeatFigure figure);
// Where the figure's hand holds the weapon the game lays over it, in the cell's pixels, for a
// sheet facing left, or mirrored across the cell for one facing right.
WeaponGrip LeaderDefeatGrip(DefeatFigure figure, bool facesRight);
// The figure's name among a sheet's cuts: "defeat" and a word.
const char* LeaderDefeatWhat(DefeatFigure figure);

// The figures of each defeat motion in the order they play, with the frames each shows.
struct DefeatStep {
    DefeatFigure figure;
    int frames;
};
enum class DefeatMotion { Sink, KnockedBack, BlownOff };
std::vector<DefeatStep> DefeatSteps(DefeatMotion motion, int frames);

}  // namespace kit
