// Sound-effect buffers and the mixer: wave parsing, volume and pan limits and levels, and the
// play / stop / position rules of a buffer.
#include <stdlib.h>

#include <chrono>
#include <numeric>
#include <optional>
#include <string>
#include <thread>

#include "io_helpers.h"
#include "platform/recorder.h"
#include "platform/sound.h"

namespace {

using iotest::MakeWave;
using iotest::Mix;

class Sound : public iotest::HeadlessFolder {
protected:
    void SetUp() override {
        HeadlessFolder::SetUp();
        ASSERT_TRUE(plat::InitAudio());
    }
    // A mono 16-bit wave at the mix rate whose sample i is i (a ramp shows the play position).
    static std::vector<uint8_t> Ramp(int frames) {
        std::vector<int> samples(static_cast<size_t>(frames));
        std::iota(samples.begin(), samples.end(), 0);
        return MakeWave(1, plat::kMixRate, 16, samples);
    }
    static std::vector<uint8_t> Constant(int value, int frames) {
        return MakeWave(1, plat::kMixRate, 16, std::vector<int>(static_cast<size_t>(frames), value));
    }
};

TEST_F(Sound, VolumeOutsideZeroToMinusTenThousandIsRejectedAndChangesNothing) {
    const plat::SoundHandle h = plat::CreateSoundBuffer(Constant(1000, 100));
    ASSERT_NE(h, 0);
    struct Case { int32_t volume; bool accepted; } cases[] = {
        {0, true}, {-1333, true}, {-10000, true}, {-9999, true},
        {1, false}, {333, false}, {1000, false}, {-10001, false}, {-11000, false},
    };
    ASSERT_TRUE(plat::SetSoundBufferVolume(h, -500));
    int32_t expected = -500;
    for (const auto& c : cases) {
        EXPECT_EQ(plat::SetSoundBufferVolume(h, c.volume), c.accepted) << c.volume;
        if (c.accepted) {
            expected = c.volume;
        }
        EXPECT_EQ(plat::GetSoundBufferVolume(h), expected) << c.volume;
    }
}

TEST_F(Sound, PanOutsideTenThousandEitherWayIsRejected) {
    const plat::SoundHandle h = plat::CreateSoundBuffer(Constant(1000, 100));
    ASSERT_NE(h, 0);
    struct Case { int32_t pan; bool accepted; } cases[] = {
        {-10000, true}, {10000, true}, {-228, true}, {9728, true}, {-10001, false}, {10001, false},
    };
    ASSERT_TRUE(plat::SetSoundBufferPan(h, 77));
    int32_t expected = 77;
    for (const auto& c : cases) {
        EXPECT_EQ(plat::SetSoundBufferPan(h, c.pan), c.accepted) << c.pan;
        if (c.accepted) {
            expected = c.pan;
        }
        EXPECT_EQ(plat::GetSoundBufferPan(h), expected) << c.pan;
    }
}

TEST_F(Sound, LevelsFollowVolumeAndPanInDecibels) {
    // 10000 played at v hundredths of a dB is 10000 * 10^(v/2000); the pan attenuates the far side.
    struct Case { int32_t volume, pan; int left, right; } cases[] = {
        {0, 0, 10000, 10000},     {-2000, 0, 1000, 1000},   {-600, 0, 5012, 5012},
        {0, -2000, 10000, 1000},  {0, 2000, 1000, 10000},   {0, 10000, 0, 10000},
        {0, -10000, 10000, 0},    {-2000, 4000, 10, 1000},  {-10000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const plat::SoundHandle h = plat::CreateSoundBuffer(Constant(10000, 64));
        ASSERT_TRUE(plat::SetSoundBufferVolume(h, c.volume));
        ASSERT_TRUE(plat::SetSoundBufferPan(h, c.pan));
        ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
        const auto out = Mix(4);
        EXPECT_NEAR(out[6], c.left, 1) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[7], c.right, 1) << c.volume << " " << c.pan;
        plat::ReleaseSoundBuffer(h);
    }
}

TEST_F(Sound, PlayingAPlayingBufferContinuesWhereItIs) {
    const plat::SoundHandle h = plat::CreateSoundBuffer(Ramp(1000));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    auto out = Mix(100);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[99 * 2], 99);
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));   // the same sound asked for again
    out = Mix(1);
    EXPECT_EQ(out[0], 100);
    // Only the loop flag changes: now it goes round at the end.
    ASSERT_TRUE(plat::PlaySoundBuffer(h, true));
    Mix(899);
    out = Mix(2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 1);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(h));
}

TEST_F(Sound, StopPausesAndASinglePlayThatEndedStartsAgainFromTheTop) {
    const plat::SoundHandle h = plat::CreateSoundBuffer(Ramp(100));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    Mix(30);
    plat::StopSoundBuffer(h);
    EXPECT_FALSE(plat::IsSoundBufferPlaying(h));
    EXPECT_EQ(Mix(10), std::vector<int16_t>(20, 0));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    auto out = Mix(70);
    EXPECT_EQ(out[0], 30);
    EXPECT_EQ(out[69 * 2], 99);
    EXPECT_FALSE(plat::IsSoundBufferPlaying(h));   // ended exactly at its last frame
    EXPECT_EQ(Mix(5), std::vector<int16_t>(10, 0));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    out = Mix(3);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[4], 2);
}

