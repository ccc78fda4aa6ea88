// kit/creature_cells.cpp: the creatures' sheet layouts by their kinds' drawn heights, and the
// spell objects' own cells (see creature_cells.h).
#include "kit/creature_cells.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace kit {

namespace {

// Each sheet's figure height: the visualHeight of the kind followed over its kindFactor (the kind
// tables of the areas). Where kinds of unlike heights share a sheet the one named is followed.
constexpr CreatureSheetHeight kHeights[] = {
    {"zang", "zang zangs", 64, "アングラール"},
    {"zant", "zant", 88, "アント (44 at 0.5)"},
    {"zbee", "zbee", 88, "ビー (44 at 0.5)"},
    {"zbis", "zbis zbib", 144, "シービショップ (彫像 on the same sheet gives 544, its statue's hit column)"},
    {"zbut", "zbut", 80, "ブタッポイー"},
    {"zdea", "zdea", 200, "アークデーモン"},
    {"zdem", "zdem", 144, "スカルデーモン"},
    {"zdyu", "zdyu", 80, "デュラハン"},
    {"zeat", "zeat zeab", 300, "マンイーター (its flower マンイーター花, 50, is cut from the same cells)"},
    {"zelk", "zelk", 44, "エルク"},
    {"zgar", "zgar", 144, "クラブデーモン"},
    {"zgob", "zgob", 80, "ゴブリン"},
    {"zgoc", "zgob", 80, "ゴブリン"},
    {"zgre", "zgre", 144, "グリーンアイ"},
    {"zgri", "zgri", 64, "グリフォン"},
    {"zhar", "zhar har", 144, "ハーピー"},
    {"zharb", "zhar harb", 144, "セイレーン"},
    {"zheb", "zhel", 80, "ガーム"},
    {"zhel", "zhel", 80, "ヘルハウンド"},
    {"zhip", "zhip", 64, "ヒポグリフ"},
    {"zhir", "zhir", 64, "リーチスライム"},
    {"zhirb", "zhir", 64, "リーチスライム"},
    {"zhit", "zhit", 64, "ヒツジッポイー"},
    {"zhlb", "zhli", 144, "ネクロマンサー"},
    {"zhli", "zhli", 144, "ネクロマンサー"},
    {"zhop", "zhop", 55, "ホッパー (44 at 0.8)"},
    {"zinu", "zinu", 64, "イヌッポイー"},
    {"zjab", "zjab", 44, "さまようサーバル (迷子のサーバル on the same sheet is written 80)"},
    {"zjag", "zjab", 44, "ジャガー"},
    {"zjer", "zjfh", 64, "アイアンジェリー"},
    {"zjfb", "zjfb", 44, "ビッグジェリー"},
    {"zjfc", "zjfb", 37, "ビッグジェリー (44 at 1.2)"},
    {"zjfh", "zjfh", 64, "ポイゾンジェリー"},
    {"zjfi", "zjfh", 64, "ブラッドジェリー"},
    {"zjfj", "zjfh", 64, "アイスジェリー"},
    {"zjfk", "zjfh", 64, "スカイジェリー"},
    {"zkob", "zkoc", 64, "コボルド"},
    {"zkoc", "zkob zkoc", 64, "コボルド"},
    {"zlib", "zlic", 128, "the lich companion (a companion's drawn height)"},
    {"zlic", "zlic", 144, "リッチ"},
    {"zlid", "zlic", 144, "リッチ"},
    {"zlie", "zlic", 144, "リッチ"},
    {"zlif", "zlic", 144, "リッチ"},
    {"zlig", "zlic", 144, "リッチ"},
    {"zlih", "zlic", 144, "リッチ"},
    {"zlii", "zlic", 144, "シャドウリッチ"},
    {"zlij", "zlic", 144, "スペクター"},
    {"zloa", "zlos", 120, "ロストボディ"},
    {"zmab", "zman", 44, "マンタ (小マンタ on the same sheet: 44 at 0.7)"},
    {"zman", "zman", 44, "マンタ"},
    {"zmil", "zmil", 64, "ミルメコレオアイアン (ミルメコレオ on the same sheet: 64 at 0.6)"},
    {"zmin", "zmin", 144, "ミノタウロス"},
    {"zminb", "zmin", 144, "アヌビス"},
    {"zmos", "zmos", 55, "モスキート (44 at 0.8)"},
    {"zmub", "zmub", 80, "マミー"},
    {"zmum", "zmum", 80, "マミー"},
    {"znek", "znek", 64, "ネコッポイー"},
    {"zsab", "zsab zsac", 64, "サボテン"},
    {"zscb", "zsco", 64, "メタルスコーピオン"},
    {"zscc", "zscc", 64, "スコーピオン"},
    {"zsco", "zsco", 64, "スコーピオンタンク"},
    {"zseab", "zseab", 64, "ホース"},
    {"zseah", "zsea", 85, "ホース (64 at 0.75)"},
    {"zseb", "zseb", 80, "セクメト武器"},
    {"zsek", "zsek", 80, "セクメト"},
    {"zsik", "zsik", 64, "シカッポイー"},
    {"zskl", "zskl", 80, "スカルファイター"},
    {"zskp", "zskp", 80, "スカルパンジー"},
    {"zsks", "zsks", 80, "スカルスパイダー"},
    {"zslb", "zsll", 80, "スカルランサー"},
    {"zsll", "zsll", 80, "スカルランサー"},
    {"zsne", "zsne", 64, "スカルスネーク"},
    {"zssl", "zssl", 80, "スカルソルジャー"},
    {"ztou", "ztou", 64, "頭骨"},
    {"ztyo", "ztyo", 64, "チョウッポイー"},
    {"zvge", "zvge", 144, "ウジャト"},
    {"zwil", "zwil", 120, "ウィルオーウィスプ"},
    {"zwlp", "zwlp", 44, "ウォーターリーパー"},
    {"zwog", "zwog", 64, "ウッドゴブリン"},
    {"zwrb", "zwra", 144, "スカルレイス"},
    {"zwyb", "zwyv", 80, "サラマンダー (アイスドラゴン on the same sheet: 80 at 0.5)"},
    {"zwyc", "zwyv", 80, "ゴールドドラゴン"},
    {"zwyv", "zwyv", 80, "ワイバーン"},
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

const CreatureSheetHeight* HeightOfSheet(std::string_view code) {
    for (const CreatureSheetHeight& h : kHeights)
        if (h.sheet == code) return &h;
    return nullptr;
}

// The sheets whose cells must be alike because some technique code cuts two of them (a code's
// files cut every sheet its kinds draw from): the sheet's own and every sheet linked through a
// code, as sub-codes.
std::vector<std::string> LinkedSheets(std::string_view sheet) {
    std::set<std::string> sheets{std::string(sheet)};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const CreatureSheetHeight& h : kHeights) {
            if (sheets.count(std::string(h.sheet)) != 0) continue;
            for (const std::string& code : Words(h.codes)) {
                const bool linked = std::any_of(sheets.begin(), sheets.end(), [&](const std::string& s) {
                    const CreatureSheetHeight* o = HeightOfSheet(s);
                    return o != nullptr && HasWord(o->codes, code);
                });
                if (linked) {
                    sheets.insert(std::string(h.sheet));
                    grew = true;
                    break;
                }
            }
        }
    }
    return {sheets.begin(), sheets.end()};
}

