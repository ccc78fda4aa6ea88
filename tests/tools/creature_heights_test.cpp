// Each creature stands as tall as its kind's written drawn height: the standing figure painted in
// the cell its stance cuts, drawn at the kind's scale, reaches the kind's visualHeight within a
// tenth. The things the spells bring are cut from cells of their own, not the caster's, and look
// like what they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "kit/creature_cells.h"
#include "kit/kit.h"
#include "kit_surface.h"
#include "monsters/kind_table.h"
#include "shell/reset.h"

namespace {

namespace fs = std::filesystem;
const fs::path kKit = GAME_KIT_FOLDER;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

using kittest::Pixel;
using kittest::Seen;

struct Kind {
    std::string area, name, code, subCode;
    int visualHeight = 0;
    double kindFactor = 1.0;
    int mapSet = 0;
};

// Every kind of every area's kind table that draws a sheet.
const std::vector<Kind>& AllKinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all;
        for (const game::MapSetOfArea& row : game::kMapSetOfArea) {
            game::ResetAllGameState();
            game::AreaName = std::string(row.area);
            game::BuildMapSet(row.mapSet);
            for (const game::MonsterKindRecord& k : game::MonsterKinds) {
                if (k.code.empty() || k.code == "non" || k.subCode.empty() || k.subCode == "non") continue;
                all.push_back({std::string(row.area), k.name, k.code, k.subCode, k.visualHeight, k.kindFactor, row.mapSet});
            }
        }
        game::ResetAllGameState();
        return all;
    }();
    return kinds;
}

// A technique step's cell: where on the sheet, and the ground point's offset from its corner.
struct Hy {
    int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
    bool Overlaps(const Hy& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The HY cells of a technique file of the built kit, in order.
std::vector<Hy> CellsOf(const std::string& technique) {
    std::ifstream in(kKit / "data" / "stk" / (technique + ".qln"), std::ios::binary);
    std::vector<Hy> cells;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("HY,", 0) != 0) continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream f(line.substr(3));
        Hy hy;
        f >> hy.x >> hy.y >> hy.w >> hy.h >> hy.ox >> hy.oy;
        cells.push_back(hy);
    }
    return cells;
}

// The sheet as the kit painted it (the build's game folder holds it).
SDL_Surface* Sheet(const std::string& subCode) {
    static std::map<std::string, kittest::Surface> sheets;
    static const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    auto it = sheets.find(subCode);
    if (it == sheets.end()) {
        const auto row = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == subCode + "1"; });
        it = sheets.emplace(subCode, row == pictures.end() ? nullptr : kittest::LoadBuilt(*row)).first;
    }
    return it->second.get();
}

