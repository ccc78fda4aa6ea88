// Creatures that are different kinds look different: the painted stand cells of kinds that used to
// share one picture (the lion-headed goddess and the jaguar, the griffin and the hippogriff, the
// specter and the skull wraith, the shadow lich and the necromancer, the necromancer and the
// liches of the shrines it walks, the jaguar companion's black panther and the forests' jaguar,
// the scorpion tank and the scorpion, the ant-lion and the jaguar, the wood goblin and the goblin,
// the bomb beetle and the bomb bat, the cactus and its balls, the man-eater and its flowers on
// their shared sheets) are pictures of their own with outlines of their own, and character 2's
// four somersault cells show the body turning over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/cast.h"
#include "kit/census.h"
#include "kit/creature_cells.h"
#include "kit/figures.h"
#include "kit/kit.h"
#include "kit_surface.h"
#include "party/leader_pose_tables.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

kit::BuildOptions Options() {
    kit::BuildOptions options;
    options.contentFolder = kContent;
    options.fontFile = GAME_TEXT_FONT_PATH;
    options.glyphFontFile = GAME_GLYPH_FONT_PATH;
    return options;
}

const kit::PictureSpec& SpecOf(const std::string& name) {
    static const std::vector<kit::PictureSpec> pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    for (const kit::PictureSpec& p : pictures)
        if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
}

// Which pixels of a rectangle of a sheet are drawn (its outline filled), and their colours.
struct Cell {
    int w = 0, h = 0;
    std::vector<bool> mask;
    std::vector<uint32_t> colour;
    bool At(int x, int y) const { return mask[static_cast<size_t>(y * w + x)]; }
    int Drawn() const { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }
};

Cell CellOf(const std::string& sheet, int x0, int y0, int w, int h) {
    kittest::Surface s = kittest::LoadBuilt(SpecOf(sheet));
    if (!s) throw std::runtime_error(sheet + " does not decode");
    Cell c;
    c.w = w;
    c.h = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = kittest::Pixel(s.get(), x0 + x, y0 + y);
            c.mask.push_back(kittest::Seen(p));
            c.colour.push_back(p);
        }
    }
    return c;
}

// The share of the pixels drawn in either cell that only one of them draws (0 for one outline,
// 1 for outlines that nowhere meet). Cells of unlike sizes are compared on the larger one's grid,
// each scaled to it.
double OutlineApart(const Cell& a, const Cell& b) {
    const int w = std::max(a.w, b.w), h = std::max(a.h, b.h);
    int either = 0, one = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inA = a.At(x * a.w / w, y * a.h / h), inB = b.At(x * b.w / w, y * b.h / h);
            either += inA || inB;
            one += inA != inB;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

// The stand cell of a creature sheet (the top-left cell: the stance's first), as large as the
// census's cut at the sheet's corner (the kit lays each sheet by its kind's height).
Cell StandCell(const std::string& sheet, int column = 0) {
    int w = 64, h = 64;
    for (const kit::CensusCut& c : kit::CensusCutsOf(Options(), sheet + ".qas")) {
        if (c.rect.x != 0 || c.rect.y != 0) continue;
        w = c.rect.w;
        h = c.rect.h;
        break;
    }
    return CellOf(sheet, w * column, 0, w, h);
}

TEST(Lookalikes, KindsThatSharedOnePictureNowHaveOutlinesOfTheirOwn) {
    struct Pair {
        const char* a;
        const char* b;
        const char* who;
    };
    const Pair pairs[] = {
        {"zsek1", "zjag1", "セクメト / ジャガー"},
        {"zgri1", "zhip1", "グリフォン / ヒポグリフ"},
        {"zlij1", "zwrb1", "スペクター / スカルレイス"},
        {"zlii1", "zhli1", "シャドウリッチ / ネクロマンサー"},
        // The necromancer walks the earth, fire and wind shrines (zhli1) and the water shrine
        // (zhlb1) among their liches.
        {"zhli1", "zlih1", "ネクロマンサー / リッチ"},
        {"zhlb1", "zlie1", "ネクロマンサー / リッチ"},
        {"zjab1", "zjag1", "仲間のジャガー / ジャガー"},
        {"zsco1", "zscc1", "スコーピオンタンク / スコーピオン"},
        {"zmil1", "zjag1", "ミルメコレオ / ジャガー"},
        {"zwog1", "zgob1", "ウッドゴブリン / ゴブリン"},
    };
    for (const Pair& p : pairs) {
        const Cell a = StandCell(p.a), b = StandCell(p.b);
        ASSERT_GT(a.Drawn(), 200) << p.a;
        ASSERT_GT(b.Drawn(), 200) << p.b;
        // A tint or a shifted pixel or two is no picture of its own: a third of the drawn pixels
        // at least lie in one outline only.
        EXPECT_GT(OutlineApart(a, b), 0.33) << p.who << ": " << p.a << " and " << p.b << " stand as one outline";
    }
}

TEST(Lookalikes, EachNamedKindIsDrawnWithTheBodyItsNameSays) {
    const kit::BuildOptions options = Options();
    using B = kit::Body;
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zsek1"), B::Lioness);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zjag1"), B::BigCat);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zgri1"), B::Griffin);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zhip1"), B::Hippogriff);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zlij1"), B::Ghost);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zwrb1"), B::Wraith);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zkom1"), B::Bat);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zhli1"), B::Necromancer);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zhlb1"), B::Necromancer);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zlih1"), B::Caster);
    EXPECT_EQ(kit::CreatureBodyOfSheet(options, "zjab1"), B::Panther);
    kit::Body body{};
    kit::InsectKind insect{};
    ASSERT_TRUE(kit::BodyOfMonsterName("ボムビートル", body));
    EXPECT_EQ(body, B::Insect);
    ASSERT_TRUE(kit::InsectOfMonsterName("ボムビートル", insect));
    EXPECT_EQ(insect, kit::InsectKind::Beetle);
}

