// base/utf8.h: strings are UTF-8 in memory; these count and cut by code points, not bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Number of code points (an invalid byte counts as one).
int32_t Utf8Length(std::string_view s);
// The first n code points (Left$).
std::string Utf8Left(std::string_view s, int32_t n);
// From code point `start` (1-based, as Mid$), `count` code points; count < 0 means to the end.
std::string Utf8Mid(std::string_view s, int32_t start, int32_t count = -1);
// The last n code points (Right$).
std::string Utf8Right(std::string_view s, int32_t n);
std::vector<char32_t> Utf8Decode(std::string_view s);
// One code point as UTF-8; a value that is not a code point becomes U+FFFD. Defined here, so
// tools that do not link the base library can use it.
inline std::string Utf8Encode(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}
std::string Utf8Encode(const std::vector<char32_t>& cps);
// The text as one printable line of UTF-8, for messages on stderr: its UTF-8 kept, a NUL shown as
// "\0", a line break as a space, another control character or a byte that is not UTF-8 as
// "\xNN". Nothing is cut.
std::string PrintableLine(std::string_view s);
// The same line cut after its first `maxCharacters` characters (a byte shown as "\xNN" is one),
// with "..." when more followed: for names read from data files, which may be of any length.
std::string PrintableLine(std::string_view s, size_t maxCharacters);
// How much of a name read from a data file a message shows.
inline constexpr size_t kMessageNameCharacters = 60;
std::string NameForMessage(std::string_view name);

}  // namespace base