// How far the drawn pixels of a cell reach: the figure's height over the cell's ground point
// (the step's offset), and its breadth; 0 for a blank cell.
struct Reach {
    int height = 0, width = 0, extent = 0, top = 0, left = 0, bottom = 0;
};
Reach ReachOf(SDL_Surface* s, const Hy& c) {
    Reach r;
    int top = -1, bottom = -1, left = c.x + c.w, right = -1;
    for (int y = c.y; y < c.y + c.h; ++y) {
        for (int x = c.x; x < c.x + c.w; ++x) {
            if (!Seen(Pixel(s, x, y))) continue;
            if (top < 0) top = y;
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (top < 0) return r;
    r.height = c.y - c.oy - top;
    r.width = right + 1 - left;
    r.top = top;
    r.bottom = bottom;
    r.extent = bottom + 1 - top;
    r.left = left;
    return r;
}

bool Lists(std::string_view codes, const std::string& code) {
    std::istringstream in{std::string(codes)};
    for (std::string c; in >> c;)
        if (c == code) return true;
    return false;
}

// The laid-out block a kind's code cuts on its sheet; null for a sheet on the grid.
const kit::CreatureSheetHeight* LaidOut(const std::string& subCode, const std::string& code) {
    for (const kit::CreatureSheetHeight& h : kit::CreatureSheetHeights())
        if (h.sheet == subCode && Lists(h.codes, code)) return &h;
    return nullptr;
}

// The height in a sheet's pixels a kind variant is drawn at its written height from.
int OwnHeight(const Kind& k) { return static_cast<int>(std::lround(k.visualHeight / k.kindFactor)); }

// Where one sheet serves a kind at several scale factors (or several kinds of unlike written
// heights), it is drawn for the height most map sets draw it at, and every kind variant drawn
// at that height stands within a tenth of its written height; the others are drawn at the
// sheet's size times their factor. (Where the kit's table names the kind a sheet is drawn for,
// kinds of another height drawn from its cells, the most map sets of that kind's variants.)
TEST(CreatureHeights, EachCreatureStandsAsTallAsItsKindsDrawnHeightWithinATenth) {
    std::vector<std::string> faults;
    std::set<std::string> seen, followedFound;
    int checked = 0, atWrittenHeight = 0;
    for (const Kind& k : AllKinds()) {
        const kit::CreatureSheetHeight* sheet = LaidOut(k.subCode, k.code);
        if (sheet == nullptr || k.code.rfind("zzok", 0) == 0) continue;
        if (!seen.insert(k.name + "/" + k.code + "/" + k.subCode + "/" + std::to_string(k.visualHeight) + "/" + std::to_string(k.kindFactor)).second) continue;
        const std::string at = k.area + " " + k.name + " at " + std::to_string(k.kindFactor).substr(0, 4) + " (" + k.code + " on " + k.subCode + "1): ";
        const std::vector<Hy> stance = CellsOf(k.code + "kam1");
        SDL_Surface* s = Sheet(k.subCode);
        ASSERT_NE(s, nullptr) << at;
        if (stance.empty()) {
            faults.push_back(at + "no stance cell");
            continue;
        }
        const Hy& c = stance.front();
        ASSERT_LE(c.x + c.w, s->w) << at;
        ASSERT_LE(c.y + c.h, s->h) << at;
        const double drawn = ReachOf(s, c).height * k.kindFactor;
        const bool followed = std::abs(OwnHeight(k) - sheet->figureHeight) <= 1;
        if (followed) {
            followedFound.insert(sheet->sheet + "/" + sheet->codes);
            ++atWrittenHeight;
        }
        const double want = followed ? k.visualHeight : sheet->figureHeight * k.kindFactor;
        ++checked;
        if (std::abs(drawn - want) > want / 10) {
            faults.push_back(at + "drawn " + std::to_string(static_cast<int>(drawn)) + " tall, written " + std::to_string(k.visualHeight) +
                             (followed ? "" : " (the sheet follows " + sheet->followed + ")"));
        }
    }
    for (const kit::CreatureSheetHeight& h : kit::CreatureSheetHeights()) {
        // The height the most map sets draw the block at.
        std::map<int, std::set<int>> mapSets;   // height in the sheet's pixels -> map sets
        for (const Kind& k : AllKinds()) {
            if (k.subCode != h.sheet || !Lists(h.codes, k.code) || k.code.rfind("zzok", 0) == 0) continue;
            if (h.named && k.name != h.kind) continue;
            mapSets[OwnHeight(k)].insert(k.mapSet);
        }
        size_t most = 0;
        for (const auto& [height, sets] : mapSets) most = std::max(most, sets.size());
        const auto own = mapSets.find(h.figureHeight);
        if (!mapSets.empty() && (own == mapSets.end() || own->second.size() < most)) {
            faults.push_back(h.sheet + "1: drawn for " + std::to_string(h.figureHeight) + " (" + h.followed + "), but " + std::to_string(most) +
                             " map sets draw it at another height");
        }
        // Every laid-out block's height is a kind's of the tables (the lich companion's own
        // sheet: a companion's drawn height).
        if (!mapSets.empty() && followedFound.count(h.sheet + "/" + h.codes) == 0) {
            faults.push_back(h.sheet + "1: no kind drawing it is written " + std::to_string(h.figureHeight) + " tall");
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(atWrittenHeight, 90);
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " kinds:" << list;
}

// Every creature a kind table draws stands on cells laid out for its height: no creature sheet a
// kind is drawn from keeps the old 64 x 64 grid, where every figure was as tall as the grid let it be.
// (A kind written 400 tall or more is the column a spell strikes in, not a figure: the lightning
// and the vines keep their grid.)
TEST(CreatureHeights, NoCreatureIsDrawnFromTheOldGrid) {
    const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    std::set<std::string> faults;
    for (const Kind& k : AllKinds()) {
        // The creature sheets are the z-sheets (the crystals' and the effects' are no creatures).
        if (k.visualHeight >= 400 || k.subCode.rfind('z', 0) != 0) continue;
        const auto row = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == k.subCode + "1"; });
        if (row == pictures.end() || row->cellWidth != 64 || row->cellHeight != 64) continue;
        if (LaidOut(k.subCode, k.code) == nullptr) faults.insert(k.name + " (" + k.code + " on " + k.subCode + "1)");
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "drawn from 64 x 64 grid cells:" << list;
}

// A kind drawn from a laid-out sheet cuts a block of its own code there.
TEST(CreatureHeights, EveryKindOfALaidOutSheetCutsABlockOfItsCode) {
    std::set<std::string> faults;
    for (const Kind& k : AllKinds()) {
        if (k.code.rfind("zzok", 0) == 0) continue;
        const bool sheetLaidOut = std::any_of(kit::CreatureSheetHeights().begin(), kit::CreatureSheetHeights().end(),
                                              [&](const kit::CreatureSheetHeight& h) { return h.sheet == k.subCode; });
        if (sheetLaidOut && LaidOut(k.subCode, k.code) == nullptr) faults.insert(k.name + " (" + k.code + " on " + k.subCode + "1)");
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "no block of their code:" << list;
}

// The minotaur beside a leader: a 144-pixel figure (the leaders' figures are 128 tall), not a
// small one.
TEST(CreatureHeights, TheMinotaurStandsAHeadTallerThanALeader) {
    const std::vector<Hy> stance = CellsOf("zminkam1");
    ASSERT_FALSE(stance.empty());
    const Reach r = ReachOf(Sheet("zmin"), stance.front());
    EXPECT_GT(r.height, 128);
    EXPECT_LT(r.height, 160);
}

// ---- The holders ----

// What a hold file shows while it holds the leader it seized, step by step: the offsets of each
// step placing the held leader (ahead, in depth, in height: the held leader's feet there; the
// seizing step, then the lift before a throw) and the cells played from it to the next such step
// or the release. A hold that hands a seized leader on to its follow-up at once (a CHECK right
// after the seizing, then the release of a grab that took no one) shows no cell of its own while
// it holds her: `handedOver`.
struct Held {
    int x = 0, depth = 0, z = 0;
    std::vector<Hy> cells;
    bool handedOver = false;
};
std::vector<Held> HeldOf(const std::string& technique) {
    std::ifstream in(kKit / "data" / "stk" / (technique + ".qln"), std::ios::binary);
    std::vector<Held> held;
    std::string before;   // the line before, of those that are not a cell
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool lock = line.rfind("LOCK,", 0) == 0 || line.rfind("LOCK2,", 0) == 0;
        if (line == "UNLOCK") {
            if (!held.empty() && held.back().cells.empty() && before == "CHECK") held.back().handedOver = true;
            break;
        }
        if (line.rfind("HY,", 0) != 0) before = line;
        if (lock) {
            std::replace(line.begin(), line.end(), ',', ' ');
            std::istringstream f(line.substr(line.find(' ')));
            Held h;
            f >> h.x >> h.depth >> h.z;
            held.push_back(h);
        } else if (!held.empty() && line.rfind("HY,", 0) == 0) {
            std::replace(line.begin(), line.end(), ',', ' ');
            std::istringstream f(line.substr(3));
            Hy hy;
            f >> hy.x >> hy.y >> hy.w >> hy.h >> hy.ox >> hy.oy;
            held.back().cells.push_back(hy);
        }
    }
    return held;
}

// Something of the sheet drawn within `r` pixels of (x, y).
bool DrawnNear(SDL_Surface* s, double x, double y, int r) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px >= 0 && py >= 0 && px < s->w && py < s->h && Seen(Pixel(s, px, py))) return true;
        }
    }
    return false;
}

