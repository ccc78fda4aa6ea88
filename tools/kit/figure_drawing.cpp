// kit/figure_drawing.cpp: the figure painters' shared drawing vocabulary (figure_drawing.h) and
// the record of what they drew.
#include <algorithm>
#include <vector>

#include "kit/figure_drawing.h"
#include "kit/kit.h"

namespace kit {

Point Along(Point from, double angle, double length, const Frame& f) {
    // angle from straight down, positive forward; length in figure heights
    const double u = std::sin(angle) * length, v = -std::cos(angle) * length;
    const double cu = std::cos(f.turn), su = std::sin(f.turn);
    const double ru = u * cu + v * su, rv = -u * su + v * cu;
    return {from.x + f.facing * ru * f.height, from.y - rv * f.height};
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

size_t RecordedMarks() { return gMarks != nullptr ? gMarks->size() : 0; }

void DropMarksFrom(size_t from) {
    if (gMarks != nullptr && gMarks->size() > from) gMarks->resize(from);
}

void SetMarkCellsFrom(size_t from, const SheetCell& cell) {
    for (size_t k = from; gMarks != nullptr && k < gMarks->size(); ++k) {
        (*gMarks)[k].box = cell;
        (*gMarks)[k].cuts = {cell};
    }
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
