// kit/figure_layout.h: how a leader's figure sheet is laid out (figure_layout.cpp): the cuts the
// game makes from it (the census's, the pose tables', the kit's own technique cells), grouped
// into the boxes a figure is painted in, and the pose each box shows.
#pragma once
#include <string>
#include <vector>

#include "kit/figure_people.h"

namespace kit {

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

// Adds the census's cuts of the figure sheet of `job` to `cuts`: the sheet's own, else its
// character's first sheet's, else those of any sheet of the same person.
void AddCensusCuts(const PaintJob& job, const Person* person, std::vector<SheetCut>& cuts);

// Groups the cuts and finds each group's box (boxes narrower than `minW` or lower than `minH`
// are marked shared).
std::vector<CutGroup> GroupCuts(const std::vector<SheetCut>& cuts, int minW, int minH);

// The pose a group's cuts show; `index` of `count` groups of that pose in a row, left to right.
Pose PoseOfCut(const std::string& whatAll, int index, int count, const SheetCell& box);

}  // namespace kit
