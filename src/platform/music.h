// platform/music.h: two music channels streaming Ogg Vorbis files, looped, mixed with the effects.
// Channel numbers are 1 and 2. No call reports failure: a missing file simply plays nothing.
#pragma once
#include <string_view>

namespace plat {

void MusicInit();
// Loads an Ogg file (a game path, resolved under the program folder) into the channel,
// replacing what it held and stopping it.
void MusicOpen(int channel, std::string_view gamePath);
void MusicSetVolume(int channel, int volume);   // 0 silent .. 100 full; clamped
void MusicLoop(int channel);                    // plays the loaded track from its start, looping
void MusicStop(int channel);
void MusicEnd();                                // stops both channels and frees them

// What a channel holds (tests and the recorder).
bool MusicIsPlaying(int channel);
int MusicVolume(int channel);
bool MusicHasTrack(int channel);

}  // namespace plat
