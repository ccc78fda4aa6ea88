// kit/music.cpp: the stand-in music. Each track of content/music.tsv is a short loop (its own key,
// tempo and arpeggio pattern) encoded as Ogg Vorbis, 22050 Hz mono, so cross-fades between two
// tracks can be heard and measured.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/kit.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// Compose turns sample indices into seconds with this rate and SynthesizeTrack hands the same rate
// to the encoder, so pitch and tempo stay true only while both use it.
constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

// Equal temperament with note 69 at 440 Hz: twelve semitones double the frequency, so note 57
// gives 220 Hz and note 81 gives 880 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Renders the whole loop as mono samples, each computed from its own time with no state carried
// over. A silent track still gets its full length of zeros, so it encodes to a loop as long as a
// sounding one.
std::vector<float> Compose(const TrackSpec& spec) {
    const double beat = 60.0 / spec.tempo;
    // Four beats to a bar: tempo 120 and 4 bars give 0.5 * 4 * 4 * 22050 = 176400 samples.
    const auto total = static_cast<size_t>(std::lround(beat * 4 * spec.bars * kRate));
    std::vector<float> out(total, 0.0f);
    if (spec.style == "silent") return out;
    const uint32_t hash = NameHash(spec.name);
    // A chord per bar from a small progression picked by the name; minor keys for odd hashes.
    const bool minor = (hash & 1u) != 0;
    const int third = minor ? 3 : 4;
    const int progressions[4][4] = {{0, 5, 7, 0}, {0, 7, 5, 7}, {0, 3, 5, 7}, {0, -2, 5, 0}};
    // Bit 0 of the hash chose the mode, bits 1 and 2 choose the progression, bits 3 and 4 the
    // pattern, so the three choices do not depend on one another.
    const int* progression = progressions[(hash >> 1) % 4];
    const int patterns[4][8] = {{0, 1, 2, 1, 0, 1, 2, 3}, {0, 2, 1, 2, 0, 2, 3, 2}, {2, 1, 0, 1, 2, 3, 2, 1}, {0, 1, 2, 3, 2, 1, 0, 1}};
    const int* pattern = patterns[(hash >> 3) % 4];
    const double eighth = beat / 2;
    for (size_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kRate;
        int bar = static_cast<int>(t / (beat * 4));
        // The progression repeats after four bars; a track of two bars plays just its first two
        // chords.
        int root = spec.rootNote + progression[bar % 4];
        const int chord[4] = {0, third, 7, 12};
        double v = 0.0;
        if (spec.style == "pad") {
            // Root, third and fifth at 0.18 each peak at 0.54 at most. The swell below runs
            // between 0.4 and 1.0 over two beats, so it completes whole cycles within the loop.
            for (int k = 0; k < 3; ++k) v += 0.18 * std::sin(kTau * NoteHz(root + chord[k]) * t);
            v *= 0.7 + 0.3 * std::sin(kTau * t / (beat * 2));
        } else {
            int step = static_cast<int>(t / eighth);
            // Seconds since this eighth note began. The envelope runs on it, while the wave's
            // phase runs on t.
            double te = t - step * eighth;
            double f = NoteHz(root + 12 + chord[pattern[step % 8]]);
            // The bracket is the phase measured from its nearest whole cycle, -0.5 to 0.5, which
            // folds into a triangle wave between -1 and 1.
            double tri = 2.0 * std::abs(2.0 * (f * t - std::floor(f * t + 0.5))) - 1.0;
            // The last factor ramps the note in over 2.5 ms, since a sudden start would click; the
            // exponential then lets it die away.
            v += 0.28 * tri * std::exp(-te * 6.0) * std::min(1.0, te * 400.0);
            double tb = std::fmod(t, beat);
            // A bass note an octave below the chord's root, struck anew on each beat. With the
            // melody's 0.28 the sum stays under 0.58, so nothing clips.
            v += 0.3 * std::sin(kTau * NoteHz(root - 12) * t) * std::exp(-tb * 3.0) * std::min(1.0, tb * 400.0);
        }
        out[i] = static_cast<float>(v);
    }
    // Ease the loop seam over the last few milliseconds.
    for (size_t i = 0; i < std::min<size_t>(128, total); ++i) out[total - 1 - i] *= static_cast<float>(i) / 128.0f;
    return out;
}

// The page points into buffers owned by the ogg stream, which later calls reuse, so its bytes are
// copied out at once.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> SynthesizeTrack(const TrackSpec& spec) {
    std::vector<float> samples = Compose(spec);
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel, variable bit rate at quality 0.1. On failure just the info struct exists yet,
    // so it alone is cleared before the throw.
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        throw KitError("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", spec.name.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask drops the top bit so that the serial is never negative as an int.
    ogg_stream_init(&stream, static_cast<int>(NameHash(spec.name) & 0x7FFFFFFF));  // fixed serial: same bytes every build

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    // Vorbis wants its three header packets first, in this order. The flush below closes their
    // page even when it is not full, so the audio starts on a fresh page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

    // Moves whatever the encoder has ready through analysis, bit rate management and packets into
    // pages. Only filled pages come out here; a partly filled one waits for later packets or the
    // final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
            }
        }
    };
    constexpr size_t kChunk = 4096;
    for (size_t pos = 0; pos < samples.size(); pos += kChunk) {
        size_t n = std::min(kChunk, samples.size() - pos);
        // The encoder owns this buffer; up to n samples go into channel 0, and
        // vorbis_analysis_wrote then tells it how many arrived. The last chunk may be shorter than
        // 4096.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        std::copy_n(samples.data() + pos, n, buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Zero samples mark the end of the stream. Without this the encoder would hold back its last
    // blocks; the drain and flush after it write them out.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

    // Torn down in reverse order of dependence: the block belongs to the dsp state, and the dsp
    // state refers to the info, which therefore goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Reads each row, checks it, then encodes and writes one file named after the track. The checks
// come before the synthesis because Compose divides by the tempo and sizes its buffer from tempo
// and bars: the longest loop, 8 bars at tempo 30, is 64 seconds or 1411200 samples.
void BuildMusic(const BuildOptions& options, BuildStats& stats) {
    Table table = ReadTable(options.contentFolder / "music.tsv");
    for (const auto& row : table.rows) {
        TrackSpec spec;
        spec.name = table.Cell(row, "name");
        spec.rootNote = table.IntCell(row, "root");
        spec.tempo = table.IntCell(row, "tempo");
        spec.bars = table.IntCell(row, "bars");
        spec.style = table.Cell(row, "style");
        if (spec.style != "melody" && spec.style != "pad" && spec.style != "silent") table.Fail(row, "unknown style '" + spec.style + "'");
        if (spec.tempo < 30 || spec.tempo > 300) table.Fail(row, "tempo out of range 30..300");
        if (spec.bars < 1 || spec.bars > 8) table.Fail(row, "bars out of range 1..8");
        if (spec.rootNote < 24 || spec.rootNote > 96) table.Fail(row, "root note out of range 24..96");
        WriteIfChanged(options.gameFolder / "data" / "mus" / (spec.name + ".ogg"), SynthesizeTrack(spec), stats);
    }
}

}  // namespace kit
