/*
 * Converts whole strings between UTF-8 and code page 932 through iconv. Both directions share one
 * helper that opens its own descriptor per call, so no state carries over. The message form
 * converts character by character instead, so a bad byte costs only itself.
 */
#include "base/code_page.h"

#include <iconv.h>

#include <cerrno>

#include "base/utf8.h"

namespace base {

namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    if (text.empty()) return std::string();
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // One half-width katakana byte grows to three in UTF-8, so the 12 bytes allotted to it
    // suffice.
    std::string out(text.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    // Text cut inside a character fails here too; partial output is never returned.
    if (result == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8); }

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932); }

std::string Cp932ForMessage(std::string_view cp932, size_t maxCharacters) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    size_t pos = 0;
    for (size_t count = 0; pos < cp932.size() && count < maxCharacters; ++count) {
        // One character: a lead byte and its trail byte, or a single byte.
        const auto first = static_cast<unsigned char>(cp932[pos]);
        const bool lead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
        // A lead byte ending the text has no trail, so it is tried alone.
        const size_t length = lead && pos + 1 < cp932.size() ? 2 : 1;
        if (const auto converted = Cp932ToUtf8(cp932.substr(pos, length)); converted && !converted->empty()) {
            shown += PrintableLine(*converted);
            pos += length;
        } else {
            shown += "\\x";   // no character of the code page
            shown += kDigits[first >> 4];
            shown += kDigits[first & 0xF];
            // Skips only the failed byte: 81 20 gives "\x81", then a space.
            pos += 1;
        }
    }
    if (pos < cp932.size()) shown += "...";
    return shown;
}

}  // namespace base
