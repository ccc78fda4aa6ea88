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
// Text of a file (code page 932) shown in a message: its first `maxCharacters` characters as one
// printable line of UTF-8, then "..." when there were more. A byte that is no character of the
// code page is shown as "\xNN", a NUL as "\0" (see PrintableLine).
std::string Cp932ForMessage(std::string_view cp932, size_t maxCharacters);

}  // namespace base
