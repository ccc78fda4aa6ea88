// media/file_notices.h: naming the data files the game goes on without (a sound, a music track,
// the font, a particle or effect file that is missing or cannot be read), once a run for each.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Says on stderr, the first time for this kind and file in the run, "The <kind> <path> could not
// be loaded (<why>): it is left out." with the file's real path, each part of it cut short to
// base::kMessageNameCharacters (a name read from a damaged file may be of any length). A path
// whose name is empty or starts with '.' names no file and is not said.
void SayFileLeftOut(std::string_view kind, std::string_view gamePath, std::string_view why);

// Why a game file that came back empty-handed could not be read: what the file system said, or
// "the file is missing" when it said nothing.
std::string FileReadFault();

void ResetFileNoticesState();

}  // namespace game