// True when the comma-separated names of who drew a cut hold `name` itself ("サボテン" is not
// "サボテン玉").
bool Names(const std::string& who, const std::string& name) {
    std::stringstream names(who);
    for (std::string n; std::getline(names, n, ',');)
        if (n == name) return true;
    return false;
}

// Kinds that draw another creature's sheet and are something else (the bomb beetle on the bomb
// bat's sheet, the balls on the cactus's, the flowers on the man-eater's) cut a block of their
// own there, beside the creature's, which none of its motions cut; the census names each kind
// only on its own block (never one cell for both: two things drawn from one cell), and its cells
// show its own outline.
TEST(Lookalikes, KindsOnAnotherCreaturesSheetHaveCellsOfTheirOwn) {
    struct Case {
        const char* sheet;
        const char* creature;
        const char* creatureCode;
        const char* other;
        const char* otherCode;
    };
    const Case cases[] = {
        {"zkom1", "ボムバット", "zkom", "ボムビートル", "zkomb"},
        {"zsab1", "サボテン", "zsab", "サボテン玉", "zsac"},
        {"zeat1", "マンイーター", "zeat", "マンイーター花", "zeab"},
    };
    auto inside = [](const kit::SheetCell& r, const kit::CellBlock& b) {
        return r.x >= b.x && r.y >= b.y && r.x + r.w <= b.Right() && r.y + r.h <= b.Bottom();
    };
    for (const Case& c : cases) {
        const std::string at = std::string(c.sheet) + ": ";
        kit::CellBlock creatureBlock, otherBlock;
        ASSERT_TRUE(kit::CreatureBlockOfCode(Options(), c.creatureCode, creatureBlock)) << at;
        ASSERT_TRUE(kit::CreatureBlockOfCode(Options(), c.otherCode, otherBlock)) << at;
        EXPECT_GE(otherBlock.x, creatureBlock.Right()) << at << c.other << "'s cells overlap " << c.creature << "'s";
        int otherCuts = 0, creatureCuts = 0;
        for (const kit::CensusCut& cut : kit::CensusCutsOf(Options(), c.sheet + std::string(".qas"))) {
            const bool isOther = Names(cut.who, c.other), isCreature = Names(cut.who, c.creature);
            const std::string where = std::to_string(cut.rect.x) + "," + std::to_string(cut.rect.y);
            EXPECT_FALSE(isOther && isCreature) << at << "the cut at " << where << " is named for both " << c.creature << " and " << c.other;
            if (isOther) {
                ++otherCuts;
                EXPECT_TRUE(inside(cut.rect, otherBlock)) << at << c.other << " cut at " << where << " outside its block";
            }
            if (isCreature) {
                ++creatureCuts;
                EXPECT_TRUE(inside(cut.rect, creatureBlock)) << at << c.creature << " cut at " << where << " outside its block";
            }
        }
        ASSERT_GT(otherCuts, 0) << at << "the census names no cell of " << c.other;
        ASSERT_GT(creatureCuts, 0) << at << "the census names no cell of " << c.creature;
        // The stances' first cells, each the top-left of its block.
        const kit::SheetCell creatureStand = creatureBlock.Cell(0, 0), otherStand = otherBlock.Cell(0, 0);
        const Cell creatureCell = CellOf(c.sheet, creatureStand.x, creatureStand.y, creatureStand.w, creatureStand.h);
        const Cell otherCell = CellOf(c.sheet, otherStand.x, otherStand.y, otherStand.w, otherStand.h);
        ASSERT_GT(otherCell.Drawn(), 100) << at;
        EXPECT_GT(OutlineApart(creatureCell, otherCell), 0.33) << at << c.other << " stands as " << c.creature << "'s outline";
    }
}