// A holder holds the leader it seized in its hands (claws, wrappings, legs, jaws, coils): in every
// cell its hold plays while the leader is held, from the seizing to the release (the lift before a
// throw included), the holder is drawn where the held leader's middle hangs: half a leader's
// height (the leaders are drawn 128 tall) over the feet the step placing it puts, drawn at the
// holder's scale, so the leader does not float beside it or over it.
TEST(CreatureHeights, EachHolderHoldsTheLeaderItSeizedInItsHands) {
    struct Holder {
        const char* name;
        const char* code;
        const char* subCode;
        std::vector<const char*> holds;
    };
    const Holder holders[] = {
        {"ミノタウロス", "zmin", "zmin", {"wazMTH", "wazMT1b", "wazMT1"}},
        {"アヌビス", "zmin", "zminb", {"wazMT1"}},
        {"アークデーモン", "zdea", "zdea", {"waz1b"}},
        {"マミー", "zmum", "zmum", {"waz1b"}},
        {"マミー", "zmub", "zmub", {"waz1b"}},
        {"スカルスパイダー", "zsks", "zsks", {"waz2", "waz2c"}},
        {"マンイーター", "zeat", "zeat", {"waz2"}},
        {"マンイーター花", "zeab", "zeat", {"waz1b"}},
        {"雷", "zzok-E", "ztut", {"waz1", "waz2"}},
        {"蔦", "zzok-E", "ztut", {"waz1", "waz2"}},
    };
    constexpr double kLeaderMiddle = 64;
    for (const Holder& h : holders) {
        const std::string at = std::string(h.name) + " (" + h.code + " on " + h.subCode + "1) ";
        const auto kind = std::find_if(AllKinds().begin(), AllKinds().end(),
                                       [&](const Kind& k) { return k.name == h.name && k.code == h.code && k.subCode == h.subCode; });
        ASSERT_NE(kind, AllKinds().end()) << at << "is no kind of the tables";
        SDL_Surface* s = Sheet(h.subCode);
        ASSERT_NE(s, nullptr) << at;
        for (const char* hold : h.holds) {
            const std::vector<Held> steps = HeldOf(std::string(h.code) + hold);
            ASSERT_FALSE(steps.empty()) << at << hold << ": it never seizes the leader";
            for (const Held& held : steps) {
                if (held.handedOver) continue;   // its follow-up shows the leader held
                ASSERT_FALSE(held.cells.empty()) << at << hold << ": no cell shown while the leader is held";
                // The held leader's middle from the holder's ground point, in the sheet's pixels.
                const double ahead = held.x / kind->kindFactor;
                const double up = (held.depth + held.z - kLeaderMiddle) / kind->kindFactor;
                for (const Hy& c : held.cells) {
                    const double x = c.x - c.ox + ahead;
                    const double y = c.y - c.oy + up;
                    EXPECT_TRUE(DrawnNear(s, x, y, 2)) << at << hold << " (held at " << held.x << "," << held.z << "): nothing of it at "
                                                       << x << "," << y << " in the cell at " << c.x << "," << c.y << " (" << c.w
                                                       << " x " << c.h << ")";
                }
            }
        }
    }
}

