// base/glyph_text.h: readable texts for the glyph-code drawing. A glyph-code text is a string of
// decimal digits, three per glyph naming a cell of the glyph sheet, "999" for a line break. The
// code writes its texts in UTF-8 and lets the compiler encode them through the table generated
// from content/glyphs.txt:
//
//     constexpr std::string_view yes = base::GlyphText<"はい">();   // "..." three digits a glyph
//
// A character without a cell in the table stops the build (a call to
// CharacterMissingFromGlyphTable in the error names the problem). ASCII ' ' and '!'..'~' stand
// for their full-width forms. No "000" end mark is appended: the drawing stops at the string end.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "glyph_table.inc"

namespace base {

// A string literal as a template argument: GlyphText<"...">().
template <std::size_t N>
struct FixedString {
    char data[N]{};
    consteval FixedString(const char (&text)[N]) { std::copy_n(text, N, data); }
    constexpr std::string_view view() const { return {data, N - 1}; }
};

namespace glyph_detail {

// The glyph code of a character, or 0 when it has no cell.
constexpr int FindGlyphCode(char32_t character) {
    const auto* first = glyph_table::kByCharacter;
    const auto* last = glyph_table::kByCharacter + glyph_table::kEntryCount;
    const auto* hit = std::lower_bound(first, last, character,
                                       [](const glyph_table::Entry& e, char32_t c) { return e.character < c; });
    return (hit != last && hit->character == character) ? hit->code : 0;
}

// Reads one UTF-8 code point at `pos` and advances it; returns false on malformed input.
constexpr bool NextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp) {
    auto b = static_cast<unsigned char>(s[pos]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1u : 0u)) return false;
    cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Not constexpr: reaching either call while encoding at compile time is the build error, and
// the compiler's message names it. At run time they are never called.
inline void CharacterMissingFromGlyphTable() {}
inline void TextIsNotValidUtf8() {}

// Encodes `text` into `out` (three digits per glyph); returns the number of characters written,
// or -1 at the first character without a cell (or malformed UTF-8). `out` may be null to count.
constexpr long EncodeInto(std::string_view text, char* out, bool atCompileTime) {
    long written = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (!NextCodePoint(text, pos, cp)) {
            if (atCompileTime) TextIsNotValidUtf8();
            return -1;
        }
        int code = cp == U'\n' ? 999 : FindGlyphCode(cp);
        if (code == 0) {
            if (atCompileTime) CharacterMissingFromGlyphTable();
            return -1;
        }
        if (out != nullptr) {
            out[written] = static_cast<char>('0' + code / 100);
            out[written + 1] = static_cast<char>('0' + code / 10 % 10);
            out[written + 2] = static_cast<char>('0' + code % 10);
        }
        written += 3;
    }
    return written;
}

// Encodes the text that `Source` gives at compile time into a zero-ended array of glyph digits.
template <std::string_view (*Source)()>
consteval auto EncodeAtCompileTime() {
    constexpr std::string_view text = Source();
    constexpr long size = EncodeInto(text, nullptr, true);
    std::array<char, static_cast<std::size_t>(size) + 1> out{};
    EncodeInto(text, out.data(), true);
    return out;
}

template <FixedString Text>
constexpr std::string_view LiteralView() {
    return Text.view();
}

template <FixedString Text>
inline constexpr auto kEncoded = EncodeAtCompileTime<&LiteralView<Text>>();

}  // namespace glyph_detail

// The glyph-code string of a UTF-8 literal, encoded at compile time.
template <FixedString Text>
constexpr std::string_view GlyphText() {
    return {glyph_detail::kEncoded<Text>.data(), glyph_detail::kEncoded<Text>.size() - 1};
}

// Run-time encoding (tools, tests, texts built at run time): nothing when a character has no
// cell or the text is not valid UTF-8.
inline std::optional<std::string> EncodeGlyphText(std::string_view utf8) {
    long size = glyph_detail::EncodeInto(utf8, nullptr, false);
    if (size < 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(size), '0');
    glyph_detail::EncodeInto(utf8, out.data(), false);
    return out;
}

// Turns a glyph-code string back into UTF-8, reading it as the drawing does: groups of three
// digits (a short last group reads as the number it spells), 0 ends, 999 is a line break. A
// group that is not a number ends the text; a code without a glyph reads as '〓'.
inline std::string DecodeGlyphText(std::string_view codes) {
    std::string out;
    for (std::size_t pos = 0; pos < codes.size(); pos += 3) {
        std::string_view group = codes.substr(pos, 3);
        int code = 0;
        for (char c : group) {
            if (c < '0' || c > '9') return out;
            code = code * 10 + (c - '0');
        }
        if (code == 0) break;
        if (code == 999) {
            out += '\n';
            continue;
        }
        char32_t cp = glyph_table::kByCode[code];
        if (cp == 0) cp = U'\u3013';
        out += Utf8Encode(cp);
    }
    return out;
}

}  // namespace base
