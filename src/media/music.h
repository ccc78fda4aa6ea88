// media/music.h: background music on two channels of the music player. A new track starts silent
// on the idle channel and fades in, one level per frame, while the other channel fades out.
#pragma once
#include <string>
#include <string_view>

namespace game {

extern std::string RequestedTrack;   // track name of the last request
extern std::string CurrentTrack;     // track name now started; "" at start
extern int MusicChannel;             // channel of the current track: 1 or 2; 0 before the first
extern int MusicFadeA;               // request of channel 1: 0 none, 1 fade in, 2 fade out
extern int MusicFadeB;               // request of channel 2, same codes
extern int MusicLevelA;              // fade level of channel 1
extern int MusicLevelB;              // fade level of channel 2

// The music player's calls, named as the game has always called them. The window handle and the
// flag arguments are kept for the call sites and not used; no call reports failure.
void STInit(int windowHandle, int flags);                               // once, before any other
void STReadOggFile(int channel, std::string_view path, int flags);     // replaces the channel's track
void STSetVolume(int channel, int volume);                              // 0 silent .. 100 full, at once
void STLoop(int channel);                                               // from the start, endlessly
void STStop(int channel, int flags);
void STEnd();

// The player volume of a level: the nearest integer to 100 - (100 - level) / 3, so the levels
// 0..100 map onto 67..100 (V(0) = 67, V(60) = 87, V(100) = 100).
int MusicLevelToVolume(int level);

// Asks for a track by name (data\mus\<name>.ogg); the track now playing goes on untouched.
void PlayMusic(std::string_view name);
// Starts the track on the idle channel and sets the fade requests of both channels.
void StartMusicTrack(std::string_view name);

// One fade step of one channel; the main loop runs them through RunMusicFades.
void MusicFadeInStep1();
void MusicFadeInStep2();
void MusicFadeOutStep1();
void MusicFadeOutStep2();
// The fade steps of one frame, in their order: channel 1 in, channel 1 out, channel 2 in,
// channel 2 out (the fade-out test of a channel comes after its fade-in step).
void RunMusicFades();

// Stops both channels and shuts the player down (shut-down).
void StopAllMusic();

void ResetMusicState();

}  // namespace game
