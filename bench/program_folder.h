// A throwaway program folder as an installation has it, for the benchmarks that run the whole
// program: a kit's data and fonts linked in, the empty save folders and the picture templates'
// folders. The caller removes it.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace benchsupport {

// Makes the folder under the temporary folder, its name starting with `prefix`, from the kit at
// `kit` (the built one unless another is named). Empty when it cannot be made.
inline std::string MakeProgramFolder(const std::string& prefix,
                                     const std::filesystem::path& kit = GAME_KIT_FOLDER) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return "";
    const fs::path root = pattern;
    fs::create_directory_symlink(kit / "data", root / "data");
    if (fs::exists(kit / "fonts")) fs::create_directory_symlink(kit / "fonts", root / "fonts");
    for (const char* f : {"QLT/MAP/dat-1", "QLT/MAP/dat1", "QLT/MAP/dat2", "QLT/MAP/dat3", "QLT/MAP/dat4",
                          "QLT/MAP/dat5", "QLT/MAP/dat6", "templ/ic", "templ/ch", "templ/ef"}) {
        fs::create_directories(root / f);
    }
    return pattern;
}

}  // namespace benchsupport
