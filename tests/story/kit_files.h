// The content kit's files as the scene checks look them up: one folder's names, lower-cased as the
// kit resolver compares them, and a lookup that lower-cases the name asked for.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

inline std::string LowerCase(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name;
}

inline std::set<std::string> KitFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_KIT_FOLDER) + "/" + folder)) {
        names.insert(LowerCase(entry.path().filename().string()));
    }
    return names;
}

inline bool HasKitFile(const std::set<std::string>& files, const std::string& name) {
    return files.count(LowerCase(name)) == 1;
}

}  // namespace testsupport
