// tools/census_copy.cpp: the census's copy of a game folder (see census_copy.h).
#include "census_copy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>

#include "media/device.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "platform/files.h"
#include "platform/music.h"

namespace census {

namespace fs = std::filesystem;

namespace {

// One row per kind of file the game reads from its data folders, by extension.
struct FileKind {
    std::string_view extension;
    uint64_t largest;
};

constexpr FileKind kFileKinds[] = {
    //  extension  largest
    {".qas", game::kLargestPictureFile},     // stored pictures
    {".qlt", game::kLargestPictureFile},
    {".qwn", game::kLargestPictureFile},
    {".bak", game::kLargestPictureFile},
    {".bbk", game::kLargestPictureFile},
    {".qln", game::kLargestTechniqueFile},   // techniques
    {".qlf", game::kLargestTechniqueFile},   // effect animations
    {".qlp", game::kLargestTechniqueFile},   // particles
    {".qlw", game::kLargestSoundFile},       // waves
    {".ogg", plat::kLargestMusicFile},       // music tracks
    {".ttf", game::kLargestFontFile},        // the text font
};

// A file of no kind the game reads (a stamp, a note left in the folder) is held to the largest
// bound of them all: the copy never needs more for it.
constexpr uint64_t kLargestOfAnyKind = [] {
    uint64_t largest = 0;
    for (const FileKind& kind : kFileKinds) largest = std::max(largest, kind.largest);
    return largest;
}();

// Names what was left out, once, on stderr, and keeps it for the caller.
void LeaveOut(std::vector<LeftOut>& leftOut, const fs::path& path, std::string why) {
    std::fprintf(stderr, "picture_census: %s: left out of the copy: %s\n", path.c_str(), why.c_str());
    leftOut.push_back({path.string(), std::move(why)});
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

// Copies the folder `from` (a folder, reached through links or not) into `to`. `above` holds the
// folders the walk stands in, so that a link back up to one of them is not followed round and
// round.
void CopyFolder(const fs::path& from, const fs::path& to, bool withFiles, std::vector<fs::path>& above,
                std::vector<LeftOut>& leftOut) {
    std::error_code error;
    fs::create_directories(to, error);
    if (error) {
        LeaveOut(leftOut, from, "cannot make " + to.string() + ": " + error.message());
        return;
    }
    std::vector<fs::path> names;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path());
    }
    if (error) {
        LeaveOut(leftOut, from, error.message());
        return;
    }
    std::sort(names.begin(), names.end());
    above.push_back(from);
    for (const fs::path& path : names) {
        std::error_code statusError;
        if (fs::is_directory(fs::status(path, statusError))) {
            const bool loops = std::any_of(above.begin(), above.end(), [&path](const fs::path& folder) {
                std::error_code ignored;
                return fs::equivalent(path, folder, ignored);
            });
            if (loops) {
                LeaveOut(leftOut, path, "a link back to a folder it stands in");
            } else {
                CopyFolder(path, to / path.filename(), withFiles, above, leftOut);
            }
            continue;
        }
        if (!withFiles) continue;
        // Whatever is no folder goes to the game's checked read, which says why it cannot be read.
        const auto bytes = plat::ReadFileByRealPath(path.string(), LargestFileOfKind(path));
        if (!bytes) {
            LeaveOut(leftOut, path, plat::LastFileFault());
        } else if (!WriteFile(to / path.filename(), *bytes)) {
            LeaveOut(leftOut, path, "cannot write " + (to / path.filename()).string());
        }
    }
    above.pop_back();
}

std::vector<LeftOut> CopyTree(const fs::path& from, const fs::path& to, bool withFiles) {
    std::vector<LeftOut> leftOut;
    std::error_code error;
    const fs::file_status status = fs::status(from, error);
    if (status.type() == fs::file_type::not_found) return leftOut;
    if (!fs::is_directory(status)) {
        LeaveOut(leftOut, from, error ? error.message() : "no folder stands under the name");
        return leftOut;
    }
    std::vector<fs::path> above;
    CopyFolder(from, to, withFiles, above, leftOut);
    return leftOut;
}

}  // namespace

uint64_t LargestFileOfKind(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const FileKind& kind : kFileKinds) {
        if (kind.extension == extension) return kind.largest;
    }
    return kLargestOfAnyKind;
}

std::vector<LeftOut> CopyGameData(const fs::path& from, const fs::path& to) { return CopyTree(from, to, true); }

std::vector<LeftOut> CopyFoldersOnly(const fs::path& from, const fs::path& to) { return CopyTree(from, to, false); }

}  // namespace census