// The thundercloud (the vine's and thundercloud's sheet, ztut) holds the leader in a ring of
// lightning, and the game draws the held leader in front of it: in every cell its holds play while
// they hold her, its lightning shows past the whole of her (the leaders are drawn in cells 64
// broad and 128 tall, their feet where the hold puts them): over her head, at either side of her
// waist and under her feet, so it reads wound round her, not hidden behind her.
TEST(CreatureHeights, TheThundercloudsLightningShowsRoundTheLeaderItHolds) {
    constexpr int kLeaderHalfBroad = 32, kLeaderTall = 128;
    SDL_Surface* s = Sheet("ztut");
    ASSERT_NE(s, nullptr);
    auto lightning = [](uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200; };
    // Lightning drawn in the cell within [x0, x1) x [y0, y1).
    auto shows = [&](const Hy& c, int x0, int x1, int y0, int y1) {
        for (int y = std::max(y0, c.y); y < std::min(y1, c.y + c.h); ++y)
            for (int x = std::max(x0, c.x); x < std::min(x1, c.x + c.w); ++x)
                if (Seen(Pixel(s, x, y)) && lightning(Pixel(s, x, y))) return true;
        return false;
    };
    for (const char* hold : {"waz1", "waz2"}) {
        const std::vector<Held> steps = HeldOf(std::string("zzok-E") + hold);
        ASSERT_FALSE(steps.empty()) << hold;
        for (const Held& held : steps) {
            for (const Hy& c : held.cells) {
                // The held leader's cell on the sheet (the kinds are drawn at 1).
                const int feetX = c.x - c.ox + held.x, feetY = c.y - c.oy + held.depth + held.z;
                const int left = feetX - kLeaderHalfBroad, right = feetX + kLeaderHalfBroad, head = feetY - kLeaderTall;
                const int waist = feetY - kLeaderTall / 2;
                const std::string at = std::string(hold) + " cell " + std::to_string(c.x) + "," + std::to_string(c.y) + " (" +
                                       std::to_string(c.w) + " x " + std::to_string(c.h) + "), held at " + std::to_string(held.x) + "," +
                                       std::to_string(held.z) + ": no lightning ";
                EXPECT_TRUE(shows(c, left, right, c.y, head)) << at << "over her head";
                EXPECT_TRUE(shows(c, c.x, left, waist - 8, waist + 8)) << at << "at her waist's back side";
                EXPECT_TRUE(shows(c, right, c.x + c.w, waist - 8, waist + 8)) << at << "at her waist's front side";
                EXPECT_TRUE(shows(c, left, right, feetY, c.y + c.h)) << at << "under her feet";
            }
        }
    }
}

