// The glyph table, its cell layout, the glyph-code text encoder and the rendered sheet.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/glyph_text.h"
#include "kit/glyph_sheet.h"
#include "kit/kit.h"

namespace {

kit::GlyphSheet LoadSourceTable() {
    std::ifstream in(std::string(GAME_SOURCE_FOLDER) + "/content/glyphs.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kit::GlyphSheet sheet;
    auto error = kit::ParseGlyphSheet(text, sheet);
    EXPECT_FALSE(error.has_value()) << *error;
    return sheet;
}

// The code of the cell where the table puts a character, found by scanning the table itself.
int CodeInTable(const kit::GlyphSheet& sheet, char32_t cp) {
    for (int r = 0; r < kit::kGlyphRows; ++r)
        for (int c = 0; c < kit::kGlyphColumns; ++c)
            if (sheet.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] == cp) return kit::CodeOfCell(c, r);
    return 0;
}

std::string Code3(int code) {
    char b[12];
    std::snprintf(b, sizeof b, "%03d", code);
    return b;
}

}  // namespace

TEST(GlyphLayout, CodesAddressTheirGlyphCells) {
    struct Case {
        int code, column, row;
    };
    const Case cases[] = {{1, 0, 0}, {29, 28, 0}, {30, 29, 0}, {31, 0, 1}, {960, 29, 31},
                          {961, 30, 0}, {994, 30, 33}, {995, 4, 33}, {998, 7, 33}};
    for (const auto& c : cases) {
        auto cell = kit::CellOfCode(c.code);
        EXPECT_EQ(cell.column, c.column) << c.code;
        EXPECT_EQ(cell.row, c.row) << c.code;
    }
    // Every code 1..998 reaches a distinct cell, and the cell leads back to it.
    for (int code = 1; code <= 998; ++code) {
        auto cell = kit::CellOfCode(code);
        EXPECT_EQ(kit::CodeOfCell(cell.column, cell.row), code);
    }
    EXPECT_EQ(kit::CodeOfCell(0, 32), 0);   // row 32 is out of reach
    EXPECT_EQ(kit::CodeOfCell(3, 33), 0);
    EXPECT_EQ(kit::CodeOfCell(8, 33), 0);
}

TEST(GlyphTable, ParserRejectsMalformedTables) {
    std::string good;
    for (int r = 0; r < kit::kGlyphRows; ++r) {
        for (int c = 0; c < kit::kGlyphColumns; ++c) good += "〓";
        good += "\n";
    }
    kit::GlyphSheet sheet;
    EXPECT_FALSE(kit::ParseGlyphSheet("# comment\n" + good, sheet).has_value());

    std::string shortRow = good;
    shortRow.replace(0, 3, "");  // first row one cell short
    auto e1 = kit::ParseGlyphSheet(shortRow, sheet);
    ASSERT_TRUE(e1.has_value());
    EXPECT_NE(e1->find("30 characters"), std::string::npos) << *e1;

    std::string twice = good;
    twice.replace(0, 6, "ああ");
    auto e2 = kit::ParseGlyphSheet(twice, sheet);
    ASSERT_TRUE(e2.has_value());
    EXPECT_NE(e2->find("more than one cell"), std::string::npos) << *e2;

    std::string unreachable = good;
    unreachable.replace(32 * (kit::kGlyphColumns * 3 + 1), 3, "あ");  // row 32, column 0
    auto e3 = kit::ParseGlyphSheet(unreachable, sheet);
    ASSERT_TRUE(e3.has_value());
    EXPECT_NE(e3->find("cannot be addressed"), std::string::npos) << *e3;

    std::string missingRow = good.substr(0, good.size() - (kit::kGlyphColumns * 3 + 1));
    EXPECT_TRUE(kit::ParseGlyphSheet(missingRow, sheet).has_value());
}

TEST(GlyphText, CodesMatchTheCellsOfTheTable) {
    kit::GlyphSheet sheet = LoadSourceTable();
    for (char32_t cp : {U'あ', U'ン', U'魔', U'Ａ', U'０', U'。', U'ー', U'剣'}) {
        int code = CodeInTable(sheet, cp);
        ASSERT_NE(code, 0) << kit::EncodeUtf8(cp) << " is not in the table";
        auto encoded = base::EncodeGlyphText(kit::EncodeUtf8(cp));
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(*encoded, Code3(code)) << kit::EncodeUtf8(cp);
    }
    // ASCII letters, digits and space share the cells of their full-width forms.
    EXPECT_EQ(base::EncodeGlyphText("A"), base::EncodeGlyphText("Ａ"));
    EXPECT_EQ(base::EncodeGlyphText("7"), base::EncodeGlyphText("７"));
    EXPECT_EQ(base::EncodeGlyphText(" "), Code3(CodeInTable(sheet, kit::kBlankGlyph)));
}

