// kit/creature_cells.cpp: the creatures' sheet layouts by their kinds' drawn heights, and the
// spell objects' own cells (see creature_cells.h).
#include "kit/creature_cells.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "shell/reset.h"

namespace kit {

namespace {

// The blocks of creature cells, each on its sheet (the kind tables' sub-code) with the technique
// codes that cut it. A block's figure stands as tall as the kinds drawing it are written
// (visualHeight over kindFactor, in the sheet's pixels: KindVariants); where they are written at
// several heights (one kind at several scale factors, or several kinds), the one most map sets
// draw it at, or that of the kind named (kinds of unlike heights drawn from one kind's cells).
// A sheet's first row is its block at the sheet's left; a second row of the sheet lies right of it
// (the bomb beetle's cells beside the bomb bat's), with the body its kind's name says: the kinds
// the tables draw from another creature's sheet that are something else than that creature (the
// flower the man-eater grows, the balls the cactus throws, the stone statue of the sea bishop)
// cut cells of their own there, each painted as what its name says.
constexpr CreatureBlockRow kBlocks[] = {
    {"zang", "zang zangs", ""},
    {"zant", "zant", ""},
    {"zbee", "zbee", ""},
    {"zbis", "zbis", ""},
    {"zbis", "zbib", "彫像", "シービショップ"},
    {"zbut", "zbut", ""},
    {"zdea", "zdea", ""},
    {"zdem", "zdem", ""},
    {"zdyu", "zdyu", ""},
    {"zeat", "zeat", ""},
    {"zeat", "zeab", ""},
    {"zelk", "zelk", ""},
    {"zgar", "zgar", ""},
    {"zgob", "zgob", ""},
    {"zgoc", "zgob", ""},
    {"zgre", "zgre", ""},
    {"zgri", "zgri", ""},
    {"zhar", "zhar har", ""},
    {"zharb", "zhar harb", ""},
    {"zheb", "zhel", ""},
    {"zhel", "zhel", ""},
    {"zhip", "zhip", ""},
    {"zhir", "zhir", ""},
    {"zhirb", "zhir", ""},
    {"zhit", "zhit", ""},
    {"zhlb", "zhli", ""},
    {"zhli", "zhli", ""},
    {"zhop", "zhop", ""},
    {"zinu", "zinu", ""},
    {"zjab", "zjab", "さまようサーバル"},
    {"zjag", "zjab", ""},
    {"zjer", "zjfh", ""},
    {"zjfb", "zjfb", ""},
    {"zjfc", "zjfb", ""},
    {"zjfh", "zjfh", ""},
    {"zjfi", "zjfh", ""},
    {"zjfj", "zjfh", ""},
    {"zjfk", "zjfh", ""},
    {"zkob", "zkoc", ""},
    {"zkoc", "zkob zkoc", ""},
    {"zkom", "zkom", ""},
    {"zkom", "zkomb", ""},
    {"zkomb", "zkom", ""},
    {"zlib", "zlic", ""},
    {"zlic", "zlic", ""},
    {"zlid", "zlic", ""},
    {"zlie", "zlic", ""},
    {"zlif", "zlic", ""},
    {"zlig", "zlic", ""},
    {"zlih", "zlic", ""},
    {"zlii", "zlic", ""},
    {"zlij", "zlic", ""},
    {"zloa", "zlos", ""},
    {"zmab", "zman", ""},
    {"zman", "zman", ""},
    {"zmil", "zmil", ""},
    {"zmin", "zmin", ""},
    {"zminb", "zmin", ""},
    {"zmos", "zmos", ""},
    {"zmub", "zmub", ""},
    {"zmum", "zmum", ""},
    {"znek", "znek", ""},
    {"zsab", "zsab", ""},
    {"zsab", "zsac", ""},
    {"zscb", "zsco", ""},
    {"zscc", "zscc", ""},
    {"zsco", "zsco", ""},
    {"zseab", "zseab", ""},
    {"zseah", "zsea", ""},
    {"zseb", "zseb", ""},
    {"zsek", "zsek", ""},
    {"zsik", "zsik", ""},
    {"zskl", "zskl", ""},
    {"zskp", "zskp", ""},
    {"zsks", "zsks", ""},
    {"zslb", "zsll", ""},
    {"zsll", "zsll", ""},
    {"zsne", "zsne", ""},
    {"zssl", "zssl", ""},
    {"ztou", "ztou", ""},
    {"ztyo", "ztyo", ""},
    {"zval", "zval", ""},
    {"zvge", "zvge", ""},
    {"zwil", "zwil", ""},
    {"zwlp", "zwlp", ""},
    {"zwog", "zwog", ""},
    {"zwrb", "zwra", ""},
    {"zwyb", "zwyv", ""},
    {"zwyc", "zwyv", ""},
    {"zwyv", "zwyv", ""},
};

// The spell objects, as tall as what they are: the pillars about a leader and a half, the ball
// the size of a head and shoulders, floating. (Their kinds' visualHeight, 400, is the column they
// hit in, not their picture.)
constexpr SpellObjectCells kSpellObjects[] = {
    {"zzok-F", "zhli", SpellObject::FirePillar, 96, 192},
    {"zzok-K", "zhli", SpellObject::Whirlwind, 112, 184},
    {"zzok-W", "zhlb", SpellObject::IcePillar, 80, 184},
    {"zzok-L", "zhlb zwil", SpellObject::LightBall, 96, 112},
};

// The grid holders' own hold cells. The thundercloud's ring of lightning winds round the whole
// leader it holds, over her head and under her feet: the lift hangs her middle 124 over its
// ground point (her head 188), so the cells are 256 tall and 128 broad, in the sheet's right half,
// which the grid's four columns of poses leave free.
constexpr GridHoldCells kGridHoldCells[] = {
    {"ztut", "zzok-E", 256, 0, 128, 256},
};

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool HasWord(std::string_view text, std::string_view word) {
    for (const std::string& w : Words(text))
        if (w == word) return true;
    return false;
}

std::string SheetCode(std::string_view sheet) {
    std::string s(sheet);
    if (!s.empty() && s.back() == '1') s.pop_back();
    return s;
}

std::string FactorText(double f) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << f;
    std::string t = out.str();
    while (t.size() > 3 && t.back() == '0') t.pop_back();
    return t;
}

// Each block's figure height from the kind tables: the kinds drawing its sheet with its codes
// (those of the name the row gives, where it gives one; the kind of the sheet it is sized as,
// where it names one), grouped by the height they need in the sheet's pixels; the group drawn in
// the most map sets (where two tie, the one nearer the sheet's own scale, then the taller). A
// sheet no kind table draws is a companion's: its drawn height.
std::vector<CreatureSheetHeight> ComputeHeights() {
    std::vector<CreatureSheetHeight> heights;
    for (const CreatureBlockRow& row : kBlocks) {
        struct Group {
            std::set<int> mapSets;
            double factor = 1;   // the factor nearest 1 among its variants
            const KindVariant* first = nullptr;
        };
        std::map<int, Group> groups;   // pixels in the sheet -> its variants
        for (const KindVariant& v : KindVariants()) {
            if (v.subCode != row.sheet) continue;
            if (!row.sizedAs.empty()) {
                if (v.name != row.sizedAs) continue;
            } else {
                if (!HasWord(row.codes, v.code)) continue;
                if (!row.followed.empty() && v.name != row.followed) continue;
            }
            if (v.kindFactor <= 0) continue;
            Group& g = groups[static_cast<int>(std::lround(v.visualHeight / v.kindFactor))];
            g.mapSets.insert(v.mapSets.begin(), v.mapSets.end());
            if (g.first == nullptr || std::abs(std::log(v.kindFactor)) < std::abs(std::log(g.factor))) {
                g.factor = v.kindFactor;
                g.first = &v;
            }
        }
        CreatureSheetHeight h;
        h.sheet = std::string(row.sheet);
        h.codes = std::string(row.codes);
        h.named = !row.followed.empty();
        const Group* best = nullptr;
        int bestPixels = 0;
        for (const auto& [pixels, g] : groups) {
            const bool better = best == nullptr || g.mapSets.size() > best->mapSets.size() ||
                                (g.mapSets.size() == best->mapSets.size() &&
                                 (std::abs(std::log(g.factor)) < std::abs(std::log(best->factor)) ||
                                  (std::abs(std::log(g.factor)) == std::abs(std::log(best->factor)) && pixels > bestPixels)));
            if (better) {
                best = &g;
                bestPixels = pixels;
            }
        }
        if (best != nullptr) {
            h.figureHeight = bestPixels;
            h.kind = best->first->name;
            h.kindFactor = best->factor;
            h.followed = best->first->name + " at " + FactorText(best->factor) + " (" + std::to_string(best->mapSets.size()) + " map set" +
                         (best->mapSets.size() == 1 ? "" : "s") + ")";
        } else {
            for (const KindVariant& c : CompanionVariants()) {
                if (c.subCode != row.sheet || !HasWord(row.codes, c.code)) continue;
                h.figureHeight = c.visualHeight;
                h.kind = c.name;
                h.kindFactor = 1;
                h.followed = "the companion " + c.name;
                break;
            }
        }
        if (h.figureHeight <= 0) {
            throw KitError("creature cells: no kind of the kind tables draws " + h.sheet + "1 with " + h.codes +
                           (row.followed.empty() ? std::string() : " named " + std::string(row.followed)));
        }
        heights.push_back(std::move(h));
    }
    return heights;
}

const std::vector<CreatureSheetHeight>& Heights() {
    static const std::vector<CreatureSheetHeight> heights = ComputeHeights();
    return heights;
}

// The rows of a sheet's blocks, left to right.
std::vector<size_t> RowsOfSheet(std::string_view code) {
    std::vector<size_t> rows;
    for (size_t k = 0; k < std::size(kBlocks); ++k)
        if (kBlocks[k].sheet == code) rows.push_back(k);
    return rows;
}

// The blocks whose cells must be alike because some technique code cuts two of them (a code's
// files cut every sheet its kinds draw from): the row's own and every row linked through a code.
std::vector<size_t> LinkedRows(size_t row) {
    std::set<size_t> rows{row};
    bool grew = true;
    while (grew) {
        grew = false;
        for (size_t k = 0; k < std::size(kBlocks); ++k) {
            if (rows.count(k) != 0) continue;
            for (const std::string& code : Words(kBlocks[k].codes)) {
                const bool linked = std::any_of(rows.begin(), rows.end(), [&](size_t r) { return HasWord(kBlocks[r].codes, code); });
                if (linked) {
                    rows.insert(k);
                    grew = true;
                    break;
                }
            }
        }
    }
    return {rows.begin(), rows.end()};
}

// The box a block's figure is drawn in for its height, and how far the figure reaches.
struct Fitted {
    double box = 64;
    FigureReach reach;
};

std::mutex gLock;
std::map<size_t, Fitted> gFitted;           // block row -> its figure's box
std::map<size_t, CellBlock> gCreatureBlock;  // block row -> its creature block

// The kind whose look a block other than its sheet's first shows (its own body): the kind the row
// names, else the first kind drawing it; "" for a sheet's first block (the sheet's own creature).
std::string LookOfRow(size_t row) {
    const std::vector<size_t> rows = RowsOfSheet(kBlocks[row].sheet);
    if (rows.empty() || rows.front() == row) return {};
    if (!kBlocks[row].followed.empty()) return std::string(kBlocks[row].followed);
    return Heights()[row].kind;
}

Fitted FitRow(const BuildOptions& options, size_t row) {
    {
        const std::lock_guard<std::mutex> hold(gLock);
        const auto it = gFitted.find(row);
        if (it != gFitted.end()) return it->second;
    }
    const double height = Heights()[row].figureHeight;
    const std::string sheet = std::string(kBlocks[row].sheet) + "1";
    const std::string look = LookOfRow(row);
    const std::string_view codes = kBlocks[row].codes;
    Fitted f;
    // The figure's size grows with its box: measured in a box of 256, scaled to the height, then
    // measured again and set right (the outline and the rounding do not scale).
    constexpr double kTrial = 256;
    FigureReach r = MeasureCreatureFigure(options, sheet, kTrial, look, codes);
    f.box = r.stand > 0 ? kTrial * height / r.stand : kTrial;
    r = MeasureCreatureFigure(options, sheet, f.box, look, codes);
    if (r.stand > 0) f.box *= height / r.stand;
    f.reach = MeasureCreatureFigure(options, sheet, f.box, look, codes);
    const std::lock_guard<std::mutex> hold(gLock);
    gFitted[row] = f;
    return f;
}

// The creature block of a row: cells as large as the largest reach of the rows linked to it,
// the figure standing on the cell's floor, centred across; right of the sheet's blocks before it.
CellBlock CreatureBlockOf(const BuildOptions& options, size_t row) {
    {
        const std::lock_guard<std::mutex> hold(gLock);
        const auto it = gCreatureBlock.find(row);
        if (it != gCreatureBlock.end()) return it->second;
    }
    constexpr int kMargin = 3;
    double up = 0, side = 0;
    for (const size_t linked : LinkedRows(row)) {
        const Fitted f = FitRow(options, linked);
        up = std::max(up, f.reach.up);
        side = std::max({side, f.reach.left, f.reach.right});
    }
    CellBlock b;
    for (const size_t before : RowsOfSheet(kBlocks[row].sheet)) {
        if (before == row) break;
        b.x = std::max(b.x, CreatureBlockOf(options, before).Right());
    }
    b.w = 2 * (static_cast<int>(std::ceil(side)) + kMargin);
    b.h = static_cast<int>(std::ceil(up)) + kMargin;
    b.box = FitRow(options, row).box;
    b.twoBands = 8 * b.h > 2048;
    b.look = LookOfRow(row);
    b.codes = std::string(kBlocks[row].codes);
    const std::lock_guard<std::mutex> hold(gLock);
    gCreatureBlock[row] = b;
    return b;
}

// The right edge of a sheet's creature blocks (0 for none).
int CreatureBlocksRight(const BuildOptions& options, std::string_view code) {
    int right = 0;
    for (const size_t row : RowsOfSheet(code)) right = std::max(right, CreatureBlockOf(options, row).Right());
    return right;
}

// The spell objects' blocks: right of the creature blocks of the sheets they are drawn from, one
// beside the other in the table's order.
std::vector<std::pair<const SpellObjectCells*, CellBlock>> SpellBlocks(const BuildOptions& options) {
    std::vector<std::pair<const SpellObjectCells*, CellBlock>> blocks;
    std::map<std::string, int> right;   // sheet code -> the right edge taken so far
    for (const SpellObjectCells& s : kSpellObjects) {
        int x = 0;
        for (const std::string& sheet : Words(s.sheets)) {
            auto it = right.find(sheet);
            if (it == right.end()) it = right.emplace(sheet, CreatureBlocksRight(options, sheet)).first;
            x = std::max(x, it->second);
        }
        CellBlock b;
        b.x = x;
        b.w = s.w;
        b.h = s.h;
        b.box = std::min(s.w, s.h);
        b.object = s.object;
        for (const std::string& sheet : Words(s.sheets)) right[sheet] = b.Right();
        blocks.emplace_back(&s, b);
    }
    return blocks;
}

// Every kind variant of the areas' kind tables: each area's map set built as the game builds it,
// its kinds read; the game's state reset before and after.
std::vector<KindVariant> ReadKindVariants() {
    std::vector<KindVariant> variants;
    for (const game::MapSetOfArea& area : game::kMapSetOfArea) {
        game::ResetAllGameState();
        game::AreaName = std::string(area.area);
        game::BuildMapSet(area.mapSet);
        for (const game::MonsterKindRecord& k : game::MonsterKinds) {
            if (k.code.empty() || k.code == "non" || k.subCode.empty() || k.subCode == "non") continue;
            const double factor = k.kindFactor;
            auto it = std::find_if(variants.begin(), variants.end(), [&](const KindVariant& v) {
                return v.name == k.name && v.code == k.code && v.subCode == k.subCode && v.visualHeight == k.visualHeight &&
                       v.kindFactor == factor;
            });
            if (it == variants.end()) it = variants.insert(variants.end(), KindVariant{k.name, k.code, k.subCode, k.visualHeight, factor, {}});
            if (std::find(it->mapSets.begin(), it->mapSets.end(), area.mapSet) == it->mapSets.end()) it->mapSets.push_back(area.mapSet);
        }
    }
    game::ResetAllGameState();
    return variants;
}

}  // namespace