// A holder's other motions (its entrance, its spells, its blows) keep off the cells its holds
// play while they hold the leader: those are painted with the grip closed round her, and shown
// with nobody in them they would clutch at air.
TEST(CreatureHeights, AHoldersOtherMotionsShowNoneOfItsHoldingCells) {
    const std::vector<std::pair<std::string, std::vector<const char*>>> holders = {
        {"zmin", {"wazMTH", "wazMT1b", "wazMT1"}}, {"zdea", {"waz1b"}}, {"zmum", {"waz1b"}}, {"zmub", {"waz1b"}},
        {"zsks", {"waz2", "waz2c"}},           {"zeat", {"waz2"}},   {"zeab", {"waz1b"}}, {"zzok-E", {"waz1", "waz2"}},
    };
    for (const auto& [code, holds] : holders) {
        std::vector<Hy> holding;
        for (const char* hold : holds)
            for (const Held& held : HeldOf(code + hold)) holding.insert(holding.end(), held.cells.begin(), held.cells.end());
        ASSERT_FALSE(holding.empty()) << code;
        int others = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(kKit / "data" / "stk")) {
            const std::string name = e.path().stem().string();
            if (e.path().extension() != ".qln" || name.rfind(code, 0) != 0 || !HeldOf(name).empty()) continue;
            ++others;
            for (const Hy& c : CellsOf(name)) {
                const bool grasp = std::any_of(holding.begin(), holding.end(), [&](const Hy& o) { return o.Overlaps(c); });
                EXPECT_FALSE(grasp) << name << " shows a holding cell of " << code << " at " << c.x << "," << c.y;
            }
        }
        EXPECT_GT(others, 0) << code << " has no motion but its holds";
    }
}

// ---- The spell objects ----

struct SpellCase {
    const char* name;
    const char* code;
    const char* subCode;
    bool tall;   // a pillar or a funnel: taller than broad; else a ball: as broad as tall
    bool (*colour)(uint32_t argb);
};

int R(uint32_t p) { return (p >> 16) & 0xFF; }
int G(uint32_t p) { return (p >> 8) & 0xFF; }
int B(uint32_t p) { return p & 0xFF; }
bool Icy(uint32_t p) { return B(p) > R(p) + 30 && B(p) > 150; }
bool Fiery(uint32_t p) { return R(p) > 180 && R(p) > B(p) + 80; }
bool Light(uint32_t p) { return R(p) > 220 && G(p) > 200 && B(p) < R(p); }
bool Windy(uint32_t p) { return std::abs(R(p) - G(p)) < 40 && R(p) > 150 && B(p) > 150; }

// The share of a cell's drawn pixels that are of the colour.
double ShareOf(SDL_Surface* s, const Hy& c, bool (*colour)(uint32_t)) {
    int drawn = 0, of = 0;
    for (int y = c.y; y < c.y + c.h; ++y) {
        for (int x = c.x; x < c.x + c.w; ++x) {
            const uint32_t p = Pixel(s, x, y);
            if (!Seen(p)) continue;
            ++drawn;
            if (colour(p)) ++of;
        }
    }
    return drawn == 0 ? 0 : static_cast<double>(of) / drawn;
}

