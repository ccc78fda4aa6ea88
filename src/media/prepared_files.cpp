// media/prepared_files.cpp: the kept data files and the data folder listings.
#include "media/prepared_files.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace game {

namespace {

struct KeptFile {
    std::string path;
    std::vector<uint8_t> bytes;
};
// By the path's key (lower case, '\' separators, no leading separator).
std::map<std::string, KeptFile> g_kept;
// Read while the next list was planned, not kept yet.
std::map<std::string, KeptFile> g_planned;
std::map<std::string, std::vector<std::string>> g_listings;


}  // namespace

std::string PathKey(std::string_view gamePath) {
    while (!gamePath.empty() && (gamePath.front() == '\\' || gamePath.front() == '/')) gamePath.remove_prefix(1);
    std::string key(gamePath);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '/') c = '\\';
    }
    return key;
}

void PrepareGameFiles(const std::vector<std::string>& gamePaths) {
    std::map<std::string, KeptFile> kept;
    for (const std::string& path : gamePaths) {
        std::string key = PathKey(path);
        if (kept.count(key) != 0) continue;
        if (auto old = g_kept.find(key); old != g_kept.end()) {
            kept.emplace(key, std::move(old->second));
            continue;
        }
        if (auto read = g_planned.find(key); read != g_planned.end()) {
            kept.emplace(key, std::move(read->second));
            continue;
        }
        std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(path, kLargestTechniqueFile);
        if (!bytes) continue;
        kept.emplace(std::move(key), KeptFile{path, std::move(*bytes)});
    }
    g_kept = std::move(kept);
    g_planned.clear();
}

std::optional<std::vector<uint8_t>> ReadPreparedGameFile(std::string_view gamePath) {
    if (!g_kept.empty()) {
        if (auto it = g_kept.find(PathKey(gamePath)); it != g_kept.end()) return it->second.bytes;
    }
    return plat::ReadGameFile(gamePath, kLargestTechniqueFile);
}

std::optional<std::vector<uint8_t>> ReadGameFileToPrepare(std::string_view gamePath) {
    std::string key = PathKey(gamePath);
    if (auto it = g_kept.find(key); it != g_kept.end()) return it->second.bytes;
    if (auto it = g_planned.find(key); it != g_planned.end()) return it->second.bytes;
    std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(gamePath, kLargestTechniqueFile);
    if (bytes) g_planned.emplace(std::move(key), KeptFile{std::string(gamePath), *bytes});
    return bytes;
}

std::vector<std::string> PreparedFilePaths() {
    std::vector<std::string> paths;
    for (const auto& [key, file] : g_kept) paths.push_back(file.path);
    return paths;
}

const std::vector<std::string>& DataFolderListing(std::string_view gameFolder) {
    const std::string key = PathKey(gameFolder);
    auto it = g_listings.find(key);
    if (it == g_listings.end()) {
        std::optional<std::vector<std::string>> names = plat::ListPlainFiles(gameFolder);
        // A listing the system failed gives nothing this time and is not kept: the next ask lists
        // the folder again, so that one passing failure does not hide its files for the run.
        static const std::vector<std::string> kNothingListed;
        if (!names) return kNothingListed;
        it = g_listings.emplace(key, std::move(*names)).first;
    }
    return it->second;
}

void ResetPreparedFilesState() {
    g_kept.clear();
    g_planned.clear();
    g_listings.clear();
}

}  // namespace game
