// base/game_error.cpp: reporting an error that ended a routine.
#include "base/game_error.h"

#include <cstdio>

#include "base/utf8.h"

namespace base {

void ReportError(const std::exception& e) {
    // One line of UTF-8 even when the message carries line breaks, a NUL or bytes of a file that
    // are not text.
    const std::string line = PrintableLine(e.what());
    std::fprintf(stderr, "error: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace base