TEST(GlyphText, CompileTimeEncodingMatchesRunTime) {
    constexpr std::string_view yes = base::GlyphText<"はい">();
    static_assert(yes.size() == 6);
    EXPECT_EQ(std::string(yes), *base::EncodeGlyphText("はい"));

    constexpr std::string_view twoLines = base::GlyphText<"魔王\nHP 10">();
    static_assert(twoLines.substr(6, 3) == "999");
    static_assert(twoLines.size() == 3 * 8);
    EXPECT_EQ(std::string(twoLines), *base::EncodeGlyphText("魔王\nHP 10"));
    static_assert(base::GlyphText<"">().empty());
}

TEST(GlyphText, RunTimeEncoderRejectsWhatTheTableLacks) {
    EXPECT_FALSE(base::EncodeGlyphText("はい\u00e9").has_value());  // é has no cell
    EXPECT_FALSE(base::EncodeGlyphText("\t").has_value());
    EXPECT_FALSE(base::EncodeGlyphText("\xE3\x81").has_value());   // cut UTF-8
    EXPECT_EQ(base::EncodeGlyphText("\n"), "999");
    EXPECT_EQ(base::EncodeGlyphText(""), "");
}

TEST(GlyphText, DecodeReadsCodesAsTheDrawingDoes) {
    const std::string text = "こんにちは、魔王！\n１２３";
    EXPECT_EQ(base::DecodeGlyphText(base::EncodeGlyphText(text).value()), text);
    const std::string a = *base::EncodeGlyphText("あ");
    EXPECT_EQ(base::DecodeGlyphText(a + "000" + a), "あ");        // 0 ends the text
    EXPECT_EQ(base::DecodeGlyphText(a + "999"), "あ\n");
    // A short last group reads as the number it spells: "2" is code 2.
    EXPECT_EQ(base::DecodeGlyphText(a + "2"), "あ" + kit::EncodeUtf8(base::glyph_table::kByCode[2]));
    EXPECT_EQ(base::DecodeGlyphText(a + "x12"), "あ");            // a bad group ends it
    EXPECT_EQ(base::DecodeGlyphText("990"), "\u3013");            // a code without a glyph
}

