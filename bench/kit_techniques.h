// bench/kit_techniques.h: the kit's technique and effect files in a benchmark's own program
// folder, beside the effect files the benchmark writes itself, so every actor of a benchmarked
// frame (the leader, the companion, the monsters) runs the motions the game gives it.
#pragma once

#include <filesystem>
#include <system_error>

namespace benchkit {

// Links every file of the kit's data\stk and data\stk\ef into the folder's; a file the benchmark
// has already written there keeps its own content. False when the kit has no technique folder.
inline bool LinkKitTechniques(const std::filesystem::path& programFolder) {
    namespace fs = std::filesystem;
    const fs::path kit = fs::path(GAME_KIT_FOLDER) / "data" / "stk";
    const fs::path own = programFolder / "data" / "stk";
    std::error_code ec;
    if (!fs::is_directory(kit, ec)) return false;
    for (const fs::path& sub : {fs::path(), fs::path("ef")}) {
        fs::create_directories(own / sub, ec);
        for (const fs::directory_entry& e : fs::directory_iterator(kit / sub, ec)) {
            const fs::path to = own / sub / e.path().filename();
            if (e.is_regular_file() && !fs::exists(to)) fs::create_symlink(e.path(), to, ec);
        }
    }
    return true;
}

}  // namespace benchkit
