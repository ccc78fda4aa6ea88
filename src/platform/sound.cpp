// platform/sound.cpp: sound-effect buffers and the mixer that plays them with the music.
//
// Each buffer holds its wave converted once to 44100 Hz stereo 16-bit, a play position, a loop
// flag, and a volume and pan in DirectSound's units. The mixer adds every playing buffer and both
// music channels into one float mix and clips it to 16 bits.
//
// With a real backend the SDL audio callback drives the mixer. A headless run opens no audio
// device at all: playback advances only when a test (or the game) calls MixAudio, so what a test
// hears does not depend on timing or on a sound card.
//
// A real run on a machine where no output device can be opened (no sound card, a container, a
// remote session) runs the mixer on a silent output instead: a thread that mixes a device-sized
// block every block's worth of real time and throws it away, so sounds and music start, play and
// end as they would with a device.
#include "platform/sound.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/recorder.h"

namespace plat {

namespace {

struct SoundBuffer {
    std::vector<int16_t> samples;   // stereo frames at kMixRate, interleaved left, right
    size_t frames = 0;
    size_t position = 0;            // next frame to play
    bool playing = false;
    bool looping = false;
    int32_t volume = 0;             // hundredths of a decibel, 0 .. -10000
    int32_t pan = 0;                // -10000 (left) .. 10000 (right)
};

std::recursive_mutex g_audioMutex;
std::map<SoundHandle, SoundBuffer> g_buffers;
SoundHandle g_nextHandle = 1;

SDL_AudioDeviceID g_device = 0;
bool g_startedAudioSubsystem = false;
bool g_audioReady = false;

// The silent output: used only when no device could be opened.
constexpr int kSilentBlockFrames = 1024;
std::thread g_silentOutput;
std::atomic<bool> g_silentOutputRunning{false};

// The longest wave kept, in output frames: a damaged or hostile file cannot make a buffer larger
// than this (it keeps its first minute).
constexpr size_t kMaxWaveFrames = static_cast<size_t>(kMaxWaveSeconds) * kMixRate;

std::vector<float> g_mix;   // the mixer's work buffer (used under the lock only)

// ---- decibels --------------------------------------------------------------------------------

// An attenuation in hundredths of a decibel as an amplitude factor; -10000 is silence.
float Attenuation(int32_t hundredthsDb) {
    if (hundredthsDb <= -10000) {
        return 0.0f;
    }
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

// The pan attenuates the side away from it by |pan| hundredths of a decibel; the near side keeps
// the buffer's volume.
void BufferGains(const SoundBuffer& b, float& left, float& right) {
    const float gain = Attenuation(b.volume);
    left = gain * (b.pan > 0 ? Attenuation(-b.pan) : 1.0f);
    right = gain * (b.pan < 0 ? Attenuation(b.pan) : 1.0f);
}

// ---- RIFF WAVE -------------------------------------------------------------------------------

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

struct WaveFormat {
    int channels = 0;
    int bits = 0;
    uint32_t rate = 0;
};

// Reads the format and the sample data of a PCM wave. False when it is not one we can play.
// `claimed` is the length the data chunk gives itself, which a file cut short does not hold.
bool ParseWave(std::span<const uint8_t> bytes, WaveFormat& format, std::span<const uint8_t>& data, size_t& claimed) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool haveFormat = false, haveData = false;
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + offset;
        const size_t length = Le32(chunk + 4);
        const size_t body = offset + 8;
        const size_t available = std::min(length, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            if (available < 16) {
                return false;
            }
            const uint8_t* f = bytes.data() + body;
            uint32_t tag = Le16(f);
            if (tag == 0xFFFE && available >= 26) {   // extensible: the sub-format says PCM or not
                tag = Le16(f + 24);
            }
            if (tag != 1) {
                return false;
            }
            format.channels = static_cast<int>(Le16(f + 2));
            format.rate = Le32(f + 4);
            format.bits = static_cast<int>(Le16(f + 14));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            // A file cut short plays the frames it still holds.
            data = bytes.subspan(body, available);
            claimed = length;
            haveData = true;
        }
        offset = body + length + (length & 1);   // chunks are padded to even sizes
    }
    return haveFormat && haveData && (format.channels == 1 || format.channels == 2) &&
           (format.bits == 8 || format.bits == 16) && format.rate >= 1000 && format.rate <= 192000;
}

// The wave as stereo float frames at its own rate.
std::vector<float> DecodeFrames(const WaveFormat& format, std::span<const uint8_t> data) {
    const size_t bytesPerSample = static_cast<size_t>(format.bits / 8);
    const size_t frameBytes = bytesPerSample * static_cast<size_t>(format.channels);
    const size_t frames = data.size() / frameBytes;
    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        float sample[2] = {0, 0};
        for (int c = 0; c < format.channels; ++c) {
            const uint8_t* p = data.data() + i * frameBytes + static_cast<size_t>(c) * bytesPerSample;
            sample[c] = format.bits == 8 ? static_cast<float>((static_cast<int>(p[0]) - 128) * 256)
                                         : static_cast<float>(static_cast<int16_t>(Le16(p)));
        }
        out[i * 2] = sample[0];
        out[i * 2 + 1] = format.channels == 2 ? sample[1] : sample[0];
    }
    return out;
}

