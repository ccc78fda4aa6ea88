// kit/glyph_sheet.h: the glyph sheet table (content/glyphs.txt) and the cell layout that the
// glyph-code text drawing addresses. Header-only and free of SDL and of the base library, so the
// table generator can use it before base is built.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/utf8.h"

namespace kit {

inline constexpr int kGlyphRows = 34;
inline constexpr int kGlyphColumns = 31;  // 30 main columns + the extra column 30
inline constexpr int kGlyphCellSize = 16;
inline constexpr int kGlyphSheetWidth = kGlyphColumns * kGlyphCellSize;  // 496
inline constexpr int kGlyphSheetHeight = kGlyphRows * kGlyphCellSize;    // 544
inline constexpr char32_t kEmptyCellMark = U'\u3013';  // '〓' in the table: no glyph
inline constexpr char32_t kBlankCellMark = U'\u2423';  // '␣' in the table: the blank glyph
inline constexpr char32_t kBlankGlyph = U'\u3000';     // the blank glyph itself (full-width space)
inline constexpr int kLineBreakCode = 999;

struct GlyphCell {
    int column;
    int row;
};

// The cell a glyph code 1..998 addresses.
constexpr GlyphCell CellOfCode(int code) {
    if (code >= 961 && code <= 994) return {30, code - 961};
    if (code % 30 == 0) return {29, code / 30 - 1};
    return {code % 30 - 1, code / 30};
}

// The code that addresses a cell, or 0 when no code reaches it (row 32, most of row 33).
constexpr int CodeOfCell(int column, int row) {
    if (column == 30) return (row >= 0 && row <= 33) ? 961 + row : 0;
    if (column < 0 || column > 29 || row < 0) return 0;
    int code = row * 30 + column + 1;
    if (code <= 960) return code;
    if (code >= 995 && code <= 998) return code;
    return 0;
}

// Decodes UTF-8; returns nothing for malformed input.
inline std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1u : 0u)) return std::nullopt;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

inline std::string EncodeUtf8(char32_t cp) { return base::Utf8Encode(cp); }

// The parsed table: the glyph of each cell, 0 for an empty cell, kBlankGlyph for the blank.
struct GlyphSheet {
    std::array<std::array<char32_t, kGlyphColumns>, kGlyphRows> cells{};
};

// Parses the text of content/glyphs.txt. On failure returns a message naming the line.
inline std::optional<std::string> ParseGlyphSheet(std::string_view text, GlyphSheet& sheet) {
    sheet = GlyphSheet{};
    std::vector<char32_t> seen;
    int row = 0;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        auto where = "line " + std::to_string(lineNumber) + ": ";
        auto cps = DecodeUtf8(line);
        if (!cps) return where + "not valid UTF-8";
        if (row >= kGlyphRows) return where + "more than " + std::to_string(kGlyphRows) + " cell rows";
        if (static_cast<int>(cps->size()) != kGlyphColumns) {
            return where + "cell row " + std::to_string(row) + " has " + std::to_string(cps->size()) +
                   " characters, expected " + std::to_string(kGlyphColumns);
        }
        for (int column = 0; column < kGlyphColumns; ++column) {
            char32_t cp = (*cps)[static_cast<size_t>(column)];
            if (cp == kEmptyCellMark) continue;
            if (cp == kBlankCellMark) cp = kBlankGlyph;
            if (cp < 0x21 || cp == 0x7F) return where + "control or space character in column " + std::to_string(column);
            if (CodeOfCell(column, row) == 0) {
                return where + "column " + std::to_string(column) + " of row " + std::to_string(row) +
                       " cannot be addressed by a glyph code; leave it empty";
            }
            for (char32_t other : seen) {
                if (other == cp) return where + "character '" + EncodeUtf8(cp) + "' stands in more than one cell";
            }
            seen.push_back(cp);
            sheet.cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = cp;
        }
        ++row;
        if (end == text.size()) break;
    }
    if (row != kGlyphRows) return "the table has " + std::to_string(row) + " cell rows, expected " + std::to_string(kGlyphRows);
    return std::nullopt;
}

// Every character with a glyph cell and its glyph code, sorted by code point. ASCII ' ' and
// '!'..'~' that the sheet does not hold itself stand for their full-width forms and share their
// cells (the rule the game's encoder and the build's text checks follow).
inline std::vector<std::pair<char32_t, int>> GlyphCodesByCharacter(const GlyphSheet& sheet) {
    std::vector<std::pair<char32_t, int>> byCharacter;
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int column = 0; column < kGlyphColumns; ++column) {
            char32_t cp = sheet.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (cp != 0) byCharacter.emplace_back(cp, CodeOfCell(column, row));
        }
    }
    std::sort(byCharacter.begin(), byCharacter.end());
    auto codeOf = [&](char32_t cp) {
        auto hit = std::lower_bound(byCharacter.begin(), byCharacter.end(), std::pair<char32_t, int>{cp, 0});
        return (hit != byCharacter.end() && hit->first == cp) ? hit->second : 0;
    };
    std::vector<std::pair<char32_t, int>> fallbacks;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        if (codeOf(c) != 0) continue;
        if (int code = codeOf(c == 0x20 ? kBlankGlyph : c + 0xFEE0)) fallbacks.emplace_back(c, code);
    }
    byCharacter.insert(byCharacter.end(), fallbacks.begin(), fallbacks.end());
    std::sort(byCharacter.begin(), byCharacter.end());
    return byCharacter;
}

}  // namespace kit
