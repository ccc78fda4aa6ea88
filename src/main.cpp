// The program: picks the SDL backend (a real window, or SDL's dummy drivers when
// SDL_VIDEODRIVER=dummy is set) and runs the game from start-up to shut-down.
#include <cstdlib>
#include <string_view>

#include "platform/platform.h"
#include "shell/startup.h"

int main(int, char**) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless = driver != nullptr && std::string_view(driver) == "dummy";
    if (!plat::InitPlatform(headless ? plat::Backend::Headless : plat::Backend::Sdl)) return 1;
    // Returns after the shut-down and the closing window: every file is closed by then.
    const int code = game::Form_Load();
    plat::ShutdownPlatform();
    return code;
}
