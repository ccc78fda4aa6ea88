// tools/census_copy.h: the copy of a game folder the census plays in. Every file is read as the
// game reads a file of its kind, so that nothing in the folder (a pipe, a device, a huge file) can
// hold the census or take unbounded memory; what cannot be read is named and left out.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace census {

// The largest file of the kind the game reads under this name, by its extension: a picture, a
// technique, effect or particle file, a wave, a music track or a font. The game reads no file of
// another kind from the data folders, so one is held to the largest of those bounds.
uint64_t LargestFileOfKind(const std::filesystem::path& file);

// A file or folder left out of a copy, and why in the game's words for a file it cannot read.
struct LeftOut {
    std::string path;
    std::string why;
};

// Copies the folder `from` and everything below it into `to`; a missing `from` copies nothing.
// Each file is read within its kind's bound (LargestFileOfKind) through the game's checked read;
// a link is copied as the file or folder it leads to. What cannot be read or written (a pipe, a
// device, a link that leads nowhere or back up into a folder it stands in, a file over its bound)
// is named once on stderr, left out, and the copy goes on. Returns what it left out.
std::vector<LeftOut> CopyGameData(const std::filesystem::path& from, const std::filesystem::path& to);

// The folders below `from` (and `from` itself) made again under `to`, with no file in them: the
// save folders, empty, as a new player's. Files, and whatever stands in for one, are passed over.
std::vector<LeftOut> CopyFoldersOnly(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace census
