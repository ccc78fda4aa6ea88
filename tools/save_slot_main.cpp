// saveslot: writes a save slot of a game folder with the game's own save writer, at a chosen area
// and screen, and makes it the slot used last. For trying the load screen and the continue in a
// real window without playing up to a save point.
//
//   saveslot <game folder> <slot 1..6> [<area name> <screen x> <screen y>]
//
// Without an area the slot holds the game as a new game begins it (the camp, screen 0,0).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "field/map_registry.h"
#include "field/screens.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: saveslot <game folder> <slot 1..6> [<area> <screen x> <screen y>]\n");
        return 2;
    }
    const int slot = std::atoi(argv[2]);
    if (slot < 1 || slot > 6) {
        std::fprintf(stderr, "saveslot: the slot must be 1..6\n");
        return 2;
    }
    plat::SetProgramFolder(argv[1]);
    plat::InitPlatform(plat::Backend::Headless);
    game::ResetAllGameState();
    int exitCode = 0;
    if (!game::FormLoadSetUp(&exitCode)) {
        std::fprintf(stderr, "saveslot: the game could not start in %s\n", argv[1]);
        return 1;
    }
    int result = 0;
    try {
        game::StartNewGame(0);
        if (argc == 6) {
            game::AreaName = argv[3];
            if (game::GetMapSetOfArea() == 0) throw std::runtime_error("no area named " + game::AreaName);
            game::CurrentScreenX = std::atoi(argv[4]);
            game::CurrentScreenY = std::atoi(argv[5]);
            game::RebuildCurrentMapSet();
        }
        game::SaveSlot = slot;
        game::SaveToSlot(slot);
        game::WriteLastSlot();
        std::printf("saved slot %d at %s (%d, %d)\n", slot, game::AreaName.c_str(), game::CurrentScreenX,
                    game::CurrentScreenY);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveslot: %s\n", e.what());
        result = 1;
    }
    game::RendEnding();
    game::FormLoadFinish();
    plat::ShutdownPlatform();
    return result;
}