const std::vector<KindVariant>& KindVariants() {
    static const std::vector<KindVariant> variants = ReadKindVariants();
    return variants;
}

const std::vector<KindVariant>& CompanionVariants() {
    static const std::vector<KindVariant> companions = [] {
        std::vector<KindVariant> all;
        game::InitCompanions();
        for (int kind = 1; kind <= game::kCompanionKinds; ++kind) {
            const game::CompanionRecord& c = game::Companions[static_cast<size_t>(kind)];
            all.push_back({c.code, c.code, c.subCode, c.geometry[2], 1.0, {}});
        }
        game::ResetAllGameState();
        return all;
    }();
    return companions;
}

const std::vector<CreatureSheetHeight>& CreatureSheetHeights() { return Heights(); }

namespace {

// The manifest's holds in order, read once per content folder (the painters ask for every
// sheet and technique, from several threads).
const std::vector<TechniqueHold>& HoldsOf(const BuildOptions& options) {
    static std::mutex lock;
    static std::map<std::string, std::vector<TechniqueHold>> read;
    const std::lock_guard<std::mutex> guard(lock);
    const std::string key = options.contentFolder.string();
    auto [it, fresh] = read.try_emplace(key);
    if (fresh) it->second = TechniqueHolds(options);
    return it->second;
}

// Where each hold of the technique manifest the code carries holds the leader, in the manifest's
// order (see HoldHandOf); with `lifts`, where each hold that throws lifts it before the throw.
std::vector<HoldHand> HoldsOfCode(const BuildOptions& options, std::string_view code, bool lifts = false) {
    std::vector<HoldHand> holds;
    for (const TechniqueHold& h : HoldsOf(options)) {
        if (h.code != code) continue;
        if (!lifts) {
            holds.push_back({static_cast<double>(h.holdx), h.holdz - kHeldMiddle});
        } else if (h.throws) {
            holds.push_back({static_cast<double>(LiftAhead(h.holdx)), h.holdz - kLiftRise - kHeldMiddle});
        }
    }
    return holds;
}

// Each unlike place of the holds (or lifts) of the codes.
std::vector<HoldHand> HandsOfCodes(const BuildOptions& options, std::string_view codes, bool lifts) {
    std::vector<HoldHand> hands;
    for (const std::string& c : Words(codes)) {
        for (const HoldHand& h : HoldsOfCode(options, c, lifts)) {
            const bool known = std::any_of(hands.begin(), hands.end(), [&](const HoldHand& o) { return o.x == h.x && o.y == h.y; });
            if (!known) hands.push_back(h);
        }
    }
    return hands;
}

}  // namespace

