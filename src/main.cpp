// The program: picks the SDL backend (a real window, or SDL's dummy drivers when
// SDL_VIDEODRIVER=dummy is set) and runs the game from start-up to shut-down.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/platform.h"
#include "shell/startup.h"

int main(int, char**) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless = driver != nullptr && std::string_view(driver) == "dummy";
    const bool driverAsked = driver != nullptr && driver[0] != '\0';
    auto sayNoDisplay = [](std::string_view picked) {
        const std::string message = game::NoDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), picked);
        std::fputs(message.c_str(), stderr);
    };
    if (!plat::InitPlatform(headless ? plat::Backend::Headless : plat::Backend::Sdl)) {
        // An SDL that starts no driver of its own accord has found no display either.
        if (!headless && !driverAsked) sayNoDisplay("");
        return 1;
    }
    // Without a display SDL falls back to a driver that draws off screen: the game would run
    // unseen until killed. It says so and ends instead, unless that driver was asked for.
    if (!headless) {
        const std::string picked = plat::VideoDriverName();
        if (plat::NoDisplayReached(driver, picked)) {
            sayNoDisplay(picked);
            plat::ShutdownPlatform();
            return 1;
        }
    }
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
