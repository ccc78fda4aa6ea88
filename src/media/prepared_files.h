// media/prepared_files.h: small data files (techniques, effect definitions) kept in memory from a
// screen's entry, so that a monster's first technique, its spells and their effects read nothing
// from the disk in the frame they start.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The largest technique, effect animation or particle file read (data\stk, the kinds kept here):
// a larger one is refused unread, as a file that cannot be read, and named by the loader that
// wanted it. The kit's largest is a technique file of 4.7 kB; these are a few lines of text each.
inline constexpr uint64_t kLargestTechniqueFile = uint64_t{1} << 20;

// Keeps the listed files' bytes; the list replaces the one before (files still listed are not
// read again, files no longer listed are forgotten). A missing file is not kept. Memory: the
// listed files at most.
// The key one file is known by: letter case and a leading separator ignored, `/` read as `\\`.
std::string PathKey(std::string_view gamePath);

void PrepareGameFiles(const std::vector<std::string>& gamePaths);
// The kept bytes of a file (letter case and a leading '\' aside), or else the file as read now.
std::optional<std::vector<uint8_t>> ReadPreparedGameFile(std::string_view gamePath);
// The same for the planning of the next list: a file read from the disk here is remembered until
// the next PrepareGameFiles, which keeps it without reading it again if it is listed.
std::optional<std::vector<uint8_t>> ReadGameFileToPrepare(std::string_view gamePath);
// The paths kept now (tests and benchmarks).
std::vector<std::string> PreparedFilePaths();
// The names of the plain files of a game folder, read once for the run (the data folders do not
// change while the game runs). A listing the system fails is none (no names) and is not kept: the
// next call lists the folder again.
const std::vector<std::string>& DataFolderListing(std::string_view gameFolder);

void ResetPreparedFilesState();

}  // namespace game
