// media/file_notices.h: naming the data files the game goes on without (a picture, a sound, a
// music track, the font, a particle or effect file that is missing or cannot be read) or plays
// only in part (a sound or a track cut short), once a run for each.
//
// For the main thread only: the notices and the set of files already named are not guarded. The
// picture decoders that run on worker threads say nothing; their faults are named here once the
// main thread has their answer.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Says on stderr, the first time for this kind and file in the run, "The <kind> <path> could not
// be loaded (<why>): it is left out." with the file's real path, each part of it cut short to
// base::kMessageNameCharacters (a name read from a damaged file may be of any length). A path
// whose name is empty or starts with '.' names no file and is not said.
void SayFileLeftOut(std::string_view kind, std::string_view gamePath, std::string_view why);

// A file that is played though it holds less than it claims (a wave whose data chunk runs past
// the file's end, a track cut off before its stream ends): "The <kind> <path> is cut short:
// <what>." where `what` says what it claims against what it holds and what is played. The same
// rule as SayFileLeftOut: once a run for the kind and file, the real path, long names cut.
void SayFileCutShort(std::string_view kind, std::string_view gamePath, std::string_view what);

// Why a game file that came back empty-handed could not be read: what the file system said, or
// "the file is missing" when it said nothing.
std::string FileReadFault();

void ResetFileNoticesState();

}  // namespace game
