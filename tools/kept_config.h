// tools/kept_config.h: the folder's configuration as a tool found it before the game's start-up
// ran in the folder, and put back as it was afterwards. Shared by tools/saveslot and
// tools/route_replay.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolconfig {

// What QLT\config.ine held when the tool began.
struct ConfigFound {
    std::optional<std::vector<uint8_t>> bytes;   // what it held, when it could be read
    // Something stands under the name that could not be read (the system failed the read, or it is
    // no plain file, or larger than any configuration): it may be the player's, and is never
    // removed nor written over. Why, in the platform's words.
    bool unread = false;
    std::string fault;
};

// Reads the configuration. Only a name under which nothing stands is "none".
ConfigFound FindConfig();

// True, said on stderr as `tool`, when the configuration could not be read: the tool then runs
// nothing and ends with status 2. Run, the game's start-up would read the file again (a read that
// failed once may pass) and its answers write it, so that what the tool put back afterwards could
// not be what stood there.
bool RefusedForConfig(const ConfigFound& found, std::string_view tool);

// Puts the configuration back as `found` says: the bytes found written back where they differ,
// a file the run made removed where nothing stood. One that could not be read is never touched
// (no tool runs on it). False, said on stderr, when it cannot be put back.
bool PutBackConfig(const ConfigFound& found, std::string_view tool);

}  // namespace toolconfig