bool HoldHandOf(const BuildOptions& options, std::string_view code, double& x, double& y) {
    const std::vector<HoldHand> holds = HoldsOfCode(options, code);
    if (holds.empty()) return false;
    x = holds.front().x;
    y = holds.front().y;
    return true;
}
bool LiftHandOf(const BuildOptions& options, std::string_view code, double& x, double& y) {
    const std::vector<HoldHand> lifts = HoldsOfCode(options, code, true);
    if (lifts.empty()) return false;
    x = lifts.front().x;
    y = lifts.front().y;
    return true;
}
std::span<const SpellObjectCells> SpellObjectCellTable() { return kSpellObjects; }

bool GridHoldCells::Cell(int row, int column, SheetCell& cell) const {
    int k = -1;
    if (row % 8 == 5 && column % 4 >= 1) k = column % 4 - 1;   // the hold cells
    if (row % 8 == 7 && column % 4 == 1) k = 3;                 // the lift cell
    if (k < 0) return false;
    cell = {x + (k % 2) * w, y + (k / 2) * h, w, h};
    return true;
}
std::span<const GridHoldCells> GridHoldCellTable() { return kGridHoldCells; }
const GridHoldCells* GridHoldCellsOfSheet(std::string_view sheet) {
    const std::string code = SheetCode(sheet);
    for (const GridHoldCells& g : kGridHoldCells)
        if (g.sheet == code) return &g;
    return nullptr;
}
const GridHoldCells* GridHoldCellsOfCode(std::string_view code) {
    for (const GridHoldCells& g : kGridHoldCells)
        if (HasWord(g.codes, code)) return &g;
    return nullptr;
}

