// kit/figure_layout.cpp: a leader's figure sheet laid out by the game's cuts. The census's
// rectangles of the sheet (content/census.tsv), the cells of the game's pose tables and the kit's
// own technique cells are grouped where they cut (nearly) the same place; each group gets a box
// clear of every other group's cuts and the pose its cuts were seen showing.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/census.h"
#include "kit/figure_layout.h"

namespace kit {

namespace {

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

}  // namespace

void AddCensusCuts(const PaintJob& job, const Person* person, std::vector<SheetCut>& cuts) {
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

namespace {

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
        // Down on one knee, the back knee on the ground and its shin flat behind.
        p.crouch = 0.62;
        p.hipFront = 1.45;
        p.kneeFront = 1.91;
        p.hipBack = -0.5;
        p.kneeBack = 1.25;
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

}  // namespace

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
        // the head turned away; the free arm and the head swing a little further or less far from
        // cell to cell, so that the recoil's frames read as motion.
        static constexpr double kGive[5] = {0, 0.3, 0.6, 0.15, -0.15};
        const double give = kGive[n % 5];
        Pose p = kPoses[19];
        p.lean = -0.3;
        p.crouch = 0.2;
        p.headTilt = -0.2 - 0.4 * give;
        p.hipBack = -0.45;
        p.shoulderBack = -0.1 - 1.5 * give;
        p.elbowBack = 0.2 + give;
        return p;
    }
    if (Says(what, "guard") || Says(what, "block")) return kPoses[19];
    if (Says(what, "jump attack")) {
        Pose p = kPoses[14 + n % 5];
        p.lift = 0.08;
        return p;
    }
    if (Says(what, "somersault")) {
        // The somersault's cells play in turn, a quarter turn further forward each, so that the
        // body goes round head over heels once in the four.
        Pose p = kPoses[10];
        p.lift = 0.05;
        p.spin = static_cast<double>(n % 4) * kPi / 2;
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
    if (Says(what, "stand")) return IdleStep(index, std::max(2, count));
    return kPoses[n % 2];
}

}  // namespace kit