// The data cut to the input frames that give at most kMaxWaveFrames at the mix rate, before
// anything is decoded or resampled.
std::span<const uint8_t> BoundWaveData(const WaveFormat& format, std::span<const uint8_t> data) {
    const size_t frameBytes = static_cast<size_t>(format.bits / 8) * static_cast<size_t>(format.channels);
    const size_t maxInputFrames = kMaxWaveFrames * format.rate / kMixRate;
    if (data.size() / frameBytes > maxInputFrames) {
        return data.first(maxInputFrames * frameBytes);
    }
    return data;
}

int16_t ToSample(float v) {
    const float r = std::nearbyint(v);
    return static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
}

// Linear resampling to the mix rate; a wave at the mix rate is copied exactly.
std::vector<int16_t> ResampleToMixRate(const std::vector<float>& in, uint32_t rate) {
    const size_t inFrames = in.size() / 2;
    std::vector<int16_t> out;
    if (inFrames == 0) {
        return out;
    }
    if (rate == static_cast<uint32_t>(kMixRate)) {
        out.resize(in.size());
        std::transform(in.begin(), in.end(), out.begin(), ToSample);
        return out;
    }
    const size_t outFrames = (inFrames * kMixRate + rate / 2) / rate;
    out.resize(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * rate / kMixRate;
        const size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const float t = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            out[i * 2 + c] = ToSample(in[i0 * 2 + c] * (1.0f - t) + in[i1 * 2 + c] * t);
        }
    }
    return out;
}

// ---- mixing ----------------------------------------------------------------------------------

void MixBuffer(SoundBuffer& b, float* mix, int frames) {
    float left = 0, right = 0;
    BufferGains(b, left, right);
    size_t done = 0;
    const size_t wanted = static_cast<size_t>(frames);
    while (done < wanted && b.playing) {
        const size_t run = std::min(wanted - done, b.frames - b.position);
        const int16_t* src = b.samples.data() + b.position * 2;
        float* dst = mix + done * 2;
        for (size_t i = 0; i < run; ++i) {
            dst[i * 2] += static_cast<float>(src[i * 2]) * left;
            dst[i * 2 + 1] += static_cast<float>(src[i * 2 + 1]) * right;
        }
        done += run;
        b.position += run;
        if (b.position >= b.frames) {
            // The end: a loop goes round; a single play stops and starts from the top next time.
            b.position = 0;
            if (!b.looping) {
                b.playing = false;
            }
        }
    }
}

