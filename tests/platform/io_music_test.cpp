// Music channels: Ogg Vorbis tracks made here with the encoder, played on both channels at once,
// looped, at their own volumes; missing and broken files play nothing.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

#include "io_helpers.h"
#include "platform/music.h"
#include "platform/recorder.h"
#include "platform/sound.h"

namespace {

using iotest::Mix;

// Encodes interleaved float samples (-1..1) as an Ogg Vorbis file.
std::vector<uint8_t> EncodeOgg(int rate, int channels, const std::vector<float>& samples) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A rate or channel count the encoder refuses gives an empty vector, which writeOgg turns into
    // a test failure.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.5f) != 0) {
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The file holds a single logical stream, so any fixed serial number will do.
    ogg_stream_init(&os, 7);
    ogg_page og;
    // The page points into memory owned by the ogg stream, so its header and body are copied out
    // before the next stream call can reuse that memory.
    auto appendPage = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the three header packets out even though they don't fill a page, because
    // Vorbis audio has to begin on a fresh page.
    while (ogg_stream_flush(&os, &og) != 0) {
        appendPage();
    }
    // Moves every block the encoder can complete so far through analysis and bitrate management
    // into packets, and appends the pages that fill up. Samples too few for a block stay in the
    // encoder until the next call.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    appendPage();
                }
            }
        }
    };
    // Samples are counted per channel here: 44100 stereo values are 22050 frames, which go in as
    // 21 chunks of 1024 and a last one of 546.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t start = 0; start < frames; start += 1024) {
        const size_t n = std::min<size_t>(1024, frames - start);
        // The encoder owns this buffer and wants one array per channel, so it is asked for anew
        // each round and the interleaved samples are split into it.
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                buffer[c][i] = samples[(start + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            }
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing zero samples marks the end of the stream. The drain after it collects the last
    // blocks, which would otherwise be lost.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0) {
        appendPage();
    }
    // The block and dsp state go before the info, since the dsp state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A stereo sine of amplitude 0.5 on one side only.
std::vector<float> OneSidedSine(bool left, double hz, int frames) {
    std::vector<float> s(static_cast<size_t>(frames) * 2, 0.0f);
    for (int i = 0; i < frames; ++i) {
        // Frame 3 has its left sample at index 6 and its right one at 7; the other side keeps the
        // zeros from above. The pitch is right only if the result is encoded at 44100 Hz.
        s[static_cast<size_t>(i) * 2 + (left ? 0 : 1)] =
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / 44100.0));
    }
    return s;
}

// Side 0 is left and 1 is right, measured over every second value. An empty mix divides zero by
// zero and gives NaN.
double Rms(const std::vector<int16_t>& mix, int side) {
    double sum = 0;
    for (size_t i = static_cast<size_t>(side); i < mix.size(); i += 2) {
        sum += static_cast<double>(mix[i]) * mix[i];
    }
    return std::sqrt(sum / static_cast<double>(mix.size() / 2));
}

// The channel's level: full at 100, 0.4 dB less for each step below.
double Gain(int volume) { return std::pow(10.0, (volume - 100) * 0.4 / 20.0); }

class Music : public iotest::HeadlessFolder {
protected:
    void SetUp() override {
        HeadlessFolder::SetUp();
        ASSERT_TRUE(plat::InitAudio());
        plat::MusicInit();
    }
    void writeOgg(const std::string& relative, const std::vector<uint8_t>& bytes) {
        // This assertion leaves only the helper, so the calling test is marked failed but runs on
        // without the file.
        ASSERT_FALSE(bytes.empty());
        writeReal(relative, std::string(bytes.begin(), bytes.end()));
    }
    // What a full-scale 0.5 sine measures as, before the channel's volume.
    static constexpr double kSineRms = 0.5 * 32767 / std::numbers::sqrt2;
};

