// platform/music.h: two music channels streaming Ogg Vorbis files, looped, mixed with the effects.
// Channel numbers are 1 and 2. A missing or unreadable file plays nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The largest music file a channel takes: a larger one is refused unread, as a file that cannot be
// read, and the channel plays nothing. A channel holds its whole file. The kit's tracks are short
// loops of at most 17 kB; five minutes of stereo at 320 kbit/s are 12 MB.
inline constexpr uint64_t kLargestMusicFile = uint64_t{64} << 20;

void MusicInit();
// Loads an Ogg file (a game path, resolved under the program folder) into the channel,
// replacing what it held and stopping it. False when the file is missing or no playable Ogg
// Vorbis file (the channel is then empty), with `why` set to what was wrong, in the words a
// failed ReadGameFile gives where the file cannot be read; true for a channel other than 1 and 2,
// which is left alone. A file cut off before its stream's end is loaded and plays what it holds,
// round and round; `cutShort` is then set to what it claims against what it holds.
bool MusicOpen(int channel, std::string_view gamePath, std::string* why = nullptr, std::string* cutShort = nullptr);
void MusicSetVolume(int channel, int volume);   // 0 silent .. 100 full; clamped
void MusicLoop(int channel);                    // plays the loaded track from its start, looping
void MusicStop(int channel);
void MusicEnd();                                // stops both channels and frees them

// What a channel holds (tests and the recorder).
bool MusicIsPlaying(int channel);
int MusicVolume(int channel);
bool MusicHasTrack(int channel);

}  // namespace plat