TEST(SpellObjects, EachIsCutFromCellsOfItsOwnPaintedAsWhatItsNameSays) {
    const SpellCase cases[] = {
        {"火柱", "zzok-F", "zhli", true, Fiery},
        {"つむじ風", "zzok-K", "zhli", true, Windy},
        {"氷柱", "zzok-W", "zhlb", true, Icy},
        {"光の玉", "zzok-L", "zhlb", false, Light},
        {"光の玉", "zzok-L", "zwil", false, Light},
    };
    // The kind tables draw them from those sheets.
    for (const SpellCase& c : cases) {
        const bool drawn = std::any_of(AllKinds().begin(), AllKinds().end(),
                                       [&](const Kind& k) { return k.name == c.name && k.code == c.code && k.subCode == c.subCode; });
        EXPECT_TRUE(drawn) << c.name << " is not drawn from " << c.subCode << "1";
    }
    // The cells the sheet's own creatures cut.
    std::map<std::string, std::vector<Hy>> creatureCells;
    for (const Kind& k : AllKinds()) {
        if (k.code.rfind("zzok", 0) == 0) continue;
        for (const char* motion : {"kam1", "ido1", "dam1", "dow1", "huk1", "sin2"})
            for (const Hy& h : CellsOf(k.code + motion)) creatureCells[k.subCode].push_back(h);
    }
    for (const SpellCase& c : cases) {
        const std::string at = std::string(c.name) + " on " + c.subCode + "1: ";
        SDL_Surface* s = Sheet(c.subCode);
        ASSERT_NE(s, nullptr) << at;
        ASSERT_FALSE(creatureCells[c.subCode].empty()) << at;
        for (const char* motion : {"kam1", "ido1", "dam1", "dow1", "huk1", "sin2", "sta1"}) {
            const std::vector<Hy> cells = CellsOf(std::string(c.code) + motion);
            EXPECT_FALSE(cells.empty()) << at << motion;
            for (const Hy& h : cells) {
                for (const Hy& o : creatureCells[c.subCode]) {
                    EXPECT_FALSE(h.Overlaps(o)) << at << motion << " cuts " << h.x << "," << h.y << " over the creature's cell " << o.x
                                                << "," << o.y;
                }
            }
        }
        // Its standing cell: what it is, in its colours, as tall or as round as it is.
        const Hy stand = CellsOf(std::string(c.code) + "kam1").front();
        const Reach r = ReachOf(s, stand);
        ASSERT_GT(r.height, 0) << at << "a blank cell";
        EXPECT_GT(ShareOf(s, stand, c.colour), 0.4) << at << "not in its colours";
        if (c.tall) {
            EXPECT_GT(r.height, 150) << at << "a pillar stands taller than a leader";
            EXPECT_GT(r.height, 1.5 * r.width) << at;
        } else {
            // A ball: as broad as high, floating over the ground.
            EXPECT_LT(std::abs(r.extent - r.width), r.width / 6) << at << r.width << " x " << r.extent;
            EXPECT_LT(r.bottom, stand.y - stand.oy - 4) << at << "it lies on the ground";
        }
    }
}


// ---- The kinds drawn from another creature's sheet that are something else ----

bool Greyish(uint32_t p) { return std::max({R(p), G(p), B(p)}) - std::min({R(p), G(p), B(p)}) < 24; }
bool Bloom(uint32_t p) { return R(p) > 200 && G(p) > 90 && B(p) < 120; }
bool Green(uint32_t p) { return G(p) > R(p) + 20 && G(p) > B(p); }

// The first kind variant of the tables of that name, code and sheet; null for none.
const Kind* KindOf(const std::string& name, const std::string& code, const std::string& subCode) {
    const auto k = std::find_if(AllKinds().begin(), AllKinds().end(),
                                [&](const Kind& o) { return o.name == name && o.code == code && o.subCode == subCode; });
    return k == AllKinds().end() ? nullptr : &*k;
}