TEST_F(Music, BothChannelsPlayAtOnceEachAtItsOwnVolume) {
    // Half a second holds 220 whole periods of 440 Hz and 330 of 660 Hz, so both tracks loop
    // without a jump in the wave.
    writeOgg("data/mus/left.ogg", EncodeOgg(44100, 2, OneSidedSine(true, 440, 22050)));
    writeOgg("data/mus/right.ogg", EncodeOgg(44100, 2, OneSidedSine(false, 660, 22050)));
    plat::MusicOpen(1, "\\data\\mus\\left.ogg");
    plat::MusicOpen(2, "\\data\\mus\\right.ogg");
    ASSERT_TRUE(plat::MusicHasTrack(1) && plat::MusicHasTrack(2));
    EXPECT_FALSE(plat::MusicIsPlaying(1));   // loading does not start a track
    EXPECT_EQ(Mix(256), std::vector<int16_t>(512, 0));

    // By Gain, volume 50 is 20 dB down, a factor of 0.1; 87 gives about 0.55 and 67 about 0.22.
    struct Case { int volume1, volume2; } cases[] = {{100, 50}, {50, 100}, {87, 67}};
    plat::MusicLoop(1);
    plat::MusicLoop(2);
    for (const auto& c : cases) {
        plat::MusicSetVolume(1, c.volume1);
        plat::MusicSetVolume(2, c.volume2);
        Mix(2048);   // let the change settle into a fresh stretch
        const auto mix = Mix(8820);
        EXPECT_NEAR(Rms(mix, 0), kSineRms * Gain(c.volume1), kSineRms * Gain(c.volume1) * 0.1)
            << c.volume1 << " " << c.volume2;
        EXPECT_NEAR(Rms(mix, 1), kSineRms * Gain(c.volume2), kSineRms * Gain(c.volume2) * 0.1)
            << c.volume1 << " " << c.volume2;
    }
    plat::MusicStop(1);
    EXPECT_FALSE(plat::MusicIsPlaying(1));
    const auto mix = Mix(4410);
    // Not compared with exact zero, because the right-hand track has been through a lossy codec.
    EXPECT_LT(Rms(mix, 0), 30.0);
    // Channel 2 still has volume 67 from the last case, so the floor is about 2280.
    EXPECT_GT(Rms(mix, 1), kSineRms * Gain(67) * 0.9);

    plat::MusicSetVolume(2, 0);
    // Gain(0) would still be 0.01, an RMS of about 116, so this limit demands real silence at
    // volume 0.
    EXPECT_LT(Rms(Mix(4410), 1), 1.0);
}

TEST_F(Music, ATrackLoopsFromItsStartAndLoopRestartsIt) {
    writeOgg("data/mus/short.ogg", EncodeOgg(44100, 2, OneSidedSine(true, 441, 4410)));
    plat::MusicOpen(1, "data\\mus\\short.ogg");
    plat::MusicSetVolume(1, 100);
    plat::MusicLoop(1);
    const auto first = Mix(3000);
    Mix(20000);   // well past the end of the 0.1 s track, several times round
    EXPECT_TRUE(plat::MusicIsPlaying(1));
    // 4410 frames are one full round of the track, so the level doesn't depend on where the
    // measurement starts.
    EXPECT_NEAR(Rms(Mix(4410), 0), kSineRms, kSineRms * 0.1);

    plat::MusicLoop(1);
    // After 27410 frames, simply continuing would resume 950 frames into the track, half a period
    // off. Equality therefore shows that MusicLoop rewinds a playing channel.
    EXPECT_EQ(Mix(3000), first);

    // Opening a track onto a playing channel replaces it and leaves the channel stopped.
    plat::MusicOpen(1, "data\\mus\\short.ogg");
    EXPECT_FALSE(plat::MusicIsPlaying(1));
    EXPECT_EQ(Mix(100), std::vector<int16_t>(200, 0));
}

