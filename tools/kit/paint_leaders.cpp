// kit/paint_leaders.cpp: the character sheets. A leader's figure sheet is laid out by the game's
// cuts (figure_layout.cpp), each figure posed as its cuts show it with its hand where the game
// lays the weapon: the technique cells' grips and the leaders' pose table (leader_pose_tables.h).
// The companion drawn as a person and the walker sheets are posed cell by cell.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cast.h"
#include "kit/census.h"
#include "kit/creature_cells.h"
#include "kit/figure_layout.h"
#include "kit/leader_defeats.h"
#include "leader_pose_tables.h"
#include "party/playable_characters.h"

namespace kit {

namespace {

// The game's table of the hand-set cells of the leader `code` ("tia" .. "las"); null for anyone
// else.
const game::LeaderPoseTable* PoseTableOf(std::string_view code) {
    static constexpr std::string_view kCodes[8] = {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};
    for (size_t i = 0; i < 8; ++i)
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
    bool reaches;   // the hand reaches for the grip (not in a collapse whose grip lies past its cell)
};

// Every distinct cell of the table, the first pose that names it leading.
std::vector<TableCut> TableCutsOf(const game::LeaderPoseTable& t) {
    std::vector<TableCut> cuts;
    auto add = [&](const game::PoseCut& c, const char* what) {
        if (c.w <= 0 || c.h <= 0) return;   // a pose the character does not have
        for (const TableCut& o : cuts)
            if (o.rect.x == c.x && o.rect.y == c.y && o.rect.w == c.w && o.rect.h == c.h) return;
        const Point grip{c.x + c.weaponX + 64.0, c.y + c.weaponY + 128.0};
        const bool inside = grip.x > c.x && grip.x < c.x + c.w && grip.y > c.y && grip.y < c.y + c.h;
        cuts.push_back({{c.x, c.y, c.w, c.h}, what, grip, c.angle, inside || std::string_view(what) != "collapse"});
    };
    for (const game::PoseCut& c : t.idle) add(c, "stand");
    for (const game::PoseCut& c : t.walk) add(c, "walk");
    // The guard's frames; those a blocked hit plays show the recoil, the others the guard: the
    // blocked hit's run of the pose row (frames 100 on: the high guard's cells), and the frame
    // combat enters it at where that frame shares the run's first cell.
    const int character = static_cast<int>(&t - game::kLeaderPoseTables.data()) + 1;
    const game::PoseRow& row = game::PoseRowOf(character);
    auto recoils = [&](int f) {
        if (row.blockFirst >= 0 && f >= row.blockFirst && f <= row.blockLast) return true;
        if (f + 1 != row.blockFirst || f < 0 || f + 1 >= static_cast<int>(t.guard.size())) return false;
        const game::PoseCut& a = t.guard[static_cast<size_t>(f)];
        const game::PoseCut& b = t.guard[static_cast<size_t>(f + 1)];
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    for (size_t f = 0; f < t.guard.size(); ++f) add(t.guard[f], recoils(static_cast<int>(f)) ? "blocked hit" : "guard");
    for (const game::PoseCut& c : t.guardHigh) add(c, row.blockFirst >= 100 ? "blocked hit" : "guard");
    // The jump kinds' cells; the second cell of an alternation shows the legs otherwise.
    const game::LeaderJumpRow& jump = game::kLeaderJumpRows[static_cast<size_t>(character - 1)];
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
    for (const game::PoseCut& c : t.knockedDown) add(c, "lying");
    for (const game::PoseCut& c : t.lyingPast) add(c, "lying");
    for (const game::PoseCut& c : t.collapse) add(c, "collapse");
    return cuts;
}

// The game's grip for a census cut of a hand-set pose, in sheet pixels; false where it has none.
bool HandSetGrip(std::string_view code, const SheetCell& cut, const std::string& what, Point& grip) {
    (void)what;
    const game::LeaderPoseTable* table = PoseTableOf(code);
    if (table == nullptr || code == "mor" || code == "las") return false;
    // A cut at a table cell's corner and width (cut at a water line or not) is that cell.
    for (const TableCut& t : TableCutsOf(*table)) {
        if (t.rect.x == cut.x && t.rect.y == cut.y && t.rect.w == cut.w && cut.h <= t.rect.h) {
            grip = t.grip;
            return t.reaches;
        }
    }
    return false;
}

// Where the game cuts a group's figure at a water line (a census cut of the sheet at one of the
// group's cuts' corner and width, lower than it: the rows above the water a leader wading in deep
// water shows), the row of the box the figure's head should reach above: a head and face show
// over the highest such line that leaves room for them. -1 where the game cuts none.
double HeadTopOf(const PaintJob& job, const CutGroup& g) {
    constexpr int kHeadRows = 16;   // a hat's point, the hair and the eyes
    double top = -1;
    for (const CensusCut& c : CensusCutsOf(job.options, job.spec.name + job.spec.form)) {
        for (const SheetCell& r : g.rects) {
            if (c.rect.x != r.x || c.rect.y != r.y || c.rect.w != r.w || c.rect.h >= r.h) continue;
            const double line = c.rect.y + c.rect.h - g.box.y;
            if (line < kHeadRows / 2) continue;   // too little of the cell above the water for a head
            const double want = std::max(1.0, line - kHeadRows);
            top = top < 0 ? want : std::min(top, want);
        }
    }
    return top;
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

// The poses of a tall person's cells (the companion アリーチェ, ヴァルガス), row by row as the
// technique files cut them.
Pose TallPersonPoseAt(int row, int column) {
    static const int kRows[8][4] = {{0, 1, 0, 1}, {-1, -1, -1, -1}, {13, 14, 15, 14}, {20, 21, 20, 21},
                                    {22, 23, 23, 23}, {24, 25, 24, 25}, {11, 12, 11, 12}, {19, 19, 19, 19}};
    const int k = kRows[row % 8][column % 4];
    return k < 0 ? WalkStep(column % 4, 4) : kPoses[static_cast<size_t>(k)];
}

}  // namespace

FigureReach MeasureTallPersonFigure(PaintJob& job, double height) {
    Looks looks = LooksFor(job);
    const Person* person = PersonOfSheet(job.spec.name);
    if (person != nullptr && !HoldsOwnWeapon(job.spec.name)) looks.weapon = Weapon::None;
    // A box far larger than the figure, so nothing of it is made smaller to fit.
    const int w = static_cast<int>(std::ceil(height * 2.2)), h = static_cast<int>(std::ceil(height * 1.8));
    const double groundY = h, centreX = w / 2.0;
    FigureReach reach;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            Canvas cv(w, h);
            PaintPersonInBox(cv, SheetCell{0, 0, w, h}, TallPersonPoseAt(row, column), looks, height, nullptr, nullptr, -1, false);
            // Standing on the box's bottom row, the figure reaches nothing below its ground point.
            WidenReachToCell(cv, centreX, groundY, row == 0 && column == 0, reach);
        }
    }
    return reach;
}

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
        // Then the cells of the game's pose table for this leader: every hand-set pose, with the
        // weapon's grip the game uses.
        const game::LeaderPoseTable* table = PoseTableOf(person->code);
        if (table != nullptr) {
            for (const TableCut& t : TableCutsOf(*table)) cuts.push_back({t.rect, t.what, -1, overlay && t.reaches, t.grip});
        }
        AddCensusCuts(job, person, cuts);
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
            } else if (overlay && (g.gripped || std::any_of(g.rects.begin(), g.rects.end(), [&](const SheetCell& cut) {
                                       return HandSetGrip(person->code, cut, g.what, grip);
                                   }))) {
                if (g.gripped) grip = g.grip;
                // A place past the cell's edge: the hand reaches as near it as the cell lets it.
                grip.x = std::clamp(grip.x, g.box.x + 4.0, g.box.x + g.box.w - 4.0);
                grip.y = std::clamp(grip.y, g.box.y + 4.0, g.box.y + g.box.h - 4.0);
                gripped = true;
            }
            // The game draws the leader's ground shadow on the floor on its own in every frame,
            // at her ground point, so her cells paint none under her boots: one would hang in the
            // air while a monster holds her up or she leaps, and double the game's on the ground.
            FigureMark mark;
            PaintPersonInBox(job.canvas, g.box, PoseOfCut(g.what, index, count, g.box), looks, 104, gripped ? &grip : nullptr,
                             gMarks != nullptr ? &mark : nullptr, HeadTopOf(job, g), false);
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
    // ヴァルガス's fighting sheet is laid out for his kind's height (creature_cells.h): a whole
    // figure that tall in each cell of his block, standing on the cell's floor.
    const std::vector<CellBlock> blocks = IsTallPersonSheet(job.spec.name) ? CreatureBlocksOfSheet(job.options, job.spec.name)
                                                                           : std::vector<CellBlock>{};
    if (!blocks.empty()) {
        for (const CellBlock& b : blocks) {
            if (b.Right() > job.spec.width || b.Bottom() > job.spec.height) {
                throw KitError(job.spec.row + ": " + job.spec.name + " is " + std::to_string(job.spec.width) + " x " +
                               std::to_string(job.spec.height) + ", its cells need " + std::to_string(b.Right()) + " x " +
                               std::to_string(b.Bottom()));
            }
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const SheetCell c = b.Cell(row, column);
                    // The game lays his shadow on the ground as for any monster: none painted.
                    PaintPersonInBox(job.canvas, SheetCell{c.x + 1, c.y + 1, c.w - 2, c.h - 2}, TallPersonPoseAt(row, column), looks, b.box,
                                     nullptr, nullptr, -1, false);
                }
            }
        }
        return;
    }
    // The companion アリーチェ: a whole figure as tall as the leaders' in each of her motions' cells.
    if (IsTallPersonSheet(job.spec.name)) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 4; ++column) {
                const SheetCell c = TallPersonCell(row, column);
                const Pose pose = TallPersonPoseAt(row, column);
                FigureMark mark;
                // The game lays a companion's shadow on the ground on its own: none painted.
                PaintPersonInBox(job.canvas, SheetCell{c.x + 1, c.y + 1, c.w - 2, c.h - 2}, pose, looks, 100, nullptr,
                                 gMarks != nullptr || gTallGrips != nullptr ? &mark : nullptr, -1, false);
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
            walk = TallPersonPoseAt(row, column);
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

}  // namespace kit