std::vector<HoldHand> HoldHandsOfCodes(const BuildOptions& options, std::string_view codes) {
    return HandsOfCodes(options, codes, false);
}
std::vector<HoldHand> LiftHandsOfCodes(const BuildOptions& options, std::string_view codes) {
    return HandsOfCodes(options, codes, true);
}

SheetCell CellBlock::Cell(int row, int column) const {
    const int r = row % 8, c = column % 4;
    if (twoBands) return {x + (r / 4 * 4 + c) * w, y + (r % 4) * h, w, h};
    return {x + c * w, y + r * h, w, h};
}

std::vector<CellBlock> CreatureBlocksOfSheet(const BuildOptions& options, std::string_view sheet) {
    const std::string code = SheetCode(sheet);
    std::vector<CellBlock> blocks;
    for (const size_t row : RowsOfSheet(code)) blocks.push_back(CreatureBlockOf(options, row));
    for (const auto& [spell, block] : SpellBlocks(options)) {
        if (HasWord(spell->sheets, code)) blocks.push_back(block);
    }
    return blocks;
}

bool CreatureBlockOfCode(const BuildOptions& options, std::string_view code, CellBlock& block) {
    for (const auto& [spell, b] : SpellBlocks(options)) {
        if (spell->code == code) {
            block = b;
            return true;
        }
    }
    // A creature code: the block of its own sheet (the sheet named as the code) or else the first
    // sheet it draws on. The sheets it links have cells alike; the figure's box is that sheet's
    // (where an armed code's weapon is laid).
    for (size_t row = 0; row < std::size(kBlocks); ++row) {
        if (kBlocks[row].sheet == code && HasWord(kBlocks[row].codes, code)) {
            block = CreatureBlockOf(options, row);
            return true;
        }
    }
    for (size_t row = 0; row < std::size(kBlocks); ++row) {
        if (HasWord(kBlocks[row].codes, code)) {
            block = CreatureBlockOf(options, row);
            return true;
        }
    }
    return false;
}

std::string CreatureCodeOfTechnique(std::string_view name) {
    std::string best;
    auto consider = [&](std::string_view code) {
        if (code.size() > best.size() && name.substr(0, code.size()) == code) best = std::string(code);
    };
    for (const SpellObjectCells& s : kSpellObjects) consider(s.code);
    for (const CreatureBlockRow& h : kBlocks)
        for (const std::string& code : Words(h.codes)) consider(code);
    return best;
}

}  // namespace kit