TEST_F(Sound, WavesOfEveryPcmShapeAreConvertedToTheMixRate) {
    // 8-bit stereo at 22050 Hz: 255 and 0 are the top and bottom of the range; twice the frames.
    std::vector<int> samples;
    for (int i = 0; i < 100; ++i) {
        samples.insert(samples.end(), {255, 0});
    }
    plat::SoundHandle h = plat::CreateSoundBuffer(MakeWave(2, 22050, 8, samples));
    ASSERT_NE(h, 0);
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    auto out = Mix(199);
    EXPECT_EQ(out[0], 127 * 256);
    EXPECT_EQ(out[1], -32768);
    EXPECT_EQ(out[198 * 2], 127 * 256);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(h));
    Mix(1);
    EXPECT_FALSE(plat::IsSoundBufferPlaying(h));

    // 16-bit mono at 22050 Hz: linear steps in between the samples.
    h = plat::CreateSoundBuffer(MakeWave(1, 22050, 16, {0, 1000, 2000, 3000}));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    out = Mix(9);
    const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(out[i * 2], expected[i]) << i;
        EXPECT_EQ(out[i * 2 + 1], expected[i]) << i;
    }

    // 16-bit stereo at the mix rate keeps its sides apart.
    h = plat::CreateSoundBuffer(MakeWave(2, plat::kMixRate, 16, {1000, -1000, -32768, 32767}));
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    out = Mix(2);
    EXPECT_EQ(out, (std::vector<int16_t>{1000, -1000, -32768, 32767}));
}

