// saveslot: writes a save slot of a game folder with the game's own save writer, at a chosen area
// and screen, and makes it the slot used last. For trying the load screen and the continue in a
// real window without playing up to a save point.
//
//   saveslot <game folder> <slot 1..6> [<area name> <screen x> <screen y> [<setting> ...]]
//
// Without an area the slot holds the game as a new game begins it (the camp, screen 0,0). With
// one, the leader stands where a new game puts it (560, 280) on that screen, and each setting is
// <flag>=<value>, a story flag (for a save at a point of the story: 2=2 after the founding), or
// <category>.<entry>=<count>, an item owned that many times (18.11=1: a shrine door's key), or
// level=<n>, the leader raised to level n (to survive the monsters of a later area), or
// companion=<kind>, the companion who walks beside the leader (1: the dog the founding brings), or
// leader=<1..8>, the character who leads (put it before level=, which raises the leader), or
// weapon=<category>.<entry>, a weapon owned once and held by the leader (to try a boss fight).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "field/map_registry.h"
#include "field/level_up.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "script/event_script.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc < 6) {
        std::fprintf(stderr, "usage: saveslot <game folder> <slot 1..6> [<area> <screen x> <screen y> [<flag>=<value> | <category>.<entry>=<count> | leader=<1..8> | level=<n> | companion=<kind> | weapon=<category>.<entry> ...]]\n");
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
        // The game's own start-up: it refuses quietly while the game itself runs in that folder.
        std::fprintf(stderr, "saveslot: the game could not start in %s (is the game running there?)\n", argv[1]);
        return 1;
    }
    int result = 0;
    try {
        game::StartNewGame(0);
        if (argc >= 6) {
            game::AreaName = argv[3];
            if (game::GetMapSetOfArea() == 0) throw std::runtime_error("no area named " + game::AreaName);
            game::CurrentScreenX = std::atoi(argv[4]);
            game::CurrentScreenY = std::atoi(argv[5]);
            game::ActorX[1] = 560.0f;
            game::ActorY[1] = 280.0f;
            for (int k = 6; k < argc; ++k) {
                // "level=<n>" raises the leader to level n, "<category>.<entry>=<count>" gives an
                // item, "<flag>=<value>" sets a story flag.
                int level = 0, category = 0, entry = 0, count = 0, end = 0;
                int companion = 0, leader = 0;
                if (std::sscanf(argv[k], "leader=%d%n", &leader, &end) == 1 && argv[k][end] == '\0') {
                    if (leader < 1 || leader > game::kPlayableCharacters) throw std::runtime_error(std::string("not a leader: ") + argv[k]);
                    game::StoreActiveCharacter();
                    game::CurrentCharacter = leader;
                    game::SetupActiveCharacter();
                    continue;
                }
                if (std::sscanf(argv[k], "weapon=%d.%d%n", &category, &entry, &end) == 2 && argv[k][end] == '\0') {
                    // Weapons are the item categories 1..12; the entry must name an item.
                    if (category < 1 || category > 12 || entry < 1 ||
                        entry >= static_cast<int>(game::Items[0].size()) ||
                        game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].name.empty())
                        throw std::runtime_error(std::string("not a weapon: ") + argv[k]);
                    game::ItemRecord& weapon = game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
                    weapon.owned = std::max(weapon.owned, 1);
                    game::StoreActiveCharacter();
                    game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
                    record.weaponCategory = category;
                    record.weaponEntry = entry;
                    game::SetupActiveCharacter();
                    continue;
                }
                if (std::sscanf(argv[k], "companion=%d%n", &companion, &end) == 1 && argv[k][end] == '\0') {
                    if (companion < 0 || companion >= game::kCompanionKinds) throw std::runtime_error(std::string("not a companion: ") + argv[k]);
                    game::CompanionKind = companion;
                    continue;
                }
                if (std::sscanf(argv[k], "level=%d%n", &level, &end) == 1 && argv[k][end] == '\0') {
                    if (level < 1 || level > 99) throw std::runtime_error(std::string("not a level: ") + argv[k]);
                    for (int n = 1; n < level; ++n) game::LevelUpLeader();
                    game::LevelUpState = 0;
                    continue;
                }
                if (std::sscanf(argv[k], "%d.%d=%d%n", &category, &entry, &count, &end) == 3 &&
                    argv[k][end] == '\0') {
                    if (category < 0 || category >= static_cast<int>(game::Items.size()) || entry < 0 ||
                        entry >= static_cast<int>(game::Items[0].size()) || count < 0 || count > 32767)
                        throw std::runtime_error(std::string("not an item setting: ") + argv[k]);
                    game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned = count;
                    continue;
                }
                int flag = 0, value = 0;
                if (std::sscanf(argv[k], "%d=%d%n", &flag, &value, &end) != 2 || argv[k][end] != '\0' || flag < 0 ||
                    flag >= static_cast<int>(game::StoryFlags.size()))
                    throw std::runtime_error(std::string("not a story flag setting: ") + argv[k]);
                game::StoryFlags[static_cast<size_t>(flag)] = value;
            }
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
