// saveslot: writes a save slot of a game folder with the game's own save writer, at a chosen area
// and screen, and makes it the slot used last. For trying the load screen and the continue in a
// real window without playing up to a save point.
//
//   saveslot <game folder> <slot 1..6> [<area name> <screen x> <screen y> [<setting> ...]]
//
// Without an area the slot holds the game as a new game begins it (the camp, screen 0,0). With
// one, the leader stands where a new game puts it (560, 280) on that screen, or at the nearest
// point where it can walk when a wall, a pit or a solid thing is there, and each setting is
// <flag>=<value>, a story flag (for a save at a point of the story: 2=2 after the founding), or
// <category>.<entry>=<count>, an item owned that many times (18.11=1: a shrine door's key), or
// level=<n>, the leader raised to level n (to survive the monsters of a later area), or
// hp=<n>, the leader's hit points, n or its maximum when n is more (put it after level=; hp=1: a
// leader one blow from defeat, to see what follows a defeat), or
// exp=next-<n>, the leader's experience n points short of the next level (put it after level=;
// the next monster the leader kills brings the level-up), or
// money=<n>, the party's money, or
// companion=<kind>, the companion who walks beside the leader (1: the dog the founding brings), or
// cast=<entry>, a member of the cast who has joined the party (the party members then sit at the
// camp fire), or
// leader=<1..8>, the character who leads (put it before level=, which raises the leader), or
// technique=<n>, the leader's n-th technique learned and set into every charge slot (put it after
// leader=; 5 with leader=5: the thief's steal), or
// weapon=<category>.<entry>, a weapon owned once and held by the leader (to try a boss fight);
// outfit=<category>.<entry>, an item owned once and worn by the leader in equipment cell B (14.29:
// a costume of the characters that have them).
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "save_slot_setup.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace {

// Tries in QLT\MAP the two renames a save makes (a file written atomically, a folder swapped in);
// what it makes there is removed again.
bool SavesCanBeFinished() {
    const std::string file = std::string(game::kSaveRootFolder) + "\\saveslot-check";
    const std::string staged = std::string(game::kSaveRootFolder) + "\\saveslot-check.new";
    const std::string folder = std::string(game::kSaveRootFolder) + "\\saveslot-check.dir";
    const bool fileRenamed = plat::WriteGameFileAtomic(file, std::string_view("check"));
    if (fileRenamed) plat::DeleteGameFile(file);
    const bool folderRenamed = plat::MakeGameFolder(staged) && plat::RenameGameFolder(staged, folder);
    plat::RemoveGameFolder(folderRenamed ? folder : staged);
    return fileRenamed && folderRenamed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc < 6) {
        std::fprintf(stderr, "usage: saveslot <game folder> <slot 1..6> [<area> <screen x> <screen y> [<flag>=<value> | <category>.<entry>=<count> | leader=<1..8> | technique=<n> | level=<n> | hp=<n> | exp=next-<n> | money=<n> | companion=<kind> | cast=<entry> | weapon=<category>.<entry> | outfit=<category>.<entry> ...]]\n");
        return 2;
    }
    const std::optional<int> slot = savetool::ReadWholeNumber(argv[2], 1, 6);
    if (!slot) {
        std::fprintf(stderr, "saveslot: the slot must be 1..6, not %s\n", base::PrintableLine(argv[2]).c_str());
        return 2;
    }
    std::optional<int> screenX;
    std::optional<int> screenY;
    if (argc >= 6) {
        screenX = savetool::ReadWholeNumber(argv[4], -99999, 99999);
        screenY = savetool::ReadWholeNumber(argv[5], -99999, 99999);
        if (!screenX || !screenY) {
            std::fprintf(stderr, "saveslot: the screen must be two whole numbers, not %s %s\n",
                         base::PrintableLine(argv[4]).c_str(), base::PrintableLine(argv[5]).c_str());
            return 2;
        }
    }
    const std::vector<std::string> settings(argv + std::min(argc, 6), argv + argc);
    plat::SetProgramFolder(argv[1]);
    plat::InitPlatform(plat::Backend::Headless);
    game::ResetAllGameState();
    // Every argument is checked before the game's start-up touches a folder of the game: a refused
    // place or setting leaves the saves and the working set as they were.
    if (argc >= 6) {
        try {
            game::BuildItemTable();
            savetool::CheckPlaceArguments(argv[3], *screenX, *screenY, settings);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "saveslot: %s\n", base::PrintableLine(e.what()).c_str());
            plat::ShutdownPlatform();
            return 2;
        }
    }
    int exitCode = 0;
    if (!game::FormLoadSetUp(&exitCode)) {
        // The game's own start-up: it refuses quietly while the game itself runs in that folder,
        // and says why when the folder cannot be used.
        std::fprintf(stderr, exitCode == 0 ? "saveslot: the game could not start in %s (is the game running there?)\n"
                                           : "saveslot: the game could not start in %s\n",
                     argv[1]);
        return 1;
    }
    int result = 0;
    try {
        // The new game empties the working set before the save is written: a folder where the
        // save could not be finished (a file or folder rename refused) is left as it is.
        if (!SavesCanBeFinished()) throw std::runtime_error("files and folders cannot be renamed in the save folder: nothing was changed");
        if (argc >= 6) {
            savetool::PlaceNewGame(argv[3], *screenX, *screenY, settings);
        } else {
            game::StartNewGame(0);
        }
        game::SaveSlot = *slot;
        game::SaveToSlot(*slot);
        game::WriteLastSlot();
        std::printf("saved slot %d at %s (%d, %d)\n", *slot, game::AreaName.c_str(), game::CurrentScreenX,
                    game::CurrentScreenY);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveslot: %s\n", base::PrintableLine(e.what()).c_str());
        result = 1;
    }
    game::RendEnding();
    game::FormLoadFinish();
    plat::ShutdownPlatform();
    return result;
}