TEST_F(Music, TracksAtAnotherRateKeepTheirPitch) {
    // A 441 Hz mono sine sampled at 22050 Hz still crosses zero 882 times a second.
    std::vector<float> mono(22050);
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 441 * static_cast<double>(i) / 22050.0));
    }
    // The case differs from the path opened below, so the lookup has to ignore it.
    writeOgg("DATA/Mus/Low.OGG", EncodeOgg(22050, 1, mono));
    plat::MusicOpen(2, "\\data\\mus\\low.ogg");
    plat::MusicSetVolume(2, 100);
    plat::MusicLoop(2);
    // One second of output. Played without rate conversion, the track would sound at 882 Hz and
    // give about 1764 crossings.
    const auto mix = Mix(44100);
    int crossings = 0;
    for (size_t i = 2; i < mix.size(); i += 2) {
        crossings += (mix[i - 2] < 0) != (mix[i] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(crossings, 882, 6);
    EXPECT_NEAR(Rms(mix, 0), kSineRms, kSineRms * 0.1);
    EXPECT_NEAR(Rms(mix, 1), kSineRms, kSineRms * 0.1);   // mono plays on both sides
}

TEST_F(Music, MissingOrBrokenFilesPlayNothing) {
    // Two seconds of music cut off a few bytes into its last page.
    const auto good = EncodeOgg(44100, 2, OneSidedSine(true, 440, 88200));
    const std::string_view pages(reinterpret_cast<const char*>(good.data()), good.size());
    // Every Ogg page starts with "OggS", so the last match is the start of the final page. Ten
    // bytes of it are less than a page header, which takes at least 27.
    const size_t lastPage = pages.rfind("OggS");
    ASSERT_GT(lastPage, 4000u);
    writeOgg("data/mus/cut.ogg", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(lastPage + 10)));
    writeReal("data/mus/junk.ogg", std::string(5000, '\x7f'));
    writeReal("data/mus/empty.ogg", "");
    writeReal("data/mus/text.ogg", "OggS but not really");
    const char* silent[] = {"data\\mus\\none.ogg", "data\\mus\\junk.ogg", "data\\mus\\empty.ogg",
                            "data\\mus\\text.ogg", "..\\mus.ogg", "data\\mus"};
    for (const char* path : silent) {
        plat::MusicOpen(1, path);
        EXPECT_FALSE(plat::MusicHasTrack(1)) << path;
        plat::MusicSetVolume(1, 100);
        plat::MusicLoop(1);
        EXPECT_FALSE(plat::MusicIsPlaying(1)) << path;
        EXPECT_EQ(Mix(1024), std::vector<int16_t>(2048, 0)) << path;
    }
    // A file cut short plays what it holds, round and round.
    plat::MusicOpen(2, "data\\mus\\cut.ogg");
    plat::MusicSetVolume(2, 100);
    plat::MusicLoop(2);
    // Three seconds are more than the two-second track holds, so playback has passed the cut at
    // least once.
    Mix(3 * 44100);
    EXPECT_TRUE(plat::MusicIsPlaying(2));
    EXPECT_GT(Rms(Mix(8820), 0), kSineRms * 0.5);

    // Channels other than 1 and 2 are ignored.
    plat::MusicOpen(3, "data\\mus\\cut.ogg");
    plat::MusicLoop(0);
    EXPECT_FALSE(plat::MusicIsPlaying(3));
    EXPECT_FALSE(plat::MusicHasTrack(0));
}

TEST_F(Music, VolumeIsClampedAndCallsAreRecorded) {
    // Created after SetUp, so the fixture's own MusicInit is not in the list expected below.
    plat::Recorder rec;
    plat::MusicInit();
    plat::MusicOpen(1, "\\data\\mus\\m01.ogg");
    plat::MusicSetVolume(1, 150);
    EXPECT_EQ(plat::MusicVolume(1), 100);
    plat::MusicSetVolume(2, -5);
    EXPECT_EQ(plat::MusicVolume(2), 0);
    plat::MusicSetVolume(1, 67);
    EXPECT_EQ(plat::MusicVolume(1), 67);
    plat::MusicLoop(1);
    plat::MusicStop(2);
    plat::MusicEnd();
    // The log keeps the arguments as passed, 150 and -5, not the clamped values. MusicOpen is
    // logged although the test wrote no such file, and MusicVolume leaves no entry.
    EXPECT_EQ(rec.callsStartingWith("Music"),
              (std::vector<std::string>{"MusicInit", "MusicOpen 1 \\data\\mus\\m01.ogg", "MusicSetVolume 1 150",
                                        "MusicSetVolume 2 -5", "MusicSetVolume 1 67", "MusicLoop 1",
                                        "MusicStop 2", "MusicEnd"}));
}

TEST_F(Music, MusicEndFreesBothChannels) {
    writeOgg("data/mus/a.ogg", EncodeOgg(44100, 2, OneSidedSine(true, 440, 4410)));
    plat::MusicOpen(1, "data\\mus\\a.ogg");
    plat::MusicOpen(2, "data\\mus\\a.ogg");
    plat::MusicLoop(1);
    plat::MusicLoop(2);
    // Only 100 of 4410 looping frames are used up, so the silence after MusicEnd can't come from
    // the tracks running out.
    Mix(100);
    plat::MusicEnd();
    EXPECT_FALSE(plat::MusicHasTrack(1) || plat::MusicHasTrack(2));
    EXPECT_FALSE(plat::MusicIsPlaying(1) || plat::MusicIsPlaying(2));
    EXPECT_EQ(Mix(100), std::vector<int16_t>(200, 0));
}

}  // namespace