// The box a sheet's figure is drawn in for its height, and how far the figure reaches.
struct Fitted {
    double box = 64;
    FigureReach reach;
};

std::mutex gLock;
std::map<std::string, Fitted> gFitted;           // sheet code -> its figure's box
std::map<std::string, CellBlock> gCreatureBlock;  // sheet code -> its creature block (no origin yet)

Fitted FitSheet(const BuildOptions& options, const std::string& code) {
    {
        const std::lock_guard<std::mutex> hold(gLock);
        const auto it = gFitted.find(code);
        if (it != gFitted.end()) return it->second;
    }
    const CreatureSheetHeight* h = HeightOfSheet(code);
    Fitted f;
    // The figure's size grows with its box: measured in a box of 256, scaled to the height, then
    // measured again and set right (the outline and the rounding do not scale).
    constexpr double kTrial = 256;
    FigureReach r = MeasureCreatureFigure(options, code + "1", kTrial);
    f.box = r.stand > 0 ? kTrial * h->figureHeight / r.stand : kTrial;
    r = MeasureCreatureFigure(options, code + "1", f.box);
    if (r.stand > 0) f.box *= h->figureHeight / r.stand;
    f.reach = MeasureCreatureFigure(options, code + "1", f.box);
    const std::lock_guard<std::mutex> hold(gLock);
    gFitted[code] = f;
    return f;
}

// The creature block of a sheet: cells as large as the largest reach of the sheets linked to it,
// the figure standing on the cell's floor, centred across.
CellBlock CreatureBlockOf(const BuildOptions& options, const std::string& code) {
    {
        const std::lock_guard<std::mutex> hold(gLock);
        const auto it = gCreatureBlock.find(code);
        if (it != gCreatureBlock.end()) return it->second;
    }
    constexpr int kMargin = 3;
    double up = 0, side = 0;
    for (const std::string& sheet : LinkedSheets(code)) {
        const Fitted f = FitSheet(options, sheet);
        up = std::max(up, f.reach.up);
        side = std::max({side, f.reach.left, f.reach.right});
    }
    CellBlock b;
    b.w = 2 * (static_cast<int>(std::ceil(side)) + kMargin);
    b.h = static_cast<int>(std::ceil(up)) + kMargin;
    b.box = FitSheet(options, code).box;
    b.twoBands = 8 * b.h > 2048;
    const std::lock_guard<std::mutex> hold(gLock);
    gCreatureBlock[code] = b;
    return b;
}