TEST_F(Sound, BytesThatAreNotAPlayableWaveMakeNoBuffer) {
    const std::vector<uint8_t> good = MakeWave(1, 11025, 16, {1, 2, 3, 4});
    auto withFormatField = [&](size_t offset, uint32_t value, int bytes) {
        std::vector<uint8_t> w = good;
        for (int i = 0; i < bytes; ++i) {
            w[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        }
        return w;
    };
    struct Case { const char* what; std::vector<uint8_t> bytes; } cases[] = {
        {"empty", {}},
        {"just RIFF", {'R', 'I', 'F', 'F'}},
        {"not RIFF", std::vector<uint8_t>(200, 0x5A)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
        {"float samples", withFormatField(20, 3, 2)},
        {"no channels", withFormatField(22, 0, 2)},
        {"six channels", withFormatField(22, 6, 2)},
        {"rate 0", withFormatField(24, 0, 4)},
        {"24-bit", withFormatField(34, 24, 2)},
        {"huge fmt length", withFormatField(16, 0xFFFFFFF0u, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::CreateSoundBuffer(c.bytes), 0) << c.what;
    }
    EXPECT_FALSE(plat::PlaySoundBuffer(0, false));
    EXPECT_FALSE(plat::SetSoundBufferVolume(0, 0));
    EXPECT_EQ(Mix(8), std::vector<int16_t>(16, 0));

    // A data chunk that claims more than the file holds plays what is there.
    std::vector<uint8_t> cut = Constant(700, 10);
    cut.resize(cut.size() - 8);
    const plat::SoundHandle h = plat::CreateSoundBuffer(cut);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    const auto out = Mix(7);
    EXPECT_EQ(out[5 * 2], 700);
    EXPECT_EQ(out[6 * 2], 0);

    // A wave without frames is a buffer that cannot play.
    const plat::SoundHandle empty = plat::CreateSoundBuffer(MakeWave(1, 44100, 16, {}));
    ASSERT_NE(empty, 0);
    EXPECT_FALSE(plat::PlaySoundBuffer(empty, true));
}

TEST_F(Sound, ReleasedBuffersStopAndSumsClip) {
    const plat::SoundHandle a = plat::CreateSoundBuffer(Constant(30000, 100));
    const plat::SoundHandle b = plat::CreateSoundBuffer(Constant(-30000, 100));
    const plat::SoundHandle c = plat::CreateSoundBuffer(Constant(-30000, 100));
    ASSERT_TRUE(plat::PlaySoundBuffer(a, true) && plat::PlaySoundBuffer(b, true) && plat::PlaySoundBuffer(c, true));
    EXPECT_EQ(Mix(1)[0], -30000);
    plat::ReleaseSoundBuffer(a);
    EXPECT_FALSE(plat::SoundBufferExists(a));
    EXPECT_FALSE(plat::PlaySoundBuffer(a, false));
    EXPECT_EQ(Mix(1)[0], -32768);
    plat::ShutdownAudio();
    EXPECT_FALSE(plat::SoundBufferExists(b));
    EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(Sound, CallsAreRecordedWithTheirArguments) {
    plat::Recorder rec;
    const plat::SoundHandle h = plat::CreateSoundBuffer(Constant(5, 10));
    const std::string n = std::to_string(h);
    plat::SetSoundBufferVolume(h, -1333);
    plat::SetSoundBufferVolume(h, 333);
    plat::SetSoundBufferPan(h, -228);
    plat::PlaySoundBuffer(h, false);
    plat::PlaySoundBuffer(h, true);
    plat::StopSoundBuffer(h);
    plat::ReleaseSoundBuffer(h);
    plat::CreateSoundBuffer({});
    EXPECT_EQ(rec.callsStartingWith("Sound"),
              (std::vector<std::string>{"SoundCreate " + n, "SoundVolume " + n + " -1333",
                                        "SoundVolume " + n + " 333 rejected", "SoundPan " + n + " -228",
                                        "SoundPlay " + n + " once", "SoundPlay " + n + " loop",
                                        "SoundStop " + n, "SoundRelease " + n, "SoundCreate 0"}));
}

TEST_F(Sound, AWaveLongerThanAMinuteKeepsItsFirstMinute) {
    // A slow wave expands 44-fold at the mix rate: 100 s of 1000 Hz samples keep only 60 s.
    const std::vector<int> samples(100 * 1000, 200);
    const plat::SoundHandle h = plat::CreateSoundBuffer(MakeWave(1, 1000, 8, samples));
    ASSERT_NE(h, 0);
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    const int minute = plat::kMaxWaveSeconds * plat::kMixRate;
    Mix(minute - 10);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(h));
    Mix(20);
    EXPECT_FALSE(plat::IsSoundBufferPlaying(h));

    // A wave within the minute is kept whole.
    const plat::SoundHandle shortWave = plat::CreateSoundBuffer(MakeWave(1, 1000, 8, std::vector<int>(59 * 1000, 200)));
    ASSERT_TRUE(plat::PlaySoundBuffer(shortWave, false));
    Mix(59 * plat::kMixRate - 10);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(shortWave));
    Mix(20);
    EXPECT_FALSE(plat::IsSoundBufferPlaying(shortWave));

    // Cut short as well (its data chunk claims a second more than it holds), a wave says how many
    // of its bytes are played: the first minute's when it holds more, else all it holds.
    struct Case { int seconds; const char* played; } cases[] = {
        {100, "the first 60000 are played"},
        {59, "the 59000 are played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        std::vector<uint8_t> wave = MakeWave(1, 1000, 8, std::vector<int>(static_cast<size_t>(c.seconds) * 1000, 200));
        const uint32_t held = static_cast<uint32_t>(c.seconds) * 1000;
        ASSERT_EQ(std::string(wave.begin() + 36, wave.begin() + 40), "data");
        wave.resize(40);
        iotest::PutLe(wave, held + 1000, 4);
        wave.resize(wave.size() + held, 200);
        std::string cutShort;
        ASSERT_NE(plat::CreateSoundBuffer(wave, &cutShort), 0);
        EXPECT_EQ(cutShort, "its data chunk claims " + std::to_string(held + 1000) + " bytes but the file holds " +
                                std::to_string(held) + ": " + c.played);
    }
}

// A real run (not headless) on a machine where no sound output can be opened: an audio driver
// that does not exist stands in for a machine without a sound card.
class SoundWithoutDevice : public ::testing::Test {
protected:
    void SetUp() override {
        Remember("SDL_AUDIODRIVER", audio_);
        Remember("SDL_VIDEODRIVER", video_);
        ::setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(plat::InitPlatform(plat::Backend::Sdl));
    }
    void TearDown() override {
        plat::ShutdownPlatform();
        Restore("SDL_AUDIODRIVER", audio_);
        Restore("SDL_VIDEODRIVER", video_);
    }
    static void Remember(const char* name, std::optional<std::string>& value) {
        if (const char* v = std::getenv(name)) value = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> audio_, video_;
};

TEST_F(SoundWithoutDevice, TheMixerPlaysIntoSilenceAtRealTimePace) {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(plat::InitAudio());
    ASSERT_TRUE(plat::InitAudio());   // already running: nothing more to say
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(plat::HasAudio());
    EXPECT_TRUE(plat::HasSilentOutput());
    EXPECT_NE(said.find("without sound"), std::string::npos) << said;
    EXPECT_EQ(said.find("without sound"), said.rfind("without sound")) << "said once";

    // Buffers, volumes and play all behave as with a device, and a sound of 0.1 s ends by itself.
    const plat::SoundHandle h =
        plat::CreateSoundBuffer(MakeWave(1, plat::kMixRate, 16, std::vector<int>(plat::kMixRate / 10, 1000)));
    ASSERT_NE(h, 0);
    EXPECT_TRUE(plat::SetSoundBufferVolume(h, -1333));
    EXPECT_TRUE(plat::SetSoundBufferPan(h, 500));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(plat::PlaySoundBuffer(h, false));
    EXPECT_TRUE(plat::IsSoundBufferPlaying(h));
    while (plat::IsSoundBufferPlaying(h) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(plat::IsSoundBufferPlaying(h));
    // Not at once either: the silent output keeps the pace of a sound card.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    plat::ShutdownAudio();
    EXPECT_FALSE(plat::HasSilentOutput());
}

}  // namespace
