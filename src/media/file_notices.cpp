// media/file_notices.cpp: the once-a-run notices of data files the game goes on without or plays
// in part.
#include "media/file_notices.h"

#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "base/utf8.h"
#include "media/prepared_files.h"
#include "platform/files.h"

namespace game {

namespace {

// (kind, PathKey) of every file already named in this run.
std::set<std::pair<std::string, std::string>> g_said;

// The path with each part cut short, so a name of any length makes a line of readable size.
std::string ShortPath(std::string_view path) {
    std::string shown;
    size_t from = 0;
    while (true) {
        const size_t end = path.find('/', from);
        shown += base::NameForMessage(path.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) return shown;
        shown += '/';
        from = end + 1;
    }
}

// The one rule of every notice: a path without a name (".qlw" alone: a step that names no sound;
// "<folder>\.qas": a message without a face) names no file of the data and is not said; a file is
// said once a run for each kind, by its real path, each part cut short. `how` follows the path.
void SayOfFile(std::string_view kind, std::string_view gamePath, std::string_view how) {
    const size_t nameAt = gamePath.find_last_of("\\/") + 1;   // 0 when there is no folder
    if (nameAt >= gamePath.size() || gamePath[nameAt] == '.') return;
    if (!g_said.emplace(std::string(kind), PathKey(gamePath)).second) return;
    const std::optional<std::string> real = plat::ResolveGamePath(gamePath);
    const std::string shown = real ? ShortPath(*real) : base::NameForMessage(gamePath);
    const std::string line = "The " + std::string(kind) + " " + shown + " " + std::string(how);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

void SayFileLeftOut(std::string_view kind, std::string_view gamePath, std::string_view why) {
    SayOfFile(kind, gamePath, "could not be loaded (" + base::PrintableLine(why) + "): it is left out.");
}

void SayFileCutShort(std::string_view kind, std::string_view gamePath, std::string_view what) {
    SayOfFile(kind, gamePath, "is cut short: " + base::PrintableLine(what) + ".");
}

std::string FileReadFault() {
    const std::string fault = plat::LastFileFault();
    return fault.empty() ? "the file is missing" : fault;
}

void ResetFileNoticesState() { g_said.clear(); }

}  // namespace game
