// media/sound.h: sound effects and voices. Each of the 16 channels caches up to ten sounds by
// name in its own buffers (buffer index 10 x channel + entry); one ambient sound can loop in the
// background in a buffer of its own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sound.h"

namespace game {

inline constexpr int kSoundChannelCount = 16;        // channels 0..15
inline constexpr int kSoundEntriesPerChannel = 10;   // entries 1..10
inline constexpr int kSoundBufferCount = 201;        // buffer indices 0..200; 0 is never used

// The largest sound file (a wave) read: a larger one is refused unread and left out, named as any
// sound that cannot be read. A sound plays at most its first minute, which at CD quality in stereo
// is 10.6 MB; the kit's largest sound is 88 kB (two seconds).
inline constexpr uint64_t kLargestSoundFile = uint64_t{16} << 20;

// The buffer of each channel entry (0 = empty): index 10 x channel + entry.
extern std::array<plat::SoundHandle, kSoundBufferCount> SoundBuffers;
// SoundNames[channel][entry]: the name (path without extension) cached in that entry; "" = free.
extern std::array<std::array<std::string, kSoundEntriesPerChannel + 1>, kSoundChannelCount> SoundNames;
// Path (with extension) of the ambient loop last asked for; "" at start.
extern std::string LoopSoundPath;
// The ambient loop's own buffer, so that no channel entry shares it.
extern plat::SoundHandle LoopSoundBuffer;

// Opens the audio device. False when there is none.
bool InitDirectSound();

// Plays a sound once: name is a game path without extension ("\data\def\lvup"), ".qlw" is added.
// x is the horizontal position (512 = centre) that sets the pan; volume kind 1 takes
// EffectVolume, 2 VoiceVolume, any other full volume. A channel outside 0..15 throws GameError;
// a missing file or a failed play is quiet.
void PlaySoundEffect(int channel, std::string_view name, double x, int volumeKind);
// Reads every sound effect file (the wave files of data\def) once and keeps its bytes for the
// rest of the run: a sound first played in a fight then reads nothing from the disk. Later calls
// do nothing. Memory: the folder's wave files, each of at most kLargestSoundFile (a larger one is
// not kept, and is refused when it is played).
void KeepSoundEffectFiles();
// (Re)fills one buffer from a wave file (game path with extension; a kept one is not read
// again); a missing or unreadable file leaves the buffer empty.
void LoadSoundBuffer(int index, std::string_view file);
// Sets volume and pan of a filled buffer and plays it once. An empty buffer or a volume the
// device rejects ends the routine and nothing plays.
void PlaySoundBuffer(int index, double x, int volumeKind);
// Switches the ambient loop to a wave file (game path with extension); "" stops it. The path now
// playing is left playing.
void PlayLoopSound(std::string_view path);

// The playing volume of a setting: a third of it (toward zero), except at silence (-10000 or
// below), which stays as it is.
int32_t SoundPlayVolume(int32_t setting);
// The pan of a horizontal position: (x - 512) kept within -512..512, times 19.
int32_t SoundPan(double x);

// Stops and releases every buffer and the ambient loop (shut-down).
void ReleaseSoundBuffers();
// Closes the audio device (shut-down, after the buffers).
void ReleaseDirectSound();

// Program-start values. Buffers still held are forgotten, not released: the platform releases
// everything it holds when it shuts down.
void ResetSoundState();

}  // namespace game
