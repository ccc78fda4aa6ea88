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
std::string Utf8Encode(char32_t cp);
std::string Utf8Encode(const std::vector<char32_t>& cps);

}  // namespace base
