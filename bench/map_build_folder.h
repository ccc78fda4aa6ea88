// A throwaway game folder for the map-build benchmarks: the kit's data linked in, an empty map
// state folder, the headless platform and a fresh game whose leader (character 1) stands at the
// given level, which sets the monster levels a first build picks. Removed again at the end.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/reset.h"

namespace benchsupport {

struct MapBuildFolder {
    std::string path;
    explicit MapBuildFolder(int leaderLevel = 10) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        fs::create_directory_symlink(fs::path(GAME_KIT_FOLDER) / "data", fs::path(path) / "data");
        fs::create_directories(fs::path(path) / "QLT/MAP/dat-1");
        plat::InitPlatform(plat::Backend::Headless);
        plat::SetProgramFolder(path);
        game::ResetAllGameState();
        game::CurrentCharacter = 1;
        game::Characters[1].level = leaderLevel;
    }
    ~MapBuildFolder() {
        plat::ShutdownPlatform();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    MapBuildFolder(const MapBuildFolder&) = delete;
    MapBuildFolder& operator=(const MapBuildFolder&) = delete;
};

}  // namespace benchsupport
