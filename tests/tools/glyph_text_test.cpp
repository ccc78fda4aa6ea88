// The glyph table, its cell layout, the glyph-code text encoder and the rendered sheet.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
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

// The rendered glyph sheet, ARGB, row by row.
std::vector<uint32_t> RenderedSheet(int& width) {
    kit::BuildOptions o;
    o.contentFolder = std::string(GAME_SOURCE_FOLDER) + "/content";
    o.fontFile = GAME_TEXT_FONT_PATH;
    const std::vector<uint8_t> png = kit::RenderGlyphSheetPng(o);
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    width = s->w;
    std::vector<uint32_t> pixels(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * s->w], static_cast<const uint8_t*>(s->pixels) + y * s->pitch, 4u * s->w);
    SDL_FreeSurface(s);
    return pixels;
}

}  // namespace

// The long vowel mark, the commonest mark of the texts, reads as a bar across the glyph's pitch at
// its mid-height, not as a faint short dash.
TEST(GlyphSheet, LongVowelMarkIsASolidBarAcrossThePitchAtMidHeight) {
    const kit::GlyphSheet table = LoadSourceTable();
    int width = 0;
    const std::vector<uint32_t> sheet = RenderedSheet(width);
    auto cellOf = [&](char32_t cp, int& cx, int& cy) {
        for (int r = 0; r < kit::kGlyphRows; ++r)
            for (int c = 0; c < kit::kGlyphColumns; ++c)
                if (table.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] == cp) {
                    cx = c * kit::kGlyphCellSize;
                    cy = r * kit::kGlyphCellSize;
                    return true;
                }
        return false;
    };
    auto alpha = [&](int x, int y) { return static_cast<int>(sheet[static_cast<size_t>(y) * width + x] >> 24); };
    int cx = 0, cy = 0;
    ASSERT_TRUE(cellOf(U'ー', cx, cy));
    // Solid columns: those whose strongest pixel is nearly opaque.
    int solidColumns = 0, top = 16, bottom = -1;
    for (int x = 0; x < kit::kGlyphCellSize; ++x) {
        int strongest = 0;
        for (int y = 0; y < kit::kGlyphCellSize; ++y) {
            strongest = std::max(strongest, alpha(cx + x, cy + y));
            if (alpha(cx + x, cy + y) > 128) top = std::min(top, y), bottom = std::max(bottom, y);
        }
        solidColumns += strongest >= 240;
    }
    EXPECT_GE(solidColumns, 13) << "the bar spans the 13-pixel pitch";
    EXPECT_GE(top, 6);
    EXPECT_LE(bottom, 9);
    EXPECT_GE(bottom - top, 1) << "two pixels thick";
}
