// base/utf8.cpp: code-point counting and cutting of UTF-8 strings.
#include "base/utf8.h"

#include <algorithm>

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[pos]; returns its length in bytes. A byte that does not start a
// well-formed sequence (stray continuation, truncated or overlong sequence, surrogate, value above
// U+10FFFF) is one code point of length 1 and decodes as U+FFFD.
size_t DecodeAt(std::string_view s, size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len;
    char32_t value;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2; value = b0 & 0x1F; minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3; value = b0 & 0x0F; minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4; value = b0 & 0x07; minimum = 0x10000;
    } else {
        cp = kReplacement;
        return 1;
    }
    if (pos + len > s.size()) {
        cp = kReplacement;
        return 1;
    }
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            cp = kReplacement;
            return 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = kReplacement;
        return 1;
    }
    cp = value;
    return len;
}

// Byte offset just after the first n code points (the whole length when s has fewer).
size_t ByteOffsetOf(std::string_view s, int32_t n) {
    size_t pos = 0;
    char32_t cp;
    for (int32_t i = 0; i < n && pos < s.size(); ++i) pos += DecodeAt(s, pos, cp);
    return pos;
}

}  // namespace

int32_t Utf8Length(std::string_view s) {
    int32_t count = 0;
    char32_t cp;
    for (size_t pos = 0; pos < s.size(); pos += DecodeAt(s, pos, cp)) ++count;
    return count;
}

std::string Utf8Left(std::string_view s, int32_t n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, ByteOffsetOf(s, n)));
}

std::string Utf8Mid(std::string_view s, int32_t start, int32_t count) {
    // A start before the first code point is taken as the first.
    if (start < 1) start = 1;
    const size_t begin = ByteOffsetOf(s, start - 1);
    if (begin >= s.size() || count == 0) return {};
    const std::string_view rest = s.substr(begin);
    if (count < 0) return std::string(rest);
    return std::string(rest.substr(0, ByteOffsetOf(rest, count)));
}

std::string Utf8Right(std::string_view s, int32_t n) {
    if (n <= 0) return {};
    const int32_t length = Utf8Length(s);
    if (n >= length) return std::string(s);
    return std::string(s.substr(ByteOffsetOf(s, length - n)));
}

std::vector<char32_t> Utf8Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp;
        pos += DecodeAt(s, pos, cp);
        out.push_back(cp);
    }
    return out;
}

std::string PrintableLine(std::string_view s) { return PrintableLine(s, s.size()); }

std::string NameForMessage(std::string_view name) { return PrintableLine(name, kMessageNameCharacters); }

std::string PrintableLine(std::string_view s, size_t maxCharacters) {
    std::string out;
    out.reserve(std::min(s.size(), maxCharacters * 4));
    auto hex = [&out](unsigned value) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        out += "\\x";
        out += kDigits[(value >> 4) & 0xF];
        out += kDigits[value & 0xF];
    };
    size_t pos = 0;
    for (size_t count = 0; pos < s.size() && count < maxCharacters; ++count) {
        char32_t cp;
        const size_t length = DecodeAt(s, pos, cp);
        const auto first = static_cast<unsigned char>(s[pos]);
        if (length == 1 && first >= 0x80) {
            hex(first);   // not UTF-8
        } else if (cp == 0) {
            out += "\\0";
        } else if (cp == '\n' || cp == '\r') {
            out += ' ';
        } else if ((cp < 0x20 && cp != '\t') || cp == 0x7F) {
            hex(static_cast<unsigned>(cp));
        } else {
            out.append(s.substr(pos, length));
        }
        pos += length;
    }
    if (pos < s.size()) out += "...";
    return out;
}

std::string Utf8Encode(const std::vector<char32_t>& cps) {
    std::string out;
    out.reserve(cps.size() * 3);
    for (char32_t cp : cps) out += Utf8Encode(cp);
    return out;
}

}  // namespace base