void MixLocked(int16_t* out, int frames) {
    g_mix.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (auto& [handle, buffer] : g_buffers) {
        if (buffer.playing) {
            MixBuffer(buffer, g_mix.data(), frames);
        }
    }
    audio::MixMusic(g_mix.data(), frames);
    for (size_t i = 0; i < g_mix.size(); ++i) {
        out[i] = ToSample(g_mix[i]);
    }
}

void SDLCALL AudioCallback(void* /*userdata*/, Uint8* stream, int length) {
    MixAudio(reinterpret_cast<int16_t*>(stream), length / static_cast<int>(2 * sizeof(int16_t)));
}

void SilentOutputLoop() {
    using Clock = std::chrono::steady_clock;
    const auto block = std::chrono::microseconds(int64_t{kSilentBlockFrames} * 1000000 / kMixRate);
    std::vector<int16_t> discarded(static_cast<size_t>(kSilentBlockFrames) * 2);
    auto next = Clock::now();
    while (g_silentOutputRunning.load()) {
        MixAudio(discarded.data(), kSilentBlockFrames);
        next += block;
        const auto now = Clock::now();
        if (next < now - 10 * block) {
            next = now;   // after a long stall keep the pace from now on, without catching up
        }
        std::this_thread::sleep_until(next);
    }
}

void StartSilentOutput() {
    g_silentOutputRunning = true;
    g_silentOutput = std::thread(SilentOutputLoop);
}

void StopSilentOutput() {
    if (g_silentOutput.joinable()) {
        g_silentOutputRunning = false;
        g_silentOutput.join();
    }
}

// No output device: the mixer plays into silence; the player is told once. False only when the
// mixer's own thread cannot start, which is a failure of the mixer itself.
bool StartWithoutDevice() {
    const std::string reason = SDL_GetError();
    try {
        StartSilentOutput();
    } catch (const std::system_error&) {
        g_silentOutputRunning = false;
        return false;
    }
    std::fprintf(stderr, "No sound output could be opened (%s): the game runs without sound.\n", reason.c_str());
    std::fflush(stderr);
    g_audioReady = true;
    return true;
}

SoundBuffer* FindBuffer(SoundHandle sound) {
    const auto it = g_buffers.find(sound);
    return it == g_buffers.end() ? nullptr : &it->second;
}

}  // namespace

void internal::LockAudio() { g_audioMutex.lock(); }
void internal::UnlockAudio() { g_audioMutex.unlock(); }

bool InitAudio() {
    if (g_audioReady) {
        return true;
    }
    if (IsHeadless()) {
        g_audioReady = true;   // the mixer runs only when MixAudio is called
        return true;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return StartWithoutDevice();
        }
        g_startedAudioSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        if (g_startedAudioSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_startedAudioSubsystem = false;
        }
        return StartWithoutDevice();
    }
    SDL_PauseAudioDevice(g_device, 0);
    g_audioReady = true;
    return true;
}

void ShutdownAudio() {
    StopSilentOutput();
    if (g_device != 0) {
        SDL_CloseAudioDevice(g_device);   // waits for a callback under way
        g_device = 0;
    }
    if (g_startedAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_startedAudioSubsystem = false;
    }
    std::lock_guard lock(g_audioMutex);
    g_buffers.clear();
    g_audioReady = false;
}

bool HasAudio() { return g_audioReady; }

bool HasSilentOutput() { return g_silentOutput.joinable(); }

