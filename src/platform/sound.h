// platform/sound.h: sound-effect buffers made from RIFF WAVE bytes, mixed by our own mixer.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace plat {

using SoundHandle = int;   // 0 is "no buffer"

// Opens the audio device. Headless runs open none: the mixer advances only when MixAudio is
// called, so what a test hears does not depend on timing. When no output device can be opened
// the mixer runs on a silent output at real-time pace (said once on stderr) and every buffer and
// music call behaves as with a device. False only when the mixer itself cannot run.
bool InitAudio();
void ShutdownAudio();
bool HasAudio();
bool HasSilentOutput();   // InitAudio found no device and plays into silence

// Waves longer than this at the mix rate keep only their first kMaxWaveSeconds.
inline constexpr int kMaxWaveSeconds = 60;

// A buffer from a whole RIFF WAVE file in memory (PCM 8 or 16 bit, mono or stereo, any rate).
// Returns 0 when the bytes are not a readable wave. A wave longer than kMaxWaveSeconds is cut
// before it is decoded. A file whose data chunk claims more bytes than follow it plays the bytes
// it holds; `cutShort`, when given, is then set to what it claims against what it holds and how
// many of its bytes are played (those it holds, or the first minute's when it holds more), and left
// as it was otherwise.
SoundHandle CreateSoundBuffer(std::span<const uint8_t> waveBytes, std::string* cutShort = nullptr);
void ReleaseSoundBuffer(SoundHandle sound);
bool SoundBufferExists(SoundHandle sound);

// Plays once or looping. Play on a playing buffer does not restart it (only the loop flag
// changes). False for an empty or unknown buffer.
bool PlaySoundBuffer(SoundHandle sound, bool looping);
void StopSoundBuffer(SoundHandle sound);   // keeps the position, as a paused buffer
bool IsSoundBufferPlaying(SoundHandle sound);
// Volume in hundredths of a decibel, 0 (full) .. -10000 (silence); gain 10^(v/2000).
// A value outside that range is rejected: false, nothing changes.
bool SetSoundBufferVolume(SoundHandle sound, int32_t hundredthsDb);
int32_t GetSoundBufferVolume(SoundHandle sound);
// Pan -10000 (left) .. 10000 (right). A value outside is rejected.
bool SetSoundBufferPan(SoundHandle sound, int32_t pan);
int32_t GetSoundBufferPan(SoundHandle sound);

// Mixes `frames` stereo frames of 16-bit samples of everything playing (effects and music) into
// `out` (interleaved left, right). The audio callback calls it; headless tests call it directly.
void MixAudio(int16_t* out, int frames);
inline constexpr int kMixRate = 44100;

}  // namespace plat
