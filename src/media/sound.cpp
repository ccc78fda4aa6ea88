// media/sound.cpp: the per-channel sound cache, the volume and pan rules and the ambient loop.
#include "media/sound.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "base/game_error.h"
#include "base/numbers.h"
#include "media/file_notices.h"
#include "media/prepared_files.h"
#include "persist/config.h"
#include "platform/files.h"

namespace game {

std::array<plat::SoundHandle, kSoundBufferCount> SoundBuffers{};
std::array<std::array<std::string, kSoundEntriesPerChannel + 1>, kSoundChannelCount> SoundNames;
std::string LoopSoundPath;
plat::SoundHandle LoopSoundBuffer = 0;

namespace {

constexpr std::string_view kSoundEffectFolder = "data\\def";
constexpr std::string_view kSoundExtension = ".qlw";

// The kept sound effect files by their path's key (PathKey), once KeepSoundEffectFiles ran.
std::map<std::string, std::vector<uint8_t>> g_keptSounds;
bool g_soundsKept = false;

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[text.size() - suffix.size() + i]) != lower(suffix[i])) return false;
    }
    return true;
}

void ReleaseBuffer(plat::SoundHandle& sound) {
    if (sound == 0) return;
    plat::StopSoundBuffer(sound);
    plat::ReleaseSoundBuffer(sound);
    sound = 0;
}

// A buffer made from the bytes of a wave file; 0, and the file named once, when they are no wave.
// A wave cut short plays what it holds and is named once too.
plat::SoundHandle BufferFromWave(std::string_view file, const std::vector<uint8_t>& bytes) {
    std::string cutShort;
    const plat::SoundHandle sound = plat::CreateSoundBuffer(bytes, &cutShort);
    if (sound == 0) {
        SayFileLeftOut("sound", file, bytes.empty() ? "the file is empty" : "not a readable PCM wave");
    } else if (!cutShort.empty()) {
        SayFileCutShort("sound", file, cutShort);
    }
    return sound;
}

// A buffer from a wave file; 0 when the file is missing or not a wave (named once a run).
plat::SoundHandle CreateBufferFromFile(std::string_view file) {
    if (file.empty()) return 0;
    if (!g_keptSounds.empty()) {
        if (auto kept = g_keptSounds.find(PathKey(file)); kept != g_keptSounds.end()) {
            return BufferFromWave(file, kept->second);
        }
    }
    const std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(file, kLargestSoundFile);
    if (!bytes) {
        SayFileLeftOut("sound", file, FileReadFault());
        return 0;
    }
    return BufferFromWave(file, *bytes);
}

}  // namespace

bool InitDirectSound() { return plat::HasAudio() || plat::InitAudio(); }

int32_t SoundPlayVolume(int32_t setting) {
    // Integer division truncates toward zero: -4000 plays at -1333, +1000 at 333.
    return setting > -10000 ? setting / 3 : setting;
}

int32_t SoundPan(double x) {
    return base::RoundHalfEven(std::clamp(x - 512.0, -512.0, 512.0) * 19.0);
}

void PlaySoundEffect(int channel, std::string_view name, double x, int volumeKind) {
    if (channel < 0 || channel >= kSoundChannelCount) {
        throw base::GameError("sound channel " + std::to_string(channel) + " is not 0..15");
    }
    auto& names = SoundNames[static_cast<size_t>(channel)];
    // Both tests run for every entry: the last entry holding the name and the last free entry win.
    int found = 0;
    int freeEntry = 0;
    bool seen = false;
    for (int k = 1; k <= kSoundEntriesPerChannel; ++k) {
        if (names[static_cast<size_t>(k)] == name) {
            found = k;
            seen = true;
        }
        if (names[static_cast<size_t>(k)].empty()) {
            freeEntry = k;
            seen = true;
        }
    }
    // Every entry holds another sound: entry 1 takes the new one.
    if (!seen) freeEntry = 1;
    if (found == 0) {
        LoadSoundBuffer(10 * channel + freeEntry, std::string(name) + ".qlw");
        // The name is kept also when the file is missing, so it is not looked for again.
        names[static_cast<size_t>(freeEntry)] = std::string(name);
        found = freeEntry;
    }
    PlaySoundBuffer(10 * channel + found, x, volumeKind);
}

void LoadSoundBuffer(int index, std::string_view file) {
    if (index < 0 || index >= kSoundBufferCount) return;
    plat::SoundHandle& sound = SoundBuffers[static_cast<size_t>(index)];
    ReleaseBuffer(sound);
    sound = CreateBufferFromFile(file);
}

void PlaySoundBuffer(int index, double x, int volumeKind) {
    if (index < 0 || index >= kSoundBufferCount) return;
    const plat::SoundHandle sound = SoundBuffers[static_cast<size_t>(index)];
    if (sound == 0) return;
    const int32_t setting = volumeKind == 1 ? EffectVolume : volumeKind == 2 ? VoiceVolume : 0;
    if (!plat::SetSoundBufferVolume(sound, SoundPlayVolume(setting))) return;
    if (!plat::SetSoundBufferPan(sound, SoundPan(x))) return;
    // A sound still playing goes on from where it is: the buffer is not rewound.
    plat::PlaySoundBuffer(sound, false);
}

void PlayLoopSound(std::string_view path) {
    if (!LoopSoundPath.empty() && LoopSoundPath == path) return;
    LoopSoundPath = std::string(path);
    ReleaseBuffer(LoopSoundBuffer);
    LoopSoundBuffer = CreateBufferFromFile(path);
    if (LoopSoundBuffer == 0) return;
    // A volume the device rejects leaves the buffer at full volume; the loop still plays.
    plat::SetSoundBufferVolume(LoopSoundBuffer, SoundPlayVolume(EffectVolume));
    plat::PlaySoundBuffer(LoopSoundBuffer, true);
}

void ReleaseSoundBuffers() {
    for (int i = 1; i < kSoundBufferCount; ++i) ReleaseBuffer(SoundBuffers[static_cast<size_t>(i)]);
    ReleaseBuffer(LoopSoundBuffer);
}

void ReleaseDirectSound() { plat::ShutdownAudio(); }

void KeepSoundEffectFiles() {
    if (g_soundsKept) return;
    g_soundsKept = true;
    for (const std::string& name : DataFolderListing(kSoundEffectFolder)) {
        if (!EndsWithIgnoringCase(name, kSoundExtension)) continue;
        const std::string path = std::string(kSoundEffectFolder) + "\\" + name;
        if (std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(path, kLargestSoundFile)) {
            g_keptSounds.emplace(PathKey(path), std::move(*bytes));
        }
    }
}

void ResetSoundState() {
    g_keptSounds.clear();
    g_soundsKept = false;
    SoundBuffers.fill(0);
    for (auto& channel : SoundNames) channel.fill(std::string());
    LoopSoundPath.clear();
    LoopSoundBuffer = 0;
}

}  // namespace game