SoundHandle CreateSoundBuffer(std::span<const uint8_t> waveBytes, std::string* cutShort) {
    SoundHandle handle = 0;
    WaveFormat format;
    std::span<const uint8_t> data;
    size_t claimed = 0;
    if (ParseWave(waveBytes, format, data, claimed)) {
        const std::span<const uint8_t> played = BoundWaveData(format, data);
        if (claimed > data.size() && cutShort != nullptr) {
            // What is played: all it holds, or its first minute when it holds more.
            const std::string held = std::to_string(data.size());
            *cutShort = "its data chunk claims " + std::to_string(claimed) + " bytes but the file holds " + held +
                        (played.size() < data.size() ? ": the first " + std::to_string(played.size()) + " are played"
                                                     : ": the " + held + " are played");
        }
        SoundBuffer buffer;
        buffer.samples = ResampleToMixRate(DecodeFrames(format, played), format.rate);
        buffer.frames = buffer.samples.size() / 2;
        std::lock_guard lock(g_audioMutex);
        handle = g_nextHandle++;
        g_buffers.emplace(handle, std::move(buffer));
    }
    if (IsRecording()) {
        RecordCall("SoundCreate " + std::to_string(handle));
    }
    return handle;
}

void ReleaseSoundBuffer(SoundHandle sound) {
    if (IsRecording()) {
        RecordCall("SoundRelease " + std::to_string(sound));
    }
    std::lock_guard lock(g_audioMutex);
    g_buffers.erase(sound);
}

bool SoundBufferExists(SoundHandle sound) {
    std::lock_guard lock(g_audioMutex);
    return FindBuffer(sound) != nullptr;
}

bool PlaySoundBuffer(SoundHandle sound, bool looping) {
    if (IsRecording()) {
        RecordCall("SoundPlay " + std::to_string(sound) + (looping ? " loop" : " once"));
    }
    std::lock_guard lock(g_audioMutex);
    SoundBuffer* b = FindBuffer(sound);
    if (b == nullptr || b->frames == 0) {
        return false;
    }
    // Playing on continues from where it is; a stopped buffer resumes from its position.
    b->looping = looping;
    b->playing = true;
    return true;
}

void StopSoundBuffer(SoundHandle sound) {
    if (IsRecording()) {
        RecordCall("SoundStop " + std::to_string(sound));
    }
    std::lock_guard lock(g_audioMutex);
    if (SoundBuffer* b = FindBuffer(sound)) {
        b->playing = false;
    }
}

bool IsSoundBufferPlaying(SoundHandle sound) {
    std::lock_guard lock(g_audioMutex);
    const SoundBuffer* b = FindBuffer(sound);
    return b != nullptr && b->playing;
}

bool SetSoundBufferVolume(SoundHandle sound, int32_t hundredthsDb) {
    const bool inRange = hundredthsDb >= -10000 && hundredthsDb <= 0;
    if (IsRecording()) {
        RecordCall("SoundVolume " + std::to_string(sound) + " " + std::to_string(hundredthsDb) +
                   (inRange ? "" : " rejected"));
    }
    std::lock_guard lock(g_audioMutex);
    SoundBuffer* b = FindBuffer(sound);
    if (b == nullptr || !inRange) {
        return false;
    }
    b->volume = hundredthsDb;
    return true;
}

int32_t GetSoundBufferVolume(SoundHandle sound) {
    std::lock_guard lock(g_audioMutex);
    const SoundBuffer* b = FindBuffer(sound);
    return b != nullptr ? b->volume : 0;
}

bool SetSoundBufferPan(SoundHandle sound, int32_t pan) {
    const bool inRange = pan >= -10000 && pan <= 10000;
    if (IsRecording()) {
        RecordCall("SoundPan " + std::to_string(sound) + " " + std::to_string(pan) +
                   (inRange ? "" : " rejected"));
    }
    std::lock_guard lock(g_audioMutex);
    SoundBuffer* b = FindBuffer(sound);
    if (b == nullptr || !inRange) {
        return false;
    }
    b->pan = pan;
    return true;
}

int32_t GetSoundBufferPan(SoundHandle sound) {
    std::lock_guard lock(g_audioMutex);
    const SoundBuffer* b = FindBuffer(sound);
    return b != nullptr ? b->pan : 0;
}

void MixAudio(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) {
        return;
    }
    std::lock_guard lock(g_audioMutex);
    MixLocked(out, frames);
}

}  // namespace plat
