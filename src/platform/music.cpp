// platform/music.cpp: two music channels, each streaming one Ogg Vorbis track, looped.
//
// A channel holds the whole file in memory and decodes it as the mixer asks for frames, so only
// a few thousand decoded frames exist at a time. Tracks at another rate than the mix rate are
// resampled linearly; a track at the mix rate plays its decoded samples unchanged.
//
// Volume curve: 100 is full level and each step below takes 0.4 dB off (67, the quietest level
// the game's fades use, is -13.2 dB); 0 is silence. A curve in decibels lets the game's
// configured levels and fades be heard as even steps.
#include "platform/music.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/recorder.h"
#include "platform/sound.h"

namespace plat {

namespace {

struct MusicTrack {
    std::vector<uint8_t> bytes;   // the whole Ogg file
    size_t cursor = 0;            // read position of the decoder in `bytes`
    OggVorbis_File file{};
    bool opened = false;

    std::vector<float> pending;   // decoded stereo frames not yet played past, interleaved
    double at = 0;                // position in `pending`, in frames at the track's rate
    long rate = kMixRate;

    MusicTrack() = default;
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    ~MusicTrack() {
        if (opened) {
            ov_clear(&file);
        }
    }
};

struct MusicChannel {
    std::unique_ptr<MusicTrack> track;
    bool playing = false;
    int volume = 100;
};

std::array<MusicChannel, 3> g_channels;   // 1 and 2; entry 0 unused

bool ValidChannel(int channel) { return channel == 1 || channel == 2; }

float MusicGain(int volume) {
    if (volume <= 0) {
        return 0.0f;
    }
    return static_cast<float>(std::pow(10.0, (volume - 100) * 0.4 / 20.0));
}

// ---- reading the Ogg file from memory --------------------------------------------------------

size_t ReadFromMemory(void* ptr, size_t size, size_t count, void* source) {
    auto* t = static_cast<MusicTrack*>(source);
    if (size == 0) {
        return 0;
    }
    const size_t left = t->bytes.size() - t->cursor;
    const size_t n = std::min(left / size, count);
    if (n == 0) {
        return 0;
    }
    std::memcpy(ptr, t->bytes.data() + t->cursor, n * size);
    t->cursor += n * size;
    return n;
}

int SeekInMemory(void* source, ogg_int64_t offset, int whence) {
    auto* t = static_cast<MusicTrack*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(t->cursor);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(t->bytes.size());
    } else if (whence != SEEK_SET) {
        return -1;
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(t->bytes.size())) {
        return -1;
    }
    t->cursor = static_cast<size_t>(target);
    return 0;
}

long TellInMemory(void* source) { return static_cast<long>(static_cast<MusicTrack*>(source)->cursor); }

// How an Ogg file ends short of its stream's end, or "" when its pages are whole up to the one
// that ends the stream. The pages are walked by their headers (a page is 27 bytes, its segment
// table and the segments it lists); bytes that are no page are passed over up to the next page, as
// the decoder passes over them. The walk ends at the page that ends the stream: what follows it
// (stray bytes, even ones that begin like a page) is no concern.
std::string WhereOggIsCut(const std::vector<uint8_t>& bytes, double secondsHeld) {
    constexpr std::string_view kCapture = "OggS";
    constexpr size_t kHeader = 27;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", secondsHeld);
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bool ended = false;   // the last whole page ends its stream
    size_t at = all.find(kCapture);
    while (at != std::string_view::npos) {
        const size_t left = all.size() - at;
        size_t length = kHeader;
        if (left >= kHeader) length += bytes[at + 26];
        if (left >= length) {
            for (size_t i = 0; i < bytes[at + 26]; ++i) length += bytes[at + kHeader + i];
        }
        if (left < length) {
            return "its last page claims " + std::to_string(length) + " bytes but the file holds " +
                   std::to_string(left) + " of them: the " + seconds + " seconds before it are played";
        }
        ended = (bytes[at + 5] & 0x04) != 0;
        if (ended) break;
        at = all.find(kCapture, at + length);
    }
    return ended ? "" : std::string("no page ends its stream: the ") + seconds + " seconds it holds are played";
}

// The track of an Ogg Vorbis file, or null with `why` saying what was wrong with the file. A track
// cut off before its stream ends is opened and plays what it holds; `cutShort` then says so.
std::unique_ptr<MusicTrack> OpenTrack(std::string_view gamePath, std::string& why, std::string& cutShort) {
    // Read as every data file is, so that a fault has the same words for every kind of file (and a
    // pipe or a device in the file's place is never waited on).
    std::optional<std::vector<uint8_t>> bytes = internal::ReadGameFileUnrecorded(gamePath, kLargestMusicFile);
    if (!bytes) {
        why = LastFileFault();
        return nullptr;
    }
    auto track = std::make_unique<MusicTrack>();
    track->bytes = std::move(*bytes);
    if (track->bytes.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    const ov_callbacks callbacks{ReadFromMemory, SeekInMemory, nullptr, TellInMemory};
    if (ov_open_callbacks(track.get(), &track->file, nullptr, 0, callbacks) != 0) {
        why = "not an Ogg Vorbis file";   // the channel will play nothing
        return nullptr;
    }
    track->opened = true;
    const vorbis_info* info = ov_info(&track->file, -1);
    if (info == nullptr || info->channels < 1 || info->rate < 1000 || info->rate > 192000) {
        why = "no channel, or a rate outside 1000..192000 Hz";
        return nullptr;
    }
    track->rate = info->rate;
    cutShort = WhereOggIsCut(track->bytes, std::max(ov_time_total(&track->file, -1), 0.0));
    return track;
}

// ---- decoding --------------------------------------------------------------------------------

// Appends decoded frames to the track's pending frames, going round to the start at the end of
// the file. False when the track yields nothing more (broken, or empty).
bool DecodeMore(MusicTrack& t) {
    bool rewound = false;
    for (int attempts = 0; attempts < 64; ++attempts) {
        float** pcm = nullptr;
        int link = 0;
        const long got = ov_read_float(&t.file, &pcm, 2048, &link);
        if (got > 0) {
            const vorbis_info* info = ov_info(&t.file, link);
            const int channels = info != nullptr ? info->channels : 1;
            if (info != nullptr && info->rate >= 1000 && info->rate <= 192000) {
                t.rate = info->rate;
            }
            // Vorbis orders three and five or more channels left, centre, right ...
            const int rightChannel = channels == 1 ? 0 : (channels == 3 || channels >= 5 ? 2 : 1);
            const size_t start = t.pending.size();
            t.pending.resize(start + static_cast<size_t>(got) * 2);
            for (long i = 0; i < got; ++i) {
                t.pending[start + static_cast<size_t>(i) * 2] = pcm[0][i] * 32767.0f;
                t.pending[start + static_cast<size_t>(i) * 2 + 1] = pcm[rightChannel][i] * 32767.0f;
            }
            return true;
        }
        if (got == OV_HOLE) {
            continue;   // a gap in the stream: decoding goes on after it
        }
        if (got < 0 || rewound) {
            return false;   // a broken stream, or nothing at all between start and end
        }
        if (ov_pcm_seek(&t.file, 0) != 0) {
            return false;
        }
        rewound = true;
    }
    return false;
}

// Adds frames of one channel to the mix. False when the track has nothing more to give.
bool MixChannel(MusicTrack& t, float gain, float* mix, int frames) {
    const double step = static_cast<double>(t.rate) / kMixRate;
    for (int i = 0; i < frames; ++i) {
        size_t i0 = static_cast<size_t>(t.at);
        while ((i0 + 1) * 2 >= t.pending.size()) {
            if (!DecodeMore(t)) {
                return false;
            }
        }
        const float frac = static_cast<float>(t.at - static_cast<double>(i0));
        const float* a = t.pending.data() + i0 * 2;
        mix[i * 2] += (a[0] + (a[2] - a[0]) * frac) * gain;
        mix[i * 2 + 1] += (a[1] + (a[3] - a[1]) * frac) * gain;
        t.at += step;
        // Drop what has been played so the pending frames stay few.
        i0 = static_cast<size_t>(t.at);
        if (i0 >= 8192) {
            t.pending.erase(t.pending.begin(), t.pending.begin() + static_cast<long>(i0 * 2));
            t.at -= static_cast<double>(i0);
        }
    }
    return true;
}

void Record(std::string text) {
    if (IsRecording()) {
        RecordCall(std::move(text));
    }
}

// Empties both channels; the tracks are freed after the lock is let go.
void FreeChannels() {
    std::array<std::unique_ptr<MusicTrack>, 3> old;
    internal::LockAudio();
    for (int c = 1; c <= 2; ++c) {
        g_channels[c].playing = false;
        old[c] = std::move(g_channels[c].track);
    }
    internal::UnlockAudio();
}

}  // namespace

void audio::MixMusic(float* mix, int frames) {
    for (int c = 1; c <= 2; ++c) {
        MusicChannel& ch = g_channels[c];
        if (!ch.playing || !ch.track) {
            continue;
        }
        if (!MixChannel(*ch.track, MusicGain(ch.volume), mix, frames)) {
            ch.playing = false;   // a track that cannot be decoded falls silent
        }
    }
}

void MusicInit() {
    Record("MusicInit");
    FreeChannels();
    internal::LockAudio();
    g_channels[1].volume = g_channels[2].volume = 100;
    internal::UnlockAudio();
}

bool MusicOpen(int channel, std::string_view gamePath, std::string* why, std::string* cutShort) {
    Record("MusicOpen " + std::to_string(channel) + " " + std::string(gamePath));
    if (!ValidChannel(channel)) {
        return true;
    }
    // Reading and opening happen before the mixer sees the track; a missing or unreadable file
    // leaves the channel empty, so it plays nothing.
    std::string fault, cut;
    std::unique_ptr<MusicTrack> track = OpenTrack(gamePath, fault, cut);
    const bool opened = track != nullptr;
    internal::LockAudio();
    std::swap(track, g_channels[channel].track);
    g_channels[channel].playing = false;
    internal::UnlockAudio();
    if (!opened && why != nullptr) *why = fault;
    if (opened && !cut.empty() && cutShort != nullptr) *cutShort = cut;
    return opened;
}

void MusicSetVolume(int channel, int volume) {
    Record("MusicSetVolume " + std::to_string(channel) + " " + std::to_string(volume));
    if (!ValidChannel(channel)) {
        return;
    }
    internal::LockAudio();
    g_channels[channel].volume = std::clamp(volume, 0, 100);
    internal::UnlockAudio();
}

void MusicLoop(int channel) {
    Record("MusicLoop " + std::to_string(channel));
    if (!ValidChannel(channel)) {
        return;
    }
    internal::LockAudio();
    MusicChannel& ch = g_channels[channel];
    if (ch.track && ov_pcm_seek(&ch.track->file, 0) == 0) {
        ch.track->pending.clear();
        ch.track->at = 0;
        ch.playing = true;
    }
    internal::UnlockAudio();
}

void MusicStop(int channel) {
    Record("MusicStop " + std::to_string(channel));
    if (!ValidChannel(channel)) {
        return;
    }
    internal::LockAudio();
    g_channels[channel].playing = false;
    internal::UnlockAudio();
}

void MusicEnd() {
    Record("MusicEnd");
    FreeChannels();
}

bool MusicIsPlaying(int channel) {
    if (!ValidChannel(channel)) {
        return false;
    }
    internal::LockAudio();
    const bool playing = g_channels[channel].playing;
    internal::UnlockAudio();
    return playing;
}

int MusicVolume(int channel) {
    if (!ValidChannel(channel)) {
        return 0;
    }
    internal::LockAudio();
    const int volume = g_channels[channel].volume;
    internal::UnlockAudio();
    return volume;
}

bool MusicHasTrack(int channel) {
    if (!ValidChannel(channel)) {
        return false;
    }
    internal::LockAudio();
    const bool has = g_channels[channel].track != nullptr;
    internal::UnlockAudio();
    return has;
}

}  // namespace plat
