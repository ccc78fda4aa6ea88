// base/game_error.cpp: reporting an error that ended a routine.
#include "base/game_error.h"

#include <cstdio>

namespace base {

void ReportError(const std::exception& e) {
    // Keep the report on one line even when the message carries line breaks.
    std::string line = e.what();
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    std::fprintf(stderr, "error: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace base
