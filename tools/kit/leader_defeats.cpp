// kit/leader_defeats.cpp: where the leaders' defeat figures lie on their sheets, how their hands
// hold the weapon, and the steps of each defeat motion.
#include "kit/leader_defeats.h"

namespace kit {

namespace {

struct DefeatRow {
    SheetCell cell;
    WeaponGrip grip;   // sheet facing left: ahead is smaller x
    const char* what;
};
// Free on every leader's sheet: the right-hand ends of the bands at y 128 and y 640..895, and the
// middle of the band at y 576 (the cells above it end there, the hurt and walk cells start below).
constexpr DefeatRow kRows[kDefeatFigures] = {
    {{896, 640, 64, 128}, {28, 82, 2.6}, "defeat sag"},
    {{960, 640, 64, 128}, {16, 104, 2.1}, "defeat kneel"},
    {{896, 128, 64, 128}, {16, 58, 1.0}, "defeat recoil"},
    {{960, 128, 64, 128}, {22, 76, 1.2}, "defeat topple"},
    {{896, 768, 128, 64}, {35, 26, 1.9}, "defeat thrown"},
    {{896, 832, 128, 64}, {44, 22, 2.4}, "defeat tumble"},
    {{448, 576, 128, 64}, {40, 54, 1.6}, "defeat lying back"},
    {{576, 576, 128, 64}, {50, 42, 1.75}, "defeat lying curled"},
};

const DefeatRow& RowOf(DefeatFigure figure) { return kRows[static_cast<int>(figure)]; }

}  // namespace

SheetCell LeaderDefeatCell(DefeatFigure figure) { return RowOf(figure).cell; }

WeaponGrip LeaderDefeatGrip(DefeatFigure figure, bool facesRight) {
    const DefeatRow& row = RowOf(figure);
    WeaponGrip g = row.grip;
    if (facesRight) {
        g.x = row.cell.w - g.x;
        g.angle = -g.angle;
    }
    return g;
}

const char* LeaderDefeatWhat(DefeatFigure figure) { return RowOf(figure).what; }

std::vector<DefeatStep> DefeatSteps(DefeatMotion motion, int frames) {
    switch (motion) {
    case DefeatMotion::Sink:
        return {{DefeatFigure::Sag, frames}, {DefeatFigure::Kneel, frames + frames / 5}, {DefeatFigure::LyingCurled, frames + frames / 2}};
    case DefeatMotion::KnockedBack:
        return {{DefeatFigure::Recoil, frames - frames / 5}, {DefeatFigure::Topple, frames}, {DefeatFigure::LyingBack, frames + frames / 2}};
    case DefeatMotion::BlownOff:
        break;
    }
    // Short, so that a body thrown high is still in the air when the motion ends and the game's
    // own fall, thud and lying frames take over; a body thrown along the floor lies down in
    // those frames when the motion ends.
    return {{DefeatFigure::Thrown, frames - frames / 5}, {DefeatFigure::Tumble, frames / 2}};
}

}  // namespace kit
