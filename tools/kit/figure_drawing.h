// kit/figure_drawing.h: the small drawing vocabulary the figure painters share (people and
// leaders, creatures, faces): the ink of the outlines, the frame that maps a figure's own units
// to cell pixels, the ground shadow, and the hooks that record what a painter drew for the
// technique files and the tests (figures.h).
#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "kit/figures.h"
#include "kit/painters.h"

namespace kit {

inline constexpr double kPi = 3.14159265358979;
// The outline round every figure, and the dark strokes of eyes and mouths.
inline const Colour kInk = FromRgb(0x1A1420);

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

// The point `length` figure heights from `from` at `angle` (from straight down, positive forward).
Point Along(Point from, double angle, double length, const Frame& f);

// A soft shadow on the ground under a figure.
void GroundShadow(Canvas& cv, const CellBox& cell, double width);

// The record of the figures painted while FigureMarksOf paints a sheet (null otherwise).
extern thread_local std::vector<FigureMark>* gMarks;
// The grips of a tall person's cells, row by row, while TallPersonTechniqueGrip paints them.
extern thread_local std::vector<WeaponGrip>* gTallGrips;
// The grips of the armed story fighters' cells while SharedPersonTechniqueGrip paints their sheet.
extern thread_local std::vector<std::pair<SheetCell, WeaponGrip>>* gPeopleGrips;

// Records, while FigureMarksOf paints a sheet, an armed creature's cell and the hand that holds
// the weapon the game lays over it.
void RecordHand(const CellBox& cell, const char* what, const Point& hand);
// How many figures are recorded so far (0 when none are being recorded); dropping those from
// `from` on (trial figures); giving those from `from` on the sheet's cell `cell`.
size_t RecordedMarks();
void DropMarksFrom(size_t from);
void SetMarkCellsFrom(size_t from, const SheetCell& cell);

}  // namespace kit
