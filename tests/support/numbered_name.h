// tests/support/numbered_name.h: a name with a number after it, as tests name the files and
// entries they make in a loop ("s1", "s2", ...).
#pragma once
#include <string>
#include <string_view>

namespace testsupport {

// Built by appending: GCC 12 at -O3 warns of a false overlap in "literal" + std::to_string(n).
inline std::string NumberedName(std::string_view prefix, int n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

}  // namespace testsupport