// The jaguar who joins the party is the big black beast its roster words tell of: its field
// sheet's stand cell and its status portrait are drawn mostly in black, where the forests' jaguar,
// whose name it shares, stands tawny (the game tints that sheet for the black jaguar; the sheet
// itself is not black).
TEST(Lookalikes, TheJaguarCompanionIsABlackBeastUnlikeTheForestsTawnyJaguar) {
    // The share of a cell's drawn pixels that are dark: a luminance under a quarter.
    auto darkShare = [](const Cell& c) {
        int drawn = 0, dark = 0;
        for (size_t k = 0; k < c.mask.size(); ++k) {
            if (!c.mask[k]) continue;
            const uint32_t p = c.colour[k];
            ++drawn;
            dark += 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF) < 64;
        }
        return drawn == 0 ? 0.0 : static_cast<double>(dark) / drawn;
    };
    const Cell companion = StandCell("zjab1"), jaguar = StandCell("zjag1");
    ASSERT_GT(companion.Drawn(), 300);
    ASSERT_GT(jaguar.Drawn(), 300);
    EXPECT_GT(darkShare(companion), 0.7) << "the jaguar companion's figure is not black";
    EXPECT_LT(darkShare(jaguar), 0.3) << "the forests' jaguar is drawn black on its own sheet";
    const kit::PictureSpec& portrait = SpecOf("stszjab");
    const Cell whole = CellOf("stszjab", 0, 0, portrait.width, portrait.height);
    ASSERT_GT(whole.Drawn(), 2000);
    EXPECT_GT(darkShare(whole), 0.6) << "the jaguar companion's status portrait is not black";
}

// Character 2's somersault: four cells, each a picture of its own, the body turning over so that
// the third cell is the first turned upside down.
TEST(Lookalikes, CharacterTwosSomersaultTurnsTheBodyOver) {
    const game::LeaderPoseTable& table = game::LeaderPoseTableOf(2);
    std::vector<Cell> cells;
    for (const game::PoseCut& cut : table.somersault) {
        ASSERT_GT(cut.w, 0);
        cells.push_back(CellOf("figmori1", cut.x, cut.y, cut.w, cut.h));
        ASSERT_GT(cells.back().Drawn(), 150) << "somersault cell " << cells.size() - 1 << " is nearly blank";
    }
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b) {
            EXPECT_GT(OutlineApart(cells[a], cells[b]), 0.25) << "somersault cells " << a << " and " << b << " are one picture";
        }
    }
    // Turned half round: the third cell lies closer to the first turned upside down (mirrored
    // both ways) than to the first as it stands.
    Cell turned = cells[0];
    for (int y = 0; y < turned.h; ++y)
        for (int x = 0; x < turned.w; ++x) turned.mask[static_cast<size_t>(y * turned.w + x)] = cells[0].At(turned.w - 1 - x, turned.h - 1 - y);
    EXPECT_LT(OutlineApart(turned, cells[2]), OutlineApart(cells[0], cells[2])) << "the third cell is not the body turned over";
}

}  // namespace
