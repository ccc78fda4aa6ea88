// base/game_error.h: the error a routine throws when its failure goes to a handler. Every
// per-frame routine and the main loop catch it and turn it into a quit request.
#pragma once
#include <stdexcept>
#include <string>

namespace base {

class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& what) : std::runtime_error(what) {}
};

// One line on stderr for the player and the maintainer.
void ReportError(const std::exception& e);

}  // namespace base