// The man-eater's flower, the cactus's balls and the sea bishop's statue are drawn from the
// man-eater's, the cactus's and the bishop's sheets, but are no man-eater, cactus or bishop: their
// motions cut cells of their own there, which none of the sheet's creature's motions cut, and
// those show a small flower (at its written height: the heights test above), a round ball and a
// stone statue of the bishop on a plinth, as tall as the bishop (its own visualHeight, 544, is the
// column it strikes in, not a figure).
TEST(OwnFigures, EachIsCutFromCellsOfItsOwnShowingWhatItsNameSays) {
    enum class Shape { Small, Round, Statue };
    struct Case {
        const char* name;
        const char* code;
        const char* subCode;
        const char* creature;   // the sheet's own creature
        const char* creatureCode;
        Shape shape;
    };
    const Case cases[] = {
        {"マンイーター花", "zeab", "zeat", "マンイーター", "zeat", Shape::Small},
        {"サボテン玉", "zsac", "zsab", "サボテン", "zsab", Shape::Round},
        {"彫像", "zbib", "zbis", "シービショップ", "zbis", Shape::Statue},
    };
    for (const Case& c : cases) {
        const std::string at = std::string(c.name) + " (" + c.code + " on " + c.subCode + "1): ";
        const Kind* kind = KindOf(c.name, c.code, c.subCode);
        const Kind* creatureKind = KindOf(c.creature, c.creatureCode, c.subCode);
        ASSERT_NE(kind, nullptr) << at << "no kind of the tables";
        ASSERT_NE(creatureKind, nullptr) << at << c.creature << " is no kind of the tables";
        // The cells of the sheet's own creature: every motion of its code.
        std::vector<Hy> creature;
        int motions = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(kKit / "data" / "stk")) {
            const std::string name = e.path().stem().string();
            if (e.path().extension() != ".qln") continue;
            if (kit::CreatureCodeOfTechnique(name) == c.creatureCode)
                for (const Hy& h : CellsOf(name)) creature.push_back(h);
        }
        ASSERT_FALSE(creature.empty()) << at;
        for (const fs::directory_entry& e : fs::directory_iterator(kKit / "data" / "stk")) {
            const std::string name = e.path().stem().string();
            if (e.path().extension() != ".qln" || kit::CreatureCodeOfTechnique(name) != c.code) continue;
            ++motions;
            for (const Hy& h : CellsOf(name)) {
                for (const Hy& o : creature)
                    EXPECT_FALSE(h.Overlaps(o)) << at << name << " cuts " << h.x << "," << h.y << " over " << c.creature << "'s cell " << o.x << ","
                                                << o.y;
            }
        }
        EXPECT_GT(motions, 3) << at;
        SDL_Surface* s = Sheet(c.subCode);
        ASSERT_NE(s, nullptr) << at;
        const Hy stand = CellsOf(std::string(c.code) + "kam1").front();
        const Hy creatureStand = CellsOf(std::string(c.creatureCode) + "kam1").front();
        const Reach r = ReachOf(s, stand), cr = ReachOf(s, creatureStand);
        ASSERT_GT(r.height, 0) << at << "a blank cell";
        switch (c.shape) {
            case Shape::Small:
                // A flower: a sixth of the man-eater's written height, in its bloom's colours.
                EXPECT_LT(r.height, cr.height / 4) << at;
                EXPECT_GT(ShareOf(s, stand, Bloom), 0.25) << at << "no bloom";
                break;
            case Shape::Round:
                EXPECT_LT(std::abs(r.extent - r.width), r.width / 5) << at << r.width << " x " << r.extent;
                EXPECT_GT(ShareOf(s, stand, Green), 0.4) << at << "not a cactus's green";
                EXPECT_LT(r.height, cr.height) << at << "a ball as tall as the cactus";
                break;
            case Shape::Statue: {
                // Grey stone; the living bishop it is a statue of is not. Drawn, plinth and all,
                // as tall as the bishop is written (in the game's pixels, at the statue's scale).
                EXPECT_GT(ShareOf(s, stand, Greyish), 0.75) << at << "not stone";
                EXPECT_LT(ShareOf(s, creatureStand, Greyish), 0.5) << at << "the living bishop is grey";
                const double drawn = r.height * kind->kindFactor;
                const double want = creatureKind->visualHeight * kind->kindFactor / creatureKind->kindFactor;
                EXPECT_NEAR(drawn, want, want / 10) << at << "the bishop is written " << creatureKind->visualHeight;
                EXPECT_GE(kind->visualHeight, 400) << at << "its visualHeight is no strike column any more: draw it at that height";
                break;
            }
        }
    }
}

}  // namespace
