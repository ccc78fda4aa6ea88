// base/code_page.h: strings in the game's files are stored in the Japanese ANSI code page
// (code page 932); in memory they are UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Nothing when the text holds a character the other side cannot represent, or is malformed.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

}  // namespace base
