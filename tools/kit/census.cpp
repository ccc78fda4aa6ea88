// kit/census.cpp: reading content/census.tsv once per content folder.
#include "kit/census.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace kit {

namespace {

using CensusMap = std::map<std::string, std::vector<CensusCut>>;

// File names are folded to lower case both when the census is loaded and when it is asked, so
// "FigTial1.qas" finds "figtial1.qas". The unsigned char cast is needed because tolower is
// undefined for negative values, which bytes above 0x7F give where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The lock is held through the whole read, so a second thread waits for a full map. The returned
// reference outlives the lock: std::map does not move its nodes, and nothing is erased.
const CensusMap& Census(const BuildOptions& options) {
    static std::mutex lock;
    static std::map<std::string, CensusMap> loaded;
    const std::lock_guard<std::mutex> hold(lock);
    const std::filesystem::path path = options.contentFolder / "census.tsv";
    auto [it, fresh] = loaded.try_emplace(path.string());
    // A missing census.tsv is remembered as an empty map, so one created later in the same run
    // goes unseen.
    if (!fresh || !std::filesystem::is_regular_file(path)) return it->second;
    const Table table = ReadTable(path);
    for (const Table::Row& row : table.rows) {
        const std::string& file = table.Cell(row, "file");
        const size_t slash = file.find_last_of("\\/");
        CensusCut cut;
        cut.rect = {table.IntCell(row, "x"), table.IntCell(row, "y"), table.IntCell(row, "w"), table.IntCell(row, "h")};
        cut.who = table.Cell(row, "who", false);
        cut.what = table.Cell(row, "what", false);
        // Only the part after the last slash of either kind is the key, so like-named files of two
        // folders share one list, in row order.
        it->second[Lower(slash == std::string::npos ? file : file.substr(slash + 1))].push_back(cut);
    }
    return it->second;
}

}  // namespace

const std::vector<CensusCut>& CensusCutsOf(const BuildOptions& options, std::string_view fileName) {
    static const std::vector<CensusCut> kNone;
    const CensusMap& census = Census(options);
    const auto it = census.find(Lower(fileName));
    return it == census.end() ? kNone : it->second;
}

std::vector<std::string> CensusFiles(const BuildOptions& options) {
    std::vector<std::string> files;
    for (const auto& [name, cuts] : Census(options)) files.push_back(name);
    return files;
}

}  // namespace kit
