// The program: picks the SDL backend (a real window, or SDL's dummy drivers when
// SDL_VIDEODRIVER=dummy is set) and runs the game from start-up to shut-down.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/platform.h"
#include "shell/startup.h"

int main(int, char**) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless = driver != nullptr && std::string_view(driver) == "dummy";
    if (!plat::InitPlatform(headless ? plat::Backend::Headless : plat::Backend::Sdl)) return 1;
    // Returns after the shut-down and the closing window: every file is closed by then. Start-up
    // reports its own failures; anything else that escapes still ends the run with a status.
    int code = 1;
    try {
        code = game::Form_Load();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    plat::ShutdownPlatform();
    return code;
}