// The spell objects' blocks: right of the widest creature block of the sheets they are drawn
// from, one beside the other in the table's order.
std::vector<std::pair<const SpellObjectCells*, CellBlock>> SpellBlocks(const BuildOptions& options) {
    std::vector<std::pair<const SpellObjectCells*, CellBlock>> blocks;
    std::map<std::string, int> right;   // sheet code -> the right edge taken so far
    for (const SpellObjectCells& s : kSpellObjects) {
        int x = 0;
        for (const std::string& sheet : Words(s.sheets)) {
            auto it = right.find(sheet);
            if (it == right.end()) {
                const int creature = HeightOfSheet(sheet) != nullptr ? CreatureBlockOf(options, sheet).Right() : 0;
                it = right.emplace(sheet, creature).first;
            }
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

}  // namespace

std::span<const CreatureSheetHeight> CreatureSheetHeights() { return kHeights; }

namespace {

// A hold row of the technique manifest: the codes it is written for, its seizing offsets and
// whether it throws.
struct HoldRow {
    std::string codes;
    int hx = 40, hz = -16;   // the hold template's defaults
    bool throws = true;
};

// The manifest's hold rows in order, read once per content folder (the painters ask for every
// sheet and technique, from several threads).
const std::vector<HoldRow>& HoldRowsOf(const BuildOptions& options) {
    static std::mutex lock;
    static std::map<std::string, std::vector<HoldRow>> read;
    const std::lock_guard<std::mutex> guard(lock);
    const std::filesystem::path path = options.contentFolder / "techniques.tsv";
    auto [it, fresh] = read.try_emplace(path.string());
    if (!fresh) return it->second;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 4 || (cells[1] != "hold" && cells[1] != "+hold")) continue;
        HoldRow h;
        h.codes = cells[2];
        for (const std::string& token : Words(cells[3])) {
            if (token.rfind("holdx=", 0) == 0) h.hx = std::stoi(token.substr(6));
            if (token.rfind("holdz=", 0) == 0) h.hz = std::stoi(token.substr(6));
            if (token.rfind("throw=", 0) == 0) h.throws = std::stoi(token.substr(6)) != 0;
        }
        it->second.push_back(h);
    }
    return it->second;
}

// Where each hold of the technique manifest the code carries holds the leader, in the manifest's
// order (see HoldHandOf); with `lifts`, where each hold that throws lifts it before the throw.
std::vector<HoldHand> HoldsOfCode(const BuildOptions& options, std::string_view code, bool lifts = false) {
    std::vector<HoldHand> holds;
    for (const HoldRow& h : HoldRowsOf(options)) {
        if (!HasWord(h.codes, code)) continue;
        if (!lifts) {
            holds.push_back({static_cast<double>(h.hx), h.hz - kHeldMiddle});
        } else if (h.throws) {
            holds.push_back({static_cast<double>(LiftAhead(h.hx)), h.hz - kLiftRise - kHeldMiddle});
        }
    }
    return holds;
}

// The technique codes that cut a sheet ("zmin1" or "zmin"), the grid holders' included.
std::string_view CodesOfSheet(std::string_view sheet) {
    const std::string code = SheetCode(sheet);
    if (const CreatureSheetHeight* h = HeightOfSheet(code)) return h->codes;
    if (const GridHoldCells* g = GridHoldCellsOfSheet(code)) return g->codes;
    return {};
}

// Each unlike place of the holds (or lifts) of the codes cutting the sheet.
std::vector<HoldHand> HandsOfSheet(const BuildOptions& options, std::string_view sheet, bool lifts) {
    std::vector<HoldHand> hands;
    for (const std::string& c : Words(CodesOfSheet(sheet))) {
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

std::vector<HoldHand> HoldHandsOfSheet(const BuildOptions& options, std::string_view sheet) {
    return HandsOfSheet(options, sheet, false);
}
std::vector<HoldHand> LiftHandsOfSheet(const BuildOptions& options, std::string_view sheet) {
    return HandsOfSheet(options, sheet, true);
}

SheetCell CellBlock::Cell(int row, int column) const {
    const int r = row % 8, c = column % 4;
    if (twoBands) return {x + (r / 4 * 4 + c) * w, y + (r % 4) * h, w, h};
    return {x + c * w, y + r * h, w, h};
}

std::vector<CellBlock> CreatureBlocksOfSheet(const BuildOptions& options, std::string_view sheet) {
    const std::string code = SheetCode(sheet);
    std::vector<CellBlock> blocks;
    if (HeightOfSheet(code) != nullptr) blocks.push_back(CreatureBlockOf(options, code));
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
    for (const CreatureSheetHeight& h : kHeights) {
        if (h.sheet == code && HasWord(h.codes, code)) {
            block = CreatureBlockOf(options, std::string(h.sheet));
            return true;
        }
    }
    for (const CreatureSheetHeight& h : kHeights) {
        if (HasWord(h.codes, code)) {
            block = CreatureBlockOf(options, std::string(h.sheet));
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
    for (const CreatureSheetHeight& h : kHeights)
        for (const std::string& code : Words(h.codes)) consider(code);
    return best;
}

}  // namespace kit