namespace {

// The rendered glyph sheet's alpha, row by row.
struct SheetAlpha {
    int width = 0;
    std::vector<uint8_t> alpha;
    int At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

SheetAlpha LoadSheetAlpha(const std::vector<uint8_t>& png) {
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    SheetAlpha sheet;
    sheet.width = s->w;
    sheet.alpha.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) sheet.alpha[static_cast<size_t>(y) * s->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(s);
    return sheet;
}

SheetAlpha RenderedSheet() {
    kit::BuildOptions o;
    o.contentFolder = std::string(GAME_SOURCE_FOLDER) + "/content";
    o.fontFile = GAME_TEXT_FONT_PATH;
    o.glyphFontFile = GAME_GLYPH_FONT_PATH;
    return LoadSheetAlpha(kit::RenderGlyphSheetPng(o));
}

// The top-left corner of a character's cell on the sheet.
bool CellCorner(const kit::GlyphSheet& table, char32_t cp, int& cx, int& cy) {
    for (int r = 0; r < kit::kGlyphRows; ++r)
        for (int c = 0; c < kit::kGlyphColumns; ++c)
            if (table.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] == cp) {
                cx = c * kit::kGlyphCellSize;
                cy = r * kit::kGlyphCellSize;
                return true;
            }
    return false;
}

// One cut across a stroke: a run of inked pixels (alpha above a faint fringe) in one column (a
// horizontal stroke) or one row (a vertical stroke), no longer than a stroke is thick. Its weight
// is its ink in whole pixels, its peak its strongest pixel.
struct StrokeCut {
    double weight;
    int peak;
};

constexpr int kFringe = 24;
constexpr int kThickest = 3;

// The cuts across the cell's horizontal strokes (vertical: false) or its vertical strokes (true).
std::vector<StrokeCut> StrokeCuts(const SheetAlpha& sheet, int cx, int cy, bool vertical) {
    std::vector<StrokeCut> cuts;
    for (int line = 0; line < kit::kGlyphCellSize; ++line) {
        int run = 0, ink = 0, peak = 0;
        for (int k = 0; k <= kit::kGlyphCellSize; ++k) {
            const int a = k == kit::kGlyphCellSize ? 0 : vertical ? sheet.At(cx + k, cy + line) : sheet.At(cx + line, cy + k);
            if (a > kFringe) {
                ++run;
                ink += a;
                peak = std::max(peak, a);
                continue;
            }
            if (run > 0 && run <= kThickest) cuts.push_back({ink / 255.0, peak});
            run = ink = peak = 0;
        }
    }
    return cuts;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The strokes of the characters the texts are made of, measured alike.
struct StrokeWeights {
    double medianWeight = 0;
    double solidShare = 0;   // the share of cuts whose peak is nearly opaque
    double greyShare = 0;    // the share of cuts no pixel of which is even half opaque
    int cuts = 0;
};

StrokeWeights Measure(const SheetAlpha& sheet, const kit::GlyphSheet& table, std::u32string_view text, bool vertical) {
    std::vector<double> weights;
    int solid = 0, grey = 0;
    for (char32_t cp : text) {
        int cx = 0, cy = 0;
        EXPECT_TRUE(CellCorner(table, cp, cx, cy)) << kit::EncodeUtf8(cp);
        for (const StrokeCut& cut : StrokeCuts(sheet, cx, cy, vertical)) {
            weights.push_back(cut.weight);
            solid += cut.peak >= 200;
            grey += cut.peak < 128;
        }
    }
    StrokeWeights w;
    w.cuts = static_cast<int>(weights.size());
    w.medianWeight = Median(weights);
    w.solidShare = weights.empty() ? 0.0 : static_cast<double>(solid) / weights.size();
    w.greyShare = weights.empty() ? 0.0 : static_cast<double>(grey) / weights.size();
    return w;
}

// Characters with flat strokes only, the kind the long vowel mark's bar is: its weight is theirs.
constexpr std::u32string_view kFlatStrokes = U"一二三エニテ工王上";
// A line of the texts: kana of both kinds, kanji and marks.
constexpr std::u32string_view kTextSample = U"ここが地の神殿の一番奥ね。メタルスコーピオンは魔法の森へ行った、光の塔";

}  // namespace

// The long vowel mark, the commonest mark of the texts, is a bar across the glyph at its
// mid-height with the same weight and brightness as the flat strokes of the other glyphs: neither
// a faint short dash nor a heavier bar that stands out of the line.
TEST(GlyphSheet, LongVowelBarWeighsWhatTheOtherFlatStrokesWeigh) {
    const kit::GlyphSheet table = LoadSourceTable();
    const SheetAlpha sheet = RenderedSheet();
    int cx = 0, cy = 0;
    ASSERT_TRUE(CellCorner(table, U'ー', cx, cy));
    int left = kit::kGlyphCellSize, right = -1, top = kit::kGlyphCellSize, bottom = -1;
    for (int y = 0; y < kit::kGlyphCellSize; ++y)
        for (int x = 0; x < kit::kGlyphCellSize; ++x)
            if (sheet.At(cx + x, cy + y) > 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GE(right - left + 1, 11) << "a bar across the glyph, not a dash";
    EXPECT_GE(top, 5);
    EXPECT_LE(bottom, 10);
    const StrokeWeights bar = Measure(sheet, table, U"ー", false);
    const StrokeWeights flat = Measure(sheet, table, kFlatStrokes, false);
    ASSERT_GE(bar.cuts, 11);
    ASSERT_GT(flat.cuts, 50);
    EXPECT_NEAR(bar.medianWeight, flat.medianWeight, 0.25 * flat.medianWeight);
    EXPECT_GE(bar.solidShare, 0.9) << "the bar is as bright as the other strokes";
    EXPECT_GE(flat.solidShare, 0.9);
}

// The strokes of a line of text hold one weight, about a pixel, and come out solid whichever way
// they run: the line reads even, with few grey hairlines (a serif face at this size draws about a
// quarter of its horizontal cuts and most of its vertical ones grey).
TEST(GlyphSheet, StrokesOfALineAreEvenAndSolidBothWays) {
    const kit::GlyphSheet table = LoadSourceTable();
    const SheetAlpha sheet = RenderedSheet();
    for (const bool vertical : {false, true}) {
        const StrokeWeights w = Measure(sheet, table, kTextSample, vertical);
        const char* way = vertical ? "vertical strokes" : "horizontal strokes";
        ASSERT_GT(w.cuts, 200) << way;
        EXPECT_GE(w.medianWeight, 0.9) << way;
        EXPECT_LE(w.medianWeight, 1.6) << way;
        EXPECT_GE(w.solidShare, 0.6) << way;
        EXPECT_LE(w.greyShare, 0.15) << way;
    }
}
